/*
 * Builds and runs the controls screen. It shows ten binding rows, each with a caption, a value and
 * a button, plus back, auto-configure and refresh buttons. CreaPropios creates all of them through
 * NuevoPropio and AdoptaSprite. Pressing a binding button stores its index in m_iCaptura and hides
 * every button. While m_iCaptura holds an index, each input handler sends its input to the static
 * Captura functions instead of the base menu. The first input they accept is written into the
 * preferences by TerminaCaptura, which shows the buttons again. Each update first steps the
 * confirmation box's state machine, then recolours the values by availability and sets the warning
 * flag that Dibuja reads.
 */
#include "game/screens/MenuControles.h"

#include "engine/app/Aplicacion.h"
#include "engine/core/GestorFLIs.h"
#include "engine/core/GestorMandos.h"
#include "engine/core/Teclado.h"
#include "engine/graphics/Lineas.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/ui/Buto.h"
#include "engine/ui/CuadreText.h"
#include "engine/ui/MessageBox.h"
#include "game/CatalogoJuego.h"
#include "game/screens/widgets/AyudasTazmo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr int kEstiloTexto = -1;
constexpr int kEstiloBoton = 0;
constexpr int kFuente = 0;
constexpr int kFormato = 9;
constexpr float kEscala = 1.0f;

// Binding i: column c (0 for 0..4, 1 for 5..9), row r. The caption sits at
// the column's left, the value 200 further right, the button over it.
constexpr float kAnchoColumna = 512.0f;
// Row r of column c lands at x = 512*c, y = 200 + 75*r; binding 7, for example, is column 1, row
// 2, at (512, 350), with its value and button at x = 712.
constexpr float kPrimeraFilaY = 200.0f, kAltoFila = 75.0f;
constexpr float kValorX = 200.0f;
// The binding buttons share the value box's width of 242 but are 64 tall against the text boxes'
// 51.
constexpr float kAnchoTexto = 242.0f, kAltoTexto = 51.0f, kAltoBoton = 64.0f;

// The two headings stand 512 apart, the same step as the columns, 50 in from each column's left.
constexpr float kCabecera1X = 50.0f, kCabecera2X = 562.0f, kCabeceraY = 150.0f;

// One bottom button: its x, its text code, the id it sends with its events, and its widget name.
struct FilaButo {
    float x;
    const char* szTexto;
    int iId;
    const char* szNombre;
};
// The three buttons stand in a row under the bindings: stacked on the right
// they would lie over the last bindings of the second column.
constexpr float kBotonesY = 650.0f, kAnchoBoton = 242.0f;
// Rows match apDerecha in CreaPropios position by position: row k initialises the k-th pointer
// there, so reordering one without the other changes which member holds which button.
const FilaButo kBotones[] = {
    {700.0f, juego::texto::MC03, CMenuControles::ID_VOLVER, juego::widget::CONTROLES_VOLVER},
    {420.0f, juego::texto::MC04, CMenuControles::ID_AUTOCONFIGURA, juego::widget::CONTROLES_AUTOCONFIGURA},
    {140.0f, juego::texto::MC05, CMenuControles::ID_REFRESCA, juego::widget::CONTROLES_REFRESCA},
};

// Indexed by binding: the first five captions fill column 0 and the next five column 1.
const char* const kTitulos[kNumControles] = {
    juego::texto::MC10, juego::texto::MC11, juego::texto::MC12, juego::texto::MC13, juego::texto::MC14,
    juego::texto::MC30, juego::texto::MC31, juego::texto::MC32, juego::texto::MC33, juego::texto::MC34,
};

// The confirmation box of the auto-configuration.
constexpr float kCajaAncho = 512.0f, kCajaAlto = 256.0f;
constexpr int kFlagsCaja = CMessageBox::FLAG_AJUSTA_TEXTO;
// ActualizaCaja compares the box's m_iRespuesta against these two values. It auto-configures only
// on 0 and takes the box down on 0 or 1.
constexpr int kRespuestaSi = 0, kRespuestaNo = 1;

// The prompt during a capture, on a panel; the warning of a missing
// controller, in red.
constexpr float kPanelX = 112.0f, kPanelY = 334.0f, kPanelAncho = 800.0f, kPanelAlto = 100.0f;
constexpr float kAvisoX = 50.0f, kAvisoY = 500.0f, kAvisoAncho = 600.0f, kAvisoAlto = 200.0f;
const ColorARGB kColorAviso(255, 255, 0, 0);

// Auto-configuration: a controller's bindings, and the keys that stand in
// for a missing one (left, right, Ctrl, up; A, D, Shift, W).
constexpr int kEjeHorizontal = 0;
// Stored as m_iDireccion of the auto-configured axis bindings; the sign picks left or right.
constexpr int kDireccionIzquierda = -100, kDireccionDerecha = 100;
constexpr int kBotonAccion = 0, kBotonArriba = 1;
// Slot k of aiControles receives key aiTeclas[k] when the group's controller is missing.
struct GrupoMando {
    int aiControles[4];   // left, right, action, up
    int aiTeclas[4];
};
// Group 0 fills bindings in column 0 and group 1 the same rows of column 1; the key table is read
// position by position against the binding table.
const GrupoMando kGrupos[2] = {
    {{0, 1, 2, 4}, {203, 205, 157, 200}},
    {{5, 6, 7, 9}, {30, 32, 42, 17}},
};

// A null guid zero-fills the id, so no bytes of an earlier binding survive.
void CopiaGuid(AsignacionControl* a, const uint8_t* pGuid)
{
    if (pGuid)
        std::memcpy(a->m_aGuid, pGuid, sizeof a->m_aGuid);
    else
        std::memset(a->m_aGuid, 0, sizeof a->m_aGuid);
}

// The n-th controller that is connected now, in the order they were found.
const CMando* MandoConectado(int n)
{
    // Without a controller manager every query answers that no controller is connected.
    if (!g_pMandos) return nullptr;
    for (int i = 0; i < g_pMandos->NumMandos(); ++i) {
        const CMando* m = g_pMandos->Mando(i);
        // n counts down only past usable controllers, those present and not lost. For n = 1, the
        // first usable one takes n from 1 to 0, and the second one is returned.
        if (m && m->m_bPresente && !m->m_bPerdido && n-- == 0) return m;
    }
    return nullptr;
}

void EnumeraMandos()
{
    // Does nothing without a controller manager.
    if (g_pMandos) g_pMandos->EnumeraMandos();
}

} // namespace

// ---------------------------------------------------------------------------
// Decisions

const char* CMenuControles::CodigoTitulo(int i) { return i >= 0 && i < kNumControles ? kTitulos[i] : nullptr; }

bool CMenuControles::CapturaRaton(int iRaton, int iEvento, AsignacionControl* a)
{
    // Presses only: the release of the press that started the capture must
    // not bind itself.
    if (iEvento != BOTON_IZQUIERDO_ABAJO && iEvento != BOTON_DERECHO_ABAJO && iEvento != BOTON_CENTRAL_ABAJO)
        return false;
    // Limpia runs first so that fields of an earlier binding type don't linger. The event code
    // itself is then stored as the button.
    a->Limpia();
    a->m_iTipo = CONTROL_RATON;
    a->m_iRaton = iRaton;
    a->m_cBotonRaton = static_cast<uint8_t>(iEvento);
    return true;
}

// Any other key gives a key binding; the whole struct is assigned from AsignacionControl::Tecla.
bool CMenuControles::CapturaTecla(int iTecla, AsignacionControl* a)
{
    // Escape neither binds nor ends the capture.
    if (iTecla == TeclaEscape()) return false;
    *a = AsignacionControl::Tecla(iTecla);
    return true;
}

bool CMenuControles::CapturaEje(const uint8_t* pGuid, int iEje, int iValor, AsignacionControl* a)
{
    // Pushes inside the dead zone keep the capture going: with kUmbralEje at 100, a value of 100
    // or -100 is rejected and 101 is taken.
    if (std::abs(iValor) <= kUmbralEje) return false;
    a->Limpia();
    a->m_iTipo = CONTROL_EJE;
    CopiaGuid(a, pGuid);
    a->m_iEje = iEje;
    // The raw value is kept; its sign records which way the stick was pushed.
    a->m_iDireccion = iValor;
    return true;
}

// Returns true for any button, so the first controller button pressed ends a capture.
bool CMenuControles::CapturaBotonMando(const uint8_t* pGuid, int iBoton, AsignacionControl* a)
{
    a->Limpia();
    a->m_iTipo = CONTROL_BOTON;
    CopiaGuid(a, pGuid);
    a->m_iBoton = iBoton;
    return true;
}

void CMenuControles::AutoConfigura(const uint8_t* pGuid1, const uint8_t* pGuid2,
                                   AsignacionControl aControles[kNumControles])
{
    const uint8_t* apGuids[2] = {pGuid1, pGuid2};
    for (int g = 0; g < 2; ++g) {
        const GrupoMando& grupo = kGrupos[g];
        // A group without a guid falls back to its four keys, slot by slot.
        if (!apGuids[g]) {
            for (int k = 0; k < 4; ++k) aControles[grupo.aiControles[k]] = AsignacionControl::Tecla(grupo.aiTeclas[k]);
            continue;
        }
        // Slots 0 and 1 become axis bindings on the horizontal axis, with opposite directions for
        // left and right.
        for (int k = 0; k < 2; ++k) {
            AsignacionControl& a = aControles[grupo.aiControles[k]];
            a.Limpia();
            a.m_iTipo = CONTROL_EJE;
            CopiaGuid(&a, apGuids[g]);
            a.m_iEje = kEjeHorizontal;
            a.m_iDireccion = k == 0 ? kDireccionIzquierda : kDireccionDerecha;
        }
        // The buttons reuse CapturaBotonMando; its true result is not needed here.
        CapturaBotonMando(apGuids[g], kBotonAccion, &aControles[grupo.aiControles[2]]);
        CapturaBotonMando(apGuids[g], kBotonArriba, &aControles[grupo.aiControles[3]]);
    }
}

// ---------------------------------------------------------------------------
// Creation and release

void CMenuControles::VaciaPropios()
{
    // The state a fresh or released screen starts from: no capture, no box, no warning.
    m_bAviso = false;
    m_iCaptura = kNingunaCaptura;
    m_iEstadoCaja = CAJA_INACTIVA;
}

void CMenuControles::SueltaPropios()
{
    // A box still registered with the core goes from there first.
    if (m_pCaja && m_iEstadoCaja == CAJA_MOSTRADA && g_pAplicacion) g_pAplicacion->QuitaMenu(m_pCaja);
    // Reset even when no box was shown, so a later opening starts idle.
    m_iEstadoCaja = CAJA_INACTIVA;
    m_iCaptura = kNingunaCaptura;
}

bool CMenuControles::Crea()
{
    return CBaseMenu::Crea("MenuControles", juego::paquete::TITULO_CONTROLES, nullptr, juego::musica::MENU_MUSIC,
                           nullptr, true, false, false);
}

bool CMenuControles::CreaPropios()
{
    // Creates an owned text box and fills it from a literal when one is given, else from the text
    // behind the code. The value boxes use a blank literal until MuestraValor writes them.
    auto Texto = [this](CCuadreText*& pp, float x, float y, const char* szCodigo, const char* szLiteral) {
        CCuadreText* p = NuevoPropio(pp);
        return p && (szLiteral ? p->IniciaConTexto(x, y, kAnchoTexto, kAltoTexto, kEstiloTexto, kFuente, szLiteral,
                                                   kFormato, kEscala, kEscala)
                               : p->IniciaConIdTexto(x, y, kAnchoTexto, kAltoTexto, kEstiloTexto, kFuente,
                                                     CodigoFLI(szCodigo), kFormato, kEscala, kEscala));
    };
    // Any failed widget makes creation return false at once.
    if (!Texto(m_pCabecera1, kCabecera1X, kCabeceraY, juego::texto::MC01, nullptr)) return false;
    if (!Texto(m_pCabecera2, kCabecera2X, kCabeceraY, juego::texto::MC02, nullptr)) return false;
    for (int i = 0; i < kNumControles; ++i) {
        const float x = kAnchoColumna * static_cast<float>(Columna(i));
        const float y = kPrimeraFilaY + kAltoFila * static_cast<float>(Fila(i));
        if (!Texto(m_apTitulos[i], x, y, kTitulos[i], nullptr)) return false;
        // The value is written at each opening.
        if (!Texto(m_apValores[i], x + kValorX, y, nullptr, " ")) return false;
        // Each binding button is named with the CONTROLES_CONTROL prefix followed by its index;
        // snprintf truncates to kLongitudNombre.
        char szNombre[CMenuObj::kLongitudNombre];
        std::snprintf(szNombre, sizeof szNombre, "%s%d", juego::widget::CONTROLES_CONTROL, i);
        // The button's event id is its index i, which the default case of EnviaEvento turns into a
        // capture of binding i.
        if (!NuevoPropio(m_apBotones[i]) ||
            !m_apBotones[i]->Inicia(x + kValorX, y, kAnchoTexto, kAltoBoton, kEstiloBoton, i, szNombre))
            return false;
    }
    CButo** apDerecha[] = {&m_pBotonVolver, &m_pBotonAutoconfigura, &m_pBotonRefresca};
    for (size_t k = 0; k < std::size(kBotones); ++k) {
        const FilaButo& f = kBotones[k];
        CButo* p = NuevoPropio(*apDerecha[k]);
        if (!p || !p->IniciaConIdTexto(f.x, kBotonesY, kAnchoBoton, kAltoBoton, kEstiloBoton, kFuente,
                                       CodigoFLI(f.szTexto), kEscala, kFormato, f.iId, f.szNombre))
            return false;
    }
    NuevoPropio(m_pCaja);
    // Answer 0 and answer 1, in the order ActualizaCaja checks them as kRespuestaSi and
    // kRespuestaNo.
    const BotonMensaje botones[2] = {{CodigoFLI(juego::texto::AC02), -1, false, false},
                                     {CodigoFLI(juego::texto::AC03), -1, true, false}};
    if (!m_pCaja || !m_pCaja->IniciaConIdTexto(CodigoFLI(juego::texto::AC01), kCajaAncho, kCajaAlto, 2, botones,
                                               kFuente, kFlagsCaja, 0, juego::widget::CONTROLES_CAJA, nullptr))
        return false;
    // The panel art drawn behind the capture prompt.
    if (!CopiaSPMPropio(m_pSPMPanel, juego::paquete::MSGBOX)) return false;
    // Both prompt sprites below need the 2D system.
    if (!g_pSistema2D) return false;
    m_pTextoCaptura = g_pSistema2D->CreaSpriteText(kFuente, nullptr, CodigoFLI(juego::texto::MC40), kFormato, kEscala,
                                                   kEscala, kPanelAncho, kPanelAlto, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f,
                                                   -1.0f, false);
    m_pTextoAviso = g_pSistema2D->CreaSpriteText(kFuente, nullptr, CodigoFLI(juego::texto::MC41), kFormato, kEscala,
                                                 kEscala, kAvisoAncho, kAvisoAlto, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f,
                                                 -1.0f, false);
    // Both sprites are offered for adoption before either result is tested, so the second one is
    // handed over even when the first fails.
    const bool bCaptura = AdoptaSprite(m_pTextoCaptura) != nullptr;
    if (!AdoptaSprite(m_pTextoAviso) || !bCaptura) return false;
    // The warning is coloured once here; Dibuja draws it without recolouring.
    g_pSistema2D->PosaColorSprite(m_pTextoAviso, kColorAviso);

    // Each binding's button over its texts: a text box under the pointer
    // takes the focus, and would take the button's clicks.
    for (int i = 0; i < kNumControles; ++i) {
        AnadeHijo(false, m_apTitulos[i], false, false);
        AnadeHijo(false, m_apValores[i], false, false);
        AnadeHijo(false, m_apBotones[i], false, false);
    }
    // The headings and bottom buttons are added after all the binding rows.
    AnadeHijo(false, m_pCabecera1, false, false);
    AnadeHijo(false, m_pCabecera2, false, false);
    for (CButo** pp : apDerecha) AnadeHijo(false, *pp, false, false);
    // Up and down in index order, left and right between the columns; the
    // three buttons on the right link among themselves.
    for (int i = 0; i < kNumControles; ++i) {
        // Up and down wrap through all ten bindings: up from 0 goes to 9, and down from 9 goes to
        // 0, crossing between the columns at the ends.
        m_apBotones[i]->PonArriba(m_apBotones[(i + kNumControles - 1) % kNumControles]);
        m_apBotones[i]->PonAbajo(m_apBotones[(i + 1) % kNumControles]);
        // (i + 5) % 10 pairs each row with the same row of the other column both ways, for example
        // 2 with 7 and 7 with 2, so left and right lead to the same button.
        CButo* pOtra = m_apBotones[(i + 5) % kNumControles];
        m_apBotones[i]->PonIzquierda(pOtra);
        m_apBotones[i]->PonDerecha(pOtra);
    }
    // Going down, the bottom buttons cycle Refresca, Autoconfigura, Volver and back to Refresca;
    // going up runs the reverse.
    m_pBotonRefresca->PonAbajo(m_pBotonAutoconfigura);
    m_pBotonAutoconfigura->PonArriba(m_pBotonRefresca);
    m_pBotonAutoconfigura->PonAbajo(m_pBotonVolver);
    m_pBotonVolver->PonArriba(m_pBotonAutoconfigura);
    m_pBotonVolver->PonAbajo(m_pBotonRefresca);
    m_pBotonRefresca->PonArriba(m_pBotonVolver);
    // Volver is the cancel target.
    PonCancelar(m_pBotonVolver);
    return true;
}

// ---------------------------------------------------------------------------
// Values, opening, resources

void CMenuControles::MuestraValor(int i)
{
    // Every pointer and the index are checked, so this can run before the value boxes exist or
    // without preferences.
    if (i < 0 || i >= kNumControles || !m_apValores[i] || !g_pPreferencias) return;
    m_apValores[i]->PonTexto(g_pPreferencias->m_aControles[i].NombreVisible(), kFormato, kEscala, kEscala);
}

void CMenuControles::MuestraValores()
{
    for (int i = 0; i < kNumControles; ++i) MuestraValor(i);
}

void CMenuControles::CargaRecursos()
{
    // Values are refreshed only on the first load; a call while already loaded returns before the
    // base.
    if (RecursosCargados()) return;
    MuestraValores();
    CBaseMenu::CargaRecursos();
}

void CMenuControles::IniciaTransicion(bool bEntrada)
{
    // Controllers plugged in since the last look are found at each opening.
    if (bEntrada) {
        // Each opening rescans controllers and then rewrites every value before the base
        // transition runs.
        EnumeraMandos();
        MuestraValores();
    }
    CBaseMenu::IniciaTransicion(bEntrada);
}

void CMenuControles::PonEnfocado(bool bEnfocado)
{
    CBaseMenu::PonEnfocado(bEnfocado);
    // Focus goes to binding 0's button each time the screen gains focus.
    if (bEnfocado && m_apBotones[0]) EnfocaHijo(m_apBotones[0]);
}

// ---------------------------------------------------------------------------
// Capturing a binding

void CMenuControles::EmpiezaCaptura(int i)
{
    // Hides all thirteen buttons so that only the prompt Dibuja adds is seen. The buttons are used
    // unchecked, so creation must have succeeded first.
    m_iCaptura = i;
    for (CButo* p : m_apBotones) p->PonVisible(false);
    for (CButo* p : {m_pBotonVolver, m_pBotonAutoconfigura, m_pBotonRefresca}) p->PonVisible(false);
}

void CMenuControles::TerminaCaptura(const AsignacionControl& a)
{
    // The index is read before m_iCaptura is cleared further down.
    const int i = m_iCaptura;
    if (g_pPreferencias) g_pPreferencias->AsignaControl(i, a);
    MuestraValor(i);
    // Controllers are rescanned after each new binding.
    EnumeraMandos();
    m_iCaptura = kNingunaCaptura;
    for (CButo* p : m_apBotones) p->PonVisible(true);
    for (CButo* p : {m_pBotonVolver, m_pBotonAutoconfigura, m_pBotonRefresca}) p->PonVisible(true);
}

bool CMenuControles::TrataBotonRaton(int iRaton, int iEvento, float x, float y)
{
    // Outside a capture every input goes to the base menu. During a capture every input is
    // consumed and reported as handled, whether or not it binds.
    if (!Capturando()) return CBaseMenu::TrataBotonRaton(iRaton, iEvento, x, y);
    AsignacionControl a;
    // Button releases are consumed but leave the capture running.
    if (CapturaRaton(iRaton, iEvento, &a)) TerminaCaptura(a);
    return true;
}

bool CMenuControles::TrataTecla(int iTecla)
{
    if (!Capturando()) return CBaseMenu::TrataTecla(iTecla);
    AsignacionControl a;
    // Escape is consumed and the capture keeps waiting.
    if (CapturaTecla(iTecla, &a)) TerminaCaptura(a);
    return true;
}

bool CMenuControles::TrataEjeMando(CMando* pMando, int iEje, int iValor)
{
    if (!Capturando()) return CBaseMenu::TrataEjeMando(pMando, iEje, iValor);
    AsignacionControl a;
    // An axis event without a controller is consumed without binding.
    if (pMando && CapturaEje(pMando->Guid(), iEje, iValor, &a)) TerminaCaptura(a);
    return true;
}

bool CMenuControles::TrataBotonMando(CMando* pMando, int iBoton)
{
    if (!Capturando()) return CBaseMenu::TrataBotonMando(pMando, iBoton);
    AsignacionControl a;
    // A button event without a controller is consumed without binding.
    if (pMando && CapturaBotonMando(pMando->Guid(), iBoton, &a)) TerminaCaptura(a);
    return true;
}

// ---------------------------------------------------------------------------
// Events and update

void CMenuControles::AutoConfiguraMandos()
{
    // The preferences are the target of the auto-configuration, so nothing happens without them.
    if (!g_pPreferencias) return;
    const CMando* m1 = MandoConectado(0);
    const CMando* m2 = MandoConectado(1);
    // A missing controller passes null, so its group falls back to keys. With only one controller
    // connected, group 0 uses it and group 1 gets keys.
    AutoConfigura(m1 ? m1->Guid() : nullptr, m2 ? m2->Guid() : nullptr, g_pPreferencias->m_aControles);
    MuestraValores();
}

void CMenuControles::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    // While the box waits to be shown, every event is dropped, the base menu's included.
    if (m_iEstadoCaja == CAJA_POR_MOSTRAR) return;
    // Anything other than a press goes to the base menu unchanged.
    if (iTipo != EVENTO_PULSADO) {
        CBaseMenu::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
        return;
    }
    switch (iIdEmisor) {
    case ID_VOLVER:
        // Back saves the preferences before closing the screen.
        if (g_pPreferencias) g_pPreferencias->Guarda();
        Cierra(false);
        break;
    case ID_AUTOCONFIGURA:
        AutoConfiguraMandos();
        break;
    case ID_REFRESCA:
        EnumeraMandos();
        break;
    default:
        // Other ids start a capture only when they are a binding index from 0 to 9; any other id
        // is ignored.
        if (iIdEmisor >= 0 && iIdEmisor < kNumControles) EmpiezaCaptura(iIdEmisor);
        break;
    }
}

void CMenuControles::ActualizaCaja()
{
    // Steps the box once per update. A box waiting to be shown is added to the core's menus and
    // marked shown; a shown box has its answer polled.
    switch (m_iEstadoCaja) {
    case CAJA_POR_MOSTRAR:
        if (g_pAplicacion) g_pAplicacion->AnadeMenu(m_pCaja);
        m_iEstadoCaja = CAJA_MOSTRADA;
        break;
    case CAJA_MOSTRADA: {
        const int r = m_pCaja->m_iRespuesta;
        // -1 means no answer yet.
        if (r == -1) break;
        // The answer is cleared so each one is handled once.
        m_pCaja->m_iRespuesta = -1;
        if (r == kRespuestaSi) AutoConfiguraMandos();
        // Any other answer value is cleared but leaves the box shown.
        if (r == kRespuestaSi || r == kRespuestaNo) {
            if (g_pAplicacion) g_pAplicacion->QuitaMenu(m_pCaja);
            EnumeraMandos();
            m_iEstadoCaja = CAJA_INACTIVA;
        }
        break;
    }
    default:
        // The base menu's update runs only while the box is idle; while it is waiting or shown, it
        // is skipped.
        CBaseMenu::Actualiza();
        break;
    }
}

void CMenuControles::RevisaDisponibles()
{
    // A binding whose controller is missing is red, and the warning shows
    // until every such controller is found again.
    m_bAviso = false;
    if (!g_pPreferencias) return;
    for (int i = 0; i < kNumControles; ++i) {
        const bool bDisponible = g_pPreferencias->m_aControles[i].EstaDisponible();
        // Only value boxes that exist are recoloured, but missing ones still count towards the
        // warning.
        if (m_apValores[i]) {
            if (bDisponible)
                m_apValores[i]->PonColor(255, 255, 255);
            else
                m_apValores[i]->PonColor(255, 0, 0);
        }
        if (!bDisponible) m_bAviso = true;
    }
}

void CMenuControles::Actualiza()
{
    // The box is stepped before availability is checked.
    ActualizaCaja();
    RevisaDisponibles();
}

void CMenuControles::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    CBaseMenu::Dibuja(pHastaHijo, pDestino);
    if (!g_pSistema2D) return;
    // Overlay alpha follows the opening: a ProgresoApertura of 0.5 gives 127.5, cast down to 127.
    const int iAlfa = static_cast<int>(ProgresoApertura() * 255.0f);
    // The warning is drawn over the base menu whenever any binding is unavailable.
    if (m_bAviso && m_pTextoAviso)
        g_pSistema2D->DibuixaSpriteEX(pDestino, m_pTextoAviso, kAvisoX, kAvisoY, false, iAlfa, 0.0f, 1.0f, 1.0f);
    // During a capture the prompt text is drawn on top of its panel at the same corner.
    if (Capturando()) {
        if (m_pSPMPanel) DibujaPanelSPM(pDestino, m_pSPMPanel, kPanelX, kPanelY, kPanelAncho, kPanelAlto);
        if (m_pTextoCaptura)
            g_pSistema2D->DibuixaSpriteEX(pDestino, m_pTextoCaptura, kPanelX, kPanelY, false, iAlfa, 0.0f, 1.0f,
                                          1.0f);
    }
}
