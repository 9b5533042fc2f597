/*
 * Builds and animates the parts the help panels share. IniciaTransicion arms an AperturaAyuda,
 * each Actualiza steps it once, and DibujaFondo reads its y, zoom and alpha when drawing. The
 * backdrop, buttons and text are made through the screen's adoption helpers, so Libera deletes
 * them and VaciaPartes only clears the pointers before a rebuild. A button's press is routed by
 * its id, which is also its slot.
 */
#include "game/screens/PanelAyuda.h"

#include "engine/core/CatalogoMotor.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sprite.h"
#include "game/CatalogoJuego.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <cstdio>

namespace {

constexpr float kCentroX = 512.0f;

// The backdrop.
constexpr uint8_t kAlfaFondo = 200;
constexpr float kAnchoFondo = 1100.0f, kAltoFondo = 850.0f;

// The three buttons, in the order of their ids; their names are the panel's
// prefix and the suffix.
struct FilaBotonAyuda {
    tazmo::FilaBoton fila;
    const char* szSufijo;
};
const FilaBotonAyuda kBotones[3] = {
    {{512.0f, 700.0f, juego::texto::MA00, ayuda::ID_VOLVER}, "_BUT_Volver"},
    {{100.0f, 700.0f, juego::texto::MH06, ayuda::ID_ANTERIOR, nullptr, CBotonTazmo::ESTRECHO}, "_BUT_RePag"},
    {{924.0f, 700.0f, juego::texto::MH07, ayuda::ID_SIGUIENTE, nullptr, CBotonTazmo::ESTRECHO}, "_BUT_AvPag"},
};

} // namespace

// ---- The opening ----

void AperturaAyuda::Abre()
{
    // Each of the 15 steps adds 0.02 to the zoom and 51.2 to the y, so the opening ends at zoom
    // 1.0 and y 384 (-384 + 15 × 51.2).
    iContador = kPasos;
    fZoom = kZoomInicial;
    ucAlfa = 0;
    fFondoY = kFondoInicial;
}

void AperturaAyuda::Paso()
{
    const int g = iContador;
    if (g > 0) {
        fZoom += kPasoZoom;
        fFondoY += kPasoFondo;
        // The counter runs from 15 down to 1, so the alpha goes 17, 34 and so on, up to 255 on the
        // last step.
        ucAlfa = static_cast<uint8_t>((16 - g) * 255 / 15);
        --iContador;
    } else if (g < 0) {
        fZoom -= kPasoZoom;
        fFondoY -= kPasoFondo;
        // The closing counter runs from -15 up to -1: the alpha is 238 first and 0 last, while the
        // zoom and y go back to 0.7 and -384.
        ucAlfa = static_cast<uint8_t>((g + 1) * -255 / 15);
        ++iContador;
    }
}

int ayuda::PaginaVecina(int iPagina, int n, int iPaso)
{
    if (n <= 0 || iPagina < 0 || iPagina >= n) return iPagina;
    // The outer modulo lifts a negative remainder: page 0 of 5 with paso -1 gives (-1 % 5 + 5) % 5
    // = 4.
    return ((iPagina + iPaso) % n + n) % n;
}

// ---- The shared parts ----

void CPanelAyuda::VaciaPartes()
{
    for (CBotonTazmo*& p : m_apBotones) p = nullptr;
    m_pSPMFondo = nullptr;
    m_pTexto = nullptr;
    m_iPagina = 0;
    // The default opening is at rest: counter 0, zoom 1 and the backdrop at y 384.
    m_Apertura = AperturaAyuda{};
}

bool CPanelAyuda::CreaFondo()
{
    CSPM* p = CopiaSPMPropio(m_pSPMFondo, motor::paquete::CUADRO_BLANCO);
    if (!p) return false;
    p->PonColor(0, 0, 0);
    p->PonAlfa(kAlfaFondo);
    // With no sprite or a zero size, the backdrop stays unscaled and creation still succeeds.
    if (const Sprite* s = p->GetSprite(0); s && s->GetAmplada() > 0.0f && s->GetAlcada() > 0.0f)
        p->PonEscala(kAnchoFondo / s->GetAmplada(), kAltoFondo / s->GetAlcada());
    return true;
}

bool CPanelAyuda::CreaBotones(const char* szPrefijo)
{
    for (int i = 0; i < 3; ++i) {
        char szNombre[CMenuObj::kLongitudNombre];
        std::snprintf(szNombre, sizeof szNombre, "%s%s", szPrefijo, kBotones[i].szSufijo);
        tazmo::FilaBoton f = kBotones[i].fila;
        f.szNombre = szNombre;
        // Stops at the first failure; the buttons already made stay adopted and are deleted when
        // the screen is released.
        if (!CreaBoton(m_apBotones[i], f)) return false;
    }
    return true;
}

bool CPanelAyuda::AdoptaTexto(Sprite* pTexto)
{
    m_pTexto = pTexto;
    return AdoptaSprite(m_pTexto) != nullptr;
}

// ---- The panel ----

void CPanelAyuda::IniciaTransicion(bool bEntrada)
{
    if (bEntrada)
        m_Apertura.Abre();
    else
        m_Apertura.Cierra();
    CMenuObj::IniciaTransicion(bEntrada);
}

void CPanelAyuda::Actualiza()
{
    m_Apertura.Paso();
    CMenuObj::Actualiza();
}

void CPanelAyuda::EnviaEvento(int iTipo, int iValor, const char* szTexto, int iIdEmisor)
{
    if (iTipo == EVENTO_PULSADO) {
        switch (iIdEmisor) {
        case ayuda::ID_VOLVER: Cierra(m_bRecargaAlCerrar); break;
        case ayuda::ID_ANTERIOR: CambiaPagina(-1); break;
        case ayuda::ID_SIGUIENTE: CambiaPagina(1); break;
        default: break;
        }
    }
    CMenuObj::EnviaEvento(iTipo, iValor, szTexto, iIdEmisor);
}

void CPanelAyuda::DibujaFondo(Sprite* pDestino, std::initializer_list<CSPM*> apPaquetes)
{
    const AperturaAyuda& a = m_Apertura;
    if (m_pSPMFondo) m_pSPMFondo->DibujaSpriteEnDestino(pDestino, 0, kCentroX, a.fFondoY);
    for (CSPM* p : apPaquetes) {
        if (!p) continue;
        // Only sets scale and alpha, which stay on the packages until the next call; the caller
        // draws them.
        p->PonEscala(a.fZoom, a.fZoom);
        p->PonAlfa(a.ucAlfa);
    }
}
