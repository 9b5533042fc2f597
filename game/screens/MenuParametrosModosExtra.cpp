/*
 * Runs the menu of one extra mode, numbered 1 to 3, which is the row of kModos one below it. Crea
 * stores the mode and picks its look, and CreaPropios creates only the level buttons of kNiveles
 * for that mode, plus instructions, chest and back buttons, a message box and eight text sprites
 * for the record panel. While idle, Actualiza follows the focused button: the panel fades out,
 * PreparaTextos refills it from the profile's records and the ranking, and it fades back in. A
 * level press attaches the mode's play screen as a child. Its result moves m_iEstado through
 * SiguienteEstado, and when the play screen is removed, NotificaHijoQuitado restarts it or ends
 * the game. Each trophy flag then raised is shown in its own message box before the menu goes idle
 * again.
 */
#include "game/screens/MenuParametrosModosExtra.h"

#include "engine/graphics/Lineas.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "game/CatalogoJuego.h"
#include "game/play/MenuJuego.h"
#include "game/profiles/Marcadores.h"
#include "game/profiles/Perfiles.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {


// The mode table: title and icon packages, the level focused first, the
// record titles, and the instructions' first-visit marker and text. The
// seals-only mode keeps its first visit in the marker INST_CONCENTRAR and
// the concentration mode in INST_SELLOS.
// The title bar's icon of each mode is the main menu's icon of the mode;
// none is drawn while those do not exist.
struct FilaModo {
    const char* szTitulo;
    const char* szIcono;
    // An index into kNiveles; VaciaPropios takes it as the first selection, and so as the first
    // records the panel shows.
    int iPrimeraSeleccion;
    const char* szTituloPropios;
    const char* szTituloRanking;
    const char* szMarcadorInstrucciones;
    const char* szInstrucciones;
};
// Indexed by mode minus one, matching the iModo column of kNiveles: 1 is the seals levels (first
// selection 2), 2 the attacks (13) and 3 the concentration levels (0).
const FilaModo kModos[] = {
    {juego::paquete::TITULO_MODO_SELLOS, nullptr, 2, juego::texto::PM37,
     juego::texto::PM38, juego::desbloqueo::INST_CONCENTRAR, juego::texto::INS2},
    {juego::paquete::TITULO_MODO_ATAQUES, nullptr, 13, juego::texto::PM35,
     juego::texto::PM36, juego::desbloqueo::INST_ATAQUES, juego::texto::INS0},
    {juego::paquete::TITULO_MODO_CONCENTRAR, nullptr, 0, juego::texto::PM35,
     juego::texto::PM36, juego::desbloqueo::INST_SELLOS, juego::texto::INS1},
};
const FilaModo* Fila(int iModo)
{
    // Null outside modes 1 to 3; Crea then borrows the first row's look, and the panel borrows its
    // record titles.
    return (iModo >= 1 && iModo <= 3) ? &kModos[static_cast<size_t>(iModo - 1)] : nullptr;
}

// The two icons fly out of the middle of the bottom bar. Their pictures:
// the chapters' book tells how the mode plays, and the chest is the main
// menu's.
constexpr float kIconoInicioX = 512.0f, kIconoY = 660.0f;
constexpr float kRadioIcono = 128.0f, kEscalaIcono = 0.5f;
// Both icons start at x 512 in the bottom bar and fly 55 points to either side: the instructions
// to 457, the chest to 567.
const tazmo::FilaIcono kInstrucciones = {.szPaquete = juego::paquete::ICO_CAPITULOS, .x = 457.0f, .y = kIconoY,
                                  .fRadio = kRadioIcono, .fEscala = kEscalaIcono, .szAyuda = juego::texto::AYUD,
                                  .iId = CMenuParametrosModosExtra::ID_INSTRUCCIONES,
                                  .szNombre = juego::widget::MODOS_INSTRUCCIONES,
                                  .xDesde = kIconoInicioX,
                                  .yDesde = kIconoY};
const tazmo::FilaIcono kCofre = {.szPaquete = juego::paquete::ICONO_COFRE, .x = 567.0f, .y = kIconoY,
                          .fRadio = kRadioIcono, .fEscala = kEscalaIcono, .szAyuda = juego::texto::MP04,
                          .iId = CMenuParametrosModosExtra::ID_COFRE,
                          .szNombre = juego::desbloqueo::MPRIN_BOTON_COFRE_TESORO, .xDesde = kIconoInicioX,
                          .yDesde = kIconoY};
const tazmo::FilaBoton kVolver = {824.0f, 740.0f, juego::texto::MP05, CMenuParametrosModosExtra::ID_VOLVER,
                                  juego::widget::MODOS_VOLVER};
constexpr const char* kNombreCajaLogro = juego::widget::HISTORIA_CAJA;
constexpr const char* kNombreCajaInstrucciones = juego::widget::VISOR_CAJA;

// The panel: its frame, the two record frames and where the texts go.
constexpr float kPanelX = 63.0f, kPanelY = 192.0f, kPanelAncho = 898.0f, kPanelAlto = 258.0f;
constexpr float kMarcoAncho = 346.0f, kMarcoAlto = 56.0f, kMarcoY = 143.0f;
constexpr float kMarcoIzqX = 117.0f, kMarcoDerX = 566.0f;
// Border colour of the plain rectangle drawn when the panel package cannot be copied.
constexpr uint8_t kBordeR = 157, kBordeG = 0, kBordeB = 43;
constexpr float kIzqX = 290.0f, kDerX = 739.0f;
constexpr float kCabeceraY = 171.0f, kTitulosY = 221.0f, kRecordsY = 371.0f;
// Panel alpha change per update, so a full fade out or in takes about ten updates.
constexpr float kPasoPanel = 0.1f;
constexpr float kEscalaTitulos = 0.7f;

// The eight texts: description, difficulty, the two record titles, own
// names, own results, ranking names, ranking results.
enum { T_DESCRIPCION, T_DIFICULTAD, T_TITULO_PROPIOS, T_TITULO_RANKING, T_NOMBRES, T_VALORES, T_NOMBRES_RANKING,
       // The order matters: PreparaTextos treats every index below T_NOMBRES as a header, and maps
       // record column i to text T_NOMBRES + i.
       T_VALORES_RANKING };
constexpr int kFuenteCabecera = 0;
constexpr float kCabeceraAncho = 512.0f, kCabeceraAlto = 64.0f;
constexpr int kFormatoCabecera = 0x01 | 0x08;
constexpr int kFormatoNombres = 0x04 | 0x20;
constexpr int kFormatoValores = 0x02 | 0x20;
// Shown in place of any record that has not been set.
constexpr const char* kVacio = "~";

// Indexed by the difficulty from Dificultad(), which is clamped to 0..NUM_DIFICULTADES-1.
const char* const kDificultades[] = {juego::texto::PM40, juego::texto::PM41, juego::texto::PM42, juego::texto::PM43};

// A single accept button, used by every message this menu opens.
const BotonMensaje kBotonAceptar[] = {{CodigoFLI(juego::texto::ACEP), -1, true, true}};

RegistroPerfil* Perfil() { return PerfilActualJuego(); }

// The messages of the trophy flags, as the story map tells them: 0 the
// story complete, 1 a chapter complete, 2 the chest, 3..5 the three extra
// modes' unlocks, 6..36 a trophy.
int CodigoLogro(int k)
{
    // Every flag from 6 on, one for each trophy, shares the default message.
    switch (k) {
    case 0: return CodigoFLI(juego::texto::MH12);
    case 1: return CodigoFLI(juego::texto::MH11);
    case 2: return CodigoFLI(juego::texto::MH17);
    case 3: return CodigoFLI(juego::texto::MH13);
    case 4: return CodigoFLI(juego::texto::MH14);
    case 5: return CodigoFLI(juego::texto::MH15);
    default: return CodigoFLI(juego::texto::MH16);
    }
}

} // namespace

// The nine small seals levels' narrow buttons stand in two rows, five and
// four, each button clear of its neighbours (in one row their frames would
// overlap and hide the ends of the captions).
constexpr float kFilaSellos1Y = 476.0f, kFilaSellos2Y = 532.0f;

namespace desbloqueo = juego::desbloqueo;

// id: mode, caption, marker, top band centre, flags, group and part,
// extra-mode level, the button whose marker a victory unlocks.
const std::array<CMenuParametrosModosExtra::FilaNivel, CMenuParametrosModosExtra::NUM_BOTONES_NIVEL>
    CMenuParametrosModosExtra::kNiveles = {{
        {3, juego::texto::PM00, desbloqueo::CONCENTRAR_JUGAR_A20, 260.0f, 550.0f, 0, 15, 0, 14, 1},
        {3, juego::texto::PM01, desbloqueo::CONCENTRAR_JUGAR_SIN_FIN, 764.0f, 550.0f, 0, 15, 1, 15, -1},
        {1, juego::texto::PM02, desbloqueo::SELLOS_PEQUE1, 172.0f, kFilaSellos1Y, CBotonTazmo::ESTRECHO, 13, 0, 0, 3},
        {1, juego::texto::PM03, desbloqueo::SELLOS_PEQUE2, 342.0f, kFilaSellos1Y, CBotonTazmo::ESTRECHO, 13, 1, 1, 4},
        {1, juego::texto::PM04, desbloqueo::SELLOS_PEQUE3, 512.0f, kFilaSellos1Y, CBotonTazmo::ESTRECHO, 13, 2, 2, 5},
        {1, juego::texto::PM05, desbloqueo::SELLOS_PEQUE4, 682.0f, kFilaSellos1Y, CBotonTazmo::ESTRECHO, 13, 3, 3, 6},
        {1, juego::texto::PM06, desbloqueo::SELLOS_PEQUE5, 852.0f, kFilaSellos1Y, CBotonTazmo::ESTRECHO, 13, 4, 4, 7},
        {1, juego::texto::PM07, desbloqueo::SELLOS_PEQUE6, 257.0f, kFilaSellos2Y, CBotonTazmo::ESTRECHO, 13, 5, 5, 8},
        {1, juego::texto::PM08, desbloqueo::SELLOS_PEQUE7, 427.0f, kFilaSellos2Y, CBotonTazmo::ESTRECHO, 13, 6, 6, 9},
        {1, juego::texto::PM09, desbloqueo::SELLOS_PEQUE8, 597.0f, kFilaSellos2Y, CBotonTazmo::ESTRECHO, 13, 7, 7, 10},
        {1, juego::texto::PM10, desbloqueo::SELLOS_PEQUE9, 767.0f, kFilaSellos2Y, CBotonTazmo::ESTRECHO, 13, 8, 8, 11},
        {1, juego::texto::PM20, desbloqueo::SELLOS_MULTI_SELLOS, 260.0f, 600.0f, 0, 13, 9, 10, 12},
        {1, juego::texto::PM21, desbloqueo::SELLOS_AZAR, 764.0f, 600.0f, 0, 13, 10, 11, -1},
        {2, juego::texto::PM30, desbloqueo::ATAQUES_JUGAR, 260.0f, 550.0f, 0, 14, 0, 12, 14},
        {2, juego::texto::PM31, desbloqueo::ATAQUES_SIN_FIN, 764.0f, 550.0f, 0, 14, 1, 13, -1},
    }};

// ---------------------------------------------------------------------------
// Decisions

std::string CMenuParametrosModosExtra::FormatoPuntuacion(int iPuntos)
{
    // A score of 0 counts as no record and shows the placeholder.
    return iPuntos == 0 ? std::string(kVacio) : std::to_string(iPuntos);
}

std::string CMenuParametrosModosExtra::FormatoTiempo(int iPasos)
{
    if (iPasos == SIN_TIEMPO) return kVacio;
    // Thirty steps per second. For example, 5430 steps gives 5430 / 1800 = 3 minutes and 5430 / 30
    // - 180 = 1 second, so "3:01".
    const int iMinutos = iPasos / 1800;
    const int iSegundos = iPasos / 30 - 60 * iMinutos;
    char sz[32];
    std::snprintf(sz, sizeof sz, "%d:%02d", iMinutos, iSegundos);
    return sz;
}

std::string CMenuParametrosModosExtra::FormatoNombre(const char* szNombre, bool bValor)
{
    // The placeholder also stands in for a null name, so a missing profile never yields an empty
    // column line.
    return (bValor && szNombre) ? std::string(szNombre) : std::string(kVacio);
}

int CMenuParametrosModosExtra::CodigoDescripcion(int iId)
{
    // Ids outside the level buttons give -1, which callers read as keeping the current
    // description.
    if (iId < 0 || iId >= NUM_BOTONES_NIVEL) return -1;
    return CodigoFLI(kNiveles[static_cast<size_t>(iId)].szTexto);
}

CMenuParametrosModosExtra::PasoResultado CMenuParametrosModosExtra::SiguienteEstado(int iEstado, int iResultado)
{
    // A result outside the known range sends the menu idle and asks Actualiza to reset the play
    // screen's result to none, without removing it.
    if (iResultado < RESULTADO_EN_JUEGO || iResultado > RESULTADO_NINGUNO) return {ESTADO_INACTIVO, false, true};
    switch (iResultado) {
    case RESULTADO_EN_JUEGO: return {ESTADO_JUGANDO, false, false};
    // A restart and all three endings ask for the play screen to be removed; NotificaHijoQuitado
    // then acts on the state set here. RESULTADO_NINGUNO falls to the default and keeps the state.
    case RESULTADO_REINICIO: return {ESTADO_REINICIO, true, false};
    case RESULTADO_VICTORIA:
    case RESULTADO_DERROTA:
    case RESULTADO_ABANDONO: return {ESTADO_FIN_PARTIDA, true, false};
    default: return {iEstado, false, false};
    }
}

// Invalid input and the last level of each chain (iDesbloquea -1) unlock nothing. Otherwise the
// next button's marker is at the same difficulty: button 2 at difficulty 1 gives
// IndiceBotonNivel(1, 3).
int CMenuParametrosModosExtra::MarcadorAlGanar(int iBoton, int iDificultad)
{
    if (iBoton < 0 || iBoton >= NUM_BOTONES_NIVEL || iDificultad < 0 || iDificultad >= NUM_DIFICULTADES)
        return MARCADOR_NINGUNO;
    const int iSiguiente = kNiveles[static_cast<size_t>(iBoton)].iDesbloquea;
    return iSiguiente < 0 ? MARCADOR_NINGUNO : IndiceBotonNivel(iDificultad, iSiguiente);
}

std::string CMenuParametrosModosExtra::NombreBoton(int iBoton, int iDificultad)
{
    if (iBoton < 0 || iBoton >= NUM_BOTONES_NIVEL) return std::string();
    // The button's name is its marker with the difficulty number appended; it is empty for an id
    // out of range.
    return kNiveles[static_cast<size_t>(iBoton)].szMarcador + std::to_string(iDificultad);
}

const char* CMenuParametrosModosExtra::MarcadorInstrucciones(int iModo)
{
    const FilaModo* f = Fila(iModo);
    return f ? f->szMarcadorInstrucciones : nullptr;
}

const char* CMenuParametrosModosExtra::TextoInstrucciones(int iModo)
{
    const FilaModo* f = Fila(iModo);
    return f ? f->szInstrucciones : nullptr;
}

// ---------------------------------------------------------------------------
// Creation and release

void CMenuParametrosModosExtra::VaciaPropios()
{
    // The mode was chosen by Crea.
    m_iEstado = ESTADO_INACTIVO;
    m_iSeleccion = -1;
    m_bPanelSaliendo = true;
    m_fAlfaPanel = 0.0f;
    m_apTextos.fill(nullptr);
    m_pJuego = nullptr;
    m_abLogros.fill(0);
    m_bTransicionesActivas = true;
    m_iCodigoDescripcion = CodigoFLI(juego::texto::PM00);
    for (std::string& s : m_asRecords) s.clear();
    // An unknown mode leaves the selection at -1 and the description at PM00.
    if (const FilaModo* f = Fila(m_iModo)) m_iSeleccion = f->iPrimeraSeleccion;
    // The panel opens on the first selection's records: its caption with them.
    if (const int c = CodigoDescripcion(m_iSeleccion); c != -1) m_iCodigoDescripcion = c;
}

void CMenuParametrosModosExtra::SueltaPropios()
{
    for (Sprite*& s : m_apTextos) {
        // Every slot is cleared, even without a 2D system, so a later PreparaTextos builds them
        // anew.
        if (s && g_pSistema2D) g_pSistema2D->AlliberaSprite(s, false);
        s = nullptr;
    }
}

bool CMenuParametrosModosExtra::Crea(int iModo)
{
    // Stored before the base creation; the rest of the menu reads the mode from here.
    m_iModo = iModo;
    const FilaModo* f = Fila(iModo);
    const FilaModo& aspecto = f ? *f : kModos[0];
    return CBaseMenu::Crea(kNombre, aspecto.szTitulo, nullptr, juego::musica::RAN_MENUS, aspecto.szIcono, true, true,
                           true);
}

bool CMenuParametrosModosExtra::CreaPropios()
{
    // A panel that cannot be copied leaves only the texts.
    CopiaSPMPropio(m_pSPMPanel, juego::paquete::MSGBOX);
    // The buttons are named for the profile's difficulty at creation time.
    const int d = Dificultad();
    for (int i = 0; i < NUM_BOTONES_NIVEL; ++i) {
        const FilaNivel& f = kNiveles[static_cast<size_t>(i)];
        // Buttons of the other modes are never created; their slots stay null, and the attaching
        // loop below skips them.
        if (f.iModo != m_iModo) continue;
        const std::string sNombre = NombreBoton(i, d);
        if (!CreaBoton(m_apNiveles[static_cast<size_t>(i)], {f.x, f.y, f.szTexto, i, sNombre.c_str(), f.iFlags}, false))
            return false;
    }
    if (!CreaIcono(m_pBotonInstrucciones, kInstrucciones, false) || !CreaIcono(m_pBotonCofre, kCofre, false) ||
        !CreaBoton(m_pBotonVolver, kVolver, false) || !NuevoPropio(m_pMsgBox))
        return false;
    PreparaTextos();
    // A missing text fails creation only when a 2D system exists; without one, PreparaTextos makes
    // no sprites and creation goes on.
    for (const Sprite* s : m_apTextos)
        if (!s && g_pSistema2D) return false;
    for (CBotonTazmo* p : m_apNiveles)
        if (p) AnadeHijo(false, p, false, false);
    AnadeHijo(false, m_pBotonInstrucciones, false, false);
    AnadeHijo(false, m_pBotonCofre, false, false);
    AnadeHijo(false, m_pBotonVolver, false, false);
    return true;
}

int CMenuParametrosModosExtra::Dificultad() const
{
    const RegistroPerfil* p = Perfil();
    // The profile's difficulty is clamped into the table's range; with no profile,
    // DIFICULTAD_INICIAL is used.
    return p ? std::clamp(static_cast<int>(p->m_iDificultad), 0, NUM_DIFICULTADES - 1) : DIFICULTAD_INICIAL;
}

// ---------------------------------------------------------------------------
// The panel

void CMenuParametrosModosExtra::PreparaTextos()
{
    if (!g_pSistema2D) return;
    // The sprites are created once with placeholder text; every later call only changes their
    // contents.
    if (!m_apTextos[0]) {
        const int iPlaceholder = CodigoFLI(juego::texto::VOLV);
        for (int i = 0; i < kNumTextos; ++i) {
            // The first four texts are headers in the header font and size; the other four are
            // record columns.
            const bool bCabecera = i < T_NOMBRES;
            const float w = bCabecera ? kCabeceraAncho : kRecordsAncho;
            const float h = bCabecera ? kCabeceraAlto : kRecordsAlto;
            const int iFormato = bCabecera ? kFormatoCabecera
                                 : (i == T_NOMBRES || i == T_NOMBRES_RANKING) ? kFormatoNombres
                                                                              : kFormatoValores;
            const float e = (i == T_TITULO_PROPIOS || i == T_TITULO_RANKING) ? kEscalaTitulos : 1.0f;
            m_apTextos[static_cast<size_t>(i)] =
                g_pSistema2D->CreaSpriteText(bCabecera ? kFuenteCabecera : kFuenteRecords, nullptr, iPlaceholder,
                                             iFormato, e, e, w, h, w / 2.0f, h / 2.0f, 0.0f, 0.0f, -1.0f, -1.0f, false);
            // Stops at the first sprite that cannot be made, leaving the rest null; CreaPropios
            // then fails.
            if (!m_apTextos[static_cast<size_t>(i)]) return;
        }
    }
    auto codigo = [&](int i, int iCodigo, float e) {
        g_pSistema2D->CanviaTextSprite(m_apTextos[static_cast<size_t>(i)], nullptr, iCodigo, kFormatoCabecera, e, e,
                                       0.0f, 0.0f, -1.0f, -1.0f);
    };
    const FilaModo* f = Fila(m_iModo);
    const int d = Dificultad();
    codigo(T_DESCRIPCION, m_iCodigoDescripcion, 1.0f);
    codigo(T_DIFICULTAD, CodigoFLI(kDificultades[d]), 1.0f);
    // A mode without a row falls back to the seals mode's record titles.
    codigo(T_TITULO_PROPIOS, CodigoFLI(f ? f->szTituloPropios : juego::texto::PM37), kEscalaTitulos);
    codigo(T_TITULO_RANKING, CodigoFLI(f ? f->szTituloRanking : juego::texto::PM38), kEscalaTitulos);

    // The records of the selection: a time table and ranking for the seals
    // levels, a score table and ranking for the others.
    const int s = m_iSeleccion;
    // Only a selection that is one of this mode's level buttons fills the record columns;
    // otherwise all four stay empty.
    const bool bDelModo = s >= 0 && s < NUM_BOTONES_NIVEL && kNiveles[static_cast<size_t>(s)].iModo == m_iModo;
    for (std::string& t : m_asRecords) t.clear();
    if (bDelModo) {
        CPerfiles* pPerfiles = PerfilesJuego();
        RegistroPerfil* pPerfil = Perfil();
        // Buttons 2 to 12 are the seals levels, whose records are times; the rest keep scores.
        const bool bTiempo = s >= 2 && s <= 12;
        // The profile's table for the selection: 0 gives 2, 1 gives 3, 2 to 10 give 0 to 8, 11
        // gives 9, 12 gives 10, 13 gives 0 and 14 gives 1.
        const int iTabla = s <= 1 ? 2 + s : s <= 10 ? s - 2 : s == 11 ? 9 : s == 12 ? 10 : s - 13;
        auto ranking = [&](int n) -> const EntradaRanking* {
            if (!pPerfiles) return nullptr;
            switch (s) {
            case 0: return pPerfiles->RankingConcentrar(d, n);
            case 1: return pPerfiles->RankingConcentrarSinFin(d, n);
            case 11: return pPerfiles->RankingMultiSellos(d, n);
            case 12: return pPerfiles->RankingSellosAzar(d, n);
            case 13: return pPerfiles->RankingAtaques(d, n);
            case 14: return pPerfiles->RankingAtaquesSinFin(d, n);
            // The default covers buttons 2 to 10, the nine small seals levels numbered 0 to 8.
            default: return pPerfiles->RankingSellos(d, s - 2, n);
            }
        };
        auto valor = [&](int v) { return bTiempo ? FormatoTiempo(v) : FormatoPuntuacion(v); };
        // A record counts as set when it differs from the empty value: no time for time levels, 0
        // for scores.
        auto puesto = [&](int v) { return bTiempo ? v != SIN_TIEMPO : v != 0; };
        for (int r = 0; r < NUM_RANGOS; ++r) {
            // With no profile, every own record takes the empty value and shows as the
            // placeholder.
            const int v = !pPerfil ? (bTiempo ? SIN_TIEMPO : 0)
                          : bTiempo ? pPerfil->Tiempo(d, iTabla, r)
                                    : pPerfil->Puntuacion(d, iTabla, r);
            const EntradaRanking* e = ranking(r);
            const int vr = e ? e->m_iValor : (bTiempo ? SIN_TIEMPO : 0);
            // A ranking line counts only with a non-empty name and a set value; otherwise both its
            // columns show the placeholder.
            const bool bRanking = e && e->m_pszNombre && e->m_pszNombre[0] && puesto(vr);
            // A newline between ranks makes each column a single text with one line per rank.
            const char* sep = r ? "\n" : "";
            m_asRecords[0] += sep + FormatoNombre(pPerfil ? pPerfil->m_szNombre : nullptr, puesto(v));
            m_asRecords[1] += sep + (puesto(v) ? valor(v) : std::string(kVacio));
            m_asRecords[2] += sep + FormatoNombre(e ? e->m_pszNombre : nullptr, bRanking);
            m_asRecords[3] += sep + (bRanking ? valor(vr) : std::string(kVacio));
        }
    }
    for (int i = 0; i < 4; ++i) {
        const int iTexto = T_NOMBRES + i;
        // Even record columns hold names and odd ones hold values, matching the formats used at
        // creation.
        const int iFormato = (i % 2 == 0) ? kFormatoNombres : kFormatoValores;
        // An empty text keeps its sprite: a single space draws nothing.
        const std::string& t = m_asRecords[static_cast<size_t>(i)];
        g_pSistema2D->CanviaTextSprite(m_apTextos[static_cast<size_t>(iTexto)], t.empty() ? " " : t.c_str(), -1,
                                       iFormato, 1.0f, 1.0f, 0.0f, 0.0f, -1.0f, -1.0f);
    }
}

void CMenuParametrosModosExtra::ActualizaPanel()
{
    const CMenuObj* pFoco = HijoEnfocado();
    if (pFoco) {
        const int iId = pFoco->m_iId;
        // A change of focus to any id except instructions, message and back becomes the selection.
        // An id outside the level buttons keeps the old description and leaves the record columns
        // empty.
        if (iId != m_iSeleccion && iId != ID_INSTRUCCIONES && iId != ID_MENSAJE && iId != ID_VOLVER) {
            m_iSeleccion = iId;
            m_bPanelSaliendo = true;
            const int c = CodigoDescripcion(iId);
            if (c != -1) m_iCodigoDescripcion = c;
        }
    }
    if (m_bPanelSaliendo) {
        // The texts are refilled only once the panel has fully faded out, so the old records never
        // visibly change in place.
        m_fAlfaPanel -= kPasoPanel;
        if (m_fAlfaPanel < 0.0f) {
            m_fAlfaPanel = 0.0f;
            PreparaTextos();
            m_bPanelSaliendo = false;
        }
    } else {
        m_fAlfaPanel = std::min(1.0f, m_fAlfaPanel + kPasoPanel);
    }
}

// ---------------------------------------------------------------------------
// Messages

void CMenuParametrosModosExtra::AbreMensaje(bool bGrande, int iCodigo, const char* szNombre)
{
    if (!m_pMsgBox) return;
    // A box still attached from an earlier message is removed before it is set up again.
    if (m_pMsgBox->Padre() == this) QuitaHijo(false, m_pMsgBox);
    if (!m_pMsgBox->Inicia(bGrande, nullptr, iCodigo, 1, kBotonAceptar, CMsgBoxTazmo::AJUSTA_TEXTO, ID_MENSAJE,
                           szNombre))
        return;
    // -1 marks the box as unanswered; QuitaMensaje leaves it alone until a button sets another
    // result.
    m_pMsgBox->m_iResultado = -1;
    AnadeHijo(true, m_pMsgBox, false, false);
}

void CMenuParametrosModosExtra::QuitaMensaje()
{
    // Only an answered box is removed, and its result is set back to -1 so the next check leaves
    // it alone.
    if (!m_pMsgBox || m_pMsgBox->m_iResultado == -1) return;
    m_pMsgBox->m_iResultado = -1;
    if (m_pMsgBox->Padre() == this) QuitaHijo(false, m_pMsgBox);
}

void CMenuParametrosModosExtra::MuestraInstrucciones()
{
    const char* szTexto = TextoInstrucciones(m_iModo);
    if (szTexto) AbreMensaje(true, CodigoFLI(szTexto), kNombreCajaInstrucciones);
}

void CMenuParametrosModosExtra::MuestraInstruccionesUnaVez()
{
    RegistroPerfil* p = Perfil();
    const char* szMarcador = MarcadorInstrucciones(m_iModo);
    // Shown once per profile: the mode's marker is checked first and set after showing.
    if (!p || !szMarcador || p->EstaDesbloqueado(szMarcador)) return;
    MuestraInstrucciones();
    p->MarcaDesbloqueado(szMarcador);
}

void CMenuParametrosModosExtra::CuentaLogros()
{
    // One raised flag is shown per call; ESTADO_ESPERA_LOGRO holds until its box is answered, then
    // ESTADO_LOGROS returns here for the next flag.
    for (int k = 0; k < NUM_LOGROS; ++k) {
        if (!m_abLogros[static_cast<size_t>(k)]) continue;
        m_abLogros[static_cast<size_t>(k)] = 0;
        AbreMensaje(false, CodigoLogro(k), kNombreCajaLogro);
        m_iEstado = ESTADO_ESPERA_LOGRO;
        return;
    }
    // Nothing left to tell: a new look may raise what the last told ones
    // unlocked in turn.
    if (!EvaluaTrofeos(m_abLogros.data())) m_iEstado = ESTADO_INACTIVO;
}

// ---------------------------------------------------------------------------
// Update and events

void CMenuParametrosModosExtra::Actualiza()
{
    // The result is read only while the play screen exists and is attached to this menu.
    if (m_pJuego && m_pJuego->EstaCreado() && m_pJuego->Padre() == this) {
        const PasoResultado paso = SiguienteEstado(m_iEstado, m_pJuego->Resultado());
        if (paso.bResultadoNulo) m_pJuego->PonResultado(RESULTADO_NINGUNO);
        m_iEstado = paso.iEstado;
        if (paso.bQuita) QuitaHijo(true, m_pJuego);
    }
    switch (m_iEstado) {
    // Transitions stay off while a level is played, so IniciaTransicion neither shows instructions
    // nor animates.
    case ESTADO_JUGANDO: m_bTransicionesActivas = false; break;
    case ESTADO_LOGROS: CuentaLogros(); break;
    case ESTADO_ESPERA_LOGRO:
        if (m_pMsgBox && m_pMsgBox->m_iResultado != -1) {
            QuitaMensaje();
            m_iEstado = ESTADO_LOGROS;
        }
        break;
    // The panel follows focus only while idle, not during play or while trophies are shown.
    case ESTADO_INACTIVO: ActualizaPanel(); break;
    default: break;
    }
    // Any answered box, such as the instructions or a failed start, is removed on every update.
    QuitaMensaje();
    CBaseMenu::Actualiza();
}

CMenuJuego* CMenuParametrosModosExtra::JuegoDeBoton(int iBoton) const
{
    CNavegacion* n = Navegacion();
    if (!n || iBoton < 0 || iBoton >= NUM_BOTONES_NIVEL) return nullptr;
    switch (kNiveles[static_cast<size_t>(iBoton)].iModo) {
    case MODO_SOLO_SELLOS: return n->Juego(IdPantalla::JUEGO_SOLO_SELLOS);
    case MODO_ATAQUES: return n->Juego(IdPantalla::JUEGO_SOLO_ATAQUES);
    case MODO_CONCENTRAR: return n->Juego(IdPantalla::JUEGO_SOLO_CONCENTRAR);
    default: return nullptr;
    }
}

void CMenuParametrosModosExtra::EmpiezaNivel(int iBoton)
{
    CMenuJuego* pJuego = JuegoDeBoton(iBoton);
    // Presses while a game or its aftermath is in progress are ignored. JuegoDeBoton returns
    // non-null only when navigation exists, so Navegacion() below is not null.
    if (!pJuego || m_iEstado != ESTADO_INACTIVO) return;
    const FilaNivel& f = kNiveles[static_cast<size_t>(iBoton)];
    const int d = Dificultad();
    Navegacion()->EligeNivel(f.iGrupo, f.iParte, d);
    RegistroNivel& n = Navegacion()->NivelActual();
    n.m_iNivelModoExtra = f.iNivelModoExtra;
    const int iMarcador = MarcadorAlGanar(iBoton, d);
    // Without a next button, the level's unlock marker is left as EligeNivel set it.
    if (iMarcador != MARCADOR_NINGUNO) n.m_iMarcadorAlGanar = iMarcador;
    // A level that cannot start (its file damaged or missing) leaves the
    // menu as it was and tells the player, with one line on standard error:
    // a half-built play screen is never shown.
    if (!pJuego->IniciaNivel(n, false, false)) {
        std::fprintf(stderr, "marrowgate: the extra-mode level %d-%d could not be started\n", f.iGrupo, f.iParte);
        // The failure message uses the same box name as the trophy messages; QuitaMensaje removes
        // it once answered.
        AbreMensaje(false, CodigoFLI(juego::texto::PM50), kNombreCajaLogro);
        return;
    }
    // Remembered before attaching, so Actualiza and NotificaHijoQuitado recognise this play screen
    // as the menu's game.
    m_pJuego = pJuego;
    AnadeHijo(true, pJuego, false, false);
}

void CMenuParametrosModosExtra::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    if (iTipo != EVENTO_PULSADO) return;
    if (iIdEmisor >= 0 && iIdEmisor < NUM_BOTONES_NIVEL) {
        EmpiezaNivel(iIdEmisor);
        return;
    }
    switch (iIdEmisor) {
    case ID_INSTRUCCIONES: MuestraInstrucciones(); break;
    case ID_COFRE:
        // The chest screen opens with this menu as its way back.
        if (CNavegacion* n = Navegacion()) n->AbreConRetorno(IdPantalla::COFRE, this);
        break;
    case ID_VOLVER:
        if (CNavegacion* n = Navegacion()) n->CambiaMenu(IdPantalla::PRINCIPAL);
        break;
    default: break;
    }
}

void CMenuParametrosModosExtra::IniciaTransicion(bool bEntrada)
{
    // While transitions are off, an entering transition neither shows the instructions nor reaches
    // the base menu.
    if (!m_bTransicionesActivas) return;
    if (bEntrada) MuestraInstruccionesUnaVez();
    CBaseMenu::IniciaTransicion(bEntrada);
}

void CMenuParametrosModosExtra::Reinicia()
{
    // Only reached from NotificaHijoQuitado, which has already checked that m_pJuego is set.
    m_pJuego->ReiniciaNivel();
    if (!m_pJuego->EstaCreado()) {
        std::fprintf(stderr, "marrowgate: the extra-mode level could not be started again\n");
        // A level that cannot restart brings the menu back to idle with transitions on, as if the
        // game had ended without records.
        m_bTransicionesActivas = true;
        m_iEstado = ESTADO_INACTIVO;
        return;
    }
    AnadeHijo(true, m_pJuego, false, false);
    m_iEstado = ESTADO_JUGANDO;
}

void CMenuParametrosModosExtra::FinDePartida()
{
    m_bTransicionesActivas = true;
    // The flags are cleared and then refilled with what this game earned; ESTADO_LOGROS then shows
    // them one at a time.
    m_abLogros.fill(0);
    EvaluaTrofeos(m_abLogros.data());
    // The game's records and unlocks are kept at once.
    if (RegistroPerfil* p = Perfil()) p->Guarda();
    // The result is cleared so the next Actualiza does not act on this game's ending again.
    m_pJuego->PonResultado(RESULTADO_NINGUNO);
    // The records just made show once the panel comes back.
    m_bPanelSaliendo = true;
    m_iEstado = ESTADO_LOGROS;
}

void CMenuParametrosModosExtra::NotificaHijoQuitado(CMenuObj* pHijo)
{
    // The base class is told first; only then does the removal of this menu's own game restart or
    // end the game.
    CBaseMenu::NotificaHijoQuitado(pHijo);
    if (!m_pJuego || pHijo != m_pJuego) return;
    if (m_iEstado == ESTADO_REINICIO)
        Reinicia();
    else if (m_iEstado == ESTADO_FIN_PARTIDA)
        FinDePartida();
}

// ---------------------------------------------------------------------------
// Resources and drawing

void CMenuParametrosModosExtra::CargaRecursos()
{
    if (RecursosCargados()) return;
    // The text sprites are marked in use together with the base menu's resources, and unmarked
    // together below.
    if (g_pSistema2D)
        for (Sprite* s : m_apTextos)
            if (s) g_pSistema2D->MarcaSpriteEnUs(s);
    CBaseMenu::CargaRecursos();
}

void CMenuParametrosModosExtra::DescargaRecursos()
{
    if (!RecursosCargados()) return;
    if (g_pSistema2D)
        for (Sprite* s : m_apTextos)
            if (s) g_pSistema2D->DesmarcaSpriteEnUs(s);
    CBaseMenu::DescargaRecursos();
}

void CMenuParametrosModosExtra::DibujaContenido(Sprite* pDestino)
{
    if (!g_pSistema2D) return;
    // Opening alpha; the fixed headers use it directly.
    const int a = static_cast<int>(ProgresoApertura() * 255.0f);
    const auto a8 = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    if (m_pSPMPanel) {
        // The menus' shared panel, as the controls screen's and the boxes'.
        m_pSPMPanel->PonAlfa(a8(a));
        DibujaPanelSPM(pDestino, m_pSPMPanel, kPanelX, kPanelY, kPanelAncho, kPanelAlto);
        for (float x : {kMarcoIzqX, kMarcoDerX}) DibujaPanelSPM(pDestino, m_pSPMPanel, x, kMarcoY, kMarcoAncho, kMarcoAlto);
    } else {
        // Without the panel package, a black fill at half the opening alpha and a border in the
        // fallback colour take its place.
        DibuixaRectangle(pDestino, kPanelX, kPanelY, kPanelAncho, kPanelAlto, true, ColorARGB(a8(a / 2), 0, 0, 0));
        DibuixaRectangle(pDestino, kPanelX, kPanelY, kPanelAncho, kPanelAlto, false,
                         ColorARGB(a8(a), kBordeR, kBordeG, kBordeB));
    }
    auto dibuja = [&](int i, float x, float y, int iAlfa) {
        Sprite* s = m_apTextos[static_cast<size_t>(i)];
        if (s) g_pSistema2D->DibuixaSpriteEX(pDestino, s, x, y, false, iAlfa, 0.0f, 1.0f, 1.0f);
    };
    dibuja(T_DIFICULTAD, kDerX, kCabeceraY, a);
    dibuja(T_TITULO_PROPIOS, kIzqX, kTitulosY, a);
    dibuja(T_TITULO_RANKING, kDerX, kTitulosY, a);
    // Alpha of the texts that follow the selection: panel fade times opening alpha, so a panel at
    // 0.5 on an open screen gives 127.
    const int p = static_cast<int>(m_fAlfaPanel * static_cast<float>(a));
    dibuja(T_DESCRIPCION, kIzqX, kCabeceraY, p);
    // Names and values share one position; their different formats keep them apart within the text
    // box.
    dibuja(T_NOMBRES, kIzqX, kRecordsY, p);
    dibuja(T_VALORES, kIzqX, kRecordsY, p);
    dibuja(T_NOMBRES_RANKING, kDerX, kRecordsY, p);
    dibuja(T_VALORES_RANKING, kDerX, kRecordsY, p);
}
