// The lifecycle that every screen shares (CPantalla).
//
// A screen's Crea calls CreaPantalla (CBaseMenu::Crea for a menu, with its
// look), which releases a screen created before, calls VaciaPropios, starts
// the object over the whole field (or the rectangle it is given), builds
// the base's parts, then calls CreaPropios. CreaPropios builds the screen's
// widgets from its tables of rows (CreaBoton, CreaIcono) and adopts what it
// makes by hand (NuevoPropio, Adopta, AdoptaSprite, CopiaSPMPropio): Libera
// deletes what was adopted and clears its pointer, and adopted packages and
// sprites are marked with the screen's resources. A failing CreaPropios
// releases everything. SueltaPropios is for what a screen holds beyond that
// (called first by Libera); a screen that overrides it releases from its
// own destructor, as the base's cannot reach it.
#pragma once
#include "engine/ui/MenuObj.h"

#include <new>
#include <vector>

class CBotonTazmo;
class CBotonIconoTazmo;
namespace tazmo {
struct FilaBoton;
struct FilaIcono;
} // namespace tazmo

class CPantalla : public CMenuObj {
public:
    ~CPantalla() override;

    void CargaRecursos() override;
    void DescargaRecursos() override;

    bool EstaCreado() const { return m_bCreado; }
    // Releases the screen's own part, what it adopted, then the base's parts.
    void Libera();

    bool m_bCreado = false;

protected:
    // Creates the screen as the object szNombre over the whole field, or
    // over rect (see the top). False, with nothing kept, when a step fails.
    bool CreaPantalla(const char* szNombre);
    bool CreaPantalla(const char* szNombre, const Rectangulo& rect);

    // ---- The screen's own steps ----
    // Its fields to their empty values, before anything is built.
    virtual void VaciaPropios() {}
    // Builds its widgets; false fails the creation.
    virtual bool CreaPropios() { return true; }
    // Releases what it holds beyond what it adopted, first of all.
    virtual void SueltaPropios() {}

    // ---- A base class's parts, around the screen's ----
    virtual void VaciaPartes() {}
    virtual bool CreaPartes() { return true; }
    virtual void LiberaPartes() {}

    // A button or icon built from its row into p and adopted; attached to
    // the screen unless bAnade is false. Null when it cannot be built.
    CBotonTazmo* CreaBoton(CBotonTazmo*& p, const tazmo::FilaBoton& f, bool bAnade = true);
    CBotonIconoTazmo* CreaIcono(CBotonIconoTazmo*& p, const tazmo::FilaIcono& f, bool bAnade = true);
    // The screen owns p from now on: Libera deletes it and clears the
    // pointer. Nothing else may delete it. Returns p.
    template <class T>
    T* Adopta(T*& p)
    {
        if (p)
            m_aPropios.push_back({p, &p, [](void* o) { delete static_cast<T*>(o); },
                                  [](void* pp) { *static_cast<T**>(pp) = nullptr; }});
        return p;
    }
    // A sprite of the 2D system (a rendered text), marked in use with the
    // screen's resources and given back to it by Libera. Returns p.
    Sprite* AdoptaSprite(Sprite*& p);
    // A new T into p, adopted; null when it cannot be made.
    template <class T>
    T* NuevoPropio(T*& p)
    {
        p = new (std::nothrow) T;
        return Adopta(p);
    }
    // A copy of the cached package at szRuta into p, adopted and marked
    // with the screen's resources; null when it cannot be copied.
    CSPM* CopiaSPMPropio(CSPM*& p, const char* szRuta);
    // Releases the screen if it is created (what the destructor of a screen
    // that overrides SueltaPropios calls).
    void LiberaSiCreada()
    {
        if (!m_bCreado) return;
        LiberaSiIniciado();
        Libera();
    }
    // What was adopted is deleted, newest first; bLimpia clears the
    // pointers too (not from a destructor: the screen's fields are gone).
    void LiberaAdoptados(bool bLimpia);

private:
    struct Propio {
        void* pObjeto;
        void* pPuntero;
        void (*fBorra)(void*);
        void (*fLimpia)(void*);
    };
    std::vector<Propio> m_aPropios;
    // What is marked in use with the screen's resources.
    struct Recurso {
        void* pPuntero;
        void (*fMarca)(void*, bool);
    };
    std::vector<Recurso> m_aRecursos;
    void AnadeRecurso(const Recurso& r);
};
