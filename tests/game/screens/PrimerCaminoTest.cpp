// The first road over the real game: the title screen leaves on a click
// for the profile screen, a new profile is made there and the main menu
// opens on it (its explanation once), the story icon and a difficulty lead
// to the story map; the profile is on disk after quitting and the game
// starts again on it. The main menu's quiet save attaches the profile
// screen once and lets it go three updates after its opening; exit, Escape
// and the right button go to the profile screen; a locked icon does
// nothing; the difficulty's answer is the profile's.
#include "engine/app/Aplicacion.h"
#include "engine/core/Temporizador.h"
#include "game/CatalogoJuego.h"
#include "game/profiles/Perfiles.h"
#include "game/screens/MenuCreditos.h"
#include "game/screens/MenuMaestro.h"
#include "game/screens/MenuModoHistoria.h"
#include "game/screens/MenuParametrosModosExtra.h"
#include "game/screens/MenuPerfil.h"
#include "game/screens/MenuPresentacion.h"
#include "game/screens/MenuPrincipal.h"
#include "game/screens/widgets/MsgBoxDificultad.h"
#include "game/screens/widgets/MsgBoxTazmo.h"
#include "kit/Entrada.h"
#include "kit/game/JuegoPrueba.h"
#include "platform/RenderDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Steps until the screen is the current one and still (at most n steps).
bool HastaPantalla(kit::CJuegoPrueba& juego, CMenuObj* p, int n = 300)
{
    for (int i = 0; i < n; ++i) {
        if (g_pMenuMaestro->MenuActual() == p && g_pMenuMaestro->EstadoTransicion() == TRANSICION_NINGUNA &&
            p->Padre() == g_pMenuMaestro && !p->EnTransicion())
            return true;
        if (juego.Paso()) return false;
    }
    return false;
}

// Steps until the box is attached to its owner and open.
bool HastaAbierta(kit::CJuegoPrueba& juego, CMenuObj* pCaja, CMenuObj* pDueno, int n = 120)
{
    for (int i = 0; i < n; ++i) {
        if (pCaja->Padre() == pDueno && !pCaja->EnTransicion()) return true;
        juego.Paso();
    }
    return false;
}

bool HastaCajaPerfil(kit::CJuegoPrueba& juego, CMenuPerfil* p, int n = 120);

// A left click where the pointer is (the title screen takes any).
void Clic(kit::CJuegoPrueba& juego, float x = 512.0f, float y = 384.0f)
{
    juego.MueveRaton(x, y);
    juego.BotonRaton(true);
    juego.BotonRaton(false);
}

// From the title to the main menu on a new profile of that name in slot 0.
void HastaMenuPrincipal(kit::CJuegoPrueba& juego, const std::string& nombre)
{
    CMenuMaestro* m = g_pMenuMaestro;
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PRESENTACION>()));
    Clic(juego);
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PERFIL>()));
    ASSERT_TRUE(juego.Pulsa(kit::Numerado(juego::widget::PERFIL_NUEVO, 0))) << juego.Widgets();
    ASSERT_TRUE(HastaCajaPerfil(juego, m->PantallaDe<IdPantalla::PERFIL>()));
    ASSERT_TRUE(juego.Escribe(CMsgBoxTazmo::NombreEntrada(juego::widget::PERFIL_CAJA3), nombre)) << juego.Widgets();
    juego.Tecla(TECLA_ENTER);
    // Saved: the box that says so, and Enter again.
    ASSERT_TRUE(HastaCajaPerfil(juego, m->PantallaDe<IdPantalla::PERFIL>()));
    ASSERT_EQ(m->PantallaDe<IdPantalla::PERFIL>()->Estado(), CMenuPerfil::ESTADO_CREADO);
    juego.Tecla(TECLA_ENTER);
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PRINCIPAL>())) << m->PantallaDe<IdPantalla::PERFIL>()->Estado() << " " << juego.Widgets();
}

// The profile screen's current box, once it is open (its two boxes swap
// roles, so the current one is read at each step).
bool HastaCajaPerfil(kit::CJuegoPrueba& juego, CMenuPerfil* p, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!p->m_bSiguienteListo && p->Mensaje()->Padre() == p && !p->Mensaje()->EnTransicion()) return true;
        juego.Paso();
    }
    return false;
}

} // namespace

TEST(PrimerCamino, FromTheTitleToTheStoryMapAndBackOnTheSameProfile)
{
    kit::CJuegoPrueba juego("camino");
    ASSERT_TRUE(juego.Iniciado());
    CMenuMaestro* m = g_pMenuMaestro;
    juego.Pasos(2);
    // Four empty slots, each with its new button.
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PRESENTACION>()));
    Clic(juego);
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PERFIL>()));
    EXPECT_EQ(m->PantallaDe<IdPantalla::PERFIL>()->Modo(), CMenuPerfil::MODO_ELECCION);
    for (int i = 0; i < NUM_PERFILES; ++i) {
        EXPECT_NE(juego.Busca(juego::widget::PERFIL_NUEVO + std::to_string(i)), nullptr) << i;
        EXPECT_EQ(juego.Busca(juego::widget::PERFIL_NOMBRE + std::to_string(i)), nullptr) << i;
    }
    ASSERT_TRUE(juego.Pulsa(kit::Numerado(juego::widget::PERFIL_NUEVO, 0)));
    ASSERT_TRUE(HastaCajaPerfil(juego, m->PantallaDe<IdPantalla::PERFIL>()));
    ASSERT_TRUE(juego.Escribe(CMsgBoxTazmo::NombreEntrada(juego::widget::PERFIL_CAJA3), "Ana"));
    juego.Tecla(TECLA_ENTER);
    // Saved: the box that says so, and Enter again.
    ASSERT_TRUE(HastaCajaPerfil(juego, m->PantallaDe<IdPantalla::PERFIL>()));
    ASSERT_EQ(m->PantallaDe<IdPantalla::PERFIL>()->Estado(), CMenuPerfil::ESTADO_CREADO);
    juego.Tecla(TECLA_ENTER);
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PRINCIPAL>())) << m->PantallaDe<IdPantalla::PERFIL>()->Estado() << " " << juego.Widgets();

    // The explanation, once; its answer closes it.
    CMenuPrincipal* pPrincipal = m->PantallaDe<IdPantalla::PRINCIPAL>();
    ASSERT_TRUE(HastaAbierta(juego, pPrincipal->Mensaje(), pPrincipal));
    juego.Pasos(5);
    ASSERT_TRUE(juego.Pulsa(kit::Numerado(juego::widget::CAJA_BOTON, 0))) << juego.Widgets();
    for (int i = 0; i < 90 && pPrincipal->Mensaje()->Padre(); ++i) juego.Paso();
    EXPECT_EQ(pPrincipal->Mensaje()->Padre(), nullptr);

    // Story, then Pasatiempos: the story map.
    juego.Pasos(30);
    ASSERT_TRUE(juego.Pulsa(juego::desbloqueo::MPRIN_MODO_HISTORIA));
    ASSERT_TRUE(HastaAbierta(juego, pPrincipal->Dificultad(), pPrincipal));
    juego.Pasos(5);
    ASSERT_TRUE(juego.Pulsa(juego::desbloqueo::BOX_DIF_0));
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::MAPA_HISTORIA>()));
    EXPECT_EQ(PerfilActualJuego()->m_iDificultad, 0);

    // On disk after quitting, and the slot shows the name at the next run,
    // where the explanation does not come again.
    ASSERT_TRUE(juego.Reinicia());
    EXPECT_NE(juego.LeeFicheroUsuario("Perfil0.SVG").find("\"Ana\""), std::string::npos);
    m = g_pMenuMaestro;
    RegistroPerfil* pPerfil = m->PantallaDe<IdPantalla::PERFIL>()->PerfilActual();
    ASSERT_NE(pPerfil, nullptr);
    EXPECT_STREQ(pPerfil->m_szNombre, "Ana");
    EXPECT_TRUE(pPerfil->EstaDesbloqueado(CMenuPrincipal::kMarcadorExplicacion));
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PRESENTACION>()));
    Clic(juego);
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PERFIL>()));
    EXPECT_NE(juego.Busca(kit::Numerado(juego::widget::PERFIL_NOMBRE, 0)), nullptr);
    EXPECT_EQ(juego.Busca(kit::Numerado(juego::widget::PERFIL_NUEVO, 0)), nullptr);
    ASSERT_TRUE(juego.Pulsa(kit::Numerado(juego::widget::PERFIL_NOMBRE, 0)));
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PRINCIPAL>()));
    juego.Pasos(40);
    EXPECT_EQ(m->PantallaDe<IdPantalla::PRINCIPAL>()->Mensaje()->Padre(), nullptr);
}

// Each visit of the main menu opens it once and attaches the profile screen
// once; the save leaves three updates after the save's opening has ended,
// and nothing opens again.
// A change of screen lets the old screen's pictures go before the new one's
// are loaded: at no moment of the change do the textures of pictures take
// more than those of the larger of the two screens at rest.
TEST(PrimerCamino, AChangeOfScreenNeverHoldsBothScreensPictures)
{
    kit::CJuegoPrueba juego("cambio");
    ASSERT_TRUE(juego.Iniciado());
    CMenuMaestro* m = g_pMenuMaestro;
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PRESENTACION>()));
    juego.Pasos(30);
    struct Cambio {
        const char* szA;
        IdPantalla id;
    };
    for (const Cambio& c : {Cambio{"title to profiles", IdPantalla::PERFIL},
                            Cambio{"profiles to title", IdPantalla::PRESENTACION},
                            Cambio{"title to profiles again", IdPantalla::PERFIL}}) {
        const uint64_t iAntes = plat::LiveTextureBytes(plat::TextureKind::Kept);
        plat::ResetPeakTextureBytes();
        if (c.id == IdPantalla::PERFIL)
            Clic(juego);
        else
            m->CambiaMenu(c.id);
        ASSERT_TRUE(HastaPantalla(juego, m->Pantalla(c.id))) << c.szA;
        juego.Pasos(30);
        const uint64_t iDespues = plat::LiveTextureBytes(plat::TextureKind::Kept);
        EXPECT_GT(iAntes, 0u) << c.szA;
        EXPECT_GT(iDespues, 0u) << c.szA;
        EXPECT_LE(plat::PeakTextureBytes(plat::TextureKind::Kept), std::max(iAntes, iDespues)) << c.szA;
    }
}

TEST(PrimerCamino, TheMainMenusQuietSaveComesOnceAndLeaves)
{
    kit::CJuegoPrueba juego("guardado_callado");
    ASSERT_TRUE(juego.Iniciado());
    CMenuMaestro* m = g_pMenuMaestro;
    HastaMenuPrincipal(juego, "Bo");
    if (HasFatalFailure()) return;
    juego.Pasos(10); // the first visit's save done
    for (int visita = 0; visita < 2; ++visita) {
        m->CambiaMenu(m->PantallaDe<IdPantalla::CREDITOS>());
        ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::CREDITOS>()));
        m->CambiaMenu(m->PantallaDe<IdPantalla::PRINCIPAL>());
        CMenuPerfil* pPerfil = m->PantallaDe<IdPantalla::PERFIL>();
        int iAdjuntos = 0, iCierres = 0, iFinApertura = -1, iSalida = -1;
        bool bAntes = false, bPrincipalAbierto = false;
        for (int i = 0; i < 200; ++i) {
            juego.Paso();
            const bool bAhora = pPerfil->Padre() == m->PantallaDe<IdPantalla::PRINCIPAL>();
            if (bAhora && !bAntes) ++iAdjuntos;
            bAntes = bAhora;
            if (iAdjuntos == 1 && bAhora && iFinApertura < 0 && !pPerfil->EnTransicion()) iFinApertura = i;
            if (iAdjuntos == 1 && iSalida < 0 && pPerfil->Modo() == CMenuPerfil::MODO_INACTIVO) iSalida = i;
            // The menu, once open, never closes again.
            const bool bAbierto = m->PantallaDe<IdPantalla::PRINCIPAL>()->ProgresoApertura() >= 1.0f;
            if (bPrincipalAbierto && !bAbierto) ++iCierres;
            bPrincipalAbierto = bPrincipalAbierto || bAbierto;
        }
        EXPECT_EQ(iAdjuntos, 1) << visita;
        EXPECT_EQ(iCierres, 0) << visita;
        ASSERT_GE(iFinApertura, 0) << visita;
        // Open after step f: its updates at f+1, f+2 save, f+3 asks to leave.
        EXPECT_EQ(iSalida - iFinApertura, 3) << visita;
        EXPECT_EQ(pPerfil->Padre(), nullptr);
        EXPECT_EQ(pPerfil->Estado(), CMenuPerfil::ESTADO_TERMINADO);
        EXPECT_EQ(m->MenuActual(), m->PantallaDe<IdPantalla::PRINCIPAL>());
    }
}

// Exit, Escape and the right button each lead to the profile screen, which
// opens to choose a profile.
TEST(PrimerCamino, ExitEscapeAndTheRightButtonLeadToTheProfileScreen)
{
    kit::CJuegoPrueba juego("salidas");
    ASSERT_TRUE(juego.Iniciado());
    CMenuMaestro* m = g_pMenuMaestro;
    HastaMenuPrincipal(juego, "Cy");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(HastaAbierta(juego, m->PantallaDe<IdPantalla::PRINCIPAL>()->Mensaje(), m->PantallaDe<IdPantalla::PRINCIPAL>()));
    juego.Pasos(5);
    juego.Pulsa(kit::Numerado(juego::widget::CAJA_BOTON, 0));
    enum { SALIR, ESCAPE, DERECHO };
    for (int via : {SALIR, ESCAPE, DERECHO}) {
        ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PRINCIPAL>())) << via;
        juego.Pasos(60); // the quiet save has come and gone
        ASSERT_EQ(m->PantallaDe<IdPantalla::PERFIL>()->Padre(), nullptr) << via;
        switch (via) {
        case SALIR: ASSERT_TRUE(juego.Pulsa(juego::widget::PRINCIPAL_SALIR)); break;
        case ESCAPE: juego.Tecla(TECLA_ESCAPE); break;
        case DERECHO:
            juego.MueveRaton(600.0f, 200.0f);
            juego.BotonRaton(1, true);
            juego.BotonRaton(1, false);
            break;
        }
        ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PERFIL>())) << via;
        EXPECT_EQ(m->PantallaDe<IdPantalla::PERFIL>()->Modo(), CMenuPerfil::MODO_ELECCION) << via;
        EXPECT_FALSE(juego.Terminado());
        ASSERT_TRUE(juego.Pulsa(kit::Numerado(juego::widget::PERFIL_NOMBRE, 0))) << juego.Widgets();
    }
}

// A locked icon opens nothing; back in the difficulty box keeps the menu;
// a difficulty becomes the profile's and starts the mode.
TEST(PrimerCamino, TheModeIconsAndTheDifficultyBox)
{
    kit::CJuegoPrueba juego("iconos");
    ASSERT_TRUE(juego.Iniciado());
    CMenuMaestro* m = g_pMenuMaestro;
    HastaMenuPrincipal(juego, "Di");
    if (HasFatalFailure()) return;
    CMenuPrincipal* p = m->PantallaDe<IdPantalla::PRINCIPAL>();
    ASSERT_TRUE(HastaAbierta(juego, p->Mensaje(), p));
    juego.Pasos(5);
    juego.Pulsa(kit::Numerado(juego::widget::CAJA_BOTON, 0));
    juego.Pasos(60);

    // A fresh profile: concentration, attacks, seals only, chest and
    // credits are locked and do nothing.
    for (const char* szIcono :
         {juego::desbloqueo::MPRIN_BOTON_RAPIDA, juego::desbloqueo::MPRIN_BOTON_ATAQUES,
          juego::desbloqueo::MPRIN_BOTON_SOLO_SELLOS, juego::desbloqueo::MPRIN_BOTON_COFRE_TESORO,
          juego::desbloqueo::MPRIN_BOTON_CREDITOS}) {
        juego.Pulsa(szIcono);
        juego.Pasos(40);
        EXPECT_EQ(p->Dificultad()->Padre(), nullptr) << szIcono;
        EXPECT_EQ(m->MenuActual(), p) << szIcono;
        EXPECT_EQ(m->EstadoTransicion(), TRANSICION_NINGUNA) << szIcono;
    }

    // Back: the box goes, the menu stays.
    ASSERT_TRUE(juego.Pulsa(juego::desbloqueo::MPRIN_MODO_HISTORIA));
    ASSERT_TRUE(HastaAbierta(juego, p->Dificultad(), p));
    juego.Pasos(5);
    juego.Tecla(TECLA_ESCAPE);
    for (int i = 0; i < 60 && p->Dificultad()->Padre(); ++i) juego.Paso();
    EXPECT_EQ(p->Dificultad()->Padre(), nullptr);
    EXPECT_EQ(p->Estado(), CMenuPrincipal::ESTADO_REPOSO);
    EXPECT_EQ(m->MenuActual(), p);

    // Seals only, unlocked, at Desafio: the extra-modes menu in its mode.
    PerfilActualJuego()->MarcaDesbloqueado(juego::desbloqueo::MPRIN_BOTON_SOLO_SELLOS);
    m->CambiaMenu(m->PantallaDe<IdPantalla::CREDITOS>());
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::CREDITOS>()));
    m->CambiaMenu(p);
    ASSERT_TRUE(HastaPantalla(juego, p));
    juego.Pasos(30);
    ASSERT_TRUE(juego.Pulsa(juego::desbloqueo::MPRIN_BOTON_SOLO_SELLOS));
    ASSERT_TRUE(HastaAbierta(juego, p->Dificultad(), p));
    juego.Pasos(5);
    ASSERT_TRUE(juego.Pulsa(juego::desbloqueo::BOX_DIF_2));
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::MODOS_EXTRA>()));
    EXPECT_EQ(PerfilActualJuego()->m_iDificultad, 2);
    EXPECT_EQ(m->PantallaDe<IdPantalla::MODOS_EXTRA>()->m_iModo, CMenuPrincipal::MODO_SOLO_SELLOS);
}

TEST(MenuPrincipal, WhatEachPressDoes)
{
    struct Caso {
        int iId;
        int iModo;
        bool bDificultad;
    };
    const Caso casos[] = {
        {CMenuPrincipal::ID_HISTORIA, CMenuPrincipal::MODO_HISTORIA, true},
        {CMenuPrincipal::ID_CONCENTRAR, CMenuPrincipal::MODO_CONCENTRAR, true},
        {CMenuPrincipal::ID_ATAQUES, CMenuPrincipal::MODO_ATAQUES, true},
        {CMenuPrincipal::ID_SOLO_SELLOS, CMenuPrincipal::MODO_SOLO_SELLOS, true},
        {CMenuPrincipal::ID_COFRE, -1, false},
        {CMenuPrincipal::ID_SALIR, -1, false},
        {42, -1, false},
    };
    for (const Caso& c : casos) {
        const CMenuPrincipal::Accion a = CMenuPrincipal::AccionDeBoton(c.iId);
        EXPECT_EQ(a.iModo, c.iModo) << c.iId;
        EXPECT_EQ(a.bDificultad, c.bDificultad) << c.iId;
    }
    for (int r = -1; r <= 5; ++r) EXPECT_EQ(CMenuPrincipal::EsDificultad(r), r >= 0 && r <= 3) << r;
}

// What changes after the last quiet save (here a marker unlocked) is saved
// when the game ends; and without a current profile the main menu still
// works: no explanation, and a difficulty still starts the story map.
TEST(PrimerCamino, ChangesAfterTheQuietSaveAreKeptAndNoProfileIsNoFault)
{
    kit::CJuegoPrueba juego("al_salir");
    ASSERT_TRUE(juego.Iniciado());
    CMenuMaestro* m = g_pMenuMaestro;
    HastaMenuPrincipal(juego, "Flo");
    if (HasFatalFailure()) return;
    juego.Pasos(60);
    ASSERT_EQ(m->PantallaDe<IdPantalla::PERFIL>()->Padre(), nullptr);
    PerfilActualJuego()->MarcaDesbloqueado(juego::desbloqueo::MPRIN_BOTON_CREDITOS);
    ASSERT_TRUE(juego.Reinicia());
    m = g_pMenuMaestro;
    m->PantallaDe<IdPantalla::PERFIL>()->m_iPerfilActual = 0;
    EXPECT_TRUE(
        m->PantallaDe<IdPantalla::PERFIL>()->PerfilActual()->EstaDesbloqueado(juego::desbloqueo::MPRIN_BOTON_CREDITOS));

    m->PantallaDe<IdPantalla::PERFIL>()->m_iPerfilActual = -1;
    ASSERT_EQ(PerfilActualJuego(), nullptr);
    juego.Pasos(2);
    m->CambiaMenu(m->PantallaDe<IdPantalla::PRINCIPAL>());
    ASSERT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::PRINCIPAL>()));
    juego.Pasos(40);
    EXPECT_EQ(m->PantallaDe<IdPantalla::PRINCIPAL>()->Mensaje()->Padre(), nullptr);
    ASSERT_TRUE(juego.Pulsa(juego::desbloqueo::MPRIN_MODO_HISTORIA));
    ASSERT_TRUE(HastaAbierta(juego, m->PantallaDe<IdPantalla::PRINCIPAL>()->Dificultad(), m->PantallaDe<IdPantalla::PRINCIPAL>()));
    juego.Pasos(5);
    ASSERT_TRUE(juego.Pulsa(juego::desbloqueo::BOX_DIF_1));
    EXPECT_TRUE(HastaPantalla(juego, m->PantallaDe<IdPantalla::MAPA_HISTORIA>()));
}
