/*
 * Runs one bonus through its states, one frame at a time, and draws it. Inicia resets the
 * counters, borrows the sprite package through CPaquetePrestado and looks up two sound slots.
 * Actualiza advances the state machine and steers the bonus toward random targets, and Recoge
 * moves an available bonus to picked. Dibuja works out alpha and scale from the state and its
 * counter. MarcaEnUso and DesmarcaEnUso mark the package and both sound slots together, and Libera
 * unmarks them before it releases the package.
 */
#include "game/play/Bonus.h"

#include "engine/audio/GestorSonido.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/Geometria.h"
#include "game/CatalogoJuego.h"
#include "game/play/ContornoSprite.h"

#include <algorithm>
#include <cmath>

namespace {

// Inicia sets this as the first target, and each new target lies within kRadioVagar of it.
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;
constexpr float kRadioVagar = 250.0f;
// Compared with squared distances, so no square root is taken.
constexpr float kCercaObjetivo2 = 2500.0f;   // 50 points, squared
// One degree in radians; each Actualiza turns the heading by at most this much.
constexpr float kGiroMaximo = 0.017453289f;  // a degree a frame
constexpr float kVelocidadMaxima = 2.0f;
constexpr float kAceleracion = 0.1f;

// Sprites of Bonuses.SPM.
enum { SPR_HALO = 0, SPR_BRILLO = 1, SPR_ICONO = 10 };

// Fractional part, in [0, 1) also for negatives: -0.25 gives 0.75.
float Fraccion(float x) { return x - std::floor(x); }

// Clamps before the cast, so 300 gives 255 and -5 gives 0.
uint8_t Alfa(float a) { return static_cast<uint8_t>(std::clamp(a, 0.0f, 255.0f)); }

void Suena(int iRanura)
{
    // A negative slot is one that BuscaRanuraSonido did not find.
    if (g_pGestorSonido && iRanura >= 0) g_pGestorSonido->TocaRanuraSonido(iRanura, true);
}

} // namespace

CBonus::~CBonus()
{
    if (m_bCreado || m_Paquete.TieneCopia()) Libera();
}

void CBonus::Libera()
{
    DesmarcaEnUso();
    m_Paquete.Libera();
    m_bCreado = 0;
}

bool CBonus::Inicia(CContextoJuego* pJuego, int iTipo, float x, float y, CSPM* pOrigen, bool bCompartido)
{
    // Releasing first drops any package and in-use marks left by an earlier start.
    Libera();
    m_iEstado = BONUS_APARECIENDO;
    m_iEdad = m_iCuentaEstado = m_iCuentaVagar = 0;
    m_fObjetivoX = kCentroX;
    m_fObjetivoY = kCentroY;
    m_fRumbo = RealAleatorio(0.0f, kDosPi);
    m_fVelocidad = 0.0f;
    m_pJuego = pJuego;
    m_iTipo = iTipo;
    m_fX = x;
    m_fY = y;
    // On a failed copy m_bCreado stays 0, so Actualiza and Dibuja ignore this bonus.
    if (!m_Paquete.Toma(pOrigen, bCompartido)) {
        Libera();
        return false;
    }
    if (g_pGestorSonido) {
        m_iSonidoAparicion = g_pGestorSonido->BuscaRanuraSonido(juego::sonido::APARICION_BONUS);
        m_iSonidoCoger = g_pGestorSonido->BuscaRanuraSonido(juego::sonido::COGER_BONUS);
    }
    m_bCreado = 1;
    return true;
}

void CBonus::CambiaEstado(int iEstado)
{
    m_iEstado = iEstado;
    m_iCuentaEstado = 0;
}

void CBonus::Actualiza()
{
    if (!m_bCreado) return;
    switch (m_iEstado) {
    case BONUS_APARECIENDO:
        // Inicia and Recoge enter a state with the counter at 0, so their sounds play once, on the
        // next call. A state entered here is already at 1 by the next call.
        if (m_iCuentaEstado == 0) Suena(m_iSonidoAparicion);
        if (m_iCuentaEstado >= kPasosAparecer) CambiaEstado(BONUS_DISPONIBLE);
        break;
    case BONUS_DISPONIBLE:
        // The comparison is strict, so the change comes on the call that sees 451.
        if (m_iCuentaEstado > kPasosDisponible) CambiaEstado(BONUS_DESAPARECIENDO);
        break;
    case BONUS_RECOGIDO:
        if (m_iCuentaEstado == 0) Suena(m_iSonidoCoger);
        if (m_iCuentaEstado >= kPasosRecogido) CambiaEstado(BONUS_DESAPARECIENDO);
        break;
    case BONUS_DESAPARECIENDO:
        if (m_iCuentaEstado >= kPasosDesaparecer) CambiaEstado(BONUS_MUERTO);
        break;
    default: break;
    }

    // Wandering towards a target near the centre.
    if (m_iCuentaVagar < 1 || DistanciaCuadrado(m_fX, m_fY, m_fObjetivoX, m_fObjetivoY) < kCercaObjetivo2) {
        m_iCuentaVagar = EnteroAleatorio(300, 900);
        const float a = RealAleatorio(0.0f, kDosPi);
        const float r = RealAleatorio(0.0f, kRadioVagar);
        m_fObjetivoX = kCentroX + r * std::cos(a);
        m_fObjetivoY = kCentroY + r * std::sin(a);
    }
    const float d = DiferenciaAngles(std::atan2(m_fObjetivoY - m_fY, m_fObjetivoX - m_fX), m_fRumbo);
    if (d > kGiroMaximo)
        m_fRumbo += kGiroMaximo;
    else if (d < -kGiroMaximo)
        m_fRumbo -= kGiroMaximo;
    // Appearing and available bonuses gain 0.1 a frame, up to 2. Others lose 0.1 a frame, so from
    // 2 they stop after 20 frames.
    if (m_iEstado == BONUS_APARECIENDO || m_iEstado == BONUS_DISPONIBLE)
        m_fVelocidad = std::min(kVelocidadMaxima, m_fVelocidad + kAceleracion);
    else
        m_fVelocidad = std::max(0.0f, m_fVelocidad - kAceleracion);
    m_fX += std::cos(m_fRumbo) * m_fVelocidad;
    m_fY += std::sin(m_fRumbo) * m_fVelocidad;
    ++m_iEdad;
    ++m_iCuentaEstado;
    --m_iCuentaVagar;
}

bool CBonus::Recoge(float px, float py)
{
    if (!m_bCreado || m_iEstado != BONUS_DISPONIBLE) return false;
    // The pointer must be strictly closer than 30 points.
    if (DistanciaCuadrado(px, py, m_fX, m_fY) >= kRadioRecogida2) return false;
    CambiaEstado(BONUS_RECOGIDO);
    return true;
}

bool CBonus::Duplicable() const
{
    return m_bCreado && m_iEstado == BONUS_DISPONIBLE && TipoDuplicable(m_iTipo);
}

void CBonus::MarcaEnUso()
{
    // Returns when already marked, so the sound slots are never marked twice.
    if (m_Paquete.EnUso() || !m_bCreado) return;
    m_Paquete.MarcaEnUso();
    if (g_pGestorSonido) {
        if (m_iSonidoAparicion >= 0) g_pGestorSonido->MarcaRanuraSonidoEnUso(m_iSonidoAparicion);
        if (m_iSonidoCoger >= 0) g_pGestorSonido->MarcaRanuraSonidoEnUso(m_iSonidoCoger);
    }
}

void CBonus::DesmarcaEnUso()
{
    if (!m_Paquete.EnUso()) return;
    m_Paquete.DesmarcaEnUso();
    if (g_pGestorSonido) {
        if (m_iSonidoAparicion >= 0) g_pGestorSonido->DesmarcaRanuraSonidoEnUso(m_iSonidoAparicion);
        if (m_iSonidoCoger >= 0) g_pGestorSonido->DesmarcaRanuraSonidoEnUso(m_iSonidoCoger);
    }
}

void CBonus::Dibuja(Sprite* pDestino, float fFundido)
{
    if (!m_bCreado || !m_Paquete.Paquete()) return;
    CSPM& s = *m_Paquete.Paquete();
    // A fade of 0 keeps full alpha and a fade of 1 hides the bonus.
    float A = 1.0f - std::clamp(fFundido, 0.0f, 1.0f);
    float S = 1.0f;
    const float c = static_cast<float>(m_iCuentaEstado);
    switch (m_iEstado) {
    case BONUS_APARECIENDO: A *= std::clamp(c / kPasosAparecer, 0.0f, 1.0f); break;
    case BONUS_DISPONIBLE:
        // In the last 90 available frames, alpha swings between 0 and full with a period of ten
        // frames.
        if (kPasosDisponible - m_iCuentaEstado < kPasosParpadeo) A *= 0.5f + 0.5f * std::sin(0.6283184f * c);
        break;
    case BONUS_RECOGIDO: {
        const float p60 = Fraccion(c / 60.0f), p15 = Fraccion(c / 15.0f);
        // Pulses every 15 frames, with a height that shrinks to nothing over 60 frames. At c = 0
        // the scale is 1.5.
        S = (1.0f - p60) * (0.5f + 0.5f * std::sin(kDosPi * p15)) + 1.0f;
        break;
    }
    case BONUS_DESAPARECIENDO: A *= 1.0f - std::clamp(c / kPasosDesaparecer, 0.0f, 1.0f); break;
    default: A = 0.0f; break;
    }
    // Also skips the dead state, whose alpha is 0.
    if (A <= 0.0f) return;

    const ColorRGB blanco{255, 255, 255};
    s.PonFusion(0, blanco);
    s.PonFusion2(0, blanco);
    s.DesactivaEspejo();
    s.PonColor(255, 255, 255);

    // Three halos turning at their own rates.
    float b = kDosPi * Fraccion(static_cast<float>(m_iEdad) / 60.0f);
    // Each angle comes from the previous halo's value, negated for k = 1 and scaled by -2 for k =
    // 2, so the three halos turn at different rates.
    for (int k = 0; k < 3; ++k) {
        b += kDosPi / 3.0f;
        if (k == 1) b = -(b - kPi / 8.0f);
        if (k == 2) b = -2.0f * (b + kPi / 8.0f);
        s.PonEscala(S, S);
        s.PonAlfa(Alfa(255.0f * A));
        s.PonRotacion(b);
        contorno::DibujaSlot(s, pDestino, SPR_HALO, m_fX, m_fY);
    }
    // A glow that swells and fades twice a second.
    const float p = Fraccion(static_cast<float>(m_iEdad) / 30.0f);
    s.PonEscala(2.0f * S * p, 2.0f * S * p);
    s.PonAlfa(Alfa(255.0f * A * std::sin(kPi * p) / 2.0f));
    s.PonRotacion(0.0f);
    contorno::DibujaSlot(s, pDestino, SPR_BRILLO, m_fX, m_fY);
    // The icon.
    s.PonEscala(S, S);
    s.PonAlfa(Alfa(255.0f * A));
    // Kinds 0..8 use slots 10..18.
    contorno::DibujaSlot(s, pDestino, SPR_ICONO + m_iTipo, m_fX, m_fY);
    // Leaves the package at unit scale for whatever draws with it next.
    s.PonEscala(1.0f, 1.0f);
}
