/*
 * Builds the chest's bag screen: seven bag icons on an ellipse, each with its piece set copied and
 * kept, and a back button. Every widget is built unattached and attached only after all of them
 * succeed, bags first and back last. Presses other than back are ignored, and this override does
 * not pass events to the base.
 */
#include "game/screens/cofre/MenuBolsasDePiezas.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/SPM.h"
#include "game/CatalogoJuego.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <cmath>
#include <cstdio>
#include <new>

namespace {

constexpr float kCentroX = 512.0f, kCentroY = 420.0f;
// The vertical radius is 0.55 × 375 = 206.25 points.
constexpr float kRadioElipse = 375.0f, kAchatado = 0.55f;
constexpr float kRadio = 128.0f, kEscala = 1.0f;
const tazmo::FilaBoton kVolver = {824.0f, 740.0f, juego::texto::MP05, CMenuBolsasDePiezas::ID_VOLVER,
                           juego::widget::BOLSAS_VOLVER};
constexpr float kDosPi = 6.2831853f;

// The piece sets, bag by bag.
const char* const kSets[CMenuBolsasDePiezas::kNumBolsas] = {
    juego::paquete::DIAMANTES,    juego::paquete::SET_BOLAS,      juego::paquete::SET_CARTAS,
    juego::paquete::SET_PELUCHES, juego::paquete::SET_VAJILLAS,   juego::paquete::SET_PERSONAJES,
    juego::paquete::SET_INDEFINIDO,
};

} // namespace

void CMenuBolsasDePiezas::PosicionBolsa(int i, float* px, float* py)
{
    // Bag 0 sits at angle 0.5 × 2π / 7 ≈ 0.449 rad, about (849.9, 509.5).
    const float a = (static_cast<float>(i) + 0.5f) * kDosPi / static_cast<float>(kNumBolsas);
    *px = kCentroX + kRadioElipse * std::cos(a);
    *py = kCentroY + kAchatado * kRadioElipse * std::sin(a);
}

const char* CMenuBolsasDePiezas::SetDeBolsa(int i) { return i >= 0 && i < kNumBolsas ? kSets[i] : nullptr; }

bool CMenuBolsasDePiezas::Crea()
{
    return CBaseMenu::Crea("MenuBolsasDePiezas", juego::paquete::TITULO_BOLSAS, nullptr, juego::musica::RAN_MENUS,
                           juego::paquete::ICO_BOLSA, true, true, true);
}

bool CMenuBolsasDePiezas::CreaPropios()
{
    // The bags fly out of the middle of the field.
    for (int i = 0; i < kNumBolsas; ++i) {
        char szNombre[CMenuObj::kLongitudNombre];
        // The name is the bag marker followed by the index, cut to the name's length.
        std::snprintf(szNombre, sizeof szNombre, "%s%d", juego::desbloqueo::MBOLSA, i);
        tazmo::FilaIcono f = {juego::paquete::ICO_BOLSA, 0.0f, 0.0f, kRadio, kEscala, juego::texto::TMB1,
                       ID_PRIMERA_BOLSA + i, szNombre};
        // The row's zero position is replaced by the bag's place on the ellipse.
        PosicionBolsa(i, &f.x, &f.y);
        if (!CreaIcono(m_apBolsas[i], f, false)) return false;
        // Loaded and kept for the board; this screen does not draw them.
        m_apSets[i] = tazmo::CopiaSPM(kSets[i]);
        // The copy is adopted directly and not through CopiaSPMPropio, so the sets are not marked
        // with the screen's resources.
        if (!Adopta(m_apSets[i])) return false;
    }
    if (!CreaBoton(m_pBotonVolver, kVolver, false)) return false;
    for (CBotonIconoTazmo* p : m_apBolsas) AnadeHijo(false, p, false, false);
    AnadeHijo(false, m_pBotonVolver, false, false);
    return true;
}

// Only back acts, and only when a navigator exists.
void CMenuBolsasDePiezas::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    // A bag's press changes nothing.
    if (iTipo == EVENTO_PULSADO && iIdEmisor == ID_VOLVER && Navegacion()) Navegacion()->CambiaMenu(IdPantalla::COFRE);
}
