-- The S-1020 audit's rule catalogue: the rules of the tax-unit auditor, each with a field of its
-- own. A finding is kept per company, event, month, field and key, and the rules of one unit all
-- share its key: rules sharing a field would overwrite each other's findings. The rules on a
-- service taker point to the service takers of the cost-centre plans (screen 1022, keyed by
-- centre and service taker as their findings are), those on the company to the company screen.
-- Field codes are the rule number plus 1000; a field is named after its rule, as the finding of
-- a unit without FPAS names it when the auditor builds its texts itself.

UPDATE OR INSERT INTO KAUD_ESOCIAL_TTELAS (BDTELA, BDCLASSETELA, BDCAMINHOTELA, BDDESCCAMPOSCHAVES)
  VALUES (1022, 'TFRCADTOMADORCENTROCUSTO', 'Cadastros / Centros de custo / Tomadores de serviço',
          '[00]Centro de custo[/00];[01]Tomador[/01];') MATCHING (BDTELA);

UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1001, 1062, 'Get_Inc_aud_Valida_FPASEmpresaEmBranco', 'FPAS da empresa') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (62, 4, 62, 2, 'FPAS da empresa', 'Get_Inc_aud_Valida_FPASEmpresaEmBranco',
          'A empresa não tem o código FPAS e de outras entidades informado.',
          'Informe o FPAS nos parâmetros de contribuição da empresa.', 1001, 1062) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1001, 1063, 'Get_Inc_aud_Valida_TerceirosEmpresa', 'Outras entidades da empresa') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (63, 4, 63, 2, 'Outras entidades da empresa', 'Get_Inc_aud_Valida_TerceirosEmpresa',
          'O FPAS da empresa (582, 590, 639, 779, 868 ou 876) não recolhe para outras entidades e fundos, mas o código de terceiros da empresa não é 0000.',
          'Informe o código de terceiros 0000 nos parâmetros de contribuição da empresa.', 1001, 1063) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1001, 1064, 'Get_Inc_aud_Valida_FPASEmpresaInvalido', 'FPAS da empresa inválido') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (64, 4, 64, 1, 'FPAS da empresa inválido', 'Get_Inc_aud_Valida_FPASEmpresaInvalido',
          'O FPAS da empresa (663, 671, 698, 701 ou 710, ou 728 fora de tomador de serviço) não é aceito na lotação tributária.',
          'Corrija o FPAS nos parâmetros de contribuição da empresa.', 1001, 1064) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1066, 'Get_Inc_aud_Valida_TipoLotacaoTom', 'Tipo de lotação do tomador') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (66, 4, 66, 1, 'Tipo de lotação do tomador', 'Get_Inc_aud_Valida_TipoLotacaoTom',
          'O tipo de lotação tributária do tomador de serviço não é compatível com a classificação tributária da empresa.',
          'Corrija o tipo de lotação do tomador de serviço ou a classificação tributária da empresa.', 1022, 1066) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1067, 'Get_Inc_aud_Valida_CNPJContIncTom', 'Contratante da obra') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (67, 4, 67, 2, 'Contratante da obra', 'Get_Inc_aud_Valida_CNPJContIncTom',
          'A lotação tributária do tipo 02 (obra em empreitada parcial ou subempreitada) não tem a inscrição do contratante informada.',
          'Informe a inscrição do contratante no cadastro do tomador de serviço.', 1022, 1067) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1068, 'Get_Inc_aud_Valida_CNPJPropTom', 'Proprietário da obra') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (68, 4, 68, 2, 'Proprietário da obra', 'Get_Inc_aud_Valida_CNPJPropTom',
          'A lotação tributária do tipo 02 (obra em empreitada parcial ou subempreitada) não tem a inscrição do proprietário da obra informada.',
          'Informe a inscrição do proprietário da obra no cadastro do tomador de serviço.', 1022, 1068) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1069, 'Get_Inc_aud_Valida_CNPJProp1Tom', 'Proprietário da lotação tipo 01') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (69, 4, 69, 1, 'Proprietário da lotação tipo 01', 'Get_Inc_aud_Valida_CNPJProp1Tom',
          'Na lotação tributária do tipo 01 do tomador de serviço, a inscrição do proprietário difere da inscrição da empresa.',
          'Informe como proprietário a inscrição da empresa no cadastro do tomador de serviço.', 1022, 1069) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1070, 'Get_Inc_aud_Valida_CNPJCont1Tom', 'Contratante da obra igual à empresa') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (70, 4, 70, 1, 'Contratante da obra igual à empresa', 'Get_Inc_aud_Valida_CNPJCont1Tom',
          'Na lotação tributária do tipo 02 (obra em empreitada parcial ou subempreitada), a inscrição do contratante é a da própria empresa.',
          'Informe a inscrição do contratante da obra no cadastro do tomador de serviço.', 1022, 1070) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1071, 'Get_Inc_aud_Valida_CNPJProp2Tom', 'Proprietário da obra igual à empresa') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (71, 4, 71, 2, 'Proprietário da obra igual à empresa', 'Get_Inc_aud_Valida_CNPJProp2Tom',
          'Na lotação tributária do tipo 02 (obra em empreitada parcial ou subempreitada), a inscrição do proprietário da obra é a da própria empresa.',
          'Confira a inscrição do proprietário da obra no cadastro do tomador de serviço.', 1022, 1071) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1072, 'Get_Inc_aud_Valida_CNPJCont2Tom', 'Contratante da lotação tipo 04') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (72, 4, 72, 1, 'Contratante da lotação tipo 04', 'Get_Inc_aud_Valida_CNPJCont2Tom',
          'Na lotação tributária do tipo 04 do tomador de serviço, a inscrição do contratante difere da inscrição da lotação.',
          'Corrija a inscrição do contratante ou a da lotação no cadastro do tomador de serviço.', 1022, 1072) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1073, 'Get_Inc_aud_Valida_CNPJCont3Tom', 'Contratante da lotação tipo 05') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (73, 4, 73, 1, 'Contratante da lotação tipo 05', 'Get_Inc_aud_Valida_CNPJCont3Tom',
          'Na lotação tributária do tipo 05 do tomador de serviço, a inscrição do contratante difere da inscrição da lotação.',
          'Corrija a inscrição do contratante ou a da lotação no cadastro do tomador de serviço.', 1022, 1073) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1074, 'Get_Inc_aud_Valida_CNPJCont4Tom', 'Contratante da lotação tipo 06') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (74, 4, 74, 1, 'Contratante da lotação tipo 06', 'Get_Inc_aud_Valida_CNPJCont4Tom',
          'Na lotação tributária do tipo 06 do tomador de serviço, a inscrição do contratante difere da inscrição da lotação.',
          'Corrija a inscrição do contratante ou a da lotação no cadastro do tomador de serviço.', 1022, 1074) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1075, 'Get_Inc_aud_Valida_CNPJCont5Tom', 'Contratante da lotação tipo 08') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (75, 4, 75, 1, 'Contratante da lotação tipo 08', 'Get_Inc_aud_Valida_CNPJCont5Tom',
          'Na lotação tributária do tipo 08 do tomador de serviço, a inscrição do contratante difere da inscrição da lotação.',
          'Corrija a inscrição do contratante ou a da lotação no cadastro do tomador de serviço.', 1022, 1075) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1076, 'Get_Inc_aud_Valida_CNPJCont6Tom', 'Contratante da lotação tipo 09') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (76, 4, 76, 1, 'Contratante da lotação tipo 09', 'Get_Inc_aud_Valida_CNPJCont6Tom',
          'Na lotação tributária do tipo 09 do tomador de serviço, a inscrição do contratante difere da inscrição da lotação.',
          'Corrija a inscrição do contratante ou a da lotação no cadastro do tomador de serviço.', 1022, 1076) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1077, 'Get_Inc_aud_Valida_TercTom', 'Outras entidades do tomador') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (77, 4, 77, 2, 'Outras entidades do tomador', 'Get_Inc_aud_Valida_TercTom',
          'O FPAS do tomador de serviço (582, 590, 639, 779, 868 ou 876) não recolhe para outras entidades e fundos, mas o código de terceiros do tomador não é 0000.',
          'Informe o código de terceiros 0000 nos parâmetros do tomador de serviço.', 1022, 1077) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (1022, 1078, 'Get_Inc_aud_Valida_FPASTom', 'FPAS do tomador') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (78, 4, 78, 2, 'FPAS do tomador', 'Get_Inc_aud_Valida_FPASTom',
          'O tomador de serviço não tem código FPAS informado.',
          'Informe o FPAS nos parâmetros do tomador de serviço.', 1022, 1078) MATCHING (BDCODINCONFINTER);
