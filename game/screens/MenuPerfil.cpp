#include "game/screens/MenuPerfil.h"

#include "engine/app/Aplicacion.h"
#include "engine/core/GestorComandes.h"
#include "engine/core/GestorFLIs.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/ui/QuadreGrafic.h"
#include "game/CatalogoJuego.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"
#include "platform/Paths.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

namespace texto = juego::texto;

// The four slots' centres, left to right and top to bottom.
constexpr float kRanuraX[NUM_PERFILES] = {255.0f, 768.0f, 255.0f, 768.0f};
constexpr float kRanuraY[NUM_PERFILES] = {325.0f, 325.0f, 515.0f, 515.0f};
// A slot's buttons around its centre: the name above, and below it either
// the new button or the reset and delete pair, one narrow button each side
// of the centre with a little room between them.
constexpr float kNombreDY = -30.0f;
constexpr float kBotonesDY = 50.0f;
constexpr float kLadoDX = 85.0f;
// The frame (512 x 256) rests with its centre on the slot's and slides in
// from the side it is on.
constexpr float kMarcoMitadAncho = 256.0f, kMarcoMitadAlto = 128.0f;
constexpr float kMarcoFueraBase = 768.0f;
// The frame's panel: texels [29, 483) x [40, 214) of the picture are wholly
// opaque. Two texels in from that, a pixel's filtered sample reads none
// outside it.
constexpr float kMarcoAncho = 512.0f, kMarcoAlto = 256.0f;
constexpr float kPanelX0 = 31.0f, kPanelY0 = 42.0f, kPanelX1 = 481.0f, kPanelY1 = 212.0f;
// The two buttons of the bottom bar.
constexpr float kPresentacionX = 341.0f, kSalirX = 682.0f, kBarraY = 740.0f;

constexpr int kFlagsNombre = CBotonTazmo::SIN_MARCO;
// Reset and delete are captioned with words in every language: a narrow
// framed button holds the longest of them.
constexpr int kFlagsPequeno = CBotonTazmo::ESTRECHO;

constexpr int kCajaTexto = CMsgBoxTazmo::AJUSTA_TEXTO;
constexpr int kCajaNombre = CMsgBoxTazmo::AJUSTA_TEXTO | CMsgBoxTazmo::CON_ENTRADA;
// Deleting and resetting a profile cannot be undone: Return cancels.
constexpr int kCajaDestructiva = CMsgBoxTazmo::AJUSTA_TEXTO | CMsgBoxTazmo::CANCELAR_POR_DEFECTO;

// Every box of the dialogue, by type.
const CMenuPerfil::FilaMensaje kMensajes[] = {
    {CMenuPerfil::ESTADO_NOMBRE, juego::widget::PERFIL_CAJA3, texto::PE10, 2, {texto::ACEP, texto::CANC}, false, kCajaNombre},
    {CMenuPerfil::ESTADO_SIN_NOMBRE, juego::widget::PERFIL_CAJA8, texto::PE11, 1, {texto::ACEP}, false, kCajaTexto},
    {CMenuPerfil::ESTADO_CREADO, juego::widget::PERFIL_CAJA4, texto::PE21, 1, {texto::ACEP}, false, kCajaTexto},
    {CMenuPerfil::ESTADO_NUEVO_NO_GUARDADO, juego::widget::PERFIL_CAJA7,
     texto::PE22, 3, {texto::RETR, texto::CANC, texto::AYUD}, true, kCajaTexto},
    {CMenuPerfil::ESTADO_NUEVO_SIN_GUARDAR, juego::widget::PERFIL_CAJA5, texto::PE24, 1, {texto::ACEP}, true, kCajaTexto},
    {CMenuPerfil::ESTADO_NUEVO_AYUDA, juego::widget::PERFIL_CAJA6, texto::PE23, 1, {texto::ACEP}, true, kCajaTexto},
    {CMenuPerfil::ESTADO_GUARDANDO, juego::widget::PERFIL_CAJA9, texto::PE20, 0, {}, false, kCajaTexto},
    {CMenuPerfil::ESTADO_GUARDADO, juego::widget::PERFIL_CAJA10, texto::PE21, 1, {texto::ACEP}, false, kCajaTexto},
    {CMenuPerfil::ESTADO_NO_GUARDADO, juego::widget::PERFIL_CAJA11,
     texto::PE22, 3, {texto::RETR, texto::CANC, texto::AYUD}, true, kCajaTexto},
    {CMenuPerfil::ESTADO_SIN_GUARDAR, juego::widget::PERFIL_CAJA12, texto::PE24, 1, {texto::ACEP}, false, kCajaTexto},
    {CMenuPerfil::ESTADO_AYUDA, juego::widget::PERFIL_CAJA13, texto::PE23, 1, {texto::ACEP}, false, kCajaTexto},
    {CMenuPerfil::ESTADO_ELECCION_NO_GUARDADO, juego::widget::PERFIL_CAJA14,
     texto::PE22, 2, {texto::RETR, texto::CANC}, true, kCajaTexto},
    {CMenuPerfil::ESTADO_CONFIRMA_BORRAR, juego::widget::PERFIL_CAJA15,
     texto::PE35, 2, {texto::ACEP, texto::CANC}, true, kCajaDestructiva},
    {CMenuPerfil::ESTADO_CONFIRMA_REINICIAR, juego::widget::PERFIL_CAJA16,
     texto::PE36, 2, {texto::ACEP, texto::CANC}, true, kCajaDestructiva},
    {CMenuPerfil::ESTADO_REINICIADO, juego::widget::PERFIL_CAJA18, texto::PE38, 1, {texto::ACEP}, true, kCajaTexto},
    {CMenuPerfil::ESTADO_NO_REINICIADO, juego::widget::PERFIL_CAJA19, texto::PE39, 1, {texto::ACEP}, true, kCajaTexto},
    {CMenuPerfil::ESTADO_BORRADO, juego::widget::PERFIL_CAJA20, texto::PE40, 1, {texto::ACEP}, true, kCajaTexto},
    {CMenuPerfil::ESTADO_NO_BORRADO, juego::widget::PERFIL_CAJA21, texto::PE41, 1, {texto::ACEP}, true, kCajaTexto},
};

// A slot's four buttons, placed round the slot's centre: x and y are
// offsets, the id is the first slot's, the name the prefix of the slot's number.
const tazmo::FilaBoton kBotonesRanura[] = {
    {.x = 0.0f, .y = kNombreDY, .iId = CMenuPerfil::ID_NOMBRE, .szNombre = juego::widget::PERFIL_NOMBRE,
     .iFlags = kFlagsNombre},
    {.x = -kLadoDX, .y = kBotonesDY, .iId = CMenuPerfil::ID_REINICIAR, .szNombre = juego::widget::PERFIL_REINICIAR,
     .iFlags = kFlagsPequeno, .szTextoBloqueado = nullptr, .szAyuda = texto::PE90},
    {.x = kLadoDX, .y = kBotonesDY, .iId = CMenuPerfil::ID_BORRAR, .szNombre = juego::widget::PERFIL_BORRAR,
     .iFlags = kFlagsPequeno, .szTextoBloqueado = nullptr, .szAyuda = texto::PE91},
    {0.0f, kBotonesDY, texto::PE12, CMenuPerfil::ID_NUEVO, juego::widget::PERFIL_NUEVO},
};

// The two buttons of the bottom bar.
const tazmo::FilaBoton kBotonesBarra[] = {
    {kPresentacionX, kBarraY, texto::PE80, CMenuPerfil::ID_PRESENTACION, juego::widget::PERFIL_PRESENTACION},
    {kSalirX, kBarraY, texto::SALR, CMenuPerfil::ID_SALIR, juego::widget::PERFIL_SALIR},
};

bool EnRango(int iId, int iBase) { return iId >= iBase && iId < iBase + NUM_PERFILES; }

} // namespace

const CMenuPerfil::FilaMensaje* CMenuPerfil::FilaDeTipo(int iTipo)
{
    for (const FilaMensaje& f : kMensajes)
        if (f.iTipo == iTipo) return &f;
    return nullptr;
}

bool CMenuPerfil::TieneCaja(int iTipo, int iModo)
{
    // The quiet save says nothing while it saves.
    if (iTipo == ESTADO_GUARDANDO && iModo == MODO_GUARDA) return false;
    return FilaDeTipo(iTipo) != nullptr;
}

void CMenuPerfil::VaciaPropios()
{
    m_iEstado = ESTADO_NINGUNO;
    m_iModo = MODO_INACTIVO;
    m_iAccion = ACCION_NINGUNA;
    m_bSinGuardar = 0;
    m_bSiguienteListo = 0;
    m_bAnteriorQuitado = 1;
    m_bDialogoTerminado = 0;
    m_iDeslizamiento = 0;
    m_iPerfilActual = 0;
    m_sNombre.clear();
}

void CMenuPerfil::GuardaAlSalir()
{
    RegistroPerfil* p = PerfilActual();
    if (p && p->m_bModificado && p->m_szNombre[0] && p->Guarda()) m_bSinGuardar = 0;
}

void CMenuPerfil::SueltaPropios()
{
    if (m_bIniciadoPerfil) GuardaAlSalir();
    if (PerfilesJuego() == this) RegistraPerfilesJuego(nullptr);
    m_bIniciadoPerfil = false;
}

bool CMenuPerfil::Crea()
{
    return CBaseMenu::Crea("MenuPerfil", juego::paquete::TITULO_MENU_PERFIL, nullptr, juego::musica::RAN_MENUS,
                           juego::paquete::ICONOS_PERFILES, true, true, true);
}

bool CMenuPerfil::CreaPropios()
{
    CBotonTazmo** aapBotones[] = {m_apNombre, m_apReiniciar, m_apBorrar, m_apNuevo};
    for (int i = 0; i < NUM_PERFILES; ++i) {
        const float x = kRanuraX[i], y = kRanuraY[i];
        if (!NuevoPropio(m_apMarcos[i]) ||
            !m_apMarcos[i]->IniciaImagenMovil(false, 2.0f * x - kMarcoFueraBase, y - kMarcoMitadAlto,
                                              x - kMarcoMitadAncho, y - kMarcoMitadAlto, kPasosDeslizamiento,
                                              juego::imagen::MARCO_PERFIL, false))
            return false;
        for (size_t k = 0; k < std::size(kBotonesRanura); ++k) {
            char szNombre[64];
            std::snprintf(szNombre, sizeof szNombre, "%s%d", kBotonesRanura[k].szNombre, i);
            tazmo::FilaBoton f = kBotonesRanura[k];
            f.x += x;
            f.y += y;
            f.iId += i;
            f.szNombre = szNombre;
            if (!CreaBoton(aapBotones[k][i], f, false)) return false;
        }
    }
    CBotonTazmo** apBarra[] = {&m_pBotonPresentacion, &m_pBotonSalir};
    for (size_t k = 0; k < std::size(kBotonesBarra); ++k)
        if (!CreaBoton(*apBarra[k], kBotonesBarra[k], false)) return false;
    if (!NuevoPropio(m_pMensaje) || !NuevoPropio(m_pMensajeSiguiente)) return false;
    AnadeHijo(false, m_pBotonPresentacion, false, false);
    AnadeHijo(false, m_pBotonSalir, false, false);
    m_pBotonPresentacion->PonDerecha(m_pBotonSalir);
    m_pBotonSalir->PonIzquierda(m_pBotonPresentacion);
    m_bIniciadoPerfil = true;
    RegistraPerfilesJuego(this);
    CargaTodos();
    return true;
}

std::string CMenuPerfil::NombreDeEntrada(const char* szEscrito)
{
    std::string s = szEscrito ? szEscrito : "";
    // The save file cannot carry a double quote: it becomes a single one.
    for (char& c : s)
        if (c == '"') c = '\'';
    // Spaces round the name are no part of it; only spaces is no name.
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    const size_t b = s.find_last_not_of(" \t");
    s = s.substr(a, b - a + 1);
    // The record keeps 31 characters.
    if (s.size() > LONGITUD_NOMBRE - 1) s.resize(LONGITUD_NOMBRE - 1);
    return s;
}

// ---------------------------------------------------------------------------
// The slots

bool CMenuPerfil::CargaRanura(int i) { return CPerfiles::CargaRanura(i); }

void CMenuPerfil::CargaTodos()
{
    CPerfiles::CargaTodos();
    ActualizaEtiquetas();
}

int CMenuPerfil::GuardaPerfilActual()
{
    RegistroPerfil* p = PerfilActual();
    // Nothing to save is nothing lost.
    if (!p) return 0;
    if (!p->Guarda()) return 1;
    m_bSinGuardar = 0;
    return 0;
}

int CMenuPerfil::ReiniciaPerfilActual()
{
    RegistroPerfil* p = PerfilActual();
    if (!p) return 1;
    const std::string sNombre = p->m_szNombre;
    const std::string sRuta = RutaRanura(m_iPerfilActual);
    if (!p->Carga(sRuta.c_str(), true)) return 1;
    p->CambiaNombre(sNombre.c_str());
    ActualizaEtiquetas();
    return 0;
}

int CMenuPerfil::CreaPerfil(const char* szNombre, bool bSinGuardar)
{
    RegistroPerfil* p = PerfilActual();
    if (!p) return 1;
    CargaRanura(m_iPerfilActual);
    p->CambiaNombre(szNombre ? szNombre : "");
    m_bSinGuardar = bSinGuardar ? 1 : 0;
    int iResultado = 1;
    if (!bSinGuardar) iResultado = GuardaPerfilActual();
    ActualizaEtiquetas();
    return iResultado;
}

int CMenuPerfil::BorraPerfil(int i)
{
    if (i < 0 || i >= NUM_PERFILES) return 2;
    const std::string sRuta = RutaRanura(i);
    // A slot without a file (a profile kept unsaved) is as good as deleted.
    if (sRuta.empty() || !plat::RemoveFile(plat::ResolvePath(sRuta))) return 2;
    // Nothing of the profile stays behind: a save cut short left its
    // temporary file beside it.
    CGestorComandes::BorraTemporal(sRuta.c_str());
    // Only this slot: another slot's profile may be kept unsaved in memory.
    CargaRanura(i);
    if (i == m_iPerfilActual) m_bSinGuardar = 0;
    ActualizaEtiquetas();
    return 0;
}

void CMenuPerfil::Adjunta(CMenuObj* p)
{
    if (p && p->Padre() != this) AnadeHijo(false, p, false, false);
}

void CMenuPerfil::Suelta(CMenuObj* p)
{
    if (p && p->Padre() == this) QuitaHijo(false, p);
}

void CMenuPerfil::ActualizaEtiquetas()
{
    if (!m_bIniciadoPerfil) return;
    const bool bVisibles = m_iModo == MODO_ELECCION;
    for (int i = 0; i < NUM_PERFILES; ++i) {
        if (!m_apNombre[i]) continue;
        m_apReiniciar[i]->CambiaTextos(CodigoFLI(texto::BLOQ), CodigoFLI(texto::PE50));
        m_apBorrar[i]->CambiaTextos(CodigoFLI(texto::BLOQ), CodigoFLI(texto::PE51));
        if (bVisibles && m_apMarcos[i]->Padre() != this) AnadeHijo(false, m_apMarcos[i], false, true);
        const RegistroPerfil& perfil = m_aPerfiles[i];
        if (perfil.m_szNombre[0]) {
            const char* szEtiqueta = g_GestorFLIs.GetTexto(CodigoFLI(texto::PE92), -1);
            char szTexto[128];
            std::snprintf(szTexto, sizeof szTexto, "%s\n%s", szEtiqueta ? szEtiqueta : "", perfil.m_szNombre);
            m_apNombre[i]->PonTexto(szTexto);
            if (bVisibles) {
                Adjunta(m_apNombre[i]);
                Adjunta(m_apReiniciar[i]);
                Adjunta(m_apBorrar[i]);
            }
            Suelta(m_apNuevo[i]);
        } else {
            m_apNombre[i]->CambiaTextos(CodigoFLI(texto::BLOQ), CodigoFLI(texto::PE70));
            Suelta(m_apNombre[i]);
            Suelta(m_apReiniciar[i]);
            Suelta(m_apBorrar[i]);
            if (bVisibles) Adjunta(m_apNuevo[i]);
        }
    }
    if (g_pSistema2D && g_pSistema2D->EstaIniciat()) g_pSistema2D->CarregaBitmapsEnUs();
}

void CMenuPerfil::QuitaBotones()
{
    for (int i = 0; i < NUM_PERFILES; ++i) {
        Suelta(m_apMarcos[i]);
        Suelta(m_apNombre[i]);
        Suelta(m_apReiniciar[i]);
        Suelta(m_apBorrar[i]);
        Suelta(m_apNuevo[i]);
    }
    Suelta(m_pMensaje);
    Suelta(m_pMensajeSiguiente);
    m_bSiguienteListo = 0;
}

void CMenuPerfil::CambiaModo(int iModo)
{
    if (iModo < MODO_GUARDA || iModo > MODO_INACTIVO) return;
    m_iModo = iModo;
    m_iEstado = ESTADO_INICIO;
    m_bDialogoTerminado = 0;
    if (iModo == MODO_GUARDA || iModo == MODO_GUARDA_AVISANDO)
        QuitaBotones();
    else if (iModo == MODO_ELECCION)
        ActualizaEtiquetas();
}

// ---------------------------------------------------------------------------
// The boxes

void CMenuPerfil::AbreMensaje(int iTipo)
{
    if (TieneCaja(iTipo, m_iModo)) {
        const FilaMensaje& f = *FilaDeTipo(iTipo);
        // The name box can be cancelled only where there is something to
        // go back to.
        int nBotones = f.nBotones;
        if (iTipo == ESTADO_NOMBRE && m_iModo != MODO_ELECCION) nBotones = 1;
        BotonMensaje aBotones[3];
        for (int k = 0; k < nBotones; ++k) {
            aBotones[k].idTexto = CodigoFLI(f.aszBotones[k]);
            aBotones[k].bCancelar = f.aszBotones[k] == texto::CANC || nBotones == 1;
        }
        // Enter in the name line accepts it.
        if (iTipo == ESTADO_NOMBRE) aBotones[0].bRespuestaEntrada = true;
        const bool bPropio =
            iTipo == ESTADO_NOMBRE || iTipo == ESTADO_NUEVO_SIN_GUARDAR || iTipo == ESTADO_GUARDANDO;
        const int iId = bPropio ? ID_MENSAJE : ID_MENSAJE_OTRO;
        m_iEstado = iTipo;
        if (m_pMensajeSiguiente && m_pMensajeSiguiente->Padre() != this &&
            m_pMensajeSiguiente->Inicia(f.bGrande, nullptr, CodigoFLI(f.szTexto), nBotones, aBotones, f.iFlags, iId,
                                        f.szNombre)) {
            m_pMensajeSiguiente->m_iResultado = -1;
            m_bSiguienteListo = 1;
            return;
        }
        // A box that cannot be shown ends the dialogue rather than wait
        // for an answer that never comes.
        Termina();
        return;
    }
    switch (iTipo) {
    case ESTADO_A_ESPERA: AbreMensaje(ESTADO_ESPERA); return;
    case ESTADO_FIN:
    case ESTADO_TERMINADO: Termina(); return;
    default: m_iEstado = iTipo; return;
    }
}

void CMenuPerfil::CierraMensaje()
{
    if (m_pMensaje && m_pMensaje->Padre() == this) {
        QuitaHijo(false, m_pMensaje);
        m_bAnteriorQuitado = 0;
    }
}

void CMenuPerfil::NotificaHijoQuitado(CMenuObj* pHijo)
{
    if (pHijo == m_pMensaje) m_bAnteriorQuitado = 1;
    CBaseMenu::NotificaHijoQuitado(pHijo);
}

int CMenuPerfil::TomaRespuesta()
{
    if (!m_pMensaje || m_pMensaje->Padre() != this || m_pMensaje->m_iResultado == -1) return -1;
    const int i = m_pMensaje->m_iResultado;
    m_pMensaje->m_iResultado = -1;
    return i;
}

void CMenuPerfil::Termina() { m_bDialogoTerminado = 1; }

// ---------------------------------------------------------------------------
// The dialogue

namespace {

using P = CMenuPerfil;
constexpr uint8_t kGuarda = 1u << P::MODO_GUARDA;
constexpr uint8_t kAvisando = 1u << P::MODO_GUARDA_AVISANDO;
constexpr uint8_t kGuardas = kGuarda | kAvisando;
constexpr uint8_t kEleccion = 1u << P::MODO_ELECCION;
constexpr int kTodas = P::kCualquiera;
constexpr P::EstadoDialogo kNada = P::ESTADO_NINGUNO;

// The whole dialogue. The saves: an announced one says so when it is done;
// a failed one offers retry, keeping it unsaved, or help. The chooser: an
// unsaved current profile is saved first, then it waits for a slot's
// button; deleting and resetting ask first and say how it went; a new
// profile asks its name and says whether it was saved.
const P::Transicion kTransiciones[] = {
    // The saves
    {kGuardas, P::ESTADO_INICIO, P::ENTRADA_NINGUNA, kTodas, P::PASO_NINGUNO, P::ESTADO_GUARDANDO, kNada, kNada, true},
    {kAvisando, P::ESTADO_GUARDANDO, P::ENTRADA_NINGUNA, kTodas, P::PASO_GUARDA, P::ESTADO_GUARDADO,
     P::ESTADO_NO_GUARDADO, kNada, true},
    {kGuarda, P::ESTADO_GUARDANDO, P::ENTRADA_NINGUNA, kTodas, P::PASO_GUARDA, P::ESTADO_FIN, P::ESTADO_NO_GUARDADO,
     kNada, true},
    {kGuardas, P::ESTADO_GUARDADO, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_FIN, kNada, kNada, true},
    {kGuardas, P::ESTADO_SIN_GUARDAR, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_FIN, kNada, kNada,
     true},
    {kGuardas, P::ESTADO_NO_GUARDADO, P::ENTRADA_RESPUESTA, P::RESPUESTA_RETR, P::PASO_NINGUNO, P::ESTADO_GUARDANDO,
     kNada, kNada, true},
    {kGuardas, P::ESTADO_NO_GUARDADO, P::ENTRADA_RESPUESTA, P::RESPUESTA_CANC_RETR, P::PASO_MARCA_SIN_GUARDAR,
     P::ESTADO_SIN_GUARDAR, kNada, kNada, true},
    {kGuardas, P::ESTADO_NO_GUARDADO, P::ENTRADA_RESPUESTA, P::RESPUESTA_AYUD, P::PASO_NINGUNO, P::ESTADO_AYUDA,
     kNada, kNada, true},
    {kGuardas, P::ESTADO_AYUDA, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_NO_GUARDADO, kNada, kNada,
     true},

    // The chooser: the unsaved profile first, then the slots' buttons
    {kEleccion, P::ESTADO_INICIO, P::ENTRADA_NINGUNA, kTodas, P::PASO_TODO_GUARDADO, P::ESTADO_ESPERA,
     P::ESTADO_GUARDA, kNada, false},
    {kEleccion, P::ESTADO_GUARDA, P::ENTRADA_NINGUNA, kTodas, P::PASO_GUARDA, P::ESTADO_ESPERA,
     P::ESTADO_ELECCION_NO_GUARDADO, kNada, false},
    {kEleccion, P::ESTADO_ELECCION_NO_GUARDADO, P::ENTRADA_RESPUESTA, P::RESPUESTA_RETR, P::PASO_NINGUNO,
     P::ESTADO_ESPERA, kNada, kNada, true},
    {kEleccion, P::ESTADO_ELECCION_NO_GUARDADO, P::ENTRADA_RESPUESTA, P::RESPUESTA_CANC_RETR, P::PASO_NINGUNO,
     P::ESTADO_FIN, kNada, kNada, true},
    {kEleccion, P::ESTADO_ESPERA, P::ENTRADA_ACCION, P::ACCION_BORRAR, P::PASO_NINGUNO, P::ESTADO_CONFIRMA_BORRAR,
     kNada, kNada, false},
    {kEleccion, P::ESTADO_ESPERA, P::ENTRADA_ACCION, P::ACCION_REINICIAR, P::PASO_NINGUNO,
     P::ESTADO_CONFIRMA_REINICIAR, kNada, kNada, false},
    {kEleccion, P::ESTADO_ESPERA, P::ENTRADA_ACCION, P::ACCION_ELEGIR, P::PASO_NINGUNO, P::ESTADO_FIN, kNada, kNada,
     false},

    // Deleting and resetting
    {kEleccion, P::ESTADO_CONFIRMA_BORRAR, P::ENTRADA_RESPUESTA, P::RESPUESTA_ACEP, P::PASO_BORRA, P::ESTADO_BORRADO,
     P::ESTADO_NO_BORRADO, kNada, true},
    {kEleccion, P::ESTADO_CONFIRMA_BORRAR, P::ENTRADA_RESPUESTA, P::RESPUESTA_CANC, P::PASO_NINGUNO, P::ESTADO_ESPERA,
     kNada, kNada, true},
    {kEleccion, P::ESTADO_CONFIRMA_REINICIAR, P::ENTRADA_RESPUESTA, P::RESPUESTA_ACEP, P::PASO_REINICIA,
     P::ESTADO_REINICIADO, P::ESTADO_ELECCION_NO_GUARDADO, P::ESTADO_NO_REINICIADO, true},
    {kEleccion, P::ESTADO_CONFIRMA_REINICIAR, P::ENTRADA_RESPUESTA, P::RESPUESTA_CANC, P::PASO_NINGUNO,
     P::ESTADO_ESPERA, kNada, kNada, true},
    {kEleccion, P::ESTADO_REINICIADO, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_ESPERA, kNada, kNada,
     true},
    {kEleccion, P::ESTADO_NO_REINICIADO, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_ESPERA, kNada,
     kNada, true},
    {kEleccion, P::ESTADO_BORRADO, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_ESPERA, kNada, kNada,
     true},
    {kEleccion, P::ESTADO_NO_BORRADO, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_ESPERA, kNada, kNada,
     true},

    // A new profile
    {kEleccion, P::ESTADO_NOMBRE, P::ENTRADA_RESPUESTA, P::RESPUESTA_ACEP, P::PASO_CREA, P::ESTADO_CREADO,
     P::ESTADO_NUEVO_NO_GUARDADO, P::ESTADO_SIN_NOMBRE, true},
    {kEleccion, P::ESTADO_NOMBRE, P::ENTRADA_RESPUESTA, P::RESPUESTA_CANC, P::PASO_NINGUNO, P::ESTADO_ESPERA, kNada,
     kNada, true},
    {kEleccion, P::ESTADO_SIN_NOMBRE, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_NOMBRE, kNada, kNada,
     true},
    {kEleccion, P::ESTADO_CREADO, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_FIN, kNada, kNada, true},
    {kEleccion, P::ESTADO_NUEVO_NO_GUARDADO, P::ENTRADA_RESPUESTA, P::RESPUESTA_RETR, P::PASO_NINGUNO,
     P::ESTADO_NOMBRE, kNada, kNada, true},
    {kEleccion, P::ESTADO_NUEVO_NO_GUARDADO, P::ENTRADA_RESPUESTA, P::RESPUESTA_CANC_RETR, P::PASO_CREA_SIN_GUARDAR,
     P::ESTADO_NUEVO_SIN_GUARDAR, kNada, kNada, true},
    {kEleccion, P::ESTADO_NUEVO_NO_GUARDADO, P::ENTRADA_RESPUESTA, P::RESPUESTA_AYUD, P::PASO_NINGUNO,
     P::ESTADO_NUEVO_AYUDA, kNada, kNada, true},
    {kEleccion, P::ESTADO_NUEVO_SIN_GUARDAR, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_ESPERA, kNada,
     kNada, true},
    {kEleccion, P::ESTADO_NUEVO_AYUDA, P::ENTRADA_RESPUESTA, kTodas, P::PASO_NINGUNO, P::ESTADO_NUEVO_NO_GUARDADO,
     kNada, kNada, true},
};

} // namespace

const CMenuPerfil::Transicion* CMenuPerfil::Transiciones(size_t* pn)
{
    *pn = std::size(kTransiciones);
    return kTransiciones;
}

bool CMenuPerfil::EntradaDe(int iModo, int iEstado, Entrada* pEntrada)
{
    if (iModo < 0 || iModo >= 8) return false;
    for (const Transicion& t : kTransiciones)
        if ((t.iModos & (1u << iModo)) && t.eDesde == iEstado) {
            *pEntrada = t.entrada;
            return true;
        }
    return false;
}

const CMenuPerfil::Transicion* CMenuPerfil::BuscaTransicion(int iModo, int iEstado, int iValor)
{
    if (iModo < 0 || iModo >= 8) return nullptr;
    for (const Transicion& t : kTransiciones)
        if ((t.iModos & (1u << iModo)) && t.eDesde == iEstado && (t.iValor == kCualquiera || t.iValor == iValor))
            return &t;
    return nullptr;
}

int CMenuPerfil::HazPaso(Paso paso)
{
    switch (paso) {
    case PASO_NINGUNO: return 0;
    case PASO_GUARDA: return GuardaPerfilActual() == 0 ? 0 : 1;
    case PASO_TODO_GUARDADO: return m_bSinGuardar ? 1 : 0;
    case PASO_MARCA_SIN_GUARDAR: m_bSinGuardar = 1; return 0;
    case PASO_BORRA: return BorraPerfil(m_iPerfilActual) == 0 ? 0 : 1;
    case PASO_REINICIA:
        if (ReiniciaPerfilActual() != 0) return 2;
        return GuardaPerfilActual() == 0 ? 0 : 1;
    case PASO_CREA:
        m_sNombre = NombreDeEntrada(m_pMensaje ? m_pMensaje->TextoEntrada() : "");
        if (m_sNombre.empty()) return 2;
        return CreaPerfil(m_sNombre.c_str(), false) == 0 ? 0 : 1;
    case PASO_CREA_SIN_GUARDAR: CreaPerfil(m_sNombre.c_str(), true); return 0;
    }
    return 0;
}

void CMenuPerfil::PasoDialogo()
{
    Entrada entrada = ENTRADA_NINGUNA;
    if (!EntradaDe(m_iModo, m_iEstado, &entrada)) {
        // An answer no state of the chooser takes closes its box and ends
        // the dialogue.
        if (m_iModo == MODO_ELECCION && TomaRespuesta() != -1) {
            CierraMensaje();
            Termina();
        }
        return;
    }
    int iValor = kCualquiera;
    if (entrada == ENTRADA_RESPUESTA) {
        iValor = TomaRespuesta();
        if (iValor == -1) return;
    } else if (entrada == ENTRADA_ACCION) {
        iValor = m_iAccion;
        m_iAccion = ACCION_NINGUNA;
    }
    const Transicion* t = BuscaTransicion(m_iModo, m_iEstado, iValor);
    if (!t) return;
    const int iResultado = HazPaso(t->paso);
    if (t->bCierra) CierraMensaje();
    AbreMensaje(iResultado == 0 ? t->eBien : iResultado == 1 ? t->eMal : t->eOtro);
}

// ---------------------------------------------------------------------------
// The screen

void CMenuPerfil::Actualiza()
{
    if (m_iModo == MODO_ELECCION && m_iDeslizamiento != 0) m_iDeslizamiento += m_iDeslizamiento > 0 ? -1 : 1;
    if (m_bIniciadoPerfil && !EnTransicion()) {
        if (m_bSiguienteListo) {
            if (m_bAnteriorQuitado) {
                CMsgBoxTazmo* p = m_pMensaje;
                m_pMensaje = m_pMensajeSiguiente;
                m_pMensajeSiguiente = p;
                m_bSiguienteListo = 0;
                m_pMensaje->m_iResultado = -1;
                AnadeHijo(true, m_pMensaje, true, false);
            }
        } else if (m_bDialogoTerminado) {
            m_bDialogoTerminado = 0;
            if (m_iModo == MODO_GUARDA || m_iModo == MODO_GUARDA_AVISANDO) {
                m_iModo = MODO_INACTIVO;
                m_iEstado = ESTADO_TERMINADO;
                Cierra(false);
            } else if (m_iModo == MODO_ELECCION && Navegacion()) {
                Navegacion()->CambiaMenu(IdPantalla::PRINCIPAL);
            }
        } else if (m_iModo == MODO_GUARDA || m_iModo == MODO_GUARDA_AVISANDO || m_iModo == MODO_ELECCION) {
            PasoDialogo();
        }
    }
    CargaAplazados();
    CBaseMenu::Actualiza();
}

void CMenuPerfil::PonEnfocado(bool bEnfocado)
{
    EnfocaHijo(nullptr);
    CBaseMenu::PonEnfocado(bEnfocado);
}

bool CMenuPerfil::EsExclusivo()
{
    // Only the chooser is a screen of its own: a quiet save sits over the
    // screen that asked for it, and its removal (in the idle mode) must not
    // reopen that screen.
    return m_iModo == MODO_ELECCION;
}

bool CMenuPerfil::EnTransicion()
{
    // A quiet save that is done shows nothing: it leaves at once and never
    // holds up the screen it sat on.
    if (m_iModo == MODO_INACTIVO) return false;
    return m_iDeslizamiento != 0 || CBaseMenu::EnTransicion();
}

void CMenuPerfil::IniciaTransicion(bool bEntrada)
{
    if (m_iModo == MODO_ELECCION) {
        m_iDeslizamiento = bEntrada ? kPasosDeslizamiento : -kPasosDeslizamiento;
        CBaseMenu::IniciaTransicion(bEntrada);
        return;
    }
    // A save over another screen leaves that screen's music playing.
    char szMusica[kLongitudMusica];
    std::snprintf(szMusica, sizeof szMusica, "%s", m_szRanuraMusica);
    m_szRanuraMusica[0] = '\0';
    CBaseMenu::IniciaTransicion(bEntrada);
    std::snprintf(m_szRanuraMusica, sizeof m_szRanuraMusica, "%s", szMusica);
}

void CMenuPerfil::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    if (iTipo == EVENTO_PULSADO) {
        // The two bar buttons are there in every mode but act only where
        // they are seen: a click during a quiet save never quits.
        if (iIdEmisor == ID_SALIR && m_iModo == MODO_ELECCION) {
            CMenuObj::EnviaEvento(EVENTO_SALIR, 0, nullptr, iIdEmisor);
            return;
        }
        if (iIdEmisor == ID_PRESENTACION && m_iModo == MODO_ELECCION) {
            if (CNavegacion* n = Navegacion()) n->CambiaMenu(IdPantalla::PRESENTACION);
            return;
        }
        struct {
            int iBase, iAccion;
        } const kAcciones[] = {{ID_NOMBRE, ACCION_ELEGIR}, {ID_REINICIAR, ACCION_REINICIAR}, {ID_BORRAR, ACCION_BORRAR}};
        for (const auto& a : kAcciones)
            if (EnRango(iIdEmisor, a.iBase)) {
                m_iPerfilActual = iIdEmisor - a.iBase;
                m_iAccion = a.iAccion;
                return;
            }
        if (EnRango(iIdEmisor, ID_NUEVO)) {
            m_iPerfilActual = iIdEmisor - ID_NUEVO;
            m_iAccion = ACCION_NINGUNA;
            CierraMensaje();
            AbreMensaje(ESTADO_NOMBRE);
            return;
        }
    }
    // The boxes' answers are read from the boxes; nothing of the dialogue
    // goes further up.
    if (iTipo == EVENTO_RESPUESTA_MENSAJE) return;
    CMenuObj::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
}

void CMenuPerfil::CargaRecursos()
{
    if (RecursosCargados()) return;
    if (!SeDibuja()) {
        m_bRecursosAplazados = true;
        return;
    }
    m_bRecursosAplazados = false;
    CBaseMenu::CargaRecursos();
}

void CMenuPerfil::DescargaRecursos()
{
    m_bRecursosAplazados = false;
    CBaseMenu::DescargaRecursos();
}

void CMenuPerfil::CargaAplazados()
{
    if (!m_bRecursosAplazados || !SeDibuja()) return;
    CargaRecursos();
    if (g_pSistema2D && g_pSistema2D->EstaIniciat()) g_pSistema2D->CarregaBitmapsEnUs();
}

void CMenuPerfil::DibujaAntes(Sprite*) { CargaAplazados(); }

bool CMenuPerfil::SeDibuja()
{
    if (m_iModo == MODO_GUARDA_AVISANDO || m_iModo == MODO_ELECCION) return true;
    return m_iModo == MODO_GUARDA &&
           (m_iEstado == ESTADO_NO_GUARDADO || m_iEstado == ESTADO_SIN_GUARDAR || m_iEstado == ESTADO_AYUDA);
}

// A frame hides what lies under its panel when it is drawn at rest, whole,
// unscaled and unturned, at full alpha with the ordinary blend: the sprite
// drawing of CQuadreGrafic.
int CMenuPerfil::CubiertoPorHijos(float* a, int nMax)
{
    int n = 0;
    for (int i = 0; i < NUM_PERFILES && n < nMax; ++i) {
        CQuadreGrafic* m = m_apMarcos[i];
        if (!m || m->Padre() != this || !m->m_pImagen || m->m_pSPM || m->Contador() != -1) continue;
        if (!m->EsVisible()) continue;
        const Sprite* s = m->m_pImagen;
        if (!g_pSistema2D || !g_pSistema2D->PotDibuixar(s, 0, nullptr) ||
            s->m_pBitmap == g_pSistema2D->GetPlaceholder())
            continue;
        if (s->m_fX != 0.0f || s->m_fY != 0.0f || s->m_fAmplada != kMarcoAncho || s->m_fAlcada != kMarcoAlto)
            continue;
        bool bOpaco = true;
        for (const ColorARGB& c : s->m_aColors) bOpaco = bOpaco && c.a == 255;
        if (!bOpaco) continue;
        float x = 0.0f, y = 0.0f;
        m->PuntoDibujo(&x, &y);
        x -= s->m_fHotspotX;
        y -= s->m_fHotspotY;
        const float r[4] = {x + kPanelX0, y + kPanelY0, x + kPanelX1, y + kPanelY1};
        std::copy(r, r + 4, a + 4 * n++);
    }
    return n;
}

bool CMenuPerfil::TieneDestellos() { return m_iModo == MODO_ELECCION; }
