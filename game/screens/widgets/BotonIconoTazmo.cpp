/*
 * A picture button built on CButo. Inicia stores the flight path and radii, starts five timers and
 * copies its package together with the panels package. IniciaTransicion reads the profile markers
 * and turns the flight timer. Each Actualiza moves the hit rectangle along the flight, shows the
 * hint, emits news sparks and raises the press event once the press animation has ended. Dibuja
 * draws a pulsing glow pass and then the base picture, both scaled by flight, focus and press
 * progress. CargaRecursos and DescargaRecursos mark and unmark the sounds and packages in pairs.
 */
#include "game/screens/widgets/BotonIconoTazmo.h"

#include "engine/app/Aplicacion.h"
#include "engine/core/CatalogoMotor.h"
#include "engine/core/GestorFLIs.h"
#include "engine/graphics/SPM.h"
#include "game/screens/widgets/AyudasTazmo.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kEstilo = 0;
// The icon grows this much with the focus and this much with the glow.
constexpr float kCrecimientoFoco = 0.1f;
constexpr float kCrecimientoBrillo = 0.1f;
constexpr float kAmplitudPulsacion = 0.1f;
// News streaks fly out to this share of the hit radii.
constexpr float kAlcanceChispa = 1.25f;

// Reads a timer's progress in the limited mode. The flight, unlock, focus and press timers are all
// read this way.
float Progreso(CTemporizador& t) { return t.Fraccion(PROGRESO_LIMITADO); }

} // namespace

// Frees only what a successful Inicia created.
CBotonIconoTazmo::~CBotonIconoTazmo() { LiberaSiCreado(); }

void CBotonIconoTazmo::InicializaCampos()
{
    m_pSPM = m_pSPMPaneles = nullptr;
    m_iFrame = 0;
    m_iCodigoAyuda = -1;
    m_iFlags = 0;
    m_fXInicio = m_fYInicio = m_fXFin = m_fYFin = 0.0f;
    m_bRectangular = true;
    m_fRadioX = m_fRadioY = 0.0f;
    m_fEscala = 1.0f;
    // Every timer goes back to a default-built one. Inicia then creates and starts each of them
    // again.
    m_tPulso = m_tVuelo = m_tDesbloqueo = m_tFoco = m_tPulsacion = CTemporizador();
    m_iSonidoFoco = m_iSonidoPulsar = -1;
    m_bSobre = m_bDentro = false;
    m_bBloqueado = m_bRecienDesbloqueado = m_bNovedades = m_bPulsando = false;
}

void CBotonIconoTazmo::Libera()
{
    tazmo::BorraSPM(m_pSPM);
    tazmo::BorraSPM(m_pSPMPaneles);
}

void CBotonIconoTazmo::LiberaSiCreado()
{
    // The m_bCreado guard means repeated calls, including the one from the destructor, free
    // nothing twice.
    if (!m_bCreado) return;
    CButo::LiberaSiCreado();
    Libera();
    m_bCreado = false;
}

bool CBotonIconoTazmo::Inicia(const tazmo::FilaIcono& f)
{
    // A negative fRadioY in the table row means the rectangle uses the same radius both ways.
    return Inicia(f.szPaquete, f.iFrame, f.szSonidoFoco, f.szSonidoPulsar, f.xDesde, f.yDesde, f.x, f.y,
                  f.bRectangular, f.fRadio, f.fRadioY < 0.0f ? f.fRadio : f.fRadioY, f.fEscala, CodigoFLI(f.szAyuda),
                  f.iFlags, f.iId, f.szNombre);
}

bool CBotonIconoTazmo::Inicia(const char* szSPM, int iFrame, const char* szSonidoFoco, const char* szSonidoPulsar,
                              float fXInicio, float fYInicio, float fXFin, float fYFin, bool bRectangular,
                              float fRadioX, float fRadioY, float fEscala, int iCodigoAyuda, int iFlags, int iId,
                              const char* szNombre)
{
    LiberaSiCreado();
    InicializaCampos();
    // The base rectangle starts around the start point with unscaled radii. Coloca moves it to the
    // scaled radii on every Actualiza.
    if (!CButo::Inicia(fXInicio - fRadioX, fYInicio - fRadioY, 2.0f * fRadioX, 2.0f * fRadioY, kEstilo, iId,
                       szNombre))
        return false;
    // The hint is the button's caption code; no caption is drawn.
    m_iIdTexto = iCodigoAyuda;
    m_iCodigoAyuda = iCodigoAyuda;
    m_iFrame = iFrame;
    m_iFlags = iFlags;
    m_fXInicio = fXInicio;
    m_fYInicio = fYInicio;
    m_fXFin = fXFin;
    m_fYFin = fYFin;
    m_bRectangular = bRectangular;
    m_fRadioX = fRadioX;
    m_fRadioY = fRadioY;
    m_fEscala = fEscala;
    m_iSonidoFoco = tazmo::RanuraSonido(szSonidoFoco);
    m_iSonidoPulsar = tazmo::RanuraSonido(szSonidoPulsar);
    m_tPulso.Crea();
    // The glow pulse timer runs with a kPasosPulso step count. Dibuja reads it cyclically.
    m_tPulso.Inicia(kPasosPulso, 0, INT_MAX);
    // The flight, unlock, focus and press timers all start at 0 and hold there until a transition,
    // focus or press turns them.
    tazmo::Arranca(m_tVuelo, kPasosVuelo, -1);
    tazmo::Arranca(m_tDesbloqueo, kPasosDesbloqueo, -1);
    tazmo::Arranca(m_tFoco, kPasosFoco, -1);
    tazmo::Arranca(m_tPulsacion, (iFlags & PULSACION_CORTA) ? kPasosPulsacionCorta : kPasosPulsacion, -1);
    bool bOk = true;
    // A null package name is allowed: bOk stays true and Dibuja returns early.
    if (szSPM) {
        m_pSPM = tazmo::CopiaSPM(szSPM);
        bOk = m_pSPM != nullptr;
    }
    if (bOk) {
        // The panels' package is kept in use with the button (never drawn).
        m_pSPMPaneles = tazmo::CopiaSPM(motor::paquete::PANELES);
        bOk = m_pSPMPaneles != nullptr;
    }
    // On failure both packages and the base are freed, and m_bCreado stays false.
    if (!bOk) {
        Libera();
        CButo::LiberaSiCreado();
        return false;
    }
    m_bCreado = true;
    return true;
}

// Linear interpolation between the start and end points. For example, start x 512 and end x 800 at
// p = 0.5 give 656.
void CBotonIconoTazmo::Posicion(float p, float* px, float* py) const
{
    *px = m_fXInicio + (m_fXFin - m_fXInicio) * p;
    *py = m_fYInicio + (m_fYFin - m_fYInicio) * p;
}

void CBotonIconoTazmo::Coloca()
{
    float x, y;
    Posicion(Progreso(m_tVuelo), &x, &y);
    // The hit rectangle follows the flying point with radii scaled by m_fEscala.
    PonRect(x - RadioX(), y - RadioY(), 2.0f * RadioX(), 2.0f * RadioY());
}

bool CBotonIconoTazmo::Toca(float px, float py, float x, float y, float rx, float ry, bool bRectangular)
{
    // The negated comparison also rejects NaN radii, so such an area is never hit.
    if (!(rx > 0.0f) || !(ry > 0.0f)) return false;
    const float dx = (px - x) / rx, dy = (py - y) / ry;
    // The point is normalised by the radii. For example, an offset of (40, 35) with radii 50 gives
    // (0.8, 0.7). That is inside the rectangle, but outside the ellipse because 0.64 + 0.49 =
    // 1.13.
    if (bRectangular) return std::fabs(dx) < 1.0f && std::fabs(dy) < 1.0f;
    return dx * dx + dy * dy < 1.0f;
}

bool CBotonIconoTazmo::Contiene(float px, float py)
{
    if (m_iFlags & NUNCA_TOCADO) return false;
    float x, y;
    Posicion(Progreso(m_tVuelo), &x, &y);
    return Toca(px, py, x, y, RadioX(), RadioY(), m_bRectangular);
}

void CBotonIconoTazmo::IniciaTransicion(bool bEntrada)
{
    if (bEntrada) {
        const tazmo::EstadoMarcador e = tazmo::LeeMarcador(Nombre());
        m_bBloqueado = e.bBloqueado;
        m_bRecienDesbloqueado = e.bRecienDesbloqueado;
        m_bNovedades = e.bNovedades;
        // The fade from black plays this once.
        if (m_bRecienDesbloqueado) tazmo::QuitaRecienDesbloqueado(Nombre());
        m_bPulsando = false;
        // The unlock fade counts up from 0 only for a newly unlocked icon. Otherwise the timer
        // stays where it was.
        if (m_bRecienDesbloqueado) tazmo::Arranca(m_tDesbloqueo, kPasosDesbloqueo, 1);
        // The flight turns from its current progress, so reversing mid-flight does not jump.
        tazmo::Cuenta(m_tVuelo, 1);
        // Any press left unfinished from a previous opening is reset.
        tazmo::Arranca(m_tPulsacion, m_tPulsacion.m_iDuracion, -1);
    } else {
        tazmo::Cuenta(m_tVuelo, -1);
    }
    CButo::IniciaTransicion(bEntrada);
}

void CBotonIconoTazmo::PonEnfocado(bool bEnfocado)
{
    CButo::PonEnfocado(bEnfocado);
    if (bEnfocado) {
        // The focus sound plays only when the button was not already hovered.
        if (!m_bSobre) tazmo::TocaSonido(m_iSonidoFoco);
        tazmo::Cuenta(m_tFoco, 1);
        m_bSobre = true;
    } else {
        m_bSobre = m_bDentro = false;
        tazmo::Cuenta(m_tFoco, -1);
    }
}

bool CBotonIconoTazmo::TrataMovimientoRaton(int iRaton, float x, float y, bool bPorPulsacion)
{
    m_bDentro = Contiene(x, y);
    // Hovering is tracked only while focused, and a locked button is never hovered.
    if (m_bEnfocado) m_bSobre = m_bDentro && !m_bBloqueado;
    return CButo::TrataMovimientoRaton(iRaton, x, y, bPorPulsacion);
}

void CBotonIconoTazmo::Actualiza()
{
    Coloca();
    if (m_iCodigoAyuda != -1 && g_pAplicacion && (m_bSobre || (m_bDentro && (m_iFlags & AYUDA_SIN_FOCO))) &&
        !BajoModal())
        g_pAplicacion->MuestraHint(m_iCodigoAyuda);
    // Sparks leave the end point, not the current flying point, on every update once the flight
    // has begun.
    if (m_bNovedades && Progreso(m_tVuelo) > 0.0f) {
        const float a = RealAleatorio(0.0f, 6.283184f);
        tazmo::EmiteChispaNovedad(m_fXFin, m_fYFin, kAlcanceChispa * RadioX() * std::cos(a),
                                  kAlcanceChispa * RadioY() * std::sin(a), a);
    }
    // The press event reaches CButo only after the press animation has run to the end. The timer
    // is reset so the next press can start.
    if (m_bPulsando && Progreso(m_tPulsacion) >= 1.0f) {
        m_bPulsando = false;
        tazmo::Arranca(m_tPulsacion, m_tPulsacion.m_iDuracion, -1);
        CButo::Pulsa(0);
    }
    CButo::Actualiza();
}

void CBotonIconoTazmo::Pulsa(int)
{
    // A locked, invisible or already pressing button ignores the press, so no sound or event is
    // doubled.
    if (m_bBloqueado || m_bPulsando || !EsVisible()) return;
    tazmo::TocaSonido(m_iSonidoPulsar);
    tazmo::Cuenta(m_tPulsacion, 1);
    m_bPulsando = true;
    tazmo::QuitaNovedades(Nombre());
    m_bNovedades = false;
}

void CBotonIconoTazmo::Dibuja(CMenuObj*, Sprite* pDestino)
{
    if (!m_pSPM) return;
    const float p = Progreso(m_tVuelo);
    float x, y;
    Posicion(p, &x, &y);
    // The scale goes from 0.5 to 1.0 over the flight, and the focus adds up to 0.1. For example,
    // full flight, full focus and m_fEscala 1 give 1.1.
    float k = 0.5f + 0.5f * p;
    if (!(m_iFlags & SIN_CRECER)) k += kCrecimientoFoco * Progreso(m_tFoco);
    k *= m_fEscala;
    if (!m_bBloqueado) {
        // The glow's alpha is sin(c*pi) times flight progress, so it is 0 at both ends of each
        // cycle. It grows by up to 0.1 as c rises.
        const float c = m_tPulso.Fraccion(PROGRESO_CICLICO);
        m_pSPM->PonFusion(0x02, ColorRGB(255, 255, 255));
        m_pSPM->PonAlfa(static_cast<uint8_t>(std::clamp(std::sin(c * kPi) * p * 255.0f, 0.0f, 255.0f)));
        m_pSPM->PonEscala(k + kCrecimientoBrillo * c, k + kCrecimientoBrillo * c);
        m_pSPM->DibujaSpriteEnDestino(pDestino, m_iFrame, x, y);
    }
    if (m_bBloqueado) {
        m_pSPM->PonColor(0, 0, 0);
    } else if (m_bRecienDesbloqueado) {
        const auto g = static_cast<uint8_t>(Progreso(m_tDesbloqueo) * 255.0f);
        m_pSPM->PonColor(g, g, g);
    } else {
        m_pSPM->PonColor(255, 255, 255);
    }
    const float f = Progreso(m_tPulsacion);
    // A short press is one half sine bump. A long press is sin(4*pi*f), two full waves over the
    // animation.
    const float fPulso =
        kAmplitudPulsacion * ((m_iFlags & PULSACION_CORTA) ? std::sin(f * kPi) : std::sin(f * 4.0f * kPi));
    // The glow pass's blend is reset before the base pass.
    m_pSPM->PonFusion(0, ColorRGB(0, 0, 0));
    m_pSPM->PonRotacion(0.0f);
    m_pSPM->PonAlfa(static_cast<uint8_t>(std::clamp(p * 255.0f, 0.0f, 255.0f)));
    m_pSPM->PonEscala(k + fPulso, k + fPulso);
    m_pSPM->DibujaSpriteEnDestino(pDestino, m_iFrame, x, y);
}

void CBotonIconoTazmo::CargaRecursos()
{
    // The RecursosCargados guard keeps marks and unmarks paired, so the in-use marks are never
    // counted twice.
    if (RecursosCargados()) return;
    tazmo::MarcaSonido(m_iSonidoFoco, true);
    tazmo::MarcaSonido(m_iSonidoPulsar, true);
    tazmo::MarcaSPM(m_pSPM, true);
    tazmo::MarcaSPM(m_pSPMPaneles, true);
    CButo::CargaRecursos();
}

void CBotonIconoTazmo::DescargaRecursos()
{
    if (!RecursosCargados()) return;
    tazmo::MarcaSonido(m_iSonidoFoco, false);
    tazmo::MarcaSonido(m_iSonidoPulsar, false);
    tazmo::MarcaSPM(m_pSPM, false);
    tazmo::MarcaSPM(m_pSPMPaneles, false);
    CButo::DescargaRecursos();
}
