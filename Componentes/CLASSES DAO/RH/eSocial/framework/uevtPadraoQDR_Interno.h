// Helpers shared by the generator base's own files: reading of the comma-separated company
// lists and text references its queries receive (so that such a list never carries SQL of its
// own into a statement), and the reading of form controls.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "VCL/SysUtils.h"

// "1, 2, 3" to its codes; raises Exception (prOperacao: ...) on an item that is not a number.
inline std::vector<int> CodigosDaLista(const std::string& prLista, const std::string& prOperacao) {
    std::vector<int> wCodigos;
    std::stringstream wTexto(prLista);
    std::string wItem;
    while (std::getline(wTexto, wItem, ',')) {
        wItem = Trim(wItem);
        if (wItem.empty()) continue;
        int wCodigo = 0;
        if (!TryStrToInt(wItem, wCodigo)) throw Exception(prOperacao + ": código de empresa inválido: " + wItem);
        wCodigos.push_back(wCodigo);
    }
    return wCodigos;
}

// A YYYYMM reference given as text; raises Exception when it is not a number.
inline int ReferenciaDoTexto(const std::string& prRef, const std::string& prOperacao) {
    int wRef = 0;
    if (!TryStrToInt(Trim(prRef), wRef)) throw Exception(prOperacao + ": referência inválida: " + prRef);
    return wRef;
}

// Event rows stored on this thread by every generator object (each GravarXMLBanco that
// ended): an event's storing that stored others (its follow-ups) is known by it.
int& EventosGravadosNaThread();

// The CPF and registration number (trimmed) of the worker whose event's commit goes on beside
// this thread's run, whichever generator object handed it over: the next worker of the same
// CPF or registration number waits for it.
struct TColaboradorConfirmando {
    std::string Cpf;
    std::string Matricula;
};
TColaboradorConfirmando& ColaboradorConfirmandoNaThread();

class TComponent;
// The control kinds whose values the change detection remembers (edit, masked edit, check
// box, combo box, radio group, memo, and classes derived from them).
bool EhControleSuportado(TComponent* prComponente);
// The value text of a form control: its text, "TRUE"/"FALSE" of a check box, the item index
// of a combo box or radio group, the memo's lines, a helper component's stored value. False
// for any other class. Kept in a unit of its own: the platform's control and dialog headers
// cannot be included together.
bool LerValorControle(TComponent* prComponente, std::string& prValor);
// Marks the eSocial images of a registration form: "imESO..." required (bitmap
// "eSocial_colorido"), "imESF..." optional ("eSocial_cinza"), each sized 10 by 10.
void MarcaImagensESocial(TComponent* prForm);
