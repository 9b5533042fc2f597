// The outline of a picture's ink: meshes of pieces inside a sprite's
// rectangle that cover every texel that is not wholly transparent (and the
// texels filtering reaches from them), so that a mostly transparent ring or
// disc is drawn without shading its empty margins and middle. Built once
// per picture from its alpha channel; a draw takes the mesh that costs the
// renderer least at the size it is drawn, or the whole quad.
#pragma once
#include "engine/graphics/Sistema2D.h"

#include <cstdint>
#include <vector>

class CSPM;
class Sprite;

namespace contorno {

// A mesh is drawn only where it leaves at least this many pixels unshaded
// for each piece past the first: the engine's own measure of what one more
// quad costs the software renderer.
constexpr float kPixelsPerQuad = static_cast<float>(CSistema2D::kPixelsPerQuad);

struct Malla {
    std::vector<CSistema2D::PecaMalla> peces;
    float fArea = 1.0f; // the part of the rectangle the pieces cover
};

class CContornoSprite {
public:
    // Built from the alpha of texels in ARGB words, iPaso words a row: the
    // picture's rectangle is iAncho x iAlto texels from (iX, iY) of a texture
    // iAnchoTex x iAltoTex (the texels just round it, which filtering at its
    // edges reaches, count too). False for an empty or misplaced rectangle.
    bool Construye(const uint32_t* pArgb, int iAnchoTex, int iAltoTex, int iX, int iY, int iAncho, int iAlto);
    // The mesh that costs least for a draw covering fPixeles pixels, turned
    // or not; null when the whole quad costs least.
    const Malla* MejorMalla(float fPixeles, bool bGirado) const;
    // Whether the texels a pixel on the rectangle's edge samples carry more
    // than the faintest alpha (two levels): a turned draw's pieces along the
    // edge may round differently from the quad's own edge, and such a
    // picture is then drawn turned as its whole quad.
    bool TintaEnBorde() const { return m_bTintaEnBorde; }
    // Whether texel (x, y) of the rectangle lies under a piece of a mesh.
    static bool Cubre(const Malla& m, int iAncho, int iAlto, float x, float y);
    int Ancho() const { return m_iAncho; }
    int Alto() const { return m_iAlto; }
    const std::vector<Malla>& Rectas() const { return m_Rectas; }
    const std::vector<Malla>& Giradas() const { return m_Giradas; }

private:
    std::vector<Malla> m_Rectas;  // for unturned draws
    std::vector<Malla> m_Giradas; // the same regions without T-junctions
    bool m_bTintaEnBorde = true;
    int m_iAncho = 0, m_iAlto = 0;
};

// The outline of a sprite's picture (a file image on the device), built on
// first use and kept per picture; null where there is none.
const CContornoSprite* ContornoDe(Sprite* pSprite);
// A package's slot drawn as DibujaSpriteEnDestino draws it, as the mesh of
// its picture that pays at the size and turn it is drawn at.
void DibujaSlot(CSPM& s, Sprite* pDestino, int iSlot, float x, float y);
// Meshes on (the default) or off: off, every slot is drawn as its whole
// quad.
void Activa(bool b);
bool Activo();

} // namespace contorno
