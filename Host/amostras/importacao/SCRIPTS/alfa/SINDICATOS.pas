//$03
//# Sindicatos da Folha Alfa (SINDIC.csv: CNPJ;nome;apelido;mês da data-base): o sindicato dos
//# trabalhadores e a sua data-base, que os contratos de CONTRATO.DB indicam pelo CNPJ.
//@ARQ=\alfa\dados\DDDD\SINDIC.csv
var
  i: Integer;
  wSind: string;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpCSV(GetListaArquivosImp(i), ';');
  pSQL('select distinct Col0, Col1, Col2, Col3 from SINDIC where Col0 <> ''cnpj'' order by Col0');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    wSind := IntToStr(pCodSinTrab(pCampoImp('Col1'), pCampoImp('Col2'), pCampoImp('Col0')));
    pSetTabelaQDR('KRH_BASE_TSINDTRAB');
    pMove('BDCODSINTRAB', wSind);
    pMove('BDNOMSINTRAB', pCampoImp('Col1'));
    pMove('BDCNPJSINTRAB', pCampoImp('Col0'));
    pGrava;
    pSetTabelaQDR('KRH_BASE_TSINDTREF');
    pMove('BDCODSINTRAB', wSind);
    pMove('BDREFST', '201801');
    pMove('BDDATBASEST', '01' + pCampoImp('Col3'));
    pGrava;
    pProximo;
  end;
end.
