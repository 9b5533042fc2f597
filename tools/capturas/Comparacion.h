// Frames kept as PNG files and two folders of them set side by side.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace capturas {

// An RGB picture, row 0 on top, three bytes a pixel.
struct Imagen {
    int iAncho = 0, iAlto = 0;
    std::vector<uint8_t> aRGB;
};

// Writes the picture as an 8-bit RGB PNG; false when the file cannot be
// written.
bool EscribePNG(const std::string& sRuta, const Imagen& imagen);
// Reads a PNG written by EscribePNG (any form the engine's decoder takes);
// false when the file does not open or does not decode whole.
bool LeePNG(const std::string& sRuta, Imagen* pImagen);

// How two pictures differ: the count of pixels whose colour differs and
// the smallest box holding them (inclusive corners). Pictures of different
// sizes differ everywhere: the count is the larger area and the box the
// larger picture's.
struct Diferencia {
    long long iPixeles = 0;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool bMismoTamano = true;
    bool Igual() const { return iPixeles == 0 && bMismoTamano; }
};
Diferencia Compara(const Imagen& a, const Imagen& b);

// One line per capture found in either folder ("name: same", "name: N
// pixels differ in x0,y0-x1,y1", "name: only in A", "name: cannot be
// read"), in name order, appended to *pLineas. True when every capture of
// both folders is present in both and the same; a folder holding no PNG
// compares as a failure (nothing was proved).
bool ComparaCarpetas(const std::string& sA, const std::string& sB, std::vector<std::string>* pLineas);

} // namespace capturas
