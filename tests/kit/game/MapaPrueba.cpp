/*
 * Helpers for the story map screen in game tests. Mapa finds the map through the menu manager.
 * EsperaMapaQuieto steps until the map is idle, clearing away profile screens and message boxes.
 * SigueCadena steps after a press until the chain it started settles, pressing through chapter
 * cards and sequences on the way. Both take their clicks through CJuegoPrueba, so every wait is
 * counted in logic steps.
 */
#include "kit/game/MapaPrueba.h"

#include "engine/ui/MenuJapSecuencia.h"
#include "game/CatalogoJuego.h"
#include "game/play/MenuJuego.h"
#include "game/screens/MenuCreditos.h"
#include "game/screens/MenuMaestro.h"
#include "game/screens/MenuModoHistoria.h"
#include "game/screens/MenuPerfil.h"
#include "game/screens/MenuPresentacionCapitulo.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"

namespace kit {

namespace {

// True only when both objects exist and the child is attached directly under the parent.
bool Unido(CMenuObj* pHijo, CMenuObj* pPadre) { return pHijo && pPadre && pHijo->Padre() == pPadre; }

// Clicks the centre of a widget's rectangle (through the platform's input).
void PulsaCentro(CJuegoPrueba& juego, CMenuObj* p)
{
    const Rectangulo& r = p->Rect();
    juego.MueveRaton(r.x + r.ancho / 2.0f, r.y + r.alto / 2.0f);
    juego.BotonRaton(true);
    juego.BotonRaton(false);
}

} // namespace

CMenuModoHistoria* Mapa() { return g_pMenuMaestro ? g_pMenuMaestro->PantallaDe<IdPantalla::MAPA_HISTORIA>() : nullptr; }

std::string Codigo(int c)
{
    std::string s(4, ' ');
    // Most significant byte first: ('A'<<24)|('B'<<16)|('C'<<8)|'D' gives "ABCD".
    for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((c >> (8 * (3 - i))) & 0xFF);
    return s;
}

bool EsperaMapaQuieto(CJuegoPrueba& juego, int iPasosMaximos, std::vector<std::string>* contados)
{
    CMenuModoHistoria* m = Mapa();
    if (!m) return false;
    int iPasosPerfil = 0;
    for (int i = 0; i < iPasosMaximos && !juego.Terminado(); ++i) {
        // The profile screen saves quietly and leaves by itself; one that
        // stays (a screen still to come) is taken away.
        CMenuObj* perfil = g_pMenuMaestro->PantallaDe<IdPantalla::PERFIL>();
        // Counts steps while a profile screen is attached. Past 90 such steps, and once it is out
        // of transition, it is removed and the count starts again.
        if (Unido(perfil, m) && ++iPasosPerfil > 90 && !perfil->EnTransicion()) {
            m->QuitaHijo(true, perfil);
            iPasosPerfil = 0;
        }
        CMsgBoxTazmo* caja = m->Mensaje();
        // Each box is recorded, allowed up to 60 steps to settle and 3 more, then its button 0 is
        // pressed, with up to 60 more steps for it to close. The whole exchange uses one iteration
        // of the step budget.
        if (m->MensajeAbierto() && Unido(caja, m)) {
            if (contados) contados->push_back(Codigo(m->CodigoMensaje()));
            for (int k = 0; k < 60 && caja->EnTransicion(); ++k) juego.Paso();
            juego.Pasos(3);
            juego.Pulsa(kit::Numerado(juego::widget::CAJA_BOTON, 0));
            for (int k = 0; k < 60 && m->MensajeAbierto(); ++k) juego.Paso();
            continue;
        }
        // Quiet means idle state, no message, no transition, full alpha, no profile attached,
        // nothing queued to add or remove, and the map current in the manager with no transition
        // under way.
        if (m->Estado() == CMenuModoHistoria::ESTADO_INACTIVO && !m->MensajeAbierto() && !m->EnTransicion() &&
            m->Alfa() == 255 && !Unido(perfil, m) && m->m_lAltasPendientes.m_iNumElementos == 0 &&
            m->m_lBajas.m_iNumElementos == 0 &&
            g_pMenuMaestro->MenuActual() == m && g_pMenuMaestro->EstadoTransicion() == TRANSICION_NINGUNA) {
            // The pointer rests where no stage's hint can cover the next press.
            juego.MueveRaton(1000.0f, 160.0f);
            juego.Pasos(3);
            return true;
        }
        juego.Paso();
    }
    return false;
}

bool SigueCadena(CJuegoPrueba& juego, bool bJugarEnCarta, int iPasosMaximos)
{
    CMenuModoHistoria* m = Mapa();
    CMenuMaestro* mm = g_pMenuMaestro;
    if (!m || !mm) return false;
    // A press plays its animation before the map hears of it: the idle map
    // ends the chain only once something has started.
    bool bEmpezada = false;
    for (int i = 0; i < iPasosMaximos && !juego.Terminado(); ++i) {
        CMenuJuego* j = mm->PantallaDe<IdPantalla::JUEGO>();
        // Done once the game screen is attached, created and out of transition.
        if (Unido(j, m) && j->EstaCreado() && !j->EnTransicion()) return true;
        const int e = m->Estado();
        if (e != CMenuModoHistoria::ESTADO_INACTIVO) bEmpezada = true;
        // If no non-idle state was ever seen, an idle map ends the chain only from step 91 on.
        // Reaching credits, reveal, wave or messages also ends it.
        if ((e == CMenuModoHistoria::ESTADO_INACTIVO && (bEmpezada || i > 90)) ||
            e == CMenuModoHistoria::ESTADO_CREDITOS || e == CMenuModoHistoria::ESTADO_REVELA ||
            e == CMenuModoHistoria::ESTADO_OLA || e == CMenuModoHistoria::ESTADO_MENSAJES)
            return true;
        CMenuPresentacionCapitulo* carta = mm->PantallaDe<IdPantalla::CARTA_CAPITULO>();
        if (Unido(carta, m) && !carta->EnTransicion()) {
            // The chapter card's play or skip button is pressed depending on bJugarEnCarta, once
            // both the card and the button are settled.
            CBotonTazmo* b = bJugarEnCarta ? carta->BotonJugar() : carta->BotonSaltar();
            if (Unido(b, carta) && !b->EnTransicion()) {
                PulsaCentro(juego, b);
                continue;
            }
        }
        CMenuJapSecuencia* host = mm->PantallaDe<IdPantalla::SECUENCIA>();
        // A settled sequence whose GetResultado is still -1 is clicked at the current pointer
        // position, one step per press and release.
        if (Unido(host, m) && !host->EnTransicion() && host->GetResultado() == -1) {
            juego.BotonRaton(true);
            juego.BotonRaton(false);
            continue;
        }
        juego.Paso();
    }
    // False when the step budget runs out or the program quits.
    return false;
}

} // namespace kit
