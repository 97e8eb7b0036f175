-- Lookups the admission run makes once per worker, which without an index of their own read
-- every contract of the company: another contract with the same registration number.

CREATE INDEX IX_KRH_EMP_TCOLCON_MATRICULA ON KRH_EMP_TCOLCON (BDCODEMP, BDMATRICULA);

-- The street type of an address is found by its name in any case ("upper(BDDESCLOGR) =
-- upper(...)"), which the key cannot serve: without this index every worker's query read the
-- whole table of street types.
CREATE INDEX IX_TLOGRADOURO_DESCRICAO_MAIUSC ON TLOGRADOURO COMPUTED BY (UPPER(BDDESCLOGR));
