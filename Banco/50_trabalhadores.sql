-- The companies' workers (contracts). For now only the columns that every eSocial worker
-- event reads; the registration, admission and payroll detail tables join it by company
-- and worker.

CREATE TABLE KRH_EMP_TCOLCON (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDCPFCOL            VARCHAR(14),            -- CPF as typed, with or without punctuation
  BDCONTRCOL          INTEGER DEFAULT 0,      -- 0 main contract, 1 further contract of the same person
  BDDATAADMCOL        DATE,
  BDDATANASCCOL       DATE,
  BDMATRICULA         VARCHAR(30),            -- eSocial registration number
  BDMATRICULASEMVINC  VARCHAR(30),            -- registration number as a worker without bond
  BDEXPINIESOCIALCOL  VARCHAR(5) DEFAULT 'FALSE',
  CONSTRAINT PK_KRH_EMP_TCOLCON PRIMARY KEY (BDCODEMP, BDCODCOL)
);

-- A person's contracts in the run's companies (CPF and company): with the CPF alone the engine
-- also walked the company's part of the registration-number index for every lookup, so that
-- each worker of a pay run cost more the bigger the company.
CREATE INDEX IX_KRH_EMP_TCOLCON_CPF ON KRH_EMP_TCOLCON (BDCPFCOL, BDCODEMP);
