/*
 * Applies the curse states laid on the play screen's pointer. Each state keeps a count of frames
 * left and an intensity that rises by a tenth per frame while frames remain and falls back to 0
 * after. Carga copies the pointer and curse packages and builds the background sprite; until it
 * succeeds, every other call does nothing or answers as if no state were active. AplicaMaldicion,
 * Escudo and DestelloGolpe start states. Actualiza runs once a frame: it counts down, filters the
 * player's movement through the states, moves the system pointer and launches effects. Dibuja
 * clears the scale and rotation targets, re-sets the ones still active, and the next Actualiza
 * eases toward them.
 */
#include "game/play/herramientas/HerramientaEstadosCursor.h"

#include "engine/core/GestorRatones.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/Geometria.h"
#include "engine/graphics/GestorSPMs.h"
#include "engine/graphics/Sistema2D.h"
#include "game/CatalogoJuego.h"
#include "game/play/FondosJuego.h"
#include "game/play/Maldicion.h"
#include "game/play/herramientas/ContextoJuego.h"
#include "game/play/herramientas/FalloHerramientas.h"
#include "game/play/herramientas/HerramientaAtaques.h"
#include "game/play/herramientas/HerramientaEfectos.h"

#include <algorithm>
#include <cmath>

namespace {


// The field's margins the pointer is held within.
constexpr float kMinX = 2.0f, kMaxX = 1021.0f, kMinY = 2.0f, kMaxY = 765.0f;
// A cap on movement length so large that unslowed movement is never shortened.
constexpr float kSinTope = 10000000.0f;
// A slowed pointer moves at most 5 units per frame, whatever the hand does.
constexpr float kTopeLento = 5.0f;
// Intensity changes by this much per frame, so a state takes ten frames to reach full strength and
// ten to vanish.
constexpr float kPasoIntensidad = 0.1f;
// Below this the filter left the pointer where the player put it.
constexpr float kSinCambio = 0.01f;

// The chase: where the mark may fall, how near counts as reached, and the
// distances over which the pointer's speed eases.
constexpr float kMarcaX0 = 200.0f, kMarcaX1 = 824.0f, kMarcaY0 = 100.0f, kMarcaY1 = 668.0f;
// The square of 25, so the mark counts as reached when the pointer is within 25 units of it.
constexpr float kRadioMarca2 = 625.0f;
// In FiltraPuntero the distance to the mark, less 50, is clamped to 0..500. Speed is 0.15 within
// 50 units of the mark and 1.15 at 550 or more.
constexpr float kDistanciaLibre = 50.0f, kDistanciaMaxima = 500.0f;
constexpr float kVelocidadMinima = 0.15f;

// The pointer's package: slots of the pointer, its state overlays and the
// effects the states draw.
enum {
    SPR_PUNTERO = 0,
    SPR_CONGELADO = 1,
    SPR_TEMBLOR = 2,
    SPR_BLOQUEO = 3,
    SPR_HIELO = 4,
    SPR_PERSECUCION = 11,
    SPR_INVERTIDO = 12,
    SPR_ESCUDO = 13,
};
// The overlay of each state (-1: none).
constexpr std::array<int, NUM_ESTADOS_CURSOR> kSuperpuesto = {-1, SPR_CONGELADO, SPR_TEMBLOR, SPR_INVERTIDO,
                                                              -1, SPR_PERSECUCION, SPR_BLOQUEO};

// Sparks, ice and the hit flash appear this far right of and below the
// pointer's tip.
constexpr float kDesvioEfecto = 20.0f;
constexpr float kDesvioHielo = 30.0f;
constexpr int kNumHielos = 8;

// Three small curses circle a slowed pointer.
constexpr float kEscalaOrbita = 0.5f, kRadioOrbita = 40.0f, kCentroOrbita = 30.0f, kVelocidadOrbita = 0.2f;

// The shield: appears and leaves over 15 frames, pulses in its last 90.
constexpr int kPasosAparicionEscudo = 15;
constexpr int kPasosAvisoEscudo = 90;
constexpr float kAlfaEscudo = 200.0f;
constexpr float kPulsoEscudo = 0.41887894f;

// Clamps to 0..255 before truncating, so overshooting or negative alphas from the blends below
// stay in byte range.
int Alfa(float f) { return static_cast<int>(std::clamp(f, 0.0f, 255.0f)); }

// Callers must still check the result, since the context may hand back no effects tool.
CHerramientaEfectos* Efectos(CContextoJuego* pJuego) { return pJuego ? pJuego->Efectos() : nullptr; }

} // namespace

CHerramientaEstadosCursor::~CHerramientaEstadosCursor()
{
    // Only a loaded tool has copies and a sprite to release.
    if (m_bCreado) Libera();
}

// Read from the curses' own table, so the two can never disagree.
CHerramientaEstadosCursor::EfectoMaldicion CHerramientaEstadosCursor::TablaMaldiciones(int iTipo)
{
    const FichaMaldicion& f = FichaDeMaldicion(iTipo);
    // A curse with no pointer state gives state -1, which AplicaMaldicion ignores.
    if (f.iEstadoCursor < 0 || f.iEstadoCursor >= NUM_ESTADOS_CURSOR) return {-1, 0};
    return {f.iEstadoCursor, f.iFrames};
}

bool CHerramientaEstadosCursor::Carga(CContextoJuego* pJuego, RegistroNivel* pNivel)
{
    // Reloading releases the previous copies and background first.
    if (m_bCreado) Libera();
    // Type 1 makes the orbit sprite slot m_iTipoLento - 1 equal 0 until a slowing curse sets it.
    m_iTipoLento = 1;
    m_iFrames = 0;
    m_aiPasos.fill(0);
    m_afIntensidad.fill(0.0f);
    m_iEscudo = m_iDestello = 0;
    m_fEscala = m_fEscalaObjetivo = 1.0f;
    m_fGiro = m_fGiroObjetivo = 0.0f;
    LimpiaEstados();
    m_pJuego = pJuego;
    m_pNivel = pNivel;
    auto copia = [](CSPM& destino, const char* szRuta) {
        CSPM* pOrigen = g_pGestorSPMs ? g_pGestorSPMs->GetSPM(szRuta) : nullptr;
        return pOrigen && destino.Copia(pOrigen);
    };
    // Short-circuits, so the curse package is not copied if the pointer package fails.
    bool bOk = copia(m_SPMCursor, motor::paquete::CURSOR_INGAME) && copia(m_SPMMaldiciones, juego::paquete::MINI_ATAQUES);
    // The background the play screen shows, chosen once for the level (a
    // background by chance is drawn into the record before the tools come).
    const std::string sFondo = pJuego ? pJuego->FondoElegido() : (pNivel ? RutaFondoJuego(pNivel->FONDO) : "");
    // An empty path leaves no background, which still counts as success; the chase flash then
    // simply is not drawn.
    if (bOk && !sFondo.empty() && g_pSistema2D) {
        m_pFondo = g_pSistema2D->CreaSpriteFitxer(sFondo.c_str(), -1.0f, -1.0f, -1.0f, -1.0f, 512.0f, 384.0f, false, true);
        bOk = m_pFondo != nullptr;
    }
    // Any failure releases whatever was copied, so a failed load leaves nothing held and m_bCreado
    // false.
    if (!bOk || g_bFallaCargaHerramientas) {
        Libera();
        return false;
    }
    // Seeding both the last filtered place and the last reading with the pointer makes the first
    // frame's movement zero.
    m_fUltimoX = m_fLecturaX = PunteroX();
    m_fUltimoY = m_fLecturaY = PunteroY();
    m_bCreado = true;
    return true;
}

void CHerramientaEstadosCursor::Libera()
{
    m_SPMCursor.Libera();
    m_SPMMaldiciones.Libera();
    // Safe on a partial load, since the sprite may never have been made.
    if (m_pFondo && g_pSistema2D) g_pSistema2D->AlliberaSprite(m_pFondo, false);
    m_pFondo = nullptr;
    m_bCreado = false;
}

void CHerramientaEstadosCursor::CargaRecursos()
{
    // Marking is skipped when not loaded, matching Libera having dropped the copies.
    if (!m_bCreado) return;
    m_SPMCursor.MarcaEnUso();
    m_SPMMaldiciones.MarcaEnUso();
    if (m_pFondo) g_pSistema2D->MarcaSpriteEnUs(m_pFondo);
}

void CHerramientaEstadosCursor::DescargaRecursos()
{
    if (!m_bCreado) return;
    m_SPMCursor.DesmarcaEnUso();
    m_SPMMaldiciones.DesmarcaEnUso();
    if (m_pFondo) g_pSistema2D->DesmarcaSpriteEnUs(m_pFondo);
}

// ---- Queries ----

bool CHerramientaEstadosCursor::PuedeTrazar() const
{
    // Paralysis, the chase and blocking forbid drawing lines; an unloaded tool never forbids it.
    return !m_bCreado || (m_aiPasos[CURSOR_PARALIZADO] <= 0 && m_aiPasos[CURSOR_PERSECUCION] <= 0 &&
                          m_aiPasos[CURSOR_BLOQUEADO] <= 0);
}

bool CHerramientaEstadosCursor::PermiteContacto() const
{
    // Unlike PuedeTrazar, blocking still allows contact; only paralysis and the chase stop it.
    return !m_bCreado || (m_aiPasos[CURSOR_PARALIZADO] == 0 && m_aiPasos[CURSOR_PERSECUCION] == 0);
}

// The chase's frame count is never counted down by time. It stays nonzero until its exit fade ends
// in FiltraPuntero or LimpiaEstados clears it.
bool CHerramientaEstadosCursor::EnPersecucion() const { return m_bCreado && m_aiPasos[CURSOR_PERSECUCION] != 0; }

// FiltraPuntero clears the flag on each frame of an active chase and sets it again otherwise.
bool CHerramientaEstadosCursor::PermiteMaldiciones() const { return !m_bCreado || m_bPermiteMaldiciones; }

bool CHerramientaEstadosCursor::AlgunEstadoActivo() const
{
    // A state still fading out counts as active, so the pointer keeps being filtered and moved
    // during those ten frames.
    for (int i = 0; i < NUM_ESTADOS_CURSOR; ++i)
        if (m_aiPasos[static_cast<size_t>(i)] > 0 || m_afIntensidad[static_cast<size_t>(i)] > 0.0f) return true;
    return false;
}

float CHerramientaEstadosCursor::PunteroX() const
{
    // Only the first pointer is read; with no pointer manager or pointer the place is 0.
    CRaton* r = g_pRatones ? g_pRatones->Raton(0) : nullptr;
    return r ? r->X() : 0.0f;
}

float CHerramientaEstadosCursor::PunteroY() const
{
    CRaton* r = g_pRatones ? g_pRatones->Raton(0) : nullptr;
    return r ? r->Y() : 0.0f;
}

// ---- Curses, shield and the hit flash ----

void CHerramientaEstadosCursor::AplicaMaldicion(int iTipo)
{
    // Reapplying a state overwrites its frames left rather than adding to them.
    if (!m_bCreado) return;
    const EfectoMaldicion e = TablaMaldiciones(iTipo);
    if (e.iEstado < 0) return;
    m_aiPasos[static_cast<size_t>(e.iEstado)] = e.iPasos;
    // Remembered so the orbit in Dibuja shows the icon of the curse that slowed the pointer.
    if (e.iEstado == CURSOR_LENTO) m_iTipoLento = iTipo;
    // These three states forbid drawing lines, so any line under way is undone at once.
    if (e.iEstado == CURSOR_PARALIZADO || e.iEstado == CURSOR_PERSECUCION || e.iEstado == CURSOR_BLOQUEADO)
        if (m_pJuego) m_pJuego->DeshaceTodo();
    // Applying a chase, even one already running, restarts it at the entry fade with a fresh
    // random mark inside the field's inner area.
    if (e.iEstado == CURSOR_PERSECUCION) {
        m_iSubPersecucion = PERSECUCION_ENTRADA;
        m_iContadorPersecucion = 0;
        m_fMarcaX = RealAleatorio(kMarcaX0, kMarcaX1);
        m_fMarcaY = RealAleatorio(kMarcaY0, kMarcaY1);
        if (m_pJuego && m_pJuego->Ataques()) m_pJuego->Ataques()->DesvaneceTodas();
    }
}

void CHerramientaEstadosCursor::AplicaMaldicion(const CMaldicion* pMaldicion)
{
    // A null curse is ignored.
    if (pMaldicion) AplicaMaldicion(pMaldicion->Tipo());
}

void CHerramientaEstadosCursor::Escudo()
{
    // A new shield restarts at full length rather than extending the one shown.
    if (m_bCreado) m_iEscudo = kPasosEscudo;
}

void CHerramientaEstadosCursor::DestelloGolpe()
{
    if (m_bCreado) m_iDestello = kPasosDestello;
}

void CHerramientaEstadosCursor::LimpiaEstados()
{
    // Intensities are left alone, so the cleared states fade out over their usual ten frames.
    m_aiPasos.fill(0);
    // A chase cut short leaves nothing dimmed, faded or shrunk behind it.
    m_iSubPersecucion = PERSECUCION_ENTRADA;
    m_iContadorPersecucion = 0;
    m_fFundidoPersecucion = 0.0f;
    m_fVelocidadPersecucion = 1.0f;
    m_bPermiteMaldiciones = true;
}

// ---- One frame ----

void CHerramientaEstadosCursor::FiltraPuntero(float px, float py, float* pfX, float* pfY)
{
    // px, py is the proposed place, m_fUltimoX/Y the last filtered place. f scales the movement
    // and fTope caps its length.
    float dx = px - m_fUltimoX, dy = py - m_fUltimoY;
    float f = 1.0f;
    float fTope = kSinTope;
    m_bPermiteMaldiciones = true;
    const auto intensidad = [&](int i) { return m_afIntensidad[static_cast<size_t>(i)]; };

    if (intensidad(CURSOR_LENTO) > 0.0f) fTope = kTopeLento;
    // At full freeze f is 0 and the pointer does not move; at half freeze it moves half as far.
    if (intensidad(CURSOR_CONGELADO) > 0.0f) f *= 1.0f - intensidad(CURSOR_CONGELADO);
    if (intensidad(CURSOR_TEMBLOROSO) > 0.0f) {
        const float t = static_cast<float>(m_iFrames);
        // Sine and cosine at different rates make the tremble wander rather than shake along a
        // line, up to 10 units each way at full strength.
        dx += std::trunc(10.0f * intensidad(CURSOR_TEMBLOROSO) * std::sin(0.3f * t));
        dy += std::trunc(10.0f * intensidad(CURSOR_TEMBLOROSO) * std::cos(0.2f * t));
    }
    if (intensidad(CURSOR_INVERTIDO) > 0.0f) {
        // f becomes (1 - 2v)f: at v = 0.1 the factor is 0.8, at 0.5 the pointer stands still, at 1
        // movement is mirrored.
        f = -(2.0f * intensidad(CURSOR_INVERTIDO) - 1.0f) * f;
        m_fGiroObjetivo = kPi;
    }
    // Paralysis overrides every other factor.
    if (intensidad(CURSOR_PARALIZADO) > 0.0f) f = 0.0f;
    // Runs only while the chase has frames left; once the exit phase zeroes them, the intensity
    // fades with the pointer free again.
    if (intensidad(CURSOR_PERSECUCION) > 0.0f && m_aiPasos[CURSOR_PERSECUCION] > 0) {
        m_bPermiteMaldiciones = false;
        switch (m_iSubPersecucion) {
        // Entry: the pointer is held while the fade rises from 0 to 1 over
        // kPasosFundidoPersecucion frames, then the hunt begins.
        case PERSECUCION_ENTRADA:
            ++m_iContadorPersecucion;
            m_fFundidoPersecucion = static_cast<float>(m_iContadorPersecucion) / kPasosFundidoPersecucion;
            f = 0.0f;
            if (m_iContadorPersecucion >= kPasosFundidoPersecucion) {
                m_iSubPersecucion = PERSECUCION_CAZA;
                m_iContadorPersecucion = 0;
            }
            break;
        case PERSECUCION_CAZA: {
            m_fFundidoPersecucion = 1.0f;
            // The mark is relaunched each frame, so it shows only during the hunt.
            if (CHerramientaEfectos* e = Efectos(m_pJuego)) e->Marca(m_fMarcaX, m_fMarcaY);
            const float e = std::clamp(std::hypot(px - m_fMarcaX, py - m_fMarcaY) - kDistanciaLibre, 0.0f,
                                       kDistanciaMaxima);
            // Example: 300 units from the mark gives e = 250, sin(pi/4) ≈ 0.707, speed ≈ 0.443,
            // cap ≈ 4.43² ≈ 19.6 units. Near the mark the cap drops to 2.25.
            m_fVelocidadPersecucion = 1.0f - std::sin((1.0f - e / kDistanciaMaxima) * kPi / 2.0f) + kVelocidadMinima;
            fTope = (10.0f * m_fVelocidadPersecucion) * (10.0f * m_fVelocidadPersecucion);
            break;
        }
        // Exit: the pointer is held while the fade drops back to 0, then every chase field returns
        // to its resting value.
        default:
            ++m_iContadorPersecucion;
            m_fFundidoPersecucion = 1.0f - static_cast<float>(m_iContadorPersecucion) / kPasosFundidoPersecucion;
            f = 0.0f;
            if (m_iContadorPersecucion >= kPasosFundidoPersecucion) {
                m_aiPasos[CURSOR_PERSECUCION] = 0;
                m_fVelocidadPersecucion = 1.0f;
                m_fFundidoPersecucion = 0.0f;
                m_iSubPersecucion = PERSECUCION_ENTRADA;
                m_iContadorPersecucion = 0;
            }
            break;
        }
    }

    const float fLongitud = std::hypot(dx, dy);
    // Scales the vector to the cap's length, keeping its direction: with a cap of 5, a move of (6,
    // 8) becomes (3, 4).
    if (fLongitud > fTope) {
        dx *= fTope / fLongitud;
        dy *= fTope / fLongitud;
    }
    *pfX = std::clamp(m_fUltimoX + f * dx, kMinX, kMaxX);
    *pfY = std::clamp(m_fUltimoY + f * dy, kMinY, kMaxY);

    // Uses the filtered place, so the mark must be reached by the slowed pointer, not by the hand.
    if (m_aiPasos[CURSOR_PERSECUCION] > 0 && m_iSubPersecucion == PERSECUCION_CAZA) {
        const float ax = *pfX - m_fMarcaX, ay = *pfY - m_fMarcaY;
        if (ax * ax + ay * ay < kRadioMarca2) {
            m_iSubPersecucion = PERSECUCION_SALIDA;
            m_iContadorPersecucion = 0;
        }
    }
    m_fUltimoX = *pfX;
    m_fUltimoY = *pfY;
}

void CHerramientaEstadosCursor::Actualiza()
{
    if (!m_bCreado) return;
    // The flash and shield count down here, while Dibuja reads them.
    if (m_iDestello > 0) --m_iDestello;
    for (int i = 0; i < NUM_ESTADOS_CURSOR; ++i) {
        int& pasos = m_aiPasos[static_cast<size_t>(i)];
        // The chase is skipped because it ends by reaching the mark, not by time.
        if (i == CURSOR_PERSECUCION || pasos <= 0) continue;
        // Only on the frame a freeze runs out do eight ice shards scatter, each within 0..60 units
        // right of and below the pointer.
        if (--pasos == 0 && i == CURSOR_CONGELADO)
            if (CHerramientaEfectos* e = Efectos(m_pJuego))
                for (int k = 0; k < kNumHielos; ++k)
                    e->Hielo(PunteroX() + kDesvioHielo + RealAleatorio(-kDesvioHielo, kDesvioHielo),
                             PunteroY() + kDesvioHielo + RealAleatorio(-kDesvioHielo, kDesvioHielo));
    }
    for (int i = 0; i < NUM_ESTADOS_CURSOR; ++i) {
        float& v = m_afIntensidad[static_cast<size_t>(i)];
        // Full strength is reached and lost in ten frames either way.
        v = m_aiPasos[static_cast<size_t>(i)] > 0 ? std::min(1.0f, v + kPasoIntensidad)
                                                   : std::max(0.0f, v - kPasoIntensidad);
        // Ten steps of 0.1 do not add up to 1 in floats.
        if (v > 0.999f) v = 1.0f;
        if (v < 0.001f) v = 0.0f;
    }

    const float px = PunteroX(), py = PunteroY();
    // Read before the filter runs, so a state that ended this frame still moves the pointer once
    // more.
    const bool bActivo = AlgunEstadoActivo();
    // The player's movement since the last frame. A pointer the system moved
    // where the filter put it reports from there; but a pointer that reports
    // where the player's hand is (a tablet, a remote desktop, a scripted
    // pointer, a system that ignores the move, or a report made before the
    // move arrived) reports from the player's own last place. The states that
    // slow, hold or pull the pointer follow such a hand from where they put
    // it, and settle; an inverted pointer would instead double its distance
    // from the hand every frame and end pinned in a corner of the field, so
    // it takes, of the two readings, the much smaller one as the movement.
    const float ax = px - m_fUltimoX, ay = py - m_fUltimoY;
    const float bx = px - m_fLecturaX, by = py - m_fLecturaY;
    // The reading counts as much smaller when it is under half the other.
    const bool bDesdeLectura = m_afIntensidad[CURSOR_INVERTIDO] > 0.0f &&
                               std::hypot(bx, by) < 0.5f * std::hypot(ax, ay);
    m_fLecturaX = px;
    m_fLecturaY = py;
    float x = px, y = py;
    // Either way the filter starts from the last filtered place plus the chosen movement.
    FiltraPuntero(m_fUltimoX + (bDesdeLectura ? bx : ax), m_fUltimoY + (bDesdeLectura ? by : ay), &x, &y);
    // The system pointer moves only when a state changed where the player
    // put it, and then once with both coordinates.
    if (bActivo && (std::fabs(x - px) > kSinCambio || std::fabs(y - py) > kSinCambio))
        if (CRaton* r = g_pRatones ? g_pRatones->Raton(0) : nullptr) r->Cambia(x, y);

    // The flash is placed after the pointer move, so effects follow where the pointer now is.
    if (CHerramientaEfectos* e = Efectos(m_pJuego)) {
        const float ex = PunteroX() + kDesvioEfecto, ey = PunteroY() + kDesvioEfecto;
        if (m_aiPasos[CURSOR_TEMBLOROSO] > 0) e->Chispa(ex, ey, true, false);
        if (m_aiPasos[CURSOR_BLOQUEADO] > 0) e->Chispa(ex, ey, false, false);
        if (m_iDestello > 0) e->Golpe(ex, ey);
    }
    // Re-read after the move so next frame's movement is measured from where the system actually
    // left the pointer.
    m_fUltimoX = PunteroX();
    m_fUltimoY = PunteroY();
    // Each frame closes a quarter of the gap: from scale 1 toward 0.15 the next values are about
    // 0.79, then 0.63.
    m_fEscala += (m_fEscalaObjetivo - m_fEscala) / 4.0f;
    m_fGiro += (m_fGiroObjetivo - m_fGiro) / 4.0f;
    ++m_iFrames;
    if (m_iEscudo > 0) --m_iEscudo;
}

// ---- Drawing ----

void CHerramientaEstadosCursor::Dibuja(Sprite* pDestino)
{
    if (!m_bCreado) return;
    const float px = PunteroX(), py = PunteroY();
    // Only an active chase sets the scale target again below. Only FiltraPuntero sets the rotation
    // target again, while the pointer is inverted.
    m_fEscalaObjetivo = 1.0f;
    m_fGiroObjetivo = 0.0f;
    // a dims the pointer itself; r is the share left for further overlays.
    float a = 1.0f, r = 1.0f;
    std::array<float, NUM_ESTADOS_CURSOR> alfas{};
    for (int i = 0; i < NUM_ESTADOS_CURSOR; ++i) {
        const float v = m_afIntensidad[static_cast<size_t>(i)];
        if (v <= 0.0f) continue;
        switch (i) {
        case CURSOR_CONGELADO:
        case CURSOR_TEMBLOROSO:
        case CURSOR_INVERTIDO:
        case CURSOR_BLOQUEADO:
            // Each overlay takes r·v and halves what is left: a full freeze shows at 1, then a
            // full tremble at 0.5, and a third at 0 is skipped.
            alfas[static_cast<size_t>(i)] = r * v;
            r -= v / 2.0f;
            break;
        // Paralysis fades the pointer out instead of overlaying it.
        case CURSOR_PARALIZADO: a *= 1.0f - v; break;
        case CURSOR_PERSECUCION:
            alfas[static_cast<size_t>(i)] = v;
            a *= 1.0f - v;
            m_fEscalaObjetivo = m_fVelocidadPersecucion;
            break;
        default: break;
        }
    }

    // The chase scene flashes in (black) and out (white) over the field.
    const float iPersecucion = m_afIntensidad[CURSOR_PERSECUCION];
    // The flash runs only while the chase intensity ramps: black while frames remain (entering),
    // white after they are cleared (leaving).
    if (m_pFondo && iPersecucion > 0.0f && iPersecucion < 1.0f) {
        const ColorRGB color = m_aiPasos[CURSOR_PERSECUCION] > 0 ? ColorRGB{0, 0, 0} : ColorRGB{255, 255, 255};
        const float f = 2.0f * iPersecucion;
        // The alpha rises and falls as a triangle peaking at intensity 0.5: 0.25 and 0.75 both
        // give about 127, 0.5 gives 255.
        g_pSistema2D->DibuixaSpriteEX2(pDestino, m_pFondo, 0x01, &color, 512.0f, 384.0f, false,
                                       Alfa(255.0f * (f > 1.0f ? 2.0f - f : f)), 0.0f, 1.0f, 1.0f);
    }

    m_SPMCursor.PonEscala(m_fEscala, m_fEscala);
    m_SPMCursor.PonRotacion(m_fGiro);
    m_SPMCursor.PonAlfa(static_cast<uint8_t>(Alfa(255.0f * a)));
    m_SPMCursor.DibujaSpriteEnDestino(pDestino, SPR_PUNTERO, px, py);
    for (int i = 0; i < NUM_ESTADOS_CURSOR; ++i) {
        const float v = alfas[static_cast<size_t>(i)];
        if (v <= 0.0f || kSuperpuesto[static_cast<size_t>(i)] < 0) continue;
        // The chase overlay ignores a, so it stays visible while the pointer under it fades.
        m_SPMCursor.PonAlfa(static_cast<uint8_t>(Alfa(i == CURSOR_PERSECUCION ? 255.0f * v : 255.0f * v * a)));
        m_SPMCursor.DibujaSpriteEnDestino(pDestino, kSuperpuesto[static_cast<size_t>(i)], px, py);
    }
    // The ice shows only while freeze frames remain, then vanishes as the shards burst in
    // Actualiza.
    if (m_aiPasos[CURSOR_CONGELADO] > 0) {
        m_SPMCursor.PonAlfa(static_cast<uint8_t>(Alfa(255.0f * m_afIntensidad[CURSOR_CONGELADO] * a)));
        m_SPMCursor.DibujaSpriteEnDestino(pDestino, SPR_HIELO, px, py);
    }
    // The package's scale and rotation are reset so the shield below draws unscaled and unrotated.
    m_SPMCursor.PonEscala(1.0f, 1.0f);
    m_SPMCursor.PonRotacion(0.0f);

    const float t = static_cast<float>(m_iFrames);
    if (m_afIntensidad[CURSOR_LENTO] > 0.0f) {
        m_SPMMaldiciones.PonEscala(kEscalaOrbita, kEscalaOrbita);
        m_SPMMaldiciones.PonAlfa(static_cast<uint8_t>(Alfa(255.0f * m_afIntensidad[CURSOR_LENTO])));
        for (int k = 0; k < 3; ++k) {
            // Three icons 120 degrees apart circle a point 30 units right of and below the tip,
            // advancing 0.2 radians per frame.
            const float g = kVelocidadOrbita * t + static_cast<float>(k) * 2.0f * kPi / 3.0f;
            m_SPMMaldiciones.DibujaSpriteEnDestino(pDestino, m_iTipoLento - 1,
                                                   px + kCentroOrbita + kRadioOrbita * std::sin(g),
                                                   py + kCentroOrbita + kRadioOrbita * std::cos(g));
        }
    }

    if (m_iEscudo > 0) {
        const int s = m_iEscudo;
        const float fPasos = static_cast<float>(kPasosAparicionEscudo);
        float nivel = 1.0f;
        // s counts down from kPasosEscudo. Five frames after a start, nivel = 1 - 10/15 ≈ 0.33; it
        // fades out as s/15 in the last 15.
        if (s > kPasosEscudo - kPasosAparicionEscudo)
            nivel = 1.0f - static_cast<float>(s - (kPasosEscudo - kPasosAparicionEscudo)) / fPasos;
        else if (s <= kPasosAparicionEscudo)
            nivel = static_cast<float>(s) / fPasos;
        // In its last 90 frames the shield pulses between 0.7 and 1 of its level.
        if (s < kPasosAvisoEscudo) nivel *= 0.85f + 0.15f * std::sin(kPulsoEscudo * static_cast<float>(s));
        m_SPMCursor.PonAlfa(static_cast<uint8_t>(Alfa(kAlfaEscudo * nivel * a)));
        m_SPMCursor.DibujaSpriteEnDestino(pDestino, SPR_ESCUDO, px + kRadioEscudo, py + kRadioEscudo);
    }
    // Later users of the pointer package start from full alpha.
    m_SPMCursor.PonAlfa(255);
}
