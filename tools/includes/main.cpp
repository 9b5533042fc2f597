// mg_includes: the include circles of a part of the source tree.
//
//   mg_includes [--max-circle N] [--rules FILE] SOURCE FOLDER...
//
// A unit is a header with its source (game/screens/MenuMaestro.h and .cpp
// are one unit): what one of them includes, the unit includes. A quoted include is looked up as the layer check does:
// from SOURCE, then SOURCE/tests, then beside the including file; only
// includes that land in a unit under one of the FOLDERs count. The units
// that reach each other through includes form a circle; every circle of
// more than one unit is printed, the largest first, then the largest size.
// With --rules (the layer manifest the build writes, layers/rules.txt) the
// includes that the manifest forbids are counted and printed too: those
// that point up the order, and those between two units of a rule whose
// units stand apart (one screen including another's header); the exit
// status is then 1 when there is any.
// With --max-circle the exit status is 1 when a circle has more units than
// N (2 on a usage error).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Regla {
    std::string carpeta;
    bool bRecursiva = false; // R: the folder with its subfolders
    bool bUnidad = false;    // U: one unit, not a folder
    bool bAparte = false;    // A: its units include none of each other
    std::set<std::string> permitidas;
};

bool EsFuente(const fs::path& p)
{
    const std::string e = p.extension().string();
    return e == ".h" || e == ".cpp" || e == ".inc";
}

// "game/screens/MenuMaestro.cpp" -> "game/screens/MenuMaestro".
std::string Unidad(const std::string& rel)
{
    const size_t punto = rel.rfind('.');
    return punto == std::string::npos ? rel : rel.substr(0, punto);
}

std::string Carpeta(const std::string& rel)
{
    const size_t barra = rel.rfind('/');
    return barra == std::string::npos ? std::string() : rel.substr(0, barra);
}

// The rule that holds a file: a unit rule first, else the most specific
// folder rule (a recursive one holds its subfolders); null for none.
const Regla* Duena(const std::vector<Regla>& reglas, const std::string& rel)
{
    const std::string unidad = Unidad(rel);
    for (const Regla& r : reglas)
        if (r.bUnidad && r.carpeta == unidad) return &r;
    const std::string carpeta = Carpeta(rel);
    const Regla* mejor = nullptr;
    for (const Regla& r : reglas) {
        if (r.bUnidad) continue;
        const bool bDentro = carpeta == r.carpeta || (r.bRecursiva && (carpeta + "/").rfind(r.carpeta + "/", 0) == 0);
        if (bDentro && (!mejor || r.carpeta.size() > mejor->carpeta.size())) mejor = &r;
    }
    return mejor;
}

std::vector<Regla> LeeReglas(const std::string& fichero)
{
    std::vector<Regla> reglas;
    std::ifstream f(fichero);
    std::string linea;
    while (std::getline(f, linea)) {
        std::vector<std::string> partes;
        std::stringstream ss(linea);
        std::string parte;
        while (std::getline(ss, parte, '|')) partes.push_back(parte);
        if (partes.size() < 2) continue;
        Regla r;
        r.carpeta = partes[0];
        r.bRecursiva = partes[1] == "R";
        r.bUnidad = partes[1] == "U";
        if (partes.size() > 2) {
            std::stringstream sp(partes[2]);
            std::string c;
            while (sp >> c) r.permitidas.insert(c);
        }
        r.bAparte = partes.size() > 3 && partes[3] == "A";
        reglas.push_back(r);
    }
    return reglas;
}

// Tarjan's strongly connected components over the unit graph.
struct Componentes {
    const std::map<std::string, std::set<std::string>>& aristas;
    std::map<std::string, int> indice, bajo;
    std::vector<std::string> pila;
    std::set<std::string> enPila;
    std::vector<std::vector<std::string>> resultado;
    int siguiente = 0;

    void Visita(const std::string& v)
    {
        indice[v] = bajo[v] = siguiente++;
        pila.push_back(v);
        enPila.insert(v);
        auto it = aristas.find(v);
        if (it != aristas.end())
            for (const std::string& w : it->second) {
                if (!indice.count(w)) {
                    Visita(w);
                    bajo[v] = std::min(bajo[v], bajo[w]);
                } else if (enPila.count(w)) {
                    bajo[v] = std::min(bajo[v], indice[w]);
                }
            }
        if (bajo[v] != indice[v]) return;
        std::vector<std::string> c;
        std::string w;
        do {
            w = pila.back();
            pila.pop_back();
            enPila.erase(w);
            c.push_back(w);
        } while (w != v);
        std::sort(c.begin(), c.end());
        resultado.push_back(c);
    }
};

int Uso()
{
    std::fprintf(stderr, "usage: mg_includes [--max-circle N] [--rules FILE] SOURCE FOLDER...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int iMaximo = -1;
    std::string reglasFichero;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--max-circle" && i + 1 < argc) {
            iMaximo = std::atoi(argv[++i]);
        } else if (a == "--rules" && i + 1 < argc) {
            reglasFichero = argv[++i];
        } else if (!a.empty() && a[0] == '-') {
            return Uso();
        } else {
            args.push_back(a);
        }
    }
    if (args.size() < 2) return Uso();
    const fs::path raiz = args[0];
    const std::vector<std::string> carpetas(args.begin() + 1, args.end());
    if (!fs::is_directory(raiz)) return Uso();

    // Every file of the folders, relative to the source tree.
    std::vector<std::string> ficheros;
    for (const std::string& c : carpetas) {
        if (!fs::is_directory(raiz / c)) {
            std::fprintf(stderr, "mg_includes: %s is not a folder of %s\n", c.c_str(), raiz.string().c_str());
            return 2;
        }
        for (const auto& e : fs::recursive_directory_iterator(raiz / c))
            if (e.is_regular_file() && EsFuente(e.path()))
                ficheros.push_back(fs::relative(e.path(), raiz).generic_string());
    }
    std::sort(ficheros.begin(), ficheros.end());
    ficheros.erase(std::unique(ficheros.begin(), ficheros.end()), ficheros.end());
    const std::set<std::string> conocidos(ficheros.begin(), ficheros.end());

    const std::vector<Regla> reglas = reglasFichero.empty() ? std::vector<Regla>() : LeeReglas(reglasFichero);
    std::map<std::string, std::set<std::string>> aristas;
    int iIncludes = 0;
    std::vector<std::string> prohibidos;
    std::vector<std::string> aparte;
    const std::regex patron(R"re(^[ \t]*#[ \t]*include[ \t]*"([^"]*)")re");
    for (const std::string& f : ficheros) {
        std::ifstream in(raiz / f);
        std::string linea;
        const std::string aqui = Carpeta(f);
        aristas[Unidad(f)];
        while (std::getline(in, linea)) {
            std::smatch m;
            if (!std::regex_search(linea, m, patron)) continue;
            const std::string p = m[1];
            std::string destino;
            if (fs::exists(raiz / p))
                destino = fs::path(p).lexically_normal().generic_string();
            else if (fs::exists(raiz / "tests" / p))
                destino = ("tests" / fs::path(p)).lexically_normal().generic_string();
            else if (fs::exists(raiz / aqui / p))
                destino = (fs::path(aqui) / p).lexically_normal().generic_string();
            if (!conocidos.count(destino)) continue;
            ++iIncludes;
            if (Unidad(destino) != Unidad(f)) aristas[Unidad(f)].insert(Unidad(destino));
            if (!reglas.empty()) {
                const Regla* mia = Duena(reglas, f);
                const Regla* suya = Duena(reglas, destino);
                if (mia && suya && mia != suya && !mia->permitidas.count(suya->carpeta))
                    prohibidos.push_back(f + " includes " + p);
                if (mia && mia == suya && mia->bAparte && Unidad(destino) != Unidad(f))
                    aparte.push_back(f + " includes " + p);
            }
        }
    }

    Componentes comp{aristas, {}, {}, {}, {}, {}, 0};
    for (const auto& [v, _] : aristas)
        if (!comp.indice.count(v)) comp.Visita(v);
    std::vector<std::vector<std::string>> circulos;
    for (auto& c : comp.resultado)
        if (c.size() > 1) circulos.push_back(c);
    std::sort(circulos.begin(), circulos.end(),
              [](const auto& a, const auto& b) { return a.size() != b.size() ? a.size() > b.size() : a < b; });

    std::printf("%zu units, %d includes between them\n", aristas.size(), iIncludes);
    size_t mayor = 1;
    for (const auto& c : circulos) {
        mayor = std::max(mayor, c.size());
        std::printf("circle of %zu units:", c.size());
        for (const std::string& u : c) std::printf(" %s", u.c_str());
        std::printf("\n");
    }
    std::printf("largest circle: %zu unit%s\n", mayor, mayor == 1 ? " (none)" : "s");
    if (!reglas.empty()) {
        for (const std::string& p : prohibidos) std::printf("upward: %s\n", p.c_str());
        std::printf("upward includes: %zu\n", prohibidos.size());
        for (const std::string& p : aparte) std::printf("apart: %s\n", p.c_str());
        std::printf("includes between units kept apart: %zu\n", aparte.size());
    }
    const bool bCirculo = iMaximo >= 0 && static_cast<int>(mayor) > iMaximo;
    return bCirculo || !prohibidos.empty() || !aparte.empty() ? 1 : 0;
}
