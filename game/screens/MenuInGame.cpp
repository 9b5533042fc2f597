/*
 * Builds the pause menu's four buttons from a table, links them into a wrap-around up/down ring,
 * and turns each press into one of three actions: a close, an event for the parent followed by a
 * close, or the options screen opened as a child. The continue button is both the cancel target
 * and the focused button, on creation and whenever the menu gets focus back.
 */
#include "game/screens/MenuInGame.h"

#include "engine/core/GestorFLIs.h"
#include "game/CatalogoJuego.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/BotonTazmo.h"

namespace {

// The four buttons, top to bottom. Continue gives the board back at once:
// a short press.
const tazmo::FilaBoton kBotones[CMenuInGame::kNumBotones] = {
    {512.0f, 250.0f, juego::texto::MI01, CMenuInGame::ID_CONTINUAR, juego::widget::EN_JUEGO_CONTINUAR,
     CBotonTazmo::PULSACION_CORTA},
    {512.0f, 350.0f, juego::texto::MI04, CMenuInGame::ID_REINICIAR, juego::widget::EN_JUEGO_REINICIAR},
    {512.0f, 450.0f, juego::texto::MI02, CMenuInGame::ID_ABANDONAR, juego::widget::EN_JUEGO_ABANDONAR},
    {512.0f, 550.0f, juego::texto::MI03, CMenuInGame::ID_OPCIONES, juego::widget::EN_JUEGO_OPCIONES},
};

} // namespace

bool CMenuInGame::Crea()
{
    return CBaseMenu::Crea("MenuInGame", nullptr, nullptr, juego::musica::RAN_MENU_IN_GAME, nullptr, false, true,
                           true);
}

bool CMenuInGame::CreaPropios()
{
    // All four buttons are made before any is linked, because each link points at a neighbour that
    // must already exist.
    for (int i = 0; i < kNumBotones; ++i)
        if (!CreaBoton(m_apBotones[i], kBotones[i], false)) return false;
    for (int i = 0; i < kNumBotones; ++i) {
        AnadeHijo(false, m_apBotones[i], false, false);
        // One ring in screen order.
        m_apBotones[i]->PonAbajo(m_apBotones[(i + 1) % kNumBotones]);
        // For i = 0 the button above is (0 + 4 - 1) % 4 = 3, options, so going up from continue
        // wraps to the bottom; adding kNumBotones keeps the operand non-negative.
        m_apBotones[i]->PonArriba(m_apBotones[(i + kNumBotones - 1) % kNumBotones]);
    }
    // Cancelling acts on continue.
    PonCancelar(m_apBotones[ID_CONTINUAR]);
    EnfocaHijo(m_apBotones[ID_CONTINUAR]);
    return true;
}

void CMenuInGame::PonEnfocado(bool bEnfocado)
{
    CBaseMenu::PonEnfocado(bEnfocado);
    // Brings focus back to continue when the menu regains focus, for example after the options
    // child returns.
    if (bEnfocado && m_apBotones[ID_CONTINUAR]) EnfocaHijo(m_apBotones[ID_CONTINUAR]);
}

void CMenuInGame::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    if (iTipo != EVENTO_PULSADO) {
        CBaseMenu::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
        return;
    }
    switch (iIdEmisor) {
    case ID_CONTINUAR: Cierra(true); return;
    case ID_REINICIAR:
        // The event goes through the base class before the menu closes; the parent reacts to it.
        CBaseMenu::EnviaEvento(EVENTO_REINICIAR_PARTIDA, 0, nullptr, -1);
        Cierra(false);
        return;
    case ID_ABANDONAR:
        CBaseMenu::EnviaEvento(EVENTO_ABANDONAR_PARTIDA, 0, nullptr, -1);
        Cierra(false);
        return;
    case ID_OPCIONES:
        // OpcionesEnJuego also marks the options screen as opened from a game; nothing happens
        // when there is no navigation or no screen.
        if (CMenuObj* o = Navegacion() ? Navegacion()->OpcionesEnJuego() : nullptr) AnadeHijo(true, o, true, false);
        return;
    default: return;
    }
}
