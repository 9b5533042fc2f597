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
    auto& ListaDiamantes() { return j.m_ListaDiamantes; }
    auto& ListaActual() { return j.m_pListaActual; }
    auto& NumEsquirlas() { return j.m_iNumEsquirlas; }
    auto& PasosFase() { return j.m_iPasosFase; }
    auto& Nivel() { return j.m_Nivel; }
    auto& NivelArgumento() { return j.m_NivelArgumento; }
    auto& DiamantesCogidos() { return j.m_iDiamantesCogidos; }
    auto& MaximoLinea() { return j.m_iMaximoLinea; }
    auto& Rush() { return j.m_Rush; }
    auto& Objetivo() { return j.m_iObjetivo; }
    auto& Puntuacion() { return j.m_iPuntuacion; }
    auto& CrucesLinea() { return j.m_iCrucesLinea; }
    auto& MovimientosTotal() { return j.m_iMovimientosTotal; }
    auto& LineasUsadas() { return j.m_iLineasUsadas; }
    auto& LineaCompleta() { return j.m_bLineaCompleta; }
    auto& PiezaSaliendo() { return j.m_bPiezaSaliendo; }
    auto& PasosJugados() { return j.m_iPasosJugados; }
    auto& TiempoUsado() { return j.m_iTiempoUsado; }
    auto& Ataques() { return j.m_pAtaques; }
    auto& ListaGuia() { return j.m_pListaGuia; }
    auto& NivelGuia() { return j.m_fNivelGuia; }
    auto& PasoGuia() { return j.m_fPasoGuia; }
    auto& Pausado() { return j.m_bPausado; }
    auto& ObjetivoTutorialPendiente() { return j.m_bObjetivoTutorialPendiente; }
    auto& HintMostrado() { return j.m_bHintMostrado; }
    auto& SpriteFondo() { return j.m_pFondo; }
    auto& ResultadoGuardado() { return j.m_iResultadoGuardado; }
};

inline AccesoJuego Acceso(CMenuJuego& j) { return AccesoJuego{j}; }
inline AccesoJuego Acceso(CMenuJuego* j) { return AccesoJuego{*j}; }

} // namespace kit
