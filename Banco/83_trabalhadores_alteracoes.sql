-- Tables the change events read besides the admission's: the salary raise history with
-- the date each raise takes effect (S-2206), the intermittent workers' calls (S-2260) and
-- the later change dates of a worker that a change event only validates. A salary row of
-- the daily history is now keyed by its day and its effect date: a back-dated raise and the
-- ordinary change of the same day are two rows.

ALTER TABLE KRH_EMP_TCOLCON_CALCDIA DROP CONSTRAINT PK_KRH_EMP_TCOLCON_CALCDIA;
CREATE UNIQUE INDEX UK_KRH_EMP_TCOLCON_CALCDIA ON KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO);

-- One row per raise record; the newest record (BDCODHAUM) of a raise date and effect date wins.
CREATE TABLE KRH_EMP_THIST_AUM (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDCODHAUM         INTEGER NOT NULL,
  BDDATAHAUM        DATE NOT NULL,           -- date the raise was granted
  BDDATAEFEITOHAUM  DATE,                    -- date it takes effect from (may be earlier)
  BDSALBASEHAUM     NUMERIC(18,4),
  BDPERCHAUM        NUMERIC(18,4),
  CONSTRAINT PK_KRH_EMP_THIST_AUM PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODHAUM)
);

-- Calls of intermittent workers for a period of service.
CREATE TABLE KRH_EMP_TINTERMITENTE (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDCODCONTTI       INTEGER NOT NULL,        -- the call's code in the payroll
  BDCODCONTESOCIAL  VARCHAR(30),             -- the call's eSocial code, typed by the user
  BDDESCCONTRATOTI  VARCHAR(255),
  BDDATAINISERVTI   DATE,
  BDDATAFIMSERVTI   DATE,
  BDDATAPAGTI       DATE,
  BDDATACONVTI      DATE,
  BDHORACONVTI      TIME,
  BDCOMUNICCONVTI   VARCHAR(100),
  BDLOCALTI         VARCHAR(100),
  BDCEPTI           VARCHAR(10),
  BDLOGRTI          VARCHAR(40),
  BDENDTI           VARCHAR(100),
  BDNUMENDTI        VARCHAR(10),
  BDCOMPLTI         VARCHAR(60),
  BDBAITI           VARCHAR(60),
  BDCODQHH          INTEGER,
  BDCODCID          INTEGER,
  CONSTRAINT PK_KRH_EMP_TINTERMITENTE PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODCONTTI)
);

SET TERM ^ ;

-- Days from month PRREF on on which the worker's daily contract or salary changed.
CREATE PROCEDURE SP_SELECT_POSTERIORES_AUDITOR (PREMP INTEGER, PRCOL INTEGER, PRREF INTEGER)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDDATACOL DATE)
AS
BEGIN
  FOR SELECT V.BDCODEMP, V.BDCODCOL, V.BDDATACOL FROM KRH_EMP_TCOL_VINCDIA V
      WHERE V.BDCODEMP = :PREMP AND V.BDCODCOL = :PRCOL
        AND EXTRACT(YEAR FROM V.BDDATACOL) * 100 + EXTRACT(MONTH FROM V.BDDATACOL) >= :PRREF
      UNION
      SELECT C.BDCODEMP, C.BDCODCOL, C.BDDATACOL FROM KRH_EMP_TCOLCON_CALCDIA C
      WHERE C.BDCODEMP = :PREMP AND C.BDCODCOL = :PRCOL
        AND EXTRACT(YEAR FROM C.BDDATACOL) * 100 + EXTRACT(MONTH FROM C.BDDATACOL) >= :PRREF
      INTO :BDCODEMP, :BDCODCOL, :BDDATACOL
  DO SUSPEND;
END^

SET TERM ; ^
