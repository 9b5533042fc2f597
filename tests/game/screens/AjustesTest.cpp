// The video, audio and language screens over the real game: the filtering
// choice is saved at once and read back after a restart; the mode label
// follows the switch once it has happened; the volumes step in tenths
// within 0..1 and show rounded percentages; the audio grid's keyboard links;
// a language choice changes the texts and closes the screen (or goes on to
// the title screen on a first run), and back without any language shows the
// message; every settings screen is built, released and built again.
#include "engine/app/Sistemas.h"
#include "engine/audio/SistemaSonido.h"
#include "engine/core/GestorFLIs.h"
#include "engine/core/Preferencias.h"
#include "engine/core/SistemaFitxers.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/ui/Buto.h"
#include "engine/ui/CuadreText.h"
#include "game/CatalogoJuego.h"
#include "game/screens/MenuAudio.h"
#include "game/screens/MenuControles.h"
#include "game/screens/MenuCreditos.h"
#include "game/screens/MenuIdiomas.h"
#include "game/screens/MenuMaestro.h"
#include "game/screens/MenuOpcionesTazmo.h"
#include "game/screens/MenuPresentacion.h"
#include "game/screens/MenuPrincipal.h"
#include "game/screens/MenuSeleccionAvatar.h"
#include "game/screens/MenuVideo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"
#include "kit/game/AuditoriaPantallas.h"
#include "kit/game/JuegoPrueba.h"
#include "platform/RenderDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void HastaQuieto(kit::CJuegoPrueba& juego)
{
    for (int n = 0; n < 200; ++n) {
        CMenuObj* p = g_pMenuMaestro->MenuActual();
        if (g_pMenuMaestro->EstadoTransicion() == TRANSICION_NINGUNA && p && !p->EnTransicion()) return;
        juego.Pasos(1);
    }
}

void Abre(kit::CJuegoPrueba& juego, CMenuObj* p)
{
    juego.Pasos(1);
    HastaQuieto(juego);
    g_pMenuMaestro->CambiaMenu(p);
    HastaQuieto(juego);
    ASSERT_EQ(juego.Pantalla(), p);
}

// A plain button's press comes at once; a game button's after its press.
void Pulsa(kit::CJuegoPrueba& juego, const std::string& sNombre, int iPasos = 2)
{
    ASSERT_TRUE(juego.Pulsa(sNombre)) << sNombre << "\n" << juego.Widgets();
    juego.Pasos(iPasos);
}

} // namespace

TEST(Video, TheFilteringChoiceIsSavedAtOnceAndSurvivesARestart)
{
    EXPECT_STREQ(CMenuVideo::CodigoFiltrado(PREF_FILTRADO_BILINEAL), "MV33");
    EXPECT_STREQ(CMenuVideo::CodigoFiltrado(PREF_PANTALLA_COMPLETA), "MV34");
    EXPECT_STREQ(CMenuVideo::CodigoModo(PREF_PANTALLA_COMPLETA), "MV31");
    EXPECT_STREQ(CMenuVideo::CodigoModo(PREF_FILTRADO_BILINEAL), "MV32");

    kit::CJuegoPrueba juego("video_filtrado");
    ASSERT_TRUE(juego.Iniciado());
    CMenuVideo* v = g_pMenuMaestro->PantallaDe<IdPantalla::VIDEO>();
    Abre(juego, v);
    EXPECT_EQ(juego.MusicaCanal("CANAL_MUSICA_ODL"), "data\\Musica\\MenuMusic.ogg");
    const bool bAntes = (g_pPreferencias->m_iFlags & PREF_FILTRADO_BILINEAL) != 0;
    Pulsa(juego, juego::widget::VIDEO_FILTRADO);
    const bool bAhora = (g_pPreferencias->m_iFlags & PREF_FILTRADO_BILINEAL) != 0;
    EXPECT_NE(bAhora, bAntes);
    EXPECT_EQ(g_pSistema2D->FiltratLineal(), bAhora);
    EXPECT_EQ(v->m_pTextoFiltrado->IdTexto(), CodigoFLI(bAhora ? "MV33" : "MV34"));
    EXPECT_NE(juego.LeeFicheroUsuario("Preferencias.PRF").find(bAhora ? "FLAGS = 3" : "FLAGS = 2"),
              std::string::npos)
        << juego.LeeFicheroUsuario("Preferencias.PRF");

    ASSERT_TRUE(juego.Reinicia());
    EXPECT_EQ((g_pPreferencias->m_iFlags & PREF_FILTRADO_BILINEAL) != 0, bAhora);
    EXPECT_EQ(g_pMenuMaestro->PantallaDe<IdPantalla::VIDEO>()->m_pTextoFiltrado->IdTexto(), CodigoFLI(bAhora ? "MV33" : "MV34"));
}

TEST(Video, TheModeLabelFollowsTheSwitchOnceItHasHappened)
{
    kit::CJuegoPrueba juego("video_modo");
    ASSERT_TRUE(juego.Iniciado());
    CMenuVideo* v = g_pMenuMaestro->PantallaDe<IdPantalla::VIDEO>();
    Abre(juego, v);
    const bool bVentana = g_pSistema2D->EsVentana();
    EXPECT_EQ(v->m_pTextoModo->IdTexto(), CodigoFLI(bVentana ? "MV32" : "MV31"));
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        const bool bEra = g_pSistema2D->EsVentana();
        Pulsa(juego, juego::widget::VIDEO_PANTALLA_COMPLETA, 6);
        EXPECT_EQ(g_pSistema2D->EsVentana(), !bEra);
        EXPECT_EQ(v->m_pTextoModo->IdTexto(), CodigoFLI(bEra ? "MV31" : "MV32")) << vuelta;
    }
    // Back closes the screen.
    Pulsa(juego, juego::widget::VIDEO_VOLVER);
    juego.Pasos(30);
    EXPECT_EQ(v->Padre(), nullptr);
}

TEST(Audio, VolumesStepInTenthsWithinFullAndSilenceShownRounded)
{
    const struct {
        float v;
        const char* texto;
    } casos[] = {{1.0f, "100%"}, {0.9f, "90%"}, {0.0f, "0%"}, {0.7f, "70%"}, {0.89999f, "90%"}, {0.004f, "0%"}};
    for (const auto& c : casos) EXPECT_EQ(CMenuAudio::TextoVolumen(c.v), c.texto) << c.v;

    kit::CJuegoPrueba juego("audio_pasos");
    ASSERT_TRUE(juego.Iniciado());
    CMenuAudio* a = g_pMenuMaestro->PantallaDe<IdPantalla::AUDIO>();
    g_pPreferencias->m_fVolSonido = 1.0f;
    g_pPreferencias->m_fVolMusica = 1.0f;
    Abre(juego, a);
    EXPECT_EQ(juego.MusicaCanal("CANAL_MUSICA_ODL"), "data\\Audio\\Musica\\MusicaMenus.ogg");
    Pulsa(juego, juego::widget::AUDIO_VOLUMEN_SUBE);
    EXPECT_FLOAT_EQ(g_pPreferencias->m_fVolSonido, 1.0f);
    EXPECT_STREQ(a->m_pValorSonido->Literal(), "100%");
    Pulsa(juego, juego::widget::AUDIO_VOLUMEN_BAJA);
    EXPECT_STREQ(a->m_pValorSonido->Literal(), "90%");
    EXPECT_NEAR(g_pSistemaSonido->GetVolumenMuestras(), 0.9f, 1e-6f);
    Pulsa(juego, juego::widget::AUDIO_MUSICA_BAJA);
    Pulsa(juego, juego::widget::AUDIO_MUSICA_BAJA);
    EXPECT_STREQ(a->m_pValorMusica->Literal(), "80%");
    EXPECT_NEAR(g_pSistemaSonido->GetVolumenFlujos(), 0.8f, 1e-6f);
    EXPECT_STREQ(a->m_pValorSonido->Literal(), "90%");
    for (int i = 0; i < 12; ++i) Pulsa(juego, juego::widget::AUDIO_MUSICA_BAJA, 1);
    EXPECT_FLOAT_EQ(g_pPreferencias->m_fVolMusica, 0.0f);
    EXPECT_STREQ(a->m_pValorMusica->Literal(), "0%");

    // Back saves the preferences.
    Pulsa(juego, juego::widget::AUDIO_VOLVER);
    EXPECT_NE(juego.LeeFicheroUsuario("Preferencias.PRF").find("VOLMUSICA = 0"), std::string::npos)
        << juego.LeeFicheroUsuario("Preferencias.PRF");
}

TEST(Audio, TheGridsKeyboardLinks)
{
    using A = CMenuAudio;
    const struct {
        int id;
        A::Vecinos v;
    } casos[] = {
        {A::ID_SONIDO_MAS, {A::ID_VOLVER, A::ID_MUSICA_MAS, A::ID_SONIDO_MENOS, A::ID_SONIDO_MENOS}},
        {A::ID_SONIDO_MENOS, {A::ID_VOLVER, A::ID_MUSICA_MENOS, A::ID_SONIDO_MAS, A::ID_SONIDO_MAS}},
        {A::ID_MUSICA_MAS, {A::ID_SONIDO_MAS, A::ID_VOLVER, A::ID_MUSICA_MENOS, A::ID_MUSICA_MENOS}},
        {A::ID_MUSICA_MENOS, {A::ID_SONIDO_MENOS, A::ID_VOLVER, A::ID_MUSICA_MAS, A::ID_MUSICA_MAS}},
        {A::ID_VOLVER, {A::ID_MUSICA_MAS, A::ID_SONIDO_MAS, -1, -1}},
    };
    kit::CJuegoPrueba juego("audio_enlaces");
    ASSERT_TRUE(juego.Iniciado());
    CMenuAudio* a = g_pMenuMaestro->PantallaDe<IdPantalla::AUDIO>();
    auto Boton = [&](int id) -> CMenuObj* { return id < 0 ? nullptr : a->m_apBotones[id]; };
    for (const auto& c : casos) {
        const A::Vecinos v = A::VecinosDe(c.id);
        EXPECT_EQ(v.iArriba, c.v.iArriba) << c.id;
        EXPECT_EQ(v.iAbajo, c.v.iAbajo) << c.id;
        EXPECT_EQ(v.iIzquierda, c.v.iIzquierda) << c.id;
        EXPECT_EQ(v.iDerecha, c.v.iDerecha) << c.id;
        CMenuObj* b = a->m_apBotones[c.id];
        EXPECT_EQ(b->Arriba(), Boton(c.v.iArriba)) << c.id;
        EXPECT_EQ(b->Abajo(), Boton(c.v.iAbajo)) << c.id;
        EXPECT_EQ(b->Izquierda(), Boton(c.v.iIzquierda)) << c.id;
        EXPECT_EQ(b->Derecha(), Boton(c.v.iDerecha)) << c.id;
    }
    // By keyboard: the focus starts on sound up; down, down reaches back,
    // Enter there closes the screen.
    Abre(juego, a);
    EXPECT_EQ(a->HijoEnfocado(), a->m_apBotones[A::ID_SONIDO_MAS]);
    juego.Tecla(208);
    juego.Tecla(205);
    EXPECT_EQ(a->HijoEnfocado(), a->m_apBotones[A::ID_MUSICA_MENOS]);
    juego.Tecla(208);
    EXPECT_EQ(a->HijoEnfocado(), a->m_apBotones[A::ID_VOLVER]);
    juego.Tecla(28);
    juego.Pasos(30);
    EXPECT_EQ(a->Padre(), nullptr);
}

TEST(Idiomas, AChoiceChangesTheTextsAndClosesOrGoesOnToTheTitleScreen)
{
    EXPECT_EQ(CMenuIdiomas::DecideSalida(CMenuIdiomas::MODO_NORMAL), CMenuIdiomas::SALIDA_CIERRA);
    EXPECT_EQ(CMenuIdiomas::DecideSalida(CMenuIdiomas::MODO_PRIMERA_VEZ), CMenuIdiomas::SALIDA_PRESENTACION);

    kit::CJuegoPrueba juego("idiomas_eleccion");
    ASSERT_TRUE(juego.Iniciado());
    // Opened over the options screen, as its language icon does.
    CMenuOpcionesTazmo* o = g_pMenuMaestro->PantallaDe<IdPantalla::OPCIONES>();
    o->m_pMenuRetorno = g_pMenuMaestro->PantallaDe<IdPantalla::PRINCIPAL>();
    Abre(juego, o);
    CMenuIdiomas* id = g_pMenuMaestro->PantallaDe<IdPantalla::IDIOMAS>();
    id->m_iModo = CMenuIdiomas::MODO_NORMAL;
    o->AnadeHijo(true, id, true, false);
    juego.Pasos(50);
    ASSERT_EQ(id->Padre(), o);
    Pulsa(juego, juego::widget::IDIOMAS_CASTELLANO, 35);
    EXPECT_EQ(g_GestorFLIs.IdiomaActual(), 1);
    EXPECT_EQ(g_pPreferencias->m_iIdioma, 1);
    EXPECT_STREQ(g_GestorFLIs.GetTexto(CodigoFLI("MP05")), "Volver");
    EXPECT_NE(juego.LeeFicheroUsuario("Preferencias.PRF").find("IDIOMA = 1"), std::string::npos);
    juego.Pasos(50);
    EXPECT_EQ(id->Padre(), nullptr);
    EXPECT_EQ(juego.Pantalla(), o);
    EXPECT_FALSE(o->EnTransicion());

    // The very first screen of a run goes on to the title screen.
    id->m_iModo = CMenuIdiomas::MODO_PRIMERA_VEZ;
    Abre(juego, id);
    Pulsa(juego, juego::widget::IDIOMAS_INGLES, 35);
    EXPECT_EQ(g_GestorFLIs.IdiomaActual(), 2);
    HastaQuieto(juego);
    EXPECT_EQ(juego.Pantalla(), g_pMenuMaestro->PantallaDe<IdPantalla::PRESENTACION>());
}

// The first run's box at rest hides whole what lies under its frame's
// interior: the screen is drawn the same whatever was on the field before,
// pixel for pixel as when everything under the box is drawn whole (the box
// counted as sliding, at the same place), with at least the background, the
// gradient and the backdrop left out under the interior.
TEST(Idiomas, UnderTheOpenBoxNothingIsShadedAndNothingChanges)
{
    kit::CJuegoPrueba juego("idiomas_caja_tapada", {}, kit::CJuegoPrueba::PRIMERA_VEZ);
    ASSERT_TRUE(juego.Iniciado());
    juego.Pasos(1);
    HastaQuieto(juego);
    CMenuIdiomas* id = g_pMenuMaestro->PantallaDe<IdPantalla::IDIOMAS>();
    ASSERT_EQ(juego.Pantalla(), id);
    ASSERT_TRUE(id->m_bMsgBoxMostrado);
    juego.Pasos(20);
    CMsgBoxTazmo* m = id->m_pMsgBox;
    ASSERT_NE(m, nullptr);
    // The big frame, 960 x 450 centred: texels [25, 935) x [17, 431).
    float r[4];
    ASSERT_TRUE(m->InteriorTapado(r));
    EXPECT_FLOAT_EQ(r[0], 57.0f);
    EXPECT_FLOAT_EQ(r[1], 176.0f);
    EXPECT_FLOAT_EQ(r[2], 967.0f);
    EXPECT_FLOAT_EQ(r[3], 590.0f);
    const uint64_t uArea = 910u * 414u;

    using Dibujo = kit::CJuegoPrueba::DibujoContado;
    const auto dibuja = [&](uint32_t uFondo) {
        Dibujo d = juego.DibujaContando(uFondo, [&] { id->Dibuja(nullptr, nullptr); });
        EXPECT_EQ(g_pSistema2D->NumForats(), 0);
        return d;
    };
    m->m_marco.desliza.iContador = 1;
    EXPECT_FALSE(m->InteriorTapado(r));
    const Dibujo referencia = dibuja(0xFFFF00FFu);
    m->m_marco.desliza.iContador = 0;
    const Dibujo magenta = dibuja(0xFFFF00FFu);
    const Dibujo verde = dibuja(0xFF00FF00u);
    ASSERT_FALSE(referencia.pixeles.empty());
    EXPECT_TRUE(magenta.pixeles == referencia.pixeles);
    EXPECT_TRUE(verde.pixeles == referencia.pixeles);
    EXPECT_GE(referencia.relleno - magenta.relleno, 3u * uArea);
    EXPECT_EQ(verde.relleno, magenta.relleno);

    // Sliding, fading or scaled, the box hides nothing.
    m->m_marco.desliza.iAlfa = 254;
    EXPECT_FALSE(m->InteriorTapado(r));
    m->m_marco.desliza.iAlfa = 255;
    m->m_marco.desliza.fEscala = 0.98f;
    EXPECT_FALSE(m->InteriorTapado(r));
    m->m_marco.desliza.fEscala = 1.0f;
    EXPECT_TRUE(m->InteriorTapado(r));
}

// The game offers its three languages: a first run (no preferences at all)
// opens on the language screen in its first-run mode, which asks for a
// language; the one chosen carries the game on to the title screen in it,
// and the next run starts in it on the title screen.
TEST(Idiomas, AFirstRunAsksForALanguageAndTheGameGoesOnInIt)
{
    const struct {
        const char* boton;
        int clave;
        const char* codigo;
    } casos[] = {{juego::widget::IDIOMAS_INGLES, 2, "EN"},
                 {juego::widget::IDIOMAS_CASTELLANO, 1, "ES"},
                 {juego::widget::IDIOMAS_CATALA, 0, "CA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        kit::CJuegoPrueba juego(std::string("idiomas_primera_") + c.codigo, {}, kit::CJuegoPrueba::PRIMERA_VEZ);
        ASSERT_TRUE(juego.Iniciado());
        EXPECT_EQ(g_pPreferencias->m_iIdioma, -1);
        juego.Pasos(1);
        HastaQuieto(juego);
        CMenuIdiomas* id = g_pMenuMaestro->PantallaDe<IdPantalla::IDIOMAS>();
        ASSERT_EQ(juego.Pantalla(), id);
        EXPECT_EQ(id->m_iModo, CMenuIdiomas::MODO_PRIMERA_VEZ);
        ASSERT_TRUE(id->m_bMsgBoxMostrado);
        juego.Pasos(20);
        Pulsa(juego, kit::Numerado(juego::widget::CAJA_BOTON, 0), 35);
        juego.Pasos(20);
        Pulsa(juego, c.boton, 35);
        EXPECT_EQ(g_GestorFLIs.IdiomaActual(), c.clave);
        EXPECT_STREQ(g_pSistemaFitxers->Idioma(), c.codigo);
        HastaQuieto(juego);
        EXPECT_EQ(juego.Pantalla(), g_pMenuMaestro->PantallaDe<IdPantalla::PRESENTACION>());

        ASSERT_TRUE(juego.Reinicia());
        EXPECT_EQ(g_pPreferencias->m_iIdioma, c.clave);
        EXPECT_EQ(g_GestorFLIs.IdiomaActual(), c.clave);
        EXPECT_STREQ(g_pSistemaFitxers->Idioma(), c.codigo);
        juego.Pasos(1);
        HastaQuieto(juego);
        EXPECT_EQ(juego.Pantalla(), g_pMenuMaestro->PantallaDe<IdPantalla::PRESENTACION>());
    }
}

TEST(Idiomas, WithoutAnyLanguageBackShowsTheMessageInsteadOfLeaving)
{
    kit::CJuegoPrueba juego("idiomas_aviso");
    ASSERT_TRUE(juego.Iniciado());
    CMenuIdiomas* id = g_pMenuMaestro->PantallaDe<IdPantalla::IDIOMAS>();
    g_pPreferencias->m_iIdioma = -1;
    id->m_iModo = CMenuIdiomas::MODO_PRIMERA_VEZ;
    Abre(juego, id);
    // The first update already asks for a language.
    ASSERT_TRUE(id->m_bMsgBoxMostrado);
    ASSERT_NE(juego.Busca(juego::widget::IDIOMAS_AVISO), nullptr) << juego.Widgets();
    juego.Pasos(20);
    Pulsa(juego, kit::Numerado(juego::widget::CAJA_BOTON, 0), 35);
    EXPECT_FALSE(id->m_bMsgBoxMostrado);
    juego.Pasos(20);
    EXPECT_EQ(juego.Busca(juego::widget::IDIOMAS_AVISO), nullptr);

    // Back without a language: the message again, the screen stays.
    Pulsa(juego, juego::widget::IDIOMAS_VOLVER, 35);
    EXPECT_TRUE(id->m_bMsgBoxMostrado);
    EXPECT_EQ(juego.Pantalla(), id);
    juego.Pasos(20);
    Pulsa(juego, kit::Numerado(juego::widget::CAJA_BOTON, 0), 35);
    juego.Pasos(20);
    Pulsa(juego, juego::widget::IDIOMAS_CATALA, 35);
    EXPECT_EQ(g_pPreferencias->m_iIdioma, 0);
    HastaQuieto(juego);
    EXPECT_EQ(juego.Pantalla(), g_pMenuMaestro->PantallaDe<IdPantalla::PRESENTACION>());
}

TEST(Ajustes, EverySettingsScreenIsBuiltReleasedAndBuiltAgain)
{
    kit::CJuegoPrueba juego("ajustes_reconstruye");
    ASSERT_TRUE(juego.Iniciado());
    juego.Pasos(2);
    CMenuMaestro* m = g_pMenuMaestro;
    auto Reconstruye = [](auto* p) {
        ASSERT_TRUE(p->EstaCreado());
        p->Libera();
        EXPECT_FALSE(p->EstaCreado());
        ASSERT_TRUE(p->Crea());
        ASSERT_TRUE(p->Crea());
        EXPECT_TRUE(p->EstaCreado());
        kit::AbreYCierraParaAuditar(p);
    };
    Reconstruye(m->PantallaDe<IdPantalla::OPCIONES>());
    Reconstruye(m->PantallaDe<IdPantalla::IDIOMAS>());
    Reconstruye(m->PantallaDe<IdPantalla::AUDIO>());
    Reconstruye(m->PantallaDe<IdPantalla::VIDEO>());
    Reconstruye(m->PantallaDe<IdPantalla::CONTROLES>());
    Reconstruye(m->PantallaDe<IdPantalla::CREDITOS>());
    Reconstruye(m->PantallaDe<IdPantalla::AVATAR>());
    // The rebuilt screens work as before.
    Abre(juego, m->PantallaDe<IdPantalla::OPCIONES>());
    juego.Pasos(5);
}
