/*
 * Builds the treasure chest's seven icons and its back button, and turns presses on them into
 * screen changes. CreaPropios makes every icon from kIconos but attaches only those that kVisible
 * allows. EnviaEvento maps the emitter id through PantallaDeIcono, checks with SePuedeAbrir that
 * the target was created, and then switches screens through the navigation object. The three
 * static decisions read no member state, so they can be called without a chest instance; only
 * EnviaEvento reads m_pMenuRetorno.
 */
#include "game/screens/cofre/MenuCofreTesoro.h"

#include "engine/core/GestorFLIs.h"
#include "game/CatalogoJuego.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"

namespace {

// The icons fly out of the middle into their places; round hit areas of
// 128 points times their scale.
constexpr float kRadio = 128.0f, kEscala = 0.85f;

// In id order; each carries its chest marker as its name.
const tazmo::FilaIcono kIconos[CMenuCofreTesoro::kNumIconos] = {
    {juego::paquete::ICO_PERSONAJES, 256.0f, 300.0f, kRadio, kEscala, juego::texto::TMPE,
     CMenuCofreTesoro::ID_PERSONAJES, juego::desbloqueo::MCOFRE_PERSONAJES},
    {juego::paquete::ICO_CAPITULOS, 512.0f, 300.0f, kRadio, kEscala, juego::texto::TMCA,
     CMenuCofreTesoro::ID_CAPITULOS, juego::desbloqueo::MCOFRE_CAPITULOS},
    {juego::paquete::ICO_GALERIA, 768.0f, 300.0f, kRadio, kEscala, juego::texto::TMGA,
     CMenuCofreTesoro::ID_GALERIA, juego::desbloqueo::MCOFRE_GALERIA},
    {juego::paquete::ICO_BOLSA, 1024.0f, 300.0f, kRadio, kEscala, juego::texto::TMBO,
     CMenuCofreTesoro::ID_BOLSAS, juego::desbloqueo::MCOFRE_BOLSAS_PIEZAS},
    {juego::paquete::ICO_TROFEOS, 347.0f, 530.0f, kRadio, kEscala, juego::texto::TMTR,
     CMenuCofreTesoro::ID_TROFEOS, juego::desbloqueo::MCOFRE_TROFEOS},
    {juego::paquete::ICO_SELLOS, 680.0f, 530.0f, kRadio, kEscala, juego::texto::TMSE,
     CMenuCofreTesoro::ID_SELLOS, juego::desbloqueo::MCOFRE_SELLOS},
    {juego::paquete::ICO_MUSICA_Y_SONIDO, 1013.0f, 530.0f, kRadio, kEscala, juego::texto::TMMU,
     CMenuCofreTesoro::ID_MUSICA, juego::desbloqueo::MCOFRE_MUSICA},
};
// The piece-bag and music icons are built but not shown.
constexpr bool kVisible[CMenuCofreTesoro::kNumIconos] = {true, true, true, false, true, true, false};
// The back button sits at (824, 740) and carries text MP05. Its id, ID_VOLVER, is tested in
// EnviaEvento before any icon lookup, so back works even when no sub-screen exists.
const tazmo::FilaBoton kVolver = {824.0f, 740.0f, juego::texto::MP05, CMenuCofreTesoro::ID_VOLVER,
                           juego::widget::COFRE_VOLVER};

} // namespace

// ---------------------------------------------------------------------------
// Decisions

CMenuObj* CMenuCofreTesoro::DestinoVolver(CMenuObj* pRetorno, CMenuObj* pPrincipal)
{
    // A null opener means the chest was reached without one recording itself. In that case the
    // main menu's screen is the target, and that screen may itself be null.
    return pRetorno ? pRetorno : pPrincipal;
}

// The dynamic_cast returns null both for a null pointer and for a screen that is not a CBaseMenu,
// so both give false. Only a screen whose EstaCreado reports true passes.
bool CMenuCofreTesoro::SePuedeAbrir(CMenuObj* pPantalla)
{
    const CBaseMenu* p = dynamic_cast<CBaseMenu*>(pPantalla);
    return p && p->EstaCreado();
}

// Returns null when there is no navigation object. ID_MUSICA, ID_VOLVER and any unknown id also
// give null, because only six ids have a case.
CMenuObj* CMenuCofreTesoro::PantallaDeIcono(int iId)
{
    CNavegacion* n = Navegacion();
    if (!n) return nullptr;
    switch (iId) {
    case ID_PERSONAJES: return n->Pantalla(IdPantalla::PERSONAJES);
    case ID_CAPITULOS: return n->Pantalla(IdPantalla::CAPITULOS);
    case ID_GALERIA: return n->Pantalla(IdPantalla::GALERIA);
    case ID_BOLSAS: return n->Pantalla(IdPantalla::BOLSAS);
    case ID_TROFEOS: return n->Pantalla(IdPantalla::TROFEOS);
    case ID_SELLOS: return n->Pantalla(IdPantalla::SELLOS);
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Creation and release

bool CMenuCofreTesoro::Crea()
{
    // The chest is created under the name "MenuCofreTesoro", with its title, the menu music and
    // the chest icon. The fixed flags are passed through to CBaseMenu::Crea unchanged.
    return CBaseMenu::Crea("MenuCofreTesoro", juego::paquete::TITULO_COFRE, nullptr, juego::musica::RAN_MENUS,
                           juego::paquete::ICONO_COFRE, true, true, true);
}

// Every icon is built before any is attached, including the two hidden ones, so m_apIconos never
// holds a null after success. The first failure returns false at once.
bool CMenuCofreTesoro::CreaPropios()
{
    for (int i = 0; i < kNumIconos; ++i)
        if (!CreaIcono(m_apIconos[i], kIconos[i], false)) return false;
    // The back button is built last, and only after all seven icons succeeded.
    if (!CreaBoton(m_pBotonVolver, kVolver, false)) return false;
    for (int i = 0; i < kNumIconos; ++i)
        if (kVisible[i]) AnadeHijo(false, m_apIconos[i], false, false);
    // Back is attached after the icons, so it is the last child.
    AnadeHijo(false, m_pBotonVolver, false, false);
    return true;
}

// ---------------------------------------------------------------------------
// Events

void CMenuCofreTesoro::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    // Only presses are taken, and nothing is passed on.
    CNavegacion* n = Navegacion();
    // Any event other than a press, or a press with no navigation object, is dropped without
    // effect.
    if (iTipo != EVENTO_PULSADO || !n) return;
    if (iIdEmisor == ID_VOLVER) {
        // The main menu's screen is looked up only when back is pressed. That lookup is passed as
        // the fallback when m_pMenuRetorno is null.
        n->CambiaMenu(DestinoVolver(m_pMenuRetorno, n->Pantalla(IdPantalla::PRINCIPAL)));
        return;
    }
    // An icon with no mapped screen, or whose screen failed to create, leaves the chest as it is.
    // This covers the music icon, which has no case in PantallaDeIcono.
    CMenuObj* pDestino = PantallaDeIcono(iIdEmisor);
    if (!SePuedeAbrir(pDestino)) return;
    // Only the gallery goes through AbreConRetorno with this screen as its return. The other
    // sub-screens are entered through a plain CambiaMenu.
    if (iIdEmisor == ID_GALERIA)
        n->AbreConRetorno(IdPantalla::GALERIA, this);
    else
        n->CambiaMenu(pDestino);
}
