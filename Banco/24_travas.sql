-- Named locks held across the processes and machines that share the database (TTravaBanco):
-- a process holds a resource while its uncommitted row here exists; another writer of the
-- same row waits for it. Rows are never committed by the system (release is a rollback), so
-- the table normally reads empty; a committed row left by hand holds nothing.
CREATE TABLE KRH_TRAVAS (
  BDRECURSO   VARCHAR(120) NOT NULL,  -- e.g. esocial.geracao.<kind number>.<company>
  BDINICIO    TIMESTAMP,              -- when the holder took it
  BDUSUARIO   VARCHAR(63),            -- database user of the holder
  BDPROCESSO  INTEGER,                -- process id of the holder on its machine
  CONSTRAINT PK_KRH_TRAVAS PRIMARY KEY (BDRECURSO)
);
