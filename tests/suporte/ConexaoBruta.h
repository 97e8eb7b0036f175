// Another user of a test database: an attachment of its own through Firebird's interface,
// beside the process's connection, that holds rows in its own transactions (to make the
// process's statements and locks meet a concurrent writer) and can end other attachments.
#pragma once

#include <firebird/Interface.h>
#include <ibase.h>
#include <langinfo.h>

#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

class TConexaoBruta {
public:
    // Attaches to prBanco (a file or host/port:path) as SYSDBA with prSenha ("" embedded).
    explicit TConexaoBruta(const std::string& prBanco, const std::string& prSenha = "")
        : FMaster(Firebird::fb_get_master_interface()), FStatus(FMaster->getStatus()), FSt(FStatus) {
        Firebird::IXpbBuilder* dpb =
            FMaster->getUtilInterface()->getXpbBuilder(&FSt, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&FSt, isc_dpb_user_name, "SYSDBA");
        if (!prSenha.empty()) dpb->insertString(&FSt, isc_dpb_password, prSenha.c_str());
        dpb->insertString(&FSt, isc_dpb_lc_ctype, "UTF8");
        dpb->insertTag(&FSt, isc_dpb_utf8_filename);
        // As the process's connection does: the client translates the UTF-8 path into the
        // character type it finds at its first translation, which must be UTF-8.
        const std::string wLocale = std::setlocale(LC_CTYPE, nullptr);
        std::setlocale(LC_CTYPE, "C.UTF-8");
        try {
            FConexao = FMaster->getDispatcher()->attachDatabase(&FSt, prBanco.c_str(), dpb->getBufferLength(&FSt),
                                                                dpb->getBuffer(&FSt));
        } catch (...) {
            std::setlocale(LC_CTYPE, wLocale.c_str());
            dpb->dispose();
            FSt.dispose();
            throw;
        }
        std::setlocale(LC_CTYPE, wLocale.c_str());
        dpb->dispose();
    }
    ~TConexaoBruta() {
        try {
            if (FTransacao) FTransacao->rollback(&FSt);
            if (FConexao) FConexao->detach(&FSt);
        } catch (...) {
        }
        FSt.dispose();
    }
    TConexaoBruta(const TConexaoBruta&) = delete;
    TConexaoBruta& operator=(const TConexaoBruta&) = delete;

    // A write transaction (read committed) that does not wait for other writers.
    void Iniciar() {
        static const unsigned char cTPB[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                             isc_tpb_rec_version, isc_tpb_nowait};
        FTransacao = FConexao->startTransaction(&FSt, sizeof cTPB, cTPB);
    }
    // Runs prSQL in the open transaction; raises Firebird::FbException as the engine does.
    void Executar(const std::string& prSQL) {
        FConexao->execute(&FSt, FTransacao, 0, prSQL.c_str(), SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
    }
    // The first column of the first row of prSQL (a whole number), in a transaction of its own:
    // the monitoring tables are read anew each time.
    int64_t Inteiro(const std::string& prSQL) {
        Firebird::ITransaction* t = FConexao->startTransaction(&FSt, 0, nullptr);
        Firebird::IStatement* c = nullptr;
        Firebird::IMessageMetadata* m = nullptr;
        try {
            c = FConexao->prepare(&FSt, t, 0, prSQL.c_str(), SQL_DIALECT_V6, 0);
            m = c->getOutputMetadata(&FSt);
            if ((m->getType(&FSt, 0) & ~1u) != SQL_INT64 || m->getScale(&FSt, 0) != 0)
                throw std::runtime_error("Inteiro: a primeira coluna não é um bigint: " + prSQL);
            std::vector<unsigned char> wLinha(m->getMessageLength(&FSt));
            c->execute(&FSt, t, nullptr, nullptr, m, wLinha.data());
            int64_t wValor = 0;
            short wNulo = 0;
            std::memcpy(&wNulo, &wLinha[m->getNullOffset(&FSt, 0)], sizeof wNulo);
            if (!wNulo) std::memcpy(&wValor, &wLinha[m->getOffset(&FSt, 0)], sizeof wValor);
            m->release();
            m = nullptr;
            c->free(&FSt);
            c = nullptr;
            t->commit(&FSt);
            return wValor;
        } catch (...) {
            if (m) m->release();
            if (c) c->release();
            t->rollback(&FSt);
            throw;
        }
    }
    // Rows of table prTabela (an upper-case name) that the other attachments, the process's own,
    // have read in storage order since they attached: a statement that walks the whole table
    // adds them all, one read through an index none.
    int64_t LidasEmOrdem(const std::string& prTabela) {
        for (char c : prTabela)
            if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                  c == '_' || c == '$'))
                throw std::runtime_error("LidasEmOrdem: nome de tabela inválido: " + prTabela);
        return Inteiro(
            "select coalesce(sum(r.MON$RECORD_SEQ_READS), 0) from MON$ATTACHMENTS a join MON$TABLE_STATS ts on "
            "ts.MON$STAT_ID = a.MON$STAT_ID join MON$RECORD_STATS r on r.MON$STAT_ID = ts.MON$RECORD_STAT_ID where "
            "a.MON$ATTACHMENT_ID <> current_connection and a.MON$SYSTEM_FLAG = 0 and ts.MON$TABLE_NAME = '" +
            prTabela + "'");
    }
    void Confirmar() {
        FTransacao->commit(&FSt);
        FTransacao = nullptr;
    }
    void Desfazer() {
        FTransacao->rollback(&FSt);
        FTransacao = nullptr;
    }
    // Writes the lock row of prRecurso as TTravaBanco does and holds it uncommitted.
    void SegurarTrava(const std::string& prRecurso) {
        Iniciar();
        Executar("update or insert into KRH_TRAVAS (BDRECURSO) values ('" + prRecurso + "') matching (BDRECURSO)");
    }
    // True when this attachment could take the lock of prRecurso now (it gives it back at once).
    bool TravaLivre(const std::string& prRecurso) {
        try {
            SegurarTrava(prRecurso);
        } catch (const Firebird::FbException&) {
            if (FTransacao) Desfazer();
            return false;
        }
        Desfazer();
        return true;
    }
    // Deletes the database (the attachment goes with it).
    void ApagarBanco() {
        if (FTransacao) Desfazer();
        FConexao->dropDatabase(&FSt);
        FConexao = nullptr;
    }

private:
    Firebird::IMaster* FMaster;
    Firebird::IStatus* FStatus;
    Firebird::ThrowStatusWrapper FSt;
    Firebird::IAttachment* FConexao = nullptr;
    Firebird::ITransaction* FTransacao = nullptr;
};
