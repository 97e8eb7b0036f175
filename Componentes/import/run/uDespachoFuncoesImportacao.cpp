// The dispatcher frame of the import's script functions.
#include "uDespachoFuncoesImportacao.h"

#include "uUtilImportadorConcorrentes.h"

bool TRegraParametros::Aceita(int prQuantidade) const {
    switch (Tipo) {
        case TTipo::Livre:
            return true;
        case TTipo::Exato:
            return prQuantidade == Minimo;
        case TTipo::Minimo:
            return prQuantidade >= Minimo;
        case TTipo::Maximo:
            return prQuantidade <= Maximo;
        case TTipo::Faixa:
            return prQuantidade >= Minimo && prQuantidade <= Maximo;
    }
    return false;
}

const std::vector<TItemCatalogoImportacao>& CatalogoFuncoesImportacao() {
    static const std::vector<TItemCatalogoImportacao> cCatalogo;
    return cCatalogo;
}

const TItemCatalogoImportacao* ProcuraNoCatalogo(const std::string& prIdentificador) {
    for (const auto& item : CatalogoFuncoesImportacao())
        if (Cmp(item.Nome, prIdentificador)) return &item;
    return nullptr;
}

std::string TextoQuantidadeParametros(const std::string& prNome) { return prNome + ": Número de parâmetros inválido!"; }

std::string TextoIdentificadorNaoDeclarado(const std::string& prIdentificador) {
    return "Identificador não declarado '" + prIdentificador + "'";
}

std::string TextoFuncaoNaoDisponivel(const std::string& prNome) { return prNome + ": não disponível"; }

std::string TChamadaFuncaoImportacao::Texto(int i) const { return fVarStr(Args.Values[i]); }
int TChamadaFuncaoImportacao::Inteiro(int i, int prPadrao) const { return StrToIntDef(Texto(i), prPadrao); }
int TChamadaFuncaoImportacao::InteiroEstrito(int i) const { return StrToInt(Texto(i)); }
bool TChamadaFuncaoImportacao::Flag(int i) const { return UpperCase(Texto(i)) == "TRUE"; }
void TChamadaFuncaoImportacao::VerificaQuantidade(const TRegraParametros& prRegra) const {
    if (!prRegra.Aceita(Args.Count)) throw Exception(TextoQuantidadeParametros(Nome));
}

TDespachoFuncoesImportacao::TDespachoFuncoesImportacao(TfrImportacaoConcorrentes* prForm) : FForm(prForm) {}

void TDespachoFuncoesImportacao::Registrar(const std::string& prNome, TRegraParametros prRegra,
                                           TFuncaoImportacao prFuncao) {
    FFuncoes[UpperCase(prNome)] = {prRegra, std::move(prFuncao)};
}

bool TDespachoFuncoesImportacao::Registrada(const std::string& prNome) const {
    return FFuncoes.count(UpperCase(prNome)) > 0;
}

void TDespachoFuncoesImportacao::GetValue(TObject* Sender, const std::string& Identifer, Variant& Value,
                                          const TArgs& Args, bool& Done) {
    (void)Sender;
    (void)Args;
    Value = Variant(std::string());
    Done = false;
    throw Exception(TextoIdentificadorNaoDeclarado(Identifer));
}

TGetValueEvent TDespachoFuncoesImportacao::Evento() {
    return [this](TObject* s, const std::string& i, Variant& v, const TArgs& a, bool& d) { GetValue(s, i, v, a, d); };
}

const std::string& TDespachoFuncoesImportacao::TextoFeriados() {
    static const std::string cTexto;
    return cTexto;
}

bool ComparaClassificacoes(const std::string& prClassif1, const std::string& prClassif2) {
    return prClassif1 == prClassif2;
}

std::string fFiltrado(const std::string& prData) { return prData; }

std::string fCorrigeCaractereInvalido(const std::string& prTexto, const std::string& prTerceiroArg) {
    (void)prTerceiroArg;
    return prTexto;
}
