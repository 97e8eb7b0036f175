// The host program run as a user runs it, for the tests of its commands: the runner
// (ExecucaoTeste.h), a fixture on the test's own database and one on a fresh demo database,
// both also read and changed in process between runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExecucaoTeste.h"
#include "TesteComBanco.h"

// The test's database, closed while dorva runs on it (one process per embedded file).
class HostComBanco : public TesteComBanco {
protected:
    // prArgs with "@B" for the test's database, quoted.
    TSaidaDorva Dorva(const std::string& prArgs) {
        TConexaoQDR::Fechar();
        std::string wArgs = prArgs;
        for (size_t i; (i = wArgs.find("@B")) != std::string::npos;) wArgs.replace(i, 2, EntreAspas(Banco()));
        const TSaidaDorva r = ExecutaDorva(wArgs);
        TConexaoQDR::Abrir(Banco());
        return r;
    }
};

// A demo database (dorva demo) in a folder of the test's own, open as the process's
// connection except while dorva runs on it (one process per embedded file). The demo runs
// once per test process; each test gets a copy of its folder.
class HostDemo : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        TConexaoQDR::Fechar();
        const TModeloDemo& m = Modelo();
        ASSERT_EQ(m.Saida.Codigo, 0) << m.Saida.Texto;
        char wModelo[] = "/tmp/dorva-hostdemo-XXXXXX";
        FPasta = mkdtemp(wModelo);
        std::filesystem::copy(m.Pasta + "/dados", FPasta + "/dados", std::filesystem::copy_options::recursive);
        // The demo's summary as a run in this folder would print it.
        FSaidaDemo = m.Saida.Texto;
        for (size_t i = 0; (i = FSaidaDemo.find(m.Pasta, i)) != std::string::npos; i += FPasta.size())
            FSaidaDemo.replace(i, m.Pasta.size(), FPasta);
        FDemo = FPasta + "/dados/dorva-demo.fdb";
        TConexaoQDR::Abrir(FDemo);
    }
    void TearDown() override {
        TConexaoQDR::Fechar();
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
        TesteComBanco::TearDown();
    }
    // Runs dorva with "@B" in prArgs replaced by the demo database.
    TSaidaDorva Dorva(const std::string& prArgs) {
        std::string wArgs = prArgs;
        for (size_t i; (i = wArgs.find("@B")) != std::string::npos;) wArgs.replace(i, 2, EntreAspas(FDemo));
        TConexaoQDR::Fechar();
        const TSaidaDorva r = ExecutaDorva(wArgs);
        TConexaoQDR::Abrir(FDemo);
        return r;
    }
    // What the office would send: the document "esocial xml" writes of each stored event (in
    // FPasta/enviar).
    std::vector<std::string> DocumentosParaEnviar() {
        const std::string wPasta = FPasta + "/enviar";
        const TSaidaDorva r = Dorva("esocial xml --banco @B --saida " + wPasta);
        EXPECT_EQ(r.Codigo, 0) << r.Texto;
        std::vector<std::string> w;
        if (!std::filesystem::is_directory(wPasta)) return w;
        for (const auto& f : std::filesystem::directory_iterator(wPasta)) {
            std::ifstream i(f.path());
            std::stringstream ss;
            ss << i.rdbuf();
            w.push_back(ss.str());
        }
        return w;
    }
    std::string FPasta, FDemo, FSaidaDemo;

private:
    // The folder the process's one demo ran in, removed when the process ends.
    struct TModeloDemo {
        std::string Pasta;
        TSaidaDorva Saida;
        TModeloDemo() {
            char wModelo[] = "/tmp/dorva-hostdemo-modelo-XXXXXX";
            Pasta = mkdtemp(wModelo);
            Saida = ExecutaDorva("demo --pasta " + EntreAspas(Pasta + "/dados"));
        }
        ~TModeloDemo() {
            std::error_code ec;
            std::filesystem::remove_all(Pasta, ec);
        }
    };
    static const TModeloDemo& Modelo() {
        static const TModeloDemo wModelo;
        return wModelo;
    }
};
