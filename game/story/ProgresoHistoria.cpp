/*
 * Holds the story-progress tables that the header declares: the nine map pictures, the stages
 * whose first win raises the picture counter, and the marks the credits unlock. Its two lookups
 * turn a stage number into its chapter and part with CapituloYParte and then look for that pair in
 * a table.
 */
#include "game/story/ProgresoHistoria.h"

#include "game/CatalogoJuego.h"
#include "game/play/CatalogoNiveles.h"
#include "game/profiles/Marcadores.h"

namespace historia {

// Draw orders and thresholds each run through 0..8 once; with the counter at its maximum of 9, it
// is above every threshold, so all nine pictures show.
const std::array<Retrato, kNumRetratos> RetratosMapa = {{
    {"Adeletia", juego::paquete::COMPLETO_ADELETIA, {583, 634}, 2, 4},
    {"Aldunia", juego::paquete::COMPLETO_ALDUNIA, {470, 682}, 6, 5},
    {"Alfatima", juego::paquete::COMPLETO_ALFATIMA, {364, 634}, 1, 2},
    {"Asesino", juego::paquete::COMPLETO_ASESINO, {759, 634}, 3, 7},
    {"Franz", juego::paquete::COMPLETO_FRANZ, {108, 682}, 4, 6},
    {"Irina", juego::paquete::COMPLETO_IRINA, {707, 682}, 7, 3},
    {"Maida", juego::paquete::COMPLETO_MAIDA, {236, 682}, 5, 0},
    {"Stokinnen", juego::paquete::COMPLETO_STOKINNEN, {240, 674}, 0, 1},
    {"Teresia", juego::paquete::COMPLETO_TERESIA, {926, 682}, 8, 8},
}};

// The rises add up to 2+1+1+2+1+1+1 = 9, exactly kMaxContador, so winning every listed stage once
// fills the counter.
const std::array<SubidaContador, 7> EtapasContadorMapa = {{
    {0, 0, 2}, {1, 0, 1}, {1, 1, 1}, {1, 3, 2}, {2, 0, 1}, {6, 1, 1}, {7, 0, 1},
}};

// Adds the rise of every row that matches, so a chapter and part listed twice would count twice; a
// stage that CapituloYParte rejects gives 0.
int SubidaContadorEtapa(int iEtapa)
{
    int c = 0, p = 0;
    if (!CapituloYParte(iEtapa, c, p)) return 0;
    int n = 0;
    for (const SubidaContador& s : EtapasContadorMapa)
        if (s.iCapitulo == c && s.iParte == p) n += s.iCuenta;
    return n;
}

bool EsEtapaLineaMaxima(int iEtapa)
{
    int c = 0, p = 0;
    if (!CapituloYParte(iEtapa, c, p)) return false;
    for (const EtapaCapitulo& e : EtapasLineaMaxima)
        if (e.m_iCapitulo == c && e.m_iParte == p) return true;
    return false;
}

// The entries are taken one per opening of the credits, in this order; named marks and unlock keys
// are mixed in one list of names.
const char* const MarcadoresCreditos[kNumMarcadoresCreditos] = {
    NombreMarcador(MARCADOR_PRIMER_TROFEO + 36),   NombreMarcador(MARCADOR_PRIMERA_GALERIA + 9),
    NombreMarcador(MARCADOR_PRIMERA_GALERIA + 0),  NombreMarcador(MARCADOR_PRIMERA_GALERIA + 8),
    NombreMarcador(MARCADOR_PRIMERA_GALERIA + 18), NombreMarcador(MARCADOR_PRIMERA_GALERIA + 27),
    NombreMarcador(MARCADOR_PRIMERA_GALERIA + 22), juego::desbloqueo::MPRIN_BOTON_CREDITOS,
    NombreMarcador(MARCADOR_PRIMER_SELLO_GALERIA + 8), juego::desbloqueo::BOX_DIF_3,
};
const char* const kTrofeoCreditos = NombreMarcador(MARCADOR_PRIMER_TROFEO + 37);

} // namespace historia
