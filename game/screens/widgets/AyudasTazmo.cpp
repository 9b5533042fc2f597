/*
 * Shared helpers for the game's widgets. CopiaSPM gives a widget its own package, which the widget
 * later marks in use, draws and frees with BorraSPM. TapaCampo tests whether one picture covers
 * the whole 1024 x 768 field, and DibujaFiguraCompleta draws a character from the pieces of its
 * cut. Deslizamiento steps a widget's opening and closing. Profile, sound and effect calls go
 * through small wrappers that do nothing when the global or the name is missing. MarcoCaja copies
 * its frame and backdrop packages in Crea and draws them at its slide's alpha.
 */
#include "game/screens/widgets/AyudasTazmo.h"

#include "engine/audio/GestorSonido.h"
#include "engine/core/CatalogoMotor.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/GestorSPMs.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/SistemaCacheEfectos.h"
#include "engine/graphics/Sprite.h"
#include "game/Personajes.h"
#include "game/profiles/Perfiles.h"
#include "game/profiles/RegistroPerfil.h"
#include "game/screens/Navegacion.h"

#include <algorithm>
#include <cmath>

namespace tazmo {

// Takes the cached package from the package manager and deep-copies it with Copia. If the copy
// fails, the new package is deleted so that nothing leaks. On success the caller owns the result.
CSPM* CopiaSPM(const char* szRuta)
{
    if (!g_pGestorSPMs || !szRuta) return nullptr;
    CSPM* pOrigen = g_pGestorSPMs->GetSPM(szRuta);
    if (!pOrigen) return nullptr;
    auto* p = new CSPM;
    if (!p->Copia(pOrigen)) {
        delete p;
        return nullptr;
    }
    return p;
}

namespace {

constexpr float kAnchoCampo = 1024.0f, kAltoCampo = 768.0f;

// An opaque image in use, the picture's rectangle at (x, y) over the whole
// field.
bool OpacoSobreCampo(const Sprite* s, float x, float y)
{
    // Only a texture flagged opaque can cover the field. A sprite not in use, or one without a
    // bitmap or texture, never counts.
    if (!s || !s->m_bEnUs || !s->m_pBitmap || !s->m_pBitmap->m_pTextura || !s->m_pBitmap->m_bOpac) return false;
    // The picture's top-left corner is the draw point minus the hotspot. For example, a 1024 x 768
    // image with hotspot (512, 384) drawn at (512, 384) starts at (0, 0) and reaches (1024, 768),
    // so it covers the field.
    const float x0 = x - s->m_fHotspotX, y0 = y - s->m_fHotspotY;
    return x0 <= 0.0f && y0 <= 0.0f && x0 + s->m_fAmplada >= kAnchoCampo && y0 + s->m_fAlcada >= kAltoCampo;
}

} // namespace

bool TapaCampo(const Sprite* s, float x, float y)
{
    if (!OpacoSobreCampo(s, x, y)) return false;
    // Every entry of the sprite's colour list must have alpha 255. Any translucent one rules it
    // out.
    for (const ColorARGB& c : s->m_aColors)
        if (c.a != 255) return false;
    return true;
}

bool TapaCampo(CSPM* p, int iSlot, float x, float y)
{
    // A slot outside 0..kNumSlotsSPM-1 is rejected before the package state is read.
    if (!p || iSlot < 0 || iSlot >= kNumSlotsSPM) return false;
    // The package gives its picture full alpha at each draw (then its own
    // alpha): only its plain state, unmirrored, is looked at.
    if (p->m_ucAlfa != 255 || p->m_iFusion != 0 || p->m_fEscalaX != 1.0f || p->m_fEscalaY != 1.0f ||
        p->m_fRotacion != 0.0f || p->m_bEspejo || p->m_abEspejo[iSlot])
        return false;
    // The sprite drawn is the slot plus the package's frame offset, kept to 0..255. For example,
    // slot 3 with offset 254 gives 257 & 0xFF = 1.
    return OpacoSobreCampo(p->GetSprite((iSlot + p->m_iDesplazamientoFrame) & 0xFF), x, y);
}

void DibujaFiguraCompleta(CSPM* p, const Personaje& personaje, Sprite* pDestino, float x, float y, float fEscala)
{
    if (!p) return;
    // An out-of-range cut index falls back to the first or the last cut instead of reading past
    // the table.
    const CorteFigura& c = CortesFigura[std::clamp(personaje.m_iCorteFigura, 0, NUM_CORTES_FIGURA - 1)];
    // The anchor is scaled with the figure, so the feet stay at (x, y) whatever fEscala is.
    const float x0 = x - fEscala * personaje.m_fAnclaX, y0 = y - fEscala * personaje.m_fAnclaY;
    // Each piece offset is scaled, truncated and pulled back one point, so each piece overlaps the
    // one before it. For example, v = 100 at scale 0.5 gives 49. An offset of 0 or less stays at
    // 0.
    auto desde = [fEscala](int v) { return v > 0 ? std::trunc(static_cast<float>(v) * fEscala) - 1.0f : 0.0f; };
    // The scale is set once for all pieces, and it stays on the package after the call.
    p->PonEscala(fEscala, fEscala);
    for (int i = 0; i < c.n; ++i) {
        const PiezaFigura& pz = c.piezas[i];
        p->DibujaSpriteEnDestino(pDestino, pz.slot, x0 + desde(pz.x), y0 + desde(pz.y));
    }
}

void BorraSPM(CSPM*& p)
{
    delete p;
    p = nullptr;
}

void MarcaSPM(CSPM* p, bool bEnUso)
{
    if (!p) return;
    if (bEnUso)
        p->MarcaEnUso();
    else
        p->DesmarcaEnUso();
}

void Cuenta(CTemporizador& t, int iDireccion)
{
    // The timer is updated before its direction changes, so it turns from where it stands now
    // instead of jumping.
    t.Actualiza();
    t.m_iDireccion = iDireccion;
}

void Arranca(CTemporizador& t, int iDuracion, int iDireccion)
{
    t.Crea();
    t.Inicia(iDuracion, 0, iDuracion);
    t.m_iDireccion = iDireccion;
}

void Deslizamiento::Abre()
{
    // Each opening restarts from scale 0.7 and alpha 0, even if a closing was under way.
    iContador = kPasos;
    fEscala = kEscalaInicial;
    iAlfa = 0;
}

void Deslizamiento::Cierra() { iContador = -kPasos; }

void Deslizamiento::Paso()
{
    if (iContador > 0) {
        fEscala += kPasoEscala;
        // The alpha uses the counter before it drops. Counter 15 gives 1*255/15 = 17, and counter
        // 1 gives 15*255/15 = 255.
        iAlfa = (kPasos + 1 - iContador) * 255 / kPasos;
        --iContador;
    } else if (iContador < 0) {
        fEscala -= kPasoEscala;
        // Counter -15 gives 14*255/15 = 238, and counter -1 gives 0. The last closing step
        // therefore leaves the widget invisible.
        iAlfa = -(iContador + 1) * 255 / kPasos;
        ++iContador;
    }
}

EstadoMarcador LeeMarcador(const char* szNombre)
{
    EstadoMarcador e;
    RegistroPerfil* pPerfil = PerfilActualJuego();
    // Returns the default state, with every flag false.
    if (!pPerfil || !szNombre) return e;
    e.bBloqueado = !pPerfil->EstaDesbloqueado(szNombre);
    e.bRecienDesbloqueado = pPerfil->EsRecienDesbloqueado(szNombre);
    e.bNovedades = pPerfil->TieneNovedades(szNombre);
    return e;
}

void QuitaRecienDesbloqueado(const char* szNombre)
{
    if (RegistroPerfil* pPerfil = PerfilActualJuego(); pPerfil && szNombre) pPerfil->QuitaRecienDesbloqueado(szNombre);
}

void QuitaNovedades(const char* szNombre)
{
    if (RegistroPerfil* pPerfil = PerfilActualJuego(); pPerfil && szNombre) pPerfil->QuitaNovedades(szNombre);
}

int RanuraSonido(const char* szNombre)
{
    // An empty name is treated like a null one and gets slot -1.
    if (!g_pGestorSonido || !szNombre || !szNombre[0]) return -1;
    return g_pGestorSonido->BuscaRanuraSonido(szNombre);
}

void TocaSonido(int iRanura)
{
    if (g_pGestorSonido && iRanura != -1) g_pGestorSonido->TocaRanuraSonido(iRanura, true);
}

void MarcaSonido(int iRanura, bool bEnUso)
{
    if (!g_pGestorSonido || iRanura == -1) return;
    if (bEnUso)
        g_pGestorSonido->MarcaRanuraSonidoEnUso(iRanura);
    else
        g_pGestorSonido->DesmarcaRanuraSonidoEnUso(iRanura);
}

// Gets the effects package from the navigation object, or null when there is none.
CSPM* SPMEfectos() { return Navegacion() ? Navegacion()->SPMEfectos() : nullptr; }

void EmiteChispaNovedad(float x, float y, float dx, float dy, float fRotacion)
{
    CSPM* pEfectos = SPMEfectos();
    // No effect is made without both the effect cache and the effects package.
    if (!g_pSistemaCacheEfectos || !pEfectos) return;
    CEfectoCacheado* e = g_pSistemaCacheEfectos->CreaEfecto(kCapaEfectosBajo);
    if (!e) return;
    // k staggers each spark's lifetime. Motion, scale and fade-out all end at k + 30.
    const int k = EnteroAleatorio(0, 20);
    DescripcionEfecto d;
    d.m_pSprite = pEfectos->GetSprite(0);
    d.m_iInicioMovimiento = 0;
    d.m_iFinMovimiento = k + 30;
    d.m_fDesdeX = x;
    d.m_fDesdeY = y;
    d.m_fHastaX = x + dx;
    d.m_fHastaY = y + dy;
    d.m_iInicioFadeIn = d.m_iFinFadeIn = 0;
    // The fade-out covers the second half of the motion. For example, with k = 5 the spark moves
    // over steps 0..35 and fades over 20..35.
    d.m_iInicioFadeOut = k + 15;
    d.m_iFinFadeOut = k + 30;
    d.m_ucAlfaMaximo = 255;
    d.m_iInicioEscala = 0;
    d.m_iFinEscala = k + 30;
    // The spark starts as a small square, stretches only along X to a random 1..2 and stays at
    // 0.35 along Y.
    d.m_fEscalaDesdeX = d.m_fEscalaDesdeY = 0.35f;
    d.m_fEscalaHastaX = RealAleatorio(1.0f, 2.0f);
    d.m_fEscalaHastaY = 0.35f;
    d.m_fRotacion = fRotacion;
    d.m_iFusion = 0x02;
    e->Inicia(d);
}

} // namespace tazmo

namespace tazmo {

bool MarcoCaja::Crea(const char* szMarco)
{
    // Any earlier packages are freed first, so calling Crea again does not leak.
    Libera();
    pMarco = CopiaSPM(szMarco);
    if (!pMarco) return false;
    // The backdrop is a white square tinted black and stretched to 1100 x 850, past the field's
    // edges. For example, a 32 x 32 square gets scale 34.375 x 26.5625.
    pFondo = CopiaSPM(motor::paquete::CUADRO_BLANCO);
    if (pFondo) {
        pFondo->PonAlfa(kAlfaFondo);
        pFondo->PonColor(0, 0, 0);
        const Sprite* s = pFondo->GetSprite(0);
        if (s && s->GetAmplada() > 0.0f && s->GetAlcada() > 0.0f)
            pFondo->PonEscala(kAnchoFondo / s->GetAmplada(), kAltoFondo / s->GetAlcada());
    }
    // Succeeds even without a backdrop. Dibuja then skips it because pFondo is null.
    return true;
}

void MarcoCaja::Libera()
{
    BorraSPM(pMarco);
    BorraSPM(pFondo);
}

void MarcoCaja::Dibuja(Sprite* pDestino, const float* pForat)
{
    // The slide's alpha is clamped to 0..255 before the narrowing casts below.
    const int iAlfa = desliza.iAlfa < 0 ? 0 : (desliza.iAlfa > 255 ? 255 : desliza.iAlfa);
    if (bFondo && pFondo) {
        // The backdrop gets half the frame's alpha. An alpha of 255 gives 127.
        pFondo->PonAlfa(static_cast<uint8_t>(iAlfa / 2));
        pFondo->DibujaSpriteEnDestino(pDestino, 0, 512.0f, 384.0f);
    }
    // The hole is cut after the backdrop and before the frame, as the header describes.
    if (pForat && g_pSistema2D) g_pSistema2D->TreuForat({pForat[0], pForat[1], pForat[2], pForat[3]});
    if (pMarco) {
        pMarco->PonAlfa(static_cast<uint8_t>(iAlfa));
        // The frame follows the slide's scale, from 0.7 to 1.0, around the field's centre.
        pMarco->PonEscala(desliza.fEscala, desliza.fEscala);
        pMarco->DibujaSpriteEnDestino(pDestino, 0, 512.0f, 384.0f);
    }
}

void MarcoCaja::Marca(bool bEnUso)
{
    MarcaSPM(pMarco, bEnUso);
    MarcaSPM(pFondo, bEnUso);
}

} // namespace tazmo
