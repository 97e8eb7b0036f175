// The record writer of the import in table mode: the pending record (column = its value
// checked and written as an SQL literal of the target column's type), its "update or insert"
// statement matched on the table's primary key with every value bound as a parameter, the
// queue of those statements run in batches, and the per-run emptying of a company's rows
// before the import rewrites them.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "VCL/Classes.h"
#include "VCL/Variant.h"
#include "uNormalizadoresImportacao.h"

class TGravadorRegistros {
public:
    // Statements the queue holds before it runs on its own (the 1,987th runs the batch).
    static constexpr int cLimiteFila = 1986;

    // Column type code of a catalogue column: type letter ("I", "D", "T", "V", "N", "B"), "|",
    // not-null flag (0/1) and, for texts, "|" and the length (1024 when none is given).
    // Any other field type raises "Erro em pSetTabelaQDR. RDB$FIELD_TYPE não especificado".
    static std::string CodigoTipoColuna(int prTipoCampo, bool prNotNull, int prTamanho);

    // Makes prTabela the target (table mode): its column types are read from the catalogue.
    // Raises when the database has no such table.
    void SetTabela(const std::string& prTabela);
    const std::string& Tabela() const { return FTabela; }
    // Back to no target (after each script).
    void LimpaTabela();
    // Forgets the pending record, the names moved and the held-back remark (after each record,
    // in both modes).
    void LimpaRegistro();

    // Sets a column of the pending record as an SQL literal of its type; an empty (or zero)
    // value becomes null when prNullSeVazio. A column the target lacks raises. The values of the
    // city, country, state and street-type columns pass through the normalisers first: an IBGE
    // code or "NAME@UF" becomes the product's city code (1 when the column may not be null and
    // no city matches), a country name the product's country, a state abbreviation its code, an
    // address its street type ("Rua" when none is given), a job title "NAME[@CBO[$INACTIVE]]" in
    // BDCODTFUC the code of that function in PlanoFuncoes' plan (a code stays as it is).
    void pMove(const std::string& prNome, const std::string& prVal, bool prNullSeVazio);
    // pMove only when the script did not move the column for this record (or prForce).
    void pPadrao(const std::string& prNome, const std::string& prVal, bool prNullSeVazio, bool prForce);
    // Queues the pending record (unless prGravaFim) and runs the queue when it holds more
    // than cLimiteFila statements while writing is allowed, or when prGravaFim. The queue is
    // emptied only after it ran; a failure is raised with the queue kept.
    void pGrava(bool prAguarda, bool prGravaFim);
    // " matching (" + key columns + ")" of the target (its primary key, else its first unique
    // index); cached per table, and only once read.
    std::string CamposChave();
    // Empties the rows of company prCodEmp from prTabela (with the extra condition prWhereAux,
    // package SQL) once per table, company and condition in a run; never when the client
    // already uses the product. A failed delete raises.
    void pTryDeleteDestaEmpresa(const std::string& prTabela, const std::string& prFieldEmp, int prCodEmp,
                                const std::string& prWhereAux);
    // Start of a run: forgets the tables emptied and the key cache.
    void InicioExecucao();

    // The pending record, its column types, the names moved and the statement queue.
    TStringList wSLpMoveValues;
    TStringList wSLpMoveTypes;
    TStringList wListapMove;
    // A queued statement and the values it binds.
    struct TComandoFila {
        std::string SQL;
        std::vector<Variant> Parametros;
    };
    std::vector<TComandoFila> Fila;
    TStringList wListaTabelasDel;
    // A remark the field setter held back for the rules to apply last; gone after each record.
    std::string UltimaEdicao;
    bool wPodeGravarRegistro = true;
    // "Cliente já está usando": no company data is deleted before writing.
    bool ClienteJaUsa = false;
    // Rules before each write: false skips the record (counted in RegistrosIgnorados).
    // After them a pending company "origin:branch" is resolved through the company relation.
    std::function<bool(TGravadorRegistros&)> AntesDeGravar;
    // The function plan a job title moved to BDCODTFUC becomes a function of (created when
    // missing); below 0, or unset, the value is moved as it is.
    std::function<int()> PlanoFuncoes;
    // Whether the script being run creates the destination companies (EMPRESAS): its records
    // go to the related destination before that company exists.
    std::function<bool()> CriaEmpresas;
    int RegistrosIgnorados = 0;
    // Records queued for writing in this run.
    int RegistrosGravados = 0;
    // The same per target table.
    std::map<std::string, int> IgnoradosPorTabela;
    // Of those, the records refused (not kept on purpose as the client already has them):
    // their count, and each described for the clerk (the script, the record's company, worker,
    // pay item or month, and why), the first cMaxRecusadosDescritos of them.
    static constexpr int cMaxRecusadosDescritos = 200;
    int RegistrosRecusados = 0;
    std::vector<std::string> Recusados;
    // The script being run, under its name in the log (for the descriptions).
    std::string Script;
    // Codes of the other system written as 0 for want of an association, each once
    // (prDescricao as the clerk reads it), prefixed with the script.
    std::vector<std::string> SemAssociacao;
    void AnotaSemAssociacao(const std::string& prDescricao) {
        const std::string w = (Script.empty() ? std::string() : Script + ": ") + prDescricao + ".";
        if (FSemAssociacao.insert(w).second && static_cast<int>(SemAssociacao.size()) < cMaxRecusadosDescritos)
            SemAssociacao.push_back(w);
    }
    // A refusal found outside the writer (prDescricao as the clerk reads it), counted as the
    // writer's own.
    void RecusaExterna(const std::string& prDescricao) {
        ++RegistrosIgnorados, ++RegistrosRecusados;
        if (static_cast<int>(Recusados.size()) < cMaxRecusadosDescritos) Recusados.push_back(prDescricao);
    }
    // Companies and workers (KRH_EMP_TCOLCON) whose records the run queued.
    int EmpresasGravadas() const { return static_cast<int>(FEmpresas.size()); }
    const std::set<std::string>& Empresas() const { return FEmpresas; }
    int ColaboradoresGravados() const { return static_cast<int>(FColaboradores.size()); }
    // Those workers as "company#worker".
    const std::set<std::string>& Colaboradores() const { return FColaboradores; }
    // Whether worker prColaborador of destination company prEmpresa was queued in this run.
    bool ColaboradorNaFila(int prEmpresa, int prColaborador) const {
        return FColaboradores.count(std::to_string(prEmpresa) + "#" + std::to_string(prColaborador)) > 0;
    }
    // Progress label of the form (read and set around a delete).
    std::function<std::string()> LerProgresso;
    std::function<void(const std::string&)> MostrarProgresso;

    // The destination company of an origin company and branch in the company relation
    // (TEMPIMP); 0 when there is none.
    static int CodEmpTroca(int prEmpresa, int prFilial);
    // The same, whether that company exists or not.
    static int DestinoRelacionado(int prEmpresa, int prFilial);

private:
    // Empty when the record is to be written; else why not, and whether it is kept on purpose.
    std::string ResolveEmpresaPendente(bool& prMantido);
    void Recusa(const std::string& prMotivo);
    std::string FTabela;
    std::string FTabelaPKAtual;
    TStringList FCamposPK;
    std::set<std::string> FEmpresas, FColaboradores, FSemAssociacao;
    TNormalizadoresImportacao FNormalizadores;
    std::string Normaliza(const std::string& prNome, const std::string& prVal, bool prNotNull);
};
