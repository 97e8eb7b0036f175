//$09
//# Cargos da Folha Alfa (CARGOS.DB, tabela Paradox: código, descrição e CBO), no plano de
//# funções que os parâmetros da importação dão, cada um com a sua ocupação (CBO), que o sistema
//# cadastra quando não a tem.
//@ARQ=\alfa\dados\DDDD\CARGOS.DB
var i, wPlano: Integer;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpDB(GetListaArquivosImp(i), 'ALFA_CARGOS');
  wPlano := pCodPlaFuc('Cargos da Confeitaria Alfa');
  pSQL('select distinct CODIGO, DESCRICAO, CBO from ALFA_CARGOS order by CODIGO');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    pCodTFuc(IntToStr(wPlano), pCampoImp('CBO'), pCampoImp('DESCRICAO'));
    pProximo;
  end;
end.
