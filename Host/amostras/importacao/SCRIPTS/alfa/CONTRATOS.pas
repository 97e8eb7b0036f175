//$05
//&COLABORADORES
//# Contratos da Folha Alfa (CONTRATO.DB, tabela Paradox com um campo de cada tipo: empresa,
//# colaborador, categoria, cargo, horário, salário, horas semanais, valor da hora, CNPJ do
//# sindicato, sindicalizado, opção do FGTS, data do salário, observação, nota e sequência):
//# a admissão, o vínculo, o sindicato, o FGTS e a previdência, o cargo e o horário, o salário,
//# a jornada e o tipo de contrato que a admissão do eSocial lê. A admissão vem de FUNC.csv.
//@ARQ=\alfa\dados\DDDD\CONTRATO.DB
var
  i: Integer;
  wRef: string;
begin
  for i := 0 to ListaArquivosImp - 1 do
    PumpDB(GetListaArquivosImp(i), 'ALFA_CONTRATO');
  // The contract, its admission and the system's union of the same CNPJ.
  pSQL('select C.*, F.Col4 as ADMISSAO, S.BDCODSINTRAB as SINDTRAB from ALFA_CONTRATO C');
  pSQL('join FUNC F on F.Col0 = cast(C.EMPRESA as varchar(11)) and F.Col1 = cast(C.CODIGO as varchar(11))');
  pSQL('left join KRH_BASE_TSINDTRAB S on S.BDCNPJSINTRAB = C.SINDICATO order by C.EMPRESA, C.CODIGO');
  pExecutaSQL;
  while not pFimArquivoImportacao do
  begin
    if pSetEmpresa(pCampoImp('EMPRESA'), 0) then
    begin
      wRef := Copy(pCampoImp('ADMISSAO'), 1, 6);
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
      pMove('BDCODSINTRAB', pCampoImp('SINDTRAB'), 'true');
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
      pMove('BDCODTFUC', pCampoImp('CARGO'));
      pMove('BDTIPOJORNADA', '2');
      pMove('BDINDHORARIONOT', '2');
      pMove('BDCODQH', pCampoImp('HORARIO'));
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
