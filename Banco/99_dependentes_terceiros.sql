-- What the start of a self-employed third party (S-2300) sends of its dependants: the end of
-- the dependency and the incapacity of each dependant, by month.
ALTER TABLE KRH_BASE_TTERC_TDEP_REF ADD BDDATABAUXADPNTERC DATE;
ALTER TABLE KRH_BASE_TTERC_TDEP_REF ADD BDINVALIDODPNTERC VARCHAR(5) DEFAULT 'FALSE';
