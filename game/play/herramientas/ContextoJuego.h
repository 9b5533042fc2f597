// What the in-game tools (and the tutorial manager, the bonuses) may read of
// the play screen that holds them, and the few operations they may call on
// it. The play screen is the one implementation; its own state stays its
// own. Every tool also works without one (a null context), as tests load
// them.
#pragma once
#include <string>

class CBotonTazmo;
class CHerramientaAsistenciaVisual;
class CHerramientaAtaques;
class CHerramientaEfectos;
class CHerramientaEstadosCursor;
class CLista;
class CMaldicion;

class CContextoJuego {
public:
    // ---- What may be read ----
    virtual int Fase() const = 0;
    virtual int Puntuacion() const = 0;
    // Points of the line last ended.
    virtual int PuntosUltimaLinea() const = 0;
    // How many pieces a line may take.
    virtual int MaximoLinea() const = 0;
    // The background drawn this level (its path).
    virtual const std::string& FondoElegido() const = 0;

    // ---- The other tools (null when the level has none) ----
    virtual CHerramientaEfectos* Efectos() const = 0;
    virtual CHerramientaEstadosCursor* EstadosCursor() const = 0;
    virtual CHerramientaAtaques* Ataques() const = 0;
    virtual CHerramientaAsistenciaVisual* Asistencia() const = 0;

    // ---- Time ----
    // Whether time given back counts now: not once the stage is decided and
    // its clock stopped for good.
    virtual bool DevuelveTiempoAhora() const = 0;
    // Gives back time: the time used falls by n, never below 0.
    virtual void DescuentaTiempo(int iPasos) = 0;

    // ---- Pieces and figures ----
    // Every move of the current figure undone.
    virtual void DeshaceTodo() = 0;
    // The figure's list as the current one (see CMenuJuego::AsignaFigura).
    virtual void AsignaFigura(CLista* pLista, bool bInicio, const char* const* apszImagenes) = 0;
    // The five pictures the circle shows for the current figure.
    virtual void PonImagenes(const char* const* apszImagenes) = 0;
    // The next figure plays as a level's first (its fade-in, its pieces).
    virtual void MarcaPrimeraFigura() = 0;

    // ---- The tutorial's guide ----
    // The guide joins the list's pieces, its level moving by fPaso a step;
    // PonPasoGuia changes only the step (0 holds it, negative fades it).
    virtual void MuestraGuia(CLista* pLista, float fPaso) = 0;
    virtual void PonPasoGuia(float fPaso) = 0;

    // ---- Phase and events ----
    // The level ends now (a tutorial's last step).
    virtual void TerminaNivel() = 0;
    // A curse touched the pointer: handed to the screen as its event.
    virtual void MaldicionTocada(CMaldicion* pMaldicion) = 0;

    // ---- The summary's buttons ----
    // Shows the button on the play screen (once), or takes it off.
    virtual void MuestraBoton(CBotonTazmo* pBoton) = 0;
    virtual void RetiraBoton(CBotonTazmo* pBoton, bool bRecarga) = 0;

protected:
    ~CContextoJuego() = default;
};
