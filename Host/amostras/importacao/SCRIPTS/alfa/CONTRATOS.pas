//$10
//&COLABORADORES
//&SINDICATOS
//&HORARIOS
//&CARGOS
//# Contratos da Folha Alfa (CONTRATO.DB, tabela Paradox com um campo de cada tipo: empresa,
//# colaborador, categoria, cargo, horário, salário, horas semanais, valor da hora, CNPJ do
//# sindicato, sindicalizado, opção do FGTS, data do salário, observação, nota e sequência):
//# a admissão, o vínculo, o sindicato, o FGTS e a previdência, o cargo e o horário, o salário,
//# a jornada e o tipo de contrato que a admissão do eSocial lê. A admissão vem de FUNC.csv; o
//# sindicato, o horário e o cargo são os que os seus scripts cadastraram (SINDIC.csv, HORARIO.csv
//# e CARGOS.DB).
//@ARQ=\alfa\dados\DDDD\CONTRATO.DB
var
  i, wPlanoFuncoes, wPlanoQuadros: Integer;
  wRef, wSind: string;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpDB(GetListaArquivosImp(i), 'ALFA_CONTRATO');
  // The plans the job and timetable scripts used.
  wPlanoFuncoes := pCodPlaFuc('Cargos da Confeitaria Alfa');
  wPlanoQuadros := pPlanQH('Quadros da Confeitaria Alfa');
  // The contract, its admission, and the union, timetable and job as their sources describe them.
  pSQL('select C.*, F.Col4 as ADMISSAO, S.Col1 as SINDNOME, S.Col2 as SINDAPELIDO, H.Col1 as QUADRO,');
  pSQL('G.DESCRICAO as CARGODESC, G.CBO as CARGOCBO from ALFA_CONTRATO C');
  pSQL('join FUNC F on F.Col0 = cast(C.EMPRESA as varchar(11)) and F.Col1 = cast(C.CODIGO as varchar(11))');
  pSQL('left join SINDIC S on S.Col0 = C.SINDICATO');
  pSQL('left join HORARIO H on H.Col0 = cast(C.HORARIO as varchar(11))');
  pSQL('left join ALFA_CARGOS G on G.CODIGO = C.CARGO order by C.EMPRESA, C.CODIGO');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    if pSetEmpresa(pCampoImp('EMPRESA'), 0) then
    begin
      wRef := Copy(pCampoImp('ADMISSAO'), 1, 6);
      wSind := '';
      if pCampoImp('SINDNOME') <> '' then
        wSind := IntToStr(pCodSinTrab(pCampoImp('SINDNOME'), pCampoImp('SINDAPELIDO'), pCampoImp('SINDICATO')));
      // A normal admission (not a transfer nor a succession).
      pSetTabelaQDR('KRH_EMP_TCOL_ADM');
      pMove('BDCODEMP', pCampoImp('EMPRESA') + ':0');
      pMove('BDCODCOL', pCampoImp('CODIGO'));
      pMove('BDTIPOADMCOL', '2');
      pMove('BDINDADMCOL', '0');
      pGrava;
      pSetTabelaQDR('KRH_EMP_TCOL_ADMREF');
      pMove('BDCODEMP', pCampoImp('EMPRESA') + ':0');
      pMove('BDCODCOL', pCampoImp('CODIGO'));
      pMove('BDREFCOL', wRef);
      pMove('BDVINCEMPCOL', '0');
      pMove('BDSINDICALIZADOCOL', pCampoImp('SINDICAL'));
      pMove('BDOBSCONTRATO', pCampoImp('OBS'), 'true');
      pGrava;
      pSetTabelaQDR('KRH_EMP_TCOL_VINC');
      pMove('BDCODEMP', pCampoImp('EMPRESA') + ':0');
      pMove('BDCODCOL', pCampoImp('CODIGO'));
      pMove('BDREFCOL', wRef);
      pMove('BDCODSINTRAB', wSind, 'true');
      pGrava;
      // Employee under the general social-security regime and the labour code, FGTS from the
      // option date.
      pSetTabelaQDR('KRHF_EMP_TCOLCON_FGTSGPS');
      pMove('BDCODEMP', pCampoImp('EMPRESA') + ':0');
      pMove('BDCODCOL', pCampoImp('CODIGO'));
      pMove('BDREFCOL', wRef);
      pMove('BDCATEGORIAESOCIAL', pCampoImp('CATEGORIA'));
      pMove('BDREGPREV', '0');
      pMove('BDDATAOPCAOFGTSCOL', pCampoImp('OPCAOFGTS'), 'true');
      pMove('BDREGIMETRAB', '1');
      pMove('BDTETORGPS', '2');
      pMove('BDABONOPERMANENCIA', '2');
      pGrava;
      // The job and the timetable from the admission day; the plans come from the company.
      pSetTabelaQDR('KRH_EMP_TCOL_VINCDIA');
      pMove('BDCODEMP', pCampoImp('EMPRESA') + ':0');
      pMove('BDCODCOL', pCampoImp('CODIGO'));
      pMove('BDDATACOL', pCampoImp('ADMISSAO'));
      pMove('BDREGJORTRAB', '0');
      pMove('BDCODTFUC', IntToStr(pCodTFuc(IntToStr(wPlanoFuncoes), pCampoImp('CARGOCBO'), pCampoImp('CARGODESC'))));
      pMove('BDTIPOJORNADA', '2');
      pMove('BDINDHORARIONOT', '2');
      pMove('BDCODQH', IntToStr(pCodQuadro(wPlanoQuadros, pCampoImp('QUADRO'))));
      pGrava;
      // The salary takes effect on its own date (the row's key includes the effect date).
      pSetTabelaQDR('KRH_EMP_TCOLCON_CALCDIA');
      pMove('BDCODEMP', pCampoImp('EMPRESA') + ':0');
      pMove('BDCODCOL', pCampoImp('CODIGO'));
      pMove('BDDATACOL', pCampoImp('DATASALARIO'));
      pMove('BDDATAEFEITO', '', 'true');
      pMove('BDSALBASECOL', pCampoImp('SALARIO'));
      pGrava;
      // Monthly pay.
      pSetTabelaQDR('KRHF_EMP_TCOL_CALC');
      pMove('BDCODEMP', pCampoImp('EMPRESA') + ':0');
      pMove('BDCODCOL', pCampoImp('CODIGO'));
      pMove('BDREFCOL', wRef);
      pMove('BDTIPOCOL', '0');
      pMove('BDHORASSEMANAISCOL', pCampoImp('HORAS'));
      pGrava;
      // The previous system keeps open-ended contracts only.
      pSetTabelaQDR('KRH_EMP_TCOLCON_PARTIDA');
      pMove('BDCODEMP', pCampoImp('EMPRESA') + ':0');
      pMove('BDCODCOL', pCampoImp('CODIGO'));
      pMove('BDCODTIPOCONTRATO', '1');
      pGrava;
    end;
    pProximo;
  end;
end.
