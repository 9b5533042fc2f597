/*
 * Runs a help panel whose pages each pair a caption with an animated sequence loaded from a file.
 * CreaPropios makes the background, the panel and ornament pictures, the buttons and one caption
 * sprite, then fills m_aPaginas from kPaginasJuego and opens page 0. IniciaPagina swaps the
 * caption's text, loads the page's sequence and restarts m_iPasos, which drives a white flash over
 * the caption. Actualiza advances the steps and the sequence each frame; Dibuja draws the panel,
 * the caption, the flash and the sequence, all with the opening's alpha and zoom.
 */
#include "game/screens/MenuAyudaAnimado.h"

#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/Sprite.h"
#include "game/CatalogoJuego.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr float kCentroX = 512.0f, kCentroY = 384.0f;
constexpr float kAdornoX = 768.0f;

// The caption: wrapped, at 0.8 of the font's size; its sprite's hotspot sits
// above the box, so that drawn at the field's centre it reads below the
// animation.
constexpr int kFuenteTitulo = 0, kFormatoTitulo = 64 | 0x01;
constexpr float kEscalaTitulo = 0.8f;
constexpr float kAnchoTitulo = 760.0f, kAltoTitulo = 110.0f;
constexpr float kTituloBajoCentro = 190.0f;
const ColorRGB kBlanco{255, 255, 255};
constexpr int kFusionDestello = 0x01;

struct FilaPagina {
    const char* szCodigo;
    const char* szFichero;
};
const FilaPagina kPaginasJuego[CMenuAyudaAnimado::kNumPaginasJuego] = {
    {juego::texto::HL00, juego::fichero::AYUDA_00}, {juego::texto::HL01, juego::fichero::AYUDA_01},
    {juego::texto::HL02, juego::fichero::AYUDA_02}, {juego::texto::HL03, juego::fichero::AYUDA_03},
    {juego::texto::HL04, juego::fichero::AYUDA_04}, {juego::texto::HL05, juego::fichero::AYUDA_05},
    {juego::texto::HL06, juego::fichero::AYUDA_06},
};

} // namespace

int CMenuAyudaAnimado::AlfaDestello(int iPasos, int iAlfa)
{
    if (iPasos < 0 || iPasos >= kPasosDestello) return 0;
    // Fades linearly from iAlfa at step 0 to nothing at kPasosDestello; the division and
    // multiplication by 255 cancel out. With iAlfa 200, halfway through the steps gives about 100;
    // the result is truncated toward zero.
    return static_cast<int>(static_cast<float>(kPasosDestello - iPasos) / kPasosDestello *
                            static_cast<float>(iAlfa) / 255.0f * 255.0f);
}

// ---- Creation ----

bool CMenuAyudaAnimado::Crea() { return CreaPantalla("MenuAyudaAnimado"); }

// With no pages, CambiaPagina does nothing and no page is started.
void CMenuAyudaAnimado::VaciaPropios() { m_iPasos = m_iNumPaginas = 0; }

bool CMenuAyudaAnimado::CreaPropios()
{
    if (!CreaFondo() || !CopiaSPMPropio(m_pSPMPanel, juego::paquete::PANEL_AYUDA) ||
        !CopiaSPMPropio(m_pSPMAdorno, juego::paquete::ADORNO_AYUDA) || !CreaBotones(juego::widget::AYUDA_ANIMADO) ||
        !AdoptaTexto(g_pSistema2D ? g_pSistema2D->CreaSpriteText(kFuenteTitulo, " ", -1, kFormatoTitulo,
                                                                  kEscalaTitulo, kEscalaTitulo, kAnchoTitulo,
                                                                  kAltoTitulo, kAnchoTitulo / 2.0f,
                                                                  -kTituloBajoCentro, 0.0f, 0.0f, -1.0f, -1.0f, false)
                                  : nullptr))
        return false;
    Pagina paginas[kNumPaginasJuego];
    for (int i = 0; i < kNumPaginasJuego; ++i) {
        paginas[i].iTipo = PAGINA_SECUENCIA;
        paginas[i].iCodigo = CodigoFLI(kPaginasJuego[i].szCodigo);
        // Copies at most kLongitudFichero - 1 characters of the file name.
        std::strncpy(paginas[i].szFichero, kPaginasJuego[i].szFichero, kLongitudFichero - 1);
    }
    PonPaginas(paginas, kNumPaginasJuego);
    IniciaPagina(0);
    return true;
}

// ---- The pages ----

void CMenuAyudaAnimado::PonPaginas(const Pagina* pPaginas, int n)
{
    // Pages past kMaxPaginas are dropped and a negative count gives none. The current page goes
    // back to 0, but its caption and sequence only change once IniciaPagina runs.
    m_iNumPaginas = std::clamp(n, 0, kMaxPaginas);
    for (int i = 0; i < m_iNumPaginas; ++i) m_aPaginas[static_cast<size_t>(i)] = pPaginas[i];
    m_iPagina = 0;
}

void CMenuAyudaAnimado::IniciaPagina(int iPagina)
{
    // An index out of range is ignored and the current page stays.
    if (iPagina < 0 || iPagina >= m_iNumPaginas) return;
    m_iPagina = iPagina;
    const Pagina& p = m_aPaginas[static_cast<size_t>(iPagina)];
    if (m_pTexto && g_pSistema2D)
        g_pSistema2D->CanviaTextSprite(m_pTexto, nullptr, p.iCodigo, kFormatoTitulo, kEscalaTitulo, kEscalaTitulo,
                                       0.0f, 0.0f, -1.0f, -1.0f);
    // A page that is not a sequence, or whose file fails to load, frees the sequence, so the
    // previous animation does not linger.
    if (p.iTipo == PAGINA_SECUENCIA && m_Secuencia.Carga(p.szFichero)) {
        // The sequence's resources load at once only when the panel's are already loaded;
        // otherwise CargaRecursos loads them with the panel's.
        if (RecursosCargados()) {
            m_Secuencia.CargaRecursos();
            CSecuencia::CargaEnUso();
        }
    } else {
        m_Secuencia.Libera();
    }
    // Restarting the count replays the caption's flash on every page change.
    m_iPasos = 0;
}

void CMenuAyudaAnimado::Actualiza()
{
    // The step count grows on each update, with no bound; AlfaDestello treats every step from
    // kPasosDestello on as no flash.
    ++m_iPasos;
    if (m_Secuencia.EstaCargada()) m_Secuencia.Actualiza();
    CPanelAyuda::Actualiza();
}

void CMenuAyudaAnimado::CambiaPagina(int iPaso)
{
    // Without pages, paging does nothing (a wrap by 0 is no page).
    if (m_iNumPaginas <= 0) return;
    IniciaPagina(ayuda::PaginaVecina(m_iPagina, m_iNumPaginas, iPaso));
}

void CMenuAyudaAnimado::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    const AperturaAyuda& a = m_Apertura;
    DibujaFondo(pDestino, {m_pSPMPanel, m_pSPMAdorno});
    if (m_pSPMPanel) m_pSPMPanel->DibujaSpriteEnDestino(pDestino, 0, kCentroX, kCentroY);
    if (m_pSPMAdorno) m_pSPMAdorno->DibujaSpriteEnDestino(pDestino, 0, kAdornoX, kCentroY);
    if (m_pTexto && g_pSistema2D) {
        g_pSistema2D->DibuixaSpriteEX(pDestino, m_pTexto, kCentroX, kCentroY, false, a.ucAlfa, 0.0f, a.fZoom, a.fZoom);
        // The flash draws the caption a second time, tinted white, only while its alpha is above
        // zero.
        if (const int d = AlfaDestello(m_iPasos, a.ucAlfa); d > 0)
            g_pSistema2D->DibuixaSpriteEX2(pDestino, m_pTexto, kFusionDestello, &kBlanco, kCentroX, kCentroY, false, d,
                                           0.0f, a.fZoom, a.fZoom);
    }
    if (m_Secuencia.EstaCargada()) {
        // The sequence takes the panel's opening alpha and zoom, so it fades and scales with the
        // rest of the page.
        m_Secuencia.PonAlfaHeredada(a.ucAlfa);
        m_Secuencia.PonEscalaHeredadaX(a.fZoom);
        m_Secuencia.PonEscalaHeredadaY(a.fZoom);
        m_Secuencia.Dibuja(pDestino);
    }
    CMenuObj::Dibuja(pHastaHijo, pDestino);
}

// ---- Resources: the sequence's, beside what the panel adopted ----

void CMenuAyudaAnimado::CargaRecursos()
{
    // The guard keeps a second call from loading twice; the sequence's resources load before the
    // panel's.
    if (RecursosCargados()) return;
    if (m_Secuencia.EstaCargada()) m_Secuencia.CargaRecursos();
    CPanelAyuda::CargaRecursos();
}

void CMenuAyudaAnimado::DescargaRecursos()
{
    // The mirror of CargaRecursos: nothing to free unless the resources are loaded.
    if (!RecursosCargados()) return;
    if (m_Secuencia.EstaCargada()) m_Secuencia.DescargaRecursos();
    CPanelAyuda::DescargaRecursos();
}
