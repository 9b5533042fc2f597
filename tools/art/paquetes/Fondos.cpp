// The nine backgrounds behind the menus: places of the story at night, calm
// in the middle where a menu sits and detailed at the edges. Each is one
// sprite of 1024 by 768 with its hotspot in the middle.
#include "Arte.h"
#include "Ornamentos.h"
#include "Paleta.h"
#include "Pinceles.h"
#include "game/CatalogoJuego.h"

#include <cmath>

namespace art {
namespace {

using namespace paleta;

// Every background is 1024 by 768. Most painters here ignore the w and h they receive and draw at
// these fixed sizes, with 512 as the middle; Negro and Limbo are the ones that follow w and h.
constexpr int kAncho = 1024, kAlto = 768;

// ---- pieces of the places ----

// Stone blocks in courses, each a little different, with dark joints.
void MuroPiedra(cairo_t* cr, double x0, double y0, double w, double h, double alto, const Color& base, unsigned semilla)
{
    // The clip keeps the blocks inside the rectangle, since a course's last block runs past its
    // right edge; save and restore drop the clip again.
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_clip(cr);
    Fuente(cr, base);
    cairo_paint(cr);
    int fila = 0;
    for (double y = y0; y < y0 + h; y += alto, ++fila) {
        // Every other course starts 0.9 of a block height further left, so the joints do not line
        // up.
        const double desfase = (fila % 2) ? alto * 0.9 : 0;
        int i = 0;
        for (double x = x0 - desfase; x < x0 + w; ++i) {
            // The width and the tint of a block come from Azar with an index made of course and
            // block (fila * 97 + i). The tint uses a second seed, so the two values differ for
            // each block.
            const double ancho = alto * (1.5 + Azar(semilla, fila * 97 + i) * 0.9);
            const double t = Azar(semilla + 1, fila * 97 + i);
            // Insetting the block by 2 on each side leaves the base colour showing as a 4-pixel
            // joint.
            RectRedondeado(cr, x + 2, y + 2, ancho - 4, alto - 4, 3);
            // Blocks with t above 0.5 are lightened towards PiedraClara and the rest darkened
            // towards night, more strongly the further t lies from 0.5.
            Fuente(cr, Mezcla(base, t > 0.5 ? PiedraClara : NocheProfunda, 0.12 + 0.25 * std::fabs(t - 0.5)));
            // fill_preserve keeps the block's path for the shading filled over it.
            cairo_fill_preserve(cr);
            DegradadoV(cr, y, y + alto, {{0, Hex(0xFFFFFF, 0.05)}, {1, Hex(0x000000, 0.18)}});
            cairo_fill(cr);
            x += ancho;
        }
    }
    cairo_restore(cr);
}

// The path of a pointed arch standing on (cx - w/2 .. cx + w/2, base).
void Arco(cairo_t* cr, double cx, double base, double w, double h)
{
    // hombro is where the straight sides end and the curves begin, 0.55 w below the apex. Example:
    // w 150, h 170 and base 260 put the shoulders at 172.5 and the apex at 90. The path is only
    // built here; the caller fills, strokes or clips it.
    const double hombro = base - h + w * 0.55;
    cairo_move_to(cr, cx - w / 2, base);
    cairo_line_to(cr, cx - w / 2, hombro);
    cairo_curve_to(cr, cx - w / 2, hombro - w * 0.35, cx - w * 0.15, base - h + w * 0.08, cx, base - h);
    cairo_curve_to(cr, cx + w * 0.15, base - h + w * 0.08, cx + w / 2, hombro - w * 0.35, cx + w / 2, hombro);
    cairo_line_to(cr, cx + w / 2, base);
    cairo_close_path(cr);
}

// A window onto the night: sky, stars and perhaps the moon inside an arch,
// with a stone surround, and bars when it is a cell's.
void Ventana(cairo_t* cr, double cx, double base, double w, double h, bool barrotes, bool luna, unsigned semilla)
{
    // The surround is an arch 24 wider and 20 taller, standing 10 lower. It is built twice because
    // the fill consumes the path before the stroke.
    Arco(cr, cx, base + 10, w + 24, h + 20);
    Fuente(cr, Hex(0x0B0A1C));
    cairo_fill(cr);
    Arco(cr, cx, base + 10, w + 24, h + 20);
    Fuente(cr, PiedraClara);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Sky, stars, moon and bars are all clipped to the inner arch.
    cairo_save(cr);
    Arco(cr, cx, base, w, h);
    cairo_clip(cr);
    DegradadoV(cr, base - h, base, {{0, Hex(0x0E1540)}, {1, Hex(0x2B3A7E)}});
    cairo_paint(cr);
    // The number of stars scales with the opening's area: 150 by 170 gives 28.
    Estrellas(cr, cx - w / 2, base - h, w, h, int(w * h / 900), semilla, 0, 0);
    if (luna) Luna(cr, cx + w * 0.18, base - h * 0.62, std::fmin(w, h) * 0.16, 0.5);
    if (barrotes) {
        // Bars come every fifth of the width, starting one fifth in, which gives four. The - 1
        // keeps rounding from adding a fifth bar on the right edge. Example for w 150: bars at cx
        // - 45, - 15, + 15 and + 45.
        for (double x = cx - w / 2 + w / 5; x < cx + w / 2 - 1; x += w / 5) {
            cairo_rectangle(cr, x - 3, base - h, 6, h);
            DegradadoH(cr, x - 3, x + 3, {{0, Hex(0x15121F)}, {0.4, Hex(0x5A5570)}, {1, Hex(0x15121F)}});
            cairo_fill(cr);
        }
        // A crossbar sits 45% of the opening's height above its base.
        cairo_rectangle(cr, cx - w / 2, base - h * 0.45, w, 6);
        Fuente(cr, Hex(0x2A2538));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A shaft of moonlight falling from a window.
void RayoLuz(cairo_t* cr, double x0, double y0, double w0, double x1, double y1, double w1, double alfa)
{
    // A trapezoid w0 wide at its start and w1 wide at its end. It is filled with moonlight that
    // fades from alfa to nothing along the line between the two ends.
    cairo_move_to(cr, x0 - w0 / 2, y0);
    cairo_line_to(cr, x0 + w0 / 2, y0);
    cairo_line_to(cr, x1 + w1 / 2, y1);
    cairo_line_to(cr, x1 - w1 / 2, y1);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, LuzDeLuna.r, LuzDeLuna.g, LuzDeLuna.b, alfa);
    cairo_pattern_add_color_stop_rgba(p, 1, LuzDeLuna.r, LuzDeLuna.g, LuzDeLuna.b, 0);
    cairo_set_source(cr, p);
    // The context keeps its own reference to the pattern, so the pattern can be released before
    // the fill.
    cairo_pattern_destroy(p);
    cairo_fill(cr);
}

// A candle flame with its halo.
void Llama(cairo_t* cr, double x, double y, double alto)
{
    // The halo reaches five times the flame's height. The flame is a teardrop with its tip alto
    // above y and its round end 0.35 alto below.
    Resplandor(cr, x, y, alto * 5, Hex(0xF2A93B, 0.28));
    cairo_move_to(cr, x, y - alto);
    cairo_curve_to(cr, x + alto * 0.45, y - alto * 0.3, x + alto * 0.35, y + alto * 0.3, x, y + alto * 0.35);
    cairo_curve_to(cr, x - alto * 0.35, y + alto * 0.3, x - alto * 0.45, y - alto * 0.3, x, y - alto);
    DegradadoV(cr, y - alto, y + alto * 0.35, {{0, Hex(0xFFFFFF)}, {0.4, LuzDeVela}, {1, Ambar}});
    cairo_fill(cr);
}

// A candle on a gold holder.
void Vela(cairo_t* cr, double x, double base, double alto)
{
    // The candle is 12 wide and stands from base - alto up to base.
    cairo_rectangle(cr, x - 6, base - alto, 12, alto);
    DegradadoH(cr, x - 6, x + 6, {{0, Hex(0xBFB08A)}, {0.4, Pergamino}, {1, Hex(0x9C8D68)}});
    cairo_fill(cr);
    cairo_save(cr);
    // Scaling y by 0.35 flattens the circle into a 32 by 11.2 ellipse, and dividing the centre by
    // 0.35 brings it back to base + 2 in unscaled space. The path survives the restore, so the
    // gradient and the fill work in plain coordinates.
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, x, (base + 2) / 0.35, 16, 0, 2 * M_PI);
    cairo_restore(cr);
    DegradadoV(cr, base - 4, base + 8, {{0, OroClaro}, {1, OroOscuro}});
    cairo_fill(cr);
    // The flame's centre sits 10 above the candle's top.
    Llama(cr, x, base - alto - 10, 12);
}

// A torch on a wall bracket.
void Antorcha(cairo_t* cr, double x, double y)
{
    // A handle tapers from 12 to 6 wide over the 46 pixels below y, with a bracket across its top,
    // then the glow and a flame 22 high above it.
    cairo_move_to(cr, x - 6, y);
    cairo_line_to(cr, x + 6, y);
    cairo_line_to(cr, x + 3, y + 46);
    cairo_line_to(cr, x - 3, y + 46);
    cairo_close_path(cr);
    DegradadoH(cr, x - 6, x + 6, {{0, Hex(0x3A2410)}, {0.5, Hex(0x7A5028)}, {1, Hex(0x2A1808)}});
    cairo_fill(cr);
    cairo_rectangle(cr, x - 10, y - 4, 20, 8);
    Fuente(cr, OroOscuro);
    cairo_fill(cr);
    Resplandor(cr, x, y - 18, 150, Hex(0xF2A93B, 0.22));
    Llama(cr, x, y - 16, 22);
}

// A chain hanging from (x, y), n links long.
void Cadena(cairo_t* cr, double x, double y, int n)
{
    // Links are 17 apart, and every other one is squeezed to 0.45 of its width so it looks
    // edge-on. The restore comes before the stroke so the 3.5 line width is not squeezed too.
    for (int i = 0; i < n; ++i) {
        cairo_save(cr);
        cairo_translate(cr, x, y + i * 17);
        if (i % 2) cairo_scale(cr, 0.45, 1);
        cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
        cairo_restore(cr);
        Fuente(cr, Hex(0x4A455C));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
}

// Shelves with bottles and books, between x and x + w.
void Estanteria(cairo_t* cr, double x, double y, double w, double h, unsigned semilla, bool pociones)
{
    cairo_rectangle(cr, x, y, w, h);
    Fuente(cr, Hex(0x1B1226));
    cairo_fill(cr);
    // Four shelves of equal height. On each shelf, items are laid left to right until the next one
    // would start within 24 of the right edge.
    const int baldas = 4;
    const double paso = h / baldas;
    for (int b = 0; b < baldas; ++b) {
        const double suelo = y + (b + 1) * paso - 8;
        double px = x + 10;
        for (int i = 0; px < x + w - 24; ++i) {
            const double r = Azar(semilla, b * 31 + i);
            // A flask appears only where pociones is set and r is above 0.45. Everything else is a
            // book, and so is every item when pociones is false.
            if (pociones && r > 0.45) {
                // a flask with a glowing liquid
                const double rad = 9 + 8 * Azar(semilla + 3, b * 31 + i);
                // Above 0.8 the liquid is emerald, above 0.62 violet, and otherwise (0.45 .. 0.62)
                // ruby.
                const Color liquido = r > 0.8 ? Esmeralda : (r > 0.62 ? VioletaClaro : Rubi);
                Resplandor(cr, px + rad, suelo - rad, rad * 2.6, Color{liquido.r, liquido.g, liquido.b, 0.35});
                cairo_arc(cr, px + rad, suelo - rad, rad, 0, 2 * M_PI);
                Fuente(cr, Hex(0xBFD8FF, 0.25));
                cairo_fill(cr);
                // The arc from 0.1 to pi - 0.1 runs under the centre, because y grows downwards,
                // so the closed fill is the liquid in the flask's lower part.
                cairo_arc(cr, px + rad, suelo - rad, rad * 0.8, 0.1, M_PI - 0.1);
                Fuente(cr, Color{liquido.r, liquido.g, liquido.b, 0.9});
                cairo_fill(cr);
                cairo_rectangle(cr, px + rad - 3, suelo - 2 * rad - 10, 6, 12);
                Fuente(cr, Hex(0xBFD8FF, 0.3));
                cairo_fill(cr);
                px += 2 * rad + 8;
            } else {
                // a book standing or leaning
                const double bw = 10 + 9 * r, bh = paso * (0.55 + 0.3 * Azar(semilla + 5, b * 31 + i));
                const Color lomo = Mezcla(r > 0.5 ? Violeta : Hex(0x5A2030), Hex(0x2A3A5A), Azar(semilla + 7, i));
                cairo_rectangle(cr, px, suelo - bh, bw, bh);
                Fuente(cr, lomo);
                cairo_fill(cr);
                // Two thin gold bands sit at 20% and 80% of the book's height.
                cairo_rectangle(cr, px, suelo - bh * 0.8, bw, 2);
                cairo_rectangle(cr, px, suelo - bh * 0.2, bw, 2);
                Fuente(cr, Hex(0xD9A441, 0.6));
                cairo_fill(cr);
                px += bw + 2;
            }
        }
        // The shelf board is drawn after the items, so it covers their feet.
        cairo_rectangle(cr, x, suelo, w, 8);
        DegradadoV(cr, suelo, suelo + 8, {{0, Hex(0x6A4226)}, {1, Hex(0x2E1B0E)}});
        cairo_fill(cr);
    }
    // The frame is stroked last, 10 wide, so half of it lies over the shelves' edges.
    cairo_rectangle(cr, x, y, w, h);
    Fuente(cr, Hex(0x3A2414));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
}

// A tree's silhouette: a trunk and clouds of leaves.
void Arbol(cairo_t* cr, double x, double base, double alto, unsigned semilla, const Color& color)
{
    // The trunk is a curved wedge 0.12 alto wide at the ground, meeting in a point 0.6 alto up.
    Fuente(cr, color);
    cairo_move_to(cr, x - alto * 0.05, base);
    cairo_curve_to(cr, x - alto * 0.02, base - alto * 0.3, x - alto * 0.06, base - alto * 0.5, x, base - alto * 0.6);
    cairo_curve_to(cr, x + alto * 0.04, base - alto * 0.5, x + alto * 0.02, base - alto * 0.3, x + alto * 0.06, base);
    cairo_fill(cr);
    // Fourteen leaf discs are scattered round a centre 0.72 alto up, spread 1.3 times as far
    // sideways as up and down.
    for (int i = 0; i < 14; ++i) {
        const double a = Azar(semilla, i) * 2 * M_PI;
        const double d = alto * 0.22 * Azar(semilla + 1, i);
        cairo_arc(cr, x + std::cos(a) * d * 1.3, base - alto * 0.72 + std::sin(a) * d,
                  alto * (0.10 + 0.08 * Azar(semilla + 2, i)), 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Fireflies or floating motes.
void Luciernagas(cairo_t* cr, double x, double y, double w, double h, int n, unsigned semilla, const Color& c)
{
    for (int i = 0; i < n; ++i) {
        // Each mote takes its x from an even index and its y from the next odd one, so the two
        // come from different values.
        const double fx = x + Azar(semilla, 2 * i) * w, fy = y + Azar(semilla, 2 * i + 1) * h;
        Resplandor(cr, fx, fy, 5 + 7 * Azar(semilla + 9, i), c);
    }
}

// Curtains falling from the top between x and x + w.
void Cortina(cairo_t* cr, double x, double w, double alto, const Color& color, bool izquierda)
{
    const int pliegues = 5;
    // Five strips, each shaded dark, light and dark again to read as a fold. Each strip is one
    // pixel wider than its step, so antialiased edges leave no seams.
    for (int i = 0; i < pliegues; ++i) {
        const double px = x + i * w / pliegues;
        cairo_rectangle(cr, px, 0, w / pliegues + 1, alto);
        DegradadoH(cr, px, px + w / pliegues,
                   {{0, Mezcla(color, NocheProfunda, 0.55)}, {0.5, color}, {1, Mezcla(color, NocheProfunda, 0.45)}});
        cairo_fill(cr);
    }
    // the tie-back, gold
    const double ty = alto * 0.55;
    // The tie-back crosses the curtain at 55% of its height. It starts at the left edge when
    // izquierda is true, at the right edge otherwise, and slopes 10 pixels down.
    cairo_move_to(cr, izquierda ? x : x + w, ty);
    cairo_line_to(cr, izquierda ? x + w : x, ty + 10);
    Fuente(cr, OroMedio);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// The floor: a band of boards or flags below `y`, darkening downwards.
void Suelo(cairo_t* cr, double y, const Color& base, bool losas)
{
    // The floor always spans the full width, from y to the bottom.
    cairo_rectangle(cr, 0, y, kAncho, kAlto - y);
    DegradadoV(cr, y, kAlto, {{0, base}, {1, Mezcla(base, NocheProfunda, 0.7)}});
    cairo_fill(cr);
    Fuente(cr, Hex(0x000000, 0.3));
    cairo_set_line_width(cr, 2);
    if (losas) {
        // Flag joints: the first gap is 26 and each gap is 1.35 times the last, giving rows at y +
        // 24, + 50 and + 85.1. The rows widen towards the viewer.
        for (double yy = y + 24, d = 26; yy < kAlto; yy += d, d *= 1.35) {
            cairo_move_to(cr, 0, yy);
            cairo_line_to(cr, kAncho, yy);
        }
        // Seventeen joints fan out from the middle, 50 apart at the floor's far edge and 150 apart
        // at the bottom. Boards use 25 lines instead, 44 and 120 apart.
        for (int i = -8; i <= 8; ++i) {
            cairo_move_to(cr, 512 + i * 50, y);
            cairo_line_to(cr, 512 + i * 150, kAlto);
        }
    } else {
        for (int i = -12; i <= 12; ++i) {
            cairo_move_to(cr, 512 + i * 44, y);
            cairo_line_to(cr, 512 + i * 120, kAlto);
        }
    }
    // All the joints form one path, stroked once. A darker line then marks where the wall meets
    // the floor.
    cairo_stroke(cr);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kAncho, y);
    Fuente(cr, Hex(0x000000, 0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// A column with a base and a capital, from top to bottom at x.
void Columna(cairo_t* cr, double x, double ancho, double arriba, double abajo)
{
    // The shaft comes first, then a block 24 high and 10 wider on each side at the top and at the
    // foot.
    cairo_rectangle(cr, x - ancho / 2, arriba, ancho, abajo - arriba);
    DegradadoH(cr, x - ancho / 2, x + ancho / 2,
               {{0, Hex(0x1A1628)}, {0.35, PiedraClara}, {0.6, Piedra}, {1, Hex(0x100D1C)}});
    cairo_fill(cr);
    for (double y : {arriba, abajo - 24}) {
        cairo_rectangle(cr, x - ancho / 2 - 10, y, ancho + 20, 24);
        DegradadoV(cr, y, y + 24, {{0, PiedraClara}, {1, Hex(0x15121F)}});
        cairo_fill(cr);
    }
}

// A hanging banner with a gold sigil.
void Estandarte(cairo_t* cr, double x, double y, double w, double h, const Color& color, int runa)
{
    // A pennant with a notch cut w * 0.35 up into its tail. fill_preserve keeps the outline for
    // the gold edge.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x + w / 2, y + h - w * 0.35);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    DegradadoH(cr, x, x + w,
               {{0, Mezcla(color, NocheProfunda, 0.5)}, {0.5, color}, {1, Mezcla(color, NocheProfunda, 0.55)}});
    cairo_fill_preserve(cr);
    Fuente(cr, OroMedio);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The rod it hangs from is 8 wider than the cloth on each side.
    cairo_rectangle(cr, x - 8, y - 6, w + 16, 8);
    Fuente(cr, OroOscuro);
    cairo_fill(cr);
    Fuente(cr, OroClaro);
    // The sigil is drawn with Runa in the gold just set, at x + w / 2 and 38% of the banner's
    // height.
    Runa(cr, runa, x + w / 2, y + h * 0.38, w * 0.45, 0, 3);
}

// The faint darkening of the middle that keeps a menu readable.
void CalmaCentro(cairo_t* cr, double alfa)
{
    cairo_save(cr);
    // Translating to (512, 400) and scaling by 400 by 280 turns the unit circle into an ellipse
    // 800 wide and 560 high, centred 16 below the picture's middle. The gradient is set in that
    // same space, so alfa at the centre falls to nothing at the ellipse's rim.
    cairo_translate(cr, 512, 400);
    cairo_scale(cr, 400, 280);
    DegradadoRadial(cr, 0, 0, 1, {{0, Hex(0x07061A, alfa)}, {1, Hex(0x07061A, 0)}});
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- the nine places ----

void Prision(cairo_t* cr, double, double)
{
    // The wall runs down to 640 and the floor starts there. The place is painted back to front,
    // and CalmaCentro comes last so it darkens everything under it.
    MuroPiedra(cr, 0, 0, kAncho, 640, 52, Piedra, 11);
    Ventana(cr, 190, 260, 150, 170, true, true, 3);
    // The beam starts at the window's base, 150 wide like the window, and widens to 300 on the
    // floor.
    RayoLuz(cr, 190, 250, 150, 420, 700, 300, 0.16);
    Cadena(cr, 850, 0, 16);
    Cadena(cr, 905, 0, 12);
    // A bar at 270 spans both chains, from 832 to 922.
    cairo_rectangle(cr, 832, 270, 90, 14);
    Fuente(cr, Hex(0x3A3550));
    cairo_fill(cr);
    Suelo(cr, 640, Hex(0x221D33), true);
    // straw on the floor
    for (int i = 0; i < 90; ++i) {
        // Ninety straws lie in the left part of the floor, all in one path stroked once after the
        // loop.
        const double x = 60 + Azar(21, i) * 300, y = 650 + Azar(22, i) * 90, a = Azar(23, i) * M_PI;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 22 * std::cos(a), y + 8 * std::sin(a));
    }
    Fuente(cr, Hex(0xB0904A, 0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    CalmaCentro(cr, 0.45);
}

void Pasillos(cairo_t* cr, double, double)
{
    MuroPiedra(cr, 0, 0, kAncho, 640, 44, Hex(0x231F38), 17);
    // the corridor running away in the middle: arches ever smaller and darker
    for (int i = 0; i < 6; ++i) {
        // Each arch is 0.72 the size of the one before and stands higher. For i 0 the arch is 520
        // by 560 on 640; for i 1 it is about 374 by 403 on 570. Drawn from large to small, each
        // arch sits inside the last, darker and with a thinner outline.
        const double k = std::pow(0.72, i);
        const double w = 520 * k, h = 560 * k, base = 640 - (1 - k) * 250;
        Arco(cr, 512, base, w, h);
        Fuente(cr, Mezcla(Hex(0x2E2848), NocheProfunda, 0.25 + i * 0.14));
        cairo_fill(cr);
        Arco(cr, 512, base, w, h);
        Fuente(cr, Hex(0x000000, 0.5));
        cairo_set_line_width(cr, 6 * k + 1);
        cairo_stroke(cr);
    }
    // The floor is laid after the columns and covers their feet below 640.
    Columna(cr, 90, 90, 0, 660);
    Columna(cr, 934, 90, 0, 660);
    Antorcha(cr, 205, 300);
    Antorcha(cr, 819, 300);
    Suelo(cr, 640, Hex(0x2A2338), true);
    CalmaCentro(cr, 0.4);
}

void Maida(cairo_t* cr, double, double)
{
    cairo_rectangle(cr, 0, 0, kAncho, kAlto);
    DegradadoV(cr, 0, kAlto, {{0, Hex(0x2A1C4A)}, {1, Hex(0x150E2A)}});
    cairo_fill(cr);
    // wallpaper of small stars
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 18; ++i) Destello(cr, 30 + i * 58 + (j % 2) * 29, 30 + j * 52, 5, Hex(0xB9A6E8, 0.16));
    // The window sits between the two curtains, which cover 680 .. 740 and 950 .. 1024.
    Ventana(cr, 830, 470, 230, 330, false, true, 5);
    Cortina(cr, 680, 60, 620, Hex(0x6A2A52), true);
    Cortina(cr, 950, 74, 620, Hex(0x6A2A52), false);
    Suelo(cr, 630, Hex(0x3A2620), false);
    // the bed's end at the left, with its quilt
    RectRedondeado(cr, -40, 520, 330, 150, 18);
    // The bed's quilt starts off the left edge, at -40.
    DegradadoV(cr, 520, 670, {{0, Hex(0x8A5A9C)}, {1, Hex(0x3E2450)}});
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) Tachuela(cr, 20 + i * 55, 560, 6);
    cairo_rectangle(cr, 280, 470, 18, 200);
    DegradadoH(cr, 280, 298, {{0, Hex(0x4A2E1A)}, {0.5, Hex(0x8A5A34)}, {1, Hex(0x3A2212)}});
    cairo_fill(cr);
    // a nightstand with a candle
    cairo_rectangle(cr, 330, 560, 90, 80);
    Fuente(cr, Hex(0x3E2616));
    cairo_fill(cr);
    // The candle's holder at 556 sits just above the stand's top at 560.
    Vela(cr, 375, 556, 40);
    CalmaCentro(cr, 0.35);
}

void Laboratorio(cairo_t* cr, double, double)
{
    MuroPiedra(cr, 0, 0, kAncho, 640, 48, Hex(0x1E2436), 29);
    Estanteria(cr, 20, 90, 230, 470, 31, true);
    Estanteria(cr, 774, 90, 230, 470, 37, true);
    Suelo(cr, 640, Hex(0x1F2430), true);
    // an alchemical circle chalked on the floor
    cairo_save(cr);
    // Moving to the floor point (512, 700) and squeezing y to 0.22 lays the circles flat on the
    // floor. The line width is scaled too, so the rings are thinner at top and bottom.
    cairo_translate(cr, 512, 700);
    cairo_scale(cr, 1, 0.22);
    for (double r : {230.0, 200.0}) {
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        Fuente(cr, Hex(0x9FE8C8, 0.35));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Sixteen runes sit round a ring of radius 215, at sixteen even angles; each spoke's angle is
    // also passed to Runa.
    for (int i = 0; i < 16; ++i) {
        Fuente(cr, Hex(0x9FE8C8, 0.35));
        const double a = i * 2 * M_PI / 16;
        Runa(cr, i + 40, 215 * std::sin(a), -215 * std::cos(a), 26, a, 3);
    }
    cairo_restore(cr);
    // a lamp hanging in the middle, low and warm
    cairo_move_to(cr, 512, 0);
    cairo_line_to(cr, 512, 60);
    Fuente(cr, Hex(0x3A3550));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The lamp's flame burns at 80, below the chain that ends at 60.
    Llama(cr, 512, 80, 14);
    Luciernagas(cr, 260, 100, 500, 400, 18, 41, Hex(0x9FE8C8, 0.5));
    CalmaCentro(cr, 0.4);
}

void Jardin(cairo_t* cr, double, double)
{
    cairo_rectangle(cr, 0, 0, kAncho, kAlto);
    DegradadoV(cr, 0, kAlto, {{0, Hex(0x0A0C2C)}, {0.6, Hex(0x1C2A5A)}, {1, Hex(0x0C1A20)}});
    cairo_fill(cr);
    Estrellas(cr, 0, 0, kAncho, 500, 260, 51, 330, 200);
    Luna(cr, 820, 130, 52, 0.0);
    // hills and hedges
    cairo_move_to(cr, 0, 560);
    // The hills close along the bottom, the trees stand on them, and the band from 660 then covers
    // the trees' feet.
    cairo_curve_to(cr, 250, 500, 420, 540, 620, 520);
    cairo_curve_to(cr, 800, 505, 900, 540, kAncho, 520);
    cairo_line_to(cr, kAncho, kAlto);
    cairo_line_to(cr, 0, kAlto);
    cairo_close_path(cr);
    Fuente(cr, Hex(0x102622));
    cairo_fill(cr);
    Arbol(cr, 90, 650, 520, 61, Hex(0x0A1714));
    Arbol(cr, 250, 620, 380, 62, Hex(0x0D1D19));
    Arbol(cr, 940, 650, 560, 63, Hex(0x0A1714));
    Arbol(cr, 790, 630, 340, 64, Hex(0x0D1D19));
    cairo_rectangle(cr, 0, 660, kAncho, 108);
    DegradadoV(cr, 660, kAlto, {{0, Hex(0x0F2A22)}, {1, Hex(0x061210)}});
    cairo_fill(cr);
    // flowers along the hedge
    for (int i = 0; i < 40; ++i) {
        // Forty flowers of five petals each, the petals 2 pi / 5 (1.2566) apart round the centre.
        // Every third flower is cream and the rest are pink.
        const double x = Azar(71, i) * kAncho, y = 665 + Azar(72, i) * 70;
        const Color c = i % 3 ? Hex(0xE8A0C8, 0.8) : Hex(0xF3E6C4, 0.8);
        for (int k = 0; k < 5; ++k) {
            cairo_arc(cr, x + 4 * std::cos(k * 1.2566), y + 4 * std::sin(k * 1.2566), 2.6, 0, 2 * M_PI);
            Fuente(cr, c);
            cairo_fill(cr);
        }
    }
    Luciernagas(cr, 0, 300, kAncho, 380, 36, 73, Hex(0xE8F080, 0.6));
    CalmaCentro(cr, 0.3);
}

void Irina(cairo_t* cr, double, double)
{
    cairo_rectangle(cr, 0, 0, kAncho, kAlto);
    DegradadoV(cr, 0, kAlto, {{0, Hex(0x1A2240)}, {1, Hex(0x0E1226)}});
    cairo_fill(cr);
    Estanteria(cr, 16, 60, 250, 560, 81, false);
    // a round window with the stars
    cairo_arc(cr, 860, 190, 112, 0, 2 * M_PI);
    Fuente(cr, PiedraClara);
    cairo_fill(cr);
    // The sky is clipped to a radius of 100, leaving a stone ring 12 wide from the 112 disc.
    cairo_save(cr);
    cairo_arc(cr, 860, 190, 100, 0, 2 * M_PI);
    cairo_clip(cr);
    DegradadoV(cr, 90, 290, {{0, Hex(0x0E1540)}, {1, Hex(0x2B3A7E)}});
    cairo_paint(cr);
    Estrellas(cr, 760, 90, 200, 200, 60, 83, 0, 0);
    cairo_restore(cr);
    // Four lines through the centre, 45 degrees apart, make eight spokes across the window.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, 860 + 100 * std::cos(a), 190 + 100 * std::sin(a));
        cairo_line_to(cr, 860 - 100 * std::cos(a), 190 - 100 * std::sin(a));
    }
    Fuente(cr, Hex(0x2A2538));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Suelo(cr, 640, Hex(0x2A1E2A), false);
    // the desk and the crystal ball
    cairo_rectangle(cr, 720, 560, 304, 30);
    DegradadoV(cr, 560, 590, {{0, Hex(0x6A4226)}, {1, Hex(0x2E1B0E)}});
    cairo_fill(cr);
    // The glow, the ball and its gold stand sit on the desk, which reaches the right edge (720 ..
    // 1024).
    Resplandor(cr, 880, 510, 120, Hex(0x9A7CFF, 0.35));
    cairo_arc(cr, 880, 515, 42, 0, 2 * M_PI);
    DegradadoRadial(cr, 866, 500, 50, {{0, Hex(0xFFFFFF, 0.9)}, {0.4, Hex(0xB9A6E8, 0.8)}, {1, Hex(0x3B2669, 0.9)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 855, 552, 50, 10);
    Fuente(cr, OroMedio);
    cairo_fill(cr);
    Vela(cr, 760, 556, 30);
    Luciernagas(cr, 500, 260, 480, 320, 16, 87, Hex(0xB9A6E8, 0.5));
    CalmaCentro(cr, 0.35);
}

void Cocinas(cairo_t* cr, double, double)
{
    // The wall comes first and the hearth's glow is laid over it, so the hearth and everything
    // after it draw on top.
    MuroPiedra(cr, 0, 0, kAncho, 640, 46, Hex(0x2E2230), 91);
    // warm light from the hearth over the left side
    Resplandor(cr, 180, 560, 520, Hex(0xE0572A, 0.28));
    // the hearth
    Arco(cr, 180, 640, 300, 300);
    Fuente(cr, Hex(0x120A0A));
    cairo_fill(cr);
    Arco(cr, 180, 640, 300, 300);
    Fuente(cr, Hex(0x5A4A52));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    Resplandor(cr, 180, 600, 140, Hex(0xF2A93B, 0.6));
    // Seven flames 20 apart starting from 120, with their heights and a sine wobble in y varying
    // along the row.
    for (int i = 0; i < 7; ++i) Llama(cr, 120 + i * 20, 610 - 12 * std::sin(i * 0.9), 26 + 10 * Azar(93, i));
    // a beam with pots and herbs hanging from it
    cairo_rectangle(cr, 0, 40, kAncho, 34);
    DegradadoV(cr, 40, 74, {{0, Hex(0x6A4226)}, {1, Hex(0x2E1B0E)}});
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        const double x = 380 + i * 95;
        // Hangers are 95 apart from 380. The ones at 475 and 570 fall between 440 and 600 and are
        // skipped, so the middle of the beam carries nothing.
        if (x > 440 && x < 600) continue;
        cairo_move_to(cr, x, 74);
        cairo_line_to(cr, x, 120);
        Fuente(cr, Hex(0x3A3550));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Odd hangers hold a pot, drawn as the lower half of a disc because y grows downwards.
        // Even hangers hold a bunch of six herb stalks.
        if (i % 2) {
            cairo_arc(cr, x, 140, 24, 0, M_PI);
            DegradadoH(cr, x - 24, x + 24, {{0, Hex(0x5A3018)}, {0.4, Hex(0xC07040)}, {1, Hex(0x4A2410)}});
            cairo_fill(cr);
        } else {
            for (int k = 0; k < 6; ++k) {
                cairo_move_to(cr, x, 120);
                cairo_line_to(cr, x - 14 + k * 5.5, 175);
            }
            Fuente(cr, Hex(0x4A7A4A));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
    Estanteria(cr, 790, 200, 220, 330, 97, true);
    Suelo(cr, 640, Hex(0x3A2A20), true);
    CalmaCentro(cr, 0.35);
}

void Aldunia(cairo_t* cr, double, double)
{
    cairo_rectangle(cr, 0, 0, kAncho, kAlto);
    DegradadoV(cr, 0, kAlto, {{0, Hex(0x20183A)}, {1, Hex(0x110C22)}});
    cairo_fill(cr);
    // Four columns. The banners hang between the outer pairs, and a candelabrum stands in front of
    // each banner.
    for (double x : {70.0, 250.0, 774.0, 954.0}) Columna(cr, x, 80, 0, 660);
    Estandarte(cr, 130, 60, 70, 250, Hex(0x8A1E2E), 7);
    Estandarte(cr, 824, 60, 70, 250, Hex(0x8A1E2E), 7);
    // a candelabrum on each side
    for (double x : {160.0, 864.0}) {
        cairo_rectangle(cr, x - 4, 470, 8, 170);
        Fuente(cr, OroOscuro);
        cairo_fill(cr);
        cairo_move_to(cr, x - 40, 470);
        cairo_curve_to(cr, x - 40, 500, x + 40, 500, x + 40, 470);
        Fuente(cr, OroMedio);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // Each candelabrum holds three candles, the middle one 16 higher.
        for (double dx : {-40.0, 0.0, 40.0}) Vela(cr, x + dx, 470 - (dx == 0 ? 16 : 0), 34);
    }
    Suelo(cr, 640, Hex(0x2A1E3A), true);
    // a red carpet to the middle
    cairo_move_to(cr, 430, 640);
    // The carpet is a trapezoid 164 wide where it meets the wall and 376 wide at the bottom.
    cairo_line_to(cr, 594, 640);
    cairo_line_to(cr, 700, kAlto);
    cairo_line_to(cr, 324, kAlto);
    cairo_close_path(cr);
    DegradadoV(cr, 640, kAlto, {{0, Hex(0x6A1422)}, {1, Hex(0x3A0A12)}});
    cairo_fill(cr);
    CalmaCentro(cr, 0.4);
}

void Adeletia(cairo_t* cr, double, double)
{
    cairo_rectangle(cr, 0, 0, kAncho, kAlto);
    DegradadoV(cr, 0, kAlto, {{0, Hex(0x2A1830)}, {1, Hex(0x140A18)}});
    cairo_fill(cr);
    // a damask of gold lozenges
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 14; ++i) {
            // A 14 by 10 grid of lozenges with odd rows shifted half a step (37 of 74), each gold
            // at 10% opacity.
            const double x = 36 + i * 74 + (j % 2) * 37, y = 30 + j * 66;
            cairo_move_to(cr, x, y - 14);
            cairo_line_to(cr, x + 10, y);
            cairo_line_to(cr, x, y + 14);
            cairo_line_to(cr, x - 10, y);
            cairo_close_path(cr);
            Fuente(cr, Hex(0xD9A441, 0.10));
            cairo_fill(cr);
        }
    // an oval mirror in a gold frame at the right
    cairo_save(cr);
    cairo_translate(cr, 860, 300);
    // The mirror is built in a space stretched 1.4 times in height. The 110 circle becomes 220 by
    // 308, and the gradients and the highlight strokes stretch with it.
    cairo_scale(cr, 1, 1.4);
    cairo_arc(cr, 0, 0, 110, 0, 2 * M_PI);
    DegradadoV(cr, -110, 110, {{0, OroClaro}, {0.5, Oro}, {1, OroOscuro}});
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 96, 0, 2 * M_PI);
    DegradadoRadial(cr, -30, -40, 130, {{0, Hex(0x6A7AAE)}, {0.6, Hex(0x2B3A6E)}, {1, Hex(0x141A38)}});
    cairo_fill(cr);
    cairo_move_to(cr, -60, -40);
    cairo_line_to(cr, -20, -80);
    cairo_move_to(cr, -50, -10);
    cairo_line_to(cr, 10, -70);
    Fuente(cr, Hex(0xFFFFFF, 0.25));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The curtain hangs over the left 150 pixels.
    Cortina(cr, 0, 150, 560, Hex(0x5A1A3A), true);
    Suelo(cr, 640, Hex(0x2E1A24), false);
    // a vase of roses on a stand at the left
    cairo_rectangle(cr, 170, 560, 90, 80);
    Fuente(cr, Hex(0x3E2616));
    cairo_fill(cr);
    cairo_move_to(cr, 195, 556);
    cairo_curve_to(cr, 175, 500, 255, 500, 235, 556);
    cairo_close_path(cr);
    DegradadoH(cr, 180, 250, {{0, Hex(0x2A3A6E)}, {0.5, Hex(0x6A7AAE)}, {1, Hex(0x1A2450)}});
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        const double x = 190 + Azar(101, i) * 60, y = 430 + Azar(102, i) * 60;
        // Each rose's stem runs from the vase's mouth at (215, 510) to its bloom.
        cairo_move_to(cr, 215, 510);
        cairo_line_to(cr, x, y);
        Fuente(cr, Hex(0x2A5A3A));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
        DegradadoRadial(cr, x - 2, y - 2, 10, {{0, Hex(0xFF8AA0)}, {0.6, Rubi}, {1, Hex(0x5A0612)}});
        cairo_fill(cr);
    }
    CalmaCentro(cr, 0.35);
}

// Every background is one sprite in slot 0 covering the whole 1024 by 768, with its hotspot in the
// middle and MODO_OPACO, and one animation showing slot 0 for 10000 ms. spm and atlas are left
// empty here; Dibuja fills them from the catalogue.
Paquete Fondo(const char* descripcion, Painter pintor)
{
    Paquete p;
    p.comment = descripcion;
    Sprite s;
    s.slot = 0;
    s.w = kAncho;
    s.h = kAlto;
    s.hx = kAncho / 2.0;
    s.hy = kAlto / 2.0;
    s.paint = std::move(pintor);
    s.mode = MODO_OPACO;
    p.sprites.push_back(s);
    p.animations.push_back({0, {{0, 10000}}});
    return p;
}

// Constructing each registration object at start-up records its description under the catalogue
// name. The lambda itself runs only when the package is drawn or asked for.
RegistroPaquete g_prision(juego::paquete::FONDO_PRISION, [] {
    return Fondo("A cell at night: stone, a barred window and its moonbeam, chains", Prision);
});
RegistroPaquete g_pasillos(juego::paquete::FONDO_PASILLOS, [] {
    return Fondo("The castle's corridors: arches running away between two torches", Pasillos);
});
RegistroPaquete g_maida(juego::paquete::FONDO_MAIDA, [] {
    return Fondo("Maida's room: a starry window between curtains, her bed, a candle", Maida);
});
RegistroPaquete g_laboratorio(juego::paquete::FONDO_LABORATORIO, [] {
    return Fondo("The laboratory: shelves of glowing flasks, a chalk circle, a lamp", Laboratorio);
});
RegistroPaquete g_jardin(juego::paquete::FONDO_JARDIN, [] {
    return Fondo("The garden at night: trees, the full moon, flowers and fireflies", Jardin);
});
RegistroPaquete g_irina(juego::paquete::FONDO_IRINA, [] {
    return Fondo("Irina's study: books, a round window, a glowing crystal ball", Irina);
});
RegistroPaquete g_cocinas(juego::paquete::FONDO_COCINAS, [] {
    return Fondo("The kitchens: the hearth's fire, pots and herbs on a beam, jars", Cocinas);
});
RegistroPaquete g_aldunia(juego::paquete::FONDO_ALDUNIA, [] {
    return Fondo("Aldunia's hall: columns, red banners, candelabra, a carpet", Aldunia);
});
RegistroPaquete g_adeletia(juego::paquete::FONDO_ADELETIA, [] {
    return Fondo("Adeletia's chamber: a gold damask, an oval mirror, roses", Adeletia);
});

// ---- the backgrounds of play: the nine places as pictures, and five
// variants in other lights; the middle is calmed a little more, so that
// the board reads over it ----

// A wash of light over the whole picture, stronger at the top.
void Luz(cairo_t* cr, const Color& arriba, const Color& abajo)
{
    // The gradient is painted over the whole surface, and the colours' alpha sets how strongly it
    // tints.
    DegradadoV(cr, 0, kAlto, {{0, arriba}, {1, abajo}});
    cairo_paint(cr);
}

Painter DeJuego(Painter lugar)
{
    // The place is painted, already calmed at its own strength, and then calmed by another 0.3 on
    // top.
    return [lugar](cairo_t* cr, double w, double h) {
        lugar(cr, w, h);
        CalmaCentro(cr, 0.3);
    };
}

Painter Dia(Painter lugar)
{
    // Day adds a warm wash, stronger at the top, and then a lighter calm of 0.25.
    return [lugar](cairo_t* cr, double w, double h) {
        lugar(cr, w, h);
        Luz(cr, Hex(0xFFE9A8, 0.38), Hex(0xF3E6C4, 0.18));
        CalmaCentro(cr, 0.25);
    };
}

Painter Tarde(Painter lugar)
{
    // Sunset adds amber over orange, calmed by 0.3.
    return [lugar](cairo_t* cr, double w, double h) {
        lugar(cr, w, h);
        Luz(cr, Hex(0xF2A93B, 0.32), Hex(0xE0572A, 0.12));
        CalmaCentro(cr, 0.3);
    };
}

Painter Noche(Painter lugar)
{
    // Deep night adds a dark blue wash, calmed by only 0.2.
    return [lugar](cairo_t* cr, double w, double h) {
        lugar(cr, w, h);
        Luz(cr, Hex(0x07061A, 0.45), Hex(0x1A2450, 0.35));
        CalmaCentro(cr, 0.2);
    };
}

// A pale room of parchment and gold: the lightest of the backgrounds.
void Blanco(cairo_t* cr, double w, double h)
{
    // Irina's study goes under a heavy parchment wash. A brown darkening shaped like
    // CalmaCentro's, 840 by 600 round (512, 400), then replaces the night-blue one.
    Irina(cr, w, h);
    Luz(cr, Hex(0xF3E6C4, 0.72), Hex(0xC9B386, 0.6));
    cairo_save(cr);
    cairo_translate(cr, 512, 400);
    cairo_scale(cr, 420, 300);
    DegradadoRadial(cr, 0, 0, 1, {{0, Hex(0x2E1B05, 0.28)}, {1, Hex(0x2E1B05, 0)}});
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The same places are also registered as plain pictures of 1024 by 768 under the picture names,
// each through one of the light wrappers; Blanco is used as it is.
RegistroImagen g_juegoAdeletia(juego::imagen::FONDO_ADELETIA, kAncho, kAlto, DeJuego(Adeletia));
RegistroImagen g_juegoAdeletiaDia(juego::imagen::FONDO_ADELETIA_DIA, kAncho, kAlto, Dia(Adeletia));
RegistroImagen g_juegoAldunia(juego::imagen::FONDO_ALDUNIA, kAncho, kAlto, DeJuego(Aldunia));
RegistroImagen g_juegoBlanco(juego::imagen::FONDO_BLANCO, kAncho, kAlto, Blanco);
RegistroImagen g_juegoCocinas(juego::imagen::FONDO_COCINAS, kAncho, kAlto, DeJuego(Cocinas));
RegistroImagen g_juegoIrina(juego::imagen::FONDO_IRINA, kAncho, kAlto, DeJuego(Irina));
RegistroImagen g_juegoJardin(juego::imagen::FONDO_JARDIN, kAncho, kAlto, DeJuego(Jardin));
RegistroImagen g_juegoJardinTarde(juego::imagen::FONDO_JARDIN_TARDE, kAncho, kAlto, Tarde(Jardin));
RegistroImagen g_juegoLaboratorio(juego::imagen::FONDO_LABORATORIO, kAncho, kAlto, DeJuego(Laboratorio));
RegistroImagen g_juegoMaida(juego::imagen::FONDO_MAIDA, kAncho, kAlto, DeJuego(Maida));
RegistroImagen g_juegoMaidaNoche(juego::imagen::FONDO_MAIDA_NOCHE, kAncho, kAlto, Noche(Maida));
RegistroImagen g_juegoPasillos(juego::imagen::FONDO_PASILLOS, kAncho, kAlto, DeJuego(Pasillos));
RegistroImagen g_juegoPasillosDia(juego::imagen::FONDO_PASILLOS_DIA, kAncho, kAlto, Dia(Pasillos));
RegistroImagen g_juegoPrision(juego::imagen::FONDO_PRISION, kAncho, kAlto, DeJuego(Prision));

// ---- the scenes' backgrounds that the menus lack: the places in other
// lights, the plain dark and pale grounds, and the limbo between sleep and
// waking, calm or under the curse ----

void Negro(cairo_t* cr, double w, double h)
{
    // Unlike the places, this painter follows the w and h it is given.
    DegradadoRadial(cr, w / 2, h / 2, w * 0.7, {{0, Hex(0x110F33)}, {1, Hex(0x07061A)}});
    cairo_paint(cr);
    Estrellas(cr, 0, 0, w, h, 30, 71, 300, 200);
}

void Limbo(cairo_t* cr, double w, double h, const Color& centro, const Color& borde, const Color& luz)
{
    DegradadoRadial(cr, w / 2, h * 0.45, w * 0.75, {{0, centro}, {1, borde}});
    cairo_paint(cr);
    // drifting veils of mist
    for (int i = 0; i < 7; ++i) {
        // Seven veils of mist, the first at 15% of the height and each next one 12% lower. Each is
        // a unit circle scaled to w * 0.6 wide, and the restore comes before the fill so the path
        // keeps the veil's shape.
        const double y = h * (0.15 + 0.12 * i), a = 0.05 + 0.04 * Azar(301, i);
        cairo_save(cr);
        cairo_translate(cr, w * Azar(302, i), y);
        cairo_scale(cr, w * 0.6, 40 + 30 * Azar(303, i));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        Fuente(cr, Hex(0xDCE6FF, a));
        cairo_fill(cr);
    }
    // runes floating at the edges
    for (int i = 0; i < 14; ++i) {
        // Odd runes fall in a band near the left edge and even ones near the right, leaving the
        // middle clear. Their glow is luz mixed halfway towards transparent.
        const double x = i % 2 ? w * (0.05 + 0.12 * Azar(304, i)) : w * (0.83 + 0.12 * Azar(305, i));
        const double y = h * (0.08 + 0.84 * Azar(306, i));
        Resplandor(cr, x, y, 26, Mezcla(luz, Hex(0x000000, 0), 0.5));
        Fuente(cr, luz);
        Runa(cr, i % 8, x, y, 22, Azar(307, i) - 0.5, 1.6);
    }
    CalmaCentro(cr, 0.25);
}

// Negro and Blanco are also packages; the Blanco package uses the same painter as the Blanco
// picture.
RegistroPaquete g_negro(juego::paquete::FONDO_NEGRO, [] { return Fondo("Night and nothing else: a dark field with a few stars", Negro); });
RegistroPaquete g_blanco(juego::paquete::FONDO_BLANCO, [] { return Fondo("A pale room of parchment and gold", Blanco); });
RegistroPaquete g_limbo(juego::paquete::FONDO_LIMBO, [] {
    // The two limbos share one painter and differ only in their centre, edge and rune colours.
    return Fondo("The limbo between sleep and waking: violet mist and floating runes", [](cairo_t* cr, double w, double h) {
        Limbo(cr, w, h, Hex(0x3B2669), Hex(0x07061A), Hex(0xB9A6E8, 0.8));
    });
});
RegistroPaquete g_limboMalvado(juego::paquete::FONDO_LIMBO_MALVADO, [] {
    return Fondo("The limbo under the curse: crimson mist and burning runes", [](cairo_t* cr, double w, double h) {
        Limbo(cr, w, h, Hex(0x5A1028), Hex(0x0A0208), Hex(0xE0572A, 0.85));
    });
});
// These light variants, as packages, wrap the same places as the pictures above.
RegistroPaquete g_adeletiaDia(juego::paquete::FONDO_ADELETIA_DIA, [] { return Fondo("Adeletia's chamber by day", Dia(Adeletia)); });
RegistroPaquete g_pasillosDia(juego::paquete::FONDO_PASILLOS_DIA, [] { return Fondo("The castle's corridors by day", Dia(Pasillos)); });
RegistroPaquete g_maidaNoche(juego::paquete::FONDO_MAIDA_NOCHE, [] { return Fondo("Maida's room in the dead of night", Noche(Maida)); });
RegistroPaquete g_jardinTarde(juego::paquete::FONDO_JARDIN_TARDE, [] { return Fondo("The garden at sunset", Tarde(Jardin)); });

// ---- the scenes' own places: the market square, the council hall, the
// queen's rose garden by day and the gates of Orrindale ----

// A rose bush: a dark green mound strewn with blooms of one colour.
void Rosal(cairo_t* cr, double x, double base, double ancho, double alto, const Color& flor, unsigned semilla)
{
    // Nine leaf discs sit evenly across the width, their centres lifted along a sine hump so the
    // bush is highest in the middle.
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        cairo_arc(cr, x - ancho / 2 + t * ancho, base - alto * (0.45 + 0.35 * std::sin(t * M_PI)) + 10 * Azar(semilla, i),
                  alto * (0.28 + 0.12 * Azar(semilla + 1, i)), 0, 2 * M_PI);
        Fuente(cr, Mezcla(Hoja, Hex(0x2E5A3A), 0.3 + 0.4 * Azar(semilla + 2, i)));
        cairo_fill(cr);
    }
    // A flat ellipse over the lower part binds the discs into one mound.
    cairo_save(cr);
    cairo_translate(cr, x, base - alto * 0.2);
    cairo_scale(cr, ancho * 0.55, alto * 0.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Fuente(cr, Hoja);
    cairo_fill(cr);
    // One bloom for every 14 pixels of width, so 260 gives 18. Each bloom's height is scaled by
    // the same hump, so the blooms follow the bush's outline. An open arc from 0.3 to 4.5 radians
    // draws each bloom's curl.
    for (int i = 0; i < int(ancho / 14); ++i) {
        const double fx = x - ancho / 2 + Azar(semilla + 3, i) * ancho;
        const double fy = base - alto * (0.2 + 0.7 * Azar(semilla + 4, i) * std::sin((fx - x + ancho / 2) / ancho * M_PI));
        const double r = 5 + 4 * Azar(semilla + 5, i);
        cairo_arc(cr, fx, fy, r, 0, 2 * M_PI);
        DegradadoRadial(cr, fx - r * 0.3, fy - r * 0.3, r * 1.2,
                        {{0, Mezcla(flor, Hex(0xFFFFFF), 0.5)}, {0.6, flor}, {1, Mezcla(flor, NocheProfunda, 0.5)}});
        cairo_fill(cr);
        cairo_arc(cr, fx, fy, r * 0.45, 0.3, 4.5);
        Fuente(cr, Mezcla(flor, NocheProfunda, 0.4));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// A house front of timber and plaster, its gable at the top, a lit window.
void Casa(cairo_t* cr, double x, double base, double w, double h, const Color& yeso, const Color& tejado, unsigned semilla)
{
    cairo_rectangle(cr, x, base - h, w, h);
    DegradadoV(cr, base - h, base, {{0, yeso}, {1, Mezcla(yeso, NocheProfunda, 0.45)}});
    cairo_fill(cr);
    // the timbers
    Fuente(cr, Hex(0x3A2414));
    // The timbers: the frame, a beam at half height, and two braces from the beam's ends up to 30%
    // and 70% along the top.
    cairo_set_line_width(cr, 7);
    cairo_rectangle(cr, x, base - h, w, h);
    cairo_move_to(cr, x, base - h * 0.5);
    cairo_line_to(cr, x + w, base - h * 0.5);
    cairo_move_to(cr, x, base - h * 0.5);
    cairo_line_to(cr, x + w * 0.3, base - h);
    cairo_move_to(cr, x + w, base - h * 0.5);
    cairo_line_to(cr, x + w * 0.7, base - h);
    cairo_stroke(cr);
    // the gable
    cairo_move_to(cr, x - 14, base - h);
    // The gable is w * 0.55 high and overhangs 14 on each side.
    cairo_line_to(cr, x + w / 2, base - h - w * 0.55);
    cairo_line_to(cr, x + w + 14, base - h);
    cairo_close_path(cr);
    DegradadoV(cr, base - h - w * 0.55, base - h, {{0, Mezcla(tejado, Hex(0xFFFFFF), 0.15)}, {1, tejado}});
    cairo_fill(cr);
    // a window with a warm light, and a shutter
    const double vx = x + w * (0.3 + 0.15 * Azar(semilla, 0)), vy = base - h * 0.82;
    RectRedondeado(cr, vx, vy, w * 0.28, h * 0.2, 3);
    Fuente(cr, Hex(0x3A2414));
    cairo_fill(cr);
    RectRedondeado(cr, vx + 4, vy + 4, w * 0.28 - 8, h * 0.2 - 8, 2);
    DegradadoV(cr, vy, vy + h * 0.2, {{0, LuzDeVela}, {1, Ambar}});
    cairo_fill(cr);
}

// A market stall: a counter with goods under a striped awning.
void Puesto(cairo_t* cr, double x, double base, double w, const Color& raya, unsigned semilla)
{
    // posts
    for (double px : {x + 6, x + w - 6}) {
        // Two posts 170 high, 6 in from each side.
        cairo_rectangle(cr, px - 4, base - 170, 8, 170);
        Fuente(cr, Hex(0x4A2E18));
        cairo_fill(cr);
    }
    // the awning, scalloped
    const int n = 6;
    // Six scallops span w + 20, starting 10 left of x, and alternate the stripe colour (first)
    // with parchment. A triangle above them crowns the awning.
    for (int i = 0; i < n; ++i) {
        const double a = x - 10 + i * (w + 20) / n, b = a + (w + 20) / n;
        cairo_move_to(cr, a, base - 200);
        cairo_line_to(cr, b, base - 200);
        cairo_line_to(cr, b, base - 160);
        cairo_curve_to(cr, b, base - 145, a, base - 145, a, base - 160);
        cairo_close_path(cr);
        Fuente(cr, i % 2 ? Pergamino : raya);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x - 10, base - 200);
    cairo_line_to(cr, x + w / 2, base - 228);
    cairo_line_to(cr, x + w + 10, base - 200);
    cairo_close_path(cr);
    Fuente(cr, Mezcla(raya, NocheProfunda, 0.3));
    cairo_fill(cr);
    // the counter
    cairo_rectangle(cr, x, base - 70, w, 70);
    DegradadoV(cr, base - 70, base, {{0, Hex(0x7A5028)}, {1, Hex(0x3A2410)}});
    cairo_fill(cr);
    // goods on it: fruit, loaves, pots
    for (int i = 0; i < int(w / 22); ++i) {
        // One good for every 22 pixels, so 200 gives 9. Its kind comes from int(Azar * 3): 0 is an
        // orange, 1 a loaf and any other value a pot. Each branch only builds the path and sets
        // its source; the one fill after them paints it.
        const double gx = x + 12 + i * 22, gy = base - 78 - 6 * Azar(semilla, i);
        const int clase = int(Azar(semilla + 1, i) * 3);
        if (clase == 0) {
            cairo_arc(cr, gx, gy, 9, 0, 2 * M_PI);
            DegradadoRadial(cr, gx - 3, gy - 3, 11, {{0, Hex(0xFFB070)}, {1, Hex(0xB8401A)}});
        } else if (clase == 1) {
            cairo_save(cr);
            cairo_translate(cr, gx, gy);
            cairo_scale(cr, 12, 7);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            DegradadoV(cr, gy - 7, gy + 7, {{0, Hex(0xE0A860)}, {1, Hex(0x8A5A2A)}});
        } else {
            RectRedondeado(cr, gx - 8, gy - 12, 16, 20, 5);
            DegradadoH(cr, gx - 8, gx + 8, {{0, Hex(0x5A6A9E)}, {1, Hex(0x2B3A6E)}});
        }
        cairo_fill(cr);
    }
}

// Cobbles below `y`: rows of rounded stones, smaller into the distance.
void Adoquines(cairo_t* cr, double y, const Color& base, unsigned semilla)
{
    cairo_rectangle(cr, 0, y, kAncho, kAlto - y);
    DegradadoV(cr, y, kAlto, {{0, base}, {1, Mezcla(base, NocheProfunda, 0.55)}});
    cairo_fill(cr);
    int fila = 0;
    // Rows start 10 high just below y and grow by 1.18 each row, so the stones are smallest far
    // off at the top. Stones are 1.7 row heights long and placed every 1.9, with odd rows shifted
    // by one row height.
    for (double yy = y + 4, d = 10; yy < kAlto; yy += d, d *= 1.18, ++fila)
        for (double x = (fila % 2) * d; x < kAncho; x += d * 1.9) {
            RectRedondeado(cr, x + 1, yy + 1, d * 1.7, d - 2, d * 0.35);
            // Each stone's tint index joins the row number and its integer x, so the stones of one
            // row differ.
            Fuente(cr, Mezcla(base, Azar(semilla, fila * 131 + int(x)) > 0.5 ? Hex(0xFFFFFF) : NocheProfunda,
                              0.08 + 0.1 * Azar(semilla + 1, fila * 131 + int(x))));
            cairo_fill(cr);
        }
}

// A sky by day, pale at the horizon, with a few soft clouds.
void CieloDia(cairo_t* cr, double horizonte, const Color& arriba, const Color& abajo, unsigned semilla)
{
    cairo_rectangle(cr, 0, 0, kAncho, horizonte);
    DegradadoV(cr, 0, horizonte, {{0, arriba}, {1, abajo}});
    cairo_fill(cr);
    // Five clouds, each made of four overlapping 120 by 44 ellipses 38 apart, with alternate
    // ellipses raised by 12.
    for (int i = 0; i < 5; ++i) {
        const double cx = kAncho * Azar(semilla, i), cy = horizonte * (0.15 + 0.45 * Azar(semilla + 1, i));
        for (int k = 0; k < 4; ++k) {
            cairo_save(cr);
            cairo_translate(cr, cx + (k - 1.5) * 38, cy - (k % 2) * 12);
            cairo_scale(cr, 60, 22);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            Fuente(cr, Hex(0xFFF6E0, 0.22));
            cairo_fill(cr);
        }
    }
}

// The edges darkened towards the night of the other places, so that a
// place by day sits among them.
void BordesNoche(cairo_t* cr, double alfa)
{
    // The picture stays clear out to 55% of a radius of 0.72 * 1024, about 737, then darkens
    // towards alfa. The corners lie 640 from the middle, about 0.87 of that radius.
    DegradadoRadial(cr, kAncho / 2.0, kAlto / 2.0, kAncho * 0.72, {{0.55, Hex(0x07061A, 0)}, {1, Hex(0x07061A, alfa)}});
    cairo_paint(cr);
}

void Mercado(cairo_t* cr, double, double)
{
    // The sky ends at 520, where the houses and the cobbles meet.
    CieloDia(cr, 520, Hex(0x5A7AC0), Hex(0xF2D8A8), 401);
    // the houses round the square, their gables against the sky
    Casa(cr, -20, 520, 170, 300, Hex(0xD8C8A0), Hex(0x7A2A1E), 402);
    Casa(cr, 150, 520, 140, 250, Hex(0xC9B386), Hex(0x5A3A6E), 403);
    Casa(cr, 730, 520, 140, 260, Hex(0xC9B386), Hex(0x2B3A6E), 404);
    Casa(cr, 870, 520, 170, 320, Hex(0xD8C8A0), Hex(0x7A2A1E), 405);
    // the castle far behind, in the haze: its wall, its crenels, two towers
    const Color bruma = Hex(0x7A6A9A);
    // The castle wall spans 290 .. 730 between the inner houses, with 15 crenels 30 apart and two
    // towers, each with a pointed roof and a lit window.
    cairo_rectangle(cr, 290, 430, 440, 90);
    Fuente(cr, bruma);
    cairo_fill(cr);
    for (int i = 0; i < 15; ++i) cairo_rectangle(cr, 292 + i * 30, 418, 16, 14);
    cairo_fill(cr);
    for (double x : {400.0, 574.0}) {
        cairo_rectangle(cr, x, 260, 50, 260);
        Fuente(cr, Mezcla(bruma, NocheProfunda, 0.1));
        cairo_fill(cr);
        cairo_move_to(cr, x - 10, 262);
        cairo_line_to(cr, x + 25, 190);
        cairo_line_to(cr, x + 60, 262);
        cairo_close_path(cr);
        Fuente(cr, Hex(0x4A3A6E));
        cairo_fill(cr);
        RectRedondeado(cr, x + 18, 300, 14, 26, 6);
        Fuente(cr, LuzDeVela);
        cairo_fill(cr);
    }
    Adoquines(cr, 520, Hex(0x8A7A6A), 406);
    // stalls at the sides, bunting across the square
    Puesto(cr, 30, 640, 200, Rubi, 407);
    // The right stall stands 10 lower than the left.
    Puesto(cr, 790, 650, 200, Hex(0x2E6FD8), 408);
    // Two spans of bunting, from 150 to 512 and from 512 to 874, each sagging towards 300 between
    // ends at 230.
    for (int tramo = 0; tramo < 2; ++tramo) {
        const double x0 = tramo ? 512 : 150, x1 = tramo ? 874 : 512;
        cairo_move_to(cr, x0, 230);
        cairo_curve_to(cr, x0 + 100, 300, x1 - 100, 300, x1, 230);
        Fuente(cr, Hex(0x3A2414));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = 1; i < 10; ++i) {
            const double t = i / 10.0, u = 1 - t;
            // The cubic Bezier formula, with the rope's own control points, puts each pennant on
            // the rope at t 0.1 .. 0.9. At t 0.5, y is 0.125 * 230 + 0.375 * 300 + 0.375 * 300 +
            // 0.125 * 230 = 282.5.
            const double x = u * u * u * x0 + 3 * u * u * t * (x0 + 100) + 3 * u * t * t * (x1 - 100) + t * t * t * x1;
            const double y = u * u * u * 230 + 3 * u * u * t * 300 + 3 * u * t * t * 300 + t * t * t * 230;
            cairo_move_to(cr, x - 9, y);
            cairo_line_to(cr, x + 9, y);
            cairo_line_to(cr, x, y + 22);
            cairo_close_path(cr);
            // The second span's colours start three further round the six.
            Fuente(cr, Hex(ColoresPieza[(i + tramo * 3) % 6]));
            cairo_fill(cr);
        }
    }
    // crates by the stalls (Franz's stage), a few doves
    for (double x : {250.0, 285.0}) {
        cairo_rectangle(cr, x, 610, 34, 34);
        Fuente(cr, Hex(0x8A5A2A));
        cairo_fill_preserve(cr);
        Fuente(cr, Hex(0x3A2410));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The places by day end with a warm wash, then night at the edges, then a light calm, in that
    // order.
    Luz(cr, Hex(0xFFE9A8, 0.2), Hex(0xF2A93B, 0.1));
    BordesNoche(cr, 0.6);
    CalmaCentro(cr, 0.22);
}

void SalaConsejo(cairo_t* cr, double, double)
{
    // The wall ends at 600. Three windows follow, and only the right one, at 774, shows the moon;
    // each window takes its own seed from its x.
    MuroPiedra(cr, 0, 0, kAncho, 600, 44, Hex(0x241E3A), 411);
    // three tall windows onto the night, behind the table
    for (double x : {250.0, 512.0, 774.0}) Ventana(cr, x, 360, 110, 260, false, x == 774.0, 412 + unsigned(x));
    // Columns stand between and beside the windows.
    for (double x : {120.0, 380.0, 644.0, 904.0}) Columna(cr, x, 60, 0, 600);
    Estandarte(cr, 90, 40, 60, 220, Hex(0x5A1A3A), 3);
    Estandarte(cr, 874, 40, 60, 220, Hex(0x5A1A3A), 3);
    Suelo(cr, 600, Hex(0x2A1E3A), true);
    // the council's long table across the back, its high chairs behind it
    for (int i = 0; i < 7; ++i) {
        // Seven chairs 94 apart starting from 230. The middle one (i 3, at 512) is taller and
        // edged in brighter, thicker gold.
        const double x = 230 + i * 94, alto = i == 3 ? 170 : 120;
        RectRedondeado(cr, x - 26, 600 - alto, 52, alto, 10);
        DegradadoV(cr, 600 - alto, 600, {{0, Hex(0x5A2A3A)}, {1, Hex(0x2A0E18)}});
        cairo_fill_preserve(cr);
        Fuente(cr, i == 3 ? OroMedio : OroOscuro);
        cairo_set_line_width(cr, i == 3 ? 4 : 2);
        cairo_stroke(cr);
    }
    // The table top comes first, then the red cloth down its front with twelve runes along it.
    cairo_rectangle(cr, 170, 560, 684, 26);
    DegradadoV(cr, 560, 586, {{0, Hex(0x8A5A2A)}, {1, Hex(0x4A2E18)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 170, 586, 684, 64);
    DegradadoV(cr, 586, 650, {{0, Hex(0x6A1422)}, {1, Hex(0x3A0A12)}});
    cairo_fill(cr);
    Fuente(cr, OroMedio);
    for (int i = 0; i < 12; ++i) Runa(cr, i % 8, 200 + i * 57, 618, 18, 0, 1.4);
    // on the table: candles, scrolls and the royal seal's wax
    for (double x : {230.0, 512.0, 794.0}) Vela(cr, x, 558, 40);
    for (double x : {330.0, 660.0}) {
        cairo_rectangle(cr, x, 548, 60, 10);
        Fuente(cr, Pergamino);
        cairo_fill(cr);
    }
    cairo_arc(cr, 580, 552, 8, 0, 2 * M_PI);
    Fuente(cr, Rubi);
    cairo_fill(cr);
    CalmaCentro(cr, 0.35);
}

void Rosaleda(cairo_t* cr, double, double)
{
    CieloDia(cr, 560, Hex(0x7A9AD8), Hex(0xFFE2B0), 421);
    // the sun just up, behind the far hedge
    Resplandor(cr, 760, 470, 260, Hex(0xFFE9A8, 0.6));
    // The sun is laid before the wall and the hedge, which cover its lower part.
    cairo_arc(cr, 760, 470, 46, 0, 2 * M_PI);
    DegradadoRadial(cr, 750, 460, 50, {{0, Hex(0xFFFFFF)}, {1, LuzDeVela}});
    cairo_fill(cr);
    // the castle's wall far off, the hedge before it
    cairo_rectangle(cr, 0, 380, kAncho, 180);
    // The far castle wall is half transparent and lets the sky through; its crenels share that
    // colour.
    Fuente(cr, Hex(0xB8A8C8, 0.5));
    cairo_fill(cr);
    for (int i = 0; i < 18; ++i) {
        cairo_rectangle(cr, i * 60, 366, 30, 16);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0, 560);
    // The hedge's top is a 13-point line at 505 plus a varying lift.
    for (int i = 0; i <= 12; ++i) cairo_line_to(cr, i * kAncho / 12.0, 505 + 18 * Azar(422, i));
    cairo_line_to(cr, kAncho, 600);
    cairo_line_to(cr, 0, 600);
    cairo_close_path(cr);
    Fuente(cr, Hex(0x2E5A3A));
    cairo_fill(cr);
    // the lawn and its gravel path to the middle
    cairo_rectangle(cr, 0, 560, kAncho, kAlto - 560);
    DegradadoV(cr, 560, kAlto, {{0, Hex(0x4A8A4A)}, {1, Hex(0x1E3B24)}});
    cairo_fill(cr);
    // The path narrows from 376 at the bottom to 84 where it meets the hedge.
    cairo_move_to(cr, 470, 560);
    cairo_line_to(cr, 554, 560);
    cairo_line_to(cr, 700, kAlto);
    cairo_line_to(cr, 324, kAlto);
    cairo_close_path(cr);
    DegradadoV(cr, 560, kAlto, {{0, Hex(0xD8C8A0)}, {1, Hex(0x8A7A6A)}});
    cairo_fill(cr);
    // a rose arch over the path, far off
    cairo_arc(cr, 512, 500, 70, M_PI, 2 * M_PI);
    Fuente(cr, Hex(0x2E5A3A));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    // The arch is the upper half circle (pi to 2 pi, since y grows downwards). Twelve blooms run
    // along it with both ends included (i / 11), and every third one is pink.
    for (int i = 0; i < 12; ++i) {
        const double a = M_PI + M_PI * i / 11.0;
        cairo_arc(cr, 512 + 70 * std::cos(a), 500 + 70 * std::sin(a), 5, 0, 2 * M_PI);
        Fuente(cr, i % 3 ? Hex(0xF2F0E8) : Hex(0xE8A0C8));
        cairo_fill(cr);
    }
    // the roses at both sides: red, pink and the white one
    Rosal(cr, 110, 700, 260, 220, Rubi, 423);
    Rosal(cr, 280, 640, 180, 130, Hex(0xE8A0C8), 424);
    Rosal(cr, 750, 640, 180, 130, Hex(0xF2F0E8), 425);
    Rosal(cr, 920, 710, 260, 230, Rubi, 426);
    Luciernagas(cr, 0, 350, kAncho, 300, 30, 427, Hex(0xFFF2C0, 0.45));
    Luz(cr, Hex(0xFFE9A8, 0.22), Hex(0xF3E6C4, 0.08));
    BordesNoche(cr, 0.6);
    CalmaCentro(cr, 0.2);
}

void PuertasOrrindale(cairo_t* cr, double, double)
{
    // a cold northern sky, grey gold at the horizon
    CieloDia(cr, 600, Hex(0x3A4A7A), Hex(0xC9B386), 431);
    // the wall and its two towers
    MuroPiedra(cr, 0, 300, kAncho, 330, 30, Hex(0x3A3450), 432);
    // The wall band runs 300 .. 630. Two towers of lighter stone then rise to 90, each with five
    // crenels 48 apart, an arched window and dead ivy over its face.
    for (double x : {180.0, 844.0}) {
        MuroPiedra(cr, x - 110, 90, 220, 540, 30, Hex(0x443D5E), 433 + unsigned(x));
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, x - 110 + i * 48, 66, 28, 26);
            Fuente(cr, Hex(0x443D5E));
            cairo_fill(cr);
        }
        Arco(cr, x, 260, 40, 90);
        Fuente(cr, Hex(0x0B0A1C));
        cairo_fill(cr);
        // ivy, dead and brown
        for (int k = 0; k < 30; ++k) {
            // The ivy's positions take seeds from the tower's x, so the two towers differ; the
            // disc sizes use a fixed seed and match.
            cairo_arc(cr, x - 100 + 200 * Azar(435 + unsigned(x), k), 300 + 320 * Azar(436 + unsigned(x), k),
                      6 + 6 * Azar(437, k), 0, 2 * M_PI);
            Fuente(cr, Hex(0x5A4A2A, 0.7));
            cairo_fill(cr);
        }
    }
    // Twenty crenels run along the wall between the towers.
    for (int i = 0; i < 20; ++i) {
        cairo_rectangle(cr, 290 + i * 23, 284, 13, 18);
        Fuente(cr, Hex(0x3A3450));
        cairo_fill(cr);
    }
    // the gateway, its two leaves swung open on the dusty garden inside
    Arco(cr, 512, 630, 300, 330);
    cairo_save(cr);
    // clip_preserve keeps the arch as the path, so the first fill paints the gateway's inside and
    // everything after it stays within the arch until the restore. The arch is then built again
    // for its stone outline.
    cairo_clip_preserve(cr);
    DegradadoV(cr, 300, 630, {{0, Hex(0xE8D8B0)}, {0.6, Hex(0xC9B386)}, {1, Hex(0x8A7A5A)}});
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 380 + i * 56, 560 + (i % 2) * 10, 40, 10);
        Fuente(cr, Hex(0x6A5A3A, 0.8));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) Arbol(cr, 420 + i * 90, 560, 120, 438 + i, Hex(0x5A4A3A, 0.7));
    cairo_restore(cr);
    Arco(cr, 512, 630, 300, 330);
    Fuente(cr, PiedraClara);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    // The two leaves hang from hinges at 512 ± 150 and swing 70 outwards, away from the opening,
    // each with two dark braces.
    for (int lado : {-1, 1}) {
        const double bisagra = 512 + lado * 150;
        cairo_move_to(cr, bisagra, 630);
        cairo_line_to(cr, bisagra, 370);
        cairo_line_to(cr, bisagra + lado * 70, 400);
        cairo_line_to(cr, bisagra + lado * 70, 650);
        cairo_close_path(cr);
        DegradadoH(cr, bisagra, bisagra + lado * 70, {{0, Hex(0x5A3A1E)}, {1, Hex(0x2A1A0E)}});
        cairo_fill(cr);
        for (double y : {430.0, 560.0}) {
            cairo_move_to(cr, bisagra, y);
            cairo_line_to(cr, bisagra + lado * 70, y + 20);
            Fuente(cr, Hex(0x1A1628));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        }
    }
    // the road of dust up to the gate
    cairo_rectangle(cr, 0, 630, kAncho, kAlto - 630);
    // The road runs from 630 to the bottom, with a paler trapezoid leading up to the gate.
    DegradadoV(cr, 630, kAlto, {{0, Hex(0x8A7A5A)}, {1, Hex(0x3A2E20)}});
    cairo_fill(cr);
    cairo_move_to(cr, 370, 630);
    cairo_line_to(cr, 654, 630);
    cairo_line_to(cr, 820, kAlto);
    cairo_line_to(cr, 204, kAlto);
    cairo_close_path(cr);
    Fuente(cr, Hex(0xC9B386, 0.35));
    cairo_fill(cr);
    Luciernagas(cr, 0, 500, kAncho, 260, 40, 439, Hex(0xE8D8B0, 0.35));
    BordesNoche(cr, 0.6);
    CalmaCentro(cr, 0.25);
}

// The scenes' own places are registered like the menu backgrounds.
RegistroPaquete g_mercado(juego::paquete::FONDO_MERCADO, [] {
    return Fondo("The market square by day: stalls, bunting, houses, the castle far off", Mercado);
});
RegistroPaquete g_salaConsejo(juego::paquete::FONDO_SALA_CONSEJO, [] {
    return Fondo("The council hall: a long table under three tall windows", SalaConsejo);
});
RegistroPaquete g_rosaleda(juego::paquete::FONDO_ROSALEDA, [] {
    return Fondo("The queen's rose garden by day, the sun just risen", Rosaleda);
});
RegistroPaquete g_puertasOrrindale(juego::paquete::FONDO_PUERTAS_ORRINDALE, [] {
    return Fondo("The gates of Orrindale, open on a garden of dust", PuertasOrrindale);
});

} // namespace
} // namespace art
