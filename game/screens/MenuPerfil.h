// The profile screen: the four profile slots, and the one place where a
// profile is created, chosen, reset, deleted and saved. It holds the slots
// (CPerfiles) and registers them as the game's, so the current profile that
// every button and screen reads is this screen's.
//
// It works in one of four modes: choosing a profile (the slots, sliding in
// on the shared look), a quiet save of the current profile that another
// screen runs by attaching this one as its child (it removes itself when the
// save is done, and shows nothing unless the save fails), the same save with
// a message while saving and one when saved, and idle. Every step of every
// mode is a small dialogue of the game's message boxes: named states, most
// of them a box of their own, and a table of transitions that says, for a
// state in a mode, what an answer (or a slot's button) does and where it
// leads. The two boxes swap roles, so a new one is built while the old one
// is still closing.
#pragma once
#include "game/profiles/Perfiles.h"
#include "game/screens/BaseMenu.h"

#include <string>

class CBotonTazmo;
class CMsgBoxTazmo;
class CQuadreGrafic;

class CMenuPerfil : public CBaseMenu, public CPerfiles {
public:
    enum { MODO_GUARDA = 0, MODO_GUARDA_AVISANDO = 1, MODO_ELECCION = 2, MODO_INACTIVO = 3 };
    // What a slot's button left to do once the dialogue is free.
    enum { ACCION_NINGUNA = 0, ACCION_BORRAR = 1, ACCION_REINICIAR = 2, ACCION_ELEGIR = 3 };
    // Widget ids.
    enum {
        ID_SALIR = 0,
        ID_PRESENTACION = 1,
        ID_MENSAJE = 3,      // the name box, the saving box and the "not saved" box of a new profile
        ID_MENSAJE_OTRO = 4, // every other box
        ID_NOMBRE = 50,      // + slot
        ID_REINICIAR = 70,
        ID_BORRAR = 90,
        ID_NUEVO = 110,
    };
    // The dialogue's states. Those with a box are the box's type in the
    // boxes' table; the others are steps between boxes.
    enum EstadoDialogo : int32_t {
        ESTADO_NINGUNO = 0,
        ESTADO_INICIO = 1,                // a mode has just begun
        ESTADO_NOMBRE = 4,                // the name of a new profile
        ESTADO_SIN_NOMBRE = 5,            // the name given was empty
        ESTADO_CREADO = 6,                // the new profile is saved
        ESTADO_NUEVO_NO_GUARDADO = 7,     // it could not be: retry, cancel or help
        ESTADO_NUEVO_SIN_GUARDAR = 8,     // it is kept without a file
        ESTADO_NUEVO_AYUDA = 9,           // why it could not be saved
        ESTADO_GUARDANDO = 10,            // a save (with a box only when announced)
        ESTADO_GUARDADO = 11,             // the announced save is done
        ESTADO_NO_GUARDADO = 12,          // a save failed: retry, cancel or help
        ESTADO_SIN_GUARDAR = 13,          // the profile is kept unsaved
        ESTADO_AYUDA = 14,                // why it could not be saved
        ESTADO_GUARDA = 15,               // the chooser saves an unsaved profile first
        ESTADO_ELECCION_NO_GUARDADO = 17, // a save of the chooser failed: retry or cancel
        ESTADO_A_ESPERA = 18,             // straight on to waiting
        ESTADO_ESPERA = 19,               // waiting for a slot's button
        ESTADO_CONFIRMA_BORRAR = 20,
        ESTADO_CONFIRMA_REINICIAR = 21,
        ESTADO_FIN = 22,                  // the dialogue ends
        ESTADO_REINICIADO = 23,           // reset and saved
        ESTADO_NO_REINICIADO = 24,        // the reset failed
        ESTADO_BORRADO = 25,
        ESTADO_NO_BORRADO = 26,           // the file could not be deleted
        ESTADO_TERMINADO = 30,            // a save over another screen is done
    };
    static constexpr int kPasosDeslizamiento = 15;
    // The answers of the boxes, by their buttons.
    enum { RESPUESTA_ACEP = 0, RESPUESTA_CANC = 1, RESPUESTA_RETR = 0, RESPUESTA_CANC_RETR = 1, RESPUESTA_AYUD = 2 };

    CMenuPerfil() = default;
    ~CMenuPerfil() override { LiberaSiCreada(); }

    void Actualiza() override;
    void PonEnfocado(bool bEnfocado) override;
    bool EsExclusivo() override;
    bool EnTransicion() override;
    void EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor) override;
    void IniciaTransicion(bool bEntrada) override;
    void NotificaHijoQuitado(CMenuObj* pHijo) override;
    bool SeDibuja() override;
    // A quiet save shows nothing while it saves: its pictures are not taken
    // then, only once it has something to show (a failed save's boxes).
    void CargaRecursos() override;
    void DescargaRecursos() override;
    void DibujaAntes(Sprite* pDestino) override;
    bool TieneDestellos() override;
    int CubiertoPorHijos(float* a, int nMax) override;

    bool Crea();

    void CambiaModo(int iModo);
    int Modo() const { return m_iModo; }
    int Estado() const { return m_iEstado; }
    // The current profile (null when the index is outside 0..3).
    RegistroPerfil* PerfilActual() { return CPerfiles::PerfilActual(); }

    // ---- The slots ----
    bool CargaRanura(int i);
    void CargaTodos();
    // 0 saved (or nothing to save), 1 not saved.
    int GuardaPerfilActual();
    // 0 done, 1 failed: the profile back to a fresh one under the same name.
    int ReiniciaPerfilActual();
    // 0 saved, 1 not saved (always 1 when it is kept unsaved).
    int CreaPerfil(const char* szNombre, bool bSinGuardar);
    // 0 deleted (also when it had no file), 2 the file could not be deleted.
    int BorraPerfil(int i);
    void ActualizaEtiquetas();
    // Takes the slots' widgets and both boxes off the screen.
    void QuitaBotones();

    // ---- The dialogue ----
    // What a transition does before it moves on.
    enum Paso : uint8_t {
        PASO_NINGUNO,           // nothing
        PASO_GUARDA,            // saves the current profile (fails: not saved)
        PASO_TODO_GUARDADO,     // fails when the current profile is kept unsaved
        PASO_MARCA_SIN_GUARDAR, // the current profile is kept unsaved
        PASO_BORRA,             // deletes the current slot's file (fails: still there)
        PASO_REINICIA,          // resets and saves (fails: not saved; other: not reset)
        PASO_CREA,              // creates and saves the typed name (fails: not saved; other: no name)
        PASO_CREA_SIN_GUARDAR,  // creates it without a file
    };
    // What a state waits for.
    enum Entrada : uint8_t {
        ENTRADA_NINGUNA,   // nothing: it moves on at its next step
        ENTRADA_RESPUESTA, // its box's answer
        ENTRADA_ACCION,    // a slot's button (ACCION_...)
    };
    static constexpr int kCualquiera = -1;
    // One transition: in the modes of the mask (bit per mode), from the
    // state, on the value (an answer, an action, or kCualquiera), the step
    // is done and the dialogue goes to eBien, eMal or eOtro by its outcome,
    // the current box closed first when bCierra. A state without rows in
    // the chooser ends the dialogue on any answer.
    struct Transicion {
        uint8_t iModos;
        EstadoDialogo eDesde;
        Entrada entrada;
        int iValor;
        Paso paso;
        EstadoDialogo eBien, eMal, eOtro;
        bool bCierra;
    };
    static const Transicion* Transiciones(size_t* pn);
    // The row taken from the state in the mode on the value (null for none).
    static const Transicion* BuscaTransicion(int iModo, int iEstado, int iValor);
    // What the state waits for in the mode; false when it has no rows there.
    static bool EntradaDe(int iModo, int iEstado, Entrada* pEntrada);
    // Prepares the box of that type (or acts on a type that has none).
    void AbreMensaje(int iTipo);
    void CierraMensaje();
    // The box a type shows ("" for none) in a mode, for the tables.
    struct FilaMensaje {
        int iTipo;
        const char* szNombre;
        const char* szTexto;
        int nBotones;
        const char* aszBotones[3];
        bool bGrande;
        int iFlags;
    };
    static const FilaMensaje* FilaDeTipo(int iTipo);
    // A typed name as a profile keeps it: double quotes (which the save file
    // cannot carry) made single, the spaces round it cut, at most 31
    // characters; "" for no name.
    static std::string NombreDeEntrada(const char* szEscrito);
    // The box of that type exists in that mode.
    static bool TieneCaja(int iTipo, int iModo);

    CMsgBoxTazmo* Mensaje() const { return m_pMensaje; }
    CBotonTazmo* BotonNombre(int i) const { return m_apNombre[i]; }
    CBotonTazmo* BotonNuevo(int i) const { return m_apNuevo[i]; }
    bool SinGuardar() const { return m_bSinGuardar != 0; }
    const char* NombreEscrito() const { return m_sNombre.c_str(); }

    int32_t m_iEstado = 0;
    int32_t m_iModo = MODO_INACTIVO;
    CQuadreGrafic* m_apMarcos[NUM_PERFILES] = {};
    CBotonTazmo* m_apNombre[NUM_PERFILES] = {};
    CBotonTazmo* m_apReiniciar[NUM_PERFILES] = {};
    CBotonTazmo* m_apBorrar[NUM_PERFILES] = {};
    CBotonTazmo* m_apNuevo[NUM_PERFILES] = {};
    CBotonTazmo* m_pBotonPresentacion = nullptr;
    CBotonTazmo* m_pBotonSalir = nullptr;
    CMsgBoxTazmo* m_pMensaje = nullptr;
    CMsgBoxTazmo* m_pMensajeSiguiente = nullptr;
    int32_t m_iAccion = ACCION_NINGUNA;
    uint8_t m_bSinGuardar = 0;
    uint8_t m_bSiguienteListo = 0;
    uint8_t m_bAnteriorQuitado = 1;
    uint8_t m_bDialogoTerminado = 0;
    int32_t m_iDeslizamiento = 0;
    // The slots are loaded and the game's.
    bool m_bIniciadoPerfil = false;

private:
    void VaciaPropios() override;
    bool CreaPropios() override;
    void SueltaPropios() override;
    // One step of the dialogue by the transitions' table.
    void PasoDialogo();
    // Does the step: 0 done, 1 failed, 2 its other outcome.
    int HazPaso(Paso paso);
    // The current box's answer, taken once (-1 for none).
    int TomaRespuesta();
    void Termina();
    void Adjunta(CMenuObj* p);
    void Suelta(CMenuObj* p);
    // The safe save when the screen goes: a modified current profile with
    // a name is written.
    void GuardaAlSalir();

    // Takes the pictures a quiet save left aside once the screen shows
    // something.
    void CargaAplazados();

    std::string m_sNombre;
    // Attached during a quiet save without its pictures.
    bool m_bRecursosAplazados = false;
};
