//$11
//&COLABORADORES
//# Alterações cadastrais (S-2205) que a Folha Alfa gerou e não enviou (EVTPEND.csv: empresa;
//# colaborador;evento;tipo;Id;chave;referência;data;retificação;gerado em;hora), cada uma com o
//# documento que ela deixou na pasta de eventos aguardando envio: assumidas como eventos a
//# enviar, uma vez só.
//@ARQ=\alfa\dados\DDDD\EVTPEND.csv
var
  i, wCodigo, wNovos: Integer;
  wXML, wEmpresa: string;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpCSV(GetListaArquivosImp(i), ';');
  // The key as the product's generator writes it: kind, company, CPF and the day of the change.
  pSQL('select P.*, T.BDDESTINO as DESTINO, ''S2205_'' || T.BDDESTINO || ''_'' ||');
  pSQL('replace(replace(F.Col3, ''.'', ''''), ''-'', '''') || ''_'' || substring(P.Col7 from 7 for 2) ||');
  pSQL('substring(P.Col7 from 5 for 2) || substring(P.Col7 from 1 for 4) as CHAVE from EVTPEND P');
  pSQL('join FUNC F on F.Col0 = P.Col0 and F.Col1 = P.Col1');
  pSQL('join TEMPIMP T on Trim(T.BDCODORI) = P.Col0 and Trim(coalesce(T.BDMATORI, ''0'')) = ''0''');
  pSQL('where P.Col0 <> ''empresa'' and P.Col2 = ''S-2205'' order by P.Col0, P.Col4');
  pExecutaSQL;
  wNovos := 0;
  wEmpresa := '';
  while not pFimArquivoImportacao do
  begin
    // An event already taken over stays as it is.
    if pSetEmpresa(pCampoImp('Col0'), 0) and (pCodigoESocial(pCampoImp('Col4'), '', pCampoImp('DESTINO')) = 0) then
    begin
      wXML := fBuscaXMLArquivoXMLSalvo(pCampoImp('Col0'), pCampoImp('Col2'), pCampoImp('Col5'), pCampoImp('Col6'),
        pCampoImp('Col7'), pCampoImp('Col8'));
      if wXML <> '' then
      begin
        wCodigo := pCodigoESocialAgRef(pCampoImp('DESTINO'), pCampoImp('Col4'));
        pSetTabelaQDR('KRH_ESOCIAL_TARQUIVO');
        pMove('BDCODEMP', pCampoImp('Col0') + ':0');
        pMove('BDCODIGO', IntToStr(wCodigo));
        pMove('BDCODTIPO', pCampoImp('Col3'));
        pMove('BDCODCOL', pCampoImp('Col1'));
        pMove('BDIDEVENTO', pCampoImp('Col4'));
        pMove('BDCHAVE', pCampoImp('CHAVE'));
        pMove('BDSTATUS', '0');
        pMove('BDMOTIVO', 'Importação concorrentes KMAR');
        pMove('BDREFARQ', pCampoImp('Col6'));
        pMove('BDDATAEVENTO', pCampoImp('Col7'));
        pMove('BDDATAGERADO', pCampoImp('Col9'));
        pMove('BDHORAGERADO', pCampoImp('Col10'));
        pMove('BDVERSAOXML', IntToStr(pGetVersaoXML(wXML)));
        // Written at once: the document row hangs off the event row.
        pGrava;
        pGrava('false', 'true');
        pImpXMLGuia(wXML, IntToStr(wCodigo), pCampoImp('DESTINO'), 'BDXML');
        wNovos := wNovos + 1;
        wEmpresa := pCampoImp('Col0');
      end;
    end;
    pProximo;
  end;
  // The pending folder read through the eSocial reader completes the rows taken over; those
  // that ended without a document go.
  if wNovos > 0 then
    pLerXMLsAguardandoRef(wEmpresa);
  pExcluiEvtAgRefSemXML;
end.
