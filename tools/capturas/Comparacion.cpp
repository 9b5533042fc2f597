/*
 * Writes and reads 8-bit RGB PNG captures and compares them pixel by pixel, reporting the results
 * for two whole folders. ComparaCarpetas gathers the .png names from both folders, loads each
 * shared pair with LeePNG and measures it with Compara. It then appends one readable line per name
 * to the caller's list. EscribePNG is the writing side, and it stores images in the same packed
 * three-bytes-per-pixel layout that LeePNG produces.
 */
#include "tools/capturas/Comparacion.h"

#include "engine/graphics/LectorPNG.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <map>
#include <png.h>

namespace fs = std::filesystem;

namespace capturas {

namespace {

// Read callback for DescodificaPNG. The user pointer is the open FILE, and the return value is the
// number of bytes actually read, which is short at end of file.
size_t LeeDeFichero(void* pUsuario, uint8_t* pDestino, size_t n)
{
    return std::fread(pDestino, 1, n, static_cast<FILE*>(pUsuario));
}

// Owns a FILE opened from a path and closes it when it goes out of scope, so every early return
// releases it; f stays null if opening failed.
struct Fichero {
    FILE* f = nullptr;
    Fichero(const std::string& sRuta, const char* szModo) : f(std::fopen(sRuta.c_str(), szModo)) {}
    ~Fichero()
    {
        if (f) std::fclose(f);
    }
};

// Writes the rows; libpng's errors jump back here, with nothing in this
// frame that needs destroying.
bool EscribeFilas(png_structp png, png_infop info, FILE* f, const Imagen& imagen)
{
    // setjmp returns nonzero when libpng jumps back after an error, so this returns false and the
    // caller still destroys the structs.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(imagen.iAncho), static_cast<png_uint_32>(imagen.iAlto), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Bytes per row at three per pixel; for example, width 5 gives 15, so row y starts at 15*y.
    const size_t iFila = static_cast<size_t>(imagen.iAncho) * 3;
    for (int y = 0; y < imagen.iAlto; ++y)
        png_write_row(png, const_cast<png_bytep>(imagen.aRGB.data() + iFila * static_cast<size_t>(y)));
    png_write_end(png, info);
    return true;
}

} // namespace

bool EscribePNG(const std::string& sRuta, const Imagen& imagen)
{
    // Rejects empty sizes and buffers that do not hold exactly width*height*3 bytes; a 2x3 image
    // needs 18.
    if (imagen.iAncho <= 0 || imagen.iAlto <= 0 ||
        imagen.aRGB.size() != static_cast<size_t>(imagen.iAncho) * static_cast<size_t>(imagen.iAlto) * 3)
        return false;
    Fichero fichero(sRuta, "wb");
    if (!fichero.f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Writing is skipped when the info struct could not be created, but the destroy call below
    // still runs in every case.
    const bool bBien = info && EscribeFilas(png, info, fichero.f, imagen);
    png_destroy_write_struct(&png, &info);
    // Flushing here surfaces buffered write errors before Fichero closes the file.
    return bBien && std::fflush(fichero.f) == 0 && !std::ferror(fichero.f);
}

bool LeePNG(const std::string& sRuta, Imagen* pImagen)
{
    Fichero fichero(sRuta, "rb");
    if (!fichero.f) return false;
    uint8_t firma[4] = {};
    if (std::fread(firma, 1, 4, fichero.f) != 4 || !EsSignaturaPNG(firma, 4)) return false;
    ImatgePNG decodificada;
    // Fails on a decode error or when no texels come back.
    if (!DescodificaPNG(LeeDeFichero, fichero.f, true, &decodificada) || decodificada.aTexels.empty()) return false;
    pImagen->iAncho = decodificada.iAmplada;
    pImagen->iAlto = decodificada.iAlcada;
    pImagen->aRGB.resize(decodificada.aTexels.size() * 3);
    // Each texel keeps red in bits 16-23, green in 8-15 and blue in 0-7, so 0x00AABBCC unpacks to
    // AA, BB, CC.
    for (size_t i = 0; i < decodificada.aTexels.size(); ++i) {
        const uint32_t t = decodificada.aTexels[i];
        pImagen->aRGB[i * 3] = static_cast<uint8_t>(t >> 16);
        pImagen->aRGB[i * 3 + 1] = static_cast<uint8_t>(t >> 8);
        pImagen->aRGB[i * 3 + 2] = static_cast<uint8_t>(t);
    }
    return true;
}

Diferencia Compara(const Imagen& a, const Imagen& b)
{
    Diferencia d;
    if (a.iAncho != b.iAncho || a.iAlto != b.iAlto) {
        // On a size mismatch the larger area is reported as wholly different, and a tie picks a;
        // 4x3 against 2x2 gives 12 pixels over 0,0-3,2.
        const Imagen& mayor = static_cast<long long>(a.iAncho) * a.iAlto >= static_cast<long long>(b.iAncho) * b.iAlto
                                  ? a
                                  : b;
        d.bMismoTamano = false;
        d.iPixeles = static_cast<long long>(mayor.iAncho) * mayor.iAlto;
        d.x0 = d.y0 = 0;
        d.x1 = mayor.iAncho - 1;
        d.y1 = mayor.iAlto - 1;
        return d;
    }
    for (int y = 0; y < a.iAlto; ++y)
        for (int x = 0; x < a.iAncho; ++x) {
            // Offset of pixel (x,y) in the packed buffer; with width 4, pixel (1,2) starts at
            // (2*4+1)*3 = 27.
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(a.iAncho) + static_cast<size_t>(x)) * 3;
            if (a.aRGB[i] == b.aRGB[i] && a.aRGB[i + 1] == b.aRGB[i + 1] && a.aRGB[i + 2] == b.aRGB[i + 2]) continue;
            // The first difference seeds the box. Rows are scanned in increasing y, so y0 remains
            // the first differing row and y1 ends as the last one.
            if (d.iPixeles++ == 0) {
                d.x0 = d.x1 = x;
                d.y0 = d.y1 = y;
            } else {
                d.x0 = std::min(d.x0, x);
                d.x1 = std::max(d.x1, x);
                d.y1 = y;
            }
        }
    return d;
}

// Returns true only when every name exists in both folders and matches; lines come out in name
// order because the map is sorted.
bool ComparaCarpetas(const std::string& sA, const std::string& sB, std::vector<std::string>* pLineas)
{
    // name -> present in A, present in B
    std::map<std::string, std::pair<bool, bool>> nombres;
    for (int lado = 0; lado < 2; ++lado) {
        std::error_code ec;
        // With an error code, an unreadable folder simply contributes no names instead of
        // throwing.
        for (const auto& e : fs::directory_iterator(lado == 0 ? sA : sB, ec)) {
            if (!e.is_regular_file() || e.path().extension() != ".png") continue;
            auto& p = nombres[e.path().filename().string()];
            (lado == 0 ? p.first : p.second) = true;
        }
    }
    if (nombres.empty()) {
        pLineas->push_back("no capture in either folder");
        return false;
    }
    bool bIguales = true;
    for (const auto& [sNombre, presente] : nombres) {
        if (!presente.first || !presente.second) {
            // Names the folder that does have the file.
            pLineas->push_back(sNombre + ": only in " + (presente.first ? sA : sB));
            bIguales = false;
            continue;
        }
        Imagen a, b;
        if (!LeePNG((fs::path(sA) / sNombre).string(), &a) || !LeePNG((fs::path(sB) / sNombre).string(), &b)) {
            pLineas->push_back(sNombre + ": cannot be read");
            bIguales = false;
            continue;
        }
        const Diferencia d = Compara(a, b);
        if (d.Igual()) {
            pLineas->push_back(sNombre + ": same");
            continue;
        }
        bIguales = false;
        std::string s = sNombre + ": ";
        if (!d.bMismoTamano)
            s += "sizes differ (" + std::to_string(a.iAncho) + "x" + std::to_string(a.iAlto) + " against " +
                 std::to_string(b.iAncho) + "x" + std::to_string(b.iAlto) + ")";
        else
            s += std::to_string(d.iPixeles) + (d.iPixeles == 1 ? " pixel differs in " : " pixels differ in ") + std::to_string(d.x0) + "," + std::to_string(d.y0) +
                 "-" + std::to_string(d.x1) + "," + std::to_string(d.y1);
        pLineas->push_back(s);
    }
    return bIguales;
}

} // namespace capturas
