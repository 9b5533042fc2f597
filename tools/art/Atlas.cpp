// Packing sprites into one atlas picture and writing the .SPM description.
#include "Arte.h"

#include "platform/RenderDevice.h"
#include "tools/CatalogoDatos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

namespace art {

namespace {

// Pixels of padding between sprites in the atlas. The padding repeats the
// sprite's border pixels so that filtered sampling at a sprite's edge never
// picks up a neighbour. At the texture's own edges the sampler clamps, which
// repeats the border just the same: a sprite there needs no padding on that
// side, so a lone 512 by 512 picture fills a 512 by 512 texture.
constexpr int kPad = 2;

// Smallest power of two not below v, found by doubling from 1: 300 gives 512, 512 stays 512, and
// any v of 1 or less gives 1.
int SiguientePotencia(int v)
{
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// One sprite's place in the atlas. s points into the Paquete's sprites vector, so that vector must
// stay unchanged while the placements are in use.
struct Colocado {
    const Sprite* s;
    int x = 0, y = 0; // the sprite's own top-left pixel in the atlas
};

// Shelf packing: tallest first, left to right, rows top to bottom, within a
// power-of-two width; the first sprite of a row and the first row start at
// the texture's edge. Returns the rows' height (without the padding below
// the last row).
int Empaqueta(std::vector<Colocado>& items, int width)
{
    // Taller sprites come first, and equal heights fall back to slot order. Every call on the same
    // sprites therefore gives the same order and the same layout, which EscribePaquete relies on
    // when it packs a second time.
    std::sort(items.begin(), items.end(), [](const Colocado& a, const Colocado& b) {
        if (a.s->h != b.s->h) return a.s->h > b.s->h;
        return a.s->slot < b.s->slot;
    });
    int x = 0, y = 0, row = 0;
    for (auto& it : items) {
        // A sprite starts a new row only when the row already holds one and this one, with its 2 *
        // kPad gap, would pass the width. A row's first sprite is always placed, so no width below
        // the widest sprite is ever tried. Example at width 512 with sprites 250 wide: the second
        // goes at x 254, since 250 + 4 + 250 = 504 fits, and the third would end at 758, so it
        // drops to a new row.
        if (x > 0 && x + 2 * kPad + it.s->w > width) {
            x = 0;
            // The next row starts below the tallest sprite of this row, plus the padding of both
            // rows.
            y += row + 2 * kPad;
            row = 0;
        }
        if (x > 0) x += 2 * kPad;
        it.x = x;
        it.y = y;
        x += it.s->w;
        row = std::max(row, it.s->h);
    }
    // With rows 200 and 120 high this gives 200 + 4 + 120 = 324.
    return y + row;
}

// The atlas picture's height for rows `usado` high: the padding below the
// last row, unless the texture (a power of two high) ends first.
int AlturaAtlas(int usado) { return std::min(usado + kPad, SiguientePotencia(usado)); }

// Copies a w by h ARGB surface into the atlas at (x, y) and extends its
// border pixels kPad pixels outwards.
void Copia(cairo_surface_t* atlas, cairo_surface_t* src, int x, int y, int w, int h)
{
    // Pending drawing must reach the pixel buffers before they are read or written directly.
    cairo_surface_flush(atlas);
    cairo_surface_flush(src);
    unsigned char* dst = cairo_image_surface_get_data(atlas);
    int dstride = cairo_image_surface_get_stride(atlas);
    int aw = cairo_image_surface_get_width(atlas), ah = cairo_image_surface_get_height(atlas);
    const unsigned char* s = cairo_image_surface_get_data(src);
    int sstride = cairo_image_surface_get_stride(src);
    // Walks the sprite plus a kPad frame round it. Clamping the source index maps each frame pixel
    // to the nearest border pixel, so dx -2 and -1 both copy column 0 and dx w + 1 copies column w
    // - 1. This needs w and h of at least 1.
    for (int dy = -kPad; dy < h + kPad; ++dy) {
        int ty = y + dy;
        // Frame pixels outside the atlas are dropped; that is how a sprite at the texture's edge
        // needs no padding on that side.
        if (ty < 0 || ty >= ah) continue;
        int sy = std::clamp(dy, 0, h - 1);
        for (int dx = -kPad; dx < w + kPad; ++dx) {
            int tx = x + dx;
            if (tx < 0 || tx >= aw) continue;
            int sx = std::clamp(dx, 0, w - 1);
            // ARGB32 pixels are 4 bytes each and are copied unchanged.
            std::memcpy(dst + ty * dstride + tx * 4, s + sy * sstride + sx * 4, 4);
        }
    }
    // Tells cairo its buffer was changed directly, before the atlas is written out.
    cairo_surface_mark_dirty(atlas);
}

// Creates every missing folder above file; an existing folder is no error. The error_code form
// reports a failure as false instead of throwing.
bool CreaCarpeta(const std::string& file)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    return !ec;
}

// The folder comes first, then the PNG. A failure to create the folder returns false without a
// message of its own.
bool GuardaPNG(cairo_surface_t* s, const std::string& path)
{
    if (!CreaCarpeta(path)) return false;
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "mg_art: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// A registered picture: its size in pixels and the painter that draws it.
struct PintorImagen {
    int w = 0, h = 0;
    Painter paint;
};

// Painters by catalogue name, '/' form.
std::map<std::string, std::function<Paquete()>>& Paquetes()
{
    // A function-local static is built on first use. The registration objects of other files,
    // constructed during static initialisation in any order, therefore find the map ready.
    static std::map<std::string, std::function<Paquete()>> r;
    return r;
}
std::map<std::string, PintorImagen>& Imagenes()
{
    static std::map<std::string, PintorImagen> r;
    return r;
}

// Null counts as neither kind, so callers can pass a lookup's result straight in.
bool EsPaquete(const FilaCatalogo* f) { return f && f->tipo == TipoContenido::Paquete; }
bool EsImagen(const FilaCatalogo* f)
{
    // Placeholder rows are drawn like pictures.
    return f && (f->tipo == TipoContenido::Imagen || f->tipo == TipoContenido::Marcador);
}

// A placeholder in place of a picture without a painter: the engine's own
// "not found" picture, byte for byte, so that the content audit knows it.
bool EscribeMarcador(const std::string& stage, const std::string& name, const char* marcador)
{
    // The placeholder is looked up among the registered pictures, so its painter must be
    // registered like any other. Its size and painter are then written under the requested name.
    auto it = Imagenes().find(datos::FormaBarra(marcador));
    if (it == Imagenes().end()) {
        std::fprintf(stderr, "mg_art: no painter for the placeholder %s\n", marcador);
        return false;
    }
    return EscribeImagen(stage, {name, it->second.w, it->second.h, it->second.paint});
}

// A package without a painter: one sprite, the placeholder picture as its
// atlas.
bool EscribePaqueteMarcador(const std::string& stage, const std::string& spm)
{
    // The package's atlas picture is the placeholder picture itself.
    const std::string atlas = AtlasDePaquete(spm);
    if (!EscribeMarcador(stage, atlas, motor::marcador::SPM_NO_ENCONTRADO)) return false;
    // EscribeMarcador has just found this entry, so operator[] inserts nothing here.
    const PintorImagen& m = Imagenes()[datos::FormaBarra(motor::marcador::SPM_NO_ENCONTRADO)];
    const std::string path = RutaEnStage(stage, spm);
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "mg_art: cannot write %s\n", path.c_str());
        return false;
    }
    std::fprintf(f, "// Placeholder: tools/art has no painter for this package yet.\n\nSPMVER = 1;\n\n");
    // One sprite in slot 0, covering the whole placeholder from (0, 0), with its hotspot in the
    // middle and mode 0.
    std::fprintf(f, "SPRITE = 0, \"%s\", 0, 0, %d, %d, %.1f, %.1f, 0;\n\n", atlas.c_str(), m.w, m.h, m.w / 2.0,
                 m.h / 2.0);
    // Animation 0 shows slot 0 for 10000 ms, in the same form EscribePaquete writes.
    std::fprintf(f, "ANIMACIO = 0, 0, 10000;\n");
    bool ok = std::fclose(f) == 0;
    if (!ok) std::fprintf(stderr, "mg_art: cannot write %s\n", path.c_str());
    return ok;
}

} // namespace

namespace {

// Names registered more than once: one painter would silently win.
std::vector<std::string>& Repetidos()
{
    static std::vector<std::string> v;
    return v;
}

} // namespace

RegistroPaquete::RegistroPaquete(const char* name, std::function<Paquete()> describe)
{
    const std::string clave = datos::FormaBarra(name);
    // The count is checked before the assignment. A second registration of a name is recorded and
    // then replaces the first, and CompruebaRegistro reports it.
    if (Paquetes().count(clave)) Repetidos().push_back(clave);
    Paquetes()[clave] = std::move(describe);
}

RegistroImagen::RegistroImagen(const char* name, int w, int h, Painter paint)
{
    const std::string clave = datos::FormaBarra(name);
    if (Imagenes().count(clave)) Repetidos().push_back(clave);
    Imagenes()[clave] = {w, h, std::move(paint)};
}

bool DescripcionRegistrada(const std::string& name, Paquete* out)
{
    // out may be null to ask only whether a description exists; otherwise the description function
    // runs anew on each call.
    auto it = Paquetes().find(datos::FormaBarra(name.c_str()));
    if (it == Paquetes().end()) return false;
    if (out) *out = it->second();
    return true;
}

bool CompruebaRegistro()
{
    // Every problem is printed before the result is returned, rather than stopping at the first.
    bool ok = true;
    for (const std::string& name : Repetidos()) {
        std::fprintf(stderr, "mg_art: two painters are registered for %s: keep one\n", name.c_str());
        ok = false;
    }
    for (const auto& [name, f] : Paquetes())
        if (!EsPaquete(datos::BuscaFila(name))) {
            std::fprintf(stderr, "mg_art: a painter is registered for %s, which is no package row of the catalogues\n",
                         name.c_str());
            ok = false;
        }
    for (const auto& [name, p] : Imagenes())
        if (!EsImagen(datos::BuscaFila(name))) {
            std::fprintf(stderr, "mg_art: a painter is registered for %s, which is no picture row of the catalogues\n",
                         name.c_str());
            ok = false;
        }
    return ok;
}

bool Dibuja(const std::string& stage, const std::string& name)
{
    const FilaCatalogo* fila = datos::BuscaFila(name);
    if (!EsPaquete(fila) && !EsImagen(fila)) {
        std::fprintf(stderr, "mg_art: %s is no package or picture row of the catalogues\n", name.c_str());
        return false;
    }
    // The key comes from the row's own name, so the caller's spelling of name need not match the
    // registration's.
    const std::string clave = datos::FormaBarra(fila->nombre);
    if (EsPaquete(fila)) {
        auto it = Paquetes().find(clave);
        if (it == Paquetes().end()) {
            std::fprintf(stderr, "mg_art: warning: no painter for %s (%s): a placeholder is drawn\n", fila->nombre,
                         fila->id);
            // A missing painter is only a warning; success means the placeholder could be written.
            return EscribePaqueteMarcador(stage, fila->nombre);
        }
        Paquete p = it->second();
        // The file name and the atlas name always come from the catalogue, overriding whatever the
        // description set.
        p.spm = fila->nombre;
        p.atlas = AtlasDePaquete(fila->nombre);
        return EscribePaquete(stage, p);
    }
    auto it = Imagenes().find(clave);
    if (it == Imagenes().end()) {
        std::fprintf(stderr, "mg_art: warning: no painter for %s (%s): a placeholder is drawn\n", fila->nombre,
                     fila->id);
        return EscribeMarcador(stage, fila->nombre, motor::marcador::PNG_NO_ENCONTRADO);
    }
    return EscribeImagen(stage, {fila->nombre, it->second.w, it->second.h, it->second.paint});
}

std::vector<std::pair<std::string, bool>> Filas()
{
    std::vector<std::pair<std::string, bool>> v;
    // The engine's catalogue comes first, then the game's, each in its own row order, and rows of
    // other kinds are left out. The bool says whether a painter is registered for the row.
    for (std::span<const FilaCatalogo> c : {std::span<const FilaCatalogo>(motor::kCatalogo),
                                            std::span<const FilaCatalogo>(juego::kCatalogo)})
        for (const FilaCatalogo& f : c) {
            const std::string clave = datos::FormaBarra(f.nombre);
            if (EsPaquete(&f)) v.emplace_back(f.nombre, Paquetes().count(clave) > 0);
            else if (EsImagen(&f)) v.emplace_back(f.nombre, Imagenes().count(clave) > 0);
        }
    return v;
}

std::shared_ptr<cairo_surface_t> Pinta(int w, int h, const Painter& paint)
{
    // The surface is at least 1 by 1 even for a zero size, while the painter still receives the
    // requested w and h. CLEAR first makes every pixel transparent, and OVER then restores normal
    // drawing.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1));
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (paint) paint(cr, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    // The shared_ptr destroys the surface when its last owner goes.
    return std::shared_ptr<cairo_surface_t>(s, cairo_surface_destroy);
}

void AnadeFrames(Paquete& p, int first, int count, int w, int h, double hx, double hy,
                 const PainterFrame& paint)
{
    // Frames take slots first .. first + count - 1, all with one size and one hotspot. Each
    // frame's painter keeps its own index i and the count.
    for (int i = 0; i < count; ++i) {
        Sprite s;
        s.slot = first + i;
        s.w = w;
        s.h = h;
        s.hx = hx;
        s.hy = hy;
        s.paint = [paint, i, count](cairo_t* cr, double pw, double ph) { paint(cr, pw, ph, i, count); };
        p.sprites.push_back(std::move(s));
    }
}

void AnadeNueveTrozos(Paquete& p, int first, const Bordes& b, const Painter& panel)
{
    // The whole panel is painted once at W by H, and each of the nine pieces shows a window of it.
    // Example: left 8, mid 16 and right 8 give W 32, so the top-right corner starts at x 24.
    const int W = b.left + b.mid + b.right, H = b.top + b.mid + b.bottom;
    auto whole = Pinta(W, H, panel);
    struct Trozo {
        int x, y, w, h;
    };
    const int xm = b.left, xr = b.left + b.mid, ym = b.top, yb = b.top + b.mid;
    // Slot order: first + 0 .. 3 are the corners, 4 .. 7 the edges and 8 the centre.
    const Trozo trozos[9] = {
        {0, 0, b.left, b.top},          // top-left
        {xr, 0, b.right, b.top},        // top-right
        {0, yb, b.left, b.bottom},      // bottom-left
        {xr, yb, b.right, b.bottom},    // bottom-right
        {xm, 0, b.mid, b.top},          // top edge
        {xm, yb, b.mid, b.bottom},      // bottom edge
        {0, ym, b.left, b.mid},         // left edge
        {xr, ym, b.right, b.mid},       // right edge
        {xm, ym, b.mid, b.mid},         // centre
    };
    for (int i = 0; i < 9; ++i) {
        const Trozo t = trozos[i];
        if (t.w <= 0 || t.h <= 0) continue; // an empty slot stays undefined
        Sprite s;
        s.slot = first + i;
        s.w = t.w;
        s.h = t.h;
        // Each lambda holds a copy of the shared_ptr, so the panel's surface lives as long as any
        // piece's painter. Shifting the source by (-x, -y) puts the piece's corner at the sprite's
        // origin. Hotspots keep their defaults.
        s.paint = [whole, t](cairo_t* cr, double, double) {
            cairo_set_source_surface(cr, whole.get(), -t.x, -t.y);
            cairo_paint(cr);
        };
        p.sprites.push_back(std::move(s));
    }
}

std::string RutaEnStage(const std::string& stage, const std::string& name)
{
    std::string rel = name;
    // Names may use backslashes; the path always uses forward slashes.
    std::replace(rel.begin(), rel.end(), '\\', '/');
    return stage + "/" + rel;
}

bool EscribeImagen(const std::string& stage, const Imagen& img)
{
    auto s = Pinta(img.w, img.h, img.paint);
    return GuardaPNG(s.get(), RutaEnStage(stage, img.name));
}

bool EscribePaquete(const std::string& stage, const Paquete& p)
{
    std::vector<Colocado> items;
    int widest = 1;
    for (const auto& s : p.sprites) {
        // The whole package is rejected at the first sprite with no area or with a slot outside 0
        // .. 255, and nothing is written.
        if (s.w <= 0 || s.h <= 0 || s.slot < 0 || s.slot > 255) {
            std::fprintf(stderr, "mg_art: %s: bad sprite in slot %d\n", p.spm.c_str(), s.slot);
            return false;
        }
        // items points into p.sprites, which stays unchanged for the rest of the call.
        items.push_back({&s});
        widest = std::max(widest, s.w);
    }
    // The power-of-two width whose texture is the smallest; of equal ones,
    // the squarest, then the narrowest.
    int width = 0, height = 0;
    long long mejor = 0;
    // Widths run from the widest sprite's power of two up to the largest texture side. Each is
    // packed and scored as width times the power-of-two height; a strictly smaller area wins. A
    // tie wins only with a smaller longest side, so of equal ones the first, narrowest width
    // stays. Example: width 256 with rows 600 high scores 256 * 1024, and width 512 with rows 300
    // high scores 512 * 512. The areas are equal, and 512 wins because its longest side is 512
    // against 1024.
    for (int w = SiguientePotencia(widest); w <= plat::kMaxTextureSide; w *= 2) {
        int h = Empaqueta(items, w);
        if (h > plat::kMaxTextureSide) continue;
        int th = SiguientePotencia(h);
        long long area = static_cast<long long>(w) * th;
        if (width == 0 || area < mejor ||
            (area == mejor && std::max(w, th) < std::max(width, SiguientePotencia(height)))) {
            width = w;
            height = h;
            mejor = area;
        }
    }
    if (width == 0) {
        std::fprintf(stderr, "mg_art: %s: the sprites do not fit in a %d by %d texture\n", p.spm.c_str(),
                     plat::kMaxTextureSide, plat::kMaxTextureSide);
        return false;
    }
    // The loop left items positioned for its last width, so the chosen width is packed again.
    // AlturaAtlas then adds the padding below the last row unless the power-of-two texture ends
    // first: rows 300 high give 302, and rows 511 high give 512.
    height = AlturaAtlas(Empaqueta(items, width));
    // A null painter leaves the atlas transparent between the sprites.
    auto atlas = Pinta(width, std::max(height, 1), nullptr);
    for (const auto& it : items) {
        // Each sprite is painted on its own surface at its own size, then copied with its padding.
        auto one = Pinta(it.s->w, it.s->h, it.s->paint);
        Copia(atlas.get(), one.get(), it.x, it.y, it.s->w, it.s->h);
    }
    if (!GuardaPNG(atlas.get(), RutaEnStage(stage, p.atlas))) return false;

    std::string path = RutaEnStage(stage, p.spm);
    if (!CreaCarpeta(path)) return false;
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "mg_art: cannot write %s\n", path.c_str());
        return false;
    }
    std::fprintf(f, "// %s\n", p.comment.empty() ? "Sprite package" : p.comment.c_str());
    std::fprintf(f, "// Drawn by tools/art; the picture is %s.\n\n", p.atlas.c_str());
    std::fprintf(f, "SPMVER = 1;\n\n");
    // The description lists sprites by slot; sorting keeps each one's position.
    std::sort(items.begin(), items.end(), [](const Colocado& a, const Colocado& b) { return a.s->slot < b.s->slot; });
    for (const auto& it : items) {
        const Sprite& s = *it.s;
        std::fprintf(f, "SPRITE = %d, \"%s\", %d, %d, %d, %d, %.1f, %.1f, %d;\n", s.slot, p.atlas.c_str(), it.x,
                     it.y, s.w, s.h, s.hx, s.hy, s.mode);
    }
    for (const TextoFLI& t : p.textos)
        std::fprintf(f, "TXTFLI = %d, %.1f, %.1f, %d, %d, %d, \"%s\", %.1f, %.1f, %.2f, %.2f;\n", t.slot, t.w, t.h,
                     t.alineaH, t.alineaV, t.font, t.codigo.c_str(), t.hx, t.hy, t.escalaX, t.escalaY);
    // A blank line comes before the animations only when there are any.
    if (!p.animations.empty()) std::fprintf(f, "\n");
    for (const auto& a : p.animations) {
        std::fprintf(f, "ANIMACIO = %d", a.index);
        for (const auto& [slot, ms] : a.frames) std::fprintf(f, ", %d, %d", slot, ms);
        std::fprintf(f, ";\n");
    }
    bool ok = std::fclose(f) == 0;
    if (!ok) std::fprintf(stderr, "mg_art: cannot write %s\n", path.c_str());
    return ok;
}

} // namespace art
