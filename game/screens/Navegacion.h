// What screens, play screens, story hosts and widgets may ask of the menu
// manager: the id of every screen it owns, screen changes by id, the few
// screens that are opened in a mode or handed to a host, and the manager's
// services (the store, the unlock manager, the level table, the record of
// the level being played, the menus' effects package). It names no screen
// class: a screen reaches another only through these calls, and only the
// manager knows them all.
#pragma once

class CMenuObj;
class CMenuJuego;
class CMenuJapSecuencia;
class CGestorDesbloqueos;
class CMultiPreferencias;
class CSPM;
class CTablaNiveles;
struct RegistroNivel;

// Every screen of the manager, in the order it makes, builds and deletes
// them.
enum class IdPantalla : int {
    OPCIONES,
    IDIOMAS,
    AUDIO,
    VIDEO,
    CONTROLES,
    PRINCIPAL,
    JUEGO,
    JUEGO_SOLO_SELLOS,
    JUEGO_SOLO_CONCENTRAR,
    JUEGO_SOLO_ATAQUES,
    PERFIL,
    EN_JUEGO,
    COFRE,
    SECUENCIA,
    AVATAR,
    MAPA_HISTORIA,
    AYUDA,
    AYUDA_ANIMADA,
    CARTA_CAPITULO,
    BOLSAS,
    PERSONAJES,
    VISOR_PERSONAJE,
    GALERIA,
    SELLOS,
    TROFEOS,
    CAPITULOS,
    PRESENTACION,
    MODOS_EXTRA,
    CREDITOS,
    NUM
};

class CNavegacion {
public:
    // ---- Screen changes ----
    // The screen of that id, null while it does not exist.
    virtual CMenuObj* Pantalla(IdPantalla id) = 0;
    // The only way the current screen changes; a screen that does not
    // exist is ignored (the current one stays).
    virtual void CambiaMenu(IdPantalla id) = 0;
    virtual void CambiaMenu(CMenuObj* pMenu) = 0;
    // Opens the chest, the gallery or the settings with pRetorno as the
    // screen their way back leads to (the settings as opened from a menu).
    virtual void AbreConRetorno(IdPantalla id, CMenuObj* pRetorno) = 0;
    // Opens the extra modes' levels for that mode (MODO_* of the main menu).
    virtual void AbreModosExtra(int iModo) = 0;
    // Opens the credits as the main menu does (their way back is the menu).
    virtual void AbreCreditosDesdeMenu() = 0;
    // Opens the viewer of character viewer iVisor; false when it cannot be
    // built (nothing changes).
    virtual bool AbreVisorPersonaje(int iVisor) = 0;

    // ---- Screens handed to a host as a child, put in their mode first ----
    // The profile screen in its mode of choosing a profile (as the title
    // screen and the main menu open it), or of saving the current one
    // quietly; null without one. PerfilCreado: it exists and is built.
    virtual CMenuObj* PerfilParaElegir() = 0;
    virtual CMenuObj* PerfilParaGuardar() = 0;
    virtual bool PerfilCreado() = 0;
    // The settings as opened from play, the languages as opened from the
    // settings; null without them.
    virtual CMenuObj* OpcionesEnJuego() = 0;
    virtual CMenuObj* IdiomasDesdeOpciones() = 0;
    // The credits as the story map's child, with no ending told yet; and
    // the ending they told (-1 while none).
    virtual CMenuObj* CreditosComoHijo() = 0;
    virtual int FinCreditos() = 0;
    // Chapter iCapitulo's card, built (null when it cannot be); whether it
    // is done, and then whether the player chose to play at once.
    virtual CMenuObj* CartaCapitulo(int iCapitulo) = 0;
    virtual bool CartaTerminada(bool* pbJugarYa) = 0;
    // A play screen (JUEGO or one of the extra modes'), null for any other
    // id; the story scenes' host.
    virtual CMenuJuego* Juego(IdPantalla id) = 0;
    virtual CMenuJapSecuencia* Secuencia() = 0;

    // ---- Services ----
    // The store's keys of the master volumes, and their defaults.
    static constexpr const char* kClaveVolumenSonido = "VOLSONIDO";
    static constexpr const char* kClaveVolumenMusica = "VOLMUSICA";
    static constexpr int kVolumenSonidoDefecto = 50;
    static constexpr int kVolumenMusicaDefecto = 25;
    // A store value in 0..100 as a master volume in 0..1: clamped, and the
    // key's default when the value is not a number.
    static float VolumenDeAlmacen(const char* szValor, int iDefecto);
    // A volume in 0..1 as the store keeps it, 0..100: rounded to the nearest
    // (0.7 is 70, never 69) and clamped.
    static int VolumenParaAlmacen(float fVolumen);
    virtual CMultiPreferencias* Almacen() = 0;
    virtual bool GuardaPreferencias() = 0;
    virtual CGestorDesbloqueos* GestorDesbloqueos() = 0;
    virtual CTablaNiveles& TablaNiveles() = 0;
    // The level being played, and the level table's slot of (group, part,
    // difficulty) copied into it.
    virtual RegistroNivel& NivelActual() = 0;
    virtual void EligeNivel(int iGrupo, int iParte, int iDificultad) = 0;
    virtual CSPM* SPMEfectos() = 0;

protected:
    ~CNavegacion() = default;
};

// The manager while one exists (null otherwise).
CNavegacion* Navegacion();
