/*
 * Plays the animated title screen and leaves it on the first click. A timeline gives each draw a
 * fraction t, and small static functions turn t into scales, fade windows and alphas. Dibuja
 * draws, back to front: the background, the drifting sparkles, the seal, its logo, the bursting
 * sparkles, the titles, the two logos and the captions. Actualiza launches and moves the sparkles
 * and watches the mouse. IniciaTransicion must run on entry before any of this: it restarts the
 * music, the timeline, the spin and the exit count.
 */
#include "game/screens/MenuPresentacion.h"

#include "engine/app/Aplicacion.h"
#include "engine/app/Sistemas.h"
#include "engine/audio/GestorSonido.h"
#include "engine/core/GestorRatones.h"
#include "engine/graphics/Lineas.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/SistemaCacheEfectos.h"
#include "game/CatalogoJuego.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

namespace paquete = juego::paquete;

// Half a turn and a full turn, in radians.
constexpr float kMedioGiro = 3.14159265f;
constexpr float kVuelta = 6.2831853f;
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;
constexpr const char* kCanal = "CANAL_MUSICA_ODL";

// The seal: half its side at full size, the time it reaches it, and its
// elements' slots.
constexpr float kMitadSello = 300.0f;
// The seal grows linearly and reaches full size at t = 0.65, so EscalaSello(0.325) gives 0.5.
constexpr float kCrecimiento = 0.65f;
enum { SLOT_ESQUINA = 0, SLOT_ESQUINA_2 = 1, SLOT_ADORNO = 3, SLOT_CENTRO = 4, SLOT_LINEA = 5 };
// Windows of the four corners (C1..C4) of each kind of element.
constexpr float kEsquinas[4][2] = {{0.11f, 0.13f}, {0.13f, 0.15f}, {0.15f, 0.17f}, {0.17f, 0.19f}};
// Each corner's window starts 0.02 after the previous one, so the four corners appear one after
// another.
constexpr float kEsquinas2[4][2] = {{0.24f, 0.26f}, {0.26f, 0.28f}, {0.28f, 0.30f}, {0.30f, 0.32f}};
// There are three lines, C1 to C2, C2 to C3 and C3 to C4, each fading in over its own window.
constexpr float kLineas[3][2] = {{0.26f, 0.28f}, {0.28f, 0.30f}, {0.30f, 0.32f}};
constexpr float kCentroVentana[2] = {0.30f, 0.34f};
constexpr float kLogoVentana[2] = {0.36f, 0.43f};
// The ornament's turn per step: m_fGiro times pi/120, a half turn every 120 steps.
constexpr float kGiroPorPaso = kMedioGiro / 120.0f;

// The title and subtitle, and the halo of eight copies round them.
constexpr float kTituloInicio = 0.48f, kDestelloLargo = 0.12f;
// The subtitle starts at t = 0.5 and is at full strength by t = 0.62.
constexpr float kSubtituloInicio = 0.5f, kSubtituloLargo = 0.12f;
constexpr float kTituloX = 512.0f, kTituloY = 300.0f, kSubtituloY = 450.0f;
// Eight copies offset 7 and 4 pixels in each of the four directions.
constexpr float kHalo[8][2] = {{-7, 0}, {7, 0}, {0, -7}, {0, 7}, {-4, 0}, {4, 0}, {0, -4}, {0, 4}};
constexpr uint8_t kAlfaHaloTitulo = 200;
// The captions at the bottom, and their shadow.
constexpr float kLeyendaY = 684.0f;
// Uses the halo's pattern, 2 and 1 pixels out, as a shadow.
constexpr float kSombraLeyenda[8][2] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
// Each caption holds the screen for 0.05 of the timeline.
constexpr float kLeyendaLargo = 0.05f;

// The sparkles: drifting from the edges, bursting from the centre.
constexpr int kDerivasPorPaso = 3, kEstallidosPorPaso = 2;
// Sparkles live 90 steps.
constexpr int kVidaDestello = 90;
constexpr int kSpriteDeriva = 4, kSpriteEstallido = 1;

// Maps 0..1 to 0..255 and clamps the rest: 0.5 gives 127, -0.2 gives 0 and 1.3 gives 255.
uint8_t Alfa(float f) { return static_cast<uint8_t>(std::clamp(static_cast<int>(f * 255.0f), 0, 255)); }

} // namespace

// ---------------------------------------------------------------------------
// The timeline

float CMenuPresentacion::Ventana(float t, float a, float b)
{
    // Linear ramp between a and b, with b greater than a in every window used here. For example, t
    // = 0.27 in [0.26, 0.28] gives 0.5.
    if (t < a) return 0.0f;
    if (t > b) return 1.0f;
    return (t - a) / (b - a);
}

float CMenuPresentacion::EscalaSello(float t) { return std::min(1.0f, t / kCrecimiento); }

namespace {
// A mark that fades in over [a, b], stays until c and fades out over [c, d].
int AlfaMarca(float t, float a, float b, float c, float d)
{
    // Zero before the fade-in and from d on, so nothing is drawn outside [a, d).
    if (t < a || t >= d) return 0;
    if (t <= b) return static_cast<int>(CMenuPresentacion::Ventana(t, a, b) * 255.0f);
    if (t <= c) return 255;
    return 255 - static_cast<int>(CMenuPresentacion::Ventana(t, c, d) * 255.0f);
}
} // namespace

// Distributor logo: in over 0.010 to 0.015, full until 0.040, gone by 0.045. At t = 0.0125 it
// gives 127.
int CMenuPresentacion::AlfaDistribuidor(float t) { return AlfaMarca(t, 0.010f, 0.015f, 0.040f, 0.045f); }

int CMenuPresentacion::AlfaEstudio(float t, bool bDistribuidor)
{
    // With the distributor logo, the studio logo follows it with short fades. Without it, the
    // studio logo takes its place with longer ones.
    return bDistribuidor ? AlfaMarca(t, 0.050f, 0.055f, 0.070f, 0.075f) : AlfaMarca(t, 0.010f, 0.020f, 0.050f, 0.060f);
}

CMenuPresentacion::Leyenda CMenuPresentacion::LeyendaEn(float t, bool bDistribuidor)
{
    // Captions start where the studio logo has ended.
    const float c = bDistribuidor ? 0.075f : 0.06f;
    // Caption i holds the open interval (c + 0.05i, c + 0.05(i+1)).
    for (int i = 0; i < kNumLeyendas; ++i) {
        const float a = c + kLeyendaLargo * static_cast<float>(i);
        const float b = a + kLeyendaLargo;
        if (!(t > a && t < b)) continue;
        // m is the position within the caption. It fades in over the first tenth and out over the
        // last. Without the distributor, t = 0.1125 is caption 1 with m = 0.05, so the strength is
        // 0.5.
        const float m = (t - a) / kLeyendaLargo;
        float o = 1.0f;
        if (m < 0.1f)
            o = m / 0.1f;
        else if (m > 0.9f)
            o = 1.0f - (m - 0.9f) / 0.1f;
        return {i, std::clamp(o, 0.0f, 1.0f)};
    }
    // No caption is shown: DibujaLeyenda draws nothing for index -1.
    return {-1, 0.0f};
}

int CMenuPresentacion::DestelloTitulo(float t)
{
    // The second blend's strength falls from 255 at t = 0.48 to 0 at 0.60. At t = 0.54 it is 127,
    // a flash that fades off the title.
    if (t < kTituloInicio || t > kTituloInicio + kDestelloLargo) return 0;
    const float f = 1.0f - (t - kTituloInicio) / kDestelloLargo;
    return static_cast<int>(std::clamp(f, 0.0f, 1.0f) * 255.0f);
}

float CMenuPresentacion::FuerzaSubtitulo(float t)
{
    if (t < kSubtituloInicio) return 0.0f;
    // At t = 0.56 it gives 0.5; from 0.62 on it stays at 1.
    return std::min(1.0f, (t - kSubtituloInicio) / kSubtituloLargo);
}

// Gives 0 before the timeline exists.
float CMenuPresentacion::Tiempo() { return m_pLinea ? m_pLinea->Fraccion(PROGRESO_LIMITADO) : 0.0f; }

// ---------------------------------------------------------------------------
// Creation

void CMenuPresentacion::VaciaPropios()
{
    // -1 means no sound slot has been taken yet.
    m_iSonidoPulsar = -1;
    m_fEscalaSello = 0.0f;
    m_fGiro = 0.0f;
    m_bBotonAntes = false;
    m_iSalidas = 0;
}

bool CMenuPresentacion::Crea() { return CreaPantalla("MenuPresentacion"); }

bool CMenuPresentacion::CreaPropios()
{
    // A package of the presentation that is missing draws as the
    // placeholder; only the sparkles' package is required.
    CopiaSPMPropio(m_pFondo, paquete::PRESENTACION_FONDO);
    CopiaSPMPropio(m_pElementos, paquete::PRESENTACION_ELEMENTOS);
    CopiaSPMPropio(m_pLogo, paquete::PRESENTACION_LOGO);
    // The title gets white as its second blend colour; DibujaTitulos sets that blend's strength.
    if (CopiaSPMPropio(m_pTitulo, paquete::TITULO_JUEGO)) m_pTitulo->PonFusion2(0x01, ColorRGB(255, 255, 255));
    CopiaSPMPropio(m_pSubtitulo, paquete::SUBTITULO_JUEGO);
    CopiaSPMPropio(m_pLogoEstudio, paquete::LOGO_KESTRUNE);
    if (g_bLogoDistribuidor) CopiaSPMPropio(m_pLogoDistribuidor, paquete::LOGO_CORVANE);
    CopiaSPMPropio(m_pLeyendas, paquete::PRESENTACION_TEXTOS);
    // Creation fails only when the effects package or the timeline cannot be had. The timeline is
    // created only after NuevoPropio succeeds.
    if (!CopiaSPMPropio(m_pEfectos, paquete::EFECTOS) || !NuevoPropio(m_pLinea)) return false;
    m_pLinea->Crea();
    m_iSonidoPulsar = tazmo::RanuraSonido(juego::sonido::PRESS_START);
    return true;
}

// ---------------------------------------------------------------------------
// The screen

bool CMenuPresentacion::EnTransicion()
{
    // The screen counts as in transition while the application's fade has a non-zero speed.
    return (g_pAplicacion && g_pAplicacion->VelocidadFundido() != 0.0f) || CMenuObj::EnTransicion();
}

void CMenuPresentacion::IniciaTransicion(bool bEntrada)
{
    // m_pLinea exists only after creation, hence the m_bCreado check.
    if (bEntrada && m_bCreado) {
        if (g_pGestorSonido) g_pGestorSonido->TocaRanuraMusica(juego::musica::RAN_MENU_PRESENTACION, kCanal, -1);
        m_pLinea->Inicia(kPasos, INT_MIN + 1, INT_MAX - 1);
        m_fGiro = 0.0f;
        m_iSalidas = 0;
        // A button already held when the screen comes is no press.
        CRaton* pRaton = g_pRatones ? g_pRatones->Raton(0) : nullptr;
        // Actualiza then needs a release before a press counts.
        m_bBotonAntes = pRaton && pRaton->Pulsado(0);
    }
    CMenuObj::IniciaTransicion(bEntrada);
}

void CMenuPresentacion::PonEnfocado(bool bEnfocado) { CMenuObj::PonEnfocado(bEnfocado); }

void CMenuPresentacion::LanzaDestellos()
{
    // Needs both the effect system and the sparkle sprites.
    if (!g_pSistemaCacheEfectos || !m_pEfectos) return;
    for (int i = 0; i < kDerivasPorPaso; ++i) {
        CEfectoCacheado* e = g_pSistemaCacheEfectos->CreaEfecto(kCapaDeriva);
        // Stops when the cache gives no free effect.
        if (!e) break;
        DescripcionEfecto d;
        d.m_pSprite = m_pEfectos->GetSprite(kSpriteDeriva);
        // Drifting sparkles move only vertically. They start at a random x just outside the top or
        // bottom edge and travel 248 pixels inward.
        d.m_fDesdeX = d.m_fHastaX = RealAleatorio(-64.0f, 1088.0f);
        if (RealAleatorio(-1.0f, 1.0f) > 0.0f) {
            d.m_fDesdeY = 832.0f;
            d.m_fHastaY = 584.0f;
        } else {
            d.m_fDesdeY = -64.0f;
            d.m_fHastaY = 184.0f;
        }
        d.m_iInicioMovimiento = 0;
        d.m_iFinMovimiento = kVidaDestello;
        d.m_iInicioFadeOut = 0;
        // They fade out over their whole life, from the first step.
        d.m_iFinFadeOut = kVidaDestello;
        d.m_ucAlfaMaximo = 255;
        d.m_fRotacion = RealAleatorio(0.0f, kVuelta);
        // A full turn over 300 to 450 steps.
        d.m_fPasoRotacion = kVuelta / (30.0f * RealAleatorio(10.0f, 15.0f));
        e->Inicia(d);
    }
    // Bursts begin only once the title appears.
    if (Tiempo() <= kTituloInicio) return;
    for (int i = 0; i < kEstallidosPorPaso; ++i) {
        CEfectoCacheado* e = g_pSistemaCacheEfectos->CreaEfecto(kCapaEstallido);
        if (!e) break;
        DescripcionEfecto d;
        d.m_pSprite = m_pEfectos->GetSprite(kSpriteEstallido);
        // Each burst flies from the centre to a random point 256 to 512 pixels away, in a random
        // direction.
        const float r = RealAleatorio(256.0f, 512.0f);
        const float a = RealAleatorio(0.0f, kVuelta);
        d.m_fDesdeX = kCentroX;
        d.m_fDesdeY = kCentroY;
        d.m_fHastaX = kCentroX + r * std::cos(a);
        d.m_fHastaY = kCentroY + r * std::sin(a);
        d.m_iInicioMovimiento = 0;
        d.m_iFinMovimiento = kVidaDestello;
        // Fades in over steps 15 to 30 and out over 75 to 90.
        d.m_iInicioFadeIn = 15;
        d.m_iFinFadeIn = 30;
        d.m_iInicioFadeOut = 75;
        d.m_iFinFadeOut = kVidaDestello;
        d.m_ucAlfaMaximo = 255;
        d.m_fRotacion = RealAleatorio(0.0f, kVuelta);
        // A full turn over 90 to 150 steps.
        d.m_fPasoRotacion = kVuelta / (30.0f * RealAleatorio(3.0f, 5.0f));
        e->Inicia(d);
    }
}

void CMenuPresentacion::Actualiza()
{
    if (m_bCreado) {
        LanzaDestellos();
        // One press leaves, once per opening: on the press's edge, so a held
        // button neither repeats the sound nor restarts the change.
        CRaton* pRaton = g_pRatones ? g_pRatones->Raton(0) : nullptr;
        const bool bBoton = pRaton && pRaton->Pulsado(0);
        // Only on a fresh press, once per opening, and only when attached under a navigation.
        if (bBoton && !m_bBotonAntes && m_iSalidas == 0 && Padre() && Navegacion()) {
            ++m_iSalidas;
            tazmo::TocaSonido(m_iSonidoPulsar);
            // Goes to the profile screen that the navigation gives for choosing.
            Navegacion()->CambiaMenu(Navegacion()->PerfilParaElegir());
        }
        // Kept every step so the next step can compare.
        m_bBotonAntes = bBoton;
        // Counts steps; it drives the lines' turn and the ornament's spin.
        m_fGiro += 1.0f;
        if (g_pSistemaCacheEfectos) {
            g_pSistemaCacheEfectos->ActualizaCapa(kCapaDeriva);
            g_pSistemaCacheEfectos->ActualizaCapa(kCapaEstallido);
        }
    }
    CMenuObj::Actualiza();
}

void CMenuPresentacion::DibujaSello(Sprite* pDestino, float t)
{
    if (!m_pElementos) return;
    const float s = m_fEscalaSello;
    const float d = kMitadSello * s;
    // Corners at scale s: C1 (-d,-d), C2 (+d,+d), C3 (-d,+d), C4 (+d,-d) from the centre. At full
    // size d = 300, so C1 is at (212, 84) and C2 at (812, 684).
    const float cx[4] = {kCentroX - d, kCentroX + d, kCentroX - d, kCentroX + d};
    const float cy[4] = {kCentroY - d, kCentroY + d, kCentroY + d, kCentroY - d};
    // The scale holds for every piece below.
    m_pElementos->PonEscala(s, s);
    m_pElementos->PonRotacion(0.0f);
    if (Sprite* pLinea = m_pElementos->GetSprite(SLOT_LINEA)) {
        // C1 to C2, C2 to C3, C3 to C4.
        for (int i = 0; i < 3; ++i) {
            const int iAlfa = static_cast<int>(Ventana(t, kLineas[i][0], kLineas[i][1]) * 255.0f);
            if (iAlfa <= 0) continue;
            DibuixaLiniaSprites(pDestino, pLinea, cx[i], cy[i], cx[i + 1], cy[i + 1], 1.0f, 1.0f, -m_fGiro, iAlfa,
                                iAlfa, 0, nullptr);
        }
    }
    // Draws one element at each corner whose window has begun, with that corner's alpha.
    auto Pieza = [&](int iSlot, const float (*ventanas)[2], float fRotacion) {
        for (int i = 0; i < 4; ++i) {
            const uint8_t a = Alfa(Ventana(t, ventanas[i][0], ventanas[i][1]));
            if (!a) continue;
            m_pElementos->PonAlfa(a);
            m_pElementos->PonRotacion(fRotacion);
            m_pElementos->DibujaSpriteEnDestino(pDestino, iSlot, cx[i], cy[i]);
        }
    };
    Pieza(SLOT_ESQUINA, kEsquinas, 0.0f);
    Pieza(SLOT_ESQUINA_2, kEsquinas2, 0.0f);
    // The ornament appears with the second corners and spins with m_fGiro.
    Pieza(SLOT_ADORNO, kEsquinas2, m_fGiro * kGiroPorPaso);
    const uint8_t aCentro = Alfa(Ventana(t, kCentroVentana[0], kCentroVentana[1]));
    if (aCentro) {
        m_pElementos->PonAlfa(aCentro);
        struct Copia {
            float x, y, fRotacion;
            bool bEspejo;
        } const kCopias[4] = {{512, 384, 0, false}, {512, 384, 0, true}, {510, 383, kMedioGiro, false}, {511, 383, kMedioGiro, true}};
        for (const Copia& c : kCopias) {
            if (c.bEspejo)
                m_pElementos->ActivaEspejo();
            else
                m_pElementos->DesactivaEspejo();
            m_pElementos->PonRotacion(c.fRotacion);
            m_pElementos->DibujaSpriteEnDestino(pDestino, SLOT_CENTRO, c.x, c.y);
        }
        // m_pElementos keeps its mirror, rotation and alpha between draws, so they are reset for
        // the next user.
        m_pElementos->DesactivaEspejo();
    }
    m_pElementos->PonRotacion(0.0f);
    m_pElementos->PonAlfa(255);
}

void CMenuPresentacion::DibujaTitulos(Sprite* pDestino, float t)
{
    if (m_pTitulo && t >= kTituloInicio) {
        // Halo copies are drawn with base alpha 0 and the second blend at 200, so only the white
        // blend shows round the title.
        m_pTitulo->PonAlfa(0);
        m_pTitulo->PonAlfaFusion2(kAlfaHaloTitulo);
        for (const auto& h : kHalo) m_pTitulo->DibujaSpriteEnDestino(pDestino, 0, kTituloX + h[0], kTituloY + h[1]);
        m_pTitulo->PonAlfa(255);
        // The main title is at full alpha, with a flash from the second blend that fades out.
        m_pTitulo->PonAlfaFusion2(static_cast<uint8_t>(DestelloTitulo(t)));
        m_pTitulo->DibujaSpriteEnDestino(pDestino, 0, kTituloX, kTituloY);
    }
    if (m_pSubtitulo && t >= kSubtituloInicio) {
        const float a = FuerzaSubtitulo(t);
        // Black halo copies at up to 200 alpha, then the white subtitle. At strength 0.5 these are
        // 100 and 127.
        m_pSubtitulo->PonColor(0, 0, 0);
        m_pSubtitulo->PonAlfa(static_cast<uint8_t>(a * 200.0f));
        for (const auto& h : kHalo)
            m_pSubtitulo->DibujaSpriteEnDestino(pDestino, 0, kTituloX + h[0], kSubtituloY + h[1]);
        m_pSubtitulo->PonColor(255, 255, 255);
        m_pSubtitulo->PonAlfa(static_cast<uint8_t>(a * 255.0f));
        m_pSubtitulo->DibujaSpriteEnDestino(pDestino, 0, kTituloX, kSubtituloY);
    }
}

void CMenuPresentacion::DibujaLogos(Sprite* pDestino, float t)
{
    // Present only when the distributor logo was loaded at creation.
    if (m_pLogoDistribuidor) {
        const int a = AlfaDistribuidor(t);
        if (a > 0) {
            m_pLogoDistribuidor->PonAlfa(static_cast<uint8_t>(a));
            m_pLogoDistribuidor->DibujaSpriteEnDestino(pDestino, 0, kCentroX, kCentroY);
        }
    }
    if (m_pLogoEstudio) {
        const int a = AlfaEstudio(t, ConDistribuidor());
        if (a > 0) {
            m_pLogoEstudio->PonAlfa(static_cast<uint8_t>(a));
            m_pLogoEstudio->DibujaSpriteEnDestino(pDestino, 0, kCentroX, kCentroY);
        }
    }
}

void CMenuPresentacion::DibujaLeyenda(Sprite* pDestino, float t)
{
    const Leyenda l = LeyendaEn(t, ConDistribuidor());
    if (!m_pLeyendas || l.iIndice < 0) return;
    m_pLeyendas->PonColor(0, 0, 0);
    // The shadow is at half the caption's strength.
    m_pLeyendas->PonAlfa(static_cast<uint8_t>(l.fFuerza * 128.0f));
    for (const auto& h : kSombraLeyenda)
        m_pLeyendas->DibujaSpriteEnDestino(pDestino, l.iIndice, kCentroX + h[0], kLeyendaY + h[1]);
    m_pLeyendas->PonColor(255, 255, 255);
    m_pLeyendas->PonAlfa(static_cast<uint8_t>(l.fFuerza * 255.0f));
    m_pLeyendas->DibujaSpriteEnDestino(pDestino, l.iIndice, kCentroX, kLeyendaY);
}

void CMenuPresentacion::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    // Before creation, only the children are drawn.
    if (!m_bCreado) {
        CMenuObj::Dibuja(pHastaHijo, pDestino);
        return;
    }
    const float t = Tiempo();
    // Worked out once per draw and shared by the seal and its logo.
    m_fEscalaSello = EscalaSello(t);
    if (m_pFondo) {
        m_pFondo->PonColor(0, 0, 0);
        m_pFondo->DibujaSpriteEnDestino(pDestino, 0, kCentroX, kCentroY);
    }
    if (g_pSistemaCacheEfectos) g_pSistemaCacheEfectos->DibujaCapa(kCapaDeriva, pDestino);
    DibujaSello(pDestino, t);
    if (m_pLogo) {
        const uint8_t a = Alfa(Ventana(t, kLogoVentana[0], kLogoVentana[1]));
        if (a) {
            m_pLogo->PonEscala(m_fEscalaSello, m_fEscalaSello);
            m_pLogo->PonAlfa(a);
            m_pLogo->DibujaSpriteEnDestino(pDestino, 0, 511.0f, 383.0f);
        }
    }
    // Bursts go over the seal and under the titles.
    if (g_pSistemaCacheEfectos) g_pSistemaCacheEfectos->DibujaCapa(kCapaEstallido, pDestino);
    DibujaTitulos(pDestino, t);
    DibujaLogos(pDestino, t);
    DibujaLeyenda(pDestino, t);
    CMenuObj::Dibuja(pHastaHijo, pDestino);
}

void CMenuPresentacion::CargaRecursos()
{
    // Guards against loading twice; the press sound is marked for loading with the rest.
    if (RecursosCargados()) return;
    tazmo::MarcaSonido(m_iSonidoPulsar, true);
    CPantalla::CargaRecursos();
}

void CMenuPresentacion::DescargaRecursos()
{
    if (!RecursosCargados()) return;
    tazmo::MarcaSonido(m_iSonidoPulsar, false);
    // Nothing of the presentation's sparkles stays.
    if (g_pSistemaCacheEfectos) {
        // The sparkle layers are emptied so none remain in the shared effect system when the
        // screen is next used.
        g_pSistemaCacheEfectos->LimpiaCapa(kCapaDeriva);
        g_pSistemaCacheEfectos->LimpiaCapa(kCapaEstallido);
    }
    CPantalla::DescargaRecursos();
}
