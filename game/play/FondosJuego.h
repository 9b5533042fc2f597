// The backgrounds of play: the levels whose background is "AlAzar" draw
// one of a fixed set at random.
#pragma once
#include <array>
#include <string>

// The backgrounds that a level of background "AlAzar" draws from.
constexpr int NUM_FONDOS_AZAR = 14;
extern const std::array<const char*, NUM_FONDOS_AZAR> TablaFondosAzar;

// The picture a level's background names: the name itself, or for "AlAzar"
// (any case) one of TablaFondosAzar drawn at random.
std::string RutaFondoJuego(const std::string& sFondo);
