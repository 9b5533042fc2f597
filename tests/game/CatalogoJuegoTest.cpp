// The game's content catalogue against the built data (the content audit):
// every package, picture, font, text code, sound and music slot, sample and
// data file a game row names is built, present and sound. And against the
// sources: no code, tool or test spells a marker or widget name of its own.
#include "engine/core/CatalogoMotor.h"
#include "game/CatalogoJuego.h"
#include "kit/AuditoriaContenido.h"
#include "kit/ServeisFitxers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Literal {
    int linea;
    std::string texto; // as written, escapes kept
};

// The string literals of a C++ source, outside comments and character
// literals (raw strings included).
std::vector<Literal> Literales(std::string_view s)
{
    std::vector<Literal> r;
    int linea = 1;
    size_t i = 0;
    const auto avanza = [&](size_t hasta) {
        for (; i < hasta && i < s.size(); ++i)
            if (s[i] == '\n') ++linea;
    };
    const auto esIdentificador = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (i < s.size()) {
        const char c = s[i];
        if (s.compare(i, 2, "//") == 0) {
            avanza(s.find('\n', i));
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t fin = s.find("*/", i + 2);
            avanza(fin == std::string_view::npos ? s.size() : fin + 2);
        } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' && (i == 0 || !esIdentificador(s[i - 1]) ||
                                                                        s[i - 1] == 'u' || s[i - 1] == 'U' ||
                                                                        s[i - 1] == 'L' || s[i - 1] == '8')) {
            const size_t abre = s.find('(', i + 2);
            if (abre == std::string_view::npos) break;
            const std::string cierre = ")" + std::string(s.substr(i + 2, abre - i - 2)) + "\"";
            const size_t fin = s.find(cierre, abre + 1);
            if (fin == std::string_view::npos) break;
            r.push_back({linea, std::string(s.substr(abre + 1, fin - abre - 1))});
            avanza(fin + cierre.size());
        } else if (c == '"' || (c == '\'' && (i == 0 || !std::isdigit(static_cast<unsigned char>(s[i - 1]))))) {
            const int inicio = linea;
            size_t j = i + 1;
            while (j < s.size() && s[j] != c && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            if (c == '"') r.push_back({inicio, std::string(s.substr(i + 1, j - i - 1))});
            avanza(j + 1);
        } else {
            avanza(i + 1);
        }
    }
    return r;
}

// The marker or widget row a literal spells: its name, or the name followed
// by a number or an integer format ("MPerso_3", "MBolsa_%d"), either of them
// followed by the suffix of a name made from it (a box's input line
// "_Input", a help panel's button "_BUT_AvPag"); null for none.
const FilaCatalogo* NombreDelCatalogo(const std::string& literal)
{
    const auto esIdentificador = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const FilaCatalogo& f : juego::kCatalogo) {
        if (f.tipo != TipoContenido::Desbloqueo && f.tipo != TipoContenido::Widget) continue;
        const size_t n = std::strlen(f.nombre);
        if (literal.compare(0, n, f.nombre) != 0) continue;
        std::string_view resto = std::string_view(literal).substr(n);
        const bool bFormato = !resto.empty() && resto.front() == '%';
        if (bFormato) resto.remove_prefix(1);
        while (!resto.empty() && std::isdigit(static_cast<unsigned char>(resto.front()))) resto.remove_prefix(1);
        if (bFormato) {
            if (resto.empty() || resto.front() != 'd') continue;
            resto.remove_prefix(1);
        }
        if (resto == "_Input") return &f;
        if (resto.substr(0, 5) == "_BUT_" && resto.size() > 5) {
            bool identificador = true;
            for (char c : resto) identificador = identificador && esIdentificador(c);
            if (identificador) return &f;
        }
        if (resto.empty()) return &f;
    }
    return nullptr;
}

// Whether a literal has the shape of one of the game's widget names (a
// button, box or slider of a screen) whether or not a row holds it: the
// game's code, tools and benchmarks name no widget of their own.
bool PareceNombreDeWidget(std::string_view literal)
{
    for (char c : literal)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '%') return false;
    if (literal.substr(0, 8) == "m_pBoton") return true;
    for (std::string_view marca : {"_BUT_", "_MsgBox", "_ARRASTRABLE_", "_Boton", "_Box"}) {
        const size_t k = literal.find(marca);
        if (k != std::string_view::npos && k > 0) return true;
    }
    return false;
}

TEST(CatalogoJuego, SourceScanFindsMarkerNamesInLiteralsOnly)
{
    const std::vector<Literal> l = Literales("// \"MPrin_ModoHistoria\" told in a comment\n"
                                             "/* \"MCofre_Sellos\"\n */ x = \"MPerso_3\";\n"
                                             "y = '\"'; z = 1'000; w = \"an \\\" MGaleria_1\";\n"
                                             "r = R\"d(MTrofeo_5)d\"; s = \"MBolsa_%d\"; t = \"MPerso_x\";\n");
    ASSERT_EQ(l.size(), 5u);
    const struct {
        int linea;
        const char* texto;
        const char* id; // the row found, null for none
    } esperados[] = {
        {3, "MPerso_3", "desbloqueo::MPERSO"},
        {4, "an \\\" MGaleria_1", nullptr},
        {5, "MTrofeo_5", "desbloqueo::MTROFEO"},
        {5, "MBolsa_%d", "desbloqueo::MBOLSA"},
        {5, "MPerso_x", nullptr},
    };
    for (size_t k = 0; k < l.size(); ++k) {
        SCOPED_TRACE(esperados[k].texto);
        EXPECT_EQ(l[k].linea, esperados[k].linea);
        EXPECT_EQ(l[k].texto, esperados[k].texto);
        const FilaCatalogo* f = NombreDelCatalogo(l[k].texto);
        EXPECT_STREQ(f ? f->id : nullptr, esperados[k].id);
    }
    EXPECT_EQ(NombreDelCatalogo("MPrin_ModoHistoriaX"), nullptr);
    EXPECT_STREQ(NombreDelCatalogo("m_pBoton_Sellos_Peque3_Dif2")->id, "desbloqueo::SELLOS_PEQUE3");
    EXPECT_STREQ(NombreDelCatalogo("MENUJUEGOFINAL_BUT_Pausa")->id, "widget::JUEGO_PAUSA");
}

TEST(CatalogoJuego, SourceScanFindsWidgetNamesAndTheNamesMadeFromThem)
{
    const struct {
        const char* texto;
        const char* id;   // the row found, null for none
        bool bForma;      // has a widget name's shape
    } casos[] = {
        {"MENUPERFIL_BUT_Nuevo2", "widget::PERFIL_NUEVO", true},       // a slot's button
        {"MSGBOXTAZMO_Boton%d", "widget::CAJA_BOTON", true},           // a box's button, as a format
        {"MENUCONTROLES_BUT_Control%02d", "widget::CONTROLES_CONTROL", true},
        {"MENUCONTROLES_BUT_Control%s", nullptr, true},
        {"MENUPERFIL_MsgBox3_Input", "widget::PERFIL_CAJA3", true},    // a box's input line
        {"MENUAYUDAANIMADO_BUT_RePag", "widget::AYUDA_ANIMADO", true}, // a help panel's button
        {"MENUAYUDA_BUT_AvPag", "widget::AYUDA", true},
        {"MENUAYUDA", "widget::AYUDA", false},
        {"Box_Dificultad", "widget::PRINCIPAL_DIFICULTAD", false},
        {"m_pBotonVolver", "widget::MODOS_VOLVER", true},
        {"MENUPERFIL_BUT_Nuevo2_Extra", nullptr, true},                 // no known suffix
        {"MENUAYUDA_BUT_", nullptr, true},
        {"MENUAYUDAX_BUT_AvPag", nullptr, true},
        {"MENUNUEVO_BUT_Aceptar", nullptr, true},                       // a name no row holds
        {"OTRA_MsgBox1", nullptr, true},
        {"_BUT_AvPag", nullptr, false},                                 // a suffix alone
        {"PULSAR_BOTON_POSITIVO", nullptr, false},                      // a sound slot
        {"MENUPRINCIPAL_BUT_Salir pulsado", nullptr, false},            // a sentence
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const FilaCatalogo* f = NombreDelCatalogo(c.texto);
        EXPECT_STREQ(f ? f->id : nullptr, c.id);
        EXPECT_EQ(PareceNombreDeWidget(c.texto), c.bForma);
    }
}

// A marker or widget name is written once, in the catalogue: code, tools and
// tests take the constant, and a name made from it (a number, a suffix) is
// made from the constant. The two tests of the stored profile keep the
// names as a profile file holds them, so that a row changed by mistake
// fails there; this file's scanner test spells a few in its fixture.
TEST(CatalogoJuego, NoSourceSpellsAMarkerOrWidgetName)
{
    namespace fs = std::filesystem;
    const fs::path raiz = MG_SOURCE_DIR;
    const char* const kGuardados[] = {"tests/game/profiles/MarcadoresTest.cpp",
                                      "tests/game/profiles/FicheroPerfilTest.cpp", "tests/game/CatalogoJuegoTest.cpp"};
    std::vector<std::string> fallos;
    int ficheros = 0;
    for (const char* carpeta : {"engine", "game", "platform", "tests", "tools", "bench", "fuzz"}) {
        if (!fs::is_directory(raiz / carpeta)) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(raiz / carpeta)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".inc")) continue;
            const std::string rel = e.path().lexically_relative(raiz).generic_string();
            bool guardado = false;
            for (const char* g : kGuardados) guardado = guardado || rel == g;
            if (guardado) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream texto;
            texto << in.rdbuf();
            ++ficheros;
            // The engine and its tests name widgets of their own, and the
            // game's tests build a few of theirs: only the game, its tools
            // and benchmarks are held to the shape.
            const bool bForma = std::string_view(carpeta) == "game" || std::string_view(carpeta) == "tools" ||
                                std::string_view(carpeta) == "bench";
            for (const Literal& l : Literales(texto.str())) {
                const std::string donde = rel + ":" + std::to_string(l.linea) + ": \"" + l.texto + "\"";
                if (const FilaCatalogo* f = NombreDelCatalogo(l.texto))
                    fallos.push_back(donde + " (juego::" + f->id + ")");
                else if (bForma && PareceNombreDeWidget(l.texto))
                    fallos.push_back(donde + " (a widget name no row holds)");
            }
        }
    }
    EXPECT_GT(ficheros, 500);
    EXPECT_TRUE(fallos.empty()) << mgtest::UnaPorLinea(fallos);
}

TEST(CatalogoJuego, EveryRowIsBuiltAndSound)
{
    mgtest::ServeisFitxers serveis;
    ASSERT_TRUE(serveis.Correcte());
    ASSERT_TRUE(serveis.AmbArxiu());
    const std::vector<std::string> faltas = mgtest::AuditaContenido(juego::kCatalogo, mgtest::ReferenciasMotor());
    EXPECT_TRUE(faltas.empty()) << mgtest::UnaPorLinea(faltas);
}

// Neither catalogue repeats a name, nor repeats one of the other's.
TEST(CatalogoJuego, NoNameIsWrittenTwice)
{
    const std::vector<std::string> repetidos = mgtest::NombresRepetidos({motor::kCatalogo, juego::kCatalogo});
    EXPECT_TRUE(repetidos.empty()) << mgtest::UnaPorLinea(repetidos);
}

} // namespace
