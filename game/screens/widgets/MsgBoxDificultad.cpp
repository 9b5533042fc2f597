/*
 * Builds and runs the difficulty box. Inicia throws away any earlier build, takes the whole 1024 x
 * 768 field and calls Construye. Construye makes the five buttons from kFilas, a closing delay,
 * the big frame, the icon package and the header sprite; if any step fails, LiberaSiIniciado and
 * Libera undo the partial build. Each frame, Actualiza steps the frame's slide before the children
 * update, and Dibuja draws the frame, then the children, then the icons and header at the slide's
 * alpha. Button events reach EnviaEvento, which turns them into m_iResultado and a reply event.
 */
#include "game/screens/widgets/MsgBoxDificultad.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/TransTiempo.h"
#include "game/CatalogoJuego.h"
#include "game/screens/widgets/BotonTazmo.h"

namespace {

constexpr const char* kSonidoFoco = juego::sonido::SELECCIONAR_BOTON;
constexpr const char* kSonidoPulsar = juego::sonido::PULSAR_BOTON_POSITIVO;
const int32_t kTextoBloqueado = CodigoFLI(juego::texto::BLOQ);
// Every button shows its locked hint under the pointer even without focus, so a locked difficulty
// whose row gives a locked hint (only the fourth, MP31) can explain itself.
constexpr int kFlagsBotones = CBotonTazmo::AYUDA_SIN_FOCO;
// The header: the code in font 0, centred in a band of the field's width.
constexpr const char* kCabecera = juego::texto::DIFX;
constexpr int kFuenteCabecera = 0;
constexpr int kFormatoCabecera = 9;
constexpr float kCabeceraAncho = 1024.0f, kCabeceraAlto = 64.0f;
constexpr float kCabeceraX = 512.0f, kCabeceraY = 232.0f;
constexpr int kRetardoEntrada = 0, kRetardoSalida = 6;
constexpr int kNumDificultades = 4;

// A null name becomes -1, the buttons' code for none; any other name goes through the text
// catalogue.
int32_t Codigo(const char* sz) { return sz ? CodigoFLI(sz) : -1; }

} // namespace

// The four difficulties form a 2 x 2 grid (x 340 and 715, y 332 and 450), with back centred below
// at (512, 540). Each row's index becomes its button's id. Only the last row cancels, and its
// marker name is empty.
const CMsgBoxDificultad::Fila CMsgBoxDificultad::kFilas[kNumBotones] = {
    {340.0f, 332.0f, juego::texto::DIF0, juego::texto::DIFA, nullptr, false, juego::desbloqueo::BOX_DIF_0},
    {715.0f, 332.0f, juego::texto::DIF1, juego::texto::DIFB, nullptr, false, juego::desbloqueo::BOX_DIF_1},
    {340.0f, 450.0f, juego::texto::DIF2, juego::texto::DIFC, nullptr, false, juego::desbloqueo::BOX_DIF_2},
    {715.0f, 450.0f, juego::texto::DIF3, juego::texto::DIFD, juego::texto::MP31, false, juego::desbloqueo::BOX_DIF_3},
    {512.0f, 540.0f, juego::texto::VOLV, nullptr, nullptr, true, ""},
};

CMsgBoxDificultad::~CMsgBoxDificultad() { LiberaSiCreado(); }

// Resets every pointer, so a later Libera only deletes what this build made.
void CMsgBoxDificultad::InicializaCampos()
{
    m_marco = tazmo::MarcoCaja();
    m_pIconos = nullptr;
    m_pCabecera = nullptr;
    for (CBotonTazmo*& p : m_apBotones) p = nullptr;
    m_iResultado = -1;
    m_iRespuestaEntrada = -1;
    m_pRetardo = nullptr;
}

// Runs after LiberaSiIniciado on both the failure path and LiberaSiCreado; the header sprite goes
// back through the 2D system, and if that system is gone the pointer is only dropped.
void CMsgBoxDificultad::Libera()
{
    if (m_pCabecera && g_pSistema2D) g_pSistema2D->AlliberaSprite(m_pCabecera, false);
    m_pCabecera = nullptr;
    tazmo::BorraSPM(m_pIconos);
    m_marco.Libera();
    delete m_pRetardo;
    m_pRetardo = nullptr;
    for (CBotonTazmo*& p : m_apBotones) {
        delete p;
        p = nullptr;
    }
}

void CMsgBoxDificultad::LiberaSiCreado()
{
    // Only a completed build is undone, so a second call or the destructor after a failed Inicia
    // does nothing.
    if (!m_bCreado) return;
    LiberaSiIniciado();
    Libera();
    m_bCreado = false;
}

bool CMsgBoxDificultad::Inicia(int iId, const char* szNombre)
{
    LiberaSiCreado();
    InicializaCampos();
    if (!CMenuObj::Inicia(iId, szNombre, Rectangulo{0.0f, 0.0f, 1024.0f, 768.0f}, -1)) return false;
    // On failure m_bCreado stays false; the cleanup here is the only one the partial build gets.
    if (!Construye()) {
        LiberaSiIniciado();
        Libera();
        return false;
    }
    m_bCreado = true;
    return true;
}

bool CMsgBoxDificultad::Construye()
{
    for (int i = 0; i < kNumBotones; ++i) {
        const Fila& f = kFilas[i];
        m_apBotones[i] = new CBotonTazmo;
        // All five buttons share the sounds, the locked caption and the flags; only position,
        // caption, hints, id and name differ.
        if (!m_apBotones[i]->Inicia(kSonidoFoco, kSonidoPulsar, f.x, f.y, Codigo(f.szTexto), kTextoBloqueado,
                                    Codigo(f.szAyudaBloqueado), Codigo(f.szAyuda), kFlagsBotones, i, f.szNombre))
            return false;
        AnadeHijo(false, m_apBotones[i], false, false);
        // Registering the back button as cancel lets the box's cancel input reach it.
        if (f.bCancelar) PonCancelar(m_apBotones[i]);
    }
    m_pRetardo = new CTransTiempo;
    if (!m_pRetardo->Inicia(kRetardoEntrada, kRetardoSalida)) return false;
    if (!m_marco.Crea(juego::paquete::MSGBOX_GRANDE)) return false;
    m_pIconos = tazmo::CopiaSPM(juego::paquete::ICONOS_DIFICULTAD);
    // The header sprite needs the 2D system, so a missing system fails the build instead of
    // leaving a header-less box.
    if (!m_pIconos || !g_pSistema2D) return false;
    // The sprite's pivot is its centre (512, 32), so drawing it at (512, 232) centres it across
    // the field.
    m_pCabecera = g_pSistema2D->CreaSpriteText(kFuenteCabecera, nullptr, CodigoFLI(kCabecera), kFormatoCabecera,
                                               1.0f, 1.0f, kCabeceraAncho, kCabeceraAlto, kCabeceraAncho / 2.0f,
                                               kCabeceraAlto / 2.0f, 0.0f, 0.0f, -1.0f, -1.0f, false);
    if (!m_pCabecera) return false;
    AnadeHijo(false, m_pRetardo, false, false);
    return true;
}

void CMsgBoxDificultad::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    int iRespuesta = -1;
    // Only events that mensaje::Respuesta recognises set a result and are forwarded; all others
    // stop here.
    if (!mensaje::Respuesta(iTipo, iIdEmisor, m_iRespuestaEntrada, &iRespuesta)) return;
    m_iResultado = iRespuesta;
    CMenuObj::EnviaEvento(EVENTO_RESPUESTA_MENSAJE, iRespuesta, nullptr, -1);
}

void CMsgBoxDificultad::PonEnfocado(bool bEnfocado)
{
    // Each new focus clears the last answer, and the first button (the easiest difficulty) takes
    // the focus.
    m_iResultado = -1;
    CMenuObj::PonEnfocado(bEnfocado);
    if (bEnfocado && m_apBotones[0]) EnfocaHijo(m_apBotones[0]);
}

void CMsgBoxDificultad::IniciaTransicion(bool bEntrada)
{
    if (bEntrada)
        m_marco.desliza.Abre();
    else
        m_marco.desliza.Cierra();
    CMenuObj::IniciaTransicion(bEntrada);
}

void CMsgBoxDificultad::Actualiza()
{
    // Unlike the message box, this steps the slide every frame, whether or not it is moving.
    m_marco.desliza.Paso();
    CMenuObj::Actualiza();
}

void CMsgBoxDificultad::Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino)
{
    m_marco.Dibuja(pDestino);
    CMenuObj::Dibuja(pHastaHijo, pDestino);
    const auto alfa = static_cast<uint8_t>(m_marco.desliza.iAlfa);
    if (m_pIconos) {
        m_pIconos->PonAlfa(alfa);
        for (int i = 0; i < kNumDificultades; ++i)
            m_pIconos->DibujaSpriteEnDestino(pDestino, i, kFilas[i].x + kIconoX, kFilas[i].y);
    }
    if (m_pCabecera && g_pSistema2D)
        g_pSistema2D->DibuixaSpriteEX(pDestino, m_pCabecera, kCabeceraX, kCabeceraY, false, alfa, 0.0f, 1.0f, 1.0f);
}

void CMsgBoxDificultad::CargaRecursos()
{
    // The guard keeps the frame, icons and header from being marked twice.
    if (RecursosCargados()) return;
    m_marco.Marca(true);
    tazmo::MarcaSPM(m_pIconos, true);
    if (m_pCabecera && g_pSistema2D) g_pSistema2D->MarcaSpriteEnUs(m_pCabecera);
    CMenuObj::CargaRecursos();
}

void CMsgBoxDificultad::DescargaRecursos()
{
    if (!RecursosCargados()) return;
    m_marco.Marca(false);
    tazmo::MarcaSPM(m_pIconos, false);
    if (m_pCabecera && g_pSistema2D) g_pSistema2D->DesmarcaSpriteEnUs(m_pCabecera);
    CMenuObj::DescargaRecursos();
}
