// Test access to the menu manager's own services, for a test that builds a
// manager of its own without creating it and gives it only what the screen
// under test asks for (an unlock manager, the effects package).
//
//     kit::AccesoMaestro{m_maestro}.SPMEfectos() = tazmo::CopiaSPM(...);
#pragma once
#include "game/screens/MenuMaestro.h"

namespace kit {

struct AccesoMaestro {
    CMenuMaestro& m;
    auto& GestorDesbloqueos() { return m.m_pGestorDesbloqueos; }
    auto& SPMEfectos() { return m.m_pSPMEfectos; }
};

} // namespace kit
