// The package a bonus or a curse draws with: a shared one stays its tool's,
// an own copy is marked, unmarked and freed by its holder alone.
#include "game/play/herramientas/Herramienta.h"
#include "game/play/herramientas/PaquetePrestado.h"

#include <gtest/gtest.h>

TEST(PaquetePrestado, ASharedPackageStaysTheToolsAndAnOwnCopyIsTheHolders)
{
    CSPM origen;
    ASSERT_TRUE(origen.CreaVacio(nullptr));

    CPaquetePrestado compartido;
    ASSERT_TRUE(compartido.Toma(&origen, true));
    EXPECT_EQ(compartido.Paquete(), &origen);
    EXPECT_FALSE(compartido.TieneCopia());
    compartido.MarcaEnUso();
    EXPECT_TRUE(compartido.EnUso());
    EXPECT_FALSE(origen.EstaEnUso());
    compartido.Libera();
    EXPECT_EQ(compartido.Paquete(), nullptr);
    EXPECT_FALSE(compartido.EnUso());
    EXPECT_TRUE(origen.EstaCargado());

    CPaquetePrestado propio;
    ASSERT_TRUE(propio.Toma(&origen, false));
    ASSERT_NE(propio.Paquete(), nullptr);
    EXPECT_NE(propio.Paquete(), &origen);
    EXPECT_TRUE(propio.TieneCopia());
    propio.MarcaEnUso();
    EXPECT_TRUE(propio.Paquete()->EstaEnUso());
    EXPECT_FALSE(origen.EstaEnUso());
    // Taking another package first lets the copy go, unmarked.
    CSPM* pCopia = propio.Paquete();
    ASSERT_TRUE(propio.Toma(&origen, true));
    EXPECT_FALSE(pCopia->EstaEnUso());
    EXPECT_FALSE(propio.TieneCopia());
    EXPECT_FALSE(propio.EnUso());
    EXPECT_TRUE(origen.EstaCargado());
}

TEST(PaquetePrestado, NoOriginOrAFailedCopyHoldsNothing)
{
    CSPM origen;
    ASSERT_TRUE(origen.CreaVacio(nullptr));
    CPaquetePrestado p;
    ASSERT_TRUE(p.Toma(&origen, false));
    EXPECT_FALSE(p.Toma(nullptr, false));
    EXPECT_EQ(p.Paquete(), nullptr);
    EXPECT_FALSE(p.TieneCopia());
    EXPECT_FALSE(p.Toma(nullptr, true));
    EXPECT_EQ(p.Paquete(), nullptr);

    g_iCopiasHerramientasHastaFallo = 0;
    EXPECT_FALSE(p.Toma(&origen, false));
    g_iCopiasHerramientasHastaFallo = -1;
    EXPECT_EQ(p.Paquete(), nullptr);
    EXPECT_FALSE(p.TieneCopia());
    p.MarcaEnUso();
    p.Libera();
    EXPECT_FALSE(p.EnUso());
}
