// Fixture of the pay-item table event tests.
#include "S1010Teste.h"

#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"

// Prepares the database for the S-1010 tests and gives them shorthand for what they repeat. A test
// registers pay items with RubricaUsada, takes a generator from Gerador, runs it and reads the
// stored events with Linhas; IntegraTodos then turns those events into sent ones, so that a
// further run meets them as such. The helpers share no state in memory: they work together through
// the database, and rows written by one are what the next one sees.
void TesteS1010::SetUp() {
    TesteComContexto::SetUp();
    ContextoHost().WP_CODIGOUSUARIO = 7;
    Empresa(1).Criar();
    Faseamento(1).Criar();
    Executar("insert into KRH_ESOCIAL_TINCID_IRRF (BDCODIRRF, BDDESCIRRF, BDDESCAUXIRRF) values ('11', 'Mensal', '')");
}

// The generator has no owner component, so the returned pointer is what frees it. The event date
// is the first day of the month: 202403 becomes 2024-03-01.
std::unique_ptr<TevtTabRubricaDorva> TesteS1010::Gerador(int prCodEmp, int prRef) {
    auto g = std::make_unique<TevtTabRubricaDorva>(nullptr);
    g->SetCodigoEmpresa(prCodEmp);
    g->SetDataEvento(Mes(prRef));
    return g;
}

std::vector<TLinhaRubrica> TesteS1010::Linhas(int prCodEmp) {
    auto q = Consulta(
        "select ARQ.*, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ left join KRH_ESOCIAL_TARQUIVO_XML XML on "
        "XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODEMP = ? and ARQ.BDCODTIPO = 3 "
        "order by ARQ.BDCODIGO",
        {Variant(prCodEmp)});
    std::vector<TLinhaRubrica> w;
    for (q->First(); !q->Eof(); q->Next()) {
        TLinhaRubrica l;
        l.Codigo = q->FN("BDCODIGO").AsInteger();
        l.Status = q->FN("BDSTATUS").AsInteger();
        l.Chave = q->FN("BDCHAVE").AsString();
        l.Referencia = q->FN("BDREFARQ").AsInteger();
        l.CodVer = q->FN("BDCODVER").AsInteger();
        // The left join gives a null XML for an event without a stored document; it is read as an
        // empty text and not handed to the unpacking.
        l.Documento = q->FN("BDXML").IsNull() ? std::string() : UnZipBlob(q->FN("BDXML").AsString());
        w.push_back(l);
    }
    return w;
}

void TesteS1010::RubricaUsada(int prCodVer, int prRefVer, int prRefUso, const std::string& prClasse) {
    Rubrica(prCodVer).Classe(prClasse).Descricao("RUBRICA " + std::to_string(prCodVer)).Criar();
    VigenciaRubrica(prCodVer, prRefVer).Criar();
    // Gives the item nature 1000. A test that needs another nature calls Natureza afterwards, or
    // the item would be left with this one.
    Natureza(prCodVer, 1000, "Salário");
    if (prRefUso > 0)
        Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (1, 100, ?, ?)",
                 {Variant(prRefUso), Variant(prCodVer)});
}

void TesteS1010::Natureza(int prCodVer, int prNatureza, const std::string& prDescricao) {
    // A nature that already exists keeps its description; prDescricao counts only when the row is
    // created here.
    if (Valor("select count(*) from KRH_BASE_TRUBRICAESOCIAL where BDCHAVE = ?", {Variant(prNatureza)}).AsInteger() ==
        0)
        Executar("insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (?, ?)",
                 {Variant(prNatureza), Variant(prDescricao)});
    Executar("update or insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (?, ?)",
             {Variant(prCodVer), Variant(prNatureza)});
}

void TesteS1010::IntegraTodos(int prCodEmp) {
    Executar(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.2.0000000000000000001' where BDCODEMP = ? "
        "and BDCODTIPO = 3",
        {Variant(prCodEmp)});
}

std::string TesteS1010::Elemento(const std::string& prXML, const std::string& prTag) {
    const std::string wAbre = "<" + prTag + ">", wFecha = "</" + prTag + ">";
    // For "<codRubr>10</codRubr>" p is 0, the opening tag takes 9 characters and q is 11, so 11 -
    // 0 - 9 = 2 characters are returned: "10". An element written with attributes is not found,
    // since the search includes the closing bracket.
    const size_t p = prXML.find(wAbre);
    if (p == std::string::npos) return "";
    const size_t q = prXML.find(wFecha, p);
    return prXML.substr(p + wAbre.size(), q - p - wAbre.size());
}

void TesteS1010::MarcadorLeiaute12(bool prExiste) {
    const std::string wArquivo = ContextoHost().CaminhoLocal("c:\\layout_1_2.qdr");
    if (prExiste) {
        // The folder is created first, because the file cannot be written into a path that does
        // not exist.
        ForceDirectories(ExtractFilePath(wArquivo));
        GravarArquivoTexto(wArquivo, "");
    } else {
        DeleteFile(wArquivo);
    }
}
