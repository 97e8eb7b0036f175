// The import form's association menu: each entry opens its mapping form on the layout's rows.
#include "ufrImportacaoConcorrentes.h"
#include "ufrMapeamentoCodigos.h"

// Each handler passes AbreMapeamentoCodigos its own mapping kind, the layout text read from
// cbLayout at the moment of the click, and the user it was given. The handlers differ only in that
// kind and keep no state of their own between clicks.
void TfrImportacaoConcorrentes::Resciso1Click(const TUsuarioMapeamento& prUsuario) {
    AbreMapeamentoCodigos(this, TTipoMapeamentoCodigos::Rescisao, cbLayout->Text(), prUsuario);
}

void TfrImportacaoConcorrentes::Situao1Click(const TUsuarioMapeamento& prUsuario) {
    AbreMapeamentoCodigos(this, TTipoMapeamentoCodigos::Situacao, cbLayout->Text(), prUsuario);
}

void TfrImportacaoConcorrentes::Sindicatofuncionrios1Click(const TUsuarioMapeamento& prUsuario) {
    AbreMapeamentoCodigos(this, TTipoMapeamentoCodigos::Sindicato, cbLayout->Text(), prUsuario);
}

void TfrImportacaoConcorrentes::Itinerriosfuncionrios1Click(const TUsuarioMapeamento& prUsuario) {
    AbreMapeamentoCodigos(this, TTipoMapeamentoCodigos::Itinerario, cbLayout->Text(), prUsuario);
}
