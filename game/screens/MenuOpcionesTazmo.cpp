/*
 * Builds and runs the options screen. Crea hands the base menu the screen's title, music and icon
 * packages. CreaPropios then builds the six icon buttons, the two volume sliders and the back
 * button from the tables below, passing every y through Y(). Presses and drags arrive through
 * EnviaEvento, which sends them on to the sound system, to the preference store reached through
 * Navegacion() and to the application's display mode. The sliders are placed from the sound
 * system's current volumes when resources load and on each entering transition. DibujaContenido
 * fades the tracks, knobs and two turning rings with the opening progress and turns the rings by
 * the step count that Actualiza advances.
 */
#include "game/screens/MenuOpcionesTazmo.h"

#include "engine/app/Aplicacion.h"
#include "engine/app/Sistemas.h"
#include "engine/audio/SistemaSonido.h"
#include "engine/core/GestorFLIs.h"
#include "engine/core/MultiPreferencias.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "game/CatalogoJuego.h"
#include "game/play/AltoContraste.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/ArrastrableTazmo.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The sound played when the sound slider is grabbed and let go; CreaPropios turns it into a slot
// with tazmo::RanuraSonido, and the slot is marked in use only while resources are loaded.
constexpr const char* kSonidoPulsar = juego::sonido::PULSAR_BOTON_POSITIVO;

// The icons fly out from the middle of the field into their places (given
// in the layout without the language button); their hit areas are ellipses
// of 128 by 128 points times their scale.
constexpr float kRadioIcono = 128.0f;
// Press mode for the last field of the first five rows; the language row leaves that field out and
// so gets whatever the row type gives an omitted field.
constexpr int kCorta = CBotonIconoTazmo::PULSACION_CORTA;
// CreaPropios pairs these rows by index with the members listed in its apIconos, so reordering one
// list without the other gives an icon another's layout; each y passes through Y() when the icon
// is created.
const tazmo::FilaIcono kIconos[] = {
    {juego::paquete::ICONO_ARPA, 150.0f, 336.0f, kRadioIcono, 0.6f, juego::texto::MO10, CMenuOpcionesTazmo::ID_MUSICA,
     juego::widget::OPCIONES_MUSICA, kCorta},
    {juego::paquete::ICONO_TAMBOR, 150.0f, 496.0f, kRadioIcono, 0.6f, juego::texto::MO11,
     CMenuOpcionesTazmo::ID_SONIDO, juego::widget::OPCIONES_SONIDO, kCorta},
    {juego::paquete::ICONO_OJO, 610.0f, 336.0f, kRadioIcono, 0.6f, juego::texto::MO15,
     CMenuOpcionesTazmo::ID_DALTONISMO, juego::widget::OPCIONES_DALTONISMO, kCorta},
    {juego::paquete::ICONO_PANTALLA_COMPLETA, 650.0f, 496.0f, kRadioIcono, 1.0f, juego::texto::MO02,
     CMenuOpcionesTazmo::ID_PANTALLA_COMPLETA, juego::widget::OPCIONES_PANTALLA_COMPLETA, kCorta},
    {juego::paquete::ICONO_VENTANA, 850.0f, 496.0f, kRadioIcono, 1.0f, juego::texto::MO01,
     CMenuOpcionesTazmo::ID_VENTANA, juego::widget::OPCIONES_VENTANA, kCorta},
    // Our icons are some 154 points across at 0.6: the language icon keeps
    // the rows' 160-point spacing under the sound icon rather than touch it.
    {juego::paquete::ICONO_IDIOMA, 150.0f, 656.0f, kRadioIcono, 0.6f, juego::texto::MO16,
     CMenuOpcionesTazmo::ID_IDIOMA, juego::widget::OPCIONES_IDIOMA},
};

// The sliders: a knob of 64 by 128 (frame 1 of the volume package) whose
// corner runs along a line; the two tracks (frame 0) under them.
constexpr float kAnchoPomo = 64.0f, kAltoPomo = 128.0f;
// Both ends of each knob's line share one y, so in Inicia the knob moves only along x between
// kDeslizadorXMin and kDeslizadorXMax.
constexpr int kFramePomo = 1, kFramePista = 0;
constexpr float kPomoMusicaY = 276.0f, kPomoSonidoY = 421.0f;
// The tracks keep a fixed x; only their y goes through Y(), as the knobs' does.
constexpr float kPistaX = 350.0f, kPistaMusicaY = 351.0f, kPistaSonidoY = 496.0f;

// Back, in the bottom bar as on every menu.
const tazmo::FilaBoton kVolver = {824.0f, 740.0f, juego::texto::MP05, CMenuOpcionesTazmo::ID_VOLVER,
                           juego::widget::OPCIONES_VOLVER};

// The ring of piece colours: one turn per 500 steps, flattened to 0.4.
constexpr float kGiroPorPaso = 0.012566368f;
// kAchatado scales only the cosine (y) term, so at full opening the ring is an ellipse with radii
// 80 across and 32 down.
constexpr float kAnilloX = 800.0f, kAnilloY = 346.0f, kRadioAnillo = 80.0f, kAchatado = 0.4f;
// An eighth of a turn (pi/4), which spaces the header's eight colours evenly around the ring.
constexpr float kEntreColores = 0.785398f;
// Multiplied by the opening progress when drawn, so the diamonds grow from nothing as the screen
// opens.
constexpr float kEscalaAnillo = 0.75f;
// The language flags' ring, under the language icon.
constexpr int kNumBanderas = 4;
constexpr float kBanderasX = 340.0f, kBanderasY = 671.0f, kRadioBanderas = 75.0f;
// A quarter turn, spacing the four flags evenly; they share the colours' turning rate and
// flattening.
constexpr float kEntreBanderas = 1.570796f;

// Maps opening progress to an alpha, clamped to 0..255; the cast truncates, so 0.5 gives 127
// rather than 128.
uint8_t Alfa(float p) { return static_cast<uint8_t>(std::clamp(p * 255.0f, 0.0f, 255.0f)); }

// Null when there is no navigation object; every writer below checks for that, and a change is
// then simply not stored.
CMultiPreferencias* Almacen() { return Navegacion() ? Navegacion()->Almacen() : nullptr; }

void GuardaVolumen(const char* szClave, float v)
{
    // The volume is converted by CNavegacion::VolumenParaAlmacen before it is written as an
    // integer.
    if (CMultiPreferencias* m = Almacen()) m->AsignaEntero(szClave, CNavegacion::VolumenParaAlmacen(v));
}

// Without a sound system both volumes read as 0, which puts both knobs at the left end.
float VolumenFlujos() { return g_pSistemaSonido ? g_pSistemaSonido->GetVolumenFlujos() : 0.0f; }
float VolumenMuestras() { return g_pSistemaSonido ? g_pSistemaSonido->GetVolumenMuestras() : 0.0f; }

// With no 2D system the screen counts as windowed, so only the full-screen icon asks for anything
// then.
bool EnVentana() { return !g_pSistema2D || g_pSistema2D->EsVentana(); }

} // namespace

// ---------------------------------------------------------------------------
// Decisions

float CMenuOpcionesTazmo::SiguienteVolumen(float v)
{
    // Full is tested with a small margin, so a value a hair under 1 after repeated tenth steps
    // still wraps to silence. From 0.95 a press gives min(1.05, 1) = 1.0, and the next press gives
    // 0.
    if (v > 0.9999f) return 0.0f;
    return std::min(v + 0.1f, 1.0f);
}

float CMenuOpcionesTazmo::XDeVolumen(float v)
{
    // Linear map onto the knob's line: 0.5 gives 220 + 200 * 0.5 = 320; 1.3 is clamped to 1 and
    // gives 420.
    return kDeslizadorXMin + (kDeslizadorXMax - kDeslizadorXMin) * std::clamp(v, 0.0f, 1.0f);
}

float CMenuOpcionesTazmo::VolumenDeX(float x)
{
    // Inverse of XDeVolumen: x = 270 gives 50 / 200 = 0.25; any x left of 220 gives 0 and any x
    // right of 420 gives 1.
    return std::clamp((x - kDeslizadorXMin) / (kDeslizadorXMax - kDeslizadorXMin), 0.0f, 1.0f);
}

void CMenuOpcionesTazmo::PosicionColor(int i, int n, float p, float* px, float* py)
{
    // The angle grows with the step count and each colour is offset by an eighth turn. At n = 0, i
    // = 2 and p = 1: a = pi/2, so x = 800 + 80 = 880 and y = 346. The caller still passes y
    // through Y().
    const float a = static_cast<float>(n) * kGiroPorPaso + static_cast<float>(i) * kEntreColores;
    *px = kAnilloX + std::sin(a) * kRadioAnillo * p;
    *py = kAnilloY + std::cos(a) * kRadioAnillo * kAchatado * p;
}

bool CMenuOpcionesTazmo::PidePantalla(int iId, bool bVentana)
{
    // Only a request for the other mode counts: the full-screen icon in full screen and the window
    // icon in a window both give false.
    return (iId == ID_PANTALLA_COMPLETA && bVentana) || (iId == ID_VENTANA && !bVentana);
}

bool CMenuOpcionesTazmo::AltoContraste()
{
    CMultiPreferencias* m = Almacen();
    // With no store, high contrast reads as off.
    return m && m->LeeEntero(kClaveAltoContraste) != 0;
}

// ---------------------------------------------------------------------------
// Creation and release

void CMenuOpcionesTazmo::VaciaPropios()
{
    // An m_iSonidoPulsar of -1 stands for no sound slot until CreaPropios resolves one.
    m_pMenuRetorno = nullptr;
    m_iSonidoPulsar = -1;
    m_iPasos = 0;
    m_bDesdeJuego = false;
    m_fDesplazamiento = 0.0f;
}

bool CMenuOpcionesTazmo::Crea()
{
    return CBaseMenu::Crea("MenuOpcionesTazmo", juego::paquete::TITULO_OPCIONES, nullptr, juego::musica::RAN_MENUS,
                           juego::paquete::ICONOS_OPCIONES, true, true, true);
}

bool CMenuOpcionesTazmo::CreaPropios()
{
    // With the language button the offset is 0, so Y(y) = y - 96 (336 becomes 240). Without it the
    // offset is 96 and the table values are used as given.
    m_fDesplazamiento = g_bSinBotonIdioma ? kDesplazamientoSinIdioma : 0.0f;
    CBotonIconoTazmo** apIconos[] = {&m_pBotonMusica,           &m_pBotonSonido,  &m_pBotonDaltonismo,
                                     &m_pBotonPantallaCompleta, &m_pBotonVentana, &m_pBotonIdioma};
    // Each row is copied so its y can be shifted without touching the shared table; the first icon
    // that fails aborts creation.
    for (size_t i = 0; i < std::size(kIconos); ++i) {
        tazmo::FilaIcono f = kIconos[i];
        f.y = Y(f.y);
        // The language button is created even in a build without it; only its attachment as a
        // child is skipped further down.
        if (!CreaIcono(*apIconos[i], f, false)) return false;
    }
    struct {
        CArrastrableTazmo** pp;
        float y;
        int iId;
        const char* szNombre;
    } const deslizadores[] = {
        {&m_pDeslizadorMusica, kPomoMusicaY, ID_DESLIZADOR_MUSICA, juego::widget::OPCIONES_DESLIZADOR_MUSICA},
        {&m_pDeslizadorSonido, kPomoSonidoY, ID_DESLIZADOR_SONIDO, juego::widget::OPCIONES_DESLIZADOR_SONIDO},
    };
    for (const auto& d : deslizadores) {
        // Each knob is created and then started on its line with frame 1 of the volume package; a
        // failure in either step fails the whole screen.
        CArrastrableTazmo* p = NuevoPropio(*d.pp);
        if (!p || !p->Inicia(kDeslizadorXMin, Y(d.y), kDeslizadorXMax, Y(d.y), kAnchoPomo, kAltoPomo,
                             juego::paquete::VOLUMEN, kFramePomo, d.iId, d.szNombre))
            return false;
    }
    if (!CreaBoton(m_pBotonVolver, kVolver, false)) return false;

    // A package that cannot be copied only leaves its pictures out.
    CopiaSPMPropio(m_pSPMVolumen, juego::paquete::VOLUMEN);
    // These copies may fail without failing creation; DibujaContenido checks each package for null
    // before drawing it.
    CopiaSPMPropio(m_pSPMDiamantes, juego::paquete::DIAMANTES);
    CopiaSPMPropio(m_pSPMIdioma, juego::paquete::ICONO_IDIOMA);

    for (CBotonIconoTazmo* p : {m_pBotonMusica, m_pBotonSonido, m_pBotonDaltonismo, m_pBotonPantallaCompleta,
                                m_pBotonVentana})
        AnadeHijo(false, p, false, false);
    if (!g_bSinBotonIdioma) AnadeHijo(false, m_pBotonIdioma, false, false);
    AnadeHijo(false, m_pDeslizadorMusica, false, false);
    AnadeHijo(false, m_pDeslizadorSonido, false, false);
    AnadeHijo(false, m_pBotonVolver, false, false);
    // The slot is looked up once here; CargaRecursos and DescargaRecursos mark and unmark it, and
    // the drag events play it.
    m_iSonidoPulsar = tazmo::RanuraSonido(kSonidoPulsar);
    return true;
}

// ---------------------------------------------------------------------------
// Opening, resources, update

void CMenuOpcionesTazmo::ColocaDeslizadores()
{
    // Only x is recomputed, from the current volume; each knob keeps its own y.
    if (m_pDeslizadorMusica) m_pDeslizadorMusica->PonPosicion(XDeVolumen(VolumenFlujos()), m_pDeslizadorMusica->m_fY);
    if (m_pDeslizadorSonido)
        m_pDeslizadorSonido->PonPosicion(XDeVolumen(VolumenMuestras()), m_pDeslizadorSonido->m_fY);
}

void CMenuOpcionesTazmo::CargaRecursos()
{
    // Returning early keeps the sound slot from being marked twice on a second load.
    if (RecursosCargados()) return;
    ColocaDeslizadores();
    tazmo::MarcaSonido(m_iSonidoPulsar, true);
    CBaseMenu::CargaRecursos();
}

void CMenuOpcionesTazmo::DescargaRecursos()
{
    if (!RecursosCargados()) return;
    tazmo::MarcaSonido(m_iSonidoPulsar, false);
    CBaseMenu::DescargaRecursos();
}

void CMenuOpcionesTazmo::IniciaTransicion(bool bEntrada)
{
    // The volumes may have changed elsewhere since the last visit.
    if (bEntrada) ColocaDeslizadores();
    CBaseMenu::IniciaTransicion(bEntrada);
}

void CMenuOpcionesTazmo::Actualiza()
{
    // One step per update; this count alone drives the turning of both rings in DibujaContenido.
    ++m_iPasos;
    CBaseMenu::Actualiza();
}

// ---------------------------------------------------------------------------
// Events

void CMenuOpcionesTazmo::PulsaVolumen(bool bMusica)
{
    // The step starts from the sound system's volume, not the knob. Without a sound system it
    // starts from 0, so the knob and the store get 0.1 while nothing audible changes.
    const float v = SiguienteVolumen(bMusica ? VolumenFlujos() : VolumenMuestras());
    CArrastrableTazmo* pPomo = bMusica ? m_pDeslizadorMusica : m_pDeslizadorSonido;
    if (pPomo) pPomo->PonPosicion(XDeVolumen(v), pPomo->m_fY);
    if (g_pSistemaSonido) {
        if (bMusica)
            g_pSistemaSonido->CambiaVolumenFlujos(v);
        else
            g_pSistemaSonido->CambiaVolumenMuestras(v);
    }
    // The store follows at once, as it does when a slider is let go.
    GuardaVolumen(bMusica ? CNavegacion::kClaveVolumenMusica : CNavegacion::kClaveVolumenSonido, v);
}

void CMenuOpcionesTazmo::CambiaAltoContraste()
{
    // The toggle is computed from the stored value. With no store that reads as off, so every
    // press turns the look on without recording it.
    const bool bActivo = !AltoContraste();
    if (CMultiPreferencias* m = Almacen()) m->AsignaEntero(kClaveAltoContraste, bActivo ? 1 : 0);
    // The look is applied even when no store could record it.
    PonAltoContraste(bActivo);
}

void CMenuOpcionesTazmo::CambiaPantalla(int iId)
{
    // A press asking for the mode already in use does nothing, so AlternaPantallaCompleta toggles
    // only on a real change of mode.
    if (!PidePantalla(iId, EnVentana())) return;
    if (g_pAplicacion) g_pAplicacion->AlternaPantallaCompleta();
    // The mode asked for; the switch itself happens in the main loop.
    if (CMultiPreferencias* m = Almacen()) m->AsignaEntero(kClavePantallaCompleta, ValorPantallaCompleta(iId));
}

void CMenuOpcionesTazmo::AbreIdiomas()
{
    // The language screen comes from navigation and is attached over this one as a child; without
    // navigation or that screen the press does nothing.
    CMenuObj* pIdiomas = Navegacion() ? Navegacion()->IdiomasDesdeOpciones() : nullptr;
    if (!pIdiomas) return;
    AnadeHijo(true, pIdiomas, true, false);
}

void CMenuOpcionesTazmo::Vuelve()
{
    // From the pause menu the screen only closes; GuardaPreferencias is not called on this path,
    // and the changes stay in the store in memory.
    if (m_bDesdeJuego) {
        Cierra(true);
        return;
    }
    CNavegacion* n = Navegacion();
    if (!n) return;
    // The store is written before the menu changes, so the way back leaves with every change
    // saved.
    n->GuardaPreferencias();
    // Without an opener the main menu is the way back.
    if (m_pMenuRetorno)
        n->CambiaMenu(m_pMenuRetorno);
    else
        n->CambiaMenu(IdPantalla::PRINCIPAL);
}

void CMenuOpcionesTazmo::GuardaVolumenes()
{
    GuardaVolumen(CNavegacion::kClaveVolumenMusica, VolumenFlujos());
    GuardaVolumen(CNavegacion::kClaveVolumenSonido, VolumenMuestras());
}

void CMenuOpcionesTazmo::Arrastra(int iId, const char*)
{
    // Only the two slider ids pick a knob; any other id gives null and the drag is ignored.
    CArrastrableTazmo* pPomo = iId == ID_DESLIZADOR_MUSICA ? m_pDeslizadorMusica
                               : iId == ID_DESLIZADOR_SONIDO ? m_pDeslizadorSonido
                                                              : nullptr;
    // While dragging, only the sound system changes; the store is written when the drag ends,
    // through GuardaVolumenes.
    if (!pPomo || !g_pSistemaSonido) return;
    const float v = VolumenDeX(pPomo->PosicionX());
    if (iId == ID_DESLIZADOR_MUSICA)
        g_pSistemaSonido->CambiaVolumenFlujos(v);
    else
        g_pSistemaSonido->CambiaVolumenMuestras(v);
}

void CMenuOpcionesTazmo::EnviaEvento(int iTipo, int, const char* szTexto, int iIdEmisor)
{
    // Presses go by sender id, drags go to Arrastra, and grabbing and letting go of a slider add
    // the click sound and the saving of the volumes.
    switch (iTipo) {
    case EVENTO_PULSADO:
        switch (iIdEmisor) {
        case ID_MUSICA: PulsaVolumen(true); break;
        case ID_SONIDO: PulsaVolumen(false); break;
        case ID_DALTONISMO: CambiaAltoContraste(); break;
        // Both display icons go to CambiaPantalla, which decides from the current mode whether the
        // press asks for anything.
        case ID_PANTALLA_COMPLETA:
        case ID_VENTANA: CambiaPantalla(iIdEmisor); break;
        case ID_IDIOMA: AbreIdiomas(); break;
        case ID_VOLVER: Vuelve(); break;
        default: break;
        }
        break;
    case EVENTO_ARRASTRANDO:
        Arrastra(iIdEmisor, szTexto);
        break;
    case EVENTO_ARRASTRE_INICIO:
        // Grabbing and letting go of the sound slider sound at its volume.
        if (iIdEmisor == ID_DESLIZADOR_SONIDO) tazmo::TocaSonido(m_iSonidoPulsar);
        break;
    case EVENTO_ARRASTRE_FIN:
        if (iIdEmisor == ID_DESLIZADOR_SONIDO) tazmo::TocaSonido(m_iSonidoPulsar);
        // The end of either slider's drag saves both volumes.
        if (iIdEmisor == ID_DESLIZADOR_MUSICA || iIdEmisor == ID_DESLIZADOR_SONIDO) GuardaVolumenes();
        break;
    default:
        // Nothing else goes on up.
        break;
    }
}

// ---------------------------------------------------------------------------
// Drawing

void CMenuOpcionesTazmo::DibujaContenido(Sprite* pDestino)
{
    // Opening progress, used as both alpha and scale for everything drawn here.
    const float p = ProgresoApertura();
    // The knobs have no opening of their own: they fade with the screen.
    for (CArrastrableTazmo* pPomo : {m_pDeslizadorMusica, m_pDeslizadorSonido})
        if (pPomo && pPomo->m_pSPM) pPomo->m_pSPM->PonAlfa(Alfa(p));
    if (m_pSPMVolumen) {
        m_pSPMVolumen->PonAlfa(Alfa(p));
        m_pSPMVolumen->DibujaSpriteEnDestino(pDestino, kFramePista, kPistaX, Y(kPistaMusicaY));
        m_pSPMVolumen->DibujaSpriteEnDestino(pDestino, kFramePista, kPistaX, Y(kPistaSonidoY));
    }
    if (m_pSPMDiamantes) {
        // Read once per frame; SpriteColor then picks the high-contrast frames, 10 further on.
        const bool bAlto = AltoContraste();
        m_pSPMDiamantes->PonAlfa(Alfa(p));
        // The scale follows the progress, so the ring and its diamonds open out from the ring's
        // centre together.
        m_pSPMDiamantes->PonEscala(kEscalaAnillo * p, kEscalaAnillo * p);
        for (int i = 0; i < kNumColores; ++i) {
            float x, y;
            // Colour i's place on the ring at this step, shrunk toward the centre by the same
            // progress.
            PosicionColor(i, m_iPasos, p, &x, &y);
            m_pSPMDiamantes->DibujaSpriteEnDestino(pDestino, SpriteColor(i, bAlto), x, Y(y));
        }
    }
    // The flags are drawn only when the language button exists, using frames 1 to 4 of the
    // language icon's package.
    if (!g_bSinBotonIdioma && m_pSPMIdioma) {
        m_pSPMIdioma->PonAlfa(Alfa(p));
        m_pSPMIdioma->PonEscala(kEscalaAnillo * p, kEscalaAnillo * p);
        for (int j = 0; j < kNumBanderas; ++j) {
            // The same angle rule as PosicionColor, with a quarter turn between flags instead of
            // an eighth.
            const float a = static_cast<float>(m_iPasos) * kGiroPorPaso + static_cast<float>(j) * kEntreBanderas;
            m_pSPMIdioma->DibujaSpriteEnDestino(pDestino, j + 1, kBanderasX + std::sin(a) * kRadioBanderas * p,
                                                Y(kBanderasY + std::cos(a) * kRadioBanderas * kAchatado * p));
        }
    }
}
