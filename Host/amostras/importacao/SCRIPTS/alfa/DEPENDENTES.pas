//$08
//&COLABORADORES
//# Dependentes da Folha Alfa (DEPEND.csv: empresa;colaborador;ordem;nome;nascimento;CPF;parentesco).
//@ARQ=\alfa\dados\DDDD\DEPEND.csv
var i: Integer;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpCSV(GetListaArquivosImp(i), ';');
  pSetTabelaQDR('KRH_EMP_TDEP');
  pSQL('select * from DEPEND where Col0 <> ''empresa'' order by Col0, Col1, Col2');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    if pSetEmpresa(pCampoImp('Col0'), 0) then
    begin
      pMove('BDCODEMP', pCampoImp('Col0') + ':0');
      pMove('BDCODCOL', pCampoImp('Col1'));
      pMove('BDCODDPN', pCampoImp('Col2'));
      pMove('BDNOMEDPN', pCampoImp('Col3'));
      pMove('BDDATANASCDPN', pCampoImp('Col4'));
      pMove('BDCPFDPN', pCampoImp('Col5'), 'true');
      pMove('BDPARENESCODPN', pCampoImp('Col6'));
      pGrava;
    end;
    pProximo;
  end;
  pAtualizaInfoTabela('KRH_EMP_TDEP');
end.
