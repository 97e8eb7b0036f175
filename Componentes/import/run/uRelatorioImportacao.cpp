// Counts and summary texts of an import run.
#include "uRelatorioImportacao.h"

#include <cmath>
#include <filesystem>

#include "ModuloEnlace/uControleNomeSistema.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "VCL/Variant.h"

namespace RelatorioImportacao {

namespace {

int Conta(const std::string& prSQL) {
    TSQLMGRPool q;
    q->CommandText(prSQL, eaNone);
    return q->IsEmpty() ? 0 : q->GetInstanceFactory()->Fields(0).AsInteger();
}

std::string Milhares(uint64_t prValor) {
    std::string s = std::to_string(prValor), w;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i && (s.size() - i) % 3 == 0) w += '.';
        w += s[i];
    }
    return w;
}

std::string DataHora(TDateTime prData) {
    return Variant::FromDate(prData).AsString();
}

}  // namespace

TContagensImportacao pConsultaInical() {
    TContagensImportacao c;
    {
        TSQLMGRPool q;
        q->CommandText(
            "select sum(case when BDPARENESCODPN in (0, 4) then 1 else 0 end) FILHO, "
            "sum(case when BDPARENESCODPN = 1 then 1 else 0 end) CONJUGE, "
            "sum(case when BDPARENESCODPN = 2 then 1 else 0 end) PAIS, "
            "sum(case when BDPARENESCODPN = 3 then 1 else 0 end) OUTROS, "
            "sum(case when BDCPFDPN not in ('00.000.000/ 00', '000.000.000-00', '   .   .   -  ') then 1 else 0 end) "
            "QTDCPF from KRH_EMP_TDEP_REF",
            eaNone);
        auto Guarda = [&](const char* prCampo, int& prDestino) {
            const int v = q->FN(prCampo).AsInteger();
            if (v > 0) prDestino = v;
        };
        Guarda("FILHO", c.FQtdFilhoDep);
        Guarda("CONJUGE", c.FQtdConjugeDep);
        Guarda("PAIS", c.FQtdPaisDep);
        Guarda("OUTROS", c.FQtdOutrosDep);
        Guarda("QTDCPF", c.FQtdCPFDep);
    }
    auto Positivo = [](int v) { return v > 0 ? v : 0; };
    c.FQtdQH =
        Positivo(Conta("select count(BDDESCQH) as QTDQH from KRH_BASE_TQH where BDDESCQH like 'Quadro de horário sem "
                       "descrição%' "));
    // The union's name is BDNOMSINTRAB in this database.
    c.FQtdSindTrab = Positivo(
        Conta("select count(sind.bdcodsintrab) as QTDSIND from KRH_BASE_TSINDTRAB sind where (sind.BDNOMSINTRAB <> "
              "'')"));
    c.FQtdSindPat =
        Positivo(Conta("select count(sindPat.BDCODSINPAT) as QTDSINDPAT from KRHF_BASE_TSINDPATRONAL sindPat where "
                       "(sindPat.BDDESCSINPAT <> '')"));
    {
        TSQLMGRPool q;
        q->CommandText("select count(emp.BDCODEMP) as QTDEMPINI from TEMPRESAS emp", eaNone);
        c.FExisteEmp = !q->IsEmpty();
        c.FQtdEmpInicial = c.FExisteEmp ? IntToStr(q->FN("QTDEMPINI").AsInteger()) : "0";
    }
    c.FQtdSitFinal = Conta("select count(sit.bdcodsit) as QTDSITUACAO from krh_emp_tsitcol sit");
    return c;
}

std::string pRelatorioImportacao(const TContagensImportacao& prInicial, const TContagensImportacao& prAgora,
                                 TDateTime prFim) {
    const std::string cSem = "Nenhum registro encontrado";
    auto Valor = [&](int prAntes, int prDepois) { return prDepois < 1 ? cSem : IntToStr(prDepois - prAntes); };
    std::string w = "Relatório de Importação \r * Iniciado em " + prInicial.FInicioImportacao + "\r * Finalizado em " +
                    DataHora(prFim) + "\r\r";
    auto Item = [&](const std::string& prRotulo, const std::string& prValor) {
        w += " - " + prRotulo + prValor + "\r";
    };
    w += "Dependentes (quantidades)\r";
    Item("Filho(a) / Enteado: ", Valor(prInicial.FQtdFilhoDep, prAgora.FQtdFilhoDep));
    Item("Cônjuge: ", Valor(prInicial.FQtdConjugeDep, prAgora.FQtdConjugeDep));
    Item("Pais, avós ou bizavós: ", Valor(prInicial.FQtdPaisDep, prAgora.FQtdPaisDep));
    Item("Outros: ", Valor(prInicial.FQtdOutrosDep, prAgora.FQtdOutrosDep));
    Item("CPF: ", Valor(prInicial.FQtdCPFDep, prAgora.FQtdCPFDep));
    w += "\rQuadro de horário\r";
    Item("Quadros sem descrição: ", Valor(prInicial.FQtdQH, prAgora.FQtdQH));
    w += "\rSindicato trabalhador\r";
    Item("Quantidade de sindicatos: ", Valor(prInicial.FQtdSindTrab, prAgora.FQtdSindTrab));
    w += "\rSindicato patronal\r";
    Item("Quantidade de sindicatos: ", Valor(prInicial.FQtdSindPat, prAgora.FQtdSindPat));
    w += "\rEmpresa\r";
    {
        const int wAgora = StrToIntDef(prAgora.FQtdEmpInicial, 0);
        std::string v = prInicial.FQtdEmpInicial;
        if (prInicial.FExisteEmp && prAgora.FExisteEmp)
            v = wAgora < 1 ? cSem : IntToStr(wAgora - StrToIntDef(prInicial.FQtdEmpInicial, 0));
        // The companies the run created; the command's last line counts those it wrote to.
        Item("Empresas novas: ", v);
    }
    w += "\r";
    if (prInicial.FQtdSitInicial > 0) {
        w += "Situações\r";
        if (prInicial.FQtdSitFinal < 1)
            Item("Quantidade a ser importada: ", "Não há dados a serem importados.");
        else
            Item("Quantidade a ser importada: ", IntToStr(prInicial.FQtdSitFinal - prInicial.FQtdSitInicial));
        w += "\r";
    }
    return w;
}

std::string TextoRegistrosIgnorados(const std::map<std::string, int>& prPorScript) {
    std::string w;
    for (const auto& [t, n] : prPorScript)
        if (n > 0) w += " - " + t + ": " + IntToStr(n) + "\r";
    return w.empty() ? w : "Registros não gravados (empresa ou colaborador sem relacionamento, ou mantidos)\r" + w;
}

std::string TamanhoArquivo(const std::string& prArquivo) {
    std::error_code e;
    const uintmax_t n = std::filesystem::file_size(prArquivo, e);
    const uint64_t wBytes = e ? 0 : static_cast<uint64_t>(n);
    const double cKiB = 1024.0, cMiB = cKiB * 1024, cGiB = cMiB * 1024;
    auto Arredonda = [](double v) { return static_cast<uint64_t>(std::llround(v)); };
    if (wBytes > cGiB) return Milhares(Arredonda(wBytes / cGiB)) + " GB";
    if (wBytes > cMiB) return Milhares(Arredonda(wBytes / cMiB)) + " MB";
    if (wBytes <= 1024) return Milhares(wBytes) + " bytes";
    return Milhares(Arredonda(wBytes / cKiB)) + " KB";
}

std::string DescricaoLogImportacao(const std::string& prFilePath, const std::string& prLayout, TDateTime prAgora) {
    const std::string wDataHora = DataHora(prAgora);
    const size_t wEspaco = wDataHora.find(' ');
    const std::string wData = wDataHora.substr(0, wEspaco);
    const std::string wHora = wEspaco == std::string::npos ? "00:00:00" : wDataHora.substr(wEspaco + 1);
    return TControleNomeSistema::getTextoSubstituindoSistema(
        "================================\r\nImportação de dados #SISTEMA# (Tovarin v1.0)\r\n"
        "================================\r\n\r\nData: " +
        wData + "\r\nHora: " + wHora + "\r\nTamanho: " + TamanhoArquivo(prFilePath) +
        "\r\n\r\nConcorrente: " + (prLayout.size() > 6 ? prLayout.substr(6) : std::string()));
}

}  // namespace RelatorioImportacao
