//$04
//# Cargos da Folha Alfa (CARGOS.DB, tabela Paradox: código, descrição e CBO), no plano de
//# funções 1, o que os parâmetros da importação dão quando não indicam outro.
//@ARQ=\alfa\dados\DDDD\CARGOS.DB
var i: Integer;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpDB(GetListaArquivosImp(i), 'ALFA_CARGOS');
  pSetTabelaQDR('KRH_FUNCOES_TFUC');
  pSQL('select distinct CODIGO, DESCRICAO, CBO from ALFA_CARGOS order by CODIGO');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    pMove('BDCODPLAFUC', '1');
    pMove('BDCODTFUC', pCampoImp('CODIGO'));
    pMove('BDDESCTFUC', pCampoImp('DESCRICAO'));
    pMove('BDCODCBO', pCampoImp('CBO'));
    pGrava;
    pProximo;
  end;
end.
