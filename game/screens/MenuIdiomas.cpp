/*
 * Builds the language screen's four buttons from a table. A press on a language button changes the
 * application's language and then leaves; the back button is refused while the preferences hold no
 * language, and a one-button message is shown instead. The message box is made once with the
 * screen but attached as a child only while it shows, and m_bMsgBoxMostrado tracks that. Its
 * answer is polled on every update rather than taken from events. On the first update after a
 * reset, a missing language shows the message at once.
 */
#include "game/screens/MenuIdiomas.h"

#include "engine/app/Aplicacion.h"
#include "engine/core/GestorFLIs.h"
#include "engine/core/Preferencias.h"
#include "engine/ui/MessageBox.h"
#include "game/CatalogoJuego.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"

#include <new>

namespace {

// In the order they are attached.
const tazmo::FilaBoton kBotones[CMenuIdiomas::kNumBotones] = {
    {512.0f, 200.0f, juego::texto::ID03, CMenuIdiomas::ID_INGLES, juego::widget::IDIOMAS_INGLES},
    {512.0f, 300.0f, juego::texto::ID02, CMenuIdiomas::ID_CASTELLANO, juego::widget::IDIOMAS_CASTELLANO},
    {512.0f, 400.0f, juego::texto::ID01, CMenuIdiomas::ID_CATALA, juego::widget::IDIOMAS_CATALA},
    {512.0f, 600.0f, juego::texto::VOLV, CMenuIdiomas::ID_VOLVER, juego::widget::IDIOMAS_VOLVER},
};

constexpr const char* kNombreAviso = juego::widget::IDIOMAS_AVISO;

} // namespace

// The key equals the id for each of the three language buttons; ID_VOLVER (3) and any other id
// give -1.
int CMenuIdiomas::ClaveIdioma(int iId)
{
    switch (iId) {
    case ID_CATALA: return 0;
    case ID_CASTELLANO: return 1;
    case ID_INGLES: return 2;
    default: return -1;
    }
}

// Each code has two characters, and the language change reads exactly those two; only language ids
// ever reach that read, so the nullptr case is not dereferenced there.
const char* CMenuIdiomas::CodigoIdioma(int iId)
{
    switch (iId) {
    case ID_CATALA: return "CA";
    case ID_CASTELLANO: return "ES";
    case ID_INGLES: return "EN";
    default: return nullptr;
    }
}

void CMenuIdiomas::VaciaPropios()
{
    // Resetting both flags makes a screen that is opened again check the preference again on its
    // next first update, and keeps it from believing the message is still attached.
    m_bPrimeraActualizacion = true;
    m_bMsgBoxMostrado = false;
}

bool CMenuIdiomas::Crea()
{
    return CBaseMenu::Crea("MenuIdiomas", juego::paquete::TITULO_IDIOMAS, nullptr, juego::musica::RAN_MENUS,
                           juego::paquete::ICONO_IDIOMA, true, true, true);
}

bool CMenuIdiomas::CreaPropios()
{
    for (int i = 0; i < kNumBotones; ++i)
        if (!CreaBoton(m_apBotones[i], kBotones[i])) return false;
    // The message box is one of the screen's own objects but is not attached here; MuestraAviso
    // attaches it only when it is needed.
    return NuevoPropio(m_pMsgBox) != nullptr;
}

void CMenuIdiomas::Sale()
{
    // DecideSalida maps MODO_PRIMERA_VEZ to the title screen and every other mode to closing.
    switch (DecideSalida(m_iModo)) {
    case SALIDA_CIERRA:
        Cierra(false);
        break;
    case SALIDA_PRESENTACION:
        if (CNavegacion* n = Navegacion()) n->CambiaMenu(IdPantalla::PRESENTACION);
        break;
    }
}

bool CMenuIdiomas::PreparaAviso()
{
    const BotonMensaje boton = {CodigoFLI(juego::texto::XX02), -1, true, false};
    return m_pMsgBox && m_pMsgBox->Inicia(true, nullptr, CodigoFLI(juego::texto::XX01), 1, &boton,
                                          CMsgBoxTazmo::AJUSTA_TEXTO, ID_MSGBOX, kNombreAviso);
}

void CMenuIdiomas::MuestraAviso()
{
    // A message still closing from the last time is left to finish first.
    if (!m_pMsgBox || m_bMsgBoxMostrado || (m_pMsgBox->EstaCreado() && m_pMsgBox->EnTransicion())) return;
    // When preparing fails nothing is attached and the flag stays false, so the next press on back
    // tries again.
    if (!PreparaAviso()) return;
    AnadeHijo(false, m_pMsgBox, true, false);
    m_bMsgBoxMostrado = true;
}

void CMenuIdiomas::AtiendeAviso()
{
    // -1 means no answer yet. Clearing it before detaching keeps the same answer from being read
    // again the next time the message shows.
    if (!m_bMsgBoxMostrado || !m_pMsgBox || m_pMsgBox->m_iResultado == -1) return;
    m_pMsgBox->m_iResultado = -1;
    QuitaHijo(false, m_pMsgBox);
    m_bMsgBoxMostrado = false;
}

void CMenuIdiomas::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    // The message's answer is read in the update.
    if (iTipo != EVENTO_PULSADO) {
        CBaseMenu::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
        return;
    }
    switch (iIdEmisor) {
    case ID_CATALA:
    case ID_CASTELLANO:
    case ID_INGLES: {
        const char* szCodigo = CodigoIdioma(iIdEmisor);
        // The language is changed before leaving, so the next screen is built in the new language.
        if (g_pAplicacion) g_pAplicacion->CambiaIdioma(ClaveIdioma(iIdEmisor), szCodigo[0], szCodigo[1]);
        Sale();
        break;
    }
    case ID_VOLVER:
        // -1 in the preferences means no language has been chosen yet; back then shows the message
        // instead of leaving.
        if (g_pPreferencias && g_pPreferencias->m_iIdioma != -1)
            Sale();
        else
            MuestraAviso();
        break;
    default:
        break;
    }
}

void CMenuIdiomas::Actualiza()
{
    if (m_bPrimeraActualizacion) {
        m_bPrimeraActualizacion = false;
        // Runs only once per opening, because VaciaPropios re-arms the flag.
        if (g_pPreferencias && g_pPreferencias->m_iIdioma == -1) MuestraAviso();
    }
    // An answered message is taken down before the base update runs the children.
    AtiendeAviso();
    CBaseMenu::Actualiza();
}
