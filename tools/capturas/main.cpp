// mg_capturas capture DIR | compare DIR_A DIR_B
//
// capture: starts the real game headless on the manual clock (the game kit:
// off-screen window, dummy audio, a per-user folder of its own, the random
// generator reset), walks one fixed road through the game and writes the
// frame of each screen it passes as DIR/<nn>_<screen>.png. Two runs of one
// build write the same bytes; a change to what the player sees shows as a
// difference between the captures of two builds.
// compare: prints one line per capture, "same" or how many pixels differ
// and the box holding them; exits 1 when any capture differs or is missing
// on one side, 2 on a usage error.
#include "tools/capturas/Comparacion.h"

#include "engine/core/Temporizador.h"
#include "engine/ui/MenuJapSecuencia.h"
#include "game/CatalogoJuego.h"
#include "game/play/CatalogoNiveles.h"
#include "game/play/MenuJuego.h"
#include "game/profiles/Marcadores.h"
#include "game/profiles/Perfiles.h"
#include "game/screens/HistoriaTerminada.h"
#include "game/screens/MenuCreditos.h"
#include "game/screens/MenuIdiomas.h"
#include "game/screens/MenuInGame.h"
#include "game/screens/MenuMaestro.h"
#include "game/screens/MenuModoHistoria.h"
#include "game/screens/MenuOpcionesTazmo.h"
#include "game/screens/MenuParametrosModosExtra.h"
#include "game/screens/MenuPerfil.h"
#include "game/screens/MenuPresentacion.h"
#include "game/screens/MenuPresentacionCapitulo.h"
#include "game/screens/MenuPrincipal.h"
#include "game/screens/cofre/MenuBolsasDePiezas.h"
#include "game/screens/cofre/MenuCapitulos.h"
#include "game/screens/cofre/MenuCofreTesoro.h"
#include "game/screens/cofre/MenuGaleria.h"
#include "game/screens/cofre/MenuPersonajes.h"
#include "game/screens/cofre/MenuSellos.h"
#include "game/screens/cofre/MenuTrofeos.h"
#include "game/screens/cofre/VisorPersonaje.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxDificultad.h"
#include "game/screens/widgets/MsgBoxTazmo.h"
#include "kit/game/JuegoPrueba.h"
#include "kit/game/MapaPrueba.h"
#include "kit/game/ModosPrueba.h"
#include "kit/game/PartidaPrueba.h"
#include "platform/Window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char kUso[] =
    "usage: mg_capturas capture DIR\n"
    "       mg_capturas compare DIR_A DIR_B\n"
    "  capture walks the game headless on the manual clock and writes one PNG per\n"
    "  screen into DIR; compare prints per capture \"same\" or the count and box of\n"
    "  the pixels that differ, and exits 1 when any capture differs.\n";

// Steps still taken once a screen has come in and settled, before its frame
// is kept: its own entrance animations play out.
constexpr int kPasosAsentar = 30;

class CCamino {
public:
    explicit CCamino(fs::path carpeta) : m_carpeta(std::move(carpeta)) {}

    // Keeps the last frame drawn as <name>.png.
    void Guarda(kit::CJuegoPrueba& juego, const std::string& sNombre)
    {
        const std::vector<uint8_t> rgba = juego.Fotograma();
        capturas::Imagen imagen;
        imagen.iAncho = plat::kFieldWidth;
        imagen.iAlto = plat::kFieldHeight;
        if (rgba.size() != static_cast<size_t>(imagen.iAncho) * static_cast<size_t>(imagen.iAlto) * 4) {
            Falla(sNombre, "the frame cannot be read back");
            return;
        }
        imagen.aRGB.resize(rgba.size() / 4 * 3);
        for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
            imagen.aRGB[j] = rgba[i];
            imagen.aRGB[j + 1] = rgba[i + 1];
            imagen.aRGB[j + 2] = rgba[i + 2];
        }
        const fs::path ruta = m_carpeta / (sNombre + ".png");
        if (!capturas::EscribePNG(ruta.string(), imagen)) {
            Falla(sNombre, "cannot write " + ruta.string());
            return;
        }
        std::printf("%s\n", ruta.filename().c_str());
    }
    // A capture the road could not reach.
    void Falla(const std::string& sNombre, const std::string& sPorque)
    {
        std::fprintf(stderr, "mg_capturas: %s: %s\n", sNombre.c_str(), sPorque.c_str());
        ++m_iFallos;
    }
    int Fallos() const { return m_iFallos; }

private:
    fs::path m_carpeta;
    int m_iFallos = 0;
};

CMenuMaestro* M() { return g_pMenuMaestro; }

// Steps until p is the current screen, no change is under way and p has
// finished coming in (false when the steps run out or the game quit).
bool Quieta(kit::CJuegoPrueba& juego, CMenuObj* p, int n = 400)
{
    for (int i = 0; i < n; ++i) {
        if (M()->MenuActual() == p && M()->EstadoTransicion() == TRANSICION_NINGUNA && p->Padre() == M() &&
            !p->EnTransicion())
            return true;
        if (juego.Paso()) return false;
    }
    return false;
}

// Changes to a screen (the menu manager's own change), waits for it and
// lets it settle.
bool Abre(kit::CJuegoPrueba& juego, CMenuObj* p)
{
    juego.Pasos(2);
    M()->CambiaMenu(p);
    if (!Quieta(juego, p)) return false;
    juego.Pasos(kPasosAsentar);
    return true;
}

// Steps until the box is attached to its owner and open.
bool Abierta(kit::CJuegoPrueba& juego, CMenuObj* pCaja, CMenuObj* pDueno, int n = 120)
{
    for (int i = 0; i < n; ++i) {
        if (pCaja->Padre() == pDueno && !pCaja->EnTransicion()) return true;
        juego.Paso();
    }
    return false;
}

// The profile screen's current box, once open (its two boxes swap roles).
bool CajaPerfil(kit::CJuegoPrueba& juego, int n = 120)
{
    CMenuPerfil* p = M()->PantallaDe<IdPantalla::PERFIL>();
    for (int i = 0; i < n; ++i) {
        if (!p->m_bSiguienteListo && p->Mensaje()->Padre() == p && !p->Mensaje()->EnTransicion()) return true;
        juego.Paso();
    }
    return false;
}

void Clic(kit::CJuegoPrueba& juego, float x, float y)
{
    juego.MueveRaton(x, y);
    juego.BotonRaton(true);
    juego.BotonRaton(false);
}

// The very first run: the language screen.
void PrimeraVez(CCamino& camino)
{
    kit::CJuegoPrueba juego("capturas_idiomas", {}, kit::CJuegoPrueba::PRIMERA_VEZ);
    if (!juego.Iniciado()) return camino.Falla("01_idiomas", "the game did not start");
    juego.Pasos(2);
    if (!Quieta(juego, M()->PantallaDe<IdPantalla::IDIOMAS>()))
        return camino.Falla("01_idiomas", "the language screen did not come");
    juego.Pasos(kPasosAsentar);
    camino.Guarda(juego, "01_idiomas");
}

// A player who chose English: the title, the profile screen where a profile
// is made, the main menu, options, credits and the story map.
void PrimerCamino(CCamino& camino)
{
    kit::CJuegoPrueba juego("capturas_camino");
    if (!juego.Iniciado()) return camino.Falla("02_presentacion", "the game did not start");
    CMenuObj* pTitulo = M()->PantallaDe<IdPantalla::PRESENTACION>();
    juego.Pasos(2);
    if (!Quieta(juego, pTitulo)) return camino.Falla("02_presentacion", "the title screen did not come");
    juego.Pasos(90);
    camino.Guarda(juego, "02_presentacion");

    Clic(juego, 512.0f, 384.0f);
    CMenuObj* pPerfil = M()->PantallaDe<IdPantalla::PERFIL>();
    if (!Quieta(juego, pPerfil)) return camino.Falla("03_perfil", "the profile screen did not come");
    juego.MueveRaton(1010.0f, 20.0f);
    juego.Pasos(kPasosAsentar);
    camino.Guarda(juego, "03_perfil");

    if (!juego.Pulsa(kit::Numerado(juego::widget::PERFIL_NUEVO, 0)) || !CajaPerfil(juego) ||
        !juego.Escribe(CMsgBoxTazmo::NombreEntrada(juego::widget::PERFIL_CAJA3), "Ana"))
        return camino.Falla("04_menu_principal", "no profile could be made");
    juego.Tecla(TECLA_ENTER);
    if (!CajaPerfil(juego)) return camino.Falla("04_menu_principal", "the profile was not saved");
    juego.Tecla(TECLA_ENTER);
    CMenuPrincipal* pPrincipal = M()->PantallaDe<IdPantalla::PRINCIPAL>();
    if (!Quieta(juego, pPrincipal))
        return camino.Falla("04_menu_principal", "the main menu did not come");
    // Its explanation, told once, answered.
    if (Abierta(juego, pPrincipal->Mensaje(), pPrincipal)) {
        juego.Pasos(5);
        juego.Pulsa(kit::Numerado(juego::widget::CAJA_BOTON, 0));
        for (int i = 0; i < 90 && pPrincipal->Mensaje()->Padre(); ++i) juego.Paso();
    }
    juego.MueveRaton(1010.0f, 20.0f);
    juego.Pasos(kPasosAsentar);
    camino.Guarda(juego, "04_menu_principal");

    if (!juego.Pulsa(juego::widget::PRINCIPAL_OPCIONES) || !Quieta(juego, M()->PantallaDe<IdPantalla::OPCIONES>()))
        camino.Falla("05_opciones", "the options screen did not come");
    else {
        juego.MueveRaton(1010.0f, 20.0f);
        juego.Pasos(kPasosAsentar);
        camino.Guarda(juego, "05_opciones");
    }

    if (!Abre(juego, M()->PantallaDe<IdPantalla::CREDITOS>()))
        camino.Falla("06_creditos", "the credits did not come");
    else {
        juego.Pasos(60);
        camino.Guarda(juego, "06_creditos");
    }

    if (!Abre(juego, pPrincipal) || !juego.Pulsa(juego::desbloqueo::MPRIN_MODO_HISTORIA) ||
        !Abierta(juego, pPrincipal->Dificultad(), pPrincipal))
        return camino.Falla("07_mapa", "the difficulty box did not come");
    juego.Pasos(5);
    if (!juego.Pulsa(juego::desbloqueo::BOX_DIF_0) || !Quieta(juego, M()->PantallaDe<IdPantalla::MAPA_HISTORIA>()) ||
        !kit::EsperaMapaQuieto(juego, 1500))
        return camino.Falla("07_mapa", "the story map did not settle");
    juego.Pasos(kPasosAsentar);
    camino.Guarda(juego, "07_mapa");
}

// The first chapter's tutorial stage, and the pause menu over it.
void Tutorial(CCamino& camino)
{
    kit::CPartidaPrueba partida("capturas_tutorial");
    kit::CJuegoPrueba& juego = partida.JuegoPrueba();
    if (!partida.Iniciado() || !partida.EmpiezaTutorial(0))
        return camino.Falla("08_juego", "the first tutorial did not start");
    juego.MueveRaton(1010.0f, 20.0f);
    juego.Pasos(60);
    camino.Guarda(juego, "08_juego");

    CMenuObj* pPausa = M()->PantallaDe<IdPantalla::EN_JUEGO>();
    if (!partida.Pulsa(juego::widget::JUEGO_PAUSA)) return camino.Falla("09_pausa", "no pause button");
    for (int i = 0; i < 120 && (!pPausa->Padre() || pPausa->EnTransicion()); ++i) juego.Paso();
    if (!pPausa->Padre()) return camino.Falla("09_pausa", "the pause menu did not open");
    juego.Pasos(kPasosAsentar);
    camino.Guarda(juego, "09_pausa");
}

// The story's first scene: the second stage's opening, a fixed number of
// steps in.
void Escena(CCamino& camino)
{
    kit::CPartidaPrueba partida("capturas_escena");
    kit::CJuegoPrueba& juego = partida.JuegoPrueba();
    CMenuModoHistoria* pMapa = M() ? M()->PantallaDe<IdPantalla::MAPA_HISTORIA>() : nullptr;
    const int iEtapa = EtapaHistoria(0, 1);
    if (!partida.Iniciado() || !pMapa || iEtapa < 0) return camino.Falla("10_escena", "the game did not start");
    RegistroPerfil& perfil = partida.Perfil();
    while (perfil.ProgresoHistoria(0) < iEtapa) perfil.AvanzaHistoria();
    if (!Abre(juego, pMapa)) return camino.Falla("10_escena", "the story map did not come");
    ReiniciaAleatorio();
    pMapa->EmpiezaEtapa(iEtapa);
    CMenuObj* pHost = M()->PantallaDe<IdPantalla::SECUENCIA>();
    int i = 0;
    for (; i < 600 && !(pHost->Padre() == pMapa && !pHost->EnTransicion()); ++i)
        juego.Paso();
    if (i == 600) return camino.Falla("10_escena", "the scene did not start");
    juego.Pasos(90);
    camino.Guarda(juego, "10_escena");
}

// The treasure chest of a finished story and each of its screens.
void Cofre(CCamino& camino)
{
    kit::CPartidaPrueba partida("capturas_cofre");
    kit::CJuegoPrueba& juego = partida.JuegoPrueba();
    if (!partida.Iniciado()) return camino.Falla("11_cofre", "the game did not start");
    TerminaHistoria(partida.Perfil(), *M()->GestorDesbloqueos(), &M()->TablaNiveles());
    struct Pantalla {
        const char* szNombre;
        CMenuObj* p;
    };
    const Pantalla pantallas[] = {
        {"11_cofre", M()->PantallaDe<IdPantalla::COFRE>()},
        {"12_cofre_personajes", M()->PantallaDe<IdPantalla::PERSONAJES>()},
        {"14_cofre_capitulos", M()->PantallaDe<IdPantalla::CAPITULOS>()},
        {"15_cofre_galeria", M()->PantallaDe<IdPantalla::GALERIA>()},
        {"16_cofre_bolsas", M()->PantallaDe<IdPantalla::BOLSAS>()},
        {"17_cofre_trofeos", M()->PantallaDe<IdPantalla::TROFEOS>()},
        {"18_cofre_sellos", M()->PantallaDe<IdPantalla::SELLOS>()},
    };
    for (const Pantalla& p : pantallas) {
        if (!Abre(juego, p.p)) {
            camino.Falla(p.szNombre, "the screen did not come");
            continue;
        }
        juego.MueveRaton(1010.0f, 20.0f);
        juego.Pasos(5);
        camino.Guarda(juego, p.szNombre);
        // The viewer opens on the first character of the list.
        if (p.p == M()->PantallaDe<IdPantalla::PERSONAJES>()) {
            CMenuObj* pVisor = M()->PantallaDe<IdPantalla::VISOR_PERSONAJE>();
            if (!juego.Pulsa(NombreMarcador(MARCADOR_PRIMER_PERSONAJE + 0)) || !Quieta(juego, pVisor)) {
                camino.Falla("13_cofre_visor", "the character viewer did not come");
                continue;
            }
            juego.MueveRaton(1010.0f, 20.0f);
            juego.Pasos(kPasosAsentar);
            camino.Guarda(juego, "13_cofre_visor");
        }
    }
}

// Each extra mode's menu and its first level's play screen.
void ModosExtra(CCamino& camino)
{
    using M_ = CMenuParametrosModosExtra;
    struct Modo {
        int iModo;
        int iBoton; // the first level's button in the mode's menu
        const char* szMenu;
        const char* szJuego;
    };
    const Modo modos[] = {
        {M_::MODO_SOLO_SELLOS, 2, "19_modo_sellos", "20_modo_sellos_juego"},
        {M_::MODO_ATAQUES, 13, "21_modo_ataques", "22_modo_ataques_juego"},
        {M_::MODO_CONCENTRAR, 0, "23_modo_concentrar", "24_modo_concentrar_juego"},
    };
    for (const Modo& modo : modos) {
        kit::CModosPrueba m(std::string("capturas_") + modo.szMenu);
        kit::CJuegoPrueba& juego = m.JuegoPrueba();
        if (!m.Iniciado()) {
            camino.Falla(modo.szMenu, "the game did not start");
            continue;
        }
        m.DesbloqueaNivel(modo.iBoton);
        if (!m.AbreMenu(modo.iModo)) {
            camino.Falla(modo.szMenu, "the menu did not come");
            continue;
        }
        juego.MueveRaton(1010.0f, 20.0f);
        juego.Pasos(kPasosAsentar);
        camino.Guarda(juego, modo.szMenu);
        if (!m.EmpiezaNivel(modo.iBoton) || !m.Continua()) {
            camino.Falla(modo.szJuego, "the first level did not start");
            continue;
        }
        juego.MueveRaton(1010.0f, 20.0f);
        juego.Pasos(60);
        camino.Guarda(juego, modo.szJuego);
    }
}

int Captura(const fs::path& carpeta)
{
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    if (!fs::is_directory(carpeta, ec)) {
        std::fprintf(stderr, "mg_capturas: cannot make %s\n", carpeta.c_str());
        return 1;
    }
    CCamino camino(carpeta);
    PrimeraVez(camino);
    PrimerCamino(camino);
    Tutorial(camino);
    Escena(camino);
    Cofre(camino);
    ModosExtra(camino);
    if (camino.Fallos()) std::fprintf(stderr, "mg_capturas: %d captures not taken\n", camino.Fallos());
    return camino.Fallos() ? 1 : 0;
}

} // namespace

// In a build with the leak checker, what the system's libraries keep to the
// end is theirs.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libGLX\nleak:libEGL\nleak:libGL.so\nleak:libgallium\nleak:swrast_dri.so\nleak:libLLVM\nleak:libSDL2\n"
           "leak:libdbus\nleak:libX11\nleak:libfontconfig\nleak:libglib\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "capture") == 0) {
        // Headless whatever the caller's session: the off-screen window on
        // the software renderer, no sound device.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LP_NUM_THREADS", "0", 0);
        return Captura(argv[2]);
    }
    if (argc == 4 && std::strcmp(argv[1], "compare") == 0) {
        std::vector<std::string> lineas;
        const bool bIguales = capturas::ComparaCarpetas(argv[2], argv[3], &lineas);
        for (const std::string& s : lineas) std::printf("%s\n", s.c_str());
        return bIguales ? 0 : 1;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUso, stdout);
        return 0;
    }
    std::fputs(kUso, stderr);
    return 2;
}
