/*
 * Runs the concentration mode as a chain of levels on top of CMenuJuego. CreaModo loads every
 * board the level record names into three pools and starts level one. Each later ConcentraEnergia
 * or CompletaSello calls SiguienteFigura, which draws a board, raises the cumulative target, gives
 * back time and changes the colour count. m_iNivel counts the levels started and, with the line
 * maximum, sets the multiplier PuntuaLinea applies to the mode's own score. Actualiza counts the
 * steps played and refreshes the four-slot HUD, and both summaries read that score, clock and
 * counter.
 */
#include "game/play/MenuJuegoSoloConcentrar.h"

#include "engine/core/GestorFLIs.h"
#include "engine/core/Temporizador.h"
#include "game/CatalogoJuego.h"
#include "game/play/Figuras.h"
#include "game/play/herramientas/HerramientaBonuses.h"
#include "game/play/herramientas/HerramientaEventoSonido.h"
#include "game/profiles/Perfiles.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <algorithm>

namespace {

// Fanfare numbers passed to the sound tool: ConcentraEnergia plays kFanfarriaSello and
// CompletaSello plays kFanfarriaEnergia.
constexpr int kFanfarriaSello = 1;
constexpr int kFanfarriaEnergia = 3;

int Codigo(const char* sz) { return CodigoFLI(sz); }

// Maps a pool number to the record's name array: 0 is early, 1 is middle, and any other value is
// the late one.
const std::array<std::string, FIGURAS_POR_POOL_CONCENTRAR>& Pool(const RegistroNivel& n, int p)
{
    return p == 0 ? n.FIGURASSOLOCONCENTRARINICIO : p == 1 ? n.FIGURASSOLOCONCENTRARMITAD : n.FIGURASSOLOCONCENTRARFINAL;
}

} // namespace

// ---------------------------------------------------------------------------
// Decisions

void CMenuJuegoSoloConcentrar::SiguientesColores(int& iColores, int& iBajo, int& iAlto)
{
    // Steps the count up. On reaching the upper bound it drops back to the old lower bound, and
    // both bounds rise, capped at kColoresTope. From 3, 2, 5 the count goes to 4; then 5 hits the
    // bound, giving 2 with bounds 3 and 6. Once both bounds reach 7, the count stays at 7.
    ++iColores;
    if (iColores >= iAlto) {
        iColores = iBajo;
        iBajo = std::min(iBajo + 1, kColoresTope);
        iAlto = std::min(iAlto + 1, kColoresTope);
    }
}

int CMenuJuegoSoloConcentrar::PoolDeNivel(int iNivel)
{
    // Levels 0 to 6 use pool 0, levels 7 to 13 use pool 1, and level 14 onward uses pool 2.
    return iNivel < kNivelMitad ? 0 : iNivel < kNivelFinal ? 1 : 2;
}

int CMenuJuegoSoloConcentrar::PoolConFiguras(int iPool, const std::array<int, kNumPools>& aiCuantas)
{
    // Searches down from the clamped pool first, then up from 0. With counts {0, 0, 3} and pool 1,
    // the first loop finds nothing and the second returns 2.
    for (int p = std::clamp(iPool, 0, kNumPools - 1); p >= 0; --p)
        if (aiCuantas[static_cast<size_t>(p)] > 0) return p;
    // Nothing earlier: a later pool rather than no board.
    for (int p = 0; p < kNumPools; ++p)
        if (aiCuantas[static_cast<size_t>(p)] > 0) return p;
    return -1;
}

int CMenuJuegoSoloConcentrar::IncrementoObjetivo(const RegistroNivel& n, int iNivel)
{
    // Levels inside the table read their own entry; negative levels and levels past the table use
    // the single after-the-end value.
    if (iNivel >= 0 && iNivel < NIVELES_TABLA_CONCENTRAR)
        return n.INCREMENTOPUNTUACIONPORNIVELSOLOCONCENTRAR[static_cast<size_t>(iNivel)];
    return n.INCREMENTOPUNTUACIONALACABARSOLOCONCENTRAR;
}

int CMenuJuegoSoloConcentrar::TiempoExtra(const RegistroNivel& n, int iNivel)
{
    // Same indexing rule as IncrementoObjetivo, applied to the time handed back.
    if (iNivel >= 0 && iNivel < NIVELES_TABLA_CONCENTRAR)
        return n.TIEMPOEXTRAPORNIVELSOLOCONCENTRAR[static_cast<size_t>(iNivel)];
    return n.TIEMPOEXTRAALACABARSOLOCONCENTRAR;
}

// ---------------------------------------------------------------------------
// Life

CMenuJuegoSoloConcentrar::~CMenuJuegoSoloConcentrar() { CMenuJuegoSoloConcentrar::LiberaNivel(); }

void CMenuJuegoSoloConcentrar::InicializaModo(const RegistroNivel& nivel)
{
    // The last-written score and multiplier start at -1, so the first ActualizaHud writes both
    // even when they are 0.
    m_iPuntuacionModo = 0;
    m_iUltimaPuntuacion = m_iUltimoMultiplicador = -1;
    m_iReloj = m_iTiempoTotal = m_iNivel = m_iObjetivoAcumulado = 0;
    // The colour count and its bounds start at 3, 2 and 5; the first SiguienteFigura moves the
    // count to 4 before level one is played.
    m_iColores = 3;
    m_iBajo = 2;
    m_iAlto = 5;
    m_iPoolUsado = -1;
    m_aiGeneradores.clear();
    for (auto& t : m_aTransformaciones) t.fill(TransformacionFigura{});
    for (auto& v : m_aNombradas) v.clear();
    // The mode keeps its own copy of the record, and ActivaGenerador hands the bonuses tool
    // pointers into this copy.
    m_NivelModo = nivel;
}

void CMenuJuegoSoloConcentrar::LiberaModo()
{
    // Frees the HUD and the pieces of every pool slot, whether or not it was loaded.
    m_Hud.Libera();
    for (auto& pool : m_aPools)
        for (CLista& l : pool) BorraPiezas(l);
}

bool CMenuJuegoSoloConcentrar::CreaModo()
{
    // The boards the level names; an empty name is no board.
    bool bAlguna = false;
    for (int p = 0; p < kNumPools; ++p)
        for (int i = 0; i < FIGURAS_POR_POOL_CONCENTRAR; ++i) {
            const std::string& s = Pool(m_NivelModo, p)[static_cast<size_t>(i)];
            if (s.empty()) continue;
            CLista& l = m_aPools[static_cast<size_t>(p)][static_cast<size_t>(i)];
            // A board that fails to load, or loads with no pieces, is skipped and left out of
            // m_aNombradas, so the draw never picks it. The mode fails only when no board loaded
            // at all or the HUD cannot be built.
            if (!CargaTapiz(l, s.c_str(), Nivel()) || l.EstaVacia()) continue;
            m_aTransformaciones[static_cast<size_t>(p)][static_cast<size_t>(i)] = g_TransformacionCarga;
            m_aNombradas[static_cast<size_t>(p)].push_back(i);
            bAlguna = true;
        }
    if (!bAlguna || !m_Hud.CreaCuatro()) return false;
    // Starts level one: SiguienteFigura reads m_iNivel as 0 and leaves it at 1. Then the line
    // maximum and generator 0 are set, and the HUD is drawn once.
    SiguienteFigura(true);
    PonMaximoLinea(kMaximoLineaInicial);
    ActivaGenerador(0);
    ActualizaHud();
    return true;
}

void CMenuJuegoSoloConcentrar::ActivaGenerador(int i)
{
    // The bonuses tool starts generator i with the mode's record i.
    m_aiGeneradores.push_back(i);
    if (Bonuses() && i >= 0 && i < NUM_REGISTROS_BONUS)
        Bonuses()->ActivaGenerador(i, &m_NivelModo.PORCENTAJEBONUSESSOLOCONCENTRAR[static_cast<size_t>(i)]);
}

void CMenuJuegoSoloConcentrar::SiguienteFigura(bool bInicio)
{
    // L is the level being started. The counter rises only at the end, so the target, the time and
    // the HUD all use the same L.
    const int L = m_iNivel;
    m_iTiempoTotal += TiempoUsado();
    std::array<int, kNumPools> aiCuantas{};
    for (int p = 0; p < kNumPools; ++p) aiCuantas[static_cast<size_t>(p)] = static_cast<int>(m_aNombradas[static_cast<size_t>(p)].size());
    const int p = PoolConFiguras(PoolDeNivel(L), aiCuantas);
    if (p >= 0) {
        const std::vector<int>& v = m_aNombradas[static_cast<size_t>(p)];
        // Picks uniformly among the loaded entries of the chosen pool. When no board loaded
        // anywhere, p is -1 and the board stays as it was, while the target, time and colours
        // still advance.
        const int c = v[static_cast<size_t>(EnteroAleatorio(0, static_cast<int>(v.size()) - 1))];
        m_iPoolUsado = p;
        PreparaSiguienteFigura(&m_aPools[static_cast<size_t>(p)][static_cast<size_t>(c)], bInicio,
                               m_aTransformaciones[static_cast<size_t>(p)][static_cast<size_t>(c)], nullptr);
    }
    // The target accumulates: increments of 100 and then 150 give targets of 100 and 250.
    m_iObjetivoAcumulado += IncrementoObjetivo(m_NivelModo, L);
    PonObjetivo(m_iObjetivoAcumulado);
    DescuentaTiempo(TiempoExtra(m_NivelModo, L));
    SiguientesColores(m_iColores, m_iBajo, m_iAlto);
    FijaNumeroColores(m_iColores);
    // Shows the level 1-based: an L of 0 displays as 1.
    m_Hud.Escribe(CHudModo::HUD4_CUARTO, std::to_string(L + 1));
    ++m_iNivel;
}

// ---------------------------------------------------------------------------
// Play

bool CMenuJuegoSoloConcentrar::ConcentraEnergia()
{
    // Generator 0 starts in CreaModo. Each other generator starts when the level counter equals
    // its activation level, checked before the next level is drawn.
    for (int i = 1; i < NUM_REGISTROS_BONUS; ++i)
        if (m_iNivel == m_NivelModo.NIVELACTIVACIONBONUSESSOLOCONCENTRAR[static_cast<size_t>(i)]) ActivaGenerador(i);
    DesvaneceFigura();
    // When the record has a last level (not -1), the run ends as the counter reaches it, before
    // another board is drawn; with -1 the run is endless.
    if (m_NivelModo.MAXNIVEL_SOLOCONCENTRAR != -1 && m_iNivel == m_NivelModo.MAXNIVEL_SOLOCONCENTRAR) {
        TerminaNivel();
        return true;
    }
    SiguienteFigura(false);
    PonFase(FASE_CONCENTRA_ENERGIA_BIS);
    if (EventoSonido()) EventoSonido()->TocaFanfarria(kFanfarriaSello);
    return true;
}

bool CMenuJuegoSoloConcentrar::CompletaSello()
{
    SiguienteFigura(false);
    PonFase(FASE_CONCENTRA_ENERGIA_BIS);
    if (EventoSonido()) EventoSonido()->TocaFanfarria(kFanfarriaEnergia);
    return true;
}

// The multiplier is the level counter plus the line maximum: at counter 3 and maximum 7, four
// crossings add 40.
void CMenuJuegoSoloConcentrar::PuntuaLinea(int iCruces) { m_iPuntuacionModo += iCruces * Multiplicador(); }

// Raises the maximum by one per call, up to kMaximoLineaTope: 6 becomes 7, and 12 stays 12.
void CMenuJuegoSoloConcentrar::AlcanzaLineaMaxima(int iMaximo) { PonMaximoLinea(MaximoTrasLineaMaxima(iMaximo)); }

void CMenuJuegoSoloConcentrar::ActualizaHud()
{
    // Score and multiplier are rewritten only when they change; the clock is rewritten on every
    // call.
    if (m_iPuntuacionModo != m_iUltimaPuntuacion) {
        m_iUltimaPuntuacion = m_iPuntuacionModo;
        m_Hud.Escribe(CHudModo::HUD4_PUNTOS, std::to_string(m_iPuntuacionModo));
    }
    // One clock: the time left that ends the run when it runs out, the one
    // the board's own counter shows (each level's extra time raises it).
    m_Hud.Escribe(CHudModo::HUD4_RELOJ, CHudModo::Reloj(TiempoRestante()));
    if (Multiplicador() != m_iUltimoMultiplicador) {
        m_iUltimoMultiplicador = Multiplicador();
        m_Hud.Escribe(CHudModo::HUD4_MULTI, std::to_string(m_iUltimoMultiplicador) + "x");
    }
}

void CMenuJuegoSoloConcentrar::Actualiza()
{
    CMenuJuego::Actualiza();
    // Nothing mode-specific runs before the mode exists. Once in play, the step clock counts only
    // while the phase is below FASE_VICTORIA.
    if (!EstaCreado()) return;
    if (ModoEnJuego()) {
        // The time played stops with the run (its time-out or its victory).
        if (Fase() < FASE_VICTORIA) ++m_iReloj;
        ActualizaHud();
    }
    TerminaPasoModo();
}

void CMenuJuegoSoloConcentrar::CargaRecursos()
{
    m_Hud.CargaRecursos();
    for (auto& pool : m_aPools)
        for (CLista& l : pool)
            for (NodoLista* p = l.m_pCabeza; p; p = p->m_pSiguiente) static_cast<CBolaTablero*>(p->m_pItem)->CargaRecursos();
    CMenuJuego::CargaRecursos();
}

void CMenuJuegoSoloConcentrar::DescargaRecursos()
{
    m_Hud.DescargaRecursos();
    for (auto& pool : m_aPools)
        for (CLista& l : pool)
            for (NodoLista* p = l.m_pCabeza; p; p = p->m_pSiguiente)
                static_cast<CBolaTablero*>(p->m_pItem)->DescargaRecursos();
    CMenuJuego::DescargaRecursos();
}

void CMenuJuegoSoloConcentrar::DibujaHudModo(Sprite* pDestino) { m_Hud.Dibuja(pDestino); }

// ---------------------------------------------------------------------------
// Summaries

void CMenuJuegoSoloConcentrar::PreparaResumenInicial()
{
    DatosResumen d;
    d.Inicializa();
    d.m_bInicial = true;
    // Builds the opening summary: the title, the rules paragraphs, then the records of the score
    // table this level kind uses.
    d.m_iCodigoTitulo = Codigo(juego::texto::MR01);
    d.AnadeSeparador();
    d.AnadeCabecera(Codigo(juego::texto::RE02));
    d.AnadeParrafo(Codigo(juego::texto::RE70));
    d.AnadeParrafo(Codigo(juego::texto::RE71));
    d.AnadeCabecera(Codigo(juego::texto::RE72));
    d.AnadeSeparador();
    AnadeRecordsInicio(d, TablaPuntuacion());
    d.AnadeSeparador();
    EntregaResumen(d);
}

void CMenuJuegoSoloConcentrar::PreparaResumenFinal()
{
    QuitaBotonesPartida();
    // An endless record (last level -1) gets its own headings and no win or loss line.
    const bool bConFin = m_NivelModo.MAXNIVEL_SOLOCONCENTRAR != -1;
    const bool bVictoria = ResultadoGuardado() == RESULTADO_VICTORIA;
    DatosResumen d;
    d.Inicializa();
    d.m_bInicial = false;
    d.m_iCodigoTitulo = Codigo(juego::texto::MR01);
    d.AnadeSeparador();
    d.AnadeCabecera(Codigo(bConFin ? juego::texto::PM00 : juego::texto::PM01));
    d.AnadeCabecera(Codigo(!bConFin ? juego::texto::RE90 : bVictoria ? juego::texto::RE00 : juego::texto::RE01));
    d.AnadeSeparador();
    // The run's length: the time played, every level's.
    d.AnadeTiempo(Codigo(juego::texto::RE51), m_iReloj);
    // The counter holds the 1-based number of the level on the board, so one less is the number of
    // levels finished before it.
    d.AnadeEntero(Codigo(juego::texto::RE52), m_iNivel - 1);
    d.AnadeEntero(Codigo(juego::texto::RE53), MaximoLinea());
    d.AnadeEntero(Codigo(juego::texto::RE54), Multiplicador());
    d.AnadeSeparador();
    d.AnadeEntero(Codigo(juego::texto::RE55), m_iPuntuacionModo);
    CierraResumenPuntuacion(d, TablaPuntuacion(), m_iPuntuacionModo);
}

int CMenuJuegoSoloConcentrar::TablaPuntuacion() const
{
    // Only NIVEL_JUGAR_A10 records go to TABLA_CONCENTRAR; every other kind scores into the
    // endless table.
    return m_NivelModo.m_iNivelModoExtra == NIVEL_JUGAR_A10 ? TABLA_CONCENTRAR : TABLA_CONCENTRAR_SIN_FIN;
}
