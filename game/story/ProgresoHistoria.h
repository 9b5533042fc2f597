// What the story's progress reads and leaves, for everyone who reads it:
// the story map plays it, the chapter card shows the map's pictures, the
// credits unlock what a whole story earns, and a finished story is written
// into a profile from the same rules. The stages are numbered 0..52 across
// the twelve chapters (CapituloYParte in game/play/CatalogoNiveles.h).
#pragma once
#include <array>

namespace historia {

constexpr int kNumEtapas = 53;
constexpr int kNumRetratos = 9;
// The picture counter of the map stops here.
constexpr int kMaxContador = 9;

struct Punto {
    float x, y;
};

// Each picture of the map: its character (by the registry's name), the
// figure's package, its place on the map, the order it is drawn in, and
// the picture counter above which it shows.
struct Retrato {
    const char* szPersonaje;
    const char* szPaquete;
    Punto posicion; // where its feet stand on the map
    int iOrdenDibujo;
    int iUmbral;
};
extern const std::array<Retrato, kNumRetratos> RetratosMapa;

// The stages whose first win raises the picture counter, with the rise.
struct SubidaContador {
    int iCapitulo, iParte, iCuenta;
};
extern const std::array<SubidaContador, 7> EtapasContadorMapa;

// How much a first win of the stage raises the picture counter (0 outside
// the stages).
int SubidaContadorEtapa(int iEtapa);
// The stage is one of those whose first win raises the pieces-per-line
// maximum.
bool EsEtapaLineaMaxima(int iEtapa);

// What the credits unlock at each opening, in order, and the trophy of a
// whole pass through them.
constexpr int kNumMarcadoresCreditos = 10;
extern const char* const MarcadoresCreditos[kNumMarcadoresCreditos];
extern const char* const kTrofeoCreditos;

} // namespace historia
