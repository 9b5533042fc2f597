// Drawing checked on pixels read back from the back buffer.
#include "Ajudes.h"

#include "platform/RenderDevice.h"
#include "platform/Window.h"

#include <algorithm>
#include <cmath>
#include <png.h>

namespace {

int Mescla(double font, double desti, double alfa) { return static_cast<int>(std::lround(font * alfa + desti * (1 - alfa))); }

} // namespace

// The six blend flags (and the default) over a known background, with a
// half-transparent draw so that the blend factors show.
TEST_F(ProvaGrafics, BlendFlagsOverBackground)
{
    EscriuPNGPla("pla.png", 8, 8, 200, 100, 50, 255);
    Sprite* s = SpriteEnUs("pla.png");
    ASSERT_NE(s, nullptr);
    const ColorRGB magenta(255, 0, 255);
    const int B[3] = {20, 140, 60}; // background
    const double a = 128.0 / 255.0;
    const double grey = (200 + 100 + 50) / 3.0;
    struct Cas {
        const char* nom;
        int flags;
        const ColorRGB* color;
        int r, g, b;
    } casos[] = {
        {"normal", 0, nullptr, Mescla(200, B[0], a), Mescla(100, B[1], a), Mescla(50, B[2], a)},
        {"additive", SPRITE_ADDITIU, nullptr, std::min(255, static_cast<int>(std::lround(200 * a)) + B[0]),
         std::min(255, static_cast<int>(std::lround(100 * a)) + B[1]), static_cast<int>(std::lround(50 * a)) + B[2]},
        {"complement", SPRITE_COMPLEMENT, nullptr, Mescla(55, B[0], a), Mescla(155, B[1], a), Mescla(205, B[2], a)},
        {"greyscale", SPRITE_GRIS, nullptr, Mescla(grey, B[0], a), Mescla(grey, B[1], a), Mescla(grey, B[2], a)},
        {"minimum", SPRITE_MINIM, nullptr, 20, 100, 50},
        {"maximum", SPRITE_MAXIM, nullptr, 200, 140, 60},
        {"maximum wins over minimum", SPRITE_MAXIM | SPRITE_MINIM, nullptr, 200, 140, 60},
        {"flat colour", SPRITE_COLOR_PLA, &magenta, Mescla(255, B[0], a), Mescla(0, B[1], a), Mescla(255, B[2], a)},
        {"flat colour without a colour draws nothing", SPRITE_COLOR_PLA, nullptr, B[0], B[1], B[2]},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        Fons(B[0], B[1], B[2]);
        m_pSis->DibuixaSpriteEX2(nullptr, s, c.flags, c.color, 100, 100, false, 128, 0, 1, 1);
        LlegeixPantalla();
        EXPECT_RGB(At(103, 103), c.r, c.g, c.b);
        EXPECT_RGB(At(99, 103), B[0], B[1], B[2]);
    }
    m_pSis->AlliberaSprite(s, true);
}

// Greyscale is a real grey: white stays white, black stays black.
TEST_F(ProvaGrafics, GreyscaleKeepsLightLight)
{
    EscriuPNGPla("blanc.png", 4, 4, 255, 255, 255, 255);
    EscriuPNGPla("color.png", 4, 4, 30, 60, 90, 255);
    Sprite* blanc = SpriteEnUs("blanc.png");
    Sprite* color = SpriteEnUs("color.png");
    Fons(0, 0, 0);
    m_pSis->DibuixaSpriteEX2(nullptr, blanc, SPRITE_GRIS, nullptr, 10, 10, false, 255, 0, 1, 1);
    m_pSis->DibuixaSpriteEX2(nullptr, color, SPRITE_GRIS, nullptr, 20, 10, false, 255, 0, 1, 1);
    LlegeixPantalla();
    EXPECT_RGB(At(11, 11), 255, 255, 255);
    EXPECT_RGB(At(21, 11), 60, 60, 60);
}

// Texture times corner colour; alpha = corner alpha x draw alpha.
TEST_F(ProvaGrafics, CornerColoursModulateTheTexture)
{
    EscriuPNGPla("pla.png", 8, 8, 200, 100, 50, 255);
    Sprite* s = SpriteEnUs("pla.png");
    Fons(0, 0, 0);
    m_pSis->PosaColorSprite(s, ColorARGB(255, 128, 255, 0));
    m_pSis->DibuixaSprite(s, 0, 0);
    // Corner alpha 255 and draw alpha 128 over black, corner alpha 128 and
    // draw alpha 255 over white.
    m_pSis->PosaColorSprite(s, ColorARGB(255, 255, 255, 255));
    m_pSis->DibuixaSpriteEX(nullptr, s, 20, 0, false, 128, 0, 1, 1);
    m_pSis->PosaColorSprite(s, ColorARGB(128, 255, 255, 255));
    m_pSis->DibuixaQuadre(nullptr, 50, 0, 8, 8, CSistema2D::FesColorARGB(255, 255, 255, 255), true);
    m_pSis->DibuixaSprite(s, 50, 0);
    LlegeixPantalla();
    EXPECT_RGB(At(2, 2), 200 * 128 / 255.0, 100, 0);
    EXPECT_RGB(At(22, 2), Mescla(200, 0, 128 / 255.0), Mescla(100, 0, 128 / 255.0), Mescla(50, 0, 128 / 255.0));
    EXPECT_RGB(At(52, 2), Mescla(200, 255, 128 / 255.0), Mescla(100, 255, 128 / 255.0), Mescla(50, 255, 128 / 255.0));
    ColorARGB c;
    m_pSis->LlegeixColorCantonada(s, CANTONADA_DRETA_DALT, &c);
    EXPECT_EQ(c.a, 128);
}

// Pixel centres: a quad at integer coordinates covers exactly its pixels,
// and each pixel shows one texel, sharp even with linear filtering.
TEST_F(ProvaGrafics, TexelsLandOnPixelsExactly)
{
    // 4x2 image: a row of greys 0, 80, 160, 240, then the same reversed.
    std::vector<uint8_t> bytes;
    for (int v : {0, 80, 160, 240, 240, 160, 80, 0}) bytes.insert(bytes.end(), {uint8_t(v), uint8_t(v), uint8_t(v), 255});
    EscriuPNG("rampa.png", 4, 2, PNG_COLOR_TYPE_RGBA, 8, bytes);
    Sprite* s = SpriteEnUs("rampa.png");
    for (bool bLineal : {true, false}) {
        SCOPED_TRACE(bLineal ? "linear" : "point");
        m_pSis->PosaFiltratLineal(bLineal);
        Fons(255, 0, 0);
        m_pSis->DibuixaSprite(s, 300, 200);
        LlegeixPantalla();
        for (int x = 0; x < 4; ++x) {
            int v = x * 80;
            EXPECT_RGB(At(300 + x, 200), v, v, v);
            EXPECT_RGB(At(300 + x, 201), 240 - v, 240 - v, 240 - v);
        }
        EXPECT_RGB(At(299, 200), 255, 0, 0);
        EXPECT_RGB(At(304, 200), 255, 0, 0);
        EXPECT_RGB(At(300, 199), 255, 0, 0);
        EXPECT_RGB(At(300, 202), 255, 0, 0);
    }
}

// Filtered linearly, a picture drawn at one texel a pixel with its texels on
// the pixels' centres shows its texels exactly (it is drawn by nearest texel,
// the cheaper way, and still blended); half a pixel off, each pixel blends
// two neighbours.
TEST_F(ProvaGrafics, OnlyQuadsOnTexelCentresLeaveFilteringOut)
{
    // 4x1: black, white, black, then white at half alpha.
    std::vector<uint8_t> bytes = {0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 128};
    EscriuPNG("vores.png", 4, 1, PNG_COLOR_TYPE_RGBA, 8, bytes);
    Sprite* s = SpriteEnUs("vores.png");
    m_pSis->PosaFiltratLineal(true);
    struct Cas {
        const char* szNom;
        float x;
        bool bMirall;
        int aEsperat[4]; // red of pixels 200 to 203, drawn over blue
    };
    const Cas aCasos[] = {
        {"on centres", 200.0f, false, {0, 255, 0, 128}},
        {"mirrored on centres", 204.0f, true, {128, 0, 255, 0}},
    };
    for (const Cas& c : aCasos) {
        SCOPED_TRACE(c.szNom);
        Fons(0, 0, 255);
        m_pSis->DibuixaSpriteEX(nullptr, s, c.x, 100, c.bMirall, 255, 0, 1, 1);
        LlegeixPantalla();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(At(200 + i, 100).r, c.aEsperat[i], 2) << i;
        // The half-alpha texel is still blended over the blue.
        const int xMig = c.bMirall ? 200 : 203;
        EXPECT_NEAR(At(xMig, 100).g, 128, 2);
        EXPECT_NEAR(At(xMig, 100).b, 255, 1);
    }
    // Half a pixel right: the pixels between the first texels take half of each.
    Fons(0, 0, 255);
    m_pSis->DibuixaSpriteEX(nullptr, s, 200.5f, 100, false, 255, 0, 1, 1);
    LlegeixPantalla();
    EXPECT_NEAR(At(201, 100).r, 128, 3);
    EXPECT_NEAR(At(202, 100).r, 128, 3);
}

// A picture white all over (the veils and fades) is drawn as the colour of
// its corners, blended as before; once other texels are written into it,
// they show again.
TEST_F(ProvaGrafics, PlainWhitePicturesAreDrawnAsTheirColour)
{
    EscriuPNGPla("blanc.png", 8, 8, 255, 255, 255, 255);
    Sprite* s = SpriteEnUs("blanc.png");
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 4; ++i) m_pSis->PosaColorCantonada(s, i, ColorARGB(255, 40, 90, 200));
    Fons(0, 0, 0);
    m_pSis->DibuixaSpriteEX(nullptr, s, 100, 100, false, 255, 0, 20, 20);
    m_pSis->DibuixaSpriteEX(nullptr, s, 400, 100, false, 128, 0, 20, 20);
    LlegeixPantalla();
    EXPECT_RGB(At(100, 100), 40, 90, 200);
    EXPECT_RGB(At(259, 259), 40, 90, 200);
    EXPECT_RGB(At(260, 260), 0, 0, 0);
    EXPECT_RGB(At(480, 180), 20, 45, 100);
    // A red row written over its top: the picture is sampled again.
    const std::vector<uint32_t> vermell(8, 0xFFFF0000u);
    ASSERT_TRUE(plat::UploadTexels(s->m_pBitmap->m_pTextura, vermell.data(), 0, 8, 1, 8));
    Fons(0, 0, 0);
    m_pSis->PosaFiltratLineal(false);
    m_pSis->DibuixaSpriteEX(nullptr, s, 100, 100, false, 255, 0, 20, 20);
    LlegeixPantalla();
    EXPECT_RGB(At(110, 110), 40, 0, 0);
    EXPECT_RGB(At(110, 130), 40, 90, 200);
    m_pSis->PosaFiltratLineal(true);
}

// Scaled up, point filtering keeps blocks and linear filtering blends them.
// The half-texel offset puts the first texel's centre on the left edge, so
// at scale 8 the second texel starts 4 pixels in and, the texture's edge
// clamping, still shows 12 pixels in.
TEST_F(ProvaGrafics, FilteringSwitches)
{
    std::vector<uint8_t> bytes = {0, 0, 0, 255, 255, 255, 255, 255};
    EscriuPNG("dos.png", 2, 1, PNG_COLOR_TYPE_RGBA, 8, bytes);
    Sprite* s = SpriteEnUs("dos.png");
    m_pSis->PosaFiltratLineal(false);
    EXPECT_FALSE(m_pSis->FiltratLineal());
    Fons(0, 0, 255);
    m_pSis->DibuixaSpriteEX(nullptr, s, 100, 100, false, 255, 0, 8, 8);
    LlegeixPantalla();
    EXPECT_RGB(At(103, 104), 0, 0, 0);
    EXPECT_RGB(At(104, 104), 255, 255, 255);
    EXPECT_RGB(At(111, 104), 255, 255, 255);
    EXPECT_RGB(At(112, 104), 255, 255, 255);
    m_pSis->PosaFiltratLineal(true);
    m_pSis->DibuixaSpriteEX(nullptr, s, 100, 100, false, 255, 0, 8, 8);
    LlegeixPantalla();
    EXPECT_RGB(At(100, 104), 0, 0, 0);
    EXPECT_RGB(At(103, 104), 96, 96, 96); // 3/8 of the way to the next texel
    EXPECT_RGB(At(108, 104), 255, 255, 255);
    EXPECT_RGB(At(115, 104), 255, 255, 255); // beyond the last texel's centre, never the first one again
}

// Mirroring with hotspot (10, 0) and width 40 at x = 100 spans 70 to 110 and
// shows the texels in reverse, still sharp.
TEST_F(ProvaGrafics, MirroredSpriteSpansAndSamples)
{
    std::vector<uint8_t> bytes;
    for (int x = 0; x < 40; ++x) bytes.insert(bytes.end(), {uint8_t(x * 6), 0, 0, 255});
    EscriuPNG("rampa40.png", 40, 1, PNG_COLOR_TYPE_RGBA, 8, bytes);
    Sprite* s = SpriteEnUs("rampa40.png");
    m_pSis->PosaHotspot(s, 10, 0);
    Fons(0, 0, 255);
    m_pSis->DibuixaSpriteEX(nullptr, s, 100, 300, true, 255, 0, 1, 1);
    LlegeixPantalla();
    EXPECT_RGB(At(69, 300), 0, 0, 255);
    EXPECT_RGB(At(110, 300), 0, 0, 255);
    EXPECT_RGB(At(70, 300), 39 * 6, 0, 0);
    EXPECT_RGB(At(109, 300), 0, 0, 0);
    EXPECT_RGB(At(90, 300), 19 * 6, 0, 0);
}

// Corners are placed about the hotspot, scaled, then turned.
TEST_F(ProvaGrafics, ScaleAndRotationPlaceTheCorners)
{
    EscriuPNGPla("rect.png", 20, 10, 255, 255, 255, 255);
    Sprite* s = SpriteEnUs("rect.png");
    Fons(0, 0, 0);
    m_pSis->DibuixaSpriteEX(nullptr, s, 100, 100, false, 255, static_cast<float>(M_PI / 2), 1, 1);
    m_pSis->PosaHotspot(s, 10, 5);
    m_pSis->DibuixaSpriteEX(nullptr, s, 400, 400, false, 255, 0, 2, 3);
    LlegeixPantalla();
    // Turned a quarter about (0, 0): x from 90 to 100, y from 100 to 120.
    EXPECT_RGB(At(95, 110), 255, 255, 255);
    EXPECT_RGB(At(105, 110), 0, 0, 0);
    EXPECT_RGB(At(95, 95), 0, 0, 0);
    // Scaled 2 x 3 about its centre: 380..420 by 385..415.
    EXPECT_RGB(At(380, 385), 255, 255, 255);
    EXPECT_RGB(At(418, 412), 255, 255, 255); // beyond, linear filtering reaches the padding
    EXPECT_RGB(At(379, 400), 0, 0, 0);
    EXPECT_RGB(At(420, 400), 0, 0, 0);
    EXPECT_RGB(At(400, 384), 0, 0, 0);
    EXPECT_RGB(At(400, 415), 0, 0, 0);
}

// Texture addressing clamps at the texture's edge: a rectangle twice the
// image's width shows the image, then its last column, never the first one
// again. An atlas's sprites may touch its edges and need no padding there.
TEST_F(ProvaGrafics, TextureCoordinatesClampAtTheEdge)
{
    std::vector<uint8_t> bytes;
    for (int v : {10, 90, 170, 250}) bytes.insert(bytes.end(), {uint8_t(v), 0, 0, 255});
    EscriuPNG("banda.png", 4, 1, PNG_COLOR_TYPE_RGBA, 8, bytes);
    Sprite* s = m_pSis->CreaSpriteFitxer("banda.png", 0, 0, 8, 1, 0, 0, true, false);
    m_pSis->MarcaSpriteEnUs(s);
    Fons(0, 0, 0);
    m_pSis->DibuixaSprite(s, 10, 10);
    LlegeixPantalla();
    for (int x = 0; x < 8; ++x) {
        SCOPED_TRACE(x);
        EXPECT_RGB(At(10 + x, 10), std::min(x, 3) * 80 + 10, 0, 0);
    }
}

// Unmarked sprites, and sprites whose bitmap has no texture, draw nothing.
TEST_F(ProvaGrafics, OnlySpritesInUseWithATextureDraw)
{
    EscriuPNGPla("pla.png", 8, 8, 255, 255, 255, 255);
    Sprite* s = m_pSis->CreaSpriteFitxer("pla.png", -1, -1, -1, -1, 0, 0, false, false);
    Fons(0, 0, 0);
    m_pSis->DibuixaSprite(s, 10, 10); // not in use, no texture
    m_pSis->MarcaSpriteEnUs(s);
    m_pSis->DibuixaSprite(s, 30, 10); // in use, no texture yet
    m_pSis->CarregaBitmapsEnUs();
    m_pSis->DibuixaSprite(s, 50, 10);
    m_pSis->DesmarcaSpriteEnUs(s);
    m_pSis->DibuixaSprite(s, 70, 10); // texture, not in use
    const ColorRGB gris(128, 128, 128);
    for (int f = 0; f < 0x40; ++f) m_pSis->DibuixaSpriteEX2(nullptr, s, f, &gris, 90, 10, false, 255, 0, 1, 1);
    LlegeixPantalla();
    EXPECT_RGB(At(12, 12), 0, 0, 0);
    EXPECT_RGB(At(32, 12), 0, 0, 0);
    EXPECT_RGB(At(52, 12), 255, 255, 255);
    EXPECT_RGB(At(72, 12), 0, 0, 0);
    EXPECT_RGB(At(92, 12), 0, 0, 0); // no blend flag draws an unmarked sprite
    EXPECT_FALSE(m_pSis->PotDibuixar(nullptr, 0, nullptr));
}

// Render targets: new ones are transparent, drawing into them is y-down like
// the screen, and drawing them shows that content the right way up.
TEST_F(ProvaGrafics, RenderTargetsKeepTheFieldOrientation)
{
    EscriuPNGPla("vermell.png", 4, 4, 255, 0, 0, 255);
    EscriuPNGPla("verd.png", 4, 4, 0, 255, 0, 255);
    Sprite* vermell = SpriteEnUs("vermell.png");
    Sprite* verd = SpriteEnUs("verd.png");
    for (bool bProfunditat : {false, true}) {
        SCOPED_TRACE(bProfunditat ? "with depth" : "without depth");
        Sprite* desti = m_pSis->CreaSpriteDestino(bProfunditat, 64, 64, 0, 0, true);
        ASSERT_NE(desti, nullptr);
        ASSERT_NE(desti->m_pBitmap->m_pTextura, nullptr);
        EXPECT_EQ(plat::TextureHasDepth(desti->m_pBitmap->m_pTextura), bProfunditat);
        std::vector<uint32_t> texels;
        ASSERT_TRUE(plat::ReadTexels(desti->m_pBitmap->m_pTextura, &texels));
        EXPECT_EQ(texels[0], 0u);
        EXPECT_EQ(texels[64 * 64 - 1], 0u);
        m_pSis->DibuixaSpriteEX(desti, vermell, 0, 0, false, 255, 0, 1, 1);
        m_pSis->DibuixaSpriteEX(desti, verd, 0, 60, false, 255, 0, 1, 1);
        Fons(0, 0, 255);
        m_pSis->DibuixaSprite(desti, 200, 200);
        LlegeixPantalla();
        EXPECT_RGB(At(201, 201), 255, 0, 0);
        EXPECT_RGB(At(201, 261), 0, 255, 0);
        EXPECT_RGB(At(230, 230), 0, 0, 255); // transparent in between
        ASSERT_TRUE(plat::ReadTexels(desti->m_pBitmap->m_pTextura, &texels));
        EXPECT_EQ(texels[0], 0xFFFF0000u);        // row 0 is the top
        EXPECT_EQ(texels[61 * 64 + 1], 0xFF00FF00u);
        // Filling clears the whole target.
        m_pSis->OmpleTextura(desti->m_pBitmap, CSistema2D::FesColorARGB(1, 2, 3, 4));
        ASSERT_TRUE(plat::ReadTexels(desti->m_pBitmap->m_pTextura, &texels));
        EXPECT_EQ(texels[0], 0x04010203u);
        m_pSis->Omple(desti, 255, 9, 8, 7);
        ASSERT_TRUE(plat::ReadTexels(desti->m_pBitmap->m_pTextura, &texels));
        EXPECT_EQ(texels[64 * 64 - 1], 0xFF090807u);
        m_pSis->AlliberaSprite(desti, true);
    }
}

// Plain rectangles: solid or outlined, onto the screen or a target; never
// onto the screen in place of a target that has no texture.
TEST_F(ProvaGrafics, PlainRectangles)
{
    Fons(0, 0, 0);
    m_pSis->DibuixaQuadre(nullptr, 10, 10, 20, 20, CSistema2D::FesColorARGB(255, 255, 0, 255), true);
    m_pSis->DibuixaQuadre(nullptr, 100, 10, 20, 20, CSistema2D::FesColorARGB(0, 255, 255, 255), false);
    m_pSis->DibuixaQuadre(nullptr, 200, 10, 20, 20, CSistema2D::FesColorARGB(255, 255, 255, 128), true);
    Sprite* sense = m_pSis->CreaSpriteDestino(false, 32, 32, 0, 0, false);
    m_pSis->DibuixaQuadre(sense, 300, 10, 20, 20, CSistema2D::FesColorARGB(255, 0, 0, 255), true);
    m_pSis->DesmarcaSpriteEnUs(sense);
    m_pSis->DibuixaQuadre(sense, 300, 10, 20, 20, CSistema2D::FesColorARGB(255, 0, 0, 255), true);
    Sprite* amb = m_pSis->CreaSpriteDestino(false, 32, 32, 0, 0, true);
    m_pSis->DibuixaQuadre(amb, 4, 4, 8, 8, CSistema2D::FesColorARGB(0, 0, 255, 255), true);
    LlegeixPantalla();
    EXPECT_RGB(At(10, 10), 255, 255, 0);
    EXPECT_RGB(At(29, 29), 255, 255, 0);
    EXPECT_RGB(At(30, 30), 0, 0, 0);
    EXPECT_RGB(At(105, 15), 0, 0, 0); // the triangles' edges only
    EXPECT_RGB(At(100, 20), 0, 255, 255);
    EXPECT_RGB(At(210, 20), 128, 128, 128);
    EXPECT_RGB(At(310, 20), 0, 0, 0);
    EXPECT_RGB(At(6, 6), 0, 0, 0); // the target's rectangle is not on screen
    std::vector<uint32_t> texels;
    ASSERT_TRUE(plat::ReadTexels(amb->m_pBitmap->m_pTextura, &texels));
    EXPECT_EQ(texels[5 * 32 + 5], 0xFF0000FFu);
    EXPECT_EQ(texels[0], 0u);
    // Drawing sprites afterwards uses the sprite states again.
    EXPECT_EQ(m_pSis->FlagsActuals(), 0);
    m_pSis->AlliberaSprite(sense, true);
    m_pSis->AlliberaSprite(amb, true);
}

// Depth: with the three-dimensional flags the z test and writes follow the
// flag word.
TEST_F(ProvaGrafics, DepthTestAndWriteFollowTheFlags)
{
    EscriuPNGPla("pla.png", 4, 4, 255, 255, 255, 255);
    Sprite* s = SpriteEnUs("pla.png");
    struct Cas {
        int flags;
        bool bSegonDibuixat;
    } casos[] = {
        {ESTAT_3D | ESTAT_Z_MENOR | ESTAT_Z_ESCRIU, false}, // the first quad wrote z 0: 0 < 0 fails
        {ESTAT_3D | ESTAT_Z_MENOR, true},                   // nothing written
        {ESTAT_3D | ESTAT_Z_ESCRIU, true},                  // ALWAYS passes
        {ESTAT_Z_MENOR | ESTAT_Z_ESCRIU, true},             // no test without 3D
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.flags);
        Fons(0, 0, 0);
        m_pSis->Flipa(true); // depth back to 1
        Fons(0, 0, 0);
        plat::QuadVertex v[4] = {
            {10, 20, 0, 1, 0xFFFF0000u, 0, 0},
            {10, 10, 0, 1, 0xFFFF0000u, 0, 0},
            {20, 20, 0, 1, 0xFFFF0000u, 0, 0},
            {20, 10, 0, 1, 0xFFFF0000u, 0, 0},
        };
        m_pSis->AplicaEstats(c.flags, true);
        plat::SetTexture(s->m_pBitmap->m_pTextura);
        plat::DrawQuad(v);
        for (plat::QuadVertex& q : v) q.colour = 0xFF00FF00u;
        plat::DrawQuad(v);
        LlegeixPantalla();
        if (c.bSegonDibuixat)
            EXPECT_RGB(At(15, 15), 0, 255, 0);
        else
            EXPECT_RGB(At(15, 15), 255, 0, 0);
    }
}

// Applying the same flag word twice reaches the device once; forcing it
// applies it again.
TEST_F(ProvaGrafics, SameFlagWordIsAppliedOnce)
{
    m_pSis->AplicaEstats(ESTAT_ADDITIU, false);
    int n = m_pSis->NumEstatsAplicats();
    m_pSis->AplicaEstats(ESTAT_ADDITIU, false);
    EXPECT_EQ(m_pSis->NumEstatsAplicats(), n);
    m_pSis->AplicaEstats(ESTAT_ADDITIU, true);
    EXPECT_EQ(m_pSis->NumEstatsAplicats(), n + 1);
    m_pSis->PosaEstats(false, false, false, true, false, false, false);
    EXPECT_EQ(m_pSis->NumEstatsAplicats(), n + 1);
    EXPECT_EQ(m_pSis->FlagsActuals(), 0x08);
}

// Many sprites with the same texture and flags cost one draw call.
TEST_F(ProvaGrafics, SpritesSharingStateAreBatched)
{
    EscriuPNGPla("pla.png", 4, 4, 255, 255, 255, 255);
    EscriuPNGPla("altre.png", 4, 4, 255, 0, 0, 255);
    Sprite* s = SpriteEnUs("pla.png");
    Sprite* t = SpriteEnUs("altre.png");
    Fons(0, 0, 0);
    plat::FlushQuads();
    uint64_t abans = plat::DrawCallCount();
    for (int i = 0; i < 500; ++i) m_pSis->DibuixaSprite(s, float(i % 100) * 8, float(i / 100) * 8);
    plat::FlushQuads();
    EXPECT_EQ(plat::DrawCallCount() - abans, 1u);
    abans = plat::DrawCallCount();
    for (int i = 0; i < 10; ++i) m_pSis->DibuixaSprite(i % 2 ? s : t, float(i) * 8, 100);
    plat::FlushQuads();
    EXPECT_EQ(plat::DrawCallCount() - abans, 10u);
    LlegeixPantalla();
    EXPECT_RGB(At(1, 101), 255, 0, 0);
    EXPECT_RGB(At(9, 101), 255, 255, 255);
}

// Pictures known to be opaque are drawn without blending (linearly
// filtered; see also TexelsLandOnPixelsExactly for both filters); whatever
// may let the background through must still blend with it: a translucent
// texel, a draw alpha below 255, a sampled part outside the opaque rows, a
// render target drawn into. Coordinates past the texture's edges clamp to
// its outer texels, opaque here.
TEST_F(ProvaGrafics, OnlyWhatIsOpaqueHidesTheBackground)
{
    EscriuPNGPla("opac.png", 8, 8, 200, 100, 50, 255);
    EscriuPNGPla("translucid.png", 8, 8, 200, 100, 50, 128);
    // Top four rows opaque, the bottom four transparent.
    std::vector<uint8_t> bytes;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) bytes.insert(bytes.end(), {200, 100, 50, uint8_t(y < 4 ? 255 : 0)});
    EscriuPNG("mig.png", 8, 8, PNG_COLOR_TYPE_RGBA, 8, bytes);
    Sprite* opac = SpriteEnUs("opac.png");
    Sprite* translucid = SpriteEnUs("translucid.png");
    Sprite* mig = SpriteEnUs("mig.png");
    Sprite* part = m_pSis->CopiaSprite(mig);
    ASSERT_NE(part, nullptr);
    // The same picture as a sprite four times its width: coordinates clamp.
    Sprite* ample = m_pSis->CreaSpriteFitxer("opac.png", 0, 0, 32, 8, 0, 0, true, false);
    m_pSis->MarcaSpriteEnUs(ample);
    const int B[3] = {20, 140, 60};
    const double a = 128.0 / 255.0;
    struct Cas {
        const char* nom;
        Sprite* s;
        int alfa;
        int x, y;      // a pixel of the draw at 100, 100
        bool bOpac;    // the picture's colour there, else blended with the background
        double fAlfa;  // the blend's alpha
    } casos[] = {
        {"opaque picture", opac, 255, 103, 103, true, 1.0},
        {"opaque picture at half alpha", opac, 128, 103, 103, false, a},
        {"translucent picture", translucid, 255, 103, 103, false, a},
        {"opaque rows of a half-transparent picture", mig, 255, 103, 101, true, 1.0},
        {"transparent rows of a half-transparent picture", mig, 255, 103, 106, false, 0.0},
        {"opaque picture clamped", ample, 255, 120, 103, true, 1.0},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        Fons(B[0], B[1], B[2]);
        m_pSis->DibuixaSpriteEX(nullptr, c.s, 100, 100, false, c.alfa, 0, 1, 1);
        LlegeixPantalla();
        const double f = c.bOpac ? 1.0 : c.fAlfa;
        EXPECT_RGB(At(c.x, c.y), Mescla(200, B[0], f), Mescla(100, B[1], f), Mescla(50, B[2], f));
        EXPECT_RGB(At(99, 103), B[0], B[1], B[2]);
    }
    // A capture of the screen is opaque; drawn into at half alpha, it lets
    // the background through where that draw went.
    Sprite* captura = m_pSis->CreaSpriteDestino(false, 1024, 768, 0, 0, true);
    ASSERT_NE(captura, nullptr);
    Fons(10, 20, 30);
    m_pSis->Flipa(true);
    m_pSis->CapturaPantallaActual(captura);
    m_pSis->DibuixaSpriteEX(captura, opac, 0, 0, false, 128, 0, 1, 1);
    Fons(B[0], B[1], B[2]);
    m_pSis->DibuixaSprite(captura, 0, 0);
    LlegeixPantalla();
    const int t = Mescla(100, 20, a);
    const double fAlfa = a * a + (1 - a);
    EXPECT_NEAR(At(3, 3).g, Mescla(t, B[1], fAlfa), 3);
    EXPECT_RGB(At(20, 20), 10, 20, 30);
    m_pSis->AlliberaSprite(captura, true);
    m_pSis->AlliberaSprite(ample, true);
    m_pSis->AlliberaSprite(part, true);
}

// A large picture whose middle is empty is drawn as the pieces that hold
// something: the same pixels as the whole quad (turned, scaled, filtered),
// fewer of them shaded.
TEST_F(ProvaGrafics, EmptyPartsOfLargePicturesAreNotShaded)
{
    // A 256x256 frame: a 40-texel border of changing colour, empty inside
    // and on its outermost texels.
    std::vector<uint8_t> bytes;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const bool vora = (x < 40 || y < 40 || x >= 216 || y >= 216) && x > 0 && y > 0 && x < 255 && y < 255;
            bytes.insert(bytes.end(), {uint8_t(x), uint8_t(y), uint8_t(x ^ y), uint8_t(vora ? 200 : 0)});
        }
    EscriuPNG("marc.png", 256, 256, PNG_COLOR_TYPE_RGBA, 8, bytes);
    Sprite* s = SpriteEnUs("marc.png");
    ASSERT_NE(s, nullptr);
    plat::CountFill(true);
    struct Cas {
        const char* nom;
        float fRotacio, fEscala;
    } casos[] = {{"as it is", 0.0f, 1.0f}, {"turned and enlarged", 0.5f, 1.7f}, {"reduced", 0.0f, 0.6f}};
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        // The reference: one corner's alpha a step down, so the quad is
        // drawn whole (within a level of the same pixels).
        std::vector<uint8_t> pantalles[2];
        uint64_t pixels[2];
        for (int k = 0; k < 2; ++k) {
            m_pSis->PosaColorCantonada(s, 0, ColorARGB(k ? 255 : 254, 255, 255, 255));
            Fons(20, 140, 60);
            const uint64_t abans = plat::FilledPixelCount();
            m_pSis->DibuixaSpriteEX(nullptr, s, 300, 200, false, 255, c.fRotacio, c.fEscala, c.fEscala);
            pixels[k] = plat::FilledPixelCount() - abans;
            LlegeixPantalla();
            pantalles[k] = m_aPantalla;
        }
        EXPECT_LT(pixels[1], pixels[0] * 4 / 5);
        int diferents = 0;
        for (size_t i = 0; i < pantalles[0].size(); ++i)
            if (std::abs(int(pantalles[0][i]) - int(pantalles[1][i])) > 2)
                ++diferents;
        EXPECT_EQ(diferents, 0);
    }
    plat::CountFill(false);
}

// Along the axes the cells that hold something are drawn as a few large
// rectangles, not one quad each; a picture is cut only where the pixels left
// out pay for the extra quads, and pieces off the field are left out.
TEST_F(ProvaGrafics, PiecesAreJoinedAndCutOnlyWhereItPays)
{
    // 256x256, opaque but for an empty square (texels x0..x1, y0..y1).
    auto escriu = [](const char* nom, int x0, int x1) {
        std::vector<uint8_t> bytes;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const bool buit = x >= x0 && x < x1 && y >= x0 && y < x1;
                bytes.insert(bytes.end(), {uint8_t(x), uint8_t(y), 90, uint8_t(buit ? 0 : 255)});
            }
        EscriuPNG(nom, 256, 256, PNG_COLOR_TYPE_RGBA, 8, bytes);
    };
    escriu("finestra.png", 48, 208); // a frame: the middle 4x4 cells empty
    escriu("forat.png", 94, 130);    // one empty cell in the middle
    Sprite* marc = SpriteEnUs("finestra.png");
    Sprite* forat = SpriteEnUs("forat.png");
    ASSERT_NE(marc, nullptr);
    ASSERT_NE(forat, nullptr);
    struct Cas {
        const char* nom;
        Sprite* s;
        float x, y;
        uint64_t quads;
    } casos[] = {
        {"frame: four bands", marc, 300, 200, 4},
        {"one empty cell: not worth cutting", forat, 300, 200, 1},
        {"frame whose middle is off the field: drawn whole", marc, -250, 200, 1},
        {"frame half off the bottom: the bands shown", marc, 300, 640, 3},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        Fons(20, 140, 60);
        plat::FlushQuads();
        const uint64_t abans = plat::QuadCount();
        m_pSis->DibuixaSprite(c.s, c.x, c.y);
        plat::FlushQuads();
        EXPECT_EQ(plat::QuadCount() - abans, c.quads);
    }
    // The bands show what the whole quad would: within a level.
    Fons(20, 140, 60);
    m_pSis->DibuixaSprite(marc, 300, 200);
    LlegeixPantalla();
    EXPECT_RGB(At(300, 200), 0, 0, 90);
    EXPECT_RGB(At(555, 455), 255, 255, 90);
    EXPECT_RGB(At(300 + 47, 200 + 100), 47, 100, 90);
    EXPECT_RGB(At(300 + 48, 200 + 100), 20, 140, 60);
    EXPECT_RGB(At(300 + 207, 200 + 207), 20, 140, 60);
    EXPECT_RGB(At(300 + 208, 200 + 207), 208, 207, 90);
}

// With holes set, an unturned picture is drawn around them: the pixels
// outside the holes are those of the whole quad (scaled, filtered, half
// transparent, mirrored), the holes' pixels are left as they were and are
// not shaded. A turned quad is drawn whole.
TEST_F(ProvaGrafics, HolesAreLeftUndrawnAndTheRestIsUnchanged)
{
    // 128x96 texels of changing colour, translucent.
    std::vector<uint8_t> bytes;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x)
            bytes.insert(bytes.end(), {uint8_t(2 * x), uint8_t(y * 3 / 2), uint8_t(x ^ y), uint8_t(60 + x + y / 2)});
    EscriuPNG("forats.png", 128, 96, PNG_COLOR_TYPE_RGBA, 8, bytes);
    Sprite* s = SpriteEnUs("forats.png");
    ASSERT_NE(s, nullptr);
    // Two holes inside the quad and one across its right edge.
    const CSistema2D::Forat forats[] = {{150, 120, 230, 170}, {300, 130, 340, 190}, {380, 150, 500, 200}};
    const float x = 100, y = 100;
    plat::CountFill(true);
    struct Cas {
        const char* nom;
        bool bMirall;
        float fRotacio, fEscalaX, fEscalaY;
        bool bForats; // the holes are left out
    } casos[] = {
        {"as it is", false, 0.0f, 3.0f, 1.5f, true},
        {"enlarged unevenly", false, 0.0f, 2.3f, 1.37f, true},
        {"mirrored", true, 0.0f, 3.0f, 1.5f, true},
        {"turned", false, 0.3f, 2.0f, 1.5f, false},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        std::vector<uint8_t> pantalles[2];
        uint64_t pixels[2];
        for (int k = 0; k < 2; ++k) {
            Fons(20, 140, 60);
            m_pSis->PosaForats(forats, k ? 3 : 0);
            const uint64_t abans = plat::FilledPixelCount();
            m_pSis->DibuixaSpriteEX(nullptr, s, c.bMirall ? x + 128 * c.fEscalaX : x, y, c.bMirall, 255, c.fRotacio,
                                    c.fEscalaX, c.fEscalaY);
            pixels[k] = plat::FilledPixelCount() - abans;
            m_pSis->PosaForats(nullptr, 0);
            LlegeixPantalla();
            pantalles[k] = m_aPantalla;
        }
        int fora = 0, forats_tocats = 0, forats_pixels = 0;
        for (int py = 0; py < plat::kFieldHeight; ++py)
            for (int px = 0; px < plat::kFieldWidth; ++px) {
                bool bForat = false;
                for (const auto& f : forats) bForat = bForat || (px >= f.x0 && px < f.x1 && py >= f.y0 && py < f.y1);
                const size_t i = (size_t(py) * plat::kFieldWidth + px) * 4;
                bool bIgual = true;
                for (int b = 0; b < 3; ++b) bIgual = bIgual && pantalles[0][i + b] == pantalles[1][i + b];
                if (bForat && c.bForats) {
                    ++forats_pixels;
                    forats_tocats += !(pantalles[1][i] == pantalles[1][0] && pantalles[1][i + 1] == pantalles[1][1] &&
                                       pantalles[1][i + 2] == pantalles[1][2]);
                } else {
                    fora += !bIgual;
                }
            }
        EXPECT_EQ(fora, 0);
        EXPECT_EQ(forats_tocats, 0);
        if (c.bForats) {
            // At least the two holes wholly inside the quad are saved.
            EXPECT_GE(pixels[0] - pixels[1], uint64_t(80 * 50 + 40 * 60));
        } else {
            EXPECT_EQ(pixels[1], pixels[0]);
        }
    }
    plat::CountFill(false);
}

// A draw that cannot change a pixel (plain or added with alpha 0 at every
// corner) costs no draw call; a larger-of blend ignores alpha and still
// shows.
TEST_F(ProvaGrafics, InvisibleDrawsAreLeftOut)
{
    EscriuPNGPla("pla.png", 8, 8, 200, 100, 50, 255);
    Sprite* s = SpriteEnUs("pla.png");
    struct Cas {
        const char* nom;
        int flags;
        bool bDibuixa;
    } casos[] = {
        {"plain", 0, false},
        {"additive", SPRITE_ADDITIU, false},
        {"larger of", SPRITE_MAXIM, true},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        Fons(20, 40, 60);
        plat::FlushQuads();
        const uint64_t abans = plat::DrawCallCount();
        m_pSis->DibuixaSpriteEX2(nullptr, s, c.flags, nullptr, 100, 100, false, 0, 0, 1, 1);
        plat::FlushQuads();
        EXPECT_EQ(plat::DrawCallCount() - abans, c.bDibuixa ? 1u : 0u);
        LlegeixPantalla();
        if (c.bDibuixa)
            EXPECT_RGB(At(103, 103), 200, 100, 60);
        else
            EXPECT_RGB(At(103, 103), 20, 40, 60);
    }
}

// The fill count: every pixel a draw shades, on the screen (within the
// field) and on render targets, once per draw.
TEST_F(ProvaGrafics, FillCountsThePixelsShaded)
{
    EscriuPNGPla("pla.png", 10, 20, 200, 100, 50, 128);
    Sprite* s = SpriteEnUs("pla.png");
    Sprite* desti = m_pSis->CreaSpriteDestino(false, 16, 16, 0, 0, true);
    ASSERT_NE(desti, nullptr);
    plat::CountFill(true);
    struct Cas {
        const char* nom;
        Sprite* desti;
        float x, y;
        uint64_t pixels;
    } casos[] = {
        {"inside the field", nullptr, 100, 100, 200},
        {"half out on the left", nullptr, -5, 100, 100},
        {"below the field", nullptr, 100, 800, 0},
        {"into a target, cut to its size", desti, 0, 0, 160},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        const uint64_t abans = plat::FilledPixelCount();
        m_pSis->DibuixaSpriteEX(c.desti, s, c.x, c.y, false, 255, 0, 1, 1);
        EXPECT_EQ(plat::FilledPixelCount() - abans, c.pixels);
    }
    // Twice over the same place counts twice.
    const uint64_t abans = plat::FilledPixelCount();
    m_pSis->DibuixaSprite(s, 100, 100);
    m_pSis->DibuixaSprite(s, 100, 100);
    EXPECT_EQ(plat::FilledPixelCount() - abans, 400u);
    plat::CountFill(false);
    EXPECT_EQ(plat::FieldPixelsShown(), uint64_t(plat::kFieldWidth) * plat::kFieldHeight);
    m_pSis->AlliberaSprite(desti, true);
}

TEST(Colors, PackedForms)
{
    EXPECT_EQ(CSistema2D::FesColorARGB(0x12, 0x34, 0x56, 0x78), 0x78123456u);
    struct Cas {
        uint8_t r, g, b, a;
        uint16_t esperat;
    } casos[] = {
        {255, 255, 255, 255, 0xFFFF}, {0, 0, 0, 0, 0x0000},     {0, 0, 0, 1, 0x8000},
        {255, 0, 0, 0, 0x7C00},       {0, 255, 0, 0, 0x03E0},   {0, 0, 255, 0, 0x001F},
        {7, 8, 15, 0, 0x0021},
    };
    for (const Cas& c : casos) EXPECT_EQ(CSistema2D::FesColor16(c.r, c.g, c.b, c.a), c.esperat);
    ColorRGB negre;
    EXPECT_EQ(negre.r + negre.g + negre.b, 0);
    Sprite s;
    EXPECT_EQ(s.m_aColors[0].a, 255);
    EXPECT_EQ(s.GetAmplada(), -1.0f);
}

// An opaque picture darkened by a second pass of flat black at alpha a over
// it shows as the picture drawn once, its corners grey 255 - a: the darkened
// play background is drawn so, once.
TEST_F(ProvaGrafics, ABlackPassOverAnOpaquePictureIsThePictureInGrey)
{
    constexpr int W = 256;
    std::vector<uint8_t> fila;
    for (int x = 0; x < W; ++x) {
        fila.push_back(static_cast<uint8_t>(x));
        fila.push_back(static_cast<uint8_t>(255 - x));
        fila.push_back(static_cast<uint8_t>((x * 7) & 0xFF));
    }
    EscriuPNG("degradat.png", W, 1, PNG_COLOR_TYPE_RGB, 8, fila);
    Sprite* s = SpriteEnUs("degradat.png", true);
    ASSERT_NE(s, nullptr);
    const ColorRGB negro{0, 0, 0};
    for (int a : {1, 2, 51, 127, 128, 200, 254, 255}) {
        SCOPED_TRACE(a);
        Fons(90, 40, 10);
        m_pSis->PosaColorSprite(s, ColorARGB(255, 255, 255, 255));
        m_pSis->DibuixaSpriteEX(nullptr, s, 0, 0, false, 255, 0, 1, 1);
        m_pSis->DibuixaSpriteEX2(nullptr, s, SPRITE_COLOR_PLA, &negro, 0, 0, false, a, 0, 1, 1);
        const auto g = static_cast<uint8_t>(255 - a);
        m_pSis->PosaColorSprite(s, ColorARGB(255, g, g, g));
        m_pSis->DibuixaSpriteEX(nullptr, s, 0, 4, false, 255, 0, 1, 1);
        LlegeixPantalla();
        int iPeor = 0;
        for (int x = 0; x < W; ++x) {
            const Pixel p = At(x, 0), q = At(x, 4);
            iPeor = std::max({iPeor, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
        EXPECT_LE(iPeor, 1) << "a rounding level at most";
    }
}

// What a frame draws before a picture that hides the whole field is never
// seen: the draws still queued with it are left out (the fill shows it),
// and the field shows the picture alone. Whatever may let them through
// keeps them: a corner below full alpha, a translucent picture, a pixel of
// the field left uncovered, a viewport the picture does not cover.
TEST_F(ProvaGrafics, DrawsUnderAPictureHidingTheFieldAreLeftOut)
{
    EscriuPNGPla("opac.png", 8, 8, 200, 100, 50, 255);
    EscriuPNGPla("translucid.png", 8, 8, 200, 100, 50, 254);
    Sprite* opac = SpriteEnUs("opac.png");
    Sprite* translucid = SpriteEnUs("translucid.png");
    ASSERT_NE(opac, nullptr);
    ASSERT_NE(translucid, nullptr);
    const uint64_t camp = uint64_t(plat::kFieldWidth) * plat::kFieldHeight;
    plat::CountFill(true);
    struct Cas {
        const char* nom;
        Sprite* s;
        int alfa;
        float x, escalaX;
        bool bViewportMeitat;
        uint64_t pixelsCoberta; // of the covering draw
        bool bFora;             // the draws under it left out
    } casos[] = {
        {"opaque over the whole field", opac, 255, 0, 128, false, camp, true},
        {"opaque and wider than the field", opac, 255, -8, 130, false, camp, true},
        {"opaque over the whole viewport", opac, 255, 0, 128, true, camp / 2, true},
        {"a corner below full alpha", opac, 254, 0, 128, false, camp, false},
        {"a translucent picture", translucid, 255, 0, 128, false, camp, false},
        {"a column of the field uncovered", opac, 255, 1, 128, false, camp - plat::kFieldHeight, false},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        Fons(20, 140, 60);
        if (c.bViewportMeitat) plat::SetViewport(0, 0, plat::kFieldWidth / 2, plat::kFieldHeight);
        const uint64_t abans = plat::FilledPixelCount();
        // Three 8x8 draws of the same picture, then the covering one.
        for (float x : {100.0f, 200.0f, 300.0f}) m_pSis->DibuixaSpriteEX(nullptr, c.s, x, 100, false, 255, 0, 1, 1);
        m_pSis->DibuixaSpriteEX(nullptr, c.s, c.x, 0, false, c.alfa, 0, c.escalaX, 96);
        EXPECT_EQ(plat::FilledPixelCount() - abans, c.pixelsCoberta + (c.bFora ? 0 : 3 * 64));
        plat::SetViewport(0, 0, plat::kFieldWidth, plat::kFieldHeight);
        LlegeixPantalla();
        if (c.bFora) EXPECT_RGB(At(203, 103), 200, 100, 50);
    }
    // A plain opaque rectangle over the field is cleared, not shaded: the
    // translucent plain ones queued before it are left out too.
    Fons(20, 140, 60);
    plat::RenderState pla = plat::CurrentRenderState();
    pla.untextured = true;
    plat::SetRenderState(pla);
    auto quadre = [](float x, float y, float w, float h, uint32_t argb) {
        const plat::QuadVertex q[4] = {{x, y + h, 0, 1, argb, 0, 0},
                                       {x, y, 0, 1, argb, 0, 0},
                                       {x + w, y + h, 0, 1, argb, 0, 0},
                                       {x + w, y, 0, 1, argb, 0, 0}};
        plat::DrawQuad(q);
    };
    const uint64_t abans = plat::FilledPixelCount();
    quadre(100, 100, 10, 10, 0x80FF0000u);
    quadre(200, 100, 10, 10, 0x80FF0000u);
    quadre(0, 0, 1024, 768, 0xFF0000FFu);
    EXPECT_EQ(plat::FilledPixelCount() - abans, 0u);
    LlegeixPantalla();
    EXPECT_RGB(At(105, 105), 0, 0, 255);
    plat::CountFill(false);
}
