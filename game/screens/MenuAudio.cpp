/*
 * Builds the audio screen on the shared menu look and reacts to its buttons. CreaPropios makes two
 * title texts, two value labels read from the engine's preferences and five buttons from kBotones,
 * adds them all as children and links the buttons for the keyboard through VecinosDe. A press on a
 * volume button goes through CambiaVolumen, which steps the preference, hands the new value to the
 * sound system and rewrites both labels; back saves the preferences and closes the screen.
 */
#include "game/screens/MenuAudio.h"

#include "engine/audio/SistemaSonido.h"
#include "engine/core/GestorFLIs.h"
#include "engine/core/Preferencias.h"
#include "engine/ui/Buto.h"
#include "engine/ui/CuadreText.h"
#include "game/CatalogoJuego.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"

namespace {

constexpr int kEstiloTitulo = -1;
constexpr int kEstiloValor = 2;
constexpr int kEstiloBoton = 0;
constexpr int kFuente = 0;
constexpr int kFormato = 9;
constexpr float kEscala = 1.0f;

// Each row's title, value label and buttons share one y: sound at 340, music at 405. The "-"
// buttons sit at x 500 and the "+" buttons at x 570, between the titles and the values.
constexpr float kTituloX = 100.0f, kTituloAncho = 400.0f;
constexpr float kValorX = 640.0f, kValorAncho = 100.0f;
constexpr float kFilaSonidoY = 340.0f, kFilaMusicaY = 405.0f, kAltoFila = 64.0f;

// One button's rectangle and caption: CreaPropios uses szLiteral when it is set, otherwise the
// text of szCodigo, and passes szNombre and the row's index as the button's name and id.
struct FilaButo {
    float x, y, ancho, alto;
    const char* szLiteral; // a literal caption, or
    const char* szCodigo;  // a text code
    const char* szNombre;
};
// In id order.
const FilaButo kBotones[CMenuAudio::kNumBotones] = {
    {570.0f, kFilaSonidoY, 64.0f, 64.0f, "+", nullptr, juego::widget::AUDIO_VOLUMEN_SUBE},
    {500.0f, kFilaSonidoY, 64.0f, 64.0f, "-", nullptr, juego::widget::AUDIO_VOLUMEN_BAJA},
    {570.0f, kFilaMusicaY, 64.0f, 64.0f, "+", nullptr, juego::widget::AUDIO_MUSICA_SUBE},
    {500.0f, kFilaMusicaY, 64.0f, 64.0f, "-", nullptr, juego::widget::AUDIO_MUSICA_BAJA},
    {500.0f, 600.0f, 242.0f, 64.0f, nullptr, juego::texto::MV03, juego::widget::AUDIO_VOLVER},
};

// Without preferences both volumes read as full (1.0), so the labels still get a value.
float VolumenSonido() { return g_pPreferencias ? g_pPreferencias->m_fVolSonido : 1.0f; }
float VolumenMusica() { return g_pPreferencias ? g_pPreferencias->m_fVolMusica : 1.0f; }

} // namespace

std::string CMenuAudio::TextoVolumen(float fVolumen)
{
    // The label is the integer that CNavegacion::VolumenParaAlmacen gives for the volume, followed
    // by a percent sign.
    return std::to_string(CNavegacion::VolumenParaAlmacen(fVolumen)) + "%";
}

CMenuAudio::Vecinos CMenuAudio::VecinosDe(int iBoton)
{
    // Left and right swap the two buttons of a row; down goes sound row,
    // music row, back and round to sound up; up the other way.
    switch (iBoton) {
    case ID_SONIDO_MAS: return {ID_VOLVER, ID_MUSICA_MAS, ID_SONIDO_MENOS, ID_SONIDO_MENOS};
    case ID_SONIDO_MENOS: return {ID_VOLVER, ID_MUSICA_MENOS, ID_SONIDO_MAS, ID_SONIDO_MAS};
    case ID_MUSICA_MAS: return {ID_SONIDO_MAS, ID_VOLVER, ID_MUSICA_MENOS, ID_MUSICA_MENOS};
    case ID_MUSICA_MENOS: return {ID_SONIDO_MENOS, ID_VOLVER, ID_MUSICA_MAS, ID_MUSICA_MAS};
    // Back has no left or right neighbour; its up lands on the music "+" and its down wraps to the
    // sound "+".
    case ID_VOLVER: return {ID_MUSICA_MAS, ID_SONIDO_MAS, -1, -1};
    // An id outside 0..4 gets no neighbours, which CreaPropios turns into null links.
    default: return {-1, -1, -1, -1};
    }
}

bool CMenuAudio::Crea()
{
    // No title or icon picture; the menus' music slot, with the background, title bar and title
    // pieces all shown. CreaPropios below runs inside this call, and a false from it makes this
    // return false.
    return CBaseMenu::Crea("MenuAudio", nullptr, nullptr, juego::musica::MUSICA_MENUS, nullptr, true, true, true);
}

bool CMenuAudio::CreaPropios()
{
    // Makes one text box into p, kAltoFila high: with a literal when one is given, otherwise with
    // the text of szCodigo. False when NuevoPropio gives nothing or the init fails.
    auto Texto = [this](CCuadreText*& p, float x, float y, float ancho, int iEstilo, const char* szLiteral,
                        const char* szCodigo) {
        return NuevoPropio(p) &&
               (szLiteral ? p->IniciaConTexto(x, y, ancho, kAltoFila, iEstilo, kFuente, szLiteral, kFormato,
                                              kEscala, kEscala)
                          : p->IniciaConIdTexto(x, y, ancho, kAltoFila, iEstilo, kFuente, CodigoFLI(szCodigo),
                                                kFormato, kEscala, kEscala));
    };
    // The value labels start from the current preferences, so the screen opens showing the volumes
    // already set; the temporary strings live until the whole condition has been evaluated.
    if (!Texto(m_pTituloSonido, kTituloX, kFilaSonidoY, kTituloAncho, kEstiloTitulo, nullptr, juego::texto::MA01) ||
        !Texto(m_pTituloMusica, kTituloX, kFilaMusicaY, kTituloAncho, kEstiloTitulo, nullptr, juego::texto::MA02) ||
        !Texto(m_pValorSonido, kValorX, kFilaSonidoY, kValorAncho, kEstiloValor,
               TextoVolumen(VolumenSonido()).c_str(), nullptr) ||
        !Texto(m_pValorMusica, kValorX, kFilaMusicaY, kValorAncho, kEstiloValor,
               TextoVolumen(VolumenMusica()).c_str(), nullptr))
        return false;
    // Each button's id is its index in kBotones, which EnviaEvento and VecinosDe rely on.
    for (int i = 0; i < kNumBotones; ++i) {
        const FilaButo& f = kBotones[i];
        CButo* p = NuevoPropio(m_apBotones[i]);
        const bool bBien =
            p && (f.szLiteral ? p->IniciaConTexto(f.x, f.y, f.ancho, f.alto, kEstiloBoton, kFuente, f.szLiteral,
                                                  kEscala, kFormato, i, f.szNombre)
                              : p->IniciaConIdTexto(f.x, f.y, f.ancho, f.alto, kEstiloBoton, kFuente,
                                                    CodigoFLI(f.szCodigo), kEscala, kFormato, i, f.szNombre));
        if (!bBien) return false;
    }
    for (CMenuObj* p : {static_cast<CMenuObj*>(m_pTituloSonido), static_cast<CMenuObj*>(m_pTituloMusica),
                        static_cast<CMenuObj*>(m_pValorSonido), static_cast<CMenuObj*>(m_pValorMusica)})
        AnadeHijo(false, p, false, false);
    // The links are set only after the loop above has made every button, so Boton never hands out
    // a pointer that is yet to be filled; an id of -1 becomes null.
    for (int i = 0; i < kNumBotones; ++i) {
        AnadeHijo(false, m_apBotones[i], false, false);
        const Vecinos v = VecinosDe(i);
        auto Boton = [this](int iId) -> CMenuObj* { return iId >= 0 ? m_apBotones[iId] : nullptr; };
        m_apBotones[i]->PonArriba(Boton(v.iArriba));
        m_apBotones[i]->PonAbajo(Boton(v.iAbajo));
        m_apBotones[i]->PonIzquierda(Boton(v.iIzquierda));
        m_apBotones[i]->PonDerecha(Boton(v.iDerecha));
    }
    PonCancelar(m_apBotones[ID_VOLVER]);
    return true;
}

void CMenuAudio::PonEnfocado(bool bEnfocado)
{
    CBaseMenu::PonEnfocado(bEnfocado);
    // Focus goes to the sound "+" each time the screen gains it; the check covers a screen whose
    // buttons were never made.
    if (bEnfocado && m_apBotones[ID_SONIDO_MAS]) EnfocaHijo(m_apBotones[ID_SONIDO_MAS]);
}

void CMenuAudio::MuestraVolumenes()
{
    // Rereads both volumes from the preferences, so a label shows whatever value the preferences
    // settled on, not the value that was asked for.
    if (m_pValorSonido) m_pValorSonido->PonTexto(TextoVolumen(VolumenSonido()).c_str(), kFormato, kEscala, kEscala);
    if (m_pValorMusica) m_pValorMusica->PonTexto(TextoVolumen(VolumenMusica()).c_str(), kFormato, kEscala, kEscala);
}

void CMenuAudio::CambiaVolumen(int iId)
{
    // Without preferences a press changes nothing, not even the labels.
    if (!g_pPreferencias) return;
    switch (iId) {
    case ID_SONIDO_MAS: g_pPreferencias->SubeVolumenSonido(); break;
    case ID_SONIDO_MENOS: g_pPreferencias->BajaVolumenSonido(); break;
    case ID_MUSICA_MAS: g_pPreferencias->SubeVolumenMusica(); break;
    case ID_MUSICA_MENOS: g_pPreferencias->BajaVolumenMusica(); break;
    // Any other id returns here, before the sound system or the labels are touched.
    default: return;
    }
    // Sound rows set the samples' volume and music rows the streams', each with the value read
    // back from the preferences after the step.
    if (g_pSistemaSonido) {
        if (iId == ID_SONIDO_MAS || iId == ID_SONIDO_MENOS)
            g_pSistemaSonido->CambiaVolumenMuestras(g_pPreferencias->m_fVolSonido);
        else
            g_pSistemaSonido->CambiaVolumenFlujos(g_pPreferencias->m_fVolMusica);
    }
    MuestraVolumenes();
}

void CMenuAudio::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    // Only presses are handled here; every other event type goes to the base.
    if (iTipo != EVENTO_PULSADO) {
        CBaseMenu::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
        return;
    }
    switch (iIdEmisor) {
    case ID_SONIDO_MAS:
    case ID_SONIDO_MENOS:
    case ID_MUSICA_MAS:
    case ID_MUSICA_MENOS:
        CambiaVolumen(iIdEmisor);
        break;
    case ID_VOLVER:
        // The preferences are saved before the screen closes, so the volumes set here persist. A
        // press from an unknown id is dropped and not passed to the base.
        if (g_pPreferencias) g_pPreferencias->Guarda();
        Cierra(false);
        break;
    default:
        break;
    }
}
