-- The S-1010 audit's rule catalogue: the rules of the pay-item auditor, each with a field of
-- its own on the pay-item screen (3001). A finding is kept per company, event, month, field and
-- key, and every pay-item rule keys on the pay item: rules sharing a field would overwrite each
-- other's findings. Field codes are the rule number plus 1000.

UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1007, 'Rubrica_eSocial', 'Natureza da rubrica') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (7, 3, 7, 2, 'Natureza da rubrica', 'Get_Inc_aud_Valida_Rubrica_eSocial',
          'A verba não tem a natureza da rubrica do eSocial informada.',
          'Informe a natureza eSocial no cadastro da verba.', 3001, 1007) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1092, 'INSS_eSocial', 'Incidência de INSS') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (92, 3, 92, 2, 'Incidência de INSS', 'Get_Inc_aud_Valida_INSS_eSocial',
          'A verba não tem o código de incidência tributária da previdência social (INSS) informado.',
          'Informe a incidência de INSS do eSocial no cadastro da verba.', 3001, 1092) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1093, 'IRRF_eSocial', 'Incidência de IRRF') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (93, 3, 93, 2, 'Incidência de IRRF', 'Get_Inc_aud_Valida_IRRF_eSocial',
          'A verba não tem o código de incidência do IRRF informado.',
          'Informe a incidência de IRRF do eSocial no cadastro da verba.', 3001, 1093) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1094, 'FGTS_eSocial', 'Incidência de FGTS') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (94, 3, 94, 2, 'Incidência de FGTS', 'Get_Inc_aud_Valida_FGTS_eSocial',
          'A verba não tem o código de incidência do FGTS informado.',
          'Informe a incidência de FGTS do eSocial no cadastro da verba.', 3001, 1094) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1095, 'IRRF1_eSocial', 'Incidência de IRRF inválida') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (95, 3, 95, 1, 'Incidência de IRRF inválida', 'Get_Inc_aud_Valida_IRRF1_eSocial',
          'O código de incidência do IRRF da verba foi excluído no eSocial Simplificado ou não está na tabela de incidências do IRRF.',
          'Escolha uma incidência de IRRF vigente no cadastro da verba.', 3001, 1095) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1097, 'Rubrica2_eSocial', 'Natureza da rubrica excluída') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (97, 3, 97, 1, 'Natureza da rubrica excluída', 'Get_Inc_aud_Valida_Rubrica2_eSocial',
          'A natureza da rubrica do eSocial informada na verba foi excluída no eSocial Simplificado.',
          'Escolha uma natureza eSocial vigente no cadastro da verba.', 3001, 1097) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1259, 'ProvDescEmBranco', 'Tipo da rubrica') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (259, 3, 259, 2, 'Tipo da rubrica', 'Get_Inc_aud_Valida_ProvDescEmBranco',
          'A verba não tem o tipo (provento, desconto, informativa ou informativa dedutora) informado.',
          'Informe o tipo da verba.', 3001, 1259) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1260, 'INSSESInvalido', 'Incidência de INSS excluída') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (260, 3, 260, 1, 'Incidência de INSS excluída', 'Get_Inc_aud_Valida_INSSESInvalido',
          'O código de incidência de INSS da verba foi excluído no eSocial.',
          'Escolha uma incidência de INSS vigente no cadastro da verba.', 3001, 1260) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1261, 'FGTSESInvalido', 'Incidência de FGTS inválida') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (261, 3, 261, 1, 'Incidência de FGTS inválida', 'Get_Inc_aud_Valida_FGTSESInvalido',
          'O código de incidência do FGTS da verba não é 00, 11, 12, 21, 91, 92 nem 93.',
          'Corrija a incidência de FGTS no cadastro da verba.', 3001, 1261) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1264, 'ProvDescInvalido', 'Tipo da rubrica inválido') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (264, 3, 264, 1, 'Tipo da rubrica inválido', 'Get_Inc_aud_Valida_ProvDescInvalido',
          'O tipo da verba não é provento (1), desconto (2), informativa (3) nem informativa dedutora (4).',
          'Corrija o tipo da verba.', 3001, 1264) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1267, 'INSSESInvalido3', 'Processo da incidência de INSS suspensa') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (267, 3, 267, 1, 'Processo da incidência de INSS suspensa', 'Get_Inc_aud_Valida_INSSESInvalido3',
          'A incidência de INSS da verba é de exigibilidade suspensa (código 90 ou maior), mas a verba não tem processo judicial ou administrativo.',
          'Informe o processo de suspensão no cadastro da verba ou corrija a incidência de INSS.', 3001, 1267) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1268, 'FGTSESInvalido3', 'Processo da incidência de FGTS suspensa') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (268, 3, 268, 1, 'Processo da incidência de FGTS suspensa', 'Get_Inc_aud_Valida_FGTSESInvalido3',
          'A incidência do FGTS da verba é de exigibilidade suspensa (código 90 ou maior), mas a verba não tem processo judicial ou administrativo.',
          'Informe o processo de suspensão no cadastro da verba ou corrija a incidência de FGTS.', 3001, 1268) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1269, 'IRRFESInvalido3', 'Processo da incidência de IRRF suspensa') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (269, 3, 269, 1, 'Processo da incidência de IRRF suspensa', 'Get_Inc_aud_Valida_IRRFESInvalido3',
          'A incidência do IRRF da verba é de exigibilidade suspensa (código acima de 8999), mas a verba não tem processo judicial ou administrativo.',
          'Informe o processo de suspensão no cadastro da verba ou corrija a incidência de IRRF.', 3001, 1269) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1309, 'INSSESInvalido4', 'Incidência na classificação da verba') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (309, 3, 309, 1, 'Incidência na classificação da verba', 'Get_Inc_aud_Valida_INSSESInvalido4',
          'A classificação da verba (3.001.0, 3.001.1, 3.001.2 ou 3.002.0) não admite incidência, mas o código de incidência do FGTS da verba não é 00.',
          'Corrija a classificação ou a incidência de FGTS da verba.', 3001, 1309) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (3001, 1310, 'FGTSESInvalido4', 'Incidência de FGTS na classificação da verba') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (310, 3, 310, 1, 'Incidência de FGTS na classificação da verba', 'Get_Inc_aud_Valida_FGTSESInvalido4',
          'A classificação da verba (3.001.0, 3.001.1, 3.001.2 ou 3.002.0) não admite incidência de FGTS, mas o código de incidência do FGTS da verba não é 00.',
          'Informe a incidência de FGTS 00 ou corrija a classificação da verba.', 3001, 1310) MATCHING (BDCODINCONFINTER);
