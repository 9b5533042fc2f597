// The menu manager: the one top-level object of the game. It owns every
// screen for the whole run and shows exactly one of them as its child (the
// current screen); CambiaMenu is the only way the current screen changes:
// the picture fades to black over 10 steps, the old screen finishes
// closing, the new one is attached and the picture fades back in. It also
// owns the game's key/value store, the loading sign, the hint box, the
// unlock manager, the menus' effects package, the level table and the
// record of the level being played. Screens, play screens, story hosts and
// widgets see it only as CNavegacion (game/screens/Navegacion.h), through
// Navegacion(): this header, which knows every screen, is for the program
// and the tests. Its update is the only place that
// moves the frame count every timer of the game reads.
#pragma once
#include "engine/ui/MenuObj.h"
#include "game/play/RegistroNivel.h"
#include "game/play/TablaNiveles.h"
#include "game/screens/Navegacion.h"

#include <string>

// Every screen the manager owns, in id order: its id, its class, the name
// it is known by in failure messages, and what the manager does with its
// Crea at creation (REQUERIDA: a failure stops the creation; IGNORADA: the
// result does not matter; SOLO_CONSTRUIDA: its users build it when they
// need it).
#define MG_PANTALLAS(X)                                                              \
    X(OPCIONES, CMenuOpcionesTazmo, "m_pMenuOpciones", REQUERIDA)                    \
    X(IDIOMAS, CMenuIdiomas, "m_pMenuIdiomas", REQUERIDA)                            \
    X(AUDIO, CMenuAudio, "m_pMenuAudio", REQUERIDA)                                  \
    X(VIDEO, CMenuVideo, "m_pMenuVideo", REQUERIDA)                                  \
    X(CONTROLES, CMenuControles, "m_pMenuControles", REQUERIDA)                      \
    X(PRINCIPAL, CMenuPrincipal, "m_pMenuPrincipal", REQUERIDA)                      \
    X(JUEGO, CMenuJuego, "m_pMenuJuego", SOLO_CONSTRUIDA)                            \
    X(JUEGO_SOLO_SELLOS, CMenuJuegoSoloSellos, "m_pMenuJuegoSoloSellos", SOLO_CONSTRUIDA) \
    X(JUEGO_SOLO_CONCENTRAR, CMenuJuegoSoloConcentrar, "m_pMenuJuegoSoloConcentrar", SOLO_CONSTRUIDA) \
    X(JUEGO_SOLO_ATAQUES, CMenuJuegoSoloAtaques, "m_pMenuJuegoSoloAtaques", SOLO_CONSTRUIDA) \
    X(PERFIL, CMenuPerfil, "m_pMenuPerfil", REQUERIDA)                               \
    X(EN_JUEGO, CMenuInGame, "m_pMenuInGame", REQUERIDA)                             \
    X(COFRE, CMenuCofreTesoro, "m_pMenuCofreTesoro", REQUERIDA)                      \
    X(SECUENCIA, CMenuJapSecuencia, "m_pMenuJapSecuencia", SOLO_CONSTRUIDA)          \
    X(AVATAR, CMenuSeleccionAvatar, "m_pMenuSeleccionAvatar", REQUERIDA)             \
    X(MAPA_HISTORIA, CMenuModoHistoria, "m_pMenuModoHistoria", REQUERIDA)            \
    X(AYUDA, CMenuAyuda, "m_pMenuAyuda", REQUERIDA)                                  \
    X(AYUDA_ANIMADA, CMenuAyudaAnimado, "m_pMenuAyudaAnimado", SOLO_CONSTRUIDA)      \
    X(CARTA_CAPITULO, CMenuPresentacionCapitulo, "m_pMenuPresentacionCapitulo", SOLO_CONSTRUIDA) \
    X(BOLSAS, CMenuBolsasDePiezas, "m_pMenuBolsasDePiezas", REQUERIDA)               \
    X(PERSONAJES, CMenuPersonajes, "m_pMenuPersonajes", REQUERIDA)                   \
    X(VISOR_PERSONAJE, CVisorPersonaje, "m_pVisorPersonaje", SOLO_CONSTRUIDA)        \
    X(GALERIA, CMenuGaleria, "m_pMenuGaleria", IGNORADA)                             \
    X(SELLOS, CMenuSellos, "m_pMenuSellos", IGNORADA)                                \
    X(TROFEOS, CMenuTrofeos, "m_pMenuTrofeos", IGNORADA)                             \
    X(CAPITULOS, CMenuCapitulos, "m_pMenuCapitulos", IGNORADA)                       \
    X(PRESENTACION, CMenuPresentacion, "m_pMenuPresentacion", IGNORADA)              \
    X(MODOS_EXTRA, CMenuParametrosModosExtra, "m_pMenuParametrosModosExtra", SOLO_CONSTRUIDA) \
    X(CREDITOS, CMenuCreditos, "m_pMenuCreditos", REQUERIDA)

#define MG_DECLARA_PANTALLA(id, clase, nombre, creacion) class clase;
MG_PANTALLAS(MG_DECLARA_PANTALLA)
#undef MG_DECLARA_PANTALLA

// The class of each screen id, for the typed access of CMenuMaestro::PantallaDe.
template <IdPantalla>
struct ClasePantalla;
#define MG_CLASE_PANTALLA(id, clase, nombre, creacion) \
    template <>                                        \
    struct ClasePantalla<IdPantalla::id> {             \
        using Tipo = clase;                            \
    };
MG_PANTALLAS(MG_CLASE_PANTALLA)
#undef MG_CLASE_PANTALLA

class CCartelCargando;
class CCuadroHint;
class CGestorDesbloqueos;
class CMultiPreferencias;
class CSPM;
namespace kit {
struct AccesoMaestro;
}

enum EstadoTransicion {
    TRANSICION_NINGUNA = 0,
    TRANSICION_ENTRANDO = 1, // the new current screen is fading in
    TRANSICION_SALIENDO = 2, // the old screen is fading out; the next one waits
};

class CMenuMaestro : public CMenuObj, public CNavegacion {
public:
    static constexpr const char* kNombre = "MenuMaestro";
    static constexpr const char* kClaveVersion = "Version";
    static constexpr const char* kVersion = "0.0001a";
    static constexpr int kPasosFundido = 10;
    static constexpr float kUmbralCarga = 200.0f;
    static constexpr int kNumPantallas = static_cast<int>(IdPantalla::NUM);

    CMenuMaestro();
    ~CMenuMaestro() override;

    void Actualiza() override;
    // Black under everything, then every child.
    void Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino) override;

    // Builds everything in order; on a failure releases what it built. The
    // picture is left fully black either way, so the first screen fades in.
    bool Crea();
    // Writes the store, then deletes every screen, the loading sign, the
    // hint box, the unlock manager, the effects package and the store.
    void Libera();
    bool EstaCreado() const { return m_bCreado; }

    // ---- Screen changes (see CNavegacion) ----
    CMenuObj* Pantalla(IdPantalla id) override;
    void CambiaMenu(IdPantalla id) override;
    void CambiaMenu(CMenuObj* pMenu) override;
    void AbreConRetorno(IdPantalla id, CMenuObj* pRetorno) override;
    void AbreModosExtra(int iModo) override;
    void AbreCreditosDesdeMenu() override;
    bool AbreVisorPersonaje(int iVisor) override;
    CMenuObj* PerfilParaElegir() override;
    CMenuObj* PerfilParaGuardar() override;
    bool PerfilCreado() override;
    CMenuObj* OpcionesEnJuego() override;
    CMenuObj* IdiomasDesdeOpciones() override;
    CMenuObj* CreditosComoHijo() override;
    int FinCreditos() override;
    CMenuObj* CartaCapitulo(int iCapitulo) override;
    bool CartaTerminada(bool* pbJugarYa) override;
    CMenuJuego* Juego(IdPantalla id) override;
    CMenuJapSecuencia* Secuencia() override;

    // The screen of that id as its own class (the caller includes its
    // header), null while it does not exist.
    template <IdPantalla id>
    typename ClasePantalla<id>::Tipo* PantallaDe()
    {
        return static_cast<typename ClasePantalla<id>::Tipo*>(Pantalla(id));
    }

    // The screen shown now (null before the first), and the state of the
    // screen change under way (EstadoTransicion).
    CMenuObj* MenuActual() const { return m_pMenuActual; }
    int EstadoTransicion() const { return m_iEstadoTransicion; }

    // ---- Services (see CNavegacion) ----
    CMultiPreferencias* Almacen() override { return m_pMultiPreferencias; }
    CGestorDesbloqueos* GestorDesbloqueos() override { return m_pGestorDesbloqueos; }
    CTablaNiveles& TablaNiveles() override { return m_TablaNiveles; }
    RegistroNivel& NivelActual() override { return m_NivelActual; }
    CSPM* SPMEfectos() override { return m_pSPMEfectos; }
    CCartelCargando* CartelCargando() { return m_pCartelCargando; }
    CCuadroHint* CuadroHint() { return m_pCuadroHint; }

    // The store's file in the per-user folder ("" without one), and a save
    // of the store there.
    static std::string RutaPreferencias();
    bool GuardaPreferencias() override;
    // The master volumes of the store, each in 0..1.
    float VolumenMusica();
    float VolumenSonido();

    // The level table: every slot to its defaults; every level file of the
    // catalogue read (false at the first that cannot be opened).
    void ReiniciaTablaNiveles();
    bool CargaNiveles();
    // Copies the slot of (group, part, difficulty) into m_NivelActual; a
    // slot outside the catalogue gives the defaults.
    void EligeNivel(int iGrupo, int iParte, int iDificultad) override;
    static int NumeroNivelesPorDificultad() { return NIVELES_POR_DIFICULTAD; }

    // One step of the screen-change state machine (pure): the next state,
    // and whether the waiting screen is attached now.
    struct PasoTransicion {
        int iEstado;
        bool bAdjunta;
    };
    static PasoTransicion SiguientePaso(int iEstado, bool bFundidoParado, bool bActualCerrando);

    // Screen i (0..kNumPantallas - 1) in id order, null while it does not
    // exist, and the name it is known by ("m_pMenuOpciones").
    CMenuObj* Pantalla(int i);
    static const char* MiembroPantalla(int i);

    // Test seam: p takes the place of the screen of that id, and the one it
    // replaced is returned; the caller puts that one back before the
    // manager is released (the manager deletes what it holds then).
    CMenuObj* SustituyePantalla(IdPantalla id, CMenuObj* p);
    // Test seam: the screen of that name ("m_pMenuCreditos") fails its Crea
    // as if it had failed itself; null for none.
    static void FuerzaFalloPantalla(const char* szMiembro);
    // Why the last Crea failed, in words naming what could not be had (a
    // level file that cannot be read, a screen that could not be made); ""
    // after one that did not fail.
    static const std::string& MotivoFallo();

private:
    // Tests set what a screen tested alone needs (kit/game/AccesoMaestro.h).
    friend struct kit::AccesoMaestro;

    void InicializaCampos();
    bool CreaPreferencias();
    bool CreaCartelYHint();
    bool CreaPantallas();
    void LiberaPantallas();
    void EligePrimerMenu();
    void EjecutaTransicion();

    bool m_bCreado = false;
    int m_bPrimerMenuElegido = 0;
    CCartelCargando* m_pCartelCargando = nullptr;
    CCuadroHint* m_pCuadroHint = nullptr;
    CGestorDesbloqueos* m_pGestorDesbloqueos = nullptr;
    CSPM* m_pSPMEfectos = nullptr;
    RegistroNivel m_NivelActual;
    int m_iEstadoTransicion = TRANSICION_NINGUNA;
    CMenuObj* m_pMenuSiguiente = nullptr;
    CMenuObj* m_pMenuActual = nullptr;
    CTablaNiveles m_TablaNiveles;
    CMultiPreferencias* m_pMultiPreferencias = nullptr;
    // Every screen by id, null while it does not exist.
    CMenuObj* m_apPantallas[kNumPantallas] = {};
};

extern CMenuMaestro* g_pMenuMaestro;
