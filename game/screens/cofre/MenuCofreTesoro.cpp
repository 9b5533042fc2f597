#include "game/screens/cofre/MenuCofreTesoro.h"

#include "engine/core/GestorFLIs.h"
#include "game/CatalogoJuego.h"
#include "game/screens/MenuMaestro.h"
#include "game/screens/MenuPrincipal.h"
#include "game/screens/cofre/MenuBolsasDePiezas.h"
#include "game/screens/cofre/MenuCapitulos.h"
#include "game/screens/cofre/MenuGaleria.h"
#include "game/screens/cofre/MenuPersonajes.h"
#include "game/screens/cofre/MenuSellos.h"
#include "game/screens/cofre/MenuTrofeos.h"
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
     CMenuCofreTesoro::ID_PERSONAJES, "MCofre_Personajes"},
    {juego::paquete::ICO_CAPITULOS, 512.0f, 300.0f, kRadio, kEscala, juego::texto::TMCA,
     CMenuCofreTesoro::ID_CAPITULOS, "MCofre_Capitulos"},
    {juego::paquete::ICO_GALERIA, 768.0f, 300.0f, kRadio, kEscala, juego::texto::TMGA,
     CMenuCofreTesoro::ID_GALERIA, "MCofre_Galeria"},
    {juego::paquete::ICO_BOLSA, 1024.0f, 300.0f, kRadio, kEscala, juego::texto::TMBO,
     CMenuCofreTesoro::ID_BOLSAS, "MCofre_BolsasPiezas"},
    {juego::paquete::ICO_TROFEOS, 347.0f, 530.0f, kRadio, kEscala, juego::texto::TMTR,
     CMenuCofreTesoro::ID_TROFEOS, "MCofre_Trofeos"},
    {juego::paquete::ICO_SELLOS, 680.0f, 530.0f, kRadio, kEscala, juego::texto::TMSE,
     CMenuCofreTesoro::ID_SELLOS, "MCofre_Sellos"},
    {juego::paquete::ICO_MUSICA_Y_SONIDO, 1013.0f, 530.0f, kRadio, kEscala, juego::texto::TMMU,
     CMenuCofreTesoro::ID_MUSICA, "MCofre_Musica"},
};
// The piece-bag and music icons are built but not shown.
constexpr bool kVisible[CMenuCofreTesoro::kNumIconos] = {true, true, true, false, true, true, false};
const tazmo::FilaBoton kVolver = {824.0f, 740.0f, juego::texto::MP05, CMenuCofreTesoro::ID_VOLVER,
                           "MENUCOFRETESORO_BUT_Volver"};

} // namespace

// ---------------------------------------------------------------------------
// Decisions

CMenuObj* CMenuCofreTesoro::DestinoVolver(CMenuObj* pRetorno, CMenuObj* pPrincipal)
{
    return pRetorno ? pRetorno : pPrincipal;
}

bool CMenuCofreTesoro::SePuedeAbrir(CMenuObj* pPantalla)
{
    const CBaseMenu* p = dynamic_cast<CBaseMenu*>(pPantalla);
    return p && p->EstaCreado();
}

CMenuObj* CMenuCofreTesoro::PantallaDeIcono(int iId)
{
    CMenuMaestro* m = g_pMenuMaestro;
    if (!m) return nullptr;
    switch (iId) {
    case ID_PERSONAJES: return m->m_pMenuPersonajes;
    case ID_CAPITULOS: return m->m_pMenuCapitulos;
    case ID_GALERIA: return m->m_pMenuGaleria;
    case ID_BOLSAS: return m->m_pMenuBolsasDePiezas;
    case ID_TROFEOS: return m->m_pMenuTrofeos;
    case ID_SELLOS: return m->m_pMenuSellos;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Creation and release

bool CMenuCofreTesoro::Crea()
{
    return CBaseMenu::Crea("MenuCofreTesoro", juego::paquete::TITULO_COFRE, nullptr, juego::musica::RAN_MENUS,
                           juego::paquete::ICONO_COFRE, true, true, true);
}

bool CMenuCofreTesoro::CreaPropios()
{
    for (int i = 0; i < kNumIconos; ++i)
        if (!CreaIcono(m_apIconos[i], kIconos[i], false)) return false;
    if (!CreaBoton(m_pBotonVolver, kVolver, false)) return false;
    for (int i = 0; i < kNumIconos; ++i)
        if (kVisible[i]) AnadeHijo(false, m_apIconos[i], false, false);
    AnadeHijo(false, m_pBotonVolver, false, false);
    return true;
}

// ---------------------------------------------------------------------------
// Events

void CMenuCofreTesoro::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    // Only presses are taken, and nothing is passed on.
    if (iTipo != EVENTO_PULSADO || !g_pMenuMaestro) return;
    CMenuMaestro* m = g_pMenuMaestro;
    if (iIdEmisor == ID_VOLVER) {
        m->CambiaMenu(DestinoVolver(m_pMenuRetorno, m->m_pMenuPrincipal));
        return;
    }
    CMenuObj* pDestino = PantallaDeIcono(iIdEmisor);
    if (!SePuedeAbrir(pDestino)) return;
    if (iIdEmisor == ID_GALERIA) m->m_pMenuGaleria->m_pMenuRetorno = this;
    m->CambiaMenu(pDestino);
}
