// The layouts of the unpacked script package: one folder per previous system under the
// folder "SCRIPTS" beside the host program, with its description file and its scripts
// numbered by a directive line "//$NN". Names are matched without regard to case, as the
// host's file system does.
#pragma once

#include <string>
#include <vector>

namespace LayoutsImportacao {

// The extension of scripts and description files: ".dll" when the marker file
// "UsarScripts_NoFormato_DLL.qdr" is in prPastaPrograma, else ".pas".
std::string cExt(const std::string& prPastaPrograma);

// The entry of prPasta named prNome ignoring case (the path, no trailing "/"); empty when none.
std::string EntradaSemCaixa(const std::string& prPasta, const std::string& prNome);

struct TLayout {
    std::string Nome;   // first line of the description file, else the folder name
    std::string Pasta;  // the layout folder, ending in "/"
};

// Every folder of prPastaPrograma/SCRIPTS, by name.
std::vector<TLayout> Descobrir(const std::string& prPastaPrograma, const std::string& prExt);

// The scripts of a layout in their order: for n = 1, 2, … the first file (by name) holding
// the line "//$" + n with two digits at least; the list stops at the first number no file
// holds. Names without the extension; description and database marker files are skipped.
std::vector<std::string> Scripts(const std::string& prPastaLayout, const std::string& prExt);

// The script file of a listed name (the path), empty when it is gone.
std::string ArquivoScript(const std::string& prPastaLayout, const std::string& prNome, const std::string& prExt);

// The name=value lines of the description file, with the "msg=" notices.
struct TDescricao {
    bool Existe = false;
    std::string Tipo;
    std::vector<std::string> Mensagens;
};
TDescricao LerDescricao(const std::string& prPastaLayout, const std::string& prExt);

// The import kind of a description's "tipo" (exact): "folha" 0, "contabilidade" 1, "dorva" 2,
// "senior", "bma", "questor" 3. Raises Exception with the package's text otherwise.
int TipoImportacao(const std::string& prTipo);

}  // namespace LayoutsImportacao
