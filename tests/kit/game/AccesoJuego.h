// Test access to the play screen's own state: what a test or a benchmark
// sets or reads past the screen's rules (a clock run down, a target changed,
// a tool put in by hand), named after the state it reaches.
//
//     kit::Acceso(j).TiempoUsado() = iLimite - 1;
#pragma once
#include "game/play/MenuJuego.h"

namespace kit {

struct AccesoJuego {
    CMenuJuego& j;
    auto& Creado() { return j.m_bCreado; }
    auto& VueltaPedida() { return j.m_bVueltaPedida; }
    auto& ListaDiamantes() { return j.m_ListaDiamantes; }
    auto& ListaEsquirlas() { return j.m_ListaEsquirlas; }
    auto& ListaActual() { return j.m_pListaActual; }
    auto& ListaSiguiente() { return j.m_pListaSiguiente; }
    auto& NumPiezasDiamantes() { return j.m_iNumPiezasDiamantes; }
    auto& NumEsquirlas() { return j.m_iNumEsquirlas; }
    auto& TransformacionDiamantes() { return j.m_TransformacionDiamantes; }
    auto& TransformacionEsquirlas() { return j.m_TransformacionEsquirlas; }
    auto& Fase() { return j.m_iFase; }
    auto& PasosFase() { return j.m_iPasosFase; }
    auto& PrimeraFigura() { return j.m_bPrimeraFigura; }
    auto& Nivel() { return j.m_Nivel; }
    auto& NivelArgumento() { return j.m_NivelArgumento; }
    auto& UltimaDeCapitulo() { return j.m_bUltimaDeCapitulo; }
    auto& MensajeVictoria() { return j.m_bMensajeVictoria; }
    auto& ColorSeleccionado() { return j.m_iColorSeleccionado; }
    auto& ColorDado() { return j.m_iColorDado; }
    auto& DiamantesCogidos() { return j.m_iDiamantesCogidos; }
    auto& MaximoLinea() { return j.m_iMaximoLinea; }
    auto& InicioLinea() { return j.m_iInicioLinea; }
    auto& Jugadas() { return j.m_Jugadas; }
    auto& UltimaEsquirla() { return j.m_iUltimaEsquirla; }
    auto& Rush() { return j.m_Rush; }
    auto& Objetivo() { return j.m_iObjetivo; }
    auto& EsquirlasTrazadas() { return j.m_iEsquirlasTrazadas; }
    auto& EsquirlasRush() { return j.m_iEsquirlasRush; }
    auto& Puntuacion() { return j.m_iPuntuacion; }
    auto& CrucesLinea() { return j.m_iCrucesLinea; }
    auto& MovimientosLinea() { return j.m_iMovimientosLinea; }
    auto& MovimientosTotal() { return j.m_iMovimientosTotal; }
    auto& LineasUsadas() { return j.m_iLineasUsadas; }
    auto& PuntosUltimaLinea() { return j.m_iPuntosUltimaLinea; }
    auto& EsperaMaxima() { return j.m_iEsperaMaxima; }
    auto& PasosDesdeEsquirla() { return j.m_iPasosDesdeEsquirla; }
    auto& Sobrevolada() { return j.m_pSobrevolada; }
    auto& Pulsacion() { return j.m_Pulsacion; }
    auto& PulsacionPendiente() { return j.m_PulsacionPendiente; }
    auto& PasosPulsacionPendiente() { return j.m_iPasosPulsacionPendiente; }
    auto& JugadaNueva() { return j.m_bJugadaNueva; }
    auto& LineaCompleta() { return j.m_bLineaCompleta; }
    auto& LineaCompletaAntes() { return j.m_bLineaCompletaAntes; }
    auto& PasosCambioLinea() { return j.m_iPasosCambioLinea; }
    auto& PiezaSaliendo() { return j.m_bPiezaSaliendo; }
    auto& PasosJugados() { return j.m_iPasosJugados; }
    auto& TiempoUsado() { return j.m_iTiempoUsado; }
    auto& PasosTrazado() { return j.m_iPasosTrazado; }
    auto& Scroll() { return j.m_fScroll; }
    auto& Giro() { return j.m_fGiro; }
    auto& Ataques() { return j.m_pAtaques; }
    auto& Carteles() { return j.m_pCarteles; }
    auto& Circulo() { return j.m_pCirculo; }
    auto& EstadosCursor() { return j.m_pEstadosCursor; }
    auto& Efectos() { return j.m_pEfectos; }
    auto& Bonuses() { return j.m_pBonuses; }
    auto& EventoSonido() { return j.m_pEventoSonido; }
    auto& Marcadores() { return j.m_pMarcadores; }
    auto& Resumen() { return j.m_pResumen; }
    auto& Asistencia() { return j.m_pAsistencia; }
    auto& Tutoriales() { return j.m_pTutoriales; }
    auto& ListaGuia() { return j.m_pListaGuia; }
    auto& NivelGuia() { return j.m_fNivelGuia; }
    auto& PasoGuia() { return j.m_fPasoGuia; }
    auto& Pausado() { return j.m_bPausado; }
    auto& ObjetivoTutorialPendiente() { return j.m_bObjetivoTutorialPendiente; }
    auto& BotonPausa() { return j.m_pBotonPausa; }
    auto& BotonAyuda() { return j.m_pBotonAyuda; }
    auto& BotonContinuar() { return j.m_pBotonContinuar; }
    auto& BotonReiniciar() { return j.m_pBotonReiniciar; }
    auto& Mensaje() { return j.m_pMensaje; }
    auto& HintMostrado() { return j.m_bHintMostrado; }
    auto& TransMusica() { return j.m_pTransMusica; }
    auto& SpriteFondo() { return j.m_pFondo; }
    auto& NombreFondo() { return j.m_sFondo; }
    auto& SPMOscurecer() { return j.m_SPMOscurecer; }
    auto& SPMObjetos() { return j.m_SPMObjetos; }
    auto& SPMResumenFinal() { return j.m_SPMResumenFinal; }
    auto& SPMTrofeos() { return j.m_SPMTrofeos; }
    auto& SPMLineas() { return j.m_SPMLineas; }
    auto& SPMAroTexto() { return j.m_SPMAroTexto; }
    auto& SPMSelloRango() { return j.m_SPMSelloRango; }
    auto& SPMMiniTitulo() { return j.m_SPMMiniTitulo; }
    auto& SPMCruz() { return j.m_SPMCruz; }
    auto& SPMHumo() { return j.m_SPMHumo; }
    auto& Sonidos() { return j.m_aiSonidos; }
    auto& Resultado() { return j.m_iResultado; }
    auto& ResultadoGuardado() { return j.m_iResultadoGuardado; }
    auto& GanadaAntesDeReiniciar() { return j.m_bGanadaAntesDeReiniciar; }
    auto& Imagenes() { return j.m_asImagenes; }
    auto& UltimoResumen() { return j.m_UltimoResumen; }
};

inline AccesoJuego Acceso(CMenuJuego& j) { return AccesoJuego{j}; }
inline AccesoJuego Acceso(CMenuJuego* j) { return AccesoJuego{*j}; }

} // namespace kit
