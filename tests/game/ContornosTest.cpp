// Pictures drawn as the outline of their ink: a mesh covers every texel a
// draw could see ink through, a draw takes a mesh only where it leaves at
// least kPixelsPerQuad pixels unshaded per piece past the first, and a play
// frame of curses and bonuses is the same with meshes as without, shading
// no more (and less where the rings have grown large).
#include "engine/core/Temporizador.h"
#include "engine/graphics/GestorSPMs.h"
#include "engine/graphics/Sistema2D.h"
#include "game/CatalogoJuego.h"
#include "game/play/Bonus.h"
#include "game/play/ContornoSprite.h"
#include "game/play/Maldicion.h"
#include "game/play/MenuJuego.h"
#include "game/play/RegistroNivel.h"
#include "game/play/herramientas/HerramientaBonuses.h"
#include "kit/game/JuegoPrueba.h"
#include "platform/RenderDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using contorno::CContornoSprite;
using contorno::kPixelsPerQuad;
using contorno::Malla;

// A picture of w x h texels in a larger texture (its texels round it empty
// but for bLindero's column just right of it), ink where f says.
struct Imagen {
    const char* nombre;
    int w, h;
    std::function<bool(float, float)> tinta; // centre-relative texel centre
    bool bVacia;
};

std::vector<uint32_t> Textura(const Imagen& im, int W, int H, int X, int Y)
{
    std::vector<uint32_t> t(static_cast<size_t>(W) * H, 0u);
    for (int j = 0; j < im.h; ++j)
        for (int i = 0; i < im.w; ++i)
            if (im.tinta(i + 0.5f - im.w / 2.0f, j + 0.5f - im.h / 2.0f))
                t[static_cast<size_t>(Y + j) * W + X + i] = 0x80FFFFFFu;
    return t;
}

const Imagen kImagenes[] = {
    {"ring", 108, 108, [](float x, float y) { const float r = std::hypot(x, y); return r > 46 && r < 53; }, false},
    {"disc", 96, 96, [](float x, float y) { return std::hypot(x, y) < 40; }, false},
    {"small dot", 14, 14, [](float x, float y) { return std::hypot(x, y) < 5; }, false},
    {"full", 40, 24, [](float, float) { return true; }, false},
    {"corner", 64, 64, [](float x, float y) { return x > 20 && y < -20; }, false},
    {"empty", 32, 32, [](float, float) { return false; }, true},
};

// How many of a mesh's triangles hold the point (s, t) strictly inside.
int TriangulosQueCubren(const Malla& m, float s, float t)
{
    auto lado = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    auto dentro = [&](const CSistema2D::PecaMalla& p, int a, int b, int c) {
        const float d1 = lado(p.s[a], p.t[a], p.s[b], p.t[b], s, t);
        const float d2 = lado(p.s[b], p.t[b], p.s[c], p.t[c], s, t);
        const float d3 = lado(p.s[c], p.t[c], p.s[a], p.t[a], s, t);
        return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
    };
    int n = 0;
    for (const CSistema2D::PecaMalla& p : m.peces) {
        n += dentro(p, 0, 1, 2);
        if (!(p.s[3] == p.s[2] && p.t[3] == p.t[2])) n += dentro(p, 2, 1, 3);
    }
    return n;
}

TEST(ContornoSprite, EveryMeshCoversTheInkOnceWithTheReachOfFiltering)
{
    for (const Imagen& im : kImagenes) {
        SCOPED_TRACE(im.nombre);
        const int W = 256, H = 128, X = 17, Y = 9;
        const std::vector<uint32_t> t = Textura(im, W, H, X, Y);
        CContornoSprite c;
        ASSERT_TRUE(c.Construye(t.data(), W, H, X, Y, im.w, im.h));
        EXPECT_EQ(c.Rectas().empty(), im.bVacia);
        ASSERT_EQ(c.Rectas().size(), c.Giradas().size());
        for (int turned = 0; turned < 2; ++turned)
            for (const Malla& m : turned ? c.Giradas() : c.Rectas()) {
                // Every point within a texel and a half of a texel with ink
                // (a filtered sample there reaches it, mirrored or not) lies
                // under a piece; and the pieces cover the area they claim.
                for (int j = 0; j < im.h; ++j)
                    for (int i = 0; i < im.w; ++i) {
                        if (!(t[static_cast<size_t>(Y + j) * W + X + i] >> 24)) continue;
                        for (float dy : {-1.5f, 0.5f, 2.5f})
                            for (float dx : {-1.5f, 0.5f, 2.5f}) {
                                const float x = std::clamp(i + dx, 0.0f, float(im.w)),
                                            y = std::clamp(j + dy, 0.0f, float(im.h));
                                ASSERT_TRUE(CContornoSprite::Cubre(m, im.w, im.h, x, y))
                                    << "pieces " << m.peces.size() << " turned " << turned << " at " << x << "," << y;
                            }
                    }
                int cubiertos = 0;
                for (int j = 0; j < im.h; ++j)
                    for (int i = 0; i < im.w; ++i) cubiertos += CContornoSprite::Cubre(m, im.w, im.h, i + 0.5f, j + 0.5f);
                EXPECT_NEAR(cubiertos, m.fArea * im.w * im.h, 0.5) << "pieces " << m.peces.size();
                // A blended draw shades each pixel once: no point lies under
                // two pieces (sampled four times a texel, off the texel and
                // half-texel lines where band pieces meet).
                for (int j = 0; j < 2 * im.h; ++j)
                    for (int i = 0; i < 2 * im.w; ++i) {
                        const float s = (i + 0.37f) / (2.0f * im.w), u = (j + 0.61f) / (2.0f * im.h);
                        ASSERT_LE(TriangulosQueCubren(m, s, u), 1)
                            << "pieces " << m.peces.size() << " turned " << turned << " at " << s << "," << u;
                    }
            }
    }
}

// The mesh chosen for a draw of so many pixels leaves at least
// kPixelsPerQuad of them unshaded per piece past the first, and none is
// chosen where none does; a turned draw of a picture with ink at its edge
// is drawn whole.
TEST(ContornoSprite, AMeshIsTakenOnlyWhereItPays)
{
    const int W = 256, H = 128;
    for (const Imagen& im : kImagenes) {
        SCOPED_TRACE(im.nombre);
        const std::vector<uint32_t> t = Textura(im, W, H, 0, 0);
        CContornoSprite c;
        ASSERT_TRUE(c.Construye(t.data(), W, H, 0, 0, im.w, im.h));
        for (float escala : {0.5f, 1.0f, 2.0f, 3.0f}) {
            const float P = im.w * im.h * escala * escala;
            for (int turned = 0; turned < 2; ++turned) {
                const Malla* m = c.MejorMalla(P, turned != 0);
                bool bPagaria = false; // some mesh would pay
                if (!(turned && c.TintaEnBorde()))
                    for (const Malla& k : turned ? c.Giradas() : c.Rectas())
                        bPagaria = bPagaria || (1.0f - k.fArea) * P > kPixelsPerQuad * float(k.peces.size() - 1);
                EXPECT_EQ(m != nullptr, bPagaria) << "scale " << escala << " turned " << turned;
                if (m) {
                    EXPECT_GE((1.0f - m->fArea) * P, kPixelsPerQuad * float(m->peces.size() - 1));
                }
            }
        }
    }
    // The ring grown three times over pays with more than one piece; the
    // full rectangle never pays.
    const std::vector<uint32_t> anillo = Textura(kImagenes[0], W, H, 0, 0);
    CContornoSprite c;
    ASSERT_TRUE(c.Construye(anillo.data(), W, H, 0, 0, 108, 108));
    ASSERT_NE(c.MejorMalla(108 * 108 * 9.0f, false), nullptr);
    EXPECT_GT(c.MejorMalla(108 * 108 * 9.0f, false)->peces.size(), 1u);
    EXPECT_LT(c.MejorMalla(108 * 108 * 9.0f, false)->fArea, 0.5f);
    const std::vector<uint32_t> lleno = Textura(kImagenes[3], W, H, 0, 0);
    ASSERT_TRUE(c.Construye(lleno.data(), W, H, 0, 0, 40, 24));
    EXPECT_EQ(c.MejorMalla(1e7f, false), nullptr);
    EXPECT_EQ(c.MejorMalla(1e7f, true), nullptr);
}

// Ink gathered in a disc is covered by a convex outline of a few pieces,
// which pays at the picture's own size where bands of runs would not: a
// disc's draw shades a sixth less, turned or not; a disc that reaches the
// middle of each side (as a glow does) a sixteenth less, unturned, and
// whole when turned, its edge carrying ink.
TEST(ContornoSprite, ADiscIsDrawnAsAConvexOutlineOfFewPieces)
{
    const int W = 256, H = 128;
    struct Caso {
        const char* nombre;
        int lado;
        float radio;
        float fCoste; // the most the mesh may cost, as a share of the quad
        bool bGirada; // whether a turned draw takes it too
    } casos[] = {{"disc", 96, 40.0f, 5.0f / 6.0f, true}, {"disc to the sides", 128, 64.0f, 15.0f / 16.0f, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        const Imagen im{k.nombre, k.lado, k.lado, [&](float x, float y) { return std::hypot(x, y) < k.radio; }, false};
        const std::vector<uint32_t> t = Textura(im, W, H, 0, 0);
        CContornoSprite c;
        ASSERT_TRUE(c.Construye(t.data(), W, H, 0, 0, im.w, im.h));
        const float P = float(im.w * im.h);
        for (int turned = 0; turned < 2; ++turned) {
            const Malla* m = c.MejorMalla(P, turned != 0);
            if (turned && !k.bGirada) {
                EXPECT_EQ(m, nullptr);
                continue;
            }
            ASSERT_NE(m, nullptr) << "turned " << turned;
            EXPECT_LE(m->peces.size(), 3u) << "turned " << turned;
            EXPECT_LT(m->fArea * P + kPixelsPerQuad * float(m->peces.size() - 1), P * k.fCoste)
                << "turned " << turned << " area " << m->fArea << " pieces " << m->peces.size();
        }
    }
}


// A ring's empty middle is left out too, turned or not: at its own size a
// halo's draw (a ring a tenth of its width thick, well in from the edge)
// shades under half its quad, and the middle is under no piece.
TEST(ContornoSprite, ARingLeavesItsMiddleOut)
{
    const int W = 256, H = 128;
    const Imagen halo{"halo", 96, 96, [](float x, float y) { const float r = std::hypot(x, y); return r > 37 && r < 44; },
                      false};
    const std::vector<uint32_t> t = Textura(halo, W, H, 0, 0);
    CContornoSprite c;
    ASSERT_TRUE(c.Construye(t.data(), W, H, 0, 0, halo.w, halo.h));
    const float P = float(halo.w * halo.h);
    for (int turned = 0; turned < 2; ++turned) {
        const Malla* m = c.MejorMalla(P, turned != 0);
        ASSERT_NE(m, nullptr) << "turned " << turned;
        EXPECT_LT(m->fArea, 0.5f) << "turned " << turned << " pieces " << m->peces.size();
        EXPECT_FALSE(CContornoSprite::Cubre(*m, halo.w, halo.h, 48.0f, 48.0f)) << "turned " << turned;
        EXPECT_FALSE(CContornoSprite::Cubre(*m, halo.w, halo.h, 48.0f + 28.0f, 48.0f)) << "turned " << turned;
    }
}

// A turned draw's pieces along the quad's edge may round a pixel there in or
// out: such a draw takes a mesh only where what the edge's pixels sample
// (the outer rows and columns and those just outside, mirrored or not) is
// at most two levels of alpha.
TEST(ContornoSprite, ATurnedDrawTakesAMeshOnlyWhereItsEdgeIsAlmostClear)
{
    constexpr int W = 128, H = 96, X = 20, Y = 16, w = 64, h = 48;
    struct Caso {
        const char* nombre;
        int dx, dy;     // a texel relative to the rectangle's corner
        uint32_t alfa;  // given this alpha
        bool bBorde;
    } casos[] = {
        {"nothing near the edge", -1, -1, 0, false},
        {"ink two texels in", 2, 20, 255, false},
        {"faint ink on the left column", 0, 20, 2, false},
        {"ink on the left column", 0, 20, 3, true},
        {"ink on the right column", w - 1, 20, 3, true},
        {"ink just right of the rectangle", w, 20, 3, true},
        {"ink just left of the rectangle", -1, 20, 3, true},
        {"ink just below the rectangle", 30, h, 200, true},
        {"faint ink just above the rectangle", 30, -1, 2, false},
        {"ink two texels out", w + 1, 20, 255, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<uint32_t> t(static_cast<size_t>(W) * H, 0u);
        // A disc of ink in the middle, well clear of the edge.
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (std::hypot(i + 0.5f - w / 2.0f, j + 0.5f - h / 2.0f) < 16.0f)
                    t[static_cast<size_t>(Y + j) * W + X + i] = 0xFFFFFFFFu;
        if (c.alfa) t[static_cast<size_t>(Y + c.dy) * W + X + c.dx] = (c.alfa << 24) | 0xFFFFFFu;
        CContornoSprite k;
        ASSERT_TRUE(k.Construye(t.data(), W, H, X, Y, w, h));
        EXPECT_EQ(k.TintaEnBorde(), c.bBorde);
        // The disc leaves most of a large draw unshaded: a turned draw takes
        // a mesh unless the edge forbids it.
        EXPECT_EQ(k.MejorMalla(w * h * 9.0f, true) == nullptr, c.bBorde);
        EXPECT_NE(k.MejorMalla(w * h * 9.0f, false), nullptr);
    }
}

// ---- A play frame ----

class Contornos : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_pJuego = new kit::CJuegoPrueba("contornos"); }
    static void TearDownTestSuite()
    {
        delete s_pJuego;
        s_pJuego = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_pJuego && s_pJuego->Iniciado()); }
    void TearDown() override { contorno::Activa(true); }
    static kit::CJuegoPrueba* s_pJuego;
};
kit::CJuegoPrueba* Contornos::s_pJuego = nullptr;

struct Fotograma {
    std::vector<uint8_t> rgba;
    uint64_t relleno = 0;
};

// Curses of every kind and bonuses of every kind over the field, stepped
// into their states (kind 3's rings grown), then one frame drawn with
// meshes and one without.
struct Escena {
    RegistroNivel nivel;
    CMenuJuego juego;
    CHerramientaBonuses bonus;
    std::vector<std::unique_ptr<CMaldicion>> maldiciones;

    Escena(int iCopias, int iPasos)
    {
        ReiniciaAleatorio(1234);
        bonus.Carga(&juego, &nivel);
        bonus.CargaRecursos();
        CSPM* p = g_pGestorSPMs->GetSPM(juego::paquete::MINI_ATAQUES);
        for (int k = 0; k < iCopias; ++k)
            for (int t = 1; t <= 11; ++t) {
                auto m = std::make_unique<CMaldicion>();
                const float x = 120.0f + 70.0f * float(t) + 13.0f * float(k), y = 150.0f + 120.0f * float(k);
                if (m->Inicia(t, true, x, y, 0.3f * float(t), 512.0f, 384.0f, p)) maldiciones.push_back(std::move(m));
            }
        for (int t = 0; t < 9; ++t) bonus.CreaBonus(t, 150.0f + 85.0f * float(t), 650.0f - 40.0f * float(t % 3));
        for (auto& m : maldiciones) m->MarcaEnUso();
        g_pSistema2D->CarregaBitmapsEnUs();
        for (int i = 0; i < iPasos; ++i) {
            for (auto& m : maldiciones) m->Actualiza(-500.0f, -500.0f);
            bonus.Actualiza(-500.0f, -500.0f, false);
        }
    }
    ~Escena()
    {
        for (auto& m : maldiciones) m->Libera();
        bonus.Libera();
    }
    int Anillos() const
    {
        int n = 0;
        for (const auto& m : maldiciones) n += m->Estado() == MALDICION_ANILLOS;
        return n;
    }
    Fotograma Dibuja(bool bMallas)
    {
        contorno::Activa(bMallas);
        // Kind 3 trembles with random numbers as it is drawn.
        ReiniciaAleatorio(77);
        plat::FlushQuads();
        plat::SetRenderTarget(nullptr);
        plat::ClearTarget(true, 0xFF2A4D6Bu, false, 1.0f);
        plat::CountFill(true);
        const uint64_t antes = plat::FilledPixelCount();
        for (auto& m : maldiciones) m->Dibuja(nullptr);
        bonus.Dibuja(nullptr, 0.0f);
        Fotograma f;
        plat::ReadFrame(&f.rgba);
        f.relleno = plat::FilledPixelCount() - antes;
        plat::CountFill(false);
        contorno::Activa(true);
        return f;
    }
};

// How many pixels of two frames differ at all, and by more than two levels.
std::pair<int, int> Diferencias(const Fotograma& a, const Fotograma& b)
{
    int n = 0, mucho = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        n += d > 0;
        mucho += d > 2;
    }
    return {n, mucho};
}

TEST_F(Contornos, APlayFrameLooksTheSameAndShadesNoMore)
{
    struct Caso {
        const char* nombre;
        int iCopias, iPasos;
        bool bAnillos; // kind 3 sends its rings: meshes must shade less
    } casos[] = {
        {"appearing", 2, 10, false},
        {"flying", 3, 60, false},
        {"the rings grown", 3, 230, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escena e(c.iCopias, c.iPasos);
        ASSERT_FALSE(e.maldiciones.empty());
        if (c.bAnillos) {
            ASSERT_GT(e.Anillos(), 0);
        }
        const Fotograma con = e.Dibuja(true), sin = e.Dibuja(false);
        ASSERT_EQ(con.rgba.size(), size_t(1024 * 768 * 4));
        ASSERT_EQ(sin.rgba.size(), con.rgba.size());
        // Each piece's pixels take their texture coordinates from the
        // piece's own corners: a filtered sample may round a level the
        // other way, never more, and on few pixels.
        const auto [n, mucho] = Diferencias(con, sin);
        EXPECT_EQ(mucho, 0);
        EXPECT_LT(n, 1024 * 768 / 2000);
        EXPECT_LE(con.relleno, sin.relleno);
        if (c.bAnillos) {
            EXPECT_LT(con.relleno, sin.relleno) << con.relleno << " of " << sin.relleno;
        }
    }
}

} // namespace
