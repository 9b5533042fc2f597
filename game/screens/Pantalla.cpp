/*
 * Runs every screen's lifecycle. CreaPantalla rebuilds from emptied fields, and two lists record
 * what the screen made. m_aPropios holds each adopted object with the way to delete it and the way
 * to clear its pointer. m_aRecursos holds the way to mark a package or sprite in use, which runs
 * on each load and unload of the screen's resources.
 */
#include "game/screens/Pantalla.h"

#include "engine/graphics/SPM.h"
#include "engine/graphics/Sistema2D.h"
#include "engine/graphics/Sprite.h"
#include "game/screens/widgets/AyudasTazmo.h"
#include "game/screens/widgets/BotonIconoTazmo.h"
#include "game/screens/widgets/BotonTazmo.h"

CPantalla::~CPantalla()
{
    LiberaSiIniciado();
    // False, because the derived screen's fields are already destroyed, so the pointers they held
    // are not cleared.
    LiberaAdoptados(false);
}

bool CPantalla::CreaPantalla(const char* szNombre)
{
    return CreaPantalla(szNombre, Rectangulo{0.0f, 0.0f, 1024.0f, 768.0f});
}

bool CPantalla::CreaPantalla(const char* szNombre, const Rectangulo& rect)
{
    // A second creation first releases the first, so nothing adopted before is kept twice.
    if (m_bCreado) {
        LiberaSiIniciado();
        Libera();
    }
    VaciaPartes();
    VaciaPropios();
    if (CMenuObj::Inicia(-1, szNombre, rect, -1) && CreaPartes()) {
        // Set before CreaPropios, so the screen counts as created while it builds; on failure,
        // Libera resets it.
        m_bCreado = true;
        if (CreaPropios()) return true;
    }
    LiberaSiIniciado();
    Libera();
    return false;
}

void CPantalla::Libera()
{
    SueltaPropios();
    LiberaAdoptados(true);
    LiberaPartes();
    m_bCreado = false;
}

void CPantalla::LiberaAdoptados(bool bLimpia)
{
    for (auto it = m_aPropios.rbegin(); it != m_aPropios.rend(); ++it) {
        it->fBorra(it->pObjeto);
        if (bLimpia) it->fLimpia(it->pPuntero);
    }
    m_aPropios.clear();
    // What is marked was adopted too: only its list is left here.
    m_aRecursos.clear();
}

CBotonTazmo* CPantalla::CreaBoton(CBotonTazmo*& p, const tazmo::FilaBoton& f, bool bAnade)
{
    // If Inicia fails, the button is already adopted, so it is deleted with the screen and not
    // leaked here.
    if (!NuevoPropio(p) || !p->Inicia(f)) return nullptr;
    if (bAnade) AnadeHijo(false, p, false, false);
    return p;
}

CBotonIconoTazmo* CPantalla::CreaIcono(CBotonIconoTazmo*& p, const tazmo::FilaIcono& f, bool bAnade)
{
    if (!NuevoPropio(p) || !p->Inicia(f)) return nullptr;
    if (bAnade) AnadeHijo(false, p, false, false);
    return p;
}

Sprite* CPantalla::AdoptaSprite(Sprite*& p)
{
    if (p)
        m_aPropios.push_back({p, &p,
                              [](void* o) {
                                  // Sprites are given back to the 2D system instead of being
                                  // deleted.
                                  if (g_pSistema2D) g_pSistema2D->AlliberaSprite(static_cast<Sprite*>(o), false);
                              },
                              [](void* pp) { *static_cast<Sprite**>(pp) = nullptr; }});
    if (p)
        AnadeRecurso({&p, [](void* pp, bool bEnUso) {
                          Sprite* q = *static_cast<Sprite**>(pp);
                          if (!q || !g_pSistema2D) return;
                          if (bEnUso)
                              g_pSistema2D->MarcaSpriteEnUs(q);
                          else
                              g_pSistema2D->DesmarcaSpriteEnUs(q);
                      }});
    return p;
}

void CPantalla::AnadeRecurso(const Recurso& r)
{
    m_aRecursos.push_back(r);
    // A record added after the resources were loaded is marked at once, so its state matches the
    // others.
    if (RecursosCargados()) r.fMarca(r.pPuntero, true);
}

CSPM* CPantalla::CopiaSPMPropio(CSPM*& p, const char* szRuta)
{
    p = tazmo::CopiaSPM(szRuta);
    if (!Adopta(p)) return nullptr;
    // The marker reads through the field, so it marks whatever package the field holds at that
    // moment.
    AnadeRecurso({&p, [](void* pp, bool bEnUso) { tazmo::MarcaSPM(*static_cast<CSPM**>(pp), bEnUso); }});
    return p;
}

void CPantalla::CargaRecursos()
{
    // The early return keeps each record from being marked in use twice.
    if (RecursosCargados()) return;
    for (const Recurso& r : m_aRecursos) r.fMarca(r.pPuntero, true);
    CMenuObj::CargaRecursos();
}

void CPantalla::DescargaRecursos()
{
    if (!RecursosCargados()) return;
    for (const Recurso& r : m_aRecursos) r.fMarca(r.pPuntero, false);
    CMenuObj::DescargaRecursos();
}
