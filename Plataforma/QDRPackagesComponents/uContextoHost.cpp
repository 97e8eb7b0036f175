// The host context: defaults, clock, folder mapping and the version file.
#include "uContextoHost.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

#include "../VCL/IniFiles.h"
#include "../VCL/Variant.h"
#include "uConexaoQDR.h"

namespace {

// What says a file is the one read before: its path, and its identity, size and times.
struct TMarcaArquivo {
    // The path takes part because the program folder can be set anew, or move with the open
    // database, while the process runs.
    std::string Caminho;
    bool Existe;
    // Tells a file put in place of the old one under the same name, even when size and
    // modification time agree.
    uint64_t Dispositivo, Inode;
    // The nanoseconds tell apart two writes within one second. The change time also moves when a
    // tool sets the modification time back.
    int64_t Tamanho, Modificado, ModificadoNs, Alterado, AlteradoNs;
    // Compares every field, so a field added here joins the test by itself.
    bool operator==(const TMarcaArquivo&) const = default;
};

std::string TextoData(TDateTime prData) {
    int wAno = 0, wMes = 0, wDia = 0;
    DecodeDate(prData, wAno, wMes, wDia);
    char wBuf[16];
    std::snprintf(wBuf, sizeof wBuf, "%02d/%02d/%04d", wDia, wMes, wAno);
    return wBuf;
}

// Replace-all ignoring ASCII case (the placeholders are ASCII).
std::string TrocaSemCaixa(const std::string& prTexto, const std::string& prDe, const std::string& prPara) {
    // Matches are looked up in the upper-cased copy but cut from prTexto by the same offsets,
    // which holds only while both have the same length. prDe must not be empty, since the search
    // advances by its length.
    const std::string wTextoMai = UpperCase(prTexto);
    const std::string wDeMai = UpperCase(prDe);
    if (wTextoMai.size() != prTexto.size()) {
        // Upper-casing changed byte lengths (some accented letter); fall back to exact search.
        std::string r = prTexto;
        // Resumes after the inserted text, so a replacement that contains prDe is not replaced
        // again.
        for (size_t p = r.find(prDe); p != std::string::npos; p = r.find(prDe, p + prPara.size()))
            r.replace(p, prDe.size(), prPara);
        return r;
    }
    std::string r;
    size_t wInicio = 0;
    for (size_t p = wTextoMai.find(wDeMai); p != std::string::npos; p = wTextoMai.find(wDeMai, wInicio)) {
        // Copies the stretch between matches from the original, which keeps its own case.
        r.append(prTexto, wInicio, p - wInicio);
        r += prPara;
        wInicio = p + prDe.size();
    }
    r.append(prTexto, wInicio, std::string::npos);
    return r;
}

std::string TrocaBarras(std::string prCaminho) {
    for (char& c : prCaminho)
        if (c == '\\') c = '/';
    return prCaminho;
}

// The callers append the result to a folder that already ends with "/", so "\x\y" must lose its
// first bar. A path of bars alone gives an empty text.
std::string SemBarrasIniciais(const std::string& prCaminho) {
    size_t i = 0;
    while (i < prCaminho.size() && (prCaminho[i] == '/' || prCaminho[i] == '\\')) ++i;
    return prCaminho.substr(i);
}

}  // namespace

// The date comes from the clock in force at construction. That is why Redefinir goes back to the
// real clock before it builds the new context.
TContextoHost::TContextoHost() {
    WP_DATA_ATUAL = TextoData(Date());
}

TContextoHost& TContextoHost::Atual() {
    static TContextoHost wContexto;
    return wContexto;
}

void TContextoHost::Redefinir() {
    ::SetRelogio({});
    *this = TContextoHost();
}

// Reads the process-wide clock. FRelogio is only the context's copy of it, kept so that TGuarda
// can install it again.
TDateTime TContextoHost::Agora() const {
    return Now();
}

TDateTime TContextoHost::Hoje() const {
    return Date();
}

void TContextoHost::FixarRelogio(TDateTime prAgora) {
    // This is the member SetRelogio, not the global one, so WP_DATA_ATUAL moves to the fixed day
    // as well.
    SetRelogio([prAgora] { return prAgora; });
}

void TContextoHost::SetRelogio(std::function<TDateTime()> prRelogio) {
    FRelogio = std::move(prRelogio);
    ::SetRelogio(FRelogio);
    // Must follow the installation of the new clock, or the text would still show the old clock's
    // day.
    WP_DATA_ATUAL = TextoData(Date());
}

// An empty function means real time. Unlike Redefinir, the other fields keep their values, except
// WP_DATA_ATUAL, which becomes today.
void TContextoHost::RelogioReal() {
    SetRelogio({});
}

TDateTime TContextoHost::DataAtual() const {
    try {
        return DateOf(Variant(WP_DATA_ATUAL).AsDateTime());
    } catch (const Exception&) {
        return 0;
    }
}

// Worked out at each call, so the folder follows the database that is open: with "/dados/x.fdb"
// open, "programa" gives "/dados/programa/".
std::string TContextoHost::PastaPadrao(const std::string& prNome) const {
    std::string wBase;
    if (TConexaoQDR::Aberta()) {
        const std::string& wBanco = TConexaoQDR::Banco();
        // A server path ("host:/x" or "host/port:/x") has no folder here.
        const bool wRemoto = wBanco.find(':') != std::string::npos && wBanco[0] != '/';
        if (!wRemoto) wBase = ExtractFilePath(wBanco);
    }
    // Reached with no database open, with a server path, or with a database path that has no
    // folder part.
    if (wBase.empty()) {
        std::error_code ec;
        wBase = std::filesystem::current_path(ec).string();
    }
    return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(wBase) + prNome);
}

std::string TContextoHost::PastaUnidadeC() const {
    // The setter keeps the folder as given. The final "/" is added at each read, so callers can
    // append a name directly.
    return FPastaUnidadeC.empty() ? PastaPadrao("unidade_c") : IncludeTrailingPathDelimiter(FPastaUnidadeC);
}

std::string TContextoHost::PastaPrograma() const {
    return FPastaPrograma.empty() ? PastaPadrao("programa") : IncludeTrailingPathDelimiter(FPastaPrograma);
}

std::string TContextoHost::PastaArquivosProjeto() const {
    return FPastaArquivosProjeto.empty() ? PastaPadrao("projeto") : IncludeTrailingPathDelimiter(FPastaArquivosProjeto);
}

std::string TContextoHost::CaminhoLocal(const std::string& prCaminho) const {
    // An empty path stays empty instead of becoming the program folder, and the tests below may
    // read the first character.
    if (prCaminho.empty()) return prCaminho;
    // The casts matter: isalpha and toupper are undefined for negative values, which the bytes of
    // accented letters can be where char is signed.
    if (prCaminho.size() >= 2 && std::isalpha(static_cast<unsigned char>(prCaminho[0])) && prCaminho[1] == ':') {
        if (std::toupper(static_cast<unsigned char>(prCaminho[0])) != 'C')
            throw Exception("Unidade " + prCaminho.substr(0, 2) + " não mapeada: " + prCaminho);
        // "c:\x\y" loses "c:" and then the leading bar, giving "x/y" under the folder. "c:x" lands
        // there too, as there is no current folder per drive.
        return PastaUnidadeC() + TrocaBarras(SemBarrasIniciais(prCaminho.substr(2)));
    }
    if (prCaminho[0] == '/') return prCaminho;
    if (prCaminho[0] == '\\') return PastaUnidadeC() + TrocaBarras(SemBarrasIniciais(prCaminho));
    return PastaPrograma() + TrocaBarras(prCaminho);
}

std::string TContextoHost::VersaoProduto() const {
    // Every event's header asks it: the file is read again only when it is another file or has
    // changed since the last read (its size or times), not once an event.
    const std::string wArquivo = ArquivoPrograma("dorva.ver");
    struct stat wEstado {};
    // A missing file gets a mark of zeros, so the default version is remembered too until the file
    // appears.
    const bool wExiste = stat(wArquivo.c_str(), &wEstado) == 0;
    TMarcaArquivo wMarca{wArquivo,
                         wExiste,
                         wExiste ? wEstado.st_dev : 0,
                         wExiste ? wEstado.st_ino : 0,
                         wExiste ? wEstado.st_size : 0,
                         wExiste ? wEstado.st_mtim.tv_sec : 0,
                         wExiste ? wEstado.st_mtim.tv_nsec : 0,
                         wExiste ? wEstado.st_ctim.tv_sec : 0,
                         wExiste ? wEstado.st_ctim.tv_nsec : 0};
    static std::mutex sTrava;
    static std::optional<std::pair<TMarcaArquivo, std::string>> sLida;
    {
        // Held only to compare and copy. The file is read outside it, so two threads may both
        // read, which costs time but not correctness.
        std::lock_guard<std::mutex> wTrava(sTrava);
        if (sLida && sLida->first == wMarca) return sLida->second;
    }
    // The mark was taken before this read. If the file changes in between, the stored mark is the
    // older one and the next call reads again.
    const TIniFile wIni(wArquivo);
    std::string wVersao = wIni.ReadString("Version", "Version", "1.16.16.0");
    std::lock_guard<std::mutex> wTrava(sTrava);
    sLida.emplace(std::move(wMarca), wVersao);
    return wVersao;
}

std::string TContextoHost::SubstituiNomeSistema(const std::string& prTexto) const {
    // The longer placeholder first: "#SISTEMA#" is not a part of it, but keep the order explicit.
    return TrocaSemCaixa(TrocaSemCaixa(prTexto, "#SISTEMAESR#", NomeProdutoESocial), "#SISTEMA#", NomeProduto);
}

// Copies the whole context, FRelogio included. Nested guards must end in reverse order of
// creation, as scopes do, for the outermost state to come back.
TContextoHost::TGuarda::TGuarda() : FSalvo(std::make_unique<TContextoHost>(TContextoHost::Atual())) {}

TContextoHost::TGuarda::~TGuarda() {
    // Assigning the context does not touch the process-wide clock, so that is installed
    // separately. The global function is used because the member would overwrite the restored
    // WP_DATA_ATUAL with the clock's day.
    TContextoHost::Atual() = *FSalvo;
    ::SetRelogio(FSalvo->FRelogio);
}

bool IsProjectDebug() {
    return ContextoHost().ProjectDebug;
}

bool IsServicoDorvaConsole() {
    return ContextoHost().ServicoDorvaConsole;
}

bool EstaImportandoConcorrentes() {
    return ContextoHost().ImportandoConcorrentes;
}

// Changes the flag alone. TipoImportacaoConcorrentes stays as it was.
void SetEstaImportandoConcorrentes(bool prImportando) {
    ContextoHost().ImportandoConcorrentes = prImportando;
}

void SalvaTextoArquivoProjeto(const std::string& prTexto, const std::string& prNome) {
    // The name is appended to the folder as it stands, so bars, a drive colon and the two folder
    // names "." and ".." are refused before anything is created.
    const bool wInvalido =
        Trim(prNome).empty() || prNome == "." || prNome == ".." || prNome.find_first_of("/\\:") != std::string::npos;
    if (wInvalido) throw Exception("SalvaTextoArquivoProjeto: Nome de arquivo inválido: \"" + prNome + "\"");
    const std::string wPasta = ContextoHost().PastaArquivosProjeto();
    if (!ForceDirectories(wPasta))
        throw Exception("SalvaTextoArquivoProjeto: Não foi possível criar a pasta \"" + wPasta + "\"");
    GravarArquivoTexto(wPasta + prNome, prTexto);
}
