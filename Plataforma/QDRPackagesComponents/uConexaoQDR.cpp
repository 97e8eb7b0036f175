// The process's Firebird attachment (and a second one the statements move to while a unit's
// commit goes on beside the caller), the statement runner behind TDAOFactory, the lock rows
// behind TTravaBanco and the Portuguese reading of the engine's status vectors.
// Every query is fetched whole inside its transaction (blobs included), so the data set
// outlives the transaction and no cursor stays open between calls. Statements are prepared
// once per attachment and kept by their text; a query outside a unit of work runs in a
// read-only transaction, which the engine starts without writing its header page.
#include "uConexaoQDR.h"

#include <fcntl.h>
#include <firebird/Interface.h>
#include <ibase.h>
#include <langinfo.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "../VCL/Threading.h"
#include "../VCL/uMedidaProcessador.h"
#include "../VCL/uRestaura.h"
#include "uConexaoQDRTravas.h"
#include "uFirebirdInterno.h"
#include "uInterrupcao.h"
#include "uPastaTravasFirebird.h"

using namespace Firebird;

namespace {

const int cCharsetUTF8 = 4;
const int cCharsetOctets = 1;

// A lock row the process holds: the transaction that wrote it, the holds counted and the
// group whose transaction it shares (0: a transaction of its own).
struct TTravaMantida {
    ITransaction* Transacao = nullptr;
    int Nivel = 0;
    uint64_t Grupo = 0;
};

struct TLigacao;

// The transaction of a group of lock rows, the attachment it was started on (a row added later
// goes there too, whichever attachment the run has moved to since) and how many rows it holds.
struct TGrupoTravas {
    ITransaction* Transacao = nullptr;
    TLigacao* Ligacao = nullptr;
    int Recursos = 0;
};

// A statement prepared on the attachment, kept by its text.
struct TComandoPreparado {
    IStatement* Comando = nullptr;
    unsigned Tipo = 0;                   // isc_info_sql_stmt_*
    bool Escreve = false;                // a query that writes (a procedure, a generator): never read-only
    bool Conferido = false;              // of a text whose literals became parameters: its parameters were checked
    bool Aceito = false;                 // ... and each one has the type of what its literal was compared with
    std::vector<unsigned> Comprimentos;  // ... and the length (bytes) each takes
    uint64_t UltimoUso = 0;              // for dropping the least used when the cache is full
    bool ComCampos = false;              // Campos taken from its output description
    std::vector<TFieldDef> Campos;       // the columns it answers, the same at every run
    // The input message last built (its own reference) with each parameter's type, the
    // length its text may take, and where its value and null flag go: the next run whose
    // texts fit takes it as it is.
    IMessageMetadata* Entrada = nullptr;
    std::vector<unsigned> TiposEntrada, ComprimentosEntrada, PosicoesEntrada, NulosEntrada;
    unsigned TamanhoEntrada = 0;
};

// Prepared statements kept per attachment. The cycle's statements are few and repeat per
// event; the bound keeps texts that hold literals from growing it without end.
const size_t cMaximoComandos = 256;

// An attachment with what is kept on it: the read-only transaction of the queries outside a
// unit, the prepared statements and the W_ANOMES last set.
struct TLigacao {
    IAttachment* Conexao = nullptr;
    ITransaction* Leitura = nullptr;
    std::unordered_map<std::string, TComandoPreparado> Comandos;
    uint64_t RelogioComandos = 0;
    // Context variables of the session are not undone with a transaction, so the value holds
    // until another is set (0: not set).
    int CompetenciaDefinida = 0;
    int64_t RodadaDefinida = 0;  // DORVA_RODADA as last set on the attachment (0: none)
};

struct TEstado {
    IMaster* Master = nullptr;
    IProvider* Provedor = nullptr;
    IUtil* Util = nullptr;
    // The run's attachment, and a second one, attached at the first commit handed to a task
    // thread: the statements go on on the other one meanwhile, and stay there after it.
    TLigacao Principal, Segunda;
    TLigacao* Ativa = &Principal;     // never the one whose commit goes on
    ITransaction* Unidade = nullptr;  // the open unit of work, if any, on Ativa
    // The open unit of work (NivelUnidade > 0) starts its transaction at its first statement
    // that may write: until then its queries share the kept read-only transaction (both read
    // committed, so they see the same), and a unit that wrote nothing commits nothing. Every
    // transaction start and commit has the engine write a page to disk.
    int NivelUnidade = 0;
    bool UnidadeFalhou = false;
    // The open unit may write while the commit handed before it goes on (IniciarUnidade).
    bool UnidadeAoLado = false;
    std::map<std::string, TTravaMantida> Travas;
    std::map<uint64_t, TGrupoTravas> GruposTravas;
    uint64_t ProximoGrupo = 1;
    uint64_t Geracao = 1;           // changes whenever Fechar drops the attachment and its locks
    uint64_t GeracaoEstrutura = 1;  // changes with Geracao and with every structure change
    // A unit's commit handed to a task thread (ConfirmarUnidadeAoFundo), what its owner
    // runs when it ends, and its failure until the owner learns of it.
    TFuturo<IStatus*> Confirmacao;  // the engine's status of a failed commit; null when it was kept
    std::function<void()> AoConfirmar, AoDesfazer;
    std::string DescricaoConfirmacao;  // what the unit kept, for the message of its failure
    std::exception_ptr FalhaConfirmacao;
    TContadoresBanco Contadores;
    int64_t Rodada = 0;  // the generation run every attachment is marked with (DefinirRodada)
    int TipoRodada = 0;  // and its kind
    std::string Banco;
    std::string Usuario;
    std::string Senha;
    bool CredenciaisDefinidas = false;
    std::recursive_mutex Trava;
};

TEstado& Estado() {
    static TEstado wEstado;
    if (!wEstado.Master) {
        pastatravas::DefinirPastaTravas();  // read by the engine when it first loads
        wEstado.Master = fb_get_master_interface();
        wEstado.Provedor = wEstado.Master->getDispatcher();
        wEstado.Util = wEstado.Master->getUtilInterface();
    }
    return wEstado;
}

// A status wrapper that is disposed at the end of its scope.
class TStatus {
public:
    TStatus() : FStatus(Estado().Master->getStatus()), FWrapper(FStatus) {}
    ~TStatus() { FWrapper.dispose(); }
    ThrowStatusWrapper* operator&() { return &FWrapper; }

private:
    IStatus* FStatus;
    ThrowStatusWrapper FWrapper;
};

// The statement the engine is running for the process, for TCorteComandos to cut from its own
// thread; a lock of its own, since the run holds TEstado::Trava while the statement runs.
struct TComandosEmCurso {
    std::mutex Trava;
    IAttachment* Conexao = nullptr;  // while a statement runs on it
    int Nivel = 0;
    bool Cortado = false;  // the engine was asked to cancel it
    int Cortados = 0;
};

TComandosEmCurso& EmCurso() {
    static TComandosEmCurso w;
    return w;
}

// Marks the statement run in its scope. A cancel that reached the engine only after the
// statement ended would fail the attachment's next call (a rollback among them): once the
// statement was cut, turning cancels off and on again drops it.
class TComandoEmCurso {
public:
    explicit TComandoEmCurso(IAttachment* prConexao) {
        TComandosEmCurso& c = EmCurso();
        std::lock_guard<std::mutex> g(c.Trava);
        if (c.Nivel++ == 0) {
            c.Conexao = prConexao;
            c.Cortado = false;
        }
    }
    ~TComandoEmCurso() {
        TComandosEmCurso& c = EmCurso();
        std::lock_guard<std::mutex> g(c.Trava);
        if (--c.Nivel > 0) return;
        if (c.Cortado) try {
                TStatus st;
                c.Conexao->cancelOperation(&st, fb_cancel_disable);
                c.Conexao->cancelOperation(&st, fb_cancel_enable);
            } catch (...) {
                // The attachment is gone: nothing is left to cancel.
            }
        c.Conexao = nullptr;
        c.Cortado = false;
    }
    TComandoEmCurso(const TComandoEmCurso&) = delete;
    TComandoEmCurso& operator=(const TComandoEmCurso&) = delete;
};

// Asks the engine, once per statement, to cancel the one running.
void CortaComandoEmCurso() {
    TComandosEmCurso& c = EmCurso();
    std::lock_guard<std::mutex> g(c.Trava);
    if (!c.Conexao || c.Cortado) return;
    c.Cortado = true;
    ++c.Cortados;
    try {
        TStatus st;
        c.Conexao->cancelOperation(&st, fb_cancel_raise);
    } catch (...) {
        // Nothing running on it any more: the statement has ended by itself.
    }
}

void Credenciais(std::string& prUsuario, std::string& prSenha) {
    TEstado& e = Estado();
    if (e.CredenciaisDefinidas) {
        prUsuario = e.Usuario;
        prSenha = e.Senha;
        return;
    }
    const char* u = std::getenv("DORVA_DB_USUARIO");
    const char* s = std::getenv("DORVA_DB_SENHA");
    prUsuario = u && *u ? u : "SYSDBA";
    prSenha = s ? s : "";
}

// ---- the Portuguese error of an engine failure ----

using TFalha = EDatabaseError::TFalha;

// The codes of a status vector: GDS codes, and the operating system's error numbers.
struct TCodigosStatus {
    std::vector<ISC_STATUS> Gds;
    std::vector<ISC_STATUS> Unix;
    std::vector<ISC_STATUS> Win32;  // a server on Windows answers these
    // The operating system's texts, which a server sends in place of its error numbers.
    std::vector<std::string> Interpretados;
    std::string OperacaoES;           // of an I/O error: "open", "read", "write" ...
    std::vector<std::string> Textos;  // every text argument (file and folder names among them)

    explicit TCodigosStatus(const ISC_STATUS* v) {
        bool wArgumentoES = false;
        for (; v && v[0] != isc_arg_end; v += v[0] == isc_arg_cstring ? 3 : 2) {
            const bool wDepoisDeES = wArgumentoES;
            wArgumentoES = false;
            if (v[0] == isc_arg_gds) {
                Gds.push_back(v[1]);
                wArgumentoES = v[1] == isc_io_error;
            } else if (v[0] == isc_arg_string && v[1]) {
                Textos.push_back(reinterpret_cast<const char*>(v[1]));
                if (wDepoisDeES) OperacaoES = Textos.back();
            } else if (v[0] == isc_arg_interpreted && v[1]) {
                Interpretados.push_back(UpperCase(reinterpret_cast<const char*>(v[1])));
            } else if (v[0] == isc_arg_unix) {
                Unix.push_back(v[1]);
            } else if (v[0] == isc_arg_win32) {
                Win32.push_back(v[1]);
            }
        }
    }
    bool TemGds(std::initializer_list<ISC_STATUS> prCodigos) const { return Tem(Gds, prCodigos); }
    bool TemUnix(std::initializer_list<ISC_STATUS> prCodigos) const { return Tem(Unix, prCodigos); }
    bool TemWin32(std::initializer_list<ISC_STATUS> prCodigos) const { return Tem(Win32, prCodigos); }
    // Some text argument names prPasta or a file in it.
    bool NomeiaPasta(std::string prPasta) const {
        while (prPasta.size() > 1 && prPasta.back() == '/') prPasta.pop_back();
        for (const std::string& t : Textos)
            if (t.rfind(prPasta, 0) == 0 && (t.size() == prPasta.size() || t[prPasta.size()] == '/')) return true;
        return false;
    }
    bool NomeiaTexto(const std::string& prTexto) const {
        for (const std::string& t : Textos)
            if (t == prTexto) return true;
        return false;
    }
    // Some text of the operating system holds one of prTrechos (upper case).
    bool TemTexto(std::initializer_list<const char*> prTrechos) const {
        for (const std::string& t : Interpretados)
            for (const char* p : prTrechos)
                if (t.find(p) != std::string::npos) return true;
        return false;
    }

private:
    static bool Tem(const std::vector<ISC_STATUS>& prLista, std::initializer_list<ISC_STATUS> prCodigos) {
        for (ISC_STATUS c : prLista)
            for (ISC_STATUS p : prCodigos)
                if (c == p) return true;
        return false;
    }
};

// Windows error numbers a server on Windows may give (winerror.h).
const ISC_STATUS cWinArquivoNaoEncontrado = 2, cWinCaminhoNaoEncontrado = 3, cWinAcessoNegado = 5,
                 cWinProtegidoContraGravacao = 19, cWinDiscoCheio = 39, cWinSemEspaco = 112;

// Permission refused by the operating system, on this machine or on a server.
bool AcessoNegado(const TCodigosStatus& c) {
    return c.TemUnix({EACCES, EPERM}) || c.TemWin32({cWinAcessoNegado}) ||
           c.TemTexto({"PERMISSION DENIED", "ACCESS IS DENIED", "OPERATION NOT PERMITTED"});
}

TFalha ClassificarFalha(const TCodigosStatus& c) {
    if (c.TemGds({isc_login, isc_login_error})) return TFalha::LoginRecusado;
    if (c.TemGds({isc_already_opened})) return TFalha::EmUso;
    if (c.TemGds({isc_sys_request, isc_io_error}) && AcessoNegado(c) && c.NomeiaPasta(pastatravas::PastaTravasEmUso()))
        return TFalha::PastaTravas;
    // A file the engine may only read (its mode, its folder's, or its owner): "no permission for
    // read-write access to database"; a privilege on a table names no database.
    if ((c.TemGds({isc_no_priv}) && c.NomeiaTexto("database")) ||
        (c.TemGds({isc_io_open_err, isc_io_create_err, isc_io_access_err}) && AcessoNegado(c)))
        return TFalha::SemPermissao;
    if (c.TemGds({isc_bad_db_format})) return TFalha::NaoEBanco;
    if (c.TemGds({isc_net_read_err, isc_net_write_err, isc_conn_lost, isc_lost_db_connection, isc_att_shutdown,
                  isc_shutdown, isc_shutinprog, isc_net_server_shutdown}))
        return TFalha::ConexaoPerdida;
    if (c.TemGds({isc_net_connect_err, isc_net_lookup_err, isc_net_connect_listen_err, isc_connect_reject}))
        return TFalha::ServidorInacessivel;
    if (c.TemGds({isc_network_error})) return TFalha::ConexaoPerdida;
    if (c.TemUnix({ENOSPC, EDQUOT, EFBIG}) || c.TemWin32({cWinDiscoCheio, cWinSemEspaco}) ||
        c.TemGds({isc_out_of_temp_space, isc_old_no_space}) ||
        c.TemTexto(
            {"NO SPACE LEFT ON DEVICE", "DISK QUOTA EXCEEDED", "FILE TOO LARGE", "NOT ENOUGH SPACE ON THE DISK"}))
        return TFalha::DiscoCheio;
    if (c.TemGds({isc_read_only_database}) || c.TemUnix({EROFS}) || c.TemWin32({cWinProtegidoContraGravacao}) ||
        c.TemTexto({"READ-ONLY FILE SYSTEM", "WRITE PROTECTED"}))
        return TFalha::SomenteLeitura;
    if (c.TemGds({isc_io_open_err, isc_io_access_err}) &&
        (c.TemUnix({ENOENT}) || c.TemWin32({cWinArquivoNaoEncontrado, cWinCaminhoNaoEncontrado}) ||
         c.TemTexto({"NO SUCH FILE OR DIRECTORY", "CANNOT FIND THE FILE", "CANNOT FIND THE PATH"})))
        return TFalha::ArquivoNaoEncontrado;
    if (c.TemGds({isc_io_write_err}) || c.OperacaoES == "write") return TFalha::Gravacao;
    // A database file that cannot even be read whole (shorter than its pages say) counts as damaged.
    if (c.TemGds({isc_wrong_ods, isc_badodsver, isc_db_corrupt, isc_bad_checksum, isc_corrupt, isc_metadata_corrupt,
                  isc_bug_check, isc_io_read_err}) ||
        c.OperacaoES == "read")
        return TFalha::Danificado;
    if (c.TemGds({isc_deadlock, isc_update_conflict, isc_lock_conflict, isc_lock_timeout, isc_concurrent_transaction,
                  isc_record_lock}))
        return TFalha::Conflito;
    if (c.TemGds({isc_unique_key_violation, isc_no_dup})) return TFalha::Duplicidade;
    return TFalha::Outra;
}

// What happened and what to do, for the user who reads it.
const char* FraseDaFalha(TFalha prFalha) {
    switch (prFalha) {
        case TFalha::Conflito:
            return "Outro usuário está alterando os mesmos dados neste momento. Aguarde alguns instantes e repita a "
                   "operação.";
        case TFalha::Duplicidade:
            return "Já existe um registro com a mesma chave no banco de dados (talvez gravado por outro usuário neste "
                   "momento). Confira os dados gravados antes de repetir a operação.";
        case TFalha::DiscoCheio:
            return "Não há espaço livre no disco onde fica o banco de dados. Libere espaço nesse disco (ou peça isso "
                   "ao responsável pelo servidor) e repita a operação.";
        case TFalha::Gravacao:
            return "Houve uma falha do disco ao gravar no arquivo do banco de dados. Verifique o disco e o espaço "
                   "livre (ou peça isso ao responsável pelo servidor) e repita a operação.";
        case TFalha::SomenteLeitura:
            return "O banco de dados está marcado como somente leitura e não aceita alterações. Peça ao responsável "
                   "pelo banco de dados que o libere para gravação e repita a operação.";
        case TFalha::Danificado:
            return "O arquivo do banco de dados está danificado ou não é um banco de dados deste sistema. Peça ao "
                   "responsável pelo banco de dados que o verifique ou restaure a última cópia de segurança.";
        case TFalha::ConexaoPerdida:
            return "A conexão com o banco de dados foi perdida (falha da rede, servidor desligado ou conexão "
                   "encerrada pelo administrador). Verifique a rede e o servidor e abra o banco de dados novamente; "
                   "o que estava em andamento e não foi concluído precisa ser feito de novo.";
        case TFalha::ServidorInacessivel:
            return "Não foi possível falar com o servidor do banco de dados. Verifique o endereço e a porta "
                   "informados, a rede e se o servidor do banco de dados está ligado.";
        case TFalha::LoginRecusado:
            return "O servidor do banco de dados recusou o usuário ou a senha. Verifique o usuário e a senha "
                   "informados (DORVA_DB_USUARIO e DORVA_DB_SENHA) e tente de novo.";
        case TFalha::ArquivoNaoEncontrado:
            return "O arquivo do banco de dados não foi encontrado. Verifique o caminho informado e se o arquivo não "
                   "foi movido ou apagado.";
        case TFalha::EmUso:
            return "O banco de dados já está aberto por outro programa neste computador: sem servidor, o arquivo "
                   "é usado por um programa de cada vez. Feche o outro programa (ou espere que termine) e repita a "
                   "operação; para vários usuários ao mesmo tempo, use o banco de dados por um servidor Firebird "
                   "(servidor/porta:caminho; veja o README).";
        case TFalha::SemPermissao:
            return "Este usuário não tem permissão para gravar no arquivo do banco de dados ou na pasta dele "
                   "(arquivo ou pasta somente leitura, ou de outro usuário). Peça ao responsável pelo computador que "
                   "libere a leitura e a gravação do arquivo e da pasta para o seu usuário, ou copie o banco de dados "
                   "para uma pasta sua.";
        case TFalha::PastaTravas:
            return "O Firebird não conseguiu usar a pasta de controle deste usuário (a de FIREBIRD_LOCK ou, sem "
                   "ela, /tmp/firebird ou /tmp/dorva-firebird-<número do usuário>), que ele não pode gravar. Defina "
                   "FIREBIRD_LOCK com uma pasta sua (por exemplo, export FIREBIRD_LOCK=$HOME/.dorva-firebird) e "
                   "repita a operação; se /tmp/dorva-firebird-<número do usuário> for de outro usuário, peça ao "
                   "responsável pelo computador que a apague.";
        case TFalha::NaoEBanco:
            return "O arquivo informado não é um banco de dados do Firebird. Verifique se o caminho aponta para o "
                   "arquivo do banco de dados do sistema (.fdb) e não para outro arquivo.";
        case TFalha::Outra:
            break;
    }
    return "O banco de dados não aceitou a operação.";
}

// The engine's text of the vector, with the password of the connection (if it ever shows) hidden.
std::string TextoDoVetor(const ISC_STATUS* prVetor) {
    TEstado& e = Estado();
    IStatus* wStatus = e.Master->getStatus();
    wStatus->setErrors(prVetor);
    char wBuf[4096];
    e.Util->formatStatus(wBuf, sizeof wBuf, wStatus);
    wStatus->dispose();
    std::string wTexto = wBuf;
    std::string wUsuario, wSenha;
    Credenciais(wUsuario, wSenha);
    if (wSenha.size() >= 4)
        for (size_t p = wTexto.find(wSenha); p != std::string::npos; p = wTexto.find(wSenha, p))
            wTexto.replace(p, wSenha.size(), "****");
    return wTexto;
}

EDatabaseError ErroDe(const FbException& prErro, const std::string& prPrefixo = "") {
    return fbinterno::ErroDoBanco(prErro.getStatus()->getErrors(), prPrefixo);
}

// The error of a failed statement, naming the statement (a script's failures do).
EDatabaseError ComComando(const EDatabaseError& prErro, const std::string& prSQL) {
    return EDatabaseError(prErro.Message() + "\nComando: " + prSQL, prErro.Codigo(), prErro.Falha(), prErro.Detalhe());
}

// Rolls back a transaction; one that can no longer be rolled back (the connection is gone,
// which undoes it in the server) is only let go. Never raises.
void Desfazer(ITransaction* prTransacao) noexcept {
    if (!prTransacao) return;
    try {
        TStatus st;
        prTransacao->rollback(&st);
    } catch (...) {
        prTransacao->release();
    }
}

// prEscritaForcada: 0 or 1 sets the database's forced writes (the owner's right); -1 leaves them.
IXpbBuilder* MontaDPB(TStatus& prStatus, bool prCriacao, int prEscritaForcada = -1) {
    std::string wUsuario, wSenha;
    Credenciais(wUsuario, wSenha);
    IXpbBuilder* dpb = Estado().Util->getXpbBuilder(&prStatus, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&prStatus, isc_dpb_user_name, wUsuario.c_str());
    if (!wSenha.empty()) dpb->insertString(&prStatus, isc_dpb_password, wSenha.c_str());
    dpb->insertString(&prStatus, isc_dpb_lc_ctype, "UTF8");
    // The path is UTF-8 (a folder such as "Área de Trabalho"), whatever the locale says.
    dpb->insertTag(&prStatus, isc_dpb_utf8_filename);
    if (prCriacao) {
        dpb->insertString(&prStatus, isc_dpb_set_db_charset, "UTF8");
        dpb->insertInt(&prStatus, isc_dpb_page_size, 8192);
        dpb->insertInt(&prStatus, isc_dpb_sql_dialect, 3);
    } else {
        // A page cache that holds a company of ten thousand workers and its events (64 MB):
        // with the engine's default (16 MB) a run over it reads and writes the same pages again
        // for every event.
        dpb->insertInt(&prStatus, isc_dpb_num_buffers, 8192);
    }
    if (prEscritaForcada >= 0) dpb->insertInt(&prStatus, isc_dpb_force_write, prEscritaForcada);
    return dpb;
}

ITransaction* IniciaTransacao(TStatus& prStatus) {
    static const unsigned char cTPB[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                         isc_tpb_nowait};
    ++Estado().Contadores.Transacoes;
    return Estado().Ativa->Conexao->startTransaction(&prStatus, sizeof cTPB, cTPB);
}

// A read-only read-committed transaction: sees what others committed, as the write one does.
ITransaction* IniciaLeitura(TStatus& prStatus) {
    static const unsigned char cTPB[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                         isc_tpb_nowait};
    TEstado& e = Estado();
    ++e.Contadores.Transacoes;
    ++e.Contadores.TransacoesLeitura;
    return e.Ativa->Conexao->startTransaction(&prStatus, sizeof cTPB, cTPB);
}

// The queries outside a unit of work share one read-only read-committed transaction, kept
// open: each query still sees what others committed before it, and the engine writes its
// header page to disk at every transaction start, which per query cost more than the query.
// A read-only read-committed transaction is committed from its start for the engine, so
// keeping it open holds back no garbage collection.
ITransaction* LeituraMantida(TStatus& prStatus) {
    TEstado& e = Estado();
    if (!e.Ativa->Leitura) e.Ativa->Leitura = IniciaLeitura(prStatus);
    return e.Ativa->Leitura;
}

// Ends the kept read transaction (a failure in it, a structure change, the detach). Never raises.
void EncerraLeitura() noexcept {
    TEstado& e = Estado();
    ITransaction* t = e.Ativa->Leitura;
    e.Ativa->Leitura = nullptr;
    if (!t) return;
    try {
        TStatus st;
        t->commit(&st);
    } catch (...) {
        Desfazer(t);
    }
}

void ExigeConexao() {
    if (!Estado().Principal.Conexao) throw EDatabaseError("Banco de dados não conectado");
}

// Runs the owner's action for how the commit handed to the task thread ended.
void ConcluiConfirmacaoPendente() noexcept {
    TEstado& e = Estado();
    if (!e.Confirmacao.Pendente()) return;
    std::function<void()> wAcao;
    try {
        if (IStatus* wFalha = e.Confirmacao.Valor()) {
            const EDatabaseError wErro =
                fbinterno::ErroDoBanco(wFalha->getErrors(), "Não foi possível gravar " + e.DescricaoConfirmacao + ": ");
            wFalha->dispose();
            throw wErro;
        }
        wAcao = std::move(e.AoConfirmar);
    } catch (...) {
        e.FalhaConfirmacao = std::current_exception();
        wAcao = std::move(e.AoDesfazer);
    }
    e.Confirmacao = TFuturo<IStatus*>();
    e.AoConfirmar = nullptr;
    e.AoDesfazer = nullptr;
    try {
        if (wAcao) wAcao();
    } catch (...) {
        // The owner's bookkeeping does not raise; a failed commit stays recorded all the same.
    }
}

// What may not go on beside the commit handed to the task thread waits for it, and raises its
// failure until the owner has learnt of it (AguardarConfirmacao), so that no statement after a
// lost event goes on as if it had been kept.
void AguardaConfirmacao() {
    ConcluiConfirmacaoPendente();
    const std::exception_ptr wFalha = Estado().FalhaConfirmacao;
    if (wFalha) std::rethrow_exception(wFalha);
}

// Whether a statement may go on now beside the commit handed to the task thread.
bool AoLadoDaConfirmacao() {
    const TEstado& e = Estado();
    return e.Confirmacao.Pendente() && !e.FalhaConfirmacao;
}

// The open unit's transaction, started now if the unit had none yet: a unit that may write
// beside the commit going on starts it at once, on the attachment that commit leaves free.
ITransaction* TransacaoDaUnidade(TStatus& prStatus) {
    TEstado& e = Estado();
    if (!e.Unidade) {
        if (!e.UnidadeAoLado || !AoLadoDaConfirmacao()) AguardaConfirmacao();
        e.Unidade = IniciaTransacao(prStatus);
    }
    return e.Unidade;
}

// A row still held by the commit going on turns a statement away at once (the transactions do
// not wait for locks).
bool BarradoPelaConfirmacao(const FbException& prErro) {
    if (!Estado().UnidadeAoLado || !AoLadoDaConfirmacao()) return false;
    const TFalha f = ClassificarFalha(TCodigosStatus(prErro.getStatus()->getErrors()));
    return f == TFalha::Conflito || f == TFalha::Duplicidade;
}

// ---- values in and out of message buffers ----

std::string LerBlob(TStatus& prStatus, ITransaction* prTransacao, ISC_QUAD* prId) {
    IBlob* wBlob = Estado().Ativa->Conexao->openBlob(&prStatus, prTransacao, prId, 0, nullptr);
    std::string wDados;
    char wBuf[32768];
    try {
        for (;;) {
            unsigned wLidos = 0;
            const int r = wBlob->getSegment(&prStatus, sizeof wBuf, wBuf, &wLidos);
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) {
                wDados.append(wBuf, wLidos);
                continue;
            }
            break;
        }
        wBlob->close(&prStatus);
    } catch (...) {
        wBlob->release();
        throw;
    }
    return wDados;
}

void GravarBlob(TStatus& prStatus, ITransaction* prTransacao, ISC_QUAD* prId, const std::string& prDados) {
    IBlob* wBlob = Estado().Ativa->Conexao->createBlob(&prStatus, prTransacao, prId, 0, nullptr);
    try {
        size_t wPos = 0;
        while (wPos < prDados.size()) {
            const unsigned n = static_cast<unsigned>(std::min<size_t>(32768, prDados.size() - wPos));
            wBlob->putSegment(&prStatus, n, prDados.data() + wPos);
            wPos += n;
        }
        wBlob->close(&prStatus);
    } catch (...) {
        wBlob->release();
        throw;
    }
}

TDateTime DataFirebird(ISC_DATE prData) {
    return static_cast<double>(prData) - 15018.0;
}  // 1858-11-17 → 1899-12-30
double HoraFirebird(ISC_TIME prHora) {
    return static_cast<double>(prHora) / (86400.0 * 10000.0);
}

int64_t Potencia10(int n) {
    int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

TFieldType TipoCampo(unsigned prTipo, int prSubTipo, int prEscala) {
    switch (prTipo) {
        case SQL_TEXT:
        case SQL_VARYING:
            return TFieldType::ftString;
        case SQL_SHORT:
        case SQL_LONG:
            return prEscala < 0 ? (prEscala >= -4 ? TFieldType::ftCurrency : TFieldType::ftFloat)
                                : TFieldType::ftInteger;
        case SQL_INT64:
            return prEscala < 0 ? (prEscala >= -4 ? TFieldType::ftCurrency : TFieldType::ftFloat)
                                : TFieldType::ftLargeint;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return TFieldType::ftFloat;
        case SQL_TYPE_DATE:
            return TFieldType::ftDate;
        case SQL_TYPE_TIME:
            return TFieldType::ftTime;
        case SQL_TIMESTAMP:
            return TFieldType::ftDateTime;
        case SQL_BLOB:
            return prSubTipo == 1 ? TFieldType::ftMemo : TFieldType::ftBlob;
        case SQL_BOOLEAN:
            return TFieldType::ftBoolean;
        default:
            return TFieldType::ftUnknown;
    }
}

Variant LerValor(TStatus& prStatus, ITransaction* prTransacao, IMessageMetadata* prMeta, unsigned prI,
                 const unsigned char* prBuf) {
    const unsigned wNullOff = prMeta->getNullOffset(&prStatus, prI);
    if (*reinterpret_cast<const short*>(prBuf + wNullOff)) return Variant::Null();
    const unsigned char* p = prBuf + prMeta->getOffset(&prStatus, prI);
    const unsigned wTipo = prMeta->getType(&prStatus, prI) & ~1u;
    const int wEscala = prMeta->getScale(&prStatus, prI);
    auto escalado = [&](int64_t v) -> Variant {
        if (wEscala >= 0) return Variant(v * Potencia10(wEscala));
        if (wEscala >= -4) return Variant(Currency::FromScaled(v * Potencia10(4 + wEscala)));
        return Variant(static_cast<double>(v) / static_cast<double>(Potencia10(-wEscala)));
    };
    switch (wTipo) {
        case SQL_TEXT: {
            std::string s(reinterpret_cast<const char*>(p), prMeta->getLength(&prStatus, prI));
            if (prMeta->getCharSet(&prStatus, prI) != cCharsetOctets) {
                size_t n = s.find_last_not_of(' ');
                s.erase(n == std::string::npos ? 0 : n + 1);
            }
            return Variant(std::move(s));
        }
        case SQL_VARYING: {
            const unsigned short n = *reinterpret_cast<const unsigned short*>(p);
            return Variant(std::string(reinterpret_cast<const char*>(p + 2), n));
        }
        case SQL_SHORT:
            return escalado(*reinterpret_cast<const int16_t*>(p));
        case SQL_LONG:
            return escalado(*reinterpret_cast<const int32_t*>(p));
        case SQL_INT64:
            return escalado(*reinterpret_cast<const int64_t*>(p));
        case SQL_FLOAT:
            return Variant(static_cast<double>(*reinterpret_cast<const float*>(p)));
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return Variant(*reinterpret_cast<const double*>(p));
        case SQL_TYPE_DATE:
            return Variant::FromDate(DataFirebird(*reinterpret_cast<const ISC_DATE*>(p)));
        case SQL_TYPE_TIME:
            return Variant::FromDate(HoraFirebird(*reinterpret_cast<const ISC_TIME*>(p)));
        case SQL_TIMESTAMP: {
            const ISC_TIMESTAMP* ts = reinterpret_cast<const ISC_TIMESTAMP*>(p);
            return Variant::FromDate(DataFirebird(ts->timestamp_date) + HoraFirebird(ts->timestamp_time));
        }
        case SQL_BOOLEAN:
            return Variant(*p != 0);
        case SQL_BLOB: {
            ISC_QUAD wId;
            std::memcpy(&wId, p, sizeof wId);
            return Variant(LerBlob(prStatus, prTransacao, &wId));
        }
        default:
            return Variant::Null();
    }
}

std::string TextoParametro(const Variant& prValor, unsigned prTipoOriginal) {
    const unsigned t = prTipoOriginal & ~1u;
    switch (prValor.Tipo()) {
        case TVarTipo::varBoolean:
            if (t == SQL_BOOLEAN) return prValor.AsBoolean() ? "TRUE" : "FALSE";
            if (t == SQL_TEXT || t == SQL_VARYING) return prValor.AsBoolean() ? "TRUE" : "FALSE";
            return prValor.AsBoolean() ? "1" : "0";
        case TVarTipo::varCurrency:
            return prValor.AsCurrency().ToString(4);
        case TVarTipo::varDouble: {
            char b[40];
            std::snprintf(b, sizeof b, "%.17g", prValor.AsFloat());
            return b;
        }
        case TVarTipo::varDate: {
            const TDateTime d = prValor.AsDateTime();
            int a, m, di, h, n, s, ms;
            DecodeDate(d, a, m, di);
            DecodeTime(d, h, n, s, ms);
            char b[48];
            if (t == SQL_TYPE_DATE)
                std::snprintf(b, sizeof b, "%04d-%02d-%02d", a, m, di);
            else if (t == SQL_TYPE_TIME)
                std::snprintf(b, sizeof b, "%02d:%02d:%02d.%03d", h, n, s, ms);
            else
                std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d.%03d", a, m, di, h, n, s, ms);
            return b;
        }
        default:
            return prValor.AsString();
    }
}

// Input message with every non-blob parameter passed as text, which Firebird converts to
// the column's type; blobs are written as blobs.
struct TMensagemEntrada {
    IMessageMetadata* Meta = nullptr;
    std::vector<unsigned char> Buffer;
    ~TMensagemEntrada() {
        if (Meta) Meta->release();
    }
};

void MontaEntrada(TStatus& prStatus, ITransaction* prTransacao, TComandoPreparado& prComando, bool prGuarda,
                  const std::vector<Variant>& prParametros, TMensagemEntrada& prMsg) {
    if (!prComando.Entrada) {
        IMessageMetadata* wOriginal = prComando.Comando->getInputMetadata(&prStatus);
        try {
            const unsigned wQtde = wOriginal->getCount(&prStatus);
            prComando.TiposEntrada.assign(wQtde, 0);
            for (unsigned i = 0; i < wQtde; ++i) prComando.TiposEntrada[i] = wOriginal->getType(&prStatus, i);
        } catch (...) {
            wOriginal->release();
            throw;
        }
        wOriginal->release();
        prComando.ComprimentosEntrada.assign(prComando.TiposEntrada.size(), 0);
    }
    const std::vector<unsigned>& wTipos = prComando.TiposEntrada;
    const unsigned wQtde = static_cast<unsigned>(wTipos.size());
    if (wQtde != prParametros.size())
        throw EDatabaseError("Número de parâmetros inválido: o comando espera " + std::to_string(wQtde) +
                             " e recebeu " + std::to_string(prParametros.size()));
    std::vector<std::string> wTextos(wQtde);
    // The kept lengths change only with the message built for them.
    std::vector<unsigned> wComprimentos;
    for (unsigned i = 0; i < wQtde; ++i) {
        if ((wTipos[i] & ~1u) == SQL_BLOB) continue;
        wTextos[i] = TextoParametro(prParametros[i], wTipos[i]);
        const unsigned n = static_cast<unsigned>(std::max<size_t>(wTextos[i].size(), 1));
        if (n > prComando.ComprimentosEntrada[i]) {
            if (wComprimentos.empty()) wComprimentos = prComando.ComprimentosEntrada;
            wComprimentos[i] = n;
        }
    }
    if (!prComando.Entrada || !wComprimentos.empty()) {
        if (wComprimentos.empty()) wComprimentos = prComando.ComprimentosEntrada;
        // Each text as a varying text as long as the longest one given so far, which Firebird
        // converts to the column's type; blobs are written as blobs.
        IMessageMetadata* wOriginal = prComando.Comando->getInputMetadata(&prStatus);
        IMetadataBuilder* b = nullptr;
        IMessageMetadata* wNova = nullptr;
        try {
            b = wOriginal->getBuilder(&prStatus);
            for (unsigned i = 0; i < wQtde; ++i) {
                if ((wTipos[i] & ~1u) == SQL_BLOB) {
                    b->setType(&prStatus, i, SQL_BLOB + 1);
                    continue;
                }
                b->setType(&prStatus, i, SQL_VARYING + 1);
                b->setLength(&prStatus, i, std::max(wComprimentos[i], 1u));
                b->setCharSet(&prStatus, i, cCharsetUTF8);
            }
            wNova = b->getMetadata(&prStatus);
            std::vector<unsigned> wPosicoes(wQtde), wNulos(wQtde);
            for (unsigned i = 0; i < wQtde; ++i) {
                wPosicoes[i] = wNova->getOffset(&prStatus, i);
                wNulos[i] = wNova->getNullOffset(&prStatus, i);
            }
            const unsigned wTamanho = wNova->getMessageLength(&prStatus);
            prComando.ComprimentosEntrada = std::move(wComprimentos);
            prComando.PosicoesEntrada = std::move(wPosicoes);
            prComando.NulosEntrada = std::move(wNulos);
            prComando.TamanhoEntrada = wTamanho;
        } catch (...) {
            if (wNova) wNova->release();
            if (b) b->release();
            wOriginal->release();
            throw;
        }
        b->release();
        wOriginal->release();
        if (prComando.Entrada) prComando.Entrada->release();
        prComando.Entrada = wNova;
    }
    prMsg.Meta = prComando.Entrada;
    prMsg.Meta->addRef();
    // A statement not kept leaves nothing behind: the message goes with prMsg.
    if (!prGuarda) {
        prComando.Entrada->release();
        prComando.Entrada = nullptr;
    }
    prMsg.Buffer.assign(prComando.TamanhoEntrada, 0);
    for (unsigned i = 0; i < wQtde; ++i) {
        unsigned char* p = prMsg.Buffer.data() + prComando.PosicoesEntrada[i];
        short* wNulo = reinterpret_cast<short*>(prMsg.Buffer.data() + prComando.NulosEntrada[i]);
        if (prParametros[i].IsNullOrEmpty()) {
            *wNulo = -1;
            continue;
        }
        *wNulo = 0;
        if ((wTipos[i] & ~1u) == SQL_BLOB) {
            ISC_QUAD wId;
            GravarBlob(prStatus, prTransacao, &wId, prParametros[i].AsString());
            std::memcpy(p, &wId, sizeof wId);
        } else {
            const unsigned short n = static_cast<unsigned short>(wTextos[i].size());
            std::memcpy(p, &n, 2);
            std::memcpy(p + 2, wTextos[i].data(), n);
        }
    }
}

// Frees the statement and the input message kept with it. Never raises.
void LiberaComando(TComandoPreparado& prComando) noexcept {
    if (prComando.Entrada) {
        prComando.Entrada->release();
        prComando.Entrada = nullptr;
    }
    try {
        TStatus st;
        prComando.Comando->free(&st);
    } catch (...) {
        prComando.Comando->release();
    }
}

// Drops every prepared statement: the engine refuses to change a table's structure while a
// statement of the attachment refers to it. Never raises (a lost connection frees them).
void LiberarComandos() noexcept {
    TEstado& e = Estado();
    TLigacao* const wAtiva = e.Ativa;
    for (TLigacao* l : {&e.Principal, &e.Segunda}) {
        e.Ativa = l;
        // The kept read transaction goes too: the structure changes in a transaction that follows.
        EncerraLeitura();
        for (auto& c : l->Comandos) LiberaComando(c.second);
        l->Comandos.clear();
    }
    e.Ativa = wAtiva;
}

// The first prQtd words (letters only, in capitals) of prSQL.
std::vector<std::string> PrimeirasPalavras(const std::string& prSQL, size_t prQtd) {
    std::vector<std::string> w;
    size_t i = 0;
    while (w.size() < prQtd) {
        while (i < prSQL.size() && std::isspace(static_cast<unsigned char>(prSQL[i]))) ++i;
        size_t j = i;
        while (j < prSQL.size() && std::isalpha(static_cast<unsigned char>(prSQL[j]))) ++j;
        if (j == i) break;
        w.push_back(UpperCase(prSQL.substr(i, j - i)));
        i = j;
    }
    return w;
}

// A statement that changes the structure of the database, by its first word.
bool PareceDDL(const std::string& prSQL) {
    const std::vector<std::string> w = PrimeirasPalavras(prSQL, 1);
    if (w.empty()) return false;
    for (const char* p : {"CREATE", "ALTER", "DROP", "RECREATE", "DECLARE", "GRANT", "REVOKE", "COMMENT", "SET"})
        if (w[0] == p) return true;
    return false;
}

// "set statistics index ...": only an index's selectivity is computed again.
bool RenovaEstatisticas(const std::string& prSQL) {
    return PrimeirasPalavras(prSQL, 3) == std::vector<std::string>{"SET", "STATISTICS", "INDEX"};
}

// The attachment's prepared statement of prSQL, prepared now on first use. A statement that
// changes the structure is not kept, and the kept ones are dropped before it runs (all but
// for new index statistics); the caller frees it (prDoCache false).
TComandoPreparado& Preparado(TStatus& prStatus, ITransaction* prTransacao, const std::string& prSQL, bool& prDoCache,
                             TComandoPreparado& prAvulso) {
    TEstado& e = Estado();
    auto i = e.Ativa->Comandos.find(prSQL);
    if (i != e.Ativa->Comandos.end()) {
        i->second.UltimoUso = ++e.Ativa->RelogioComandos;
        prDoCache = true;
        return i->second;
    }
    ++e.Contadores.Preparos;
    IStatement* c = e.Ativa->Conexao->prepare(&prStatus, prTransacao, 0, prSQL.c_str(), SQL_DIALECT_V6,
                                              IStatement::PREPARE_PREFETCH_METADATA);
    unsigned wTipo = 0;
    try {
        wTipo = c->getType(&prStatus);
    } catch (...) {
        c->release();
        throw;
    }
    if (wTipo == isc_info_sql_stmt_ddl) {
        // New index statistics change no structure: the statements over the table are
        // dropped by whoever refreshes them (DescartarComandosSobre), the others keep theirs.
        if (!RenovaEstatisticas(prSQL)) {
            LiberarComandos();
            ++e.GeracaoEstrutura;
        }
        prAvulso = TComandoPreparado{};
        prAvulso.Comando = c;
        prAvulso.Tipo = wTipo;
        prDoCache = false;
        return prAvulso;
    }
    if (e.Ativa->Comandos.size() >= cMaximoComandos) {
        auto wMenos = e.Ativa->Comandos.begin();
        for (auto k = e.Ativa->Comandos.begin(); k != e.Ativa->Comandos.end(); ++k)
            if (k->second.UltimoUso < wMenos->second.UltimoUso) wMenos = k;
        LiberaComando(wMenos->second);
        e.Ativa->Comandos.erase(wMenos);
    }
    prDoCache = true;
    TComandoPreparado& r = e.Ativa->Comandos[prSQL];
    r = TComandoPreparado{};
    r.Comando = c;
    r.Tipo = wTipo;
    r.UltimoUso = ++e.Ativa->RelogioComandos;
    return r;
}

bool EhConsulta(unsigned prTipo) {
    return prTipo == isc_info_sql_stmt_select;
}

// A text that reads as a query (select, or with ... select), before it is prepared.
bool PareceConsulta(const std::string& prSQL) {
    size_t i = 0;
    while (i < prSQL.size() && std::isspace(static_cast<unsigned char>(prSQL[i]))) ++i;
    size_t j = i;
    while (j < prSQL.size() && std::isalpha(static_cast<unsigned char>(prSQL[j]))) ++j;
    const std::string w = UpperCase(prSQL.substr(i, j - i));
    return w == "SELECT" || w == "WITH";
}

fbinterno::TResultado ExecutarEm(TStatus& prStatus, ITransaction* prTransacao, const std::string& prSQL,
                                 const std::vector<Variant>* prParametros);

// ---- literals compared by "=" as parameters ----
// Statements built with their values spliced in (a company code, an event key) differ in text
// from call to call. Their literals compared by "=" are taken out as parameters, so that the
// statement is prepared once for all values.

struct TTextoParametrizado {
    std::string Texto;
    std::vector<Variant> Valores;
    std::vector<bool> Numericos;  // an integer literal (else a text literal)
};

bool CaractereDeNome(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// False when nothing was taken out, or when the text is not one to touch: a block (its body
// assigns with "="), a structure change, one with parameters or comments of its own.
bool Parametrizar(const std::string& prSQL, TTextoParametrizado& r) {
    if (PareceDDL(prSQL)) return false;
    size_t k = 0;
    while (k < prSQL.size() && std::isspace(static_cast<unsigned char>(prSQL[k]))) ++k;
    if (UpperCase(prSQL.substr(k, 7)) == "EXECUTE") return false;
    const size_t n = prSQL.size();
    r.Texto.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const char c = prSQL[i];
        if (c == '\'' || c == '"') {
            const size_t wFim = prSQL.find(c, i + 1);
            if (wFim == std::string::npos) return false;
            r.Texto.append(prSQL, i, wFim - i + 1);
            i = wFim;
            continue;
        }
        if (c == '?' || (c == '-' && i + 1 < n && prSQL[i + 1] == '-') ||
            (c == '/' && i + 1 < n && prSQL[i + 1] == '*'))
            return false;
        r.Texto += c;
        if (c != '=') continue;
        // Only "name = literal" (not "<=", ">=", "!=", nor a value on the left).
        size_t p = r.Texto.size() >= 2 ? r.Texto.size() - 2 : std::string::npos;
        while (p != std::string::npos && p > 0 && r.Texto[p] == ' ') --p;
        if (p == std::string::npos || !(CaractereDeNome(r.Texto[p]) || r.Texto[p] == '"')) continue;
        size_t j = i + 1;
        while (j < n && prSQL[j] == ' ') ++j;
        if (j < n && std::isdigit(static_cast<unsigned char>(prSQL[j]))) {
            size_t f = j;
            while (f < n && std::isdigit(static_cast<unsigned char>(prSQL[f]))) ++f;
            if (f - j > 18 || (f < n && (CaractereDeNome(prSQL[f]) || prSQL[f] == '.'))) continue;
            r.Texto += " ?";
            r.Valores.push_back(Variant(static_cast<int64_t>(std::stoll(prSQL.substr(j, f - j)))));
            r.Numericos.push_back(true);
            i = f - 1;
        } else if (j < n && prSQL[j] == '\'') {
            std::string wValor;
            size_t f = j + 1;
            for (; f < n; ++f) {
                if (prSQL[f] != '\'') {
                    wValor += prSQL[f];
                } else if (f + 1 < n && prSQL[f + 1] == '\'') {
                    wValor += '\'';
                    ++f;
                } else {
                    break;
                }
            }
            // An empty text would go as null: it stays a literal.
            if (f >= n || wValor.empty()) continue;
            r.Texto += " ?";
            r.Valores.push_back(Variant(std::move(wValor)));
            r.Numericos.push_back(false);
            i = f;
        }
    }
    return !r.Valores.empty();
}

// Each parameter stands where its literal was compared with a column of the same kind (an
// integer with an integer, a text with a text), so that it compares exactly as the literal did.
bool ParametrosConferem(TStatus& prStatus, IStatement* prComando, const std::vector<bool>& prNumericos,
                        std::vector<unsigned>& prComprimentos) {
    IMessageMetadata* m = prComando->getInputMetadata(&prStatus);
    bool wConfere = m->getCount(&prStatus) == prNumericos.size();
    for (unsigned i = 0; wConfere && i < prNumericos.size(); ++i) {
        const unsigned t = m->getType(&prStatus, i) & ~1u;
        // In characters: a text parameter takes as many characters as its column.
        const unsigned wCharset = m->getCharSet(&prStatus, i) & 0xFF;
        prComprimentos.push_back(m->getLength(&prStatus, i) / (wCharset == 4 ? 4 : wCharset == 3 ? 3 : 1));
        if (prNumericos[i])
            wConfere = (t == SQL_SHORT || t == SQL_LONG || t == SQL_INT64) && m->getScale(&prStatus, i) == 0;
        else
            wConfere = t == SQL_TEXT || t == SQL_VARYING;
    }
    m->release();
    return wConfere;
}

// The literals of prSQL as parameters, when they can stand for them; false: run the text as it is.
bool ComoParametros(TStatus& prStatus, ITransaction* prTransacao, const std::string& prSQL, TTextoParametrizado& r) {
    if (!Parametrizar(prSQL, r)) return false;
    bool wDoCache = false;
    TComandoPreparado wAvulso;
    TComandoPreparado& c = Preparado(prStatus, prTransacao, r.Texto, wDoCache, wAvulso);
    if (!wDoCache) {
        c.Comando->free(&prStatus);
        return false;
    }
    if (!c.Conferido) {
        c.Aceito = ParametrosConferem(prStatus, c.Comando, r.Numericos, c.Comprimentos);
        c.Conferido = true;
    }
    if (!c.Aceito) return false;
    // A text longer than its column never equals it; as a parameter the engine would refuse it.
    // (Its bytes are counted: never fewer than its characters.)
    for (size_t i = 0; i < r.Valores.size(); ++i)
        if (!r.Numericos[i] && r.Valores[i].AsString().size() > c.Comprimentos[i]) return false;
    return true;
}

// Marks the attachment with the run going on (TConexaoQDR::DefinirRodada) before its next
// statement, so that every attachment the run writes on carries it.
void MarcaRodada(TStatus& prStatus, ITransaction* prTransacao) {
    TEstado& e = Estado();
    if (e.Ativa->RodadaDefinida == e.Rodada) return;
    e.Ativa->RodadaDefinida = e.Rodada;
    static const std::string cSQL =
        "execute block (r varchar(20) = ?, t varchar(20) = ?) as declare variable x integer; begin x = "
        "rdb$set_context('USER_SESSION', 'DORVA_RODADA', :r); x = rdb$set_context('USER_SESSION', 'DORVA_TIPO', :t); "
        "end";
    const bool wEmRodada = e.Rodada != 0;
    const std::vector<Variant> wParametros{wEmRodada ? Variant(std::to_string(e.Rodada)) : Variant::Null(),
                                           wEmRodada ? Variant(std::to_string(e.TipoRodada)) : Variant::Null()};
    try {
        ExecutarEm(prStatus, prTransacao, cSQL, &wParametros);
    } catch (...) {
        e.Ativa->RodadaDefinida = -1;  // unknown: set again at the next statement
        throw;
    }
}

// Sets W_ANOMES on the attachment unless it already holds prCompetencia.
void DefineCompetencia(TStatus& prStatus, ITransaction* prTransacao, int prCompetencia) {
    TEstado& e = Estado();
    if (e.Ativa->CompetenciaDefinida == prCompetencia) return;
    static const std::string cSQL =
        "execute block (p varchar(12) = ?) as declare variable x integer; begin x = rdb$set_context('USER_SESSION', "
        "'W_ANOMES', :p); end";
    const std::vector<Variant> wParametros{Variant(std::to_string(prCompetencia))};
    ExecutarEm(prStatus, prTransacao, cSQL, &wParametros);
    e.Ativa->CompetenciaDefinida = prCompetencia;
}

fbinterno::TResultado ExecutarEm(TStatus& prStatus, ITransaction* prTransacao, const std::string& prSQL,
                                 const std::vector<Variant>* prParametros) {
    MarcaRodada(prStatus, prTransacao);
    if (!prParametros || prParametros->empty()) {
        TTextoParametrizado p;
        if (ComoParametros(prStatus, prTransacao, prSQL, p))
            return ExecutarEm(prStatus, prTransacao, p.Texto, &p.Valores);
    }
    fbinterno::TResultado r;
    TEstado& e = Estado();
    bool wDoCache = false;
    TComandoPreparado wAvulso;
    TComandoPreparado& wPreparado = Preparado(prStatus, prTransacao, prSQL, wDoCache, wAvulso);
    IStatement* wComando = wPreparado.Comando;
    const unsigned wTipoComando = wPreparado.Tipo;
    // Read now: a statement prepared below may drop this one from the cache.
    const bool wComCampos = wPreparado.ComCampos;
    if (wComCampos) r.Campos = wPreparado.Campos;
    ++e.Contadores.Comandos;
    IMessageMetadata* wSaida = nullptr;
    IResultSet* wCursor = nullptr;
    try {
        const TComandoEmCurso wEmCurso(e.Ativa->Conexao);
        TMensagemEntrada wEntrada;
        if (prParametros && !prParametros->empty())
            MontaEntrada(prStatus, prTransacao, wPreparado, wDoCache, *prParametros, wEntrada);
        void* wBufEntrada = wEntrada.Meta ? wEntrada.Buffer.data() : nullptr;
        wSaida = wComando->getOutputMetadata(&prStatus);
        const unsigned wColunas = wSaida->getCount(&prStatus);
        if (!wComCampos) {
            for (unsigned i = 0; i < wColunas; ++i) {
                TFieldDef f;
                f.Name = wSaida->getAlias(&prStatus, i);
                if (f.Name.empty()) f.Name = wSaida->getField(&prStatus, i);
                f.DataType = TipoCampo(wSaida->getType(&prStatus, i) & ~1u, wSaida->getSubType(&prStatus, i),
                                       wSaida->getScale(&prStatus, i));
                f.Size = static_cast<int>(wSaida->getLength(&prStatus, i));
                r.Campos.push_back(f);
            }
            if (wDoCache) {
                wPreparado.Campos = r.Campos;
                wPreparado.ComCampos = true;
            }
        }
        std::vector<unsigned char> wBuf(wSaida->getMessageLength(&prStatus));
        if (wTipoComando == isc_info_sql_stmt_select || wTipoComando == isc_info_sql_stmt_select_for_upd) {
            r.TemLinhas = true;
            wCursor = wComando->openCursor(&prStatus, prTransacao, wEntrada.Meta, wBufEntrada, wSaida, 0);
            while (wCursor->fetchNext(&prStatus, wBuf.data()) == IStatus::RESULT_OK) {
                std::vector<Variant> wLinha;
                wLinha.reserve(wColunas);
                for (unsigned i = 0; i < wColunas; ++i)
                    wLinha.push_back(LerValor(prStatus, prTransacao, wSaida, i, wBuf.data()));
                r.Linhas.push_back(std::move(wLinha));
            }
            wCursor->close(&prStatus);
            wCursor = nullptr;
        } else {
            ++e.Contadores.Escritas;
            wComando->execute(&prStatus, prTransacao, wEntrada.Meta, wBufEntrada, wColunas ? wSaida : nullptr,
                              wColunas ? wBuf.data() : nullptr);
            if (wColunas) {
                r.TemLinhas = true;
                std::vector<Variant> wLinha;
                for (unsigned i = 0; i < wColunas; ++i)
                    wLinha.push_back(LerValor(prStatus, prTransacao, wSaida, i, wBuf.data()));
                r.Linhas.push_back(std::move(wLinha));
            }
            r.Afetadas = static_cast<int>(wComando->getAffectedRecords(&prStatus));
        }
        wSaida->release();
        wSaida = nullptr;
        if (!wDoCache) wComando->free(&prStatus);
    } catch (...) {
        if (wCursor) wCursor->release();
        if (wSaida) wSaida->release();
        if (!wDoCache) wComando->release();
        throw;
    }
    return r;
}

// A script statement: run straight (no result is read); a call that answers outputs is
// run again through the full path, since a failed statement leaves the transaction intact.
void ExecutarSemResultado(TStatus& prStatus, ITransaction* prTransacao, const std::string& prSQL) {
    if (PareceDDL(prSQL)) {
        LiberarComandos();
        ++Estado().GeracaoEstrutura;
    } else {
        // A statement of values compared by "=" (the findings of an event, a write-back) is
        // prepared once for all of its values.
        TTextoParametrizado p;
        if (ComoParametros(prStatus, prTransacao, prSQL, p)) {
            ExecutarEm(prStatus, prTransacao, p.Texto, &p.Valores);
            return;
        }
    }
    try {
        ++Estado().Contadores.Comandos;
        ++Estado().Contadores.Imediatos;
        ++Estado().Contadores.Escritas;
        const TComandoEmCurso wEmCurso(Estado().Ativa->Conexao);
        Estado().Ativa->Conexao->execute(&prStatus, prTransacao, 0, prSQL.c_str(), SQL_DIALECT_V6, nullptr, nullptr,
                                         nullptr, nullptr);
    } catch (const FbException& ex) {
        const ISC_STATUS* v = ex.getStatus()->getErrors();
        bool wSemSaida = false;
        while (v && v[0] != isc_arg_end) {
            if (v[0] == isc_arg_gds && v[1] == isc_dsql_sqlda_err) wSemSaida = true;
            v += v[0] == isc_arg_cstring ? 3 : 2;
        }
        if (!wSemSaida) throw;
        ExecutarEm(prStatus, prTransacao, prSQL, nullptr);
    }
}

}  // namespace

// ---- TConexaoQDR ----

namespace {

bool EhUTF8(const char* prCodigo) {
    const std::string w = prCodigo ? UpperCase(prCodigo) : std::string();
    return w == "UTF-8" || w == "UTF8";
}

// The client and the embedded engine translate a UTF-8 file name (isc_dpb_utf8_filename) into
// the process's character type, as it is at their first translation; a program that never
// chose a locale has ASCII there, which refuses "Área de Trabalho". Paths here are UTF-8,
// as Linux file names are, so the character type is UTF-8 while connecting.
class TCaracteresUTF8 {
public:
    TCaracteresUTF8() {
        if (EhUTF8(nl_langinfo(CODESET))) return;
        const char* wAtual = std::setlocale(LC_CTYPE, nullptr);
        FAnterior = wAtual ? wAtual : "C";
        for (const char* wNome : {"C.UTF-8", "C.utf8", "en_US.UTF-8", ""}) {
            if (std::setlocale(LC_CTYPE, wNome) && EhUTF8(nl_langinfo(CODESET))) {
                FTrocado = true;
                return;
            }
        }
        std::setlocale(LC_CTYPE, FAnterior.c_str());
    }
    ~TCaracteresUTF8() {
        if (FTrocado) std::setlocale(LC_CTYPE, FAnterior.c_str());
    }
    TCaracteresUTF8(const TCaracteresUTF8&) = delete;
    TCaracteresUTF8& operator=(const TCaracteresUTF8&) = delete;

private:
    std::string FAnterior;
    bool FTrocado = false;
};

// Attaches to (or creates) prBanco with the process's credentials; the DPB goes with the scope.
IAttachment* Conectar(TStatus& prStatus, const std::string& prBanco, bool prCriacao, int prEscritaForcada = -1) {
    TEstado& e = Estado();
    TCaracteresUTF8 wCaracteres;
    IXpbBuilder* dpb = MontaDPB(prStatus, prCriacao, prEscritaForcada);
    struct TDescarte {
        IXpbBuilder* B;
        ~TDescarte() { B->dispose(); }
    } wDescarte{dpb};
    if (prCriacao)
        return e.Provedor->createDatabase(&prStatus, prBanco.c_str(), dpb->getBufferLength(&prStatus),
                                          dpb->getBuffer(&prStatus));
    return e.Provedor->attachDatabase(&prStatus, prBanco.c_str(), dpb->getBufferLength(&prStatus),
                                      dpb->getBuffer(&prStatus));
}

}  // namespace

void TConexaoQDR::Abrir(const std::string& prBanco) {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    Fechar();
    TStatus st;
    try {
        e.Principal.Conexao = Conectar(st, prBanco, false);
    } catch (const FbException& ex) {
        throw ErroDe(ex, "Não foi possível abrir o banco de dados \"" + prBanco + "\": ");
    }
    e.Banco = prBanco;
}

namespace {

// An attachment made for its parameters alone (a creation, a forced-writes setting) and let go
// at once; prPrefixo starts the message of a failure.
void AnexaESolta(const std::string& prBanco, bool prCriacao, int prEscritaForcada, const std::string& prPrefixo) {
    TStatus st;
    try {
        IAttachment* a = Conectar(st, prBanco, prCriacao, prEscritaForcada);
        try {
            a->detach(&st);
        } catch (const FbException&) {
            a->release();
            throw;
        }
    } catch (const FbException& ex) {
        throw ErroDe(ex, prPrefixo);
    }
}

}  // namespace

void TConexaoQDR::CriarBanco(const std::string& prBanco, bool prEscritaForcada) {
    std::lock_guard<std::recursive_mutex> wTrava(Estado().Trava);
    // Without forced writes the engine leaves its pages to the system's cache until
    // DefinirEscritaForcada: a database being made from scratch is made again after a crash.
    AnexaESolta(prBanco, true, prEscritaForcada ? 1 : 0,
                "Não foi possível criar o banco de dados \"" + prBanco + "\": ");
}

void TConexaoQDR::DefinirEscritaForcada(bool prSim) {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    ExigeConexao();
    // The setting goes with an attachment of its own, which also writes the header.
    AnexaESolta(e.Banco, false, prSim ? 1 : 0,
                "Não foi possível mudar a gravação imediata do banco de dados \"" + e.Banco + "\": ");
    // What the engine wrote before reaches the disk now (a file of this machine).
    if (prSim && e.Banco.find(':') == std::string::npos) {
        const int fd = open(e.Banco.c_str(), O_RDONLY);
        if (fd >= 0) {
            fsync(fd);
            close(fd);
        }
    }
}

void TConexaoQDR::Fechar() {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    // A commit still going on ends first (its owner's action runs); its failure is not raised here.
    ConcluiConfirmacaoPendente();
    e.FalhaConfirmacao = nullptr;
    e.Ativa = &e.Principal;
    if (!e.Principal.Conexao) return;
    // The locks and the unit go first: Firebird refuses to detach with transactions open.
    for (auto& t : e.Travas)
        if (t.second.Grupo == 0) Desfazer(t.second.Transacao);
    for (auto& g : e.GruposTravas) Desfazer(g.second.Transacao);
    e.Travas.clear();
    e.GruposTravas.clear();
    LiberarComandos();
    e.Principal.CompetenciaDefinida = 0;
    e.Segunda.CompetenciaDefinida = 0;
    e.Principal.RodadaDefinida = 0;
    e.Segunda.RodadaDefinida = 0;
    ++e.Geracao;
    ++e.GeracaoEstrutura;
    if (e.Unidade) Desfazer(e.Unidade);
    e.Unidade = nullptr;
    e.NivelUnidade = 0;
    for (TLigacao* l : {&e.Segunda, &e.Principal}) {
        if (!l->Conexao) continue;
        try {
            TStatus st;
            l->Conexao->detach(&st);
        } catch (const FbException&) {
            // Already dropped by the server (or the network): only the client's handle is left.
            l->Conexao->release();
        }
        l->Conexao = nullptr;
    }
    e.Banco.clear();
}

bool TConexaoQDR::Aberta() {
    return Estado().Principal.Conexao != nullptr;
}
const std::string& TConexaoQDR::Banco() {
    return Estado().Banco;
}

void TConexaoQDR::SetCredenciais(const std::string& prUsuario, const std::string& prSenha) {
    TEstado& e = Estado();
    e.Usuario = prUsuario;
    e.Senha = prSenha;
    e.CredenciaisDefinidas = true;
}

void TConexaoQDR::IniciarUnidade(bool prAoLado) {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    ExigeConexao();
    if (e.NivelUnidade++ > 0) return;
    e.Unidade = nullptr;
    e.UnidadeFalhou = false;
    e.UnidadeAoLado = prAoLado;
}

void TConexaoQDR::ConfirmarUnidade() {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    if (e.NivelUnidade == 0) throw EDatabaseError("Nenhuma unidade de trabalho aberta");
    if (--e.NivelUnidade > 0) return;
    TStatus st;
    ITransaction* t = e.Unidade;
    e.Unidade = nullptr;
    if (e.UnidadeFalhou) {
        // An inner unit was undone: the whole unit is undone with it.
        if (t) Desfazer(t);
        throw EDatabaseError("A unidade de trabalho foi desfeita por uma falha anterior");
    }
    if (!t) return;  // nothing was written
    try {
        // Commits keep their order: one written beside the commit before waits for it, and goes
        // with it if it failed.
        AguardaConfirmacao();
    } catch (...) {
        Desfazer(t);
        throw;
    }
    try {
        t->commit(&st);
    } catch (const FbException& ex) {
        const EDatabaseError wErro = ErroDe(ex);
        Desfazer(t);
        throw wErro;
    }
}

void TConexaoQDR::ConfirmarUnidadeAoFundo(const std::string& prDescricao, std::function<void()> prConfirmada,
                                          std::function<void()> prDesfeita) {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    if (e.NivelUnidade != 1 || !e.Unidade || e.UnidadeFalhou) {
        // Nested, undone or with nothing written: ends here, as ConfirmarUnidade.
        ConfirmarUnidade();
        if (prConfirmada) prConfirmada();
        return;
    }
    // Commits keep their order: the one before ends first. Had it failed, this unit, written
    // beside it, is undone with it and its owner learns of the failure here.
    ConcluiConfirmacaoPendente();
    if (e.FalhaConfirmacao) {
        --e.NivelUnidade;
        Desfazer(std::exchange(e.Unidade, nullptr));
        std::rethrow_exception(std::exchange(e.FalhaConfirmacao, nullptr));
    }
    TLigacao* const wLivre = e.Ativa == &e.Principal ? &e.Segunda : &e.Principal;
    if (!wLivre->Conexao) {
        try {
            TStatus st;
            wLivre->Conexao = Conectar(st, e.Banco, false);
        } catch (...) {
            // Without a second attachment the commit ends here.
            ConfirmarUnidade();
            if (prConfirmada) prConfirmada();
            return;
        }
    }
    --e.NivelUnidade;
    ITransaction* t = e.Unidade;
    e.Unidade = nullptr;
    e.Ativa = wLivre;
    e.AoConfirmar = std::move(prConfirmada);
    e.AoDesfazer = std::move(prDesfeita);
    e.DescricaoConfirmacao = prDescricao;
    // The task touches only its transaction: the engine's status of a failure goes back to be
    // read here, and the transaction is undone on the task's own thread.
    e.Confirmacao = Paralelo([t]() -> IStatus* {
        TStatus st;
        try {
            t->commit(&st);
            return nullptr;
        } catch (const FbException& ex) {
            IStatus* wFalha = ex.getStatus()->clone();
            Desfazer(t);
            return wFalha;
        }
    });
}

void TConexaoQDR::AguardarConfirmacao() {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    ConcluiConfirmacaoPendente();
    if (const std::exception_ptr wFalha = std::exchange(e.FalhaConfirmacao, nullptr)) std::rethrow_exception(wFalha);
}

bool TConexaoQDR::ConfirmacaoPendente() {
    return Estado().Confirmacao.Pendente();
}

void TConexaoQDR::DesfazerUnidade() {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    if (e.NivelUnidade == 0) return;
    if (--e.NivelUnidade > 0) {
        e.UnidadeFalhou = true;
        return;
    }
    ITransaction* t = e.Unidade;
    e.Unidade = nullptr;
    if (t) Desfazer(t);
}

bool TConexaoQDR::EmUnidade() {
    return Estado().NivelUnidade > 0;
}

uint64_t TConexaoQDR::Geracao() {
    return Estado().Geracao;
}

uint64_t TConexaoQDR::GeracaoEstrutura() {
    return Estado().GeracaoEstrutura;
}

void TConexaoQDR::DescartarComandosSobre(const std::string& prTabela) {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    const std::string wTabela = UpperCase(prTabela);
    if (wTabela.empty()) return;
    for (TLigacao* l : {&e.Principal, &e.Segunda})
        for (auto c = l->Comandos.begin(); c != l->Comandos.end();) {
            const std::string wTexto = UpperCase(c->first);
            bool wNomeia = false;
            for (size_t p = wTexto.find(wTabela); p != std::string::npos && !wNomeia; p = wTexto.find(wTabela, p + 1)) {
                const size_t f = p + wTabela.size();
                wNomeia =
                    (p == 0 || !CaractereDeNome(wTexto[p - 1])) && (f == wTexto.size() || !CaractereDeNome(wTexto[f]));
            }
            if (wNomeia) {
                LiberaComando(c->second);
                c = l->Comandos.erase(c);
            } else {
                ++c;
            }
        }
}

void TConexaoQDR::DefinirRodada(int64_t prRodada, int prTipo) {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    // A new kind with the same id must be set again too.
    if (e.TipoRodada != prTipo) e.Principal.RodadaDefinida = e.Segunda.RodadaDefinida = -1;
    e.Rodada = prRodada;
    e.TipoRodada = prTipo;
}

int TConexaoQDR::TipoRodada() {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    return e.TipoRodada;
}

int64_t TConexaoQDR::Rodada() {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    return e.Rodada;
}

TContadoresBanco TConexaoQDR::Contadores() {
    return Estado().Contadores;
}

struct TCorteComandos::TVigia {
    std::mutex Trava;
    std::condition_variable Fim;
    bool Encerrar = false;
    std::thread Linha;
};

TCorteComandos::TCorteComandos() : FVigia(std::make_unique<TVigia>()) {
    TVigia& v = *FVigia;
    v.Linha = std::thread([&v] {
        std::unique_lock<std::mutex> g(v.Trava);
        while (!v.Fim.wait_for(g, std::chrono::milliseconds(100), [&v] { return v.Encerrar; }))
            if (Interrupcao::Pedida()) CortaComandoEmCurso();
    });
}

TCorteComandos::~TCorteComandos() {
    {
        std::lock_guard<std::mutex> g(FVigia->Trava);
        FVigia->Encerrar = true;
    }
    FVigia->Fim.notify_one();
    FVigia->Linha.join();
}

int TCorteComandos::Cortados() {
    TComandosEmCurso& c = EmCurso();
    std::lock_guard<std::mutex> g(c.Trava);
    return c.Cortados;
}

TUnidadeTrabalho::~TUnidadeTrabalho() {
    if (!FEncerrada) TConexaoQDR::DesfazerUnidade();
}

void TUnidadeTrabalho::Confirmar() {
    FEncerrada = true;
    TConexaoQDR::ConfirmarUnidade();
}

void TUnidadeTrabalho::ConfirmarAoFundo(const std::string& prDescricao, std::function<void()> prConfirmada,
                                        std::function<void()> prDesfeita) {
    FEncerrada = true;
    TConexaoQDR::ConfirmarUnidadeAoFundo(prDescricao, std::move(prConfirmada), std::move(prDesfeita));
}

// ---- statement runner ----

namespace fbinterno {

TResultado Executar(const std::string& prSQL, const std::vector<Variant>* prParametros, int prCompetencia) {
    // A statement a document's builder runs is the data layer's time, not the document's.
    medida_documento::TPausa wForaDoDocumento;
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    ExigeConexao();
    TStatus st;
    // A query runs read-only unless it turned out to write (a procedure or a generator it
    // calls); it is then run again, in a transaction that may write, as every other statement.
    const auto wEscreve = [&](const TLigacao& l) {
        const auto i = l.Comandos.find(prSQL);
        return i != l.Comandos.end() && (!EhConsulta(i->second.Tipo) || i->second.Escreve);
    };
    const auto wConhecido = [&](const TLigacao& l) { return l.Comandos.count(prSQL) > 0; };
    const bool wLeitura = wConhecido(e.Principal) ? !wEscreve(e.Principal)
                          : wConhecido(e.Segunda) ? !wEscreve(e.Segunda)
                                                  : PareceConsulta(prSQL);
    const auto wNaUnidade = [&]() {
        ITransaction* u = nullptr;
        try {
            u = TransacaoDaUnidade(st);
            if (prCompetencia) DefineCompetencia(st, u, prCompetencia);
            return ExecutarEm(st, u, prSQL, prParametros);
        } catch (const FbException& ex) {
            if (!u || !BarradoPelaConfirmacao(ex)) throw ErroDe(ex);
        }
        // The engine undid the statement whole: once the commit holding its rows has ended, it
        // runs again and sees them committed.
        AguardaConfirmacao();
        try {
            return ExecutarEm(st, u, prSQL, prParametros);
        } catch (const FbException& ex) {
            throw ErroDe(ex);
        }
    };
    if (e.NivelUnidade > 0 && (e.Unidade || !wLeitura)) return wNaUnidade();
    ITransaction* t = nullptr;
    const auto wNaTransacao = [&]() {
        if (prCompetencia) DefineCompetencia(st, t, prCompetencia);
        TResultado r = ExecutarEm(st, t, prSQL, prParametros);
        t->commit(&st);
        return r;
    };
    if (wLeitura) {
        // While a unit's commit goes on, a query reads on the other attachment: it sees what
        // was committed, as on the one where the commit is not yet.
        if (!AoLadoDaConfirmacao()) AguardaConfirmacao();
        try {
            t = LeituraMantida(st);
            if (prCompetencia) DefineCompetencia(st, t, prCompetencia);
            return ExecutarEm(st, t, prSQL, prParametros);
        } catch (const FbException& ex) {
            const EDatabaseError wErro = ErroDe(ex);
            EncerraLeitura();
            t = nullptr;
            if (!TCodigosStatus(ex.getStatus()->getErrors()).TemGds({isc_read_only_trans})) throw wErro;
            for (TLigacao* l : {&e.Principal, &e.Segunda}) {
                auto i = l->Comandos.find(prSQL);
                if (i != l->Comandos.end()) i->second.Escreve = true;
            }
        }
    }
    if (e.NivelUnidade > 0) return wNaUnidade();
    AguardaConfirmacao();
    try {
        t = IniciaTransacao(st);
        return wNaTransacao();
    } catch (const FbException& ex) {
        const EDatabaseError wErro = ErroDe(ex);
        Desfazer(t);
        throw wErro;
    }
}

namespace {
// A script of a unit written beside the commit going on that one of that commit's rows turned
// away: undone whole, it runs again once that commit has ended.
struct TScriptBarrado {};

void ExecutarScriptUmaVez(const std::vector<std::string>& prComandos, bool prAoLado) {
    TEstado& e = Estado();
    TStatus st;
    const bool wNaUnidade = e.NivelUnidade > 0;
    ITransaction* t = nullptr;
    // A single statement that fails is undone by the engine alone: no savepoint of its own.
    const bool wSavepoint = wNaUnidade && prComandos.size() > 1;
    size_t i = 0;
    try {
        if (wNaUnidade) t = TransacaoDaUnidade(st);
        if (wSavepoint) {
            ++e.Contadores.Comandos;
            ++e.Contadores.Imediatos;
            e.Ativa->Conexao->execute(&st, t, 0, "savepoint DORVA_SCRIPT", SQL_DIALECT_V6, nullptr, nullptr, nullptr,
                                      nullptr);
        } else if (!wNaUnidade) {
            t = IniciaTransacao(st);
        }
        for (; i < prComandos.size(); ++i) ExecutarSemResultado(st, t, prComandos[i]);
        if (wSavepoint) {
            ++e.Contadores.Comandos;
            ++e.Contadores.Imediatos;
            e.Ativa->Conexao->execute(&st, t, 0, "release savepoint DORVA_SCRIPT", SQL_DIALECT_V6, nullptr, nullptr,
                                      nullptr, nullptr);
        } else if (!wNaUnidade) {
            t->commit(&st);
        }
    } catch (const FbException& ex) {
        const EDatabaseError wErro = ErroDe(ex);
        if (wSavepoint) {
            try {
                TStatus st2;
                e.Ativa->Conexao->execute(&st2, t, 0, "rollback to savepoint DORVA_SCRIPT", SQL_DIALECT_V6, nullptr,
                                          nullptr, nullptr, nullptr);
            } catch (const FbException&) {
                // The unit itself fails next; its own rollback takes care of it.
            }
        } else if (!wNaUnidade) {
            Desfazer(t);
        }
        if (prAoLado && BarradoPelaConfirmacao(ex)) throw TScriptBarrado{};
        throw i < prComandos.size() ? ComComando(wErro, prComandos[i]) : wErro;
    }
}
}  // namespace

void ExecutarScript(const std::vector<std::string>& prComandos) {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    ExigeConexao();
    // In a unit written beside the commit going on, a script goes on beside it as the unit's
    // other statements do (an audit's findings of the next company).
    const bool wAoLado = e.NivelUnidade > 0 && e.UnidadeAoLado && AoLadoDaConfirmacao();
    if (wAoLado) {
        try {
            ExecutarScriptUmaVez(prComandos, true);
            return;
        } catch (const TScriptBarrado&) {
        }
    }
    AguardaConfirmacao();
    ExecutarScriptUmaVez(prComandos, false);
}

std::vector<std::string> ChavePrimaria(const std::string& prTabela) {
    const std::string wSQL =
        "select trim(s.rdb$field_name) from rdb$relation_constraints c "
        "join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name "
        "where c.rdb$constraint_type = 'PRIMARY KEY' and c.rdb$relation_name = ? "
        "order by s.rdb$field_position";
    std::vector<Variant> wParam{Variant(UpperCase(prTabela))};
    TResultado r = Executar(wSQL, &wParam, 0);
    std::vector<std::string> wCampos;
    for (auto& l : r.Linhas) wCampos.push_back(l[0].AsString());
    return wCampos;
}

std::vector<std::string> DividirComandos(const std::string& prTexto) {
    std::vector<std::string> wComandos;
    std::string wAtual;
    auto fecha = [&]() {
        const std::string t = Trim(wAtual);
        if (!t.empty()) wComandos.push_back(t);
        wAtual.clear();
    };
    for (size_t i = 0; i < prTexto.size(); ++i) {
        const char c = prTexto[i];
        if (c == '\'' || c == '"') {
            const size_t fim = prTexto.find(c, i + 1);
            const size_t ate = fim == std::string::npos ? prTexto.size() : fim + 1;
            wAtual.append(prTexto, i, ate - i);
            i = ate - 1;
        } else if (c == '-' && i + 1 < prTexto.size() && prTexto[i + 1] == '-') {
            const size_t fim = prTexto.find('\n', i);
            i = fim == std::string::npos ? prTexto.size() : fim;
            wAtual += '\n';
        } else if (c == '/' && i + 1 < prTexto.size() && prTexto[i + 1] == '*') {
            const size_t fim = prTexto.find("*/", i + 2);
            i = fim == std::string::npos ? prTexto.size() : fim + 1;
            wAtual += ' ';
        } else if (c == ';') {
            fecha();
        } else {
            wAtual += c;
        }
    }
    fecha();
    return wComandos;
}

EDatabaseError ErroDoBanco(const intptr_t* prVetor, const std::string& prPrefixo) {
    const TCodigosStatus wCodigos(prVetor);
    const TFalha wFalha = ClassificarFalha(wCodigos);
    const std::string wDetalhe = TextoDoVetor(prVetor);
    const int wCodigo = wCodigos.Gds.empty() ? 0 : static_cast<int>(wCodigos.Gds.front());
    return EDatabaseError(prPrefixo + FraseDaFalha(wFalha) + "\nDetalhe do banco de dados: " + wDetalhe, wCodigo,
                          wFalha, wDetalhe);
}

// ---- lock rows ----

bool AninharTrava(const std::string& prRecurso, uint64_t& prGeracao) {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    auto i = e.Travas.find(prRecurso);
    if (i == e.Travas.end()) return false;
    ++i->second.Nivel;
    prGeracao = e.Geracao;
    return true;
}

TTentativaTrava TentarTrava(const std::string& prRecurso, int prSegundos, uint64_t& prGeracao) {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    ExigeConexao();
    AguardaConfirmacao();
    // Waits for another holder up to the time-out, and sees what was committed before each
    // statement: a holder that committed (instead of rolling back) shows as a conflict.
    std::vector<unsigned char> wTPB = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version};
    if (prSegundos > 0) {
        wTPB.push_back(isc_tpb_wait);
        wTPB.push_back(isc_tpb_lock_timeout);
        wTPB.push_back(4);
        for (int i = 0; i < 4; ++i) wTPB.push_back(static_cast<unsigned char>((prSegundos >> (8 * i)) & 0xFF));
    } else {
        wTPB.push_back(isc_tpb_nowait);
    }
    static const char* const cSQL =
        "update or insert into KRH_TRAVAS (BDRECURSO, BDINICIO, BDUSUARIO, BDPROCESSO) "
        "values (?, current_timestamp, current_user, ?) matching (BDRECURSO)";
    const std::vector<Variant> wParametros{Variant(prRecurso), Variant(static_cast<int>(getpid()))};
    TStatus st;
    ITransaction* t = nullptr;
    try {
        ++e.Contadores.Transacoes;
        t = e.Ativa->Conexao->startTransaction(&st, static_cast<unsigned>(wTPB.size()), wTPB.data());
        ExecutarEm(st, t, cSQL, &wParametros);
    } catch (const FbException& ex) {
        const TCodigosStatus wCodigos(ex.getStatus()->getErrors());
        const EDatabaseError wErro = ErroDe(ex);
        Desfazer(t);
        if (wCodigos.TemGds({isc_lock_timeout}) || (prSegundos <= 0 && wCodigos.TemGds({isc_lock_conflict})))
            return TTentativaTrava::Ocupada;
        if (wCodigos.TemGds({isc_update_conflict, isc_deadlock, isc_unique_key_violation, isc_no_dup}))
            return TTentativaTrava::Repetir;
        throw wErro;
    }
    e.Travas[prRecurso] = TTravaMantida{t, 1};
    prGeracao = e.Geracao;
    return TTentativaTrava::Obtida;
}

void LiberarTrava(const std::string& prRecurso, uint64_t prGeracao) noexcept {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    if (prGeracao != e.Geracao) return;
    auto i = e.Travas.find(prRecurso);
    if (i == e.Travas.end() || --i->second.Nivel > 0) return;
    ConcluiConfirmacaoPendente();
    ITransaction* t = i->second.Transacao;
    const uint64_t wGrupo = i->second.Grupo;
    e.Travas.erase(i);
    if (wGrupo != 0) {
        // A row of a group stays written until the last of the group goes: one row of a
        // transaction cannot be rolled back alone.
        auto g = e.GruposTravas.find(wGrupo);
        if (g == e.GruposTravas.end() || --g->second.Recursos > 0) return;
        e.GruposTravas.erase(g);
    }
    Desfazer(t);
}

TTentativaTrava TentarTravaNoGrupo(const std::string& prRecurso, uint64_t& prGrupo, uint64_t& prGeracao) {
    TEstado& e = Estado();
    std::lock_guard<std::recursive_mutex> wTrava(e.Trava);
    ExigeConexao();
    AguardaConfirmacao();
    static const unsigned char cTPB[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                         isc_tpb_nowait};
    static const char* const cSQL =
        "update or insert into KRH_TRAVAS (BDRECURSO, BDINICIO, BDUSUARIO, BDPROCESSO) "
        "values (?, current_timestamp, current_user, ?) matching (BDRECURSO)";
    const std::vector<Variant> wParametros{Variant(prRecurso), Variant(static_cast<int>(getpid()))};
    TStatus st;
    auto g = e.GruposTravas.find(prGrupo);
    const bool wNovo = g == e.GruposTravas.end();
    ITransaction* t = wNovo ? nullptr : g->second.Transacao;
    // A commit handed to a task thread moves the run to the other attachment; the group's
    // transaction stays on its own, where its next row must go. None is pending now
    // (AguardaConfirmacao above), so either attachment is free.
    TLigacao* const wAtiva = e.Ativa;
    TAoSair wVolta([&e, wAtiva] { e.Ativa = wAtiva; });
    if (!wNovo && g->second.Ligacao) e.Ativa = g->second.Ligacao;
    try {
        if (wNovo) {
            ++e.Contadores.Transacoes;
            t = e.Ativa->Conexao->startTransaction(&st, sizeof cTPB, cTPB);
        }
        ExecutarEm(st, t, cSQL, &wParametros);
    } catch (const FbException& ex) {
        const TCodigosStatus wCodigos(ex.getStatus()->getErrors());
        const EDatabaseError wErro = ErroDe(ex);
        // A failed statement leaves the group's transaction and its rows as they were; a
        // transaction started for this try only goes.
        if (wNovo) Desfazer(t);
        if (wCodigos.TemGds({isc_lock_conflict, isc_lock_timeout, isc_update_conflict, isc_deadlock,
                             isc_unique_key_violation, isc_no_dup}))
            return TTentativaTrava::Ocupada;
        throw wErro;
    }
    if (wNovo) {
        prGrupo = e.ProximoGrupo++;
        g = e.GruposTravas.emplace(prGrupo, TGrupoTravas{t, e.Ativa, 0}).first;
    }
    ++g->second.Recursos;
    e.Travas[prRecurso] = TTravaMantida{t, 1, prGrupo};
    prGeracao = e.Geracao;
    return TTentativaTrava::Obtida;
}

}  // namespace fbinterno
