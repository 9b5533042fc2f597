// The names of the play screens' own widgets, written once: the screen, its
// tools and the tests that press them by name take them from here.
#pragma once

namespace widgets_juego {
inline constexpr const char* PAUSA = "MENUJUEGOFINAL_BUT_Pausa";          // CMenuJuego
inline constexpr const char* AYUDA = "MENUJUEGOFINAL_BUT_Ayuda";          // CMenuJuego
inline constexpr const char* MENSAJE = "MENUJUEGOFINAL_MsgBox";        // CMenuJuego
inline constexpr const char* CONTINUAR = "m_pBotonContinuar";             // CHerramientaResumen
inline constexpr const char* REINICIAR = "m_pBotonReiniciar";             // CHerramientaResumen
inline constexpr const char* TUTORIAL = "GESTORTUTORIALES_BUT_Tutorial";  // CGestorTutoriales
} // namespace widgets_juego
