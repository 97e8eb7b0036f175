// Blob compression without a database, and the exclusive-access lock between holders of
// one process and of two.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "ModuloEnlace/uAcessoExclusivo.h"
#include "ModuloEnlace/uZipBlob.h"
#include "PastaTemporaria.h"

TEST(ZipBlob, IdaEVolta) {
    for (const std::string& wTexto :
         {std::string(), std::string("<a/>"), std::string("Conceição ção ÇÃO \x01\x02"), std::string(100000, 'x')}) {
        const std::string wBlob = ZipBlob(wTexto);
        EXPECT_EQ(static_cast<unsigned char>(wBlob.at(0)), 0x78);
        EXPECT_EQ(UnZipBlob(wBlob), wTexto);
    }
}

TEST(ZipBlob, QuemNaoEZlibVoltaComoEsta) {
    const std::string wZip = ZipBlob("<evtAdmissao>texto suficiente para compactar</evtAdmissao>");
    const struct {
        const char* Id;
        std::string Blob;
    } cCasos[] = {
        {"xml_puro", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial/>"},
        {"vazio", ""},
        {"um_byte", "x"},
        {"parece_cabecalho", "x^ não é zlib"},  // 0x78 0x5E is a valid zlib header
        {"truncado", wZip.substr(0, wZip.size() - 6)},
        {"lixo_no_fim", wZip + "resto"},
    };
    for (const auto& c : cCasos) EXPECT_EQ(UnZipBlob(c.Blob), c.Blob) << c.Id;
}

TEST(AcessoExclusivo, SegundoDetentorNoMesmoProcessoERecusado) {
    PastaTemporaria wPasta;
    const std::string wUpdate = wPasta() + "update";
    auto a = std::make_unique<TAcessoExclusivo>(nullptr, wUpdate);
    EXPECT_TRUE(a->Obtido());
    EXPECT_TRUE(FileExists(a->Arquivo()));
    EXPECT_THROW(TAcessoExclusivo(nullptr, wUpdate), Exception);
    EXPECT_EQ(TAcessoExclusivo::TentarCriar(nullptr, wUpdate), nullptr);
    // Another name in the same folder is another lock.
    std::unique_ptr<TAcessoExclusivo> wOutro(TAcessoExclusivo::TentarCriar(nullptr, wUpdate, "LIBHTML"));
    EXPECT_NE(wOutro, nullptr);
    a->Liberar();
    std::unique_ptr<TAcessoExclusivo> b(TAcessoExclusivo::TentarCriar(nullptr, wUpdate));
    EXPECT_NE(b, nullptr);
}

TEST(AcessoExclusivo, OutroProcessoDetemATrava) {
    PastaTemporaria wPasta;
    int wPronto[2], wSair[2];
    ASSERT_EQ(pipe(wPronto), 0);
    ASSERT_EQ(pipe(wSair), 0);
    const pid_t wFilho = fork();
    ASSERT_GE(wFilho, 0);
    if (wFilho == 0) {
        int wCodigo = 1;
        try {
            TAcessoExclusivo wTrava(nullptr, wPasta(), "LIBHTML");
            if (write(wPronto[1], "1", 1) == 1) {
                char c;
                if (read(wSair[0], &c, 1) == 1) wCodigo = 0;
            }
        } catch (...) {
        }
        _exit(wCodigo);
    }
    char c = 0;
    ASSERT_EQ(read(wPronto[0], &c, 1), 1);
    EXPECT_EQ(TAcessoExclusivo::TentarCriar(nullptr, wPasta(), "LIBHTML"), nullptr);
    EXPECT_THROW(TAcessoExclusivo(nullptr, wPasta(), "LIBHTML"), Exception);
    EXPECT_THROW(delete TAcessoExclusivo::CriarComEspera(nullptr, wPasta(), "LIBHTML", 250), Exception);

    // Released by the other process while we keep trying.
    ASSERT_EQ(write(wSair[1], "1", 1), 1);
    std::unique_ptr<TAcessoExclusivo> wTrava(TAcessoExclusivo::CriarComEspera(nullptr, wPasta(), "LIBHTML"));
    EXPECT_TRUE(wTrava->Obtido());
    int wEstado = 0;
    ASSERT_EQ(waitpid(wFilho, &wEstado, 0), wFilho);
    EXPECT_TRUE(WIFEXITED(wEstado) && WEXITSTATUS(wEstado) == 0);
    for (int d : {wPronto[0], wPronto[1], wSair[0], wSair[1]}) close(d);
}
