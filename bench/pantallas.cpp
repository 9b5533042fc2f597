// A new player's road, screen by screen, as the real game draws it: the
// title, the profile screen, the main menu, the story map, the first
// chapter's card and its tutorial's play screen, each held for a while
// with the pointer still; beside them, in the same run, the floor of a
// screen made of full-field layers: the device drawing 1024x768 textured,
// alpha-blended quads over the field each step.
//   cpu_ms:       CPU of the whole process (every rasteriser thread) per
//                 step: update, draw, present, finished on the device
//   frame_ms:     the same step's wall time
//   floor_ratio:  cpu_ms over the four-layer floor's (the goal is at most 1)
//   fill_layers:  the pixels one step's frame shades over the field's pixels
//   draw_calls:   the device draws one step makes
//   quads:        the flat quads those draws hold (each costs the rasteriser
//                 a set-up, see CSistema2D::kPixelsPerQuad)
//   rss_mb:       the process's resident size once the screen has been held
//                 (the goal is under 200 on every screen)
//   peak_rss_mb:  the most it has been resident so far on the road
//   textures_mb:  what the live textures take (with a software renderer,
//                 process memory), audio_mb what the sound buffers hold
// The game is started once and walked forward; each case needs the ones
// before it (run them all, in order).
#include "engine/app/Sistemas.h"
#include "engine/core/Temporizador.h"
#include "game/CatalogoJuego.h"
#include "game/play/MenuJuego.h"
#include "game/screens/MenuMaestro.h"
#include "game/screens/MenuModoHistoria.h"
#include "game/screens/MenuPerfil.h"
#include "game/screens/MenuPresentacion.h"
#include "game/screens/MenuPrincipal.h"
#include "game/screens/MenuPresentacionCapitulo.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxDificultad.h"
#include "game/screens/widgets/MsgBoxTazmo.h"
#include "kit/game/JuegoPrueba.h"
#include "kit/game/MapaPrueba.h"
#include "platform/Audio.h"
#include "platform/RawQuads.h"
#include "platform/RenderDevice.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kPasoMs = 1000.0 / 30.0;
constexpr int kPasosMedidos = 90;
constexpr double kMb = 1024.0 * 1024.0;

double CpuProceso()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Reloj()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The four-layer floor's CPU per step, once measured.
double g_fSueloMs = 0.0;

// Steps measured one by one: CPU, wall time, fill and draws.
struct Medida {
    double cpu = 0.0, reloj = 0.0;
    uint64_t relleno = 0, dibujos = 0, quads = 0;
    int pasos = 0, pasosContados = 0;

    template <class Paso>
    void Mide(Paso&& paso)
    {
        // The fill is counted on one step in four: counting costs the
        // rasteriser a little.
        const bool bCuenta = pasos % 4 == 0;
        plat::CountFill(bCuenta);
        const uint64_t r0 = plat::FilledPixelCount(), d0 = plat::DrawCallCount(), q0 = plat::QuadCount();
        const double c0 = CpuProceso(), t0 = Reloj();
        paso();
        plat::FinishRendering();
        cpu += CpuProceso() - c0;
        reloj += Reloj() - t0;
        if (bCuenta) {
            relleno += plat::FilledPixelCount() - r0;
            ++pasosContados;
        }
        dibujos += plat::DrawCallCount() - d0;
        quads += plat::QuadCount() - q0;
        ++pasos;
    }
    void Publica(benchmark::State& state) const
    {
        const double n = std::max(1, pasos);
        const double campo = double(std::max<uint64_t>(1, plat::FieldPixelsShown()));
        state.counters["cpu_ms"] = cpu * 1e3 / n;
        state.counters["frame_ms"] = reloj * 1e3 / n;
        state.counters["step_fraction"] = reloj * 1e3 / n / kPasoMs;
        state.counters["fill_layers"] = double(relleno) / std::max(1, pasosContados) / campo;
        state.counters["draw_calls"] = double(dibujos) / n;
        state.counters["quads"] = double(quads) / n;
        if (g_fSueloMs > 0.0) state.counters["floor_ratio"] = cpu * 1e3 / n / g_fSueloMs;
        state.counters["rss_mb"] = EstadoMb("VmRSS:");
        state.counters["peak_rss_mb"] = EstadoMb("VmHWM:");
        state.counters["textures_mb"] = double(plat::LiveTextureBytes(plat::TextureKind::Kept) +
                                               plat::LiveTextureBytes(plat::TextureKind::Target)) / kMb;
        state.counters["audio_mb"] = double(plat::AudioBytesHeld()) / kMb;
    }
    // A size line of /proc/self/status, in megabytes.
    static double EstadoMb(const char* szClave)
    {
        std::ifstream f("/proc/self/status");
        for (std::string s; std::getline(f, s);)
            if (s.rfind(szClave, 0) == 0) return std::atof(s.c_str() + std::strlen(szClave)) / 1024.0;
        return 0.0;
    }
};

// The game, started once for the whole road.
struct Ruta {
    std::unique_ptr<kit::CJuegoPrueba> juego;
    bool bFallo = false;

    kit::CJuegoPrueba& J()
    {
        if (!juego) {
            juego = std::make_unique<kit::CJuegoPrueba>("bench_pantallas");
            if (!juego->Iniciado()) bFallo = true;
        }
        return *juego;
    }
    bool HastaPantalla(CMenuObj* p, int n = 600)
    {
        for (int i = 0; i < n; ++i) {
            if (g_pMenuMaestro->MenuActual() == p && g_pMenuMaestro->EstadoTransicion() == TRANSICION_NINGUNA &&
                p->Padre() == g_pMenuMaestro && !p->EnTransicion())
                return true;
            if (J().Paso()) return false;
        }
        return false;
    }
    bool HastaAbierta(CMenuObj* pCaja, CMenuObj* pDueno, int n = 120)
    {
        for (int i = 0; i < n; ++i) {
            if (pCaja->Padre() == pDueno && !pCaja->EnTransicion()) return true;
            J().Paso();
        }
        return false;
    }
    bool HastaCajaPerfil(int n = 120)
    {
        CMenuPerfil* p = g_pMenuMaestro->PantallaDe<IdPantalla::PERFIL>();
        for (int i = 0; i < n; ++i) {
            if (!p->m_bSiguienteListo && p->Mensaje()->Padre() == p && !p->Mensaje()->EnTransicion()) return true;
            J().Paso();
        }
        return false;
    }
    // The pointer where no widget takes it.
    void Aparta() { J().MueveRaton(1000.0f, 760.0f); }
};

Ruta& R()
{
    static Ruta r;
    return r;
}

void Mide(benchmark::State& state, bool bListo)
{
    if (!bListo || R().bFallo) {
        R().bFallo = true;
        state.SkipWithError("the road stopped before this screen");
        return;
    }
    Medida m;
    for (auto _ : state)
        for (int i = 0; i < kPasosMedidos; ++i) m.Mide([] { R().J().Paso(); });
    m.Publica(state);
}

// ---- The floor ----

void Suelo(benchmark::State& state)
{
    kit::CJuegoPrueba& j = R().J();
    if (R().bFallo || !j.Iniciado()) {
        state.SkipWithError("no graphics device");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    plat::RawQuads crudo;
    plat::Texture* t = plat::CreateTexture(1024, 1024, plat::TextureFormat::ARGB8888, plat::TextureKind::Kept, false);
    if (!crudo.Create() || !t) {
        plat::DeleteTexture(t);
        state.SkipWithError("no raw drawing");
        return;
    }
    // A picture with some variety, partly transparent.
    std::vector<uint32_t> texels(1024u * 768u);
    for (uint32_t y = 0; y < 768; ++y)
        for (uint32_t x = 0; x < 1024; ++x)
            texels[y * 1024 + x] = ((160u + (x ^ y) % 96u) << 24) | ((x * 7u) & 0xFFu) << 16 | ((y * 5u) & 0xFFu) << 8 |
                                   ((x + y) & 0xFFu);
    plat::UploadTexels(t, texels.data(), 0, 1024, 768, 1024);
    std::vector<plat::QuadVertex> capas;
    const float v1 = 768.0f / 1024.0f;
    for (int i = 0; i < n; ++i) {
        const plat::QuadVertex q[4] = {{0, 768, 0, 1, 0xFFFFFFFFu, 0, v1},
                                       {0, 0, 0, 1, 0xFFFFFFFFu, 0, 0},
                                       {1024, 768, 0, 1, 0xFFFFFFFFu, 1, v1},
                                       {1024, 0, 0, 1, 0xFFFFFFFFu, 1, 0}};
        capas.insert(capas.end(), q, q + 4);
    }
    Medida m;
    for (auto _ : state) {
        for (int k = 0; k < kPasosMedidos; ++k) {
            m.Mide([&] {
                plat::SetRenderTarget(nullptr);
                plat::ClearTarget(true, 0xFF000000u, false, 1.0f);
                if (n > 0) crudo.Draw(t, capas);
                plat::PresentFrame();
                AvanzaRelojManual(33);
            });
        }
    }
    plat::DeleteTexture(t);
    m.Publica(state);
    // Raw drawing goes round the device: its fill is n layers by making.
    state.counters.erase("fill_layers");
    state.counters.erase("draw_calls");
    state.counters.erase("quads");
    if (n == 4) g_fSueloMs = m.cpu * 1e3 / std::max(1, m.pasos);
}
BENCHMARK(Suelo)->Arg(0)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The road ----

void Titulo(benchmark::State& state)
{
    Ruta& r = R();
    const bool b = !r.bFallo && r.HastaPantalla(g_pMenuMaestro->PantallaDe<IdPantalla::PRESENTACION>());
    if (b) r.J().Pasos(60);
    Mide(state, b);
}
BENCHMARK(Titulo)->Iterations(1)->Unit(benchmark::kMillisecond);

void Perfiles(benchmark::State& state)
{
    Ruta& r = R();
    bool b = !r.bFallo;
    if (b) {
        r.J().MueveRaton(512.0f, 384.0f);
        r.J().BotonRaton(true);
        r.J().BotonRaton(false);
        b = r.HastaPantalla(g_pMenuMaestro->PantallaDe<IdPantalla::PERFIL>());
        r.Aparta();
        r.J().Pasos(30);
    }
    Mide(state, b);
}
BENCHMARK(Perfiles)->Iterations(1)->Unit(benchmark::kMillisecond);

void MenuPrincipal(benchmark::State& state)
{
    Ruta& r = R();
    CMenuPrincipal* p = g_pMenuMaestro->PantallaDe<IdPantalla::PRINCIPAL>();
    bool b = !r.bFallo && r.J().Pulsa(kit::Numerado(juego::widget::PERFIL_NUEVO, 0)) && r.HastaCajaPerfil() &&
             r.J().Escribe(CMsgBoxTazmo::NombreEntrada(juego::widget::PERFIL_CAJA3), "Lioba");
    if (b) {
        r.J().Tecla(TECLA_ENTER);
        b = r.HastaCajaPerfil();
    }
    if (b) {
        r.J().Tecla(TECLA_ENTER);
        b = r.HastaPantalla(p) && r.HastaAbierta(p->Mensaje(), p);
    }
    if (b) {
        r.J().Pasos(5);
        b = r.J().Pulsa(kit::Numerado(juego::widget::CAJA_BOTON, 0));
        for (int i = 0; i < 90 && p->Mensaje()->Padre(); ++i) r.J().Paso();
        r.Aparta();
        r.J().Pasos(30);
    }
    Mide(state, b);
}
BENCHMARK(MenuPrincipal)->Iterations(1)->Unit(benchmark::kMillisecond);

void Mapa(benchmark::State& state)
{
    Ruta& r = R();
    CMenuPrincipal* p = g_pMenuMaestro->PantallaDe<IdPantalla::PRINCIPAL>();
    bool b = !r.bFallo && r.J().Pulsa(juego::desbloqueo::MPRIN_MODO_HISTORIA) && r.HastaAbierta(p->Dificultad(), p);
    if (b) {
        r.J().Pasos(5);
        b = r.J().Pulsa(juego::desbloqueo::BOX_DIF_0) && r.HastaPantalla(kit::Mapa()) &&
            kit::EsperaMapaQuieto(r.J(), 4000);
        r.Aparta();
        r.J().Pasos(30);
    }
    Mide(state, b);
}
BENCHMARK(Mapa)->Iterations(1)->Unit(benchmark::kMillisecond);

// The chapter's card, its buttons come, waiting for the player's answer.
void Carta(benchmark::State& state)
{
    Ruta& r = R();
    bool b = !r.bFallo && r.J().Pulsa(juego::widget::HISTORIA_JUGAR);
    CMenuMaestro* mm = g_pMenuMaestro;
    bool bCarta = false;
    for (int i = 0; b && i < 4000 && !bCarta; ++i) {
        CMenuPresentacionCapitulo* carta = mm->PantallaDe<IdPantalla::CARTA_CAPITULO>();
        CBotonTazmo* boton = carta && carta->Padre() && !carta->EnTransicion() ? carta->BotonJugar() : nullptr;
        bCarta = boton && boton->Padre() == carta && !boton->EnTransicion();
        if (!bCarta) r.J().Paso();
    }
    if (bCarta) {
        r.Aparta();
        r.J().Pasos(30);
    }
    Mide(state, bCarta);
}
BENCHMARK(Carta)->Iterations(1)->Unit(benchmark::kMillisecond);

void Juego(benchmark::State& state)
{
    Ruta& r = R();
    bool b = !r.bFallo && kit::SigueCadena(r.J(), true, 4000);
    CMenuJuego* j = g_pMenuMaestro->PantallaDe<IdPantalla::JUEGO>();
    b = b && j && j->Padre();
    if (b) {
        r.J().MueveRaton(512.0f, 384.0f);
        r.J().Pasos(60);
    }
    Mide(state, b);
}
BENCHMARK(Juego)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
