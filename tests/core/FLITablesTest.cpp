// Text tables: codes, lookup order, language keys and limits.
#include "engine/core/GestorFLIs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// CodigoFLI packs up to the first four characters into an int, first one highest: "AB" gives 0x41
// then 0x42 in the top two bytes and zeros below, longer codes keep only four characters, "" gives
// 0 and null gives -1.
TEST(FLICode, FirstCharacterInTheTopByte)
{
    EXPECT_EQ(CodigoFLI("ACEP"), 0x41434550);
    EXPECT_EQ(CodigoFLI("ACEPTAR"), 0x41434550);
    EXPECT_EQ(CodigoFLI("AB"), 0x41420000);
    EXPECT_EQ(CodigoFLI(""), 0);
    EXPECT_EQ(CodigoFLI(nullptr), -1);
    // A byte above 0x7F keeps its bit pattern in the top byte rather than being sign-extended
    // across the word.
    EXPECT_EQ(CodigoFLI("\xC0\x01\x02\x03"), static_cast<int32_t>(0xC0010203u));
}

class FLITables : public ::testing::Test {
protected:
    // Each test builds its own manager, so no tables carry over between tests.
    std::unique_ptr<CGestorFLIs> t = std::make_unique<CGestorFLIs>();
};

TEST_F(FLITables, FreshObjectHasEveryTableFree)
{
    EXPECT_FALSE(t->EstaIniciado());
    // A free table slot is marked by key -1 and no texts.
    EXPECT_TRUE(t->Inicia());
    EXPECT_TRUE(t->EstaIniciado());
    EXPECT_EQ(t->m_iNumTablas, 0);
    for (const TablaFLI& tabla : t->m_aTablas) {
        EXPECT_EQ(tabla.m_iClave, -1);
        EXPECT_EQ(tabla.m_iNumTextos, 0);
    }
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP")), CGestorFLIs::kTextoSinFichero);
}

TEST_F(FLITables, LookupByCurrentAndExplicitKey)
{
    ASSERT_TRUE(t->AnadeTexto(0, "ACEP", "Accepta"));
    ASSERT_TRUE(t->AnadeTexto(2, "ACEP", "OK"));
    // AnadeTexto still reports success for the duplicate code; lookup returns the first text
    // added.
    ASSERT_TRUE(t->AnadeTexto(2, "ACEP", "Accept")); // a duplicate: the first one wins
    ASSERT_TRUE(t->AnadeTexto(2, "CANC", "Cancel"));
    t->SeleccionaIdioma(2);
    EXPECT_EQ(t->IdiomaActual(), 2);
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP")), "OK");
    // Key -1 means the current language.
    EXPECT_STREQ(t->GetTexto(CodigoFLI("CANC"), -1), "Cancel");
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP"), 0), "Accepta"); // whatever the current key
    // Key 0 has a table without this code, which gives kTextoDesconocido; key 5 has no table at
    // all, which gives kTextoSinFichero instead.
    EXPECT_STREQ(t->GetTexto(CodigoFLI("CANC"), 0), CGestorFLIs::kTextoDesconocido);
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP"), 5), CGestorFLIs::kTextoSinFichero);
    // BuscaIndice maps a key to its slot in order of first addition: key 0 took slot 0, key 2 slot
    // 1.
    EXPECT_EQ(t->BuscaIndice(2), 1);
    EXPECT_EQ(t->BuscaIndice(7), -1);
    // BuscaTexto takes a slot index rather than a key; index -1 gives its own marker.
    EXPECT_STREQ(t->BuscaTexto(CodigoFLI("ACEP"), -1), CGestorFLIs::kTextoIndiceMenosUno);
    EXPECT_STREQ(t->BuscaTexto(CodigoFLI("ACEP"), 0), "Accepta");
}

TEST_F(FLITables, LanguageWithoutTableShowsTheMarkerUntilALoadedOneIsSelected)
{
    ASSERT_TRUE(t->AnadeTexto(1, "ACEP", "Aceptar"));
    t->SeleccionaIdioma(1);
    // A key with no table is still accepted and made current.
    t->SeleccionaIdioma(4);
    EXPECT_EQ(t->IdiomaActual(), 4);
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP")), CGestorFLIs::kTextoSinFichero);
    EXPECT_STREQ(t->GetTexto(CodigoFLI("XXXX")), CGestorFLIs::kTextoSinFichero);
    t->SeleccionaIdioma(-1); // ignored
    EXPECT_EQ(t->IdiomaActual(), 4);
    t->SeleccionaIdioma(1);
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP")), "Aceptar");
}

TEST_F(FLITables, SelectingAKeyBeforeItsTableIsLoadedAndAgainAfter)
{
    t->SeleccionaIdioma(2);
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP")), CGestorFLIs::kTextoSinFichero);
    ASSERT_TRUE(t->AnadeTexto(0, "ACEP", "Accepta"));
    ASSERT_TRUE(t->AnadeTexto(2, "ACEP", "Accept"));
    t->SeleccionaIdioma(2);
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP")), "Accept");
    t->SeleccionaIdioma(2); // already current: nothing changes
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP")), "Accept");
}

TEST_F(FLITables, IncompleteRecordsAreSkippedNotRefused)
{
    // A null code or text returns true yet adds nothing, not even a table; only a negative key is
    // refused.
    EXPECT_TRUE(t->AnadeTexto(0, "ACEP", nullptr));
    EXPECT_TRUE(t->AnadeTexto(0, nullptr, "text"));
    EXPECT_FALSE(t->AnadeTexto(-1, "ACEP", "text"));
    EXPECT_EQ(t->m_iNumTablas, 0);
    // An empty text is stored and returned as empty, not as a marker.
    ASSERT_TRUE(t->AnadeTexto(0, "ACEP", ""));
    t->SeleccionaIdioma(0);
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP")), "");
}

TEST_F(FLITables, TextAndTableLimits)
{
    // Four-digit codes from the index fill every text slot of key 0's table, so the next new code
    // is refused.
    for (int i = 0; i < FLI_MAX_TEXTOS; ++i) {
        char codigo[5];
        std::snprintf(codigo, sizeof codigo, "%04d", i);
        ASSERT_TRUE(t->AnadeTexto(0, codigo, codigo)) << i;
    }
    EXPECT_FALSE(t->AnadeTexto(0, "ZZZZ", "one too many"));
    EXPECT_EQ(t->m_aTablas[0].m_iNumTextos, FLI_MAX_TEXTOS);
    EXPECT_STREQ(t->GetTexto(CodigoFLI("4095"), 0), "4095");
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ZZZZ"), 0), CGestorFLIs::kTextoDesconocido);

    // Keys 1 onwards take the remaining table slots, one each.
    for (int clave = 1; clave < FLI_MAX_TABLAS; ++clave) ASSERT_TRUE(t->AnadeTexto(clave, "ACEP", "x"));
    EXPECT_FALSE(t->AnadeTexto(FLI_MAX_TABLAS, "ACEP", "x")); // a 21st language
    EXPECT_TRUE(t->AnadeTexto(FLI_MAX_TABLAS - 1, "CANC", "y")); // an existing one still grows
}

// A text handed out is the table's: it stays where it was, unchanged, while
// the table grows to its limit (short texts live inside their entries).
TEST_F(FLITables, TextsStayPutWhileTheTableGrows)
{
    // The pointers from GetTexto are kept and later compared by address, which shows both texts
    // stay put as the table fills.
    ASSERT_TRUE(t->AnadeTexto(0, "ACEP", "OK"));
    ASSERT_TRUE(t->AnadeTexto(0, "LARG", "a text too long to live inside its entry"));
    const char* szCorto = t->GetTexto(CodigoFLI("ACEP"), 0);
    const char* szLargo = t->GetTexto(CodigoFLI("LARG"), 0);
    for (int i = 2; i < FLI_MAX_TEXTOS; ++i) {
        char codigo[5];
        std::snprintf(codigo, sizeof codigo, "%04d", i);
        ASSERT_TRUE(t->AnadeTexto(0, codigo, codigo)) << i;
    }
    EXPECT_EQ(t->GetTexto(CodigoFLI("ACEP"), 0), szCorto);
    EXPECT_EQ(t->GetTexto(CodigoFLI("LARG"), 0), szLargo);
    EXPECT_STREQ(szCorto, "OK");
    EXPECT_STREQ(szLargo, "a text too long to live inside its entry");
    EXPECT_STREQ(t->GetTexto(CodigoFLI("4095"), 0), "4095");
}

TEST_F(FLITables, ReleaseFreesEveryTable)
{
    ASSERT_TRUE(t->AnadeTexto(0, "ACEP", "Accepta"));
    ASSERT_TRUE(t->AnadeTexto(2, "ACEP", "Accept"));
    // Libera frees all tables and leaves the manager usable: adding afterwards builds a new table.
    t->Libera();
    EXPECT_EQ(t->m_iNumTablas, 0);
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP"), 2), CGestorFLIs::kTextoSinFichero);
    ASSERT_TRUE(t->AnadeTexto(2, "ACEP", "Again"));
    EXPECT_STREQ(t->GetTexto(CodigoFLI("ACEP"), 2), "Again");
}

} // namespace
