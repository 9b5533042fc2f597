// The profile a finished story leaves, made without playing it (the profile
// tool's): what the whole-story test finds in the profile the real story
// leaves, and what the credits and the menus' first visits leave besides.
#include "game/CatalogoJuego.h"
#include "game/play/CatalogoNiveles.h"
#include "game/play/Figuras.h"
#include "game/play/TablaNiveles.h"
#include "game/profiles/GestorDesbloqueos.h"
#include "game/profiles/Marcadores.h"
#include "game/profiles/Perfiles.h"
#include "game/profiles/RegistroPerfil.h"
#include "game/screens/HistoriaTerminada.h"
#include "game/screens/MenuMaestro.h"
#include "game/screens/MenuCreditos.h"
#include "game/screens/MenuModoHistoria.h"
#include "game/screens/MenuPresentacionCapitulo.h"
#include "game/screens/MenuPrincipal.h"
#include "kit/game/JuegoPrueba.h"

#include <gtest/gtest.h>

#include <string>
#include <strings.h>
#include <vector>

namespace {

std::vector<std::string> Serie(const std::string& prefijo, int desde, int hasta)
{
    std::vector<std::string> v;
    for (int i = desde; i <= hasta; ++i) v.push_back(prefijo + std::to_string(i));
    return v;
}

} // namespace

TEST(HistoriaTerminada, TheProfileHoldsWhatTheWholeStoryLeaves)
{
    kit::CJuegoPrueba juego("historia_terminada");
    ASSERT_TRUE(juego.Iniciado());
    CPerfiles perfiles;
    perfiles.m_iPerfilActual = 0;
    RegistraPerfilesJuego(&perfiles);
    RegistroPerfil& p = perfiles.m_aPerfiles[0];
    ASSERT_TRUE(p.Carga(CPerfiles::RutaRanura(0).c_str(), true));
    p.CambiaNombre("Ada");
    CGestorDesbloqueos* gestor = g_pMenuMaestro->GestorDesbloqueos();
    ASSERT_NE(gestor, nullptr);
    const CTablaNiveles& niveles = g_pMenuMaestro->TablaNiveles();
    TerminaHistoria(p, *gestor, &niveles);

    for (int d = 0; d < NUM_DIFICULTADES; ++d) {
        SCOPED_TRACE(d);
        p.FijaDificultad(d);
        EXPECT_EQ(p.ProgresoHistoria(d), 53);
        EXPECT_EQ(p.Bloque().m_aiDatos[BloqueDificultad::CONTADOR_MAPA], 9);
    }
    p.FijaDificultad(0);
    EXPECT_EQ(p.Bloque().m_aiDatos[BloqueDificultad::LINEA_MAXIMA], LINEA_MAXIMA_PRIMERA_ETAPA + 8);
    EXPECT_STREQ(p.m_szNombre, "Ada");

    // What the whole-story test finds after the real story.
    namespace d = juego::desbloqueo;
    std::vector<std::vector<std::string>> series = {
        {d::TUTO01, d::TUTO02, d::TUTO03, d::TUTO04, d::TUTO05, d::TUTO06, d::TUTO07, d::TUTO08, d::TUTO09,
         d::TUTO10, d::TUTO11, d::TUTO12},
        Serie(d::MCAPITULOS, 0, 11), Serie(d::MPERSO, 0, 10), Serie(d::MGALERIA, 0, 44),
        Serie(d::MTROFEO, 10, 10), Serie(d::MTROFEO, 33, 38)};
    for (const char* s : {d::CONCENTRAR_JUGAR_A20, d::SELLOS_PEQUE1, d::ATAQUES_JUGAR})
        series.push_back(Serie(s, 0, 3));
    // The chest and the credits open on the main menu; the credits open the
    // fourth difficulty; the main menu's first-visit box and the chest's
    // notice were told.
    series.push_back({d::MPRIN_BOTON_COFRE_TESORO, d::MPRIN_BOTON_CREDITOS, d::BOX_DIF_3, d::MCOFRE_PERSONAJES,
                      d::MCOFRE_CAPITULOS, d::MCOFRE_GALERIA, d::MCOFRE_SELLOS, d::EXPLICACION_MENU_PRINCIPAL,
                      d::AVISO_COFRE_TESORO});
    // Every story stage's seal in the gallery.
    std::vector<std::string> sellos;
    for (int e = 0; e < CMenuModoHistoria::kNumEtapas; ++e) {
        int c = 0, parte = 0;
        ASSERT_TRUE(CapituloYParte(e, c, parte));
        const EntradaNivel* entrada = niveles.Entrada(0, c, parte);
        ASSERT_NE(entrada, nullptr);
        const std::string& figura = entrada->m_Registro.FIGURA;
        for (const FilaFiguraGaleria& f : TablaFigurasGaleria)
            if (figura.size() > 7 && strcasecmp(figura.c_str() + 7, f.m_pszFigura) == 0)
                sellos.push_back(d::MGAL_SELLO + std::to_string(f.m_iSello));
    }
    EXPECT_GT(sellos.size(), 30u);
    // The trophies for levels won at one difficulty count the stages with a
    // best line count: the story's stages with a par keep one at their par.
    EXPECT_GE(p.CuentaNivelesJugados(0), 31);
    series.push_back(sellos);
    // What the screens themselves take as seen: each chapter card's first
    // introduction, the credits' markers and trophy, the main menu's box.
    std::vector<std::string> deLasPantallas;
    for (const CMenuPresentacionCapitulo::FilaCapitulo& f : CMenuPresentacionCapitulo::Capitulos)
        deLasPantallas.push_back(f.szMarcador);
    for (const char* m : CMenuCreditos::kMarcadores) deLasPantallas.push_back(m);
    deLasPantallas.push_back(CMenuCreditos::kTrofeoFinal);
    deLasPantallas.push_back(CMenuPrincipal::kMarcadorExplicacion);
    series.push_back(deLasPantallas);
    for (const auto& serie : series)
        for (const std::string& m : serie) EXPECT_TRUE(p.EstaDesbloqueado(m.c_str())) << m;
    RegistraPerfilesJuego(nullptr);
}
