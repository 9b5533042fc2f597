// Captures written and read back, compared pixel by pixel and folder by
// folder.
#include "tools/capturas/Comparacion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using capturas::Imagen;

namespace {

// Builds a w by h picture whose every byte, in all three channels, is v.
Imagen Plana(int w, int h, uint8_t v)
{
    Imagen im;
    im.iAncho = w;
    im.iAlto = h;
    im.aRGB.assign(static_cast<size_t>(w * h * 3), v);
    return im;
}

void Pon(Imagen& im, int x, int y, uint8_t r, uint8_t g, uint8_t b)
{
    // Rows are stored one after another, three bytes a pixel: pixel (5,1) of a 7-wide picture
    // starts at byte (1*7+5)*3 = 36.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(im.iAncho) + static_cast<size_t>(x)) * 3;
    im.aRGB[i] = r;
    im.aRGB[i + 1] = g;
    im.aRGB[i + 2] = b;
}

// The folder sits under MG_CAPTURAS_TMP when that is set, else under the system temp folder, and
// is emptied and remade on each call so files from earlier runs never linger.
fs::path Carpeta(const std::string& nombre)
{
    const char* base = std::getenv("MG_CAPTURAS_TMP");
    fs::path p = fs::path(base ? base : fs::temp_directory_path().string()) / nombre;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

} // namespace

TEST(Capturas, ComparesPixelByPixelAndBoxesTheDifferences)
{
    Imagen a = Plana(7, 5, 40);
    EXPECT_TRUE(capturas::Compara(a, a).Igual());

    // One channel of one pixel off by one is a difference; the box spans
    // the changed pixels, in any order of rows and columns.
    Imagen b = a;
    // Only green moves, from 40 to 41, yet the pixel still counts.
    Pon(b, 5, 1, 40, 41, 40);
    Pon(b, 2, 3, 0, 0, 0);
    Pon(b, 6, 3, 255, 40, 40);
    const capturas::Diferencia d = capturas::Compara(a, b);
    EXPECT_FALSE(d.Igual());
    // The box comes from the extremes of the three changed pixels: columns 2 and 6, rows 1 and 3.
    EXPECT_EQ(d.iPixeles, 3);
    EXPECT_EQ(d.x0, 2);
    EXPECT_EQ(d.y0, 1);
    EXPECT_EQ(d.x1, 6);
    EXPECT_EQ(d.y1, 3);

    // Pictures of different sizes never compare the same.
    const capturas::Diferencia t = capturas::Compara(a, Plana(5, 7, 40));
    // A 7x5 and a 5x7 picture hold the same number of pixels, so only the size check tells them
    // apart.
    EXPECT_FALSE(t.Igual());
    EXPECT_FALSE(t.bMismoTamano);
}

TEST(Capturas, AWrittenPictureReadsBackExactly)
{
    const fs::path dir = Carpeta("ida_y_vuelta");
    Imagen a = Plana(9, 4, 0);
    // Every channel stays within a byte: x*28 reaches 224, y*60+3 reaches 183 and 255-x falls no
    // lower than 247.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            Pon(a, x, y, static_cast<uint8_t>(x * 28), static_cast<uint8_t>(y * 60 + 3), static_cast<uint8_t>(255 - x));
    ASSERT_TRUE(capturas::EscribePNG((dir / "a.png").string(), a));
    Imagen leida;
    ASSERT_TRUE(capturas::LeePNG((dir / "a.png").string(), &leida));
    EXPECT_EQ(leida.iAncho, 9);
    EXPECT_EQ(leida.iAlto, 4);
    // The bytes must match exactly, so writing and reading back loses nothing.
    EXPECT_EQ(leida.aRGB, a.aRGB);
    // Not a PNG, or no file: not read.
    std::ofstream(dir / "roto.png") << "not a picture";
    EXPECT_FALSE(capturas::LeePNG((dir / "roto.png").string(), &leida));
    EXPECT_FALSE(capturas::LeePNG((dir / "falta.png").string(), &leida));
}

TEST(Capturas, FoldersDifferWhenAnyCaptureDiffersIsMissingOrUnreadable)
{
    const fs::path a = Carpeta("carpeta_a"), b = Carpeta("carpeta_b");
    std::vector<std::string> lineas;
    // Both folders were just emptied, so neither holds a PNG.
    EXPECT_FALSE(capturas::ComparaCarpetas(a.string(), b.string(), &lineas)) << "nothing compared proves nothing";

    const Imagen base = Plana(4, 4, 90);
    for (const fs::path& dir : {a, b}) {
        ASSERT_TRUE(capturas::EscribePNG((dir / "01_uno.png").string(), base));
        ASSERT_TRUE(capturas::EscribePNG((dir / "02_dos.png").string(), base));
    }
    lineas.clear();
    EXPECT_TRUE(capturas::ComparaCarpetas(a.string(), b.string(), &lineas));
    EXPECT_EQ(lineas, (std::vector<std::string>{"01_uno.png: same", "02_dos.png: same"}));

    Imagen otra = base;
    Pon(otra, 1, 2, 0, 0, 0);
    // This overwrites B's copy with one black pixel at (1,2), so the expected line gives a
    // one-pixel box and the singular "pixel".
    ASSERT_TRUE(capturas::EscribePNG((b / "02_dos.png").string(), otra));
    ASSERT_TRUE(capturas::EscribePNG((a / "03_solo_a.png").string(), base));
    std::ofstream(b / "04_rota.png") << "damaged";
    // Identical damaged bytes on both sides still read as "cannot be read", not "same".
    std::ofstream(a / "04_rota.png") << "damaged";
    lineas.clear();
    EXPECT_FALSE(capturas::ComparaCarpetas(a.string(), b.string(), &lineas));
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0], "01_uno.png: same");
    EXPECT_EQ(lineas[1], "02_dos.png: 1 pixel differs in 1,2-1,2");
    // The line names folder A by its full path.
    EXPECT_EQ(lineas[2], "03_solo_a.png: only in " + a.string());
    EXPECT_EQ(lineas[3], "04_rota.png: cannot be read");
}
