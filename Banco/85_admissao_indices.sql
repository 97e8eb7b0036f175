-- Lookups the admission run makes once per worker, which without an index of their own read
-- every contract of the company: another contract with the same registration number.

CREATE INDEX IX_KRH_EMP_TCOLCON_MATRICULA ON KRH_EMP_TCOLCON (BDCODEMP, BDMATRICULA);
