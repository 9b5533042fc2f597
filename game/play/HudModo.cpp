/*
 * Builds and draws a small overlay of text rows over scaled plates taken from the HUD package.
 * Crea copies the package, makes one text sprite per row and keeps the layout. Escribe rewrites a
 * row only when its text changes, and Dibuja draws all plates first and then all texts, each label
 * and value in its own scale and colour. The other methods do nothing until Crea has succeeded.
 * CargaRecursos and DescargaRecursos set and clear the in-use marks of the same package and
 * sprites, so they are called in pairs.
 */
#include "game/play/HudModo.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/GestorSPMs.h"
#include "engine/graphics/Sistema2D.h"
#include "game/CatalogoJuego.h"

#include <cstdio>

namespace {
// The HUD's font is not loaded with the others: its texts use the default.
constexpr int kFuente = 9;
constexpr int kFormato = 0x01 | 0x08;
// The box size every text sprite is created with; its halves are passed alongside it.
constexpr float kAncho = 256.0f, kAlto = 64.0f;
// The default font is small: labels are drawn larger in candle gold, values
// larger still in white, so that both read from across the board.
constexpr float kEscalaEtiqueta = 1.25f, kEscalaValor = 2.0f;
const ColorARGB kColorEtiqueta(255, 255, 214, 138);
const ColorARGB kColorValor(255, 255, 255, 255);
// Texto returns this by reference for an index out of range, so it has to live as long as the
// program.
const std::string kNada;
} // namespace

// Steps are counted at 30 a second. For example, 3725 steps give 3725 / 1800 = 2 minutes and 3725
// / 30 - 120 = 4 seconds, which prints "02:04". A negative count shows "00:00", and past 99
// minutes the minutes take more than two digits.
std::string CHudModo::Reloj(int iPasos)
{
    if (iPasos < 0) iPasos = 0;
    const int iMinutos = iPasos / 1800;
    const int iSegundos = iPasos / 30 - 60 * iMinutos;
    char sz[32];
    std::snprintf(sz, sizeof sz, "%02d:%02d", iMinutos, iSegundos);
    return sz;
}

bool CHudModo::CreaCuatro()
{
    // Rows come in label and value pairs in the order of TextoCuatro, so an enum value is the row
    // index Escribe takes. Value rows carry code -1.
    static const std::vector<FilaTexto> textos = {
        {CodigoFLI(juego::texto::ME00), 120.0f, 621.0f}, {-1, 120.0f, 685.0f},
        {CodigoFLI(juego::texto::ME01), 120.0f, 42.0f},  {-1, 120.0f, 130.0f},
        {CodigoFLI(juego::texto::ME02), 330.0f, 676.0f}, {-1, 330.0f, 715.0f},
        {CodigoFLI(juego::texto::ME03), 900.0f, 42.0f},  {-1, 900.0f, 130.0f},
    };
    static const std::vector<Placa> placas = {{120.0f, 92.0f, 0.75f, 1.96f},
                                              {900.0f, 92.0f, 0.7f, 1.96f},
                                              {120.0f, 656.0f, 0.75f, 1.7f},
                                              {330.0f, 698.0f, 0.55f, 1.3f}};
    return Crea(textos, placas);
}

bool CHudModo::Crea(const std::vector<FilaTexto>& textos, const std::vector<Placa>& placas)
{
    // Releasing first lets Crea be called again without leaking the earlier sprites, and each
    // failure path below releases again so nothing half-made is kept.
    Libera();
    m_Filas = textos;
    m_Placas = placas;
    CSPM* pOrigen = g_pGestorSPMs ? g_pGestorSPMs->GetSPM(juego::paquete::HUD) : nullptr;
    if (!pOrigen || !m_SPM.Copia(pOrigen) || !g_pSistema2D) {
        Libera();
        return false;
    }
    for (const FilaTexto& f : m_Filas) {
        // A value row starts as a single space, the same text Escribe puts in for an empty string.
        Sprite* s = g_pSistema2D->CreaSpriteText(kFuente, f.iCodigo == -1 ? " " : nullptr, f.iCodigo, kFormato, 1.0f,
                                                 1.0f, kAncho, kAlto, kAncho / 2.0f, kAlto / 2.0f, 0.0f, 0.0f, -1.0f,
                                                 -1.0f, false);
        // Both vectors grow before the null check, so Libera frees every sprite made so far and
        // the two vectors keep the same length.
        m_apTextos.push_back(s);
        m_asTextos.emplace_back();
        if (!s) {
            Libera();
            return false;
        }
    }
    m_bCreado = true;
    return true;
}

void CHudModo::Libera()
{
    for (Sprite* s : m_apTextos)
        if (s && g_pSistema2D) g_pSistema2D->AlliberaSprite(s, false);
    m_apTextos.clear();
    m_asTextos.clear();
    m_SPM.Libera();
    m_bCreado = false;
}

void CHudModo::CargaRecursos()
{
    if (!m_bCreado) return;
    m_SPM.MarcaEnUso();
    for (Sprite* s : m_apTextos) g_pSistema2D->MarcaSpriteEnUs(s);
}

void CHudModo::DescargaRecursos()
{
    if (!m_bCreado) return;
    m_SPM.DesmarcaEnUso();
    for (Sprite* s : m_apTextos) g_pSistema2D->DesmarcaSpriteEnUs(s);
}

void CHudModo::Escribe(size_t i, const std::string& texto)
{
    // Skipping an unchanged text avoids rebuilding the sprite on every frame while a counter
    // stands still.
    if (!m_bCreado || i >= m_apTextos.size() || m_asTextos[i] == texto) return;
    m_asTextos[i] = texto;
    g_pSistema2D->CanviaTextSprite(m_apTextos[i], texto.empty() ? " " : texto.c_str(), -1, kFormato, 1.0f, 1.0f, 0.0f,
                                   0.0f, -1.0f, -1.0f);
}

const std::string& CHudModo::Texto(size_t i) const { return i < m_asTextos.size() ? m_asTextos[i] : kNada; }

void CHudModo::Dibuja(Sprite* pDestino)
{
    if (!m_bCreado) return;
    for (const Placa& p : m_Placas) {
        m_SPM.PonEscala(p.fEscalaX, p.fEscalaY);
        m_SPM.DibujaSpriteEnDestino(pDestino, kSlotPlaca, p.x, p.y);
    }
    // Leaves the package at unit scale after the last plate.
    m_SPM.PonEscala(1.0f, 1.0f);
    for (size_t i = 0; i < m_apTextos.size(); ++i) {
        // Value rows are the ones with code -1. They get the larger white style, and labels get
        // the gold one.
        const bool bValor = m_Filas[i].iCodigo == -1;
        const float e = bValor ? kEscalaValor : kEscalaEtiqueta;
        g_pSistema2D->PosaColorSprite(m_apTextos[i], bValor ? kColorValor : kColorEtiqueta);
        g_pSistema2D->DibuixaSpriteEX(pDestino, m_apTextos[i], m_Filas[i].x, m_Filas[i].y, false, 255, 0.0f, e, e);
    }
}
