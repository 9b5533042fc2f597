/*
 * Runs the real program inside a test and drives it the way a player would. The constructor seeds
 * the per-user folder, moves the data root to the test data, puts the clock on manual, resets
 * frames and randomness, then starts the systems and the main loop. The destructor undoes these
 * steps in reverse order. Each input helper sends a platform event and then runs Paso, so the
 * devices pick the event up on that step. Screen and widget lookups walk the top-level object's
 * child list and check it against g_pMenuMaestro.
 */
#include "kit/game/JuegoPrueba.h"

#include "engine/app/Aplicacion.h"
#include "engine/app/Sistemas.h"
#include "engine/audio/GestorSonido.h"
#include "engine/core/GestorRatones.h"
#include "engine/core/Temporizador.h"
#include "engine/ui/MenuObj.h"
#include "game/Programa.h"
#include "game/screens/MenuMaestro.h"
#include "kit/BucleAplicacion.h"
#include "kit/Entrada.h"
#include "platform/Input.h"
#include "platform/Paths.h"
#include "platform/RenderDevice.h"
#include "platform/Window.h"

#include <algorithm>
#include <system_error>

namespace kit {

namespace {

// Depth first from p: p, then its children from the top one down.
CMenuObj* BuscaEn(CMenuObj* p, const std::string& nombre)
{
    // Gives null on a null root, so Busca on a missing screen simply finds nothing.
    if (!p) return nullptr;
    if (nombre == p->Nombre()) return p;
    for (NodoLista* n = p->m_lHijos.m_pCabeza; n; n = n->m_pSiguiente)
        if (CMenuObj* r = BuscaEn(static_cast<CMenuObj*>(n->m_pItem), nombre)) return r;
    return nullptr;
}

// Two spaces of indent per level, and "?" for an unnamed object. A screen MENU holding one button
// OK prints "MENU\n  OK\n".
void Lista(const CMenuObj* p, int iNivel, std::string& texto)
{
    texto.append(2 * static_cast<size_t>(iNivel), ' ');
    texto += p->Nombre()[0] ? p->Nombre() : "?";
    texto += '\n';
    for (NodoLista* n = p->m_lHijos.m_pCabeza; n; n = n->m_pSiguiente)
        Lista(static_cast<const CMenuObj*>(n->m_pItem), iNivel + 1, texto);
}

} // namespace

CJuegoPrueba::CJuegoPrueba(const std::string& nombre) : CJuegoPrueba(nombre, {}) {}

CJuegoPrueba::CJuegoPrueba(const std::string& nombre, const std::vector<std::pair<std::string, std::string>>& ficheros,
                           Arranque arranque)
    : m_carpeta("juego_" + nombre)
{
    // Tracks whether the supplied files already include preferences, so CON_INGLES never
    // overwrites the ones the test gave.
    bool bPreferencias = false;
    for (const auto& [sNombre, sBytes] : ficheros) {
        mgtest::EscriuFitxer(m_carpeta.Carpeta() / sNombre, sBytes);
        bPreferencias = bPreferencias || sNombre == "Preferencias.PRF";
    }
    if (arranque == CON_INGLES && !bPreferencias)
        mgtest::EscriuFitxer(m_carpeta.Carpeta() / "Preferencias.PRF", kPreferenciasIngles);
    // The current data root is kept so the destructor can restore it for the next test.
    m_sRaizAnterior = plat::DataRoot();
    plat::SetDataRoot(MG_TEST_DATA_ROOT);
    FijaRelojManual(true, 1000);
    ReiniciaFrames();
    ReiniciaAleatorio();
    m_bSistemas = IniciaPrograma();
    // Iniciado is true only when both start-up steps succeed. A failed start-up skips the main
    // loop, and m_bSistemas alone tells the destructor whether systems need releasing.
    m_bIniciado = m_bSistemas && CreaBuclePrincipal();
}

CJuegoPrueba::~CJuegoPrueba()
{
    // Releases in reverse order of creation: the main loop first, then the systems if they
    // started.
    LiberaBuclePrincipal();
    if (m_bSistemas) LiberaSistemas();
    FijaRelojManual(false);
    plat::SetDataRoot(m_sRaizAnterior);
}

bool CJuegoPrueba::Reinicia()
{
    LiberaBuclePrincipal();
    if (m_bSistemas) LiberaSistemas();
    // The quit flag is cleared so stepping works again. The data root, the clock mode and the
    // per-user folder are kept, so the second run sees the files the first one wrote.
    m_bTerminado = false;
    ReiniciaFrames();
    ReiniciaAleatorio();
    m_bSistemas = IniciaPrograma();
    m_bIniciado = m_bSistemas && CreaBuclePrincipal();
    return m_bIniciado;
}

bool CJuegoPrueba::Paso()
{
    // Before a successful start this returns false without stepping, so Pasos just counts through
    // its n iterations.
    if (!m_bIniciado || m_bTerminado) return m_bTerminado;
    m_bTerminado = PasoLogico(*g_pAplicacion);
    return m_bTerminado;
}

bool CJuegoPrueba::Pasos(int n)
{
    for (int i = 0; i < n && !m_bTerminado; ++i) Paso();
    return m_bTerminado;
}

CMenuObj* CJuegoPrueba::Raiz() const { return ObjetoPrincipal(); }

CMenuObj* CJuegoPrueba::Pantalla() const
{
    CMenuObj* pRaiz = Raiz();
    if (!pRaiz) return nullptr;
    // The menu manager's current screen while it is attached (or closing);
    // else the top child, or the top-level object itself.
    CMenuObj* pActual = g_pMenuMaestro ? g_pMenuMaestro->MenuActual() : nullptr;
    // The manager's screen is used only when it is a direct child of the top-level object;
    // otherwise the topmost child is used.
    for (NodoLista* n = pRaiz->m_lHijos.m_pCabeza; pActual && n; n = n->m_pSiguiente)
        if (n->m_pItem == pActual) return pActual;
    NodoLista* pArriba = pRaiz->m_lHijos.m_pCabeza;
    return pArriba ? static_cast<CMenuObj*>(pArriba->m_pItem) : pRaiz;
}

std::string CJuegoPrueba::NombrePantalla() const
{
    CMenuObj* p = Pantalla();
    return p ? p->Nombre() : "";
}

CMenuObj* CJuegoPrueba::Busca(const std::string& nombre) const { return BuscaEn(Pantalla(), nombre); }

std::string CJuegoPrueba::Widgets() const
{
    std::string texto;
    if (CMenuObj* p = Pantalla()) Lista(p, 0, texto);
    return texto;
}

bool CJuegoPrueba::Ventana(float x, float y, int* px, int* py) const { return plat::MainFieldToWindow(x, y, px, py); }

void CJuegoPrueba::MueveRaton(float x, float y)
{
    int px = 0, py = 0;
    // A point that does not map to the window does nothing: no event, no step, and the last
    // pointer position is kept.
    if (!Ventana(x, y, &px, &py)) return;
    m_fRatonX = x;
    m_fRatonY = y;
    kit::MueveRaton(px, py);
    Paso();
}

void CJuegoPrueba::BotonRaton(bool abajo) { BotonRaton(0, abajo); }

// Presses at the last position set by MueveRaton, not where the device reports the pointer.
void CJuegoPrueba::BotonRaton(int boton, bool abajo)
{
    int px = 0, py = 0;
    if (!Ventana(m_fRatonX, m_fRatonY, &px, &py)) return;
    kit::BotonRaton(boton, abajo, px, py);
    Paso();
}

bool CJuegoPrueba::Pulsa(const std::string& nombre)
{
    CMenuObj* p = Busca(nombre);
    if (!p || !p->EsVisible()) return false;
    const Rectangulo& r = p->Rect();
    // A rectangle at x=100, y=200 that is 50 wide and 20 high is pressed at (125, 210). The move,
    // the press and the release each take a step, three in all.
    MueveRaton(r.x + r.ancho / 2.0f, r.y + r.alto / 2.0f);
    BotonRaton(true);
    BotonRaton(false);
    return true;
}

bool CJuegoPrueba::Escribe(const std::string& nombre, const std::string& texto)
{
    // After the three steps of the click, typing adds one more step.
    if (!Pulsa(nombre)) return false;
    kit::Escribe(texto.c_str());
    Paso();
    return true;
}

void CJuegoPrueba::Tecla(uint8_t tecla)
{
    kit::PulsaTecla(tecla);
    Paso();
    kit::SueltaTecla(tecla);
    Paso();
}

bool CJuegoPrueba::Puntero(float* x, float* y) const
{
    CRaton* pRaton = g_pRatones ? g_pRatones->Raton(0) : nullptr;
    if (!pRaton) return false;
    *x = pRaton->X();
    *y = pRaton->Y();
    return true;
}

bool CJuegoPrueba::DibujaPuntero() const { return g_pAplicacion && g_pAplicacion->DibujaCursores(); }

float CJuegoPrueba::NivelFundido() const { return g_pAplicacion ? g_pAplicacion->NivelFundido() : 0.0f; }

int CJuegoPrueba::AlfaFundido() const { return g_pAplicacion ? g_pAplicacion->AlfaVeloDibujado() : 0; }

std::vector<uint8_t> CJuegoPrueba::Fotograma() const
{
    std::vector<uint8_t> rgba;
    // On failure an empty vector is returned.
    if (!plat::ReadBackBuffer(&rgba)) rgba.clear();
    return rgba;
}

uint64_t CJuegoPrueba::EmpiezaCuenta(uint32_t uFondo) const
{
    // Clears to the colour and turns counting on, then returns the count so far so that
    // DibujaContando can subtract it.
    plat::ClearTarget(true, uFondo, false, 1.0f);
    plat::CountFill(true);
    return plat::FilledPixelCount();
}

uint64_t CJuegoPrueba::AcabaCuenta() const
{
    // Queued quads are flushed first so their pixels are counted before counting stops.
    plat::FlushQuads();
    const uint64_t n = plat::FilledPixelCount();
    plat::CountFill(false);
    return n;
}

std::string CJuegoPrueba::Musica() const { return g_pAplicacion ? g_pAplicacion->NombreMusica() : ""; }

std::string CJuegoPrueba::MusicaCanal(const char* szCanal) const
{
    return g_pGestorSonido ? g_pGestorSonido->MusicaDeCanal(szCanal) : "";
}

std::vector<std::string> CJuegoPrueba::FicherosUsuario() const
{
    std::vector<std::string> nombres;
    std::error_code ec;
    // With an error_code, a missing folder gives an empty list instead of throwing.
    for (const auto& e : std::filesystem::directory_iterator(CarpetaUsuario(), ec))
        if (e.is_regular_file()) nombres.push_back(e.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

bool CJuegoPrueba::ExisteFicheroUsuario(const std::string& nombre) const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(CarpetaUsuario() / nombre, ec);
}

std::string CJuegoPrueba::LeeFicheroUsuario(const std::string& nombre) const
{
    return mgtest::LlegeixFitxer(CarpetaUsuario() / nombre);
}

} // namespace kit
