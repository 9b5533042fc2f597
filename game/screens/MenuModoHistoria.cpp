/*
 * Runs the story map: it draws every stage along a path, with character portraits, and chains a
 * chosen stage through a chapter card or an opening scene, then play and a closing scene, and
 * after the last stage the credits. One state in m_iEstado drives both parts. On each opening,
 * newly earned portraits flash, a wave grows the stage markers along the path, and then queued
 * messages (a pending notice, the story's or a chapter's end, the chest, unlocked modes, trophies)
 * are shown one box at a time until the map goes idle. Actualiza runs a fixed order each step:
 * opening zoom, hover, ActualizaHistoria for the chained screens, portrait fades,
 * ActualizaMensajes, rings, then the children. Progress and the map counter are read from the
 * current profile; they move on a first win (GuardaVictoria) or when a chapter card is passed
 * over.
 */
#include "game/screens/MenuModoHistoria.h"

#include "engine/audio/GestorSonido.h"
#include "engine/core/GestorFLIs.h"
#include "engine/core/GestorRatones.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/Lineas.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/SistemaCacheEfectos.h"
#include "engine/ui/MenuJapSecuencia.h"
#include "engine/ui/TransMusica.h"
#include "game/CatalogoJuego.h"
#include "game/Personajes.h"
#include "game/play/CatalogoNiveles.h"
#include "game/play/MenuJuego.h"
#include "game/play/TablaNiveles.h"
#include "game/profiles/GestorDesbloqueos.h"
#include "game/profiles/Perfiles.h"
#include "game/profiles/RegistroPerfil.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"
#include "game/story/JapSecTazmo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

constexpr const char* kNombre = "MenuModoHistoria";
constexpr const char* kNombreMsgBox = juego::widget::HISTORIA_CAJA;
constexpr const char* kNombreMsgBox3 = juego::widget::HISTORIA_CAJA3;
// Looked up by name at every opening (IniciaTransicion), and whatever plays on it is stopped.
constexpr const char* kCanalMusica = "CANAL_MUSICA_ODL";

// The buttons along the bottom.
const tazmo::FilaBoton kVolver = {842.0f, 712.0f, juego::texto::VOLV, CMenuModoHistoria::ID_VOLVER,
                                  juego::widget::HISTORIA_VOLVER};
// Only the first caption: IniciaTransicion replaces it at each opening and closing with the one
// CodigoJugar picks for the progress.
const tazmo::FilaBoton kJugar = {182.0f, 712.0f, juego::texto::MH01, CMenuModoHistoria::ID_JUGAR,
                                 juego::widget::HISTORIA_JUGAR};
// A stage's hot spot, at its point on the map with its id and name: no
// caption, 50 wide, no frame, no glow, and locked texts for its hints.
const tazmo::FilaBoton kEtapa = {0.0f, 0.0f, nullptr, -1, nullptr,
                                 CBotonTazmo::SIN_MARCO | CBotonTazmo::MINIMO | CBotonTazmo::SIN_BRILLO,
                                 juego::texto::BLOQ, juego::texto::BLOQ, juego::texto::BLOQ};
// The three icons fly out of the middle of the map to their places: help,
// the chest, the legend.
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;
constexpr float kIconosY = 710.0f;
constexpr float kRadioIcono = 64.0f, kRadioCofre = 96.0f;
constexpr float kEscalaIcono = 0.4f, kEscalaCofre = 0.5f;
// The chest is drawn larger (radius 96, scale 0.5) than help and the legend (radius 64, scale
// 0.4), all three on the row at kIconosY.
const tazmo::FilaIcono kIconos[3] = {
    {juego::paquete::ICO_CAPITULOS, 417.0f, kIconosY, kRadioIcono, kEscalaIcono, juego::texto::MH04,
     CMenuModoHistoria::ID_AYUDA, juego::widget::HISTORIA_AYUDA},
    {juego::paquete::ICONO_COFRE, 512.0f, kIconosY, kRadioCofre, kEscalaCofre, juego::texto::MP04,
     CMenuModoHistoria::ID_COFRE, juego::desbloqueo::MPRIN_BOTON_COFRE_TESORO},
    {juego::paquete::ICO_LEYENDA, 607.0f, kIconosY, kRadioIcono, kEscalaIcono, juego::texto::MH05,
     CMenuModoHistoria::ID_LEYENDA, juego::widget::HISTORIA_LEYENDA},
};
// The map's packages: background, title pieces, title, path, stage
// markers, the turning ring.
const char* const kPaquetes[6] = {
    juego::paquete::FONDO_MAIDA,         juego::paquete::ELEMS_TITULO_MENU_FLOTANTE,
    juego::paquete::TITULO_MENU_HISTORIA, juego::paquete::SEL_LIN_MAIDA,
    juego::paquete::ELEMS_MENU_HISTORIA, juego::paquete::ARO_DE_TEXTO,
};

// The opening and closing: 15 steps, the zoom from 0.7 by 0.02 a step.
constexpr float kZoomInicial = 0.7f, kPasoZoom = 0.02f;
// The path's phase falls by 1/1024 a step, so it wraps once every 1024 steps. DibujaMapa uses the
// same 1024 to turn a segment's length into phase, so the phase carried along grows by 1 every
// 1024 pixels of path.
constexpr float kPasoCamino = 1.0f / 1024.0f;
// A new portrait's flash of 1.5 loses 0.03 a step, reaching 0 after 50 steps; its drawn alpha
// stays at 255 until it falls below 1.0, about 17 steps. The faint 0.1 is gone in 4 steps.
constexpr float kDestelloRevelado = 1.5f, kDestelloTenue = 0.1f, kPasoDestello = 0.03f;
// The two portraits of a won stage reach full highlight in 5 steps.
constexpr float kPasoResalte = 0.2f;
// The wave's head reaches 1.0 in 10 steps.
constexpr float kPasoOla = 0.1f;
// The chapter glow takes 10 steps to rise from 0 to 1, and 10 to fall back.
constexpr float kPasoBrillo = 0.1f;
// The hovered marker reaches 1.3 in 3 steps from 1.0.
constexpr float kEscalaSobreMaxima = 1.3f, kPasoEscalaSobre = 0.1f;
// Each ring grows by 0.01 a step, so it takes 150 steps from 0.5 to past 2.0.
constexpr float kPasoAro = 0.01f;
// The three rings start half a unit apart; Actualiza wraps each one from above 2.0 back by 1.5,
// which keeps that spacing.
constexpr std::array<float, 3> kArosIniciales = {0.5f, 1.0f, 1.5f};

// Slots of the stage markers' package.
enum {
    // A marker's frame is MARCA_ETAPA, or MARCA_PRIMERA for a chapter's first stage, plus 1 once
    // the stage is won, so slots 1 and 3 are the won forms.
    MARCA_ETAPA = 0,
    MARCA_PRIMERA = 2,
    MARCA_ARO = 4,
    MARCA_MEJOR_JUGADA = 5,
};

const ColorRGB kBlanco{255, 255, 255};

// The play button's caption by progress.
const char* CodigoJugar(int iProgreso)
{
    // Progress 0 gives MH01, a finished story (progress kNumEtapas) gives MH03, and anything in
    // between gives MH02.
    if (iProgreso <= 0) return juego::texto::MH01;
    if (iProgreso >= CMenuModoHistoria::kNumEtapas) return juego::texto::MH03;
    return juego::texto::MH02;
}

// The markers the story unlocks at its three points, four difficulties each.
struct DesbloqueoModos {
    // Progress must be above iUmbral; the first row, for example, needs progress 27 or more.
    int iUmbral;
    const char* szPrefijo;
};
// The rows follow LOGRO_CONCENTRAR, LOGRO_SELLOS and LOGRO_ATAQUES in order, because EvaluaLogros
// reaches each one as LOGRO_CONCENTRAR + m.
constexpr DesbloqueoModos kDesbloqueosModos[3] = {
    {26, juego::desbloqueo::CONCENTRAR_JUGAR_A20},
    {39, juego::desbloqueo::SELLOS_PEQUE1},
    {47, juego::desbloqueo::ATAQUES_JUGAR},
};

// Difficulty 2, for example, appends "2" to the prefix. EvaluaLogros checks the difficulty 0
// marker to tell whether a row was already granted.
std::string MarcadorModo(const char* szPrefijo, int iDificultad)
{
    return std::string(szPrefijo) + std::to_string(iDificultad);
}

// Null without navigation; EvaluaLogros then skips the chest notice and the mode unlocks.
CGestorDesbloqueos* Gestor() { return Navegacion() ? Navegacion()->GestorDesbloqueos() : nullptr; }


} // namespace

// ---- Tables ----

const std::array<CMenuModoHistoria::Punto, CMenuModoHistoria::kNumEtapas> CMenuModoHistoria::PosicionesEtapas = {{
    {64, 256},  {64, 320},  {64, 384},                                                       // chapter 0
    {128, 384}, {192, 320}, {256, 256}, {320, 256},                                          // 1
    {320, 320}, {256, 384}, {192, 448}, {128, 512}, {64, 576},                               // 2
    {64, 640},  {128, 640},                                                                  // 3
    {192, 576}, {256, 512}, {320, 448}, {384, 384}, {448, 320}, {512, 256},                  // 4
    {576, 256}, {576, 320}, {512, 384}, {448, 448}, {384, 512}, {320, 576},                  // 5
    {320, 640}, {384, 640}, {448, 576},                                                      // 6
    {512, 512}, {576, 448}, {640, 384}, {704, 320}, {768, 256}, {832, 256}, {832, 320},      // 7
    {768, 384}, {704, 448}, {640, 512},                                                      // 8
    {576, 576}, {576, 640}, {640, 640}, {704, 576}, {768, 512},                              // 9
    {832, 448}, {896, 384}, {960, 384}, {960, 448}, {896, 512},                              // 10
    {832, 576}, {832, 640}, {896, 640}, {960, 576},                                          // 11
}};

// Two portrait indices per stage. While that stage is selected and already won, both portraits
// brighten (m_afResalte in Actualiza).
const std::array<std::array<int, 2>, CMenuModoHistoria::kNumEtapas> CMenuModoHistoria::PersonajesEtapa = {{
    {6, 7}, {6, 7}, {6, 7},
    {2, 5}, {2, 5}, {2, 5}, {2, 5},
    {6, 4}, {6, 4}, {4, 6}, {2, 1}, {7, 4},
    {2, 0}, {2, 0},
    {6, 1}, {6, 1}, {6, 1}, {6, 1}, {6, 0}, {2, 0},
    {7, 2}, {7, 2}, {7, 1}, {7, 1}, {7, 0}, {7, 5},
    {2, 3}, {2, 3}, {6, 6},
    {6, 8}, {6, 8}, {7, 7}, {2, 3}, {4, 3}, {2, 7}, {7, 2},
    {6, 8}, {6, 8}, {7, 3},
    {6, 8}, {6, 8}, {4, 8}, {7, 8}, {7, 8},
    {6, 8}, {0, 8}, {2, 8}, {6, 8}, {1, 8},
    {8, 8}, {8, 8}, {8, 8}, {8, 8},
}};

// Filled by a lambda so that each text lands at its LOGRO_ index whatever the values are.
const std::array<const char*, NUM_LOGROS> CMenuModoHistoria::MensajesLogrosHistoria = [] {
    std::array<const char*, NUM_LOGROS> a{};
    a[LOGRO_HISTORIA] = juego::texto::MH12;
    a[LOGRO_CAPITULO] = juego::texto::MH11;
    a[LOGRO_COFRE] = juego::texto::MH17;
    a[LOGRO_CONCENTRAR] = juego::texto::MH13;
    a[LOGRO_SELLOS] = juego::texto::MH14;
    a[LOGRO_ATAQUES] = juego::texto::MH15;
    // Index 6 and above is the trophies' range, the same range EvaluaLogros copies from
    // EvaluaTrofeos; every trophy shares one text.
    for (int k = 6; k < NUM_LOGROS; ++k) a[static_cast<size_t>(k)] = juego::texto::MH16;
    return a;
}();

// ---- Decisions ----

int CMenuModoHistoria::CapituloDe(int iEtapa)
{
    int c = 0, p = 0;
    // Returns -1 for a stage that CapituloYParte rejects.
    return CapituloYParte(iEtapa, c, p) ? c : -1;
}

bool CMenuModoHistoria::EmpiezaCapitulo(int iEtapa)
{
    int c = 0, p = 0;
    // True only for part 0 of a chapter.
    return CapituloYParte(iEtapa, c, p) && p == 0;
}

bool CMenuModoHistoria::EsUltimaDeCapitulo(int iEtapa)
{
    // Both the final stage and kNumEtapas (the index m_iEtapa takes after the final win) count as
    // last, so iEtapa + 1 below is a real stage whenever iEtapa is one.
    if (iEtapa == kNumEtapas || iEtapa == kNumEtapas - 1) return true;
    const int c = CapituloDe(iEtapa);
    // A stage that belongs to no chapter (-1) is never last.
    return c >= 0 && CapituloDe(iEtapa + 1) != c;
}

bool CMenuModoHistoria::EsEtapaLineaMaxima(int iEtapa) { return historia::EsEtapaLineaMaxima(iEtapa); }

bool CMenuModoHistoria::SubeLineaMaximaEn(int iEtapa, int iProgreso)
{
    // True only for the stage that is next in progress, so replaying a won stage never raises the
    // line maximum again.
    return iEtapa == iProgreso && EsEtapaLineaMaxima(iEtapa);
}

int CMenuModoHistoria::SubidaContadorEtapa(int iEtapa) { return historia::SubidaContadorEtapa(iEtapa); }

int CMenuModoHistoria::RetratoRevelado(int k)
{
    // Returns the first portrait whose threshold equals the counter value k, or -1 when there is
    // none.
    for (int i = 0; i < kNumRetratos; ++i)
        if (RetratosMapa[static_cast<size_t>(i)].iUmbral == k) return i;
    return -1;
}

// For example, 60 becomes kNumEtapas (the finished story) and -2 becomes 0.
int CMenuModoHistoria::AcotaProgreso(int iProgreso) { return std::clamp(iProgreso, 0, kNumEtapas); }

std::string CMenuModoHistoria::NombreBoton(int iEtapa)
{
    // Stage 7, for example, gives the widget prefix followed by "7", so each stage's name is
    // distinct.
    return juego::widget::HISTORIA_CAPITULO + std::to_string(iEtapa);
}

int CMenuModoHistoria::CodigoEtapa(int iEtapa)
{
    int c = 0, p = 0;
    if (!CapituloYParte(iEtapa, c, p)) return -1;
    char sz[5];
    // Chapter c and part p give "C", then c + 2 in two digits, then p; chapter 0 part 1 gives
    // "C021". That key's text code becomes the stage's help.
    std::snprintf(sz, sizeof sz, "C%02d%d", c + 2, p);
    return CodigoFLI(sz);
}

// Compares with the profile's current progress, so it must be asked before AvanzaHistoria moves
// that progress on.
bool CMenuModoHistoria::SubeLineaMaxima(int iEtapa) const { return SubeLineaMaximaEn(iEtapa, Progreso()); }

// ---- Creation and release ----

void CMenuModoHistoria::VaciaPropios()
{
    m_iEstado = ESTADO_INACTIVO;
    m_szAvisoPendiente = nullptr;
    m_fFaseCamino = 0.0f;
    // Every portrait starts with the faint flash, so the first reveal waits at most 4 steps for
    // them to fade.
    m_afDestello.fill(kDestelloTenue);
    m_afResalte.fill(0.0f);
    m_afOla.fill(0.0f);
    m_afEscalaSobre.fill(0.0f);
    // -1 means the counter has not been seen; the next opening takes the profile's counter as it
    // stands and flashes nothing.
    m_iUltimoContador = -1;
    m_iSubidaContador = m_iContadorAnterior = 0;
    m_iUltimoProgreso = 0;
    m_iCapituloSobre = -1;
    m_fBrilloCapitulo = 0.0f;
    m_afAros = kArosIniciales;
    m_iEtapa = 0;
    m_bMapaVisible = true;
    m_iContadorApertura = 0;
    // Alpha and zoom stay at 0 until an opening sets them, so nothing of the map shows before
    // then.
    m_iAlfa = 0;
    m_fZoom = 0.0f;
    m_abLogros.fill(0);
    m_bFinHistoriaContado = m_bFinCapituloContado = false;
    m_bVictoriaPendiente = false;
    m_bMensajeAbierto = false;
}

bool CMenuModoHistoria::Crea() { return CreaPantalla(kNombre); }

bool CMenuModoHistoria::CreaPropios()
{
    if (!CreaBoton(m_pBotonVolver, kVolver, false) || !CreaBoton(m_pBotonJugar, kJugar, false)) return false;
    // Each stage gets a copy of kEtapa with its point, the id ID_PRIMERA_ETAPA + i and its name;
    // EnviaEvento turns the id back into the stage by subtracting ID_PRIMERA_ETAPA.
    for (int i = 0; i < kNumEtapas; ++i) {
        const Punto& q = PosicionesEtapas[static_cast<size_t>(i)];
        const std::string sNombre = NombreBoton(i);
        tazmo::FilaBoton f = kEtapa;
        f.x = q.x;
        f.y = q.y;
        f.iId = ID_PRIMERA_ETAPA + i;
        f.szNombre = sNombre.c_str();
        CBotonTazmo* p = CreaBoton(m_apEtapas[static_cast<size_t>(i)], f, false);
        if (!p) return false;
        // The hot spot sits on the marker the map draws.
        p->ColocaEnCentro(q.x, q.y);
    }
    if (!NuevoPropio(m_pMsgBox) || !CreaIcono(m_pBotonAyuda, kIconos[0], false) ||
        !CreaIcono(m_pBotonCofre, kIconos[1], false) || !CreaIcono(m_pBotonLeyenda, kIconos[2], false))
        return false;
    // Listed in the same order as kPaquetes: entry i of one pairs with entry i of the other.
    CSPM** apPaquetes[] = {&m_pSPMFondo, &m_pSPMElemsTitulo, &m_pSPMTitulo, &m_pSPMCamino, &m_pSPMMarcas, &m_pSPMAro};
    for (size_t i = 0; i < std::size(apPaquetes); ++i)
        if (!CopiaSPMPropio(*apPaquetes[i], kPaquetes[i])) return false;
    for (int k = 0; k < kNumRetratos; ++k)
        if (!CopiaSPMPropio(m_apRetratos[static_cast<size_t>(k)], RetratosMapa[static_cast<size_t>(k)].szPaquete))
            return false;
    // The music host, and the scene player that TocaSecuencia loads.
    if (!NuevoPropio(m_pTransMusica) || !m_pTransMusica->Inicia(juego::musica::MUSICA_MENUS) ||
        !NuevoPropio(m_pJapSecTazmo))
        return false;

    // Bottom to top: back, play, the music, the stages, help, chest, legend.
    AnadeHijo(false, m_pBotonVolver, false, false);
    AnadeHijo(false, m_pBotonJugar, false, false);
    AnadeHijo(false, m_pTransMusica, false, false);
    for (CBotonTazmo* p : m_apEtapas) AnadeHijo(false, p, false, false);
    AnadeHijo(false, m_pBotonAyuda, false, false);
    AnadeHijo(false, m_pBotonCofre, false, false);
    AnadeHijo(false, m_pBotonLeyenda, false, false);
    return true;
}

// ---- The profile ----

RegistroPerfil* CMenuModoHistoria::Perfil() const { return PerfilActualJuego(); }

int CMenuModoHistoria::Progreso() const
{
    const RegistroPerfil* p = Perfil();
    // Without a profile, progress reads as 0, which leaves only stage 0 open.
    return p ? AcotaProgreso(p->Bloque().m_aiDatos[BloqueDificultad::PROGRESO_HISTORIA]) : 0;
}

int CMenuModoHistoria::Contador() const
{
    const RegistroPerfil* p = Perfil();
    // Kept in 0..kMaxContador, and 0 without a profile.
    return p ? std::clamp(p->Bloque().m_aiDatos[BloqueDificultad::CONTADOR_MAPA], 0, kMaxContador) : 0;
}

// ---- Opening and closing ----

bool CMenuModoHistoria::EnTransicion()
{
    // The reveal, the wave and a pending restart count as a transition, as does any opening or
    // closing step still left.
    if (m_iEstado == ESTADO_REVELA || m_iEstado == ESTADO_OLA || m_iEstado == ESTADO_REINICIO) return true;
    return m_iContadorApertura != 0 || CMenuObj::EnTransicion();
}

void CMenuModoHistoria::IniciaTransicion(bool bEntrada)
{
    // Read once and used for both the stages' help codes and the play caption.
    const int iProgreso = Progreso();
    if (bEntrada) {
        // On the first opening after VaciaPropios or Vuelve, the counter is taken as already seen,
        // so nothing flashes.
        if (m_iUltimoContador == -1) m_iUltimoContador = Contador();
        // Stages up to and including the progress (the next one to play) get their own help text;
        // later stages get the locked text, for both states of the button.
        for (int i = 0; i < kNumEtapas; ++i)
            if (CBotonTazmo* b = m_apEtapas[static_cast<size_t>(i)]) {
                const int iCodigo = i <= iProgreso ? CodigoEtapa(i) : CodigoFLI(juego::texto::BLOQ);
                b->m_iCodigoAyuda = b->m_iCodigoAyudaBloqueado = iCodigo;
            }
    }
    // While its children chain scenes and play, the map stays hidden.
    if (!m_bMapaVisible && m_iEstado != ESTADO_INACTIVO && m_iEstado != ESTADO_MENSAJES) return;
    m_bMapaVisible = true;
    if (bEntrada) {
        m_fZoom = kZoomInicial;
        // Actualiza adds 0.02 to the zoom at each of the kPasosApertura steps, so it goes from 0.7
        // to 1.0.
        m_iContadorApertura = kPasosApertura;
        m_iAlfa = 0;
        m_afOla.fill(0.0f);
        m_afOla[0] = 0.0001f;
        if (m_pBotonVolver) EnfocaHijo(m_pBotonVolver);
        m_iEstado = ESTADO_REVELA;
        const int c = Contador();
        const int g = m_iUltimoContador;
        // Counter unchanged: if only the progress moved (a win that raised no counter), the reveal
        // is skipped and the wave starts from a zero head; otherwise the reveal waits only for any
        // flashes still fading.
        if (c == g) {
            if (iProgreso != m_iUltimoProgreso) {
                m_iEstado = ESTADO_OLA;
                m_iUltimoProgreso = iProgreso;
                m_afOla.fill(0.0f);
            }
        } else {
            // For example, last seen 4 and now 6 gives a rise of 2, and the portraits with
            // thresholds 4 and 5 flash at 1.5. DibujaMapa shows a portrait once the counter
            // exceeds its threshold, so those two are exactly the ones newly shown. A fall flashes
            // nothing but is still recorded.
            m_iContadorAnterior = g;
            m_iSubidaContador = c - g;
            m_iUltimoContador = c;
            for (int k = 0; k < m_iSubidaContador; ++k) {
                const int r = RetratoRevelado(g + k);
                if (r >= 0) m_afDestello[static_cast<size_t>(r)] = kDestelloRevelado;
            }
            // Portrait 0 is set back to the faint flash after the loop, whatever its threshold.
            m_afDestello[0] = kDestelloTenue;
        }
        // The menus' own tune gives way to the map's.
        if (g_pGestorSonido) g_pGestorSonido->ParaCanal(g_pGestorSonido->GetCanal(kCanalMusica), false);
    } else {
        // Closing counts up from -kPasosApertura to 0 while the zoom shrinks back.
        m_iContadorApertura = -kPasosApertura;
    }
    if (m_pBotonJugar) m_pBotonJugar->CambiaTextos(CodigoFLI(juego::texto::BLOQ), CodigoFLI(CodigoJugar(iProgreso)));
    CMenuObj::IniciaTransicion(bEntrada);
}

// ---- Messages ----

bool CMenuModoHistoria::MensajeAbierto() const { return m_bMensajeAbierto; }

void CMenuModoHistoria::AbreMensaje(bool bGrande, const char* szCodigo, const char* szNombre)
{
    // If the box fails to start, m_bMensajeAbierto stays false, and ActualizaMensajes simply moves
    // on to the next message.
    if (!m_pMsgBox) return;
    const BotonMensaje boton = {CodigoFLI(juego::texto::ACEP), -1, true, false};
    if (!m_pMsgBox->Inicia(bGrande, nullptr, CodigoFLI(szCodigo), 1, &boton, CMsgBoxTazmo::AJUSTA_TEXTO, ID_MSGBOX,
                           szNombre))
        return;
    AnadeHijo(false, m_pMsgBox, true, false);
    m_bMensajeAbierto = true;
    m_iCodigoMensaje = CodigoFLI(szCodigo);
}

void CMenuModoHistoria::QuitaMensaje()
{
    if (!m_pMsgBox) return;
    // The answer is cleared before removal, so ActualizaMensajes does not take the next box as
    // already answered.
    m_pMsgBox->m_iResultado = -1;
    QuitaHijo(false, m_pMsgBox);
    m_bMensajeAbierto = false;
}

bool CMenuModoHistoria::EvaluaLogros()
{
    // Recomputes from zero. The story, chest, chapter and mode flags each set a guard at once (a
    // told flag or an unlock marker), so calling this again does not repeat them.
    m_abLogros.fill(0);
    RegistroPerfil* pPerfil = Perfil();
    CGestorDesbloqueos* pGestor = Gestor();
    const int iProgreso = Progreso();
    // The story's and a chapter's end are told after a victory won since the
    // map last told one or was last left, never from what an earlier visit
    // (or another profile) left behind.
    if (!m_bFinHistoriaContado && m_bVictoriaPendiente && m_iEtapa == kNumEtapas) {
        m_abLogros[LOGRO_HISTORIA] = 1;
        m_bFinHistoriaContado = true;
        m_bVictoriaPendiente = false;
    }
    // Unlocking AVISO_COFRE_TESORO here means the chest notice is given once per profile.
    if (pPerfil && pGestor && pPerfil->EstaDesbloqueado(juego::desbloqueo::MPRIN_BOTON_COFRE_TESORO) &&
        !pPerfil->EstaDesbloqueado(juego::desbloqueo::AVISO_COFRE_TESORO)) {
        m_abLogros[LOGRO_COFRE] = 1;
        pGestor->Desbloquea(juego::desbloqueo::AVISO_COFRE_TESORO, false);
    }
    // m_iEtapa already names the stage after the win, so a chapter has just ended when that stage
    // starts one. This is skipped when the story's end was told, and m_iEtapa > 0 rules out the
    // very first stage.
    if (!m_bFinHistoriaContado && !m_bFinCapituloContado && !m_abLogros[LOGRO_HISTORIA] && m_bVictoriaPendiente &&
        m_iEtapa > 0 && EmpiezaCapitulo(m_iEtapa)) {
        m_abLogros[LOGRO_CAPITULO] = 1;
        m_bFinCapituloContado = true;
        m_bVictoriaPendiente = false;
    }
    if (pPerfil && pGestor)
        for (int m = 0; m < 3; ++m) {
            const DesbloqueoModos& d = kDesbloqueosModos[m];
            // The first row, for example, needs progress above 26. Once its difficulty 0 marker is
            // unlocked, the row is skipped for good.
            if (iProgreso <= d.iUmbral || pPerfil->EstaDesbloqueado(MarcadorModo(d.szPrefijo, 0).c_str())) continue;
            m_abLogros[static_cast<size_t>(LOGRO_CONCENTRAR + m)] = 1;
            // Every difficulty of the mode is unlocked at once.
            for (int dif = 0; dif < NUM_DIFICULTADES; ++dif)
                pGestor->Desbloquea(MarcadorModo(d.szPrefijo, dif).c_str(), false);
        }
    std::array<uint8_t, NUM_LOGROS> trofeos{};
    EvaluaTrofeos(trofeos.data());
    // Only the trophy range is copied, so the flags set above are kept.
    for (int k = 6; k < NUM_LOGROS; ++k) m_abLogros[static_cast<size_t>(k)] = trofeos[static_cast<size_t>(k)];
    // True while anything is left to tell.
    return std::any_of(m_abLogros.begin(), m_abLogros.end(), [](uint8_t b) { return b != 0; });
}

void CMenuModoHistoria::ActualizaMensajes()
{
    switch (m_iEstado) {
    case ESTADO_REVELA:
        // The reveal ends only when every flash is exactly 0; Actualiza clamps each flash to 0 so
        // that this is reached.
        if (std::all_of(m_afDestello.begin(), m_afDestello.end(), [](float f) { return f == 0.0f; }))
            m_iEstado = ESTADO_OLA;
        break;
    case ESTADO_OLA:
        // Each marker takes the value its predecessor had last step, so the head's growth travels
        // one stage per step along the path. DibujaMapa scales each marker by this value.
        for (int i = kNumEtapas - 1; i > 0; --i) m_afOla[static_cast<size_t>(i)] = m_afOla[static_cast<size_t>(i - 1)];
        m_afOla[0] = std::min(1.0f, m_afOla[0] + kPasoOla);
        // The head needs 10 steps to reach 1, and the last stage follows kNumEtapas - 1 steps
        // after it.
        if (m_afOla[kNumEtapas - 1] >= 1.0f) {
            // The told flags are cleared here, so each opening can tell its own story or chapter
            // end once.
            m_bFinHistoriaContado = m_bFinCapituloContado = false;
            // A profile with no progress gets the large help text instead of any achievements.
            if (Progreso() == 0)
                AbreMensaje(true, juego::texto::MH20, kNombreMsgBox3);
            else
                EvaluaLogros();
            // A victory is told at the opening that follows it, or never.
            m_bVictoriaPendiente = false;
            m_iEstado = ESTADO_MENSAJES;
        }
        break;
    case ESTADO_MENSAJES:
        if (m_bMensajeAbierto) {
            // Waits for the player's answer; removal clears that answer.
            if (m_pMsgBox && m_pMsgBox->m_iResultado != -1) QuitaMensaje();
            break;
        }
        // A box still closing is left to finish first.
        if (m_pMsgBox && m_pMsgBox->EstaCreado() && m_pMsgBox->EnTransicion()) break;
        // A notice left by VuelveAlMapaConAviso comes before any achievement, and the return keeps
        // it to one box this step.
        if (m_szAvisoPendiente) {
            AbreMensaje(false, m_szAvisoPendiente, kNombreMsgBox3);
            m_szAvisoPendiente = nullptr;
            return;
        }
        // One achievement per box, in index order, each cleared as it is shown.
        for (int k = 0; k < NUM_LOGROS; ++k)
            if (m_abLogros[static_cast<size_t>(k)]) {
                m_abLogros[static_cast<size_t>(k)] = 0;
                AbreMensaje(false, MensajesLogrosHistoria[static_cast<size_t>(k)], kNombreMsgBox);
                return;
            }
        // Once the queue is empty, it is evaluated again: new items keep the state, and none makes
        // the map idle, which lets Actualiza track hovering.
        if (!EvaluaLogros()) m_iEstado = ESTADO_INACTIVO;
        break;
    default: break;
    }
}

// ---- Stages ----

const EntradaNivel* CMenuModoHistoria::EntradaEtapa(int iEtapa) const
{
    int c = 0, p = 0;
    if (!Navegacion() || !CapituloYParte(iEtapa, c, p)) return nullptr;
    const RegistroPerfil* pPerfil = Perfil();
    // Uses the profile's difficulty, or DIFICULTAD_INICIAL without a profile.
    return Navegacion()->TablaNiveles().Entrada(pPerfil ? pPerfil->m_iDificultad : DIFICULTAD_INICIAL, c, p);
}

void CMenuModoHistoria::EligeEtapa(int iEtapa)
{
    // m_iEtapa is set even for a locked stage, so the hover scale follows the click.
    m_iEtapa = iEtapa;
    // Only stages beyond the progress are locked; the stage equal to the progress is playable.
    if (iEtapa > Progreso()) {
        AbreMensaje(false, juego::texto::MH10, kNombreMsgBox3);
        m_iEstado = ESTADO_MENSAJES;
        return;
    }
    EmpiezaEtapa(iEtapa);
}

void CMenuModoHistoria::EmpiezaEtapa(int iEtapa)
{
    // A stage out of range is ignored and the state stays as it is.
    if (iEtapa < 0 || iEtapa >= kNumEtapas) return;
    m_iEtapa = iEtapa;
    // Only a victory of this chain may be told as a chapter's end.
    m_bVictoriaPendiente = false;
    // A stage in mid-chapter plays its opening scene first; ActualizaHistoria starts play once the
    // scene answers.
    if (!EmpiezaCapitulo(iEtapa)) {
        m_iEstado = ESTADO_ESCENA_INICIAL;
        const EntradaNivel* e = EntradaEtapa(iEtapa);
        if (!TocaSecuencia(e ? e->JAPSECINTRO.c_str() : "")) {
            // Nothing was closed: the map, still open, tells the player.
            AbreMensaje(false, juego::texto::MH31, kNombreMsgBox3);
            m_iEstado = ESTADO_MENSAJES;
        }
        return;
    }
    // A card that cannot be built is passed over as if play were pressed.
    CMenuObj* pCarta = Navegacion() ? Navegacion()->CartaCapitulo(CapituloDe(iEtapa)) : nullptr;
    if (!pCarta) {
        EmpiezaJuego(iEtapa);
        return;
    }
    // ActualizaHistoria waits on CartaTerminada for this card.
    AnadeHijo(true, pCarta, false, false);
    m_iEstado = ESTADO_PRESENTACION;
}

bool CMenuModoHistoria::TocaSecuencia(const char* szFichero)
{
    CMenuJapSecuencia* pHost = Navegacion() ? Navegacion()->Secuencia() : nullptr;
    // With no host or no player, this counts as success even though nothing is attached.
    if (!pHost || !m_pJapSecTazmo) return true;
    const ConfigSecuenciador config = CJapSecTazmo::ConfigCaja();
    // A stage without a scene plays an empty one, finished at once: its host
    // answers at the next step and the chain goes on. A named scene that
    // does not read whole (missing, damaged) is never played half.
    m_pJapSecTazmo->Carga(szFichero, &config, 1);
    // An empty name is never checked for a whole read.
    if (szFichero && szFichero[0] && !m_pJapSecTazmo->LeidoEntero()) {
        std::fprintf(stderr, "marrowgate: the story scene %s cannot be read\n", szFichero);
        m_pJapSecTazmo->Libera();
        return false;
    }
    // A host that cannot be built also returns true, with nothing attached.
    if (!pHost->CreaConSecuenciador(m_pJapSecTazmo)) return true;
    AnadeHijo(true, pHost, false, false);
    return true;
}

void CMenuModoHistoria::VuelveAlMapaConAviso(const char* szCodigo)
{
    // The notice waits for ActualizaMensajes after the wave. The idle state is set before
    // IniciaTransicion so that its early return for a hidden map does not apply.
    m_szAvisoPendiente = szCodigo;
    m_iEstado = ESTADO_INACTIVO;
    m_bMapaVisible = true;
    IniciaTransicion(true);
}

void CMenuModoHistoria::EmpiezaJuego(int iEtapa)
{
    CNavegacion* m = Navegacion();
    CMenuJuego* pJuego = m ? m->Juego(IdPantalla::JUEGO) : nullptr;
    int c = 0, p = 0;
    // Without a game screen or a valid stage, the map comes back idle and visible, with no
    // message.
    if (!pJuego || !CapituloYParte(iEtapa, c, p)) {
        m_iEstado = ESTADO_INACTIVO;
        m_bMapaVisible = true;
        return;
    }
    const RegistroPerfil* pPerfil = Perfil();
    // The level is chosen into the navigation's current record, which IniciaNivel then reads.
    m->EligeNivel(c, p, pPerfil ? pPerfil->m_iDificultad : DIFICULTAD_INICIAL);
    // The state is set before the start, so the failure path below can overwrite it.
    m_iEstado = ESTADO_JUGANDO;
    if (!pJuego->IniciaNivel(m->NivelActual(), EsUltimaDeCapitulo(iEtapa), SubeLineaMaxima(iEtapa))) {
        // Nothing to play (the stage's files missing or damaged): back to
        // the map, which says so.
        std::fprintf(stderr, "marrowgate: the story stage %d-%d could not be started\n", c, p);
        VuelveAlMapaConAviso(juego::texto::MH30);
        return;
    }
    AnadeHijo(true, pJuego, false, false);
}

void CMenuModoHistoria::TrasVictoria()
{
    // GuardaVictoria compares m_iEtapa with the progress, so it must run before the increment.
    // Afterwards m_iEtapa names the next stage (kNumEtapas after the last), which EvaluaLogros and
    // ESTADO_ESCENA_FINAL read.
    GuardaVictoria();
    ++m_iEtapa;
    MarcaVictoria();
}

void CMenuModoHistoria::GuardaVictoria()
{
    RegistroPerfil* pPerfil = Perfil();
    if (pPerfil && m_iEtapa == Progreso()) {
        // A first win: the counter, the line maximum and the progress move,
        // and the profile is saved. A replay changes nothing.
        const int iSubida = SubidaContadorEtapa(m_iEtapa);
        int& iContador = pPerfil->Bloque().m_aiDatos[BloqueDificultad::CONTADOR_MAPA];
        // The counter rises by one for each unit of the stage's rise, capped at kMaxContador; a
        // rise of 0 leaves the profile unmarked.
        for (int k = 0; k < iSubida; ++k) {
            iContador = std::min(iContador + 1, kMaxContador);
            pPerfil->m_bModificado = 1;
        }
        // Must come before AvanzaHistoria, because SubeLineaMaxima compares the stage with the
        // progress.
        if (SubeLineaMaxima(m_iEtapa)) pPerfil->AumentaLineaMaxima();
        pPerfil->AvanzaHistoria();
        pPerfil->Guarda();
    }
}

void CMenuModoHistoria::AbreCreditos()
{
    CMenuObj* pCreditos = Navegacion() ? Navegacion()->CreditosComoHijo() : nullptr;
    // Without a credits screen nothing is attached and the state stays as it is.
    if (!pCreditos) return;
    AnadeHijo(true, pCreditos, false, false);
}

void CMenuModoHistoria::ActualizaHistoria()
{
    CNavegacion* m = Navegacion();
    if (!m) return;
    switch (m_iEstado) {
    case ESTADO_PRESENTACION: {
        bool bJugarYa = false;
        // Nothing happens until the card reports that it is done.
        if (!m->CartaTerminada(&bJugarYa)) break;
        QuitaHijo(true, m->Pantalla(IdPantalla::CARTA_CAPITULO));
        if (bJugarYa) {
            EmpiezaJuego(m_iEtapa);
            break;
        }
        // The chapter's first stage is passed over.
        if (RegistroPerfil* pPerfil = Perfil(); pPerfil && m_iEtapa == Progreso()) {
            pPerfil->AvanzaHistoria();
            pPerfil->Guarda();
        }
        EmpiezaEtapa(m_iEtapa + 1);
        break;
    }
    case ESTADO_ESCENA_INICIAL:
        // A result of -1 means the scene is still running.
        if (!m->Secuencia() || m->Secuencia()->GetResultado() == -1) break;
        QuitaHijo(true, m->Secuencia());
        EmpiezaJuego(m_iEtapa);
        break;
    case ESTADO_JUGANDO: {
        CMenuJuego* pJuego = m->Juego(IdPantalla::JUEGO);
        // While the game is no longer this screen's child, there is nothing to read yet.
        if (!pJuego || pJuego->Padre() != this) break;
        switch (pJuego->Resultado()) {
        case RESULTADO_VICTORIA: {
            QuitaHijo(true, pJuego);
            m_iEstado = ESTADO_ESCENA_FINAL;
            const EntradaNivel* e = EntradaEtapa(m_iEtapa);
            // The closing scene's name is read before TrasVictoria moves m_iEtapa on to the next
            // stage.
            const std::string sOutro = e ? e->JAPSECOUTRO : std::string();
            TrasVictoria();
            // The victory is kept whatever becomes of the scene.
            if (!TocaSecuencia(sOutro.c_str())) VuelveAlMapaConAviso(juego::texto::MH31);
            break;
        }
        case RESULTADO_REINICIO:
            // "Try again" on a won stage: the win counts before the replay.
            if (pJuego->GanadaAntesDeReiniciar()) GuardaVictoria();
            // NotificaHijoQuitado restarts the level and adds it back once this removal has
            // finished.
            QuitaHijo(true, pJuego);
            m_iEstado = ESTADO_REINICIO;
            break;
        case RESULTADO_DERROTA:
        case RESULTADO_ABANDONO:
            QuitaHijo(true, pJuego);
            m_iEstado = ESTADO_INACTIVO;
            // The profile screen saves the current profile quietly.
            if (RegistroPerfil* pPerfil = Perfil()) pPerfil->Guarda();
            if (CMenuObj* pGuarda = m->PerfilParaGuardar()) AnadeHijo(true, pGuarda, false, false);
            break;
        default: break;
        }
        break;
    }
    case ESTADO_ESCENA_FINAL:
        if (!m->Secuencia() || m->Secuencia()->GetResultado() == -1) break;
        QuitaHijo(true, m->Secuencia());
        // After the final win m_iEtapa has passed the last stage, so the credits follow.
        if (m_iEtapa >= kNumEtapas) {
            m_iEstado = ESTADO_CREDITOS;
            AbreCreditos();
        } else if (EmpiezaCapitulo(m_iEtapa)) {
            m_bMapaVisible = true;
        } else {
            EmpiezaJuego(m_iEtapa);
        }
        break;
    case ESTADO_CREDITOS:
        // Any result other than -1 means the credits are over.
        if (m->FinCreditos() != -1) m_bMapaVisible = true;
        break;
    default: break;
    }
}

void CMenuModoHistoria::NotificaHijoQuitado(CMenuObj* pHijo)
{
    CMenuObj::NotificaHijoQuitado(pHijo);
    CMenuJuego* pJuego = Navegacion() ? Navegacion()->Juego(IdPantalla::JUEGO) : nullptr;
    // Acts only on the game's own removal while a restart is pending.
    if (m_iEstado != ESTADO_REINICIO || !pJuego || pHijo != pJuego) return;
    pJuego->ReiniciaNivel();
    m_iEstado = ESTADO_JUGANDO;
    AnadeHijo(true, pJuego, false, false);
}

// ---- Per step ----

void CMenuModoHistoria::Actualiza()
{
    // The lower effects layer is updated except during the credits.
    if (m_iEstado != ESTADO_CREDITOS && g_pSistemaCacheEfectos)
        g_pSistemaCacheEfectos->ActualizaCapa(tazmo::kCapaEfectosBajo);

    // With g counting 15 down to 1, alpha = (4080 - 255g)/15 gives 17 at g = 15 and 255 at g = 1,
    // 17 per step.
    const int g = m_iContadorApertura;
    if (g > 0) {
        m_fZoom += kPasoZoom;
        m_iContadorApertura = g - 1;
        m_iAlfa = static_cast<uint8_t>((4080 - 255 * g) / 15);
    } else if (g < 0) {
        m_iContadorApertura = g + 1;
        m_fZoom -= kPasoZoom;
        m_iAlfa = static_cast<uint8_t>((-255 * g - 255) / 15);
    }
    // Once the opening is done, the map is hidden behind the card and the scenes, and
    // SincronizaRetratos then gives the portraits back.
    if (m_iContadorApertura == 0 &&
        (m_iEstado == ESTADO_PRESENTACION || m_iEstado == ESTADO_ESCENA_INICIAL || m_iEstado == ESTADO_ESCENA_FINAL))
        m_bMapaVisible = false;

    m_fFaseCamino -= kPasoCamino;
    // Keeps the phase in [0, 1).
    if (m_fFaseCamino < 0.0f) m_fFaseCamino += 1.0f;

    // Hovering is tracked only while idle, from mouse 0; if stages overlap, the last one that
    // contains the pointer wins.
    if (m_iEstado == ESTADO_INACTIVO) {
        CRaton* r = g_pRatones ? g_pRatones->Raton(0) : nullptr;
        for (int i = 0; r && i < kNumEtapas; ++i) {
            CBotonTazmo* b = m_apEtapas[static_cast<size_t>(i)];
            if (!b || !b->Contiene(r->X(), r->Y())) continue;
            m_iEtapa = i;
            // The glow rises while the pointer stays in the same chapter. Moving to another
            // chapter fades the old glow to 0 before switching, so from full glow it takes 10
            // steps out, then 10 steps in.
            if (CapituloDe(i) == m_iCapituloSobre) {
                m_fBrilloCapitulo = std::min(1.0f, m_fBrilloCapitulo + kPasoBrillo);
            } else {
                m_fBrilloCapitulo -= kPasoBrillo;
                if (m_fBrilloCapitulo < 0.0f) {
                    m_fBrilloCapitulo = 0.0f;
                    m_iCapituloSobre = CapituloDe(i);
                }
            }
        }
    }
    for (int i = 0; i < kNumEtapas; ++i) {
        float& s = m_afEscalaSobre[static_cast<size_t>(i)];
        // The selected marker grows to 1.3 and the others shrink back to 1; a marker starting at 0
        // jumps to 1 on the first step.
        s = i == m_iEtapa ? std::min(kEscalaSobreMaxima, s + kPasoEscalaSobre) : std::max(1.0f, s - kPasoEscalaSobre);
    }

    // Runs before the portrait fades, so a win's new m_iEtapa already counts this step.
    ActualizaHistoria();

    const int iProgreso = Progreso();
    // Portraits brighten only for a selected stage that has already been won.
    const bool bCompletada = m_iEtapa >= 0 && m_iEtapa < kNumEtapas && m_iEtapa < iProgreso;
    for (int j = 0; j < kNumRetratos; ++j) {
        float& d = m_afDestello[static_cast<size_t>(j)];
        // The flash is clamped to exactly 0, which the reveal's end test needs.
        if (d > 0.0f) d -= kPasoDestello;
        if (d < 0.0f) d = 0.0f;
        float& h = m_afResalte[static_cast<size_t>(j)];
        const bool bDeEtapa = bCompletada && (PersonajesEtapa[static_cast<size_t>(m_iEtapa)][0] == j ||
                                              PersonajesEtapa[static_cast<size_t>(m_iEtapa)][1] == j);
        h = bDeEtapa ? std::min(1.0f, h + kPasoResalte) : std::max(0.0f, h - kPasoResalte);
    }

    ActualizaMensajes();

    for (float& v : m_afAros) {
        v += kPasoAro;
        if (v > 2.0f) v -= 1.5f;
    }
    // The children update last.
    CMenuObj::Actualiza();
}

void CMenuModoHistoria::PonEnfocado(bool bEnfocado) { CMenuObj::PonEnfocado(bEnfocado); }

// ---- Events ----

void CMenuModoHistoria::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    // Only presses are acted on, and every event is passed on to the base class afterwards.
    if (iTipo == EVENTO_PULSADO) {
        switch (iIdEmisor) {
        case ID_VOLVER: Vuelve(); break;
        case ID_JUGAR: Juega(); break;
        case ID_AYUDA: CuentaMensaje(true, juego::texto::MH20); break;
        case ID_COFRE: AbreCofre(); break;
        case ID_LEYENDA: CuentaMensaje(false, juego::texto::MH21); break;
        default:
            // Stage ids are contiguous from ID_PRIMERA_ETAPA.
            if (iIdEmisor >= ID_PRIMERA_ETAPA && iIdEmisor < ID_PRIMERA_ETAPA + kNumEtapas)
                EligeEtapa(iIdEmisor - ID_PRIMERA_ETAPA);
            break;
        }
    }
    CMenuObj::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
}

// Back to the main menu; the next opening replays the reveal from the
// counter it finds.
void CMenuModoHistoria::Vuelve()
{
    // At the next opening the counter is taken as found and nothing flashes; any pending victory
    // is dropped.
    m_iUltimoContador = -1;
    m_bVictoriaPendiente = false;
    if (Navegacion()) Navegacion()->CambiaMenu(IdPantalla::PRINCIPAL);
}

// The next stage, or the credits once the story is done.
void CMenuModoHistoria::Juega()
{
    // Once the story is done, play opens the credits; otherwise it picks the next stage, which is
    // never locked.
    if (Progreso() >= kNumEtapas)
        AbreCreditos();
    else
        EligeEtapa(Progreso());
}

void CMenuModoHistoria::AbreCofre()
{
    // A victory not yet told is dropped on leaving for the chest.
    m_bVictoriaPendiente = false;
    if (Navegacion()) Navegacion()->AbreConRetorno(IdPantalla::COFRE, this);
}

void CMenuModoHistoria::CuentaMensaje(bool bGrande, const char* szCodigo)
{
    AbreMensaje(bGrande, szCodigo, kNombreMsgBox3);
    // Setting the state makes ActualizaMensajes wait for the answer, then work through the queue.
    m_iEstado = ESTADO_MENSAJES;
}

// ---- Resources ----

// Loaded, every package is in use, the portraits too; the draw gives the
// portraits back while the map is hidden (SincronizaRetratos).
void CMenuModoHistoria::CargaRecursos()
{
    // Checked before the base load, so only a fresh load marks the portraits as in use.
    const bool bYaCargados = RecursosCargados();
    CPantalla::CargaRecursos();
    if (!bYaCargados) m_bRetratosEnUso = true;
}

void CMenuModoHistoria::DescargaRecursos()
{
    CPantalla::DescargaRecursos();
    m_bRetratosEnUso = false;
}

void CMenuModoHistoria::SincronizaRetratos()
{
    // Does nothing while unloaded, or when the portraits already match the map's visibility.
    if (!RecursosCargados() || m_bRetratosEnUso == m_bMapaVisible) return;
    for (CSPM* p : m_apRetratos) tazmo::MarcaSPM(p, m_bMapaVisible);
    m_bRetratosEnUso = m_bMapaVisible;
    if (!g_pSistema2D || !g_pSistema2D->EstaIniciat()) return;
    // Loads the bitmaps in use or frees the unused ones, but only once the 2D system is started.
    if (m_bRetratosEnUso)
        g_pSistema2D->CarregaBitmapsEnUs();
    else
        g_pSistema2D->DescarregaBitmapsSenseUs();
}

// ---- Drawing ----

CMenuModoHistoria::Punto CMenuModoHistoria::EnMapa(const Punto& p) const
{
    // Zooms about the centre: (64, 256) at zoom 0.7 becomes (198.4, 294.4), and zoom 1 leaves
    // every point as it is.
    return {(p.x - kCentroX) * m_fZoom + kCentroX, (p.y - kCentroY) * m_fZoom + kCentroY};
}

void CMenuModoHistoria::DibujaRetrato(Sprite* pDestino, float x, float y, int k)
{
    if (k < 0 || k >= kNumRetratos) return;
    // A portrait whose character cannot be found is not drawn.
    const Personaje* pPersonaje = BuscaPersonaje(RetratosMapa[static_cast<size_t>(k)].szPersonaje);
    if (!pPersonaje) return;
    tazmo::DibujaFiguraCompleta(m_apRetratos[static_cast<size_t>(k)], *pPersonaje, pDestino, x, y);
}

void CMenuModoHistoria::DibujaMapa(Sprite* pDestino)
{
    const int iProgreso = Progreso();
    // Uses the counter as last seen, so portraits appear as their flashes start; without a record,
    // the profile's counter is used.
    const int iContador = m_iUltimoContador < 0 ? Contador() : m_iUltimoContador;
    m_pSPMFondo->PonColor(255, 255, 255);
    m_pSPMFondo->PonAlfa(255);
    m_pSPMFondo->DibujaSpriteEnDestino(pDestino, 0, kCentroX, kCentroY);

    // Relies on the order of the state values: every state up to ESTADO_ESCENA_FINAL, plus playing
    // and messages.
    const bool bRetratos = m_iEstado <= ESTADO_ESCENA_FINAL || m_iEstado == ESTADO_JUGANDO ||
                           m_iEstado == ESTADO_MENSAJES;
    if (bRetratos) {
        if (g_pSistemaCacheEfectos) g_pSistemaCacheEfectos->DibujaCapa(tazmo::kCapaEfectosBajo, pDestino);
        // Draws the portraits in ascending iOrdenDibujo; one whose order is outside
        // 0..kNumRetratos - 1 is never drawn.
        for (int n = 0; n < kNumRetratos; ++n)
            for (int k = 0; k < kNumRetratos; ++k) {
                const Retrato& r = RetratosMapa[static_cast<size_t>(k)];
                if (r.iOrdenDibujo != n) continue;
                CSPM* p = m_apRetratos[static_cast<size_t>(k)];
                if (!p) continue;
                // A revealed portrait is drawn grey from 128 up to 255 as its highlight rises; a
                // hidden one is drawn black.
                const bool bRevelado = iContador > r.iUmbral;
                const uint8_t gris =
                    bRevelado ? static_cast<uint8_t>(std::lround(128.0f + 127.0f * m_afResalte[static_cast<size_t>(k)]))
                              : 0;
                p->PonFusion(0, kBlanco);
                p->PonFusion2(0, kBlanco);
                p->PonColor(gris, gris, gris);
                p->PonAlfa(m_iAlfa);
                DibujaRetrato(pDestino, r.posicion.x, r.posicion.y, k);
                const float d = m_afDestello[static_cast<size_t>(k)];
                // The flash is drawn as a second pass in white with blend 1, at alpha d·255 capped
                // at 255: 1.5 gives 255 and 0.5 gives 128.
                if (d > 0.0f) {
                    p->PonFusion(1, kBlanco);
                    p->PonColor(255, 255, 255);
                    p->PonAlfa(static_cast<uint8_t>(std::min(255L, std::lround(d * 255.0f))));
                    DibujaRetrato(pDestino, r.posicion.x, r.posicion.y, k);
                    p->PonFusion(0, kBlanco);
                }
            }
    }

    // The title.
    m_pSPMElemsTitulo->PonAlfa(m_iAlfa);
    m_pSPMElemsTitulo->PonEscala(1.0f, 1.0f);
    m_pSPMElemsTitulo->DesactivaEspejo();
    // Eight tiles 128 apart along y 36, from x 0 to 896.
    for (int i = 0; i < 8; ++i) m_pSPMElemsTitulo->DibujaSpriteEnDestino(pDestino, 0, 128.0f * i, 36.0f);
    m_pSPMElemsTitulo->PonEscala(m_fZoom, m_fZoom);
    // The same piece, scaled by the zoom, is drawn mirrored at x 128 and plain at x 896.
    m_pSPMElemsTitulo->ActivaEspejo();
    m_pSPMElemsTitulo->DibujaSpriteEnDestino(pDestino, 1, 128.0f, 100.0f);
    m_pSPMElemsTitulo->DesactivaEspejo();
    m_pSPMElemsTitulo->DibujaSpriteEnDestino(pDestino, 1, 896.0f, 100.0f);
    m_pSPMTitulo->PonAlfa(m_iAlfa);
    m_pSPMTitulo->PonEscala(1.2f * m_fZoom, 1.2f * m_fZoom);
    m_pSPMTitulo->DibujaSpriteEnDestino(pDestino, 0, 512.0f, 100.0f);

    // The path and the markers stay hidden during the reveal and show from the wave on.
    const bool bCamino = (m_iEstado >= ESTADO_OLA && m_iEstado <= ESTADO_ESCENA_FINAL) ||
                         m_iEstado == ESTADO_JUGANDO || m_iEstado == ESTADO_MENSAJES;
    if (!bCamino) return;
    // The path, its texture running on from line to line.
    if (Sprite* s = m_pSPMCamino->GetSprite(0)) {
        float fase = m_fFaseCamino;
        // The phase is carried from segment to segment so the texture does not jump at the joints;
        // a 64-pixel segment, for example, adds 0.0625.
        for (int i = 0; i + 1 < kNumEtapas; ++i) {
            const Punto a = EnMapa(PosicionesEtapas[static_cast<size_t>(i)]);
            const Punto b = EnMapa(PosicionesEtapas[static_cast<size_t>(i + 1)]);
            DibuixaLiniaSprites(pDestino, s, a.x, a.y, b.x, b.y, 1.0f, 1.0f, fase, m_iAlfa, m_iAlfa, 0, nullptr);
            fase += std::hypot(b.x - a.x, b.y - a.y) / 1024.0f;
            fase -= std::floor(fase);
        }
    }
    // Three rings widen on the next stage.
    if (iProgreso < kNumEtapas) {
        const Punto q = EnMapa(PosicionesEtapas[static_cast<size_t>(iProgreso)]);
        for (float v : m_afAros) {
            // Fully opaque until v passes 1.5, then (2 - v)·512: 1.75 gives 128 and 2.0 gives 0,
            // all scaled by m_iAlfa.
            const long a = v > 1.5f ? std::lround((2.0f - v) * 512.0f) : 255L;
            m_pSPMMarcas->PonFusion2(0, kBlanco);
            m_pSPMMarcas->PonEscala(v, v);
            m_pSPMMarcas->PonAlfa(static_cast<uint8_t>(std::clamp(m_iAlfa * a / 255L, 0L, 255L)));
            m_pSPMMarcas->DibujaSpriteEnDestino(pDestino, MARCA_ARO, q.x, q.y);
        }
    }
    // The pulse runs from 0.2 to 1.0, so the chapter glow's alpha never exceeds 128.
    const float fPulso = 0.4f * std::sin(0.1f * static_cast<float>(FrameActual())) + 0.6f;
    for (int i = 0; i < kNumEtapas; ++i) {
        const Punto q = EnMapa(PosicionesEtapas[static_cast<size_t>(i)]);
        // The marker's scale is its wave value times its hover scale, so a marker the wave has not
        // reached is drawn at size 0.
        const float fEscala = m_afOla[static_cast<size_t>(i)] * m_afEscalaSobre[static_cast<size_t>(i)];
        // For example, a won stage that starts a chapter uses frame 3, and an unwon stage in
        // mid-chapter uses frame 0.
        const int iFrame = (EmpiezaCapitulo(i) ? MARCA_PRIMERA : MARCA_ETAPA) + (i < iProgreso ? 1 : 0);
        const bool bCapituloSobre = CapituloDe(i) == m_iCapituloSobre;
        m_pSPMMarcas->PonFusion2(1, kBlanco);
        m_pSPMMarcas->PonAlfaFusion2(bCapituloSobre ? static_cast<uint8_t>(std::clamp(
                                                         std::lround(fPulso * m_fBrilloCapitulo * 128.0f), 0L, 255L))
                                                   : 0);
        m_pSPMMarcas->PonEscala(fEscala, fEscala);
        m_pSPMMarcas->PonAlfa(m_iAlfa);
        m_pSPMMarcas->DibujaSpriteEnDestino(pDestino, iFrame, q.x, q.y);
        m_pSPMMarcas->PonFusion2(0, kBlanco);
        int c = 0, p = 0;
        CapituloYParte(i, c, p);
        const RegistroPerfil* pPerfil = Perfil();
        // A stage with a recorded best play gets the badge on top.
        if (pPerfil && pPerfil->MejorJugada(c, p) != SIN_JUGADA)
            m_pSPMMarcas->DibujaSpriteEnDestino(pDestino, MARCA_MEJOR_JUGADA, q.x, q.y);
        if (EsEtapaLineaMaxima(i)) {
            // The ring is 0.6 of the zoom times the hover scale. Its angle is 10π per unit of
            // phase, so it makes five turns every 1024 steps.
            const float e = 0.6f * m_fZoom * m_afEscalaSobre[static_cast<size_t>(i)];
            m_pSPMAro->PonAlfa(m_iAlfa);
            m_pSPMAro->PonEscala(e, e);
            m_pSPMAro->PonRotacion(m_fFaseCamino * 10.0f * static_cast<float>(M_PI));
            m_pSPMAro->DibujaSpriteEnDestino(pDestino, 0, q.x, q.y);
        }
    }
}

bool CMenuModoHistoria::HijoTapaCampo(CMenuObj* pHastaHijo)
{
    // Only a whole draw of the children is sure to reach the one that covers.
    if (pHastaHijo || m_pCursorDibujo) return false;
    // Any child that covers the whole field is enough.
    for (NodoLista* n = m_lHijos.m_pCabeza; n; n = n->m_pSiguiente)
        if (static_cast<CMenuObj*>(n->m_pItem)->TapaCampo()) return true;
    return false;
}

void CMenuModoHistoria::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    // Before creation only the base class draws.
    if (!m_bCreado) {
        CMenuObj::Dibuja(pHastaHijo, pDestino);
        return;
    }
    // Runs every draw so that the portraits follow the map's visibility.
    SincronizaRetratos();
    if (HijoTapaCampo(pHastaHijo)) {
        // A screen on top (the chapter's card, a stage) paints the whole
        // field: nothing of the map would show.
    } else if (!m_bMapaVisible) {
        // The hidden map is the background sprite drawn in black, with its colour restored
        // afterwards.
        m_pSPMFondo->PonColor(0, 0, 0);
        m_pSPMFondo->PonAlfa(255);
        m_pSPMFondo->DibujaSpriteEnDestino(pDestino, 0, kCentroX, kCentroY);
        m_pSPMFondo->PonColor(255, 255, 255);
    } else {
        DibujaMapa(pDestino);
    }
    CMenuObj::Dibuja(pHastaHijo, pDestino);
}
