// The auditor of the admission (S-2200) and of the two changes that share its generator:
// registration data (S-2205) and contract data (S-2206). Its 141 rules each check one fact
// of the worker, or of one dependant, read through the generator's accessors, and answer one
// finding with the catalogue's texts or delete the worker's stored findings of that rule.
// Which rules run depends on the event kind and, for S-2200, on the registration screen that
// owns the generator (its owner's class name, or its owner's owner's).
//
// Each rule runs guarded by the base: an exception becomes the rule's error finding, so the
// event stops instead of going out unchecked. The generator under audit is this auditor's
// own (no state is shared between auditors), and a rule that checks a document builds its
// own validator.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uaudPadraoQDR.h"

class TevtAdmissaoDorva;
class TDependente;

// The rule groups: what each registration screen or event kind runs, in order.
enum class TGrupoRegrasAdmissao { Todas, Dependentes, DadoDiario, Sindicato, Evento2205, Evento2206 };

class TaudAdmissaoDorva : public TaudPadraoQDR {
public:
    using TAchado = std::unique_ptr<TInconformidade>;

    // prListaDeleteInconformidades: the generator's findings script list (borrowed).
    TaudAdmissaoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudAdmissaoDorva() override;

    // The base's phase check, then: S-2200 only at the worker's initial reference (or bond
    // start), S-2205/S-2206 from it on; a transfer admission (type 7) only when the transfer
    // came before the company's non-periodic start.
    void SetPodeAuditar(TComponent* prOwner) override;
    // The finding of the rule just looked up, with the union code and the event date; a
    // dependant rule's description starts with "Dependente <code>:  ".
    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // Binds the admission generator prOwner (refilling its dependants for S-2200 and S-2205),
    // then the inherited binding and SetPodeAuditar. prColaborador is not used.
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // Runs the group of the event kind (S-2200: of the owner screen) and adds the findings to
    // prListaInconformidade. Nothing while auditing is off or in an initial export.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    // The registration screen of the generator's owner: 0 audit process, 1 workers,
    // 2 dependants, 3 daily data, 4 manual generation or transmission, 5 unions, 6 to 17 the
    // screens that run nothing; -1 for the application object or any other owner.
    int GetNumeroTelaOwner();
    // Check digits of a PIS or a CPF written with or without ".", "/", "-" and blanks.
    bool GetPISEhValido(const std::string& prPIS);
    bool GetCPFEhValido(const std::string& prCPF);

    // The group's rules in the order they run, by name without "Get_Inc_aud_Valida_".
    static const std::vector<std::string>& RegrasDoGrupo(TGrupoRegrasAdmissao prGrupo);
    // Every rule: name (without the prefix) and catalogue number, in the order of the units.
    static const std::vector<std::pair<std::string, int>>& Regras();
    // Runs the rule prNome (without the prefix) as a direct caller would; nullptr when the
    // name is unknown or the rule finds nothing.
    TAchado ExecutaRegraPorNome(const std::string& prNome);

    // The dependant the dependant rules check: its position in the generator's list.
    int Index() const { return FIndex; }
    void SetIndex(int prIndex) { FIndex = prIndex; }
    TevtAdmissaoDorva* Admissao() const { return FEvtAdmissaoDorva; }

    // ---- the rules: one finding or nullptr; each deletes the worker's stored findings of
    // its number when it finds nothing ----
    // -- identity and personal data (uaudCadInicialDorva_Identidade.cpp) --
    TAchado Get_Inc_aud_Valida_NomeColaborador();       // rule 110
    TAchado Get_Inc_aud_Valida_NomeInvalido();          // rule 231
    TAchado Get_Inc_aud_Valida_NomeColInvalido();       // rule 241
    TAchado Get_Inc_aud_Valida_CPFColEmBranco();        // rule 111
    TAchado Get_Inc_aud_Valida_TamanhoCPFCol();         // rule 125
    TAchado Get_Inc_aud_Valida_DataNascColaborador();   // rule 113
    TAchado Get_Inc_aud_Valida_DtNascDivergente();      // rule 120
    TAchado Get_Inc_aud_Valida_SexoEmBranco();          // rule 153
    TAchado Get_Inc_aud_Valida_SexoInvalido();          // rule 154
    TAchado Get_Inc_aud_Valida_RacaCorEmBranco();       // rule 155
    TAchado Get_Inc_aud_Valida_RacaCorInvalido();       // rule 156
    TAchado Get_Inc_aud_Valida_RacaCorNaoDefinido();    // rule 479
    TAchado Get_Inc_aud_Valida_GrauInstrEmBranco();     // rule 157
    TAchado Get_Inc_aud_Valida_GrauInstrInvalido();     // rule 158
    TAchado Get_Inc_aud_Valida_GrauInstrInvalido2();    // rule 285
    TAchado Get_Inc_aud_Valida_Cota_Deficiencia();      // rule 129
    TAchado Get_Inc_aud_Valida_CotaDefInvalido();       // rule 171
    TAchado Get_Inc_aud_Valida_DeficienciasEmBranco();  // rule 172
    // -- nationality, immigration, address and contact (uaudCadInicialDorva_Nacionalidade.cpp) --
    TAchado Get_Inc_aud_Valida_PaisOrigemEmBranco();    // rule 114
    TAchado Get_Inc_aud_Valida_PaisOrigemInvalido();    // rule 232
    TAchado Get_Inc_aud_Valida_PaisOrigemInvalido2();   // rule 247
    TAchado Get_Inc_aud_Valida_PaisNacioInvalido();     // rule 235
    TAchado Get_Inc_aud_Valida_PaisNascEmBranco();      // rule 159
    TAchado Get_Inc_aud_Valida_PaisNascInvalido();      // rule 160
    TAchado Get_Inc_aud_Valida_PaisResidEmBranco();     // rule 164
    TAchado Get_Inc_aud_Valida_PaisResidInvalido();     // rule 165
    TAchado Get_Inc_aud_Valida_TempoResidEmBranco();    // rule 166
    TAchado Get_Inc_aud_Valida_TempoResidInvalido();    // rule 167
    TAchado Get_Inc_aud_Valida_CondIngresEmBranco();    // rule 168
    TAchado Get_Inc_aud_Valida_CondIngresInvalido();    // rule 169
    TAchado Get_Inc_aud_Valida_CondIngresTempoResid();  // rule 170
    TAchado Get_Inc_aud_Valida_EnderecoEmBranco();      // rule 115
    TAchado Get_Inc_aud_Valida_EnderecoInvalido();      // rule 230
    TAchado Get_Inc_aud_Valida_NumeroInvalido();        // rule 243
    TAchado Get_Inc_aud_Valida_CidadeEmBranco();        // rule 116
    TAchado Get_Inc_aud_Valida_CidadeInvalida();        // rule 161
    TAchado Get_Inc_aud_Valida_UFEmBranco();            // rule 162
    TAchado Get_Inc_aud_Valida_UFInvalido();            // rule 163
    TAchado Get_Inc_aud_Valida_CEPEmBranco();           // rule 117
    TAchado Get_Inc_aud_Valida_TamanhoCEPCol();         // rule 127
    TAchado Get_Inc_aud_Valida_Telefone();              // rule 104
    TAchado Get_Inc_aud_Valida_DDDInvalido();           // rule 276
    TAchado Get_Inc_aud_Valida_emailCol();              // rule 105
    // -- dependants (the one at Index()) (uaudCadInicialDorva_Dependentes.cpp) --
    TAchado Get_Inc_aud_Valida_DataNascDependente();     // rule 106
    TAchado Get_Inc_aud_Valida_CPFDependente();          // rule 108
    TAchado Get_Inc_aud_Valida_NomeDependente();         // rule 118
    TAchado Get_Inc_aud_Valida_CPFeIRRFDep();            // rule 121
    TAchado Get_Inc_aud_Valida_CPFDepInvalido();         // rule 122
    TAchado Get_Inc_aud_Valida_CPFDepInvalido2();        // rule 123
    TAchado Get_Inc_aud_Valida_CPFDepEmp();              // rule 124
    TAchado Get_Inc_aud_Valida_GrauParentDepEmBranco();  // rule 173
    TAchado Get_Inc_aud_Valida_GrauParentDepInvalido();  // rule 174
    TAchado Get_Inc_aud_Valida_DuplicidadeDependente();  // rule 240
    TAchado Get_Inc_aud_Valida_NomeDPNInvalido();        // rule 242
    TAchado Get_Inc_aud_Valida_DtNascDPNDivergente2();   // rule 175
    // -- registration number, admission, category and bond (uaudCadInicialDorva_Matricula.cpp) --
    TAchado Get_Inc_aud_Valida_MatriculaColEmBranco();     // rule 176
    TAchado Get_Inc_aud_Valida_MatriculaInvalido();        // rule 239
    TAchado Get_Inc_aud_Valida_MatriculaInvalida();        // rule 250
    TAchado Get_Inc_aud_Valida_DtAdmColEmBranco();         // rule 178
    TAchado Get_Inc_aud_Valida_DtAdmColInvalido();         // rule 179
    TAchado Get_Inc_aud_Valida_TipoAdmColEmBranco();       // rule 180
    TAchado Get_Inc_aud_Valida_TipoAdmColInvalido();       // rule 181
    TAchado Get_Inc_aud_Valida_IndicAdmEmBranco();         // rule 182
    TAchado Get_Inc_aud_Valida_IndicAdmInvalido();         // rule 183
    TAchado Get_Inc_aud_Valida_RegimePrevEmBranco();       // rule 177
    TAchado Get_Inc_aud_Valida_RegimePrev();               // rule 130
    TAchado Get_Inc_aud_Valida_TipoColInvalido();          // rule 265
    TAchado Get_Inc_aud_Valida_VinculoEmpEmBranco();       // rule 236
    TAchado Get_Inc_aud_Valida_VinculoEmpInvalido();       // rule 237
    TAchado Get_Inc_aud_Valida_VinculoEmpInvalido2();      // rule 238
    TAchado Get_Inc_aud_Valida_CatESocialEmBranco();       // rule 200
    TAchado Get_Inc_aud_Valida_CatESocialInvalido();       // rule 201
    TAchado Get_Inc_aud_Valida_CatIncompativelComClass();  // rule 478
    TAchado Get_Inc_aud_Valida_CBOInvalido();              // rule 199
    TAchado Get_Inc_aud_Valida_FuncaoInicialInvalido();    // rule 197
    TAchado Get_Inc_aud_Valida_FuncaoIniEmBranco();        // rule 112
    TAchado Get_Inc_aud_Valida_DataOpcaoEmBranco();        // rule 190
    TAchado Get_Inc_aud_Valida_DataOpcaoInvalida();        // rule 249
    // -- contract type, term and minors' court permit (uaudCadInicialDorva_Contrato.cpp) --
    TAchado Get_Inc_aud_Valida_TipoContrTrabEmBranco();    // rule 206
    TAchado Get_Inc_aud_Valida_TipoContrTrabInvalido();    // rule 207
    TAchado Get_Inc_aud_Valida_FimPrazoEmBranco();         // rule 198
    TAchado Get_Inc_aud_Valida_FimPrazoEmBranco2();        // rule 208
    TAchado Get_Inc_aud_Valida_FimPrazoExperiencia();      // rule 128
    TAchado Get_Inc_aud_Valida_FimPrazoExpInvalido();      // rule 234
    TAchado Get_Inc_aud_Valida_FimPrazoAprendEmBranco();   // rule 278
    TAchado Get_Inc_aud_Valida_IndicativoContrEmBranco();  // rule 209
    TAchado Get_Inc_aud_Valida_IndicativoContrInvalido();  // rule 210
    TAchado Get_Inc_aud_Valida_IndicativoContrat();        // rule 119
    TAchado Get_Inc_aud_Valida_TerminoOcorrEmBranco();     // rule 286
    TAchado Get_Inc_aud_Valida_TerminoOcorrInvalido();     // rule 287
    TAchado Get_Inc_aud_Valida_AlvaraJusticaEmBranco();    // rule 213
    TAchado Get_Inc_aud_Valida_ProcessoEmBranco();         // rule 214
    TAchado Get_Inc_aud_Valida_ProcessoInvalido();         // rule 215
    TAchado Get_Inc_aud_Valida_NumeroProcessoEmBranco();   // rule 216
    TAchado Get_Inc_aud_Valida_NumeroProcessoInvalido();   // rule 217
    // -- working hours, night work, salary and union (uaudCadInicialDorva_Jornada.cpp) --
    TAchado Get_Inc_aud_Valida_RegimeJorEmBranco();         // rule 184
    TAchado Get_Inc_aud_Valida_RegimeJorInvalido();         // rule 185
    TAchado Get_Inc_aud_Valida_TipoJornada();               // rule 107
    TAchado Get_Inc_aud_Valida_TipoJorTrabEmBranco();       // rule 212
    TAchado Get_Inc_aud_Valida_TipoJorTrabInvalido();       // rule 270
    TAchado Get_Inc_aud_Valida_TipoJornadaInvalido();       // rule 288
    TAchado Get_Inc_aud_Valida_HoraSemanaEmBranco();        // rule 211
    TAchado Get_Inc_aud_Valida_DescTipoJorInvalido();       // rule 275
    TAchado Get_Inc_aud_Valida_HorarioEmBranco();           // rule 271
    TAchado Get_Inc_aud_Valida_Horario2EmBranco();          // rule 272
    TAchado Get_Inc_aud_Valida_IndicativoHorNot();          // rule 99
    TAchado Get_Inc_aud_Valida_IndicativoHorNotEmBranco();  // rule 189
    TAchado Get_Inc_aud_Valida_IndHorNotInvalido();         // rule 273
    TAchado Get_Inc_aud_Valida_IndHorNotInvalido2();        // rule 274
    TAchado Get_Inc_aud_Valida_HorNotEmBranco();            // rule 283
    TAchado Get_Inc_aud_Valida_SalBaseEmbranco();           // rule 202
    TAchado Get_Inc_aud_Valida_SalBaseInvalido();           // rule 203
    TAchado Get_Inc_aud_Valida_PercBaseComissEmBranco();    // rule 204
    TAchado Get_Inc_aud_Valida_PercBaseComissInvalido();    // rule 205
    TAchado Get_Inc_aud_Valida_SindicatoColEmBranco();      // rule 186
    TAchado Get_Inc_aud_Valida_CNPJSindicatoEmBranco();     // rule 187
    TAchado Get_Inc_aud_Valida_CNPJSindicatoInvalido();     // rule 188
    // -- temporary work, transfer, leave and termination (uaudCadInicialDorva_Temporario.cpp) --
    TAchado Get_Inc_aud_Valida_ColTempEmBranco();           // rule 281
    TAchado Get_Inc_aud_Valida_FimPrazoTempEmBranco();      // rule 277
    TAchado Get_Inc_aud_Valida_MotProrrEmBranco();          // rule 282
    TAchado Get_Inc_aud_Valida_HipoteseLegalEmBranco();     // rule 191
    TAchado Get_Inc_aud_Valida_HipoteseLegalInvalido();     // rule 192
    TAchado Get_Inc_aud_Valida_JustDetalhadaEmBranco();     // rule 193
    TAchado Get_Inc_aud_Valida_JustDetalhadaInvalido();     // rule 194
    TAchado Get_Inc_aud_Valida_CPFColSubstEmBranco();       // rule 195
    TAchado Get_Inc_aud_Valida_CPFColSubstInvalido();       // rule 196
    TAchado Get_Inc_aud_Valida_CNPJParticipanteInvalido();  // rule 280
    TAchado Get_Inc_aud_Valida_CPFParticipanteEmBranco();   // rule 233
    TAchado Get_Inc_aud_Valida_CNPJTomInvalida();           // rule 284
    TAchado Get_Inc_aud_Valida_DataTransfEmBranco();        // rule 222
    TAchado Get_Inc_aud_Valida_DataTransfInvalido();        // rule 223
    TAchado Get_Inc_aud_Valida_CNPJEmpAnteriorEmBranco();   // rule 218
    TAchado Get_Inc_aud_Valida_CNPJEmpAnteriorInvalido();   // rule 219
    TAchado Get_Inc_aud_Valida_MatriculaAntEmBranco();      // rule 220
    TAchado Get_Inc_aud_Valida_MatriculaAntInvalido();      // rule 221
    TAchado Get_Inc_aud_Valida_DataIniAfastEmBranco();      // rule 224
    TAchado Get_Inc_aud_Valida_DataIniAfastInvalido();      // rule 225
    TAchado Get_Inc_aud_Valida_MotivoESocialEmBranco();     // rule 226
    TAchado Get_Inc_aud_Valida_MotivoESocialInvalido();     // rule 227
    TAchado Get_Inc_aud_Valida_DataRescisaoEmBranco();      // rule 228
    TAchado Get_Inc_aud_Valida_DataRescisaoInvalido();      // rule 229

private:
    struct TChave {
        std::vector<Variant> Valores;  // the structured path's key values, in order
        std::string Texto;             // the finding's registration key
    };
    using TFuncaoRegra = TAchado (TaudAdmissaoDorva::*)();
    struct TDefRegra {
        const char* Nome;
        int Numero;
        TFuncaoRegra Funcao;
    };
    static const std::vector<TDefRegra>& Definicoes();
    static const TDefRegra* Definicao(const std::string& prNome);

    // The frame of a worker rule: when prCondicao holds and the catalogue has the rule, the
    // finding with prChave (company "." worker when empty); otherwise the worker's stored
    // findings of the rule go. An exception becomes the rule's error finding.
    TAchado Regra(int prNumero, int prTitulo, const std::function<bool()>& prCondicao,
                  const std::function<TChave()>& prChave = {}, const char* prNome = __builtin_FUNCTION());
    // The frame of a dependant rule, on the dependant at Index(): key company "." worker "."
    // dependant "*" rule number.
    TAchado RegraDependente(int prNumero, int prTitulo, const std::function<bool(const TDependente&)>& prCondicao,
                            const char* prNome = __builtin_FUNCTION());
    // Codes joined by "." (the key values are the codes themselves).
    static TChave ChaveCodigos(const std::vector<int>& prCodigos);
    TChave ChavePadrao() const;
    TChave ChaveData() const;           // company "." worker "." event date (dd/mm/yyyy)
    TChave ChaveCentroTomador() const;  // cost plan "." service taker
    void ProcessaGrupo(TGrupoRegrasAdmissao prGrupo, TStringList* prLista);
    void ProcessaDependentes(TStringList* prLista);
    int QuantidadeDependentes() const;
    const TDependente* DependenteEm(int prIndex) const;
    // The race rules hold for S-2200 admissions from 22/04/2024 and S-2205 from 202404.
    bool VigenteRacaCor();
    // Whole years from birth to the event date.
    int IdadeNaDataEvento();
    // Under 14, or 14 to 16 outside category 103.
    bool Menor();
    // CNPJ check digits for 14 characters, CPF for 11; other lengths pass.
    static bool DocumentoValido(const std::string& prDocumento);

    TevtAdmissaoDorva* FEvtAdmissaoDorva = nullptr;
    int FIndex = 0;
    bool FIncDPN = false;
};
