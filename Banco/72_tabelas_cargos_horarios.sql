-- Sources of the job (S-1030), working-hours (S-1050) and work-environment (S-1060) tables
-- that no other file defines: the occupation of a person without employment bond, the CBO
-- table, and the work environments with their risk factors. The job, board and schedule
-- tables themselves are those of the admission (81_trabalhadores_admissao.sql).

-- The CBO occupation of a person without employment bond (the job of a self-employed worker).
ALTER TABLE TTERCEIRO_RH ADD BDCODCBO INTEGER;

-- The bond data of a person without employment bond that the job table reads.
CREATE VIEW VW_KRH_BASE_TTERC_VINC AS
SELECT T.BDCODTER, T.BDCODCBO
FROM TTERCEIRO_RH T;

-- Brazilian occupation classification (CBO): code, description and the synonym's code.
CREATE TABLE KRH_BASE_TCBO (
  BDCODCBO      INTEGER NOT NULL,
  BDDESCCBO     VARCHAR(200),
  BDCODCBOTSIN  INTEGER,
  CONSTRAINT PK_KRH_BASE_TCBO PRIMARY KEY (BDCODCBO)
);

-- Work environments of a company: description, location (0-based as the screen lists it) and
-- the service taker (cost centre and taker) where it lies, when it lies at one.
CREATE TABLE KRH_BASE_TAMBIENTETRABALHO (
  BDCODEMP     INTEGER NOT NULL,
  BDCODAMB     INTEGER NOT NULL,
  BDDESCAMB    VARCHAR(200),
  BDLOCALAMB   INTEGER DEFAULT 0,
  BDCODCENTRO  INTEGER,
  BDCODTPCC    INTEGER,
  CONSTRAINT PK_KRH_BASE_TAMBIENTETRABALHO PRIMARY KEY (BDCODEMP, BDCODAMB)
);

-- Occupational risks with their eSocial code (table 23 of the layout).
CREATE TABLE KRH_BASE_TROCUPACIONAL (
  BDCODROCUP    INTEGER NOT NULL,
  BDCODROCUPES  VARCHAR(20),
  BDDESCROCUP   VARCHAR(200),
  CONSTRAINT PK_KRH_BASE_TROCUPACIONAL PRIMARY KEY (BDCODROCUP)
);

-- The risk factors of a work environment and whether collective protection is used there.
CREATE TABLE KRH_BASE_TAMBTRAB_FR (
  BDCODEMP      INTEGER NOT NULL,
  BDCODAMB      INTEGER NOT NULL,
  BDCODFR       INTEGER NOT NULL,
  BDUTILIZAEPC  INTEGER DEFAULT 0,
  CONSTRAINT PK_KRH_BASE_TAMBTRAB_FR PRIMARY KEY (BDCODEMP, BDCODAMB, BDCODFR)
);
