// The shared menu look: an opening and a closing last 20 steps at least, so
// a fully open screen's removal never completes at once; the background is
// picked once per Crea, the circle's place and scale at every opening; the
// title pieces fly into the corners; a screen that does not draw itself
// draws only what comes before. The shared lifecycle: a creation that fails
// keeps nothing, what a screen adopted is marked with its resources and
// released with it.
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/Sprite.h"
#include "game/CatalogoJuego.h"
#include "game/screens/BaseMenu.h"
#include "game/screens/MenuCreditos.h"
#include "game/screens/Pantalla.h"
#include "game/screens/EntornoPantallas.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class BaseMenu : public pantallas::EntornoPantallas {
protected:
    // Steps until the screen is out of transition (at most 100).
    int PasosHastaQuieta(CMenuObj* p)
    {
        int n = 0;
        do {
            m_arbol->Pasos(1);
            ++n;
        } while (p->EnTransicion() && n < 100);
        return n;
    }
};

// A screen that draws a red square before everything and nothing else.
class CPantallaMuda : public CBaseMenu {
public:
    bool SeDibuja() override { return false; }
    void DibujaAntes(Sprite* pDestino) override
    {
        g_pSistema2D->DibuixaQuadre(pDestino, 100, 100, 50, 50, CSistema2D::FesColorARGB(255, 0, 0, 255), true);
    }
};

// A screen with a button from its row, a package and a clock of its own;
// bFalla fails its creation once all three are built.
class CPantallaPropia : public CPantalla {
public:
    bool Crea() { return CreaPantalla("PantallaPropia"); }

    bool bFalla = false;
    CBotonTazmo* m_pBoton = nullptr;
    CSPM* m_pPaquete = nullptr;
    CTemporizador* m_pReloj = nullptr;

private:
    bool CreaPropios() override
    {
        return CreaBoton(m_pBoton, {512.0f, 700.0f, juego::texto::VOLV, 0, "PANTALLAPROPIA_BUT_Volver"}) &&
               CopiaSPMPropio(m_pPaquete, juego::paquete::EFECTOS) && NuevoPropio(m_pReloj) && !bFalla;
    }
};

} // namespace

TEST_F(BaseMenu, AFailedCreationKeepsNothingAndAReleaseClearsWhatWasAdopted)
{
    auto* p = Nuevo<CPantallaPropia>();
    const auto Vacia = [p] {
        EXPECT_FALSE(p->EstaCreado());
        EXPECT_EQ(p->m_pBoton, nullptr);
        EXPECT_EQ(p->m_pPaquete, nullptr);
        EXPECT_EQ(p->m_pReloj, nullptr);
    };
    p->bFalla = true;
    EXPECT_FALSE(p->Crea());
    Vacia();
    EXPECT_FALSE(p->EstaIniciado());

    p->bFalla = false;
    ASSERT_TRUE(p->Crea());
    ASSERT_TRUE(p->m_pBoton && p->m_pPaquete && p->m_pReloj);
    EXPECT_EQ(p->m_pBoton->Padre(), p);
    p->CargaRecursos();
    EXPECT_TRUE(p->m_pPaquete->EstaEnUso());
    p->DescargaRecursos();
    EXPECT_FALSE(p->m_pPaquete->EstaEnUso());
    // Created over itself, then released: nothing of either creation stays
    // (the leak checker sees the rest).
    ASSERT_TRUE(p->Crea());
    p->LiberaSiIniciado();
    p->Libera();
    Vacia();
}

TEST_F(BaseMenu, OpeningAndClosingTakeTwentyStepsAtLeast)
{
    auto* p = Nuevo<CMenuCreditos>();
    ASSERT_TRUE(p->Crea());
    EXPECT_FLOAT_EQ(p->ProgresoApertura(), 0.0f);
    Anade(p);
    m_arbol->Pasos(1); // the root attaches a screen at its next update
    ASSERT_EQ(p->Padre(), Raiz());
    EXPECT_TRUE(p->EnTransicion());
    EXPECT_GE(PasosHastaQuieta(p), 19);
    EXPECT_FLOAT_EQ(p->ProgresoApertura(), 1.0f);

    // Fully open: the removal starts a closing at once and completes only
    // when the closing has run.
    Raiz()->QuitaHijo(false, p);
    EXPECT_TRUE(p->EnTransicion());
    int n = 0;
    while (Raiz()->m_lHijos.m_iNumElementos > 0 && n < 100) {
        m_arbol->Pasos(1);
        ++n;
    }
    EXPECT_GE(n, 20);
    EXPECT_LT(n, 40);
    EXPECT_FLOAT_EQ(p->ProgresoApertura(), 0.0f);
}

TEST_F(BaseMenu, BackgroundStaysForTheRunCircleMovesAtEveryOpening)
{
    auto* p = Nuevo<CMenuCreditos>();
    ASSERT_TRUE(p->Crea());
    const int fondo = p->Fondo();
    EXPECT_GE(fondo, 0);
    EXPECT_LT(fondo, CBaseMenu::kNumFondos);
    float x[3], y[3], s[3];
    for (int i = 0; i < 3; ++i) {
        Anade(p);
        m_arbol->Pasos(25);
        x[i] = p->CirculoX();
        y[i] = p->CirculoY();
        s[i] = p->EscalaCirculo();
        EXPECT_EQ(p->Fondo(), fondo);
        // Somewhere 300 to 800 points from the middle, 2.5 to 4.5 times.
        const float d = std::hypot(x[i] - 512, y[i] - 384);
        EXPECT_GE(d, 299.9f);
        EXPECT_LE(d, 800.1f);
        EXPECT_GE(s[i], 2.5f);
        EXPECT_LE(s[i], 4.5f);
        Raiz()->QuitaHijo(false, p);
        m_arbol->Pasos(25);
    }
    EXPECT_FALSE(x[0] == x[1] && y[0] == y[1]);
    EXPECT_FALSE(x[1] == x[2] && y[1] == y[2]);

    // The circle's place for a distance and an angle.
    float cx, cy;
    CBaseMenu::PosicionCirculo(300, 0, &cx, &cy);
    EXPECT_FLOAT_EQ(cx, 512);
    EXPECT_FLOAT_EQ(cy, 684);
    CBaseMenu::PosicionCirculo(500, 3.1415927f / 2, &cx, &cy);
    EXPECT_NEAR(cx, 1012, 1e-3);
    EXPECT_NEAR(cy, 384, 1e-3);
}

TEST(PiezasTitulo, FlyFromTheEdgesIntoTheCorners)
{
    struct Caso {
        float t;
        int i;
        float x, y;
    };
    const Caso casos[] = {
        {0, 0, 0, 135},      {1, 0, 75, 210},    {0.5f, 0, 37.5f, 172.5f}, {0, 1, 1023, 135},
        {1, 1, 948, 210},    {0, 2, 1023, 725},  {1, 2, 948, 650},         {0.5f, 2, 985.5f, 687.5f},
        {0, 3, 0, 725},      {1, 3, 75, 650},
    };
    for (const Caso& c : casos) {
        float x, y;
        CBaseMenu::PosicionPiezaTitulo(c.t, c.i, &x, &y);
        EXPECT_FLOAT_EQ(x, c.x) << c.i << " at " << c.t;
        EXPECT_FLOAT_EQ(y, c.y) << c.i << " at " << c.t;
    }
}

// The title bar's icon sits at (900, 90), right of the pill. The chest's
// screens show their big medallions there: drawn at the usual 0.85 they ran
// off the top of the screen, over the pill's end and onto the corner piece.
TEST_F(BaseMenu, TheTitleBarIconStaysInsideTheBar)
{
    const char* const paquetes[] = {
        juego::paquete::ICONO_COFRE,     juego::paquete::ICO_PERSONAJES, juego::paquete::ICO_CAPITULOS,
        juego::paquete::ICO_GALERIA,     juego::paquete::ICO_TROFEOS,    juego::paquete::ICO_SELLOS,
        juego::paquete::ICO_BOLSA,       juego::paquete::ICONOS_OPCIONES, juego::paquete::ICONOS_PERFILES,
        juego::paquete::ICONO_IDIOMA,
    };
    for (const char* szPaquete : paquetes) {
        CSPM* spm = tazmo::CopiaSPM(szPaquete);
        ASSERT_NE(spm, nullptr) << szPaquete;
        const float w = spm->GetAnchoMaximo(), h = spm->GetAltoMaximo();
        const float e = CBaseMenu::EscalaIcono(w, h);
        EXPECT_GE(90.0f - h * e / 2.0f, 38.0f) << szPaquete;  // under the screen's top, in the bar
        EXPECT_LE(90.0f + h * e / 2.0f, 142.0f) << szPaquete; // clear of the corner piece at y 150 and more
        EXPECT_GE(900.0f - w * e / 2.0f, 848.0f) << szPaquete;
        EXPECT_LE(e, 0.85f) << szPaquete;
        delete spm;
    }
    // A picture that fits keeps the usual scale; a bigger one shrinks to fit.
    EXPECT_FLOAT_EQ(CBaseMenu::EscalaIcono(120, 120), 0.85f);
    EXPECT_FLOAT_EQ(CBaseMenu::EscalaIcono(200, 250), 104.0f / 250.0f);
}

TEST_F(BaseMenu, AScreenThatDoesNotDrawItselfDrawsOnlyWhatComesBefore)
{
    auto* p = Nuevo<CPantallaMuda>();
    ASSERT_TRUE(p->Crea("Muda", nullptr, nullptr, "RAN_MENUS", nullptr, true, true, true));
    Anade(p);
    m_arbol->Pasos(25);
    Fondo(0, 0, 255);
    p->Dibuja(nullptr, nullptr);
    uitest::Pixel rojo = En(125, 125);
    EXPECT_EQ(rojo.r, 255);
    EXPECT_EQ(rojo.b, 0);
    // Neither background, bars nor title bar: the blue stays.
    EXPECT_EQ(Distintos(0, 0, 1024, 90, {0, 0, 255}), 0);
    EXPECT_EQ(Distintos(300, 300, 700, 500, {0, 0, 255}), 0);
}


// A screen on a full-field picture hides what lies under it only when that
// picture, as drawn, paints every pixel opaquely: an opaque image in use,
// reaching all four edges, at full alpha, neither scaled, turned, mirrored
// nor blended otherwise. Anything less, and what lies under it must still
// be drawn.
TEST(TapaCampo, OnlyAPlainOpaquePictureOverTheWholeFieldHidesWhatLiesUnder)
{
    // Never drawn: the texture is only looked for.
    static int s_iTextura = 0;
    plat::Texture* const kTextura = reinterpret_cast<plat::Texture*>(&s_iTextura);
    struct Caso {
        const char* que;
        float x, y, w, h;
        bool bOpaca, bEnUso, bTextura;
        uint8_t alfaEsquina;
        bool bTapa;
    } const casos[] = {
        {"centred, exactly the field", 512, 384, 1024, 768, true, true, true, 255, true},
        {"larger than the field", 512, 384, 2048, 772, true, true, true, 255, true},
        {"a pixel short on the right", 511, 384, 1024, 768, true, true, true, 255, false},
        {"a pixel short at the top", 512, 385, 1024, 768, true, true, true, 255, false},
        {"a pixel narrower", 512, 384, 1023, 768, true, true, true, 255, false},
        {"an image not loaded opaque", 512, 384, 1024, 768, false, true, true, 255, false},
        {"not in use", 512, 384, 1024, 768, true, false, true, 255, false},
        {"without its texture", 512, 384, 1024, 768, true, true, false, 255, false},
        {"a translucent corner", 512, 384, 1024, 768, true, true, true, 254, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bitmap b;
        b.m_bOpac = c.bOpaca;
        b.m_pTextura = c.bTextura ? kTextura : nullptr;
        Sprite s;
        s.m_pBitmap = &b;
        s.m_bEnUs = c.bEnUso;
        s.m_fAmplada = c.w;
        s.m_fAlcada = c.h;
        s.m_fHotspotX = 512.0f;
        s.m_fHotspotY = 384.0f;
        s.m_aColors[2].a = c.alfaEsquina;
        EXPECT_EQ(tazmo::TapaCampo(&s, c.x, c.y), c.bTapa);
        s.m_pBitmap = nullptr;
    }

    // A package's picture, with the package's state.
    Bitmap b;
    b.m_bOpac = true;
    b.m_pTextura = kTextura;
    Sprite s;
    s.m_pBitmap = &b;
    s.m_bEnUs = true;
    s.m_fAmplada = 1024.0f;
    s.m_fAlcada = 768.0f;
    s.m_fHotspotX = 512.0f;
    s.m_fHotspotY = 384.0f;
    const struct {
        const char* que;
        std::function<void(CSPM&)> pon;
        bool bTapa;
    } estados[] = {
        {"plain", [](CSPM&) {}, true},
        {"tinted", [](CSPM& p) { p.PonColor(40, 40, 40); }, true},
        {"a second blend on top", [](CSPM& p) { p.PonFusion2(0x02, ColorRGB(255, 255, 255)); }, true},
        {"alpha 254", [](CSPM& p) { p.PonAlfa(254); }, false},
        {"blended otherwise", [](CSPM& p) { p.PonFusion(0x02, ColorRGB(255, 255, 255)); }, false},
        {"scaled", [](CSPM& p) { p.PonEscala(0.99f, 1.0f); }, false},
        {"turned", [](CSPM& p) { p.PonRotacion(0.01f); }, false},
        {"mirrored", [](CSPM& p) { p.ActivaEspejo(); }, false},
    };
    for (const auto& e : estados) {
        SCOPED_TRACE(e.que);
        CSPM p;
        p.m_apSprites[0] = &s;
        e.pon(p);
        EXPECT_EQ(tazmo::TapaCampo(&p, 0, 512.0f, 384.0f), e.bTapa);
        EXPECT_FALSE(tazmo::TapaCampo(&p, 1, 512.0f, 384.0f)) << "an empty slot";
        p.m_apSprites[0] = nullptr;
    }
}
