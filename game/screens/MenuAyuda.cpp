/*
 * Runs a two-page help panel. CreaPropios builds the panel's background, copies the frame and
 * picture packages, adds the panel's buttons and adopts one text sprite made from page 0's text.
 * CambiaPagina moves m_iPagina through ayuda::PaginaVecina and rewrites that same sprite with the
 * new page's text. Dibuja draws the background, the frame, the page's four pictures with the four
 * overlays at the same places, the text faded and scaled by the panel's opening, and the children
 * last.
 */
#include "game/screens/MenuAyuda.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/Sprite.h"
#include "game/CatalogoJuego.h"

namespace {

// The frame, the four pictures of the page (slots 10 p .. 10 p + 3), their
// four overlays (slots 20..23) and the page's text below them.
constexpr float kMarcoX = 512.0f, kMarcoY = 512.0f;
struct Punto {
    float x, y;
};
constexpr Punto kDibujos[4] = {{40.0f, 40.0f}, {400.0f, 40.0f}, {760.0f, 40.0f}, {760.0f, 383.0f}};
constexpr int kSlotsPorPagina = 10, kSlotMarcos = 20;
constexpr int kFuenteTexto = 0, kFormatoTexto = 64;
constexpr float kAnchoTexto = 768.0f, kAltoTexto = 512.0f;
constexpr float kTextoX = 100.0f, kTextoY = 384.0f;

} // namespace

// Any page other than 1 reads HLP0.
int CMenuAyuda::CodigoPagina(int p) { return CodigoFLI(p == 1 ? juego::texto::HLP1 : juego::texto::HLP0); }

// ---- Creation ----

bool CMenuAyuda::Crea() { return CreaPantalla("MenuAyuda"); }

bool CMenuAyuda::CreaPropios()
{
    if (!CreaFondo() || !CopiaSPMPropio(m_pSPMMarco, juego::paquete::MSGBOX_GRANDE) ||
        !CopiaSPMPropio(m_pSPMDibujos, juego::paquete::AYUDA) || !CreaBotones(juego::widget::AYUDA))
        return false;
    // Without a 2D system nothing is adopted, and creation's result rests on AdoptaTexto with a
    // null sprite.
    return AdoptaTexto(g_pSistema2D ? g_pSistema2D->CreaSpriteText(kFuenteTexto, nullptr, CodigoPagina(0),
                                                                    kFormatoTexto, 1.0f, 1.0f, kAnchoTexto,
                                                                    kAltoTexto, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f,
                                                                    -1.0f, false)
                                     : nullptr);
}

// ---- The pages ----

void CMenuAyuda::CambiaPagina(int iPaso)
{
    m_iPagina = ayuda::PaginaVecina(m_iPagina, kNumPaginas, iPaso);
    if (m_pTexto && g_pSistema2D)
        g_pSistema2D->CanviaTextSprite(m_pTexto, nullptr, CodigoPagina(m_iPagina), kFormatoTexto, 1.0f, 1.0f, 0.0f,
                                       0.0f, -1.0f, -1.0f);
}

void CMenuAyuda::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    const AperturaAyuda& a = m_Apertura;
    DibujaFondo(pDestino, {m_pSPMMarco, m_pSPMDibujos});
    if (m_pSPMMarco) m_pSPMMarco->DibujaSpriteEnDestino(pDestino, 0, kMarcoX, kMarcoY);
    if (m_pSPMDibujos) {
        // Page p's pictures are slots 10 p to 10 p + 3: page 1 draws slots 10 to 13.
        for (int i = 0; i < 4; ++i)
            m_pSPMDibujos->DibujaSpriteEnDestino(pDestino, kSlotsPorPagina * m_iPagina + i, kDibujos[i].x,
                                                 kDibujos[i].y);
        for (int i = 0; i < 4; ++i)
            m_pSPMDibujos->DibujaSpriteEnDestino(pDestino, kSlotMarcos + i, kDibujos[i].x, kDibujos[i].y);
    }
    if (m_pTexto && g_pSistema2D)
        g_pSistema2D->DibuixaSpriteEX(pDestino, m_pTexto, kTextoX, kTextoY, false, a.ucAlfa, 0.0f, a.fZoom, a.fZoom);
    // The children, the panel's buttons among them, are drawn last, over the page.
    CMenuObj::Dibuja(pHastaHijo, pDestino);
}
