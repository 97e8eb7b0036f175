-- What a repeated generation run needs to prove that nothing it reads changed since its last
-- complete run: a journal of the transactions that wrote the user tables, the run that stored
-- each event row, and the signature of each complete run. Loads last: the journal's triggers go
-- on every table the scripts before it created.

-- One row per transaction and company that wrote a user table, with the generation run and
-- its kind when the transaction was one's (a run sets DORVA_RODADA and DORVA_TIPO on its
-- attachments): a run's writes are its results for the next run of its kind, but may be the
-- input of another kind's. Rows are never deleted: their count shows a change committed late
-- by a transaction that began early. BDCODEMP null: a table without company, or a row moved
-- between companies.
CREATE GENERATOR GEN_KRH_ESOCIAL_TMUDANCA;
CREATE GENERATOR GEN_KRH_ESOCIAL_TRODADA;

CREATE TABLE KRH_ESOCIAL_TMUDANCA (
  BDCODIGO     BIGINT NOT NULL,
  BDCODEMP     INTEGER,
  BDTRANSACAO  BIGINT,
  BDRODADA     BIGINT,
  BDTIPO       INTEGER,
  BDQUANDO     TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_KRH_ESOCIAL_TMUDANCA PRIMARY KEY (BDCODIGO)
);

-- The signature of a complete, clean run: its parameters and program (BDCHAVE), its run id,
-- what the journal and the event file measured at its start, when it ran and its messages.
CREATE TABLE KRH_ESOCIAL_TRODADA (
  BDCHAVE      VARCHAR(2000) NOT NULL,
  BDRODADA     BIGINT NOT NULL,
  BDMEDIDAS    VARCHAR(400) NOT NULL,
  BDQUANDO     TIMESTAMP NOT NULL,
  BDMENSAGENS  BLOB SUB_TYPE TEXT
);

EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_ESOCIAL_TARQUIVO', 'BDRODADA', 'BIGINT');

SET TERM ^ ;

-- The run that wrote the row last (null outside a run); an update outside a run keeps it, the
-- journal has that one.
CREATE TRIGGER TR_KRH_ESOCIAL_TARQUIVO_RODADA FOR KRH_ESOCIAL_TARQUIVO ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS
DECLARE VARIABLE R VARCHAR(255);
BEGIN
  R = RDB$GET_CONTEXT('USER_SESSION', 'DORVA_RODADA');
  IF (INSERTING OR R IS NOT NULL) THEN NEW.BDRODADA = R;
END^

-- The journal row of a write, for the company EMPRESA (null: none, or moved), and the run the
-- attachment is in. One row per transaction, company and run in a row: the code of the last
-- one journaled is kept in one transaction variable (a transaction holds at most 1000 of
-- them), and looked up again, since a savepoint undone may have taken it.
CREATE OR ALTER PROCEDURE SP_KRH_ESOCIAL_MUDANCA (EMPRESA INTEGER) AS
DECLARE VARIABLE U BIGINT;
DECLARE VARIABLE R BIGINT;
DECLARE VARIABLE X INTEGER;
DECLARE VARIABLE N INTEGER;
BEGIN
  R = RDB$GET_CONTEXT('USER_SESSION', 'DORVA_RODADA');
  U = RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_MUDANCA');
  IF (U IS NOT NULL AND EXISTS (SELECT 1 FROM KRH_ESOCIAL_TMUDANCA WHERE BDCODIGO = :U
                                AND BDCODEMP IS NOT DISTINCT FROM :EMPRESA AND BDRODADA IS NOT DISTINCT FROM :R)) THEN
    EXIT;
  -- The code is the transaction's number and the row's place in it: a generator would write
  -- its page at every commit. A transaction past a million rows takes the generator's values,
  -- below zero (the measure counts rows, so where a code falls never hides one).
  N = COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_MUDANCA_N') AS INTEGER), 0) + 1;
  X = RDB$SET_CONTEXT('USER_TRANSACTION', 'DORVA_MUDANCA_N', :N);
  IF (N < 1048576) THEN
    U = CURRENT_TRANSACTION * 1048576 + N;
  ELSE
    U = 0 - GEN_ID(GEN_KRH_ESOCIAL_TMUDANCA, 1);
  INSERT INTO KRH_ESOCIAL_TMUDANCA (BDCODIGO, BDCODEMP, BDTRANSACAO, BDRODADA, BDTIPO)
    VALUES (:U, :EMPRESA, CURRENT_TRANSACTION, :R, IIF(:R IS NULL, NULL, RDB$GET_CONTEXT('USER_SESSION', 'DORVA_TIPO')));
  X = RDB$SET_CONTEXT('USER_TRANSACTION', 'DORVA_MUDANCA', :U);
END^

-- The journal trigger of one persistent user table, unless it has one (a table created later,
-- such as an import's copies, gets it too).
CREATE OR ALTER PROCEDURE SP_KRH_ESOCIAL_DIARIO_TABELA (TABELA VARCHAR(63)) AS
DECLARE VARIABLE I INTEGER;
DECLARE VARIABLE E VARCHAR(200);
BEGIN
  SELECT R.RDB$RELATION_ID FROM RDB$RELATIONS R
    WHERE R.RDB$RELATION_NAME = :TABELA AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL
      AND COALESCE(R.RDB$RELATION_TYPE, 0) = 0
    INTO :I;
  IF (I IS NULL OR TABELA IN ('KRH_ESOCIAL_TMUDANCA', 'KRH_ESOCIAL_TRODADA')) THEN EXIT;
  IF (EXISTS (SELECT 1 FROM RDB$TRIGGERS T WHERE T.RDB$RELATION_NAME = :TABELA
              AND T.RDB$TRIGGER_NAME STARTING WITH 'TRG_MUD_')) THEN EXIT;
  E = 'NULL';
  IF (EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
              WHERE RF.RDB$RELATION_NAME = :TABELA AND RF.RDB$FIELD_NAME = 'BDCODEMP'
                AND F.RDB$FIELD_TYPE IN (7, 8, 16) AND COALESCE(F.RDB$FIELD_SCALE, 0) = 0)) THEN
    E = 'IIF(DELETING, OLD.BDCODEMP, IIF(INSERTING OR NEW.BDCODEMP IS NOT DISTINCT FROM OLD.BDCODEMP, '
        || 'NEW.BDCODEMP, NULL))';
  EXECUTE STATEMENT
    'CREATE TRIGGER TRG_MUD_' || I || ' FOR "' || REPLACE(TRIM(TABELA), '"', '""') || '" ACTIVE AFTER INSERT OR UPDATE '
    || 'OR DELETE POSITION 32000 AS BEGIN EXECUTE PROCEDURE SP_KRH_ESOCIAL_MUDANCA (' || E || '); END';
  -- What was written before the trigger was not journaled: no earlier signature holds.
  INSERT INTO KRH_ESOCIAL_TMUDANCA (BDCODIGO, BDCODEMP, BDTRANSACAO)
    VALUES (NEXT VALUE FOR GEN_KRH_ESOCIAL_TMUDANCA, NULL, CURRENT_TRANSACTION);
END^

EXECUTE BLOCK AS
DECLARE VARIABLE T VARCHAR(63);
BEGIN
  FOR SELECT TRIM(R.RDB$RELATION_NAME) FROM RDB$RELATIONS R
      WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL AND COALESCE(R.RDB$RELATION_TYPE, 0) = 0
      INTO :T DO
    EXECUTE PROCEDURE SP_KRH_ESOCIAL_DIARIO_TABELA (:T);
END^

SET TERM ; ^
