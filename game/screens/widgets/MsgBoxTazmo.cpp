/*
 * Builds and runs the general message box: a text, an optional input line, up to kMaxBotones
 * buttons, a hint line and a big or small frame. Inicia applies the format and background flags,
 * fetches the text by code if none was given, and calls Construye. Construye stacks the text, the
 * input line and the buttons around the field's centre, optionally shrinking the frame to fit the
 * wrapped text. Focus starts on the input line or the initial button, and EnfocaHijo keeps the
 * hint line in step with it. Dibuja can tell the frame which interior rectangle it covers, and it
 * draws a blinking caret in the input line.
 */
#include "game/screens/widgets/MsgBoxTazmo.h"

#include "engine/core/GestorFLIs.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/CuadreText.h"
#include "engine/ui/InputText.h"
#include "engine/ui/TransTiempo.h"
#include "game/CatalogoJuego.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr float kCentroX = 512.0f;
constexpr float kCentroY = 384.0f;
// Frame and text widths, big and small; the frame's top.
constexpr float kAnchoMarcoGrande = 900.0f, kAnchoMarcoPequeno = 400.0f;
constexpr float kAnchoTextoGrande = CMsgBoxTazmo::kAnchoTextoGrande;
constexpr float kAnchoTextoPequeno = CMsgBoxTazmo::kAnchoTextoPequeno;
constexpr float kMarcoY = 159.0f;
// Both frame pictures (960 and 520 by 450, centred on the field) are wholly
// opaque over texels [23, w - 23) x [15, 433); two texels in from that, a
// pixel's filtered sample reads none outside.
constexpr float kAltoImagenMarco = 450.0f;
// For a 960-wide picture whose hotspot is its centre (480, 225), InteriorTapado gives x from 32 +
// 25 = 57 to 32 + 960 - 25 = 967 and y from 159 + 17 = 176 to 159 + 431 = 590.
constexpr float kInteriorLado = 23.0f + 2.0f, kInteriorArriba = 15.0f + 2.0f, kInteriorAbajo = 433.0f - 2.0f;
// A frame at rest has come to scale 1 by 15 steps of 0.02 from 0.7.
constexpr float kToleranciaEscala = 1e-4f;
// A fitted frame: the text, the buttons and this much room.
constexpr float kMargenAjustado = 120.0f;
// Added to the fitted text's measured height so the text block is a little taller than its lines.
constexpr float kHolguraTexto = 10.0f;
// Room between the text and the buttons (and the input line).
constexpr float kSeparacion = 60.0f;
// The input line.
constexpr float kEntradaX = 337.0f;
constexpr float kEntradaAncho = 350.0f;
constexpr float kEntradaAlto = 64.0f;
constexpr int kLongitudEntrada = 256;
constexpr int kModoEntrada = 3;
constexpr int kEstiloEntrada = 1;
constexpr int kIdEntrada = 1;
// The hint line under the frame (the message boxes' own, mensaje::CreaAyuda).
constexpr int kFormatoAyuda = 73;
// The caret: this glyph, this far down the input line, blinking on the
// frame count.
constexpr int kCaracterCursor = '|';
constexpr float kBajadaCursor = 12.0f;
// The caret shows while the frame count mod 20 is 11..19, that is 9 frames out of every 20.
constexpr int kPeriodoCursor = 20, kCursorVisibleDesde = 11;
// The closing delay.
constexpr int kRetardoEntrada = 0, kRetardoSalida = 6;
// The buttons.
constexpr const char* kSonidoFoco = juego::sonido::SELECCIONAR_BOTON;
constexpr const char* kSonidoPulsar = juego::sonido::PULSAR_BOTON_POSITIVO;
const int32_t kTextoBloqueado = CodigoFLI(juego::texto::BLOQ);

// Nulls the pointer after deleting it, so Libera can run again over the same fields without
// deleting twice.
template <class T>
void Borra(T*& p)
{
    delete p;
    p = nullptr;
}

} // namespace

CMsgBoxTazmo::~CMsgBoxTazmo() { LiberaSiCreado(); }

// The hint codes go back to -1 and the text format back to the plain one before the flags are
// applied again.
void CMsgBoxTazmo::InicializaCampos()
{
    m_marco = tazmo::MarcoCaja();
    m_pTexto = m_pAyuda = nullptr;
    m_pEntrada = nullptr;
    for (int i = 0; i < kMaxBotones; ++i) {
        m_apBotones[i] = nullptr;
        m_aiAyuda[i] = -1;
    }
    m_fCajaX = m_fCajaY = m_fCajaAncho = m_fCajaAlto = 0.0f;
    m_iResultado = -1;
    m_iRespuestaEntrada = -1;
    m_iBotonInicial = 0;
    m_pRetardo = nullptr;
    m_iFormatoTexto = kFormatoTexto;
}

void CMsgBoxTazmo::Libera()
{
    m_marco.Libera();
    Borra(m_pTexto);
    Borra(m_pEntrada);
    Borra(m_pAyuda);
    Borra(m_pRetardo);
    for (CBotonTazmo*& p : m_apBotones) Borra(p);
}

void CMsgBoxTazmo::LiberaSiCreado()
{
    if (!m_bCreado) return;
    LiberaSiIniciado();
    Libera();
    m_bCreado = false;
}

bool CMsgBoxTazmo::Inicia(bool bGrande, const char* szTexto, int iCodigoTexto, int nBotones,
                          const BotonMensaje* pBotones, int iFlags, int iId, const char* szNombre)
{
    LiberaSiCreado();
    InicializaCampos();
    if (!CMenuObj::Inicia(iId, szNombre, Rectangulo{0.0f, 0.0f, 1024.0f, 768.0f}, -1)) return false;
    // These must come before Construye, which reads m_iFormatoTexto for the text and
    // m_marco.bFondo through the frame.
    if (iFlags & TEXTO_SIMPLE) m_iFormatoTexto = kFormatoTextoSimple;
    if (iFlags & SIN_FONDO) m_marco.bFondo = false;
    // With neither a text nor a non-zero code, szTexto stays null and Construye refuses the build.
    if (!szTexto && iCodigoTexto != 0) szTexto = g_GestorFLIs.GetTexto(iCodigoTexto, -1);
    if (!Construye(bGrande, szTexto, nBotones, pBotones, iFlags)) {
        LiberaSiIniciado();
        Libera();
        return false;
    }
    m_bCreado = true;
    return true;
}

bool CMsgBoxTazmo::Construye(bool bGrande, const char* szTexto, int nBotones, const BotonMensaje* pBotones,
                             int iFlags)
{
    const bool bEntrada = (iFlags & CON_ENTRADA) != 0;
    if (!szTexto || nBotones < 0 || (nBotones > 0 && !pBotones)) return false;
    // Enter in the input line answers through a button and the line sits in
    // the buttons' ring: without any button it would have neither.
    if (bEntrada && nBotones == 0) return false;

    // g is the input line's height and b the height of everything below the text; e.g. two buttons
    // with an input line give b = 2 * kAltoBoton + kAltoEntrada.
    const float g = bEntrada ? static_cast<float>(kAltoEntrada) : 0.0f;
    const float b = static_cast<float>(nBotones * kAltoBoton) + g;
    const float fAnchoTexto = bGrande ? kAnchoTextoGrande : kAnchoTextoPequeno;
    // Without fitting, the text block is as tall as the whole frame.
    float fAltoTexto = kAltoMarco;
    m_fCajaAncho = bGrande ? kAnchoMarcoGrande : kAnchoMarcoPequeno;
    m_fCajaAlto = kAltoMarco;
    m_fCajaX = kCentroX - m_fCajaAncho / 2.0f;
    m_fCajaY = kMarcoY;

    float fEscala = 1.0f;
    CFont* pFont = g_pSistema2D ? g_pSistema2D->GetFont(kFuente) : nullptr;
    // Fitting needs the font; if it is missing, or CalculaAjuste reports no fit, the fixed frame
    // size is kept.
    if ((iFlags & AJUSTA_TEXTO) && pFont) {
        const Ajuste a = CalculaAjuste(
            [&](float fAncho) {
                std::string sEnvuelto;
                pFont->AjustaTexto(sEnvuelto, szTexto, fAncho);
                return pFont->CalculaAlto(sEnvuelto.c_str());
            },
            fAnchoTexto);
        if (a.bCabe) {
            fEscala = a.fEscala;
            // A fitted box is text + buttons + 120 high, centred on y 384.
            m_fCajaAlto = a.fAlto + b + kMargenAjustado;
            m_fCajaY = kCentroY - m_fCajaAlto / 2.0f;
            fAltoTexto = a.fAlto + kHolguraTexto;
        }
    }

    const float fTextoX = kCentroX - fAnchoTexto / 2.0f;
    // Text and buttons are centred together: a 200-high text with b = 100 starts at 384 - 100 - 50
    // = 234 and ends at 434, and the buttons start 60 further down.
    const float fTextoY = kCentroY - fAltoTexto / 2.0f - b / 2.0f;
    m_pTexto = new CCuadreText;
    if (!m_pTexto->IniciaConTexto(fTextoX, fTextoY, fAnchoTexto, fAltoTexto, -1, kFuente, szTexto, m_iFormatoTexto,
                                  fEscala, fEscala))
        return false;
    // The text starts invisible; Actualiza raises its alpha with the frame's slide.
    m_pTexto->PonAlfa(0);

    if (bEntrada) {
        const std::string sEntrada = NombreEntrada(Nombre());
        m_pEntrada = new CInputText;
        // The line's top is text bottom + 60 - 64, so the line ends just 60 - 64 from the text;
        // the buttons are pushed down by g to make room for it.
        if (!m_pEntrada->Inicia(kEntradaX, fTextoY + fAltoTexto + kSeparacion - kEntradaAlto, kEntradaAncho,
                                kEntradaAlto, kLongitudEntrada, kModoEntrada, kFuente, kEstiloEntrada, kIdEntrada,
                                sEntrada.c_str(), 1.0f, 1.0f))
            return false;
        // The name grows from the middle of its field, as the box's texts do.
        m_pEntrada->PonFormato(TEXTO_CENTRADO | TEXTO_MEDIO);
    }

    // Buttons past kMaxBotones are ignored; the rest of pBotones is never read.
    const int n = nBotones < kMaxBotones ? nBotones : kMaxBotones;
    for (int i = 0; i < n; ++i) {
        char szBoton[32];
        std::snprintf(szBoton, sizeof szBoton, "%s%d", juego::widget::CAJA_BOTON, i);
        // Button i is centred at g + text bottom + 60 + kAltoBoton * i.
        const float y = g + fTextoY + fAltoTexto + kSeparacion + static_cast<float>(kAltoBoton * i);
        m_apBotones[i] = new CBotonTazmo;
        // No flags, hint codes or locked hint here; each button's hint reaches m_aiAyuda through
        // mensaje::AnadeBoton.
        if (!m_apBotones[i]->Inicia(kSonidoFoco, kSonidoPulsar, kCentroX, y, pBotones[i].idTexto, kTextoBloqueado,
                                    -1, -1, 0, i, szBoton))
            return false;
        mensaje::AnadeBoton(this, m_apBotones[i], pBotones[i], i, &m_iRespuestaEntrada, m_aiAyuda);
        // When several buttons cancel, the last one wins the first focus; without
        // CANCELAR_POR_DEFECTO, button 0 keeps it.
        if ((iFlags & CANCELAR_POR_DEFECTO) && pBotones[i].bCancelar) m_iBotonInicial = i;
    }
    mensaje::EnlazaAnillo(m_apBotones, n, m_pEntrada);
    // The hint line is placed at the frame's bottom edge, which fitting may have moved.
    if (!mensaje::CreaAyuda(this, m_aiAyuda, n, m_fCajaY + m_fCajaAlto, kFuente, &m_pAyuda)) return false;

    m_pRetardo = new CTransTiempo;
    if (!m_pRetardo->Inicia(kRetardoEntrada, kRetardoSalida)) return false;
    if (!m_marco.Crea(bGrande ? juego::paquete::MSGBOX_GRANDE : juego::paquete::MSGBOX_PEQUENA)) return false;
    AnadeHijo(false, m_pTexto, false, false);
    AnadeHijo(false, m_pRetardo, false, false);
    if (m_pEntrada) AnadeHijo(false, m_pEntrada, false, false);
    return true;
}

// A box named "Caja" gets an input line named "Caja_Input".
std::string CMsgBoxTazmo::NombreEntrada(const char* szCaja) { return std::string(szCaja) + "_Input"; }

// With no input line, callers get an empty string.
const char* CMsgBoxTazmo::TextoEntrada() const { return m_pEntrada ? m_pEntrada->Texto() : ""; }

void CMsgBoxTazmo::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    int iRespuesta = -1;
    // Only events mensaje::Respuesta recognises set the result and are forwarded.
    if (!mensaje::Respuesta(iTipo, iIdEmisor, m_iRespuestaEntrada, &iRespuesta)) return;
    m_iResultado = iRespuesta;
    CMenuObj::EnviaEvento(EVENTO_RESPUESTA_MENSAJE, iRespuesta, nullptr, -1);
}

void CMsgBoxTazmo::PonEnfocado(bool bEnfocado)
{
    m_iResultado = -1;
    CMenuObj::PonEnfocado(bEnfocado);
    if (!bEnfocado) return;
    // The input line, when there is one, takes the first focus ahead of every button.
    CMenuObj* pPrimero = m_pEntrada ? static_cast<CMenuObj*>(m_pEntrada) : m_apBotones[m_iBotonInicial];
    if (pPrimero) EnfocaHijo(pPrimero);
}

void CMsgBoxTazmo::EnfocaHijo(CMenuObj* pHijo)
{
    // SigueAyuda takes base pointers, so the buttons are copied into a CMenuObj* array before the
    // hint follows the new focus.
    CMenuObj* apBotones[kMaxBotones];
    for (int i = 0; i < kMaxBotones; ++i) apBotones[i] = m_apBotones[i];
    mensaje::SigueAyuda(m_pAyuda, apBotones, m_aiAyuda, kMaxBotones, pHijo, kFormatoAyuda, mensaje::kEscalaAyuda);
    CMenuObj::EnfocaHijo(pHijo);
}

bool CMsgBoxTazmo::TrataMovimientoRaton(int iRaton, float x, float y, bool bPorPulsacion)
{
    CMenuObj* pAntes = HijoEnfocado();
    const bool bTomado = CMenuObj::TrataMovimientoRaton(iRaton, x, y, bPorPulsacion);
    CMenuObj* pAhora = HijoEnfocado();
    // If the pointer moved focus onto a child that is neither a button nor the input line (such as
    // the text or the delay), focus goes back to the previous child. Null slots never match
    // because pAhora is not null.
    if (pAhora != pAntes && pAhora && pAhora != m_pEntrada) {
        bool bBoton = false;
        for (CBotonTazmo* b : m_apBotones) bBoton = bBoton || b == pAhora;
        if (!bBoton && pAntes) EnfocaHijo(pAntes);
    }
    return bTomado;
}

void CMsgBoxTazmo::IniciaTransicion(bool bEntrada)
{
    if (bEntrada)
        m_marco.desliza.Abre();
    else
        m_marco.desliza.Cierra();
    CMenuObj::IniciaTransicion(bEntrada);
}

void CMsgBoxTazmo::Actualiza()
{
    // Stepping the slide and the text's alpha only while it moves leaves the text at its last
    // alpha once at rest.
    if (m_marco.desliza.EnCurso()) {
        m_marco.desliza.Paso();
        if (m_pTexto) m_pTexto->PonAlfa(static_cast<uint8_t>(m_marco.desliza.iAlfa));
    }
    CMenuObj::Actualiza();
}

// Reports the opaque interior only when the frame is fully open, at scale 1, unblended, unrotated
// and unmirrored, with a real bitmap of the expected height and every vertex colour opaque. It
// writes left, top, right and bottom into r.
bool CMsgBoxTazmo::InteriorTapado(float* r) const
{
    const tazmo::Deslizamiento& d = m_marco.desliza;
    CSPM* p = m_marco.pMarco;
    if (!m_bCreado || !p || !g_pSistema2D || d.EnCurso() || d.iAlfa < 255) return false;
    if (std::fabs(d.fEscala - 1.0f) > kToleranciaEscala) return false;
    if (p->m_iFusion != 0 || p->m_fRotacion != 0.0f || p->m_bEspejo || p->m_abEspejo[0]) return false;
    // The frame index is the low byte of m_iDesplazamientoFrame.
    const Sprite* s = p->GetSprite(p->m_iDesplazamientoFrame & 0xFF);
    if (!s || !g_pSistema2D->PotDibuixar(s, 0, nullptr) || s->m_pBitmap == g_pSistema2D->GetPlaceholder())
        return false;
    if (s->m_fAlcada != kAltoImagenMarco || s->m_fAmplada <= 2.0f * kInteriorLado) return false;
    for (const ColorARGB& c : s->m_aColors)
        if (c.a != 255) return false;
    // Off scale 1 by the steps' rounding only: far less than the margin.
    const float x = kCentroX - s->m_fHotspotX, y = kCentroY - s->m_fHotspotY;
    r[0] = x + kInteriorLado;
    r[1] = y + kInteriorArriba;
    r[2] = x + s->m_fAmplada - kInteriorLado;
    r[3] = y + kInteriorAbajo;
    return true;
}

void CMsgBoxTazmo::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    // The hole of the frame's interior (set by the screen below) ends here,
    // after the backdrop, before the frame.
    float aInterior[4];
    // The interior rectangle is offered only when drawing to the screen (pDestino null).
    m_marco.Dibuja(pDestino, !pDestino && InteriorTapado(aInterior) ? aInterior : nullptr);
    CMenuObj::Dibuja(pHastaHijo, pDestino);
    if (!m_pEntrada || !m_pEntrada->EstaEnfocado() || !g_pSistema2D) return;
    if (FrameActual() % kPeriodoCursor < kCursorVisibleDesde) return;
    CFont* pFont = g_pSistema2D->FontPerDibuixar(kFuente);
    if (!pFont || !pFont->EstaCargada()) return;
    Sprite* pCursor = pFont->m_apLetras[kCaracterCursor];
    if (!pCursor) return;
    const Rectangulo& r = m_pEntrada->Rect();
    // Right after the line's last letter: the line is centred in the field.
    const float x = r.x + (r.ancho + pFont->CalculaAncho(m_pEntrada->Texto())) / 2.0f;
    g_pSistema2D->DibuixaSpriteEX(pDestino, pCursor, x, r.y + kBajadaCursor, false, 255, 0.0f, 1.0f, 1.0f);
}

void CMsgBoxTazmo::CargaRecursos()
{
    // The guard keeps the frame from being marked twice.
    if (RecursosCargados()) return;
    m_marco.Marca(true);
    CMenuObj::CargaRecursos();
}

void CMsgBoxTazmo::DescargaRecursos()
{
    if (!RecursosCargados()) return;
    m_marco.Marca(false);
    CMenuObj::DescargaRecursos();
}
