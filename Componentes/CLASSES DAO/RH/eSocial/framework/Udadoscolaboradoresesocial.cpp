// The per-worker part of the per-run cache.
#include "Udadoscolaboradoresesocial.h"

// Answers questions about one worker from the database and keeps what was read, a yes or no per
// month and an open query with its rows. Both methods read the key fields when they run a
// statement, and the constructor leaves those at 0, so the key must be set before the first
// request.
TCacheColaboradores::TCacheColaboradores(TComponent* prOwner) : TComponent(prOwner) {}

TCacheColaboradores::~TCacheColaboradores() = default;

bool TCacheColaboradores::ColConNVinculado(int prRef) {
    const auto wAchou = wColConNVinculado.find(prRef);
    if (wAchou != wColConNVinculado.end()) return wAchou->second;

    std::string wSQL;
    if (GetIsTerceiro()) {
        wSQL =
            "select case when FGTS.BDCATEGORIAESOCIAL in (731, 734, 738, 761, 771)"
            " then 'TRUE' else 'FALSE' end as BDCOLSEMVINC"
            " from VW_TTERCEIRO TERC"
            " join VW_KRHF_BASE_TTERC_FGTSGPS FGTS on FGTS.BDCODCOL = TERC.BDCODTER"
            " where TERC.BDCODTER = ?";
    } else {
        // Category 721 counts here but not for a third party, and BDCONTRCOL = 1 is enough
        // whatever the category.
        wSQL =
            "select case when FGTS.BDCATEGORIAESOCIAL in (202, 304, 305, 308, 401, 501, 410, 721, 722, 723, 731,"
            " 734, 738, 761, 771, 901, 902) or COLCON.BDCONTRCOL = 1 then 'TRUE' else 'FALSE' end as BDCOLSEMVINC"
            " from KRH_EMP_TCOLCON COLCON"
            " left join KRH_EMP_TCON_DOC DOC on DOC.BDCODEMP = COLCON.BDCODEMP and DOC.BDCODCOL = COLCON.BDCODCOL"
            " join VW_KRHF_EMP_TCOLCON_FGTSGPS_ATU FGTS on FGTS.BDCODEMP = COLCON.BDCODEMP"
            " and FGTS.BDCODCOL = COLCON.BDCODCOL"
            " where COLCON.BDCODEMP = ? and COLCON.BDCODCOL = ?";
    }
    TSQLMGR wDao(nullptr);
    // The month reaches the statement through this call alone, as no "?" carries it, so it comes
    // before the run.
    wDao.SetCompentencia(prRef);
    wDao.CommandTextParams(wSQL,
                           GetIsTerceiro() ? std::vector<Variant>{Variant(wCodigoTerceiro)}
                                           : std::vector<Variant>{Variant(wEmpresa), Variant(wCodigo)},
                           eaNone);
    // No row, such as a worker missing from the inner-joined view, answers false, and that answer
    // is kept for the month too.
    const bool wResultado = !wDao.IsEmpty() && wDao.FN("BDCOLSEMVINC").AsString() == "TRUE";
    wColConNVinculado[prRef] = wResultado;
    return wResultado;
}

TSQLMGR* TCacheColaboradores::getPreliminarCad() {
    if (!wDadosAdmPreliminarCad) wDadosAdmPreliminarCad = std::make_unique<TSQLMGR>(nullptr);
    // Read once: the cache belongs to this one worker.
    if (!wDadosAdmPreliminarCad->Active())
        wDadosAdmPreliminarCad->CommandTextParams(
            "select PREL.* from KRH_EMP_TCOL_ADMPREL PREL where PREL.BDCODEMP = ? and PREL.BDCODCOL = ?",
            {Variant(wEmpresa), Variant(wCodigo)}, eaNone);
    return wDadosAdmPreliminarCad.get();
}
