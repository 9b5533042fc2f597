/*
 * Owns every menu screen and the services they share: the preferences store, the loading sign, the
 * hint box, the unlock manager, the effects package and the level table. Crea builds these in
 * order, stops at the first failure and then releases everything. The screens come from a table
 * generated from MG_PANTALLAS, whose order is checked at compile time against IdPantalla. A screen
 * change detaches the current screen and fades out. EjecutaTransicion runs after the children on
 * each update and, once the fade has stopped and the old screen has finished closing, attaches the
 * waiting screen and fades in. The mode setters fill a screen's fields before it is opened or
 * handed out as a child.
 */
#include "game/screens/MenuMaestro.h"

#include "engine/app/Aplicacion.h"
#include "engine/app/Sistemas.h"
#include "engine/audio/SistemaSonido.h"
#include "engine/core/GestorComandes.h"
#include "engine/core/MultiPreferencias.h"
#include "engine/core/NumerosC.h"
#include "engine/core/Preferencias.h"
#include "engine/core/SistemaFitxers.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/SistemaCacheEfectos.h"
#include "engine/ui/CuadroHint.h"
#include "engine/ui/MenuJapSecuencia.h"
#include "game/CatalogoJuego.h"
#include "game/play/MenuJuego.h"
#include "game/play/MenuJuegoSoloAtaques.h"
#include "game/play/MenuJuegoSoloConcentrar.h"
#include "game/play/MenuJuegoSoloSellos.h"
#include "game/profiles/GestorDesbloqueos.h"
#include "game/profiles/Perfiles.h"
#include "game/screens/MenuAudio.h"
#include "game/screens/MenuAyuda.h"
#include "game/screens/MenuAyudaAnimado.h"
#include "game/screens/MenuControles.h"
#include "game/screens/MenuCreditos.h"
#include "game/screens/MenuIdiomas.h"
#include "game/screens/MenuInGame.h"
#include "game/screens/MenuModoHistoria.h"
#include "game/screens/MenuOpcionesTazmo.h"
#include "game/screens/MenuParametrosModosExtra.h"
#include "game/screens/MenuPerfil.h"
#include "game/screens/MenuPresentacion.h"
#include "game/screens/MenuPresentacionCapitulo.h"
#include "game/screens/MenuPrincipal.h"
#include "game/screens/MenuSeleccionAvatar.h"
#include "game/screens/MenuVideo.h"
#include "game/screens/cofre/MenuBolsasDePiezas.h"
#include "game/screens/cofre/MenuCapitulos.h"
#include "game/screens/cofre/MenuCofreTesoro.h"
#include "game/screens/cofre/MenuGaleria.h"
#include "game/screens/cofre/MenuPersonajes.h"
#include "game/screens/cofre/MenuSellos.h"
#include "game/screens/cofre/MenuTrofeos.h"
#include "game/screens/cofre/VisorPersonaje.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/CartelCargando.h"

#include <cstring>
#include <new>
#include <string>

namespace {

// The hint box: no font of its own, a dark red rim over a dark body.
const ColorARGB kBordeHint(255, 150, 12, 25);
const ColorARGB kFondoHint(200, 0, 0, 0);
constexpr int kFuenteHint = 0;

// What the manager does with a screen's Crea at creation.
enum class Creacion {
    REQUERIDA,       // a failure stops the creation
    IGNORADA,        // the result does not matter
    SOLO_CONSTRUIDA, // its users build it when they need it
};

// One row per screen: the member name used in failure messages and forced failures, the creation
// policy, and three functions that make, build and delete that concrete type, so the manager can
// hold every screen as a CMenuObj*.
struct FilaPantalla {
    IdPantalla id;
    const char* szMiembro;
    Creacion creacion;
    CMenuObj* (*pNueva)();
    bool (*pCrea)(CMenuObj*);
    void (*pBorra)(CMenuObj*);
};

// Building calls T::Crea() only when T has one that takes no arguments; otherwise it counts as
// success. Making uses nothrow, so a failed allocation yields nullptr, and deletion goes through
// the concrete type.
template <class T>
FilaPantalla Fila(IdPantalla id, const char* szMiembro, Creacion creacion)
{
    return {id, szMiembro, creacion, []() -> CMenuObj* { return new (std::nothrow) T; },
            [](CMenuObj* p) {
                if constexpr (requires(T & t) { t.Crea(); })
                    return static_cast<T*>(p)->Crea();
                else
                    return true;
            },
            [](CMenuObj* p) { delete static_cast<T*>(p); }};
}

// Every screen, in id order: made, built and deleted in this order.
#define MG_FILA_PANTALLA(id, clase, nombre, creacion) Fila<clase>(IdPantalla::id, nombre, Creacion::creacion),
// One row per MG_PANTALLAS entry, expanded by the macro just above.
const FilaPantalla kPantallas[CMenuMaestro::kNumPantallas] = {MG_PANTALLAS(MG_FILA_PANTALLA)};
#undef MG_FILA_PANTALLA

// Counts the entries one by one. Any id that differs from its position, or a total other than
// kNumPantallas, fails the static_assert, so kPantallas[i] and m_apPantallas[i] always describe
// the same screen.
constexpr bool EnOrden()
{
    int i = 0;
#define MG_ORDEN_PANTALLA(id, clase, nombre, creacion) \
    if (static_cast<int>(IdPantalla::id) != i++) return false;
    MG_PANTALLAS(MG_ORDEN_PANTALLA)
#undef MG_ORDEN_PANTALLA
    return i == CMenuMaestro::kNumPantallas;
}
static_assert(EnOrden(), "the table of screens follows the order of their ids");

// Name of a screen whose creation is forced to count as failed, compared by strcmp in
// CreaPantallas; nullptr forces nothing.
const char* g_szPantallaQueFalla = nullptr;

} // namespace

CMenuMaestro::CMenuMaestro() { InicializaCampos(); }

CMenuMaestro::~CMenuMaestro()
{
    // A failed Crea has already released everything, so only a created manager is released here.
    if (!m_bCreado) return;
    LiberaSiIniciado();
    Libera();
}

void CMenuMaestro::FuerzaFalloPantalla(const char* szMiembro) { g_szPantallaQueFalla = szMiembro; }

namespace {
// Reason for the last failure of Crea, cleared at the start of each Crea. Only a required screen
// that could not be made or an unreadable level file set it; other failures leave it empty.
std::string g_sMotivoFallo;
} // namespace

const std::string& CMenuMaestro::MotivoFallo() { return g_sMotivoFallo; }

// Out-of-range indices give nullptr rather than reading past the array.
CMenuObj* CMenuMaestro::Pantalla(int i) { return i >= 0 && i < kNumPantallas ? m_apPantallas[i] : nullptr; }

CMenuObj* CMenuMaestro::Pantalla(IdPantalla id) { return Pantalla(static_cast<int>(id)); }

CNavegacion* Navegacion() { return g_pMenuMaestro; }

// The old pointer is returned and not deleted. Whatever sits in the slot when the screens are
// released is deleted through that slot's row type.
CMenuObj* CMenuMaestro::SustituyePantalla(IdPantalla id, CMenuObj* p)
{
    const int i = static_cast<int>(id);
    if (i < 0 || i >= kNumPantallas) return nullptr;
    CMenuObj* pAntes = m_apPantallas[i];
    m_apPantallas[i] = p;
    return pAntes;
}

// Out-of-range indices give an empty string.
const char* CMenuMaestro::MiembroPantalla(int i) { return i >= 0 && i < kNumPantallas ? kPantallas[i].szMiembro : ""; }

void CMenuMaestro::InicializaCampos()
{
    // Zero makes the first update after a successful Crea pick the first screen.
    m_bPrimerMenuElegido = 0;
    for (CMenuObj*& p : m_apPantallas) p = nullptr;
    m_pCartelCargando = nullptr;
    m_pCuadroHint = nullptr;
    m_pGestorDesbloqueos = nullptr;
    m_pSPMEfectos = nullptr;
    m_iEstadoTransicion = TRANSICION_NINGUNA;
    m_pMenuSiguiente = nullptr;
    m_pMenuActual = nullptr;
    m_pMultiPreferencias = nullptr;
    ReiniciaTablaNiveles();
}

// ---------------------------------------------------------------------------
// Creation and release

bool CMenuMaestro::Crea()
{
    // Creating again first releases the earlier creation completely.
    if (m_bCreado) {
        LiberaSiIniciado();
        Libera();
        m_bCreado = false;
    }
    InicializaCampos();
    g_sMotivoFallo.clear();
    // The manager covers the whole 1024x768 screen.
    bool bOk = CMenuObj::Inicia(-1, kNombre, Rectangulo{0.0f, 0.0f, 1024.0f, 768.0f}, -1);
    bOk = bOk && CreaPreferencias();
    bOk = bOk && CreaCartelYHint();
    if (bOk) {
        // The unlock manager is registered only after its Inicia succeeds.
        m_pGestorDesbloqueos = new (std::nothrow) CGestorDesbloqueos;
        bOk = m_pGestorDesbloqueos && m_pGestorDesbloqueos->Inicia();
        if (bOk) RegistraGestorDesbloqueos(m_pGestorDesbloqueos);
    }
    bOk = bOk && CreaPantallas();
    if (bOk) {
        m_pSPMEfectos = tazmo::CopiaSPM(juego::paquete::EFECTOS);
        bOk = m_pSPMEfectos != nullptr;
    }
    // The level table is loaded last; a failure names the missing file in the reason.
    if (bOk && !CargaNiveles()) {
        bOk = false;
        g_sMotivoFallo = m_TablaNiveles.FicheroQueFalta() + " cannot be read";
    }
    // The first screen fades in from black whatever happened.
    if (g_pAplicacion) g_pAplicacion->CambiaFundido(1.0f, 0, 0, 0);
    // On failure, Libera saves the preferences if the store exists, then frees everything made so
    // far.
    if (!bOk) {
        Libera();
        LiberaSiIniciado();
        return false;
    }
    // The effects package is marked in use and the resources are loaded only on success.
    m_pSPMEfectos->MarcaEnUso();
    CMenuObj::CargaRecursos();
    m_bCreado = true;
    return true;
}

bool CMenuMaestro::CreaPreferencias()
{
    // Two defaults, sound 50 and music 25, kept as text; the 2 passed to Inicia is the size of
    // this array.
    static const ParDefecto kDefectos[] = {{kClaveVolumenSonido, "50"}, {kClaveVolumenMusica, "25"}};
    m_pMultiPreferencias = new (std::nothrow) CMultiPreferencias;
    if (!m_pMultiPreferencias || !m_pMultiPreferencias->Inicia(2, kDefectos)) return false;
    // The first run writes the file at once, with the version.
    if (!m_pMultiPreferencias->Carga(RutaPreferencias().c_str())) {
        // Carga failing means there is no file yet, so the version is stored and the file is
        // written.
        m_pMultiPreferencias->AsignaTexto(kClaveVersion, kVersion);
        GuardaPreferencias();
    }
    return true;
}

bool CMenuMaestro::CreaCartelYHint()
{
    // The loading sign is optional: if it cannot start, creation goes on without it. Libera still
    // deletes it.
    m_pCartelCargando = new (std::nothrow) CCartelCargando;
    if (m_pCartelCargando && m_pCartelCargando->Inicia()) {
        m_pCartelCargando->CargaRecursos();
        if (g_pAplicacion) {
            g_pAplicacion->AsignaCartelCargando(m_pCartelCargando);
            g_pAplicacion->AsignaUmbralCarga(kUmbralCarga);
        }
    }
    m_pCuadroHint = new (std::nothrow) CCuadroHint;
    // The hint box is required; without it creation stops.
    if (!m_pCuadroHint || !m_pCuadroHint->Inicia(kFuenteHint, &kBordeHint, &kFondoHint)) return false;
    m_pCuadroHint->CargaRecursos();
    // Once the hint box's resources are in place, the bitmaps in use are loaded, unused sound
    // samples are dropped and the samples in use are reloaded.
    if (g_pSistema2D && g_pSistema2D->EstaIniciat()) g_pSistema2D->CarregaBitmapsEnUs();
    if (g_pSistemaSonido && g_pSistemaSonido->EstaIniciado()) {
        g_pSistemaSonido->DescargaMuestrasSinUso();
        g_pSistemaSonido->RecargaMuestrasEnUso();
    }
    if (g_pAplicacion) g_pAplicacion->AsignaCuadroHint(m_pCuadroHint);
    return true;
}

bool CMenuMaestro::CreaPantallas()
{
    for (const FilaPantalla& f : kPantallas) {
        // A screen that cannot even be made would leave a hole others
        // reach through: any failed allocation stops.
        CMenuObj*& p = m_apPantallas[static_cast<int>(f.id)];
        if (!(p = f.pNueva())) return false;
        // SOLO_CONSTRUIDA screens are allocated but their Crea is left to their users.
        if (f.creacion == Creacion::SOLO_CONSTRUIDA) continue;
        bool bCreada = f.pCrea(p);
        // A forced failure overrides even a successful Crea; IGNORADA screens then still let
        // creation go on.
        if (g_szPantallaQueFalla && std::strcmp(g_szPantallaQueFalla, f.szMiembro) == 0) bCreada = false;
        if (!bCreada && f.creacion == Creacion::REQUERIDA) {
            g_sMotivoFallo = std::string(f.szMiembro) + " could not be made";
            return false;
        }
    }
    return true;
}

void CMenuMaestro::LiberaPantallas()
{
    for (const FilaPantalla& f : kPantallas) {
        CMenuObj*& p = m_apPantallas[static_cast<int>(f.id)];
        // Each screen is deleted as its row's type and its slot is cleared. The current and next
        // pointers are cleared as well, because they pointed into the deleted screens.
        if (p) f.pBorra(p);
        p = nullptr;
    }
    m_pMenuActual = m_pMenuSiguiente = nullptr;
}

void CMenuMaestro::Libera()
{
    // Preferences are saved before anything is deleted.
    if (m_pMultiPreferencias) GuardaPreferencias();
    LiberaPantallas();
    if (g_pAplicacion) {
        // The sign and the hint box are unregistered only if the application still holds these
        // very objects.
        if (g_pAplicacion->CartelCargando() == m_pCartelCargando) g_pAplicacion->AsignaCartelCargando(nullptr);
        g_pAplicacion->AsignaUmbralCarga(0.0f);
        if (g_pAplicacion->CuadroHint() == m_pCuadroHint) g_pAplicacion->AsignaCuadroHint(nullptr);
    }
    delete m_pCartelCargando;
    m_pCartelCargando = nullptr;
    delete m_pCuadroHint;
    m_pCuadroHint = nullptr;
    if (m_pGestorDesbloqueos) m_pGestorDesbloqueos->Libera();
    delete m_pGestorDesbloqueos;
    m_pGestorDesbloqueos = nullptr;
    // Effects still running hold sprites of the effects package.
    if (g_pSistemaCacheEfectos) g_pSistemaCacheEfectos->LimpiaTodo();
    // The effects package is freed only after the effect cache has been cleared.
    tazmo::BorraSPM(m_pSPMEfectos);
    delete m_pMultiPreferencias;
    m_pMultiPreferencias = nullptr;
    m_iEstadoTransicion = TRANSICION_NINGUNA;
    m_bCreado = false;
}

// ---------------------------------------------------------------------------
// The store

std::string CMenuMaestro::RutaPreferencias()
{
    // The user file system is preferred over the general one. With no file system or no user
    // folder the path is empty, and GuardaPreferencias then returns false.
    CSistemaFitxers* sf = g_pSistemaFitxersUsuari ? g_pSistemaFitxersUsuari : g_pSistemaFitxers;
    if (!sf) return std::string();
    const char* szCarpeta = sf->CarpetaUsuari();
    if (!szCarpeta || !szCarpeta[0]) return std::string();
    // The folder and the file name are joined with a backslash.
    return std::string(szCarpeta) + "\\" + juego::fichero::MULTI_PREFS;
}

bool CMenuMaestro::GuardaPreferencias()
{
    const std::string ruta = RutaPreferencias();
    return m_pMultiPreferencias && !ruta.empty() && m_pMultiPreferencias->Guarda(ruta.c_str());
}

float CMenuMaestro::VolumenMusica()
{
    // With no store, nullptr is passed and VolumenDeAlmacen receives the default alongside it.
    const char* sz = m_pMultiPreferencias ? m_pMultiPreferencias->LeeTexto(kClaveVolumenMusica) : nullptr;
    return VolumenDeAlmacen(sz, kVolumenMusicaDefecto);
}

float CMenuMaestro::VolumenSonido()
{
    const char* sz = m_pMultiPreferencias ? m_pMultiPreferencias->LeeTexto(kClaveVolumenSonido) : nullptr;
    return VolumenDeAlmacen(sz, kVolumenSonidoDefecto);
}

// ---------------------------------------------------------------------------
// The level table

void CMenuMaestro::ReiniciaTablaNiveles()
{
    m_TablaNiveles.Reinicia();
    m_NivelActual.Inicializa();
}

bool CMenuMaestro::CargaNiveles()
{
    // Fails when there is no command manager.
    return g_pGestorComandes && m_TablaNiveles.CargaNiveles(*g_pGestorComandes);
}

void CMenuMaestro::EligeNivel(int iGrupo, int iParte, int iDificultad)
{
    m_TablaNiveles.EligeNivel(iGrupo, iParte, iDificultad, m_NivelActual);
}

// ---------------------------------------------------------------------------
// Screen changes

// Screen changes asked for since start-up: the scenario tests count them.
int g_iCambiosMenu = 0;

void CMenuMaestro::CambiaMenu(CMenuObj* pMenu)
{
    // A screen that could not be made is no screen: the current one stays.
    if (!pMenu) return;
    // Only real screen changes are counted.
    ++g_iCambiosMenu;
    m_pMenuSiguiente = pMenu;
    // With a screen showing, it is detached and a fade-out starts, and pMenu waits in
    // m_pMenuSiguiente until EjecutaTransicion attaches it. A second call before that swap
    // replaces the waiting screen. With no screen yet, as at start-up, the new one is attached at
    // once and fades in.
    if (m_pMenuActual) {
        QuitaHijo(false, m_pMenuActual);
        m_iEstadoTransicion = TRANSICION_SALIENDO;
        if (g_pAplicacion) g_pAplicacion->FundidoSalida(kPasosFundido, 0, 0, 0);
        return;
    }
    AnadeHijo(true, pMenu, true, false);
    m_pMenuActual = pMenu;
    if (g_pAplicacion) g_pAplicacion->FundidoEntrada(kPasosFundido, 0, 0, 0);
    m_iEstadoTransicion = TRANSICION_ENTRANDO;
}

// For example, SALIENDO with the fade stopped but the old screen still closing stays SALIENDO;
// once it stops closing, the result is ENTRANDO with bAdjunta true. ENTRANDO becomes NINGUNA when
// the fade stops.
CMenuMaestro::PasoTransicion CMenuMaestro::SiguientePaso(int iEstado, bool bFundidoParado, bool bActualCerrando)
{
    switch (iEstado) {
    case TRANSICION_ENTRANDO:
        return {bFundidoParado ? TRANSICION_NINGUNA : TRANSICION_ENTRANDO, false};
    case TRANSICION_SALIENDO:
        if (bFundidoParado && !bActualCerrando) return {TRANSICION_ENTRANDO, true};
        return {TRANSICION_SALIENDO, false};
    default:
        return {TRANSICION_NINGUNA, false};
    }
}

void CMenuMaestro::EjecutaTransicion()
{
    // With no application the fade counts as stopped, so a transition cannot hang waiting for it.
    const bool bFundidoParado = !g_pAplicacion || g_pAplicacion->VelocidadFundido() == 0.0f;
    const bool bCerrando = m_pMenuActual && m_pMenuActual->EnTransicion();
    const PasoTransicion paso = SiguientePaso(m_iEstadoTransicion, bFundidoParado, bCerrando);
    m_iEstadoTransicion = paso.iEstado;
    if (!paso.bAdjunta) return;
    AnadeHijo(true, m_pMenuSiguiente, true, false);
    // Sparkles of the old screen never show on the new one.
    if (g_pSistemaCacheEfectos) g_pSistemaCacheEfectos->LimpiaTodo();
    m_pMenuActual = m_pMenuSiguiente;
    if (g_pAplicacion) g_pAplicacion->FundidoEntrada(kPasosFundido, 0, 0, 0);
}

void CMenuMaestro::CambiaMenu(IdPantalla id) { CambiaMenu(Pantalla(id)); }

// ---------------------------------------------------------------------------
// Screens opened in a mode

void CMenuMaestro::AbreConRetorno(IdPantalla id, CMenuObj* pRetorno)
{
    // Only the chest, gallery and options screens take a return screen; options is also marked as
    // not opened from a game. Any other id just opens.
    switch (id) {
    case IdPantalla::COFRE:
        if (auto* p = PantallaDe<IdPantalla::COFRE>()) p->m_pMenuRetorno = pRetorno;
        break;
    case IdPantalla::GALERIA:
        if (auto* p = PantallaDe<IdPantalla::GALERIA>()) p->m_pMenuRetorno = pRetorno;
        break;
    case IdPantalla::OPCIONES:
        if (auto* p = PantallaDe<IdPantalla::OPCIONES>()) {
            p->m_pMenuRetorno = pRetorno;
            p->m_bDesdeJuego = false;
        }
        break;
    default: break;
    }
    CambiaMenu(id);
}

void CMenuMaestro::AbreModosExtra(int iModo)
{
    if (auto* p = PantallaDe<IdPantalla::MODOS_EXTRA>()) {
        // The result of Crea is not checked; the screen is opened in any case.
        p->Crea(iModo);
        CambiaMenu(p);
    }
}

void CMenuMaestro::AbreCreditosDesdeMenu()
{
    // The mode is set before the change, so the credits start in menu mode.
    if (auto* p = PantallaDe<IdPantalla::CREDITOS>()) p->m_iModo = CMenuCreditos::MODO_DESDE_MENU;
    CambiaMenu(IdPantalla::CREDITOS);
}

bool CMenuMaestro::AbreVisorPersonaje(int iVisor)
{
    auto* p = PantallaDe<IdPantalla::VISOR_PERSONAJE>();
    // The viewer opens only if its Crea succeeds; false tells the caller that nothing changed.
    if (!p || !p->Crea(iVisor)) return false;
    CambiaMenu(p);
    return true;
}

CMenuObj* CMenuMaestro::PerfilParaElegir()
{
    auto* p = PantallaDe<IdPantalla::PERFIL>();
    // Only sets the mode and returns the profile screen; the caller decides how to show it.
    if (p) p->CambiaModo(CMenuPerfil::MODO_ELECCION);
    return p;
}

CMenuObj* CMenuMaestro::PerfilParaGuardar()
{
    auto* p = PantallaDe<IdPantalla::PERFIL>();
    if (p) p->CambiaModo(CMenuPerfil::MODO_GUARDA);
    return p;
}

bool CMenuMaestro::PerfilCreado()
{
    auto* p = PantallaDe<IdPantalla::PERFIL>();
    return p && p->EstaCreado();
}

CMenuObj* CMenuMaestro::OpcionesEnJuego()
{
    auto* p = PantallaDe<IdPantalla::OPCIONES>();
    if (p) p->m_bDesdeJuego = true;
    return p;
}

CMenuObj* CMenuMaestro::IdiomasDesdeOpciones()
{
    auto* p = PantallaDe<IdPantalla::IDIOMAS>();
    if (p) p->m_iModo = CMenuIdiomas::MODO_NORMAL;
    return p;
}

CMenuObj* CMenuMaestro::CreditosComoHijo()
{
    auto* p = PantallaDe<IdPantalla::CREDITOS>();
    if (!p) return nullptr;
    p->m_iModo = CMenuCreditos::MODO_HIJO;
    // -1 marks the credits as running, so FinCreditos reads -1 until a left click sets 0.
    p->m_iCodigoFin = -1;
    return p;
}

int CMenuMaestro::FinCreditos()
{
    auto* p = PantallaDe<IdPantalla::CREDITOS>();
    // -1 also when the credits screen does not exist.
    return p ? p->m_iCodigoFin : -1;
}

CMenuObj* CMenuMaestro::CartaCapitulo(int iCapitulo)
{
    auto* p = PantallaDe<IdPantalla::CARTA_CAPITULO>();
    // nullptr when the card cannot be built for that chapter.
    return p && p->Crea(iCapitulo) ? p : nullptr;
}

bool CMenuMaestro::CartaTerminada(bool* pbJugarYa)
{
    auto* p = PantallaDe<IdPantalla::CARTA_CAPITULO>();
    // False until the card sets m_bTerminado; pbJugarYa is optional.
    if (!p || !p->m_bTerminado) return false;
    if (pbJugarYa) *pbJugarYa = p->m_bJugarYa;
    return true;
}

CMenuJuego* CMenuMaestro::Juego(IdPantalla id)
{
    // Only the four play screens are returned; any other id gives nullptr.
    switch (id) {
    case IdPantalla::JUEGO: return PantallaDe<IdPantalla::JUEGO>();
    case IdPantalla::JUEGO_SOLO_SELLOS: return PantallaDe<IdPantalla::JUEGO_SOLO_SELLOS>();
    case IdPantalla::JUEGO_SOLO_CONCENTRAR: return PantallaDe<IdPantalla::JUEGO_SOLO_CONCENTRAR>();
    case IdPantalla::JUEGO_SOLO_ATAQUES: return PantallaDe<IdPantalla::JUEGO_SOLO_ATAQUES>();
    default: return nullptr;
    }
}

CMenuJapSecuencia* CMenuMaestro::Secuencia() { return PantallaDe<IdPantalla::SECUENCIA>(); }

void CMenuMaestro::EligePrimerMenu()
{
    auto* pIdiomas = PantallaDe<IdPantalla::IDIOMAS>();
    // With no language in the preferences, the language screen comes first in first-run mode.
    // Otherwise the profile screen is set to choosing and the title screen opens.
    if (g_pPreferencias && g_pPreferencias->m_iIdioma == -1 && pIdiomas) {
        pIdiomas->m_iModo = CMenuIdiomas::MODO_PRIMERA_VEZ;
        CambiaMenu(pIdiomas);
        return;
    }
    PerfilParaElegir();
    CambiaMenu(IdPantalla::PRESENTACION);
}

void CMenuMaestro::Actualiza()
{
    // Runs once after a successful Crea; InicializaCampos clears the flag on every Crea.
    if (!m_bPrimerMenuElegido && m_bCreado) {
        EligePrimerMenu();
        m_bPrimerMenuElegido = 1;
    }
    CMenuObj::Actualiza();
    // The transition runs after the children have updated, so a screen that started closing in
    // this update is already seen as closing.
    EjecutaTransicion();
    // Every timer of the game counts these steps.
    AvanzaFrame();
}

void CMenuMaestro::Dibuja(CMenuObj*, Sprite* pDestino)
{
    // The whole screen is filled with opaque black before the children draw, but only when the 2D
    // system has started.
    if (g_pSistema2D && g_pSistema2D->EstaIniciat())
        g_pSistema2D->DibuixaQuadre(pDestino, 0.0f, 0.0f, 1024.0f, 768.0f, 0xFF000000u, true);
    CMenuObj::Dibuja(nullptr, pDestino);
}
