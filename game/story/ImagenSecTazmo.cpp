/*
 * Maps the keys scripts write to picture packages, and drives one loaded picture through its fade
 * and draw. Carga resolves a key to a table row, unlocks that row's gallery marker and copies the
 * row's package. FadeTo sets a linear alpha ramp, which Actualiza advances one frame per call.
 * Dibuja draws sprite 0 with that alpha and, for a zooming picture, at a scale that grows as alpha
 * falls. CargaRecursos and DescargaRecursos only pass the in-use mark to the loaded package.
 */
#include "game/story/ImagenSecTazmo.h"

#include "engine/graphics/GestorSPMs.h"
#include "engine/graphics/SPM.h"
#include "game/CatalogoJuego.h"
#include "game/profiles/GestorDesbloqueos.h"
#include "game/profiles/Marcadores.h"
#include "game/profiles/Perfiles.h"

#include <algorithm>
#include <strings.h>

namespace {

// Row order matters. MarcadorImagen turns a row index straight into a marker, so rows 0..44 must
// stay the gallery's, in gallery order. Only rows from 45 on can be added or moved freely.
const FilaImagenEscena kImagenes[] = {
    {"FondoMaida", juego::paquete::FONDO_MAIDA},
    {"FondoAldunia", juego::paquete::FONDO_ALDUNIA},
    {"FondoAdeletia", juego::paquete::FONDO_ADELETIA},
    {"FondoPasillos", juego::paquete::FONDO_PASILLOS},
    {"FondoPrision", juego::paquete::FONDO_PRISION},
    {"FondoJardin", juego::paquete::FONDO_JARDIN},
    {"FondoCocinas", juego::paquete::FONDO_COCINAS},
    {"FondoLaboratorio", juego::paquete::FONDO_LABORATORIO},
    {"FondoIrina", juego::paquete::FONDO_IRINA},
    {"FondoNegro", juego::paquete::FONDO_NEGRO},
    {"FondoBlanco", juego::paquete::FONDO_BLANCO},
    {"FondoLimbo", juego::paquete::FONDO_LIMBO},
    {"FondoLimboMalvado", juego::paquete::FONDO_LIMBO_MALVADO},
    {"FondoAdeletiaDia", juego::paquete::FONDO_ADELETIA_DIA},
    {"FondoPasillosDia", juego::paquete::FONDO_PASILLOS_DIA},
    {"FondoMaidaNoche", juego::paquete::FONDO_MAIDA_NOCHE},
    {"FondoJardinTarde", juego::paquete::FONDO_JARDIN_TARDE},
    {"IlusAlduniaVeneno", juego::paquete::ILUS_ALDUNIA_VENENO},
    {"IlusAsesinoHuyendo", juego::paquete::ILUS_ASESINO_HUYENDO},
    {"IlusAsesinoIrinaVeneno", juego::paquete::ILUS_ASESINO_IRINA_VENENO},
    {"IlusIrinaDescubreMaida", juego::paquete::ILUS_IRINA_DESCUBRE_MAIDA},
    {"IlusMaidaBebeVeneno", juego::paquete::ILUS_MAIDA_BEBE_VENENO},
    {"IlusMaidaDespierta", juego::paquete::ILUS_MAIDA_DESPIERTA},
    {"IlusMaidaVenceTeresia", juego::paquete::ILUS_MAIDA_VENCE_TERESIA},
    {"IlusStokinnenCambia", juego::paquete::ILUS_STOKINNEN_CAMBIA_NINYAS},
    {"IlusStokinnenInvoca", juego::paquete::ILUS_STOKINNEN_INVOCA_SELLO},
    {"IlusStokinnenMaidaJuegan", juego::paquete::ILUS_STOKINNEN_MAIDA_JUEGAN},
    {"IlusTumbaTeresia", juego::paquete::ILUS_TUMBA_REINA},
    {"VinyetaManoMaida", juego::paquete::VINYETA_MANO_MAIDA},
    {"VinyetaAdeletiaCogeMano", juego::paquete::VINYETA_ADELETIA_COGE_MANO},
    {"VinyetaAlduniaCogeMano", juego::paquete::VINYETA_ALDUNIA_COGE_MANO},
    {"VinyetaAlfatimaCogeMano", juego::paquete::VINYETA_ALFATIMA_COGE_MANO},
    {"VinyetaAmpollaVeneno", juego::paquete::VINYETA_AMPOLLA_VENENO},
    {"VinyetaAntidoto", juego::paquete::VINYETA_ANTIDOTO},
    {"VinyetaBarroEnCalzado", juego::paquete::VINYETA_BARRO_EN_CALZADO},
    {"VinyetaCandelabro", juego::paquete::VINYETA_CANDELABRO},
    {"VinyetaCandilEnVentana", juego::paquete::VINYETA_CANDIL_EN_VENTANA},
    {"VinyetaMaidaBebeAntidoto", juego::paquete::VINYETA_MAIDA_BEBE_ANTIDOTO},
    {"VinyetaMaidaEnLaCama", juego::paquete::VINYETA_MAIDA_EN_LA_CAMA},
    {"VinyetaMaidaRecibeBolsita", juego::paquete::VINYETA_MAIDA_RECIBE_BOLSITA},
    {"VinyetaMaidaRecuperaElColor", juego::paquete::VINYETA_MAIDA_RECUPERA_EL_COLOR},
    {"VinyetaMaidaSufriendo", juego::paquete::VINYETA_MAIDA_SUFRIENDO},
    {"VinyetaStokinnenHueleTaza", juego::paquete::VINYETA_STOKINNEN_HUELE_TAZA},
    {"VinyetaPlatoVacio", juego::paquete::VINYETA_PLATO_VACIO},
    {"VinyetaHuevosRevueltos", juego::paquete::VINYETA_HUEVOS_REVUELTOS},
    // the scenes' own, beyond the gallery
    {"FondoMercado", juego::paquete::FONDO_MERCADO},
    {"FondoSalaConsejo", juego::paquete::FONDO_SALA_CONSEJO},
    {"FondoRosaleda", juego::paquete::FONDO_ROSALEDA},
    {"FondoPuertasOrrindale", juego::paquete::FONDO_PUERTAS_ORRINDALE},
    {"VinyetaSelloBurlon", juego::paquete::VINYETA_SELLO_BURLON},
    {"VinyetaDosAnillos", juego::paquete::VINYETA_DOS_ANILLOS},
    {"VinyetaCampanaTorre", juego::paquete::VINYETA_CAMPANA_TORRE},
    {"VinyetaCunaVacia", juego::paquete::VINYETA_CUNA_VACIA},
    {"VinyetaPetalosAmarillos", juego::paquete::VINYETA_PETALOS_AMARILLOS},
    {"VinyetaCerradura", juego::paquete::VINYETA_CERRADURA},
    {"VinyetaTaponCristal", juego::paquete::VINYETA_TAPON_CRISTAL},
    {"VinyetaCarta", juego::paquete::VINYETA_CARTA},
    {"VinyetaEscudoFranz", juego::paquete::VINYETA_ESCUDO_FRANZ},
    {"VinyetaLibroCuras", juego::paquete::VINYETA_LIBRO_CURAS},
    {"VinyetaJardineroHermanas", juego::paquete::VINYETA_JARDINERO_HERMANAS},
};
// Keeps the table's length tied to NUM_IMAGENES_ESCENA, which BuscaFilaImagen's loop and
// FilaImagen's clamp both rely on to stay inside the array.
static_assert(sizeof(kImagenes) / sizeof(kImagenes[0]) == NUM_IMAGENES_ESCENA);

} // namespace

int MarcadorImagen(int iFila)
{
    // Row 3 gives MARCADOR_PRIMERA_GALERIA + 3; row 45 (a scene-only picture) or -1 gives
    // MARCADOR_NINGUNO.
    return iFila >= 0 && iFila < NUM_IMAGENES_GALERIA ? MARCADOR_PRIMERA_GALERIA + iFila : MARCADOR_NINGUNO;
}

// Out-of-range rows are clamped, not rejected: -1 yields row 0 and 99 yields row 59. Callers must
// test for IMAGEN_ESCENA_NINGUNA before calling this.
const FilaImagenEscena& FilaImagen(int iFila) { return kImagenes[std::clamp(iFila, 0, NUM_IMAGENES_ESCENA - 1)]; }

int BuscaFilaImagen(const char* szClave)
{
    if (!szClave) return IMAGEN_ESCENA_NINGUNA;
    // A linear scan where the first match wins. Comparison ignores case, so "fondonegro" finds row
    // 9.
    for (int i = 0; i < NUM_IMAGENES_ESCENA; ++i)
        if (strcasecmp(kImagenes[i].clave, szClave) == 0) return i;
    return IMAGEN_ESCENA_NINGUNA;
}

CImagenSecTazmo::CImagenSecTazmo() = default;
CImagenSecTazmo::~CImagenSecTazmo() { Libera(); }

bool CImagenSecTazmo::Carga(const char* szClave)
{
    const bool bZoom = m_bZoom; // set by the declaration before loading
    Libera();
    // A reload always starts fully transparent with no fade pending; nothing shows until FadeTo is
    // called.
    m_fAlfa = m_fPaso = m_fObjetivo = 0.0f;
    m_iFrames = 0;
    m_bZoom = bZoom;
    // An unknown key returns only after Libera, so the previous picture is gone and the object is
    // left empty.
    m_iFila = BuscaFilaImagen(szClave);
    if (m_iFila == IMAGEN_ESCENA_NINGUNA) return false;
    // The unlock happens before the package copy, so a gallery picture's marker is unlocked even
    // if the copy then fails.
    if (CGestorDesbloqueos* g = GestorDesbloqueosJuego(); g && MarcadorImagen(m_iFila) != MARCADOR_NINGUNO)
        g->Desbloquea(NombreMarcador(MarcadorImagen(m_iFila)), false);
    m_pPaquete = CopiaPaqueteCache(kImagenes[m_iFila].paquete);
    if (!m_pPaquete) {
        // On a failed copy m_bCargado stays false, but m_iFila keeps the row that was found.
        Libera();
        return false;
    }
    m_bCargado = true;
    return true;
}

void CImagenSecTazmo::Libera()
{
    m_pPaquete.reset();
    m_bCargado = false;
}

void CImagenSecTazmo::FadeTo(float fAlfa, int iFrames)
{
    // Worked example: from alpha 0 with target 1 over 4 frames, the step is 0.25.
    m_fObjetivo = std::clamp(fAlfa, 0.0f, 1.0f);
    if (iFrames <= 0) {
        m_fAlfa = m_fObjetivo;
        m_fPaso = 0.0f;
        m_iFrames = 0;
        return;
    }
    // The step starts from the current alpha, so a fade issued in the middle of another fade
    // carries on smoothly from where that one stood.
    m_fPaso = (m_fObjetivo - m_fAlfa) / float(iFrames);
    m_iFrames = iFrames;
}

void CImagenSecTazmo::Actualiza()
{
    if (m_iFrames <= 0) return;
    --m_iFrames;
    // The last frame lands exactly on the target rather than on an accumulated sum. For 0→1 over 3
    // frames the values are 0.333, 0.667, then 1.0.
    m_fAlfa = m_iFrames > 0 ? std::clamp(m_fAlfa + m_fPaso, 0.0f, 1.0f) : m_fObjetivo;
}

void CImagenSecTazmo::Dibuja()
{
    // Alpha below 1/255 truncates to 0, and the picture is skipped rather than drawn invisibly.
    const int a = std::clamp(int(m_fAlfa * 255.0f), 0, 255);
    if (!m_pPaquete || a == 0) return;
    m_pPaquete->PonAlfa(uint8_t(a));
    if (m_bZoom) {
        // Illustrations shrink as they appear: alpha 1 gives scale 1, alpha 0.5 gives 1.15, and
        // alpha near 0 approaches 1.3.
        const float e = 1.0f + kZoom * (1.0f - m_fAlfa);
        m_pPaquete->PonEscala(e, e);
    }
    m_pPaquete->DibujaSprite(0, kX, kY);
}

void CImagenSecTazmo::CargaRecursos()
{
    if (m_pPaquete) m_pPaquete->MarcaEnUso();
}

void CImagenSecTazmo::DescargaRecursos()
{
    if (m_pPaquete) m_pPaquete->DesmarcaEnUso();
}
