-- The payroll's code of an alimony (BDCODCTP) of each beneficiary and month, which the
-- payments (S-1210) look up by the beneficiary's CPF.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TDEP_PENSAO', 'BDCODCTP', 'INTEGER');
