//$04
//# Horários da Folha Alfa (HORARIO.csv: código;descrição;descrição da jornada para o eSocial;
//# entrada e saída do primeiro e do segundo turno): o quadro de horário no plano que os
//# parâmetros da importação dão, o horário dos seus dois turnos de segunda a sábado e o
//# descanso semanal no domingo.
//@ARQ=\alfa\dados\DDDD\HORARIO.csv
var
  i, d, wPlano, wQuadro, wHorario: Integer;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpCSV(GetListaArquivosImp(i), ';');
  wPlano := pPlanQH('Quadros da Confeitaria Alfa');
  pSQL('select * from HORARIO where Col0 <> ''codigo'' order by Col0');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    wQuadro := pCodQuadro(wPlano, pCampoImp('Col1'));
    pSetTabelaQDR('KRH_BASE_TQH');
    pMove('BDCODPQUA', IntToStr(wPlano));
    pMove('BDCODQH', IntToStr(wQuadro));
    pMove('BDDESCQH', pCampoImp('Col1'));
    pMove('BDDESCESOCIAL', pCampoImp('Col2'));
    pGrava;
    wHorario := pQthHorario(pCampoImp('Col3') + '-' + pCampoImp('Col4') + ' ' + pCampoImp('Col5') + '-' +
      pCampoImp('Col6'));
    pQthHoras(wHorario, pCampoImp('Col3'), pCampoImp('Col4'));
    pQthHoras(wHorario, pCampoImp('Col5'), pCampoImp('Col6'));
    pSetTabelaQDR('KRH_BASE_TQH_DIAS');
    for d := 0 to 6 do
    begin
      pQthDias(wQuadro, d, wPlano);
      pMove('BDCODQH', IntToStr(wQuadro));
      pMove('BDCODPQUA', IntToStr(wPlano));
      pMove('BDDIASEMQH', IntToStr(d));
      // Sunday is the weekly rest.
      if d = 0 then
      begin
        pMove('BDCODQHH', '', 'true');
        pMove('BDTIPODSR', '1');
      end
      else
      begin
        pMove('BDCODQHH', IntToStr(wHorario));
        pMove('BDTIPODSR', '0');
      end;
      pGrava;
    end;
    pProximo;
  end;
end.
