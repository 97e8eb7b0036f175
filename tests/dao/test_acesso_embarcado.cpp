// Embedded access as other processes and users meet it: the host program refused a database
// this process holds, an ordinary user's read-only file and folder, a lock folder it cannot
// write, and the per-user lock folder that lets it work where /tmp/firebird is the firebird
// user's. An ordinary user is "nobody" (run through setpriv) when the tests run as root.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "BancoDAO.h"
#include "ExecucaoTeste.h"
#include "QDRPackagesComponents/uPastaTravasFirebird.h"

namespace {

namespace fs = std::filesystem;

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

// The ordinary user of these runs: this one when it is not root; else nobody, when setpriv and
// nobody exist and nobody can run the host program. Empty with the reason otherwise.
struct TUsuarioComum {
    std::string Prefixo;  // put before the program ("" for this user)
    uid_t Uid = 0;
    gid_t Gid = 0;
    std::string Motivo;  // why there is none
    bool Disponivel() const { return Motivo.empty(); }
};

TUsuarioComum UsuarioComum() {
    TUsuarioComum u;
    if (geteuid() != 0) {
        u.Uid = geteuid();
        u.Gid = getegid();
        return u;
    }
    const passwd* p = getpwnam("nobody");
    if (!p || std::system("command -v setpriv >/dev/null 2>&1") != 0) {
        u.Motivo = "sem o usuário nobody ou sem setpriv";
        return u;
    }
    u.Uid = p->pw_uid;
    u.Gid = p->pw_gid;
    u.Prefixo = "setpriv --reuid=" + std::to_string(u.Uid) + " --regid=" + std::to_string(u.Gid) + " --clear-groups";
    // Usage without arguments exits 2: the build folder must be open to other users.
    if (ExecutaDorva("", u.Prefixo).Codigo != 2)
        u.Motivo = "o usuário nobody não consegue executar " DORVA_EXE " (pasta do build fechada a outros usuários)";
    return u;
}

// A folder of the ordinary user (mode 755 in a folder others can enter).
std::string PastaDoUsuario(const std::string& prBase, const std::string& prNome, const TUsuarioComum& prUsuario) {
    const std::string wPasta = prBase + "/" + prNome;
    fs::create_directories(wPasta);
    chmod(wPasta.c_str(), 0755);
    EXPECT_EQ(chown(wPasta.c_str(), prUsuario.Uid, prUsuario.Gid), 0);
    return wPasta;
}

class AcessoEmbarcado : public BancoDAO {
protected:
    void SetUp() override {
        BancoDAO::SetUp();
        FBase = FPasta + "/usuarios";
        fs::create_directories(FBase);
        chmod(FPasta.c_str(), 0755);
        chmod(FBase.c_str(), 0755);
    }
    std::string FBase;
};

}  // namespace

// This process holds the scratch database: the host program, another process, is refused
// with the sentence of a database in use, and the engine's text as detail.
TEST_F(AcessoEmbarcado, OutroProcessoNaoAbreOBancoQueEsteSegura) {
    ASSERT_TRUE(TConexaoQDR::Aberta());
    const std::string wScript = FPasta + "/outro.sql";
    GravarArquivoTexto(wScript, "insert into TLOG values ('outro processo');\n");
    const std::string wArgs = "db sql " + FArquivo + " " + wScript;
    const TSaidaDorva e = ExecutaDorva(wArgs);
    EXPECT_EQ(e.Codigo, 1) << e.Texto;
    const std::string wFrase = "\": O banco de dados já está aberto por outro programa neste computador";
    EXPECT_TRUE(Contem(e.Texto, "Não foi possível abrir o banco de dados \"" + FArquivo + wFrase)) << e.Texto;
    EXPECT_TRUE(Contem(e.Texto, "veja o README")) << e.Texto;
    EXPECT_TRUE(Contem(e.Texto, "Detalhe do banco de dados: ") && Contem(e.Texto, "Database already opened"))
        << e.Texto;
    TConexaoQDR::Fechar();
    const TSaidaDorva wDepois = ExecutaDorva(wArgs);
    EXPECT_EQ(wDepois.Codigo, 0) << "closed here, the other process opens it: " << wDepois.Texto;
    TConexaoQDR::Abrir(FArquivo);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select count(*) as N from TLOG where BDLINHA = 'outro processo'", eaNone);
    EXPECT_EQ(q->FN("N").AsInteger(), 1);
}

// Root reads and writes any file whatever its mode: these cases run as an ordinary user.
TEST_F(AcessoEmbarcado, UsuarioComumSemPermissaoOuSemPastaDeTravas) {
    const TUsuarioComum u = UsuarioComum();
    if (!u.Disponivel()) GTEST_SKIP() << u.Motivo;
    TConexaoQDR::Fechar();
    const std::string wPasta = PastaDoUsuario(FBase, "banco", u);
    const std::string wSomenteLeitura = wPasta + "/leitura.fdb";
    fs::copy_file(FArquivo, wSomenteLeitura);
    EXPECT_EQ(chown(wSomenteLeitura.c_str(), u.Uid, u.Gid), 0);
    chmod(wSomenteLeitura.c_str(), 0444);
    const std::string wFechada = PastaDoUsuario(FBase, "fechada", u);
    chmod(wFechada.c_str(), 0555);
    const std::string wTravasFechada = PastaDoUsuario(FBase, "travas-fechada", u);
    chmod(wTravasFechada.c_str(), 0555);
    const std::string wTravas = PastaDoUsuario(FBase, "travas", u);
    struct TCaso {
        const char* Id;
        std::string Ambiente;  // FIREBIRD_LOCK of the run ("": unset)
        std::string Args;
        int Codigo;
        const char* Frase;  // "" for a run that works
        const char* Detalhe;
    } const cCasos[] = {
        {"arquivo-somente-leitura", wTravas, "esocial eventos --banco " + wSomenteLeitura, 1,
         "Este usuário não tem permissão para gravar no arquivo do banco de dados ou na pasta dele",
         "no permission for read-write access to database"},
        {"pasta-somente-leitura", wTravas, "db criar " + wFechada + "/novo.fdb", 1,
         "Este usuário não tem permissão para gravar no arquivo do banco de dados ou na pasta dele",
         "Permission denied"},
        {"pasta-de-travas-sem-gravacao", wTravasFechada, "db criar " + wPasta + "/travas.fdb", 1,
         "O Firebird não conseguiu usar a pasta de controle deste usuário", "Permission denied"},
        {"sem-pasta-de-travas-definida", "", "db criar " + wPasta + "/proprio.fdb", 0, "", ""},
    };
    for (const TCaso& c : cCasos) {
        const std::string wAmbiente = c.Ambiente.empty() ? "env -u FIREBIRD_LOCK" : "env FIREBIRD_LOCK=" + c.Ambiente;
        const TSaidaDorva e = ExecutaDorva(c.Args, u.Prefixo + " " + wAmbiente);
        EXPECT_EQ(e.Codigo, c.Codigo) << c.Id << ": " << e.Texto;
        EXPECT_TRUE(Contem(e.Texto, c.Frase)) << c.Id << ": " << e.Texto;
        EXPECT_TRUE(Contem(e.Texto, c.Detalhe)) << c.Id << ": " << e.Texto;
        if (c.Codigo != 0) {
            EXPECT_LT(e.Texto.find(c.Frase), e.Texto.find("Detalhe do banco de dados: ")) << c.Id;
        }
    }
    // Where /tmp/firebird is the firebird user's (Debian), the last run used the user's own folder.
    const std::string wPropria = pastatravas::PastaDoUsuario(u.Uid);
    struct stat wInfo;
    if (lstat(wPropria.c_str(), &wInfo) == 0) {
        EXPECT_EQ(wInfo.st_uid, u.Uid);
        EXPECT_EQ(wInfo.st_mode & 0777, 0700u);
    } else {
        EXPECT_EQ(access(pastatravas::cPastaPadrao, F_OK), 0) << "neither folder is there";
    }
    TConexaoQDR::Abrir(FArquivo);
}

// The choice of the lock folder, case by case (the process's own user cannot be changed here).
TEST(PastaTravasFirebird, SoUsuarioComumSemPastaGravavelNemDefinidaPrecisaDeUmaPropria) {
    struct TCaso {
        const char* Id;
        const char* Definida;
        uid_t Usuario;
        bool PadraoGravavel;
        bool Precisa;
    } const cCasos[] = {
        {"comum-sem-pasta-gravavel", nullptr, 1000, false, true},
        {"definida-vazia-e-como-nao-definida", "", 1000, false, true},
        {"definida-pelo-usuario", "/srv/travas", 1000, false, false},
        {"pasta-padrao-gravavel", nullptr, 1000, true, false},
        {"root-usa-a-padrao", nullptr, 0, false, false},
    };
    for (const TCaso& c : cCasos)
        EXPECT_EQ(pastatravas::PrecisaPastaPropria(c.Definida, c.Usuario, c.PadraoGravavel), c.Precisa) << c.Id;
    EXPECT_EQ(pastatravas::PastaDoUsuario(1000, "/tmp/x"), "/tmp/x/dorva-firebird-1000");
    EXPECT_EQ(pastatravas::PastaDoUsuario(1000), pastatravas::PastaDoUsuario(1000)) << "the same for every process";
}

// The folder is made only this user's; one that another user could enter or made is refused.
TEST(PastaTravasFirebird, PastaPropriaSoDoUsuarioESemAtalho) {
    char wModelo[] = "/tmp/dorva-travas-XXXXXX";
    const std::string wBase = mkdtemp(wModelo);
    const uid_t wEu = geteuid();
    const mode_t wMascara = umask(0077);
    const std::string wNova = wBase + "/nova";
    EXPECT_TRUE(pastatravas::PrepararPastaPropria(wNova, wEu));
    struct stat wInfo;
    ASSERT_EQ(lstat(wNova.c_str(), &wInfo), 0);
    EXPECT_EQ(wInfo.st_mode & 0777, 0700u) << "whatever the umask";
    umask(wMascara);
    EXPECT_TRUE(pastatravas::PrepararPastaPropria(wNova, wEu)) << "already there and this user's";
    const std::string wAberta = wBase + "/aberta";
    fs::create_directories(wAberta);
    chmod(wAberta.c_str(), 0755);
    EXPECT_FALSE(pastatravas::PrepararPastaPropria(wAberta, wEu)) << "others can enter it";
    stat(wAberta.c_str(), &wInfo);
    EXPECT_EQ(wInfo.st_mode & 0777, 0755u) << "left as it was";
    const std::string wAtalho = wBase + "/atalho";
    fs::create_directory_symlink(wNova, wAtalho);
    EXPECT_FALSE(pastatravas::PrepararPastaPropria(wAtalho, wEu)) << "a link to a folder";
    EXPECT_FALSE(pastatravas::PrepararPastaPropria(wNova, wEu + 1)) << "another user's";
    EXPECT_FALSE(pastatravas::PrepararPastaPropria(wBase + "/falta/pasta", wEu)) << "its parent is missing";
    GravarArquivoTexto(wBase + "/arquivo", "x");
    EXPECT_FALSE(pastatravas::PrepararPastaPropria(wBase + "/arquivo", wEu)) << "a file";
    std::error_code ec;
    fs::remove_all(wBase, ec);
}
