// The picture in both display modes on a real X server larger than the field
// (Xvfb 1280x1024, no window manager): full screen shows the field enlarged
// in its letterbox, windowed at its own size. In each mode a frame with a
// fade over it must reach the window inside black bars, read back as drawn,
// and be captured for the loading sign as it is. The X11 part runs in a
// child process of this same program, so that SDL and the GL driver start
// there under X11.
#include "engine/app/EnlaceGraficos.h"
#include "engine/graphics/Sistema2D.h"
#include "kit/ServeisFitxers.h"
#include "kit/ServidorX.h"
#include "platform/RenderDevice.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

void SondaModosPantalla();

namespace {

constexpr const char* kTitulo = "display modes probe";

struct Rgb {
    int r, g, b;
};

// The frame: a background, a red block in the top-left corner and a green
// one in the bottom-right, under the fade overlay at half (black).
constexpr Rgb kFondo{40, 120, 200}, kRojo{255, 0, 0}, kVerde{0, 255, 0};
constexpr int kAlfaVelo = 128;

Rgb Velado(Rgb c)
{
    const double a = kAlfaVelo / 255.0;
    auto v = [a](int x) { return static_cast<int>(std::lround(x * (1 - a))); };
    return Rgb{v(c.r), v(c.g), v(c.b)};
}

// Field points well inside each part, and what the frame shows there.
struct Muestra {
    int x, y;
    Rgb color;
};
const Muestra kMuestras[] = {
    {20, 16, Velado(kRojo)},
    {512, 384, Velado(kFondo)},
    {1004, 752, Velado(kVerde)},
};

void DibujaEscena(CSistema2D& sis, CEnlaceGraficos& enlace)
{
    sis.DibuixaQuadre(nullptr, 0, 0, 1024, 768, CSistema2D::FesColorARGB(kFondo.r, kFondo.g, kFondo.b, 255), true);
    sis.DibuixaQuadre(nullptr, 0, 0, 64, 48, CSistema2D::FesColorARGB(kRojo.r, kRojo.g, kRojo.b, 255), true);
    sis.DibuixaQuadre(nullptr, 960, 720, 64, 48, CSistema2D::FesColorARGB(kVerde.r, kVerde.g, kVerde.b, 255), true);
    enlace.DibujaVelo(nullptr, kAlfaVelo, 0, 0, 0);
}

::Window BuscaVentana(Display* d, const char* nombre)
{
    ::Window raiz = 0, padre = 0, *hijas = nullptr, hallada = 0;
    unsigned n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &raiz, &padre, &hijas, &n)) return 0;
    for (unsigned i = 0; i < n && !hallada; ++i) {
        char* t = nullptr;
        if (XFetchName(d, hijas[i], &t) && t) {
            if (std::strcmp(t, nombre) == 0) hallada = hijas[i];
            XFree(t);
        }
    }
    if (hijas) XFree(hijas);
    return hallada;
}

// What the window shows against the frame: each sample at its place in the
// letterbox, the bars black just outside it. Empty when all is right.
std::string ComparaVentana(Display* d, ::Window w, int ancho, int alto)
{
    XImage* im = XGetImage(d, w, 0, 0, static_cast<unsigned>(ancho), static_cast<unsigned>(alto), AllPlanes, ZPixmap);
    if (!im) return "the window cannot be read";
    const plat::Viewport v = plat::LetterboxViewport(ancho, alto);
    auto canal = [](unsigned long p, unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<int>((p >> shift) & mask);
    };
    std::string mal;
    for (const Muestra& m : kMuestras) {
        const int x = v.x + m.x * v.w / plat::kFieldWidth, y = v.y + m.y * v.h / plat::kFieldHeight;
        const unsigned long p = XGetPixel(im, x, y);
        const Rgb c{canal(p, im->red_mask), canal(p, im->green_mask), canal(p, im->blue_mask)};
        if (std::abs(c.r - m.color.r) > 2 || std::abs(c.g - m.color.g) > 2 || std::abs(c.b - m.color.b) > 2)
            mal += "field (" + std::to_string(m.x) + "," + std::to_string(m.y) + ") shows " + std::to_string(c.r) + "," +
                   std::to_string(c.g) + "," + std::to_string(c.b) + "; ";
    }
    const int cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    for (auto [x, y] : {std::pair{cx, v.y - 1}, {cx, v.y + v.h}, {v.x - 1, cy}, {v.x + v.w, cy}}) {
        if (x < 0 || y < 0 || x >= ancho || y >= alto) continue;
        if (XGetPixel(im, x, y) & 0xffffffu)
            mal += "bar (" + std::to_string(x) + "," + std::to_string(y) + ") is not black; ";
    }
    XDestroyImage(im);
    return mal;
}

// Draws and presents the frame until the window shows it (frames reach the
// X server in their own time) or about 20 seconds have passed.
std::string PresentaHastaVer(CSistema2D& sis, CEnlaceGraficos& enlace, Display* d, ::Window w)
{
    std::string mal = "nothing presented";
    for (int i = 0; i < 400 && !mal.empty(); ++i) {
        plat::PumpMessages();
        DibujaEscena(sis, enlace);
        enlace.Flipa(false);
        XSync(d, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int ancho = 0, alto = 0;
        plat::GetWindowSize(&ancho, &alto);
        mal = ComparaVentana(d, w, ancho, alto);
    }
    return mal;
}

Rgb PixelCampo(const std::vector<uint8_t>& rgba, int x, int y)
{
    const size_t i = (static_cast<size_t>(y) * plat::kFieldWidth + static_cast<size_t>(x)) * 4;
    return Rgb{rgba[i], rgba[i + 1], rgba[i + 2]};
}

} // namespace

TEST(ModosPantallaX, FadeLetterboxAndCaptureInBothModes)
{
    kit::ServidorX servidor;
    const std::string display = servidor.Inicia("1280x1024x24");
    if (display.empty()) GTEST_SKIP() << "no Xvfb to run an X server";
    EXPECT_EQ(kit::EjecutaBajoX(display, SondaModosPantalla), 0);
}

// Run by the test above in a child process under its X server.
void SondaModosPantalla()
{
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    mgtest::ServeisFitxers fitxers(MG_TEST_DATA_ROOT);
    ASSERT_TRUE(fitxers.Correcte());
    ASSERT_TRUE(plat::CreateMainWindow(kTitulo, true));
    const ::Window w = BuscaVentana(d, kTitulo);
    ASSERT_NE(w, 0u);
    {
        CSistema2D sis;
        g_pSistema2D = &sis;
        ASSERT_TRUE(sis.Inicia(false, true));
        CEnlaceGraficos enlace;
        Sprite* captura = enlace.CreaSpriteCaptura();
        ASSERT_NE(captura, nullptr);
        for (bool bCompleta : {true, false, true}) {
            SCOPED_TRACE(bCompleta ? "full screen" : "windowed");
            if (plat::IsFullscreen() != bCompleta) {
                ASSERT_TRUE(plat::SetFullscreen(bCompleta));
                if (bCompleta)
                    enlace.PassaAFullScreen();
                else
                    enlace.PassaAFinestra();
            }
            int ancho = 0, alto = 0;
            plat::GetWindowSize(&ancho, &alto);
            EXPECT_EQ(plat::LetterboxViewport(ancho, alto).w, bCompleta ? 1280 : plat::kFieldWidth);

            // The player's view: the frame in the letterbox, bars black.
            EXPECT_EQ(PresentaHastaVer(sis, enlace, d, w), "");

            // Read back as drawn, at the field's own size.
            std::vector<uint8_t> antes;
            ASSERT_TRUE(plat::ReadFrame(&antes));
            for (const Muestra& m : kMuestras) {
                const Rgb c = PixelCampo(antes, m.x, m.y);
                EXPECT_NEAR(c.r, m.color.r, 1) << m.x << "," << m.y;
                EXPECT_NEAR(c.g, m.color.g, 1) << m.x << "," << m.y;
                EXPECT_NEAR(c.b, m.color.b, 1) << m.x << "," << m.y;
            }

            // The loading sign's capture holds the last frame as it was
            // drawn, and drawn back over another picture gives it again.
            ASSERT_TRUE(enlace.PotCapturarPantalla());
            enlace.CapturaPantallaActual(captura);
            std::vector<uint32_t> texels;
            ASSERT_TRUE(plat::ReadTexels(captura->m_pBitmap->m_pTextura, &texels));
            const int anchoTextura = plat::TextureWidth(captura->m_pBitmap->m_pTextura);
            for (const Muestra& m : kMuestras) {
                const Rgb c = PixelCampo(antes, m.x, m.y);
                EXPECT_EQ(texels[static_cast<size_t>(m.y) * anchoTextura + m.x],
                          CSistema2D::FesColorARGB(c.r, c.g, c.b, 255))
                    << m.x << "," << m.y;
            }
            sis.DibuixaQuadre(nullptr, 0, 0, 1024, 768, CSistema2D::FesColorARGB(255, 255, 255, 255), true);
            sis.DibuixaSprite(captura, 512, 384);
            std::vector<uint8_t> despues;
            ASSERT_TRUE(plat::ReadFrame(&despues));
            for (const Muestra& m : kMuestras) {
                const Rgb a = PixelCampo(antes, m.x, m.y), b = PixelCampo(despues, m.x, m.y);
                EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << m.x << "," << m.y;
            }
            enlace.Flipa(false);
        }
        enlace.AlliberaSprite(captura);
        g_pSistema2D = nullptr;
    }
    plat::DestroyMainWindow();
    XCloseDisplay(d);
}
