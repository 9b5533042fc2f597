/*
 * Runs one curse from its entry to its removal. Inicia picks the entry point and motion for the
 * kind. Actualiza steps a state machine: appearing, then moving for the flying kinds, trembling
 * and rings for kind 3, or beam and column for kind 7, then fading or caught, then dead. Toca and
 * TocaConEscudo test the pointer against the kind's hit shape, and Dibuja renders the glow, the
 * body and the attacks mode's damage dots with the package the curse holds. Every draw first sets
 * the package's blend and mirror state, so a package shared by several curses draws each one the
 * same way. Updates and draws do nothing until Inicia has succeeded.
 */
#include "game/play/Maldicion.h"

#include "engine/audio/GestorSonido.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/Geometria.h"
#include "game/CatalogoJuego.h"
#include "game/play/AltoContraste.h"
#include "game/play/ContornoSprite.h"
#include "game/play/herramientas/HerramientaEstadosCursor.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace juego;

// Indexed by kind. Row 0 is the fallback, with no package, no cursor state and no damage. The
// columns follow FichaMaldicion: package, cursor state, its frame count, damage, then body, glow,
// high-contrast body and high-contrast glow colours.
const std::array<FichaMaldicion, NUM_CLASES_MALDICION> kFichas = {{
    {nullptr, -1, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {paquete::ATAQUE_PETALOS_AMARILLOS, CURSOR_LENTO, 150, 2,
     {245, 205, 128}, {179, 132, 42}, {255, 235, 200}, {229, 192, 142}},
    {paquete::ATAQUE_ALFANJE_DE_FURIA, CURSOR_INVERTIDO, 150, 3,
     {202, 106, 233}, {167, 68, 200}, {222, 176, 255}, {217, 168, 227}},
    {paquete::ATAQUE_CAPRICHOSA, CURSOR_LENTO, 5, 0,
     {245, 205, 128}, {179, 132, 42}, {255, 235, 178}, {209, 192, 142}},
    {paquete::ATAQUE_FRIA_MUJER, CURSOR_CONGELADO, 60, 1,
     {186, 252, 251}, {84, 172, 172}, {216, 255, 255}, {184, 212, 212}},
    {paquete::ATAQUE_LAGRIMAS_DE_COCODRILO, CURSOR_INVERTIDO, 150, 4,
     {202, 106, 233}, {167, 68, 200}, {232, 186, 243}, {207, 168, 225}},
    {paquete::ATAQUE_PAN_QUEMADO, CURSOR_TEMBLOROSO, 150, 3,
     {148, 241, 166}, {36, 132, 54}, {208, 251, 216}, {156, 202, 154}},
    {paquete::ATAQUE_SELLO_DIVINO, CURSOR_PARALIZADO, 150, 10,
     {136, 189, 249}, {12, 91, 179}, {196, 229, 255}, {162, 191, 219}},
    {paquete::ATAQUE_PUNYALADA_POR_LA_ESPALDA, CURSOR_PERSECUCION, 150, 10,
     {224, 33, 33}, {125, 19, 19}, {244, 153, 153}, {205, 199, 199}},
    {paquete::ATAQUE_ROSAS_NEGRAS, CURSOR_LENTO, 150, 1,
     {245, 205, 128}, {179, 132, 42}, {250, 225, 208}, {219, 192, 142}},
    {paquete::ATAQUE_ESPERITOS_OSCUROS, CURSOR_BLOQUEADO, 90, 5,
     {50, 50, 50}, {100, 100, 100}, {150, 150, 150}, {160, 160, 160}},
    {paquete::ATAQUE_CORAZONES_CORRUPTOS, CURSOR_PERSECUCION, 150, 15,
     {224, 33, 33}, {125, 19, 19}, {234, 133, 133}, {205, 139, 139}},
}};

// Hit radius in pixels per kind. It is -1 for kinds 0, 2, 3 and 7, which Toca handles with their
// own shapes, and every kind Vuela accepts has a positive radius.
constexpr std::array<float, NUM_CLASES_MALDICION> kRadios = {-1, 11, -1, -1, 22, 22, 22, -1, 22, 11, 22, 22};

// Sprites of MiniAtaques.SPM: 0..10 the bodies, then these.
enum { SPR_ANILLO = 11, SPR_HAZ = 12, SPR_BRILLO_GRANDE = 13, SPR_BRILLO = 14, SPR_PUNTO_DANYO = 15 };

constexpr float kMedioPi = kPi / 2.0f;
// Alpha climbs and falls by 7 a step, so appearing and fading each take 37 steps: 7 x 37 = 259 is
// the first value past 255.
constexpr int kPasoAlfa = 7;
constexpr int kPasosTemblor = 150, kPasosAnillos = 150, kPasosHaz = 150, kPasosColumna = 60;
// The beam and the column drop 100 pixels a step from their start of 1024, so each reaches 0 after
// 11 steps.
constexpr float kBajadaHaz = 100.0f;
// This matches the drawn ring, which is scaled 3 x its phase. At phase 0.5 the reach is 75 pixels.
constexpr float kRadioAnillo = 50.0f;   // a ring's reach is its phase x 3 x this
constexpr float kMitadColumna = 50.0f;
constexpr float kRadioEscudo = 50.0f;
constexpr float kDistanciaPuntos = 32.0f;
// Radians per frame the ring of damage dots turns.
constexpr float kGiroPuntos = 0.069813155f;

const ColorRGB kBlanco{255, 255, 255};

// The kinds hit by a plain circle while moving: 1, 4, 5, 6, 8, 9, 10 and 11. Kind 2 also moves but
// has its own fixed radius.
bool Vuela(int t) { return t == 1 || (t >= 4 && t <= 6) || (t >= 8 && t <= 11); }

// Clamping before the cast keeps values below 0 or above 255 from wrapping around in the byte.
uint8_t Alfa(float a) { return static_cast<uint8_t>(std::clamp(a, 0.0f, 255.0f)); }

} // namespace

const FichaMaldicion& FichaDeMaldicion(int iTipo)
{
    // Any kind outside 0..11 reads row 0, so callers never index past the table.
    return kFichas[(iTipo >= 0 && iTipo < NUM_CLASES_MALDICION) ? static_cast<size_t>(iTipo) : 0];
}

const ColorRGB& ColorCuerpoMaldicion(int iTipo)
{
    const FichaMaldicion& f = FichaDeMaldicion(iTipo);
    // The returned reference points into the static table, so it stays valid. Which pair is used
    // follows the global contrast flag at the moment of the call.
    return g_bAltoContrasteMaldiciones ? f.cuerpoContraste : f.cuerpo;
}

const ColorRGB& ColorBrilloMaldicion(int iTipo)
{
    const FichaMaldicion& f = FichaDeMaldicion(iTipo);
    return g_bAltoContrasteMaldiciones ? f.brilloContraste : f.brillo;
}

CMaldicion::~CMaldicion()
{
    // Releasing only when something is held lets a never-started curse be destroyed without
    // touching the package or sound manager.
    if (m_bCreado || m_Paquete.TieneCopia()) Libera();
}

void CMaldicion::Libera()
{
    // The in-use marks are dropped before the package is released, while it is still held.
    DesmarcaEnUso();
    m_Paquete.Libera();
    m_bCreado = 0;
}

bool CMaldicion::Inicia(int iTipo, bool bModoAtaques, float x, float y, float fAngulo, float px, float py,
                        CSPM* pOrigen, bool bCompartido)
{
    // Every field is reset before the kind is checked, so a rejected kind leaves a dead, uncreated
    // curse that still reports the kind it was given.
    Libera();
    m_iEstado = MALDICION_MUERTA;
    m_iFrame = m_iCuentaEstado = m_iAlfa = 0;
    m_iVida = -1;
    m_fX = m_fY = m_fRumbo = m_fVelocidad = m_fGiro = 0.0f;
    m_afRadio = kRadios;
    for (int i = 0; i < NUM_CLASES_MALDICION; ++i)
        m_afRadio2[i] = m_afRadio[i] < 0.0f ? m_afRadio[i] : m_afRadio[i] * m_afRadio[i];
    // Ring phases are a third apart. The A rings start at 0, -0.33 and -0.66, and drawing skips
    // phases of 0 or less, so they show one after another.
    m_afAnillosA = {0.0f, -0.33f, -0.66f};
    // The B rings start at 1 or above, which drawing skips. Falling by 1/60 a step, the ring at
    // 1.66 needs about 40 steps before it first shows.
    m_afAnillosB = {1.0f, 1.33f, 1.66f};
    m_fHaz1 = m_fHaz2 = 1024.0f;
    m_fEscalaBrillo = 1.0f;
    m_iSonido = -1;
    m_iTipo = iTipo;
    if (iTipo < 1 || iTipo >= NUM_CLASES_MALDICION) return false;
    // A random phase per curse offsets kind 1's wander and the spinning kinds' rotation, so curses
    // of the same kind don't move in lockstep.
    m_iFase = EnteroAleatorio(0, 10000);
    m_bModoAtaques = bModoAtaques ? 1 : 0;
    if (!m_Paquete.Toma(pOrigen, bCompartido)) {
        Libera();
        return false;
    }

    // Where it enters.
    switch (iTipo) {
    // Kinds 1 and 5 enter at the top, at y = 32, at a random x.
    case 1:
    case 5:
        m_fX = RealAleatorio(150.0f, 874.0f);
        m_fY = 32.0f;
        break;
    case 2:
    case 4:
    case 6:
    // Kinds 2, 4, 6 and 10 enter on a random edge, heading straight inward at speed 10. Kind 2
    // keeps that motion, and the motion switch below overrides it for the other three.
    case 10:
        m_fX = RealAleatorio(150.0f, 874.0f);
        m_fY = RealAleatorio(32.0f, 736.0f);
        m_fVelocidad = 10.0f;
        // One of four edges. The y axis grows downward, so the top edge heads at +pi/2 and the
        // bottom at -pi/2.
        switch (EnteroAleatorio(0, 100) % 4) {
        case 0: m_fY = 32.0f, m_fRumbo = kMedioPi; break;
        case 1: m_fY = 736.0f, m_fRumbo = -kMedioPi; break;
        case 2: m_fX = 32.0f, m_fRumbo = 0.0f; break;
        default: m_fX = 992.0f, m_fRumbo = kPi; break;
        }
        break;
    // Kind 9 starts at the point and angle the caller gives.
    case 9:
        m_fX = x;
        m_fY = y;
        break;
    // Kinds 3, 7, 8 and 11 start at a random point on the board. Kinds 3 and 7 never move from it.
    default:
        m_fX = RealAleatorio(150.0f, 874.0f);
        m_fY = RealAleatorio(32.0f, 736.0f);
        break;
    }

    // How it moves.
    switch (iTipo) {
    // The random heading only serves for the first move, because Mueve replaces kind 1's heading
    // after it.
    case 1:
        m_fRumbo = RealAleatorio(0.0f, kDosPi);
        m_fVelocidad = 5.0f;
        break;
    case 4:
    case 11:
        // This aims at where the pointer is at the start; Actualiza aims again when appearing
        // ends, because the pointer may have moved meanwhile.
        m_fRumbo = std::atan2(py - m_fY, px - m_fX);
        m_fVelocidad = 5.0f;
        break;
    case 5:
        m_fRumbo = kMedioPi;
        m_fVelocidad = 10.0f;
        break;
    // Kind 6 heads for a random point in the middle of the board, chosen again when appearing
    // ends.
    case 6: {
        const float tx = RealAleatorio(400.0f, 624.0f), ty = RealAleatorio(150.0f, 618.0f);
        m_fRumbo = std::atan2(ty - m_fY, tx - m_fX);
        m_fVelocidad = 5.0f;
        break;
    }
    // Kind 8 homes on the pointer, turning at most 0.07 radians a step, and fades after 150 moving
    // steps.
    case 8:
        m_iVida = kVidaPerseguidora;
        m_fVelocidad = 10.0f;
        m_fGiro = 0.07f;
        break;
    case 9:
        m_fRumbo = fAngulo;
        m_fVelocidad = 15.0f;
        break;
    case 10:
        m_iVida = kVidaPerseguidora;
        m_fVelocidad = 7.0f;
        m_fGiro = 0.1f;
        break;
    default: break;
    }

    // The sound slot is looked up once here. It stays -1 when there is no sound manager, and every
    // use then skips it.
    m_iSonido = g_pGestorSonido ? g_pGestorSonido->BuscaRanuraSonido(sonido::APARICION_ATAQUE) : -1;
    m_iEstado = MALDICION_APARECIENDO;
    m_bCreado = 1;
    return true;
}

void CMaldicion::AvanzaAnillosA()
{
    // The A rings advance 1/90 a step and wrap back near 0 after passing 1, so the staggered rings
    // follow about 30 steps apart.
    for (float& f : m_afAnillosA) {
        f += 1.0f / 90.0f;
        if (f > 1.0f) f -= 1.0f;
    }
}

void CMaldicion::AvanzaAnillosB()
{
    // The B rings run the other way, 1/60 a step, wrapping from below 0 back to near 1.
    for (float& f : m_afAnillosB) {
        f -= 1.0f / 60.0f;
        if (f < 0.0f) f += 1.0f;
    }
}

void CMaldicion::Mueve(float px, float py)
{
    // The curse moves along the current heading first; the heading is then updated for the next
    // step.
    m_fX += std::cos(m_fRumbo) * m_fVelocidad;
    m_fY += std::sin(m_fRumbo) * m_fVelocidad;
    if (m_iTipo == 1) {
        // Kind 1's heading swings within pi/2 plus or minus 1 radian. Its sine stays above about
        // 0.54, so the curse always drifts downward while weaving.
        m_fRumbo = std::cos(0.05f * static_cast<float>(m_iFrame) + static_cast<float>(m_iFase)) + kMedioPi;
    } else if (m_iTipo == 8 || m_iTipo == 10) {
        // The homing kinds turn by at most m_fGiro toward the pointer. When the difference is
        // already within that much, the heading is left alone.
        const float d = DiferenciaAngles(std::atan2(py - m_fY, px - m_fX), m_fRumbo);
        if (d > m_fGiro)
            m_fRumbo += m_fGiro;
        else if (d < -m_fGiro)
            m_fRumbo -= m_fGiro;
    }
}

void CMaldicion::Actualiza(float px, float py)
{
    if (!m_bCreado) return;
    ++m_iFrame;
    switch (m_iEstado) {
    case MALDICION_APARECIENDO:
        // The entry sound plays once, on the first appearing step, while alpha is still 0.
        if (m_iAlfa == 0 && g_pGestorSonido && m_iSonido >= 0) g_pGestorSonido->TocaRanuraSonido(m_iSonido, true);
        m_iAlfa += kPasoAlfa;
        if (m_iAlfa > 255) {
            m_iAlfa = 255;
            // After the 37 appearing steps, kind 3 starts trembling, kind 7 starts its beam, and
            // the others start moving.
            m_iEstado = m_iTipo == 3 ? MALDICION_TEMBLANDO : (m_iTipo == 7 ? MALDICION_HAZ : MALDICION_MOVIENDO);
            if (m_iTipo == 4 || m_iTipo == 11) {
                m_fRumbo = std::atan2(py - m_fY, px - m_fX);
                m_fVelocidad = 5.0f;
            } else if (m_iTipo == 6) {
                const float tx = RealAleatorio(400.0f, 624.0f), ty = RealAleatorio(150.0f, 618.0f);
                m_fRumbo = std::atan2(ty - m_fY, tx - m_fX);
                m_fVelocidad = 5.0f;
            }
        }
        break;
    case MALDICION_MOVIENDO:
        // Only kinds 8 and 10 start with a positive life, so only they fade after 150 moving
        // steps. The others start at -1 and count away from zero.
        if (--m_iVida == 0) {
            m_iEstado = MALDICION_DESVANECIENDO;
            m_iCuentaEstado = 0;
        }
        // Kinds 3 and 7 never reach the moving state through this machine, and this check keeps
        // them in place if they do.
        if (m_iTipo != 3 && m_iTipo != 7) Mueve(px, py);
        break;
    case MALDICION_TEMBLANDO:
        // Kind 3's sequence: 150 steps trembling, then 150 steps of rings, then fading.
        if (++m_iCuentaEstado >= kPasosTemblor) {
            m_iCuentaEstado = 0;
            m_iEstado = MALDICION_ANILLOS;
        }
        break;
    case MALDICION_ANILLOS:
        if (++m_iCuentaEstado >= kPasosAnillos) {
            m_iCuentaEstado = 0;
            m_iEstado = MALDICION_DESVANECIENDO;
        }
        AvanzaAnillosA();
        break;
    case MALDICION_HAZ:
        // Kind 7 lowers its beam for 150 steps, then its column for 60, then fades.
        m_fHaz1 = std::max(0.0f, m_fHaz1 - kBajadaHaz);
        AvanzaAnillosB();
        if (++m_iCuentaEstado >= kPasosHaz) {
            m_iCuentaEstado = 0;
            m_iEstado = MALDICION_COLUMNA;
        }
        break;
    case MALDICION_COLUMNA:
        m_fHaz2 = std::max(0.0f, m_fHaz2 - kBajadaHaz);
        AvanzaAnillosB();
        if (++m_iCuentaEstado >= kPasosColumna) {
            m_iCuentaEstado = 0;
            m_iEstado = MALDICION_DESVANECIENDO;
        }
        break;
    case MALDICION_ATRAPADA:
    case MALDICION_DESVANECIENDO:
        AvanzaAnillosA();
        AvanzaAnillosB();
        // Caught and fading curses shrink the glow by 0.03 a step down to 0.01, which thins kind
        // 7's column, and reach the dead state after 37 steps.
        m_fEscalaBrillo = std::max(0.01f, m_fEscalaBrillo - 0.03f);
        m_iAlfa -= kPasoAlfa;
        if (m_iAlfa < 0) {
            m_iAlfa = 0;
            m_iEstado = MALDICION_MUERTA;
        }
        break;
    default: break;
    }
}

bool CMaldicion::EstaFuera() const
{
    // A curse counts as gone when it is dead or more than 40 pixels outside the 1024 by 768 board.
    return m_iEstado == MALDICION_MUERTA || m_fX < -kMargenFuera || m_fX > 1024.0f + kMargenFuera ||
           m_fY < -kMargenFuera || m_fY > 768.0f + kMargenFuera;
}

bool CMaldicion::Toca(float px, float py) const
{
    if (!m_bCreado) return false;
    const float d2 = DistanciaCuadrado(px, py, m_fX, m_fY);
    // Kind 2 hits within 20 pixels (20 squared is 400), and only while moving.
    if (m_iTipo == 2) return m_iEstado == MALDICION_MOVIENDO && d2 < 400.0f;
    // Flying kinds hit within their own radius, and only while moving. For example, kind 4 hits
    // when the squared distance is below 484.
    if (Vuela(m_iTipo)) return m_iEstado == MALDICION_MOVIENDO && d2 < m_afRadio2[static_cast<size_t>(m_iTipo)];
    // Kind 3 hits anywhere inside any ring's reach, the whole disc and not just the ring line. A
    // ring with phase 0 or less reaches nothing.
    if (m_iTipo == 3 && m_iEstado == MALDICION_ANILLOS) {
        const float d = std::sqrt(d2);
        for (float f : m_afAnillosA)
            if (d < f * 3.0f * kRadioAnillo) return true;
        return false;
    }
    // Kind 7's column hits within 50 pixels of its lower end, or inside the 100 pixel wide band
    // from the top of the board down to that end. The end moves down to the curse as m_fHaz2 falls
    // to 0.
    if (m_iTipo == 7 && m_iEstado == MALDICION_COLUMNA) {
        const float fTope = m_fY - m_fHaz2;
        if (DistanciaCuadrado(px, py, m_fX, fTope) < kMitadColumna * kMitadColumna) return true;
        return px > m_fX - kMitadColumna && px < m_fX + kMitadColumna && py >= 0.0f && py < fTope;
    }
    return false;
}

bool CMaldicion::TocaConEscudo(float px, float py) const
{
    if (!m_bCreado || m_iEstado != MALDICION_MOVIENDO) return false;
    const float d2 = DistanciaCuadrado(px, py, m_fX, m_fY);
    // The shield hits kind 2 within 70 pixels (4900 is 70 squared).
    if (m_iTipo == 2) return d2 < 4900.0f;
    if (!Vuela(m_iTipo)) return false;
    // The other moving kinds are reached at their radius plus the shield's 50, for example 22 + 50
    // = 72 pixels for kind 4.
    const float r = m_afRadio[static_cast<size_t>(m_iTipo)] + kRadioEscudo;
    return d2 < r * r;
}

void CMaldicion::Atrapa()
{
    // Kinds 3 and 7 ignore a catch and finish their own sequence.
    if (!SeAtrapa()) return;
    m_iEstado = MALDICION_ATRAPADA;
    m_iCuentaEstado = 0;
}

void CMaldicion::Desvanece()
{
    m_iEstado = MALDICION_DESVANECIENDO;
    m_iCuentaEstado = 0;
}

void CMaldicion::Elimina()
{
    // Unlike Desvanece, this skips the fade: the curse is dead at once.
    m_iAlfa = 0;
    m_iEstado = MALDICION_MUERTA;
}

void CMaldicion::MarcaEnUso()
{
    // The in-use check makes repeated calls harmless, so the marks are only counted once.
    if (m_Paquete.EnUso() || !m_bCreado) return;
    m_Paquete.MarcaEnUso();
    if (g_pGestorSonido && m_iSonido >= 0) g_pGestorSonido->MarcaRanuraSonidoEnUso(m_iSonido);
}

void CMaldicion::DesmarcaEnUso()
{
    if (!m_Paquete.EnUso()) return;
    m_Paquete.DesmarcaEnUso();
    if (g_pGestorSonido && m_iSonido >= 0) g_pGestorSonido->DesmarcaRanuraSonidoEnUso(m_iSonido);
}

// ---- Drawing ----

void CMaldicion::DibujaCuerpo(Sprite* pDestino, int iSlot, float x, float y)
{
    // Every body, glow, ring and beam goes through here, by slot of the package.
    contorno::DibujaSlot(*m_Paquete.Paquete(), pDestino, iSlot, x, y);
}

void CMaldicion::DibujaGenerico(Sprite* pDestino, float fRotacion)
{
    CSPM& s = *m_Paquete.Paquete();
    // Kinds 1..11 draw body slots 0..10.
    const int iCuerpo = m_iTipo - 1;
    switch (m_iEstado) {
    case MALDICION_APARECIENDO:
        // While appearing, a white blend covers the body with an alpha of 255 minus the curse's
        // alpha, so the body starts white and takes its colour as it appears.
        s.PonFusion2(0x01, kBlanco);
        s.PonAlfaFusion2(Alfa(static_cast<float>(255 - m_iAlfa)));
        DibujaCuerpo(pDestino, iCuerpo, m_fX, m_fY);
        s.PonFusion2(0, kBlanco);
        break;
    case MALDICION_ATRAPADA: {
        s.PonRotacion(m_fRumbo);
        s.PonFusion2(0x01, kBlanco);
        s.PonAlfaFusion2(Alfa(static_cast<float>(m_iAlfa)));
        // A caught curse splits into four copies that drift apart diagonally as they shrink. At
        // alpha 255 the offset is 0 and the scale 1; at alpha 55 the offset is 20 pixels and the
        // scale about 0.22.
        const float e = static_cast<float>(m_iAlfa) / 255.0f;
        s.PonEscala(e, e);
        const float d = static_cast<float>(255 - m_iAlfa) / 10.0f;
        DibujaCuerpo(pDestino, iCuerpo, m_fX - d, m_fY - d);
        DibujaCuerpo(pDestino, iCuerpo, m_fX + d, m_fY - d);
        DibujaCuerpo(pDestino, iCuerpo, m_fX - d, m_fY + d);
        DibujaCuerpo(pDestino, iCuerpo, m_fX + d, m_fY + d);
        s.PonFusion2(0, kBlanco);
        break;
    }
    case MALDICION_DESVANECIENDO:
        // A fading curse keeps facing its last heading instead of spinning.
        s.PonRotacion(m_fRumbo);
        DibujaCuerpo(pDestino, iCuerpo, m_fX, m_fY);
        break;
    default:
        s.PonRotacion(fRotacion);
        DibujaCuerpo(pDestino, iCuerpo, m_fX, m_fY);
        break;
    }
}

void CMaldicion::DibujaAnillos(Sprite* pDestino, float fFactorAlfa)
{
    CSPM& s = *m_Paquete.Paquete();
    s.PonRotacion(0.0f);
    for (float f : m_afAnillosA) {
        // Rings at phase 0 or less have not started yet.
        if (f <= 0.0f) continue;
        const float sn = std::sin(kPi * f);
        s.PonEscala(3.0f * f, 3.0f * f);
        // Alpha follows the cube of sin(pi x phase), so a ring peaks at mid-life and fades at both
        // ends. At phase 0.5 it is 255 x the factor; at 0.1 it is about 7.
        s.PonAlfa(Alfa(255.0f * sn * sn * sn * fFactorAlfa));
        DibujaCuerpo(pDestino, SPR_ANILLO, m_fX, m_fY);
    }
    s.PonEscala(1.0f, 1.0f);
    // Scale and alpha are put back for the body drawn after the rings.
    s.PonAlfa(Alfa(static_cast<float>(m_iAlfa)));
}

void CMaldicion::DibujaHaz(Sprite* pDestino)
{
    CSPM& s = *m_Paquete.Paquete();
    s.PonRotacion(kMedioPi);
    s.PonEscala(1.0f, 0.1f);
    // The beam's head is drawn flattened, 50 pixels above its current end.
    DibujaCuerpo(pDestino, SPR_HAZ, m_fX, m_fY - m_fHaz1 - 50.0f);
    // The alpha is saved because the ripples below overwrite it.
    const uint8_t a = s.m_ucAlfa;
    for (float f : m_afAnillosB) {
        if (f >= 1.0f) continue;
        // Each ripple stretches 4 x its phase and brightens as the phase falls. At phase 0.75 it
        // is 3 high with alpha 25.
        s.PonEscala(1.0f, 4.0f * f);
        s.PonAlfa(Alfa(100.0f * (1.0f - f)));
        DibujaCuerpo(pDestino, SPR_HAZ, m_fX, m_fY - m_fHaz1);
    }
    s.PonAlfa(a);
}

void CMaldicion::DibujaColumna(Sprite* pDestino)
{
    CSPM& s = *m_Paquete.Paquete();
    s.PonRotacion(kMedioPi);
    s.PonAlfa(Alfa(static_cast<float>(m_iAlfa)));
    // The column's height follows the glow scale, so it thins while the curse fades.
    s.PonEscala(1.0f, 4.0f * m_fEscalaBrillo);
    DibujaCuerpo(pDestino, SPR_HAZ, m_fX, m_fY - m_fHaz2);
}

void CMaldicion::Dibuja(Sprite* pDestino)
{
    // A curse whose package failed or that is already dead draws nothing.
    if (!m_bCreado || !m_Paquete.Paquete() || m_iEstado == MALDICION_MUERTA) return;
    CSPM& s = *m_Paquete.Paquete();
    const float fFrame = static_cast<float>(m_iFrame);
    const uint8_t a = Alfa(static_cast<float>(m_iAlfa));

    // The whole draw state, so that a shared package draws the same.
    s.PonFusion(0, kBlanco);
    s.PonFusion2(0, kBlanco);
    s.DesactivaEspejo();

    // 1. The glow.
    const ColorRGB& brillo = ColorBrilloMaldicion(m_iTipo);
    s.PonColor(brillo.r, brillo.g, brillo.b);
    s.PonRotacion(fFrame * 0.1f);
    s.PonAlfa(a);
    // Kinds 3 and 7 get the large glow at full size and kind 2 gets none. The rest get the small
    // glow at half size, all turning 0.1 radians a frame.
    if (m_iTipo == 3 || m_iTipo == 7) {
        s.PonEscala(1.0f, 1.0f);
        DibujaCuerpo(pDestino, SPR_BRILLO_GRANDE, m_fX, m_fY);
    } else if (m_iTipo != 2) {
        s.PonEscala(0.5f, 0.5f);
        DibujaCuerpo(pDestino, SPR_BRILLO, m_fX, m_fY);
    }

    // 2. The body's turn and colour.
    float fRotacion = 0.0f;
    switch (m_iTipo) {
    case 1:
    case 4:
    case 6:
    // These kinds spin, offset by their random phase.
    case 9: fRotacion = fFrame * 0.1f + static_cast<float>(m_iFase); break;
    case 2:
    case 8:
    case 10:
        // These kinds face their heading, with the package's mirror turned on.
        fRotacion = m_fRumbo;
        s.ActivaEspejo();
        break;
    default: break;
    }
    const ColorRGB& cuerpo = ColorCuerpoMaldicion(m_iTipo);
    s.PonColor(cuerpo.r, cuerpo.g, cuerpo.b);
    s.PonEscala(1.0f, 1.0f);
    s.PonAlfa(a);

    // 3. The body.
    if (m_iTipo == 3) {
        switch (m_iEstado) {
        case MALDICION_TEMBLANDO: {
            s.PonRotacion(0.0f);
            // The trembling body jumps by up to 2 pixels each draw.
            const float dx = RealAleatorio(-2.0f, 2.0f), dy = RealAleatorio(-2.0f, 2.0f);
            DibujaCuerpo(pDestino, m_iTipo - 1, m_fX + dx, m_fY + dy);
            break;
        }
        case MALDICION_ANILLOS: {
            DibujaAnillos(pDestino, 1.0f);
            // During the rings the body pulses between 0.7 and 1.3 of its size, at full alpha.
            const float e = 1.0f + 0.3f * std::cos(0.1f * static_cast<float>(m_iCuentaEstado));
            s.PonEscala(e, e);
            s.PonAlfa(255);
            DibujaCuerpo(pDestino, m_iTipo - 1, m_fX, m_fY);
            break;
        }
        case MALDICION_ATRAPADA:
        case MALDICION_DESVANECIENDO:
            DibujaAnillos(pDestino, static_cast<float>(m_iAlfa) / 255.0f);
            DibujaGenerico(pDestino, fRotacion);
            break;
        default: DibujaGenerico(pDestino, fRotacion); break;
        }
    } else if (m_iTipo == 7) {
        switch (m_iEstado) {
        case MALDICION_HAZ:
            s.PonRotacion(0.0f);
            s.PonAlfa(255);
            DibujaCuerpo(pDestino, m_iTipo - 1, m_fX, m_fY);
            DibujaHaz(pDestino);
            break;
        case MALDICION_COLUMNA:
            s.PonRotacion(0.0f);
            DibujaCuerpo(pDestino, m_iTipo - 1, m_fX, m_fY);
            // While the beam has not fully come down, it is drawn over the column.
            if (m_fHaz2 > 0.0f) DibujaHaz(pDestino);
            DibujaColumna(pDestino);
            break;
        case MALDICION_ATRAPADA:
        // A caught or fading kind 7 shows only its column, which thins and fades with the glow
        // scale and alpha.
        case MALDICION_DESVANECIENDO: DibujaColumna(pDestino); break;
        default: DibujaGenerico(pDestino, fRotacion); break;
        }
    } else {
        DibujaGenerico(pDestino, fRotacion);
    }

    // 4. The attacks mode's damage dots.
    const int n = DanyoMaldicion(m_iTipo);
    // The dots sit 32 pixels from the centre, evenly spaced and turning. Kind 7's damage of 10
    // gives ten dots 36 degrees apart; kind 3's damage of 0 gives none.
    if (m_bModoAtaques && n > 0) {
        s.DesactivaEspejo();
        s.PonColor(255, 255, 255);
        s.PonAlfa(a);
        s.PonRotacion(0.0f);
        s.PonEscala(1.0f, 1.0f);
        for (int k = 0; k < n; ++k) {
            const float ang = static_cast<float>(k) * kDosPi / static_cast<float>(n) + fFrame * kGiroPuntos;
            DibujaCuerpo(pDestino, SPR_PUNTO_DANYO, m_fX + kDistanciaPuntos * std::cos(ang),
                         m_fY + kDistanciaPuntos * std::sin(ang));
        }
    }
    // Mirroring is switched off again for whatever draws next with the same package.
    s.DesactivaEspejo();
}
