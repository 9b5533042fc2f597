/*
 * Builds and runs the chest's trophy cabinet. CreaPropios makes one icon per row of kTrofeos, with
 * the row index as its id, the back button, copies of the three trophy packages and a message box
 * that is not yet shown. A pressed trophy id goes to AbreCaja, which fills the box with that row's
 * text, moves the box's text and button down under the picture, and turns the fade up. Actualiza
 * takes the box away once a button has answered and turns the fade down. DibujaSobreHijos draws
 * the shown row's picture at the place and scale given by ImagenMostrada, with the fade as its
 * alpha.
 */
#include "game/screens/cofre/MenuTrofeos.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/CuadreText.h"
#include "engine/ui/MessageBox.h"
#include "game/CatalogoJuego.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"

#include <algorithm>
#include <new>

namespace {

// Back button at 824,740; its id, 40, lies outside the trophy ids 0..38.
const tazmo::FilaBoton kVolver = {824.0f, 740.0f, juego::texto::MP05, CMenuTrofeos::ID_VOLVER,
                                  juego::widget::SELLOS_VOLVER};
// Passed as every trophy icon's radius.
constexpr float kRadioTrofeo = 110.0f;
// The shelf's places and scales are laid out for trophy pictures of about
// 100 by 128 points; ours are 200 by 256, so the shelf draws them at half
// its scales, or the larger ones cover their neighbours. The picture shown
// above an open box keeps its full size.
constexpr float kEscalaEstante = 0.5f;
// The shown trophy's picture stands over the top of its box, as large as
// on a shelf of its own; the description and the button go under it.
constexpr float kGrandeX = 512.0f, kGrandeY = 240.0f;
// The gap kept between the picture's foot and the text, and the margin that content keeps above
// the bottom edge of the box.
constexpr float kSeparacionImagen = 10.0f, kMargenMarco = 36.0f;
// The smallest the picture is drawn at to leave room for a long text.
constexpr float kEscalaMinimaImagen = 0.4f;

// Indexed by FilaTrofeo::iPaquete, so its order must match the 0..2 used in the rows.
const char* const kPaquetes[CMenuTrofeos::kNumPaquetes] = {
    juego::paquete::TROFEOS1, juego::paquete::TROFEOS2, juego::paquete::TROFEOS3,
};

// The shelf: the trophy of each icon (by its marker's number), its picture
// and its place.
const CMenuTrofeos::FilaTrofeo kTrofeos[CMenuTrofeos::kNumTrofeos] = {
    {12, 1, 6, 306.0f, 214.0f, 0.5f, juego::texto::TD12},
    {11, 1, 5, 189.0f, 222.0f, 0.45f, juego::texto::TD11},
    {10, 1, 4, 93.0f, 234.0f, 0.4f, juego::texto::TD10},
    {16, 1, 3, 361.0f, 317.0f, 0.5f, juego::texto::TD16},
    {15, 1, 2, 241.0f, 355.0f, 0.45f, juego::texto::TD15},
    {14, 1, 1, 222.0f, 430.0f, 0.4f, juego::texto::TD14},
    {13, 1, 0, 259.0f, 483.0f, 0.3f, juego::texto::TD13},
    {19, 1, 10, 515.0f, 277.0f, 0.5f, juego::texto::TD19},
    {18, 1, 9, 429.0f, 222.0f, 0.35f, juego::texto::TD18},
    {17, 1, 8, 608.0f, 222.0f, 0.35f, juego::texto::TD17},
    {20, 0, 0, 512.0f, 193.0f, 0.35f, juego::texto::TD20},
    {23, 1, 14, 720.0f, 214.0f, 0.5f, juego::texto::TD23},
    {22, 1, 13, 841.0f, 220.0f, 0.45f, juego::texto::TD22},
    {21, 1, 12, 939.0f, 237.0f, 0.4f, juego::texto::TD21},
    {26, 1, 15, 839.0f, 390.0f, 0.5f, juego::texto::TD26},
    {25, 1, 11, 835.0f, 472.0f, 0.45f, juego::texto::TD25},
    {24, 1, 7, 791.0f, 524.0f, 0.4f, juego::texto::TD24},
    {29, 2, 2, 667.0f, 316.0f, 0.5f, juego::texto::TD29},
    {28, 2, 1, 814.0f, 303.0f, 0.45f, juego::texto::TD28},
    {27, 2, 0, 923.0f, 317.0f, 0.4f, juego::texto::TD27},
    {32, 2, 6, 946.0f, 456.0f, 0.5f, juego::texto::TD32},
    {31, 2, 5, 923.0f, 524.0f, 0.45f, juego::texto::TD31},
    {30, 2, 4, 866.0f, 575.0f, 0.4f, juego::texto::TD30},
    {0, 0, 10, 758.0f, 607.0f, 0.3f, juego::texto::TD00},
    {1, 0, 9, 274.0f, 607.0f, 0.3f, juego::texto::TD01},
    {2, 0, 8, 706.0f, 566.0f, 0.4f, juego::texto::TD02},
    {3, 0, 7, 323.0f, 566.0f, 0.4f, juego::texto::TD03},
    {4, 0, 6, 633.0f, 524.0f, 0.45f, juego::texto::TD04},
    {5, 0, 5, 400.0f, 524.0f, 0.45f, juego::texto::TD05},
    {6, 0, 4, 512.0f, 510.0f, 0.5f, juego::texto::TD06},
    {7, 0, 3, 365.0f, 428.0f, 0.5f, juego::texto::TD07},
    {8, 0, 2, 678.0f, 428.0f, 0.6f, juego::texto::TD08},
    {9, 0, 1, 512.0f, 391.0f, 0.8f, juego::texto::TD09},
    {36, 0, 12, 109.0f, 354.0f, 0.5f, juego::texto::TD36},
    {35, 0, 13, 99.0f, 445.0f, 0.45f, juego::texto::TD35},
    {34, 0, 14, 123.0f, 519.0f, 0.4f, juego::texto::TD34},
    {33, 0, 15, 186.0f, 566.0f, 0.3f, juego::texto::TD33},
    {37, 2, 7, 577.0f, 607.0f, 0.5f, juego::texto::TD37},
    {38, 2, 3, 456.0f, 607.0f, 0.5f, juego::texto::TD38}
};

} // namespace

// A bad index is clamped rather than rejected: Fila(-3) gives row 0 and Fila(50) gives row 38.
const CMenuTrofeos::FilaTrofeo& CMenuTrofeos::Fila(int i) { return kTrofeos[std::clamp(i, 0, kNumTrofeos - 1)]; }

// Uses the row's iTrofeo, not its index: Marcador(0) is MTROFEO followed by "12".
std::string CMenuTrofeos::Marcador(int i) { return juego::desbloqueo::MTROFEO + std::to_string(Fila(i).iTrofeo); }

// Puts the screen back to no box and no shown trophy, so nothing is drawn over the shelf.
void CMenuTrofeos::VaciaPropios()
{
    m_bCajaAbierta = false;
    m_iMostrado = -1;
}

bool CMenuTrofeos::Crea()
{
    return CBaseMenu::Crea("MenuTrofeos", juego::paquete::TITULO_TROFEOS, nullptr, juego::musica::RAN_MENUS,
                           juego::paquete::ICO_TROFEOS, true, true, true);
}

bool CMenuTrofeos::CreaPropios()
{
    // The trophies fly out of the middle of the field.
    for (int i = 0; i < kNumTrofeos; ++i) {
        const FilaTrofeo& t = kTrofeos[i];
        const std::string sMarcador = Marcador(i);
        // The icon id is the row index i, which is how EnviaEvento maps a press back to its row.
        // The scale is halved: row 9's 0.8 becomes 0.4.
        tazmo::FilaIcono f = {kPaquetes[t.iPaquete], t.x, t.y, kRadioTrofeo, t.fEscala * kEscalaEstante, t.szTexto, i,
                       sMarcador.c_str(), CBotonIconoTazmo::AYUDA_SIN_FOCO};
        // The frame is set apart from the brace list.
        f.iFrame = t.iFrame;
        if (!CreaIcono(m_apTrofeos[i], f, false)) return false;
    }
    if (!CreaBoton(m_pBotonVolver, kVolver, false)) return false;
    // The fade starts counting down (-1); AbreCaja turns it up and Actualiza turns it back down.
    tazmo::Arranca(m_tFundido, kPasosFundido, -1);
    for (int i = 0; i < kNumPaquetes; ++i)
        if (!CopiaSPMPropio(m_apPaquetes[i], kPaquetes[i])) return false;
    if (!NuevoPropio(m_pCaja)) return false;
    // Children are added only once everything has been built. The box is not added here, only by
    // AbreCaja.
    for (CBotonIconoTazmo* p : m_apTrofeos) AnadeHijo(false, p, false, false);
    AnadeHijo(false, m_pBotonVolver, false, false);
    return true;
}

void CMenuTrofeos::AbreCaja(int i)
{
    // Ignores presses while a box is already open, and ids outside the rows.
    if (m_bCajaAbierta || i < 0 || i >= kNumTrofeos) return;
    const BotonMensaje aceptar = {CodigoFLI(juego::texto::ACEP), -1, true, false};
    // The same box is set up again on each opening with this row's text. If that fails, the state
    // stays unchanged.
    if (!m_pCaja->Inicia(true, nullptr, CodigoFLI(kTrofeos[i].szTexto), 1, &aceptar,
                         CMsgBoxTazmo::AJUSTA_TEXTO, ID_CAJA, juego::widget::TROFEOS_CAJA))
        return;
    // Must be set before ColocaBajoImagen, which reads it.
    m_iMostrado = i;
    ColocaBajoImagen();
    AnadeHijo(false, m_pCaja, false, false);
    tazmo::Cuenta(m_tFundido, 1);
    m_bCajaAbierta = true;
}

namespace {

// The picture's full height, 0 without it.
float AltoImagen(CSPM* const* apPaquetes, const CMenuTrofeos::FilaTrofeo& f)
{
    // Zero when the package was not copied or has no such frame; ColocaBajoImagen then leaves the
    // layout alone.
    CSPM* p = apPaquetes[f.iPaquete];
    const Sprite* s = p ? p->GetSprite(f.iFrame) : nullptr;
    return s ? s->GetAlcada() : 0.0f;
}

} // namespace

// The box centres its text and button in the frame; they go down under the
// picture as far as the frame allows.
void CMenuTrofeos::ColocaBajoImagen()
{
    if (!m_pCaja || !m_pCaja->m_pTexto || m_iMostrado < 0) return;
    const float fAlto = AltoImagen(m_apPaquetes, kTrofeos[m_iMostrado]);
    if (fAlto <= 0.0f) return;
    const float fAbajo = m_pCaja->m_fCajaY + m_pCaja->m_fCajaAlto - kMargenMarco;
    const Rectangulo rTexto = m_pCaja->m_pTexto->Rect();
    float fFin = rTexto.y + rTexto.alto;
    for (CBotonTazmo* b : m_pCaja->m_apBotones)
        if (b) fFin = std::max(fFin, b->Rect().y + b->Rect().alto);
    const float fContenido = fFin - rTexto.y;
    // The lowest top the content can take and still end above fAbajo, but never above where the
    // text already is.
    const float fTope = std::max(rTexto.y, fAbajo - fContenido);
    // The picture is centred at kGrandeY, so its foot is half its height below that. A 256-high
    // picture gives 240+128+10 = 378.
    const float fDeseado = kGrandeY + fAlto / 2.0f + kSeparacionImagen;
    // Example: text at 300 and 200 of content, with fAbajo at 700. fTope is then max(300, 500) =
    // 500, and d = min(378, 500) - 300 = 78.
    const float d = std::max(0.0f, std::min(fDeseado, fTope) - rTexto.y);
    if (d <= 0.0f) return;
    auto Baja = [d](CMenuObj* p) {
        if (p) p->PonRect(p->Rect().x, p->Rect().y + d, p->Rect().ancho, p->Rect().alto);
    };
    Baja(m_pCaja->m_pTexto);
    for (CBotonTazmo* b : m_pCaja->m_apBotones) Baja(b);
}

// At full size unless the text could not go low enough: then smaller, its
// foot kept clear of the text.
bool CMenuTrofeos::ImagenMostrada(float* pfX, float* pfY, float* pfEscala, float* pfAncho, float* pfAlto) const
{
    // The top stays where it would be at full size and only the foot rises. For h=256, fArriba is
    // 112. With the text at 378, fHueco is 256, so e=1. With the text at 300, e is 178/256 ≈
    // 0.695, and the centre y is 112 + 89 = 201.
    if (m_iMostrado < 0 || !m_pCaja || !m_pCaja->m_pTexto) return false;
    const FilaTrofeo& f = kTrofeos[m_iMostrado];
    CSPM* p = m_apPaquetes[f.iPaquete];
    const Sprite* s = p ? p->GetSprite(f.iFrame) : nullptr;
    if (!s || s->GetAlcada() <= 0.0f) return false;
    const float fArriba = kGrandeY - s->GetAlcada() / 2.0f;
    const float fHueco = m_pCaja->m_pTexto->Rect().y - kSeparacionImagen - fArriba;
    const float e = std::clamp(fHueco / s->GetAlcada(), kEscalaMinimaImagen, 1.0f);
    *pfX = kGrandeX;
    *pfY = fArriba + s->GetAlcada() * e / 2.0f;
    *pfEscala = e;
    *pfAncho = s->GetAmplada() * e;
    *pfAlto = s->GetAlcada() * e;
    return true;
}

void CMenuTrofeos::Actualiza()
{
    CBaseMenu::Actualiza();
    // Any result other than -1 means a button answered. It is reset so the next opening does not
    // close at once. m_iMostrado is kept, so the picture fades out rather than vanishing.
    if (m_bCajaAbierta && m_pCaja->m_iResultado != -1) {
        m_pCaja->m_iResultado = -1;
        QuitaHijo(false, m_pCaja);
        tazmo::Cuenta(m_tFundido, -1);
        m_bCajaAbierta = false;
    }
}

void CMenuTrofeos::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    // Only presses after creation count. The box's id 41 falls through both branches.
    if (iTipo != EVENTO_PULSADO || !m_bCreado) return;
    if (iIdEmisor == ID_VOLVER) {
        if (CNavegacion* n = Navegacion()) n->CambiaMenu(IdPantalla::COFRE);
    } else if (iIdEmisor >= 0 && iIdEmisor < kNumTrofeos) {
        AbreCaja(iIdEmisor);
    }
}

void CMenuTrofeos::DibujaSobreHijos(Sprite* pDestino)
{
    if (m_iMostrado < 0) return;
    const FilaTrofeo& f = kTrofeos[m_iMostrado];
    CSPM* p = m_apPaquetes[f.iPaquete];
    float x = 0.0f, y = 0.0f, e = 1.0f, w = 0.0f, h = 0.0f;
    // ImagenMostrada fails without text or a frame, and then nothing is drawn.
    if (!p || !ImagenMostrada(&x, &y, &e, &w, &h)) return;
    p->PonEscala(e, e);
    // The fade fraction 0..1 becomes an alpha of 0..255.
    p->PonAlfa(static_cast<uint8_t>(std::clamp(m_tFundido.Fraccion(PROGRESO_LIMITADO), 0.0f, 1.0f) * 255.0f));
    p->DibujaSpriteEnDestino(pDestino, f.iFrame, x, y);
    // Scale goes back to 1 so later draws with this package are not left shrunk.
    p->PonEscala(1.0f, 1.0f);
}

