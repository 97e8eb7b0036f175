//$02
//# Centros de custo da Folha Alfa (CCUSTO.csv: plano;nome do plano;apelido;nome), cada um no seu
//# plano, que a empresa nomeia em EMPRESA.csv.
//@ARQ=\alfa\dados\DDDD\CCUSTO.csv
var i: Integer;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpCSV(GetListaArquivosImp(i), ';');
  pSQL('select distinct Col0, Col1, Col2, Col3 from CCUSTO where Col0 <> ''planocentros'' order by Col0, Col2');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    pCodTPCC(pCodCentro(pCampoImp('Col0'), pCampoImp('Col1')), pCampoImp('Col3'), pCampoImp('Col2'));
    pProximo;
  end;
end.
