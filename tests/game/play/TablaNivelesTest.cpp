// The level table and the level-file reader, over small files on disk.
#include "engine/core/GestorComandes.h"
#include "game/CatalogoJuego.h"
#include "game/Personajes.h"
#include "game/play/TablaNiveles.h"
#include "kit/ServeisFitxers.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

// A fixture giving each test a new folder on disk with file services rooted in it, so that names
// opened through g_pGestorComandes resolve inside that folder; the table under test is a member,
// so each test starts from a table nobody has loaded.
class LectorNiveles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new folder per test keeps files written by one test from being read by the next.
        carpeta = mgtest::CarpetaNova("niveles");
        servicios = std::make_unique<mgtest::ServeisFitxers>(carpeta.string());
        // An assertion failing in SetUp ends the test before its body runs, so no test reads files
        // without working services.
        ASSERT_TRUE(servicios->Correcte());
    }
    // Releases the file services at the end of each test, before the fixture's members are
    // destroyed.
    void TearDown() override { servicios.reset(); }

    // The record that a file with `texto` leaves in the slot of row `fila`.
    RegistroNivel Lee(const std::string& texto, int fila = 0)
    {
        // The file always has the same name; the row only decides which slot of the table receives
        // the record, not which path is read.
        mgtest::EscriuFitxer(carpeta / "nivel.lvl", texto);
        FitxerComandes* f = g_pGestorComandes->ObreLectura("nivel.lvl");
        EXPECT_NE(f, nullptr);
        // When the file cannot be opened the caller gets a default record, so its comparison fails
        // as well as this expectation.
        if (!f) return {};
        const FilaCatalogoNiveles& r = CatalogoNiveles()[static_cast<size_t>(fila)];
        // LeeNivel is given the catalogue row to know its slot, and the slot is then fetched by
        // that row's difficulty, group and part.
        EXPECT_TRUE(tabla.LeeNivel(r, *g_pGestorComandes, f));
        g_pGestorComandes->Tanca(f);
        return tabla.Entrada(r.m_iDificultad, r.m_iGrupo, r.m_iParte)->m_Registro;
    }

    // Every catalogue file with its own row number as PAR, but for the row
    // `falta` (none when -1).
    void EscribeCatalogo(int falta = -1)
    {
        // i counts catalogue rows, so each file's PAR equals its own row index and a loaded entry
        // tells which file filled it.
        int i = 0;
        for (const FilaCatalogoNiveles& f : CatalogoNiveles()) {
            std::string ruta = f.m_sRuta;
            // Catalogue paths use backslashes; turning them into slashes makes the file land in
            // nested folders under carpeta.
            for (char& c : ruta)
                if (c == '\\') c = '/';
            // The skipped row leaves its path absent on disk, which is what CargaNiveles must
            // notice.
            if (i != falta) mgtest::EscriuFitxer(carpeta / ruta, "PAR = " + std::to_string(i) + ";\n");
            ++i;
        }
    }

    // Root folder for every file a test writes.
    std::filesystem::path carpeta;
    // Owns the file services for the test's whole run.
    std::unique_ptr<mgtest::ServeisFitxers> servicios;
    CTablaNiveles tabla;
};

// Packs exactly four characters big-endian, the first character in the highest byte, the form the
// reader stores for codes such as FLINOMBRE and CONSEJO.
int Codigo(const char* c) { return (c[0] << 24) | (c[1] << 16) | (c[2] << 8) | c[3]; }

// One reading case: a name for the trace, the file's text, and a function that edits a default
// record into the expected one, so a case lists only the fields its text changes.
struct Caso {
    const char* nombre;
    std::string texto;
    std::function<void(RegistroNivel&)> esperado;  // applied to the defaults
};

TEST_F(LectorNiveles, KeysAndTheirConversions)
{
    // (4, 0) of difficulty 0: a chapter's first stage, tutorial 4.
    const Caso casos[] = {
        {"only a name", "FLINOMBRE = C020;", [](RegistroNivel& r) { r.FLINOMBRE = Codigo("C020"); }},
        {"seconds to steps", "SECSPARAINICIO = 2; TIEMPOLIMITE = 90;",
         [](RegistroNivel& r) {
             // Seconds become steps at 30 per second: 2 s gives 60.0f and 90 s gives 2700.
             r.SECSPARAINICIO = 60.0f;
             r.TIEMPOLIMITE = 2700;
         }},
        {"mode word", "MODOJUEGO = SOLO_CONCENTRAR;", [](RegistroNivel& r) { r.MODOJUEGO = 3; }},
        {"mode word in lower case", "MODOJUEGO = solo_concentrar;", [](RegistroNivel& r) { r.MODOJUEGO = 3; }},
        {"unknown mode word keeps the mode", "MODOJUEGO = SOLO_ATAQUES; MODOJUEGO = ARCADE;",
         [](RegistroNivel& r) { r.MODOJUEGO = 2; }},
        {"keys in any case", "numColores = 5; Par = 7; fondo = \"AlAzar\";",
         [](RegistroNivel& r) {
             // Key names match in any case, and quotes around a text value are not kept.
             r.NUMCOLORES = 5;
             r.PAR = 7;
             r.FONDO = "AlAzar";
         }},
        {"character through the key table", "IDPERSO = 2; IDPERSOVS = 6;",
         [](RegistroNivel& r) {
             // Both keys go through TablaIdPerso: index 2 holds 6, so IDPERSO = 2 names character
             // 6, and index 6 holds 7, so IDPERSOVS = 6 stores 7.
             r.m_Personaje = {true, 6, true};
             r.IDPERSOVS = 7;
         }},
        {"no character", "IDPERSO = -1; IDPERSOVS = -1;", [](RegistroNivel&) {}},
        {"bonus record by word", "PORCENTAJEBONUSES = ALDUNIA, 5, 1, 1, 2, 0, 0, 0, 0, 0, 0;",
         [](RegistroNivel& r) { r.PORCENTAJEBONUSES[2] = {{0.25f, 0.25f, 0.5f}, 5, true}; }},
        {"bonus record without weights", "PORCENTAJEBONUSES = aldunia, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0;",
         [](RegistroNivel& r) { r.PORCENTAJEBONUSES[2].m_iPeriodo = 5; }},
        {"unknown word selects the general record", "PORCENTAJEBONUSESSOLOCONCENTRAR = NADIE, 3, 0, 4;",
         [](RegistroNivel& r) { r.PORCENTAJEBONUSESSOLOCONCENTRAR[0] = {{0.0f, 1.0f}, 3, true}; }},
        {"two attacks", "ATAQUEENEMIGO = 5, 60, 300, 20; ATAQUEENEMIGO = 7, 1, 2, 3;",
         [](RegistroNivel& r) {
             // A second ATAQUEENEMIGO fills the second slot of each array; the third slot keeps
             // its default 0.
             r.ATAQUEENEMIGO.m_aiTipo = {5, 7, 0};
             r.ATAQUEENEMIGO.m_aiEspera = {60, 1, 0};
             r.ATAQUEENEMIGO.m_aiDuracion = {300, 2, 0};
             r.ATAQUEENEMIGO.m_aiIntervalo = {20, 3, 0};
         }},
        {"rush without values", "RUSHDESELLOS = ;", [](RegistroNivel& r) { r.RUSHDESELLOS = true; }},
        {"missing integers read -1", "TIEMPOEXTRAPORNIVELSOLOCONCENTRAR = 5, 6;",
         [](RegistroNivel& r) {
             // Once the key appears, every entry it does not give reads -1, not the record's
             // default.
             r.TIEMPOEXTRAPORNIVELSOLOCONCENTRAR.fill(-1);
             r.TIEMPOEXTRAPORNIVELSOLOCONCENTRAR[0] = 5;
             r.TIEMPOEXTRAPORNIVELSOLOCONCENTRAR[1] = 6;
         }},
        {"flags", "JUGABLE = 3; ATAQUEINCREMENTAL = 1; PERSOS_SON_ENEMIGOS = 2;",
         [](RegistroNivel& r) {
             // Not every nonzero value gives true: 3 sets JUGABLE while 2 leaves
             // PERSOS_SON_ENEMIGOS false.
             r.JUGABLE = true;
             r.ATAQUEINCREMENTAL = true;
             r.PERSOS_SON_ENEMIGOS = false;
         }},
        {"lists grow", "FIGURA_SOLO_SELLOS = \"a\"; FIGURA_SOLO_SELLOS = \"b\"; CONSEJO = K001; CONSEJO = NONE;",
         [](RegistroNivel& r) {
             // Each repetition of a list key takes the next slot and raises its count.
             r.FIGURA_SOLO_SELLOS[0] = "a";
             r.FIGURA_SOLO_SELLOS[1] = "b";
             r.m_iNumFigurasSoloSellos = 2;
             // CONSEJO = NONE still takes a slot and counts, but leaves slot 1 at its default, so
             // the count is 2 with one code set.
             r.CONSEJO[0] = Codigo("K001");
             r.m_iNumConsejos = 2;
         }},
        {"a multi row keeps its missing texts", "MULTIIMAGENFINAL_SOLO_SELLOS = \"a\", \"b\";",
         [](RegistroNivel& r) {
             // Two texts fill the first two places of row 0, the remaining places keep their
             // defaults, and one row is counted.
             r.MULTIIMAGENFINAL_SOLO_SELLOS[0][0] = "a";
             r.MULTIIMAGENFINAL_SOLO_SELLOS[0][1] = "b";
             r.m_iNumMultiImagenesSoloSellos = 1;
         }},
        {"pool entries in order", "FIGURASSOLOCONCENTRARMITAD = \"x\", \"\", \"z\";",
         [](RegistroNivel& r) {
             // An empty text leaves its place at the default but keeps positions, so "z" still
             // lands at index 2.
             r.FIGURASSOLOCONCENTRARMITAD[0] = "x";
             r.FIGURASSOLOCONCENTRARMITAD[2] = "z";
         }},
        {"unknown commands are skipped", "NADA = 1; FIN; PAR = 4;", [](RegistroNivel& r) { r.PAR = 4; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Resetting between cases keeps one case's values from leaking into the next comparison.
        tabla.Reinicia();
        RegistroNivel esperado;
        // Row (0, 4, 0) is a chapter's first stage, so its slot sets group 4, part 0 and tutorial
        // 4 whatever the file says.
        esperado.m_iGrupo = 4;
        esperado.m_iParte = 0;
        esperado.m_iTutorial = 4;
        c.esperado(esperado);
        EXPECT_TRUE(Lee(c.texto, IndiceCatalogo(0, 4, 0)) == esperado);
    }
}

TEST_F(LectorNiveles, LimitsTheFilesMustKeepAreEnforced)
{
    // 2000 characters is longer than either text field that the case below fills.
    std::string largo(2000, 'x');
    std::string muchos;
    // 22 rounds of each list key exceed every list's room: 15 figures and images, 5 multi rows and
    // 20 hints, so the extra entries are dropped.
    for (int i = 0; i < 22; ++i)
        muchos += "FIGURA_SOLO_SELLOS = \"f\"; IMAGENFINAL_SOLO_SELLOS = \"i\"; MULTIFIGURA_SOLO_SELLOS = \"m\"; "
                  "MULTIIMAGENFINAL_SOLO_SELLOS = \"r\"; CONSEJO = K" + std::to_string(100 + i) + ";\n";
    const Caso casos[] = {
        {"a fourth attack", "ATAQUEENEMIGO = 1,1,1,1; ATAQUEENEMIGO = 2,2,2,2; ATAQUEENEMIGO = 3,3,3,3; "
                            "ATAQUEENEMIGO = 4,4,4,4;",
         [](RegistroNivel& r) {
             // The fourth attack is dropped; only three slots exist.
             r.ATAQUEENEMIGO.m_aiTipo = {1, 2, 3};
             r.ATAQUEENEMIGO.m_aiEspera = {1, 2, 3};
             r.ATAQUEENEMIGO.m_aiDuracion = {1, 2, 3};
             r.ATAQUEENEMIGO.m_aiIntervalo = {1, 2, 3};
         }},
        {"lists at their length", muchos,
         [](RegistroNivel& r) {
             r.FIGURA_SOLO_SELLOS.fill("f");
             r.IMAGENFINAL_SOLO_SELLOS.fill("i");
             r.MULTIFIGURA_SOLO_SELLOS.fill("m");
             for (auto& fila : r.MULTIIMAGENFINAL_SOLO_SELLOS) fila[0] = "r";
             r.m_iNumFigurasSoloSellos = r.m_iNumImagenesSoloSellos = 15;
             r.m_iNumMultiFigurasSoloSellos = r.m_iNumMultiImagenesSoloSellos = 5;
             // Hints K100 to K119 are kept; K120 and K121 find no room.
             for (int i = 0; i < 20; ++i) r.CONSEJO[static_cast<size_t>(i)] = Codigo(("K" + std::to_string(100 + i)).c_str());
             r.m_iNumConsejos = 20;
         }},
        {"picture index outside 0..3", "IMAGENFINAL = 4, \"a\"; IMAGENFINAL = -1, \"b\"; IMAGENFINAL = 3, \"c\";",
         [](RegistroNivel& r) { r.IMAGENFINAL[3] = "c"; }},
        {"character keys outside the table", "IDPERSO = 11; IDPERSOVS = 12; IDPERSO = -7; IDPERSOVS = 10;",
         [](RegistroNivel& r) { r.IDPERSOVS = 10; }},
        {"texts cut to their field", "FIGURA = \"" + largo + "\"; RANURAMUSICA = \"" + largo + "\";",
         [&](RegistroNivel& r) {
             // The long texts are cut to 1023 and 255 characters.
             r.FIGURA = largo.substr(0, 1023);
             r.RANURAMUSICA = largo.substr(0, 255);
         }},
        {"colours 0", "NUMCOLORES = 0;", [](RegistroNivel& r) { r.NUMCOLORES = 1; }},
        {"colours 9", "NUMCOLORES = 9;", [](RegistroNivel& r) { r.NUMCOLORES = 8; }},
        {"figure number past the built-ins", "TAPIZ = 300;", [](RegistroNivel&) {}},
        {"last built-in figure", "TAPIZ = 46;", [](RegistroNivel& r) { r.TAPIZ = 46; }},
        {"a time limit whose steps overflow", "TIEMPOLIMITE = 2000000000;",
         [](RegistroNivel& r) { r.TIEMPOLIMITE = 71582788 * 30; }},
        {"a negative time limit is none", "TIEMPOLIMITE = 90; TIEMPOLIMITE = -5;", [](RegistroNivel&) {}},
        {"curse kinds outside 0..11", "ATAQUEENEMIGO = 12, 1, 2, 3; ATAQUEENEMIGO = -4, 1, 2, 3;",
         [](RegistroNivel& r) {
             // Kinds 12 and -4 still take their attack slots with their timings; only the kind
             // stays at 0.
             r.ATAQUEENEMIGO.m_aiEspera = {1, 1, 0};
             r.ATAQUEENEMIGO.m_aiDuracion = {2, 2, 0};
             r.ATAQUEENEMIGO.m_aiIntervalo = {3, 3, 0};
         }},
        {"negative weights count as 0", "PORCENTAJEBONUSES = GENERAL, 9, 0, -5, 1, 1;",
         [](RegistroNivel& r) { r.PORCENTAJEBONUSES[0] = {{0.0f, 0.0f, 0.5f, 0.5f}, 9, true}; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Row 0 is (0, 0, 0), so the slot sets group 0, part 0 and tutorial 0.
        tabla.Reinicia();
        RegistroNivel esperado;
        esperado.m_iGrupo = 0;
        esperado.m_iParte = 0;
        esperado.m_iTutorial = 0;
        c.esperado(esperado);
        const RegistroNivel r = Lee(c.texto, 0);
        EXPECT_TRUE(r == esperado);
        // TIEMPOLIMITE is checked on its own so a failure prints both values; 2000000000 seconds
        // times 30 overflows int, and the reader stores 71582788 * 30 = 2147483640, the largest
        // multiple of 30 that fits.
        EXPECT_EQ(r.TIEMPOLIMITE, esperado.TIEMPOLIMITE);
    }
}

TEST_F(LectorNiveles, SlotHeadKeysAndExtraModeDefault)
{
    // Row 1 is (0, 0, 1); the four head keys go to the slot entry, not to its record.
    const RegistroNivel r = Lee("JAPSECINTRO = \"Intro\"; JAPSECOUTRO = \"Outro\"; CAPDESBLOQ = 3; PARTEDESBLOQ = 1;", 1);
    const EntradaNivel* e = tabla.Entrada(0, 0, 1);
    EXPECT_EQ(e->JAPSECINTRO, "Intro");
    EXPECT_EQ(e->JAPSECOUTRO, "Outro");
    EXPECT_EQ(e->CAPDESBLOQ, 3);
    EXPECT_EQ(e->PARTEDESBLOQ, 1);
    // A part other than 0 has no tutorial, and the record's other fields keep defaults that no
    // file key set.
    EXPECT_EQ(r.m_iTutorial, TUTORIAL_NINGUNO);
    EXPECT_EQ(r.m_iNivelModoExtra, -1);
    EXPECT_EQ(r.m_iMarcadorAlGanar, 271);
    EXPECT_EQ(r.NIVELACTIVACIONBONUSESSOLOCONCENTRAR[4], -1);
}

TEST_F(LectorNiveles, WholeCatalogueAndChoosingLevels)
{
    // After this load each record's PAR names the row whose file filled it.
    EscribeCatalogo();
    ASSERT_TRUE(tabla.CargaNiveles(*g_pGestorComandes));
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        RegistroNivel r;
        // Group 13 part 10 is the random seals level; PAR equal to IndiceCatalogo(d, 13, 10) shows
        // the record came from that difficulty's Azar.lvl.
        ASSERT_TRUE(tabla.EligeNivel(13, 10, d, r));
        EXPECT_EQ(r.PAR, IndiceCatalogo(d, 13, 10));
        EXPECT_EQ(CatalogoNiveles()[static_cast<size_t>(r.PAR)].m_sRuta,
                  std::string("Data\\Niveles\\SoloSellos\\") + NombresDificultad[d] + "\\Azar.lvl");
        EXPECT_EQ(r.m_iGrupo, 13);
        EXPECT_EQ(r.m_iParte, 10);
        // Group 14 part 0 picks the attacks-only Jugar.lvl of the same difficulty.
        ASSERT_TRUE(tabla.EligeNivel(14, 0, d, r));
        EXPECT_EQ(CatalogoNiveles()[static_cast<size_t>(r.PAR)].m_sRuta,
                  std::string("Data\\Niveles\\SoloAtaques\\") + NombresDificultad[d] + "\\Jugar.lvl");
        EXPECT_EQ(r.m_iGrupo, 14);
    }
    // Outside the catalogue: the defaults.
    for (auto [g, p, d] : {std::tuple{0, 3, 0}, {16, 0, 0}, {15, 2, 1}, {-1, 0, 0}, {0, 0, 4}}) {
        RegistroNivel r;
        // PAR is preset so that a default record afterwards proves EligeNivel overwrote r when it
        // failed.
        r.PAR = 5;
        EXPECT_FALSE(tabla.EligeNivel(g, p, d, r));
        EXPECT_TRUE(r == RegistroNivel{});
    }
}

TEST_F(LectorNiveles, MissingFileStopsTheReadingThere)
{
    // Reading goes in catalogue order: rows before 100 are filled, the missing row and all later
    // ones stay default entries, and the missing path is reported with its backslashes.
    const int falta = 100;
    EscribeCatalogo(falta);
    EXPECT_FALSE(tabla.CargaNiveles(*g_pGestorComandes));
    EXPECT_EQ(tabla.FicheroQueFalta(), CatalogoNiveles()[falta].m_sRuta);
    for (int i = 0; i < NUM_FILAS_CATALOGO; ++i) {
        const FilaCatalogoNiveles& f = CatalogoNiveles()[static_cast<size_t>(i)];
        const EntradaNivel* e = tabla.Entrada(f.m_iDificultad, f.m_iGrupo, f.m_iParte);
        if (i < falta)
            ASSERT_EQ(e->m_Registro.PAR, i);
        else
            ASSERT_TRUE(*e == EntradaNivel{}) << i;
    }
}

// A level file that does not read whole (a record that is no level record,
// a cut last record) stops the reading there like a missing one, naming it.
TEST_F(LectorNiveles, ADamagedFileStopsTheReadingThere)
{
    // Row 40's file is replaced by a record with a malformed key, then by a last record without
    // its closing semicolon.
    const int danado = 40;
    std::string ruta = CatalogoNiveles()[danado].m_sRuta;
    for (char& c : ruta)
        if (c == '\\') c = '/';
    for (const char* texto : {"PAR = 40;\nP\x01R\xfe = 3;\n", "PAR = 40;\nTIEMPOLIMITE = 3"}) {
        SCOPED_TRACE(texto);
        // The catalogue is rewritten each round, then the damaged file written over row 40's path.
        EscribeCatalogo();
        mgtest::EscriuFitxer(carpeta / ruta, texto);
        EXPECT_FALSE(tabla.CargaNiveles(*g_pGestorComandes));
        EXPECT_EQ(tabla.FicheroQueFalta(), CatalogoNiveles()[danado].m_sRuta);
        // The next row staying default shows the reading stopped at the damaged file.
        const FilaCatalogoNiveles& f = CatalogoNiveles()[danado + 1];
        EXPECT_TRUE(*tabla.Entrada(f.m_iDificultad, f.m_iGrupo, f.m_iParte) == EntradaNivel{});
    }
    EscribeCatalogo();
    // After a clean load FicheroQueFalta is empty again, so a failure from an earlier load does
    // not persist.
    EXPECT_TRUE(tabla.CargaNiveles(*g_pGestorComandes));
    EXPECT_EQ(tabla.FicheroQueFalta(), "");
}

TEST(CatalogoNiveles, RowsFollowTheRule)
{
    // Rows come in blocks of 69 per difficulty, so row 69 + 49 is difficulty 1 and row 207 + 68 =
    // 275 is difficulty 3, since 275 / 69 = 3.
    const auto& filas = CatalogoNiveles();
    const struct {
        int fila;
        const char* ruta;
        int tutorial;
    } muestras[] = {
        {0, "Data\\Niveles\\ModoHistoria\\Pasatiempos\\Cap_02_0.lvl", 0},
        {3, "Data\\Niveles\\ModoHistoria\\Pasatiempos\\Cap_03_0.lvl", 1},
        {52, "Data\\Niveles\\ModoHistoria\\Pasatiempos\\Cap_13_3.lvl", 12},
        {53, "Data\\Niveles\\ModoHistoria\\Pasatiempos\\Rapida.lvl", 12},
        {54, "Data\\Niveles\\SoloSellos\\Pasatiempos\\Primero.lvl", 12},
        {63, "Data\\Niveles\\SoloSellos\\Pasatiempos\\MultiSellos.lvl", 12},
        {66, "Data\\Niveles\\SoloAtaques\\Pasatiempos\\JugarSinFin.lvl", 12},
        {67, "Data\\Niveles\\SoloConcentrar\\Pasatiempos\\JugarA10.lvl", 12},
        {69 + 49, "Data\\Niveles\\ModoHistoria\\Puzzle\\Cap_13_0.lvl", 11},
        {207 + 68, "Data\\Niveles\\SoloConcentrar\\Heroico\\JugarSinFin.lvl", 12},
    };
    for (const auto& m : muestras) {
        EXPECT_EQ(filas[static_cast<size_t>(m.fila)].m_sRuta, m.ruta);
        EXPECT_EQ(filas[static_cast<size_t>(m.fila)].m_iTutorial, m.tutorial);
    }
    int i = 0;
    for (const FilaCatalogoNiveles& f : filas) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.m_iDificultad, i / 69);
        EXPECT_EQ(IndiceCatalogo(f.m_iDificultad, f.m_iGrupo, f.m_iParte), i);
        EXPECT_NE(f.m_sRuta.find(std::string("\\") + NombresDificultad[f.m_iDificultad] + "\\"), std::string::npos);
        // A tutorial is the group's own number only for a first stage below group 12; every other
        // row has 12.
        EXPECT_EQ(f.m_iTutorial, f.m_iGrupo < 12 && f.m_iParte == 0 ? f.m_iGrupo : 12);
        if (f.m_iGrupo < 12) {
            char nombre[32];
            // Chapter files are numbered from 2: group 0 part 0 gives "Cap_02_0.lvl", exactly the
            // last 12 characters of its path.
            std::snprintf(nombre, sizeof nombre, "Cap_%02d_%d.lvl", f.m_iGrupo + 2, f.m_iParte);
            EXPECT_EQ(f.m_sRuta.substr(f.m_sRuta.size() - 12), nombre);
        }
        // Blocks are alike but for the difficulty.
        const FilaCatalogoNiveles& f0 = filas[static_cast<size_t>(i % 69)];
        // Row i and row i % 69 hold the same group and part, so only the difficulty differs
        // between blocks.
        EXPECT_EQ(f.m_iGrupo, f0.m_iGrupo);
        EXPECT_EQ(f.m_iParte, f0.m_iParte);
        ++i;
    }
    // Group 13 part 10 is the last row of its group and is directly followed by group 14 part 0.
    EXPECT_EQ(IndiceCatalogo(0, 13, 10) + 1, IndiceCatalogo(0, 14, 0));
}

TEST(CatalogoNiveles, LineMaximumWhenReachingAStage)
{
    // The maximum grows with the chapter: 4 for chapter 0 whatever the part, 5 at (1, 0), 6 from
    // (2, 2) through (4, 0), and 12 by (10, 3).
    EXPECT_EQ(LineaMaximaAlLlegar(0, 0), 4);
    EXPECT_EQ(LineaMaximaAlLlegar(0, 2), 4);
    EXPECT_EQ(LineaMaximaAlLlegar(1, 0), 5);
    EXPECT_EQ(LineaMaximaAlLlegar(2, 2), 6);
    EXPECT_EQ(LineaMaximaAlLlegar(4, 0), 6);
    EXPECT_EQ(LineaMaximaAlLlegar(10, 3), 12);
    EXPECT_EQ(LineaMaximaAlLlegar(11, 3), 12);
}

TEST(RegistroPersonajes, EveryNumberedTableNamesTheSameCharacter)
{
    // TablaIdPerso maps a level file's key to the HUD number: key 1 is Aldunia in retratos and
    // hud[3] is Aldunia, so index 1 holds 3.
    EXPECT_EQ(TablaIdPerso, (std::array<int, 11>{0, 3, 6, 1, 5, 2, 7, 4, 8, 9, 10}));
    // The HUD's order, with its portrait folders and voice prefixes.
    const char* const hud[] = {"Maida",    "Adeletia", "Franz",     "Aldunia", "Asesino",       "Alfatima",
                               "Irina",    "Stokinnen", "Teresia",  "Soldado", "TeresiaSalvada"};
    // The portrait sheet follows the level files' keys.
    const char* const retratos[] = {"Maida",     "Aldunia", "Irina",   "Adeletia", "Alfatima",   "Franz",
                                    "Stokinnen", "Asesino", "Teresia", "Soldado",  "TeresiaViva"};
    // The story map's nine pictures, by folder.
    const char* const mapa[] = {"Adeletia", "Aldunia",   "Alfatima", "Asesino", "Franz",
                                "Irina",    "Maida",     "Stokinnen", "Teresia"};
    for (int n = 0; n < NUM_PERSONAJES; ++n) {
        // Characters are numbered in HUD order; each must round-trip through its name, its level
        // key and its marker name.
        const Personaje* p = PersonajePorNumero(n);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->m_pszCarpeta, hud[n]);
        EXPECT_EQ(BuscaPersonaje(p->m_pszNombre), p);
        EXPECT_STREQ(PersonajePorClaveNivel(p->m_iClaveNivel)->m_pszNombre, p->m_pszNombre);
        EXPECT_STREQ(retratos[p->m_iClaveNivel], p->m_pszNombre);
        EXPECT_EQ(BuscaMarcador((juego::desbloqueo::MPERSO + std::to_string(p->m_iMarcador)).c_str()),
                  MARCADOR_PRIMER_PERSONAJE + n);
        // A negative map index means the character has no picture on the story map.
        if (p->m_iRetratoMapa >= 0) {
            EXPECT_STREQ(mapa[p->m_iRetratoMapa], p->m_pszCarpeta);
        }
    }
    // Name lookup ignores case, and keys 11 and -1 fall outside the 0..10 key range.
    EXPECT_EQ(BuscaPersonaje("maida"), PersonajePorNumero(0));
    EXPECT_EQ(BuscaPersonaje("Nadie"), nullptr);
    EXPECT_EQ(PersonajePorClaveNivel(11), nullptr);
    EXPECT_EQ(PersonajePorClaveNivel(-1), nullptr);
}

} // namespace
