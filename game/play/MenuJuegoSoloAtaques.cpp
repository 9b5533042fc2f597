/*
 * Runs the single-player attacks mode: the player survives waves of curses, first from a stored
 * waves file and then from a generator, while picking up coins near the centre for score and a
 * combo multiplier. Energy drains when the pointer strays past a radius from the centre or is
 * being chased. InicializaModo resets every counter, CreaModo builds the markers, waves, coins,
 * paths, generator and HUD and then arms the countdown, and each Actualiza step advances the
 * clock, energy, combo, waves, coins, editor, HUD and sparks, ending the wave cycle at zero
 * energy. EnviaEvento turns coin pickups and curse hits into score and energy changes, and the two
 * summaries show records at the start and the tally at the end. A developer wave editor, enabled
 * by an environment variable, edits the stored waves with mouse and keys and saves them to a
 * per-user copy.
 */
#include "game/play/MenuJuegoSoloAtaques.h"

#include "engine/core/GestorFLIs.h"
#include "engine/core/Teclado.h"
#include "engine/graphics/GestorSPMs.h"
#include "engine/graphics/Sistema2D.h"
#include "game/CatalogoJuego.h"
#include "game/play/CaminoMoneda.h"
#include "game/play/GeneradorOleadas.h"
#include "game/play/Maldicion.h"
#include "game/play/herramientas/HerramientaAtaques.h"
#include "game/play/herramientas/HerramientaEfectos.h"
#include "game/play/herramientas/HerramientaEstadosCursor.h"
#include "game/play/herramientas/HerramientaMarcadores.h"
#include "game/play/herramientas/HerramientaMonedas.h"
#include "game/profiles/Perfiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Every distance test, every coin and every spark is measured from this point.
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;
constexpr float kRadioSeguro2 = 140625.0f;   // 375 points, squared
// Energy lost per step with the pointer outside the safe radius, and, below, per step while chased
// inside it.
constexpr int kPerdidaLejos = 10;
constexpr int kPerdidaPersecucion = 3;
// Energy removed for each point of a curse's damage.
constexpr int kDanyoPorPunto = 100;
// Each coin adds 0.2 to the combo glow and each step removes 1/90, so a full glow fades out in 90
// steps.
constexpr float kBrilloPorMoneda = 0.2f;
constexpr float kBrilloPorPaso = 1.0f / 90.0f;
// The HUD clock is rewritten once every this many steps.
constexpr int kPasosSegundo = 30;
constexpr int kChispasPorPaso = 5;
constexpr float kGiroChispas = 0.028002866f;
constexpr float kCrecimientoChispas = 40.0f;
// Past this radius, the spark ring restarts from its initial radius.
constexpr float kRadioChispasMaximo = 600.0f;
// The editor selects a marker only within 16 points of the mouse.
constexpr float kRadioSeleccion2 = 256.0f;   // 16 points, squared
constexpr float kEscalaEtiqueta = 2.5f;
// The editor's kind cycles through 0 to this value, wrapping at both ends.
constexpr int kTipoEditorMaximo = 11;
// The editor's labels: the HUD's font, which is not loaded, gives the default.
constexpr int kFuenteEtiqueta = 9;
constexpr int kFormatoEtiqueta = 0x01 | 0x08;

int Codigo(const char* sz) { return CodigoFLI(sz); }

// Both key helpers report false when there is no keyboard.
bool TeclaPulsada(int t) { return g_pTeclado && g_pTeclado->TeclaPulsada(t); }
bool TeclaAbajo(int t) { return g_pTeclado && g_pTeclado->TeclaAbajo(t); }

// Builds a text sprite showing the offset, or returns null without a 2D system. The caller keeps
// it and releases it with AlliberaSprite.
Sprite* CreaEtiqueta(int iDesfase)
{
    if (!g_pSistema2D) return nullptr;
    char sz[16];
    std::snprintf(sz, sizeof sz, "%d", iDesfase);
    Sprite* s = g_pSistema2D->CreaSpriteText(kFuenteEtiqueta, sz, -1, kFormatoEtiqueta, 1.0f, 1.0f, 64.0f, 32.0f,
                                             32.0f, 16.0f, 0.0f, 0.0f, -1.0f, -1.0f, true);
    return s;
}

} // namespace

// ---------------------------------------------------------------------------
// Decisions

int CMenuJuegoSoloAtaques::PasoEnergia(int iEnergia, float px, float py, bool bPersecucion)
{
    // Example: energy 500 with the pointer at (1000, 384) gives dx 488 and 238144 > 140625, so
    // 490. Inside the radius, a chase costs 3; otherwise energy gains 1 only if it is above 0, so
    // an empty bar never refills. Exactly on the radius counts as inside.
    const float dx = px - kCentroX, dy = py - kCentroY;
    if (dx * dx + dy * dy > kRadioSeguro2)
        iEnergia -= kPerdidaLejos;
    else if (bPersecucion)
        iEnergia -= kPerdidaPersecucion;
    else if (iEnergia > 0)
        iEnergia += 1;
    return std::clamp(iEnergia, 0, kEnergiaMaxima);
}

// Kind 0 is worth ten times the multiplier, kind 1 five times and kind 2 once, so kind 1 at 3x
// gives 15. Unknown kinds give nothing.
int CMenuJuegoSoloAtaques::PuntosMoneda(int iTipo, int iMultiplicador)
{
    switch (iTipo) {
    case 0: return 10 * iMultiplicador;
    case 1: return 5 * iMultiplicador;
    case 2: return iMultiplicador;
    default: return 0;
    }
}

// More glow gives richer coins: below 0.33 gives kind 2, below 0.66 gives kind 1, and from 0.66 up
// gives kind 0.
int CMenuJuegoSoloAtaques::TipoMonedaPorBrillo(float fBrillo) { return fBrillo < 0.33f ? 2 : fBrillo < 0.66f ? 1 : 0; }

bool CMenuJuegoSoloAtaques::TocaMoneda(int iReloj, int iDuracion)
{
    // About 16 coins per wave: duration 480 gives one every 30 steps. Durations under 32 give one
    // every step, and clock 0 always qualifies.
    const int iPaso = std::max(1, iDuracion / 16);
    return iReloj % iPaso == 0;
}

// Difficulty 0 uses one path and each level adds one, capped at kNumCaminos; negative difficulties
// also use one.
int CMenuJuegoSoloAtaques::CaminosActivos(int iDificultad) { return std::clamp(iDificultad, 0, kNumCaminos - 1) + 1; }

bool CMenuJuegoSoloAtaques::EditorPermitido()
{
    // The editor is on only when the variable is exactly "1".
    const char* sz = std::getenv("MG_EDITOR_OLEADAS");
    return sz && std::strcmp(sz, "1") == 0;
}

// ---------------------------------------------------------------------------
// Life

CMenuJuegoSoloAtaques::CMenuJuegoSoloAtaques() = default;

// Inside a destructor, virtual calls do not reach derived overrides, and the qualification names
// the target explicitly.
CMenuJuegoSoloAtaques::~CMenuJuegoSoloAtaques() { CMenuJuegoSoloAtaques::LiberaNivel(); }

void CMenuJuegoSoloAtaques::InicializaModo(const RegistroNivel& nivel)
{
    m_NivelModo = nivel;
    m_iEnergia = kEnergiaInicial;
    // Waves stay stopped here; CreaModo arms the countdown only after everything is built.
    m_iEstadoOleadas = OLEADAS_PARADAS;
    m_iCuentaAtras = m_iNumeroOleada = m_iRelojOleada = 0;
    m_iDuracion = DURACION_MINIMA_OLEADA;
    m_iIndiceGenerada = 0;
    m_pOleadaActual = nullptr;
    m_iPuntuacionModo = m_iTemporizadorCombo = m_iReloj = 0;
    m_iMultiplicador = m_iMultiplicadorMaximo = 1;
    m_llSumaMultiplicador = 0;
    m_iAtaquesLanzados = m_iTocadas = m_iMonedas = 0;
    m_fBrilloCombo = 0.0f;
    m_fAnguloChispas = 0.0f;
    m_fRadioChispas = kRadioChispasInicial;
    m_iEstadoEditor = EDITOR_CERRADO;
    m_iTipoEditor = 1;
    m_iDesfaseEditor = 0;
    m_fAnguloEditor = 0.0f;
    m_iOleadaEditada = 0;
    m_iSeleccionado = -1;
    // -1 never matches a real value, so the first ActualizaTextosHud writes score and multiplier.
    m_iUltimaPuntuacion = m_iUltimoMultiplicador = -1;
    m_bEditorPermitido = EditorPermitido();
}

// Safe to call in any state, since each owned object is checked first. The current-wave pointer is
// cleared because it pointed into the wave containers just emptied. Clearing m_bModoCreado stops
// Actualiza, the resource marking and the HUD drawing.
void CMenuJuegoSoloAtaques::LiberaModo()
{
    m_Hud.Libera();
    for (auto& c : m_apCaminos) c.reset();
    if (m_pGenerador) {
        m_pGenerador->Libera();
        delete m_pGenerador;
        m_pGenerador = nullptr;
    }
    m_SPMMarcadores.Libera();
    for (Oleada& o : m_Guardadas) VaciaOleada(o);
    for (Oleada& o : m_aGeneradas) VaciaOleada(o);
    m_pOleadaActual = nullptr;
    if (m_pMonedas) {
        m_pMonedas->Libera();
        delete m_pMonedas;
        m_pMonedas = nullptr;
    }
    m_bModoCreado = false;
}

bool CMenuJuegoSoloAtaques::CreaModo()
{
    CSPM* pMarcadores = g_pGestorSPMs ? g_pGestorSPMs->GetSPM(juego::paquete::MINI_ATAQUES) : nullptr;
    // Each step runs only if every earlier one succeeded, so the first failure skips the rest. The
    // paths are the exception: they are rebuilt even on failure. A false return makes
    // IniciaNivelModo release the level.
    bool bOk = pMarcadores && m_SPMMarcadores.Copia(pMarcadores);
    // The level's waves: without them there is nothing to play.
    if (bOk) bOk = CargaOleadas();
    if (bOk) {
        m_pMonedas = new CHerramientaMonedas;
        bOk = m_pMonedas->Carga(this);
    }
    for (auto& c : m_apCaminos) {
        c = std::make_unique<CCaminoMoneda>();
        c->Reinicia();
    }
    if (bOk) {
        m_pGenerador = new CGeneradorOleadas;
        bOk = m_pGenerador->Crea();
    }
    if (bOk) bOk = m_Hud.CreaCuatro();
    if (bOk && Ataques()) bOk = Ataques()->CargaIndicador(0, 1);
    if (!bOk) return false;
    m_bModoCreado = true;
    m_Hud.Escribe(CHudModo::HUD4_CUARTO, "1");
    m_Hud.Escribe(CHudModo::HUD4_RELOJ, CHudModo::Reloj(0));
    ActualizaTextosHud();
    // The countdown to the first wave runs once the start summary is gone.
    m_iEstadoOleadas = OLEADAS_CUENTA_ATRAS;
    m_iCuentaAtras = 0;
    return true;
}

void CMenuJuegoSoloAtaques::CargaRecursos()
{
    m_Hud.CargaRecursos();
    if (m_pMonedas) m_pMonedas->CargaRecursos();
    if (m_bModoCreado) m_SPMMarcadores.MarcaEnUso();
    CMenuJuego::CargaRecursos();
}

void CMenuJuegoSoloAtaques::DescargaRecursos()
{
    m_Hud.DescargaRecursos();
    if (m_pMonedas) m_pMonedas->DescargaRecursos();
    if (m_bModoCreado) m_SPMMarcadores.DesmarcaEnUso();
    CMenuJuego::DescargaRecursos();
}

// ---------------------------------------------------------------------------
// The waves' file

std::string CMenuJuegoSoloAtaques::RutaLectura() const
{
    // With the editor on, a per-user copy that exists as a regular file is preferred. Filesystem
    // errors go into ec, so a failed check falls back to the shipped path.
    const std::string& sRuta = m_NivelModo.ATAQUES_SOLOATAQUES;
    if (m_bEditorPermitido) {
        const std::string sCopia = RutaOleadasUsuario(sRuta.c_str());
        std::error_code ec;
        if (!sCopia.empty() && std::filesystem::is_regular_file(sCopia, ec)) return sCopia;
    }
    return sRuta;
}

bool CMenuJuegoSoloAtaques::CargaOleadas()
{
    // The selection is dropped because its index may not exist in the reloaded waves. A read
    // failure is logged and fails CreaModo; from the editor's Ctrl+L it is only logged.
    m_iSeleccionado = -1;
    const std::string sRuta = RutaLectura();
    if (!LeeOleadas(sRuta.c_str(), m_Guardadas)) {
        std::fprintf(stderr, "marrowgate: the waves file %s cannot be read\n", sRuta.c_str());
        return false;
    }
    return true;
}

bool CMenuJuegoSoloAtaques::GuardaOleadas()
{
    // Only ever the per-user copy: the shipped file stays as it is.
    const std::string sCopia = RutaOleadasUsuario(m_NivelModo.ATAQUES_SOLOATAQUES.c_str());
    // An empty per-user path or a failed write is logged and returns false.
    if (sCopia.empty() || !EscribeOleadas(sCopia.c_str(), m_Guardadas)) {
        std::fprintf(stderr, "marrowgate: the waves could not be saved to %s\n", sCopia.c_str());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Waves

void CMenuJuegoSoloAtaques::IniciaOleada(int w)
{
    // The branch depends on how many waves have already run (N), not on w, so once the stored
    // waves are used up even the editor's Enter starts a generated wave. A stored wave sets the
    // count to w + 1 and closes the editor.
    const int N = m_iNumeroOleada;
    const int w0 = w;
    if (N < NUM_OLEADAS_GUARDADAS) {
        w = std::clamp(w, 0, NUM_OLEADAS_GUARDADAS - 1);
        m_pOleadaActual = &m_Guardadas[static_cast<size_t>(w)];
        m_iEstadoEditor = EDITOR_CERRADO;
        m_iSeleccionado = -1;
        m_iNumeroOleada = w + 1;
    } else {
        // Generated waves live in a ring of kNumGeneradas slots, and a slot is emptied before it
        // is refilled. The generator's index starts at 0 for the first wave after the stored ones.
        Oleada& o = m_aGeneradas[static_cast<size_t>(m_iIndiceGenerada)];
        VaciaOleada(o);
        if (m_pGenerador) {
            CLista lista;
            lista.Inicia();
            m_pGenerador->CreaOleada(N - NUM_OLEADAS_GUARDADAS, &lista);
            // The generator lays each attack at the head: the list is read
            // as it stands, the order has no effect on play.
            for (NodoLista* p = lista.m_pCabeza; p; p = p->m_pSiguiente) o.push_back(*static_cast<AtaqueOleada*>(p->m_pItem));
            // After copying, no attack keeps the label pointer of a list item, since those items
            // are emptied next.
            for (AtaqueOleada& a : o) a.m_pEtiqueta = nullptr;
            VaciaOleada(&lista);
            lista.Libera();
        }
        m_pOleadaActual = &o;
        // The slot just filled is reused only kNumGeneradas waves later, which is long after
        // m_pOleadaActual has moved on.
        m_iIndiceGenerada = (m_iIndiceGenerada + 1) % kNumGeneradas;
        m_iNumeroOleada = N + 1;
    }
    m_iRelojOleada = 0;
    m_iEstadoOleadas = OLEADAS_EN_CURSO;
    // Stored waves last the final time; every fifty generated ones add a
    // difference more.
    m_iDuracion = DuracionOleada(N < NUM_OLEADAS_GUARDADAS ? std::clamp(w0, 0, NUM_OLEADAS_GUARDADAS - 1) : N, m_NivelModo.TIEMPOINICIALENTREOLEADAS_SOLOATAQUES,
                                 m_NivelModo.TIEMPOFINALENTREOLEADAS_SOLOATAQUES);
    m_Hud.Escribe(CHudModo::HUD4_CUARTO, std::to_string(m_iNumeroOleada));
}

void CMenuJuegoSoloAtaques::CuentaAtras()
{
    // The strict equality fires once, starting the first stored wave after kPasosCuentaAtras
    // steps.
    if (++m_iCuentaAtras == kPasosCuentaAtras) IniciaOleada(0);
}

void CMenuJuegoSoloAtaques::ActualizaOleada()
{
    if (m_pOleadaActual && Ataques()) {
        const bool bModoAtaques = Nivel().MODOJUEGO == MODO_SOLO_ATAQUES;
        // An attack fires on the step where its offset equals the wave clock. The clock is raised
        // after launching, so offset 0 fires on the wave's first step, and offsets at or past the
        // duration never fire.
        for (const AtaqueOleada& a : *m_pOleadaActual)
            if (a.m_iDesfase == m_iRelojOleada) {
                Ataques()->LanzaMaldicionEn(a.m_iTipo, bModoAtaques, a.m_fX, a.m_fY, a.m_fAngulo);
                ++m_iAtaquesLanzados;
            }
    }
    // At the wave's end, the next wave starts while stored waves remain or the level is endless;
    // otherwise the level ends.
    if (++m_iRelojOleada == m_iDuracion) {
        if (m_iNumeroOleada < NUM_OLEADAS_GUARDADAS || m_NivelModo.m_iNivelModoExtra == NIVEL_SIN_FIN)
            IniciaOleada(m_iNumeroOleada);
        else
            TerminaNivel();
    }
    // IniciaOleada resets the clock to 0, which every step count divides, so a wave change also
    // drops a coin. With duration 480, coins come at clock 30, 60 and so on.
    if (m_pMonedas && TocaMoneda(m_iRelojOleada, m_iDuracion)) {
        RegistroPerfil* p = PerfilActualJuego();
        // Without a profile, difficulty 0 is assumed and one path is used; each coin sits at its
        // path's offset from the centre.
        const int n = CaminosActivos(p ? p->m_iDificultad : 0);
        const int iTipo = TipoMonedaPorBrillo(m_fBrilloCombo);
        for (int i = 0; i < n; ++i) {
            const CCaminoMoneda* c = m_apCaminos[static_cast<size_t>(i)].get();
            if (c) m_pMonedas->CreaMoneda(iTipo, kCentroX + c->m_fX, kCentroY + c->m_fY);
        }
    }
}

void CMenuJuegoSoloAtaques::PasoOleadas()
{
    // The waves halt, countdown included, while the cursor states deny contact.
    if (EstadosCursor() && !EstadosCursor()->PermiteContacto()) return;
    if (m_iEstadoOleadas == OLEADAS_CUENTA_ATRAS)
        CuentaAtras();
    else if (m_iEstadoOleadas == OLEADAS_EN_CURSO)
        ActualizaOleada();
}

void CMenuJuegoSoloAtaques::RecogeMonedas()
{
    if (!m_pMonedas) return;
    // During a chase the coins neither update nor can be collected. Without a cursor tool they are
    // always collected.
    if (EstadosCursor() && EstadosCursor()->EnPersecucion()) return;
    m_pMonedas->Actualiza();
    if (!EstadosCursor() || EstadosCursor()->PuedeTrazar()) m_pMonedas->Recoge(PunteroX(), PunteroY());
}

void CMenuJuegoSoloAtaques::LanzaChispas()
{
    // Called five times per step, so the ring's radius grows 200 per step and wraps past 600. x
    // uses sine and y uses cosine of the angle.
    m_fAnguloChispas += kGiroChispas;
    m_fRadioChispas += kCrecimientoChispas;
    if (m_fRadioChispas > kRadioChispasMaximo) m_fRadioChispas = kRadioChispasInicial;
    if (Efectos())
        Efectos()->Chispa(kCentroX + m_fRadioChispas * std::sin(m_fAnguloChispas),
                           kCentroY + m_fRadioChispas * std::cos(m_fAnguloChispas), false, false);
}

void CMenuJuegoSoloAtaques::ActualizaTextosHud()
{
    // The texts are rewritten only when their values change; the clock is rewritten once per
    // second of steps.
    if (m_iPuntuacionModo != m_iUltimaPuntuacion) {
        m_iUltimaPuntuacion = m_iPuntuacionModo;
        m_Hud.Escribe(CHudModo::HUD4_PUNTOS, std::to_string(m_iPuntuacionModo));
    }
    if (m_iReloj % kPasosSegundo == 0) m_Hud.Escribe(CHudModo::HUD4_RELOJ, CHudModo::Reloj(m_iReloj));
    if (m_iMultiplicador != m_iUltimoMultiplicador) {
        m_iUltimoMultiplicador = m_iMultiplicador;
        m_Hud.Escribe(CHudModo::HUD4_MULTI, std::to_string(m_iMultiplicador) + "x");
    }
}

// With no cursor tool, the pointer sits at the centre, so the energy only regenerates.
float CMenuJuegoSoloAtaques::PunteroX() const { return EstadosCursor() ? EstadosCursor()->PunteroX() : kCentroX; }
float CMenuJuegoSoloAtaques::PunteroY() const { return EstadosCursor() ? EstadosCursor()->PunteroY() : kCentroY; }

void CMenuJuegoSoloAtaques::Actualiza()
{
    CMenuJuego::Actualiza();
    // The base update always runs; the mode does nothing until both the screen and the mode are
    // created.
    if (!EstaCreado() || !m_bModoCreado) return;
    if (ModoEnJuego()) {
        ++m_iReloj;
        m_llSumaMultiplicador += m_iMultiplicador;
        // This repeats PasoEnergia's radius test, only to flash the cursor on a hit.
        const bool bLejos = [&] {
            const float dx = PunteroX() - kCentroX, dy = PunteroY() - kCentroY;
            return dx * dx + dy * dy > kRadioSeguro2;
        }();
        const bool bPersecucion = EstadosCursor() && EstadosCursor()->EnPersecucion();
        if ((bLejos || bPersecucion) && EstadosCursor()) EstadosCursor()->DestelloGolpe();
        m_iEnergia = PasoEnergia(m_iEnergia, PunteroX(), PunteroY(), bPersecucion);
        // The combo timer counts down each step; once it runs out, the multiplier drops by one per
        // step down to 1. For example, 4x becomes 3x, 2x and 1x over three steps.
        if (--m_iTemporizadorCombo < 0) {
            m_iTemporizadorCombo = 0;
            m_iMultiplicador = std::max(1, m_iMultiplicador - 1);
        }
        m_fBrilloCombo = std::max(0.0f, m_fBrilloCombo - kBrilloPorPaso);
        for (auto& c : m_apCaminos)
            if (c) c->Actualiza();
        // W toggles the editor and stops the waves; closing it does not resume them, and only a
        // started wave (Enter) sets them running again.
        if (m_bEditorPermitido && TeclaPulsada(TECLA_W)) {
            m_iEstadoOleadas = OLEADAS_PARADAS;
            m_iEstadoEditor = m_iEstadoEditor == EDITOR_CERRADO ? EDITOR_ABIERTO : EDITOR_CERRADO;
            m_iSeleccionado = -1;
        }
        PasoOleadas();
        RecogeMonedas();
        TeclasEditor();
        ActualizaTextosHud();
        for (int i = 0; i < kChispasPorPaso; ++i) LanzaChispas();
        Derrota(static_cast<float>(m_iEnergia));
        // At zero energy the curses fade, the cursor is cleared and the waves end. PasoEnergia
        // never raises 0, so this state holds.
        if (m_iEnergia == 0) {
            if (Ataques()) Ataques()->DesvaneceTodas();
            if (EstadosCursor()) EstadosCursor()->LimpiaEstados();
            m_iEstadoOleadas = OLEADAS_TERMINADAS;
        }
    }
    // Runs even while paused or finished, so the return to the modes screen still happens after
    // the end.
    TerminaPasoModo();
}

// ---------------------------------------------------------------------------
// Events

void CMenuJuegoSoloAtaques::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    switch (iTipo) {
    case EVENTO_MONEDA_RECOGIDA: {
        ++m_iMonedas;
        // Points use the multiplier from before this coin. The multiplier rises only when the
        // previous coin's timer is still running: at 2x, a kind 0 coin gives 20 and then 3x. The
        // first coin after a lapse only restarts the timer.
        m_iPuntuacionModo += PuntosMoneda(iValor, m_iMultiplicador);
        if (m_iTemporizadorCombo > 0) {
            ++m_iMultiplicador;
            m_iMultiplicadorMaximo = std::max(m_iMultiplicadorMaximo, m_iMultiplicador);
            m_fBrilloCombo = std::min(1.0f, m_fBrilloCombo + kBrilloPorMoneda);
        }
        m_iTemporizadorCombo = kPasosCombo;
        return;
    }
    case EVENTO_MALDICION_TOCADA: {
        // For this event, szTexto carries the curse itself. The damage is read before the base
        // handler runs.
        const auto* m = reinterpret_cast<const CMaldicion*>(szTexto);
        const int d = m ? DanyoMaldicion(m->Tipo()) : 0;
        CMenuJuego::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
        if (d > 0) {
            // Damage 2 removes 200 energy, floored at 0; curses with no damage are not counted as
            // hits.
            m_iEnergia = std::max(0, m_iEnergia - kDanyoPorPunto * d);
            ++m_iTocadas;
            if (EstadosCursor()) EstadosCursor()->DestelloGolpe();
        }
        return;
    }
    default: CMenuJuego::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor); return;
    }
}

// ---------------------------------------------------------------------------
// The wave editor

AtaqueOleada* CMenuJuegoSoloAtaques::Seleccionado()
{
    Oleada& o = m_Guardadas[static_cast<size_t>(m_iOleadaEditada)];
    // Returns null for -1 or any index past the edited wave's end.
    if (m_iSeleccionado < 0 || m_iSeleccionado >= static_cast<int>(o.size())) return nullptr;
    return &o[static_cast<size_t>(m_iSeleccionado)];
}

void CMenuJuegoSoloAtaques::TeclasEditor()
{
    // Behind the developer switch, and only while the editor is open.
    if (!m_bEditorPermitido || m_iEstadoEditor == EDITOR_CERRADO) return;
    Oleada& o = m_Guardadas[static_cast<size_t>(m_iOleadaEditada)];
    AtaqueOleada* a = Seleccionado();
    if (TeclaPulsada(TECLA_E)) m_iTipoEditor = m_iTipoEditor >= kTipoEditorMaximo ? 0 : m_iTipoEditor + 1;
    if (TeclaPulsada(TECLA_Q)) m_iTipoEditor = m_iTipoEditor <= 0 ? kTipoEditorMaximo : m_iTipoEditor - 1;
    // The selected attack's offset is taken first, so the keys adjust it by one step, never below
    // 0; its label is rebuilt to show the new value. When both keys are pressed, plus wins.
    if (TeclaPulsada(TECLA_MAS_NUMERICO) || TeclaPulsada(TECLA_MENOS_NUMERICO)) {
        if (a) m_iDesfaseEditor = a->m_iDesfase;
        m_iDesfaseEditor = TeclaPulsada(TECLA_MAS_NUMERICO) ? m_iDesfaseEditor + 1 : std::max(0, m_iDesfaseEditor - 1);
        if (a) {
            a->m_iDesfase = m_iDesfaseEditor;
            if (a->m_pEtiqueta && g_pSistema2D) g_pSistema2D->AlliberaSprite(a->m_pEtiqueta, false);
            a->m_pEtiqueta = CreaEtiqueta(a->m_iDesfase);
        }
    }
    // The label is released before its attack is erased, and the selection is cleared because the
    // index no longer names an attack.
    if (TeclaPulsada(TECLA_SUPRIMIR) && a) {
        if (a->m_pEtiqueta && g_pSistema2D) g_pSistema2D->AlliberaSprite(a->m_pEtiqueta, false);
        o.erase(o.begin() + m_iSeleccionado);
        m_iSeleccionado = -1;
    }
    if (TeclaPulsada(TECLA_AVPAG) || TeclaPulsada(TECLA_REPAG)) {
        const int d = TeclaPulsada(TECLA_AVPAG) ? 1 : -1;
        // Page keys move between stored waves, clamped at both ends, and drop any move or rotation
        // in progress.
        m_iOleadaEditada = std::clamp(m_iOleadaEditada + d, 0, NUM_OLEADAS_GUARDADAS - 1);
        m_iSeleccionado = -1;
        m_iEstadoEditor = EDITOR_ABIERTO;
    }
    const bool bCtrl = TeclaAbajo(TECLA_CTRL_IZQUIERDO) || TeclaAbajo(TECLA_CTRL_DERECHO);
    if (bCtrl && TeclaPulsada(TECLA_S)) GuardaOleadas();
    if (bCtrl && TeclaPulsada(TECLA_L)) CargaOleadas();
    // Enter plays the edited wave, and IniciaOleada closes the editor.
    if (TeclaPulsada(TECLA_INTRO)) IniciaOleada(m_iOleadaEditada);
}

bool CMenuJuegoSoloAtaques::TrataMovimientoRaton(int iRaton, float x, float y, bool bPorPulsacion)
{
    if (m_bEditorPermitido && m_bModoCreado && m_iEstadoEditor != EDITOR_CERRADO) {
        Oleada& o = m_Guardadas[static_cast<size_t>(m_iOleadaEditada)];
        // While open, the nearest marker within 16 points is selected, with ties kept by the first
        // found. Its kind, offset and angle become the editor's values, so the next new marker
        // copies them.
        if (m_iEstadoEditor == EDITOR_ABIERTO) {
            m_iSeleccionado = -1;
            float fMejor = kRadioSeleccion2;
            for (size_t i = 0; i < o.size(); ++i) {
                const float dx = o[i].m_fX - x, dy = o[i].m_fY - y;
                if (dx * dx + dy * dy < fMejor) {
                    fMejor = dx * dx + dy * dy;
                    m_iSeleccionado = static_cast<int>(i);
                }
            }
            if (const AtaqueOleada* a = Seleccionado()) {
                m_iTipoEditor = a->m_iTipo;
                m_iDesfaseEditor = a->m_iDesfase;
                m_fAnguloEditor = a->m_fAngulo;
            }
        } else if (AtaqueOleada* a = Seleccionado()) {
            if (m_iEstadoEditor == EDITOR_MOVIENDO) {
                // The grab offset stored on press keeps the marker from jumping to the pointer.
                a->m_fX = x + m_fArrastreX;
                a->m_fY = y + m_fArrastreY;
            } else if (m_iEstadoEditor == EDITOR_GIRANDO) {
                a->m_fAngulo = std::atan2(y - a->m_fY, x - a->m_fX);
                m_fAnguloEditor = a->m_fAngulo;
            }
        }
        // The last mouse position is kept for drawing the ghost marker.
        m_fRatonX = x;
        m_fRatonY = y;
    }
    return CMenuJuego::TrataMovimientoRaton(iRaton, x, y, bPorPulsacion);
}

bool CMenuJuegoSoloAtaques::TrataBotonRaton(int iRaton, int iEvento, float x, float y)
{
    if (m_bEditorPermitido && m_bModoCreado && m_iEstadoEditor != EDITOR_CERRADO) {
        Oleada& o = m_Guardadas[static_cast<size_t>(m_iOleadaEditada)];
        // Pressing on a marker starts moving it. Pressing on empty space inserts a new attack at
        // the front, so the selection is index 0, and goes straight to rotating, so dragging sets
        // its angle.
        if (iEvento == BOTON_IZQUIERDO_ABAJO && m_iEstadoEditor == EDITOR_ABIERTO) {
            if (const AtaqueOleada* a = Seleccionado()) {
                m_iEstadoEditor = EDITOR_MOVIENDO;
                m_fArrastreX = a->m_fX - x;
                m_fArrastreY = a->m_fY - y;
            } else {
                AtaqueOleada n;
                // Kind 0 is no curse: the reader would skip it, so the
                // editor places the nearest kind that is one.
                n.m_iTipo = std::clamp(m_iTipoEditor, TIPO_MALDICION_MINIMO, TIPO_MALDICION_MAXIMO);
                n.m_iDesfase = m_iDesfaseEditor;
                n.m_fAngulo = m_fAnguloEditor;
                n.m_fX = x;
                n.m_fY = y;
                n.m_pEtiqueta = CreaEtiqueta(n.m_iDesfase);
                o.insert(o.begin(), n);
                m_iSeleccionado = 0;
                m_iEstadoEditor = EDITOR_GIRANDO;
            }
        } else if (iEvento == BOTON_IZQUIERDO_ARRIBA &&
                   (m_iEstadoEditor == EDITOR_MOVIENDO || m_iEstadoEditor == EDITOR_GIRANDO)) {
            // Releasing the left button ends either drag. A right press on a selected marker
            // rotates it in place.
            m_iEstadoEditor = EDITOR_ABIERTO;
        } else if (iEvento == BOTON_DERECHO_ABAJO && m_iEstadoEditor == EDITOR_ABIERTO && Seleccionado()) {
            m_iEstadoEditor = EDITOR_GIRANDO;
        }
    }
    return CMenuJuego::TrataBotonRaton(iRaton, iEvento, x, y);
}

// ---------------------------------------------------------------------------
// Drawing

void CMenuJuegoSoloAtaques::DibujaSobreEfectos(Sprite* pDestino)
{
    if (m_pMonedas) m_pMonedas->Dibuja(pDestino);
    // Markers are drawn only in the open state, so they are hidden while one is moved or rotated.
    if (m_iEstadoEditor != EDITOR_ABIERTO || !m_bModoCreado) return;
    for (const AtaqueOleada& a : m_Guardadas[static_cast<size_t>(m_iOleadaEditada)]) {
        m_SPMMarcadores.PonRotacion(a.m_fAngulo + kPi);
        // The frame is the kind minus one, and it is drawn turned half a turn from the attack's
        // angle.
        m_SPMMarcadores.DibujaSpriteEnDestino(pDestino, a.m_iTipo - 1, a.m_fX, a.m_fY);
        if (a.m_pEtiqueta && g_pSistema2D)
            g_pSistema2D->DibuixaSpriteEX(pDestino, a.m_pEtiqueta, a.m_fX, a.m_fY, false, 255, 0.0f, kEscalaEtiqueta,
                                          kEscalaEtiqueta);
    }
    // The rotation is reset because the same sprite set is drawn again in DibujaHudModo.
    m_SPMMarcadores.PonRotacion(0.0f);
}

void CMenuJuegoSoloAtaques::DibujaHudModo(Sprite* pDestino)
{
    if (!m_bModoCreado) return;
    // The ghost of the next attack follows the mouse only when nothing is selected; kind 0 has no
    // frame and is skipped.
    if (m_iEstadoEditor == EDITOR_ABIERTO && m_iSeleccionado < 0 && m_iTipoEditor >= 1) {
        m_SPMMarcadores.PonRotacion(m_fAnguloEditor + kPi);
        m_SPMMarcadores.DibujaSpriteEnDestino(pDestino, m_iTipoEditor - 1, m_fRatonX, m_fRatonY);
        m_SPMMarcadores.PonRotacion(0.0f);
    }
    m_Hud.Dibuja(pDestino);
    if (Ataques()) {
        // This is the share of the wave elapsed: 120 of 480 steps gives 0.25, and a zero duration
        // gives 0.
        const float fProgreso = m_iDuracion > 0 ? static_cast<float>(m_iRelojOleada) / static_cast<float>(m_iDuracion) : 0.0f;
        Ataques()->DibujaIndicadorEnergia(pDestino, fProgreso,
                                           EstadosCursor() ? EstadosCursor()->Oscurecimiento() : 0.0f);
    }
}

void CMenuJuegoSoloAtaques::DibujaMarcadores(Sprite* pDestino)
{
    if (!Marcadores()) return;
    const float fProgreso = m_iDuracion > 0 ? static_cast<float>(m_iRelojOleada) / static_cast<float>(m_iDuracion) : 0.0f;
    // The last value is the energy lost: 0 when the bar is full and 1 when it is empty.
    Marcadores()->DibujaModoAtaques(pDestino, EstadosCursor() ? EstadosCursor()->Oscurecimiento() : 0.0f,
                                     fProgreso, 1.0f - static_cast<float>(m_iEnergia) / kEnergiaMaxima);
}

// ---------------------------------------------------------------------------
// Summaries

void CMenuJuegoSoloAtaques::PreparaResumenInicial()
{
    const bool bSinFin = m_NivelModo.m_iNivelModoExtra == NIVEL_SIN_FIN;
    DatosResumen d;
    d.Inicializa();
    d.m_bInicial = true;
    d.m_iCodigoTitulo = Codigo(juego::texto::MR00);
    d.AnadeSeparador();
    d.AnadeCabecera(Codigo(juego::texto::RE02));
    d.AnadeParrafo(Codigo(juego::texto::RE73));
    d.AnadeParrafo(Codigo(juego::texto::RE74));
    d.AnadeCabecera(Codigo(juego::texto::RE72));
    d.AnadeSeparador();
    AnadeRecordsInicio(d, bSinFin ? TABLA_ATAQUES_SIN_FIN : TABLA_ATAQUES);
    d.AnadeSeparador();
    EntregaResumen(d);
}

void CMenuJuegoSoloAtaques::PreparaResumenFinal()
{
    QuitaBotonesPartida();
    // A MAXNIVEL of -1 marks the level as unbounded, which picks the other heading and a fixed
    // result line.
    const bool bConFin = m_NivelModo.MAXNIVEL_SOLOATAQUES != -1;
    const bool bSinFin = m_NivelModo.m_iNivelModoExtra == NIVEL_SIN_FIN;
    const bool bVictoria = ResultadoGuardado() == RESULTADO_VICTORIA;
    DatosResumen d;
    d.Inicializa();
    d.m_bInicial = false;
    d.m_iCodigoTitulo = Codigo(juego::texto::MR00);
    d.AnadeSeparador();
    d.AnadeCabecera(Codigo(bConFin ? juego::texto::PM30 : juego::texto::PM31));
    d.AnadeCabecera(Codigo(!bConFin ? juego::texto::RE90 : bVictoria ? juego::texto::RE00 : juego::texto::RE01));
    // Dodged attacks are those launched minus those that hit.
    d.AnadeEntero(Codigo(juego::texto::RE56), m_iAtaquesLanzados - m_iTocadas);
    d.AnadeEntero(Codigo(juego::texto::RE57), m_iTocadas);
    d.AnadeEntero(Codigo(juego::texto::RE58), m_iMonedas);
    d.AnadeTiempo(Codigo(juego::texto::RE51), m_iReloj);
    // The mean multiplier is its running sum over the steps played: 600 over 300 steps gives 2.0,
    // and no steps gives 1.
    d.AnadeReal(Codigo(juego::texto::RE59),
                m_iReloj > 0 ? static_cast<float>(static_cast<double>(m_llSumaMultiplicador) / m_iReloj) : 1.0f);
    d.AnadeEntero(Codigo(juego::texto::RE54), m_iMultiplicadorMaximo);
    d.AnadeSeparador();
    d.AnadeEntero(Codigo(juego::texto::RE55), m_iPuntuacionModo);
    CierraResumenPuntuacion(d, bSinFin ? TABLA_ATAQUES_SIN_FIN : TABLA_ATAQUES, m_iPuntuacionModo);
}
