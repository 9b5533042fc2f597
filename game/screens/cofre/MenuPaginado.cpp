/*
 * Runs a paged gallery: CPaginacion decides each step what to do, and this class carries it out on
 * the widgets. Actualiza feeds the pager two facts, whether any slot icon is still moving and
 * whether the item icon is attached. It then performs the returned action: build a page, open the
 * chosen item, or take the page down. EnviaEvento only records requests (a chosen slot, the
 * previous page or the next page) in the pager, or detaches the open item. The widgets therefore
 * change only on the next Actualiza. Derived galleries provide the slot contents, the opened item
 * and the back target through virtual hooks.
 */
#include "game/screens/cofre/MenuPaginado.h"

#include "engine/core/GestorFLIs.h"
#include "game/CatalogoJuego.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <algorithm>
#include <new>

namespace {

// The back button's position is the same one the chest uses.
constexpr float kVolverX = 824.0f, kVolverY = 740.0f;
// The arrows fly in from the centre to either side.
constexpr float kRadioFlechaX = 64.0f, kRadioFlechaY = 128.0f, kEscalaFlecha = 0.5f;
// The arrows sit at x 50 and x 973, at height 410.
constexpr float kFlechaIzquierdaX = 50.0f, kFlechaDerechaX = 973.0f, kFlechaY = 410.0f;
// These ids are fixed for every gallery: back is 0 and the slots run from 1 to iHuecos. The arrow
// and item ids come from the layout.
constexpr int kIdVolver = 0, kIdPrimerHueco = 1;

} // namespace

// The slot count is clamped to 0..kMaxHuecos, so the loops over m_apHuecos never run past its nine
// entries. The pager receives the unclamped page count.
CMenuPaginado::CMenuPaginado(const Disposicion& d) : m_paginas(d.iPaginas), m_d(d)
{
    m_d.iHuecos = std::clamp(d.iHuecos, 0, kMaxHuecos);
}

// ---------------------------------------------------------------------------
// Decisions

int CMenuPaginado::ElementoDeHueco(int p, int k, int iHuecos, int iElementos)
{
    // Page p starts at item iHuecos·p. With 9 slots and 45 items, (4, 8) gives 44 and (5, 0) gives
    // 45, which is past the last item, so -1.
    const int i = iHuecos * p + k;
    return p >= 0 && k >= 0 && k < iHuecos && i < iElementos ? i : -1;
}

int CMenuPaginado::NumHuecosMostrados() const
{
    int n = 0;
    // A slot counts only when it is created and its parent is this screen. A created but detached
    // icon is not counted.
    for (CBotonIconoTazmo* p : m_apHuecos)
        if (p && p->EstaCreado() && p->Padre() == this) ++n;
    return n;
}

// An open item means m_pImagen is attached to this screen. Detaching it is what closes the item.
bool CMenuPaginado::ElementoAbierto() const { return m_pImagen && m_pImagen->Padre() == this; }

bool CMenuPaginado::HuecosEnTransicion() const
{
    // Only created slots are asked. Empty or released slots never hold up the pager.
    for (CBotonIconoTazmo* p : m_apHuecos)
        if (p && p->EstaCreado() && p->EnTransicion()) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Creation and release

bool CMenuPaginado::CreaPaginado(const char* szNombre, const char* szTitulo, const char* szIcono)
{
    return CBaseMenu::Crea(szNombre, szTitulo, nullptr, juego::musica::RAN_MENUS, szIcono, true, true, true);
}

// Resets the pager, so a screen built again starts from its initial state.
void CMenuPaginado::VaciaPropios() { m_paginas.Reinicia(); }

bool CMenuPaginado::CreaPropios()
{
    // The slot icons and the item's icon are made now and set up when used.
    for (int k = 0; k < m_d.iHuecos; ++k)
        if (!NuevoPropio(m_apHuecos[k])) return false;
    // The item icon is allocated here but set up only when an item opens.
    if (!NuevoPropio(m_pImagen)) return false;
    // The left arrow is filled in first. The right arrow is copied from it and then changes only
    // its package, x, id and name.
    tazmo::FilaIcono anterior = {juego::paquete::FLECHA_IZQUIERDA, kFlechaIzquierdaX, kFlechaY, kRadioFlechaX,
                                 kEscalaFlecha, m_d.szAyudaFlechas, m_d.iIdAnterior, m_d.szNombreAnterior};
    // The hit area is 64 wide and 128 tall at half scale.
    anterior.fRadioY = kRadioFlechaY;
    tazmo::FilaIcono siguiente = anterior;
    siguiente.szPaquete = juego::paquete::FLECHA_DERECHA;
    siguiente.x = kFlechaDerechaX;
    siguiente.iId = m_d.iIdSiguiente;
    siguiente.szNombre = m_d.szNombreSiguiente;
    if (!CreaIcono(m_pAnterior, anterior) || !CreaIcono(m_pSiguiente, siguiente) ||
        !CreaBoton(m_pBotonVolver, {kVolverX, kVolverY, juego::texto::MP05, kIdVolver, m_d.szNombreVolver}))
        return false;
    // The gallery's own pieces come last, so they can rely on the shared ones existing.
    return ConstruyePropios();
}

// ---------------------------------------------------------------------------
// Pages

void CMenuPaginado::ConstruyePagina(int p)
{
    // Each slot either shows its item or, past the last item, is released. On a short last page,
    // the trailing slots are emptied.
    for (int k = 0; k < m_d.iHuecos; ++k) {
        CBotonIconoTazmo* pIcono = m_apHuecos[k];
        const int i = ElementoDeHueco(p, k);
        if (i < 0) {
            pIcono->LiberaSiCreado();
            continue;
        }
        // A slot whose set-up fails stays detached, and the rest of the page still builds.
        if (IniciaHueco(pIcono, k, i)) AnadeHijo(true, pIcono, false, false);
    }
}

void CMenuPaginado::QuitaPagina()
{
    // Only icons attached to this screen are detached. Slots released by ConstruyePagina have
    // another parent or none, so they are skipped.
    for (CBotonIconoTazmo* p : m_apHuecos)
        if (p && p->Padre() == this) QuitaHijo(false, p);
}

void CMenuPaginado::Actualiza()
{
    // The pager is stepped only after creation. The base Actualiza below runs in every case.
    if (m_bCreado) {
        switch (m_paginas.Paso(HuecosEnTransicion(), ElementoAbierto())) {
        case CPaginacion::CONSTRUYE_PAGINA: ConstruyePagina(m_paginas.Pagina()); break;
        case CPaginacion::ABRE_ELEMENTO: {
            // The slot recorded by Elige is mapped back to an item on the current page. A slot
            // past the last item gives -1, and then nothing opens.
            const int k = m_paginas.Elegido();
            const int i = ElementoDeHueco(m_paginas.Pagina(), k);
            // The item icon is attached only when the gallery's AbreElemento succeeds. That
            // attachment is what ElementoAbierto reports on the next step.
            if (i >= 0 && AbreElemento(k, i)) AnadeHijo(true, m_pImagen, false, false);
            break;
        }
        case CPaginacion::QUITA_PAGINA: QuitaPagina(); break;
        case CPaginacion::NADA: break;
        }
    }
    CBaseMenu::Actualiza();
}

void CMenuPaginado::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    // Presses that arrive before creation or after release are ignored.
    if (iTipo != EVENTO_PULSADO || !m_bCreado) return;
    if (iIdEmisor == kIdVolver) {
        // A null target or a missing navigation object leaves the screen where it is.
        if (CMenuObj* pDestino = DestinoVolver(); pDestino && Navegacion()) Navegacion()->CambiaMenu(pDestino);
    } else if (iIdEmisor >= kIdPrimerHueco && iIdEmisor < kIdPrimerHueco + m_d.iHuecos) {
        // The slot index is 0-based here, so with 9 slots the ids 1..9 become 0..8.
        m_paginas.Elige(iIdEmisor - kIdPrimerHueco);
    } else if (iIdEmisor == m_d.iIdAnterior) {
        m_paginas.PideAnterior();
    } else if (iIdEmisor == m_d.iIdSiguiente) {
        m_paginas.PideSiguiente();
    } else if (iIdEmisor == m_d.iIdImagen) {
        // Detaching the item icon closes it. The pager sees ElementoAbierto as false on its next
        // step.
        QuitaHijo(false, m_pImagen);
    }
}
