/*
 * Fills CMenuPaginado's slots with the story's pictures and opens one picture over the whole
 * field. The base class calls IniciaHueco for each slot of a page and AbreElemento for the chosen
 * slot, and asks DestinoVolver where back leads. The three hooks draw on the same tables:
 * kMiniaturas gives the thumbnails, the scenes' picture table (FilaImagen) gives the full
 * pictures, and kPosHuecos places both. The static Miniatura, Imagen and Marcador reject indexes
 * outside 0..44, except Marcador, which builds a name for any i.
 */
#include "game/screens/cofre/MenuGaleria.h"

#include "engine/core/GestorFLIs.h"
#include "game/CatalogoJuego.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/story/ImagenSecTazmo.h"


namespace {

// These are the sounds for focusing and pressing, shared by thumbnails and the open picture.
constexpr const char* kSonidoFoco = juego::sonido::SELECCIONAR_BOTON;
constexpr const char* kSonidoPulsar = juego::sonido::PULSAR_BOTON_POSITIVO;
// This is the field's centre. Thumbnails fly out from here, and the open picture flies to it.
constexpr float kCentroX = 512.0f, kCentroY = 384.0f;

struct Punto {
    float x, y;
};
// A 3x3 grid of slot centres in row order. Slot k of a page sits at index k.
const Punto kPosHuecos[CMenuGaleria::kHuecos] = {
    {256.0f, 220.0f}, {512.0f, 220.0f}, {768.0f, 220.0f}, {256.0f, 400.0f}, {512.0f, 400.0f},
    {768.0f, 400.0f}, {256.0f, 580.0f}, {512.0f, 580.0f}, {768.0f, 580.0f},
};
// A thumbnail's hit area.
constexpr float kRadioMiniaturaX = 90.0f, kRadioMiniaturaY = 65.0f;

// The thumbnails in gallery order: backgrounds 0..16, illustrations 17..27,
// vignettes 28..44, as the scenes' picture table numbers them.
const char* const kMiniaturas[CMenuGaleria::kElementos] = {
    juego::paquete::MINI_FONDO_MAIDA,
    juego::paquete::MINI_FONDO_ALDUNIA,
    juego::paquete::MINI_FONDO_ADELETIA,
    juego::paquete::MINI_FONDO_PASILLOS,
    juego::paquete::MINI_FONDO_PRISION,
    juego::paquete::MINI_FONDO_JARDIN,
    juego::paquete::MINI_FONDO_COCINAS,
    juego::paquete::MINI_FONDO_LABORATORIO,
    juego::paquete::MINI_FONDO_IRINA,
    juego::paquete::MINI_FONDO_NEGRO,
    juego::paquete::MINI_FONDO_BLANCO,
    juego::paquete::MINI_FONDO_LIMBO,
    juego::paquete::MINI_FONDO_LIMBO_MALVADO,
    juego::paquete::MINI_FONDO_ADELETIA_DIA,
    juego::paquete::MINI_FONDO_PASILLOS_DIA,
    juego::paquete::MINI_FONDO_MAIDA_NOCHE,
    juego::paquete::MINI_FONDO_JARDIN_TARDE,
    juego::paquete::MINI_ALDUNIA_VENENO,
    juego::paquete::MINI_ASESINO_HUYENDO,
    juego::paquete::MINI_ASESINO_IRINA_VENENO,
    juego::paquete::MINI_IRINA_DESCUBRE_MAIDA,
    juego::paquete::MINI_MAIDA_BEBE_VENENO,
    juego::paquete::MINI_MAIDA_DESPIERTA,
    juego::paquete::MINI_MAIDA_VENCE_TERESIA,
    juego::paquete::MINI_STOKINNEN_CAMBIA_NINYAS,
    juego::paquete::MINI_STOKINNEN_INVOCA_SELLO,
    juego::paquete::MINI_STOKINNEN_MAIDA_JUEGAN,
    juego::paquete::MINI_TUMBA_REINA,
    juego::paquete::MINI_VINY_MANO_MAIDA,
    juego::paquete::MINI_VINY_ADELETIA_COGE_MANO,
    juego::paquete::MINI_VINY_ALDUNIA_COGE_MANO,
    juego::paquete::MINI_VINY_ALFATIMA_COGE_MANO,
    juego::paquete::MINI_VINY_VENENO,
    juego::paquete::MINI_VINY_ANTIDOTO,
    juego::paquete::MINI_VINY_BARRO_EN_CALZADO,
    juego::paquete::MINI_VINY_CANDELABRO,
    juego::paquete::MINI_VINY_CANDIL_EN_VENTANA,
    juego::paquete::MINI_VINY_MAIDA_BEBE_ANTIDOTO,
    juego::paquete::MINI_VINY_MAIDA_EN_CAMA,
    juego::paquete::MINI_VINY_BOLSITA_MAIDA,
    juego::paquete::MINI_VINY_MAIDA_RECUPERA_EL_COLOR,
    juego::paquete::MINI_VINY_MAIDA_SUFRIENDO,
    juego::paquete::MINI_VINY_STOKINNEN_HUELE_TAZA,
    juego::paquete::MINI_VINY_PLATO_VACIO,
    juego::paquete::MINI_VINY_HUEVOS_REVUELTOS
};

} // namespace

// ---------------------------------------------------------------------------
// Decisions

const char* CMenuGaleria::Miniatura(int i) { return i >= 0 && i < kElementos ? kMiniaturas[i] : nullptr; }

// Reads the full picture's package from the scenes' picture table. Index i must therefore match
// that table's numbering, which is the same order as kMiniaturas.
const char* CMenuGaleria::Imagen(int i) { return i >= 0 && i < kElementos ? FilaImagen(i).paquete : nullptr; }

// There is no range check here. For example, i = 7 yields MGALERIA followed by "7", and a negative
// i still builds a string.
std::string CMenuGaleria::Marcador(int i) { return juego::desbloqueo::MGALERIA + std::to_string(i); }

// ---------------------------------------------------------------------------
// Creation

CMenuGaleria::CMenuGaleria()
    : CMenuPaginado({kHuecos, kPaginas, kElementos, ID_ANTERIOR, ID_SIGUIENTE, ID_IMAGEN,
                     juego::widget::PERSONAJES_ANTERIOR, juego::widget::PERSONAJES_ANTERIOR,
                     juego::widget::PERSONAJES_VOLVER, juego::texto::TMP1})
{
}

// The shared creation makes the base screen, the slots, the arrows and the back button.
bool CMenuGaleria::Crea()
{
    return CreaPaginado("MenuGaleria", juego::paquete::TITULO_GALERIA, juego::paquete::ICO_GALERIA);
}

// ---------------------------------------------------------------------------
// Pages

bool CMenuGaleria::IniciaHueco(CBotonIconoTazmo* pIcono, int k, int i)
{
    // The thumbnail flies from the centre to its slot. For example, page 1, slot 4 shows item 13
    // (9·1+4) at (512, 400) with id 5. Its hit area is 90 by 65 at scale 1, and its help text is
    // GA00. The marker string is a temporary that lives until Inicia returns, and Inicia receives
    // its c_str.
    return pIcono->Inicia(kMiniaturas[i], 0, kSonidoFoco, kSonidoPulsar, kCentroX, kCentroY, kPosHuecos[k].x,
                          kPosHuecos[k].y, true, kRadioMiniaturaX, kRadioMiniaturaY, 1.0f,
                          CodigoFLI(juego::texto::GA00), 0, ID_PRIMER_HUECO + k, Marcador(i).c_str());
}

bool CMenuGaleria::AbreElemento(int k, int i)
{
    // Imagen returns null outside 0..44, and then nothing opens and the result is false.
    const char* szImagen = Imagen(i);
    // The picture flies from the pressed slot to the centre. Its hit radii of 512 by 384 around
    // the centre span a 1024 by 768 area, so pressing anywhere there reaches it. The flags ask for
    // a short press and no growth.
    return szImagen &&
           m_pImagen->Inicia(szImagen, 0, kSonidoFoco, kSonidoPulsar, kPosHuecos[k].x, kPosHuecos[k].y, kCentroX,
                             kCentroY, true, kCentroX, kCentroY, 1.0f, -1,
                             CBotonIconoTazmo::PULSACION_CORTA | CBotonIconoTazmo::SIN_CRECER, ID_IMAGEN,
                             juego::widget::PERSONAJES_IMAGEN);
}

CMenuObj* CMenuGaleria::DestinoVolver()
{
    // With no navigation object, back does nothing, because the base skips a null target.
    // Otherwise back returns to the recorded opener, or to the chest when none is set.
    return Navegacion() ? (m_pMenuRetorno ? m_pMenuRetorno : Navegacion()->Pantalla(IdPantalla::COFRE))
                          : nullptr;
}
