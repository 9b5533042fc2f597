/*
 * Resolves a level's background name to a picture. A name other than "AlAzar" is returned
 * unchanged. "AlAzar", in any case, is replaced on each call by a random entry of TablaFondosAzar,
 * so repeated calls may return different pictures.
 */
#include "game/play/FondosJuego.h"

#include "engine/core/Temporizador.h"
#include "game/CatalogoJuego.h"

#include <strings.h>

const std::array<const char*, NUM_FONDOS_AZAR> TablaFondosAzar = {
    juego::imagen::FONDO_ADELETIA,     juego::imagen::FONDO_ADELETIA_DIA, juego::imagen::FONDO_ALDUNIA,
    juego::imagen::FONDO_BLANCO,       juego::imagen::FONDO_COCINAS,      juego::imagen::FONDO_IRINA,
    juego::imagen::FONDO_JARDIN,       juego::imagen::FONDO_JARDIN_TARDE, juego::imagen::FONDO_LABORATORIO,
    juego::imagen::FONDO_MAIDA,        juego::imagen::FONDO_MAIDA_NOCHE,  juego::imagen::FONDO_PASILLOS,
    juego::imagen::FONDO_PASILLOS_DIA, juego::imagen::FONDO_PRISION,
};

namespace {
constexpr const char* kFondoAlAzar = "AlAzar";
}

std::string RutaFondoJuego(const std::string& sFondo)
{
    if (strcasecmp(sFondo.c_str(), kFondoAlAzar) != 0) return sFondo;
    // The bounds 0 and NUM_FONDOS_AZAR - 1 cover all 14 entries.
    return TablaFondosAzar[static_cast<size_t>(EnteroAleatorio(0, NUM_FONDOS_AZAR - 1))];
}
