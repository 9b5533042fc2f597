/*
 * Shows one banner at a time. Muestra sets the kind and frame count, Actualiza advances the
 * counter and then clears the kind, and Dibuja draws the kind's picture at the field's centre with
 * the alpha from Alfa. While the banner is fully faded in, Dibuja also sweeps four streaks across
 * it: TramoRaya clips each streak to the picture, AlfaRaya ramps its alpha along its length, and
 * each clipped span is drawn as a white polygon sampling the picture's own texture. Carga copies
 * the banner package, and the other methods do nothing until it has succeeded.
 */
#include "game/play/herramientas/HerramientaCarteles.h"

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/GestorSPMs.h"
#include "engine/graphics/Lineas.h"
#include "engine/graphics/Sprite.h"
#include "game/CatalogoJuego.h"
#include "game/play/herramientas/FalloHerramientas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The banner's centre. kAncho is the width a streak crosses in TramoRaya, from wholly left of x=0
// to wholly right of x=1024.
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;
constexpr float kAncho = 1024.0f;
// The fades take the first and the last tenth of the banner's time.
constexpr float kFundido = 0.1f;

// The picture of each kind 0..6 (-1: none).
constexpr std::array<int, 7> kSprites = {2, 3, -1, 1, 4, 5, 6};

using Raya = CHerramientaCarteles::Raya;
// Each streak's length in pixels and the alpha at its end.
constexpr Raya kRayas[] = {{512.0f, 32}, {50.0f, 100}, {75.0f, 100}, {256.0f, 64}};
constexpr int kFusionPlana = 0x01;
const ColorRGB kBlanco{255, 255, 255};

} // namespace

CHerramientaCarteles::~CHerramientaCarteles()
{
    if (m_bCreado) Libera();
}

int CHerramientaCarteles::SpriteDeCartel(int iTipo)
{
    // Kinds out of range, including kNinguno (7), give -1 like kind 2.
    return iTipo >= 0 && iTipo < static_cast<int>(kSprites.size()) ? kSprites[static_cast<size_t>(iTipo)] : -1;
}

// Example with a duration of 100: counter 5 gives p=0.05 and alpha 0.5; counter 50 gives 1;
// counter 95 gives 1-(0.95-0.9)/0.1 = 0.5; counter 100 gives 0.
float CHerramientaCarteles::Alfa(int iContador, int iDuracion)
{
    // A duration of zero or less would divide by zero, so it yields a hidden banner.
    if (iDuracion <= 0) return 0.0f;
    const float p = static_cast<float>(iContador) / static_cast<float>(iDuracion);
    if (p < kFundido) return std::max(0.0f, p / kFundido);
    if (p > 1.0f - kFundido) return std::max(0.0f, 1.0f - (p - (1.0f - kFundido)) / kFundido);
    return 1.0f;
}

bool CHerramientaCarteles::Carga(CContextoJuego*, RegistroNivel*)
{
    if (m_bCreado) Libera();
    m_iTipo = kNinguno;
    m_iDuracion = m_iContador = 0;
    // Fails when there is no global manager, the package is missing, the copy fails, or
    // g_bFallaCargaHerramientas is set.
    CSPM* pOrigen = g_pGestorSPMs ? g_pGestorSPMs->GetSPM(juego::paquete::CARTELES) : nullptr;
    if (!pOrigen || !m_SPM.Copia(pOrigen) || g_bFallaCargaHerramientas) {
        // Drops any partial copy and leaves m_bCreado false, so every other method stays inert.
        Libera();
        return false;
    }
    m_bCreado = true;
    return true;
}

void CHerramientaCarteles::Libera()
{
    m_SPM.Libera();
    m_iTipo = kNinguno;
    m_bCreado = false;
}

void CHerramientaCarteles::CargaRecursos()
{
    if (m_bCreado) m_SPM.MarcaEnUso();
}

void CHerramientaCarteles::DescargaRecursos()
{
    if (m_bCreado) m_SPM.DesmarcaEnUso();
}

void CHerramientaCarteles::Muestra(int iTipo, int iPasos)
{
    if (!m_bCreado) return;
    // A request the banner cannot show also removes any banner already showing.
    if (SpriteDeCartel(iTipo) < 0 || iPasos <= 0) {
        m_iTipo = kNinguno;
        return;
    }
    m_iTipo = iTipo;
    m_iDuracion = iPasos;
    // A new banner replaces the current one and starts again from its fade-in.
    m_iContador = 0;
}

void CHerramientaCarteles::Actualiza()
{
    if (!m_bCreado || m_iTipo == kNinguno) return;
    // A banner of n frames is drawn with counters 0..n and is cleared on the update after the
    // counter reaches n.
    if (m_iContador < m_iDuracion)
        ++m_iContador;
    else
        m_iTipo = kNinguno;
}

void CHerramientaCarteles::Dibuja(Sprite* pDestino)
{
    if (!m_bCreado) return;
    const int iSprite = SpriteDeCartel(m_iTipo);
    if (iSprite < 0 || m_iDuracion <= 0) return;
    const float a = Alfa(m_iContador, m_iDuracion);
    m_SPM.PonAlfa(static_cast<uint8_t>(std::clamp(255.0f * a, 0.0f, 255.0f)));
    m_SPM.DibujaSpriteEnDestino(pDestino, iSprite, kCentroX, kCentroY);
    m_SPM.PonAlfa(255);

    const float p = static_cast<float>(m_iContador) / static_cast<float>(m_iDuracion);
    Sprite* pSprite = m_SPM.GetSprite(iSprite);
    // Streaks appear only between the fades (p strictly inside 0.1..0.9).
    if (!pSprite || p <= kFundido || p >= 1.0f - kFundido) return;
    const Bitmap* b = pSprite->m_pBitmap;
    const float TW = b ? static_cast<float>(b->m_iAmpladaTextura) : 0.0f;
    const float TH = b ? static_cast<float>(b->m_iAlcadaTextura) : 0.0f;
    if (!(TW > 0.0f) || !(TH > 0.0f)) return; // no texture yet
    const float W = pSprite->GetAmplada(), H = pSprite->GetAlcada();
    const float fIzquierda = kCentroX - pSprite->m_fHotspotX, fArriba = kCentroY - pSprite->m_fHotspotY;
    // v0 and v1 are the picture's top and bottom rows within its texture, needed to map the
    // polygon's corners.
    const float v0 = pSprite->m_fY / TH, v1 = (pSprite->m_fY + H) / TH;
    // Maps p from 0.1..0.9 onto q in 0..1; p=0.5 gives q=0.5.
    const float q = (p - kFundido) / (1.0f - 2.0f * kFundido);
    for (const Raya& r : kRayas) {
        // The streak lights the banner's own picture where it passes, as a
        // white silhouette of it: never beyond the banner.
        const Tramo t = TramoRaya(q, r.fLargo, fIzquierda, W);
        if (!t.bVisible) continue;
        // Turns the clipped span's screen x back into texture u inside the sprite's region.
        const float ua = (pSprite->m_fX + t.xa - fIzquierda) / TW, ub = (pSprite->m_fX + t.xb - fIzquierda) / TW;
        const float punts[16] = {
            ua, v0, t.xa, fArriba,     ub, v0, t.xb, fArriba,
            ua, v1, t.xa, fArriba + H, ub, v1, t.xb, fArriba + H,
        };
        const int alfaA = AlfaRaya(r, t.fInicio, t.xa), alfaB = AlfaRaya(r, t.fInicio, t.xb);
        const int alfas[4] = {alfaA, alfaB, alfaA, alfaB};
        DibuixaPoligonSprite(pDestino, pSprite, 4, punts, alfas, kFusionPlana, &kBlanco);
    }
}

CHerramientaCarteles::Tramo CHerramientaCarteles::TramoRaya(float q, float fLargo, float fIzquierda, float fAncho)
{
    Tramo t;
    // q=0 puts the start at -fLargo and q=1 at 1024+fLargo. For a 512 streak at q=0.5 the start is
    // (1024+1024)*0.5-512 = 512, so the streak covers 512..1024 before clipping.
    t.fInicio = (2.0f * fLargo + kAncho) * q - fLargo;
    t.xa = std::max(t.fInicio, fIzquierda);
    t.xb = std::min(t.fInicio + fLargo, fIzquierda + fAncho);
    t.bVisible = t.xb > t.xa;
    return t;
}

int CHerramientaCarteles::AlfaRaya(const Raya& r, float fInicio, float x)
{
    // From a quarter of the end's alpha at the streak's start to all of it
    // at its end.
    const float f = std::clamp((x - fInicio) / r.fLargo, 0.0f, 1.0f);
    // The integer division floors the start alpha: an end alpha of 100 starts at 25, and 32 starts
    // at 8. Halfway along the 100 streak this gives 25+75*0.5 = 62.5, which rounds to 63.
    const float a0 = static_cast<float>(r.iAlfa / 4), a1 = static_cast<float>(r.iAlfa);
    return static_cast<int>(std::lround(a0 + (a1 - a0) * f));
}
