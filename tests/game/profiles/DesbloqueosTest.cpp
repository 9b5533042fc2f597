/*
 * Checks the profile's unlock lists through the fixture's profile and unlock manager. A fresh
 * profile starts with 266 locked names and story mode as its only news. Unlocking a name also
 * unlocks its locked parents, and each unlocked name gets news and goes on the newly unlocked
 * list. A repeat unlock changes nothing unless it is forced, and forcing gives news back to names
 * that lost it. Further cases cover names outside the table, direct marks that skip the cascade,
 * duplicate locked entries, and unlocks with no current profile or no registered profiles, and
 * show that owners clear the global registrations when they are destroyed.
 */
#include "PerfilPrueba.h"
#include "game/CatalogoJuego.h"
#include "game/profiles/Marcadores.h"

using Desbloqueos = PerfilPrueba;

namespace {
// Gallery seals 3 and 4 and trophy 5 are looked up by offset from the first marker of their kind;
// seals 3 and 4 share the seals chest and the treasure chest button as parents.
const char* const kSello3 = NombreMarcador(MARCADOR_PRIMER_SELLO_GALERIA + 3);
const char* const kSello4 = NombreMarcador(MARCADOR_PRIMER_SELLO_GALERIA + 4);
const char* const kTrofeo5 = NombreMarcador(MARCADOR_PRIMER_TROFEO + 5);
} // namespace

TEST_F(Desbloqueos, FreshProfileLists)
{
    RegistroPerfil& p = Perfil();
    // The cascade below is measured against this count: seal 3 and its two locked parents leave
    // the list, giving 263.
    EXPECT_EQ(p.m_ListaBloqueados.m_iNumElementos, 266);
    EXPECT_EQ(Nombres(p.m_ListaNovedades), std::vector<std::string>{juego::desbloqueo::MPRIN_MODO_HISTORIA});
    EXPECT_TRUE(p.m_ListaRecienDesbloqueados.EstaVacia());
    EXPECT_FALSE(p.EstaDesbloqueado(juego::desbloqueo::BOX_DIF_3));
    EXPECT_TRUE(p.EstaDesbloqueado(juego::desbloqueo::BOX_DIF_0));
    EXPECT_TRUE(p.EstaDesbloqueado(juego::desbloqueo::MPRIN_MODO_HISTORIA));
    EXPECT_FALSE(p.EstaDesbloqueado(juego::desbloqueo::TUTO01));
    // Names are compared exactly: another case is another (unlocked) name.
    EXPECT_TRUE(p.EstaDesbloqueado("boxdif_3"));
    EXPECT_TRUE(p.TieneNovedades(juego::desbloqueo::MPRIN_MODO_HISTORIA));
    EXPECT_FALSE(p.TieneNovedades("mprin_modohistoria"));
}

TEST_F(Desbloqueos, UnlockCascadesToLockedParents)
{
    RegistroPerfil& p = Perfil();
    // The flag is cleared first so the check after it shows that the unlock itself set the flag.
    p.m_bModificado = 0;
    gestor.Desbloquea(kSello3, false);
    EXPECT_TRUE(p.m_bModificado);
    for (const char* n : {kSello3, juego::desbloqueo::MCOFRE_SELLOS, juego::desbloqueo::MPRIN_BOTON_COFRE_TESORO}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(p.EstaDesbloqueado(n));
        EXPECT_TRUE(p.EsRecienDesbloqueado(n));
        EXPECT_TRUE(p.TieneNovedades(n));
    }
    EXPECT_EQ(p.m_ListaBloqueados.m_iNumElementos, 263);
    // The newly unlocked list holds the outermost parent first and the requested seal last.
    EXPECT_EQ(Nombres(p.m_ListaRecienDesbloqueados),
              (std::vector<std::string>{juego::desbloqueo::MPRIN_BOTON_COFRE_TESORO, juego::desbloqueo::MCOFRE_SELLOS,
                                        kSello3}));

    // A second unlock of an open name changes nothing.
    const auto novedades = Nombres(p.m_ListaNovedades);
    p.m_bModificado = 0;
    gestor.Desbloquea(kSello3, false);
    EXPECT_EQ(Nombres(p.m_ListaNovedades), novedades);
    EXPECT_FALSE(p.m_bModificado);

    // Forced, it gives news again only to names that lost it.
    p.QuitaNovedades(juego::desbloqueo::MCOFRE_SELLOS);
    p.QuitaNovedades(kSello3);
    // Forcing gives news back to the two names that lost it, so the news count returns to its
    // earlier size, and the newly unlocked list stays at three with nothing added twice.
    gestor.Desbloquea(kSello3, true);
    EXPECT_TRUE(p.TieneNovedades(juego::desbloqueo::MCOFRE_SELLOS));
    EXPECT_TRUE(p.TieneNovedades(kSello3));
    EXPECT_EQ(p.m_ListaNovedades.m_iNumElementos, novedades.size());
    EXPECT_EQ(p.m_ListaRecienDesbloqueados.m_iNumElementos, 3);
}

TEST_F(Desbloqueos, NewSiblingGivesNewsToParentsAgain)
{
    RegistroPerfil& p = Perfil();
    gestor.Desbloquea(kSello3, false);
    // The player looked at the chest.
    for (const char* n : {kSello3, juego::desbloqueo::MCOFRE_SELLOS, juego::desbloqueo::MPRIN_BOTON_COFRE_TESORO}) {
        p.QuitaNovedades(n);
        p.QuitaRecienDesbloqueado(n);
    }
    // A sibling unlocked later gives news again to the parents it shares with seal 3, but not to
    // seal 3 itself, which was already looked at.
    gestor.Desbloquea(kSello4, false);
    EXPECT_TRUE(p.TieneNovedades(juego::desbloqueo::MCOFRE_SELLOS));
    EXPECT_TRUE(p.TieneNovedades(juego::desbloqueo::MPRIN_BOTON_COFRE_TESORO));
    EXPECT_FALSE(p.TieneNovedades(kSello3));
    // Open parents are not newly unlocked a second time.
    EXPECT_FALSE(p.EsRecienDesbloqueado(juego::desbloqueo::MCOFRE_SELLOS));
    EXPECT_TRUE(p.EsRecienDesbloqueado(kSello4));
}

TEST_F(Desbloqueos, NameOutsideTableHasNoParent)
{
    RegistroPerfil& p = Perfil();
    // Not locked, so already open: nothing unless forced.
    gestor.Desbloquea("Cualquiera", false);
    EXPECT_FALSE(p.TieneNovedades("Cualquiera"));
    gestor.Desbloquea("Cualquiera", true);
    EXPECT_TRUE(p.TieneNovedades("Cualquiera"));
    EXPECT_FALSE(p.EsRecienDesbloqueado("Cualquiera"));
    // Two news entries now: story mode from the fresh profile, and the forced name.
    EXPECT_EQ(p.m_ListaNovedades.m_iNumElementos, 2);

    // Locked (as a saved file may hold it): unlocked into both lists.
    char* copia = new char[8];
    std::strcpy(copia, "Otro_1");
    p.m_ListaBloqueados.InsertaAlPrincipio(copia);
    gestor.Desbloquea("Otro_1", false);
    EXPECT_TRUE(p.EstaDesbloqueado("Otro_1"));
    EXPECT_TRUE(p.EsRecienDesbloqueado("Otro_1"));
    EXPECT_EQ(p.m_ListaNovedades.m_iNumElementos, 3);
    // Back to 266, because the added name has left the locked list again.
    EXPECT_EQ(p.m_ListaBloqueados.m_iNumElementos, 266);

    // Case matters: "mgalsello_3" is not the table's name, so nothing cascades.
    gestor.Desbloquea("mgalsello_3", true);
    EXPECT_FALSE(p.EstaDesbloqueado(kSello3));
    EXPECT_FALSE(p.TieneNovedades(juego::desbloqueo::MCOFRE_SELLOS));
}

TEST_F(Desbloqueos, DirectMarkSkipsCascadeAndClearsOnlyWhenPresent)
{
    RegistroPerfil& p = Perfil();
    // A direct mark opens only the named trophy; no cascade runs, so the trophies chest stays
    // locked.
    p.MarcaDesbloqueado(kTrofeo5);
    EXPECT_TRUE(p.EstaDesbloqueado(kTrofeo5));
    EXPECT_FALSE(p.EstaDesbloqueado(juego::desbloqueo::MCOFRE_TROFEOS));
    p.m_bModificado = 0;
    // Removing names that are on neither list leaves the flag clear; only removing a name that is
    // present sets it.
    p.QuitaNovedades("NoEsta");
    p.QuitaRecienDesbloqueado("NoEsta");
    EXPECT_FALSE(p.m_bModificado);
    p.QuitaRecienDesbloqueado(kTrofeo5);
    EXPECT_TRUE(p.m_bModificado);
    EXPECT_FALSE(p.EsRecienDesbloqueado(kTrofeo5));
}

TEST_F(Desbloqueos, DuplicateLockedEntriesAllGo)
{
    RegistroPerfil& p = Perfil();
    // A second locked copy of the difficulty 3 name is appended; one unlock must remove both
    // copies, or the name would still read as locked.
    char* copia = new char[10];
    std::strcpy(copia, juego::desbloqueo::BOX_DIF_3);
    p.m_ListaBloqueados.InsertaAlFinal(copia);
    gestor.Desbloquea(juego::desbloqueo::BOX_DIF_3, false);
    EXPECT_TRUE(p.EstaDesbloqueado(juego::desbloqueo::BOX_DIF_3));
}

TEST_F(Desbloqueos, NoCurrentProfileDoesNothing)
{
    // An unlock reaches no profile either with no current profile or, after this, with no profiles
    // registered; each time the seal is still locked when profile 0 is looked at.
    perfiles.m_iPerfilActual = -1;
    EXPECT_EQ(perfiles.PerfilActual(), nullptr);
    gestor.Desbloquea(kSello3, false);
    perfiles.m_iPerfilActual = 0;
    EXPECT_FALSE(Perfil().EstaDesbloqueado(kSello3));
    RegistraPerfilesJuego(nullptr);
    gestor.Desbloquea(kSello3, false);
    EXPECT_FALSE(Perfil().EstaDesbloqueado(kSello3));
}

// Registration lasts only as long as its owners: once the profiles and the manager go out of
// scope, all three lookups return null.
TEST(RegistroJuego, OwnersWithdrawTheirRegistrationWhenDeleted)
{
    {
        CPerfiles perfiles;
        CGestorDesbloqueos gestor;
        RegistraPerfilesJuego(&perfiles);
        RegistraGestorDesbloqueos(&gestor);
        EXPECT_EQ(PerfilActualJuego(), &perfiles.m_aPerfiles[0]);
        EXPECT_EQ(GestorDesbloqueosJuego(), &gestor);
    }
    EXPECT_EQ(PerfilesJuego(), nullptr);
    EXPECT_EQ(PerfilActualJuego(), nullptr);
    EXPECT_EQ(GestorDesbloqueosJuego(), nullptr);
}
