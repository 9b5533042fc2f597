// Sprite packages: reading .SPM files, copies, animation and drawing.
#include "engine/graphics/SPM.h"

#include "engine/core/CatalogoMotor.h"
#include "engine/core/FaltasContenido.h"
#include "engine/core/GestorComandes.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/Sistema3D.h"

#include <algorithm>
#include <cstring>

namespace {

// The two placeholder sprites shared by every package, made when a package
// first needs one and freed when the last package is released.
struct Placeholders {
    // Count of live packages: each load path here (Carga, Copia, CreaTexto, CreaVacio) adds one
    // and Libera takes one back, so it only counts packages whose m_bCargado is set.
    int usuarios = 0;
    Sprite* noEncontrado = nullptr;
    Sprite* noExiste = nullptr;
    CSistema2D* sistema = nullptr; // the graphics system that made them
};
Placeholders g_placeholders;

// Every call into g_pSistema2D in this file is guarded by this check, so nothing reaches a
// graphics system that is missing or not yet started.
bool GraficosActivos()
{
    return g_pSistema2D && g_pSistema2D->EstaIniciat();
}

// Returns the cached sprite in *pp, or makes it from szFichero as a 64x64 rectangle at the origin
// with its hotspot at the centre, loaded at once. On failure *pp stays null and the next call
// tries again.
Sprite* Placeholder(Sprite** pp, const char* szFichero)
{
    if (!GraficosActivos()) return nullptr;
    // Both pointers are dropped, not just *pp, so the other placeholder is remade too; sistema
    // changes only once a sprite is actually made.
    if (g_placeholders.sistema != g_pSistema2D) {
        // Made by a graphics system that has gone (and freed them).
        g_placeholders.noEncontrado = nullptr;
        g_placeholders.noExiste = nullptr;
    }
    if (*pp) return *pp;
    Sprite* s = g_pSistema2D->CreaSpriteFitxer(szFichero, 0, 0, 64, 64, 32, 32, true, false);
    if (!s) return nullptr;
    // Raising the bitmap's use count keeps DescarregaBitmapsSenseUs from freeing the placeholder's
    // texture while no package draws it.
    g_pSistema2D->MarcaSpriteEnUs(s);
    g_placeholders.sistema = g_pSistema2D;
    *pp = s;
    return s;
}

void SumaUsuarioPlaceholders()
{
    ++g_placeholders.usuarios;
}

void RestaUsuarioPlaceholders()
{
    // The count stops at zero, and the sprites go only when the last user leaves.
    if (g_placeholders.usuarios > 0) --g_placeholders.usuarios;
    if (g_placeholders.usuarios > 0) return;
    // Free them only through the system that made them, while it still runs;
    // a system that has shut down has freed every sprite itself.
    if (GraficosActivos() && g_placeholders.sistema == g_pSistema2D) {
        if (g_placeholders.noEncontrado) g_pSistema2D->AlliberaSprite(g_placeholders.noEncontrado, true);
        if (g_placeholders.noExiste) g_pSistema2D->AlliberaSprite(g_placeholders.noExiste, true);
    }
    // Cleared either way, so the next Placeholder call makes fresh sprites for whatever system is
    // running then.
    g_placeholders.noEncontrado = nullptr;
    g_placeholders.noExiste = nullptr;
    g_placeholders.sistema = nullptr;
}

} // namespace

// ---------------------------------------------------------------------------

CSPM::CSPM()
{
    // Zeroed before Reinicia because Reinicia deletes every animation pointer, and an unset one
    // must not be deleted.
    std::memset(m_apSprites, 0, sizeof m_apSprites);
    std::memset(m_apAnimaciones, 0, sizeof m_apAnimaciones);
    m_szRuta[0] = 0;
    Reinicia();
}

CSPM::~CSPM()
{
    Libera();
}

int CSPM::UsuariosPlaceholders()
{
    return g_placeholders.usuarios;
}

void CSPM::CopiaRuta(const char* szRuta)
{
    std::snprintf(m_szRuta, sizeof m_szRuta, "%s", szRuta ? szRuta : "");
}

// Sprite pointers are dropped here without being released, so each caller in this file runs Libera
// first; animations are deleted. m_bCargado is left as it is.
void CSPM::Reinicia()
{
    for (int i = 0; i < kNumSlotsSPM; ++i) {
        m_apSprites[i] = nullptr;
        m_abEspejo[i] = 0;
        // -1 marks a slot that holds no FLI text code.
        m_aiCodigoFLI[i] = -1;
        m_aiFlagsTexto[i] = 0;
    }
    for (auto& a : m_apAnimaciones) {
        delete a;
        a = nullptr;
    }
    m_iAnimacion = 0;
    m_iFrame = 0;
    m_iInicioFrame = TiempoJuego();
    m_bUnaVez = false;
    m_bTerminada = false;
    m_bEspejo = false;
    m_fEscalaX = m_fEscalaY = 1.0f;
    m_fRotacion = 0.0f;
    m_ucAlfa = 255;
    m_ucRojo = m_ucVerde = m_ucAzul = 255;
    m_iDesplazamientoFrame = 0;
    m_iFusion = 0;
    m_ColorFusion = ColorRGB();
    m_iFusion2 = 0;
    m_ColorFusion2 = ColorRGB();
    m_ucAlfaFusion2 = 255;
    // Negative means not yet measured: GetAnchoMaximo and GetAltoMaximo recompute on demand.
    m_fAnchoMaximo = m_fAltoMaximo = -1.0f;
    m_iVersion = 0;
    m_szRuta[0] = 0;
    m_bEnUso = false;
    // Stays true unless Carga fails to open the file; GetSprite uses it to choose which
    // placeholder to hand out.
    m_bFicheroEncontrado = true;
}

void CSPM::Libera()
{
    // A package that is not loaded owns nothing and was never counted as a placeholder user, so
    // returning here keeps that count balanced.
    if (!m_bCargado) return;
    const bool graficos = GraficosActivos();
    for (auto& s : m_apSprites) {
        // With graphics stopped the pointers are simply dropped: a system that shuts down frees
        // all its sprites in AlliberaSprites.
        if (s && graficos) g_pSistema2D->AlliberaSprite(s, true);
        s = nullptr;
    }
    for (auto& a : m_apAnimaciones) {
        delete a;
        a = nullptr;
    }
    m_bEnUso = false;
    m_bCargado = false;
    RestaUsuarioPlaceholders();
}

// Replacing a slot releases its previous sprite, so a repeated record for one slot does not leak.
// A null pSprite, from a failed creation, leaves the slot empty.
void CSPM::PonSlot(int iSlot, Sprite* pSprite)
{
    if (m_apSprites[iSlot] && GraficosActivos()) g_pSistema2D->AlliberaSprite(m_apSprites[iSlot], true);
    m_apSprites[iSlot] = pSprite;
}

void CSPM::AplicaRegistro(const RegistroSPM& r)
{
    // Records are applied in file order, and a later record for the same slot or animation
    // replaces the earlier one.
    switch (r.tipo) {
    case RegistroSPM::VERSION:
        // Kept so that Carga passes it back when the following records are interpreted.
        m_iVersion = r.version;
        break;
    case RegistroSPM::SPRITE:
        // With graphics down the slot stays empty, and its mirror, code and flags keep their
        // Reinicia defaults.
        if (!GraficosActivos()) break;
        PonSlot(r.slot, g_pSistema2D->CreaSpriteFitxer(r.fichero.c_str(), r.x, r.y, r.w, r.h, r.hotspotX,
                                                       r.hotspotY, false, r.opaco));
        m_abEspejo[r.slot] = r.espejo ? 1 : 0;
        m_aiCodigoFLI[r.slot] = -1;
        m_aiFlagsTexto[r.slot] = 0;
        break;
    case RegistroSPM::TXT:
    case RegistroSPM::TXTFLI: {
        if (!GraficosActivos()) break;
        const bool fli = r.tipo == RegistroSPM::TXTFLI;
        // A TXTFLI record passes a null text and its code; a plain TXT passes its literal and code
        // -1. Width and height serve both as the sprite size and as the text box.
        PonSlot(r.slot, g_pSistema2D->CreaSpriteText(r.font, fli ? nullptr : r.texto.c_str(), fli ? r.codigo : -1,
                                                     r.flagsTexto, r.escalaX, r.escalaY, r.ancho, r.alto,
                                                     r.hotspotX, r.hotspotY, 1.0f, 0.0f, r.ancho, r.alto, false));
        m_abEspejo[r.slot] = 0;
        m_aiCodigoFLI[r.slot] = fli ? r.codigo : -1;
        m_aiFlagsTexto[r.slot] = r.flagsTexto;
        break;
    }
    case RegistroSPM::ANIMACIO:
        delete m_apAnimaciones[r.animacion];
        m_apAnimaciones[r.animacion] = new AnimacionSPM(r.frames);
        break;
    case RegistroSPM::NINGUNO:
        break;
    }
}

bool CSPM::Carga(const char* pszRuta)
{
    // Taken before the reset, which empties the package's own path (the one
    // a reload passes).
    const std::string ruta = pszRuta ? pszRuta : "";
    // Points into the local copy, so it survives Reinicia emptying m_szRuta when a reload passes
    // that very buffer.
    const char* szRuta = pszRuta ? ruta.c_str() : nullptr;
    Libera();
    Reinicia();
    // A null path leaves the package released and not loaded.
    if (!szRuta) return false;
    FitxerComandes* f = g_pGestorComandes ? g_pGestorComandes->ObreLectura(szRuta) : nullptr;
    // A missing file still yields a loaded, empty package (true is returned). GetSprite then hands
    // out the "package not found" placeholder for every slot.
    if (!f) {
        m_bFicheroEncontrado = false;
        AnotaFaltaContenido(TipoFalta::Paquete, szRuta);
    } else {
        RegistroSPM r;
        // The current command is interpreted before the next is read, so the first one is taken as
        // current once the file opens. Records the interpreter rejects are skipped.
        do {
            if (InterpretaRegistroSPM(g_pGestorComandes, f, m_iVersion, &r)) AplicaRegistro(r);
        } while (g_pGestorComandes->LlegeixComanda(f));
        g_pGestorComandes->Tanca(f);
    }
    m_bCargado = true;
    // The path is stored even when the open failed, so the package can still report or reload it.
    CopiaRuta(szRuta);
    SumaUsuarioPlaceholders();
    return true;
}

bool CSPM::Copia(const CSPM* pOrigen)
{
    // Releasing first would empty the source too: nothing is copied, nothing lost.
    if (pOrigen == this) return false;
    Libera();
    Reinicia();
    // A null source leaves the package released and not loaded.
    if (!pOrigen) return false;
    // Counted as loaded from here on, so that a failure releases what was made.
    m_bCargado = true;
    SumaUsuarioPlaceholders();
    for (int i = 0; i < kNumSlotsSPM; ++i) {
        if (pOrigen->m_apSprites[i]) {
            // CopiaSprite shares the source's bitmap and adds a reference to it. If the copy
            // fails, Libera undoes what was made and also gives back the placeholder use.
            Sprite* s = GraficosActivos() ? g_pSistema2D->CopiaSprite(pOrigen->m_apSprites[i]) : nullptr;
            if (!s) {
                Libera();
                return false;
            }
            m_apSprites[i] = s;
        }
        // Copied even for empty slots. Only content is copied: the playing animation, draw state
        // and version keep their Reinicia defaults.
        m_abEspejo[i] = pOrigen->m_abEspejo[i];
        m_aiCodigoFLI[i] = pOrigen->m_aiCodigoFLI[i];
        m_aiFlagsTexto[i] = pOrigen->m_aiFlagsTexto[i];
    }
    for (int i = 0; i < kNumAnimacionesSPM; ++i)
        if (pOrigen->m_apAnimaciones[i]) m_apAnimaciones[i] = new AnimacionSPM(*pOrigen->m_apAnimaciones[i]);
    std::memcpy(m_szRuta, pOrigen->m_szRuta, sizeof m_szRuta);
    // Terminated explicitly in case the source buffer holds no terminator.
    m_szRuta[kLongitudRutaSPM - 1] = 0;
    m_bFicheroEncontrado = pOrigen->m_bFicheroEncontrado;
    return true;
}

bool CSPM::CreaTexto(int iFont, int iCodigo, int iFlags, float fEscalaX, float fEscalaY, float w, float h,
                     float fHotspotX, float fHotspotY)
{
    Libera();
    Reinicia();
    if (!GraficosActivos()) return false;
    Sprite* s = g_pSistema2D->CreaSpriteText(iFont, nullptr, iCodigo, iFlags, fEscalaX, fEscalaY, w, h, fHotspotX,
                                             fHotspotY, 1.0f, 0.0f, w, h, false);
    if (!s) return false;
    m_apSprites[0] = s;
    m_aiCodigoFLI[0] = iCodigo;
    m_aiFlagsTexto[0] = iFlags;
    auto* a = new AnimacionSPM();
    a->m_ucNumFrames = 1;
    a->m_aucSlots[0] = 0;
    // One frame that lasts the whole animation, so ActualizaAnimacion keeps showing slot 0.
    a->m_ausDuraciones[0] = 10000;
    a->m_iDuracionTotal = 10000;
    m_apAnimaciones[0] = a;
    m_bCargado = true;
    SumaUsuarioPlaceholders();
    return true;
}

bool CSPM::CreaVacio(const char* szRuta)
{
    // Given a path, this is exactly Carga. Without one, the package is loaded and empty with no
    // path.
    if (szRuta) return Carga(szRuta);
    Libera();
    Reinicia();
    m_bCargado = true;
    SumaUsuarioPlaceholders();
    return true;
}

void CSPM::MarcaEnUso()
{
    // MarcaSpriteEnUs ignores sprites that are already marked, so calling this twice raises each
    // bitmap's use count only once.
    if (GraficosActivos())
        for (Sprite* s : m_apSprites)
            if (s) g_pSistema2D->MarcaSpriteEnUs(s);
    m_bEnUso = true;
}

void CSPM::DesmarcaEnUso()
{
    if (GraficosActivos())
        for (Sprite* s : m_apSprites)
            if (s) g_pSistema2D->DesmarcaSpriteEnUs(s);
    m_bEnUso = false;
}

// ---- animation ----

void CSPM::IniciaAnimacion(int n)
{
    m_iAnimacion = n;
    m_iFrame = 0;
    m_iInicioFrame = TiempoJuego();
    // An out-of-range or empty animation counts as finished at once, and ActualizaAnimacion leaves
    // it alone.
    m_bTerminada = n < 0 || n >= kNumAnimacionesSPM || !m_apAnimaciones[n];
    m_bUnaVez = false;
}

void CSPM::IniciaAnimacionUnaVez(int n)
{
    IniciaAnimacion(n);
    // Set after IniciaAnimacion, which clears it.
    m_bUnaVez = true;
}

void CSPM::ActualizaAnimacion()
{
    if (m_iAnimacion < 0 || m_iAnimacion >= kNumAnimacionesSPM) return;
    const AnimacionSPM* a = m_apAnimaciones[m_iAnimacion];
    if (!a || a->m_iDuracionTotal <= 0 || a->m_ucNumFrames == 0) return;
    if (m_bTerminada && m_bUnaVez) return;
    // A frame index beyond the animation's frames restarts at frame 0.
    if (m_iFrame < 0 || m_iFrame >= a->m_ucNumFrames) m_iFrame = 0;
    int e = TiempoJuego() - m_iInicioFrame;
    // A frame still shows while its elapsed time equals its duration. Example: durations {100,
    // 200}, total 300, frame 0 and e = 750. The whole-cycle skip leaves e = 150 and moves the
    // start by 600; frame 0 then takes 100, leaving frame 1 at 50 in, which is 750 mod 300 = 150
    // into the cycle.
    if (e > a->m_ausDuraciones[m_iFrame]) {
        do {
            // Passing a whole cycle marks the animation finished even before the frame index
            // wraps.
            if (e > a->m_iDuracionTotal) {
                m_bTerminada = true;
                const int r = e % a->m_iDuracionTotal;
                m_iInicioFrame += e - r;
                e = r;
            }
            const int d = a->m_ausDuraciones[m_iFrame];
            m_iInicioFrame += d;
            e -= d;
            if (++m_iFrame >= a->m_ucNumFrames) {
                m_iFrame = 0;
                m_bTerminada = true;
            }
        } while (e > a->m_ausDuraciones[m_iFrame]);
    }
    if (m_bTerminada && m_bUnaVez) m_iFrame = a->m_ucNumFrames - 1;
}

int CSPM::SlotActual() const
{
    int base = 0;
    if (m_iAnimacion >= 0 && m_iAnimacion < kNumAnimacionesSPM && m_apAnimaciones[m_iAnimacion]) {
        const AnimacionSPM* a = m_apAnimaciones[m_iAnimacion];
        if (a->m_ucNumFrames > 0) base = a->m_aucSlots[std::clamp(m_iFrame, 0, a->m_ucNumFrames - 1)];
    }
    // Example: a frame showing slot 250 with offset 10 gives 260, which is -1 and draws nothing.
    // With no animation the base is slot 0.
    const int slot = base + m_iDesplazamientoFrame;
    return (slot >= 0 && slot < kNumSlotsSPM) ? slot : -1;
}

// ---- access ----

Sprite* CSPM::GetSprite(int iSlot)
{
    // The mask wraps any index into 0..255, so 258 reads slot 2.
    Sprite* s = m_apSprites[iSlot & 0xFF];
    if (s) return s;
    // The missing slot is noted as path#slot, for example pj.spm#7. For a file that was not found,
    // only the package was noted, in Carga.
    if (m_bFicheroEncontrado) AnotaFaltaContenido(TipoFalta::Sprite, std::string(m_szRuta) + "#" + std::to_string(iSlot & 0xFF));
    return m_bFicheroEncontrado ? Placeholder(&g_placeholders.noExiste, motor::marcador::SPRITE_NO_EXISTE)
                                : Placeholder(&g_placeholders.noEncontrado, motor::marcador::SPM_NO_ENCONTRADO);
}

void CSPM::CalculaTamanoMaximo()
{
    // An empty package leaves both at -1, so the getters rescan on every call.
    m_fAnchoMaximo = m_fAltoMaximo = -1.0f;
    for (const Sprite* s : m_apSprites) {
        if (!s) continue;
        m_fAnchoMaximo = std::max(m_fAnchoMaximo, s->GetAmplada());
        m_fAltoMaximo = std::max(m_fAltoMaximo, s->GetAlcada());
    }
}

float CSPM::GetAnchoMaximo()
{
    if (m_fAnchoMaximo < 0.0f) CalculaTamanoMaximo();
    return m_fAnchoMaximo;
}

float CSPM::GetAltoMaximo()
{
    if (m_fAltoMaximo < 0.0f) CalculaTamanoMaximo();
    return m_fAltoMaximo;
}

// ---- drawing ----

int CSPM::PreparaPasadas(Sprite* pSprite, Pasada aPasadas[2]) const
{
    if (!pSprite || !GraficosActivos()) return 0;
    // The package tint goes into all four corners with full alpha; the package alpha is applied
    // per pass instead, multiplied into each corner by AparencaSprite.
    g_pSistema2D->PosaColorSprite(pSprite, ColorARGB(255, m_ucRojo, m_ucVerde, m_ucAzul));
    // Without flags the first pass is a plain draw.
    aPasadas[0] = Pasada{m_iFusion, m_iFusion ? &m_ColorFusion : nullptr, m_ucAlfa};
    // A second pass is drawn only when it has both blend flags and nonzero alpha.
    if (!m_iFusion2 || !m_ucAlfaFusion2) return 1;
    aPasadas[1] = Pasada{m_iFusion2, &m_ColorFusion2, m_ucAlfaFusion2};
    return 2;
}

void CSPM::DibujaConEstado(Sprite* pDestino, Sprite* pSprite, bool bEspejo, float x, float y)
{
    Pasada pasadas[2];
    // A null sprite gives no passes, so nothing is drawn and g_pSistema2D is never touched.
    const int n = PreparaPasadas(pSprite, pasadas);
    for (int i = 0; i < n; ++i)
        g_pSistema2D->DibuixaSpriteEX2(pDestino, pSprite, pasadas[i].iFlags, pasadas[i].pColor, x, y, bEspejo,
                                       pasadas[i].iAlfa, m_fRotacion, m_fEscalaX, m_fEscalaY);
}

bool CSPM::FrameActual(Sprite** ppSprite, bool* pbEspejo)
{
    ActualizaAnimacion();
    const int slot = SlotActual();
    // An empty slot draws nothing here, unlike GetSprite, which would give a placeholder.
    if (slot < 0 || !m_apSprites[slot]) return false;
    *ppSprite = m_apSprites[slot];
    *pbEspejo = (m_bEspejo != 0) != (m_abEspejo[slot] != 0);
    return true;
}

void CSPM::DibujaEnDestino(Sprite* pDestino, float x, float y)
{
    Sprite* s = nullptr;
    bool bEspejo = false;
    if (FrameActual(&s, &bEspejo)) DibujaConEstado(pDestino, s, bEspejo, x, y);
}

void CSPM::Dibuja3D(Sprite* pDestino, float x, float y, float z, bool bZMenor, bool bZEscribe)
{
    Sprite* s = nullptr;
    bool bEspejo = false;
    if (!FrameActual(&s, &bEspejo)) return;
    // Get3D starts the 3D system on first use and gives null when it cannot start.
    CSistema3D* p3D = GraficosActivos() ? g_pSistema2D->Get3D() : nullptr;
    if (!p3D) return;
    Pasada pasadas[2];
    const int n = PreparaPasadas(s, pasadas);
    for (int i = 0; i < n; ++i)
        p3D->DibuixaSprite3D(pDestino, s, pasadas[i].iFlags, pasadas[i].pColor, Vector3D{x, y, z}, bEspejo,
                             pasadas[i].iAlfa, m_fRotacion, m_fEscalaX, m_fEscalaY, bZMenor, bZEscribe);
}

Sprite* CSPM::SpriteDeSlot(int iSlot, bool* pbEspejo)
{
    if (iSlot < 0 || iSlot >= kNumSlotsSPM) return nullptr;
    if (pbEspejo) *pbEspejo = (m_bEspejo != 0) != (m_abEspejo[iSlot] != 0);
    // The sprite comes from the offset slot, wrapped into 0..255 (slot 250 with offset 10 reads
    // slot 4), while the mirror is the given slot's. Through GetSprite, an empty slot yields a
    // placeholder.
    return GetSprite((iSlot + m_iDesplazamientoFrame) & 0xFF);
}
void CSPM::DibujaSpriteConMalla(Sprite* pDestino, int iSlot, float x, float y, const CSistema2D::PecaMalla* pPeces,
                                int nPeces)
{
    bool bEspejo = false;
    Sprite* s = SpriteDeSlot(iSlot, &bEspejo);
    if (!s) return;
    Pasada pasadas[2];
    const int n = PreparaPasadas(s, pasadas);
    for (int i = 0; i < n; ++i)
        g_pSistema2D->DibuixaSpriteAmbMalla(pDestino, s, pasadas[i].iFlags, pasadas[i].pColor, x, y, bEspejo,
                                            pasadas[i].iAlfa, m_fRotacion, m_fEscalaX, m_fEscalaY, pPeces, nPeces);
}
void CSPM::DibujaSpriteEnDestino(Sprite* pDestino, int iSlot, float x, float y)
{
    // Slots outside 0..255 (a negative one too) draw nothing.
    if (iSlot < 0 || iSlot >= kNumSlotsSPM) return;
    // Unlike SlotActual, an offset past 255 wraps round instead of drawing nothing.
    Sprite* s = GetSprite((iSlot + m_iDesplazamientoFrame) & 0xFF);
    DibujaConEstado(pDestino, s, (m_bEspejo != 0) != (m_abEspejo[iSlot] != 0), x, y);
}
