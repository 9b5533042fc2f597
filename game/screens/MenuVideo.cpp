/*
 * Builds the video screen and applies its presses. CreaPropios sets both labels from the current
 * preference flags and links the three buttons in a ring for up and down, with back as the cancel
 * button. The full-screen button only asks the application for the other mode. The filtering
 * button toggles and saves its flag at once. Actualiza then relabels the mode once the switch has
 * happened, and pushes the filtering to the 2D system.
 */
#include "game/screens/MenuVideo.h"

#include "engine/app/Aplicacion.h"
#include "engine/core/GestorFLIs.h"
#include "engine/core/Preferencias.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/ui/Buto.h"
#include "engine/ui/CuadreText.h"
#include "game/CatalogoJuego.h"
#include "game/screens/widgets/AyudasTazmo.h"

#include <iterator>
#include <new>

namespace {

// Labels on the right in style 2, buttons on the left without a frame.
constexpr int kEstiloEtiqueta = 2;
constexpr int kEstiloBoton = 0;
constexpr int kFuente = 0;
constexpr int kFormato = 9;
constexpr float kEscala = 1.0f;

struct FilaEtiqueta {
    float x, y, ancho, alto;
};
// Each label sits at x 600, on the same row as its button at x 300.
constexpr FilaEtiqueta kEtiquetaModo = {600.0f, 340.0f, 400.0f, 64.0f};
constexpr FilaEtiqueta kEtiquetaFiltrado = {600.0f, 405.0f, 400.0f, 64.0f};

struct FilaButo {
    float x, y, ancho, alto;
    const char* szTexto;
    int iId;
    const char* szNombre;
};
// The order must match apBotones in CreaPropios, since row i is built into the i-th pointer.
const FilaButo kBotones[] = {
    {300.0f, 340.0f, 242.0f, 64.0f, juego::texto::MV01, CMenuVideo::ID_PANTALLA_COMPLETA,
     juego::widget::VIDEO_PANTALLA_COMPLETA},
    {300.0f, 405.0f, 242.0f, 64.0f, juego::texto::MV02, CMenuVideo::ID_FILTRADO, juego::widget::VIDEO_FILTRADO},
    {300.0f, 600.0f, 242.0f, 64.0f, juego::texto::MV03, CMenuVideo::ID_VOLVER, juego::widget::VIDEO_VOLVER},
};

// Without preferences the flags read 0, so both labels show their texts for neither flag set.
int Flags() { return g_pPreferencias ? g_pPreferencias->m_iFlags : 0; }

} // namespace

const char* CMenuVideo::CodigoModo(int iFlags)
{
    return (iFlags & PREF_PANTALLA_COMPLETA) ? juego::texto::MV31 : juego::texto::MV32;
}

const char* CMenuVideo::CodigoFiltrado(int iFlags)
{
    return (iFlags & PREF_FILTRADO_BILINEAL) ? juego::texto::MV33 : juego::texto::MV34;
}

void CMenuVideo::VaciaPropios()
{
    m_bRefrescaModo = m_bRefrescaFiltrado = false;
    m_bModoMostradoCompleta = false;
}

bool CMenuVideo::Crea()
{
    return CBaseMenu::Crea("MenuVideo", nullptr, nullptr, juego::musica::MENU_MUSIC, nullptr, true, true, false);
}

bool CMenuVideo::CreaPropios()
{
    const int iFlags = Flags();
    // The && skips the set-up when the allocation fails, and the lambda then returns false.
    auto Etiqueta = [this](CCuadreText*& p, const FilaEtiqueta& f, const char* szCodigo) {
        return NuevoPropio(p) && p->IniciaConIdTexto(f.x, f.y, f.ancho, f.alto, kEstiloEtiqueta, kFuente,
                                                     CodigoFLI(szCodigo), kFormato, kEscala, kEscala);
    };
    if (!Etiqueta(m_pTextoModo, kEtiquetaModo, CodigoModo(iFlags)) ||
        !Etiqueta(m_pTextoFiltrado, kEtiquetaFiltrado, CodigoFiltrado(iFlags)))
        return false;
    // Records the mode the label was built for, so that Actualiza relabels only when the real mode
    // differs.
    m_bModoMostradoCompleta = (iFlags & PREF_PANTALLA_COMPLETA) != 0;
    CButo** apBotones[] = {&m_pBotonPantallaCompleta, &m_pBotonFiltrado, &m_pBotonVolver};
    for (size_t i = 0; i < std::size(kBotones); ++i) {
        const FilaButo& f = kBotones[i];
        CButo* p = NuevoPropio(*apBotones[i]);
        if (!p || !p->IniciaConIdTexto(f.x, f.y, f.ancho, f.alto, kEstiloBoton, kFuente, CodigoFLI(f.szTexto),
                                       kEscala, kFormato, f.iId, f.szNombre))
            return false;
    }
    AnadeHijo(false, m_pTextoModo, false, false);
    AnadeHijo(false, m_pTextoFiltrado, false, false);
    for (CButo** pp : apBotones) AnadeHijo(false, *pp, false, false);
    // Down goes round the three buttons, up the other way.
    for (size_t i = 0; i < std::size(apBotones); ++i) {
        (*apBotones[i])->PonAbajo(*apBotones[(i + 1) % 3]);
        (*apBotones[i])->PonArriba(*apBotones[(i + 2) % 3]);
    }
    PonCancelar(m_pBotonVolver);
    return true;
}

void CMenuVideo::PonEnfocado(bool bEnfocado)
{
    CBaseMenu::PonEnfocado(bEnfocado);
    // Each time the screen gains focus, focus starts again on the full-screen button.
    if (bEnfocado && m_pBotonPantallaCompleta) EnfocaHijo(m_pBotonPantallaCompleta);
}

void CMenuVideo::PideOtroModo()
{
    m_bRefrescaModo = true;
    if (!g_pAplicacion) return;
    // Asks for the opposite of the current flag without touching the flag. The change comes later,
    // and m_bRefrescaModo makes the next step relabel anyway.
    if (Flags() & PREF_PANTALLA_COMPLETA)
        g_pAplicacion->PideVentana();
    else
        g_pAplicacion->PidePantallaCompleta();
}

void CMenuVideo::CambiaFiltrado()
{
    if (!g_pPreferencias) return;
    // The XOR flips only the filtering bit. It is saved at once, but it reaches the 2D system only
    // in the next Actualiza.
    g_pPreferencias->m_iFlags ^= PREF_FILTRADO_BILINEAL;
    g_pPreferencias->Guarda();
    m_bRefrescaFiltrado = true;
}

void CMenuVideo::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    if (iTipo != EVENTO_PULSADO) {
        CBaseMenu::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
        return;
    }
    switch (iIdEmisor) {
    case ID_PANTALLA_COMPLETA:
        PideOtroModo();
        break;
    case ID_FILTRADO:
        CambiaFiltrado();
        break;
    case ID_VOLVER:
        Cierra(false);
        break;
    // Presses from any other id are ignored.
    default:
        break;
    }
}

void CMenuVideo::MuestraModo()
{
    const int iFlags = Flags();
    m_bModoMostradoCompleta = (iFlags & PREF_PANTALLA_COMPLETA) != 0;
    if (m_pTextoModo) m_pTextoModo->PonIdTexto(CodigoFLI(CodigoModo(iFlags)), kFormato, kEscala, kEscala);
}

void CMenuVideo::Actualiza()
{
    // The switch happens in the main loop some steps after it was asked
    // for: the label is set again whenever the mode differs from the one it
    // shows, not only in the step after the press.
    const bool bCompleta = (Flags() & PREF_PANTALLA_COMPLETA) != 0;
    // Either a fresh press or a mode that differs from the shown one triggers the relabel, so a
    // switch that lands several steps later is still picked up.
    if (m_bRefrescaModo || bCompleta != m_bModoMostradoCompleta) {
        m_bRefrescaModo = false;
        MuestraModo();
    }
    if (m_bRefrescaFiltrado) {
        m_bRefrescaFiltrado = false;
        const int iFlags = Flags();
        // Without the 2D system the label still changes but no filtering is applied.
        if (g_pSistema2D) g_pSistema2D->PosaFiltratLineal((iFlags & PREF_FILTRADO_BILINEAL) != 0);
        if (m_pTextoFiltrado)
            m_pTextoFiltrado->PonIdTexto(CodigoFLI(CodigoFiltrado(iFlags)), kFormato, kEscala, kEscala);
    }
    CBaseMenu::Actualiza();
}
