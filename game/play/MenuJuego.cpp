/*
 * Runs the play screen of a level. IniciaNivel copies the level record, creates the tools, figure
 * lists, background, music transition, message box, packages and buttons, and releases everything
 * again if any step fails. Each Actualiza step moves the counters, the pieces of the current list,
 * the phase machine in ActualizaFase and then the tools, in that order, and skips the game part
 * while paused. Dibuja layers the background, tools, pieces and overlays, with the base menu's
 * children and the in-game pointer on top. The outcome is published through m_iResultado, while
 * m_iResultadoGuardado holds it until the final summary is closed. Tools call back through the
 * small methods at the end, and buttons, the pause menu and curses reach the screen through
 * EnviaEvento.
 */
#include "game/play/MenuJuego.h"

#include "engine/app/Aplicacion.h"
#include "engine/audio/GestorSonido.h"
#include "engine/core/GestorFLIs.h"
#include "engine/core/GestorRatones.h"
#include "engine/core/MultiPreferencias.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/GestorSPMs.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/SistemaCacheEfectos.h"
#include "engine/ui/TransMusica.h"
#include "game/CatalogoJuego.h"
#include "game/play/BolaTablero.h"
#include "game/play/CatalogoNiveles.h"
#include "game/play/Figuras.h"
#include "game/play/GestorTutoriales.h"
#include "game/play/Maldicion.h"
#include "game/play/herramientas/HerramientaAsistenciaVisual.h"
#include "game/play/herramientas/HerramientaAtaques.h"
#include "game/play/herramientas/HerramientaBonuses.h"
#include "game/play/herramientas/HerramientaCarteles.h"
#include "game/play/herramientas/HerramientaCirculoCabalistico.h"
#include "game/play/herramientas/HerramientaEfectos.h"
#include "game/play/herramientas/HerramientaEstadosCursor.h"
#include "game/play/herramientas/HerramientaEventoSonido.h"
#include "game/play/herramientas/HerramientaMarcadores.h"
#include "game/profiles/GestorDesbloqueos.h"
#include "game/profiles/Marcadores.h"
#include "game/profiles/Perfiles.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"

#include <algorithm>
#include <cmath>
#include <strings.h>


namespace {

// The screen covers the whole 1024 by 768 board.
constexpr Rectangulo kRect{0.0f, 0.0f, 1024.0f, 768.0f};
constexpr const char* kNombre = "MenuJuego";
// The board's centre, where the background is drawn and tested by TapaCampo.
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;

// The two buttons of play: pause in the corner, and the second one (undo)
// above it in the story and the concentration mode.
constexpr const char* kSonidoFoco = juego::sonido::SELECCIONAR_BOTON;
constexpr const char* kSonidoPulsar = juego::sonido::PULSAR_BOTON_POSITIVO;
// One button's id, position, label code and widget name.
struct FilaBoton {
    int iId;
    float x, y;
    const char* szTexto;
    const char* szNombre;
};
// Pause sits in the lower right corner; the second button sits 70 pixels above it.
constexpr FilaBoton kBotonPausa{CMenuJuego::kIdPausa, 950.0f, 720.0f, juego::texto::MJ00, juego::widget::JUEGO_PAUSA};
constexpr FilaBoton kBotonAyuda{CMenuJuego::kIdAyuda, 950.0f, 650.0f, juego::texto::MJ01, juego::widget::JUEGO_AYUDA};
constexpr int kFlagsBoton = CBotonTazmo::ESTRECHO | CBotonTazmo::BAJO;
constexpr const char* kNombreMensaje = juego::widget::JUEGO_MENSAJE;
// Every message this screen shows has this single accept button.
const BotonMensaje kBotonesMensaje[] = {{CodigoFLI(juego::texto::ACEP), -1, true, true}};

// The music transition keeps the level's background track empty: the
// level's own music plays on the menus' channel.
constexpr const char* kPistaTransicion = "";
constexpr const char* kCanalMusica = "CANAL_MUSICA_ODL";
// A positive value in the preferences under this key turns on the high-contrast pieces when a
// level starts.
constexpr const char* kClaveAltoContraste = "ALTOCONTRASTE";

// The events of the pause menu.
constexpr int kEventoAbandonar = 17;
constexpr int kEventoReiniciar = 18;

} // namespace

// The packages the play screen loads, in its member order.
const CMenuJuego::FilaPaquete CMenuJuego::kPaquetes[kNumPaquetes] = {
    {&CMenuJuego::m_SPMOscurecer, juego::paquete::OSCURECER},
    {&CMenuJuego::m_SPMObjetos, juego::paquete::OBJETOS_MAIDA},
    {&CMenuJuego::m_SPMResumenFinal, juego::paquete::RESUMEN_FINAL},
    {&CMenuJuego::m_SPMLineas, juego::paquete::SEL_LIN_MAIDA},
    {&CMenuJuego::m_SPMAroTexto, juego::paquete::ARO_DE_TEXTO},
    {&CMenuJuego::m_SPMSelloRango, juego::paquete::RANGO_SELLO},
    {&CMenuJuego::m_SPMMiniTitulo, juego::paquete::MINI_TITULO_INGAME},
    {&CMenuJuego::m_SPMCruz, juego::paquete::CRUZ_SOLAR},
    {&CMenuJuego::m_SPMHumo, juego::paquete::HUMO_MALDICIONES},
};

namespace {

// The sound slots, in the order of SonidoJuego.
constexpr std::array<const char*, CMenuJuego::kNumSonidos> kSonidos = {
    juego::sonido::COGER_DIAMANTE,
    juego::sonido::COGER_ESQUIRLA,
    juego::sonido::SOLTAR_DIAMANTE,
    juego::sonido::FINALIZAR_JUGADA,
    juego::sonido::DESHADECER_JUGADA,
    juego::sonido::DIAMANTES_TRASCIENDEN,
    juego::sonido::ESQUIRLAS_TRASCIENDEN,
    juego::sonido::ESQUIRLA_CORRECTA,
    juego::sonido::TOCA_COLOR_0,
    juego::sonido::TOCA_COLOR_1,
    juego::sonido::TOCA_COLOR_2,
    juego::sonido::TOCA_COLOR_3,
    juego::sonido::TOCA_COLOR_4,
    juego::sonido::TOCA_COLOR_5,
    juego::sonido::TOCA_COLOR_6,
    juego::sonido::TOCA_COLOR_7,
    juego::sonido::ESQUIRLAS_POR_LINEA_01,
    juego::sonido::ESQUIRLAS_POR_LINEA_02,
    juego::sonido::ESQUIRLAS_POR_LINEA_03,
    juego::sonido::ESQUIRLAS_POR_LINEA_04,
    juego::sonido::ESQUIRLAS_POR_LINEA_05,
    juego::sonido::ESQUIRLAS_POR_LINEA_06,
    juego::sonido::ESQUIRLAS_POR_LINEA_07,
    juego::sonido::ESQUIRLAS_POR_LINEA_08,
    juego::sonido::ESQUIRLAS_POR_LINEA_09,
    juego::sonido::ESQUIRLAS_POR_LINEA_10,
    juego::sonido::MAS_ESQUIRLAS_POR_LINEA,
    juego::sonido::ESQUIRLAS_MAX_POR_LINEA_03,
    juego::sonido::ESQUIRLAS_MAX_POR_LINEA_04,
    juego::sonido::ESQUIRLAS_MAX_POR_LINEA_05,
    juego::sonido::ESQUIRLAS_MAX_POR_LINEA_06,
    juego::sonido::ESQUIRLAS_MAX_POR_LINEA_07,
    juego::sonido::ESQUIRLAS_MAX_POR_LINEA_08,
    juego::sonido::ESQUIRLAS_MAX_POR_LINEA_09,
    juego::sonido::ESQUIRLAS_MAX_POR_LINEA_10,
    juego::sonido::MAS_ESQUIRLAS_MAX_POR_LINEA,
    juego::sonido::TIEMPO_AGOTADO,
};

// Banners and fanfares by meaning.
enum {
    BANNER_DIAMANTES = 0,
    BANNER_TRAZADO = 1,
    BANNER_TIEMPO = 3,
    BANNER_VICTORIA = 4,
    BANNER_DERROTA = 5,
    BANNER_CONCENTRAR = 6,
};
enum {
    FANFARRIA_TRAZADO = 0,
    FANFARRIA_SELLO = 1,
    FANFARRIA_DIAMANTES = 2,
    FANFARRIA_ENERGIA = 3,
    FANFARRIA_FIN = 4,
    FANFARRIA_CAPITULO = 5,
    FANFARRIA_ETAPA = 6,
};
// The moods the markers tool shows when a curse touches the pointer (bad) and on victory (good).
enum { ANIMO_MALO = ANIMO_TRISTEZA, ANIMO_BUENO = ANIMO_EUFORIA };
// The hints at a level's start: REC0 for chapter 2's first stages, once a
// run, at these story progresses; REC1 until the first undo.
constexpr int kGrupoRec0 = 1;
constexpr int kProgresoRec0A = 3, kProgresoRec0B = 4;
// This is kept at file scope, so REC0 shows once per program run, across levels and restarts.
bool g_bRec0Mostrado = false;
// This marker is unlocked once the player has used undo; after that, REC1 no longer shows.
constexpr int kMarcadorUsadoDeshacer = MARCADOR_PRIMER_AVISO + 3;
// Fireworks every ten steps over the middle of the board.
constexpr int kPasosFuegos = 10;
// Fireworks fall at random points inside this rectangle, away from the board's edges.
constexpr float kFuegosX0 = 200.0f, kFuegosX1 = 824.0f, kFuegosY0 = 250.0f, kFuegosY1 = 518.0f;
// A figure change waits at least this many steps even when the board empties sooner.
constexpr int kPasosCambioFigura = 15;
constexpr int kPasosEsperaSello = 120;
// Best plays are saved only for groups 0 to 12.
constexpr int kGruposConMejorJugada = 13;

// This is null when no profile is active, so every caller checks it.
RegistroPerfil* Perfil() { return PerfilActualJuego(); }

void Desbloquea(const char* szMarcador)
{
    if (CGestorDesbloqueos* g = GestorDesbloqueosJuego()) g->Desbloquea(szMarcador, false);
}

// The result is false when there is no package manager, when the package isn't found, or when the
// copy fails.
bool CopiaPaquete(CSPM& destino, const char* szRuta)
{
    CSPM* pOrigen = g_pGestorSPMs ? g_pGestorSPMs->GetSPM(szRuta) : nullptr;
    return pOrigen && destino.Copia(pOrigen);
}

// Deleting and nulling together let LiberaHerramientas run twice, once from LiberaNivel and again
// from the destructor, without a double delete.
template <class T>
void Borra(T*& p)
{
    delete p;
    p = nullptr;
}

} // namespace

CMenuJuego::CMenuJuego() { InicializaCampos(); }

CMenuJuego::~CMenuJuego()
{
    // The extra modes' screens release their own part first.
    CMenuJuego::LiberaNivel();
}

void CMenuJuego::InicializaCampos()
{
    // The value -1 marks a slot with no sound, which TocaSonido skips.
    m_aiSonidos.fill(-1);
    m_iResultado = RESULTADO_NINGUNO;
    m_iResultadoGuardado = RESULTADO_NINGUNO;
}

// ---- Decisions ----

std::string CMenuJuego::RutaFondo(const std::string& sFondo) { return RutaFondoJuego(sFondo); }

// The result is -1 when no hint applies. For example, in the story at group 1, part 0 and progress
// 3, with REC0 not yet shown, the result is REC0. In the concentration mode at group 2, part 1,
// before any undo, it is REC1. Group 0, part 0 never gets REC1.
int CMenuJuego::HintInicio(int iModo, int iGrupo, int iParte, bool bRec0Mostrado, int iProgreso,
                           bool bUsadoDeshacer)
{
    if (iModo != MODO_HISTORIA && iModo != MODO_SOLO_CONCENTRAR) return -1;
    if (iModo == MODO_HISTORIA && iGrupo == kGrupoRec0 && (iParte == 0 || iParte == 1) && !bRec0Mostrado &&
        (iProgreso == kProgresoRec0A || iProgreso == kProgresoRec0B))
        return CodigoFLI(juego::texto::REC0);
    if (!(iGrupo == 0 && iParte == 0) && !bUsadoDeshacer) return CodigoFLI(juego::texto::REC1);
    return -1;
}

bool CMenuJuego::TiempoAgotado(int iFase, int iLimite, int iTiempoUsado, bool bTieneLimite)
{
    // Only while the clock runs, and a limit of 0 or less is none.
    const bool bReloj = iFase == FASE_DIAMANTES || iFase == FASE_TRAZADO;
    // For example, with a limit of 1800 and 1800 steps used during diamonds or tracing, time has
    // run out. The same count in any other phase does not end the level.
    return bReloj && bTieneLimite && iLimite > 0 && iTiempoUsado >= iLimite;
}

bool CMenuJuego::DevuelveTiempoEnFase(int iFase)
{
    // Every phase numbered from FASE_VICTORIA up also counts as no.
    return iFase != FASE_SELLO_COMPLETADO && iFase != FASE_ESPERA_FIN && iFase < FASE_VICTORIA;
}

bool CMenuJuego::GuardaMejorJugadaPermitida(int iGrupo, int iPar, int iUsadas)
{
    // For example, with a par of 5, using 5 lines saves the play and using 6 does not. A negative
    // par or a group outside 0..12 never saves.
    return iGrupo >= 0 && iGrupo < kGruposConMejorJugada && iPar >= 0 && iUsadas <= iPar;
}

// ---- Life ----

void CMenuJuego::ReiniciaEstado()
{
    // Plays are freed before the list pointers are cleared, while the pieces they refer to still
    // exist.
    LiberaJugadas();
    m_pListaActual = m_pListaSiguiente = nullptr;
    m_iNumPiezasDiamantes = m_iNumEsquirlas = 0;
    m_TransformacionDiamantes = m_TransformacionEsquirlas = TransformacionFigura{};
    m_iFase = FASE_INICIO;
    m_iPasosFase = 0;
    m_bPrimeraFigura = true;
    m_Nivel.Inicializa();
    m_bUltimaDeCapitulo = m_bMensajeVictoria = false;
    m_iColorSeleccionado = -1;
    // The value -2 never equals a selection, so the first Actualiza pushes the selected colour to
    // every piece.
    m_iColorDado = -2;
    // The value -1 here is passed to the markers tool as the picked-piece count until play sets
    // it.
    m_iDiamantesCogidos = -1;
    m_iMaximoLinea = kMaximoLineaInicial;
    m_iInicioLinea = -1;
    m_iUltimaEsquirla = -1;
    m_Rush = DatosRush{};
    m_iObjetivo = 0;
    m_iEsquirlasTrazadas = m_iEsquirlasRush = 0;
    m_iPuntuacion = m_iCrucesLinea = m_iMovimientosLinea = m_iMovimientosTotal = m_iLineasUsadas = 0;
    m_iEsperaMaxima = m_iPasosDesdeEsquirla = 0;
    m_pSobrevolada = nullptr;
    m_bJugadaNueva = m_bLineaCompleta = m_bLineaCompletaAntes = m_bPiezaSaliendo = false;
    m_iPasosCambioLinea = 0;
    m_iPasosJugados = m_iTiempoUsado = m_iPasosTrazado = 0;
    m_fScroll = m_fGiro = 0.0f;
    m_bPausado = m_bObjetivoTutorialPendiente = m_bHintMostrado = false;
    m_pListaGuia = nullptr;
    m_fNivelGuia = m_fPasoGuia = 0.0f;
    // Both results are cleared, so a restart does not carry the previous outcome over.
    m_iResultado = m_iResultadoGuardado = RESULTADO_NINGUNO;
    m_bGanadaAntesDeReiniciar = false;
    m_iPasosPulsacionPendiente = 0;
    for (std::string& s : m_asImagenes) s.clear();
    m_UltimoResumen.Inicializa();
}

// Each tool is loaded with this screen and with m_Nivel itself, the copy whose FONDO IniciaNivel
// has rewritten, so tools and screen read the same record. The method returns true in every case,
// and IniciaNivel ignores its result.
bool CMenuJuego::CreaHerramientas()
{
    RegistroNivel* n = &m_Nivel;
    m_pAtaques = new CHerramientaAtaques;
    m_pAtaques->Carga(this, n);
    m_pCarteles = new CHerramientaCarteles;
    m_pCarteles->Carga(this, n);
    m_pCirculo = new CHerramientaCirculoCabalistico;
    m_pCirculo->Carga(this, n);
    m_pCirculo->PonObjetivo(m_Nivel.PUNTUACIONOBJETIVO);
    m_pEstadosCursor = new CHerramientaEstadosCursor;
    m_pEstadosCursor->Carga(this, n);
    m_pEfectos = new CHerramientaEfectos;
    m_pEfectos->Carga(this, n);
    m_pBonuses = new CHerramientaBonuses;
    m_pBonuses->Carga(this, n);
    m_pEventoSonido = new CHerramientaEventoSonido;
    m_pEventoSonido->Carga(this, n);
    m_pMarcadores = new CHerramientaMarcadores;
    m_pMarcadores->Carga(this, n);
    m_pAsistencia = new CHerramientaAsistenciaVisual;
    m_pAsistencia->Carga(this, n);
    m_pBotonContinuar = new CBotonTazmo;
    m_pBotonReiniciar = new CBotonTazmo;
    m_pResumen = new CHerramientaResumen;
    // The summary tool shows the continue and restart buttons, but this screen creates them and
    // deletes them in LiberaHerramientas.
    m_pResumen->Carga(this, n, m_pBotonContinuar, m_pBotonReiniciar);
    return true;
}

bool CMenuJuego::IniciaNivel(const RegistroNivel& nivel, bool bUltimaDeCapitulo, bool bMensajeVictoria)
{
    // The argument may be this screen's own copy (a restart): keep it first.
    const RegistroNivel copia = nivel;
    // Releasing comes before the reset, because LiberaNivel frees the lists and plays that the
    // reset points away from.
    LiberaNivel();
    ReiniciaEstado();
    // This copy is what ReiniciaNivel starts again from.
    m_NivelArgumento = copia;
    m_bUltimaDeCapitulo = bUltimaDeCapitulo;
    m_bMensajeVictoria = bMensajeVictoria;
    // From here play counts as running, which HijoQueRetiene uses to decide which children hold
    // the screen.
    m_iResultado = m_iResultadoGuardado = RESULTADO_EN_JUEGO;

    if (!CMenuObj::Inicia(-1, kNombre, kRect, -1)) return false;
    m_Nivel = copia;
    // A background drawn by chance is drawn once, into the record, so that
    // every tool shows the same one.
    m_sFondo = RutaFondo(m_Nivel.FONDO);
    m_Nivel.FONDO = m_sFondo;

    // The tools exist before tutorials and figures are loaded, and they stay when a later step
    // fails, until LiberaHerramientas below.
    CreaHerramientas();

    bool bOk = true;
    m_pTutoriales = new CGestorTutoriales;
    bOk = m_pTutoriales->Carga(this, &m_Nivel);
    // An active tutorial brings its own pieces, so the level's diamonds and seal are loaded only
    // without one.
    if (bOk && !m_pTutoriales->Activo()) {
        // A failed diamond figure keeps the default transformation and does not stop the level;
        // only the seal below is required.
        if (CreaFiguraTrazado(m_ListaDiamantes, m_Nivel.TAPIZ, m_Nivel)) m_TransformacionDiamantes = g_TransformacionCarga;
        m_iNumPiezasDiamantes = m_ListaDiamantes.m_iNumElementos;
        // A seal the level names must be there: a level that cannot show it
        // does not start.
        if (!m_Nivel.FIGURA.empty()) {
            bOk = CargaTapiz(m_ListaEsquirlas, m_Nivel.FIGURA.c_str(), m_Nivel);
            if (bOk) m_TransformacionEsquirlas = g_TransformacionCarga;
        }
    }

    // An empty background path is allowed and skips the sprite.
    if (bOk && g_pSistema2D && !m_sFondo.empty()) {
        m_pFondo = g_pSistema2D->CreaSpriteFitxer(m_sFondo.c_str(), -1.0f, -1.0f, -1.0f, -1.0f, kCentroX, kCentroY,
                                                  false, true);
        bOk = m_pFondo != nullptr;
    }

    // Each later step runs only while all earlier ones succeeded, so the first failure skips the
    // rest.
    if (bOk) {
        m_pTransMusica = new CTransMusica;
        bOk = m_pTransMusica->Inicia(kPistaTransicion);
    }
    if (bOk) {
        m_pMensaje = new CMsgBoxTazmo;
        // The box is made once here with REC1 and later started again with other texts by
        // MuestraMensaje.
        bOk = m_pMensaje->Inicia(false, nullptr, CodigoFLI(juego::texto::REC1), 1, kBotonesMensaje,
                                 CMsgBoxTazmo::AJUSTA_TEXTO, kIdMensaje, kNombreMensaje);
    }
    for (const FilaPaquete& f : kPaquetes)
        if (bOk) bOk = CopiaPaquete(this->*f.pMiembro, f.szRuta);

    // The button is stored before Inicia runs, so LiberaHerramientas deletes it even when Inicia
    // fails.
    auto boton = [&](CBotonTazmo*& p, const FilaBoton& f) {
        p = new CBotonTazmo;
        return p->Inicia(kSonidoFoco, kSonidoPulsar, f.x, f.y, CodigoFLI(f.szTexto), CodigoFLI(juego::texto::BLOQ), -1,
                         -1, kFlagsBoton, f.iId, f.szNombre);
    };
    if (bOk) bOk = boton(m_pBotonPausa, kBotonPausa);
    if (bOk) bOk = boton(m_pBotonAyuda, kBotonAyuda);
    // On any failure the tools, lists, packages and buttons go, and the base menu is released.
    // m_bCreado stays false, so Actualiza and Dibuja do nothing.
    if (!bOk) {
        LiberaHerramientas();
        CMenuObj::LiberaSiIniciado();
        return false;
    }

    for (size_t i = 0; i < kSonidos.size(); ++i)
        m_aiSonidos[i] = g_pGestorSonido ? g_pGestorSonido->BuscaRanuraSonido(kSonidos[i]) : -1;

    // The help button is a child only in the story and concentration modes; its undo is handled
    // only during diamonds.
    AnadeHijo(false, m_pBotonPausa, false, false);
    m_bCreado = true;
    if (m_Nivel.MODOJUEGO == MODO_HISTORIA || m_Nivel.MODOJUEGO == MODO_SOLO_CONCENTRAR)
        AnadeHijo(false, m_pBotonAyuda, false, false);
    AnadeHijo(false, m_pTransMusica, false, false);
    AnadeHijo(false, m_pTutoriales, false, false);

    RegistroPerfil* pPerfil = Perfil();
    // The longest line comes from the profile's difficulty block, with the initial value when no
    // profile is active.
    m_iMaximoLinea = pPerfil ? pPerfil->Bloque().m_aiDatos[BloqueDificultad::LINEA_MAXIMA] : LINEA_MAXIMA_INICIAL;
    m_iObjetivo = m_Nivel.PUNTUACIONOBJETIVO;
    if (m_pTutoriales->Activo()) {
        m_iMaximoLinea = m_pTutoriales->LineaMaxima();
        m_iObjetivo = m_pTutoriales->PuntuacionObjetivo();
    } else if (m_Nivel.RUSHDESELLOS) {
        m_pListaActual = &m_ListaEsquirlas;
        m_iNumEsquirlas = m_ListaEsquirlas.m_iNumElementos;
        std::vector<int> colores;
        for (NodoLista* p = m_ListaEsquirlas.m_pCabeza; p; p = p->m_pSiguiente)
            colores.push_back(static_cast<CBolaTablero*>(p->m_pItem)->Color());
        m_Rush = PreparaSellosRush(colores);
        // The transformation is static and shared by every piece, so it is set to match whichever
        // list is shown.
        CBolaTablero::s_Transformacion = m_TransformacionEsquirlas;
    } else {
        m_pListaActual = &m_ListaDiamantes;
        CBolaTablero::s_Transformacion = m_TransformacionDiamantes;
    }

    // The level's music plays on the menus' channel, per the transition note above.
    if (g_pGestorSonido && !m_Nivel.RANURAMUSICA.empty())
        g_pGestorSonido->TocaRanuraMusica(m_Nivel.RANURAMUSICA.c_str(), kCanalMusica, -1);
    if (CMultiPreferencias* m = Navegacion() ? Navegacion()->Almacen() : nullptr)
        CBolaTablero::s_bAltoContraste = m->LeeEntero(kClaveAltoContraste) > 0;
    return m_bCreado;
}

// Passing the screen's own stored record is safe, because IniciaNivel copies its argument before
// releasing anything.
void CMenuJuego::ReiniciaNivel() { IniciaNivel(m_NivelArgumento, m_bUltimaDeCapitulo, m_bMensajeVictoria); }

void CMenuJuego::LiberaNivel()
{
    // A screen that was never built or started has only its tools to release.
    if (!m_bCreado && !m_bIniciado) {
        LiberaHerramientas();
        return;
    }
    LiberaSiIniciado();
    LiberaHerramientas();
    m_bCreado = false;
}

void CMenuJuego::LiberaHerramientas()
{
    Borra(m_pAtaques);
    Borra(m_pCarteles);
    Borra(m_pCirculo);
    Borra(m_pEstadosCursor);
    Borra(m_pEfectos);
    Borra(m_pBonuses);
    Borra(m_pEventoSonido);
    Borra(m_pMarcadores);
    Borra(m_pResumen);
    Borra(m_pAsistencia);
    // The packages are released the same way they were copied, through the member table.
    for (const FilaPaquete& f : kPaquetes) (this->*f.pMiembro).Libera();
    if (m_pFondo && g_pSistema2D) g_pSistema2D->AlliberaSprite(m_pFondo, false);
    m_pFondo = nullptr;
    Borra(m_pBotonPausa);
    Borra(m_pBotonAyuda);
    Borra(m_pBotonContinuar);
    Borra(m_pBotonReiniciar);
    Borra(m_pTransMusica);
    Borra(m_pMensaje);
    LiberaJugadas();
    m_pListaActual = m_pListaSiguiente = nullptr;
    BorraPiezas(m_ListaDiamantes);
    BorraPiezas(m_ListaEsquirlas);
    // The guide points into the manager's lists: it goes with them.
    m_pListaGuia = nullptr;
    m_fNivelGuia = m_fPasoGuia = 0.0f;
    Borra(m_pTutoriales);
}

void CMenuJuego::CargaRecursos()
{
    // The base menu's resources come first, then this screen's sprite, packages, tools, pieces and
    // sound slots. DescargaRecursos clears the same marks in the same order, so the two must stay
    // paired.
    CMenuObj::CargaRecursos();
    if (m_pFondo && g_pSistema2D) g_pSistema2D->MarcaSpriteEnUs(m_pFondo);
    for (const FilaPaquete& f : kPaquetes) (this->*f.pMiembro).MarcaEnUso();
    if (m_pCarteles) m_pCarteles->CargaRecursos();
    if (m_pAsistencia) m_pAsistencia->CargaRecursos();
    if (m_pEstadosCursor) m_pEstadosCursor->CargaRecursos();
    if (m_pAtaques) m_pAtaques->CargaRecursos();
    if (m_pBonuses) m_pBonuses->CargaRecursos();
    if (m_pMarcadores) m_pMarcadores->CargaRecursos();
    if (m_pResumen) m_pResumen->CargaRecursos();
    if (m_pCirculo) m_pCirculo->CargaRecursos();
    if (m_pEfectos) m_pEfectos->CargaRecursos();
    // Both lists are marked, not just the current one, because play switches between them without
    // reloading.
    for (CLista* l : {&m_ListaDiamantes, &m_ListaEsquirlas})
        for (NodoLista* p = l->m_pCabeza; p; p = p->m_pSiguiente) static_cast<CBolaTablero*>(p->m_pItem)->CargaRecursos();
    if (g_pGestorSonido)
        for (int i : m_aiSonidos)
            if (i >= 0) g_pGestorSonido->MarcaRanuraSonidoEnUso(i);
}

void CMenuJuego::DescargaRecursos()
{
    CMenuObj::DescargaRecursos();
    if (m_pFondo && g_pSistema2D) g_pSistema2D->DesmarcaSpriteEnUs(m_pFondo);
    for (const FilaPaquete& f : kPaquetes) (this->*f.pMiembro).DesmarcaEnUso();
    if (m_pCarteles) m_pCarteles->DescargaRecursos();
    if (m_pAsistencia) m_pAsistencia->DescargaRecursos();
    if (m_pEstadosCursor) m_pEstadosCursor->DescargaRecursos();
    if (m_pAtaques) m_pAtaques->DescargaRecursos();
    if (m_pBonuses) m_pBonuses->DescargaRecursos();
    if (m_pMarcadores) m_pMarcadores->DescargaRecursos();
    if (m_pResumen) m_pResumen->DescargaRecursos();
    if (m_pCirculo) m_pCirculo->DescargaRecursos();
    if (m_pEfectos) m_pEfectos->DescargaRecursos();
    for (CLista* l : {&m_ListaDiamantes, &m_ListaEsquirlas})
        for (NodoLista* p = l->m_pCabeza; p; p = p->m_pSiguiente)
            static_cast<CBolaTablero*>(p->m_pItem)->DescargaRecursos();
    if (g_pGestorSonido)
        for (int i : m_aiSonidos)
            if (i >= 0) g_pGestorSonido->DesmarcaRanuraSonidoEnUso(i);
}

void CMenuJuego::IniciaTransicion(bool bEntrada)
{
    // Entering the screen clears the cached effects before the base transition starts.
    if (bEntrada && g_pSistemaCacheEfectos) g_pSistemaCacheEfectos->LimpiaTodo();
    CMenuObj::IniciaTransicion(bEntrada);
}

bool CMenuJuego::EnTransicion() { return HijoQueRetiene([](CMenuObj* h) { return h->EnTransicion(); }); }

bool CMenuJuego::EntradaBloqueada() { return HijoQueRetiene([](CMenuObj* h) { return h->EntradaBloqueada(); }); }

bool CMenuJuego::HijoQueRetiene(bool (*retiene)(CMenuObj*))
{
    // Leaving the screen, or with its result published, every child counts:
    // the screen closes only once they all have.
    const bool bJuegoSigue = m_bCreado && !m_bPausado && m_iResultado == RESULTADO_EN_JUEGO;
    for (const NodoLista* n = m_lHijos.m_pCabeza; n; n = n->m_pSiguiente) {
        auto* h = static_cast<CMenuObj*>(n->m_pItem);
        if (bJuegoSigue && h->Padre() != this) continue;
        if (retiene(h)) return true;
    }
    return false;
}

void CMenuJuego::PonEnfocado(bool bEnfocado)
{
    CMenuObj::PonEnfocado(bEnfocado);
    // The in-game pointer replaces the core's while play has the focus.
    if (g_pAplicacion && !m_bPausado) g_pAplicacion->PonDibujaCursores(!bEnfocado);
}

// ---- Small helpers ----

void CMenuJuego::TocaSonido(int iRanura)
{
    // Out-of-range slots, slots whose sound wasn't found and a missing manager are all ignored.
    if (iRanura < 0 || iRanura >= kNumSonidos || !g_pGestorSonido) return;
    const int i = m_aiSonidos[static_cast<size_t>(iRanura)];
    if (i >= 0) g_pGestorSonido->TocaRanuraSonido(i, true);
}

void CMenuJuego::PonFase(int iFase)
{
    // The phase's step counter restarts with each phase. The few places that set m_iFase directly
    // keep or reset it themselves.
    m_iFase = iFase;
    m_iPasosFase = 0;
}

bool CMenuJuego::Asentada() const
{
    // No list counts as settled, so waits on an empty board finish.
    if (!m_pListaActual) return true;
    for (NodoLista* p = m_pListaActual->m_pCabeza; p; p = p->m_pSiguiente) {
        const int e = static_cast<CBolaTablero*>(p->m_pItem)->Estado();
        // Only pieces being picked up or put down hold the board.
        if (e == BOLA_COGIENDO || e == BOLA_SOLTANDO) return false;
    }
    return true;
}

bool CMenuJuego::Vacia() const
{
    // Every piece must have disappeared; a board with no list counts as empty.
    if (!m_pListaActual) return true;
    for (NodoLista* p = m_pListaActual->m_pCabeza; p; p = p->m_pSiguiente)
        if (!static_cast<CBolaTablero*>(p->m_pItem)->HaDesaparecido()) return false;
    return true;
}

void CMenuJuego::MuestraMensaje(const char* szCodigo)
{
    if (!m_pMensaje) return;
    // A shown box is taken off first, so starting it again with new text doesn't add it twice.
    if (m_pMensaje->Padre() == this) QuitaHijo(false, m_pMensaje);
    if (!m_pMensaje->Inicia(false, nullptr, CodigoFLI(szCodigo), 1, kBotonesMensaje, CMsgBoxTazmo::AJUSTA_TEXTO,
                            kIdMensaje, kNombreMensaje))
        return;
    // The value -1 means no answer yet. Actualiza and the final-message phase wait for it to
    // change.
    m_pMensaje->m_iResultado = -1;
    AnadeHijo(true, m_pMensaje, false, false);
    m_bHintMostrado = true;
}

void CMenuJuego::Fuegos()
{
    // Phase steps are counted before this is called, so the fireworks come on the 10th, 20th and
    // later steps of the phase.
    if (m_iPasosFase % kPasosFuegos != 0 || !m_pEfectos) return;
    m_pEfectos->Fuegos(RealAleatorio(kFuegosX0, kFuegosX1), RealAleatorio(kFuegosY0, kFuegosY1));
}

void CMenuJuego::DesbloqueaMarcadorNivel()
{
    if (m_Nivel.m_iMarcadorAlGanar != MARCADOR_NINGUNO) Desbloquea(NombreMarcador(m_Nivel.m_iMarcadorAlGanar));
}

// ---- Phases ----

void CMenuJuego::MuestraInicio()
{
    // A tutorial skips the opening summary and goes straight to diamonds.
    if (m_pTutoriales && m_pTutoriales->Activo()) {
        m_bPrimeraFigura = false;
        PonFase(FASE_DIAMANTES);
    } else {
        PreparaResumenInicial();
        PonFase(FASE_RESUMEN_INICIAL);
    }
    RegistroPerfil* pPerfil = Perfil();
    // Story progress is read for the profile's current difficulty, or 0 without a profile.
    const int iProgreso = pPerfil ? pPerfil->ProgresoHistoria(pPerfil->m_iDificultad) : 0;
    const bool bUsado = pPerfil && pPerfil->EstaDesbloqueado(NombreMarcador(kMarcadorUsadoDeshacer));
    const int iHint = HintInicio(m_Nivel.MODOJUEGO, m_Nivel.m_iGrupo, m_Nivel.m_iParte, g_bRec0Mostrado,
                                 iProgreso, bUsado);
    if (iHint == CodigoFLI(juego::texto::REC0)) {
        // REC0 is remembered before it shows, so a restart in the same run doesn't show it again.
        g_bRec0Mostrado = true;
        MuestraMensaje(juego::texto::REC0);
    } else if (iHint == CodigoFLI(juego::texto::REC1)) {
        MuestraMensaje(juego::texto::REC1);
    }
}

void CMenuJuego::EmpiezaJuego()
{
    // Rush levels, and levels that start in tracing, skip the diamond phase and its banner.
    const bool bTrazado = m_Nivel.RUSHDESELLOS || EmpiezaEnTrazado();
    // The phase first: the pieces take their colours by it.
    PonFase(bTrazado ? FASE_TRAZADO : FASE_DIAMANTES);
    if (!bTrazado && m_pCarteles) {
        // The seals-only mode shows the tracing banner, the attacks mode the concentration banner,
        // and every other mode the diamonds banner.
        const int iBanner = m_Nivel.MODOJUEGO == MODO_SOLO_SELLOS     ? BANNER_TRAZADO
                            : m_Nivel.MODOJUEGO == MODO_SOLO_ATAQUES ? BANNER_CONCENTRAR
                                                                     : BANNER_DIAMANTES;
        m_pCarteles->Muestra(iBanner, kPasosBanner);
        if (m_pEventoSonido) m_pEventoSonido->TocaFanfarria(FANFARRIA_DIAMANTES);
        m_bPrimeraFigura = false;  // one banner and one fanfare
    }
    PreparaFigura();
    if (m_pResumen) m_pResumen->Oculta();
}

void CMenuJuego::Finaliza()
{
    if (m_pResumen) m_pResumen->Oculta();
    PonFase(FASE_TERMINADA);
    // The stored outcome is published only now, when the player leaves the final summary.
    m_iResultado = m_iResultadoGuardado;
    RegistraVictoria();
}

void CMenuJuego::RegistraVictoria()
{
    // Only story victories unlock anything here.
    if (m_Nivel.MODOJUEGO != MODO_HISTORIA || m_iResultadoGuardado != RESULTADO_VICTORIA) return;
    DesbloqueaFigura(m_Nivel.FIGURA.c_str());
    RegistroPerfil* pPerfil = Perfil();
    // The last stage of a chapter unlocks that chapter's marker, offset by its group, if it isn't
    // unlocked already.
    if (m_bUltimaDeCapitulo && m_Nivel.m_iGrupo >= 0 && m_Nivel.m_iGrupo < NUM_CAPITULOS_HISTORIA && pPerfil) {
        const char* szCapitulo = NombreMarcador(MARCADOR_PRIMER_CAPITULO + m_Nivel.m_iGrupo);
        if (!pPerfil->EstaDesbloqueado(szCapitulo)) Desbloquea(szCapitulo);
    }
}

void CMenuJuego::TerminaNivel()
{
    LiberaJugadas();
    ReiniciaSeleccion(true);
    PonFase(FASE_VICTORIA);
    // Without a list no pieces are updated or drawn while the victory plays.
    m_pListaActual = nullptr;
    if (m_pCarteles) m_pCarteles->Muestra(BANNER_VICTORIA, kPasosFinal);
    if (m_pMarcadores) m_pMarcadores->PonAnimo(ANIMO_VICTORIA);
    if (m_pEventoSonido) m_pEventoSonido->TocaFanfarria(m_bUltimaDeCapitulo ? FANFARRIA_CAPITULO : FANFARRIA_ETAPA);
    if (m_pEstadosCursor) m_pEstadosCursor->LimpiaEstados();
}

void CMenuJuego::Derrota(float fEnergia)
{
    if (m_pTutoriales && m_pTutoriales->Activo()) return;
    // Only while the diamonds are played: a defeat arriving during the
    // victory's steps would take the victory away.
    if (m_iFase != FASE_DIAMANTES || fEnergia > 0.0f) return;
    PonFase(FASE_DERROTA);
    if (m_pCarteles) m_pCarteles->Muestra(BANNER_DERROTA, kPasosBanner);
    if (m_pEventoSonido) m_pEventoSonido->TocaFanfarria(FANFARRIA_FIN);
    if (m_pMarcadores) m_pMarcadores->PonAnimo(ANIMO_DERROTA);
    if (m_pEstadosCursor) m_pEstadosCursor->LimpiaEstados();
}

bool CMenuJuego::ConcentraEnergia()
{
    PonFase(FASE_CONCENTRA_ENERGIA);
    if (m_pEventoSonido) m_pEventoSonido->TocaFanfarria(FANFARRIA_ENERGIA);
    return true;
}

bool CMenuJuego::CompletaSello()
{
    PonFase(FASE_SELLO_COMPLETADO);
    if (m_pEventoSonido) m_pEventoSonido->TocaFanfarria(FANFARRIA_SELLO);
    return true;
}

void CMenuJuego::DesvaneceFigura()
{
    if (!m_pListaActual) return;
    // Each piece fades with a burst of effects where it stands.
    for (NodoLista* p = m_pListaActual->m_pCabeza; p; p = p->m_pSiguiente) {
        auto* b = static_cast<CBolaTablero*>(p->m_pItem);
        b->Desvanece();
        if (m_pEfectos) m_pEfectos->Estallido(b->PosicionX(), b->PosicionY());
    }
}

bool CMenuJuego::CompletaRushDeSellos()
{
    DesvaneceFigura();
    // The rush's end waits like a completed seal, so ActualizaFase ends the level after the wait.
    PonFase(FASE_ESPERA_FIN);
    return true;
}

void CMenuJuego::EntraEnTrazado()
{
    if (m_pAsistencia) m_pAsistencia->Desactiva();
    // A tutorial sets its own lists, so only without one does the shown list change here.
    if (!m_pTutoriales || !m_pTutoriales->Activo()) {
        // A queued list comes first. On a rush level, its colours rebuild the rush sequence.
        if (m_pListaSiguiente) {
            m_pListaActual = m_pListaSiguiente;
            if (m_Nivel.RUSHDESELLOS) {
                std::vector<int> colores;
                for (NodoLista* p = m_pListaActual->m_pCabeza; p; p = p->m_pSiguiente)
                    colores.push_back(static_cast<CBolaTablero*>(p->m_pItem)->Color());
                m_Rush = PreparaSellosRush(colores);
            }
        } else {
            m_pListaActual = &m_ListaEsquirlas;
        }
        m_pListaSiguiente = nullptr;
        // The shard count follows whichever list is now shown, and the rush end check compares
        // against it.
        m_iNumEsquirlas = m_pListaActual->m_iNumElementos;
        m_bPrimeraFigura = true;
    }
    m_iMovimientosLinea = 0;
    LiberaJugadas();
    ReiniciaSeleccion(true);
    // Curses on the board fade when the figure changes.
    if (m_pAtaques) m_pAtaques->DesvaneceTodas();
    CBolaTablero::s_Transformacion = m_TransformacionEsquirlas;
    if (m_pCirculo) {
        const char* apsz[5];
        // The circle receives pointers into m_asImagenes, which stay valid until PonImagenes or
        // ReiniciaEstado changes those strings.
        for (size_t i = 0; i < 5; ++i) apsz[i] = m_asImagenes[i].c_str();
        m_pCirculo->PonPendiente(apsz);
    }
    PonFase(FASE_TRAZADO);
}

void CMenuJuego::VuelveADiamantes()
{
    if (m_pAsistencia) m_pAsistencia->Activa();
    m_bPrimeraFigura = true;
    // A queued list wins over the diamond list here too.
    m_pListaActual = m_pListaSiguiente ? m_pListaSiguiente : &m_ListaDiamantes;
    m_pListaSiguiente = nullptr;
    // The score starts again from 0 for the new diamond round.
    m_iPuntuacion = 0;
    m_iMovimientosLinea = 0;
    LiberaJugadas();
    ReiniciaSeleccion(true);
    if (m_pEventoSonido) m_pEventoSonido->TocaFanfarria(FANFARRIA_DIAMANTES);
    if (m_pAtaques) m_pAtaques->DesvaneceTodas();
    CBolaTablero::s_Transformacion = m_TransformacionEsquirlas;
    PonFase(FASE_DIAMANTES);
}

void CMenuJuego::ActualizaContadores()
{
    ++m_iPasosJugados;
    // The level's clock only runs while diamonds or tracing are played, so banners, summaries and
    // changes cost no time.
    if (m_iFase == FASE_DIAMANTES || m_iFase == FASE_TRAZADO) ++m_iTiempoUsado;
    m_fScroll -= 1.0f / 1024.0f;
    // The scroll wraps within 0 to 1 and takes 1024 steps per cycle.
    if (m_fScroll < 0.0f) m_fScroll += 1.0f;
    if (m_bLineaCompleta) ++m_iPasosCambioLinea;
    // The spin angle grows by 2 pi / 1024 a step without wrapping.
    m_fGiro += 2.0f * static_cast<float>(M_PI) / 1024.0f;
    // Tutorials have no time limit.
    if (m_pTutoriales && m_pTutoriales->Activo()) return;
    // Running out of time ends play like a defeat: banner, fanfare, mood and cleared cursor
    // states, plus the timeout sound.
    if (TiempoAgotado(m_iFase, m_Nivel.TIEMPOLIMITE, m_iTiempoUsado, TieneLimiteDeTiempo())) {
        PonFase(FASE_TIEMPO_AGOTADO);
        if (m_pCarteles) m_pCarteles->Muestra(BANNER_TIEMPO, kPasosBanner);
        if (m_pEventoSonido) m_pEventoSonido->TocaFanfarria(FANFARRIA_FIN);
        if (m_pMarcadores) m_pMarcadores->PonAnimo(ANIMO_DERROTA);
        if (m_pEstadosCursor) m_pEstadosCursor->LimpiaEstados();
        TocaSonido(SONIDO_TIEMPO_AGOTADO);
    }
}

void CMenuJuego::ActualizaFase()
{
    const bool bTutorial = m_pTutoriales && m_pTutoriales->Activo();
    switch (m_iFase) {
    // The first step moves to the opening summary, or straight to diamonds under a tutorial.
    case FASE_INICIO: MuestraInicio(); break;
    case FASE_RESUMEN_INICIAL:
    // These phases wait for a button or a scored line to move them on.
    case FASE_DIAMANTES: break;
    case FASE_CONCENTRA_ENERGIA:
    case FASE_CONCENTRA_ENERGIA_BIS:
        ++m_iPasosFase;
        // Once no piece is being picked up or put down, the figure fades, and the change phase
        // waits for it to empty.
        if (Asentada()) {
            const int iSiguiente = m_iFase == FASE_CONCENTRA_ENERGIA ? FASE_CAMBIO_A_TRAZADO : FASE_CAMBIO_A_DIAMANTES;
            PonFase(iSiguiente);
            DesvaneceFigura();
        }
        break;
    case FASE_CAMBIO_A_TRAZADO:
    case FASE_CAMBIO_A_DIAMANTES:
        ++m_iPasosFase;
        // This waits for an empty board and more than 15 steps. Shards or a queued list go on to
        // the next figure; otherwise the level is won. Under a tutorial without either, the phase
        // keeps waiting.
        if (Vacia() && m_iPasosFase > kPasosCambioFigura) {
            if (m_ListaEsquirlas.m_iNumElementos > 0 || m_pListaSiguiente) {
                if (m_iFase == FASE_CAMBIO_A_TRAZADO)
                    EntraEnTrazado();
                else
                    VuelveADiamantes();
            } else if (!bTutorial) {
                TerminaNivel();
            }
        }
        break;
    // Tracing only counts steps; line scoring moves it on.
    case FASE_TRAZADO:
        ++m_iPasosTrazado;
        ++m_iPasosDesdeEsquirla;
        break;
    case FASE_SELLO_COMPLETADO:
        ++m_iPasosFase;
        // Once settled, every piece of the traced plays leaves with a burst. The circle flashes
        // with the colour of the last piece visited, or -1 when there were no plays.
        if (Asentada()) {
            int iColor = -1;
            for (NodoLista* j = m_Jugadas.m_pCabeza; j; j = j->m_pSiguiente)
                for (NodoLista* p = static_cast<JugadaTrazada*>(j->m_pItem)->m_Piezas.m_pCabeza; p; p = p->m_pSiguiente) {
                    auto* b = static_cast<CBolaTablero*>(p->m_pItem);
                    b->Retira();
                    if (m_pEfectos) m_pEfectos->Estallido(b->PosicionX(), b->PosicionY());
                    iColor = b->Color();
                }
            LiberaJugadas();
            if (m_pCirculo) m_pCirculo->Destella(iColor);
            PonFase(FASE_ESPERA_FIN);
        }
        break;
    case FASE_ESPERA_FIN:
        ++m_iPasosFase;
        // More than 120 steps and an empty board end the level. A tutorial goes back to tracing
        // with a fresh selection instead.
        if (Vacia() && m_iPasosFase > kPasosEsperaSello) {
            if (!bTutorial) {
                TerminaNivel();
            } else {
                LiberaJugadas();
                ReiniciaSeleccion(false);
                PonFase(FASE_TRAZADO);
            }
        }
        break;
    case FASE_SELLO_RUSH_COMPLETADO:
        ++m_iPasosFase;
        // Once settled, the rush's traced pieces leave and the counters for the next colour reset.
        if (Asentada()) {
            m_iEsquirlasRush = 0;
            m_iUltimaEsquirla = -1;
            m_iColorSeleccionado = -1;
            // The traced colour leaves for good, so that it cannot be
            // traced again.
            for (NodoLista* j = m_Jugadas.m_pCabeza; j; j = j->m_pSiguiente)
                for (NodoLista* p = static_cast<JugadaTrazada*>(j->m_pItem)->m_Piezas.m_pCabeza; p; p = p->m_pSiguiente)
                    static_cast<CBolaTablero*>(p->m_pItem)->Retira();
            LiberaJugadas();
            PonFase(FASE_ESPERA_RUSH);
        }
        break;
    case FASE_ESPERA_RUSH:
        ++m_iPasosFase;
        if (Asentada() && m_iPasosFase > kPasosEsperaSello) {
            // When every shard has been traced, the rush completes and the break keeps the phase
            // CompletaRushDeSellos set. Otherwise tracing resumes with a fresh step count.
            if (m_iEsquirlasTrazadas >= m_iNumEsquirlas && CompletaRushDeSellos()) break;
            m_iFase = FASE_TRAZADO;
            m_iPasosFase = 0;
        }
        break;
    case FASE_VICTORIA:
        ++m_iPasosFase;
        Fuegos();
        // The count hits kPasosFinal exactly once, so this branch runs once per victory.
        if (m_iPasosFase == kPasosFinal) {
            if (m_bMensajeVictoria) {
                MuestraMensaje(juego::texto::MJ03);
                // Set directly, keeping the step count, so the fireworks continue on the same
                // ten-step beat.
                m_iFase = FASE_MENSAJE_FINAL;
            } else {
                m_iResultadoGuardado = RESULTADO_VICTORIA;
                DesbloqueaMarcadorNivel();
                // A tutorial has no summary and publishes its victory at once.
                if (bTutorial) {
                    m_iResultado = RESULTADO_VICTORIA;
                    m_iPasosFase = 0;
                } else {
                    PreparaResumenFinal();
                    PonFase(FASE_RESUMEN_FINAL);
                }
            }
        }
        break;
    case FASE_TIEMPO_AGOTADO:
    case FASE_DERROTA:
        ++m_iPasosFase;
        // After kPasosFinal steps a defeat or timeout is stored and the final summary opens; the
        // stored result is published when it is left.
        if (m_iPasosFase == kPasosFinal) {
            m_iResultadoGuardado = RESULTADO_DERROTA;
            PreparaResumenFinal();
            PonFase(FASE_RESUMEN_FINAL);
        }
        break;
    case FASE_MENSAJE_FINAL:
        ++m_iPasosFase;
        Fuegos();
        // An answer takes the box away and follows the same victory path as the branch without a
        // message.
        if (m_pMensaje && m_pMensaje->m_iResultado != -1) {
            m_pMensaje->m_iResultado = -1;
            if (m_pMensaje->Padre() == this) QuitaHijo(false, m_pMensaje);
            m_bHintMostrado = false;
            m_iResultadoGuardado = RESULTADO_VICTORIA;
            DesbloqueaMarcadorNivel();
            PreparaResumenFinal();
            PonFase(FASE_RESUMEN_FINAL);
        }
        break;
    case FASE_RESUMEN_FINAL: ++m_iPasosFase; break;
    default: break;
    }
}

void CMenuJuego::Actualiza()
{
    CMenuObj::Actualiza();
    if (!m_bCreado) return;

    // The colour is pushed to the pieces only when it changed since the last push.
    if (m_iColorSeleccionado != m_iColorDado && m_pListaActual) {
        for (NodoLista* p = m_pListaActual->m_pCabeza; p; p = p->m_pSiguiente)
            static_cast<CBolaTablero*>(p->m_pItem)->ColorSeleccionado(m_iColorSeleccionado);
        m_iColorDado = m_iColorSeleccionado;
    }

    // The pointer is read before the cursor tool's own update below, so this step acts on where it
    // stood at the last step; without the tool it is (0, 0).
    const float px = m_pEstadosCursor ? m_pEstadosCursor->PunteroX() : 0.0f;
    const float py = m_pEstadosCursor ? m_pEstadosCursor->PunteroY() : 0.0f;
    if (!m_bPausado) {
        // The tutorial's objective is checked only once no piece is picked up, dropped, dissolving
        // or fading. When it is met, the list is dropped so the board stops.
        if (m_bObjetivoTutorialPendiente && m_pListaActual) {
            bool bQuieta = true;
            for (NodoLista* p = m_pListaActual->m_pCabeza; p && bQuieta; p = p->m_pSiguiente) {
                const int e = static_cast<CBolaTablero*>(p->m_pItem)->Estado();
                bQuieta = e != BOLA_COGIENDO && e != BOLA_SOLTANDO && e != BOLA_DISOLVIENDO && e != BOLA_DESVANECIENDO;
            }
            if (bQuieta) {
                m_bObjetivoTutorialPendiente = false;
                if (m_pTutoriales && m_pTutoriales->CompruebaObjetivo()) m_pListaActual = nullptr;
            }
        }
        if (m_pEstadosCursor) m_pEstadosCursor->Actualiza();
        if (m_bJugadaNueva) {
            m_bJugadaNueva = false;
            // The trail runs from the centre of the previous play to the newest, so it needs at
            // least two plays.
            if (m_Jugadas.m_iNumElementos >= 2 && m_pEfectos) {
                const auto* a = static_cast<JugadaTrazada*>(m_Jugadas.m_pCola->m_pAnterior->m_pItem);
                const auto* b = static_cast<JugadaTrazada*>(m_Jugadas.m_pCola->m_pItem);
                const Punt2D ca = a->Centro(), cb = b->Centro();
                m_pEfectos->Rastro(ca.x, ca.y, cb.x, cb.y);
            }
        }
        ActualizaContadores();
        ActualizaGuia();
        if (m_pListaActual) {
            for (NodoLista* p = m_pListaActual->m_pCabeza; p; p = p->m_pSiguiente)
                static_cast<CBolaTablero*>(p->m_pItem)->Actualiza(px, py);
            RecogePiezasCercanas(px, py, kRadioBusca2, BUSCA_SOBREVUELO);
        }
        // Phases are updated after the pieces, so their waits see this step's piece states.
        ActualizaFase();
        // The flash counter, raised in ActualizaContadores, restarts whenever the line-complete
        // flag changes.
        if (m_bLineaCompleta != m_bLineaCompletaAntes) m_iPasosCambioLinea = 0;
        m_bLineaCompletaAntes = m_bLineaCompleta;
        if (m_pCarteles) m_pCarteles->Actualiza();
        if (m_pCirculo) m_pCirculo->Actualiza();
        if (m_pBonuses) m_pBonuses->Actualiza(px, py, m_pEstadosCursor && m_pEstadosCursor->PermiteContacto());
        if (m_pMarcadores) m_pMarcadores->Actualiza();
        if (m_pAsistencia) m_pAsistencia->Actualiza();
        // Curses, scripted play, line checks and held presses run outside tutorials, or while a
        // tutorial lets the player play.
        if (!m_pTutoriales || !m_pTutoriales->Activo() || m_pTutoriales->m_bPermiteJugar) {
            if (m_pAtaques) m_pAtaques->Actualiza(px, py, m_iFase == FASE_DIAMANTES);
            if (s_bGanaPorReglas) JuegaPorReglas();
            CompruebaLinea();
            ActualizaPulsacionPendiente();
        }
    }
    // Effects, the summary and the circle's score keep updating while paused.
    if (m_pEfectos) m_pEfectos->Actualiza();
    if (m_pResumen) m_pResumen->Actualiza();
    if (m_pCirculo) m_pCirculo->PonPuntuacion(m_iPuntuacion);
    if (m_pSobrevolada) m_pSobrevolada->MarcaSobrevolada();
    // An answered hint is taken off here, except during the final message, whose answer
    // ActualizaFase handles.
    if (m_bHintMostrado && m_pMensaje && m_pMensaje->m_iResultado != -1 && m_iFase != FASE_MENSAJE_FINAL) {
        m_pMensaje->m_iResultado = -1;
        m_bHintMostrado = false;
        if (m_pMensaje->Padre() == this) QuitaHijo(false, m_pMensaje);
    }
}

// ---- Input and events ----

void CMenuJuego::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    switch (iTipo) {
    case EVENTO_PULSADO:
        switch (iIdEmisor) {
        case kIdAyuda:
            // The second button undoes a line only during diamonds, and is ignored otherwise.
            if (m_iFase == FASE_DIAMANTES) DeshaceLinea();
            return;
        case kIdPausa: {
            // Pausing adds the in-game screen from navigation as a child and hands the pointer
            // back to the core. It is ignored when already paused or when that screen doesn't
            // exist.
            CMenuObj* pEnJuego = Navegacion() ? Navegacion()->Pantalla(IdPantalla::EN_JUEGO) : nullptr;
            if (m_bPausado || !pEnJuego) return;
            if (g_pAplicacion) g_pAplicacion->PonDibujaCursores(true);
            m_bPausado = true;
            // A press kept for the board is not carried over the pause.
            m_iPasosPulsacionPendiente = 0;
            AnadeHijo(true, pEnJuego, false, false);
            return;
        }
        // Continue starts play from the opening summary, or publishes the result from the final
        // one.
        case CHerramientaResumen::kIdContinuar:
            if (m_iFase == FASE_RESUMEN_INICIAL)
                EmpiezaJuego();
            else if (m_iFase == FASE_RESUMEN_FINAL)
                Finaliza();
            return;
        case CHerramientaResumen::kIdReiniciar:
            // A won stage stays won: its victory is recorded before the
            // replay, whatever the replay brings.
            if (m_iFase == FASE_RESUMEN_FINAL && m_iResultadoGuardado == RESULTADO_VICTORIA) {
                RegistraVictoria();
                m_bGanadaAntesDeReiniciar = true;
            }
            // A restart is published at once, and the owner of the screen acts on it.
            m_iResultado = m_iResultadoGuardado = RESULTADO_REINICIO;
            return;
        default: return;
        }
    // Abandoning publishes at once and leaves the stored result as it is.
    case kEventoAbandonar: m_iResultado = RESULTADO_ABANDONO; return;
    case kEventoReiniciar: m_iResultado = m_iResultadoGuardado = RESULTADO_REINICIO; return;
    case EVENTO_COLOR_ELEGIDO:
        // A colour the board can have, or none.
        if (iValor >= -1 && iValor <= 7) m_iColorSeleccionado = iValor;
        return;
    case EVENTO_MALDICION_TOCADA:
        // The text carries the curse; it is consumed here, never passed on.
        if (m_pEstadosCursor && szTexto) m_pEstadosCursor->AplicaMaldicion(reinterpret_cast<const CMaldicion*>(szTexto));
        if (m_pMarcadores) m_pMarcadores->PonAnimo(ANIMO_MALO);
        return;
    default: break;
    }
}

void CMenuJuego::QuitaHijo(bool bRecarga, CMenuObj* pHijo)
{
    CMenuObj::QuitaHijo(bRecarga, pHijo);
    CNavegacion* n = Navegacion();
    if (!pHijo || !n) return;
    // Closing the pause screen or the animated help resumes play: the level's music starts again,
    // the in-game pointer returns, and the pause ends.
    if (pHijo == n->Pantalla(IdPantalla::EN_JUEGO) || pHijo == n->Pantalla(IdPantalla::AYUDA_ANIMADA)) {
        if (g_pGestorSonido && !m_Nivel.RANURAMUSICA.empty())
            g_pGestorSonido->TocaRanuraMusica(m_Nivel.RANURAMUSICA.c_str(), kCanalMusica, -1);
        if (g_pAplicacion) g_pAplicacion->PonDibujaCursores(false);
        m_bPausado = false;
    }
}

// ---- Drawing ----

DatosMarcadores CMenuJuego::DatosParaMarcadores() const
{
    DatosMarcadores d;
    d.bTutorial = m_pTutoriales && m_pTutoriales->Activo();
    const int iLimite = m_Nivel.TIEMPOLIMITE;
    const bool bSoloSellos = m_Nivel.MODOJUEGO == MODO_SOLO_SELLOS;
    // Without a limit the clock has nothing to show: -1, never a division by 0.
    d.iPasosRestantes = bSoloSellos ? 0 : (iLimite > 0 ? iLimite - m_iTiempoUsado : -1);
    if (bSoloSellos)
        d.fFraccionTiempo = 1.0f;
    else if (d.bTutorial)
        d.fFraccionTiempo = 0.0f;
    else if (iLimite > 0)
        d.fFraccionTiempo = static_cast<float>(m_iTiempoUsado) / static_cast<float>(iLimite);
    // For example, 300 points of a 600 target give 0.5; a target of 0 gives 0.
    d.fFraccionPuntos =
        m_iObjetivo > 0 ? static_cast<float>(m_iPuntuacion) / static_cast<float>(m_iObjetivo) : 0.0f;
    // The markers treat the victory, the final message, the final summary and the finished level
    // alike as the end.
    d.bFin = m_iFase == FASE_VICTORIA || m_iFase == FASE_MENSAJE_FINAL || m_iFase == FASE_RESUMEN_FINAL ||
             m_iFase == FASE_TERMINADA;
    d.iPuntuacion = m_iPuntuacion;
    d.iObjetivo = m_iObjetivo;
    d.fOscurecer = m_pEstadosCursor ? m_pEstadosCursor->Oscurecimiento() : 0.0f;
    d.iPiezasCogidas = m_iDiamantesCogidos;
    d.iMaximoPiezas = m_iMaximoLinea;
    d.iPiezasExtra = m_pBonuses ? m_pBonuses->PiezasExtra() : 0;
    d.bLineaCompleta = m_bLineaCompleta;
    d.iPasosDestello = m_iPasosCambioLinea;
    d.iColor = m_iColorSeleccionado;
    return d;
}

void CMenuJuego::DibujaMarcadores(Sprite* pDestino)
{
    if (m_pMarcadores) m_pMarcadores->Dibuja(pDestino, DatosParaMarcadores());
}

bool CMenuJuego::TapaCampo() { return m_bCreado && tazmo::TapaCampo(m_pFondo, kCentroX, kCentroY); }

void CMenuJuego::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    // Before the level is built only the base menu's children are drawn.
    if (!m_bCreado) {
        CMenuObj::Dibuja(pHastaHijo, pDestino);
        return;
    }
    const float fOscurecer = m_pEstadosCursor ? m_pEstadosCursor->Oscurecimiento() : 0.0f;
    if (m_pFondo) {
        // Darkened by fOscurecer: the opaque background drawn once in grey,
        // what a pass of black at that alpha over it would give.
        const int iOscuro = fOscurecer > 0.0f ? std::clamp(static_cast<int>(255.0f * fOscurecer), 0, 255) : 0;
        const auto gris = static_cast<uint8_t>(255 - iOscuro);
        g_pSistema2D->PosaColorSprite(m_pFondo, ColorARGB(255, gris, gris, gris));
        g_pSistema2D->DibuixaSpriteEX(pDestino, m_pFondo, kCentroX, kCentroY, false, 255, 0.0f, 1.0f, 1.0f);
        g_pSistema2D->PosaColorSprite(m_pFondo, ColorARGB(255, 255, 255, 255));
    }
    // Effects are drawn in three layers: under the circle, over the pieces and markers, and over
    // the bonuses and mode HUD.
    if (m_pEfectos) m_pEfectos->Dibuja(1, pDestino);
    DibujaBajoCirculo(pDestino);
    if (m_pCirculo) m_pCirculo->Dibuja(pDestino);
    DibujaBajoPiezas(pDestino);
    DibujaContorno(pDestino);
    DibujaGuia(pDestino);
    DibujaCamino(pDestino);
    DibujaEntrePiezas(pDestino);
    if (m_pListaActual)
        for (NodoLista* p = m_pListaActual->m_pCabeza; p; p = p->m_pSiguiente)
            static_cast<CBolaTablero*>(p->m_pItem)->Dibuja(pDestino, fOscurecer);
    DibujaMarcasCruce(pDestino);
    DibujaSobrePiezas(pDestino);
    DibujaMarcadores(pDestino);
    if (m_pAsistencia) m_pAsistencia->Dibuja(pDestino);
    if (m_pEfectos) m_pEfectos->Dibuja(2, pDestino);
    DibujaSobreEfectos(pDestino);
    if (m_pAtaques) m_pAtaques->Dibuja(pDestino, fOscurecer);
    DibujaBajoBonus(pDestino);
    if (m_pBonuses) m_pBonuses->Dibuja(pDestino, fOscurecer);
    DibujaHudModo(pDestino);
    if (m_pEfectos) m_pEfectos->Dibuja(3, pDestino);
    if (m_pCarteles) m_pCarteles->Dibuja(pDestino);
    if (m_pResumen) m_pResumen->Dibuja(pDestino);
    // The base menu's children, such as the buttons, the pause screen and messages, cover the
    // board. The in-game pointer goes last, except while paused, when the core draws it.
    CMenuObj::Dibuja(pHastaHijo, pDestino);
    if (!m_bPausado && m_pEstadosCursor) m_pEstadosCursor->Dibuja(pDestino);
}

// ---- Test seam: levels won by their own rules ----

bool CMenuJuego::s_bGanaPorReglas = false;

void CMenuJuego::JuegaPorReglas()
{
    if (!m_bCreado || m_bPausado || !m_pListaActual) return;
    if (m_pTutoriales && m_pTutoriales->Activo()) return;
    if (m_iFase == FASE_DIAMANTES) {
        // One line a step, once the last one has settled; the line that
        // reaches the target is counted by the line check, as a played one.
        if (m_Jugadas.m_iNumElementos > 0 || m_bLineaCompleta || m_bPiezaSaliendo || !Asentada()) return;
        const int iFalta = m_iObjetivo - m_iPuntuacion;
        if (iFalta <= 0) return;
        // For example, with a target of 100 and a score of 94, 6 points are missing. If
        // TablaMaximoCruces gives 10, the line is worth 6 and reaches 100, so it is left to the
        // line check and not scored here.
        const int iLinea = std::min(iFalta, std::max(1, TablaMaximoCruces(m_iMaximoLinea)));
        m_iPuntuacion += iLinea;
        if (m_iPuntuacion < m_iObjetivo) {
            m_iPuntosUltimaLinea = iLinea;
            PuntuaLinea(iLinea);
            ++m_iLineasUsadas;
        }
    } else if (m_iFase == FASE_TRAZADO) {
        // The next shard the rules allow, pressed where it lies.
        if (m_bLineaCompleta || m_bPiezaSaliendo) return;
        if (m_pEstadosCursor && !m_pEstadosCursor->PuedeTrazar()) return;
        // The first piece that can be picked up and is next by the rules is pressed at its own
        // position, as a player's press would be.
        for (NodoLista* p = m_pListaActual->m_pCabeza; p; p = p->m_pSiguiente) {
            auto* b = static_cast<CBolaTablero*>(p->m_pItem);
            if (!b->PuedeCogerse() || !EsquirlaSiguiente(b->Orden(), m_iUltimaEsquirla, m_iNumEsquirlas,
                                                          m_Nivel.RUSHDESELLOS, m_Rush, m_iColorSeleccionado))
                continue;
            RecogePiezasCercanas(b->PosicionX(), b->PosicionY(), kRadioBusca2, BUSCA_PULSACION);
            return;
        }
    }
}

// ---- What the tools call ----

void CMenuJuego::PonImagenes(const char* const* apszImagenes)
{
    // A null array, or a null entry, leaves that image empty.
    for (size_t i = 0; i < m_asImagenes.size(); ++i)
        m_asImagenes[i] = (apszImagenes && apszImagenes[i]) ? apszImagenes[i] : "";
}

void CMenuJuego::MuestraGuia(CLista* pLista, float fPaso)
{
    // Only the list and the step are set; the guide level keeps its value.
    m_pListaGuia = pLista;
    m_fPasoGuia = fPaso;
}

void CMenuJuego::MaldicionTocada(CMaldicion* pMaldicion)
{
    // The curse's address travels in the text argument, and the curse-touched case in EnviaEvento
    // casts it back.
    EnviaEvento(EVENTO_MALDICION_TOCADA, -1, reinterpret_cast<const char*>(pMaldicion), -1);
}

void CMenuJuego::MuestraBoton(CBotonTazmo* pBoton)
{
    // Adding happens only when the button is not already a child, so repeated calls don't add it
    // twice.
    if (pBoton && pBoton->Padre() != this) AnadeHijo(true, pBoton, false, false);
}

void CMenuJuego::RetiraBoton(CBotonTazmo* pBoton, bool bRecarga)
{
    // Only a button that is a child of this screen is removed.
    if (pBoton && pBoton->Padre() == this) QuitaHijo(bRecarga, pBoton);
}
