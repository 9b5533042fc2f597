/*
 * Checks catalogue rows of game content against the data they name and returns one message for
 * each problem found. AuditaContenido builds an Auditoria, whose constructor loads what the checks
 * compare against (the text tables, the placeholder pictures' bytes, the default font's picture, a
 * sound system if none exists and the sound and music slot bank). It then passes each row to
 * Revisa, which picks a checker by the row's type. Revisa stores the row first, because every
 * message built by Falta reads it. NombresRepetidos separately finds rows across several
 * catalogues that give one name twice within the same namespace.
 */
#include "kit/AuditoriaContenido.h"

#include "engine/audio/BancoRanuras.h"
#include "engine/audio/RanuraMusica.h"
#include "engine/audio/RanuraSonido.h"
#include "engine/audio/SistemaSonido.h"
#include "engine/core/CatalogoMotor.h"
#include "engine/core/GestorComandes.h"
#include "engine/core/GestorFLIs.h"
#include "engine/core/SistemaFitxers.h"
#include "engine/graphics/DescripcionFont.h"
#include "engine/graphics/RegistroSPM.h"
#include "engine/graphics/Sistema2D.h"
#include "kit/SonidoPrueba.h"
#include "kit/TextosPrueba.h"
#include "platform/Audio.h"
#include "platform/Input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <strings.h>

namespace mgtest {

namespace {

// Quieter than this (a fraction of full scale) counts as silence.
constexpr float kUmbralSilencio = 0.01f;

// A package's picture whose texture holds more than this many texels per
// texel of its sprites is packed loosely: its power-of-two texture is mostly
// empty memory (a lone 512 by 512 picture padded into 1024 by 1024 is 4).
constexpr double kTexturaPorSprite = 4.0;

// A PNG's width and height from its header, or nothing.
std::optional<std::pair<int, int>> MidaPNG(const std::string& b)
{
    // A PNG must start with the eight-byte PNG signature; its IHDR width and height then sit
    // big-endian at offsets 16 and 20, so 24 bytes are the least that can be read.
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
    auto u32 = [&](size_t i) {
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<uint8_t>(b[i + k]);
        // Clamped so that a header value with its top bit set does not turn negative when cast to
        // int.
        return static_cast<int>(std::min<uint32_t>(v, 0x7FFFFFFF));
    };
    return std::make_pair(u32(16), u32(20));
}

// Every byte of a data name, or nothing when it cannot be opened.
std::optional<std::string> Lee(const std::string& nombre)
{
    // Without a file system there is nothing to open, which is treated as a missing file.
    EntradaFitxer* f = g_pSistemaFitxers ? g_pSistemaFitxers->Obre(nombre.c_str(), FITXER_LECTURA | FITXER_BINARI)
                                         : nullptr;
    if (!f) return std::nullopt;
    std::string bytes;
    char bloque[65536];
    int n;
    while ((n = g_pSistemaFitxers->Llegeix(bloque, 1, sizeof bloque, f)) > 0) bytes.append(bloque, size_t(n));
    g_pSistemaFitxers->Tanca(f);
    return bytes;
}

// Names are equal when ComparaRutes says so, not by byte comparison.
bool MismoNombre(const std::string& a, const std::string& b)
{
    return CSistemaFitxers::ComparaRutes(a.c_str(), b.c_str()) == 0;
}

// One audit pass: construct it, call Revisa for each row, then read m_faltas. It holds a reference
// to the references it was given.
class Auditoria {
public:
    explicit Auditoria(const ReferenciasAuditoria& ref) : m_ref(ref)
    {
        // Table i is loaded under index i, the same index Texto passes to GetTexto and uses to
        // name the table in its messages.
        for (size_t i = 0; i < ref.tablasTextos.size(); ++i) m_textos->CargaFichero(ref.tablasTextos[i].c_str(), int(i));
        // A placeholder that cannot be read is skipped here; it can still be recognised by name in
        // EsMarcador.
        for (const std::string& m : ref.marcadores)
            if (auto b = Lee(m)) m_marcadores.push_back(*b);
        DescripcionFont d;
        // The default font's picture is kept only for a font that names a picture; otherwise the
        // comparison in Fuente has no bytes to match.
        if (!ref.fuenteDefecto.empty() && LeeDescripcionFont(ref.fuenteDefecto.c_str(), d) && d.m_bTieneImagen)
            if (auto b = Lee(d.m_sImagen)) m_imagenFuenteDefecto = *b;
        // Installs its own sound system only when none is global, and publishes it only if Inicia
        // succeeds; the destructor undoes exactly this.
        if (!g_pSistemaSonido) {
            plat::UseManualAudio(true);
            m_pSonido = std::make_unique<CSistemaSonido>();
            if (m_pSonido->Inicia(1.0f, 1.0f)) g_pSistemaSonido = m_pSonido.get();
        }
        // The result is kept, so a bank that fails to load is reported once for each slot row,
        // through BancoListo.
        m_bancoCargado = m_banco.Carga(ref.ranurasMusica.c_str(), ref.ranurasSonido.c_str());
    }

    ~Auditoria()
    {
        // The bank is freed before the sound system it may depend on is destroyed.
        m_banco.Libera();
        if (m_pSonido) {
            // The global is cleared only if it still points at this object's system.
            if (g_pSistemaSonido == m_pSonido.get()) g_pSistemaSonido = nullptr;
            m_pSonido.reset();
            plat::UseManualAudio(false);
        }
    }

    void Revisa(const FilaCatalogo& f)
    {
        m_fila = &f;
        switch (f.tipo) {
        case TipoContenido::Paquete: Paquete(f.nombre); break;
        case TipoContenido::Imagen: Imagen(f.nombre); break;
        case TipoContenido::Marcador:
            if (!Lee(f.nombre)) Falta("missing");
            break;
        case TipoContenido::Fuente: Fuente(f.nombre); break;
        case TipoContenido::TablaTextos: TablaTextos(f.nombre); break;
        case TipoContenido::Texto: Texto(f.nombre, ""); break;
        case TipoContenido::TextosTecla: TextosTecla(f.nombre); break;
        case TipoContenido::RanuraSonido: RanuraSonido(f.nombre); break;
        case TipoContenido::RanuraMusica: RanuraMusica(f.nombre); break;
        case TipoContenido::Muestra: Muestra(f.nombre, ""); break;
        case TipoContenido::Pieza: Pieza(f.nombre, ""); break;
        case TipoContenido::Fichero:
            if (!Lee(f.nombre)) Falta("missing from the data");
            break;
        case TipoContenido::FicheroUsuario: break; // written at run time
        case TipoContenido::Desbloqueo:
        case TipoContenido::Widget: break; // names the game gives, no content
        }
    }

    std::vector<std::string> m_faltas;

private:
    // Each message reads as the row's class and id, then its type name and quoted name, then the
    // problem.
    void Falta(const std::string& que)
    {
        m_faltas.push_back(std::string(m_fila->clase) + " " + m_fila->id + " (" + NombreTipoContenido(m_fila->tipo) +
                           " \"" + m_fila->nombre + "\"): " + que);
    }

    // A picture is a placeholder if its name matches a placeholder's or its bytes equal those of
    // any placeholder that loaded.
    bool EsMarcador(const std::string& nombre, const std::string& bytes) const
    {
        for (const std::string& m : m_ref.marcadores)
            if (MismoNombre(nombre, m)) return true;
        return std::find(m_marcadores.begin(), m_marcadores.end(), bytes) != m_marcadores.end();
    }

    // A picture that a package, a font or the row itself names; a package's
    // picture also with the texels of its sprites (0: not checked).
    void Dibujo(const std::string& nombre, const std::string& de, double texelsSprites = 0)
    {
        // Worked example: a 300 by 300 picture whose only sprite is 100 by 100 has 10 000 sprite
        // texels; its texture is 512 by 512, that is 262 144, which is more than 40 000, so it is
        // reported.
        auto b = Lee(nombre);
        if (!b) Falta(de + "picture " + nombre + " is missing");
        else if (EsMarcador(nombre, *b)) Falta(de + "picture " + nombre + " is a placeholder");
        else if (auto mida = MidaPNG(*b); mida && texelsSprites > 0) {
            // The texture the game makes for it.
            const int w = CSistema2D::PotenciaDeDos(mida->first), h = CSistema2D::PotenciaDeDos(mida->second);
            // PotenciaDeDos gives a negative value for a side it cannot round up.
            if (w < 0 || h < 0) Falta(de + "picture " + nombre + " is too large for a texture");
            else if (double(w) * h > kTexturaPorSprite * texelsSprites)
                Falta(de + "picture " + nombre + " takes a " + std::to_string(w) + " by " + std::to_string(h) +
                      " texture for " + std::to_string(static_cast<long long>(texelsSprites)) + " texels of sprites");
        }
    }

    void Imagen(const std::string& nombre) { Dibujo(nombre, ""); }

    void Paquete(const std::string& nombre)
    {
        // Without a command manager, or when the package cannot be opened, the row is reported as
        // missing.
        FitxerComandes* f = g_pGestorComandes ? g_pGestorComandes->ObreLectura(nombre.c_str()) : nullptr;
        if (!f) {
            Falta("missing");
            return;
        }
        std::vector<std::pair<std::string, double>> dibujos; // and the texels of their sprites
        int version = 0, slots = 0;
        RegistroSPM r;
        // The first command is current as soon as the file is open, so it is interpreted before
        // LlegeixComanda advances. A record that fails to interpret skips to the loop condition,
        // which still reads the next one.
        do {
            if (!InterpretaRegistroSPM(g_pGestorComandes, f, version, &r)) continue;
            // The version is carried forward, because later records are read with it.
            if (r.tipo == RegistroSPM::VERSION) version = r.version;
            if (r.tipo == RegistroSPM::SPRITE) {
                ++slots;
                // Sprite texels are summed per distinct picture file, with negative sizes counted
                // as 0. Two sprites of 30 by 20 and 10 by 10 on one picture give 700.
                auto d = std::find_if(dibujos.begin(), dibujos.end(), [&](const auto& p) { return p.first == r.fichero; });
                if (d == dibujos.end()) d = dibujos.insert(dibujos.end(), {r.fichero, 0.0});
                d->second += std::max(0.0f, r.w) * std::max(0.0f, r.h);
            }
            // Plain text slots count toward slots, but nothing in them is checked; slots with text
            // codes have their code looked up.
            if (r.tipo == RegistroSPM::TXT) ++slots;
            if (r.tipo == RegistroSPM::TXTFLI) {
                ++slots;
                Texto(LetrasCodigo(static_cast<uint32_t>(r.codigo)), "its text slot " + std::to_string(r.slot) + ": ");
            }
        } while (g_pGestorComandes->LlegeixComanda(f));
        g_pGestorComandes->Tanca(f);
        // A package with no sprite and no text slot of either kind is reported.
        if (slots == 0) Falta("holds no sprite");
        // Each distinct picture is checked once, after the package file is closed, against the
        // texels of all its sprites.
        for (const auto& [d, texels] : dibujos) Dibujo(d, "its ", texels);
    }

    void Fuente(const std::string& nombre)
    {
        DescripcionFont d;
        if (!LeeDescripcionFont(nombre.c_str(), d)) {
            Falta("missing");
            return;
        }
        // A grid font needs both a picture and widths. Its picture is reported when its bytes
        // equal the default font's, unless this row is the default font itself.
        if (d.m_bRejilla) {
            if (!d.m_bTieneImagen || !d.m_bTieneAnchos) {
                Falta("names no picture or no widths");
                return;
            }
            auto b = Lee(d.m_sImagen);
            if (!b) Falta("its picture " + d.m_sImagen + " is missing");
            else if (!MismoNombre(nombre, m_ref.fuenteDefecto) && *b == m_imagenFuenteDefecto)
                Falta("is the default font standing in (no recipe in tools/fonts)");
            if (!Lee(d.m_sAnchos)) Falta("its widths " + d.m_sAnchos + " are missing");
        } else {
            if (d.m_aLetras.empty()) Falta("holds no letter");
            for (const std::string& i : d.m_asImagenes)
                if (!Lee(i)) Falta("its picture " + i + " is missing");
        }
        // The shadow is checked for both kinds of font.
        if (d.m_bSombra && !Lee(d.m_sSombra)) Falta("its shadow " + d.m_sSombra + " is missing");
    }

    void TablaTextos(const std::string& nombre)
    {
        // A separate manager, so the table under audit is loaded alone at index 0; BuscaIndice
        // gives a negative index when it did not load.
        auto t = std::make_unique<CGestorFLIs>();
        t->CargaFichero(nombre.c_str(), 0);
        const int i = t->BuscaIndice(0);
        if (i < 0 || t->m_aTablas[i].m_iNumTextos == 0) Falta("missing or empty");
    }

    void Texto(const std::string& codigo, const std::string& de)
    {
        // With no tables this single message is all that is reported, since the loop below does
        // not run.
        if (m_ref.tablasTextos.empty()) Falta(de + "no text table to look " + codigo + " up in");
        for (size_t i = 0; i < m_ref.tablasTextos.size(); ++i) {
            // The code is looked up in every table, so a text missing from two tables gives two
            // messages.
            const char* t = m_textos->GetTexto(CodigoFLI(codigo.c_str()), int(i));
            // Compared by content: each unit may hold its own copy of a marker.
            if (std::strcmp(t, CGestorFLIs::kTextoDesconocido) == 0 || std::strcmp(t, CGestorFLIs::kTextoSinFichero) == 0)
                Falta(de + "text " + codigo + " is missing from " + m_ref.tablasTextos[i]);
            else if (!*t)
                Falta(de + "text " + codigo + " is empty in " + m_ref.tablasTextos[i]);
        }
    }

    // One code per key of the keyboard.
    void TextosTecla(const std::string& formato)
    {
        // Only key codes that map to a scancode are tried. The format takes one int; for example
        // "K%03d" gives "K065" for key 65, and results longer than 15 characters are cut.
        for (int tecla = 1; tecla < 256; ++tecla) {
            if (!plat::ScancodeFromKeyCode(uint8_t(tecla))) continue;
            char codigo[16];
            std::snprintf(codigo, sizeof codigo, formato.c_str(), tecla);
            Texto(codigo, "");
        }
    }

    // A sound file checked once however many rows name it: "" when sound,
    // else what is wrong.
    std::string Sonido(const std::string& nombre, bool ogg)
    {
        // The prefix keeps a name read as WAV apart from the same name read as Ogg.
        const std::string clave = (ogg ? "ogg:" : "wav:") + nombre;
        auto it = m_sonidos.find(clave);
        if (it != m_sonidos.end()) return it->second;
        std::string fallo;
        auto b = Lee(nombre);
        if (!b) {
            fallo = nombre + " is missing";
        } else {
            const auto sonido = DecodificaBytesSonido(*b, ogg);
            if (!sonido) fallo = nombre + (ogg ? " is no Ogg Vorbis stream" : " is no WAV file");
            else if (sonido->Pico() < kUmbralSilencio) fallo = nombre + " is silent";
        }
        // The result is cached even when it is empty, which means the sound is fine, so each file
        // is decoded at most once per kind.
        return m_sonidos[clave] = fallo;
    }

    void Muestra(const std::string& nombre, const std::string& de)
    {
        std::string fallo = Sonido(nombre, false);
        if (!fallo.empty()) Falta(de + fallo);
    }

    void Pieza(const std::string& nombre, const std::string& de)
    {
        std::string fallo = Sonido(nombre, true);
        if (!fallo.empty()) Falta(de + fallo);
    }

    bool BancoListo()
    {
        if (!m_bancoCargado) Falta("the slot files " + m_ref.ranurasMusica + " and " + m_ref.ranurasSonido +
                                   " do not load");
        return m_bancoCargado;
    }

    void RanuraSonido(const std::string& nombre)
    {
        if (!BancoListo()) return;
        // Index 0 comes back both for a name not found and for a real first slot. The slot's name
        // is compared without regard to case to tell the two apart.
        const int i = m_banco.BuscaRanuraSonido(nombre.c_str());
        CRanuraSonido* r = m_banco.GetRanuraSonido(i);
        if (i == 0 && (!r || strcasecmp(r->m_szNombre, nombre.c_str()) != 0)) {
            Falta("no record of " + m_ref.ranurasSonido);
            return;
        }
        // A slot with no samples or no volume is reported, and its samples are still checked.
        if (r->m_iNumEntrada + r->m_iNumBucle + r->m_iNumSalida == 0) Falta("plays no sample");
        if (r->m_fVolumen <= 0.0f) Falta("has no volume");
        // The entry, loop and exit lists are each checked as WAV samples, in that order.
        const std::pair<CMuestraSonido* const*, int> listas[3] = {
            {r->m_pEntrada, r->m_iNumEntrada}, {r->m_pBucle, r->m_iNumBucle}, {r->m_pSalida, r->m_iNumSalida}};
        for (const auto& [muestras, n] : listas)
            for (int k = 0; k < n; ++k) Muestra(muestras[k]->m_szFichero, "its sample ");
    }

    void RanuraMusica(const std::string& nombre)
    {
        if (!BancoListo()) return;
        const int i = m_banco.BuscaRanuraMusica(nombre.c_str());
        CRanuraMusica* r = m_banco.GetRanuraMusica(i);
        if (i == 0 && (!r || strcasecmp(r->m_szNombre, nombre.c_str()) != 0)) {
            Falta("no record of " + m_ref.ranurasMusica);
            return;
        }
        if (r->m_iNumPiezas == 0) Falta("plays no piece");
        if (r->m_fVolumen <= 0.0f) Falta("has no volume");
        // Each piece is checked as an Ogg Vorbis stream, sharing the cache with rows that name the
        // same file.
        for (int k = 0; k < r->m_iNumPiezas; ++k) Pieza(r->m_szPiezas[k], "its piece ");
    }

    const ReferenciasAuditoria& m_ref;
    const FilaCatalogo* m_fila = nullptr;
    std::unique_ptr<CGestorFLIs> m_textos = std::make_unique<CGestorFLIs>();
    std::vector<std::string> m_marcadores; // the placeholder pictures' bytes
    std::string m_imagenFuenteDefecto;
    std::unique_ptr<CSistemaSonido> m_pSonido;
    CBancoRanuras m_banco;
    bool m_bancoCargado = false;
    std::map<std::string, std::string> m_sonidos;
};

} // namespace

// Every text table and placeholder in the engine's catalogue is collected, in catalogue order,
// which fixes the table indices Texto reports.
ReferenciasAuditoria ReferenciasMotor()
{
    ReferenciasAuditoria r;
    for (const FilaCatalogo& f : motor::kCatalogo) {
        if (f.tipo == TipoContenido::TablaTextos) r.tablasTextos.push_back(f.nombre);
        if (f.tipo == TipoContenido::Marcador) r.marcadores.push_back(f.nombre);
    }
    r.ranurasMusica = motor::fichero::CONFIG_MUSICA;
    r.ranurasSonido = motor::fichero::CONFIG_SONIDO;
    r.fuenteDefecto = motor::fuente::FIXED_SYS;
    return r;
}

// A fresh Auditoria per call, so tables, sound results and the bank are loaded again each time;
// ref only has to outlive the call.
std::vector<std::string> AuditaContenido(std::span<const FilaCatalogo> filas, const ReferenciasAuditoria& ref)
{
    Auditoria a(ref);
    for (const FilaCatalogo& f : filas) a.Revisa(f);
    return a.m_faltas;
}

namespace {

// Names that must differ from each other: data files of every kind, text
// codes, sound slots, music slots, profile markers and widget names.
int EspacioDeNombres(TipoContenido t)
{
    // Every kind of data file shares namespace 0, and texts share namespace 1 with per-key text
    // formats.
    switch (t) {
    case TipoContenido::Texto:
    case TipoContenido::TextosTecla: return 1;
    case TipoContenido::RanuraSonido: return 2;
    case TipoContenido::RanuraMusica: return 3;
    case TipoContenido::Desbloqueo:
    case TipoContenido::Widget: return 4;
    default: return 0;
    }
}

} // namespace

std::vector<std::string> NombresRepetidos(std::initializer_list<std::span<const FilaCatalogo>> catalogos)
{
    std::vector<const FilaCatalogo*> todas;
    for (std::span<const FilaCatalogo> c : catalogos)
        for (const FilaCatalogo& f : c) todas.push_back(&f);
    std::vector<std::string> repetidos;
    // Every pair is compared once, within and across catalogues. Three rows with one name give
    // three messages: first with second, first with third, second with third.
    for (size_t i = 0; i < todas.size(); ++i)
        for (size_t j = i + 1; j < todas.size(); ++j)
            if (EspacioDeNombres(todas[i]->tipo) == EspacioDeNombres(todas[j]->tipo) &&
                MismoNombre(todas[i]->nombre, todas[j]->nombre))
                repetidos.push_back(std::string(todas[i]->clase) + " " + todas[i]->id + " and " + todas[j]->clase + " " +
                                    todas[j]->id + " both name \"" + todas[i]->nombre + "\"");
    return repetidos;
}

std::string UnaPorLinea(const std::vector<std::string>& lineas)
{
    std::string s;
    // Each line is indented by two spaces and ends with a newline; no lines give an empty string.
    for (const std::string& l : lineas) s += "  " + l + "\n";
    return s;
}

} // namespace mgtest
