// What the payments of a worker (S-1210) ask besides the payroll rows: whether a casual-worker
// calculation is a profit share, whether a category has an employment bond, and the worker's
// alimony beneficiaries.
#pragma once

#include <string>

namespace verbas {

// A casual-worker calculation (payroll kind "FA") of calculation type 1 is a profit share.
bool GetIsPLR(const std::string& prTipo, const std::string& prCodTCA);

// False for the eSocial categories without employment bond (401, 701, 711, 712, 721, 722, 723,
// 741, 751, 761, 771, 781, 901, 902, 903), true for every other.
bool FTrabalhadorComVinculo(int prCategoria);

// BDCODCTP of the alimony of worker prColaborador of company prEmpresa paid to the beneficiary
// of CPF prCpfBenef (digits or mask), in the worker's latest alimony month; 0 when there is
// none. Raises on a database failure.
int fGetCodCTPpenAlim(int prEmpresa, int prColaborador, const std::string& prCpfBenef);

// Whether the worker has an alimony beneficiary. Raises on a database failure.
bool GetPensaoAlimenticia(int prEmpresa, int prColaborador);

}  // namespace verbas
