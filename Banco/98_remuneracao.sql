-- The recalculation marks of a month's payroll: the exclusion of a remuneration event leaves
-- one per contract, and the next remuneration event of the person clears them.
CREATE TABLE KRH_EXCLUSAO_CALC (
  BDCODEMP  INTEGER NOT NULL,
  BDREF     INTEGER NOT NULL,              -- YYYYMM
  BDCODCOL  INTEGER NOT NULL,
  BDCODCTP  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_KRH_EXCLUSAO_CALC PRIMARY KEY (BDCODEMP, BDREF, BDCODCOL, BDCODCTP)
);
