/*
 * Runs the tutorials as table data and drives them from the play screen. CreaPropios picks the
 * level's chain, fills its piece lists, builds the page button and two text sprites, then runs the
 * chain's first step. A step ends when m_bObjetivo is set, from one of three places:
 * CompruebaObjetivo after a line, the frame goals checked in Actualiza, or a page press
 * (EnviaEvento) or help-screen close (QuitaHijo). Actualiza consumes the flag once per frame,
 * moving to the next step or ending the level, and fades the two texts toward their target levels,
 * which Dibuja turns into alphas.
 */
#include "game/play/GestorTutoriales.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/Sprite.h"
#include "game/CatalogoJuego.h"
#include "game/play/BolaTablero.h"
#include "game/play/Figuras.h"
#include "game/play/RegistroNivel.h"
#include "game/play/herramientas/ContextoJuego.h"
#include "game/play/herramientas/HerramientaAsistenciaVisual.h"
#include "game/play/herramientas/HerramientaAtaques.h"
#include "game/profiles/Perfiles.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <algorithm>
#include <cstring>

namespace {

namespace t = juego::texto;

// The screen's rectangle, handed to CreaPantalla by Carga.
constexpr Rectangulo kRect{312.0f, 150.0f, 400.0f, 200.0f};
constexpr const char* kNombre = "GestorTutoriales";

// The button that turns the pages.
constexpr int kIdBoton = 0;
// The page button, centred at x 512 with caption TUX0. Its id kIdBoton is how EnviaEvento
// recognises a page press.
const tazmo::FilaBoton kBoton = {512.0f, 250.0f, t::TUX0, kIdBoton, juego::widget::TUTORIAL,
                                 CBotonTazmo::ESTRECHO | CBotonTazmo::BAJO};

// The two texts: the instruction of a play step at the bottom, the pages at
// the top; wrapped and centred in a 512 x 128 box.
constexpr float kAnchoTexto = CGestorTutoriales::kAnchoTexto, kAltoTexto = CGestorTutoriales::kAltoTexto;
constexpr int kFuenteTexto = CGestorTutoriales::kFuenteTexto, kFormatoTexto = CGestorTutoriales::kFormatoTexto;
constexpr float kEscalaTexto = CGestorTutoriales::kEscalaTexto;
// Both texts are drawn centred on this x; only their y differs.
constexpr float kTextoX = 512.0f, kAbajoY = CGestorTutoriales::kAbajoY, kArribaY = CGestorTutoriales::kArribaY;
const ColorRGB kBlanco{255, 255, 255};
// The blend code passed to DibuixaSpriteEX2 for the white flash drawn over a text.
constexpr int kFusionDestello = 0x01;

using P = PaginaTutorial;
constexpr P Pg(const char* c) { return P{P::PAGINA, c}; }
// Packs the non-null texts from slot 0 up; unset slots keep the FIN default, so NumPaginas counts
// exactly the texts given. Example: Conj(TX08, TX09) fills a[0] and a[1] and gives 2 pages.
constexpr ConjuntoPaginas Conj(const char* a, const char* b = nullptr, const char* c = nullptr)
{
    ConjuntoPaginas r{};
    int i = 0;
    for (const char* s : {a, b, c})
        if (s) r.a[static_cast<size_t>(i++)] = Pg(s);
    return r;
}

constexpr unsigned kAyudaAnimada = ACCION_AYUDA_ANIMADA;

// A page step's goal is META_BOTON, which neither MetaDeLinea nor MetaDeFotograma accepts. Only
// the last page press, or closing the animated help, can end it.
PasoTutorial FilaPaginas(int iPaso, int iConjunto, unsigned uAcciones = 0)
{
    PasoTutorial p;
    p.iPaso = iPaso;
    p.tipo = PasoTutorial::PAGINAS;
    p.iConjunto = iConjunto;
    p.uAcciones = uAcciones;
    p.meta = META_BOTON;
    return p;
}

PasoTutorial FilaJuega(int iPaso, int iLista, const char* szTexto, MetaTutorial meta, int iUmbral = 0,
                   unsigned uAcciones = 0)
{
    PasoTutorial p;
    p.iPaso = iPaso;
    p.tipo = PasoTutorial::JUEGA;
    p.iLista = iLista;
    p.szTexto = szTexto;
    p.meta = meta;
    p.iUmbral = iUmbral;
    p.uAcciones = uAcciones;
    return p;
}

// A best-line step: the line's points must reach iPuntos. The retry count is reset when the step
// starts, and the guide shows the same list the step plays.
PasoTutorial FilaGuia(int iPaso, int iLista, const char* szTexto, int iPuntos)
{
    PasoTutorial p = FilaJuega(iPaso, iLista, szTexto, META_LINEA_MINIMO, iPuntos, ACCION_REINTENTOS_CERO);
    p.iListaGuia = iLista;
    return p;
}

// A seal step passes on its first line check (META_PRIMERA). It carries up to three seal names,
// which Juega passes on as the pictures.
PasoTutorial FilaSello(int iPaso, int iLista, const char* szTexto, const char* a, const char* b = nullptr,
                   const char* c = nullptr, unsigned uAcciones = 0)
{
    PasoTutorial p = FilaJuega(iPaso, iLista, szTexto, META_PRIMERA, 0, uAcciones);
    p.tipo = PasoTutorial::SELLO;
    p.apszSellos = {a, b, c};
    return p;
}

namespace s = juego::paquete;

} // namespace

// ---- The tables ----

const std::array<ConjuntoPaginas, CGestorTutoriales::kNumConjuntos> CGestorTutoriales::TablaConjuntos = {
    Conj(t::TX00, t::TX01, t::TX02), // 8
    Conj(t::TX04, t::TX05, t::TX06), // 9
    Conj(t::TX08, t::TX09),          // 10
    Conj(t::TX11, t::TX12),          // 11
    Conj(t::TX14, t::TX15),          // 12
    Conj(t::TX40),                   // 13
    Conj(t::TU40),                   // 14
    Conj(t::TU42),                   // 15
    Conj(t::TU43),                   // 16
    Conj(t::TU45),                   // 17
    Conj(t::TU50),                   // 18
    Conj(t::TU60, t::TU61),          // 19
    Conj(t::TU63),                   // 20
    Conj(t::TU65),                   // 21
    Conj(t::TU67),                   // 22
    Conj(t::TU70, t::TU71),          // 23
    Conj(t::TU80, t::TU81),          // 24
    Conj(t::TU83),                   // 25
    Conj(t::TU85, t::TU86),          // 26
    Conj(t::TU88, t::TU89),          // 27
    Conj(t::TU90, t::TU91),          // 28
    Conj(t::TU93),                   // 29
    Conj(t::TU94, t::TU95),          // 30
    Conj(t::TU98),                   // 31
    Conj(t::TUA0, t::TUA1),          // 32
    Conj(t::TUA3),                   // 33
    Conj(t::TUA5, t::TUA6),          // 34
    Conj(t::TUA8),                   // 35
    Conj(t::TUB0, t::TUB1),          // 36
    Conj(t::TUB3),                   // 37
    Conj(t::TUB5, t::TUB6),          // 38
    Conj(t::TUB8),                   // 39
    Conj(t::TUC0, t::TUC1, t::TUC4), // 40
    Conj(t::TUC3),                   // 41
};

// Entry k must be step 14 + k, because Paso indexes by iPaso - kPrimerPaso and never reads the
// iPaso field. Actualiza moves to iPaso + 1, so a chain's steps must stay contiguous and in this
// order.
const std::array<PasoTutorial, CGestorTutoriales::kUltimoPaso - CGestorTutoriales::kPrimerPaso + 1>
    CGestorTutoriales::TablaPasos = {
        // Tutorial 0: lines, crossings and the score.
        FilaPaginas(14, 8, ACCION_ASISTENCIA_NO),
        FilaJuega(15, 0, t::TX03, META_PRIMERA),
        FilaPaginas(16, 9),
        FilaJuega(17, 2, t::TX07, META_PRIMERA),
        FilaPaginas(18, 10),
        FilaJuega(19, 4, t::TX10, META_PUNTOS_MINIMO, 3, ACCION_ASISTENCIA_SI),
        FilaPaginas(20, 11),
        FilaJuega(21, 4, t::TX13, META_PUNTOS_MINIMO, 6),
        FilaPaginas(22, 12),
        // Tutorial 1: the seals.
        FilaPaginas(23, 13, kAyudaAnimada),
        FilaJuega(24, 4, t::TX41, META_PUNTOS_MAS_DE, 9),
        FilaPaginas(25, 14, kAyudaAnimada),
        FilaSello(26, 5, t::TU41, s::SELLO_59_LAESTRELLA, nullptr, nullptr,
              ACCION_ASISTENCIA_NO | ACCION_PRIMERA_FIGURA),
        FilaPaginas(27, 15, kAyudaAnimada),
        FilaSello(28, 6, t::TU41, s::SELLO_11_ELLIBRO),
        FilaPaginas(29, 16, kAyudaAnimada),
        FilaSello(30, 7, t::TU41, s::SELLO_10_ELUNO),
        FilaPaginas(31, 17, kAyudaAnimada),
        FilaPaginas(32, 18, kAyudaAnimada),
        // Tutorial 2: the target score.
        FilaPaginas(33, 24),
        FilaJuega(34, 11, t::TU82, META_PUNTOS_MAS_DE, 29),
        FilaPaginas(35, 25),
        // Tutorial 3: the best line, with the guide after two misses.
        FilaPaginas(36, 19),
        FilaGuia(37, 8, t::TU62, 1),
        FilaPaginas(38, 20, ACCION_GUIA_DESVANECE),
        FilaGuia(39, 9, t::TU64, 3),
        FilaPaginas(40, 21, ACCION_GUIA_DESVANECE),
        FilaGuia(41, 10, t::TU66, 6),
        FilaPaginas(42, 22, ACCION_GUIA_DESVANECE),
        FilaPaginas(43, 23),
        // Tutorial 4: the curses.
        FilaPaginas(44, 26),
        FilaJuega(45, 12, t::TU87, META_LANZADAS_MAS_DE, 24),
        FilaPaginas(46, 27),
        // Tutorials 5 to 7: a seal each.
        FilaPaginas(47, 28),
        FilaSello(48, 13, t::TU92, s::SELLO_23_LAPESADILLA),
        FilaPaginas(49, 29),
        FilaPaginas(50, 30),
        FilaSello(51, 14, t::TU96, s::SELLO_07_LOSOJOSDELMAL),
        FilaPaginas(52, 31),
        FilaPaginas(53, 32),
        FilaSello(54, 15, t::TUA2, s::SELLO_04_LAENFERMEDAD),
        FilaPaginas(55, 33),
        // Tutorial 8: dodging quickens the attacks.
        FilaPaginas(56, 34),
        FilaJuega(57, -1, t::TUA7, META_FACTOR_BAJO, 85),
        FilaPaginas(58, 35),
        // Tutorial 9: a seal.
        FilaPaginas(59, 36),
        FilaSello(60, 16, t::TUB2, s::SELLO_60_LAFIDELIDAD),
        FilaPaginas(61, 37),
        // Tutorial 10: dodging longer.
        FilaPaginas(62, 38),
        FilaJuega(63, 17, t::TUB7, META_FACTOR_BAJO, 75),
        FilaPaginas(64, 39),
        // Tutorial 11: three seals at once.
        FilaPaginas(65, 40),
        FilaSello(66, 18, t::TUC2, s::SELLO_38_ELPODER, s::SELLO_37_LAVIDA, s::SELLO_47_LANOBLEZA),
        FilaPaginas(67, 41, ACCION_DESBLOQUEA_LINAJE),
};

// Each tutorial's first and final step. Example: tutorial 3 runs steps 36 to 43, and finishing 43
// ends the level.
const std::array<CadenaTutorial, CGestorTutoriales::kNumTutoriales> CGestorTutoriales::TablaCadenas = {{
    {14, 22}, {23, 32}, {33, 35}, {36, 43}, {44, 46}, {47, 49},
    {50, 52}, {53, 55}, {56, 58}, {59, 61}, {62, 64}, {65, 67},
}};

// Lists 12 and 17 are played empty: nothing fills them.
const std::array<PiezasTutorial, 16> CGestorTutoriales::TablaPiezas = {{
    {14, 0, 38, nullptr},
    {14, 2, 40, nullptr},
    {14, 4, 42, nullptr},
    {23, 4, 42, nullptr},
    {23, 5, -1, juego::fichero::TUTOS_ESTRELLASIMPLE},
    {23, 6, -1, juego::fichero::TUTOS_ELLIBRO},
    {23, 7, -1, juego::fichero::TUTOS_LAPRIMERAPARTIDA},
    {33, 11, 43, nullptr},
    {36, 8, -1, juego::fichero::TUTOS_OPTIMIZAR3LINEAS},
    {36, 9, -1, juego::fichero::TUTOS_OPTIMIZAR4LINEAS},
    {36, 10, -1, juego::fichero::TUTOS_OPTIMIZAR5LINEAS},
    {47, 13, -1, juego::fichero::TUTOS_LAPESADILLA},
    {50, 14, -1, juego::fichero::TUTOS_LOSOJOSDELMAL},
    {53, 15, -1, juego::fichero::TUTOS_LAENFERMEDAD},
    {59, 16, -1, juego::fichero::TUTOS_LALEALTAD},
    {65, 18, -1, juego::fichero::FIGURA_13_00_MULTIELLINAJE},
}};

// Out of range (including kNumTutoriales, used when there is no level) gives 0, the step number
// meaning no tutorial (see Activo).
int CGestorTutoriales::PrimerPaso(int iTutorial)
{
    if (iTutorial < 0 || iTutorial >= kNumTutoriales) return 0;
    return TablaCadenas[static_cast<size_t>(iTutorial)].iPrimero;
}

// A linear scan of the twelve chains' final steps.
bool CGestorTutoriales::EsPasoFinal(int iPaso)
{
    return std::any_of(TablaCadenas.begin(), TablaCadenas.end(),
                       [iPaso](const CadenaTutorial& c) { return c.iFinal == iPaso; });
}

// Example: step 37 maps to entry 23, FilaGuia(37, 8, ...).
const PasoTutorial* CGestorTutoriales::Paso(int iPaso)
{
    if (iPaso < kPrimerPaso || iPaso > kUltimoPaso) return nullptr;
    return &TablaPasos[static_cast<size_t>(iPaso - kPrimerPaso)];
}

// Set numbers start at 8. Example: set 19 is entry 11, Conj(TU60, TU61).
const ConjuntoPaginas* CGestorTutoriales::Conjunto(int iConjunto)
{
    const int i = iConjunto - kPrimerConjunto;
    if (i < 0 || i >= kNumConjuntos) return nullptr;
    return &TablaConjuntos[static_cast<size_t>(i)];
}

// Counts leading PAGINA records, stopping at the first other one or after five; a set of only FIN
// records gives 0.
int CGestorTutoriales::NumPaginas(const ConjuntoPaginas& c)
{
    int n = 0;
    while (n < ConjuntoPaginas::kRegistros && c.a[static_cast<size_t>(n)].iTipo == PaginaTutorial::PAGINA) ++n;
    return n;
}

// Goals are reached at their threshold or beyond: a line multiplied by a
// bonus steps over an exact value, and the step would wait for ever.
bool CGestorTutoriales::MetaDeLinea(const PasoTutorial& p, int S, int L)
{
    switch (p.meta) {
    // Any line check satisfies it, whatever the score.
    case META_PRIMERA: return true;
    case META_PUNTOS_MINIMO: return S >= p.iUmbral;
    // Strict: step 34's threshold 29 is met only at 30 or more, which equals kObjetivoTutorial2.
    case META_PUNTOS_MAS_DE: return S > p.iUmbral;
    case META_LINEA_MINIMO: return L >= p.iUmbral;
    // Page goals and frame goals never pass a line check.
    default: return false;
    }
}

bool CGestorTutoriales::MetaDeFotograma(const PasoTutorial& p, int iLanzadas, float fFactor)
{
    switch (p.meta) {
    case META_LANZADAS_MAS_DE: return iLanzadas > p.iUmbral;
    // The threshold is in hundredths. Example: step 57's 85 passes once the factor drops below
    // 0.85.
    case META_FACTOR_BAJO: return fFactor < static_cast<float>(p.iUmbral) / 100.0f;
    default: return false;
    }
}

// Levels run up to kNivelFlash (512); anything from 255 up draws fully opaque, negatives draw
// nothing.
int CGestorTutoriales::AlfaTexto(int iNivel) { return std::clamp(iNivel, 0, 255); }

// The flash above 255 runs from 1 at level 256 to 255 and no further: the
// level may climb to 512, which a byte would wrap.
int CGestorTutoriales::AlfaDestello(int iNivel) { return iNivel >= kNivelTexto ? std::min(iNivel - 255, 255) : 0; }

// Moves 5 per frame without overshooting. Example: from 512 toward 255, 51 steps reach 257, and
// the next stops at 255, so 52 frames.
int CGestorTutoriales::AcercaNivel(int iNivel, int iObjetivo)
{
    if (iNivel < iObjetivo) return std::min(iNivel + kPasoNivelTexto, iObjetivo);
    if (iNivel > iObjetivo) return std::max(iNivel - kPasoNivelTexto, iObjetivo);
    return iNivel;
}

// ---- Life ----

CGestorTutoriales::~CGestorTutoriales() { LiberaSiCreada(); }

// The play screen and the level were chosen by Carga.
void CGestorTutoriales::VaciaPropios()
{
    // With step 0, Actualiza and Dibuja skip the tutorial work until CreaPropios sets a chain's
    // first step.
    m_iPaso = 0;
    m_bObjetivo = false;
    m_iObjetivoAbajo = m_iNivelAbajo = m_iObjetivoArriba = m_iNivelArriba = 0;
    m_iPagina = m_iNumPaginas = 0;
    m_pPaginas = nullptr;
    m_bPermiteJugar = false;
    m_iReintentos = 0;
    // Kept until CreaPropios reads the current profile's value.
    m_iLineaPerfil = LINEA_MAXIMA_INICIAL;
    m_iObjetivoNivel = 0;
}

void CGestorTutoriales::SueltaPropios()
{
    // All 19 lists are emptied, whichever the chain filled.
    for (CLista& l : m_aListas) BorraPiezas(l);
}

bool CGestorTutoriales::Carga(CContextoJuego* pJuego, RegistroNivel* pNivel)
{
    m_pJuego = pJuego;
    m_pNivel = pNivel;
    // On failure the own state is reset and both pointers cleared. LineaMaxima and
    // PuntuacionObjetivo then fall back to no tutorial.
    if (CreaPantalla(kNombre, kRect)) return true;
    VaciaPropios();
    m_pJuego = nullptr;
    m_pNivel = nullptr;
    return false;
}

bool CGestorTutoriales::CreaPropios()
{
    // A missing level maps to kNumTutoriales, hence step 0.
    m_iPaso = PrimerPaso(m_pNivel ? m_pNivel->m_iTutorial : kNumTutoriales);
    if (RegistroPerfil* pPerfil = PerfilActualJuego())
        m_iLineaPerfil = pPerfil->Bloque().m_aiDatos[BloqueDificultad::LINEA_MAXIMA];
    m_iObjetivoNivel = m_pNivel ? m_pNivel->PUNTUACIONOBJETIVO : 0;

    bool bOk = true;
    // Fills only the lists whose row starts this chain. Example: tutorial 1 starts at step 23 and
    // fills lists 4 to 7. Each load runs even after an earlier failure, because the call stands
    // left of && bOk.
    for (const PiezasTutorial& f : TablaPiezas) {
        if (f.iPrimerPaso != m_iPaso || !m_pNivel) continue;
        CLista& l = m_aListas[static_cast<size_t>(f.iLista)];
        if (f.szFichero)
            bOk = CargaTapiz(l, f.szFichero + std::strlen(CARPETA_TAPICES), *m_pNivel) && bOk;
        else
            bOk = CreaFiguraTrazado(l, f.iFigura, *m_pNivel) && bOk;
    }
    // One failed list fails the whole creation.
    if (!bOk) return false;
    // No tutorial: success with no button and no texts, so the manager stays an inert child.
    if (m_iPaso == 0) return true;
    // The button is attached while a step shows pages.
    if (!CreaBoton(m_pBoton, kBoton, false)) return false;
    // Both texts start as a blank " " sprite; MuestraTexto later swaps in the real text.
    for (Sprite** pp : {&m_pTextoAbajo, &m_pTextoArriba}) {
        *pp = g_pSistema2D ? g_pSistema2D->CreaSpriteText(kFuenteTexto, " ", -1, kFormatoTexto, kEscalaTexto,
                                                          kEscalaTexto, kAnchoTexto, kAltoTexto, kAnchoTexto / 2.0f,
                                                          kAltoTexto / 2.0f, 0.0f, 0.0f, -1.0f, -1.0f, false)
                           : nullptr;
        if (!AdoptaSprite(*pp)) return false;
    }
    // The first step runs last, because MuestraPaginas and Juega use the button and both text
    // sprites.
    EjecutaPaso(m_iPaso);
    return true;
}

// ---- What the play screen takes ----

int CGestorTutoriales::LineaMaxima() const
{
    // Worked out from the level rather than m_iPaso, so the value holds for the whole chain.
    // Tutorial 0 gives 4, tutorial 1 gives 5, others the profile's value.
    const int iPrimero = PrimerPaso(m_pNivel ? m_pNivel->m_iTutorial : kNumTutoriales);
    if (iPrimero == TablaCadenas[0].iPrimero) return kLineaTutorial0;
    if (iPrimero == TablaCadenas[1].iPrimero) return kLineaTutorial1;
    return m_iLineaPerfil;
}

int CGestorTutoriales::PuntuacionObjetivo() const
{
    // Tutorial 2 plays to a fixed 30, matching step 34's goal of more than 29.
    return PrimerPaso(m_pNivel ? m_pNivel->m_iTutorial : kNumTutoriales) == TablaCadenas[2].iPrimero
               ? kObjetivoTutorial2
               : m_iObjetivoNivel;
}

int CGestorTutoriales::NumeroColores() const
{
    // Follows the current step, so the count changes as the chain moves on. Steps 14 to 19 and the
    // guide steps 37, 39 and 41 play one colour; steps 20 and 21 play two.
    if ((m_iPaso >= 14 && m_iPaso <= 19) || m_iPaso == 37 || m_iPaso == 39 || m_iPaso == 41) return 1;
    if (m_iPaso == 20 || m_iPaso == 21) return 2;
    return m_pNivel ? m_pNivel->NUMCOLORES : 1;
}

bool CGestorTutoriales::CompruebaObjetivo()
{
    const PasoTutorial* p = Paso(m_iPaso);
    if (!p || !m_pJuego) return false;
    const bool bAlcanzada = MetaDeLinea(*p, m_pJuego->Puntuacion(), m_pJuego->PuntosUltimaLinea());
    // Best-line steps count misses. The pre-increment equality shows the guide exactly once, at
    // the second miss, until the next guide step resets the count. Example: step 39 needs 3, so
    // lines of 1 and then 2 show the guide with list 9.
    if (p->meta == META_LINEA_MINIMO) {
        if (bAlcanzada) {
            m_pJuego->PonPasoGuia(0.0f);
        } else if (++m_iReintentos == kReintentosGuia) {
            m_pJuego->MuestraGuia(&m_aListas[static_cast<size_t>(p->iListaGuia)], kPasoGuia);
        }
    }
    // Only raises the flag; the step changes on the next Actualiza.
    if (bAlcanzada) m_bObjetivo = true;
    return bAlcanzada;
}

// ---- Steps ----

void CGestorTutoriales::MuestraTexto(Sprite* pTexto, const char* szCodigo)
{
    // A null code leaves the sprite's current text unchanged.
    if (pTexto && g_pSistema2D && szCodigo)
        g_pSistema2D->CanviaTextSprite(pTexto, nullptr, CodigoFLI(szCodigo), kFormatoTexto, kEscalaTexto,
                                       kEscalaTexto, 0.0f, 0.0f,
                                       -1.0f, -1.0f);
}

void CGestorTutoriales::MuestraPaginas(int iConjunto)
{
    // The board is closed to play while pages show.
    m_bPermiteJugar = false;
    // Re-attaches the button, which EnviaEvento detached after the previous set's last page.
    if (m_pBoton && m_pBoton->Padre() != this) AnadeHijo(false, m_pBoton, false, false);
    m_iObjetivoAbajo = 0;
    // The pages text flashes in from 512 and settles at 256, while the instruction below fades
    // out.
    m_iObjetivoArriba = kNivelTexto;
    m_iNivelArriba = kNivelFlash;
    m_iPagina = 0;
    m_pPaginas = Conjunto(iConjunto);
    // An unknown set gives 0 pages and shows no text.
    m_iNumPaginas = m_pPaginas ? NumPaginas(*m_pPaginas) : 0;
    // Every set starts on the "go on" caption; a set of one page is its own
    // last page.
    if (m_pBoton)
        m_pBoton->CambiaTextos(CodigoFLI(t::BLOQ), CodigoFLI(m_iNumPaginas <= 1 ? t::TUX1 : t::TUX0));
    if (m_iNumPaginas > 0) MuestraTexto(m_pTextoArriba, m_pPaginas->a[0].szCodigo);
}

void CGestorTutoriales::Juega(CLista* pLista, const char* szTexto, bool bSello, const char* const* apszSellos)
{
    m_bPermiteJugar = true;
    if (m_pJuego) {
        // Five slots for PonImagenes; only the first kMaxSellos are ever filled, and the rest stay
        // "".
        const char* apsz[5] = {"", "", "", "", ""};
        for (int i = 0; bSello && apszSellos && i < PasoTutorial::kMaxSellos; ++i)
            if (apszSellos[i]) apsz[i] = apszSellos[i];
        if (bSello) m_pJuego->PonImagenes(apsz);
        // Play steps without a seal pass no pictures. pLista is null for a list of -1, as in step
        // 57.
        m_pJuego->AsignaFigura(pLista, bSello, bSello ? apsz : nullptr);
    }
    MuestraTexto(m_pTextoAbajo, szTexto);
    // The instruction flashes from 512 down to 255, where the flash alpha reaches 0 and the text
    // is fully opaque.
    m_iNivelAbajo = kNivelFlash;
    m_iObjetivoAbajo = 255;
}

void CGestorTutoriales::EjecutaPaso(int iPaso)
{
    // Set before the lookup, so an unknown step still becomes current, and then does nothing.
    m_iPaso = iPaso;
    const PasoTutorial* p = Paso(iPaso);
    if (!p) return;
    CHerramientaAsistenciaVisual* pAsistencia = m_pJuego ? m_pJuego->Asistencia() : nullptr;
    // The start actions run before the pages or the play, so retries and the guide's fade are set
    // first.
    if ((p->uAcciones & ACCION_ASISTENCIA_NO) && pAsistencia) pAsistencia->Desactiva();
    if ((p->uAcciones & ACCION_ASISTENCIA_SI) && pAsistencia) {
        pAsistencia->Activa();
        pAsistencia->m_bMostrando = true;
    }
    if ((p->uAcciones & ACCION_PRIMERA_FIGURA) && m_pJuego) m_pJuego->MarcaPrimeraFigura();
    if (p->uAcciones & ACCION_REINTENTOS_CERO) m_iReintentos = 0;
    // A negative guide step of 1/90, so the guide fades out over 90 frames.
    if ((p->uAcciones & ACCION_GUIA_DESVANECE) && m_pJuego) m_pJuego->PonPasoGuia(-kPasoGuia);

    if (p->tipo == PasoTutorial::PAGINAS) {
        MuestraPaginas(p->iConjunto);
    } else {
        CLista* pLista = p->iLista >= 0 ? &m_aListas[static_cast<size_t>(p->iLista)] : nullptr;
        Juega(pLista, p->szTexto, p->tipo == PasoTutorial::SELLO, p->apszSellos.data());
    }
    // The figure path is stripped of its folder as in CreaPropios, and the unlock follows the
    // step's pages.
    if (p->uAcciones & ACCION_DESBLOQUEA_LINAJE) DesbloqueaFigura(juego::fichero::FIGURA_13_00_MULTIELLINAJE +
                                                                  std::strlen(CARPETA_TAPICES));
}

// ---- Per step ----

void CGestorTutoriales::Actualiza()
{
    if (m_bCreado && m_iPaso != 0) {
        m_iNivelAbajo = AcercaNivel(m_iNivelAbajo, m_iObjetivoAbajo);
        m_iNivelArriba = AcercaNivel(m_iNivelArriba, m_iObjetivoArriba);
        const PasoTutorial* p = Paso(m_iPaso);
        // Frame goals are checked every frame; the check needs the attacks tool to exist.
        if (p && m_pJuego && m_pJuego->Ataques() &&
            MetaDeFotograma(*p, m_pJuego->Ataques()->MaldicionesLanzadas(), m_pJuego->Ataques()->FactorIntervalo()))
            m_bObjetivo = true;
        // The flag is consumed here, so at most one step advances per frame, even if several
        // sources raised it.
        if (m_bObjetivo) {
            m_bObjetivo = false;
            if (EsPasoFinal(m_iPaso)) {
                if (m_pJuego) m_pJuego->TerminaNivel();
            } else {
                EjecutaPaso(m_iPaso + 1);
            }
        }
    }
    // The base update runs whether or not a tutorial is active.
    CPantalla::Actualiza();
}

void CGestorTutoriales::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    // Presses count only while a page set is showing.
    if (iTipo == EVENTO_PULSADO && iIdEmisor == kIdBoton && m_pPaginas) {
        ++m_iPagina;
        // Example with three pages: presses one and two show pages 1 and 2, the second also
        // switching the caption to TUX1; press three ends the step.
        if (m_iPagina < m_iNumPaginas) {
            MuestraTexto(m_pTextoArriba, m_pPaginas->a[static_cast<size_t>(m_iPagina)].szCodigo);
            m_iNivelArriba = kNivelFlash;
            if (m_pBoton)
                m_pBoton->CambiaTextos(CodigoFLI(t::BLOQ),
                                       CodigoFLI(m_iPagina == m_iNumPaginas - 1 ? t::TUX1 : t::TUX0));
        } else {
            // The step ends: the button is detached and the pages text fades to 0.
            m_bObjetivo = true;
            m_iPagina = 0;
            m_pPaginas = nullptr;
            if (m_pBoton && m_pBoton->Padre() == this) CPantalla::QuitaHijo(false, m_pBoton);
            m_iObjetivoArriba = 0;
        }
    }
    // The play screen sees the manager, never the button: its own id 0
    // would undo a move.
    CPantalla::EnviaEvento(iTipo, iValor, szTexto, -1);
}

void CGestorTutoriales::QuitaHijo(bool bRecarga, CMenuObj* pHijo)
{
    // The base removal runs first; then the current step may count the closing as its goal.
    CPantalla::QuitaHijo(bRecarga, pHijo);
    const PasoTutorial* p = Paso(m_iPaso);
    // Only steps flagged ACCION_AYUDA_ANIMADA (23, 25, 27, 29, 31, 32) finish when the animated
    // help screen is the child removed. A page press can finish them too.
    if (p && (p->uAcciones & ACCION_AYUDA_ANIMADA) && pHijo && Navegacion() &&
        pHijo == Navegacion()->Pantalla(IdPantalla::AYUDA_ANIMADA))
        m_bObjetivo = true;
}

// ---- Drawing and resources ----

void CGestorTutoriales::DibujaTexto(Sprite* pDestino, Sprite* pTexto, float y, int iNivel)
{
    if (!pTexto || !g_pSistema2D) return;
    // Example: at level 400 the text draws at alpha 255, and a white flash at alpha 145 is drawn
    // over it.
    const int a = AlfaTexto(iNivel);
    if (a > 0) g_pSistema2D->DibuixaSpriteEX(pDestino, pTexto, kTextoX, y, false, a, 0.0f, 1.0f, 1.0f);
    if (const int d = AlfaDestello(iNivel); d > 0)
        g_pSistema2D->DibuixaSpriteEX2(pDestino, pTexto, kFusionDestello, &kBlanco, kTextoX, y, false, d, 0.0f, 1.0f,
                                       1.0f);
}

void CGestorTutoriales::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    // Nothing is drawn without a tutorial, or before creation.
    if (m_bCreado && m_iPaso != 0) {
        DibujaTexto(pDestino, m_pTextoAbajo, kAbajoY, m_iNivelAbajo);
        DibujaTexto(pDestino, m_pTextoArriba, kArribaY, m_iNivelArriba);
    }
    CPantalla::Dibuja(pHastaHijo, pDestino);
}

void CGestorTutoriales::CargaRecursos()
{
    // The lists' items are treated as board balls, and each loads its own resources before the
    // base's.
    for (CLista& l : m_aListas)
        for (NodoLista* n = l.m_pCabeza; n; n = n->m_pSiguiente) static_cast<CBolaTablero*>(n->m_pItem)->CargaRecursos();
    CPantalla::CargaRecursos();
}

void CGestorTutoriales::DescargaRecursos()
{
    // The same walk as CargaRecursos, unloading instead.
    for (CLista& l : m_aListas)
        for (NodoLista* n = l.m_pCabeza; n; n = n->m_pSiguiente)
            static_cast<CBolaTablero*>(n->m_pItem)->DescargaRecursos();
    CPantalla::DescargaRecursos();
}
