-- The payroll of third parties (self-employed persons paid without employment bond) as the pay
-- events read it: one calculation header per service (KRHF_BASE_CALC_TERC, by company, third
-- party and service code BDCODSERV) with its pay items (KRHF_BASE_ITEMS_CALCTERC), the
-- income-tax payment date the payments event takes, the first income-tax month of a dependant
-- and the bond of the third party that gives the nature of its activity. Columns another area
-- may already have made are added only when missing.

-- The calculation header of a service (its date is the service's): net value and income-tax
-- payment.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRHF_BASE_CALC_TERC', 'BDCODSERV', 'INTEGER');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRHF_BASE_CALC_TERC', 'BDLIQUIDO', 'NUMERIC(18,4)');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRHF_BASE_CALC_TERC', 'BDDATAIRRFESOCIAL', 'DATE');

-- The pay items of a service's calculation: value, quantity and auxiliary quantity.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRHF_BASE_ITEMS_CALCTERC', 'BDVALOR', 'NUMERIC(18,4)');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRHF_BASE_ITEMS_CALCTERC', 'BDREFERENCIA', 'NUMERIC(18,4)');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRHF_BASE_ITEMS_CALCTERC', 'BDREFAUXILIAR', 'NUMERIC(18,4)');

-- The first month a third party's dependant counts for income tax (YYYYMM).
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_BASE_TTERC_TDEP', 'BDREFIRDPNTERC', 'INTEGER');

-- The bond of the third party by month (the FGTS bond code): urban or rural activity.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRHF_BASE_TTERC_FGTSGPS', 'BDVINCEMPTER', 'INTEGER');

CREATE INDEX IX_KRHF_BASE_CALC_TERC_SERV ON KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV);
CREATE INDEX IX_KRHF_BASE_CALC_TERC_IRRF ON KRHF_BASE_CALC_TERC (BDCODEMP, BDDATAIRRFESOCIAL);
