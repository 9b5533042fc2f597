/*
 * Drives the game's extra-modes screen for tests: it opens that screen for a mode, answers its
 * message box, presses a level's button and steps the game until a wanted phase or menu state
 * appears. The screen and its running game are looked up afresh through g_pMenuMaestro on each
 * call, so the helpers that read them return false or an empty list once they are gone. Profile
 * state goes through the CPartidaPrueba held in m_partida. AbreMenu has to have opened the screen
 * before EmpiezaNivel, Continua or the waits can find a game.
 */
#include "kit/game/ModosPrueba.h"

#include "kit/game/AccesoJuego.h"

#include "engine/core/Temporizador.h"
#include "game/play/BolaTablero.h"
#include "game/play/MenuJuego.h"
#include "game/CatalogoJuego.h"
#include "game/profiles/Marcadores.h"
#include "game/screens/MenuMaestro.h"
#include "game/screens/MenuParametrosModosExtra.h"
#include "game/screens/widgets/MsgBoxTazmo.h"

#include <algorithm>

namespace kit {

// The harness is named "modos_" plus the scenario name; without bConAvisos the profile is marked
// through SinAvisos, so starts show no hint box.
CModosPrueba::CModosPrueba(const std::string& nombre, int iDificultad, bool bConAvisos)
    : m_partida("modos_" + nombre, iDificultad), m_iDificultad(iDificultad)
{
    if (!bConAvisos) m_partida.SinAvisos();
}

void CModosPrueba::DesbloqueaNivel(int iBoton)
{
    // The unlock key is the button's name as built for m_iDificultad, the same name EmpiezaNivel
    // presses.
    Perfil().MarcaDesbloqueado(CMenuParametrosModosExtra::NombreBoton(iBoton, m_iDificultad).c_str());
}

CMenuParametrosModosExtra* CModosPrueba::Menu() const
{
    return g_pMenuMaestro ? g_pMenuMaestro->PantallaDe<IdPantalla::MODOS_EXTRA>() : nullptr;
}

CMenuJuego* CModosPrueba::Juego() const
{
    CMenuParametrosModosExtra* m = Menu();
    return m ? m->JuegoEnCurso() : nullptr;
}

bool CModosPrueba::JuegoAbierto() const
{
    CMenuJuego* j = Juego();
    // A game that exists but hangs under another parent does not count as open.
    return j && j->Padre() == Menu();
}

bool CModosPrueba::AbreMenu(int iModo, bool bCierraCaja)
{
    CMenuParametrosModosExtra* m = Menu();
    if (!Iniciado() || !m) return false;
    JuegoPrueba().Pasos(2);
    if (!m->Crea(iModo)) return false;
    g_pMenuMaestro->CambiaMenu(m);
    // Up to 300 steps for the switch to land and the transition state to reach 0, then 25 more
    // before any box is answered.
    for (int i = 0; i < 300 && (g_pMenuMaestro->MenuActual() != m || g_pMenuMaestro->EstadoTransicion() != 0); ++i)
        JuegoPrueba().Paso();
    JuegoPrueba().Pasos(25);
    if (bCierraCaja) CierraCaja();
    // Success is judged only by the current menu, not by whether a box was answered.
    return g_pMenuMaestro->MenuActual() == m;
}

bool CModosPrueba::CierraCaja()
{
    CMenuParametrosModosExtra* m = Menu();
    CMenuObj* pCaja = m ? static_cast<CMenuObj*>(m->Mensaje()) : nullptr;
    if (!pCaja || pCaja->Padre() != m) return false;
    for (int i = 0; i < 60 && pCaja->EnTransicion(); ++i) JuegoPrueba().Paso();
    JuegoPrueba().Pasos(5);
    JuegoPrueba().Pulsa(kit::Numerado(juego::widget::CAJA_BOTON, 0));
    for (int i = 0; i < 90 && pCaja->Padre() == m; ++i) JuegoPrueba().Paso();
    // The menu takes no press while the box is still closing.
    for (int i = 0; i < 60 && pCaja->EnTransicion(); ++i) JuegoPrueba().Paso();
    JuegoPrueba().Pasos(2);
    // True once the press is made, even if the box is still attached after the 90 steps.
    return true;
}

bool CModosPrueba::EmpiezaNivel(int iBoton)
{
    // Reset immediately before the press, as CPartidaPrueba does before a stage, so nothing run in
    // between moves the level's random draws.
    ReiniciaAleatorio();
    if (!JuegoPrueba().Pulsa(CMenuParametrosModosExtra::NombreBoton(iBoton, m_iDificultad))) return false;
    return EsperaFase(FASE_RESUMEN_INICIAL, 200);
}

bool CModosPrueba::Continua()
{
    CMenuJuego* j = Juego();
    if (!j) return false;
    // A press during a transition is dropped, so up to 120 steps wait it out; the phase and result
    // read afterwards are the baseline that shows whether the press took.
    for (int i = 0; i < 120 && j->EnTransicion(); ++i) JuegoPrueba().Paso();
    const int iFase = j->Fase();
    const int iResultado = j->Resultado();
    if (!JuegoPrueba().Pulsa(juego::widget::RESUMEN_CONTINUAR)) return false;
    for (int i = 0; i < 60 && j->Fase() == iFase && j->Resultado() == iResultado; ++i) JuegoPrueba().Paso();
    return j->Fase() != iFase || j->Resultado() != iResultado;
}

bool CModosPrueba::EsperaFase(int iFase, int iPasosMaximos)
{
    for (int i = 0; i < iPasosMaximos; ++i) {
        CMenuJuego* j = Juego();
        // Inside the loop the game must also hang under the extra-modes menu; the check after the
        // budget drops that condition, so a game in the phase under another parent still passes at
        // the end.
        if (j && j->EstaCreado() && JuegoAbierto() && j->Fase() == iFase) return true;
        JuegoPrueba().Paso();
    }
    CMenuJuego* j = Juego();
    return j && j->EstaCreado() && j->Fase() == iFase;
}

bool CModosPrueba::EsperaFaseAbreviada(int iFase, int iPasosMaximos)
{
    for (int i = 0; i < iPasosMaximos; ++i) {
        CMenuJuego* j = Juego();
        // Unlike EsperaFase, a missing or uncreated game ends the wait at once with false.
        if (!j || !j->EstaCreado()) return false;
        if (JuegoAbierto() && j->Fase() == iFase) return true;
        const int f = j->Fase();
        // An ending phase's fixed wait is cut by moving its counter to kPasosFinal - 3, leaving
        // three steps; a counter already past that is left alone.
        if ((f == FASE_VICTORIA || f == FASE_TIEMPO_AGOTADO || f == FASE_DERROTA) &&
            j->PasosFase() < CMenuJuego::kPasosFinal - 3)
            kit::Acceso(j).PasosFase() = CMenuJuego::kPasosFinal - 3;
        JuegoPrueba().Paso();
    }
    CMenuJuego* j = Juego();
    return j && j->EstaCreado() && j->Fase() == iFase;
}

bool CModosPrueba::EsperaEstado(int iEstado, int iPasosMaximos)
{
    for (int i = 0; i < iPasosMaximos && Menu() && Menu()->Estado() != iEstado; ++i) JuegoPrueba().Paso();
    return Menu() && Menu()->Estado() == iEstado;
}

std::vector<CBolaTablero*> CModosPrueba::Piezas() const
{
    std::vector<CBolaTablero*> v;
    CMenuJuego* j = Juego();
    if (!j || !j->ListaActual()) return v;
    // Pieces come in the list's own order; each item of the current list is cast to a board piece.
    for (NodoLista* n = j->ListaActual()->m_pCabeza; n; n = n->m_pSiguiente)
        v.push_back(static_cast<CBolaTablero*>(n->m_pItem));
    return v;
}

void CModosPrueba::PulsaPieza(const CBolaTablero* p)
{
    if (!p) return;
    JuegoPrueba().MueveRaton(p->PosicionX(), p->PosicionY());
    JuegoPrueba().BotonRaton(true);
    JuegoPrueba().BotonRaton(false);
}

bool CModosPrueba::TrazaSello(int iPasosMaximos)
{
    CMenuJuego* j = Juego();
    if (!j) return false;
    const CLista* pInicio = j->ListaActual();
    for (int i = 0; i < iPasosMaximos; ++i) {
        const int f = j->Fase();
        if (f != FASE_TRAZADO) {
            // Done when the figure has gone on to its completion.
            if (f == FASE_CONCENTRA_ENERGIA || f == FASE_CAMBIO_A_TRAZADO || f == FASE_VICTORIA ||
                f == FASE_SELLO_COMPLETADO || f == FASE_ESPERA_FIN)
                return true;
            JuegoPrueba().Paso();
            continue;
        }
        // A new current list means the figure was replaced, which also counts as done; a null
        // starting list turns this check off.
        if (j->ListaActual() != pInicio && pInicio) return true;
        // The next shard: the lowest order among those still free and not
        // yet in a move.
        std::vector<CBolaTablero*> libres;
        bool bQuieto = true;
        for (CBolaTablero* b : Piezas()) {
            const int e = b->Estado();
            // A player need not wait for a shard to settle before the next.
            if (e == BOLA_APARECIENDO) bQuieto = false;
            if (b->PuedeCogerse()) libres.push_back(b);
        }
        if (!bQuieto || libres.empty()) {
            JuegoPrueba().Paso();
            continue;
        }
        std::sort(libres.begin(), libres.end(),
                  [](const CBolaTablero* a, const CBolaTablero* b) { return a->Orden() < b->Orden(); });
        PulsaPieza(libres.front());
        // The click is charged as three steps, so with the loop's own increment each press uses
        // four of iPasosMaximos.
        i += 3;
    }
    return false;
}

} // namespace kit
