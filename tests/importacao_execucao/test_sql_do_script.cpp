// The statements a script may run: everything on the database's own tables, nothing that
// reaches users, roles, grants, shadows, the database file, other databases or external files,
// however it is written (case, comments, line breaks, inside a body or a literal run as a
// statement).
#include <gtest/gtest.h>

#include "uSQLDoScript.h"

TEST(SQLDoScript, RecusaOQueSaiDoBancoEAceitaOResto) {
    // Recusa holds the normal form of the command, not its spelling: "create or alter user" is
    // reported as CREATE USER, "alter current user" as ALTER USER. A literal given to EXECUTE
    // STATEMENT is checked as a statement itself, at any depth tried here: literal_aninhado has to
    // be opened twice to reach CREATE SHADOW, its quotes doubling at each level. Text joined with
    // || or held in a variable cannot be judged that way, so EXECUTE STATEMENT itself is refused,
    // whatever the text would be. A new rule needs a refused case and a near one that is accepted.
    struct {
        const char* Id;
        const char* SQL;
        const char* Recusa;  // the start of the refusal; nullptr: accepted
    } const cCasos[] = {
        // What a script does on its own tables.
        {"select", "\rselect F.*, 'create user x' as T from FERIADO F where F.Col0 <> 'codigo'", nullptr},
        {"ddl_proprio", "create table ALFA_X (Col0 varchar(10)); ", nullptr},
        {"tabela_temporaria", "create global temporary table TMP_X (A integer) on commit preserve rows", nullptr},
        {"tabela_temporaria_externa",
         "create global temporary table TMP_E external file '/etc/passwd' (L char(80)) on commit preserve rows",
         "EXTERNAL"},
        {"indice", "create index IX_ALFA on ALFA_X (Col0)", nullptr},
        {"alter_table", "alter table ALFA_X alter column Col0 type varchar(20)", nullptr},
        {"drop_table", "drop table ALFA_X", nullptr},
        {"dml", "update TEMPRESAS set EDNOMEMP = 'Grant & Revoke Ltda' where BDCODEMP = 2", nullptr},
        {"comentario_com_palavra", "delete from ALFA_X -- create user x\n where Col0 = '1' /* grant all */", nullptr},
        {"nome_entre_aspas", "select \"USER\", CURRENT_USER, USER from RDB$DATABASE", nullptr},
        {"bloco_literal", "execute block as begin execute statement 'insert into ALFA_X values (''create user'')'; end",
         nullptr},
        {"procedimento", "execute procedure SP_ESQUEMA_ADICIONA_COLUNA('ALFA_X', 'COL1', 'INTEGER')", nullptr},
        {"q_literal", "insert into ALFA_X values (q'{create user x password 'y'}')", nullptr},
        // Users, roles and the server's security.
        {"create_user", "create user HOSTIL password 'x'", "CREATE USER"},
        {"create_user_caixa", "CrEaTe\r\n  UsEr HOSTIL PASSWORD 'x'", "CREATE USER"},
        {"create_user_comentario", "create/**/user HOSTIL password 'x'", "CREATE USER"},
        {"create_or_alter_user", "create or alter user HOSTIL password 'x'", "CREATE USER"},
        {"alter_current_user", "alter current user set password 'x'", "ALTER USER"},
        {"drop_user", "drop user SYSDBA", "DROP USER"},
        {"create_role", "create role R", "CREATE ROLE"},
        {"alter_role", "alter role RDB$ADMIN set auto admin mapping on", "ALTER ROLE"},
        {"mapping", "create global mapping M using plugin Srp from any user to user X", "CREATE MAPPING"},
        {"comment_user", "comment on user SYSDBA is 'x'", "COMMENT USER"},
        {"grant", "grant all on TEMPRESAS to public", "GRANT"},
        {"revoke", "revoke all on all from public", "REVOKE"},
        // The database file and other files.
        {"shadow", "create shadow 1 '/tmp/copia.shd'", "CREATE SHADOW"},
        {"drop_shadow", "drop shadow 1", "DROP SHADOW"},
        {"diferenca", "alter database add difference file '/tmp/x.delta'", "ALTER DATABASE"},
        {"alter_database", "ALTER DATABASE BEGIN BACKUP", "ALTER DATABASE"},
        {"alter_schema", "alter schema add file '/tmp/x.fdb'", "ALTER SCHEMA"},
        {"create_database", "create database '/tmp/x.fdb'", "CREATE DATABASE"},
        {"drop_database", "drop database", "DROP DATABASE"},
        {"tabela_externa", "create table T_EXT external file '/etc/passwd' (L char(80))", "EXTERNAL"},
        {"funcao_externa", "declare external function F returns integer entry_point 'f' module_name 'm'", "EXTERNAL"},
        {"udr", "create function F returns int external name 'lib!f' engine udr", "EXTERNAL"},
        {"filtro", "declare filter F input_type 1 output_type 2 entry_point 'f' module_name 'm'", "DECLARE FILTER"},
        // Another database.
        {"externo",
         "execute block as declare x integer; begin execute statement 'select 1 from rdb$database' on "
         "external '/tmp/outro.fdb' into :x; end",
         "EXTERNAL"},
        {"outro_usuario",
         "execute block as begin execute statement 'select 1 from rdb$database' as user 'SYSDBA' password 'x'; end",
         "EXECUTE STATEMENT AS USER"},
        {"monitoramento", "delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION",
         "DELETE FROM MON$ATTACHMENTS"},
        {"monitoramento_leitura", "select count(*) from MON$ATTACHMENTS", nullptr},
        // Hidden in a body or in a text run as a statement.
        {"corpo_procedimento", "create procedure P_X as begin\n  alter database add difference file '/tmp/d';\nend",
         "ALTER DATABASE"},
        {"literal_executado", "execute block as begin execute statement 'create user H password ''x'''; end",
         "CREATE USER"},
        {"literal_aninhado",
         "execute block as begin execute statement 'execute block as begin execute statement ''create shadow 2 "
         "''''/tmp/s''''''; end'; end",
         "CREATE SHADOW"},
        {"texto_montado", "execute block as begin execute statement 'create ' || 'user H password ''x'''; end",
         "EXECUTE STATEMENT"},
        {"texto_variavel", "execute block (S varchar(100) = ?) as begin execute statement :S; end",
         "EXECUTE STATEMENT"},
        {"procedimento_de_texto", "execute procedure SP_ESQUEMA_CRIA_TABELA('X', 'create user H password ''x''')",
         "SP_ESQUEMA_CRIA_TABELA"},
        {"procedimento_entre_aspas", "execute procedure \"SP_ESQUEMA_CRIA_TABELA\"('X', 'drop user SYSDBA')",
         "SP_ESQUEMA_CRIA_TABELA"},
    };
    // EXPECT is used so that one wrong verdict does not hide the others; the Id in the message
    // tells which row failed. The rows are independent of each other, and no database is opened:
    // the verdict comes from the text alone, so tables such as ALFA_X need not exist.
    for (const auto& c : cCasos) {
        // An empty result means accepted and is compared exactly. A refusal is compared only at
        // its start, since rfind with position 0 gives 0 just when the text begins with Recusa;
        // what follows the command may change without touching the table. The null test has to
        // come first, because rfind cannot take a null pointer.
        const std::string r = SQLDoScript::ForaDoBanco(c.SQL);
        if (!c.Recusa)
            EXPECT_EQ(r, "") << c.Id;
        else
            EXPECT_EQ(r.rfind(c.Recusa, 0), 0u) << c.Id << ": " << r;
    }
}
