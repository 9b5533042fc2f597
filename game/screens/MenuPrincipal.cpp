/*
 * Runs the main menu. CreaPropios builds the logo, six mode icons, three bottom buttons, the
 * explanation and difficulty boxes, the how-to-play book and the sliding title, then links key and
 * controller moves between them. The first Actualiza after a build shows an explanation once per
 * profile. A press on one of the four game-mode icons opens the difficulty box and sets
 * ESTADO_DIFICULTAD; Actualiza then reads the box's m_iResultado, and a valid difficulty leaves
 * for the story map or the extra modes. Other buttons go straight through CNavegacion.
 */
#include "game/screens/MenuPrincipal.h"

#include "engine/core/GestorFLIs.h"
#include "engine/ui/MenuSecuenciable.h"
#include "engine/ui/QuadreGrafic.h"
#include "game/CatalogoJuego.h"
#include "game/profiles/GestorDesbloqueos.h"
#include "game/profiles/Perfiles.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxDificultad.h"
#include "game/screens/widgets/MsgBoxTazmo.h"

namespace {

namespace texto = juego::texto;
namespace paquete = juego::paquete;

// The logo and the six mode icons fly out from the middle of the field;
// the icons' names are the modes' markers.
const tazmo::FilaIcono kLogo = {paquete::LOGO_ENORME, 512.0f, 412.0f, 256.0f, 1.0f, texto::MP01,
                                CMenuPrincipal::ID_LOGO, juego::widget::PRINCIPAL_LOGO,
                                CBotonIconoTazmo::NUNCA_TOCADO};
// Icons 0, 2 and 4 sit on the left (x 150, 130, 150) and icons 1, 3 and 5 on the right (x 874,
// 894, 874), the order that CreaPropios's navigation columns rely on.
const tazmo::FilaIcono kIconos[CMenuPrincipal::kNumIconos] = {
    {paquete::ICONO_HISTORIA, 150.0f, 250.0f, 128.0f, 0.85f, texto::MP02, CMenuPrincipal::ID_HISTORIA,
     juego::desbloqueo::MPRIN_MODO_HISTORIA},
    {paquete::ICONO_RAPIDA, 874.0f, 250.0f, 128.0f, 0.85f, texto::MP07, CMenuPrincipal::ID_CONCENTRAR,
     juego::desbloqueo::MPRIN_BOTON_RAPIDA},
    {paquete::ICONO_ARCADE, 130.0f, 412.0f, 128.0f, 0.85f, texto::MP09, CMenuPrincipal::ID_ATAQUES,
     juego::desbloqueo::MPRIN_BOTON_ATAQUES},
    {paquete::ICONO_SELLOS, 894.0f, 412.0f, 128.0f, 0.85f, texto::MP08, CMenuPrincipal::ID_SOLO_SELLOS,
     juego::desbloqueo::MPRIN_BOTON_SOLO_SELLOS},
    {paquete::ICONO_COFRE, 150.0f, 575.0f, 128.0f, 0.85f, texto::MP04, CMenuPrincipal::ID_COFRE,
     juego::desbloqueo::MPRIN_BOTON_COFRE_TESORO},
    {paquete::ICONO_CREDITOS, 874.0f, 575.0f, 128.0f, 0.85f, texto::MP25, CMenuPrincipal::ID_CREDITOS,
     juego::desbloqueo::MPRIN_BOTON_CREDITOS},
};

// The three text buttons along the bottom.
const tazmo::FilaBoton kBotones[3] = {
    {200.0f, 740.0f, texto::MP06, CMenuPrincipal::ID_PERFIL, juego::widget::PRINCIPAL_PERFIL},
    {512.0f, 740.0f, texto::MP03, CMenuPrincipal::ID_OPCIONES, juego::widget::PRINCIPAL_OPCIONES},
    {824.0f, 740.0f, texto::MP05, CMenuPrincipal::ID_SALIR, juego::widget::PRINCIPAL_SALIR},
};

// The title slides down into place.
constexpr float kTituloX = 512.0f, kTituloY = 130.0f, kTituloFueraY = -150.0f;
// The title travels from y -150 to y 130, 280 pixels, over 15 steps.
constexpr int kPasosTitulo = 15;

// The how-to-play book: arrows and back, its font and music.
constexpr int kFlagsComoSeJuega = SECUENCIABLE_NAVEGACION;
constexpr int kFuenteComoSeJuega = 0;
// Eight pages, added to the book in this order by CreaPropios.
constexpr const char* kPaginas[CMenuPrincipal::kNumPaginas] = {
    juego::fichero::COMO_SE_JUEGA_1, juego::fichero::COMO_SE_JUEGA_2, juego::fichero::COMO_SE_JUEGA_3,
    juego::fichero::COMO_SE_JUEGA_4, juego::fichero::COMO_SE_JUEGA_5, juego::fichero::COMO_SE_JUEGA_6,
    juego::fichero::COMO_SE_JUEGA_7, juego::fichero::COMO_SE_JUEGA_8,
};

// The explanation: one button, which Escape presses too.
const BotonMensaje kBotonExplicacion[] = {{CodigoFLI(texto::ACEP), -1, true, false}};


} // namespace

// Only the four playable modes ask for a difficulty. Every other id yields mode -1 with no box,
// and EnviaEvento then handles it by id.
CMenuPrincipal::Accion CMenuPrincipal::AccionDeBoton(int iId)
{
    switch (iId) {
    case ID_HISTORIA: return {MODO_HISTORIA, true};
    case ID_CONCENTRAR: return {MODO_CONCENTRAR, true};
    case ID_ATAQUES: return {MODO_ATAQUES, true};
    case ID_SOLO_SELLOS: return {MODO_SOLO_SELLOS, true};
    default: return {-1, false};
    }
}

// The mode falls back to story, and the explanation flag is cleared; only a successful CreaPropios
// sets it again.
void CMenuPrincipal::VaciaPropios()
{
    m_iEstado = ESTADO_REPOSO;
    m_bPrimeraActualizacion = false;
    m_iModo = MODO_HISTORIA;
}

bool CMenuPrincipal::Crea()
{
    // The menu shows no title bar: its title is the sliding picture.
    return CBaseMenu::Crea("MenuPrincipal", nullptr, nullptr, juego::musica::RAN_MENUS, paquete::ICONO_SELLOS, true,
                           false, false);
}

bool CMenuPrincipal::CreaPropios()
{
    if (!CreaIcono(m_pLogo, kLogo, false)) return false;
    for (int i = 0; i < kNumIconos; ++i)
        if (!CreaIcono(m_apIconos[i], kIconos[i], false)) return false;
    CBotonTazmo** apBotones[3] = {&m_pPerfil, &m_pOpciones, &m_pSalir};
    for (int i = 0; i < 3; ++i)
        if (!CreaBoton(*apBotones[i], kBotones[i], false)) return false;
    // The explanation is built when it is shown.
    if (!NuevoPropio(m_pMensaje) || !NuevoPropio(m_pDificultad)) return false;
    m_pDificultad->Inicia(ID_DIFICULTAD, juego::widget::PRINCIPAL_DIFICULTAD);

    if (!NuevoPropio(m_pComoSeJuega) ||
        !m_pComoSeJuega->Crea(kFlagsComoSeJuega, kFuenteComoSeJuega, CodigoFLI(texto::COMO_SE_JUEGA_SIGUIENTE),
                              CodigoFLI(texto::COMO_SE_JUEGA_ANTERIOR), CodigoFLI(texto::COMO_SE_JUEGA_VOLVER),
                              juego::pieza::COMO_SE_JUEGA, nullptr, nullptr))
        return false;
    for (const char* szPagina : kPaginas) m_pComoSeJuega->AgregaPagina(szPagina);

    if (!NuevoPropio(m_pTitulo) || !m_pTitulo->IniciaSPMMovil(false, kTituloX, kTituloFueraY, kTituloX, kTituloY,
                                                              kPasosTitulo, paquete::TITULO_JUEGO, 0))
        return false;

    AnadeHijo(false, m_pTitulo, false, false);
    AnadeHijo(false, m_pLogo, false, false);
    for (CBotonIconoTazmo* p : m_apIconos) AnadeHijo(false, p, false, false);
    AnadeHijo(false, m_pPerfil, false, false);
    AnadeHijo(false, m_pOpciones, false, false);
    AnadeHijo(false, m_pSalir, false, false);
    PonCancelar(m_pSalir);
    // Keys and the controller move round the icons and along the buttons.
    CMenuObj* const apColumnaIzq[] = {m_apIconos[0], m_apIconos[2], m_apIconos[4], m_pPerfil};
    CMenuObj* const apColumnaDer[] = {m_apIconos[1], m_apIconos[3], m_apIconos[5], m_pSalir};
    // Each column is a loop: with (i + 1) % 4, down from the last entry wraps to the first, so
    // down from Perfil reaches icon 0 and up from icon 0 reaches Perfil. Left and right links join
    // only the three icon rows (i < 3), because the bottom row is linked separately below.
    for (int i = 0; i < 4; ++i) {
        apColumnaIzq[i]->PonAbajo(apColumnaIzq[(i + 1) % 4]);
        apColumnaIzq[(i + 1) % 4]->PonArriba(apColumnaIzq[i]);
        apColumnaDer[i]->PonAbajo(apColumnaDer[(i + 1) % 4]);
        apColumnaDer[(i + 1) % 4]->PonArriba(apColumnaDer[i]);
        if (i < 3) {
            apColumnaIzq[i]->PonDerecha(apColumnaDer[i]);
            apColumnaDer[i]->PonIzquierda(apColumnaIzq[i]);
        }
    }
    m_pPerfil->PonDerecha(m_pOpciones);
    m_pOpciones->PonIzquierda(m_pPerfil);
    m_pOpciones->PonDerecha(m_pSalir);
    m_pSalir->PonIzquierda(m_pOpciones);
    // Opciones sits between the columns, so up and down from it lead to the lower-left and
    // upper-left icons.
    m_pOpciones->PonArriba(m_apIconos[4]);
    m_pOpciones->PonAbajo(m_apIconos[0]);
    // Set last, so the explanation is considered only after a full build, on the next Actualiza.
    m_bPrimeraActualizacion = true;
    return true;
}

void CMenuPrincipal::IniciaTransicion(bool bEntrada)
{
    if (bEntrada) {
        // Each visit saves the current profile quietly; the profile screen
        // leaves by itself when it is done.
        CNavegacion* n = Navegacion();
        // Nothing is added when the profile screen is already a child of this menu or no profile
        // has been created.
        if (CMenuObj* p = n ? n->Pantalla(IdPantalla::PERFIL) : nullptr; p && n->PerfilCreado() && p->Padre() != this)
            AnadeHijo(true, n->PerfilParaGuardar(), false, false);
    }
    CBaseMenu::IniciaTransicion(bEntrada);
}

// Focus changes are ignored here and are not passed to the base.
void CMenuPrincipal::PonEnfocado(bool) {}

void CMenuPrincipal::MuestraExplicacion()
{
    RegistroPerfil* pPerfil = PerfilActualJuego();
    // Shown at most once per profile: the marker is set before the box is prepared, so even a
    // failed preparation does not bring it back.
    if (!pPerfil || pPerfil->EstaDesbloqueado(kMarcadorExplicacion)) return;
    if (CGestorDesbloqueos* g = GestorDesbloqueosJuego())
        g->Desbloquea(kMarcadorExplicacion, false);
    else
        pPerfil->MarcaDesbloqueado(kMarcadorExplicacion);
    if (PreparaExplicacion()) AnadeHijo(false, m_pMensaje, true, false);
}

bool CMenuPrincipal::PreparaExplicacion()
{
    if (!m_pMensaje) return false;
    // The box is already shown under this menu, so it is not rebuilt.
    if (m_pMensaje->Padre() == this) return true;
    return m_pMensaje->Inicia(true, nullptr, CodigoFLI(texto::MP30), 1, kBotonExplicacion, CMsgBoxTazmo::AJUSTA_TEXTO,
                              ID_MENSAJE, juego::widget::HISTORIA_CAJA3);
}

void CMenuPrincipal::EligeDificultad(int iDificultad)
{
    // The difficulty is stored even when there is no navigation to move on with.
    if (RegistroPerfil* p = PerfilActualJuego()) p->FijaDificultad(iDificultad);
    CNavegacion* n = Navegacion();
    if (!n) return;
    // Story mode goes to the story map; the other three modes go to the extra modes with the
    // chosen mode.
    if (m_iModo == MODO_HISTORIA) {
        n->CambiaMenu(IdPantalla::MAPA_HISTORIA);
        return;
    }
    n->AbreModosExtra(m_iModo);
}

void CMenuPrincipal::Actualiza()
{
    // Cleared before showing, so the explanation is tried only on the first update after
    // CreaPropios.
    if (m_bPrimeraActualizacion) {
        m_bPrimeraActualizacion = false;
        MuestraExplicacion();
    }
    CBaseMenu::Actualiza();
    switch (m_iEstado) {
    case ESTADO_REPOSO:
        // Any answer left on the explanation is consumed and the box removed.
        if (m_pMensaje && m_pMensaje->m_iResultado != -1) {
            m_pMensaje->m_iResultado = -1;
            if (m_pMensaje->Padre() == this) QuitaHijo(false, m_pMensaje);
        }
        break;
    case ESTADO_DIFICULTAD: {
        if (!m_pDificultad) break;
        // The result is reset to -1 on every step; -1 means no answer yet, so the menu stays in
        // this state.
        const int iRespuesta = m_pDificultad->m_iResultado;
        m_pDificultad->m_iResultado = -1;
        if (iRespuesta == -1) break;
        if (m_pDificultad->Padre() == this) QuitaHijo(false, m_pDificultad);
        m_iEstado = ESTADO_REPOSO;
        // Any other answer just closes the box and returns to rest without leaving the menu.
        if (EsDificultad(iRespuesta)) EligeDificultad(iRespuesta);
        break;
    }
    default: break;
    }
}

bool CMenuPrincipal::TrataBotonRaton(int iRaton, int iEvento, float x, float y)
{
    // The right button goes back wherever it is pressed, unless a box is
    // open (the box answers it).
    if (iEvento == BOTON_DERECHO_ABAJO && !EnTransicion() && !EntradaBloqueada() && m_pSalir && m_pSalir->Padre() == this &&
        !(HijoEnfocado() && HijoEnfocado()->EsModal())) {
        EnfocaHijo(m_pSalir);
        PulsaHijo(iRaton, m_pSalir);
        return true;
    }
    return CBaseMenu::TrataBotonRaton(iRaton, iEvento, x, y);
}

void CMenuPrincipal::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    // The explanation's answer closes the box here and is still passed on to the base.
    if (iTipo == EVENTO_RESPUESTA_MENSAJE && iIdEmisor == ID_MENSAJE) {
        if (m_pMensaje) {
            m_pMensaje->m_iResultado = -1;
            if (m_pMensaje->Padre() == this) QuitaHijo(false, m_pMensaje);
        }
        CBaseMenu::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
        return;
    }
    if (iTipo != EVENTO_PULSADO) {
        CBaseMenu::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
        return;
    }
    const Accion a = AccionDeBoton(iIdEmisor);
    if (a.bDificultad) {
        // A mode icon does nothing if the difficulty box was not built; otherwise the chosen mode
        // is kept in m_iModo for EligeDificultad.
        if (!m_pDificultad || !m_pDificultad->EstaCreado()) return;
        m_iModo = a.iModo;
        // Cleared before showing, so Actualiza cannot read an old answer as this one.
        m_pDificultad->m_iResultado = -1;
        AnadeHijo(false, m_pDificultad, true, false);
        m_iEstado = ESTADO_DIFICULTAD;
        return;
    }
    CNavegacion* n = Navegacion();
    if (!n) return;
    switch (iIdEmisor) {
    case ID_COFRE:
        n->AbreConRetorno(IdPantalla::COFRE, this);
        m_iEstado = ESTADO_COFRE;
        return;
    case ID_CREDITOS: n->AbreCreditosDesdeMenu(); return;
    case ID_PERFIL:
        n->CambiaMenu(n->PerfilParaElegir());
        m_iEstado = ESTADO_PERFIL;
        return;
    case ID_OPCIONES:
        n->AbreConRetorno(IdPantalla::OPCIONES, this);
        m_iEstado = ESTADO_OPCIONES;
        return;
    // Exit leads to the profile chooser like Perfil but leaves m_iEstado unchanged.
    case ID_SALIR: n->CambiaMenu(n->PerfilParaElegir()); return;
    // ID_LOGO and unknown ids end here with no effect.
    default: return;
    }
}
