//$05
//# Feriados da Folha Alfa (FERIADO.csv: código;mês/dia;descrição;UF;cidade IBGE): os estaduais e
//# municipais, cada um uma vez; os nacionais o sistema já tem.
//@ARQ=\alfa\dados\DDDD\FERIADO.csv
var i: Integer;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpCSV(GetListaArquivosImp(i), ';');
  // New codes after the holidays the product has.
  // One city per IBGE code, the lowest, as fFoiGravado finds it: a city table with two rows
  // for one code would otherwise give the holiday twice and record it again on each import.
  pSQL('select F.*, (select first 1 C.BDCODCID from TCIDADE C where cast(C.BDCODIBGE as varchar(11)) = F.Col4');
  pSQL('order by C.BDCODCID) as CIDADE, (select coalesce(max(BDCODFERI), 0) from TFERIADOSNOVO) +');
  pSQL('cast(F.Col0 as integer) as CODIGO from FERIADO F');
  pSQL('where F.Col0 <> ''codigo'' order by F.Col0');
  pExecutaSQL;
  pSetTabelaQDR('TFERIADOSNOVO');
  while not pFimArquivoImportacao do
  begin
    if fGravaFeriado(pCampoImp('Col2')) and (not fFoiGravado(pCampoImp('Col3'), pCampoImp('Col4'), '',
      pCampoImp('Col2'), pCampoImp('Col1'))) then
    begin
      pMove('BDCODFERI', pCampoImp('CODIGO'));
      pMove('BDTIPOFERI', '0');
      pMove('BDMESDIAFERI', pCampoImp('Col1'));
      pMove('BDCODUF', pCampoImp('Col3'), 'true');
      pMove('BDCODCID', pCampoImp('CIDADE'), 'true');
      pMove('BDDESCFERI', pCampoImp('Col2'));
      pGrava;
    end;
    pProximo;
  end;
end.
