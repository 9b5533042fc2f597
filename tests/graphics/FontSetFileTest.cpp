// Reading .Set font descriptions and widths files (no sprites are made here).
#include "engine/graphics/DescripcionFont.h"
#include "kit/ServeisFitxers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Tests the readers of font descriptions (.Set) and widths files (.ANC), LeeDescripcionFont and
// LeeAnchosFont, against files written into a fresh folder. SetUp makes that folder and the file
// services rooted at it, so the tests name files relative to it; TearDown releases the services.
// The grid form (FONTSETTYPE = 1) takes its records by position and ignores their names. The
// classic form reads named records one by one. A widths file needs 256 signed little-endian 16-bit
// values, and a description cut inside a record is refused.
class FontSetFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta = mgtest::CarpetaNova("font_set_file");
        serveis = std::make_unique<mgtest::ServeisFitxers>(carpeta.string());
        // If the services did not start, the assertion ends SetUp, so no test reads files from a
        // wrong root.
        ASSERT_TRUE(serveis->Correcte());
    }
    void TearDown() override { serveis.reset(); }

    std::filesystem::path carpeta;
    std::unique_ptr<mgtest::ServeisFitxers> serveis;
};

TEST_F(FontSetFile, GridFormTakesRecordsByPosition)
{
    // The lowercase type and the made-up names show that only position counts: image, widths,
    // height, spacing, offset, shadow. The record after the sixth is ignored.
    mgtest::EscriuFitxer(carpeta / "Data" / "Letras" / "A.Set",
                         "fontsettype = 1;\n"
                         "WHATEVER = \"Data\\Letras\\A.png\";\n"
                         "ANCHOS = \"Data\\Letras\\A.ANC\";\n"
                         "X = 34;\nY = 1.5;\nZ = 2, -3;\n"
                         "SOMBRA = \"Data\\Letras\\S.png\", 10, 20, 30, 140;\n"
                         "IGNORED = \"more\";\n");
    DescripcionFont d;
    ASSERT_TRUE(LeeDescripcionFont("Data\\Letras\\A.Set", d));
    EXPECT_TRUE(d.m_bRejilla);
    EXPECT_EQ(d.m_sImagen, "Data\\Letras\\A.png");
    EXPECT_EQ(d.m_sAnchos, "Data\\Letras\\A.ANC");
    EXPECT_FLOAT_EQ(d.m_fAlto, 34.0f);
    EXPECT_FLOAT_EQ(d.m_fSeparacion, 1.5f);
    EXPECT_FLOAT_EQ(d.m_fDesplazamientoX, 2.0f);
    EXPECT_FLOAT_EQ(d.m_fDesplazamientoY, -3.0f);
    ASSERT_TRUE(d.m_bSombra);
    EXPECT_EQ(d.m_sSombra, "Data\\Letras\\S.png");
    EXPECT_EQ(d.m_aiColorSombra[0], 10);
    EXPECT_EQ(d.m_aiColorSombra[3], 140);

    // All records share one line; the sixth is a plain offset, not a shadow, so m_bSombra stays
    // false.
    mgtest::EscriuFitxer(carpeta / "B.Set", "FONTSETTYPE=1; I=\"b.png\"; W=\"b.anc\"; H=20; S=0; O=0,0;");
    ASSERT_TRUE(LeeDescripcionFont("B.Set", d));
    EXPECT_TRUE(d.m_bRejilla);
    EXPECT_FALSE(d.m_bSombra);

    // The type record alone still gives a grid, only with no image.
    mgtest::EscriuFitxer(carpeta / "C.Set", "FONTSETTYPE=1;");
    ASSERT_TRUE(LeeDescripcionFont("C.Set", d));
    EXPECT_TRUE(d.m_bRejilla);
    EXPECT_FALSE(d.m_bTieneImagen);
}

TEST_F(FontSetFile, ClassicFormRecordByRecord)
{
    // The first LETRA comes before any image and is dropped, as are codes 300 and -1 and the
    // unknown OTHER. Each LETRA points at the latest SET_DE_LETRAS, which gives indices 0 and 1.
    mgtest::EscriuFitxer(carpeta / "K.Set",
                         "LETRA = 65, 0, 0, 9, 9;\n"             // before any image: skipped
                         "SET_DE_LETRAS = \"Data\\Letras\\K1.tga\";\n"
                         "LETRA = 65, 1, 2, 10, 12;\n"
                         "letra = 300, 0, 0, 5, 5;\n"            // no such character: skipped
                         "LETRA = -1, 0, 0, 5, 5;\n"
                         "OTHER = 1;\n"
                         "SEPARACION = 2;\n"
                         "SET_DE_LETRAS = \"K2.bmp\";\n"
                         "LETRA = 255, 3, 4, 7, 8;\n"
                         "OSCURECEDOR = \"Sombra.png\", 0, 0, 0, 99;\n");
    DescripcionFont d;
    ASSERT_TRUE(LeeDescripcionFont("K.Set", d));
    EXPECT_FALSE(d.m_bRejilla);
    ASSERT_EQ(d.m_asImagenes.size(), 2u);
    // The .tga and .bmp names are both read back with a .PNG extension.
    EXPECT_EQ(d.m_asImagenes[0], "Data\\Letras\\K1.PNG");
    EXPECT_EQ(d.m_asImagenes[1], "K2.PNG");
    ASSERT_EQ(d.m_aLetras.size(), 2u);
    EXPECT_EQ(d.m_aLetras[0].m_iCodigo, 65);
    EXPECT_EQ(d.m_aLetras[0].m_iImagen, 0);
    EXPECT_FLOAT_EQ(d.m_aLetras[0].m_fW, 10.0f);
    EXPECT_FLOAT_EQ(d.m_aLetras[0].m_fH, 12.0f);
    EXPECT_EQ(d.m_aLetras[1].m_iCodigo, 255);
    EXPECT_EQ(d.m_aLetras[1].m_iImagen, 1);
    EXPECT_FLOAT_EQ(d.m_fSeparacion, 2.0f);
    EXPECT_TRUE(d.m_bSombra);
    EXPECT_EQ(d.m_aiColorSombra[3], 99);

    EXPECT_FALSE(LeeDescripcionFont("Missing.Set", d));
}

TEST_F(FontSetFile, WidthsAreSignedLittleEndianAndAFileCutShortIsRefused)
{
    std::string bytes(512, '\0');
    // Pairs read low byte first: 0A 00 is 10, FE FF is -2, 00 01 is 256. Byte 510 starts pair 255,
    // so anchos[255] is 7.
    bytes.replace(0, 6, std::string("\x0A\x00\xFE\xFF\x00\x01", 6));
    bytes[510] = '\x07';
    mgtest::EscriuFitxer(carpeta / "W.ANC", bytes);
    float anchos[256];
    // The 99 must be overwritten by the file's zero.
    anchos[5] = 99.0f;
    ASSERT_TRUE(LeeAnchosFont("W.ANC", anchos));
    EXPECT_FLOAT_EQ(anchos[0], 10.0f);
    EXPECT_FLOAT_EQ(anchos[1], -2.0f);
    EXPECT_FLOAT_EQ(anchos[2], 256.0f);
    EXPECT_FLOAT_EQ(anchos[5], 0.0f);
    EXPECT_FLOAT_EQ(anchos[255], 7.0f);

    // Fewer than 256 widths (a cut file, one byte short): refused, and no
    // width of it is kept.
    for (size_t mida : {size_t{7}, size_t{511}}) {
        // anchos[0] held 10 before each refused read, so expecting 0 shows that a refusal clears
        // the array.
        mgtest::EscriuFitxer(carpeta / "Cut.ANC", bytes.substr(0, mida));
        EXPECT_FALSE(LeeAnchosFont("Cut.ANC", anchos)) << mida;
        EXPECT_FLOAT_EQ(anchos[0], 0.0f) << mida;
    }
    EXPECT_FALSE(LeeAnchosFont("None.ANC", anchos));
}

// A description that ends inside a record was damaged: nothing of it is
// taken, as for a missing file.
TEST_F(FontSetFile, ADescriptionCutInsideARecordIsRefused)
{
    const std::string entero = "FONTSETTYPE=1; I=\"b.png\"; W=\"b.anc\"; H=20; S=0; O=0,0;";
    mgtest::EscriuFitxer(carpeta / "Whole.Set", entero);
    DescripcionFont d;
    ASSERT_TRUE(LeeDescripcionFont("Whole.Set", d));
    // Each broken text is checked against d, which still holds the whole file's result, so the
    // checks show that a refusal resets it.
    for (const std::string& roto : {entero.substr(0, entero.size() - 1), entero.substr(0, 30),
                                    std::string("SET_DE_LETRAS = \"K.png\";\nLETRA = 65, 0, 0, 9")}) {
        mgtest::EscriuFitxer(carpeta / "Cut.Set", roto);
        EXPECT_FALSE(LeeDescripcionFont("Cut.Set", d)) << roto;
        EXPECT_FALSE(d.m_bTieneImagen) << roto;
        EXPECT_TRUE(d.m_aLetras.empty()) << roto;
    }
}

} // namespace
