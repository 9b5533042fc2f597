/*
 * Runs the avatar chooser panel. CreaPropios copies three sprite packages (frame, portraits and a
 * white box tinted into a dark backdrop) and builds nine character buttons plus back. Each
 * entering transition clears earlier picks and starts a 15-step counter, which Actualiza spends to
 * grow the zoom, raise the alpha and slide the backdrop. Presses reach Elige through EnviaEvento.
 * m_abElegido is shared by Elige, Reinicia and Dibuja: it decides which buttons are attached and
 * which portraits are greyed.
 */
#include "game/screens/MenuSeleccionAvatar.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sprite.h"
#include "game/CatalogoJuego.h"
#include "game/Personajes.h"
#include "game/play/RegistroNivel.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr int kFlagsPersonaje = CBotonTazmo::ESTRECHO;

// Where each character's button sits (the centre of its top band); its
// portrait sits 128 points above.
struct Lugar {
    float x, y;
};
// Indexed by button (that is, by character key), not by screen order: index 0 is the left end of
// the top row at y 350, index 4 the left end of the bottom row at y 600.
const Lugar kLugares[CMenuSeleccionAvatar::kNumPersonajes] = {
    {170.0f, 350.0f}, {683.0f, 350.0f}, {512.0f, 350.0f}, {341.0f, 350.0f}, {146.0f, 600.0f},
    {854.0f, 350.0f}, {292.0f, 600.0f}, {438.0f, 600.0f}, {584.0f, 600.0f},
};
// A button at y 350 gets its portrait drawn at y 222.
constexpr float kRetratoSobreBoton = 128.0f;

const tazmo::FilaBoton kVolver = {840.0f, 700.0f, juego::texto::MA00, CMenuSeleccionAvatar::ID_VOLVER,
                           juego::widget::AVATAR_VOLVER};

// The opening, as the help panels: a zoom from 0.7 and a fade over 15
// steps, the dark backdrop sliding down from above.
constexpr float kZoomInicial = 0.7f, kPasoZoom = 0.02f;
// Over the 15 opening steps the backdrop goes from -384 to -384 + 15 × 51.2 = 384, the centre, and
// the zoom from 0.7 to 0.7 + 15 × 0.02 = 1.0.
constexpr float kFondoYInicial = -384.0f, kPasoFondo = 51.2f;
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;
constexpr uint8_t kAlfaFondo = 200;
constexpr float kAnchoFondo = 1100.0f, kAltoFondo = 850.0f;
constexpr uint8_t kGrisElegido = 128;

} // namespace

// For example 0 becomes 1 and 12 becomes 9.
int CMenuSeleccionAvatar::LimitaElecciones(int n) { return std::clamp(n, 1, kNumPersonajes); }

void CMenuSeleccionAvatar::PonEleccionesPedidas(int n) { m_iEleccionesPedidas = LimitaElecciones(n); }

int CMenuSeleccionAvatar::PersonajeDeBoton(int i)
{
    return i >= 0 && i < kNumPersonajes ? TablaIdPerso[static_cast<size_t>(i)] : -1;
}

int CMenuSeleccionAvatar::CodigoNombre(int i)
{
    // -1 both for an index outside 0..8 and when no character has that key.
    const Personaje* p = i >= 0 && i < kNumPersonajes ? PersonajePorClaveNivel(i) : nullptr;
    return p ? p->m_iCodigoNombre : -1;
}

// Puts every field back to the values a fresh panel starts with: no picks, one pick asked for, no
// transition, full zoom and the backdrop centred.
void CMenuSeleccionAvatar::VaciaPropios()
{
    for (bool& b : m_abElegido) b = false;
    m_iEleccionesPedidas = 1;
    m_iEleccionesHechas = 0;
    m_iContador = 0;
    m_ucAlfa = 0;
    m_fZoom = 1.0f;
    m_fFondoY = kCentroY;
}

bool CMenuSeleccionAvatar::Crea() { return CreaPantalla("MenuSelAvatar"); }

bool CMenuSeleccionAvatar::CreaPropios()
{
    // Any package that cannot be copied makes the whole build fail.
    if (!CopiaSPMPropio(m_pSPMMarco, juego::paquete::MSGBOX_GRANDE)) return false;
    if (!CopiaSPMPropio(m_pSPMRetratos, juego::paquete::PERSOS)) return false;
    if (!CopiaSPMPropio(m_pSPMFondo, motor::paquete::CUADRO_BLANCO)) return false;
    m_pSPMFondo->PonColor(0, 0, 0);
    m_pSPMFondo->PonAlfa(kAlfaFondo);
    // Scales the backdrop so that its first sprite covers 1100 × 850; it is skipped when that
    // sprite is missing or has a zero size, which would divide by zero.
    if (const Sprite* s = m_pSPMFondo->GetSprite(0); s && s->GetAmplada() > 0.0f && s->GetAlcada() > 0.0f)
        m_pSPMFondo->PonEscala(kAnchoFondo / s->GetAmplada(), kAltoFondo / s->GetAlcada());
    for (int i = 0; i < kNumPersonajes; ++i) {
        char szNombre[CMenuObj::kLongitudNombre];
        std::snprintf(szNombre, sizeof szNombre, "%s%d", juego::widget::AVATAR_PERSONAJE, i);
        tazmo::FilaBoton f = {kLugares[i].x, kLugares[i].y, nullptr, ID_PRIMER_PERSONAJE + i, szNombre,
                              kFlagsPersonaje};
        // The row has no text of its own; its caption code is the character's name code (-1 when
        // there is none).
        f.iCodigoTexto = CodigoNombre(i);
        if (!CreaBoton(m_apBotones[i], f, false)) return false;
    }
    if (!CreaBoton(m_pBotonVolver, kVolver, false)) return false;
    // Children are attached only once every button has been built.
    for (CBotonTazmo* p : m_apBotones) AnadeHijo(false, p, false, false);
    AnadeHijo(false, m_pBotonVolver, false, false);
    return true;
}

void CMenuSeleccionAvatar::Reinicia()
{
    // Every opening offers all nine again: the buttons that earlier picks
    // took away come back.
    m_iEleccionesHechas = 0;
    for (int i = 0; i < kNumPersonajes; ++i) {
        // Only the buttons Elige took away are attached again, so no button is added twice.
        if (m_abElegido[i] && m_apBotones[i]) AnadeHijo(false, m_apBotones[i], false, false);
        m_abElegido[i] = false;
    }
}

void CMenuSeleccionAvatar::IniciaTransicion(bool bEntrada)
{
    if (bEntrada) {
        // The buttons exist only after the panel is built, so a first opening before that skips
        // the reset.
        if (m_bCreado) Reinicia();
        m_iContador = kPasosApertura;
        m_fZoom = kZoomInicial;
        m_ucAlfa = 0;
        m_fFondoY = kFondoYInicial;
    } else {
        // Closing counts from -15 up to 0; EnTransicion stays true until the counter reaches 0.
        m_iContador = -kPasosApertura;
    }
    CMenuObj::IniciaTransicion(bEntrada);
}

void CMenuSeleccionAvatar::Actualiza()
{
    const int g = m_iContador;
    if (g > 0) {
        m_fZoom += kPasoZoom;
        m_fFondoY += kPasoFondo;
        // Opening with g = 15 gives alpha 17 and g = 1 gives 255; closing with g = -15 gives 238
        // and g = -1 gives 0.
        m_ucAlfa = static_cast<uint8_t>((16 - g) * 255 / 15);
        --m_iContador;
    } else if (g < 0) {
        m_fZoom -= kPasoZoom;
        m_fFondoY -= kPasoFondo;
        m_ucAlfa = static_cast<uint8_t>((g + 1) * -255 / 15);
        ++m_iContador;
    }
    CMenuObj::Actualiza();
}

void CMenuSeleccionAvatar::Elige(int i)
{
    // A press that arrives while the panel closes picks nothing.
    if (i < 0 || i >= kNumPersonajes || m_abElegido[i] || m_iContador < 0) return;
    m_abElegido[i] = true;
    // The button leaves the children, so that character cannot be pressed a second time before
    // Reinicia.
    QuitaHijo(false, m_apBotones[i]);
    // Each pick overwrites the record: the last one stays.
    if (Navegacion()) {
        PersonajeNivel& p = Navegacion()->NivelActual().m_Personaje;
        p.m_bElegido = true;
        p.m_iPersonaje = PersonajeDeBoton(i);
        p.m_bFijado = true;
    }
    ++m_iEleccionesHechas;
    // Picks never repeat and at most nine are asked for, so the count reaches the target; with two
    // asked for, the second pick sends event 21 and closes the panel.
    if (m_iEleccionesHechas == m_iEleccionesPedidas) {
        CMenuObj::EnviaEvento(EVENTO_AVATARES_ELEGIDOS, 0, nullptr, -1);
        Cierra(false);
    }
}

void CMenuSeleccionAvatar::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    if (iTipo != EVENTO_PULSADO) {
        CMenuObj::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
        return;
    }
    // Character ids 1..9 map to indexes 0..8; any other id gives an index that Elige ignores.
    if (iIdEmisor == ID_VOLVER)
        Cierra(false);
    else
        Elige(iIdEmisor - ID_PRIMER_PERSONAJE);
}

void CMenuSeleccionAvatar::Dibuja(CMenuObj*, Sprite* pDestino)
{
    // The backdrop is drawn neither zoomed nor faded; it only slides.
    if (m_pSPMFondo) m_pSPMFondo->DibujaSpriteEnDestino(pDestino, 0, kCentroX, m_fFondoY);
    if (m_pSPMMarco) {
        m_pSPMMarco->PonEscala(m_fZoom, m_fZoom);
        m_pSPMMarco->PonAlfa(m_ucAlfa);
        m_pSPMMarco->DibujaSpriteEnDestino(pDestino, 0, kCentroX, kCentroY);
    }
    if (m_pSPMRetratos) {
        m_pSPMRetratos->PonEscala(m_fZoom, m_fZoom);
        m_pSPMRetratos->PonAlfa(m_ucAlfa);
        for (int i = 0; i < kNumPersonajes; ++i) {
            // The portraits share one package, so the tint is set again before each one: 128 grey
            // for a picked character, 255 otherwise.
            const uint8_t c = m_abElegido[i] ? kGrisElegido : 255;
            m_pSPMRetratos->PonColor(c, c, c);
            m_pSPMRetratos->DibujaSpriteEnDestino(pDestino, i, kLugares[i].x, kLugares[i].y - kRetratoSobreBoton);
        }
    }
    // The base drawing runs last, so the buttons appear over the portraits.
    CMenuObj::Dibuja(nullptr, pDestino);
}
