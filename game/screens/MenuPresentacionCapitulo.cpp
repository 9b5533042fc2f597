/*
 * Builds and runs a chapter's title card from one row of Capitulos. Crea stores the chapter.
 * CreaPropios loads that row's background, title text and two character packages, along with the
 * shared card and strip packages, and makes both buttons without showing them. IniciaTransicion
 * arms a 15-step counter that Actualiza walks down to fade alpha and zoom in, or walks up from
 * negative to fade them out, while a slowly growing angle drives the silhouettes' drift. At
 * kPasosBotones Actualiza shows one or two buttons, depending on the chapter's marker in the
 * current profile, and Dibuja layers everything before the children.
 */
#include "game/screens/MenuPresentacionCapitulo.h"

#include "engine/audio/GestorSonido.h"
#include "engine/core/GestorFLIs.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sprite.h"
#include "game/CatalogoJuego.h"
#include "game/profiles/GestorDesbloqueos.h"
#include "game/profiles/Perfiles.h"
#include "game/profiles/RegistroPerfil.h"
#include "game/Personajes.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/story/ProgresoHistoria.h"

#include <cmath>
#include <new>

namespace {

constexpr const char* kNombreBoton = juego::widget::HISTORIA_JUGAR;
constexpr const char* kCanalFanfarria = "CANAL_FANFARRIAS_ODL";

constexpr float kCentroX = 512.0f, kCentroY = 384.0f;
constexpr float kBotonY = 712.0f, kBotonesY = 710.0f;
constexpr float kUnBotonX = 512.0f, kJugarX = 256.0f, kSaltarX = 768.0f;
// Zoom starts at 0.7 on entry and grows by 0.02 on each of the 15 opening steps, reaching 0.7 + 15
// × 0.02 = 1.0; closing takes it back down by the same steps.
constexpr float kZoomInicial = 0.7f, kPasoZoom = 0.02f;
// The drift starts at the float nearest pi/2.
constexpr float kAnguloInicial = 1.5707964f, kPasoAngulo = 0.001f;
// The silhouettes behind: tinted, at half the card's alpha, twice the size.
constexpr uint8_t kTinteR = 215, kTinteG = 5, kTinteB = 96;
constexpr float kEscalaSilueta = 2.0f;
constexpr float kSiluetaIzqX = 356.0f, kSiluetaDerX = 668.0f, kSiluetaY = 1024.0f, kDeriva = 256.0f;
constexpr float kPersonajeIzqX = CMenuPresentacionCapitulo::kPersonajeIzqX;
constexpr float kPersonajeDerX = CMenuPresentacionCapitulo::kPersonajeDerX;
constexpr float kPersonajeY = CMenuPresentacionCapitulo::kPersonajeY;

// The title's scale at zoom 1: its own size, or less to keep between the
// characters.
float EscalaTitulo(CSPM* p)
{
    // Sprite 1 of the text package is the title, and without it the scale stays 1. kAnchoTitulo is
    // 848 - 176 - 270 - 24 = 378, so a 504-wide title gets 378 / 504 = 0.75 and a 300-wide one
    // keeps 1.
    const Sprite* s = p ? p->GetSprite(1) : nullptr;
    const float w = s ? s->GetAmplada() : 0.0f;
    return w > CMenuPresentacionCapitulo::kAnchoTitulo ? CMenuPresentacionCapitulo::kAnchoTitulo / w : 1.0f;
}

} // namespace

// The two ints index historia::RetratosMapa and stay below kNumPersonajes; several chapters share
// one background.
const std::array<CMenuPresentacionCapitulo::FilaCapitulo, CMenuPresentacionCapitulo::kNumCapitulos>
    CMenuPresentacionCapitulo::Capitulos = {{
        {juego::paquete::FONDO_JARDIN, juego::paquete::TEXTO_CAPITULO_01, 7, 6, juego::desbloqueo::TUTO01},
        {juego::paquete::FONDO_PRISION, juego::paquete::TEXTO_CAPITULO_02, 2, 5, juego::desbloqueo::TUTO02},
        {juego::paquete::FONDO_COCINAS, juego::paquete::TEXTO_CAPITULO_03, 6, 1, juego::desbloqueo::TUTO03},
        {juego::paquete::FONDO_ADELETIA, juego::paquete::TEXTO_CAPITULO_04, 2, 0, juego::desbloqueo::TUTO04},
        {juego::paquete::FONDO_MAIDA, juego::paquete::TEXTO_CAPITULO_05, 6, 1, juego::desbloqueo::TUTO05},
        {juego::paquete::FONDO_LABORATORIO, juego::paquete::TEXTO_CAPITULO_06, 7, 2, juego::desbloqueo::TUTO06},
        {juego::paquete::FONDO_PASILLOS, juego::paquete::TEXTO_CAPITULO_07, 7, 3, juego::desbloqueo::TUTO07},
        {juego::paquete::FONDO_LIMBO, juego::paquete::TEXTO_CAPITULO_08, 6, 8, juego::desbloqueo::TUTO08},
        {juego::paquete::FONDO_LIMBO, juego::paquete::TEXTO_CAPITULO_09, 4, 3, juego::desbloqueo::TUTO09},
        {juego::paquete::FONDO_LIMBO, juego::paquete::TEXTO_CAPITULO_10, 7, 8, juego::desbloqueo::TUTO10},
        {juego::paquete::FONDO_MAIDA, juego::paquete::TEXTO_CAPITULO_11, 6, 8, juego::desbloqueo::TUTO11},
        {juego::paquete::FONDO_BLANCO, juego::paquete::TEXTO_CAPITULO_12, 8, 6, juego::desbloqueo::TUTO12},
    }};

void CMenuPresentacionCapitulo::VaciaPropios()
{
    // The chapter was chosen by Crea.
    m_iIzquierda = m_iDerecha = -1;
    m_fAngulo = kAnguloInicial;
    m_iContadorApertura = 0;
    m_iAlfa = 0;
    m_fZoom = 0.0f;
    m_iPasos = 0;
    m_bTerminado = m_bJugarYa = false;
}

bool CMenuPresentacionCapitulo::Crea(int iCapitulo)
{
    // An out-of-range chapter leaves the card empty with m_iCapitulo at -1, which is why Actualiza
    // checks m_iCapitulo >= 0 before indexing Capitulos.
    if (iCapitulo < 0 || iCapitulo >= kNumCapitulos) {
        LiberaSiCreada();
        VaciaPropios();
        m_iCapitulo = -1;
        return false;
    }
    // Stored before building because CreaPropios indexes Capitulos with it.
    m_iCapitulo = iCapitulo;
    return CreaPantalla("MenuPresCapitulo");
}

bool CMenuPresentacionCapitulo::CreaPropios()
{
    const FilaCapitulo& c = Capitulos[static_cast<size_t>(m_iCapitulo)];
    m_iIzquierda = c.iIzquierda;
    m_iDerecha = c.iDerecha;
    if (!CopiaSPMPropio(m_pSPMFondo, c.szFondo) ||
        !CopiaSPMPropio(m_pSPMElemsTitulo, juego::paquete::ELEMS_TITULO_MENU_FLOTANTE) ||
        !CopiaSPMPropio(m_pSPMElemsCarta, juego::paquete::ELEMS_INTRO_CAPITULO) ||
        !CopiaSPMPropio(m_pSPMTexto, c.szTexto))
        return false;
    // Both buttons are made at the single-button spot and are not added as children; Actualiza
    // places and shows them at kPasosBotones.
    if (!CreaBoton(m_pBotonJugar, {kUnBotonX, kBotonY, juego::texto::CZ20, ID_JUGAR, kNombreBoton}, false) ||
        !CreaBoton(m_pBotonSaltar, {kUnBotonX, kBotonY, juego::texto::CZ21, ID_SALTAR, kNombreBoton}, false))
        return false;
    // A character whose package is already held in its m_apPersonajes slot is not copied again.
    for (int k : {m_iIzquierda, m_iDerecha}) {
        CSPM*& p = m_apPersonajes[static_cast<size_t>(k)];
        if (p) continue;
        if (!CopiaSPMPropio(p, historia::RetratosMapa[static_cast<size_t>(k)].szPaquete)) return false;
    }
    return true;
}

// True while the opening or closing counter is nonzero, so the card counts as transitioning for
// all 15 steps even if the base has finished.
bool CMenuPresentacionCapitulo::EnTransicion() { return m_iContadorApertura != 0 || CMenuObj::EnTransicion(); }

void CMenuPresentacionCapitulo::IniciaTransicion(bool bEntrada)
{
    // Entry resets everything the fade and the button timer read, so every opening replays from
    // zero; exit only sets the counter to -15 and lets zoom and alpha fall from where they are.
    if (bEntrada) {
        m_bTerminado = false;
        m_fZoom = kZoomInicial;
        m_iPasos = 0;
        m_iContadorApertura = kPasosApertura;
        m_iAlfa = 0;
    } else {
        m_iContadorApertura = -kPasosApertura;
    }
    CMenuObj::IniciaTransicion(bEntrada);
}

void CMenuPresentacionCapitulo::Actualiza()
{
    ++m_iPasos;
    const int g = m_iContadorApertura;
    if (g > 0) {
        m_fZoom += kPasoZoom;
        m_iContadorApertura = g - 1;
        // Alpha rises as g counts down: g = 15 gives 1 × 255 / 15 = 17, and g = 1 gives 15 × 255 /
        // 15 = 255.
        m_iAlfa = static_cast<uint8_t>((16 - g) * 255 / 15);
        if (g_pGestorSonido)
            g_pGestorSonido->TocaRanuraMusica(juego::musica::RAN_FANFARRIA_PRESENTACION_CAPITULO, kCanalFanfarria, 1);
    } else if (g < 0) {
        m_iContadorApertura = g + 1;
        m_fZoom -= kPasoZoom;
        // Alpha falls during the close: g = -15 gives -14 × -255 / 15 = 238, and g = -1 gives 0.
        m_iAlfa = static_cast<uint8_t>((g + 1) * -255 / 15);
    }
    m_fAngulo += kPasoAngulo;
    // m_iPasos is incremented before this test, so the buttons appear on the 120th update after
    // entry, once per opening.
    if (m_iPasos == kPasosBotones && m_bCreado && m_iCapitulo >= 0) {
        const char* szMarcador = Capitulos[static_cast<size_t>(m_iCapitulo)].szMarcador;
        RegistroPerfil* pPerfil = PerfilActualJuego();
        // A chapter already introduced gets play and skip side by side at x 256 and 768.
        if (pPerfil && pPerfil->EstaDesbloqueado(szMarcador)) {
            m_pBotonJugar->ColocaEnCentro(kJugarX, kBotonesY);
            m_pBotonSaltar->ColocaEnCentro(kSaltarX, kBotonesY);
            AnadeHijo(false, m_pBotonJugar, false, false);
            AnadeHijo(false, m_pBotonSaltar, false, false);
        } else {
            // On the first introduction only play is shown, centred. The marker is then unlocked
            // through the navigation's unlock manager when there is one, so later cards for this
            // chapter also offer skip.
            m_pBotonJugar->ColocaEnCentro(kUnBotonX, kBotonesY);
            if (CGestorDesbloqueos* d = Navegacion() ? Navegacion()->GestorDesbloqueos() : nullptr)
                d->Desbloquea(szMarcador, false);
            AnadeHijo(false, m_pBotonJugar, false, false);
        }
    }
    CMenuObj::Actualiza();
}

void CMenuPresentacionCapitulo::PonEnfocado(bool bEnfocado) { CMenuObj::PonEnfocado(bEnfocado); }

void CMenuPresentacionCapitulo::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    // The card's two buttons are all it answers; nothing goes further up.
    if (iTipo != EVENTO_PULSADO || (iIdEmisor != ID_JUGAR && iIdEmisor != ID_SALTAR)) return;
    // Any accepted press ends the card, with m_bJugarYa true for play and false for skip.
    m_bJugarYa = iIdEmisor == ID_JUGAR;
    m_bTerminado = true;
}

bool CMenuPresentacionCapitulo::CajaTitulo(float* x0, float* y0, float* x1, float* y1) const
{
    const Sprite* s = m_pSPMTexto ? m_pSPMTexto->GetSprite(1) : nullptr;
    if (!s) return false;
    // Uses the title's scale at zoom 1, centred on x 512 through the sprite's hotspot. Dibuja
    // multiplies the same scale by m_fZoom, so the drawn title matches this box only once the
    // opening has finished.
    const float e = EscalaTitulo(m_pSPMTexto);
    *x0 = 512.0f - s->m_fHotspotX * e;
    *y0 = kTituloY - s->m_fHotspotY * e;
    *x1 = *x0 + s->GetAmplada() * e;
    *y1 = *y0 + s->GetAlcada() * e;
    return true;
}

void CMenuPresentacionCapitulo::DibujaPersonaje(Sprite* pDestino, int k, float x, float y, float o)
{
    // Bad indices and characters not found by name are simply not drawn.
    if (k < 0 || k >= kNumPersonajes) return;
    const Personaje* pPersonaje = BuscaPersonaje(historia::RetratosMapa[static_cast<size_t>(k)].szPersonaje);
    if (!pPersonaje) return;
    tazmo::DibujaFiguraCompleta(m_apPersonajes[static_cast<size_t>(k)], *pPersonaje, pDestino, x, y, o);
}

bool CMenuPresentacionCapitulo::TapaCampo()
{
    return m_bCreado && tazmo::TapaCampo(m_pSPMFondo, 0, kCentroX, kCentroY);
}

void CMenuPresentacionCapitulo::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    if (!m_bCreado) {
        CMenuObj::Dibuja(pHastaHijo, pDestino);
        return;
    }
    m_pSPMFondo->PonColor(kTinteR, kTinteG, kTinteB);
    m_pSPMFondo->DibujaSpriteEnDestino(pDestino, 0, kCentroX, kCentroY);

    // The silhouettes move opposite ways by d = trunc(256 × cos(angle)). At the initial angle cos
    // is about 0, so d starts at 0. After 120 steps the angle is about 1.6908, cos is about
    // -0.1197 and d = -30, which puts the left silhouette at 994 and the right at 1054.
    const float fDeriva = std::trunc(kDeriva * std::cos(m_fAngulo));
    for (int k : {m_iIzquierda, m_iDerecha})
        if (CSPM* p = k >= 0 ? m_apPersonajes[static_cast<size_t>(k)] : nullptr) {
            p->PonColor(kTinteR, kTinteG, kTinteB);
            // The silhouettes use half the card's alpha, for example 255 / 2 = 127 once the card
            // is fully open.
            p->PonAlfa(static_cast<uint8_t>(m_iAlfa / 2));
        }
    DibujaPersonaje(pDestino, m_iIzquierda, kSiluetaIzqX, kSiluetaY + fDeriva, kEscalaSilueta);
    DibujaPersonaje(pDestino, m_iDerecha, kSiluetaDerX, kSiluetaY - fDeriva, kEscalaSilueta);

    m_pSPMElemsCarta->PonAlfa(m_iAlfa);
    m_pSPMElemsCarta->PonEscala(m_fZoom, m_fZoom);
    m_pSPMElemsCarta->DibujaSpriteEnDestino(pDestino, 0, 512.0f, 225.0f);
    m_pSPMElemsCarta->DibujaSpriteEnDestino(pDestino, 1, 512.0f, 685.0f);

    m_pSPMElemsTitulo->PonAlfa(m_iAlfa);
    m_pSPMElemsTitulo->PonEscala(1.0f, 1.0f);
    m_pSPMElemsTitulo->DesactivaEspejo();
    // Eight unscaled tiles 128 apart cover x 0 to 896 along the top strip.
    for (int i = 0; i < 8; ++i) m_pSPMElemsTitulo->DibujaSpriteEnDestino(pDestino, 0, 128.0f * i, 36.0f);
    // The left ornament is drawn mirrored and the right one plain; mirroring is switched off again
    // so later draws are unaffected.
    m_pSPMElemsTitulo->PonEscala(m_fZoom, m_fZoom);
    m_pSPMElemsTitulo->ActivaEspejo();
    m_pSPMElemsTitulo->DibujaSpriteEnDestino(pDestino, 1, 128.0f, 100.0f);
    m_pSPMElemsTitulo->DesactivaEspejo();
    m_pSPMElemsTitulo->DibujaSpriteEnDestino(pDestino, 1, 896.0f, 100.0f);

    // The same packages drew the silhouettes, so colour and alpha are reset to white and the full
    // card alpha for the front pictures.
    for (int k : {m_iIzquierda, m_iDerecha})
        if (CSPM* p = k >= 0 ? m_apPersonajes[static_cast<size_t>(k)] : nullptr) {
            p->PonColor(255, 255, 255);
            p->PonAlfa(m_iAlfa);
        }
    DibujaPersonaje(pDestino, m_iIzquierda, kPersonajeIzqX, kPersonajeY, 1.0f);
    DibujaPersonaje(pDestino, m_iDerecha, kPersonajeDerX, kPersonajeY, 1.0f);

    m_pSPMTexto->PonAlfa(m_iAlfa);
    // Sprite 0 of the text package is drawn at twice the zoom near the top, while sprite 1, the
    // title, uses EscalaTitulo's fitted scale times the zoom.
    m_pSPMTexto->PonEscala(2.0f * m_fZoom, 2.0f * m_fZoom);
    m_pSPMTexto->DibujaSpriteEnDestino(pDestino, 0, 512.0f, 100.0f);
    const float e = EscalaTitulo(m_pSPMTexto) * m_fZoom;
    m_pSPMTexto->PonEscala(e, e);
    m_pSPMTexto->DibujaSpriteEnDestino(pDestino, 1, 512.0f, kTituloY);
    CMenuObj::Dibuja(pHastaHijo, pDestino);
}
