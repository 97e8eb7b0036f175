// Script functions of the source cursors and statements.
#include "uFuncoesFontesImportacao.h"

#include <cctype>
#include <iostream>
#include <map>
#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uInterrupcao.h"
#include "uChamadasImportacao.h"
#include "uDespachoFuncoesImportacao.h"
#include "uExecutaScriptBanco.h"
#include "uSQLDoScript.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

using FuncoesImportacao::Define;
using FuncoesImportacao::Form;

enum class TCursor { Principal, Aux, Aux2 };

std::unique_ptr<TSQLMGR>& Cursor(TfrImportacaoConcorrentes& f, TCursor k) {
    return k == TCursor::Principal ? f.FDAO : k == TCursor::Aux ? f.wDAOAux : f.wDAOAux2;
}
std::string& Texto(TfrImportacaoConcorrentes& f, TCursor k) {
    return k == TCursor::Principal ? f.wpSQL : k == TCursor::Aux ? f.wpSQLAux : f.wpSQLAux2;
}

// Runs the text gathered for cursor k: a select opens on a fresh (main) or reopened
// (auxiliary) cursor, anything else runs as a statement; one that reaches outside the
// database stops the script. Errors are shown, or with the
// flag False only written to the error output; the result is then an empty text, so a
// script can tell a failure from true.
void ExecutaSQL(TChamadaFuncaoImportacao& c, TCursor k) {
    TfrImportacaoConcorrentes& f = Form(c);
    const bool wMostra = c.Args.Count == 0 || Cmp("True", c.Texto(0));
    const std::string wSQL = Texto(f, k);
    Texto(f, k).clear();
    // Refused before anything runs, and never ignored: a script's statements stay inside the
    // database being imported into.
    const std::string wFora = SQLDoScript::ForaDoBanco(wSQL);
    const int wScript = f.ckScripts->ItemIndex();
    if (!wFora.empty())
        throw Exception(c.Nome + ": o script " +
                        (wScript >= 0 && wScript < f.ckScripts->Count() ? f.ckScripts->Items()[wScript] : "") +
                        " pede um comando que sai do banco de dados da importação (" + wFora +
                        "). Um script só lê e grava as tabelas deste banco: o comando não foi executado e a "
                        "importação foi interrompida; corrija o script.");
    std::string wInicio = UpperCase(Trim(wSQL));
    const bool wCriaIndice = wMostra && wInicio.substr(0, 12) == "CREATE INDEX";
    try {
        auto& q = Cursor(f, k);
        if (LowerCase(Trim(wSQL)).rfind("select ", 0) != 0) {
            if (!q) q.reset(TSQLMGR::CreateMgr(nullptr));
            q->CommandText(wSQL, eaExecute);
        } else if (ContextoHost().TipoImportacaoConcorrentes == 2 || ContextoHost().TipoImportacaoConcorrentes == 3) {
            // Another installation's or vendor's database is read through the application
            // server, which this module does not reach: never answer from our own tables.
            throw Exception(
                "a leitura do banco de dados de origem (outra instalação ou outro sistema) não está disponível nesta "
                "versão da importação.");
        } else if (k == TCursor::Principal) {
            q.reset(TSQLMGR::CreateMgr(nullptr));
            q->CommandText(wSQL, eaNone);
            f.pbAtual->Max = q->RecordCount();
            f.pbAtual->Position = 0;
            f.lbProgNum->SetCaption("");
        } else {
            if (!q) q.reset(TSQLMGR::CreateMgr(nullptr));
            q->CommandText(wSQL, eaNone);
            q->Last();
            q->First();
        }
        Define(c.Value, true);
    } catch (const std::exception& e) {
        // A statement cut short by the user's stop is the stop, not an error of the script.
        if (Interrupcao::Pedida()) throw;
        Define(c.Value, std::string());
        const std::string wErro = e.what();
        if (!wMostra) {
            std::cerr << c.Nome << ": erro ignorado a pedido do script: " << wErro << "\n";
            return;
        }
        if (k == TCursor::Principal && wCriaIndice && UpperCase(wErro).find("ALREADY EXISTS") != std::string::npos)
            return;
        MsgOK("Erro executando SQL: " + wErro + "\r\r" + wSQL);
    }
}

Variant Campo(TChamadaFuncaoImportacao& c, TCursor k) {
    TfrImportacaoConcorrentes& f = Form(c);
    return k == TCursor::Principal ? f.pCampoImp(c.Texto(0))
           : k == TCursor::Aux     ? f.pCampoImpAux(c.Texto(0))
                                   : f.pCampoImpAux2(c.Texto(0));
}

// What the source functions keep for the form's life: the converters, the default of each,
// the table copier with its extra columns, and the script it last copied for.
struct TEstadoFontes {
    std::map<std::string, TStringList> wListaConversor;        // upper-cased name -> source=result pairs
    std::map<std::string, std::string> wListaConversorPadrao;  // upper-cased name -> default
};

}  // namespace

namespace FontesImportacao {

double NumeroDoCampo(const std::string& prTexto, const std::string& prFuncao, const std::string& prCampo) {
    const std::string s = Trim(prTexto);
    if (s.empty()) return 0;
    const size_t wUltimo = s.find_last_of(".,");
    std::string wNumero;
    bool wValido = true;
    for (size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (std::isdigit(static_cast<unsigned char>(ch)))
            wNumero += ch;
        else if ((ch == '-' || ch == '+') && i == 0)
            wNumero += ch;
        else if (ch == '.' || ch == ',')
            wNumero += i == wUltimo ? "." : "";
        else
            wValido = false;
    }
    // Groups of thousands are three digits; "1.23,4" is not a number.
    if (wValido && wUltimo != std::string::npos) {
        size_t wAnterior = std::string::npos;
        for (size_t i = 0; i < wUltimo; ++i)
            if (s[i] == '.' || s[i] == ',') {
                if (wAnterior != std::string::npos && i - wAnterior != 4) wValido = false;
                wAnterior = i;
            }
        if (wAnterior != std::string::npos && wUltimo - wAnterior != 4) wValido = false;
    }
    if (!wValido || wNumero.empty() || wNumero == "-" || wNumero == "+" || wNumero.back() == '.')
        throw Exception(prFuncao + ": o campo " + prCampo + " tem o valor '" + s +
                        "', que não é um número. Corrija o dado de origem ou leia o campo com pCampoImp.");
    return StrToFloat(wNumero);
}

}  // namespace FontesImportacao

void RegistraFuncoesFontesImportacao(TDespachoFuncoesImportacao& prDespacho) {
    using R = TRegraParametros;
    const std::pair<const char*, TCursor> cCursores[] = {
        {"", TCursor::Principal}, {"Aux", TCursor::Aux}, {"Aux2", TCursor::Aux2}};
    for (const auto& [wSufixo, k] : cCursores) {
        const TCursor wCursor = k;
        const std::string s = wSufixo;
        prDespacho.Registrar("pSQL" + s, R::Qualquer(),
                             [wCursor](TChamadaFuncaoImportacao& c) { Texto(Form(c), wCursor) += "\r" + c.Texto(0); });
        prDespacho.Registrar("pExecutaSQL" + s, R::Qualquer(),
                             [wCursor](TChamadaFuncaoImportacao& c) { ExecutaSQL(c, wCursor); });
        prDespacho.Registrar("pCampoNum" + s, R::Qualquer(), [wCursor](TChamadaFuncaoImportacao& c) {
            const Variant v = Campo(c, wCursor);
            Define(c.Value, v.IsNull() ? 0.0 : FontesImportacao::NumeroDoCampo(fVarStr(v), c.Nome, c.Texto(0)));
        });
    }
    prDespacho.Registrar("pCampoImpAux", R::Qualquer(),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, Campo(c, TCursor::Aux)); });
    prDespacho.Registrar("pCampoImpAux2", R::Qualquer(),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, Campo(c, TCursor::Aux2)); });
    prDespacho.Registrar("pFimArquivoImportacaoAux", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        TfrImportacaoConcorrentes& f = Form(c);
        Define(c.Value, !f.wDAOAux || !f.wDAOAux->Active() || f.wDAOAux->Eof());
    });
    prDespacho.Registrar("pProximoAux", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        TfrImportacaoConcorrentes& f = Form(c);
        Define(c.Value, true);
        f.AtualizaTempo();
        if (f.wDAOAux && f.wDAOAux->Active()) f.wDAOAux->Next();
    });
    prDespacho.Registrar("pVerificaSeTabelaExiste", R::Exatamente(1), [](TChamadaFuncaoImportacao& c) {
        Define(c.Value, TSQLMGRPool::ExisteLinha("select 1 from RDB$RELATIONS where upper(Trim(RDB$RELATION_NAME)) = ?",
                                                 {UpperCase(Trim(c.Texto(0)))}));
    });
    prDespacho.Registrar("pBancoVazio", R::Qualquer(),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, pBancoVazio()); });
    auto e = std::make_shared<TEstadoFontes>();
    prDespacho.Registrar("pAnoFichas", R::Qualquer(),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, Form(c).AnoFichas); });
    prDespacho.Registrar("pPlanoOnline", R::Exatamente(2), [](TChamadaFuncaoImportacao& c) {
        const int wPlano = c.InteiroEstrito(0), wHistorico = c.InteiroEstrito(1);
        Define(c.Value, 0);
        // Installations without online plans have no such table.
        if (!TSQLMGRPool::ExisteLinha("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'TPLANO_CONF_ONLINE'", {}))
            return;
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 BDCODPLANOONLINE from TPLANO_CONF_ONLINE where bdCODPLAPADRAO = ? and bdCODHIST = ?",
            {wPlano, wHistorico}, eaNone);
        Define(c.Value, q->IsEmpty() ? 0 : q->FN("BDCODPLANOONLINE").AsInteger());
    });
    prDespacho.Registrar("pSetConversor", R::Exatamente(3), [e](TChamadaFuncaoImportacao& c) {
        e->wListaConversor[UpperCase(c.Texto(0))].SetValues(c.Texto(1), c.Texto(2));
        Define(c.Value, true);
    });
    prDespacho.Registrar("pSetConversorPadrao", R::Exatamente(2), [e](TChamadaFuncaoImportacao& c) {
        e->wListaConversorPadrao[UpperCase(c.Texto(0))] = c.Texto(1);
        Define(c.Value, true);
    });
    prDespacho.Registrar("pConverte", R::Exatamente(2), [e](TChamadaFuncaoImportacao& c) {
        const std::string wNome = UpperCase(c.Texto(0));
        const auto it = e->wListaConversor.find(wNome);
        if (it == e->wListaConversor.end()) throw Exception("Erro em pConverte: Nâo existe o conversor " + c.Texto(0));
        const int i = it->second.IndexOfName(c.Texto(1));
        const auto p = e->wListaConversorPadrao.find(wNome);
        Define(c.Value, i >= 0                                ? it->second.ValueFromIndex(i)
                        : p != e->wListaConversorPadrao.end() ? p->second
                                                              : std::string());
    });
    prDespacho.Registrar("pSetFormatoData", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        Form(c).wFormatoData = c.Texto(0);
        Define(c.Value, c.Texto(0));
    });
}
