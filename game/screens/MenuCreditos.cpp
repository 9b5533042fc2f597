/*
 * Runs the credits screen. Ten text blocks, each made once as a sprite, scroll up one point per
 * update between two bars, drawn as two shadow passes under a white one. A pulsing way-out caption
 * is drawn in the bottom bar. The block heights measured by MideBloques give the scroll length;
 * when the scroll passes it, the scroll restarts and kTrofeoFinal is unlocked. Scroll progress,
 * checked against each picture's entry and exit points, loads picture i into slot i % kNumHuecos
 * and fades it in or out. Opening the screen resets the scroll, re-measures the blocks and unlocks
 * a fixed list of markers, and a left-button release leaves the screen.
 */
#include "game/screens/MenuCreditos.h"

#include "engine/core/GestorFLIs.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "game/CatalogoJuego.h"
#include "game/profiles/GestorDesbloqueos.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"

#include <algorithm>
#include <cmath>

namespace {

// Scroll order: each block is drawn below the previous one by that block's measured height.
const char* const kCodigos[CMenuCreditos::kNumBloques] = {
    juego::texto::MCR0, juego::texto::MCR1, juego::texto::MCR2, juego::texto::MCR3, juego::texto::MCR4,
    juego::texto::MCR5, juego::texto::MCR6, juego::texto::MCR7, juego::texto::MCR8, juego::texto::MCR9,
};

// Each block: font 0, centred across its box, at 0.7 of its size.
constexpr int kFuente = 0;
constexpr int kFlagsTexto = 1;
// kCentroX centres the text column; kCentroY is the vertical centre the pictures are drawn at.
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;

// A picture comes in turned a little, small enough to stand beside the
// text's column: the first slot's pictures on the left, the second's on the
// right, so the text never scrolls over them.
constexpr float kGiroMaximo = 0.392699f;
constexpr float kEscalaIlustracion = 0.42f;
constexpr float kIlustracionX[CMenuCreditos::kNumHuecos] = {160.0f, 864.0f};
// Alpha change per update, so a fade from 0 to 1 takes kPasosFundido updates.
constexpr float kPasoFundido = 1.0f / static_cast<float>(CMenuCreditos::kPasosFundido);

// The text shows between the bars only: it comes in from under the bottom
// bar and goes under the top one.
constexpr float kBandaArriba = 128.0f, kBandaAbajo = 690.0f;

// "Click to go back", in the bottom bar where every menu has its back
// button, breathing gently.
constexpr float kSalidaX = 824.0f, kSalidaY = 740.0f;
constexpr float kAnchoSalida = 400.0f, kAltoSalida = 64.0f, kEscalaSalida = 0.8f;

// The text's soft shadow: dark copies one point up-left and down-right.
const ColorARGB kSombra(200, 0, 0, 0);
// Colour of the last, top pass over the shadows.
const ColorARGB kBlanco(255, 255, 255, 255);

} // namespace

// Picture i is shown in slot i % kNumHuecos between the progress points EntradaIlustracion(i) and
// SalidaIlustracion(i).
const char* const CMenuCreditos::kIlustraciones[kNumIlustraciones] = {
    juego::paquete::ILUS_STOKINNEN_CAMBIA_NINYAS, juego::paquete::ILUS_ASESINO_IRINA_VENENO,
    juego::paquete::ILUS_STOKINNEN_MAIDA_JUEGAN,  juego::paquete::ILUS_ALDUNIA_VENENO,
    juego::paquete::ILUS_IRINA_DESCUBRE_MAIDA,    juego::paquete::ILUS_MAIDA_BEBE_VENENO,
    juego::paquete::ILUS_STOKINNEN_INVOCA_SELLO,  juego::paquete::ILUS_MAIDA_VENCE_TERESIA,
    juego::paquete::ILUS_ASESINO_HUYENDO,         juego::paquete::ILUS_MAIDA_DESPIERTA,
    juego::paquete::ILUS_TUMBA_REINA,
};

// Unlocked in this order each time a created screen opens.
const char* const CMenuCreditos::kMarcadores[kNumMarcadores] = {
    NombreMarcador(MARCADOR_PRIMER_TROFEO + 36),   NombreMarcador(MARCADOR_PRIMERA_GALERIA + 9),
    NombreMarcador(MARCADOR_PRIMERA_GALERIA + 0),  NombreMarcador(MARCADOR_PRIMERA_GALERIA + 8),
    NombreMarcador(MARCADOR_PRIMERA_GALERIA + 18), NombreMarcador(MARCADOR_PRIMERA_GALERIA + 27),
    NombreMarcador(MARCADOR_PRIMERA_GALERIA + 22), juego::desbloqueo::MPRIN_BOTON_CREDITOS,
    NombreMarcador(MARCADOR_PRIMER_SELLO_GALERIA + 8), juego::desbloqueo::BOX_DIF_3,
};

void CMenuCreditos::VaciaPropios()
{
    // The scroll starts at kInicioScroll, as it does on each reopening and after each full pass.
    m_fScrollY = kInicioScroll;
    m_fProgreso = m_fProgresoAnterior = 0.0f;
    m_fAltoTotal = 0.0f;
    for (int i = 0; i < kNumBloques; ++i) {
        m_afAltos[i] = 0.0f;
        m_apTextos[i] = nullptr;
    }
    m_pTextoSalida = nullptr;
    for (int h = 0; h < kNumHuecos; ++h) {
        m_apIlustraciones[h] = nullptr;
        m_afVelocidad[h] = m_afAlfa[h] = 0.0f;
        // -1 marks a slot with no picture.
        m_aiIlustracion[h] = -1;
    }
}

void CMenuCreditos::SueltaHueco(int h)
{
    // A picture that is let go is given back at once: the credits never
    // hold more than the two they show.
    if (m_apIlustraciones[h] && RecursosCargados()) tazmo::MarcaSPM(m_apIlustraciones[h], false);
    tazmo::BorraSPM(m_apIlustraciones[h]);
    // Speed and alpha are cleared with the picture, so an empty slot has no fade left running.
    m_afVelocidad[h] = m_afAlfa[h] = 0.0f;
    m_aiIlustracion[h] = -1;
}

void CMenuCreditos::SueltaPropios()
{
    for (Sprite*& p : m_apTextos) {
        if (p && g_pSistema2D) g_pSistema2D->AlliberaSprite(p, false);
        p = nullptr;
    }
    // Each slot is unmarked first if resources are loaded, then released.
    for (int h = 0; h < kNumHuecos; ++h) SueltaHueco(h);
    if (m_pTextoSalida && g_pSistema2D) g_pSistema2D->AlliberaSprite(m_pTextoSalida, false);
    m_pTextoSalida = nullptr;
}

void CMenuCreditos::MideBloques()
{
    // Without a font every height is 0, so the total is 0 and the scroll restarts as soon as it
    // drops below 0.
    CFont* pFont = g_pSistema2D ? g_pSistema2D->GetFont(kFuente) : nullptr;
    m_fAltoTotal = 0.0f;
    for (int i = 0; i < kNumBloques; ++i) {
        // A height is the text's measured height times kEscalaTexto, the same scale the sprites
        // are made at.
        m_afAltos[i] = pFont ? pFont->CalculaAltoFLI(CodigoFLI(kCodigos[i])) * kEscalaTexto : 0.0f;
        // The total is the full column: the scroll restarts once it is below minus this total,
        // which is when the last block's bottom has passed y = 0.
        m_fAltoTotal += m_afAltos[i];
    }
}

bool CMenuCreditos::Crea()
{
    return CBaseMenu::Crea("MenuCreditos", juego::paquete::TITULO_CREDITOS, nullptr, juego::musica::EPICO,
                           juego::paquete::ICONO_IDIOMA, true, false, false);
}

bool CMenuCreditos::CreaPropios()
{
    for (int i = 0; i < kNumBloques; ++i) {
        // Each block's sprite is a square of side kLadoBloque with its hotspot at the centre, so
        // each block is drawn centred at kCentroX.
        m_apTextos[i] = g_pSistema2D ? g_pSistema2D->CreaSpriteText(kFuente, nullptr, CodigoFLI(kCodigos[i]),
                                                                   kFlagsTexto, kEscalaTexto, kEscalaTexto,
                                                                   kLadoBloque, kLadoBloque, kLadoBloque / 2.0f,
                                                                   kLadoBloque / 2.0f, 0.0f, 0.0f, -1.0f, -1.0f,
                                                                   false)
                                     : nullptr;
        if (!m_apTextos[i]) return false;
    }
    // The way out, written where every menu has its back button.
    m_pTextoSalida = g_pSistema2D ? g_pSistema2D->CreaSpriteText(kFuente, nullptr, CodigoFLI(juego::texto::MCRS),
                                                                 kFlagsTexto, kEscalaSalida, kEscalaSalida,
                                                                 kAnchoSalida, kAltoSalida, kAnchoSalida / 2.0f,
                                                                 kAltoSalida / 2.0f, 0.0f, 0.0f, -1.0f, -1.0f, false)
                                  : nullptr;
    if (!m_pTextoSalida) return false;
    // Heights are measured only after every sprite has been made.
    MideBloques();
    return true;
}

// Counts the slots that currently hold a picture.
int CMenuCreditos::IlustracionesCargadas() const
{
    int n = 0;
    for (const CSPM* p : m_apIlustraciones)
        if (p) ++n;
    return n;
}

void CMenuCreditos::Desbloquea(const char* szMarcador)
{
    // Skipped quietly when there is no navigation or no unlock manager.
    if (CGestorDesbloqueos* g = Navegacion() ? Navegacion()->GestorDesbloqueos() : nullptr)
        g->Desbloquea(szMarcador, false);
}

void CMenuCreditos::IniciaTransicion(bool bEntrada)
{
    // Only a created screen resets on entry; an exit just runs the base transition.
    if (bEntrada && m_bCreado) {
        m_fScrollY = kInicioScroll;
        m_fProgreso = m_fProgresoAnterior = 0.0f;
        // Pictures in the slots stay loaded, but with alpha 0 and no fade running they stay hidden
        // until a crossing loads a new one.
        for (int h = 0; h < kNumHuecos; ++h) m_afAlfa[h] = m_afVelocidad[h] = 0.0f;
        // The texts may be in another language since the last opening.
        MideBloques();
        for (const char* szMarcador : kMarcadores) Desbloquea(szMarcador);
    }
    CBaseMenu::IniciaTransicion(bEntrada);
}

void CMenuCreditos::CargaIlustracion(int i)
{
    // Picture i replaces whatever slot i % kNumHuecos holds.
    const int h = i % kNumHuecos;
    SueltaHueco(h);
    CSPM* p = tazmo::CopiaSPM(kIlustraciones[i]);
    // If the copy fails, the slot is left empty by the release above.
    if (!p) return;
    m_apIlustraciones[h] = p;
    m_aiIlustracion[h] = i;
    // Marked in use only while resources are loaded; otherwise CargaRecursos marks it later.
    if (RecursosCargados()) tazmo::MarcaSPM(p, true);
    // A random tilt within plus or minus kGiroMaximo.
    p->PonRotacion(RealAleatorio(-kGiroMaximo, kGiroMaximo));
    p->PonEscala(kEscalaIlustracion, kEscalaIlustracion);
    // Starts invisible and fades in by kPasoFundido on each update.
    p->PonAlfa(0);
    if (g_pSistema2D) {
        // The 2D system's unload and load passes run right after the slot's marks change.
        g_pSistema2D->DescarregaBitmapsSenseUs();
        g_pSistema2D->CarregaBitmapsEnUs();
    }
    m_afVelocidad[h] = kPasoFundido;
}

void CMenuCreditos::Actualiza()
{
    ++m_iPasos;
    m_fScrollY -= 1.0f;
    // After each full pass the scroll restarts and the final trophy is unlocked again.
    if (m_fScrollY < -m_fAltoTotal) {
        m_fScrollY = kInicioScroll;
        Desbloquea(kTrofeoFinal);
    }
    // The previous progress is kept so that Cruza tests only the stretch covered in this update.
    m_fProgresoAnterior = m_fProgreso;
    m_fProgreso = Progreso(m_fScrollY, m_fAltoTotal);
    for (int i = 0; i < kNumIlustraciones; ++i) {
        if (Cruza(m_fProgresoAnterior, EntradaIlustracion(i), m_fProgreso)) CargaIlustracion(i);
        // An exit crossing fades out whatever picture slot i % kNumHuecos holds at that moment.
        if (Cruza(m_fProgresoAnterior, SalidaIlustracion(i), m_fProgreso)) m_afVelocidad[i % kNumHuecos] = -kPasoFundido;
    }
    for (int h = 0; h < kNumHuecos; ++h) {
        if (!m_apIlustraciones[h]) continue;
        // Alpha is clamped to the range 0 to 1: at 0.98 with a step of 0.05 it stops at 1, and a
        // faded-out picture stays loaded at 0 until it is replaced or released.
        m_afAlfa[h] = std::clamp(m_afAlfa[h] + m_afVelocidad[h], 0.0f, 1.0f);
        // Maps alpha from the range 0 to 1 onto 0 to 255 for the sprite.
        m_apIlustraciones[h]->PonAlfa(static_cast<uint8_t>(m_afAlfa[h] * 255.0f));
    }
    CBaseMenu::Actualiza();
}

void CMenuCreditos::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    CBaseMenu::Dibuja(pHastaHijo, pDestino);
    // Pictures are drawn before the text so the text passes over them; each is drawn at its slot's
    // x and kCentroY.
    for (int h = 0; h < kNumHuecos; ++h)
        if (CSPM* p = m_apIlustraciones[h]) p->DibujaSpriteEnDestino(pDestino, 0, kIlustracionX[h], kCentroY);
    if (!g_pSistema2D) return;
    struct Pasada {
        ColorARGB color;
        float dx, dy;
    };
    // Both shadow passes come before the white one, so the white text lies on top.
    const Pasada pasadas[3] = {{kSombra, -1.0f, -1.0f}, {kSombra, 1.0f, 1.0f}, {kBlanco, 0.0f, 0.0f}};
    for (const Pasada& pasada : pasadas) {
        // Each pass restarts from the scroll position and stacks the blocks by their measured
        // heights.
        float y = m_fScrollY;
        for (int i = 0; i < kNumBloques; ++i) {
            if (Sprite* s = m_apTextos[i]) {
                g_pSistema2D->PosaColorSprite(s, pasada.color);
                DibujaRecortado(pDestino, s, kCentroX + pasada.dx, y + pasada.dy);
            }
            y += m_afAltos[i];
        }
    }
    if (m_pTextoSalida) {
        // Gives an alpha factor between 0.5 and 1.0, so alpha runs from 127 to 255. At 0.08
        // radians per update, one full breath takes about 79 updates (2π / 0.08 ≈ 78.5).
        const float fRespira = 0.75f + 0.25f * std::sin(static_cast<float>(m_iPasos) * 0.08f);
        for (const Pasada& pasada : pasadas) {
            g_pSistema2D->PosaColorSprite(m_pTextoSalida, pasada.color);
            // The caption gets the same shadow and white passes as the blocks.
            g_pSistema2D->DibuixaSpriteEX(pDestino, m_pTextoSalida, kSalidaX + pasada.dx, kSalidaY + pasada.dy, false,
                                          static_cast<int>(255.0f * fRespira), 0.0f, 1.0f, 1.0f);
        }
    }
}

// Only the rows of the sprite that fall between the bars are drawn: its
// source rectangle and hotspot are cut for the draw and put back.
void CMenuCreditos::DibujaRecortado(Sprite* pDestino, Sprite* s, float x, float y)
{
    // The fields are saved so they can be restored after the draw.
    const float fY = s->m_fY, fAlto = s->m_fAlcada, fHotspotY = s->m_fHotspotY;
    // The sprite's top edge on screen.
    const float fArriba = y - fHotspotY;
    // Example: a sprite whose top is at 100 with a height of 50 has 28 cut off by the top bar at
    // 128 and nothing cut at 690, so 22 rows are drawn.
    const float fCorteArriba = std::clamp(kBandaArriba - fArriba, 0.0f, fAlto);
    const float fCorteAbajo = std::clamp(fArriba + fAlto - kBandaAbajo, 0.0f, fAlto);
    const float fQueda = fAlto - fCorteArriba - fCorteAbajo;
    // A sprite with less than one row between the bars is skipped.
    if (fQueda < 1.0f) return;
    s->m_fY = fY + fCorteArriba;
    s->m_fAlcada = fQueda;
    // The hotspot is lowered by the cut, so the rows that remain stay at the same place on screen.
    s->m_fHotspotY = fHotspotY - fCorteArriba;
    g_pSistema2D->DibuixaSpriteEX(pDestino, s, x, y, false, 255, 0.0f, 1.0f, 1.0f);
    // Restored so that the next pass and the next update see the whole sprite.
    s->m_fY = fY;
    s->m_fAlcada = fAlto;
    s->m_fHotspotY = fHotspotY;
}

void CMenuCreditos::Sale()
{
    m_iCodigoFin = 0;
    // As a child the screen closes itself; otherwise navigation switches to the main screen, and
    // with neither nothing happens.
    if (m_iModo == MODO_HIJO)
        Cierra(true);
    else if (CNavegacion* n = Navegacion())
        n->CambiaMenu(IdPantalla::PRINCIPAL);
}


void CMenuCreditos::CargaRecursos()
{
    // Returns early so nothing is marked twice.
    if (RecursosCargados()) return;
    if (g_pSistema2D)
        for (Sprite* p : m_apTextos)
            if (p) g_pSistema2D->MarcaSpriteEnUs(p);
    if (g_pSistema2D && m_pTextoSalida) g_pSistema2D->MarcaSpriteEnUs(m_pTextoSalida);
    // Pictures already in the slots are marked along with the texts.
    for (CSPM* p : m_apIlustraciones) tazmo::MarcaSPM(p, true);
    CBaseMenu::CargaRecursos();
}

void CMenuCreditos::DescargaRecursos()
{
    if (!RecursosCargados()) return;
    if (g_pSistema2D)
        for (Sprite* p : m_apTextos)
            if (p) g_pSistema2D->DesmarcaSpriteEnUs(p);
    if (g_pSistema2D && m_pTextoSalida) g_pSistema2D->DesmarcaSpriteEnUs(m_pTextoSalida);
    // Nothing of the pictures stays after the credits are gone.
    for (int h = 0; h < kNumHuecos; ++h) SueltaHueco(h);
    CBaseMenu::DescargaRecursos();
}

bool CMenuCreditos::TrataBotonRaton(int iRaton, int iEvento, float x, float y)
{
    // Any left-button release leaves the screen, and the event still reaches the base menu.
    if (iEvento == BOTON_IZQUIERDO_ARRIBA) Sale();
    return CBaseMenu::TrataBotonRaton(iRaton, iEvento, x, y);
}
