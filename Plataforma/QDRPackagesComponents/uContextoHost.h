// The host's globals of the current context (company, user, month, date, installation),
// its run modes, the clock the module reads and the folders that stand in for drive C:, the
// host program's folder and the project-files folder. The host program fills it at start-up;
// a test sets what it needs and restores the rest with TContextoHost::TGuarda.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "../VCL/SysUtils.h"

class TContextoHost {
public:
    TContextoHost();
    // The one context of the process.
    static TContextoHost& Atual();
    // Back to the defaults below, real clock, folders beside the database.
    void Redefinir();

    // Current company, user, reference month (YYYYMM), date as the host shows it
    // ("dd/mm/yyyy") and the installation's personalisation code.
    int WP_EMPRESA = 0;
    int WP_CODIGOUSUARIO = 0;
    int WP_REFERENCIA = 0;
    std::string WP_DATA_ATUAL;
    int WP_PERSONALIZACAO_CODIGO = 0;

    // An import from other systems is running (the findings manager then writes nothing),
    // and the kind of that import (0 payroll, 1 accounting, 2 the product itself, 3 others).
    bool ImportandoConcorrentes = false;
    int TipoImportacaoConcorrentes = 0;
    // Developer installation: debug copies of documents and traces.
    bool ProjectDebug = false;
    // Running as the host's service (no one to answer a dialog), and as its console service.
    bool ServicoDorva = false;
    bool ServicoDorvaConsole = false;
    // Process-kind character of the current process context; "." marks automation.
    char TipoProcesso = ' ';
    // Code of the running system, as stored in BDCODSIS.
    int CodigoSistema = 1;
    // What "#SISTEMA#" and the eSocial version placeholder "#SISTEMAESR#" become.
    std::string NomeProduto = "Dorva";
    std::string NomeProdutoESocial = "Dorva";

    // True when no one can answer a dialog: a service run of either kind.
    bool SemInteracao() const { return ServicoDorva || ServicoDorvaConsole; }

    // The clock. Fixing it (or giving a clock function) also sets WP_DATA_ATUAL to its day;
    // set WP_DATA_ATUAL afterwards when a test needs them to differ.
    TDateTime Agora() const;
    TDateTime Hoje() const;
    void FixarRelogio(TDateTime prAgora);
    void SetRelogio(std::function<TDateTime()> prRelogio);
    void RelogioReal();
    // WP_DATA_ATUAL read as a date; 0 when it is not one.
    TDateTime DataAtual() const;

    // Folders. Unset, they lie beside the open database ("unidade_c", "programa", "projeto");
    // with no database open, in the working folder. Each answer ends with "/".
    void SetPastaUnidadeC(const std::string& prPasta) { FPastaUnidadeC = prPasta; }
    void SetPastaPrograma(const std::string& prPasta) { FPastaPrograma = prPasta; }
    void SetPastaArquivosProjeto(const std::string& prPasta) { FPastaArquivosProjeto = prPasta; }
    std::string PastaUnidadeC() const;
    std::string PastaPrograma() const;
    std::string PastaArquivosProjeto() const;

    // A Windows path of the module made local: "c:\x\y" (drive letter in either case) lies
    // under PastaUnidadeC, "\x" under it too, a relative "x\y" under PastaPrograma, and "\"
    // becomes "/". A POSIX absolute path is kept. Other drive letters raise Exception.
    std::string CaminhoLocal(const std::string& prCaminho) const;
    // prNome beside the host program.
    std::string ArquivoPrograma(const std::string& prNome) const { return CaminhoLocal(prNome); }

    // Product version: key "Version" of section "Version" of "dorva.ver" beside the host
    // program, "1.16.16.0" when the file or the key is missing.
    std::string VersaoProduto() const;
    // The text with "#SISTEMAESR#" and "#SISTEMA#" (any case) replaced by the product names.
    std::string SubstituiNomeSistema(const std::string& prTexto) const;

    // Saves the context on creation and puts it back (clock included) when it goes.
    class TGuarda {
    public:
        TGuarda();
        ~TGuarda();
        TGuarda(const TGuarda&) = delete;
        TGuarda& operator=(const TGuarda&) = delete;

    private:
        std::unique_ptr<TContextoHost> FSalvo;
    };

private:
    std::string PastaPadrao(const std::string& prNome) const;
    std::function<TDateTime()> FRelogio;  // empty: real time
    std::string FPastaUnidadeC;
    std::string FPastaPrograma;
    std::string FPastaArquivosProjeto;
};

inline TContextoHost& ContextoHost() {
    return TContextoHost::Atual();
}

// The host's free functions over the context.
bool IsProjectDebug();
bool IsServicoDorvaConsole();
bool EstaImportandoConcorrentes();
void SetEstaImportandoConcorrentes(bool prImportando);
// Writes prTexto (UTF-8) as prNome in the project-files folder, creating the folder. prNome
// must be a plain file name; anything with a folder part raises Exception.
void SalvaTextoArquivoProjeto(const std::string& prTexto, const std::string& prNome);
