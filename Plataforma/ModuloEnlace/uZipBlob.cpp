// zlib compression of stored blobs.
#include "uZipBlob.h"

#include <zlib.h>

#include <memory>
#include <mutex>

#include "../VCL/SysUtils.h"
#include "../VCL/Threading.h"
#include "../VCL/uMedidaProcessador.h"

namespace {

// The two header bytes of a zlib stream: deflate method and a check value divisible by 31.
bool CabecalhoZlib(const std::string& prBlob) {
    if (prBlob.size() < 2) return false;
    const unsigned wCmf = static_cast<unsigned char>(prBlob[0]);
    const unsigned wFlg = static_cast<unsigned char>(prBlob[1]);
    return (wCmf & 0x0F) == 8 && (wCmf >> 4) <= 7 && (wCmf * 256 + wFlg) % 31 == 0;
}

// One deflate state per thread, reset between blobs: setting up and freeing it for every blob
// cost more than compressing a small document. The parameters are compress2's, so the bytes
// are the same as before.
class TCompactador {
public:
    TCompactador() {
        const int wRes = deflateInit(&FFluxo, Z_DEFAULT_COMPRESSION);
        if (wRes != Z_OK) throw Exception("ZipBlob: Falha ao compactar (" + IntToStr(wRes) + ")");
    }
    ~TCompactador() { deflateEnd(&FFluxo); }
    TCompactador(const TCompactador&) = delete;
    TCompactador& operator=(const TCompactador&) = delete;

    std::string Compacta(const std::string& prTexto) {
        // Reset first: a blob that failed halfway leaves nothing behind for the next one.
        int wRes = deflateReset(&FFluxo);
        if (wRes != Z_OK) throw Exception("ZipBlob: Falha ao compactar (" + IntToStr(wRes) + ")");
        std::string r(compressBound(static_cast<uLong>(prTexto.size())), '\0');
        // zlib counts in uInt: large texts go in and come out in pieces, as compress2 feeds them.
        const uInt wMaximo = static_cast<uInt>(-1);
        size_t wEntrada = prTexto.size();
        size_t wSaida = r.size();
        FFluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(prTexto.data()));
        FFluxo.avail_in = 0;
        FFluxo.next_out = reinterpret_cast<Bytef*>(r.data());
        FFluxo.avail_out = 0;
        do {
            if (FFluxo.avail_out == 0) {
                FFluxo.avail_out = wSaida > wMaximo ? wMaximo : static_cast<uInt>(wSaida);
                wSaida -= FFluxo.avail_out;
            }
            if (FFluxo.avail_in == 0) {
                FFluxo.avail_in = wEntrada > wMaximo ? wMaximo : static_cast<uInt>(wEntrada);
                wEntrada -= FFluxo.avail_in;
            }
            wRes = deflate(&FFluxo, wEntrada > 0 ? Z_NO_FLUSH : Z_FINISH);
        } while (wRes == Z_OK);
        if (wRes != Z_STREAM_END) throw Exception("ZipBlob: Falha ao compactar (" + IntToStr(wRes) + ")");
        r.resize(r.size() - wSaida - FFluxo.avail_out);
        return r;
    }

private:
    z_stream FFluxo{};
};

std::string Compacta(const std::string& prTexto) {
    medida_documento::TTrecho wMedida;
    thread_local TCompactador wCompactador;
    return wCompactador.Compacta(prTexto);
}

// The text compressed ahead and its result to come.
struct TAntecipado {
    std::mutex Trava;
    std::shared_ptr<const std::string> Texto;
    TFuturo<std::string> Zip;
};

TAntecipado& Antecipado() {
    static TAntecipado sAntecipado;
    return sAntecipado;
}

}  // namespace

std::string ZipBlob(const std::string& prTexto) {
    medida_documento::TTrecho wMedida;
    TAntecipado& a = Antecipado();
    TFuturo<std::string> wZip;
    {
        std::lock_guard<std::mutex> wTrava(a.Trava);
        if (a.Texto && *a.Texto == prTexto) {
            wZip = std::move(a.Zip);
            a.Texto.reset();
        }
    }
    if (wZip.Pendente()) return wZip.Valor();
    return Compacta(prTexto);
}

void AnteciparZipBlob(const std::string& prTexto) {
    medida_documento::TTrecho wMedida;
    auto wTexto = std::make_shared<const std::string>(prTexto);
    TFuturo<std::string> wZip = Paralelo([wTexto] { return Compacta(*wTexto); });
    TAntecipado& a = Antecipado();
    TFuturo<std::string> wAnterior;  // let go (waited for) after the lock
    {
        std::lock_guard<std::mutex> wTrava(a.Trava);
        wAnterior = std::move(a.Zip);
        a.Texto = std::move(wTexto);
        a.Zip = std::move(wZip);
    }
}

bool UnZipBlobInteiro(const std::string& prBlob, std::string& prTexto) {
    medida_documento::TTrecho wMedida;
    prTexto.clear();
    if (!CabecalhoZlib(prBlob)) return false;
    z_stream wFluxo{};
    if (inflateInit(&wFluxo) != Z_OK) return false;
    wFluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(prBlob.data()));
    wFluxo.avail_in = static_cast<uInt>(prBlob.size());
    std::string r;
    char wBuf[16384];
    int wRes = Z_OK;
    while (wRes == Z_OK) {
        wFluxo.next_out = reinterpret_cast<Bytef*>(wBuf);
        wFluxo.avail_out = sizeof wBuf;
        wRes = inflate(&wFluxo, Z_NO_FLUSH);
        r.append(wBuf, sizeof wBuf - wFluxo.avail_out);
    }
    const bool wInteiro = wRes == Z_STREAM_END && wFluxo.avail_in == 0;
    inflateEnd(&wFluxo);
    if (wInteiro) prTexto = std::move(r);
    return wInteiro;
}

std::string UnZipBlob(const std::string& prBlob) {
    // Anything short of one whole stream was not ours to unpack (plain text that happens to
    // begin like a zlib header, a truncated blob): hand it back untouched.
    std::string wTexto;
    return UnZipBlobInteiro(prBlob, wTexto) ? wTexto : prBlob;
}
