-- Names the event-archive writer shows as a row's description: the service taker's name of a
-- cost centre and the preliminary registration's name.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_BASE_TCUSTOM', 'BDNOMETOM', 'VARCHAR(100)');
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TCOL_ADMPREL', 'BDNOMCOL', 'VARCHAR(150)');
