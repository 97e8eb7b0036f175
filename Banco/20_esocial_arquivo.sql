-- The eSocial event file: one row per generated event with its document, the catalogue of
-- event kinds, each company's phase start dates, and the generator of row codes.

-- One row per generated, imported or excluded event. The row code is reserved per company
-- (the application server counts event rows by company), so company and code are the key.
-- Status: -1 held, 0 to send, 1 sent and waiting, 2 integrated, 3 selected, 4 to exclude,
-- 5 excluded before sending, 6 superseded, 7 excluded after integration, 8 superseded while
-- pending, 9 waiting for the worker's registration, 10/11 superseded in transmission.
CREATE TABLE KRH_ESOCIAL_TARQUIVO (
  BDCODIGO                   INTEGER NOT NULL,
  BDCODEMP                   INTEGER NOT NULL,
  BDCODTIPO                  INTEGER,          -- event kind (ordinal of the kind list, as KRH_ESOCIAL_TTIPO_ARQ)
  BDCHAVE                    VARCHAR(200),     -- event key, e.g. S2200_1_12345678909_202401
  BDCODCOL                   INTEGER,
  BDCODTER                   INTEGER,
  BDSTATUS                   INTEGER,
  BDMOTIVO                   VARCHAR(100),     -- appended motives are cut to this width
  BDDATAGERADO               TIMESTAMP,
  BDHORAGERADO               TIME,
  BDDATAENVIADO              DATE,
  BDHORAENVIADO              TIME,
  BDDATARETORNO              DATE,
  BDHORARETORNO              TIME,
  BDIDEVENTO                 VARCHAR(100),     -- Id attribute of the event document
  BDCODLOTE                  INTEGER,
  BDCODSTATUS                INTEGER,
  BDDESCSTATUS               VARCHAR(2000),
  BDDESCNAOENVIA             VARCHAR(250),     -- why the row may not be sent yet
  BDRECIBO                   VARCHAR(60),
  BDREFARQ                   INTEGER,          -- reference month, YYYYMM
  BDAPURACAOANUAL            VARCHAR(5),       -- 'TRUE'/'FALSE'
  BDVERSAOXML                INTEGER,          -- 1000, 1100, 1200, 1300, 2500 or 2402
  BDDATAEVENTO               DATE,
  BDDATAENVIAREVT            DATE,             -- the row may be sent from this date on
  BDDATAEFEITO               DATE,
  BDEVENTOVINC               INTEGER,          -- code of the row this one rectifies
  BDCHAVEEVTORIGINAL         VARCHAR(200),     -- key of the row that superseded this one
  BDCODEVENTOORIG            INTEGER,
  BDEVENTOEXCLUSAO           INTEGER,          -- exclusions: kind of the excluded event
  BDEVTEXCLUIDO              INTEGER,          -- exclusions: code of the excluded row
  BDORIGEM                   VARCHAR(100),
  BDDESCRICAO                VARCHAR(250),
  BDCODCENTRO                INTEGER,
  BDCODTPCC                  INTEGER,
  BDCODVER                   INTEGER,
  BDCODPLAFUC                INTEGER,
  BDCODTFUC                  INTEGER,
  BDCODQHH                   INTEGER,
  BDCODPQUA                  INTEGER,
  BDCODPROC                  INTEGER,
  BDTIPOPROC                 INTEGER,
  BDCHAVETABELA              VARCHAR(100),     -- code of a table event (pay item, job, schedule ...)
  BDREFVALIDFIM              INTEGER,          -- end of validity of a table event, YYYYMM
  BDCHAVEPROCRT              INTEGER,
  BDNUMEROPROCESSORT         VARCHAR(40),
  BDCHAVETOXIC               INTEGER,
  BDCHAVECAT                 INTEGER,
  BDCHAVEASO                 INTEGER,
  BDCHAVEPPP                 INTEGER,
  BDCHAVETREINAMENTO         INTEGER,
  BDCANCELAMENTO             VARCHAR(5),
  BDTETOREMUNRUB             VARCHAR(5),
  BDSEMMOVIMENTO             VARCHAR(5),
  BDINDEXCAPUS1250           VARCHAR(5),
  BDINDTRANSDCTFWEB          VARCHAR(5),
  BDVERBRESCGP3              VARCHAR(5),
  BDCONTRORDEMENVIOEVTS2500  INTEGER,          -- send-order control of labour-court events
  BDCODAGENBRENIX            INTEGER,          -- scheduler agenda that generated the row
  BDENVVALORTOTAL            NUMERIC(18,4),
  BDRECVALORTOTAL            NUMERIC(18,4),
  BDERRODCTFWEB              VARCHAR(1000),
  CONSTRAINT PK_KRH_ESOCIAL_TARQUIVO PRIMARY KEY (BDCODEMP, BDCODIGO)
);

CREATE INDEX IX_KRH_ESOCIAL_TARQUIVO_CHAVE ON KRH_ESOCIAL_TARQUIVO (BDCODEMP, BDCODTIPO, BDCHAVE);
CREATE INDEX IX_KRH_ESOCIAL_TARQUIVO_COL ON KRH_ESOCIAL_TARQUIVO (BDCODEMP, BDCODCOL, BDCODTIPO);
CREATE INDEX IX_KRH_ESOCIAL_TARQUIVO_REF ON KRH_ESOCIAL_TARQUIVO (BDCODEMP, BDCODTIPO, BDREFARQ);
CREATE INDEX IX_KRH_ESOCIAL_TARQUIVO_VINC ON KRH_ESOCIAL_TARQUIVO (BDCODEMP, BDEVENTOVINC);

-- The document of an event row, zlib-compressed. It goes with its row: deleting or
-- renumbering the row does the same to the document, so no orphan document is left for a
-- later row of the same code to inherit, and a document needs its row. Triggers keep that
-- instead of a foreign key, whose index would repeat the primary key's and be written with
-- every document stored.
CREATE TABLE KRH_ESOCIAL_TARQUIVO_XML (
  BDCODIGO  INTEGER NOT NULL,
  BDCODEMP  INTEGER NOT NULL,
  BDXML     BLOB SUB_TYPE 0,
  CONSTRAINT PK_KRH_ESOCIAL_TARQUIVO_XML PRIMARY KEY (BDCODEMP, BDCODIGO)
);

CREATE EXCEPTION EX_KRH_ESOCIAL_XML_SEM_EVENTO 'O documento não tem a sua linha no arquivo de eventos do eSocial';

SET TERM ^ ;

CREATE TRIGGER TR_KRH_ESOCIAL_TARQUIVO_XML_AD FOR KRH_ESOCIAL_TARQUIVO AFTER DELETE AS
BEGIN
  DELETE FROM KRH_ESOCIAL_TARQUIVO_XML WHERE BDCODEMP = OLD.BDCODEMP AND BDCODIGO = OLD.BDCODIGO;
END^

CREATE TRIGGER TR_KRH_ESOCIAL_TARQUIVO_XML_AU FOR KRH_ESOCIAL_TARQUIVO AFTER UPDATE AS
BEGIN
  IF (NEW.BDCODEMP <> OLD.BDCODEMP OR NEW.BDCODIGO <> OLD.BDCODIGO) THEN
    UPDATE KRH_ESOCIAL_TARQUIVO_XML SET BDCODEMP = NEW.BDCODEMP, BDCODIGO = NEW.BDCODIGO
      WHERE BDCODEMP = OLD.BDCODEMP AND BDCODIGO = OLD.BDCODIGO;
END^

-- The row is read with a lock, as the key's check did: a row another transaction is deleting
-- or renumbering turns the document away instead of leaving it orphaned when that one commits.
CREATE TRIGGER TR_KRH_ESOCIAL_TARQUIVO_XML_BIU FOR KRH_ESOCIAL_TARQUIVO_XML BEFORE INSERT OR UPDATE AS
DECLARE VARIABLE X INTEGER;
BEGIN
  IF (INSERTING OR NEW.BDCODEMP <> OLD.BDCODEMP OR NEW.BDCODIGO <> OLD.BDCODIGO) THEN
  BEGIN
    FOR SELECT 1 FROM KRH_ESOCIAL_TARQUIVO WHERE BDCODEMP = NEW.BDCODEMP AND BDCODIGO = NEW.BDCODIGO
      WITH LOCK INTO :X DO
    BEGIN
    END
    IF (X IS NULL) THEN EXCEPTION EX_KRH_ESOCIAL_XML_SEM_EVENTO;
  END
END^

SET TERM ; ^

-- Event kinds: code (ordinal of the kind list), description opening with the code text,
-- phase group (1 tables, 2 non-periodic, 3 periodic, 4 labour court, 0 none) and order
-- within the group (the health-and-safety kinds are group 2, sequence 5).
CREATE TABLE KRH_ESOCIAL_TTIPO_ARQ (
  BDCODTIPO    INTEGER NOT NULL,
  BDDESCRICAO  VARCHAR(150),
  BDGRUPO      INTEGER,
  BDSEQUENCIA  INTEGER,
  CONSTRAINT PK_KRH_ESOCIAL_TTIPO_ARQ PRIMARY KEY (BDCODTIPO)
);

INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (1, 'S-1000 - Informações do Empregador/Contribuinte/Órgão Público', 1, 1);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (2, 'S-1005 - Tabela de Estabelecimentos, Obras ou Unidades de Órgãos Públicos', 1, 2);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (3, 'S-1010 - Tabela de Rubricas', 1, 3);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (4, 'S-1020 - Tabela de Lotações Tributárias', 1, 4);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (5, 'S-1030 - Tabela de Cargos/Empregos Públicos', 1, 5);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (6, 'S-1040 - Tabela de Funções/Cargos em Comissão', 1, 6);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (7, 'S-1050 - Tabela de Horários/Turnos de Trabalho', 1, 7);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (8, 'S-1060 - Tabela de Ambientes de Trabalho', 1, 8);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (9, 'S-1070 - Tabela de Processos Administrativos/Judiciais', 1, 9);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (10, 'S-1080 - Tabela de Operadores Portuários', 1, 10);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (11, 'S-1200 - Remuneração de Trabalhador vinculado ao Regime Geral de Previdência Social', 3, 1);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (12, 'S-1202 - Remuneração de Servidor vinculado ao Regime Próprio de Previdência Social', 3, 1);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (13, 'S-1207 - Benefícios - Entes Públicos', 3, 1);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (14, 'S-1210 - Pagamentos de Rendimentos do Trabalho', 3, 2);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (15, 'S-1250 - Aquisição de Produção Rural', 3, 3);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (16, 'S-1260 - Comercialização da Produção Rural Pessoa Física', 3, 3);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (17, 'S-1270 - Contratação de Trabalhadores Avulsos Não Portuários', 3, 3);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (18, 'S-1280 - Informações Complementares aos Eventos Periódicos', 3, 3);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (19, 'S-1298 - Reabertura dos Eventos Periódicos', 3, 4);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (20, 'S-1299 - Fechamento dos Eventos Periódicos', 3, 4);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (21, 'S-1300 - Contribuição Sindical Patronal', 3, 3);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (22, 'S-2100 - Cadastramento Inicial do Vínculo', 2, 1);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (23, 'S-2190 - Registro Preliminar de Trabalhador', 2, 1);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (24, 'S-2200 - Cadastramento Inicial do Vínculo e Admissão/Ingresso de Trabalhador', 2, 1);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (25, 'S-2205 - Alteração de Dados Cadastrais do Trabalhador', 2, 2);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (26, 'S-2206 - Alteração de Contrato de Trabalho/Relação Estatutária', 2, 2);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (27, 'S-2210 - Comunicação de Acidente de Trabalho', 2, 5);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (28, 'S-2220 - Monitoramento da Saúde do Trabalhador', 2, 5);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (29, 'S-2230 - Afastamento Temporário', 2, 3);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (30, 'S-2240 - Condições Ambientais do Trabalho - Agentes Nocivos', 2, 5);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (31, 'S-2241 - Insalubridade, Periculosidade e Aposentadoria Especial', 2, 5);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (32, 'S-2250 - Aviso Prévio', 2, 3);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (33, 'S-2298 - Reintegração/Outros Provimentos', 2, 4);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (34, 'S-2299 - Desligamento', 2, 4);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (35, 'S-2300 - Trabalhador Sem Vínculo de Emprego/Estatutário - Início', 2, 1);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (36, 'S-2306 - Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual', 2, 2);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (37, 'S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término', 2, 4);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (38, 'S-3000 - Exclusão de Eventos', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (39, 'S-4000 - Solicitação de Totalização de Bases e Contribuições', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (40, 'S-5001 - Informações das Contribuições Sociais por Trabalhador', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (41, 'S-5002 - Imposto de Renda Retido na Fonte por Trabalhador', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (42, 'S-5011 - Informações das Contribuições Sociais Consolidadas por Contribuinte', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (43, 'S-5012 - Imposto de Renda Retido na Fonte Consolidado por Contribuinte', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (44, 'S-1295 - Solicitação de Totalização para Pagamento em Contingência', 3, 4);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (45, 'S-2260 - Convocação para Trabalho Intermitente', 2, 3);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (46, 'S-5003 - Informações do FGTS por Trabalhador', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (47, 'S-5013 - Informações do FGTS Consolidadas por Contribuinte', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (48, 'Retorno - Retorno de Evento', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (49, 'S-2500 - Processo Trabalhista', 4, 1);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (50, 'S-2501 - Informações dos Tributos Decorrentes de Processo Trabalhista', 4, 2);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (51, 'S-3500 - Exclusão de Eventos - Processo Trabalhista', 4, 3);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (52, 'S-5501 - Informações Consolidadas de Tributos Decorrentes de Processo Trabalhista', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (53, 'S-5503 - Informações do FGTS por Trabalhador em Processo Trabalhista', 0, 0);
INSERT INTO KRH_ESOCIAL_TTIPO_ARQ VALUES (54, 'S-2221 - Exame Toxicológico do Motorista Profissional Empregado', 2, 5);

-- The start of each eSocial phase for a company (dates, and the same months as YYYYMM),
-- its environment option (1 production, 2 restricted test) and its phase group.
CREATE TABLE KRH_ESOCIAL_TFASEAMENTO (
  BDCODEMP            INTEGER NOT NULL,
  BDDATAINITABELA     DATE,
  BDDATAININAOPERIOD  DATE,
  BDDATAINIPERIOD     DATE,
  BDDATAINISST        DATE,
  BDDATAINIRT         DATE,
  BDDATAETOXIC        DATE,
  BDREFINITABELA      INTEGER,
  BDREFININAOPERIOD   INTEGER,
  BDREFINIPERIOD      INTEGER,
  BDREFINISST         INTEGER,
  BDREFINIDCTFWEB     INTEGER,
  BDOPCAOESOCIAL      INTEGER,
  BDGRUPO             INTEGER,
  CONSTRAINT PK_KRH_ESOCIAL_TFASEAMENTO PRIMARY KEY (BDCODEMP)
);

-- Event-row codes. (The sequence of the event identifiers, GEN_ESOCIAL_ID_SEQ, is created
-- with the server's key service.)
CREATE SEQUENCE GEN_KRH_ESOCIAL_TARQUIVO;
