/*
 * Builds and runs the chest's character viewer. Crea keeps the character's record, and CreaPropios
 * reads it to build the icons, the back button, the story box, the mood pictures, the figure and
 * the voice slots. Actualiza closes the story box once it is answered, and each frame it steps
 * every picture's fade toward the current picture. EnviaEvento opens the box, plays a random
 * voice, turns the pictures or goes back. DibujaContenido draws the figure, then each picture with
 * its own alpha, which makes the crossfade.
 */
#include "game/screens/cofre/VisorPersonaje.h"

#include "engine/core/GestorFLIs.h"
#include "engine/core/Temporizador.h"
#include "engine/graphics/SPM.h"
#include "engine/ui/MessageBox.h"
#include "game/CatalogoJuego.h"
#include "game/Personajes.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"
#include "game/screens/widgets/MsgBoxTazmo.h"
#include "game/story/CarasEscena.h"
#include "game/story/PersoSecTazmo.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Passed as every icon's radius.
constexpr float kRadio = 128.0f;
const tazmo::FilaBoton kVolver = {824.0f, 740.0f, juego::texto::MP05, CVisorPersonaje::ID_VOLVER,
                           juego::widget::VISOR_VOLVER};

// In id order, flying out of the middle of the field. The drum plays its
// voice instead of the press sound.
const tazmo::FilaIcono kIconos[CVisorPersonaje::kNumIconos] = {
    {juego::paquete::ICO_CAPITULOS, 385.0f, 650.0f, kRadio, 0.5f, juego::texto::MAHI, 0,
     juego::widget::VISOR_HISTORIA},
    {juego::paquete::ICO_GALERIA, 575.0f, 650.0f, kRadio, 0.5f, juego::texto::TMG1, 1,
     juego::widget::VISOR_GALERIA},
    {.szPaquete = juego::paquete::ICONO_TAMBOR, .x = 950.0f, .y = 540.0f, .fRadio = kRadio, .fEscala = 0.5f,
     .szAyuda = juego::texto::MAVO, .iId = 2, .szNombre = juego::widget::VISOR_VOZ, .szSonidoPulsar = nullptr},
    {juego::paquete::FLECHA_IZQUIERDA, 495.0f, 350.0f, kRadio, 1.0f, nullptr, 3, juego::widget::VISOR_IZQUIERDA},
    {juego::paquete::FLECHA_DERECHA, 950.0f, 350.0f, kRadio, 1.0f, nullptr, 4, juego::widget::VISOR_DERECHA},
};
// The character's gallery icon is built but not shown.
constexpr bool kVisible[CVisorPersonaje::kNumIconos] = {true, false, true, true, true};

// The seven voice lines of a character, in the order the drum picks them.
const char* const kSufijosVoz[CVisorPersonaje::kNumVoces] = {
    "_SALUDO", "_TRISTEZA", "_NEUTRO", "_ALEGRIA", "_VICTORIA", "_DERROTA", "_EUFORIA",
};

// The viewer's pictures are normal, happy and sad; the scenes' table keeps
// its moods as happy, normal, sad.
constexpr int kHumorDeImagen[CVisorPersonaje::kMaxImagenes] = {1, 0, 2};

// The face parts drawn on a mood picture: the first mouth (closed) and the
// first picture of each eye (open), as the scenes number them.
constexpr int kSlotCuerpo = 0, kSlotBoca = 10, kSlotOjoDerecho = 20, kSlotOjoIzquierdo = 30;

// Finds the character's row in the scenes' table by name. It returns null for a null character or
// for a row index that is negative or past the table.
const FilaPersonajeEscena* FilaEscena(const Personaje* p)
{
    if (!p) return nullptr;
    const int f = BuscaFilaPersonaje(p->m_pszNombre);
    return f >= 0 && f < NUM_PERSONAJES_ESCENA ? &FilaPersonaje(f) : nullptr;
}

uint8_t Alfa(float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f); }

} // namespace

// ---------------------------------------------------------------------------
// Decisions

const Personaje* CVisorPersonaje::PersonajeDeVisor(int v) { return PersonajePorVisor(v); }

int CVisorPersonaje::NumImagenes(const Personaje* p)
{
    const FilaPersonajeEscena* f = FilaEscena(p);
    if (!f) return 0;
    // Compared by text: one picture only when all three package names match. Two matches still
    // give three.
    const bool bUnaSola = std::strcmp(f->paquetes[0], f->paquetes[1]) == 0 &&
                          std::strcmp(f->paquetes[1], f->paquetes[2]) == 0;
    return bUnaSola ? 1 : kMaxImagenes;
}

const char* CVisorPersonaje::PaqueteImagen(const Personaje* p, int k)
{
    const FilaPersonajeEscena* f = FilaEscena(p);
    if (!f || k < 0 || k >= kMaxImagenes) return nullptr;
    // Maps through kHumorDeImagen: k=0 (normal) reads table entry 1 and k=1 (happy) reads entry 0.
    return f->paquetes[kHumorDeImagen[k]];
}

// Falls back to 1, the scenes' normal mood.
int CVisorPersonaje::HumorDeImagen(int k) { return k >= 0 && k < kMaxImagenes ? kHumorDeImagen[k] : 1; }

float CVisorPersonaje::PasoFundido(float f, bool bActual)
{
    // At 0.1 a step, a fade takes ten frames from 0 to 1. For example 0.95 goes to 1 when current,
    // or 0.85 when not.
    return bActual ? std::min(f + kPasoFundido, 1.0f) : std::max(f - kPasoFundido, 0.0f);
}

std::string CVisorPersonaje::NombreVoz(const char* szPrefijo, int i)
{
    if (!szPrefijo || i < 0 || i >= kNumVoces) return {};
    return std::string(szPrefijo) + kSufijosVoz[i];
}

// The box is built once and added or removed as a child, so having this screen as its parent means
// it is showing.
bool CVisorPersonaje::CajaAbierta() const { return m_pCaja && m_pCaja->Padre() == this; }

// ---------------------------------------------------------------------------
// Creation and release

void CVisorPersonaje::VaciaPropios()
{
    // The character was chosen by Crea.
    m_iImagen = 0;
    m_nImagenes = 0;
    for (float& f : m_afFundido) f = 0.0f;
    // -1 marks a voice with no slot.
    for (int& v : m_aiVoces) v = -1;
}

void CVisorPersonaje::SueltaPropios()
{
    for (int& v : m_aiVoces) v = -1;
}

bool CVisorPersonaje::Crea(int iPersonaje)
{
    // An unknown character tears down any screen already built and leaves no record.
    const struct Personaje* p = PersonajeDeVisor(iPersonaje);
    if (!p) {
        LiberaSiCreada();
        m_pRegistro = nullptr;
        m_iPersonaje = -1;
        return false;
    }
    // Must be set before CreaPropios runs, which reads m_pRegistro without a check.
    m_pRegistro = p;
    m_iPersonaje = iPersonaje;
    return CBaseMenu::Crea("VisorPersonaje", juego::paquete::TITULO_PERSONAJES, nullptr, juego::musica::RAN_MENUS,
                           juego::paquete::ICO_PERSONAJES, true, true, true);
}

bool CVisorPersonaje::CreaPropios()
{
    for (int i = 0; i < kNumIconos; ++i)
        if (!CreaIcono(m_apIconos[i], kIconos[i], false)) return false;
    if (!CreaBoton(m_pBotonVolver, kVolver, false)) return false;
    // The story box, ready but shown only when asked for.
    const BotonMensaje aceptar = {CodigoFLI(juego::texto::ACEP), -1, true, false};
    // The story box is set up once with the record's story code and shown later by ID_HISTORIA.
    if (!NuevoPropio(m_pCaja) || !m_pCaja->Inicia(true, nullptr, m_pRegistro->m_iCodigoHistoria, 1, &aceptar,
                                     CMsgBoxTazmo::AJUSTA_TEXTO, ID_CAJA, juego::widget::VISOR_CAJA))
        return false;
    // Only the first m_nImagenes entries are copied; the others stay null, and DibujaImagen skips
    // them.
    m_nImagenes = NumImagenes(m_pRegistro);
    for (int k = 0; k < m_nImagenes; ++k)
        if (!CopiaSPMPropio(m_apImagenes[k], PaqueteImagen(m_pRegistro, k))) return false;
    if (m_pRegistro->m_pszFigura && !CopiaSPMPropio(m_pFigura, m_pRegistro->m_pszFigura)) return false;
    for (int i = 0; i < kNumVoces; ++i) m_aiVoces[i] = tazmo::RanuraSonido(NombreVoz(m_pRegistro->m_pszPrefijoVoz, i).c_str());
    for (int i = 0; i < kNumIconos; ++i)
        if (kVisible[i]) AnadeHijo(false, m_apIconos[i], false, false);
    AnadeHijo(false, m_pBotonVolver, false, false);
    return true;
}

// ---------------------------------------------------------------------------
// Update, events and drawing

void CVisorPersonaje::Actualiza()
{
    CBaseMenu::Actualiza();
    // Unlike the trophy box, closing this one has no fade.
    if (CajaAbierta() && m_pCaja->m_iResultado != -1) {
        m_pCaja->m_iResultado = -1;
        QuitaHijo(false, m_pCaja);
    }
    // The current picture rises while the others fall, so turning from 0 to 1 crossfades over ten
    // frames.
    for (int i = 0; i < kNumFundidos; ++i) m_afFundido[i] = PasoFundido(m_afFundido[i], i == m_iImagen);
}

void CVisorPersonaje::EnviaEvento(int iTipo, int, const char*, int iIdEmisor)
{
    if (iTipo != EVENTO_PULSADO || !m_bCreado) return;
    switch (iIdEmisor) {
    case ID_HISTORIA:
        // Checked so the box is not added as a child twice.
        if (!CajaAbierta()) AnadeHijo(false, m_pCaja, false, false);
        break;
    case ID_VOZ: tazmo::TocaSonido(m_aiVoces[EnteroAleatorio(0, kNumVoces - 1)]); break;
    // Wraps round: with n=3, going left from 0 gives 2. With n=1 the index stays 0.
    case ID_IZQUIERDA: m_iImagen = ImagenAnterior(m_iImagen, m_nImagenes); break;
    case ID_DERECHA: m_iImagen = ImagenSiguiente(m_iImagen, m_nImagenes); break;
    case ID_VOLVER:
        if (CNavegacion* n = Navegacion()) n->CambiaMenu(IdPantalla::PERSONAJES);
        break;
    default: break;
    }
}

void CVisorPersonaje::DibujaFigura(Sprite* pDestino)
{
    if (!m_pFigura || !m_pRegistro) return;
    // The figure's alpha follows the screen's opening progress.
    m_pFigura->PonAlfa(Alfa(ProgresoApertura()));
    tazmo::DibujaFiguraCompleta(m_pFigura, *m_pRegistro, pDestino, kFiguraX, kFiguraY);
}

void CVisorPersonaje::DibujaImagen(Sprite* pDestino, int k)
{
    CSPM* p = m_apImagenes[k];
    const uint8_t a = Alfa(m_afFundido[k]);
    // Skips a picture that was not copied or has fully faded out.
    if (!p || a == 0) return;
    p->PonAlfa(a);
    p->DibujaSpriteEnDestino(pDestino, kSlotCuerpo, kImagenX, kImagenY);
    // The face: closed mouth and open eyes where the scenes put them.
    const CaraEscena* cara = BuscaCaraEscena(m_pRegistro->m_pszNombre);
    if (!cara) return;
    const int h = HumorDeImagen(k);
    // In the order of the scenes' face parts: right eye, left eye, mouth.
    const int aiSlots[NUM_PARTES_CARA] = {kSlotOjoDerecho, kSlotOjoIzquierdo, kSlotBoca};
    for (int parte = 0; parte < NUM_PARTES_CARA; ++parte) {
        // Offsets are read for the scenes' mood h, so happy and sad faces sit where the scenes
        // place them.
        const PuntoCara o = cara->partes[parte][h];
        p->DibujaSpriteEnDestino(pDestino, aiSlots[parte], kImagenX + o.x, kImagenY + o.y);
    }
}

void CVisorPersonaje::DibujaContenido(Sprite* pDestino)
{
    DibujaFigura(pDestino);
    // During a crossfade two pictures are drawn, each at its own alpha.
    for (int k = 0; k < m_nImagenes; ++k) DibujaImagen(pDestino, k);
}

void CVisorPersonaje::CargaRecursos()
{
    // The guards keep the voice slots from being marked or unmarked twice.
    if (RecursosCargados()) return;
    for (int v : m_aiVoces) tazmo::MarcaSonido(v, true);
    CBaseMenu::CargaRecursos();
}

void CVisorPersonaje::DescargaRecursos()
{
    if (!RecursosCargados()) return;
    for (int v : m_aiVoces) tazmo::MarcaSonido(v, false);
    CBaseMenu::DescargaRecursos();
}
