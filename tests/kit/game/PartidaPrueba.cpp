/*
 * Runs story stages of the real game for tests and plays them with a scripted player. Each helper
 * advances the game by CJuegoPrueba steps and finds the play screen afresh through g_pMenuMaestro;
 * waits are bounded loops that give false when their budget runs out. A stage is started from the
 * story map with the profile's progress raised to it, and the opening chain is followed until the
 * wanted phase. The board helpers read the pieces of the current list and click them through the
 * pointer. Profiles are either this object's own, registered with the game for its lifetime, or
 * the game's own when it is built over files.
 */
#include "kit/game/PartidaPrueba.h"

#include "kit/game/AccesoJuego.h"
#include "kit/game/MapaPrueba.h"

#include "engine/core/Temporizador.h"
#include "game/play/BolaTablero.h"
#include "game/play/CatalogoNiveles.h"
#include "game/play/GestorTutoriales.h"
#include "game/play/MenuJuego.h"
#include "game/CatalogoJuego.h"
#include "game/screens/widgets/MsgBoxTazmo.h"
#include "game/play/Solucionador.h"
#include "game/profiles/Marcadores.h"
#include "game/screens/MenuMaestro.h"
#include "game/screens/MenuModoHistoria.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <algorithm>

namespace kit {

CPartidaPrueba::CPartidaPrueba(const std::string& nombre, int iDificultad)
    : m_juego("partida_" + nombre), m_iDificultad(iDificultad)
{
    // Slot 0 is loaded and made current with the scenario's difficulty, then handed to the game
    // until the destructor takes it back.
    m_perfiles.m_iPerfilActual = 0;
    m_perfiles.CargaRanura(0);
    m_perfiles.m_aPerfiles[0].FijaDificultad(iDificultad);
    RegistraPerfilesJuego(&m_perfiles);
}

// Nothing is registered here, so the destructor leaves the game's registration alone.
CPartidaPrueba::CPartidaPrueba(const std::string& nombre,
                               const std::vector<std::pair<std::string, std::string>>& ficheros)
    : m_juego("partida_" + nombre, ficheros), m_iDificultad(0), m_bPerfilesDelJuego(true)
{
}

// Members are destroyed after this body, m_perfiles before m_juego, so the registration is cleared
// while m_perfiles still exists.
CPartidaPrueba::~CPartidaPrueba()
{
    // The game goes first: nothing of it may reach the profiles afterwards.
    if (!m_bPerfilesDelJuego) RegistraPerfilesJuego(nullptr);
}

RegistroPerfil& CPartidaPrueba::Perfil()
{
    // With the game's profiles and a current one, that one; in any other case the harness's own
    // slot 0.
    if (m_bPerfilesDelJuego && PerfilActualJuego()) return *PerfilActualJuego();
    return m_perfiles.m_aPerfiles[0];
}

CMenuJuego* CPartidaPrueba::Juego() const { return g_pMenuMaestro ? g_pMenuMaestro->PantallaDe<IdPantalla::JUEGO>() : nullptr; }

bool CPartidaPrueba::JuegoAbierto() const
{
    CMenuJuego* j = Juego();
    return j && g_pMenuMaestro && j->Padre() == g_pMenuMaestro->PantallaDe<IdPantalla::MAPA_HISTORIA>();
}

bool CPartidaPrueba::EmpiezaEtapa(int iGrupo, int iParte, int iFase) { return Empieza(iGrupo, iParte, iFase, false); }

bool CPartidaPrueba::EmpiezaEtapaDirecta(int iGrupo, int iParte, int iFase)
{
    return Empieza(iGrupo, iParte, iFase, true);
}

bool CPartidaPrueba::Empieza(int iGrupo, int iParte, int iFase, bool bDirecta)
{
    if (!Iniciado() || !g_pMenuMaestro || !g_pMenuMaestro->PantallaDe<IdPantalla::MAPA_HISTORIA>()) return false;
    CMenuModoHistoria* m = g_pMenuMaestro->PantallaDe<IdPantalla::MAPA_HISTORIA>();
    const int iEtapa = EtapaHistoria(iGrupo, iParte);
    if (iEtapa < 0) return false;
    // Progress is only raised: AvanzaHistoria is called until ProgresoHistoria for this difficulty
    // reaches the stage, so a profile already past it keeps its progress.
    RegistroPerfil& p = Perfil();
    while (p.ProgresoHistoria(m_iDificultad) < iEtapa) p.AvanzaHistoria();
    if (g_pMenuMaestro->MenuActual() != m) {
        m_juego.Pasos(2);
        g_pMenuMaestro->CambiaMenu(m);
        for (int i = 0; i < 300 && m_juego.NombrePantalla() != "MenuModoHistoria"; ++i) m_juego.Paso();
    }
    if (bDirecta) {
        // Once the map is in, its chain starts at once.
        for (int i = 0; i < 300 && g_pMenuMaestro->EstadoTransicion() != TRANSICION_NINGUNA; ++i) m_juego.Paso();
        // Reset after all waiting on the map in both branches, so the steps spent reaching the map
        // do not change the boards.
        ReiniciaAleatorio();
        m->EmpiezaEtapa(iEtapa);
    } else {
        // The map tells what it has to tell before it takes a press.
        if (!EsperaMapaQuieto(m_juego, 1200)) return false;
        ReiniciaAleatorio();
        if (!m_juego.Pulsa(CMenuModoHistoria::NombreBoton(iEtapa))) return false;
    }
    // The chapter's card is answered with play; an opening scene is clicked
    // through.
    if (!SigueCadena(m_juego, true, 2000)) return false;
    return EsperaFase(iFase, 200);
}

bool CPartidaPrueba::Pulsa(const std::string& nombre)
{
    CMenuJuego* j = Juego();
    for (int i = 0; i < 120 && j && j->EnTransicion(); ++i) m_juego.Paso();
    return m_juego.Pulsa(nombre);
}

bool CPartidaPrueba::CierraAviso()
{
    CMenuJuego* j = Juego();
    CMenuObj* pCaja = j ? static_cast<CMenuObj*>(j->Mensaje()) : nullptr;
    // Only a box attached to the play screen is answered; false means none was open.
    if (!pCaja || pCaja->Padre() != j) return false;
    // The box opens before it takes a press.
    for (int i = 0; i < 60 && pCaja->EnTransicion(); ++i) m_juego.Paso();
    m_juego.Pasos(5);
    m_juego.Pulsa(kit::Numerado(juego::widget::CAJA_BOTON, 0));
    for (int i = 0; i < 90 && pCaja->Padre() == j; ++i) m_juego.Paso();
    m_juego.Pasos(10);
    return true;
}

bool CPartidaPrueba::Continua()
{
    // Its result is ignored: with no box open it returns at once and the press goes ahead.
    CierraAviso();
    CMenuJuego* j = Juego();
    if (!j) return false;
    const int iFase = j->Fase();
    const int iResultado = j->Resultado();
    if (!Pulsa(juego::widget::RESUMEN_CONTINUAR)) return false;
    // The button's press plays out before it answers.
    for (int i = 0; i < 60 && j->Fase() == iFase && j->Resultado() == iResultado; ++i) m_juego.Paso();
    return j->Fase() != iFase || j->Resultado() != iResultado;
}

bool CPartidaPrueba::EsperaFase(int iFase, int iPasosMaximos)
{
    for (int i = 0; i < iPasosMaximos; ++i) {
        CMenuJuego* j = Juego();
        if (j && j->EstaCreado() && JuegoAbierto() && j->Fase() == iFase) return true;
        m_juego.Paso();
    }
    CMenuJuego* j = Juego();
    return j && j->EstaCreado() && j->Fase() == iFase;
}

bool CPartidaPrueba::EsperaFaseAbreviada(int iFase, int iPasosMaximos)
{
    for (int i = 0; i < iPasosMaximos; ++i) {
        CMenuJuego* j = Juego();
        if (!j || !j->EstaCreado()) return false;
        if (JuegoAbierto() && j->Fase() == iFase) return true;
        int iUmbral = 0;
        // Fixed waits to cut: 120 steps for the end and rush waits, kPasosFinal for the ending
        // phases; other phases run at their own pace.
        switch (j->Fase()) {
        case FASE_ESPERA_FIN:
        case FASE_ESPERA_RUSH: iUmbral = 120; break;
        case FASE_VICTORIA:
        case FASE_TIEMPO_AGOTADO:
        case FASE_DERROTA: iUmbral = CMenuJuego::kPasosFinal; break;
        default: break;
        }
        // The counter is only moved forward, to three short of the threshold: in FASE_ESPERA_FIN
        // at step 10 it becomes 117, so the wait ends a few steps later.
        if (iUmbral > 0 && j->PasosFase() < iUmbral - 3) kit::Acceso(j).PasosFase() = iUmbral - 3;
        m_juego.Paso();
    }
    CMenuJuego* j = Juego();
    return j && j->EstaCreado() && j->Fase() == iFase;
}

// Marked in Perfil(), so with the game's profiles it lands in the game's current profile.
void CPartidaPrueba::SinAvisos() { Perfil().MarcaDesbloqueado(NombreMarcador(MARCADOR_PRIMER_AVISO + 3)); }

bool CPartidaPrueba::EmpiezaEnDiamantes(int iGrupo, int iParte)
{
    if (!Iniciado()) return false;
    SinAvisos();
    return EmpiezaEtapa(iGrupo, iParte) && Continua() && EsperaFase(FASE_DIAMANTES, 60);
}

std::vector<CBolaTablero*> CPartidaPrueba::Piezas() const
{
    std::vector<CBolaTablero*> v;
    CMenuJuego* j = Juego();
    if (!j || !j->ListaActual()) return v;
    for (NodoLista* n = j->ListaActual()->m_pCabeza; n; n = n->m_pSiguiente)
        v.push_back(static_cast<CBolaTablero*>(n->m_pItem));
    return v;
}

bool CPartidaPrueba::EsperaTableroQuieto(int iPasosMaximos)
{
    for (int i = 0; i < iPasosMaximos; ++i) {
        CMenuJuego* j = Juego();
        if (!j) return false;
        // The game's own complete-line and leaving-piece flags count too, as either blocks presses
        // even when each piece is still.
        bool bQuieto = !kit::Acceso(j).LineaCompleta() && !kit::Acceso(j).PiezaSaliendo();
        for (CBolaTablero* b : Piezas()) {
            const int e = b->Estado();
            if (e == BOLA_APARECIENDO || e == BOLA_COGIENDO || e == BOLA_SOLTANDO || b->EstaSaliendo()) bQuieto = false;
        }
        if (bQuieto) return true;
        m_juego.Paso();
    }
    return false;
}

void CPartidaPrueba::PulsaEn(float x, float y)
{
    m_juego.MueveRaton(x, y);
    m_juego.BotonRaton(true);
    m_juego.BotonRaton(false);
}

void CPartidaPrueba::PulsaPieza(const CBolaTablero* pPieza)
{
    if (pPieza) PulsaEn(pPieza->PosicionX(), pPieza->PosicionY());
}

int CPartidaPrueba::JuegaLinea()
{
    CMenuJuego* j = Juego();
    // -1 outside the diamonds' phase or when the board does not settle within 300 steps.
    if (!j || j->Fase() != FASE_DIAMANTES) return -1;
    if (!EsperaTableroQuieto(300)) return -1;
    const std::vector<CBolaTablero*> piezas = Piezas();
    std::vector<Punt2D> puntos;
    // Positions are snapshotted in list order; the plan's indices refer both to this vector and to
    // piezas.
    for (const CBolaTablero* b : piezas) puntos.push_back({b->PosicionX(), b->PosicionY()});
    PlanLinea mejor;
    bool bHay = false;
    // Colours 0 to 7 are planned separately over the free pieces of each, with every piece's
    // position given to the model.
    for (int c = 0; c < 8; ++c) {
        std::vector<int> candidatos;
        for (size_t i = 0; i < piezas.size(); ++i)
            if (piezas[i]->PuedeCogerse() && piezas[i]->Color() == c) candidatos.push_back(static_cast<int>(i));
        if (candidatos.empty()) continue;
        PlanLinea plan = MejorLinea(puntos, candidatos, j->MaximoLinea());
        plan.m_iColor = c;
        // Most crossings wins, then most pieces, and an exact tie keeps the earlier colour: colour
        // 1 with 3 crossings and 4 pieces loses to colour 4 with 3 crossings and 5.
        if (!bHay || plan.m_iCruces > mejor.m_iCruces ||
            (plan.m_iCruces == mejor.m_iCruces && plan.m_aPiezas.size() > mejor.m_aPiezas.size())) {
            mejor = plan;
            bHay = true;
        }
    }
    if (!bHay) return -1;
    for (int i : mejor.m_aPiezas) {
        // Pressing stops once a piece ends the phase; the planned crossings are still returned,
        // not what the game scored.
        if (j->Fase() != FASE_DIAMANTES) break;
        PulsaPieza(piezas[static_cast<size_t>(i)]);
    }
    return mejor.m_iCruces;
}

std::vector<CBolaTablero*> CPartidaPrueba::PiezasEnOrden() const
{
    std::vector<CBolaTablero*> v = Piezas();
    // std::sort is not stable, so pieces sharing an order may come in either relative order.
    std::sort(v.begin(), v.end(), [](const CBolaTablero* a, const CBolaTablero* b) { return a->Orden() < b->Orden(); });
    return v;
}

void CPartidaPrueba::TrazaSello()
{
    CMenuJuego* j = Juego();
    if (!j || j->Fase() != FASE_TRAZADO) return;
    // Its result is ignored; every piece is pressed in order, free or not, until the phase
    // changes.
    EsperaTableroQuieto(300);
    for (CBolaTablero* b : PiezasEnOrden()) {
        if (j->Fase() != FASE_TRAZADO) break;
        PulsaPieza(b);
    }
}

// ---- Tutorials ----

namespace {

// Where the pointer waits while curses fall (they fall at x 150..874).
constexpr float kAparcadoX = 60.0f, kAparcadoY = 384.0f;

} // namespace

bool CPartidaPrueba::EmpiezaTutorial(int iCapitulo)
{
    // While the hint stays flagged, CierraAviso fails until its box is attached, so the loop steps
    // instead, for at most 200 rounds.
    if (!EmpiezaEtapaDirecta(iCapitulo, 0, FASE_DIAMANTES)) return false;
    // The hint's box is attached once the play screen has opened.
    for (int i = 0; i < 200 && kit::Acceso(Juego()).HintMostrado(); ++i)
        if (!CierraAviso()) m_juego.Paso();
    for (int i = 0; i < 120 && Juego()->EnTransicion(); ++i) m_juego.Paso();
    return true;
}

bool CPartidaPrueba::PulsaBotonTutorial()
{
    auto* b = dynamic_cast<CBotonTazmo*>(m_juego.Busca(juego::widget::TUTORIAL));
    // Up to 60 steps for the button to be open and out of transition; false when it was not found
    // or the press was refused.
    for (int i = 0; i < 60 && b && (b->EnTransicion() || !b->Abierto()); ++i) m_juego.Paso();
    if (!b || !m_juego.Pulsa(juego::widget::TUTORIAL)) return false;
    // The button's press plays out before it answers.
    const CGestorTutoriales* t = Juego()->Tutoriales();
    const int iPaso = t->m_iPaso, iPagina = t->m_iPagina;
    // Up to 60 steps for the tutorial's step or page to change, then one more.
    for (int i = 0; i < 60 && t->m_iPaso == iPaso && t->m_iPagina == iPagina; ++i) m_juego.Paso();
    m_juego.Paso();
    return true;
}

void CPartidaPrueba::JuegaTutorial()
{
    CMenuJuego* j = Juego();
    CGestorTutoriales* t = j ? j->Tutoriales() : nullptr;
    if (!t) {
        m_juego.Paso();
        return;
    }
    if (CierraAviso()) return;
    const PasoTutorial* s = CGestorTutoriales::Paso(t->m_iPaso);
    const int iUmbral = j->Fase() == FASE_ESPERA_FIN ? 120 : j->Fase() == FASE_VICTORIA ? CMenuJuego::kPasosFinal : 0;
    if (iUmbral > 0 && j->PasosFase() < iUmbral - 3) kit::Acceso(j).PasosFase() = iUmbral - 3;
    // With no data for the step, or in FASE_VICTORIA or any phase numbered after it, the move is a
    // single step.
    if (!s || j->Fase() >= FASE_VICTORIA) {
        m_juego.Paso();
        return;
    }
    if (s->tipo == PasoTutorial::PAGINAS) {
        if (!PulsaBotonTutorial()) m_juego.Paso();
        return;
    }
    switch (s->meta) {
    case META_LANZADAS_MAS_DE:
    case META_FACTOR_BAJO:
        // Lessons on curses thrown or a low factor get the pointer parked left of where curses
        // fall, for 30 steps.
        m_juego.MueveRaton(kAparcadoX, kAparcadoY);
        m_juego.Pasos(30);
        return;
    case META_PRIMERA:
        if (s->tipo == PasoTutorial::SELLO) {
            if (j->Fase() == FASE_TRAZADO)
                TrazaSello();
            else
                m_juego.Paso();
            return;
        }
        // A first-line lesson that is not about a seal is played as the minimum-line lesson.
        [[fallthrough]];
    case META_LINEA_MINIMO: {
        // The figure's own order is its best line.
        if (j->Fase() != FASE_DIAMANTES || !EsperaTableroQuieto(300)) {
            m_juego.Paso();
            return;
        }
        std::vector<CBolaTablero*> v = PiezasEnOrden();
        // Only the first MaximoLinea pieces of the figure are pressed: with 7 pieces and a maximum
        // of 5, the five lowest orders.
        if (v.size() > size_t(j->MaximoLinea())) v.resize(size_t(j->MaximoLinea()));
        for (CBolaTablero* b : v) PulsaPieza(b);
        m_juego.Pasos(10);
        return;
    }
    default:
        // Any other lesson plays the bot's best line, stepping instead outside diamonds or when it
        // found nothing to press.
        if (j->Fase() != FASE_DIAMANTES || JuegaLinea() < 0) m_juego.Paso();
        return;
    }
}

} // namespace kit
