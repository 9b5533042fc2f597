// The treasure chest, its piece bags, the characters and the character
// viewer, played in the real game and through their decisions.
#include "engine/core/GestorFLIs.h"
#include "engine/core/Temporizador.h"
#include "game/CatalogoJuego.h"
#include "game/Personajes.h"
#include "game/profiles/Marcadores.h"
#include "game/profiles/Perfiles.h"
#include "game/screens/MenuMaestro.h"
#include "game/screens/MenuModoHistoria.h"
#include "game/screens/MenuPrincipal.h"
#include "game/screens/cofre/MenuBolsasDePiezas.h"
#include "game/screens/cofre/MenuCofreTesoro.h"
#include "game/screens/cofre/MenuGaleria.h"
#include "game/screens/cofre/MenuPersonajes.h"
#include "game/screens/cofre/VisorPersonaje.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"
#include "kit/game/JuegoPrueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

namespace {

// The real game with a profile of its own as the current one.
class JuegoConPerfil {
public:
    // The game member is built first and the profiles second, and the body registers them only
    // once both exist, with slot 0 as the one the screens read through the registration.
    explicit JuegoConPerfil(const std::string& nombre) : m_juego(nombre)
    {
        // Perfil() always reads m_aPerfiles[0], so the current index and the loaded slot are both
        // kept at 0.
        m_perfiles.m_iPerfilActual = 0;
        m_perfiles.CargaRanura(0);
        // The destructor undoes this registration, so the registered pointer never outlives
        // m_perfiles.
        RegistraPerfilesJuego(&m_perfiles);
    }
    // The destructor body runs before the members are destroyed, so the profiles are unregistered
    // while they still exist.
    ~JuegoConPerfil() { RegistraPerfilesJuego(nullptr); }
    RegistroPerfil& Perfil() { return m_perfiles.m_aPerfiles[0]; }
    void Desbloquea(std::initializer_list<const char*> nombres)
    {
        // Marks are written into profile 0 directly. A screen already open is reopened afterwards
        // in these tests before its locks are checked.
        for (const char* n : nombres) Perfil().MarcaDesbloqueado(n);
    }
    // Changes to a screen and steps until it is the current one and open.
    bool Abre(CMenuObj* p)
    {
        // Abre gives the same wait as Espera with its default of 200 steps.
        g_pMenuMaestro->CambiaMenu(p);
        return Espera(p);
    }
    // The condition is checked before each step, so a screen already at rest costs no steps before
    // the 20 extra ones. Those 20 steps are taken only on success. False means p never settled
    // within iPasos steps.
    bool Espera(CMenuObj* p, int iPasos = 200)
    {
        for (int i = 0; i < iPasos; ++i) {
            if (g_pMenuMaestro->MenuActual() == p && g_pMenuMaestro->EstadoTransicion() == TRANSICION_NINGUNA &&
                !p->EnTransicion()) {
                m_juego.Pasos(20); // the icons' flights
                return true;
            }
            m_juego.Paso();
        }
        return false;
    }
    // Presses a widget of the current screen and waits for the screen p.
    bool PulsaYEspera(const std::string& nombre, CMenuObj* p)
    {
        // If the widget cannot be pressed, no step is taken and false is returned at once.
        if (!m_juego.Pulsa(nombre)) return false;
        return Espera(p);
    }

    // Declared before m_perfiles, so the game is built first and destroyed last.
    kit::CJuegoPrueba m_juego;
    CPerfiles m_perfiles;
};

// Reads the global on every call, so each test gets the manager of the game it started.
CMenuMaestro* M() { return g_pMenuMaestro; }

} // namespace

// ---------------------------------------------------------------------------
// Decisions

TEST(Cofre, BackGoesToTheOpenerOrElseTheMainMenu)
{
    // Two bare menu objects serve as the opener and the main menu. DestinoVolver returns the
    // opener when given one and falls back to the second argument on null.
    CMenuObj opener, principal;
    EXPECT_EQ(CMenuCofreTesoro::DestinoVolver(&opener, &principal), &opener);
    EXPECT_EQ(CMenuCofreTesoro::DestinoVolver(nullptr, &principal), &principal);
    // SePuedeAbrir refuses null, a plain object that is no menu screen, and a gallery whose
    // building never ran.
    EXPECT_FALSE(CMenuCofreTesoro::SePuedeAbrir(nullptr));
    EXPECT_FALSE(CMenuCofreTesoro::SePuedeAbrir(&opener)); // not a menu screen
    CMenuGaleria sinCrear;
    EXPECT_FALSE(CMenuCofreTesoro::SePuedeAbrir(&sinCrear));
}

// Every table of the characters' screens agrees with the registry: the
// list's rows (caption, marker, portrait slot, viewer), and the viewer's
// voices, stories and folders.
TEST(Cofre, TheCharacterTablesAgreeWithTheRegistry)
{
    // One row of the characters list: the caption's code, the marker index, the portrait slot
    // (held in m_iClaveNivel) and the viewer index.
    struct Fila {
        const char* caption;
        int marcador, retrato, visor;
    };
    // The list and the viewer order characters differently. Row 0 (MAID) opens viewer 5, which is
    // MAIDA below, and row 7 (STOC) opens viewer 0, STOKINNEN.
    const Fila kLista[CMenuPersonajes::kNumPersonajes] = {
        {"MAID", 0, 0, 5}, {"ADEL", 1, 3, 2}, {"FRAN", 2, 5, 4}, {"ALDU", 3, 1, 6}, {"ASES", 4, 7, 3},  {"ALFT", 5, 4, 1},
        {"IRIN", 6, 2, 7}, {"STOC", 7, 6, 0}, {"TERE", 8, 8, 8}, {"SOLD", 9, 9, 10}, {"TERV", 10, 10, 9},
    };
    for (int i = 0; i < CMenuPersonajes::kNumPersonajes; ++i) {
        const Personaje* p = CMenuPersonajes::PersonajeDeFila(i);
        ASSERT_NE(p, nullptr) << i;
        // The registry stores the caption as the code CodigoFLI gives for those four letters.
        EXPECT_EQ(p->m_iCodigoNombre, CodigoFLI(kLista[i].caption)) << i;
        EXPECT_EQ(p->m_iMarcador, kLista[i].marcador) << i;
        EXPECT_EQ(p->m_iClaveNivel, kLista[i].retrato) << i;
        EXPECT_EQ(p->m_iVisor, kLista[i].visor) << i;
    }
    struct FilaVisor {
        const char* voz;
        const char* historia;
        const char* carpeta;
        int imagenes;
        bool figura;
    };
    // The last two have a single picture and no full figure; the other nine have three pictures
    // and a figure.
    const FilaVisor kVisor[CVisorPersonaje::kNumPersonajes] = {
        {"STOKINNEN", "HIS0", "Stokinnen", 3, true}, {"ALFATIMA", "HIS1", "Alfatima", 3, true},
        {"ADELETIA", "HIS2", "Adeletia", 3, true},   {"ASESINO", "HIS3", "Asesino", 3, true},
        {"FRANZ", "HIS4", "Franz", 3, true},         {"MAIDA", "HIS5", "Maida", 3, true},
        {"ALDUNIA", "HIS6", "Aldunia", 3, true},     {"IRINA", "HIS7", "Irina", 3, true},
        {"TERESIA", "HIS8", "Teresia", 3, true},     {"TERESIAVIVA", "HIS9", "TeresiaSalvada", 1, false},
        {"SOLDADO", "HISA", "Soldado", 1, false},
    };
    for (int v = 0; v < CVisorPersonaje::kNumPersonajes; ++v) {
        const Personaje* p = CVisorPersonaje::PersonajeDeVisor(v);
        ASSERT_NE(p, nullptr) << v;
        EXPECT_STREQ(p->m_pszPrefijoVoz, kVisor[v].voz) << v;
        EXPECT_EQ(p->m_iCodigoHistoria, CodigoFLI(kVisor[v].historia)) << v;
        EXPECT_STREQ(p->m_pszCarpeta, kVisor[v].carpeta) << v;
        EXPECT_EQ(CVisorPersonaje::NumImagenes(p), kVisor[v].imagenes) << v;
        EXPECT_EQ(p->m_pszFigura != nullptr, kVisor[v].figura) << v;
        // Its pictures are its own folder's: normal, happy, sad.
        const char* const kHumores[3] = {"\\Normal.SPM", "\\Alegre.SPM", "\\Triste.SPM"};
        // Only the pictures a character has are checked. For viewer 0 and k 1 the path is
        // Data\Personajes\Stokinnen\Alegre.SPM.
        for (int k = 0; k < kVisor[v].imagenes; ++k) {
            const std::string esperado = std::string("Data\\Personajes\\") + kVisor[v].carpeta + kHumores[k];
            EXPECT_EQ(CVisorPersonaje::PaqueteImagen(p, k), esperado) << v << " " << k;
        }
        if (p->m_pszFigura) {
            // The full figure lives in the same folder as Completo.SPM.
            EXPECT_EQ(std::string(p->m_pszFigura), std::string("Data\\Personajes\\") + kVisor[v].carpeta + "\\Completo.SPM");
        }
    }
    // Both ends of the range are refused: -1, and 11, one past the table's eleven rows.
    EXPECT_EQ(CVisorPersonaje::PersonajeDeVisor(-1), nullptr);
    EXPECT_EQ(CVisorPersonaje::PersonajeDeVisor(11), nullptr);
    // The prefix and the mood are joined with an underscore. Mood 0 is the greeting and mood 6,
    // the last of the seven, is euphoria.
    EXPECT_EQ(CVisorPersonaje::NombreVoz("MAIDA", 0), "MAIDA_SALUDO");
    EXPECT_EQ(CVisorPersonaje::NombreVoz("MAIDA", 6), "MAIDA_EUFORIA");
}

TEST(Cofre, ViewerPicturesTurnRoundAndCrossfade)
{
    struct Caso {
        int actual, n, anterior, siguiente;
    };
    // Both directions wrap. From 0 of 3, back gives 2 and next gives 1. With one picture, or none,
    // both stay at 0.
    const Caso casos[] = {{0, 3, 2, 1}, {2, 3, 1, 0}, {1, 3, 0, 2}, {0, 1, 0, 0}, {0, 0, 0, 0}};
    for (const Caso& c : casos) {
        EXPECT_EQ(CVisorPersonaje::ImagenAnterior(c.actual, c.n), c.anterior) << c.actual << "/" << c.n;
        EXPECT_EQ(CVisorPersonaje::ImagenSiguiente(c.actual, c.n), c.siguiente) << c.actual << "/" << c.n;
    }
    // A fade moves by a tenth toward its end and is clamped there: 0.5 rising gives 0.6, while
    // 0.95 rising gives 1.0, not 1.05.
    EXPECT_FLOAT_EQ(CVisorPersonaje::PasoFundido(0.95f, true), 1.0f);
    EXPECT_FLOAT_EQ(CVisorPersonaje::PasoFundido(0.05f, false), 0.0f);
    EXPECT_NEAR(CVisorPersonaje::PasoFundido(0.5f, true), 0.6f, 1e-6);
}

TEST(Cofre, BagsSitOnAnEllipseRoundTheMiddle)
{
    std::set<std::string> sets;
    for (int i = 0; i < CMenuBolsasDePiezas::kNumBolsas; ++i) {
        float x = 0, y = 0;
        CMenuBolsasDePiezas::PosicionBolsa(i, &x, &y);
        // Each bag is measured against the ellipse centred at (512, 420) with radii 375 and 206.25
        // (0.55 × 375). A point on it gives dx² + dy² = 1.
        const float dx = (x - 512.0f) / 375.0f, dy = (y - 420.0f) / (0.55f * 375.0f);
        EXPECT_NEAR(dx * dx + dy * dy, 1.0f, 1e-4) << i;
        ASSERT_NE(CMenuBolsasDePiezas::SetDeBolsa(i), nullptr);
        sets.insert(CMenuBolsasDePiezas::SetDeBolsa(i));
    }
    // The bags name seven different piece sets, and index 7 has none.
    EXPECT_EQ(sets.size(), 7u);
    EXPECT_EQ(CMenuBolsasDePiezas::SetDeBolsa(7), nullptr);
}

// ---------------------------------------------------------------------------
// Played

TEST(Cofre, BackReturnsToTheOpenerAfterTwoVisitsToTheCharacters)
{
    JuegoConPerfil j("cofre_vuelta");
    ASSERT_TRUE(j.m_juego.Iniciado());
    j.m_juego.Pasos(2);
    // The characters room and the first character are unlocked, so the room's icon opens the
    // characters screen.
    j.Desbloquea({juego::desbloqueo::MCOFRE_PERSONAJES, NombreMarcador(MARCADOR_PRIMER_PERSONAJE + 0)});
    CMenuCofreTesoro* pCofre = M()->PantallaDe<IdPantalla::COFRE>();
    ASSERT_TRUE(pCofre->EstaCreado());
    // Five icons and back; the bags and the music are built, not shown.
    EXPECT_EQ(pCofre->m_apIconos[CMenuCofreTesoro::ID_BOLSAS]->Padre(), nullptr);
    EXPECT_EQ(pCofre->m_apIconos[CMenuCofreTesoro::ID_MUSICA]->Padre(), nullptr);
    // With the story map as opener, back must lead there rather than to the main menu.
    pCofre->m_pMenuRetorno = M()->PantallaDe<IdPantalla::MAPA_HISTORIA>();
    ASSERT_TRUE(j.Abre(pCofre));
    // Two round trips show that coming back from the characters screen leaves the chest's opener
    // untouched.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        ASSERT_TRUE(j.PulsaYEspera(juego::desbloqueo::MCOFRE_PERSONAJES, M()->PantallaDe<IdPantalla::PERSONAJES>()))
            << vuelta << j.m_juego.Widgets();
        ASSERT_TRUE(j.PulsaYEspera(juego::widget::PERSONAJES_VOLVER, pCofre)) << vuelta;
    }
    ASSERT_TRUE(j.PulsaYEspera(juego::widget::COFRE_VOLVER, M()->PantallaDe<IdPantalla::MAPA_HISTORIA>()));

    // Without an opener, back leads to the main menu.
    pCofre->m_pMenuRetorno = nullptr;
    ASSERT_TRUE(j.Abre(pCofre));
    ASSERT_TRUE(j.PulsaYEspera(juego::widget::COFRE_VOLVER, M()->PantallaDe<IdPantalla::PRINCIPAL>()));
}

TEST(Cofre, LockedIconsAndSubScreensThatFailedStayShut)
{
    JuegoConPerfil j("cofre_cerrado");
    ASSERT_TRUE(j.m_juego.Iniciado());
    j.m_juego.Pasos(2);
    CMenuCofreTesoro* pCofre = M()->PantallaDe<IdPantalla::COFRE>();
    // The gallery as a failed build leaves it (the manager goes on without it).
    M()->PantallaDe<IdPantalla::GALERIA>()->LiberaSiIniciado();
    M()->PantallaDe<IdPantalla::GALERIA>()->Libera();
    ASSERT_FALSE(M()->PantallaDe<IdPantalla::GALERIA>()->EstaCreado());
    ASSERT_TRUE(j.Abre(pCofre));
    // A fresh profile: every room of the chest is locked and does nothing.
    for (int i : {0, 1, 2, 4, 5}) EXPECT_TRUE(pCofre->m_apIconos[i]->Bloqueado()) << i;
    ASSERT_TRUE(j.m_juego.Pulsa(juego::desbloqueo::MCOFRE_PERSONAJES));
    // Forty steps give a press time to act; the chest must still be current.
    j.m_juego.Pasos(40);
    EXPECT_EQ(M()->MenuActual(), pCofre);
    // Unlocked, the gallery whose building failed is still not opened.
    j.Desbloquea({juego::desbloqueo::MCOFRE_GALERIA});
    // The chest is reopened after the unlock, and its gallery icon is then expected unlocked.
    ASSERT_TRUE(j.Abre(pCofre));
    EXPECT_FALSE(pCofre->m_apIconos[CMenuCofreTesoro::ID_GALERIA]->Bloqueado());
    ASSERT_TRUE(j.m_juego.Pulsa(juego::desbloqueo::MCOFRE_GALERIA));
    j.m_juego.Pasos(40);
    EXPECT_EQ(M()->MenuActual(), pCofre);
    // No change of screen is pending either, so the press started nothing that is still waiting.
    EXPECT_EQ(M()->EstadoTransicion(), TRANSICION_NINGUNA);
}

TEST(Cofre, CharactersOpenTheViewerWhichKeepsItsPicturesAndStory)
{
    JuegoConPerfil j("cofre_visor");
    ASSERT_TRUE(j.m_juego.Iniciado());
    j.m_juego.Pasos(2);
    // Only the first character is unlocked, so the second row's button stays locked.
    j.Desbloquea({NombreMarcador(MARCADOR_PRIMER_PERSONAJE + 0)});
    CMenuPersonajes* pLista = M()->PantallaDe<IdPantalla::PERSONAJES>();
    CVisorPersonaje* pVisor = M()->PantallaDe<IdPantalla::VISOR_PERSONAJE>();
    ASSERT_TRUE(j.Abre(pLista));
    // A locked character's button does nothing.
    EXPECT_TRUE(pLista->m_apBotones[1]->Bloqueado());
    ASSERT_TRUE(j.m_juego.Pulsa(NombreMarcador(MARCADOR_PRIMER_PERSONAJE + 1)));
    j.m_juego.Pasos(40);
    EXPECT_EQ(M()->MenuActual(), pLista);

    // Maida: three pictures turning round both ways, crossfading.
    ASSERT_TRUE(j.PulsaYEspera(NombreMarcador(MARCADOR_PRIMER_PERSONAJE + 0), pVisor));
    // The first row opens viewer 5, as in the list table.
    EXPECT_EQ(pVisor->NumeroPersonaje(), 5);
    EXPECT_EQ(pVisor->NumImagenesCargadas(), 3);
    EXPECT_NE(pVisor->m_pFigura, nullptr);
    // Left from picture 0 wraps round to picture 2.
    ASSERT_TRUE(j.m_juego.Pulsa(juego::widget::VISOR_IZQUIERDA));
    j.m_juego.Pasos(35); // the icon's press, then its event
    EXPECT_EQ(pVisor->ImagenActual(), 2);
    j.m_juego.Pasos(12);
    // Twelve more steps finish the crossfade: the new picture is full and the old one gone.
    EXPECT_FLOAT_EQ(pVisor->Fundido(2), 1.0f);
    EXPECT_FLOAT_EQ(pVisor->Fundido(0), 0.0f);
    ASSERT_TRUE(j.m_juego.Pulsa(juego::widget::VISOR_DERECHA));
    j.m_juego.Pasos(35); // the icon's press, then its event
    // Right from picture 2 wraps round to picture 0.
    EXPECT_EQ(pVisor->ImagenActual(), 0);
    // Its seven voices are the registry's prefix and the seven moods.
    for (int i = 0; i < CVisorPersonaje::kNumVoces; ++i) EXPECT_GE(pVisor->RanuraVoz(i), 0) << i;
    ASSERT_TRUE(j.m_juego.Pulsa(juego::widget::VISOR_VOZ));
    j.m_juego.Pasos(35);
    // The story opens over the viewer and closes with its button.
    ASSERT_TRUE(j.m_juego.Pulsa(juego::widget::VISOR_HISTORIA));
    j.m_juego.Pasos(50);
    EXPECT_TRUE(pVisor->CajaAbierta());
    // Escape closes the story box without leaving the viewer.
    j.m_juego.Tecla(TECLA_ESCAPE);
    j.m_juego.Pasos(60);
    EXPECT_FALSE(pVisor->CajaAbierta());
    EXPECT_EQ(M()->MenuActual(), pVisor);
    ASSERT_TRUE(j.PulsaYEspera(juego::widget::VISOR_VOLVER, pLista));
}

// The soldier and Teresia saved: one picture that left and right keep.
TEST(Cofre, CharactersWithOnePictureKeepItBothWays)
{
    JuegoConPerfil j("cofre_visor_uno");
    ASSERT_TRUE(j.m_juego.Iniciado());
    j.m_juego.Pasos(2);
    // Rows 9 and 10 are the soldier and Teresia saved, the two one-picture characters.
    j.Desbloquea({NombreMarcador(MARCADOR_PRIMER_PERSONAJE + 9), NombreMarcador(MARCADOR_PRIMER_PERSONAJE + 10)});
    CMenuPersonajes* pLista = M()->PantallaDe<IdPantalla::PERSONAJES>();
    CVisorPersonaje* pVisor = M()->PantallaDe<IdPantalla::VISOR_PERSONAJE>();
    ASSERT_TRUE(j.Abre(pLista));
    for (const char* szBoton :
         {NombreMarcador(MARCADOR_PRIMER_PERSONAJE + 9), NombreMarcador(MARCADOR_PRIMER_PERSONAJE + 10)}) {
        ASSERT_TRUE(j.PulsaYEspera(szBoton, pVisor)) << szBoton;
        EXPECT_EQ(pVisor->NumImagenesCargadas(), 1) << szBoton;
        EXPECT_EQ(pVisor->m_pFigura, nullptr) << szBoton;
        for (const char* szFlecha : {juego::widget::VISOR_IZQUIERDA, juego::widget::VISOR_DERECHA}) {
            ASSERT_TRUE(j.m_juego.Pulsa(szFlecha));
            // Forty-five steps cover the press, its event and any fade, after which picture 0 must
            // still be shown in full.
            j.m_juego.Pasos(45);
            EXPECT_EQ(pVisor->ImagenActual(), 0) << szBoton;
            EXPECT_FLOAT_EQ(pVisor->Fundido(0), 1.0f) << szBoton;
        }
        ASSERT_TRUE(j.PulsaYEspera(juego::widget::VISOR_VOLVER, pLista));
    }
}

// A character outside the viewer's eleven builds nothing, and the list does
// not open a viewer that could not be built.
TEST(Cofre, AViewerOfNoCharacterIsNotBuiltNorOpened)
{
    JuegoConPerfil j("cofre_visor_fuera");
    ASSERT_TRUE(j.m_juego.Iniciado());
    j.m_juego.Pasos(2);
    CVisorPersonaje* pVisor = M()->PantallaDe<IdPantalla::VISOR_PERSONAJE>();
    // Indices outside 0..10 fail to build and leave the viewer unbuilt.
    for (int v : {-1, 11, 99}) {
        EXPECT_FALSE(pVisor->Crea(v)) << v;
        EXPECT_FALSE(pVisor->EstaCreado()) << v;
    }
    // With no character, the list refuses to open the viewer, and a few steps later the viewer is
    // still not current.
    EXPECT_FALSE(CMenuPersonajes::AbreVisor(nullptr));
    j.m_juego.Pasos(5);
    EXPECT_NE(M()->MenuActual(), pVisor);
    EXPECT_TRUE(pVisor->Crea(0));
    // A second Crea over an existing build succeeds, and the viewer then reports the later
    // character.
    EXPECT_TRUE(pVisor->Crea(10)); // built again over the first
    EXPECT_EQ(pVisor->NumeroPersonaje(), 10);
}
