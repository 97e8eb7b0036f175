-- The audit of the events of workers without employment bond: rule 98, the termination
-- reason of a director, on the contributor registration screen (2215). Its finding concerns the end
-- of the activity (S-2399), whose event it is stored under.
UPDATE OR INSERT INTO KAUD_ESOCIAL_TTELAS (BDTELA, BDCLASSETELA, BDCAMINHOTELA, BDDESCCAMPOSCHAVES)
  VALUES (2215, 'TFRCADCONTRIBUINTES', 'Cadastros / Contribuintes', '[00]Empresa[/00];[01]Colaborador[/01];')
  MATCHING (BDTELA);
-- The field once registered under the work-accident screen's code.
DELETE FROM KAUD_ESOCIAL_TCAMPOS WHERE BDTELA = 2210 AND BDCODCAMPO = 1098;
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (2215, 1098, 'edCODMOTBAIXA_98', 'Motivo do término') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO,
  BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (98, 37, 98, 2, 'Motivo do término do diretor', 'Get_Inc_aud_Valida_MotivoBaixa',
          'O diretor não empregado (categoria 721) tem data de término sem o motivo do término.',
          'Informe o motivo do término no cadastro do contribuinte.', 2215, 1098) MATCHING (BDCODINCONFINTER);
