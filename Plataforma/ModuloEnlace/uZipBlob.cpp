// zlib compression of stored blobs.
#include "uZipBlob.h"

#include <zlib.h>

#include "../VCL/SysUtils.h"

namespace {

// The two header bytes of a zlib stream: deflate method and a check value divisible by 31.
bool CabecalhoZlib(const std::string& prBlob) {
    if (prBlob.size() < 2) return false;
    const unsigned wCmf = static_cast<unsigned char>(prBlob[0]);
    const unsigned wFlg = static_cast<unsigned char>(prBlob[1]);
    return (wCmf & 0x0F) == 8 && (wCmf >> 4) <= 7 && (wCmf * 256 + wFlg) % 31 == 0;
}

}  // namespace

std::string ZipBlob(const std::string& prTexto) {
    uLongf wTamanho = compressBound(static_cast<uLong>(prTexto.size()));
    std::string r(wTamanho, '\0');
    const int wRes =
        compress2(reinterpret_cast<Bytef*>(r.data()), &wTamanho, reinterpret_cast<const Bytef*>(prTexto.data()),
                  static_cast<uLong>(prTexto.size()), Z_DEFAULT_COMPRESSION);
    if (wRes != Z_OK) throw Exception("ZipBlob: Falha ao compactar (" + IntToStr(wRes) + ")");
    r.resize(wTamanho);
    return r;
}

bool UnZipBlobInteiro(const std::string& prBlob, std::string& prTexto) {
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
