// Real event documents for the schema-check tests (the golden files of the binding suites, in
// both layouts, and the edits that break them) and a private copy of the schema folder.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Text of tests/<prSuite>/golden/<prNome>.
std::string Golden(const std::string& prSuite, const std::string& prNome);
// The document moved into layout S-1.3 by renaming its namespace, for the kinds whose golden
// files exist in S-1.2 only (their groups are the same in both layouts).
std::string NoLeiaute13(const std::string& prXML);
// prXML with its single occurrence of prDe replaced; throws when prDe is absent or repeated, so
// that a case never checks an untouched or ambiguously edited document.
std::string Trocar(const std::string& prXML, const std::string& prDe, const std::string& prPara);
// Every golden file of the binding suites (tests/esocial_bindings*/golden/*.xml) as
// (suite/file, text), plus the S-1.2-only ones moved into S-1.3.
std::vector<std::pair<std::string, std::string>> GoldensDosVinculos();

// A copy of the repository's schema folder in a temporary folder of its own, removed on
// destruction: its paths are new to the process's schema cache.
class TCopiaEsquemas {
public:
    TCopiaEsquemas();
    ~TCopiaEsquemas();
    TCopiaEsquemas(const TCopiaEsquemas&) = delete;
    TCopiaEsquemas& operator=(const TCopiaEsquemas&) = delete;
    const std::string& Pasta() const { return FPasta; }

private:
    std::string FPasta;
};
