// The story scenes' vignettes: small oval pictures in a gilded frame that
// come in front of the characters for a moment, each showing one thing up
// close (a hand, a vial, a candle in a window...).
#include "Arte.h"
#include "Modelos.h"
#include "Ornamentos.h"
#include "Paleta.h"
#include "Piezas.h"
#include "Pinceles.h"

#include "game/CatalogoJuego.h"

#include <cmath>

namespace art {
namespace {

using namespace paleta;

// Paints the story's oval vignettes with cairo and registers each as a one-sprite art package
// under a game package id. Each MG_VINYETA line defines a RegistroPaquete whose lambda calls
// Vinyeta, which wraps a painter function in a 400×300 sprite whose hotspot is at its centre. Each
// painter passes Ovalo a centre colour, an edge colour and a lambda. Ovalo clips to the oval,
// paints the ground, runs the lambda, shades the edge and then strokes the gilded rim outside the
// clip. The painters ignore their two double arguments and draw at fixed coordinates in the shared
// kAncho × kAlto space, reusing helpers such as Mano, Vela, Ampolla, Cama and CabezaDormida.
constexpr int kAncho = 400, kAlto = 300;
// The centre is (200, 150). Helpers such as Cama, and most painters, use absolute pixel
// coordinates that assume this 400×300 space, so changing kAncho or kAlto moves the oval but not
// their contents.
constexpr double kCx = kAncho / 2.0, kCy = kAlto / 2.0;
const Color kPiel = Hex(0xF4D2B4);
// Maida as her model paints her: brown hair, a blue dress.
const Color kPeloMaida = Hex(0x6B2E1A), kVestidoMaida = Hex(0x3B5BA5);

// Adds a closed ellipse as a new sub-path by scaling a unit circle. cairo_restore brings back the
// matrix but not the path, so the ellipse stays in the caller's coordinates and later strokes are
// not squashed by the scale. cairo_new_sub_path keeps the arc from being joined to any current
// point.
void Elipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The oval: a ground of the scene's light, its contents clipped to it, then
// the gilded rim.
template <class F>
void Ovalo(cairo_t* cr, const Color& centro, const Color& borde, F contenido)
{
    // rx = 186 and ry = 136, an inset of 14 px. The 9 px rim is stroked at rx + 4 = 190, so its
    // outer edge reaches 194.5 and stays 5.5 px inside the 400 px width (and likewise 144.5
    // against the 150 px half-height).
    const double rx = kCx - 14, ry = kCy - 14;
    // Saving here lets the restore after the edge shading lift the clip, so the contents and both
    // gradients stay inside the oval while the rim can spill outside it.
    cairo_save(cr);
    Elipse(cr, kCx, kCy, rx, ry);
    cairo_clip(cr);
    // The ground's centre sits 30 px above the oval's centre, with radius 223.2. The farthest oval
    // point is about 191 px away, so the ground reaches at most about 86% of the way to borde.
    DegradadoRadial(cr, kCx, kCy * 0.8, rx * 1.2, {{0, centro}, {1, borde}});
    cairo_paint(cr);
    // Contents are drawn before the edge shading, so the darkening below falls over them as well
    // as over the ground.
    contenido(cr);
    Elipse(cr, kCx, kCy, rx, ry);
    // The shading is transparent black until 0.6 of rx (about 112 px) and reaches alpha 0.5 at rx.
    // The gradient is circular but the oval is not: the top and bottom edges lie only 136 px out
    // (t ≈ 0.73), so they darken less than the sides.
    DegradadoRadial(cr, kCx, kCy, rx, {{0.6, Hex(0x000000, 0)}, {1, Hex(0x000000, 0.5)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // The rim's vertical gradient spans the whole 0–300 height, so the top of the frame is light
    // gold and the bottom is dark.
    Elipse(cr, kCx, kCy, rx + 4, ry + 4);
    DegradadoV(cr, 0, kAlto, {{0, OroClaro}, {0.45, OroMedio}, {1, OroOscuro}});
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    Elipse(cr, kCx, kCy, rx - 3, ry - 3);
    Fuente(cr, Hex(0xFFE9A8, 0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // At π/2 and 3π/2 the cosine is about 0, so the two tacks land at (200, 290) and (200, 10),
    // the bottom and top of the rim's centre line.
    for (double a : {M_PI / 2, 3 * M_PI / 2}) Tachuela(cr, kCx + std::cos(a) * (rx + 4), kCy + std::sin(a) * (ry + 4), 6);
}

// The warm and night pairs give the ground's centre and edge colours that most painters pass to
// Ovalo.
const Color kCalido = Hex(0x6A4A3A), kCalidoBorde = Hex(0x1E120E);
const Color kNoche = Hex(0x2B3A6E), kNocheBorde = Hex(0x07061A);

// A hand, palm down, reaching from the side `lado` (-1 left, 1 right).
void Mano(cairo_t* cr, double x, double y, double escala, int lado, const Color& piel, const Color& manga)
{
    // All parts are drawn in a local frame where x grows toward the fingertips. With lado = 1 the
    // sleeve covers x − 200·escala to x − 80·escala, to the left of (x, y), and the fingers reach
    // about 10·escala to the right. lado = −1 mirrors everything about x.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, escala * lado, escala);
    // the sleeve
    cairo_rectangle(cr, -200, -28, 120, 56);
    Fuente(cr, manga);
    cairo_fill_preserve(cr);
    ContornoTinta(cr, 2);
    // palm and four fingers
    Elipse(cr, -55, 0, 34, 26);
    Fuente(cr, piel);
    cairo_fill_preserve(cr);
    ContornoTinta(cr, 1.6);
    // The four fingers lie 12 units apart, at local y −18, −6, 6 and 18, each centred 12 units to
    // the hand's side of (x, y).
    for (int i = 0; i < 4; ++i) {
        Elipse(cr, -12, -18 + i * 12, 22, 6);
        Fuente(cr, piel);
        cairo_fill_preserve(cr);
        ContornoTinta(cr, 1.2);
    }
    // The thumb sits above the palm at local y −26. It is drawn last, so it lies over the palm's
    // outline.
    Elipse(cr, -50, -26, 14, 7);
    Fuente(cr, piel);
    cairo_fill_preserve(cr);
    ContornoTinta(cr, 1.2);
    cairo_restore(cr);
}

void Vela(cairo_t* cr, double x, double y, double alto)
{
    // The glow is centred 10 px above the wax top, around the flame. Its radius grows with alto,
    // so taller candles shine wider.
    Resplandor(cr, x, y - alto - 10, alto * 1.4, Hex(0xFFD27A, 0.45));
    // (x, y) is the candle's base and the wax rises alto pixels above it. For alto 45 at y 150,
    // the wax spans y 105–150 and the flame spans y 85–104. Vela leaves LuzDeVela as the current
    // source.
    RectRedondeado(cr, x - 7, y - alto, 14, alto, 3);
    DegradadoH(cr, x - 7, x + 7, {{0, PergaminoOscuro}, {0.5, Pergamino}, {1, PergaminoOscuro}});
    cairo_fill(cr);
    cairo_move_to(cr, x, y - alto - 20);
    cairo_curve_to(cr, x + 7, y - alto - 8, x + 6, y - alto - 1, x, y - alto - 1);
    cairo_curve_to(cr, x - 6, y - alto - 1, x - 7, y - alto - 8, x, y - alto - 20);
    Fuente(cr, LuzDeVela);
    cairo_fill(cr);
}

void Ampolla(cairo_t* cr, double x, double y, double escala, const Color& liquido, bool brillo)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // In the local frame the bottle runs from the cork top at −72 down to the bulb bottom at 50,
    // so (x, y) is about its middle. Every size scales with escala.
    cairo_scale(cr, escala, escala);
    // The glow is optional and is drawn first so that the bottle covers it.
    if (brillo) Resplandor(cr, 0, 10, 90, Mezcla(liquido, Hex(0x000000, 0), 0.4));
    // The neck is 20 units wide, from −60 to −25. The two curves then swell it to about ±34 and
    // meet at the bottom, y 50.
    cairo_move_to(cr, -10, -60);
    cairo_line_to(cr, -10, -25);
    cairo_curve_to(cr, -45, -10, -45, 50, 0, 50);
    cairo_curve_to(cr, 45, 50, 45, -10, 10, -25);
    cairo_line_to(cr, 10, -60);
    cairo_close_path(cr);
    Fuente(cr, Hex(0xDCE6FF, 0.35));
    cairo_fill_preserve(cr);
    ContornoTinta(cr, 2);
    // The liquid is an ellipse from y −2 to 46 inside the bulb. It is filled after the translucent
    // glass, so it shows fully coloured.
    Elipse(cr, 0, 22, 30, 24);
    // The gradient is lighter toward the upper left, which gives the liquid a sheen.
    DegradadoRadial(cr, -8, 14, 34, {{0, Mezcla(liquido, Hex(0xFFFFFF), 0.4)}, {1, liquido}});
    cairo_fill(cr);
    // The cork spans −72 to −58 and overlaps the neck's top at −60, so no gap shows.
    RectRedondeado(cr, -13, -72, 26, 14, 3);
    Fuente(cr, Hex(0x7A4420));
    cairo_fill_preserve(cr);
    ContornoTinta(cr, 1.5);
    cairo_restore(cr);
}

void Cama(cairo_t* cr, const Color& colcha)
{
    // The bed spans x 50–350 and y 170–240 and does not depend on any argument. The pillow sits at
    // (110, 160), which is where callers put CabezaDormida.
    RectRedondeado(cr, 50, 170, 300, 70, 10);
    Fuente(cr, colcha);
    cairo_fill_preserve(cr);
    ContornoTinta(cr, 2);
    Elipse(cr, 110, 160, 55, 22);
    Fuente(cr, Pergamino);
    cairo_fill_preserve(cr);
    ContornoTinta(cr, 1.5);
}

void CabezaDormida(cairo_t* cr, double x, double y, const Color& piel, const Color& pelo)
{
    Elipse(cr, x, y, 30, 32);
    Fuente(cr, piel);
    cairo_fill_preserve(cr);
    ContornoTinta(cr, 1.5);
    // The hair cap uses a radius of 33, just past the face's 30×32, and runs from 1.05π to 1.95π,
    // which is the upper part in cairo's y-down angles. close_path joins the ends with a straight
    // chord.
    cairo_arc(cr, x, y, 33, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    Fuente(cr, pelo);
    cairo_fill(cr);
    for (int lado : {-1, 1}) {
        // Arcs from 0.15π to 0.85π are lower arcs that sag downward and read as closed lids. They
        // sit 11 px either side of centre and 4 px below it.
        cairo_arc(cr, x + lado * 11, y + 4, 6, 0.15 * M_PI, 0.85 * M_PI);
        ContornoTinta(cr, 1.6);
    }
}

void ManoMaida(cairo_t* cr, double, double)
{
    Ovalo(cr, kCalido, kCalidoBorde, [](cairo_t* c) {
        Resplandor(c, kCx, kCy, 120, Hex(0xFFD27A, 0.3));
        // The two hands reach toward each other. The first hand's fingers span about x 186–230 and
        // the mirrored second hand's fingers span about x 170–214, so they overlap between 186 and
        // 214.
        Mano(c, kCx + 20, kCy - 10, 1.0, 1, kPiel, kVestidoMaida);
        Mano(c, kCx - 20, kCy + 12, 1.0, -1, kPiel, Hex(0x5A1A4A));
    });
}

void CogeMano(cairo_t* cr, const Color& manga, const Color& piel)
{
    // The lambda captures manga and piel by reference. Ovalo calls it before CogeMano returns, so
    // the references are still valid.
    Ovalo(cr, kCalido, kCalidoBorde, [&](cairo_t* c) {
        Cama(c, Hex(0x3A2A6E));
        // The sleeper's hand is the same in all three variants: kPiel skin, a Pergamino sleeve,
        // scale 0.9 and mirrored. Only the second hand's sleeve and skin come from the caller.
        Mano(c, kCx + 40, kCy + 60, 0.9, -1, kPiel, Pergamino);
        Mano(c, kCx - 10, kCy + 40, 1.0, 1, piel, manga);
    });
}

// The double arguments of every painter are unnamed and unused, because each vignette draws at
// fixed coordinates.
void AdeletiaCogeMano(cairo_t* cr, double, double) { CogeMano(cr, Hex(0x7A2A8A), kPiel); }
void AlduniaCogeMano(cairo_t* cr, double, double) { CogeMano(cr, Hex(0x3E6A4A), Hex(0xE8C8AE)); }
void AlfatimaCogeMano(cairo_t* cr, double, double) { CogeMano(cr, Hex(0xB85A2A), Hex(0xC99A78)); }

void AmpollaVeneno(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x3A2A1A), kCalidoBorde, [](cairo_t* c) {
        // spice jars, and the dark vial behind them
        for (int i = 0; i < 3; ++i) {
            // The jars stand at x 70, 165 and 260, each 70 wide, from y 150 to 240.
            RectRedondeado(c, 70 + i * 95, 150, 70, 90, 10);
            Fuente(c, Hex(0xC9B386, 0.9));
            cairo_fill_preserve(c);
            ContornoTinta(c, 1.5);
        }
        // The vial is drawn last, at x 176–244 and y 68–190, so where it overlaps the middle jar
        // (x 165–235) it covers it.
        Ampolla(c, kCx + 10, kCy - 10, 1.0, Hex(0x3A7A3A), true);
    });
}

void Antidoto(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x5A3A1A), kCalidoBorde, [](cairo_t* c) {
        Ampolla(c, kCx, kCy + 10, 1.2, Ambar, true);
        // Five sparkles are spaced 45 px apart from x 110 to 290. Their y alternates between 80
        // and 105 with i % 2.
        for (int i = 0; i < 5; ++i) Destello(c, kCx - 90 + i * 45, kCy - 70 + (i % 2) * 25, 8, OroClaro);
    });
}

void BarroEnCalzado(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x453F63), kNocheBorde, [](cairo_t* c) {
        // flagstones, and muddy prints across them
        for (int i = 0; i < 6; ++i) {
            // Each joint line rises 20 px across the full width, from (0, 60 + 40i) to (400, 40 +
            // 40i), so the floor appears slightly tilted.
            cairo_move_to(c, 0, 60 + i * 40);
            cairo_line_to(c, kAncho, 40 + i * 40);
            Fuente(c, Hex(0x000000, 0.25));
            cairo_set_line_width(c, 2);
            cairo_stroke(c);
        }
        for (int i = 0; i < 4; ++i) {
            // The prints climb from lower left to upper right. For i = 0 to 3, x is 90, 160, 230,
            // 300 and y is 210, 195, 140, 125; the odd steps are pushed 20 px down.
            const double x = 90 + i * 70, y = 210 - i * 35 + (i % 2) * 20;
            Elipse(c, x, y, 16, 28);
            Fuente(c, Hex(0x5A3A1A, 0.9));
            cairo_fill(c);
            // The heel sits 36 px below the sole. It reuses the source that was set for the sole,
            // because cairo_fill does not change it.
            Elipse(c, x, y + 36, 13, 12);
            cairo_fill(c);
        }
    });
}

void Candelabro(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x3A2A4A), kNocheBorde, [](cairo_t* c) {
        // a stand of gold and three arms
        cairo_move_to(c, kCx, 250);
        cairo_line_to(c, kCx, 150);
        cairo_move_to(c, kCx - 70, 150);
        cairo_curve_to(c, kCx - 70, 190, kCx + 70, 190, kCx + 70, 150);
        DegradadoV(c, 140, 250, {{0, OroClaro}, {1, OroOscuro}});
        cairo_set_line_width(c, 8);
        cairo_stroke(c);
        // The foot is filled with the gradient that is still current from the stroke above.
        Elipse(c, kCx, 252, 40, 10);
        cairo_fill(c);
        // The candles stand on the stem top and both arm ends at y 150. They are drawn after the
        // metal, so they cover its ends.
        for (double x : {kCx - 70, kCx, kCx + 70}) Vela(c, x, 150, 45);
    });
}

void CandilEnVentana(cairo_t* cr, double, double)
{
    Ovalo(cr, kNoche, kNocheBorde, [](cairo_t* c) {
        Estrellas(c, 0, 0, kAncho, kAlto, 25, 91, 0, 0);
        // an arched window of warm light
        cairo_move_to(c, kCx - 70, 260);
        cairo_line_to(c, kCx - 70, 110);
        cairo_arc(c, kCx, 110, 70, M_PI, 2 * M_PI);
        cairo_line_to(c, kCx + 70, 260);
        cairo_close_path(c);
        DegradadoV(c, 40, 260, {{0, Hex(0xF2A93B, 0.5)}, {1, Hex(0x6B4411, 0.7)}});
        // The path is filled with the light and then stroked with the same shape as a 10 px stone
        // frame.
        cairo_fill_preserve(c);
        Fuente(c, Piedra);
        cairo_set_line_width(c, 10);
        cairo_stroke(c);
        // The base is at y 240 with alto 55, so the flame tip is at 240 − 55 − 20 = 165, inside
        // the window.
        Vela(c, kCx, 240, 55);
    });
}

void MaidaEnLaCama(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x2B3A6E), kNocheBorde, [](cairo_t* c) {
        Cama(c, Hex(0x2A8A6A));
        // The head at (110, 150) rests on Cama's pillow at (110, 160).
        CabezaDormida(c, 110, 150, kPiel, kPeloMaida);
        Luna(c, 310, 70, 24, 0.4);
    });
}

void MaidaSufriendo(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x3B2669), kNocheBorde, [](cairo_t* c) {
        Cama(c, Hex(0x2A8A6A));
        // This is the same pose as MaidaEnLaCama, but with a paler skin than kPiel.
        CabezaDormida(c, 110, 150, Hex(0xD8C0B8), kPeloMaida);
        // a frown and a cold drop
        cairo_arc(c, 110, 178, 9, 1.15 * M_PI, 1.85 * M_PI);
        ContornoTinta(c, 1.6);
        Elipse(c, 140, 130, 4, 7);
        Fuente(c, LuzDeLuna);
        cairo_fill(c);
        // Five runes run from x 200 to 320 in steps of 30, alternating between y 80 and 110, and
        // each is turned 0.3 rad more than the last.
        for (int i = 0; i < 5; ++i) {
            Fuente(c, Hex(0xE0572A, 0.7));
            Runa(c, i, 200 + i * 30, 80 + (i % 2) * 30, 18, 0.3 * i, 1.4);
        }
    });
}

void MaidaBebeAntidoto(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x5A3A1A), kCalidoBorde, [](cairo_t* c) {
        Cama(c, Hex(0x2A8A6A));
        CabezaDormida(c, 110, 150, Hex(0xD8C0B8), kPeloMaida);
        // The mirrored hand's sleeve extends right from x 325 and is cut off by the oval. Its
        // fingers sit at about x 251–290.
        Mano(c, 260, 150, 0.9, -1, Hex(0xE8C8AE), Hex(0x3E6A4A));
        // The half-size vial at (165, 150) spans roughly y 114–175, between the head and the hand.
        Ampolla(c, 165, 150, 0.5, Ambar, true);
    });
}

void MaidaRecibeBolsita(cairo_t* cr, double, double)
{
    Ovalo(cr, kCalido, kCalidoBorde, [](cairo_t* c) {
        // The hands come from opposite sides: one with its sleeve to the left at (170, 190), the
        // other mirrored at (230, 110). The pouch lies between them.
        Mano(c, kCx - 30, kCy + 40, 1.0, 1, kPiel, kVestidoMaida);
        Mano(c, kCx + 30, kCy - 40, 1.0, -1, kPiel, Hex(0x4A4A8A));
        // a small leather pouch tied with a cord
        cairo_move_to(c, kCx - 34, kCy);
        cairo_curve_to(c, kCx - 50, kCy + 60, kCx + 50, kCy + 60, kCx + 34, kCy);
        cairo_curve_to(c, kCx + 20, kCy - 20, kCx - 20, kCy - 20, kCx - 34, kCy);
        DegradadoV(c, kCy - 20, kCy + 50, {{0, Hex(0xA86A3A)}, {1, Hex(0x5A2E12)}});
        cairo_fill_preserve(c);
        ContornoTinta(c, 2);
        // The gold cord is a single stroke across the pouch's neck at y 142.
        cairo_move_to(c, kCx - 22, kCy - 8);
        cairo_line_to(c, kCx + 22, kCy - 8);
        Fuente(c, OroMedio);
        cairo_set_line_width(c, 3);
        cairo_stroke(c);
        Destello(c, kCx, kCy + 22, 10, OroClaro);
    });
}

void MaidaRecuperaElColor(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0xC48B30), Hex(0x3E200C), [](cairo_t* c) {
        Resplandor(c, kCx, kCy, 160, Hex(0xFFE9A8, 0.5));
        // her face, cheeks pink again, eyes opening
        Elipse(c, kCx, kCy + 10, 70, 78);
        Fuente(c, kPiel);
        cairo_fill_preserve(c);
        ContornoTinta(c, 2);
        // The hair arc has radius 80, just past the face's 78 px half-height, so it covers the top
        // of the head.
        cairo_arc(c, kCx, kCy + 10, 80, M_PI * 1.05, M_PI * 1.95);
        cairo_close_path(c);
        Fuente(c, kPeloMaida);
        cairo_fill(c);
        for (int lado : {-1, 1}) {
            // The cheeks sit 40 px either side at y 190 and the eyes 25 px either side at y 162.
            // Each pair is drawn in one pass of the loop.
            Elipse(c, kCx + lado * 40, kCy + 40, 16, 10);
            Fuente(c, Hex(0xF08A8A, 0.6));
            cairo_fill(c);
            Elipse(c, kCx + lado * 25, kCy + 12, 6, 9);
            Fuente(c, Tinta);
            cairo_fill(c);
        }
        // The arc from 0.2π to 0.8π is a lower arc, so it curves down as a smile, the opposite of
        // the frown in MaidaSufriendo.
        cairo_arc(c, kCx, kCy + 40, 16, 0.2 * M_PI, 0.8 * M_PI);
        ContornoTinta(c, 2);
    });
}

void StokinnenHueleTaza(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x2A2640), kNocheBorde, [](cairo_t* c) {
        // a white beard and a long nose over a steaming cup
        cairo_move_to(c, 60, 20);
        cairo_curve_to(c, 200, 40, 230, 120, 200, 140);
        cairo_curve_to(c, 170, 150, 120, 120, 60, 130);
        Fuente(c, kPiel);
        cairo_fill_preserve(c);
        ContornoTinta(c, 2);
        cairo_move_to(c, 60, 130);
        cairo_curve_to(c, 120, 130, 160, 160, 120, 280);
        cairo_line_to(c, 40, 280);
        cairo_close_path(c);
        Fuente(c, Hex(0xE8E8F0));
        cairo_fill_preserve(c);
        ContornoTinta(c, 2);
        RectRedondeado(c, 230, 180, 90, 70, 10);
        Fuente(c, Pergamino);
        cairo_fill_preserve(c);
        ContornoTinta(c, 2);
        // Three steam wisps rise from the cup's top at x 250, 275 and 300, each curving from y 170
        // up to 115.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(c, 250 + i * 25, 170);
            cairo_curve_to(c, 240 + i * 25, 150, 265 + i * 25, 140, 250 + i * 25, 115);
            Fuente(c, Hex(0x7ACF7A, 0.7));
            cairo_set_line_width(c, 3);
            cairo_stroke(c);
        }
    });
}

void Plato(cairo_t* cr, double cx, double cy)
{
    // The plate is an outer ellipse of 120×50 and an inner ring of 80×30. The ring is stroked with
    // whatever line width is current.
    Elipse(cr, cx, cy, 120, 50);
    Fuente(cr, Pergamino);
    cairo_fill_preserve(cr);
    ContornoTinta(cr, 2);
    Elipse(cr, cx, cy, 80, 30);
    Fuente(cr, Hex(0xC9B386, 0.7));
    cairo_stroke(cr);
}

void PlatoVacio(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x453F63), kNocheBorde, [](cairo_t* c) {
        Plato(c, kCx, kCy + 30);
        // bread left whole beside the plate
        Elipse(c, kCx + 10, kCy + 20, 40, 18);
        DegradadoV(c, kCy, kCy + 40, {{0, Hex(0xE0A860)}, {1, Hex(0x8A5A2A)}});
        cairo_fill_preserve(c);
        ContornoTinta(c, 1.5);
    });
}

void HuevosRevueltos(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x7A3A1A), kCalidoBorde, [](cairo_t* c) {
        // The glow is centred 60 px below the middle, so the light seems to come from a fire under
        // the pan.
        Resplandor(c, kCx, kCy + 60, 150, Hex(0xE0572A, 0.35));
        // a black pan and its handle, with scrambled eggs
        Elipse(c, kCx - 20, kCy + 20, 110, 55);
        Fuente(c, Hex(0x1A1A1A));
        cairo_fill(c);
        // The handle runs from the pan's right edge at (280, 160) to (380, 110). Its end is
        // clipped by the oval.
        cairo_move_to(c, kCx + 80, kCy + 10);
        cairo_line_to(c, kCx + 180, kCy - 40);
        Fuente(c, Hex(0x3E200C));
        cairo_set_line_width(c, 14);
        cairo_stroke(c);
        for (int i = 0; i < 9; ++i) {
            // The eggs form a 3 × 3 grid with 45 px between columns and 18 px between rows, each
            // row shifted 8 px right. For example, i = 4 gives (183, 168) and i = 8 gives (236,
            // 186).
            Elipse(c, kCx - 70 + (i % 3) * 45 + (i / 3) * 8, kCy + (i / 3) * 18, 22, 12);
            Fuente(c, Hex(0xFFD84A));
            cairo_fill_preserve(c);
            Fuente(c, Hex(0xFFF2B0));
            cairo_set_line_width(c, 2);
            cairo_stroke(c);
        }
    });
}

// ---- the scenes' own vignettes (not in the gallery) ----

// A glowing ring of light lying at (cx, cy), seen a little from above.
void AnilloDeLuz(cairo_t* cr, double cx, double cy, double r, double ang, const Color& c)
{
    // Rotating before scaling squashes the circle in the rotated frame, giving an ellipse tilted
    // by ang. Because the path is built before cairo_restore, the strokes below use plain device
    // widths of 18 and 9 px, unsquashed.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, ang);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    // The path is stroked twice: a wide, faded halo kept by stroke_preserve, then a 9 px gold core
    // over it.
    Fuente(cr, Mezcla(c, Hex(0x000000, 0), 0.55));
    cairo_set_line_width(cr, 18);
    cairo_stroke_preserve(cr);
    // The gradient spans 2r vertically, but the ring is only about 1.1r tall. With r = 70 and a
    // small angle, the ring uses roughly t 0.22–0.78, mostly the middle colour c.
    DegradadoV(cr, cy - r, cy + r, {{0, OroClaro}, {0.5, c}, {1, OroOscuro}});
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
}

void SelloBurlon(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x3B2669), kNocheBorde, [](cairo_t* c) {
        Resplandor(c, kCx, kCy, 150, Hex(0xB9A6E8, 0.35));
        // the seal's rings and runes
        for (double r : {110.0, 92.0}) {
            cairo_arc(c, kCx, kCy, r, 0, 2 * M_PI);
            Fuente(c, OroMedio);
            // Only the outer ring (r 110) exceeds 100, so it gets the 4 px line and the inner ring
            // (r 92) gets 1.6 px.
            cairo_set_line_width(c, r > 100 ? 4 : 1.6);
            cairo_stroke(c);
        }
        Fuente(c, OroClaro);
        for (int i = 0; i < 10; ++i) {
            const double a = i * 2 * M_PI / 10;
            // The runes sit at radius 101, between the two rings, 36° apart. Each is turned by a +
            // π/2 so it lies along the ring. i % 8 makes indices 0 and 1 appear twice.
            Runa(c, i % 8, kCx + std::cos(a) * 101, kCy + std::sin(a) * 101, 14, a + M_PI / 2, 1.4);
        }
        // the grin: two slanted eyes and a wide crescent mouth, laughing
        for (int lado : {-1, 1}) {
            // Each eye is a sliver between two curves from x ±18 to x ±56, around y 106–124,
            // mirrored by lado.
            cairo_move_to(c, kCx + lado * 18, kCy - 30);
            cairo_curve_to(c, kCx + lado * 30, kCy - 48, kCx + lado * 50, kCy - 44, kCx + lado * 56, kCy - 26);
            cairo_curve_to(c, kCx + lado * 44, kCy - 34, kCx + lado * 30, kCy - 32, kCx + lado * 18, kCy - 30);
            Fuente(c, Hex(0xFFE9A8));
            cairo_fill(c);
        }
        // The mouth is a crescent closed between a lower curve with controls at y 220 and an upper
        // curve with controls at y 182.
        cairo_move_to(c, kCx - 64, kCy + 2);
        cairo_curve_to(c, kCx - 40, kCy + 70, kCx + 40, kCy + 70, kCx + 64, kCy + 2);
        cairo_curve_to(c, kCx + 30, kCy + 32, kCx - 30, kCy + 32, kCx - 64, kCy + 2);
        Fuente(c, Hex(0xFFE9A8));
        cairo_fill(c);
        // Five sparkles run from x 80 to 320 in steps of 60, alternating between y 60 and 230,
        // above and below the seal.
        for (int i = 0; i < 5; ++i) Destello(c, kCx - 120 + i * 60, kCy - 90 + (i % 2) * 170, 9, Hex(0xFFE9A8, 0.8));
    });
}

void DosAnillos(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x3A2A4A), kNocheBorde, [](cairo_t* c) {
        Resplandor(c, kCx, kCy, 140, Hex(0xFFD27A, 0.3));
        // two rings of light, linked like good friends
        AnilloDeLuz(c, kCx - 40, kCy, 70, -0.25, Ambar);
        AnilloDeLuz(c, kCx + 40, kCy, 70, 0.25, Hex(0xDCE6FF));
        // the first ring passes over the second at its right crossing
        cairo_save(c);
        cairo_rectangle(c, kCx - 10, kCy - 60, 60, 50);
        cairo_clip(c);
        AnilloDeLuz(c, kCx - 40, kCy, 70, -0.25, Ambar);
        cairo_restore(c);
        // Six sparkles run 52 px apart from x 70, alternating between y 65 and 235. Their radii
        // cycle through 8, 11 and 14.
        for (int i = 0; i < 6; ++i)
            Destello(c, kCx - 130 + i * 52, kCy + (i % 2 ? 80 : -85), 8 + 3 * (i % 3), Hex(0xFFE9A8, 0.85));
    });
}

void CampanaTorre(cairo_t* cr, double, double)
{
    Ovalo(cr, kNoche, kNocheBorde, [](cairo_t* c) {
        Estrellas(c, 0, 0, kAncho, kAlto, 30, 141, 0, 0);
        Luna(c, 320, 70, 22, 0.45);
        // the belfry's arch in stone
        cairo_rectangle(c, 90, 40, 220, 280);
        Fuente(c, Piedra);
        cairo_fill(c);
        cairo_move_to(c, 130, 300);
        cairo_line_to(c, 130, 110);
        cairo_arc(c, kCx, 110, 70, M_PI, 2 * M_PI);
        cairo_line_to(c, 270, 300);
        cairo_close_path(c);
        Fuente(c, Hex(0x0E1540));
        cairo_fill(c);
        // the bell, swinging, and its clapper
        cairo_save(c);
        // The bell is drawn in a frame turned 0.3 rad about its hanging point (200, 90). The
        // clapper at local (10, 128) sits just past the 124 px wide mouth at y 120.
        cairo_translate(c, kCx, 90);
        cairo_rotate(c, 0.3);
        cairo_move_to(c, -20, 0);
        cairo_curve_to(c, -30, 30, -28, 80, -62, 120);
        cairo_line_to(c, 62, 120);
        cairo_curve_to(c, 28, 80, 30, 30, 20, 0);
        cairo_close_path(c);
        DegradadoH(c, -62, 62, {{0, OroOscuro}, {0.35, OroClaro}, {0.6, Oro}, {1, OroOscuro}});
        cairo_fill_preserve(c);
        ContornoTinta(c, 2);
        cairo_arc(c, 10, 128, 12, 0, 2 * M_PI);
        Fuente(c, OroOscuro);
        cairo_fill(c);
        cairo_restore(c);
        // The beam is drawn after cairo_restore, so it stays level across x 120–280 while the bell
        // swings under it.
        cairo_rectangle(c, 120, 84, 160, 10);
        Fuente(c, Hex(0x3A2410));
        cairo_fill(c);
        // its peal, rings spreading into the night
        for (int i = 0; i < 3; ++i) {
            // Each of the three rings adds an arc on the right around (220, 160) and a mirrored
            // arc on the left around (180, 160). Radii grow 100, 130, 160 while alpha falls 0.5,
            // 0.36, 0.22.
            cairo_arc(c, kCx + 20, 160, 100 + i * 30, -0.5, 0.5);
            Fuente(c, Hex(0xFFE9A8, 0.5 - i * 0.14));
            cairo_set_line_width(c, 3);
            cairo_stroke(c);
            cairo_arc(c, kCx - 20, 160, 100 + i * 30, M_PI - 0.5, M_PI + 0.5);
            cairo_stroke(c);
        }
    });
}

void CunaVacia(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x2B3A6E), kNocheBorde, [](cairo_t* c) {
        // a shaft of moonlight from a window above
        cairo_move_to(c, 250, 0);
        cairo_line_to(c, 330, 0);
        cairo_line_to(c, 260, kAlto);
        cairo_line_to(c, 110, kAlto);
        cairo_close_path(c);
        Fuente(c, Hex(0xDCE6FF, 0.18));
        cairo_fill(c);
        // the cradle on its rockers
        cairo_move_to(c, 100, 150);
        cairo_curve_to(c, 110, 230, 290, 230, 300, 150);
        cairo_close_path(c);
        DegradadoV(c, 140, 225, {{0, Hex(0x8A5A2A)}, {1, Hex(0x3E200C)}});
        cairo_fill_preserve(c);
        ContornoTinta(c, 2);
        cairo_move_to(c, 90, 232);
        cairo_curve_to(c, 150, 262, 250, 262, 310, 232);
        Fuente(c, Hex(0x5A3A1A));
        cairo_set_line_width(c, 8);
        cairo_stroke(c);
        // The seven spindles at x 118–280 are only added to the path here. They are stroked
        // together with the top rail in the next stroke, so both share the brown 5 px line.
        for (int i = 0; i < 7; ++i) {
            cairo_move_to(c, 118 + i * 27, 150);
            cairo_line_to(c, 118 + i * 27, 120);
        }
        cairo_move_to(c, 104, 120);
        cairo_line_to(c, 296, 120);
        Fuente(c, Hex(0x7A4A22));
        cairo_set_line_width(c, 5);
        cairo_stroke(c);
        // a blanket thrown back, nobody under it
        cairo_move_to(c, 200, 150);
        cairo_curve_to(c, 230, 128, 280, 132, 296, 150);
        cairo_close_path(c);
        Fuente(c, Pergamino);
        cairo_fill_preserve(c);
        ContornoTinta(c, 1.2);
        // the charm hung above it, still turning
        cairo_move_to(c, kCx, 0);
        cairo_line_to(c, kCx, 70);
        Fuente(c, OroMedio);
        cairo_set_line_width(c, 1.5);
        cairo_stroke(c);
        cairo_arc(c, kCx, 82, 12, 0, 2 * M_PI);
        DegradadoRadial(c, kCx - 3, 78, 14, {{0, OroClaro}, {1, Oro}});
        cairo_fill(c);
        Destello(c, kCx, 82, 16, Hex(0xFFFFFF, 0.7));
    });
}

void PetalosAmarillos(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x6A5A3A), kCalidoBorde, [](cairo_t* c) {
        // a window sill by day, and yellow petals blown in over it
        cairo_rectangle(c, 0, 0, kAncho, 150);
        DegradadoV(c, 0, 150, {{0, Hex(0xA8C0E8)}, {1, Hex(0xF2E6C0)}});
        cairo_fill(c);
        cairo_rectangle(c, 0, 150, kAncho, 40);
        DegradadoV(c, 150, 190, {{0, PiedraClara}, {1, Piedra}});
        cairo_fill(c);
        for (int i = 0; i < 16; ++i) {
            // Each petal's position comes from Azar with its own first argument per coordinate: x
            // = 40 + 320·Azar(151, i) and y = 60 + 200·Azar(152, i). The angle uses Azar(153, i).
            const double x = 40 + Azar(151, i) * 320, y = 60 + Azar(152, i) * 200;
            Resplandor(c, x, y, 22, Hex(0x9ACF3A, 0.3));
            cairo_save(c);
            cairo_translate(c, x, y);
            cairo_rotate(c, Azar(153, i) * M_PI);
            // The petal outline is 24 px tall and built in the rotated frame. The path survives
            // cairo_restore, while the gradient below is set in plain coordinates at (x − 2, y −
            // 2).
            cairo_move_to(c, 0, -12);
            cairo_curve_to(c, 10, -8, 10, 8, 0, 12);
            cairo_curve_to(c, -10, 8, -10, -8, 0, -12);
            cairo_restore(c);
            DegradadoRadial(c, x - 2, y - 2, 14, {{0, Hex(0xFFF27A)}, {1, Hex(0xC8A020)}});
            cairo_fill_preserve(c);
            Fuente(c, Hex(0x6A5A10, 0.7));
            cairo_set_line_width(c, 1);
            cairo_stroke(c);
        }
    });
}

void Cerradura(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x3A2410), kCalidoBorde, [](cairo_t* c) {
        // the boards of a door
        for (int i = 0; i < 6; ++i) {
            // Six 70 px boards cover x 0–420, so the last one runs 20 px past the width and is
            // clipped.
            cairo_rectangle(c, i * 70, 0, 70, kAlto);
            DegradadoH(c, i * 70, i * 70 + 70, {{0, Hex(0x4A2E18)}, {0.5, Hex(0x6A4424)}, {1, Hex(0x3A2410)}});
            cairo_fill(c);
        }
        // the lock's plate and its keyhole, with light behind it
        RectRedondeado(c, kCx - 50, kCy - 80, 100, 160, 16);
        DegradadoV(c, kCy - 80, kCy + 80, {{0, OroClaro}, {0.5, Oro}, {1, OroOscuro}});
        cairo_fill_preserve(c);
        ContornoTinta(c, 2);
        for (double dy : {-62.0, 62.0}) Tachuela(c, kCx, kCy + dy, 6);
        Resplandor(c, kCx, kCy, 70, Hex(0xFFD27A, 0.55));
        // The circle and the trapezoid are two sub-paths of one path, so the single fill below
        // paints the whole keyhole: the round top at y 121–151 and the slot down to y 188.
        cairo_arc(c, kCx, kCy - 14, 15, 0, 2 * M_PI);
        cairo_move_to(c, kCx - 9, kCy - 6);
        cairo_line_to(c, kCx - 14, kCy + 38);
        cairo_line_to(c, kCx + 14, kCy + 38);
        cairo_line_to(c, kCx + 9, kCy - 6);
        cairo_close_path(c);
        DegradadoV(c, kCy - 30, kCy + 38, {{0, Hex(0xFFF6D0)}, {1, LuzDeVela}});
        cairo_fill(c);
        // whispers curling out of it
        for (int lado : {-1, 1}) {
            cairo_move_to(c, kCx + lado * 20, kCy - 10);
            cairo_curve_to(c, kCx + lado * 80, kCy - 50, kCx + lado * 100, kCy + 20, kCx + lado * 150, kCy - 30);
            Fuente(c, Hex(0xDCE6FF, 0.4));
            cairo_set_line_width(c, 2);
            cairo_stroke(c);
        }
    });
}

void TaponCristal(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x2A2640), kNocheBorde, [](cairo_t* c) {
        // The hand is scaled 1.3 with its palm near x 168, so the stopper drawn at (170, 156) lies
        // over it.
        Mano(c, kCx + 40, kCy + 40, 1.3, 1, kPiel, Hex(0x2A4A8A));
        // a faceted glass stopper lying in the palm, a green glint in it
        cairo_save(c);
        cairo_translate(c, kCx - 30, kCy + 6);
        cairo_rotate(c, -0.4);
        Resplandor(c, 0, 0, 60, Hex(0x7ACF7A, 0.35));
        // The stopper's faceted head runs from y −40 to its point at −10. The stem from −12 to 32
        // overlaps the head's point, and its lowest 14 px are tinted green as the glint.
        cairo_move_to(c, -14, -40);
        cairo_line_to(c, 14, -40);
        cairo_line_to(c, 22, -26);
        cairo_line_to(c, 0, -10);
        cairo_line_to(c, -22, -26);
        cairo_close_path(c);
        Fuente(c, Hex(0xDCE6FF, 0.75));
        cairo_fill_preserve(c);
        ContornoTinta(c, 1.5);
        cairo_rectangle(c, -8, -12, 16, 44);
        DegradadoH(c, -8, 8, {{0, Hex(0xDCE6FF, 0.5)}, {0.5, Hex(0xFFFFFF, 0.9)}, {1, Hex(0xB9A6E8, 0.5)}});
        cairo_fill_preserve(c);
        ContornoTinta(c, 1.5);
        cairo_rectangle(c, -8, 18, 16, 14);
        Fuente(c, Hex(0x3A7A3A, 0.7));
        cairo_fill(c);
        Destello(c, 6, -30, 10, Hex(0xFFFFFF, 0.9));
        cairo_restore(c);
    });
}

void Carta(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x5A3A1A), kCalidoBorde, [](cairo_t* c) {
        Resplandor(c, kCx, kCy, 160, Hex(0xFFD27A, 0.35));
        // an unfolded letter in a slanting hand, never words
        cairo_save(c);
        // The letter is drawn in a frame turned −0.08 rad about the centre. Both fold lines and
        // the script follow that tilt.
        cairo_translate(c, kCx, kCy);
        cairo_rotate(c, -0.08);
        RectRedondeado(c, -120, -100, 240, 200, 4);
        DegradadoV(c, -100, 100, {{0, Pergamino}, {1, PergaminoOscuro}});
        cairo_fill_preserve(c);
        ContornoTinta(c, 1.5);
        // Both fold lines, at ±34, go into one path and are stroked once.
        for (double y : {-34.0, 34.0}) {
            cairo_move_to(c, -120, y);
            cairo_line_to(c, 120, y);
        }
        Fuente(c, Hex(0x2E1B05, 0.15));
        cairo_set_line_width(c, 1.5);
        cairo_stroke(c);
        Fuente(c, Hex(0x2E1B05, 0.7));
        cairo_set_line_width(c, 1.6);
        for (int l = 0; l < 9; ++l) {
            // Nine script lines run 18 px apart from y −80. Each ends at 95 − 25·Azar(161, l),
            // except the last, which stops at −10 like a closing line.
            const double y = -80 + l * 18, fin = l == 8 ? -10 : 95 - 25 * Azar(161, l);
            cairo_move_to(c, -100, y);
            // Each 9 px squiggle ends slightly above the baseline, by Azar(162, …), which breaks
            // up the regularity.
            for (double x = -100; x < fin; x += 9) cairo_curve_to(c, x + 2, y - 5, x + 5, y + 4, x + 9, y - 1 * Azar(162, int(x) + l));
            cairo_stroke(c);
        }
        // the signature's flourish and a violet wax seal
        cairo_move_to(c, 30, 80);
        cairo_curve_to(c, 50, 60, 70, 95, 95, 70);
        cairo_stroke(c);
        cairo_arc(c, -80, 76, 16, 0, 2 * M_PI);
        DegradadoRadial(c, -84, 72, 18, {{0, VioletaClaro}, {1, Violeta}});
        cairo_fill(c);
        Fuente(c, Lavanda);
        Runa(c, 2, -80, 76, 14, 0, 1.4);
        cairo_restore(c);
    });
}

void EscudoFranz(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x2B3A6E), kNocheBorde, [](cairo_t* c) {
        Cama(c, Hex(0x2A8A6A));
        CabezaDormida(c, 110, 150, kPiel, kPeloMaida);
        // a dome of light over the bed, woven of hexagons, holding
        cairo_save(c);
        // The dome is the upper half of a circle of radius 175 about (200, 250), so its top is at
        // y 75. clip_preserve keeps the path so that it can also be filled.
        cairo_arc(c, kCx, 250, 175, M_PI, 2 * M_PI);
        cairo_clip_preserve(c);
        DegradadoRadial(c, kCx, 250, 175, {{0.5, Hex(0x5CC8F0, 0.05)}, {0.9, Hex(0x5CC8F0, 0.3)}, {1, Hex(0xDCE6FF, 0.6)}});
        cairo_fill(c);
        Fuente(c, Hex(0xDCE6FF, 0.35));
        cairo_set_line_width(c, 1.5);
        // This is a grid of 8 rows by 10 hexagons, 38 px apart and 28 px between rows, with odd
        // rows shifted 19 px. All of them are clipped to the dome.
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 10; ++i) {
                const double hx = 30 + i * 38 + (j % 2) * 19, hy = 70 + j * 28;
                // k runs to 6, so the last line_to returns to the first vertex and the hexagon
                // closes without close_path.
                for (int k = 0; k <= 6; ++k) {
                    const double a = k * M_PI / 3;
                    if (k == 0) cairo_move_to(c, hx + 14 * std::cos(a), hy + 14 * std::sin(a));
                    else cairo_line_to(c, hx + 14 * std::cos(a), hy + 14 * std::sin(a));
                }
                cairo_stroke(c);
            }
        // Restoring lifts the clip, so the dome's outline can be stroked at full width along its
        // own edge.
        cairo_restore(c);
        cairo_arc(c, kCx, 250, 175, M_PI, 2 * M_PI);
        Fuente(c, Hex(0xDCE6FF, 0.8));
        cairo_set_line_width(c, 3);
        cairo_stroke(c);
        // Franz's hand holding it up, at the side; a dark spark breaks on it
        Mano(c, 320, 120, 0.7, -1, Hex(0xF0C8A8), Hex(0x6A4A2A));
        Fuente(c, Hex(0xE0572A, 0.9));
        // The rune at (110, 60) and the sparkle at (130, 82) lie just outside the dome. At x 130
        // the dome's edge is at about y 90, so the spark sits about 8 px above it.
        Runa(c, 5, 110, 60, 20, 0.4, 2);
        Destello(c, 130, 82, 14, Hex(0xFFE9A8, 0.9));
    });
}

void LibroCuras(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x5A3A1A), kCalidoBorde, [](cairo_t* c) {
        // the red book open on its spine
        for (int lado : {-1, 1}) {
            // For each side the red cover is drawn first and then the pages over it, slightly
            // inset (tip at 150 against 160, top at 104 against 110), so a red border shows around
            // the pages.
            cairo_move_to(c, kCx, 110);
            cairo_curve_to(c, kCx + lado * 60, 90, kCx + lado * 120, 100, kCx + lado * 160, 112);
            cairo_line_to(c, kCx + lado * 160, 240);
            cairo_curve_to(c, kCx + lado * 120, 228, kCx + lado * 60, 220, kCx, 240);
            cairo_close_path(c);
            Fuente(c, Hex(0x8A1E2E));
            cairo_fill(c);
            cairo_move_to(c, kCx, 104);
            cairo_curve_to(c, kCx + lado * 60, 84, kCx + lado * 110, 94, kCx + lado * 150, 104);
            cairo_line_to(c, kCx + lado * 150, 228);
            cairo_curve_to(c, kCx + lado * 110, 218, kCx + lado * 60, 210, kCx, 230);
            cairo_close_path(c);
            // On the left side the gradient runs from kCx toward a smaller x. Its first stop is
            // therefore at the spine on both sides, which keeps the gutter dark.
            DegradadoH(c, kCx, kCx + lado * 150, {{0, PergaminoOscuro}, {0.2, Pergamino}, {1, Hex(0xE8D8B0)}});
            cairo_fill_preserve(c);
            ContornoTinta(c, 1.2);
        }
        // a herb drawn on one page, its silver leaves; lines of script on the other
        cairo_move_to(c, kCx - 75, 200);
        cairo_curve_to(c, kCx - 80, 170, kCx - 70, 140, kCx - 75, 120);
        Fuente(c, Hex(0x2E5A3A));
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
        for (int i = 0; i < 6; ++i) {
            // The leaves alternate side with i % 2, 12 px left or right of the stem near x 125,
            // and tilt ±0.6 rad. They run from y 130 to 190.
            const double y = 130 + i * 12, lado = i % 2 ? 1 : -1;
            cairo_save(c);
            cairo_translate(c, kCx - 76 + lado * 12, y);
            cairo_rotate(c, lado * 0.6);
            cairo_scale(c, 12, 5);
            cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(c);
            Fuente(c, Hex(0x9AB8B0));
            cairo_fill(c);
        }
        Fuente(c, Hex(0x2E1B05, 0.6));
        cairo_set_line_width(c, 1.4);
        for (int l = 0; l < 7; ++l) {
            const double y = 122 + l * 14;
            cairo_move_to(c, kCx + 25, y);
            // The loop's end, kCx + 130 − 20·Azar(171, l), depends only on l, so each line gets a
            // fixed length on the right page.
            for (double x = kCx + 25; x < kCx + 130 - 20 * Azar(171, l); x += 8) cairo_curve_to(c, x + 2, y - 4, x + 5, y + 3, x + 8, y);
            cairo_stroke(c);
        }
        // the dust of years rising off it
        for (int i = 0; i < 24; ++i)
            Resplandor(c, 90 + Azar(172, i) * 220, 40 + Azar(173, i) * 70, 3 + 4 * Azar(174, i), Hex(0xFFE9A8, 0.55));
    });
}

void JardineroHermanas(cairo_t* cr, double, double)
{
    Ovalo(cr, Hex(0x7A9AD8), Hex(0x2B3A6E), [](cairo_t* c) {
        // the rose garden in the morning, and its lawn
        Resplandor(c, 320, 60, 120, Hex(0xFFE9A8, 0.6));
        cairo_rectangle(c, 0, 200, kAncho, 100);
        DegradadoV(c, 200, kAlto, {{0, Hex(0x4A8A4A)}, {1, Hex(0x1E3B24)}});
        cairo_fill(c);
        for (int i = 0; i < 14; ++i) {
            const double x = Azar(181, i) * kAncho, y = 190 + Azar(182, i) * 20;
            cairo_arc(c, x, y, 20, 0, 2 * M_PI);
            Fuente(c, Hex(0x2E5A3A));
            cairo_fill(c);
            cairo_arc(c, x + 4, y - 6, 5, 0, 2 * M_PI);
            // i % 3 is nonzero except for i = 0, 3, 6, 9 and 12, so 5 roses are white and 9 are
            // Rubi.
            Fuente(c, i % 3 ? Rubi : Hex(0xF2F0E8));
            cairo_fill(c);
        }
        // the old gardener, and the two sisters, one design with their scenes
        FiguraEntera(c, "Stokinnen", 110, 275, 200, 60);
        FiguraEntera(c, "Maida", 255, 280, 130, 40);
        FiguraEntera(c, "TeresiaViva", 320, 280, 135, 42);
        // the ball of light he has thrown, high over them
        for (int i = 0; i < 8; ++i) {
            // t runs from 0 to 1 in sevenths. The trail goes from (150, 110) to (290, 110) along a
            // sine hump; at t = 3/7 and 4/7 its height is about 60·0.97, so y ≈ 51. Each step
            // grows (radius 4 to 10) and brightens (alpha 0.2 to 0.7).
            const double t = i / 7.0;
            Resplandor(c, 150 + t * 140, 110 - std::sin(t * M_PI) * 60, 4 + t * 6, Hex(0xFFE9A8, 0.2 + 0.5 * t));
        }
        // The trail ends where the ball's own glow and sparkle sit, at (290, 110).
        Resplandor(c, 290, 110, 40, Hex(0xFFD27A, 0.6));
        Destello(c, 290, 110, 24, Hex(0xFFFFFF, 0.9));
    });
}

Paquete Vinyeta(const char* comentario, Painter pintor)
{
    // The package holds one sprite in slot 0, the full 400×300 canvas with its hotspot at the
    // centre (200, 150), and the painter is moved into it.
    Paquete p;
    p.comment = comentario;
    Sprite s;
    s.slot = 0;
    s.w = kAncho;
    s.h = kAlto;
    s.hx = kCx;
    s.hy = kCy;
    s.paint = std::move(pintor);
    p.sprites.push_back(std::move(s));
    p.animations.push_back({0, {{0, 10000}}});
    return p;
}

// The macro defines a global RegistroPaquete named g_<id> in the unnamed namespace, keyed by
// juego::paquete::<id>. Its lambda builds the package through Vinyeta. Using the same id twice
// would define g_<id> twice and fail to compile.
#define MG_VINYETA(id, comentario, pintor) \
    RegistroPaquete g_##id(juego::paquete::id, [] { return Vinyeta(comentario, pintor); });
// There are 28 registrations, each pairing one painter above with its package id and gallery
// caption.
MG_VINYETA(VINYETA_MANO_MAIDA, "Two sisters' hands, held", ManoMaida)
MG_VINYETA(VINYETA_ADELETIA_COGE_MANO, "The queen takes her sleeping daughter's hand", AdeletiaCogeMano)
MG_VINYETA(VINYETA_ALDUNIA_COGE_MANO, "The old healer takes a sleeping hand", AlduniaCogeMano)
MG_VINYETA(VINYETA_ALFATIMA_COGE_MANO, "The cook takes a sleeping hand", AlfatimaCogeMano)
MG_VINYETA(VINYETA_AMPOLLA_VENENO, "A dark vial behind the spice jars", AmpollaVeneno)
MG_VINYETA(VINYETA_ANTIDOTO, "The antidote glowing in its flask", Antidoto)
MG_VINYETA(VINYETA_BARRO_EN_CALZADO, "Muddy bootprints across the flagstones", BarroEnCalzado)
MG_VINYETA(VINYETA_CANDELABRO, "A candelabrum of three candles", Candelabro)
MG_VINYETA(VINYETA_CANDIL_EN_VENTANA, "A candle in an arched window at night", CandilEnVentana)
MG_VINYETA(VINYETA_MAIDA_BEBE_ANTIDOTO, "The antidote brought to Maida's lips", MaidaBebeAntidoto)
MG_VINYETA(VINYETA_MAIDA_EN_LA_CAMA, "Maida asleep under the moon", MaidaEnLaCama)
MG_VINYETA(VINYETA_MAIDA_RECIBE_BOLSITA, "A little leather pouch passed from hand to hand", MaidaRecibeBolsita)
MG_VINYETA(VINYETA_MAIDA_RECUPERA_EL_COLOR, "Maida's cheeks pink again, her eyes opening", MaidaRecuperaElColor)
MG_VINYETA(VINYETA_MAIDA_SUFRIENDO, "Maida tossing in a cursed sleep", MaidaSufriendo)
MG_VINYETA(VINYETA_STOKINNEN_HUELE_TAZA, "A long nose over a steaming cup", StokinnenHueleTaza)
MG_VINYETA(VINYETA_PLATO_VACIO, "A plate come back untouched", PlatoVacio)
MG_VINYETA(VINYETA_HUEVOS_REVUELTOS, "Scrambled eggs in a black pan", HuevosRevueltos)
MG_VINYETA(VINYETA_SELLO_BURLON, "The mocking seal, grinning", SelloBurlon)
MG_VINYETA(VINYETA_DOS_ANILLOS, "Two rings of light, linked", DosAnillos)
MG_VINYETA(VINYETA_CAMPANA_TORRE, "The tower bell ringing at night", CampanaTorre)
MG_VINYETA(VINYETA_CUNA_VACIA, "An empty cradle in the moonlight, its charm above it", CunaVacia)
MG_VINYETA(VINYETA_PETALOS_AMARILLOS, "Yellow petals blown in at a window", PetalosAmarillos)
MG_VINYETA(VINYETA_CERRADURA, "A keyhole with light and whispers behind it", Cerradura)
MG_VINYETA(VINYETA_TAPON_CRISTAL, "A glass stopper in an open hand", TaponCristal)
MG_VINYETA(VINYETA_CARTA, "A letter in a slanting hand, under a violet seal", Carta)
MG_VINYETA(VINYETA_ESCUDO_FRANZ, "Franz's shield of light over Maida's bed", EscudoFranz)
MG_VINYETA(VINYETA_LIBRO_CURAS, "The red book of cures, open", LibroCuras)
MG_VINYETA(VINYETA_JARDINERO_HERMANAS, "The old gardener throws a ball of light for the two sisters", JardineroHermanas)
#undef MG_VINYETA

} // namespace
} // namespace art
