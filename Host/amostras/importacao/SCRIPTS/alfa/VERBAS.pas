//$06
//# Verbas da Folha Alfa (VERBAS.csv: código;descrição;classificação;tipo 0 provento/1 desconto).
//@ARQ=\alfa\dados\DDDD\VERBAS.csv
var i: Integer;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpCSV(GetListaArquivosImp(i), ';');
  pSetTabelaQDR('KRH_BASE_TVERBAS');
  pSQL('select distinct Col0, Col1, Col2 from VERBAS where Col0 <> ''codigo''');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    pMove('BDCODVER', pCampoImp('Col0'));
    pMove('BDDESCVER', pCampoImp('Col1'));
    pMove('BDCLAVER', pCampoImp('Col2'));
    pMove('BDINATIVAVER', 'FALSE');
    pGrava;
    pProximo;
  end;
  pSetTabelaQDR('KRH_BASE_TVERBAS_REF');
  pSQL('select distinct Col0, Col3 from VERBAS where Col0 <> ''codigo''');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    pMove('BDCODVER', pCampoImp('Col0'));
    pMove('BDREFVER', '201801');
    pMove('BDTIPOCODVER', pCampoImp('Col3'));
    pGrava;
    pProximo;
  end;
end.
