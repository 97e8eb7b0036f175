// The registration fields behind the elements of the eSocial documents, named as the clerk
// knows them in the registration screens, for the findings of the schema check.
#pragma once

#include <string>

// The label of the field element prElemento holds ("CPF do colaborador" for cpfTrab); an
// element several groups share is told apart by its parent group prPai (dtNascto of a
// dependant). "" when the element has no label.
std::string RotuloCampoeSocial(const std::string& prElemento, const std::string& prPai = "");
