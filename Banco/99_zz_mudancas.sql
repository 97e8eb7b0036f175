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
-- journal has that one. A row of the run's own kind is kept in the transaction: its commit
-- then needs no journal row for the run's other writes (TRG_MUD_CONFIRMACAO).
CREATE TRIGGER TR_KRH_ESOCIAL_TARQUIVO_RODADA FOR KRH_ESOCIAL_TARQUIVO ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS
DECLARE VARIABLE R VARCHAR(255);
DECLARE VARIABLE X INTEGER;
BEGIN
  R = RDB$GET_CONTEXT('USER_SESSION', 'DORVA_RODADA');
  IF (INSERTING OR R IS NOT NULL) THEN NEW.BDRODADA = R;
  IF (INSERTING AND R IS NOT NULL AND NEW.BDCODTIPO IS NOT DISTINCT FROM
      CAST(RDB$GET_CONTEXT('USER_SESSION', 'DORVA_TIPO') AS INTEGER)) THEN BEGIN
    X = RDB$SET_CONTEXT('USER_TRANSACTION', 'DORVA_EVENTO_EMP', NEW.BDCODEMP);
    X = RDB$SET_CONTEXT('USER_TRANSACTION', 'DORVA_EVENTO_COD', NEW.BDCODIGO);
  END
END^

-- Appends one journal row. The code is the transaction's number and the row's place in it: a
-- generator would write its page at every commit. A transaction past a million rows takes the
-- generator's values, below zero (the measure counts rows, so where a code falls never hides
-- one).
CREATE OR ALTER PROCEDURE SP_KRH_ESOCIAL_MUDANCA_GRAVA (EMPRESA INTEGER, R BIGINT, T INTEGER) RETURNS (U BIGINT) AS
DECLARE VARIABLE X INTEGER;
DECLARE VARIABLE N INTEGER;
BEGIN
  N = COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_MUDANCA_N') AS INTEGER), 0) + 1;
  X = RDB$SET_CONTEXT('USER_TRANSACTION', 'DORVA_MUDANCA_N', :N);
  IF (N < 1048576) THEN
    U = CURRENT_TRANSACTION * 1048576 + N;
  ELSE
    U = 0 - GEN_ID(GEN_KRH_ESOCIAL_TMUDANCA, 1);
  INSERT INTO KRH_ESOCIAL_TMUDANCA (BDCODIGO, BDCODEMP, BDTRANSACAO, BDRODADA, BDTIPO)
    VALUES (:U, :EMPRESA, CURRENT_TRANSACTION, :R, :T);
END^

-- The journal row of a write, for the company EMPRESA (null: none, or moved), and the run the
-- attachment is in. Outside a run: one row per transaction and company in a row; the code of
-- the last one journaled is kept in one transaction variable (a transaction holds at most 1000
-- of them), and looked up again, since a savepoint undone may have taken it. A run's writes
-- are noted in the transaction and journaled once at its commit (TRG_MUD_CONFIRMACAO): an
-- event's transaction writes its row and its write-backs together.
CREATE OR ALTER PROCEDURE SP_KRH_ESOCIAL_MUDANCA (EMPRESA INTEGER) AS
DECLARE VARIABLE U BIGINT;
DECLARE VARIABLE R BIGINT;
DECLARE VARIABLE X INTEGER;
DECLARE VARIABLE A VARCHAR(255);
DECLARE VARIABLE E VARCHAR(20);
BEGIN
  R = RDB$GET_CONTEXT('USER_SESSION', 'DORVA_RODADA');
  E = COALESCE(CAST(EMPRESA AS VARCHAR(20)), '-');
  IF (R IS NOT NULL) THEN BEGIN
    A = RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_RODADA_ESCRITA');
    IF (A IS NULL) THEN BEGIN
      X = RDB$SET_CONTEXT('USER_TRANSACTION', 'DORVA_RODADA_ESCRITA', :R);
      X = RDB$SET_CONTEXT('USER_TRANSACTION', 'DORVA_RODADA_TIPO', RDB$GET_CONTEXT('USER_SESSION', 'DORVA_TIPO'));
      X = RDB$SET_CONTEXT('USER_TRANSACTION', 'DORVA_RODADA_EMPRESA', :E);
      EXIT;
    END
    IF (A = CAST(R AS VARCHAR(255))) THEN BEGIN
      IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_RODADA_EMPRESA') <> E) THEN
        X = RDB$SET_CONTEXT('USER_TRANSACTION', 'DORVA_RODADA_EMPRESA', '-');
      EXIT;
    END
    -- Another run in the same transaction: this write is journaled at once.
  END
  U = RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_MUDANCA');
  IF (U IS NOT NULL AND EXISTS (SELECT 1 FROM KRH_ESOCIAL_TMUDANCA WHERE BDCODIGO = :U
                                AND BDCODEMP IS NOT DISTINCT FROM :EMPRESA AND BDRODADA IS NOT DISTINCT FROM :R)) THEN
    EXIT;
  EXECUTE PROCEDURE SP_KRH_ESOCIAL_MUDANCA_GRAVA (:EMPRESA, :R,
    IIF(:R IS NULL, NULL, CAST(RDB$GET_CONTEXT('USER_SESSION', 'DORVA_TIPO') AS INTEGER))) RETURNING_VALUES :U;
  X = RDB$SET_CONTEXT('USER_TRANSACTION', 'DORVA_MUDANCA', :U);
END^

-- A run's writes, at its transaction's commit: one journal row, unless the transaction keeps
-- an event row the run stored of its own kind. That row shows the run to the measures as the
-- journal row would (the same run and kind, and a kind ignores both or neither), and so its
-- write-backs. A savepoint undone leaves the notes in place: the commit then journals a write
-- that was undone, or finds the event row gone and journals the rest.
CREATE TRIGGER TRG_MUD_CONFIRMACAO ACTIVE ON TRANSACTION COMMIT POSITION 0 AS
DECLARE VARIABLE R BIGINT;
DECLARE VARIABLE E VARCHAR(20);
DECLARE VARIABLE EE INTEGER;
DECLARE VARIABLE EC INTEGER;
DECLARE VARIABLE U BIGINT;
BEGIN
  R = RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_RODADA_ESCRITA');
  IF (R IS NULL) THEN EXIT;
  EE = RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_EVENTO_EMP');
  EC = RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_EVENTO_COD');
  IF (EE IS NOT NULL AND EXISTS (SELECT 1 FROM KRH_ESOCIAL_TARQUIVO WHERE BDCODEMP = :EE AND BDCODIGO = :EC
                                 AND BDRODADA = :R)) THEN
    EXIT;
  E = RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_RODADA_EMPRESA');
  EXECUTE PROCEDURE SP_KRH_ESOCIAL_MUDANCA_GRAVA (IIF(:E = '-', NULL, CAST(:E AS INTEGER)), :R,
    CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DORVA_RODADA_TIPO') AS INTEGER)) RETURNING_VALUES :U;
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
