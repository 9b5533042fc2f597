/*
 * Shows the eleven characters as name buttons with their portraits drawn above, and opens the
 * viewer for a pressed one. CreaPropios resolves each row of kFilas to a Personaje by name and
 * builds a button named after that character's marker. The same rows are looked up again when
 * drawing and when handling a press. The portraits come from one sprite package and are scaled and
 * faded by m_tApertura15. IniciaTransicion counts that timer up on entry and down on exit, and
 * Dibuja reads it each frame.
 */
#include "game/screens/cofre/MenuPersonajes.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/SPM.h"
#include "game/CatalogoJuego.h"
#include "game/Personajes.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// The back button uses the chest's position and text. Its id is 0, so the rows start at id 1.
const tazmo::FilaBoton kVolver = {824.0f, 740.0f, juego::texto::MP05, CMenuPersonajes::ID_VOLVER,
                           juego::widget::PERSONAJES_VOLVER};
// Each portrait is drawn 128 points above its button's centre.
constexpr float kRetratoSobreBoton = 128.0f;

// The rows of the list: who (by name) and where its button's top band is
// centred; its portrait sits 128 points above.
struct FilaPersonaje {
    // The name looked up in the character registry.
    const char* szNombre;
    float x, y;
};
// The rows follow the list's own order, not their screen positions. For example, row 2 ("Franz")
// sits between row 3 and row 1 on screen.
const FilaPersonaje kFilas[CMenuPersonajes::kNumPersonajes] = {
    {"Maida", 170.0f, 350.0f},    {"Adeletia", 683.0f, 350.0f}, {"Franz", 512.0f, 350.0f},
    {"Aldunia", 341.0f, 350.0f},  {"Asesino", 146.0f, 600.0f},  {"Alfatima", 854.0f, 350.0f},
    {"Irina", 292.0f, 600.0f},    {"Stokinnen", 438.0f, 600.0f}, {"Teresia", 584.0f, 600.0f},
    {"Soldado", 730.0f, 600.0f},  {"TeresiaViva", 876.0f, 600.0f},
};

} // namespace

const Personaje* CMenuPersonajes::PersonajeDeFila(int i)
{
    // The lookup happens on every call. A name the registry lacks gives null.
    return i >= 0 && i < kNumPersonajes ? BuscaPersonaje(kFilas[i].szNombre) : nullptr;
}

bool CMenuPersonajes::AbreVisor(const Personaje* p)
{
    CNavegacion* n = Navegacion();
    // Fails with no navigation object or no character. Otherwise it returns whatever
    // AbreVisorPersonaje reports for the character's viewer number.
    return n && p && n->AbreVisorPersonaje(p->m_iVisor);
}

bool CMenuPersonajes::Crea()
{
    // Created with the characters' title, the menu music and the characters' icon.
    return CBaseMenu::Crea("MenuPersonajes", juego::paquete::TITULO_PERSONAJES, nullptr, juego::musica::RAN_MENUS,
                           juego::paquete::ICO_PERSONAJES, true, true, true);
}

bool CMenuPersonajes::CreaPropios()
{
    // The portrait package is copied as the screen's own resource before any button exists.
    if (!CopiaSPMPropio(m_pSPMRetratos, juego::paquete::PERSOS)) return false;
    for (int i = 0; i < kNumPersonajes; ++i) {
        const Personaje* p = PersonajeDeFila(i);
        // A character missing from the registry aborts creation. No partial list is ever attached.
        if (!p) return false;
        char szNombre[CMenuObj::kLongitudNombre];
        // The name is the MPERSO marker followed by the character's marker number, cut to the name
        // length if it is too long.
        std::snprintf(szNombre, sizeof szNombre, "%s%d", juego::desbloqueo::MPERSO, p->m_iMarcador);
        tazmo::FilaBoton f = {kFilas[i].x, kFilas[i].y, nullptr, ID_PRIMER_PERSONAJE + i, szNombre,
                              CBotonTazmo::ESTRECHO};
        // The label comes from the character's own text code, not from a fixed text.
        f.iCodigoTexto = p->m_iCodigoNombre;
        if (!CreaBoton(m_apBotones[i], f, false)) return false;
    }
    if (!CreaBoton(m_pBotonVolver, kVolver, false)) return false;
    // The opening timer is set up for kPasosApertura steps before the buttons are attached.
    tazmo::Arranca(m_tApertura15, kPasosApertura, -1);
    // The buttons are attached only after every one was built, so a failure leaves nothing
    // attached.
    for (CBotonTazmo* p : m_apBotones) AnadeHijo(false, p, false, false);
    AnadeHijo(false, m_pBotonVolver, false, false);
    return true;
}

void CMenuPersonajes::IniciaTransicion(bool bEntrada)
{
    // The timer counts up on entry and down on exit. The portraits therefore grow on opening and
    // shrink on closing.
    if (m_bCreado) tazmo::Cuenta(m_tApertura15, bEntrada ? 1 : -1);
    CBaseMenu::IniciaTransicion(bEntrada);
}

void CMenuPersonajes::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    // Before creation the fraction is 0, so the portraits are not visible.
    const float f = m_bCreado ? m_tApertura15.Fraccion(PROGRESO_LIMITADO) : 0.0f;
    if (m_pSPMRetratos) {
        m_pSPMRetratos->PonEscala(f, f);
        // Alpha follows the clamped fraction. For example, 0.6 gives 153.
        m_pSPMRetratos->PonAlfa(static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f));
    }
    // The base screen draws first, so the portraits lie over its buttons and background.
    CBaseMenu::Dibuja(pHastaHijo, pDestino);
    if (!m_pSPMRetratos) return;
    for (int i = 0; i < kNumPersonajes; ++i) {
        const Personaje* p = PersonajeDeFila(i);
        if (!p || !m_apBotones[i]) continue;
        // A locked button turns its portrait black; an unlocked one keeps its colours.
        const uint8_t c = m_apBotones[i]->Bloqueado() ? 0 : 255;
        m_pSPMRetratos->PonColor(c, c, c);
        // The sprite index is the character's level key, taken from the shared portrait package.
        m_pSPMRetratos->DibujaSpriteEnDestino(pDestino, p->m_iClaveNivel, kFilas[i].x, kFilas[i].y - kRetratoSobreBoton);
    }
    // The colour is reset to white so the last row's tint does not carry over to the next use of
    // the package.
    m_pSPMRetratos->PonColor(255, 255, 255);
}

void CMenuPersonajes::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    // Anything but a press, or a press with no navigation object, is ignored.
    if (iTipo != EVENTO_PULSADO || !Navegacion()) return;
    if (iIdEmisor == ID_VOLVER) {
        // Back always returns to the chest, whichever screen opened this one.
        Navegacion()->CambiaMenu(IdPantalla::COFRE);
        return;
    }
    // A viewer that cannot be built is not opened: the list stays.
    AbreVisor(PersonajeDeFila(iIdEmisor - ID_PRIMER_PERSONAJE));
}
