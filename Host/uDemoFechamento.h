// The demo's closing of the month: the S-1299 of the payroll month, whose movement indicators
// follow the remuneration and payment events the demo stored before it.
#pragma once

#include <string>

// Generates the company's S-1299 of prReferencia (YYYYMM) and gives its summary line, with the
// indicators the stored closing carries.
std::string DemoFechamento(int prEmpresa, int prReferencia);
