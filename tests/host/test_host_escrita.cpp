// The databases the host program makes are filled without forced writes and switched to them
// before the command returns: what an office keeps is written through to the disk. The tests'
// own databases go without them.
#include "DorvaTeste.h"

namespace {

class HostEscrita : public HostDemo {
protected:
    static int EscritaForcada() { return Valor("select MON$FORCED_WRITES from MON$DATABASE").AsInteger(); }
};

}  // namespace

TEST_F(HostEscrita, DemoECriarTerminamComGravacaoImediata) {
    EXPECT_EQ(EscritaForcada(), 1) << "the demo's database";
    const std::string wNovo = FPasta + "/novo.fdb";
    TConexaoQDR::Fechar();
    const TSaidaDorva r = ExecutaDorva("db criar " + EntreAspas(wNovo));
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    TConexaoQDR::Abrir(wNovo);
    EXPECT_EQ(EscritaForcada(), 1) << "dorva db criar";
    TConexaoQDR::Fechar();
    TConexaoQDR::Abrir(Banco());
    EXPECT_EQ(EscritaForcada(), 0) << "a test's database";
    TConexaoQDR::Fechar();
    TConexaoQDR::Abrir(FDemo);
}
