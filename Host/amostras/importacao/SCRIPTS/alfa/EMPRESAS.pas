//$01
//# Empresas da Folha Alfa (EMPRESA.csv: empresa;CNPJ;razão social;apelido;natureza jurídica;banco;
//# nome do banco;agência;nome da agência;conta;dígito;contador;CPF do contador;cidade IBGE do
//# contador;plano de contas;históricos;plano de centros de custo e seu nome): o cadastro e o mês
//# da empresa, com o contador e o plano de contas que o cadastro pede, o plano de centros de custo,
//# a agência do banco e a conta corrente. A empresa de origem é relacionada à do sistema em TEMPIMP.
//@ARQ=\alfa\dados\DDDD\EMPRESA.csv
var
  i, wBanco, wAgencia, wCentros, wPlano: Integer;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpCSV(GetListaArquivosImp(i), ';');
  pSQL('select E.*, coalesce(C.BDCODCID, 0) as CIDADE, T.BDDESTINO as DESTINO from EMPRESA E');
  pSQL('left join TCIDADE C on cast(C.BDCODIBGE as varchar(11)) = E.Col13');
  pSQL('left join TEMPIMP T on Trim(T.BDCODORI) = E.Col0 and Trim(coalesce(T.BDMATORI, ''0'')) = ''0''');
  pSQL('where E.Col0 <> ''empresa'' order by E.Col0');
  pExecutaSQL;
  if pAnalisandoCodigosEmpresa then
  begin
    // Relating the companies only: each origin company with its name and CNPJ.
    pSetTabelaQDR('TEMPIMP');
    while not pFimArquivoImportacao do
    begin
      if pSetEmpresa(pCampoImp('Col0'), 0) then
      begin
        pMove('EDNOMEMP', pCampoImp('Col2'));
        pMove('EDCNPJEMP', pCampoImp('Col1'));
        pGrava;
      end;
      pProximo;
    end;
  end
  else
  begin
    while not pFimArquivoImportacao do
    begin
      // Only a company related to one of the system's.
      if pCampoImp('DESTINO') <> '' then
      begin
        // The bank by its FEBRABAN number (-1 when the registry lacks it, 0 when it is already
        // registered) and its agency, which only this target creates.
        wBanco := pCodBan(pCampoImp('Col5'), pCampoImp('Col6'));
        if wBanco >= 0 then
        begin
          pSetTabelaQDR('TBANCOS_AG');
          wAgencia := pCodAg(pCampoImp('Col5'), pCampoImp('Col7'));
          if wAgencia > 0 then
          begin
            pMove('BDCODBAN', pCampoImp('Col5'));
            pMove('BDCODAG', IntToStr(wAgencia));
            pMove('BDCODAGBAN', pCampoImp('Col7'));
            pMove('BDNOMAG', pCampoImp('Col8'));
            // Written at once: the account below finds the agency by its number.
            pGrava;
            pGrava('false', 'true');
          end;
        end;
        // The registration asks for an accountant and a chart of accounts.
        pCodContador(pCampoImp('CIDADE'), pCampoImp('Col11'), pCampoImp('Col12'));
        wPlano := pCodPlanoConfOnline(pCampoImp('Col14'), pCodPlanoPadrao('ALFA', pCampoImp('Col14')),
          pCodHist('ALFA', pCampoImp('Col15')));
        pSetTabelaQDR('TEMPRESAS');
        wCentros := pCodCentro(pCampoImp('Col16'), pCampoImp('Col17'));
        // The account names the bank and the agency as the agency lookup does.
        wAgencia := pCodAg(pCampoImp('Col5'), pCampoImp('Col7'));
        if wAgencia > 0 then
          pChave(pCampoImp('DESTINO'), pCampoImp('Col5'), IntToStr(wAgencia), pCampoImp('Col9'), pCampoImp('Col10'));
      end;
      if pSetEmpresa(pCampoImp('Col0'), 0) then
      begin
        // On the eSocial since its first phases.
        pMove('BDCODEMP', pCampoImp('Col0') + ':0');
        pMove('BDCODMATRIZ', '0');
        pMove('BDCNPJEMP', pCampoImp('Col1'));
        pMove('BDSITUACAOESOCIAL', '1');
        pMove('BDEXPINIESOCIAL', 'TRUE');
        pMove('BDCODCENTROS', IntToStr(wCentros), 'true');
        // Written at once: the company's month below is written only for a company that exists.
        pGrava;
        pGrava('false', 'true');
        pSetTabelaQDR('TEMPRESAS_REF');
        pMove('BDCODEMP', pCampoImp('Col0') + ':0');
        pMove('BDREFEMP', '201801');
        pMove('BDNOMEMP', pCampoImp('Col2'));
        pMove('BDAPEEMP', pCampoImp('Col3'));
        pMove('BDCODNATJUR', pCampoImp('Col4'));
        pMove('BDSITEMP', 'FALSE');
        pMove('BDCODPLANOONLINE', IntToStr(wPlano));
        pGrava;
      end;
      pProximo;
    end;
  end;
end.
