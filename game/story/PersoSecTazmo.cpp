/*
 * Drives one story-scene character. A table maps each name to three mood packages, in the same
 * order as the mood words. Carga copies those packages plus the face-part offsets and unlocks the
 * character's marker. Script commands set the mood, blink mode, mouth and eye words, and start
 * ramps for alpha, scale, x position and silhouette colour; Actualiza advances all of these once
 * per frame. Dibuja draws every mood package whose weight is nonzero, crossfading between moods,
 * with mouth and eye sprites on top. A global tuning mode lets keys nudge the face offsets of one
 * row.
 */
#include "game/story/PersoSecTazmo.h"

#include "engine/core/Teclado.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/GestorSPMs.h"
#include "engine/graphics/SPM.h"
#include "game/CatalogoJuego.h"
#include "game/Personajes.h"
#include "game/profiles/GestorDesbloqueos.h"
#include "game/profiles/Marcadores.h"
#include "game/profiles/Perfiles.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace {

namespace pj = juego::paquete;

// Each row lists its packages in kHumores order (Alegre, Normal, Triste). A character with a
// single look repeats the same package so that any mood can draw it.
const FilaPersonajeEscena kPersonajes[NUM_PERSONAJES_ESCENA] = {
    {"Adeletia", {pj::ADELETIA_ALEGRE, pj::ADELETIA_NORMAL, pj::ADELETIA_TRISTE}},
    {"Aldunia", {pj::ALDUNIA_ALEGRE, pj::ALDUNIA_NORMAL, pj::ALDUNIA_TRISTE}},
    {"Maida", {pj::MAIDA_ALEGRE, pj::MAIDA_NORMAL, pj::MAIDA_TRISTE}},
    {"Franz", {pj::FRANZ_ALEGRE, pj::FRANZ_NORMAL, pj::FRANZ_TRISTE}},
    {"Soldado", {pj::SOLDADO_NORMAL, pj::SOLDADO_NORMAL, pj::SOLDADO_NORMAL}},
    {"Stokinnen", {pj::STOKINNEN_ALEGRE, pj::STOKINNEN_NORMAL, pj::STOKINNEN_TRISTE}},
    {"Alfatima", {pj::ALFATIMA_ALEGRE, pj::ALFATIMA_NORMAL, pj::ALFATIMA_TRISTE}},
    {"Irina", {pj::IRINA_ALEGRE, pj::IRINA_NORMAL, pj::IRINA_TRISTE}},
    {"Asesino", {pj::ASESINO_ALEGRE, pj::ASESINO_NORMAL, pj::ASESINO_TRISTE}},
    {"Teresia", {pj::TERESIA_ALEGRE, pj::TERESIA_NORMAL, pj::TERESIA_TRISTE}},
    {"TeresiaViva", {pj::TERESIA_VIVA_NORMAL, pj::TERESIA_VIVA_NORMAL, pj::TERESIA_VIVA_NORMAL}},
};

// The position of a word in its list (without regard to case), -1 for none.
template <size_t N>
int Palabra(const char* sz, const char* const (&lista)[N])
{
    // Returns -1 for null or an unknown word, which makes the Cambia commands leave their setting
    // unchanged.
    if (!sz) return -1;
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(sz, lista[i]) == 0) return int(i);
    return -1;
}

// A word's position in its list is the value the commands store. For example, m_iHumor indexes
// both a row's packages and m_afPesos.
const char* const kHumores[] = {"Alegre", "Normal", "Triste"};
const char* const kParpadeos[] = {"Cerrados", "Abiertos", "MasBienCerrados", "MasBienAbiertos", "Normal"};
const char* const kBocas[] = {"BocaChica", "Normal", "Elocuente", "Vociferio", "Grita"};
const char* const kOjos[] = {"Cerrado", "PocoAbierto", "CasiAbierto", "Abierto"};

// Per eye word, from Cerrado 0 to Abierto 1; multiplied by the lid value to give how open the eye
// is drawn.
const float kFactorOjo[] = {0.0f, 0.33f, 0.66f, 1.0f};
// Per mouth word, indexed by m_iBoca, and multiplied by the mouth's current opening.
const float kFactorBoca[] = {0.0f, 0.33f, 0.66f, 1.0f, 0.0f};

// Frames each blinking phase lasts (closed, opening, open, closing), by mode.
struct Rango {
    int desde, hasta;
};
// Rows are blink modes in kParpadeos order. Cerrados stays closed and Abiertos stays open for
// 100000 frames. A phase with 0 frames passes in a single update.
const Rango kParpadeo[5][4] = {
    {{100000, 100000}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {100000, 100000}, {0, 0}},
    {{150, 180}, {5, 5}, {15, 30}, {5, 5}},
    {{15, 30}, {5, 5}, {150, 180}, {5, 5}},
    {{5, 5}, {5, 5}, {90, 120}, {5, 5}},
};

// Shared by every character and toggled by ActivaAjusteCaras; tuning applies only to row
// kFilaAjuste.
bool g_bAjusteCaras = false;

// The mouth and eye pictures by how open they are (0..1).
int SpriteBoca(float v) { return v < 0.25f ? 10 : v < 0.5f ? 11 : v < 0.75f ? 12 : 13; }
// A fully open eye (0.75 and above) uses iPrimero, a closed one (below 0.25) uses iPrimero + 3.
// With 20 and 0.1 the result is 23.
int SpriteOjo(int iPrimero, float v) { return iPrimero + (v < 0.25f ? 3 : v < 0.5f ? 2 : v < 0.75f ? 1 : 0); }

// Maps 0..1 to a byte, so 0.5 gives 127; values outside the range saturate.
uint8_t Byte(float v) { return uint8_t(std::clamp(int(v * 255.0f), 0, 255)); }

} // namespace

// Clamps like FilaImagen: -1 yields row 0. Check for PERSONAJE_ESCENA_NINGUNO first.
const FilaPersonajeEscena& FilaPersonaje(int iFila) { return kPersonajes[std::clamp(iFila, 0, NUM_PERSONAJES_ESCENA - 1)]; }

int BuscaFilaPersonaje(const char* szNombre)
{
    if (!szNombre) return PERSONAJE_ESCENA_NINGUNO;
    for (int i = 0; i < NUM_PERSONAJES_ESCENA; ++i)
        if (strcasecmp(kPersonajes[i].nombre, szNombre) == 0) return i;
    return PERSONAJE_ESCENA_NINGUNO;
}

int PalabraHumor(const char* sz) { return Palabra(sz, kHumores); }
int PalabraParpadeo(const char* sz) { return Palabra(sz, kParpadeos); }
int PalabraBoca(const char* sz) { return Palabra(sz, kBocas); }
int PalabraOjo(const char* sz) { return Palabra(sz, kOjos); }

void CPersoSecTazmo::ActivaAjusteCaras(bool b) { g_bAjusteCaras = b; }
bool CPersoSecTazmo::AjusteCarasActivo() { return g_bAjusteCaras; }

CPersoSecTazmo::CPersoSecTazmo() { InicializaCampos(); }

CPersoSecTazmo::~CPersoSecTazmo() { Libera(); }

void CPersoSecTazmo::InicializaCampos()
{
    m_bCargado = false;
    for (float& p : m_afPesos) p = 0.0f;
    m_fAlfa = m_fPasoAlfa = 0.0f;
    m_iFramesAlfa = 0;
    m_iFila = PERSONAJE_ESCENA_NINGUNO;
    m_iHumor = HUMOR_NORMAL;
    m_iParpadeo = PARPADEO_NORMAL;
    m_iBoca = BOCA_ELOCUENTE;
    m_iOjoDerecho = m_iOjoIzquierdo = OJO_ABIERTO;
    m_iFramesX = 0;
    m_fX = kXInicial;
    m_fPasoX = 0.0f;
    m_bHablando = false;
    m_fBoca = m_fVelocidadBoca = 0.0f;
    m_iFramesEscala = 0;
    m_fEscala = 1.0f;
    m_fPasoEscala = 0.0f;
    // A value of 1 means no jump is under way; Actualiza brings any lower value back up to 1 over
    // kFramesSalto frames.
    m_fSalto = 1.0f;
    m_iFaseParpadeo = 0;
    m_fParpado = m_fPasoParpado = 0.0f;
    m_iFramesParpadeo = 0;
    for (auto& parte : m_aPartes)
        for (auto& p : parte) p = {0.0f, 0.0f};
    m_iParteAjuste = -1;
    // The silhouette starts as transparent white, so nothing is tinted until a Silueta command
    // runs.
    m_Silueta = m_SiluetaObjetivo = ColorARGB(0, 255, 255, 255);
    m_iFramesSilueta = 0;
    m_fAlfaObjetivo = 0.0f;
    m_fEscalaObjetivo = 1.0f;
    m_fXObjetivo = kXInicial;
}

bool CPersoSecTazmo::Carga(const char* szNombre)
{
    // Clearing first means that any failure below leaves an empty character with default state.
    Libera();
    InicializaCampos();
    const int iFila = BuscaFilaPersonaje(szNombre);
    if (iFila == PERSONAJE_ESCENA_NINGUNO) return false;
    m_iFila = iFila;
    const Personaje* pRegistro = BuscaPersonaje(kPersonajes[iFila].nombre);
    // The marker comes from the registry entry's m_iMarcador, and is unlocked only when
    // BuscaPersonaje finds the name.
    if (CGestorDesbloqueos* g = GestorDesbloqueosJuego(); g && pRegistro)
        g->Desbloquea(NombreMarcador(MARCADOR_PRIMER_PERSONAJE + pRegistro->m_iMarcador), false);
    for (int h = 0; h < NUM_HUMORES_ESCENA; ++h) {
        // All three packages must copy. One failure frees the ones already copied and resets every
        // field.
        m_apPaquetes[h] = CopiaPaqueteCache(kPersonajes[iFila].paquetes[h]);
        if (!m_apPaquetes[h]) {
            Libera();
            InicializaCampos();
            return false;
        }
    }
    // Without a face entry, all part offsets stay at 0 from InicializaCampos.
    if (const CaraEscena* c = BuscaCaraEscena(kPersonajes[iFila].nombre))
        for (int parte = 0; parte < NUM_PARTES_CARA; ++parte)
            for (int h = 0; h < NUM_HUMORES_ESCENA; ++h) m_aPartes[parte][h] = c->partes[parte][h];
    m_bCargado = true;
    return true;
}

void CPersoSecTazmo::Libera()
{
    for (auto& p : m_apPaquetes) p.reset();
    m_bCargado = false;
}

// ---------------------------------------------------------------------------
// Commands

void CPersoSecTazmo::CambiaHumor(const char* szPalabra)
{
    const int v = PalabraHumor(szPalabra);
    // An unknown word keeps the current mood.
    if (v >= 0) m_iHumor = v;
}

void CPersoSecTazmo::CambiaParpadeo(const char* szPalabra)
{
    const int v = PalabraParpadeo(szPalabra);
    if (v >= 0) m_iParpadeo = v;
}

void CPersoSecTazmo::CambiaBoca(const char* szPalabra)
{
    const int v = PalabraBoca(szPalabra);
    if (v >= 0) m_iBoca = v;
}

void CPersoSecTazmo::CambiaOjoIzquierdo(const char* szPalabra)
{
    const int v = PalabraOjo(szPalabra);
    if (v >= 0) m_iOjoIzquierdo = v;
}

void CPersoSecTazmo::CambiaOjoDerecho(const char* szPalabra)
{
    const int v = PalabraOjo(szPalabra);
    if (v >= 0) m_iOjoDerecho = v;
}

namespace {
// A ramp: the step per frame toward the target, or the target at once when
// there are no frames to ramp over.
void Rampa(float& valor, float& paso, int& frames, float objetivo, int iFrames)
{
    // Worked example: valor 0, objetivo 1, iFrames 4 gives a step of 0.25 per frame.
    if (iFrames <= 0) {
        valor = objetivo;
        paso = 0.0f;
        frames = 0;
        return;
    }
    paso = (objetivo - valor) / float(iFrames);
    frames = iFrames;
}
} // namespace

void CPersoSecTazmo::FadeTo(float fAlfa, int iFrames)
{
    m_fAlfaObjetivo = std::clamp(fAlfa, 0.0f, 1.0f);
    Rampa(m_fAlfa, m_fPasoAlfa, m_iFramesAlfa, m_fAlfaObjetivo, iFrames);
    // Leaving: the silhouette goes out with the body, keeping its colour.
    if (m_fAlfaObjetivo <= 0.0f && (m_Silueta.a > 0 || m_SiluetaObjetivo.a > 0)) {
        ColorARGB c = m_SiluetaObjetivo;
        c.a = 0;
        SiluetaHacia(c, iFrames);
    }
}

void CPersoSecTazmo::EscalaA(float fEscala, int iFrames)
{
    // Unlike alpha, the scale target is not clamped.
    m_fEscalaObjetivo = fEscala;
    Rampa(m_fEscala, m_fPasoEscala, m_iFramesEscala, fEscala, iFrames);
}

void CPersoSecTazmo::VeAPosX(float x, int iFrames)
{
    m_fXObjetivo = x;
    Rampa(m_fX, m_fPasoX, m_iFramesX, x, iFrames);
}

void CPersoSecTazmo::SiluetaFadeTo(float a, float r, float g, float b, int iFrames)
{
    SiluetaHacia(ColorARGB(Byte(a), Byte(r), Byte(g), Byte(b)), iFrames);
}

void CPersoSecTazmo::SiluetaHacia(ColorARGB objetivo, int iFrames)
{
    m_SiluetaObjetivo = objetivo;
    // Negative frame counts are treated as 0.
    m_iFramesSilueta = std::max(iFrames, 0);
    // No frames: the colour is there at once (and drawn from now on).
    if (m_iFramesSilueta == 0) {
        m_Silueta = m_SiluetaObjetivo;
        // With frames, Actualiza pushes each step to the packages; with none, the colour is pushed
        // here, since Actualiza skips a ramp that has ended.
        for (auto& p : m_apPaquetes) {
            if (!p) continue;
            p->PonAlfaFusion2(m_Silueta.a);
            p->PonFusion2(1, ColorRGB(m_Silueta.r, m_Silueta.g, m_Silueta.b));
        }
    }
}

// ---------------------------------------------------------------------------
// The frame

void CPersoSecTazmo::Actualiza()
{
    if (m_iFramesAlfa > 0) {
        --m_iFramesAlfa;
        m_fAlfa = m_iFramesAlfa > 0 ? std::clamp(m_fAlfa + m_fPasoAlfa, 0.0f, 1.0f) : m_fAlfaObjetivo;
    }

    // Mood crossfade: the current mood's weight rises 0.1 per frame and the others fall, so a
    // switch takes 10 frames. After Carga every weight is 0, so the character first appears over
    // those frames.
    for (int h = 0; h < NUM_HUMORES_ESCENA; ++h)
        m_afPesos[h] = std::clamp(m_afPesos[h] + (h == m_iHumor ? 0.1f : -0.1f), 0.0f, 1.0f);

    if (m_iFramesParpadeo > 0) {
        --m_iFramesParpadeo;
        m_fParpado += m_fPasoParpado;
    }
    // When a phase's frames run out, the next phase of closed, opening, open, closing starts, with
    // a length drawn from the mode's range.
    if (m_iFramesParpadeo == 0) {
        m_iFaseParpadeo = (m_iFaseParpadeo + 1) % 4;
        const Rango& r = kParpadeo[std::clamp(m_iParpadeo, 0, 4)][m_iFaseParpadeo];
        m_iFramesParpadeo = EnteroAleatorio(r.desde, r.hasta);
        // A phase without frames moves the lid nothing (no step of 1/0).
        const float fPaso = m_iFramesParpadeo > 0 ? 1.0f / float(m_iFramesParpadeo) : 0.0f;
        // The lid value 0 means closed and 1 means open. Opening ramps 0→1 and closing ramps 1→0,
        // each over its phase's frames.
        switch (m_iFaseParpadeo) {
        case 0: m_fParpado = 0.0f; m_fPasoParpado = 0.0f; break;
        case 1: m_fParpado = 0.0f; m_fPasoParpado = fPaso; break;
        case 2: m_fParpado = 1.0f; m_fPasoParpado = 0.0f; break;
        default: m_fParpado = 1.0f; m_fPasoParpado = -fPaso; break;
        }
    }

    if (m_bHablando) {
        // Shouting opens the mouth wide at once; any other gesture moves it
        // up and down at its speed, turning now and then.
        m_fBoca = m_iBoca == BOCA_GRITA ? std::min(m_fBoca + 0.4f, 1.0f) : m_fBoca + m_fVelocidadBoca;
        // The mouth bounces: above 1 it turns down, below 0 it turns up. It may overshoot by one
        // step, which SpriteBoca still maps to sprite 13 or 10. Shouting goes 0, 0.4, 0.8, then
        // holds at 1.
        if (m_fBoca > 1.0f)
            m_fVelocidadBoca = -0.2f;
        else if (m_fBoca < 0.0f)
            m_fVelocidadBoca = 0.2f;
        else if (EnteroAleatorio(0, 120) == 120)
            m_fVelocidadBoca = -m_fVelocidadBoca;
    } else {
        // A character that stops talking closes its mouth.
        m_fVelocidadBoca = -0.2f;
        // Closes at 0.2 per frame and is floored at 0.
        m_fBoca = std::max(m_fBoca + m_fVelocidadBoca, 0.0f);
    }

    if (m_iFramesEscala > 0) {
        --m_iFramesEscala;
        // Scale and x ramps also land exactly on their targets on the last frame.
        m_fEscala = m_iFramesEscala > 0 ? m_fEscala + m_fPasoEscala : m_fEscalaObjetivo;
    }
    if (m_iFramesX > 0) {
        --m_iFramesX;
        m_fX = m_iFramesX > 0 ? m_fX + m_fPasoX : m_fXObjetivo;
    }
    // Jump progress runs from 0 to 1. In Dibuja, sin(π·t)·-50 lifts the body by up to 50 points at
    // t = 0.5.
    if (m_fSalto < 1.0f) m_fSalto = std::min(m_fSalto + 1.0f / float(kFramesSalto), 1.0f);

    if (m_iFramesSilueta > 0) {
        // Even steps over the frames left; the last lands on the target.
        if (m_iFramesSilueta > 1) {
            const int f = m_iFramesSilueta;
            // Integer step over the frames left. Alpha 0→255 over 3 frames goes 85, 170, then
            // exactly 255 on the last frame.
            m_Silueta.a = uint8_t(m_Silueta.a + (int(m_SiluetaObjetivo.a) - int(m_Silueta.a)) / f);
            m_Silueta.r = uint8_t(m_Silueta.r + (int(m_SiluetaObjetivo.r) - int(m_Silueta.r)) / f);
            m_Silueta.g = uint8_t(m_Silueta.g + (int(m_SiluetaObjetivo.g) - int(m_Silueta.g)) / f);
            m_Silueta.b = uint8_t(m_Silueta.b + (int(m_SiluetaObjetivo.b) - int(m_Silueta.b)) / f);
        } else {
            m_Silueta = m_SiluetaObjetivo;
        }
        --m_iFramesSilueta;
        for (auto& p : m_apPaquetes) {
            if (!p) continue;
            p->PonAlfaFusion2(m_Silueta.a);
            p->PonFusion2(1, ColorRGB(m_Silueta.r, m_Silueta.g, m_Silueta.b));
        }
    }
}

void CPersoSecTazmo::Dibuja()
{
    // Skipped when not loaded, or when the body is invisible and no silhouette is showing.
    if (!m_bCargado || (m_fAlfa <= 0.0f && m_Silueta.a == 0)) return;
    const float fSalto = std::sin(m_fSalto * 3.141592f) * -50.0f;
    const float fBoca = kFactorBoca[std::clamp(m_iBoca, 0, 4)] * m_fBoca;
    const float fOjoDer = kFactorOjo[std::clamp(m_iOjoDerecho, 0, 3)] * m_fParpado;
    const float fOjoIzq = kFactorOjo[std::clamp(m_iOjoIzquierdo, 0, 3)] * m_fParpado;
    // During a mood switch two packages are drawn over each other, each at its weight times the
    // fade alpha.
    for (int h = 0; h < NUM_HUMORES_ESCENA; ++h) {
        CSPM* p = m_apPaquetes[h].get();
        if (!p || !(m_afPesos[h] > 0.0f)) continue;
        p->PonEscala(m_fEscala, m_fEscala);
        p->PonAlfa(uint8_t(std::clamp(int(m_afPesos[h] * 255.0f * m_fAlfa), 0, 255)));
        // Sprite 0 is the body, drawn at m_fX and raised by the jump.
        p->DibujaSprite(0, m_fX, kYCuerpo + fSalto);
        const auto parte = [&](int iSprite, const PuntoCara& o) {
            p->DibujaSprite(iSprite, m_fX + o.x * m_fEscala, kYCuerpo + m_fEscala * (fSalto + o.y));
        };
        // Mouth sprites are 10..13, right eye 20..23, left eye 30..33. Each is placed at its
        // offset for this mood, scaled with the body.
        parte(SpriteBoca(fBoca), m_aPartes[CARA_BOCA][h]);
        parte(SpriteOjo(20, fOjoDer), m_aPartes[CARA_OJO_DERECHO][h]);
        parte(SpriteOjo(30, fOjoIzq), m_aPartes[CARA_OJO_IZQUIERDO][h]);
    }
}

void CPersoSecTazmo::CargaRecursos()
{
    for (auto& p : m_apPaquetes)
        if (p) p->MarcaEnUso();
}

void CPersoSecTazmo::DescargaRecursos()
{
    for (auto& p : m_apPaquetes)
        if (p) p->DesmarcaEnUso();
}

// ---------------------------------------------------------------------------
// Face tuning

bool CPersoSecTazmo::CaracterAjuste(char c)
{
    // The character '0' deselects; '1' to '3' select part index 0 to 2 of m_aPartes.
    if (!g_bAjusteCaras || m_iFila != kFilaAjuste) return false;
    if (c < '0' || c > '3') return false;
    m_iParteAjuste = c == '0' ? -1 : c - '1';
    return true;
}

bool CPersoSecTazmo::TeclaAjuste(int iTecla)
{
    if (!g_bAjusteCaras || m_iFila != kFilaAjuste || m_iParteAjuste < 0) return false;
    float dx = 0.0f, dy = 0.0f;
    switch (iTecla) {
    case 200: dy = -1.0f; break; // up
    case 208: dy = 1.0f; break;  // down
    case 203: dx = -1.0f; break; // left
    case 205: dx = 1.0f; break;  // right
    default: return false;
    }
    const auto abajo = [](int t) { return g_pTeclado && g_pTeclado->TeclaAbajo(t); };
    // While key 42 or 54 is down the step is 10, for 29 or 157 it is 0.25, and otherwise 1. The
    // first pair wins when both are held.
    const float paso = abajo(42) || abajo(54) ? 10.0f : abajo(29) || abajo(157) ? 0.25f : 1.0f;
    // Only the offset for the current mood moves; the other moods keep theirs.
    PuntoCara& o = m_aPartes[m_iParteAjuste][std::clamp(m_iHumor, 0, NUM_HUMORES_ESCENA - 1)];
    o.x += dx * paso;
    o.y += dy * paso;
    return true;
}
