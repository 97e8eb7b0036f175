//$02
//# Colaboradores da Folha Alfa (FUNC.csv: empresa;código;nome;CPF;admissão;nascimento).
//# A empresa de origem é relacionada à do sistema em TEMPIMP.
//@ARQ=\alfa\dados\DDDD\FUNC.csv
var i: Integer;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpCSV(GetListaArquivosImp(i), ';');
  pSetTabelaQDR('KRH_EMP_TCOLCON');
  pSQL('select * from FUNC where Col0 <> ''empresa'' order by Col0, Col1');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    if pSetEmpresa(pCampoImp('Col0'), 0) then
    begin
      pMove('BDCODEMP', pCampoImp('Col0') + ':0');
      pMove('BDCODCOL', pCampoImp('Col1'));
      pMove('BDCODIMP', pCampoImp('Col1'));
      pMove('BDCPFCOL', pCampoImp('Col3'));
      pMove('BDCONTRCOL', '0');
      pMove('BDDATAADMCOL', pCampoImp('Col4'));
      pMove('BDDATANASCCOL', pCampoImp('Col5'));
      pGrava;
    end;
    pProximo;
  end;
  // The name, in the registration of the month of admission.
  pSetTabelaQDR('KRH_EMP_TCOLCON_CAD');
  pSQL('select * from FUNC where Col0 <> ''empresa'' order by Col0, Col1');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    if pSetEmpresa(pCampoImp('Col0'), 0) then
    begin
      pMove('BDCODEMP', pCampoImp('Col0') + ':0');
      pMove('BDCODCOL', pCampoImp('Col1'));
      pMove('BDREFCOL', Copy(pCampoImp('Col4'), 1, 6));
      pMove('BDNOMCOL', pCampoImp('Col2'));
      pGrava;
    end;
    pProximo;
  end;
  pAtualizaInfoTabela('KRH_EMP_TCOLCON');
end.
