-- What the import's accounting-entry functions write and read: the product's entries of a
-- company (KTRE_EMPRESAS_TLAN, keys from the application server), their cost-centre splits,
-- the period closings with their accounts, the layout's mapping of the origin system's accounts
-- (KRH_TASSCONTAS, 0 = not mapped yet) and the company's monthly cost-centre, history and
-- standard-chart plans.

CREATE TABLE KTRE_EMPRESAS_TLAN (
  BDCODEMP      INTEGER NOT NULL,
  BDCHAVE       INTEGER NOT NULL,
  BDCODUSU      INTEGER,
  BDDATA        DATE,
  BDREFERENCIA  INTEGER,                  -- YYYYMM of BDDATA
  BDCONTADEB    INTEGER,
  BDCONTACRE    INTEGER,
  BDVALOR       NUMERIC(18,2),
  BDHISTORICO   VARCHAR(500),
  BDTIPOLAN     INTEGER,                  -- 300 imported entry, 10 closing entry
  BDCODTPLA     INTEGER,                  -- the chart the accounts belong to
  BDCHAVEZER    INTEGER,                  -- the closing a closing entry belongs to
  BDNUMLANORI   VARCHAR(30),              -- the entry's number in the origin system
  CONSTRAINT PK_KTRE_EMPRESAS_TLAN PRIMARY KEY (BDCODEMP, BDCHAVE)
);

CREATE TABLE KTRE_EMPRESAS_TLCC (
  BDCODEMP      INTEGER NOT NULL,
  BDCHAVE       INTEGER NOT NULL,
  BDITEM        INTEGER NOT NULL,
  BDCODCENTROS  INTEGER,                  -- cost-centre plan
  BDCODCENTRO   INTEGER,
  BDVALOR       NUMERIC(18,2),
  BDCREDITO     INTEGER,                  -- 1 credit, 0 debit
  CONSTRAINT PK_KTRE_EMPRESAS_TLCC PRIMARY KEY (BDCODEMP, BDCHAVE, BDITEM),
  CONSTRAINT FK_KTRE_EMPRESAS_TLCC FOREIGN KEY (BDCODEMP, BDCHAVE)
    REFERENCES KTRE_EMPRESAS_TLAN (BDCODEMP, BDCHAVE) ON DELETE CASCADE
);

CREATE TABLE KTRE_EMPRESAS_TENCEXE (
  BDCODEMP    INTEGER NOT NULL,
  BDCHAVEZER  INTEGER NOT NULL,
  BDDATA      DATE,
  BDFILIAL    INTEGER,                    -- the origin system's branch
  CONSTRAINT PK_KTRE_EMPRESAS_TENCEXE PRIMARY KEY (BDCODEMP, BDCHAVEZER)
);

CREATE TABLE KTRE_EMPRESAS_TENCEXECT (
  BDCODEMP    INTEGER NOT NULL,
  BDCHAVEZER  INTEGER NOT NULL,
  BDCONTA     INTEGER NOT NULL,
  BDVALOR     NUMERIC(18,2),
  CONSTRAINT PK_KTRE_EMPRESAS_TENCEXECT PRIMARY KEY (BDCODEMP, BDCHAVEZER, BDCONTA),
  CONSTRAINT FK_KTRE_EMPRESAS_TENCEXECT FOREIGN KEY (BDCODEMP, BDCHAVEZER)
    REFERENCES KTRE_EMPRESAS_TENCEXE (BDCODEMP, BDCHAVEZER) ON DELETE CASCADE
);

-- KRH_TASSCONTAS (BDCONTAORI: origin chart, "_", origin account, "_", its name) is made with
-- the account mapping screen's tables (99_importacao_relacao_contas.sql, loaded earlier).

-- The company's plans by month, added unless another area of the schema added them first.
SET TERM ^ ;

EXECUTE BLOCK AS
DECLARE VARIABLE C VARCHAR(31);
BEGIN
  FOR SELECT C FROM (SELECT 'BDCODCENTROS' C FROM RDB$DATABASE
                     UNION ALL SELECT 'BDCODHIST' FROM RDB$DATABASE
                     UNION ALL SELECT 'BDCODPLAPADRAO' FROM RDB$DATABASE) INTO :C DO
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'TEMPRESAS_REF'
                    AND TRIM(RDB$FIELD_NAME) = :C)) THEN
      EXECUTE STATEMENT 'ALTER TABLE TEMPRESAS_REF ADD ' || :C || ' INTEGER';
END^

SET TERM ; ^
