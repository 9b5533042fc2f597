/*
 * Shows a level's summary plate, either a start summary or a final one, built from a list of typed
 * lines. Callers fill a DatosResumen through its Anade methods. Carga binds the tool to the play
 * screen and its two buttons. Prepara turns each line into up to three text or picture sprites and
 * sets up the buttons, Muestra puts the buttons on screen and starts the reveal, and Oculta takes
 * them off. Actualiza fades the plate in or out and reveals one line every ten frames, while
 * Dibuja places the lines down the plate by kind, keeping the positions until the language
 * changes.
 */
#include "game/play/herramientas/HerramientaResumen.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Sistema2D.h"
#include "game/CatalogoJuego.h"
#include "game/play/herramientas/ContextoJuego.h"
#include "game/play/herramientas/Herramienta.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The plate in the middle of the field; a start summary's title and lines
// lower on it than a final one's, the lines following each other down: a
// separator 40 points, a one-line paragraph 50 (and each line it wraps to
// beyond the first one more paragraph line height), any other line 32.
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;
constexpr float kTituloInicialY = 175.0f, kTituloFinalY = 64.0f;
constexpr float kLineasInicialY = 230.0f, kLineasFinalY = 128.0f;
constexpr float kAvanceSeparador = 40.0f, kAvanceParrafo = 50.0f, kAvanceLinea = 32.0f;

// Text sprites: a box of 512 by 64 about its centre.
constexpr float kAnchoTexto = CHerramientaResumen::kAnchoTexto, kAltoTexto = CHerramientaResumen::kAltoTexto;
// Each text box is drawn about its centre. Right-hand labels use kHotspotEtiquetaDerechaX instead.
constexpr float kHotspotX = 256.0f, kHotspotY = 32.0f;
constexpr float kHotspotEtiquetaDerechaX = -128.0f;
// The separator's picture: 512 by 16 about its centre.
constexpr float kAnchoSeparador = 512.0f, kAltoSeparador = 16.0f;

// Fonts and text flags (0x01 centre, 0x02 right, 0x04 left, 0x08 middle,
// 0x20 top, 0x40 wrap).
constexpr int kFuenteTitulo = 0, kFormatoTitulo = 0x08 | 0x01;
constexpr int kFuenteCabecera = 0, kFormatoCabecera = 0x20 | 0x01;
constexpr int kFuenteParrafo = CHerramientaResumen::kFuenteParrafo, kFormatoParrafo = 0x40 | 0x20 | 0x01;
constexpr float kEscalaParrafo = CHerramientaResumen::kEscalaParrafo;
constexpr int kFuenteEtiqueta = CHerramientaResumen::kFuenteEtiqueta, kFormatoEtiqueta = 0x20 | 0x04, kFormatoValor = 0x20 | 0x02;

// The buttons' places.
constexpr float kContinuarInicialX = 512.0f, kContinuarInicialY = 650.0f;
constexpr float kContinuarFinalX = 320.0f, kContinuarFinalY = 720.0f;
constexpr float kReiniciarX = 704.0f, kReiniciarY = 720.0f;
constexpr const char* kNombreContinuar = juego::widget::RESUMEN_CONTINUAR;
constexpr const char* kNombreReiniciar = juego::widget::RESUMEN_REINICIAR;

// Fades take ten frames in each direction.
constexpr float kPasoFundido = 0.1f;
constexpr float kPasoRevelado = 0.1f;   // a new line every ten steps

// Marks a new sprite in use so that the bitmap reload in Muestra includes it; null passes through
// unchanged.
Sprite* Marca(Sprite* p)
{
    if (p && g_pSistema2D) g_pSistema2D->MarcaSpriteEnUs(p);
    return p;
}

// A text of the box above; by its code when it has one (so that it follows
// the language), else the literal.
Sprite* CreaTexto(int iFuente, const char* szTexto, int iCodigo, int iFormato, float fEscala,
                  float fHotspotX = kHotspotX)
{
    if (!g_pSistema2D) return nullptr;
    // A literal without a code may not be empty, so a null or empty one becomes a single space.
    // When there is a code, the literal is not passed at all.
    if (iCodigo == -1 && (!szTexto || !*szTexto)) szTexto = " ";
    return Marca(g_pSistema2D->CreaSpriteText(iFuente, iCodigo == -1 ? szTexto : nullptr, iCodigo, iFormato, fEscala,
                                              fEscala, kAnchoTexto, kAltoTexto, fHotspotX, kHotspotY, 0.0f, 0.0f,
                                              kAnchoTexto, kAltoTexto, false));
}

// Turns a 0..1 fraction into a truncated alpha: 0.5 gives 127, and 1.2 gives 255.
int Alfa(float f) { return static_cast<int>(std::clamp(f, 0.0f, 1.0f) * 255.0f); }

// The height a paragraph's text takes in its box, in the language in force:
// its lines once wrapped as its sprite wraps them, times the line height at
// the paragraph's scale, no more than the box shows. 0 without the font.
float AltoParrafo(int iCodigo)
{
    // Without the paragraph font loaded the height is 0, and Avance then gives a bare
    // kAvanceParrafo.
    CFont* f = g_pSistema2D ? g_pSistema2D->GetFont(kFuenteParrafo) : nullptr;
    if (!f || !f->EstaCargada()) return 0.0f;
    // Without a code the sprite shows a blank line.
    const char* szTexto = iCodigo != -1 ? g_GestorFLIs.GetTexto(iCodigo, -1) : nullptr;
    if (!szTexto || !*szTexto) szTexto = " ";
    std::string sEnvuelto;
    // Wraps at the box width divided by the scale, in the font's own units, as the scaled sprite
    // does. At a scale of 0.5 the text wraps at 1024.
    f->AjustaComoCaja(sEnvuelto, szTexto, kAnchoTexto / kEscalaParrafo);
    // The height is capped at the box height, since the sprite shows no more than its box.
    return std::min(f->CalculaAlto(sEnvuelto.c_str()) * kEscalaParrafo, kAltoTexto);
}

// How far down the next line goes: a paragraph that wraps pushes it down by
// what its lines after the first take, so that it never runs into it.
float Avance(const LineaResumen& l)
{
    // Separators advance 40, while headers and labelled lines advance 32.
    if (l.m_iTipo == LINEA_SEPARADOR) return kAvanceSeparador;
    if (l.m_iTipo != LINEA_PARRAFO) return kAvanceLinea;
    const CFont* f = g_pSistema2D ? g_pSistema2D->GetFont(kFuenteParrafo) : nullptr;
    const float fUnaLinea = f && f->EstaCargada() ? f->AltoLinea() * kEscalaParrafo : 0.0f;
    // A paragraph advances 50 plus whatever its wrapped lines add beyond one line. With a scaled
    // line height of 20 and a wrapped height of 60, it advances 50 + 40 = 90.
    return kAvanceParrafo + std::max(0.0f, AltoParrafo(l.m_iTexto) - fUnaLinea);
}

} // namespace

// Resets every line and setting to the values of a fresh DatosResumen.
void DatosResumen::Inicializa() { *this = DatosResumen{}; }

bool DatosResumen::Anade(const LineaResumen& linea)
{
    // Lines are counted up to the first end marker, so a new line lands right after them. A full
    // list refuses the line and returns false.
    const int n = NumLineas();
    if (n >= kNumLineas) return false;
    m_aLineas[static_cast<size_t>(n)] = linea;
    // Sprites are created only by the tool, so any pointers the caller's line carries are dropped.
    m_aLineas[static_cast<size_t>(n)].m_apSprites = {};
    return true;
}

bool DatosResumen::AnadeSeparador()
{
    // Each helper fills only the fields its kind reads and leaves the rest at a fresh line's
    // values.
    LineaResumen l;
    l.m_iTipo = LINEA_SEPARADOR;
    return Anade(l);
}

bool DatosResumen::AnadeCabecera(int iCodigo)
{
    LineaResumen l;
    l.m_iTipo = LINEA_CABECERA;
    l.m_iTexto = iCodigo;
    return Anade(l);
}

bool DatosResumen::AnadeParrafo(int iCodigo)
{
    LineaResumen l;
    l.m_iTipo = LINEA_PARRAFO;
    l.m_iTexto = iCodigo;
    return Anade(l);
}

bool DatosResumen::AnadeEntero(int iEtiqueta, int iValor)
{
    LineaResumen l;
    l.m_iTipo = LINEA_ENTERO;
    l.m_iEtiqueta = iEtiqueta;
    l.m_iEntero = iValor;
    return Anade(l);
}

bool DatosResumen::AnadeReal(int iEtiqueta, float fValor)
{
    LineaResumen l;
    l.m_iTipo = LINEA_REAL;
    l.m_iEtiqueta = iEtiqueta;
    l.m_fReal = fValor;
    return Anade(l);
}

bool DatosResumen::AnadeTiempo(int iEtiqueta, int iPasos)
{
    LineaResumen l;
    l.m_iTipo = LINEA_TIEMPO;
    l.m_iEtiqueta = iEtiqueta;
    l.m_iPasos = iPasos;
    return Anade(l);
}

bool DatosResumen::AnadeTexto(int iEtiqueta, int iCodigo)
{
    LineaResumen l;
    l.m_iTipo = LINEA_TEXTO;
    l.m_iEtiqueta = iEtiqueta;
    l.m_iTexto = iCodigo;
    return Anade(l);
}

int DatosResumen::NumLineas() const
{
    // Counting stops at the first end marker or the end of the array, so lines stored after a gap
    // are not counted.
    int n = 0;
    while (n < kNumLineas && m_aLineas[static_cast<size_t>(n)].m_iTipo != LINEA_FIN) ++n;
    return n;
}

std::string CHerramientaResumen::TextoTiempo(int iPasos)
{
    // A negative frame count means there is no time to show.
    if (iPasos < 0) return "--:--";
    const int iMinutos = iPasos / 1800;
    // Seconds are whole seconds minus the full minutes: 3725 frames give 2 minutes and 124 − 120 =
    // 4 seconds, printed as 2:04 with unpadded minutes.
    const int iSegundos = iPasos / 30 - 60 * iMinutos;
    char sz[32];
    std::snprintf(sz, sizeof sz, "%d:%02d", iMinutos, iSegundos);
    return sz;
}

std::string CHerramientaResumen::TextoValor(const LineaResumen& l)
{
    char sz[64];
    switch (l.m_iTipo) {
    // Integers print plainly, reals with two decimals (3.14159 gives 3.14), and times through
    // TextoTiempo. Text lines and other kinds have no literal value.
    case LINEA_ENTERO: std::snprintf(sz, sizeof sz, "%d", l.m_iEntero); return sz;
    case LINEA_REAL: std::snprintf(sz, sizeof sz, "%1.2f", static_cast<double>(l.m_fReal)); return sz;
    case LINEA_TIEMPO: return TextoTiempo(l.m_iPasos);
    default: return "";
    }
}

CHerramientaResumen::~CHerramientaResumen()
{
    if (m_bCreado) Libera();
}

bool CHerramientaResumen::Carga(CContextoJuego* pJuego, RegistroNivel* pNivel, CBotonTazmo* pContinuar,
                                CBotonTazmo* pReiniciar)
{
    // Loading again first releases the previous state, which also takes the buttons off the
    // screen.
    if (m_bCreado) Libera();
    m_pJuego = pJuego;
    m_pNivel = pNivel;
    m_pContinuar = pContinuar;
    m_pReiniciar = pReiniciar;
    // Always succeeds, because nothing is created until Prepara.
    m_Datos.Inicializa();
    m_bPosicionesValidas = false;
    m_bVisible = false;
    m_fFundido = 0.0f;
    m_fRevelado = 0.0f;
    m_bCreado = true;
    return true;
}

void CHerramientaResumen::LiberaSprites()
{
    // Each pointer is freed and then cleared, so a second pass finds nothing left to free.
    auto libera = [](Sprite*& p) {
        if (p && g_pSistema2D) g_pSistema2D->AlliberaSprite(p, false);
        p = nullptr;
    };
    libera(m_pTitulo);
    for (LineaResumen& l : m_Datos.m_aLineas)
        for (Sprite*& p : l.m_apSprites) libera(p);
}

void CHerramientaResumen::Libera()
{
    // The buttons are the play screen's: only taken off it.
    if (m_pJuego)
        for (CBotonTazmo* b : {m_pContinuar, m_pReiniciar})
            m_pJuego->RetiraBoton(b, false);
    // Sprites are freed before the data is reset, because the data holds their pointers.
    LiberaSprites();
    m_SPM.Libera();
    m_Datos.Inicializa();
    m_bPosicionesValidas = false;
    m_pJuego = nullptr;
    m_pNivel = nullptr;
    m_pContinuar = m_pReiniciar = nullptr;
    m_bVisible = false;
    m_fFundido = m_fRevelado = 0.0f;
    m_bCreado = false;
}

void CHerramientaResumen::CargaRecursos()
{
    if (!m_bCreado) return;
    // The plate package is marked only when Prepara managed to load it.
    if (m_SPM.EstaCargado()) m_SPM.MarcaEnUso();
    if (!g_pSistema2D) return;
    if (m_pTitulo) g_pSistema2D->MarcaSpriteEnUs(m_pTitulo);
    for (LineaResumen& l : m_Datos.m_aLineas)
        for (Sprite* p : l.m_apSprites)
            if (p) g_pSistema2D->MarcaSpriteEnUs(p);
}

void CHerramientaResumen::DescargaRecursos()
{
    if (!m_bCreado) return;
    if (m_SPM.EstaCargado()) m_SPM.DesmarcaEnUso();
    if (!g_pSistema2D) return;
    if (m_pTitulo) g_pSistema2D->DesmarcaSpriteEnUs(m_pTitulo);
    for (LineaResumen& l : m_Datos.m_aLineas)
        for (Sprite* p : l.m_apSprites)
            if (p) g_pSistema2D->DesmarcaSpriteEnUs(p);
}

void CHerramientaResumen::CreaSpritesLinea(LineaResumen& l)
{
    // Slots a line's kind does not use stay null, and the other methods skip null slots.
    l.m_apSprites = {};
    switch (l.m_iTipo) {
    case LINEA_SEPARADOR:
        if (g_pSistema2D)
            l.m_apSprites[0] = Marca(g_pSistema2D->CreaSpriteFitxer(juego::imagen::LINEA_RESUMEN, 0.0f, 0.0f,
                                                                    kAnchoSeparador, kAltoSeparador,
                                                                    kAnchoSeparador / 2.0f, kAltoSeparador / 2.0f,
                                                                    false, false));
        return;
    case LINEA_CABECERA:
        l.m_apSprites[0] = CreaTexto(kFuenteCabecera, nullptr, l.m_iTexto, kFormatoCabecera, 1.0f);
        return;
    case LINEA_PARRAFO:
        l.m_apSprites[0] = CreaTexto(kFuenteParrafo, nullptr, l.m_iTexto, kFormatoParrafo, kEscalaParrafo);
        return;
    case LINEA_ENTERO:
    case LINEA_REAL:
    case LINEA_TIEMPO:
    case LINEA_TEXTO:
        // The label goes in slot 0, looked up by its code. The value goes in slot 1: a text code
        // for text lines, so it follows the language, and otherwise the literal from TextoValor.
        l.m_apSprites[0] = CreaTexto(kFuenteEtiqueta, nullptr, l.m_iEtiqueta, kFormatoEtiqueta, 1.0f);
        if (l.m_iTipo == LINEA_TEXTO)
            l.m_apSprites[1] = CreaTexto(kFuenteEtiqueta, nullptr, l.m_iTexto, kFormatoValor, 1.0f);
        else
            l.m_apSprites[1] = CreaTexto(kFuenteEtiqueta, TextoValor(l).c_str(), -1, kFormatoValor, 1.0f);
        // An optional right-hand label goes in slot 2, with its hotspot moved from 256 to -128,
        // which offsets it from the label drawn at the same point.
        if (l.m_iEtiquetaDerecha != -1)
            l.m_apSprites[2] = CreaTexto(kFuenteEtiqueta, nullptr, l.m_iEtiquetaDerecha, kFormatoEtiqueta, 1.0f,
                                         kHotspotEtiquetaDerechaX);
        return;
    default: return;
    }
}

void CHerramientaResumen::Prepara(const DatosResumen& datos)
{
    if (!m_bCreado) return;
    // The previous sprites are freed before m_Datos is overwritten, or their pointers would be
    // lost. The copied lines' sprite pointers are then cleared, because they belong to the
    // caller's data.
    LiberaSprites();
    m_Datos = datos;
    // The line positions depend on the new lines, so they are recomputed at the next draw.
    m_bPosicionesValidas = false;
    for (LineaResumen& l : m_Datos.m_aLineas) l.m_apSprites = {};

    const bool bInicial = m_Datos.m_bInicial;
    // The plate package depends on the summary kind. It is marked in use only once and its first
    // animation is started; a failed copy leaves the plate undrawn.
    CopiaPaqueteHerramienta(m_SPM, bInicial ? juego::paquete::RESUMEN_INICIAL : juego::paquete::RESUMEN_FINAL);
    if (m_SPM.EstaCargado()) {
        if (!m_SPM.EstaEnUso()) m_SPM.MarcaEnUso();
        m_SPM.IniciaAnimacion(0);
    }

    // The title uses its code when it has one, and otherwise the literal.
    m_pTitulo = CreaTexto(kFuenteTitulo, m_Datos.m_sTitulo.c_str(), m_Datos.m_iCodigoTitulo, kFormatoTitulo, 1.0f);
    for (LineaResumen& l : m_Datos.m_aLineas) CreaSpritesLinea(l);

    const char* szFoco = juego::sonido::SELECCIONAR_BOTON;
    const char* szPulsar = juego::sonido::PULSAR_BOTON_POSITIVO;
    const int iBloqueado = CodigoFLI(juego::texto::BLOQ);
    // The continue button sits low in the middle on a start summary and to the left on a final
    // one, with a different caption. The restart button is set up only for a final summary.
    if (m_pContinuar)
        m_pContinuar->Inicia(szFoco, szPulsar, bInicial ? kContinuarInicialX : kContinuarFinalX,
                             bInicial ? kContinuarInicialY : kContinuarFinalY,
                             CodigoFLI(bInicial ? juego::texto::RE40 : juego::texto::RE41), iBloqueado, -1, -1, 0,
                             kIdContinuar, kNombreContinuar);
    if (m_pReiniciar && !bInicial)
        m_pReiniciar->Inicia(szFoco, szPulsar, kReiniciarX, kReiniciarY, CodigoFLI(juego::texto::RE42), iBloqueado,
                             -1, -1, 0, kIdReiniciar, kNombreReiniciar);
}

void CHerramientaResumen::Muestra()
{
    if (!m_bCreado) return;
    if (m_pJuego) {
        // A button that was never set up (the restart button before a
        // start summary) is not shown.
        if (m_pContinuar && m_pContinuar->EstaIniciado()) m_pJuego->MuestraBoton(m_pContinuar);
        if (!m_Datos.m_bInicial && m_pReiniciar && m_pReiniciar->EstaIniciado()) m_pJuego->MuestraBoton(m_pReiniciar);
    }
    if (g_pSistema2D) {
        // Bitmaps no longer marked are unloaded and the marked ones are loaded, so the sprites
        // Prepara made are ready before the first frame shown.
        g_pSistema2D->DescarregaBitmapsSenseUs();
        g_pSistema2D->CarregaBitmapsEnUs();
    }
    // The reveal restarts, but the fade keeps its value, so showing the plate again resumes the
    // fade from where it stood.
    m_fRevelado = 0.0f;
    m_bVisible = true;
}

void CHerramientaResumen::Oculta()
{
    if (!m_bCreado) return;
    if (m_pJuego)
        for (CBotonTazmo* b : {m_pContinuar, m_pReiniciar})
            m_pJuego->RetiraBoton(b, true);
    if (g_pSistema2D) {
        g_pSistema2D->DescarregaBitmapsSenseUs();
        g_pSistema2D->CarregaBitmapsEnUs();
    }
    // Only the flag drops here. Actualiza then fades the plate out over the next ten frames, and
    // Dibuja stops drawing once the fade reaches zero.
    m_bVisible = false;
}

void CHerramientaResumen::Actualiza()
{
    if (!m_bCreado) return;
    // The fade moves 0.1 a frame towards 1 while visible and towards 0 otherwise. The reveal grows
    // only while visible and has no cap.
    m_fFundido = std::clamp(m_fFundido + (m_bVisible ? kPasoFundido : -kPasoFundido), 0.0f, 1.0f);
    if (m_bVisible) m_fRevelado += kPasoRevelado;
}

std::vector<float> CHerramientaResumen::PosicionesLineas() const
{
    std::vector<float> v;
    // Lines start lower on a start summary, and each following line moves down by the Avance of
    // the line before it.
    float y = m_Datos.m_bInicial ? kLineasInicialY : kLineasFinalY;
    for (const LineaResumen& l : m_Datos.m_aLineas) {
        if (l.m_iTipo == LINEA_FIN) break;
        v.push_back(y);
        y += Avance(l);
    }
    return v;
}

const std::vector<float>& CHerramientaResumen::PosicionesEnUso()
{
    const int iIdioma = g_GestorFLIs.IdiomaActual();
    // Positions are recomputed after Prepara or when the language changes, since paragraph wraps
    // depend on the text currently in force.
    if (!m_bPosicionesValidas || m_iIdiomaPosiciones != iIdioma) {
        m_afPosiciones = PosicionesLineas();
        m_iIdiomaPosiciones = iIdioma;
        m_bPosicionesValidas = true;
    }
    return m_afPosiciones;
}

void CHerramientaResumen::Dibuja(Sprite* pDestino)
{
    if (!m_bCreado || m_fFundido <= 0.0f || !g_pSistema2D) return;
    const bool bInicial = m_Datos.m_bInicial;
    if (m_SPM.EstaCargado()) {
        // The plate fades with the same alpha as the title and the lines.
        m_SPM.PonAlfa(static_cast<uint8_t>(Alfa(m_fFundido)));
        m_SPM.DibujaEnDestino(pDestino, kCentroX, kCentroY);
    }
    if (m_pTitulo)
        g_pSistema2D->DibuixaSpriteEX(pDestino, m_pTitulo, kCentroX, bInicial ? kTituloInicialY : kTituloFinalY, false,
                                      Alfa(m_fFundido), 0.0f, 1.0f, 1.0f);
    // ys has one entry per line before the first end marker, so i runs over those lines only.
    const std::vector<float>& ys = PosicionesEnUso();
    for (size_t i = 0; i < ys.size(); ++i) {
        const LineaResumen& l = m_Datos.m_aLineas[i];
        const float a = m_fFundido * std::clamp(m_fRevelado - static_cast<float>(i), 0.0f, 1.0f);
        if (a <= 0.0f) continue;
        // Every sprite of a line is drawn at the centre x and the line's y; their formats and
        // hotspots spread the label, value and right-hand label across the line.
        for (Sprite* p : l.m_apSprites)
            if (p) g_pSistema2D->DibuixaSpriteEX(pDestino, p, kCentroX, ys[i], false, Alfa(a), 0.0f, 1.0f, 1.0f);
    }
}
