/*
 * Builds once, on first use, a table of marker names and parent indices by appending fixed groups
 * in a set order, so a marker's index is its position in that order. Lookups by name scan the
 * table; lookups by index are bounds-checked and give empty or MARCADOR_NINGUNO outside it. A
 * constant list of initial marker indices and a name search over a CLista of strings sit beside
 * it.
 */
#include "game/profiles/Marcadores.h"

#include "engine/core/Lista.h"
#include "game/CatalogoJuego.h"

#include <cstring>
#include <string>

namespace {

// The names are built once by the grouping rule of the table.
struct TablaNombres {
    std::string nombres[NUM_MARCADORES];
    // Index of the marker this one hangs under, or MARCADOR_NINGUNO for a top-level one.
    int16_t padres[NUM_MARCADORES];

    TablaNombres()
    {
        int i = 0;
        // Each call takes the next index, so the order of calls below is the index assignment:
        // inserting a group shifts every later index.
        auto pon = [&](const std::string& nombre, int padre) {
            nombres[i] = nombre;
            padres[i] = static_cast<int16_t>(padre);
            ++i;
        };
        // Names are the prefix plus a decimal count, from prefix "0" up to one less than cuantos.
        auto serie = [&](const char* prefijo, int cuantos, int padre) {
            for (int k = 0; k < cuantos; ++k) pon(prefijo + std::to_string(k), padre);
        };

        namespace d = juego::desbloqueo;
        static const char* const kPrincipal[] = {d::MPRIN_MODO_HISTORIA,      d::MPRIN_BOTON_RAPIDA,
                                                 d::MPRIN_BOTON_ATAQUES,      d::MPRIN_BOTON_SOLO_SELLOS,
                                                 d::MPRIN_BOTON_COFRE_TESORO, d::MPRIN_BOTON_CREDITOS,
                                                 d::BOX_DIF_0,                d::BOX_DIF_1,
                                                 d::BOX_DIF_2,                d::BOX_DIF_3};
        // These ten take indices 0 to 9, with no parent.
        for (const char* n : kPrincipal) pon(n, MARCADOR_NINGUNO);

        // The level buttons' parents are the main-menu buttons of their mode.
        const int rapida = 1, ataques = 2, soloSellos = 3;
        static const char* const kNiveles[NUM_NIVELES_EXTRA] = {
            d::CONCENTRAR_JUGAR_A20, d::CONCENTRAR_JUGAR_SIN_FIN, d::SELLOS_PEQUE1, d::SELLOS_PEQUE2,
            d::SELLOS_PEQUE3,        d::SELLOS_PEQUE4,            d::SELLOS_PEQUE5, d::SELLOS_PEQUE6,
            d::SELLOS_PEQUE7,        d::SELLOS_PEQUE8,            d::SELLOS_PEQUE9, d::SELLOS_MULTI_SELLOS,
            d::SELLOS_AZAR,          d::ATAQUES_JUGAR,            d::ATAQUES_SIN_FIN};
        // Difficulty is the outer loop: every level for difficulty 0, then every level for 1, and
        // so on. The name is the level name followed by the digit, and the parent comes from k's
        // range: k 0 gives rapida (1), k from NIVEL_SELLOS_PEQUE1 up to before NIVEL_ATAQUES_JUGAR
        // gives soloSellos (3), the rest ataques (2).
        for (int dif = 0; dif < 4; ++dif)
            for (int k = 0; k < NUM_NIVELES_EXTRA; ++k)
                pon(kNiveles[k] + std::to_string(dif), k < NIVEL_SELLOS_PEQUE1 ? rapida
                                                       : k < NIVEL_ATAQUES_JUGAR ? soloSellos
                                                                                 : ataques);

        // Position of MPRIN_BOTON_COFRE_TESORO in kPrincipal.
        const int cofre = 4;
        static const char* const kCofre[] = {d::MCOFRE_PERSONAJES,    d::MCOFRE_CAPITULOS, d::MCOFRE_GALERIA,
                                             d::MCOFRE_BOLSAS_PIEZAS, d::MCOFRE_TROFEOS,   d::MCOFRE_SELLOS,
                                             d::MCOFRE_MUSICA};
        for (const char* n : kCofre) pon(n, cofre);

        // The offsets from MARCADOR_PRIMER_COFRE follow kCofre's order, not the order of these
        // series: galeria seals take +5 (MCOFRE_SELLOS) and bags +3 (MCOFRE_BOLSAS_PIEZAS).
        serie(d::MPERSO, NUM_PERSONAJES, MARCADOR_PRIMER_COFRE + 0);
        serie(d::MCAPITULOS, 12, MARCADOR_PRIMER_COFRE + 1);
        serie(d::MGALERIA, 45, MARCADOR_PRIMER_COFRE + 2);
        serie(d::MGAL_SELLO, NUM_SELLOS_GALERIA, MARCADOR_PRIMER_COFRE + 5);
        serie(d::MTROFEO, NUM_TROFEOS, MARCADOR_PRIMER_COFRE + 4);
        serie(d::MBOLSA, 7, MARCADOR_PRIMER_COFRE + 3);

        static const char* const kAvisos[] = {
            d::INST_SELLOS, d::INST_ATAQUES, d::INST_CONCENTRAR, d::USADO_DESHACER, d::EXPLICACION_MENU_PRINCIPAL,
            d::AVISO_COFRE_TESORO, d::TUTO01, d::TUTO02, d::TUTO03, d::TUTO04, d::TUTO05, d::TUTO06,
            d::TUTO07, d::TUTO08, d::TUTO09, d::TUTO10, d::TUTO11, d::TUTO12};
        // Notices and tutorials close the table, all without a parent.
        for (const char* n : kAvisos) pon(n, MARCADOR_NINGUNO);
    }
};

const TablaNombres& Tabla()
{
    // Function-local static: built on the first call from any lookup, and its initialisation is
    // thread-safe in C++11.
    static const TablaNombres tabla;
    return tabla;
}

// Gives 1 to 5, skips 6 to 8, then 9 to 251, then 253 before 252, then 254 to 269: 266 values in
// this order.
constexpr std::array<int16_t, NUM_MARCADORES_INICIALES> ConstruyeIniciales()
{
    std::array<int16_t, NUM_MARCADORES_INICIALES> a{};
    int n = 0;
    for (int i = 1; i <= 5; ++i) a[n++] = static_cast<int16_t>(i);
    for (int i = 9; i <= 251; ++i) a[n++] = static_cast<int16_t>(i);
    a[n++] = 253;
    a[n++] = 252;
    for (int i = 254; i <= 269; ++i) a[n++] = static_cast<int16_t>(i);
    return a;
}

} // namespace

const std::array<int16_t, NUM_MARCADORES_INICIALES> MarcadoresIniciales = ConstruyeIniciales();

// First exact match wins; a null or unknown name gives MARCADOR_NINGUNO.
int BuscaMarcador(const char* nombre)
{
    if (!nombre) return MARCADOR_NINGUNO;
    const TablaNombres& t = Tabla();
    for (int i = 0; i < NUM_MARCADORES; ++i)
        if (t.nombres[i] == nombre) return i;
    return MARCADOR_NINGUNO;
}

const char* NombreMarcador(int indice)
{
    // Out of range gives an empty string rather than null; an in-range pointer stays valid because
    // the table lives for the whole run.
    if (indice < 0 || indice >= NUM_MARCADORES) return "";
    return Tabla().nombres[indice].c_str();
}

int PadreMarcador(int indice)
{
    if (indice < 0 || indice >= NUM_MARCADORES) return MARCADOR_NINGUNO;
    return Tabla().padres[indice];
}

// Moves the list's own cursor while searching, so a caller's position in it is not kept. Null
// items are skipped and only an exact strcmp match counts.
bool BuscaEnLista(const char* nombre, CLista& lista)
{
    if (!nombre || lista.EstaVacia()) return false;
    for (lista.VaAlPrincipio(); !lista.EsFinal(); lista.Avanza()) {
        const char* texto = static_cast<const char*>(lista.Actual());
        if (texto && std::strcmp(texto, nombre) == 0) return true;
    }
    return false;
}
