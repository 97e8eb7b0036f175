//$07
//# Colaboradores da Folha Alfa (FUNC.csv: empresa;código;nome;CPF;admissão;nascimento;sexo;estado
//# civil;grau de instrução;raça/cor;país;logradouro;endereço;número;bairro;CEP;cidade IBGE).
//# A empresa de origem é relacionada à do sistema em TEMPIMP.
//@ARQ=\alfa\dados\DDDD\FUNC.csv
var i: Integer;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpCSV(GetListaArquivosImp(i), ';');
  // The city by its IBGE code and the country by its federal code, in the system's own tables.
  pSQL('select F.*, C.BDCODCID as CIDADE, P.BDCODPAIS as PAIS from FUNC F');
  pSQL('left join TCIDADE C on cast(C.BDCODIBGE as varchar(11)) = F.Col16');
  pSQL('left join TPAIS P on cast(P.BDCODFED as varchar(11)) = F.Col10');
  pSQL('where F.Col0 <> ''empresa'' order by F.Col0, F.Col1');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    if pSetEmpresa(pCampoImp('Col0'), 0) then
    begin
      pSetTabelaQDR('KRH_EMP_TCOLCON');
      pMove('BDCODEMP', pCampoImp('Col0') + ':0');
      pMove('BDCODCOL', pCampoImp('Col1'));
      pMove('BDCODIMP', pCampoImp('Col1'));
      pMove('BDMATRICULA', pCampoImp('Col1'));
      pMove('BDCPFCOL', pCampoImp('Col3'));
      pMove('BDCONTRCOL', '0');
      pMove('BDDATAADMCOL', pCampoImp('Col4'));
      pMove('BDDATANASCCOL', pCampoImp('Col5'));
      pGrava;
      // The name and address, in the registration of the month of admission.
      pSetTabelaQDR('KRH_EMP_TCOLCON_CAD');
      pMove('BDCODEMP', pCampoImp('Col0') + ':0');
      pMove('BDCODCOL', pCampoImp('Col1'));
      pMove('BDREFCOL', Copy(pCampoImp('Col4'), 1, 6));
      pMove('BDNOMCOL', pCampoImp('Col2'));
      pMove('BDSEXOCOL', pCampoImp('Col6'));
      pMove('BDESTCIVCOL', pCampoImp('Col7'));
      pMove('BDGRAUINSTCOL', pCampoImp('Col8'));
      pMove('BDCODPAISRES', pCampoImp('PAIS'));
      pMove('BDLOGRCOL', pCampoImp('Col11'));
      pMove('BDENDCOL', pCampoImp('Col12'));
      pMove('BDNUMCOL', pCampoImp('Col13'));
      pMove('BDBAICOL', pCampoImp('Col14'));
      pMove('BDCEPCOL', pCampoImp('Col15'));
      pMove('BDCODCID', pCampoImp('CIDADE'), 'true');
      pGrava;
      // Colour or race, and the countries of nationality and birth.
      pSetTabelaQDR('KRH_EMP_TCOLCON_FIS');
      pMove('BDCODEMP', pCampoImp('Col0') + ':0');
      pMove('BDCODCOL', pCampoImp('Col1'));
      pMove('BDCORCOL', pCampoImp('Col9'));
      pGrava;
      pSetTabelaQDR('KRH_EMP_TCOL_HIST');
      pMove('BDCODEMP', pCampoImp('Col0') + ':0');
      pMove('BDCODCOL', pCampoImp('Col1'));
      pMove('BDCODPAIS', pCampoImp('PAIS'), 'true');
      pMove('BDCODPAISNAS', pCampoImp('PAIS'), 'true');
      pGrava;
    end;
    pProximo;
  end;
  pAtualizaInfoTabela('KRH_EMP_TCOLCON');
end.
