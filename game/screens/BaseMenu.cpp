/*
 * Draws the frame every menu screen shares: a background picked at random, a rotating circle, a
 * gradient, bars that slide in, four title pieces flying to the corners and a title bar with icon
 * and title. One opening timer drives all of it: IniciaTransicion turns it toward open or closed,
 * and Dibuja eases sizes and alpha from its fraction. CreaPartes reads the aspect through
 * m_pAspecto, which Crea points at a local only while CreaPantalla runs, so parts can be created
 * only inside that call. Drawing also manages the 2D system's holes so that what children cover
 * whole is skipped, and restores them afterward.
 */
#include "game/screens/BaseMenu.h"

#include "engine/app/Sistemas.h"
#include "engine/audio/GestorSonido.h"
#include "engine/core/GestorRatones.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/SistemaCacheEfectos.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/QuadreGrafic.h"
#include "game/CatalogoJuego.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <new>
#include <typeinfo>

namespace {

constexpr float kPi = 3.14159265f;
// A full turn in radians, two times pi.
constexpr float kVuelta = 6.283184f;
// Point the background, gradient and circle are centred on, and the circle's random placement is
// measured from.
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;

// The bars: resting point and the point they slide from.
constexpr float kBarraSuperiorY = 20.0f, kBarraSuperiorFueraY = -70.0f;
constexpr float kBarraInferiorY = 715.0f, kBarraInferiorFueraY = 770.0f;
// Both bars take 15 steps to slide in.
constexpr int kPasosBarras = 15;

// The gradient covers this much around the centre.
constexpr float kAnchoGradiente = 1100.0f, kAltoGradiente = 850.0f;

// The circle: distance and scale of its random place.
constexpr float kDistanciaCirculoMin = 300.0f, kDistanciaCirculoMax = 800.0f;
constexpr float kEscalaCirculoMin = 2.5f, kEscalaCirculoMax = 4.5f;

// The title pieces fly from the edges into the corners.
struct PiezaTitulo {
    // Each piece moves from (x0, y0) to (x1, y1) and is drawn turned by fAngulo radians.
    float x0, y0, x1, y1, fAngulo;
};
// Each piece travels 75 inward on both axes; the angles are 45, 135, 225 and minus 45 degrees.
constexpr PiezaTitulo kPiezas[4] = {
    {0.0f, 135.0f, 75.0f, 210.0f, 0.785398f},
    {1023.0f, 135.0f, 948.0f, 210.0f, 2.356194f},
    {1023.0f, 725.0f, 948.0f, 650.0f, 3.926990f},
    {0.0f, 725.0f, 75.0f, 650.0f, -0.785398f},
};
// Sprite index inside the title pieces package.
constexpr int kSpritePieza = 1;

// The title bar: ornament, the dark pill behind the title, icon and title.
constexpr float kAdornoX = 140.0f, kTituloY = 80.0f;
// The pill and the title share this centre.
constexpr float kPastillaX = 612.0f;
constexpr float kIconoX = 900.0f, kIconoY = 90.0f, kEscalaIcono = 0.85f;
// The icon stays inside the top bar, right of the pill's end: a bigger
// picture (the chest's medallions are) is drawn smaller to this width.
constexpr float kLadoIconoMax = 104.0f;
constexpr float kEscalaTitulo = 1.3f;

// Sparkles: three a step around the pointer, living 30 steps.
constexpr int kDestellosPorPaso = 3;
constexpr float kDispersionDestello = 5.0f;
constexpr int kVidaDestello = 30;
constexpr float kGiroDestello = 0.0523599f; // pi / 60 a step
constexpr int kSpriteDestello = 1;

// Maps 0..1 to an alpha of 0..255, clamped and truncated: 0.5 gives 127.
uint8_t Alfa(float f) { return static_cast<uint8_t>(std::clamp(f * 255.0f, 0.0f, 255.0f)); }

// The topmost message box among the children, when it is the plain game
// box (one that draws its frame as CMsgBoxTazmo does), null otherwise.
const CMsgBoxTazmo* CajaEnReposo(const CLista& lHijos)
{
    // Scans from the list head and returns the first match; typeid compares the exact dynamic
    // type, so boxes derived from CMsgBoxTazmo are passed over.
    for (const NodoLista* n = lHijos.m_pCabeza; n; n = n->m_pSiguiente) {
        const auto* p = static_cast<const CMenuObj*>(n->m_pItem);
        if (p && typeid(*p) == typeid(CMsgBoxTazmo)) return static_cast<const CMsgBoxTazmo*>(p);
    }
    return nullptr;
}

} // namespace

const char* const CBaseMenu::kFondos[kNumFondos] = {
    juego::paquete::FONDO_PRISION, juego::paquete::FONDO_PASILLOS, juego::paquete::FONDO_MAIDA,
    juego::paquete::FONDO_LABORATORIO, juego::paquete::FONDO_JARDIN, juego::paquete::FONDO_IRINA,
    juego::paquete::FONDO_COCINAS, juego::paquete::FONDO_ALDUNIA, juego::paquete::FONDO_ADELETIA,
};

CBaseMenu::~CBaseMenu()
{
    // What the screen adopted goes before the shared parts, as in Libera.
    LiberaSiIniciado();
    LiberaAdoptados(false);
    LiberaPartes();
    m_bCreado = false;
}

// Only clears fields and frees nothing; LiberaPartes is the counterpart that frees.
void CBaseMenu::InicializaCampos()
{
    m_pBarraSuperior = m_pBarraInferior = nullptr;
    m_pSPMFondo = m_pSPMGradiente = m_pSPMPiezasTitulo = m_pSPMIcono = nullptr;
    m_pSPMCirculo = m_pSPMTitulo = m_pSPMBarraTitulo = nullptr;
    bFondo = bBarraTitulo = bPiezasTitulo = false;
    m_tApertura = CTemporizador();
    m_tCirculo = CTemporizador();
    m_fCirculoX = kCentroX;
    m_fCirculoY = kCentroY;
    m_fEscalaCirculo = 1.0f;
    m_szRanuraMusica[0] = '\0';
    m_iFondo = -1;
}

void CBaseMenu::LiberaPartes()
{
    delete m_pBarraSuperior;
    m_pBarraSuperior = nullptr;
    delete m_pBarraInferior;
    m_pBarraInferior = nullptr;
    // Iterating over the fields' addresses hands BorraSPM each field itself, not a copy of the
    // pointer.
    for (CSPM** pp : {&m_pSPMFondo, &m_pSPMGradiente, &m_pSPMPiezasTitulo, &m_pSPMIcono, &m_pSPMCirculo,
                      &m_pSPMTitulo, &m_pSPMBarraTitulo})
        tazmo::BorraSPM(*pp);
    m_tApertura = CTemporizador();
    m_tCirculo = CTemporizador();
}

bool CBaseMenu::Crea(const char* szNombre, const char* szSPMTitulo, const void*, const char* szRanuraMusica,
                     const char* szSPMIcono, bool bConFondo, bool bConBarraTitulo, bool bConPiezasTitulo)
{
    // The aspect lives on this stack frame, and m_pAspecto is cleared right after, so it is only
    // reachable during CreaPantalla.
    const Aspecto aspecto = {szSPMTitulo, szSPMIcono, szRanuraMusica, bConFondo, bConBarraTitulo, bConPiezasTitulo};
    m_pAspecto = &aspecto;
    const bool bCreado = CreaPantalla(szNombre);
    m_pAspecto = nullptr;
    return bCreado;
}

bool CBaseMenu::CreaPartes()
{
    const Aspecto& a = *m_pAspecto;
    bFondo = a.bFondo;
    bBarraTitulo = a.bBarraTitulo;
    bPiezasTitulo = a.bPiezasTitulo;
    // snprintf truncates to the buffer and always terminates it; a null slot becomes empty, which
    // IniciaMusica treats as no music.
    std::snprintf(m_szRanuraMusica, sizeof m_szRanuraMusica, "%s", a.szRanuraMusica ? a.szRanuraMusica : "");
    const char* szSPMIcono = a.szSPMIcono;
    const char* szSPMTitulo = a.szSPMTitulo;

    // One background for the whole run of this screen.
    m_iFondo = EnteroAleatorio(0, kNumFondos - 1);
    m_pSPMFondo = tazmo::CopiaSPM(kFondos[m_iFondo]);
    if (!m_pSPMFondo) return false;

    // Without its gradient the screen is only lighter.
    m_pSPMGradiente = tazmo::CopiaSPM(juego::paquete::GRADIENTE_FONDO);
    if (m_pSPMGradiente) {
        m_pSPMGradiente->PonAlfa(255);
        m_pSPMGradiente->PonColor(0, 0, 0);
        const Sprite* s = m_pSPMGradiente->GetSprite(0);
        // Stretches the sprite to cover 1100 by 850: a 550 by 425 sprite gets a scale of 2 by 2.
        // The size check keeps the division away from zero.
        if (s && s->GetAmplada() > 0.0f && s->GetAlcada() > 0.0f)
            m_pSPMGradiente->PonEscala(kAnchoGradiente / s->GetAmplada(), kAltoGradiente / s->GetAlcada());
    }

    m_pBarraSuperior = new CQuadreGrafic;
    // The bars start off-screen (y -70 and 770) and settle at 20 and 715.
    if (!m_pBarraSuperior->IniciaImagenMovil(false, 0.0f, kBarraSuperiorFueraY, 0.0f, kBarraSuperiorY, kPasosBarras,
                                             juego::imagen::BARRA_SUPERIOR, false))
        return false;
    m_pBarraInferior = new CQuadreGrafic;
    if (!m_pBarraInferior->IniciaImagenMovil(false, 0.0f, kBarraInferiorFueraY, 0.0f, kBarraInferiorY, kPasosBarras,
                                             juego::imagen::BARRA_INFERIOR, false))
        return false;

    m_pSPMPiezasTitulo = tazmo::CopiaSPM(juego::paquete::PIEZAS_TITULO);
    if (!m_pSPMPiezasTitulo) return false;
    // Icon and title are optional: a null name skips the part, but a named one that fails to load
    // fails the whole creation.
    if (szSPMIcono && !(m_pSPMIcono = tazmo::CopiaSPM(szSPMIcono))) return false;
    m_pSPMCirculo = tazmo::CopiaSPM(juego::paquete::CIRCULO_CABALISTICO);
    if (!m_pSPMCirculo) return false;
    if (szSPMTitulo && !(m_pSPMTitulo = tazmo::CopiaSPM(szSPMTitulo))) return false;
    m_pSPMBarraTitulo = tazmo::CopiaSPM(juego::paquete::BARRA_TITULO);
    if (!m_pSPMBarraTitulo) return false;

    AnadeHijo(false, m_pBarraSuperior, false, false);
    AnadeHijo(false, m_pBarraInferior, false, false);
    // Closed until the first opening.
    tazmo::Arranca(m_tApertura, kPasosApertura, -1);
    m_tCirculo.Crea();
    // The wide limits keep the circle's timer running indefinitely; Dibuja reads it cyclically as
    // the rotation.
    m_tCirculo.Inicia(kPasosGiroCirculo, INT_MIN, INT_MAX);
    return true;
}

// Gives 0 before creation, so drawing treats the screen as closed.
float CBaseMenu::ProgresoApertura() { return m_bCreado ? m_tApertura.Fraccion(PROGRESO_LIMITADO) : 0.0f; }

void CBaseMenu::IniciaMusica()
{
    if (g_pGestorSonido && m_szRanuraMusica[0]) g_pGestorSonido->TocaRanuraMusica(m_szRanuraMusica, kCanalMusica, -1);
}

// The larger side decides. A 100 by 80 icon gives 85 at 0.85, within 104, so 0.85; a 160 side
// gives 136, too wide, so 104 / 160 = 0.65.
float CBaseMenu::EscalaIcono(float fAncho, float fAlto)
{
    const float fLado = std::max(fAncho, fAlto);
    if (fLado * kEscalaIcono <= kLadoIconoMax) return kEscalaIcono;
    return kLadoIconoMax / fLado;
}

void CBaseMenu::PosicionPiezaTitulo(float t, int i, float* px, float* py)
{
    // The index is clamped to 0..3. At t 0 a piece is at its edge, at t 1 in its corner; piece 0
    // at t 0.5 is at (37.5, 172.5).
    const PiezaTitulo& p = kPiezas[std::clamp(i, 0, 3)];
    *px = p.x0 + (p.x1 - p.x0) * t;
    *py = p.y0 + (p.y1 - p.y0) * t;
}

// Sine for x and cosine for y put angle 0 straight below the centre: distance 300 at angle 0 gives
// (512, 684).
void CBaseMenu::PosicionCirculo(float fDistancia, float fAngulo, float* px, float* py)
{
    *px = kCentroX + fDistancia * std::sin(fAngulo);
    *py = kCentroY + fDistancia * std::cos(fAngulo);
}

bool CBaseMenu::EnTransicion()
{
    if (CMenuObj::EnTransicion()) return true;
    if (!m_bCreado) return false;
    // Until the timer has reached the end it is heading for: a fully open
    // screen that starts closing is in transition at once, so its removal
    // never completes in the step it was asked.
    const float p = m_tApertura.Fraccion(PROGRESO_LIMITADO);
    // Opening counts until the fraction reaches 0.999, closing until it falls to 0.001.
    return m_tApertura.m_iDireccion > 0 ? p < 0.999f : p > 0.001f;
}

void CBaseMenu::IniciaTransicion(bool bEntrada)
{
    if (m_bCreado) {
        if (bEntrada) {
            IniciaMusica();
            tazmo::Cuenta(m_tApertura, 1);
            // Each opening places the circle 300 to 800 from the centre at a random angle and
            // scale 2.5 to 4.5, so it may lie partly off-screen.
            const float d = RealAleatorio(kDistanciaCirculoMin, kDistanciaCirculoMax);
            const float a = RealAleatorio(0.0f, kVuelta);
            PosicionCirculo(d, a, &m_fCirculoX, &m_fCirculoY);
            m_fEscalaCirculo = RealAleatorio(kEscalaCirculoMin, kEscalaCirculoMax);
        } else {
            tazmo::Cuenta(m_tApertura, -1);
        }
    }
    // The base runs after the timer is set, so its own transition starts with the opening already
    // counting.
    CMenuObj::IniciaTransicion(bEntrada);
}

void CBaseMenu::Actualiza()
{
    CMenuObj::Actualiza();
    // The effect layers are only advanced on screens that have sparkles.
    if (!TieneDestellos()) return;
    if (g_pSistemaCacheEfectos) {
        g_pSistemaCacheEfectos->ActualizaCapa(tazmo::kCapaEfectosBajo);
        g_pSistemaCacheEfectos->ActualizaCapa(tazmo::kCapaEfectosSobre);
    }
    EmiteDestellos();
}

void CBaseMenu::EmiteDestellos()
{
    CSPM* pEfectos = tazmo::SPMEfectos();
    CRaton* pRaton = g_pRatones ? g_pRatones->Raton(0) : nullptr;
    if (!g_pSistemaCacheEfectos || !pEfectos || !pRaton) return;
    for (int i = 0; i < kDestellosPorPaso; ++i) {
        CEfectoCacheado* e = g_pSistemaCacheEfectos->CreaEfecto(tazmo::kCapaEfectosSobre);
        // Stops at the first effect the cache cannot give, so fewer than three may appear in a
        // step.
        if (!e) return;
        DescripcionEfecto d;
        d.m_pSprite = pEfectos->GetSprite(kSpriteDestello);
        // Start and end are the same point, so a sparkle does not move; it appears within 5 pixels
        // of the pointer on each axis.
        d.m_fDesdeX = d.m_fHastaX = pRaton->X() + RealAleatorio(-kDispersionDestello, kDispersionDestello);
        d.m_fDesdeY = d.m_fHastaY = pRaton->Y() + RealAleatorio(-kDispersionDestello, kDispersionDestello);
        d.m_iInicioMovimiento = 0;
        d.m_iFinMovimiento = kVidaDestello;
        d.m_iInicioFadeIn = d.m_iFinFadeIn = 0;
        d.m_iInicioFadeOut = 0;
        // Over its 30 steps a sparkle fades out, spins by kGiroDestello a step and shrinks from a
        // random 0.5 to 1 down to 0.001.
        d.m_iFinFadeOut = kVidaDestello;
        d.m_ucAlfaMaximo = 255;
        d.m_iInicioEscala = 0;
        d.m_iFinEscala = kVidaDestello;
        d.m_fEscalaDesdeX = d.m_fEscalaDesdeY = RealAleatorio(0.5f, 1.0f);
        d.m_fEscalaHastaX = d.m_fEscalaHastaY = 0.001f;
        d.m_fRotacion = RealAleatorio(0.0f, kVuelta);
        d.m_fPasoRotacion = kGiroDestello;
        d.m_iFusion = 0;
        e->Inicia(d);
    }
}

void CBaseMenu::Dibuja(CMenuObj*, Sprite* pDestino)
{
    DibujaAntes(pDestino);
    // DibujaAntes runs even when the screen is not drawn.
    if (!SeDibuja()) return;
    const float p = ProgresoApertura();
    // The eased value drives sizes and piece travel while alpha follows p linearly: p 0.5 gives s
    // 0.707.
    const float s = std::sin(p * kPi / 2.0f);

    // What the children hide whole is not drawn below them: the interior of
    // a message box open at rest, which stays a hole until the box draws its
    // frame (CMsgBoxTazmo::Dibuja), and the screen's own holes, which end
    // after the gradient. The holes set before are kept, and given back as
    // they were.
    const bool bForats = g_pSistema2D && !pDestino;
    const int nForatsAntes = bForats ? g_pSistema2D->NumForats() : 0;
    float aCubierto[4 * CSistema2D::kMaxForats];
    // The box's interior goes in first, and the count after it, nForatsCaja, marks where the
    // screen's own holes begin.
    if (const CMsgBoxTazmo* m = bForats ? CajaEnReposo(m_lHijos) : nullptr; m && m->InteriorTapado(aCubierto)) {
        const CSistema2D::Forat f = {aCubierto[0], aCubierto[1], aCubierto[2], aCubierto[3]};
        g_pSistema2D->AfegeixForats(&f, 1);
    }
    const int nForatsCaja = bForats ? g_pSistema2D->NumForats() : 0;
    // Each covered rectangle comes back as four floats, laid into Forat fields in that order.
    const int nCubierto = bForats ? CubiertoPorHijos(aCubierto, CSistema2D::kMaxForats) : 0;
    if (nCubierto > 0) {
        CSistema2D::Forat aForats[CSistema2D::kMaxForats];
        for (int i = 0; i < nCubierto; ++i)
            aForats[i] = {aCubierto[4 * i], aCubierto[4 * i + 1], aCubierto[4 * i + 2], aCubierto[4 * i + 3]};
        g_pSistema2D->AfegeixForats(aForats, nCubierto);
    }
    if (bFondo && m_pSPMFondo) m_pSPMFondo->DibujaSpriteEnDestino(pDestino, 0, kCentroX, kCentroY);
    if (m_pSPMCirculo) {
        m_pSPMCirculo->PonRotacion(kVuelta * m_tCirculo.Fraccion(PROGRESO_CICLICO));
        m_pSPMCirculo->PonEscala(m_fEscalaCirculo, m_fEscalaCirculo);
        // The circle always goes to the screen, never to pDestino.
        m_pSPMCirculo->DibujaSpriteEnDestino(nullptr, 0, m_fCirculoX, m_fCirculoY);
    }
    if (m_pSPMGradiente) m_pSPMGradiente->DibujaSpriteEnDestino(pDestino, 0, kCentroX, kCentroY);
    // Rewinding to nForatsCaja ends the screen's own holes after the gradient, while the box
    // interior stays a hole through the children until the full rewind below.
    if (bForats) g_pSistema2D->TornaAForats(nForatsCaja);
    if (bPiezasTitulo && m_pSPMPiezasTitulo) {
        // All four pieces share one alpha; the rotation is set before each draw because the
        // package's state is shared.
        m_pSPMPiezasTitulo->PonAlfa(Alfa(p));
        for (int i = 0; i < 4; ++i) {
            float x, y;
            PosicionPiezaTitulo(s, i, &x, &y);
            m_pSPMPiezasTitulo->PonRotacion(kPiezas[i].fAngulo);
            m_pSPMPiezasTitulo->DibujaSpriteEnDestino(pDestino, kSpritePieza, x, y);
        }
    }
    const bool bDestellos = TieneDestellos() && g_pSistemaCacheEfectos;
    // The low sparkle layer goes under the content and children, the high layer above them.
    if (bDestellos) g_pSistemaCacheEfectos->DibujaCapa(tazmo::kCapaEfectosBajo, pDestino);
    DibujaContenido(pDestino);
    CMenuObj::Dibuja(nullptr, pDestino);
    // Gives back exactly the holes present before this draw.
    if (bForats) g_pSistema2D->TornaAForats(nForatsAntes);
    if (bDestellos) g_pSistemaCacheEfectos->DibujaCapa(tazmo::kCapaEfectosSobre, pDestino);
    DibujaSobreHijos(pDestino);
    if (bBarraTitulo && m_pSPMBarraTitulo) {
        m_pSPMBarraTitulo->PonEscala(s, s);
        m_pSPMBarraTitulo->PonAlfa(Alfa(p));
        m_pSPMBarraTitulo->DibujaSpriteEnDestino(pDestino, 0, kAdornoX, kTituloY);
        // The plate lies behind the title: a screen without one (the pause
        // menu) would show it as an empty frame.
        if (m_pSPMTitulo) {
            // The same package's sprite 1, stretched twice as wide and 0.65 tall, is the pill
            // behind the title; its alpha is p times 128 / 255, so 128 when fully open.
            m_pSPMBarraTitulo->PonEscala(2.0f * s, 0.65f * s);
            m_pSPMBarraTitulo->PonAlfa(Alfa(p * 128.0f / 255.0f));
            m_pSPMBarraTitulo->DibujaSpriteEnDestino(pDestino, 1, kPastillaX, kTituloY);
        }
        if (m_pSPMIcono) {
            m_pSPMIcono->ActivaEspejo();
            const float e = EscalaIcono(m_pSPMIcono->GetAnchoMaximo(), m_pSPMIcono->GetAltoMaximo());
            m_pSPMIcono->PonEscala(e * s, e * s);
            m_pSPMIcono->PonAlfa(Alfa(p));
            m_pSPMIcono->DibujaSpriteEnDestino(pDestino, 0, kIconoX, kIconoY);
        }
        if (m_pSPMTitulo) {
            m_pSPMTitulo->PonEscala(kEscalaTitulo * s, kEscalaTitulo * s);
            m_pSPMTitulo->PonAlfa(Alfa(p));
            m_pSPMTitulo->DibujaSpriteEnDestino(pDestino, 0, kPastillaX, kTituloY);
        }
    }
    DibujaEncima(pDestino);
}

void CBaseMenu::CargaRecursos()
{
    // The guard keeps the marks from being applied twice; absent parts go through as null
    // pointers.
    if (RecursosCargados()) return;
    for (CSPM* p : {m_pSPMFondo, m_pSPMGradiente, m_pSPMPiezasTitulo, m_pSPMIcono, m_pSPMCirculo, m_pSPMTitulo,
                    m_pSPMBarraTitulo})
        tazmo::MarcaSPM(p, true);
    CPantalla::CargaRecursos();
}

void CBaseMenu::DescargaRecursos()
{
    if (!RecursosCargados()) return;
    for (CSPM* p : {m_pSPMFondo, m_pSPMGradiente, m_pSPMPiezasTitulo, m_pSPMIcono, m_pSPMCirculo, m_pSPMTitulo,
                    m_pSPMBarraTitulo})
        tazmo::MarcaSPM(p, false);
    CPantalla::DescargaRecursos();
}
