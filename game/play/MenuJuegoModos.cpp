// The play screen's operations that the extra modes' screens call to chain
// figures, change the colours, give back time and set the target.
#include "game/play/MenuJuego.h"

#include "engine/core/GestorFLIs.h"
#include "engine/graphics/Sistema2D.h"
#include "game/play/BolaTablero.h"
#include "game/CatalogoJuego.h"
#include "game/play/herramientas/HerramientaCirculoCabalistico.h"
#include "game/play/herramientas/HerramientaEstadosCursor.h"
#include "game/play/herramientas/HerramientaResumen.h"
#include "game/profiles/Perfiles.h"
#include "game/screens/Navegacion.h"
#include "game/screens/widgets/BotonTazmo.h"

#include <algorithm>

namespace {
// NUMCOLORES is clamped into this range, so a request of 0 becomes 1 and a request of 12 becomes
// 8.
constexpr int kColoresMinimo = 1;
constexpr int kColoresMaximo = 8;
} // namespace

// Reads apszImagenes[i] for every slot of m_asImagenes, so a non-null array must have that many
// entries; a null array or a null entry stores an empty string. With bInicio false, only the next
// list and the shard transformation are stored, and the early return skips the circle, the rush
// seals and the bitmap pass. With bInicio true, the list becomes current, any queued next list is
// dropped, and the shard count comes from the list's element count (0 for a null list).
void CMenuJuego::PreparaSiguienteFigura(CLista* pLista, bool bInicio, const TransformacionFigura& transformacion,
                                        const char* const* apszImagenes)
{
    for (size_t i = 0; i < m_asImagenes.size(); ++i)
        m_asImagenes[i] = (apszImagenes && apszImagenes[i]) ? apszImagenes[i] : "";
    m_TransformacionEsquirlas = transformacion;
    if (!bInicio) {
        m_pListaSiguiente = pLista;
        return;
    }
    m_pListaActual = pLista;
    m_pListaSiguiente = nullptr;
    m_iNumEsquirlas = pLista ? pLista->m_iNumElementos : 0;
    m_TransformacionDiamantes = transformacion;
    // The transformation is also written into CBolaTablero's static member, which is shared by
    // every board ball and not only by those of this list.
    CBolaTablero::s_Transformacion = transformacion;
    if (m_pCirculo) {
        // The pointers point into m_asImagenes' strings, so they hold only until those strings are
        // next reassigned.
        const char* apsz[CHerramientaCirculoCabalistico::kNumPendientes];
        for (size_t i = 0; i < m_asImagenes.size(); ++i) apsz[i] = m_asImagenes[i].c_str();
        m_pCirculo->PonPendiente(apsz);
    }
    if (m_Nivel.RUSHDESELLOS && pLista) {
        std::vector<int> colores;
        // Walks the list from head to tail and treats every item as a CBolaTablero, so the rush
        // seals see the colours in list order.
        for (NodoLista* p = pLista->m_pCabeza; p; p = p->m_pSiguiente)
            colores.push_back(static_cast<CBolaTablero*>(p->m_pItem)->Color());
        m_Rush = PreparaSellosRush(colores);
    }
    if (g_pSistema2D) {
        // Loads the bitmaps now marked in use before dropping the unused ones, so nothing needed
        // by the new figure is released in between.
        g_pSistema2D->CarregaBitmapsEnUs();
        g_pSistema2D->DescarregaBitmapsSenseUs();
    }
}

void CMenuJuego::FijaNumeroColores(int iColores)
{
    m_Nivel.NUMCOLORES = std::clamp(iColores, kColoresMinimo, kColoresMaximo);
}

// Gives back iPasos of used time, floored at zero: with 40 steps used, giving back 50 leaves 0. A
// negative iPasos adds time instead.
void CMenuJuego::DescuentaTiempo(int iPasos) { m_iTiempoUsado = std::max(0, m_iTiempoUsado - iPasos); }

void CMenuJuego::PonObjetivo(int iObjetivo)
{
    m_iObjetivo = iObjetivo;
    // A new target restarts the score from zero, and the circle is told when it exists.
    m_iPuntuacion = 0;
    if (m_pCirculo) m_pCirculo->PonObjetivo(iObjetivo);
}

bool CMenuJuego::IniciaNivelModo(const RegistroNivel& nivel, bool bUltimaDeCapitulo, bool bMensajeVictoria)
{
    // The copy is taken before LiberaNivel, so the level's data still reads right even if nivel
    // refers to state that the release resets.
    const RegistroNivel copia = nivel;
    LiberaNivel();
    InicializaModo(copia);
    m_bVueltaPedida = false;
    // The mode is initialised before the base level starts and created after it. If either step
    // fails, everything is released and false is returned, so the caller never sees a half-built
    // mode. Clearing m_bVueltaPedida first lets the new game ask for the return once.
    if (!CMenuJuego::IniciaNivel(copia, bUltimaDeCapitulo, bMensajeVictoria) || !CreaModo()) {
        LiberaNivel();
        return false;
    }
    return true;
}

void CMenuJuego::LiberaNivelModo()
{
    CMenuJuego::LiberaNivel();
    LiberaModo();
}

// A summary that is hidden but still fading counts as shown, so play stays held until its fade
// reaches zero.
bool CMenuJuego::ResumenOculto() const { return !m_pResumen || (!m_pResumen->Visible() && m_pResumen->Fundido() <= 0.0f); }

void CMenuJuego::VuelveAModosSiTermina()
{
    const bool bTerminada = m_iResultado == RESULTADO_VICTORIA || m_iResultado == RESULTADO_DERROTA ||
                            m_iResultado == RESULTADO_ABANDONO;
    if (!bTerminada) {
        m_bVueltaPedida = false;
        return;
    }
    // The latch makes the screen change happen on the first finished step only. It is cleared
    // while the game is unfinished, so a later game can ask again.
    if (m_bVueltaPedida) return;
    m_bVueltaPedida = true;
    if (CNavegacion* n = Navegacion()) n->CambiaMenu(IdPantalla::MODOS_EXTRA);
}

// With bTiempo, lower values are better; otherwise higher ones are. The comparisons are strict, so
// a tie does not enter. For example, value 500, own last 300, ranking last 800 with bTiempo false
// enters the own table but not the ranking, giving RE81. The ranking is only checked once the own
// table is entered.
int CMenuJuego::ParrafoRecord(int iValor, int iCuartoPropio, int iCuartoRanking, bool bTiempo)
{
    const bool bEntraPropio = bTiempo ? iValor < iCuartoPropio : iValor > iCuartoPropio;
    if (!bEntraPropio) return CodigoFLI(juego::texto::RE80);
    const bool bEntraRanking = bTiempo ? iValor < iCuartoRanking : iValor > iCuartoRanking;
    return CodigoFLI(bEntraRanking ? juego::texto::RE82 : juego::texto::RE81);
}

bool CMenuJuego::ModoEnJuego() const { return !m_bPausado && ResumenOculto() && m_iResultado == RESULTADO_EN_JUEGO; }

void CMenuJuego::TerminaPasoModo()
{
    const bool bTerminada = m_iResultado == RESULTADO_VICTORIA || m_iResultado == RESULTADO_DERROTA ||
                            m_iResultado == RESULTADO_ABANDONO;
    // This must run before VuelveAModosSiTermina: that call sets m_bVueltaPedida, after which the
    // cursor states would never be cleared.
    if (bTerminada && !m_bVueltaPedida && m_pEstadosCursor) m_pEstadosCursor->LimpiaEstados();
    VuelveAModosSiTermina();
}

void CMenuJuego::QuitaBotonesPartida()
{
    // Buttons are removed only while this screen is their parent, so a repeated call does nothing.
    if (m_pBotonAyuda && m_pBotonAyuda->Padre() == this) QuitaHijo(false, m_pBotonAyuda);
    if (m_pBotonPausa && m_pBotonPausa->Padre() == this) QuitaHijo(false, m_pBotonPausa);
}

// Without a profile, every field keeps its default; without the profiles store, only the own
// records are filled. Index 0 is the best entry and NUM_RANGOS - 1 is the last one kept.
CMenuJuego::RecordsPuntuacion CMenuJuego::RecordsDeTabla(int iTabla)
{
    RecordsPuntuacion r;
    RegistroPerfil* p = PerfilActualJuego();
    if (!p) return r;
    const int d = p->m_iDificultad;
    r.iMejorPropio = p->Puntuacion(d, iTabla, 0);
    r.iCuartoPropio = p->Puntuacion(d, iTabla, NUM_RANGOS - 1);
    CPerfiles* pPerfiles = PerfilesJuego();
    if (!pPerfiles) return r;
    auto ranking = [&](int n) -> const EntradaRanking* {
        switch (iTabla) {
        case TABLA_ATAQUES: return pPerfiles->RankingAtaques(d, n);
        case TABLA_ATAQUES_SIN_FIN: return pPerfiles->RankingAtaquesSinFin(d, n);
        case TABLA_CONCENTRAR: return pPerfiles->RankingConcentrar(d, n);
        case TABLA_CONCENTRAR_SIN_FIN: return pPerfiles->RankingConcentrarSinFin(d, n);
        default: return nullptr;
        }
    };
    // An entry with no name, or an empty name, counts as 0, as does any table not in the switch.
    auto valor = [](const EntradaRanking* e) { return (e && e->m_pszNombre && e->m_pszNombre[0]) ? e->m_iValor : 0; };
    r.iMejorRanking = valor(ranking(0));
    r.iCuartoRanking = valor(ranking(NUM_RANGOS - 1));
    return r;
}

void CMenuJuego::AnadeRecordsInicio(DatosResumen& d, int iTabla)
{
    const RecordsPuntuacion r = RecordsDeTabla(iTabla);
    d.AnadeEntero(CodigoFLI(juego::texto::PM35), r.iMejorPropio);
    d.AnadeEntero(CodigoFLI(juego::texto::PM36), r.iMejorRanking);
}

// The records are read before the score is inserted, so the paragraph compares against the table
// as it stood before this game. The summary is handed over before the profile is updated.
void CMenuJuego::CierraResumenPuntuacion(DatosResumen& d, int iTabla, int iPuntuacion)
{
    const RecordsPuntuacion r = RecordsDeTabla(iTabla);
    d.AnadeEntero(CodigoFLI(juego::texto::PM36), r.iMejorRanking);
    d.AnadeParrafo(ParrafoRecord(iPuntuacion, r.iCuartoPropio, r.iCuartoRanking, false));
    EntregaResumen(d);
    RegistroPerfil* p = PerfilActualJuego();
    if (!p) return;
    const int dif = p->m_iDificultad;
    switch (iTabla) {
    case TABLA_ATAQUES: p->InsertaPuntuacionAtaques(dif, iPuntuacion); break;
    case TABLA_ATAQUES_SIN_FIN: p->InsertaPuntuacionAtaquesSinFin(dif, iPuntuacion); break;
    case TABLA_CONCENTRAR: p->InsertaPuntuacionConcentrar(dif, iPuntuacion); break;
    case TABLA_CONCENTRAR_SIN_FIN: p->InsertaPuntuacionConcentrarSinFin(dif, iPuntuacion); break;
    default: break;
    }
}
