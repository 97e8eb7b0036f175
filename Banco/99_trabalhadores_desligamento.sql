-- The termination of an employee (S-2299) and its reinstatement (S-2298): what the termination
-- records beside its date (notice, alimony, successor, a new date or reason recorded after the
-- fact), the eSocial termination reasons, the reinstatement's type and return date, the loan
-- guaranteed by the FGTS, the rest days of an intermittent call, and the termination audit's
-- screen, fields and rule catalogue (rules 297 to 308).
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDDIASINDENIZADOS', 'INTEGER');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDDIASTRABALHADOS', 'INTEGER');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDPROJECAOAVISO', 'DATE');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDDATAAVPREVIO', 'DATE');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDDATANOTIF', 'DATE');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDDISPAVPREVRESC', 'VARCHAR(5) DEFAULT ''FALSE''');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDNOVOEMPRESC', 'VARCHAR(5) DEFAULT ''FALSE''');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDRESCISAOGERRT', 'VARCHAR(5) DEFAULT ''FALSE''');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDNRCERTOBITO', 'VARCHAR(40)');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDINDPENALIM', 'INTEGER');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDPERFGTSRESC', 'NUMERIC(7,2)');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDVALFGTSRESC', 'NUMERIC(15,2)');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDNUMEROPROCESSORT', 'VARCHAR(30)');
-- Recorded after the fact (an indirect termination): the new reason, date and notice end.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDNOVOCODPRES', 'INTEGER');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDNOVADATARESCISAO', 'DATE');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TRESCISAO', 'BDNOVAPROJECAOAVISO', 'DATE');

-- Who took the initiative (1 the employer) and the notice kind of a payroll termination reason.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_BASE_TPREPRESC', 'BDINIPRES', 'INTEGER');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_BASE_TPREPRESC', 'BDAVPREPRES', 'INTEGER');

-- The eSocial termination reasons (table 19 of the layout).
CREATE TABLE KRH_BASE_TMOTESOCIAL_RESC (
  BDCODMOTESRESC  INTEGER NOT NULL,
  BDDESCRICAO     VARCHAR(200),
  CONSTRAINT PK_KRH_BASE_TMOTESOCIAL_RESC PRIMARY KEY (BDCODMOTESRESC)
);
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (1, 'Rescisão com justa causa, por iniciativa do empregador');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (2, 'Rescisão sem justa causa, por iniciativa do empregador');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (3, 'Rescisão antecipada do contrato a termo por iniciativa do empregador');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (4, 'Rescisão antecipada do contrato a termo por iniciativa do empregado');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (5, 'Rescisão por culpa recíproca');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (6, 'Rescisão por término do contrato a termo');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (7, 'Rescisão do contrato de trabalho por iniciativa do empregado');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (8, 'Rescisão por interesse do empregado (art. 483 CLT)');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (9, 'Rescisão por falecimento do empregador individual sem continuação');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (10, 'Rescisão por falecimento do empregado');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (11, 'Transferência de empregado para empresa do mesmo grupo');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (12, 'Transferência de empregado para empresa consorciada ou sucessora');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (13, 'Transferência de empregado para outro estabelecimento');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (14, 'Mudança de regime trabalhista');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (17, 'Rescisão indireta do contrato de trabalho');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (25, 'Extinção do contrato por paralisação temporária ou definitiva');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (33, 'Rescisão por acordo entre as partes (art. 484-A da CLT)');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (34, 'Transferência de titularidade do empregado doméstico');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (36, 'Mudança de CPF');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (40, 'Rescisão por morte do empregador doméstico');
INSERT INTO KRH_BASE_TMOTESOCIAL_RESC VALUES (44, 'Agrupamento contratual');

-- The reinstatement: its type, the amnesty law, the effective return and the court process.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TCOL_REINTEGRACAO', 'BDDTEFEITORET', 'DATE');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TCOL_REINTEGRACAO', 'BDTPREINTEGRACAO', 'INTEGER');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TCOL_REINTEGRACAO', 'BDLEIANISTIA', 'INTEGER');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TCOL_REINTEGRACAO', 'BDINDPAGTOJUIZO', 'VARCHAR(5) DEFAULT ''FALSE''');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TCOL_REINTEGRACAO', 'BDCODPROCESSO', 'INTEGER');

-- A payroll loan guaranteed by the FGTS, and the lending institution's registration of it.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TPARCELAMENTOS', 'BDEMPRCONSCOMGARFGTS', 'VARCHAR(5) DEFAULT ''FALSE''');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TPARCELAMENTOS', 'BDMATRICULAINSTCONS', 'VARCHAR(30)');

-- A transfer out: the successor's document when it is not a company of this database, and
-- the month of the transfer.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TTRANSCOL', 'BDCNPJEMP', 'VARCHAR(20)');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TTRANSCOL', 'BDREFTRF', 'INTEGER');

-- The rest day and the compensated weekday (1 Sunday to 7 Saturday) of an intermittent call.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TINTERMITENTE', 'BDDIADESCANSO', 'INTEGER');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TINTERMITENTE', 'BDDIACOMPENSADO', 'INTEGER');

-- The termination screen, its fields and the termination audit's rules.
UPDATE OR INSERT INTO KAUD_ESOCIAL_TTELAS (BDTELA, BDCLASSETELA, BDCAMINHOTELA, BDDESCCAMPOSCHAVES)
  VALUES (2299, 'TFRCADRESCISAO', 'Movimentos / Rescisão', '[00]Empresa[/00];[01]Colaborador[/01];') MATCHING (BDTELA);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (2299, 1, 'edCODPRES', 'Motivo da rescisão') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (2299, 2, 'edDATARESCISAO', 'Data da rescisão') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (2299, 3, 'edDATANOTIF', 'Data da notificação') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (2299, 4, 'edPROJECAOAVISO', 'Aviso prévio / Projeção do aviso') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (2299, 5, 'edINDPENALIM', 'Pensão alimentícia / Indicativo') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (2299, 6, 'edPERFGTSRESC', 'Pensão alimentícia / Percentual') MATCHING (BDTELA, BDCODCAMPO);
UPDATE OR INSERT INTO KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO)
  VALUES (2299, 7, 'edVALFGTSRESC', 'Pensão alimentícia / Valor') MATCHING (BDTELA, BDCODCAMPO);

UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (297, 34, 297, 1, 'Motivo eSocial da rescisão em branco', 'Get_Inc_aud_Valida_MotESocSaidaEmBranco',
          'O motivo de rescisão da folha não tem o motivo de desligamento do eSocial.',
          'Informe o motivo eSocial no cadastro do motivo de rescisão.', 2299, 1) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (298, 34, 298, 1, 'Motivo eSocial da rescisão inválido', 'Get_Inc_aud_Valida_MotESocSaidaInvalido',
          'O motivo de desligamento do eSocial do motivo de rescisão não existe na tabela do eSocial.',
          'Escolha um motivo eSocial válido no cadastro do motivo de rescisão.', 2299, 1) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (299, 34, 299, 1, 'Data da rescisão em branco', 'Get_Inc_aud_Valida_DataRescisaoEmBranco',
          'A rescisão não tem data.', 'Informe a data da rescisão.', 2299, 2) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (300, 34, 300, 1, 'Data da rescisão inválida', 'Get_Inc_aud_Valida_DataRescisaoInvalido',
          'O colaborador reintegrado tem data de rescisão anterior ao retorno da reintegração.',
          'Corrija a data da rescisão: ela deve ser posterior ao retorno da reintegração.', 2299, 2) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (301, 34, 301, 2, 'Data da notificação inválida', 'Get_Inc_aud_Valida_DataNotifInvalido',
          'A data da notificação está vazia, é anterior à admissão ou posterior à rescisão.',
          'Informe uma data de notificação entre a admissão e a rescisão.', 2299, 3) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (302, 34, 302, 1, 'Aviso prévio em branco', 'Get_Inc_aud_valida_AvisoPrevioEmBranco',
          'A rescisão por iniciativa do empregador não tem aviso prévio nem a data final da projeção do aviso.',
          'Informe o aviso prévio ou a projeção do aviso na rescisão.', 2299, 4) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (303, 34, 303, 1, 'Projeção do aviso prévio inválida', 'Get_Inc_aud_valida_AvisoPrevioInvalido',
          'A data final da projeção do aviso prévio é anterior à data da rescisão.',
          'Corrija a projeção do aviso: ela não pode ser anterior à rescisão.', 2299, 4) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (304, 34, 304, 1, 'Indicativo de pensão alimentícia em branco', 'Get_Inc_aud_Valida_IndicativoEmBranco',
          'A rescisão não informa se há pensão alimentícia.', 'Informe o indicativo de pensão alimentícia (0 a 3).', 2299, 5) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (305, 34, 305, 1, 'Indicativo de pensão alimentícia inválido', 'Get_Inc_aud_Valida_IndicativoInvalido',
          'O indicativo de pensão alimentícia da rescisão não é um dos valores de 0 a 3.', 'Informe o indicativo de pensão alimentícia (0 a 3).', 2299, 5) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (306, 34, 306, 1, 'Percentual da pensão alimentícia em branco', 'Get_Inc_aud_Valida_PensaoAlimEmBranco',
          'A pensão alimentícia em percentual não tem o percentual sobre o FGTS.', 'Informe o percentual da pensão alimentícia na rescisão.', 2299, 6) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (307, 34, 307, 1, 'Percentual da pensão alimentícia inválido', 'Get_Inc_aud_Valida_PensaoAlimInvalido',
          'O percentual da pensão alimentícia sobre o FGTS está fora de 0 a 100.', 'Informe um percentual de 0 a 100 na rescisão.', 2299, 6) MATCHING (BDCODINCONFINTER);
UPDATE OR INSERT INTO KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO)
  VALUES (308, 34, 308, 1, 'Valor da pensão alimentícia em branco', 'Get_Inc_aud_Valida_PensaoValorEmBranco',
          'A pensão alimentícia em valor não tem o valor sobre o FGTS.', 'Informe o valor da pensão alimentícia na rescisão.', 2299, 7) MATCHING (BDCODINCONFINTER);
