/*
 * Builds a CFont's glyph sprites from a parsed .Set description. Carga resets the font, reads the
 * description and hands it to CargaRejilla or CargaClasica. CargaRejilla cuts 256 cells from one
 * image and takes widths from a separate file; CargaClasica makes one sprite per LETRA rectangle.
 * Carga then adds the optional shadow. Every sprite comes from SpriteDeFont, which marks it in use
 * and defers its texture, and Libera returns them to the 2D system. Measuring uses only the space
 * glyph's height and the advance widths; width and wrapping are left to the markup-aware helpers.
 */
#include "engine/graphics/Font.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/DescripcionFont.h"
#include "engine/graphics/ElementoTexto.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

namespace {

// A sprite kept while the font lives, marked in use; its image's texture
// is made when a text is first drawn with the font (CSistema2D::PreparaFont),
// so that a font no screen writes with holds none.
Sprite* SpriteDeFont(const char* imagen, float x, float y, float w, float h, float hx, float hy)
{
    Sprite* s = g_pSistema2D->CreaSpriteFitxer(imagen, x, y, w, h, hx, hy, false, false);
    if (!s) return nullptr;
    // The shared placeholder is not flagged, since it is not this font's image.
    if (s->m_pBitmap && s->m_pBitmap != g_pSistema2D->GetPlaceholder()) s->m_pBitmap->m_bSotaDemanda = true;
    g_pSistema2D->MarcaSpriteEnUs(s);
    return s;
}

} // namespace

CFont::CFont()
{
    // The glyph and width arrays have no initialisers in the class, so the constructor fills them.
    LimpiaCampos();
}

CFont::~CFont()
{
    Libera(true);
}

void CFont::LimpiaCampos()
{
    std::fill(std::begin(m_apLetras), std::end(m_apLetras), nullptr);
    std::fill(std::begin(m_afAnchos), std::end(m_afAnchos), 0.0f);
    m_pSombra = nullptr;
    m_fSeparacion = 0.0f;
    m_fDesplazamientoX = m_fDesplazamientoY = 0.0f;
}

void CFont::Libera(bool liberaSprites)
{
    if (liberaSprites && g_pSistema2D) {
        for (Sprite*& s : m_apLetras) {
            if (s) g_pSistema2D->AlliberaSprite(s, false);
            s = nullptr;
        }
        if (m_pSombra) g_pSistema2D->AlliberaSprite(m_pSombra, false);
        m_pSombra = nullptr;
    }
    // Cleared even when the sprites are kept; without liberaSprites their pointers stay in place.
    m_bCargada = 0;
}

bool CFont::Carga(const char* fichero)
{
    m_sFichero = fichero ? fichero : "";
    // Frees the old sprites before LimpiaCampos nulls their pointers, which alone would lose them
    // unfreed.
    Libera(true);
    LimpiaCampos();
    DescripcionFont d;
    if (!g_pSistema2D || !LeeDescripcionFont(fichero, d)) return false;
    bool ok;
    if (d.m_bRejilla) {
        ok = CargaRejilla(d.m_bTieneImagen ? d.m_sImagen.c_str() : nullptr,
                          d.m_bTieneAnchos ? d.m_sAnchos.c_str() : nullptr, d.m_fAlto, d.m_fSeparacion,
                          d.m_fDesplazamientoX, d.m_fDesplazamientoY);
    } else {
        ok = CargaClasica(d);
    }
    // The shadow is added only after a successful load, and failing to make it does not fail the
    // load.
    if (ok) CreaSombra(d);
    return ok;
}

bool CFont::CargaClasica(const DescripcionFont& d)
{
    for (const LetraFont& l : d.m_aLetras) {
        // The image index is valid here, since LeeClasica keeps only letters that follow an image.
        Sprite* s = SpriteDeFont(d.m_asImagenes[l.m_iImagen].c_str(), l.m_fX, l.m_fY, l.m_fW, l.m_fH, 0.0f, 0.0f);
        if (!s) {
            Libera(true);
            return false;
        }
        // A character described twice keeps its last glyph.
        if (m_apLetras[l.m_iCodigo]) g_pSistema2D->AlliberaSprite(m_apLetras[l.m_iCodigo], false);
        m_apLetras[l.m_iCodigo] = s;
        // A classic glyph's advance is its rectangle's width.
        m_afAnchos[l.m_iCodigo] = l.m_fW;
    }
    m_fSeparacion = d.m_fSeparacion;
    // Counts as loaded even with no letters at all; without a space glyph AltoLinea is then 0.
    m_bCargada = 1;
    return true;
}

void CFont::CreaSombra(const DescripcionFont& d)
{
    if (!d.m_bSombra) return;
    // The same -1 rectangle CargaRejilla uses for its whole-image sprite.
    Sprite* s = SpriteDeFont(d.m_sSombra.c_str(), -1.0f, -1.0f, -1.0f, -1.0f, 0.0f, 0.0f);
    if (!s) return;
    // A grid shadow's hotspot sits at its horizontal centre: a 20-wide shadow gets x 10.
    if (d.m_bRejilla) g_pSistema2D->PosaHotspot(s, s->GetAmplada() / 2.0f, 0.0f);
    const int* c = d.m_aiColorSombra;
    // The file gives r, g, b, a, while ColorARGB takes alpha first.
    g_pSistema2D->PosaColorSprite(s, ColorARGB(static_cast<uint8_t>(c[3]), static_cast<uint8_t>(c[0]),
                                               static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2])));
    m_pSombra = s;
}

bool CFont::CargaRejilla(const char* imagen, const char* anchos, float alto, float separacion,
                         float desplazamientoX, float desplazamientoY)
{
    // Written as !(alto > 0) so a NaN height fails too; a missing height record leaves -1.
    if (!g_pSistema2D || !imagen || !(alto > 0.0f)) return false;
    Sprite* entera = SpriteDeFont(imagen, -1.0f, -1.0f, -1.0f, -1.0f, 0.0f, 0.0f);
    if (!entera) return false;
    // A missing image would give the placeholder: no glyphs can be cut.
    const bool imagenValida = entera->m_pBitmap != g_pSistema2D->GetPlaceholder() && entera->GetAmplada() > 0 &&
                              entera->GetAlcada() > 0;
    // Without every width the glyphs would stand on one another: a widths
    // file missing or cut makes the font one that cannot load.
    const bool anchosValidos = LeeAnchosFont(anchos, m_afAnchos);
    // A 512 x 512 image gives cells of 32 x 32.
    const float celdaW = entera->GetAmplada() / 16.0f, celdaH = entera->GetAlcada() / 16.0f;
    int hechas = 0;
    // When the image or the widths are bad the loop never runs, so hechas stays 0 and the load
    // fails below.
    for (int c = 0; imagenValida && anchosValidos && c < 256; ++c) {
        const float x = static_cast<float>(c % 16) * celdaW, y = static_cast<float>(c / 16) * celdaH;
        // The space is cut to its advance and the line height, so AltoLinea returns alto. Every
        // other glyph takes its whole cell with the hotspot moved to centre the advance: a 32-wide
        // cell with width 20 gets hotspot x 6.
        Sprite* s = c == ' ' ? SpriteDeFont(imagen, x, y, m_afAnchos[c], alto, 0.0f, 0.0f)
                             : SpriteDeFont(imagen, x, y, celdaW, celdaH, (celdaW - m_afAnchos[c]) / 2.0f, 0.0f);
        if (!s) break;
        m_apLetras[c] = s;
        ++hechas;
    }
    // The whole-image sprite served only to measure the image.
    g_pSistema2D->AlliberaSprite(entera, false);
    // One missing glyph undoes all of them, so a grid font is never left half made.
    if (hechas < 256) {
        Libera(true);
        return false;
    }
    m_fDesplazamientoX = desplazamientoX;
    m_fDesplazamientoY = desplazamientoY;
    m_fSeparacion = separacion;
    m_bCargada = 1;
    return true;
}

float CFont::AltoLinea() const
{
    return m_apLetras[' '] ? m_apLetras[' ']->GetAlcada() : 0.0f;
}

float CFont::CalculaAncho(const char* texto) const
{
    return AnchoTextoMarcado(texto, m_afAnchos, m_fSeparacion);
}

float CFont::CalculaAlto(const char* texto) const
{
    int lineas = 1;
    // A null or empty text still counts as one line.
    for (const char* p = texto; p && *p; ++p)
        if (*p == '\n') ++lineas;
    return static_cast<float>(lineas) * AltoLinea();
}

float CFont::CalculaAltoFLI(int32_t codigo) const
{
    // -1 selects the current language; a marker text returned for a missing code is measured like
    // any other.
    return CalculaAlto(g_GestorFLIs.GetTexto(codigo, -1));
}

void CFont::AjustaTexto(std::string& destino, const char* texto, float ancho) const
{
    AjustaTextoMarcado(destino, texto, ancho, m_afAnchos, m_fSeparacion);
}

void CFont::AjustaComoCaja(std::string& destino, const char* texto, float ancho) const
{
    destino = texto ? texto : "";
    // Compared as integers: a width of 99.6 against a box of 99.9 gives 99 >= 99, so the text is
    // wrapped.
    if (static_cast<int>(CalculaAncho(destino.c_str())) >= static_cast<int>(ancho)) AjustaTexto(destino, texto, ancho);
}
