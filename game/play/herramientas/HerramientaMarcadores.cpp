/*
 * Draws the play HUD and tracks the character's mood. Carga copies the shared sprite packages, the
 * portraits of the character and opponent when the table has them, and the mood voices, and makes
 * two text sprites. Any failure releases everything and leaves the tool inert, since every other
 * method then returns at once. Each frame Actualiza advances counters, picks the character's
 * reactions and fades the three portrait layers. Dibuja eases the bars, draws the plate,
 * portraits, gauge and texts, and stores the default mood that the next Actualiza reacts to. The
 * darkening splits every alpha in two: the plain pass gets F = 1 − darkening, and the blended pass
 * gets the darkening itself.
 */
#include "game/play/herramientas/HerramientaMarcadores.h"

#include "engine/audio/GestorSonido.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/GestorSPMs.h"
#include "engine/graphics/Lineas.h"
#include "engine/graphics/Sistema2D.h"
#include "game/CatalogoJuego.h"
#include "game/Personajes.h"
#include "game/play/IndicadorLinea.h"
#include "game/play/RegistroNivel.h"
#include "game/play/herramientas/FalloHerramientas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {


// The texts: font 1, centred both ways, drawn at 0.7.
constexpr int kFuente = 1;
constexpr int kFormato = 9;
constexpr float kEscalaTexto = 0.7f;
constexpr float kAnchoTexto = 256.0f, kAltoTexto = 64.0f;
constexpr float kPuntosX = 512.0f, kPuntosY = 18.0f;
constexpr float kTiempoX = 512.0f, kTiempoY = 45.0f;
constexpr int kPasosPorMinuto = 1800;
constexpr int kPasosPorSegundo = 30;

// Hud.SPM.
enum {
    HUD_MARCO_RETRATO = 0,
    HUD_PLACA = 2,
    HUD_EMBLEMA = 3,
    HUD_PLACA_FIN = 4,
    HUD_BARRA_PUNTOS = 5,
    HUD_BARRA_TIEMPO = 6,
    HUD_PLACA_ATAQUES = 8,
    HUD_MARCO_INDICADOR = 9,
};
constexpr float kPlacaX = 512.0f, kPlacaY = 40.0f;
constexpr float kEmblemaX = 326.0f, kPlacaFinX = 700.0f;
// Actualiza adds this to the emblem's angle each frame, and Dibuja turns the emblem by ten times
// the sum.
constexpr float kGiroEmblema = 0.020943947f;
constexpr float kEscalaGiroEmblema = 10.0f;
// The bars: 320 points long, the score's rising from the left, the time's
// shrinking towards its right end.
constexpr float kLargoBarra = 320.0f;
constexpr float kPuntosBarraX = 350.0f, kPuntosBarraY = 28.0f;
constexpr float kTiempoBarraX = 674.0f, kTiempoBarraY = 53.0f;
constexpr float kAtaquesBarraX = 704.0f, kAtaquesBarraY = 37.0f;
// An eased bar moves by this fraction of its length each frame, so a bar crossing from 0 to 1
// takes 200 frames.
constexpr float kPasoBarra = 0.005f;
constexpr int kFusionComplemento = 0x04;
constexpr int kFusionAditiva = 0x02;
const ColorRGB kBlanco{255, 255, 255};

// Portraits: the character's on the left, the opponent's on the right.
constexpr float kRetratoY = 150.0f, kRetratoX = 100.0f, kRivalX = 924.0f;
// The portrait jumps once over the first 15 frames of a mood. While the default mood is sadness it
// also shakes, repeating every 7 frames. kSalto and kTemblor are the two amplitudes in points.
constexpr int kPasosSaltoAnimo = 15;
constexpr int kPeriodoTemblor = 7;
constexpr float kSalto = 5.0f, kTemblor = 2.0f;
// The opponent whose neutral portrait stands in for the sad one.
constexpr int kRivalSinTristeza = 8;

// The line gauge, in the story and concentration modes.
constexpr float kIndicadorX = 90.0f, kIndicadorY = 430.0f;
constexpr int kSprBonusExtra = 15;
constexpr float kEscalaAro = 0.25f, kEscalaPieza = 0.5f;
constexpr float kGiroAro = 0.3f, kVelocidadAro = 0.11f;

// Portrait layers fade in or out by this much each frame, so a mood change crossfades over 15
// frames.
constexpr float kPasoCapa = 1.0f / 15.0f;

#include "TablasMarcadores.inc"

// Clamps to an alpha of 0..255, with infinities and NaN reading as 0: Alfa(300) is 255 and
// Alfa(-4) is 0.
int Alfa(float f) { return std::isfinite(f) ? static_cast<int>(std::clamp(f, 0.0f, 255.0f)) : 0; }
uint8_t Alfa8(float f) { return static_cast<uint8_t>(Alfa(f)); }

// A fraction 0..1 (no number reads as 0).
float Fraccion(float f) { return std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f; }

// Steps valor by one kPasoBarra towards objetivo and lands on it when within one step, so it never
// overshoots. From 0.3, a target of 0.302 is reached at once, while a target of 1 gives 0.305.
void Acerca(float& valor, float objetivo)
{
    if (std::fabs(objetivo - valor) <= kPasoBarra)
        valor = objetivo;
    else
        valor += objetivo > valor ? kPasoBarra : -kPasoBarra;
}

// Copies a package held by the sprite manager into destino. It returns false without a manager, a
// path, the package or a successful copy, and Carga reads that as a load failure.
bool Copia(CSPM& destino, const char* szRuta)
{
    CSPM* pOrigen = g_pGestorSPMs && szRuta ? g_pGestorSPMs->GetSPM(szRuta) : nullptr;
    return pOrigen && destino.Copia(pOrigen);
}

// The sprite is made holding a single space; Dibuja rewrites its text whenever the shown value
// changes. Its hotspot is the box centre.
Sprite* CreaTexto()
{
    if (!g_pSistema2D) return nullptr;
    return g_pSistema2D->CreaSpriteText(kFuente, " ", -1, kFormato, kEscalaTexto, kEscalaTexto, kAnchoTexto, kAltoTexto,
                                        kAnchoTexto / 2.0f, kAltoTexto / 2.0f, 0.0f, 0.0f, -1.0f, -1.0f, false);
}

// The bar's four passes: where it is going (fading towards its end) and where
// it eased to, each plain and again as the chase scene's additive pass.
void DibujaBarra(Sprite* pDestino, Sprite* pTramo, float x0, float y, float xObjetivo, float xSuave, float F,
                 float fOscurecer)
{
    // A package without this bar sprite draws no bar.
    if (!pTramo) return;
    // The target pass fades from full to half alpha along its length, while the eased pass stays
    // at full alpha. Both are scaled by F, so they fade out as the darkening grows.
    DibuixaLiniaSprites(pDestino, pTramo, x0, y, xObjetivo, y, 1.0f, 1.0f, 0.0f, Alfa(255.0f * F),
                        Alfa(127.5f * F), 0, nullptr);
    DibuixaLiniaSprites(pDestino, pTramo, x0, y, xSuave, y, 1.0f, 1.0f, 0.0f, Alfa(255.0f * F), Alfa(255.0f * F), 0,
                        nullptr);
    // With no darkening the blended passes are skipped. Otherwise both passes repeat with
    // kFusionComplemento and white, their alpha rising as the plain passes fade.
    if (fOscurecer <= 0.0f) return;
    DibuixaLiniaSprites(pDestino, pTramo, x0, y, xObjetivo, y, 1.0f, 1.0f, 0.0f, Alfa(255.0f * fOscurecer),
                        Alfa(127.5f * fOscurecer), kFusionComplemento, &kBlanco);
    DibuixaLiniaSprites(pDestino, pTramo, x0, y, xSuave, y, 1.0f, 1.0f, 0.0f, Alfa(255.0f * fOscurecer),
                        Alfa(255.0f * fOscurecer), kFusionComplemento, &kBlanco);
}

} // namespace

CHerramientaMarcadores::~CHerramientaMarcadores()
{
    // Releases only what a successful Carga left behind.
    if (m_bCreado) Libera();
}

// ---- Decisions ----

std::string CHerramientaMarcadores::TextoPuntos(int iPuntuacion, int iObjetivo)
{
    char sz[48];
    // 48 bytes hold two ints of up to eleven characters each, plus the slash and the terminator.
    std::snprintf(sz, sizeof sz, "%d/%d", iPuntuacion, iObjetivo);
    return sz;
}

std::string CHerramientaMarcadores::TextoTiempo(int iPasosRestantes)
{
    // Negative frame counts read as 0, which prints 00:00.
    const int n = std::max(0, iPasosRestantes);
    char sz[32];
    // Minutes are whole 1800-frame blocks and seconds are the remainder over 30. For 3725 frames
    // that gives 2 minutes and 125 / 30 = 4 seconds, printed as 02:04. Minutes above 99 print in
    // full.
    std::snprintf(sz, sizeof sz, "%02d:%02d", n / kPasosPorMinuto, (n % kPasosPorMinuto) / kPasosPorSegundo);
    return sz;
}

int CHerramientaMarcadores::AnimoPorDefecto(bool bFin, float fFraccionTiempo)
{
    // Joy comes at the end, without a limit, or in the first tenth of the time. So 0.05 gives joy,
    // 0.5 neutral and 0.9 sadness; 0.1 itself is already neutral and 0.8 is already sadness.
    if (bFin || !std::isfinite(fFraccionTiempo) || fFraccionTiempo < 0.1f) return ANIMO_ALEGRIA;
    if (fFraccionTiempo < 0.8f) return ANIMO_NEUTRO;
    return ANIMO_TRISTEZA;
}

int CHerramientaMarcadores::CapaDeAnimo(int iAnimo)
{
    // Layers follow the enum order of moods. Greeting, joy, victory and euphoria show the happy
    // layer 2; sadness and defeat show the sad layer 0; neutral shows layer 1. A mood out of range
    // gives -1.
    constexpr std::array<int, NUM_ANIMOS> kCapas = {2, 0, 1, 2, 2, 0, 2};
    return iAnimo >= 0 && iAnimo < NUM_ANIMOS ? kCapas[static_cast<size_t>(iAnimo)] : -1;
}

const char* CHerramientaMarcadores::PaqueteRetrato(int iPersonaje)
{
    // Character numbers outside 0..NUM_PERSONAJES-1, including the -1 that Carga uses when there
    // is no level, give null.
    return iPersonaje >= 0 && iPersonaje < NUM_PERSONAJES ? kRetratos[static_cast<size_t>(iPersonaje)] : nullptr;
}

const char* CHerramientaMarcadores::RanuraVoz(int iPersonaje, int iAnimo)
{
    if (iPersonaje < 0 || iPersonaje >= NUM_PERSONAJES || iAnimo < 0 || iAnimo >= NUM_ANIMOS) return nullptr;
    return kVoces[static_cast<size_t>(iPersonaje)][static_cast<size_t>(iAnimo)];
}

// ---- Life ----

bool CHerramientaMarcadores::Carga(CContextoJuego*, RegistroNivel* pNivel)
{
    // Loading again first releases the previous load, so packages and sprites are never held
    // twice.
    if (m_bCreado) Libera();
    m_pNivel = pNivel;
    // Every animation value restarts here: the bars empty, and the neutral mood shows with joy as
    // its default until Dibuja computes the real one.
    m_fBarraPuntos = m_fBarraTiempo = m_fBarraAtaques1 = m_fBarraAtaques2 = 0.0f;
    m_fGiroEmblema = m_fFaseLinea = 0.0f;
    m_iAnimo = m_iAnimoAnterior = ANIMO_NEUTRO;
    m_iAnimoDefecto = ANIMO_ALEGRIA;
    m_iContadorAnimo = m_iFrames = 0;
    m_aiVoces.fill(-1);
    m_afCapas.fill(0.0f);
    m_iVoces = m_iRenderPuntos = m_iRenderTiempo = 0;

    // Without a level both numbers are -1, so there is no portrait and no voice.
    const int iPersonaje = pNivel ? pNivel->m_Personaje.m_iPersonaje : -1;
    m_iRival = pNivel ? pNivel->IDPERSOVS : -1;
    // The four shared packages are all required, and && stops at the first copy that fails.
    bool bOk = Copia(m_SPMBonuses, juego::paquete::BONUSES) && Copia(m_SPMDiamantes, juego::paquete::DIAMANTES) &&
               Copia(m_SPMAroTexto, juego::paquete::ARO_DE_TEXTO) && Copia(m_SPMLineas, juego::paquete::SEL_LIN_MAIDA);
    // Characters outside the table have no portrait and no voice.
    m_bPersonaje = bOk && PaqueteRetrato(iPersonaje);
    // bOk carries on through the portraits. A failed portrait copy fails the whole load, while a
    // character missing from the table only leaves its portrait out.
    if (m_bPersonaje) bOk = Copia(m_SPMPersonaje, PaqueteRetrato(iPersonaje));
    m_bRival = bOk && PaqueteRetrato(m_iRival);
    if (m_bRival) bOk = Copia(m_SPMRival, PaqueteRetrato(m_iRival));
    if (bOk) bOk = Copia(m_SPMHud, juego::paquete::HUD);
    // Voices are looked up only for a character with a portrait. The other slots stay -1, which
    // CargaRecursos, DescargaRecursos and PonAnimo skip.
    if (bOk && m_bPersonaje && g_pGestorSonido)
        for (int a = 0; a < NUM_ANIMOS; ++a)
            m_aiVoces[static_cast<size_t>(a)] = g_pGestorSonido->BuscaRanuraSonido(RanuraVoz(iPersonaje, a));
    if (bOk) {
        m_pPuntos = CreaTexto();
        m_pTiempo = CreaTexto();
        bOk = m_pPuntos && m_pTiempo;
    }
    // Any failure, or the global g_bFallaCargaHerramientas being set, releases what was made so
    // far and leaves m_bCreado false.
    if (!bOk || g_bFallaCargaHerramientas) {
        Libera();
        return false;
    }
    // The HUD package's second blend is set once here; Dibuja only changes its alpha.
    m_SPMHud.PonFusion2(kFusionComplemento, kBlanco);
    // The neutral mood's layer starts fully shown, so the portrait does not fade in at the start.
    m_afCapas[static_cast<size_t>(CapaDeAnimo(m_iAnimo))] = 1.0f;
    m_bCreado = true;
    return true;
}

void CHerramientaMarcadores::Libera()
{
    // Libera also serves Carga's failure path, so it copes with a partial load: all seven packages
    // are released even when no portrait was copied, and null text sprites are skipped.
    for (CSPM* p : {&m_SPMBonuses, &m_SPMDiamantes, &m_SPMAroTexto, &m_SPMLineas, &m_SPMPersonaje, &m_SPMRival, &m_SPMHud})
        p->Libera();
    if (g_pSistema2D) {
        if (m_pPuntos) g_pSistema2D->AlliberaSprite(m_pPuntos, false);
        if (m_pTiempo) g_pSistema2D->AlliberaSprite(m_pTiempo, false);
    }
    m_pPuntos = m_pTiempo = nullptr;
    m_sPuntos.clear();
    m_sTiempo.clear();
    m_aiVoces.fill(-1);
    m_bPersonaje = m_bRival = false;
    m_bCreado = false;
}

void CHerramientaMarcadores::CargaRecursos()
{
    if (!m_bCreado) return;
    // Portrait packages are marked only when they were copied, and voices only when they were
    // found; this matches DescargaRecursos step for step.
    for (CSPM* p : {&m_SPMBonuses, &m_SPMDiamantes, &m_SPMAroTexto, &m_SPMLineas, &m_SPMHud}) p->MarcaEnUso();
    if (m_bPersonaje) m_SPMPersonaje.MarcaEnUso();
    if (m_bRival) m_SPMRival.MarcaEnUso();
    if (g_pGestorSonido)
        for (int v : m_aiVoces)
            if (v >= 0) g_pGestorSonido->MarcaRanuraSonidoEnUso(v);
    g_pSistema2D->MarcaSpriteEnUs(m_pPuntos);
    g_pSistema2D->MarcaSpriteEnUs(m_pTiempo);
}

void CHerramientaMarcadores::DescargaRecursos()
{
    if (!m_bCreado) return;
    for (CSPM* p : {&m_SPMBonuses, &m_SPMDiamantes, &m_SPMAroTexto, &m_SPMLineas, &m_SPMHud}) p->DesmarcaEnUso();
    if (m_bPersonaje) m_SPMPersonaje.DesmarcaEnUso();
    if (m_bRival) m_SPMRival.DesmarcaEnUso();
    if (g_pGestorSonido)
        for (int v : m_aiVoces)
            if (v >= 0) g_pGestorSonido->DesmarcaRanuraSonidoEnUso(v);
    g_pSistema2D->DesmarcaSpriteEnUs(m_pPuntos);
    g_pSistema2D->DesmarcaSpriteEnUs(m_pTiempo);
}

// ---- Moods ----

void CHerramientaMarcadores::PonAnimo(int iAnimo, bool bFuerza)
{
    // An inert tool ignores this, as it does any mood outside 0..6.
    if (!m_bCreado || iAnimo < 0 || iAnimo >= NUM_ANIMOS) return;
    // Forcing replays the voice and restarts the count even for the mood already shown; Actualiza
    // uses this for the repeated sadness.
    if (iAnimo == m_iAnimo && !bFuerza) return;
    const int v = m_aiVoces[static_cast<size_t>(iAnimo)];
    if (v >= 0 && g_pGestorSonido) {
        g_pGestorSonido->TocaRanuraSonido(v, true);
        ++m_iVoces;
    }
    m_iAnimoAnterior = m_iAnimo;
    m_iAnimo = iAnimo;
    // Resetting the count restarts the portrait jump in Dibuja and both the reaction and return
    // timers in Actualiza.
    m_iContadorAnimo = 0;
}

void CHerramientaMarcadores::Actualiza()
{
    if (!m_bCreado) return;
    ++m_iContadorAnimo;
    ++m_iFrames;
    m_fGiroEmblema += kGiroEmblema;
    // The gauge's line texture scrolls by 1/1024 each frame, wrapped into 0..1, so a full cycle
    // takes 1024 frames.
    m_fFaseLinea -= 1.0f / 1024.0f;
    if (m_fFaseLinea < 0.0f) m_fFaseLinea += 1.0f;

    // After more than 600 frames in the default mood the character reacts. With a neutral default
    // it turns to euphoria, or to joy when the random number leaves 4 over 5, one time in five.
    // With a joyful default it turns to euphoria. With a sad default the same mood is forced
    // again, which replays the voice and restarts the count.
    if (m_iAnimo == m_iAnimoDefecto && m_iContadorAnimo > kPasosReaccion) {
        const int e = EnteroAleatorio(0, 65535);
        switch (m_iAnimoDefecto) {
        case ANIMO_TRISTEZA: PonAnimo(ANIMO_TRISTEZA, true); break;
        case ANIMO_NEUTRO: PonAnimo(e % 5 == 4 ? ANIMO_ALEGRIA : ANIMO_EUFORIA); break;
        case ANIMO_ALEGRIA: PonAnimo(ANIMO_EUFORIA); break;
        default: break;
        }
    }
    // Greeting, sadness, neutral, joy and euphoria last 300 frames and then give way to the
    // default, while victory and defeat hold until another PonAnimo. A mood equal to the default
    // is unchanged here, because PonAnimo ignores it when not forced, so it stays until the
    // reaction at 600.
    const bool bPasajero = m_iAnimo <= ANIMO_ALEGRIA || m_iAnimo == ANIMO_EUFORIA;
    if (bPasajero && m_iContadorAnimo > kPasosVuelta) PonAnimo(m_iAnimoDefecto);

    // Only the current mood's layer rises by kPasoCapa a frame while the others fall, each held
    // within 0..1.
    const int iCapa = CapaDeAnimo(m_iAnimo);
    for (int c = 0; c < kNumCapas; ++c) {
        float& a = m_afCapas[static_cast<size_t>(c)];
        a = c == iCapa ? std::min(1.0f, a + kPasoCapa) : std::max(0.0f, a - kPasoCapa);
    }
}

// ---- Drawing ----

void CHerramientaMarcadores::Dibuja(Sprite* pDestino, const DatosMarcadores& d)
{
    // Runs each frame with the play screen's data, and the bars ease only when this is called.
    if (!m_bCreado) return;
    const int iPuntuacion = d.iPuntuacion, iObjetivo = d.iObjetivo, iPasosRestantes = d.iPasosRestantes;
    const float fFraccionPuntos = d.fFraccionPuntos, fFraccionTiempo = d.fFraccionTiempo;
    const int iPiezasCogidas = d.iPiezasCogidas, iMaximoPiezas = d.iMaximoPiezas, iPiezasExtra = d.iPiezasExtra;
    const bool bLineaCompleta = d.bLineaCompleta, bTutorial = d.bTutorial, bFin = d.bFin;
    const int iPasosDestello = d.iPasosDestello, iColor = d.iColor;
    // F scales every plain pass. The darkening is clamped to 0..1 first, with NaN reading as 0.
    const float fOscurecer = Fraccion(d.fOscurecer);
    const float F = 1.0f - fOscurecer;
    // A fraction that is negative or no number is a level without a limit.
    const bool bSinLimite = !std::isfinite(fFraccionTiempo) || fFraccionTiempo < 0.0f;

    // 1. The plate.
    m_SPMHud.PonAlfa(Alfa8(255.0f * F));
    // The second blend's alpha grows with the darkening as the plain alpha falls, so the plate
    // crossfades into its blended look.
    m_SPMHud.PonAlfaFusion2(Alfa8(255.0f * fOscurecer));
    m_SPMHud.DibujaSpriteEnDestino(pDestino, HUD_PLACA, kPlacaX, kPlacaY);
    // The emblem turns by ten times its accumulated angle. Rotation is reset before the end plate,
    // so only the emblem turns.
    m_SPMHud.PonRotacion(kEscalaGiroEmblema * m_fGiroEmblema);
    m_SPMHud.DibujaSpriteEnDestino(pDestino, HUD_EMBLEMA, kEmblemaX, kPlacaY);
    m_SPMHud.PonRotacion(0.0f);
    m_SPMHud.DibujaSpriteEnDestino(pDestino, HUD_PLACA_FIN, kPlacaFinX, kPlacaY);

    // 2. The bars.
    const float v = iObjetivo == PUNTUACION_SIN_OBJETIVO ? 1.0f : Fraccion(fFraccionPuntos);
    const float t = bSinLimite ? 0.0f : Fraccion(fFraccionTiempo);
    Acerca(m_fBarraPuntos, v);
    Acerca(m_fBarraTiempo, t);
    // The score bar grows rightwards from x 350; at v = 0.5 its target end sits at 510.
    DibujaBarra(pDestino, m_SPMHud.GetSprite(HUD_BARRA_PUNTOS), kPuntosBarraX, kPuntosBarraY,
                kPuntosBarraX + kLargoBarra * v, kPuntosBarraX + kLargoBarra * m_fBarraPuntos, F, fOscurecer);
    // The time bar ends at x 674 and starts 320·(1 − t) to its left, so it shrinks as time is
    // used. At t = 0.25 it runs from 434 to 674; at t = 1 it has no length.
    DibujaBarra(pDestino, m_SPMHud.GetSprite(HUD_BARRA_TIEMPO), kTiempoBarraX, kTiempoBarraY,
                kTiempoBarraX - kLargoBarra * (1.0f - t), kTiempoBarraX - kLargoBarra * (1.0f - m_fBarraTiempo), F,
                fOscurecer);

    // 3. The portraits.
    if (!bTutorial) {
        // h runs through one full sine period over the first 15 frames of a mood, so the portrait
        // rises and falls by up to kSalto once and then stays still.
        const float h = m_iContadorAnimo <= kPasosSaltoAnimo
                            ? 2.0f * kPi * static_cast<float>(m_iContadorAnimo) / kPasosSaltoAnimo
                            : 0.0f;
        // s shakes the character sideways by up to kTemblor, repeating every 7 frames, while the
        // default mood is sadness.
        const float s = m_iAnimoDefecto == ANIMO_TRISTEZA
                            ? 2.0f * kPi * static_cast<float>(m_iContadorAnimo % kPeriodoTemblor) / kPeriodoTemblor
                            : 0.0f;
        if (m_bPersonaje) {
            m_SPMHud.DibujaSpriteEnDestino(pDestino, HUD_MARCO_RETRATO, kRetratoX, kRetratoY);
            // All three layers are drawn at the same point, each with its own crossfade alpha.
            for (int c = 0; c < kNumCapas; ++c) {
                m_SPMPersonaje.PonAlfa(Alfa8(255.0f * F * m_afCapas[static_cast<size_t>(c)]));
                m_SPMPersonaje.DibujaSpriteEnDestino(pDestino, c, kRetratoX + kTemblor * std::sin(s),
                                                     kRetratoY + kSalto * std::sin(h));
            }
        }
        if (m_bRival) {
            m_SPMHud.DibujaSpriteEnDestino(pDestino, HUD_MARCO_RETRATO, kRivalX, kRetratoY);
            // When the level's characters are enemies, the opponent's layers take reversed
            // weights: its sad sprite shows at the character's happy weight, and the other way
            // round.
            const bool bEnemigos = m_pNivel && m_pNivel->PERSOS_SON_ENEMIGOS;
            for (int c = 0; c < kNumCapas; ++c) {
                const int iCapa = bEnemigos ? kNumCapas - 1 - c : c;
                // For that opponent the neutral sprite is drawn twice, once with the sad layer's
                // weight.
                const int iSprite = c == 0 && m_iRival == kRivalSinTristeza ? 1 : c;
                m_SPMRival.PonAlfa(Alfa8(255.0f * F * m_afCapas[static_cast<size_t>(iCapa)]));
                m_SPMRival.DibujaSpriteEnDestino(pDestino, iSprite, kRivalX, kRetratoY);
            }
        }
    }

    // 4. The line gauge.
    const int iModo = m_pNivel ? m_pNivel->MODOJUEGO : MODO_HISTORIA;
    if (iModo == MODO_HISTORIA || iModo == MODO_SOLO_CONCENTRAR) {
        m_SPMHud.DibujaSpriteEnDestino(pDestino, HUD_MARCO_INDICADOR, kIndicadorX, kIndicadorY);
        // The slots are the line's pieces plus any bonus slots, with negative extras counting as
        // 0, up to the gauge's slot count. For example, 5 pieces and 2 extras give 7 slots.
        const int Y = std::clamp(iMaximoPiezas + std::max(0, iPiezasExtra), 0, NUM_HUECOS_INDICADOR_LINEA);
        const float ft = static_cast<float>(m_iFrames);
        if (Sprite* pTramo = m_SPMLineas.GetSprite(0))
            for (int i = 1; i < Y; ++i) {
                float a;
                // A full line pulses between a quarter and three quarters of full alpha, with a
                // period of eight steps of iPasosDestello. Otherwise segments past the pieces
                // taken are drawn at half: with 2 taken, segments 1 and 2 are full and segment 3
                // onwards are at half.
                if (bLineaCompleta)
                    a = 255.0f * F * (0.5f + 0.25f * std::cos(static_cast<float>(iPasosDestello) * kPi / 4.0f));
                else
                    a = (iPiezasCogidas < i ? 128.0f : 255.0f) * F;
                const Punt2D p = HuecoIndicadorLinea(i), q = HuecoIndicadorLinea(i + 1);
                DibuixaLiniaSprites(pDestino, pTramo, p.x, p.y, q.x, q.y, 1.0f, 1.0f, m_fFaseLinea, Alfa(a), Alfa(a), 0,
                                    nullptr);
            }
        for (int k = 1; k <= Y; ++k) {
            const int i = k - 1;
            const Punt2D p = HuecoIndicadorLinea(k);
            // Slots past the line's maximum are bonus slots and show a half-size bonus picture at
            // half alpha. The others carry a ring whose angle is offset by 0.3 per slot and turns
            // by 0.11 a frame.
            if (i >= iMaximoPiezas) {
                m_SPMBonuses.PonEscala(kEscalaPieza, kEscalaPieza);
                m_SPMBonuses.PonAlfa(Alfa8(128.0f * F));
                m_SPMBonuses.DibujaSpriteEnDestino(pDestino, kSprBonusExtra, p.x, p.y);
            } else {
                m_SPMAroTexto.PonEscala(kEscalaAro, kEscalaAro);
                m_SPMAroTexto.PonRotacion(kGiroAro * static_cast<float>(i) + kVelocidadAro * ft);
                m_SPMAroTexto.PonAlfa(Alfa8(255.0f * F));
                m_SPMAroTexto.DibujaSpriteEnDestino(pDestino, 0, p.x, p.y);
            }
            // Colours outside the board's eight show nothing.
            if (i <= iPiezasCogidas && iColor >= 0 && iColor <= 7) {
                // A diamond of the chosen colour marks each slot up to the pieces taken, so 0
                // taken marks only the first slot and -1 marks none. Its alpha pulses as |sin| of
                // the frame count, with an additive blend on white.
                m_SPMDiamantes.PonEscala(kEscalaPieza, kEscalaPieza);
                m_SPMDiamantes.PonFusion(kFusionAditiva, kBlanco);
                m_SPMDiamantes.PonAlfa(Alfa8(255.0f * F * std::fabs(std::sin(kVelocidadAro * ft))));
                m_SPMDiamantes.DibujaSpriteEnDestino(pDestino, iColor, p.x, p.y);
            }
        }
        // Scale, rotation and blend persist in the packages, so they are set back to plain values
        // for later draws.
        m_SPMBonuses.PonEscala(1.0f, 1.0f);
        m_SPMAroTexto.PonEscala(1.0f, 1.0f);
        m_SPMAroTexto.PonRotacion(0.0f);
        m_SPMDiamantes.PonEscala(1.0f, 1.0f);
        m_SPMDiamantes.PonFusion(0, kBlanco);
    }

    // 5. The mood the character falls back to.
    m_iAnimoDefecto = AnimoPorDefecto(bFin, fFraccionTiempo);

    // 6. The texts, rendered anew only when they change.
    if (iObjetivo != PUNTUACION_SIN_OBJETIVO) {
        // The text sprite is rendered again only when the string changes, and m_iRenderPuntos
        // counts those renders. A level without a target shows no score text.
        const std::string s = TextoPuntos(iPuntuacion, iObjetivo);
        if (s != m_sPuntos) {
            m_sPuntos = s;
            g_pSistema2D->CanviaTextSprite(m_pPuntos, s.c_str(), -1, kFormato, kEscalaTexto, kEscalaTexto, 0.0f, 0.0f,
                                           -1.0f, -1.0f);
            ++m_iRenderPuntos;
        }
        g_pSistema2D->DibuixaSpriteEX(pDestino, m_pPuntos, kPuntosX, kPuntosY, false, Alfa(255.0f * F), 0.0f, 1.0f,
                                      1.0f);
    }
    // The time text shows only while the fraction lies strictly between 0 and 1. It is hidden
    // without a limit, before any time is used, and once time is out.
    if (!bSinLimite && fFraccionTiempo > 0.0f && fFraccionTiempo < 1.0f) {
        const std::string s = TextoTiempo(iPasosRestantes);
        if (s != m_sTiempo) {
            m_sTiempo = s;
            g_pSistema2D->CanviaTextSprite(m_pTiempo, s.c_str(), -1, kFormato, kEscalaTexto, kEscalaTexto, 0.0f, 0.0f,
                                           -1.0f, -1.0f);
            ++m_iRenderTiempo;
        }
        g_pSistema2D->DibuixaSpriteEX(pDestino, m_pTiempo, kTiempoX, kTiempoY, false, Alfa(255.0f * F), 0.0f, 1.0f,
                                      1.0f);
    }
    // Plain alpha goes back to full for the next draw with the HUD package; the second blend's
    // alpha stays as set.
    m_SPMHud.PonAlfa(255);
}

void CHerramientaMarcadores::DibujaModoAtaques(Sprite* pDestino, float fOscurecer, float fFraccion1, float fFraccion2)
{
    if (!m_bCreado) return;
    // Uses the same split as Dibuja: plain passes at F, blended passes at the darkening.
    fOscurecer = Fraccion(fOscurecer);
    const float F = 1.0f - fOscurecer;
    m_SPMHud.PonAlfa(Alfa8(255.0f * F));
    m_SPMHud.PonAlfaFusion2(Alfa8(255.0f * fOscurecer));
    const float f1 = Fraccion(fFraccion1), f2 = Fraccion(fFraccion2);
    Acerca(m_fBarraAtaques1, f1);
    Acerca(m_fBarraAtaques2, f2);
    // The energy bar follows the second fraction, using the time bar's picture and shrinking
    // towards its right end at x 704, as the time bar does in Dibuja.
    DibujaBarra(pDestino, m_SPMHud.GetSprite(HUD_BARRA_TIEMPO), kAtaquesBarraX, kAtaquesBarraY,
                kAtaquesBarraX - kLargoBarra * (1.0f - f2), kAtaquesBarraX - kLargoBarra * (1.0f - m_fBarraAtaques2), F,
                fOscurecer);
    // The attacks plate is drawn after the bar, so it lies over it.
    m_SPMHud.DibujaSpriteEnDestino(pDestino, HUD_PLACA_ATAQUES, kPlacaX, kPlacaY);
    m_SPMHud.PonAlfa(255);
}
