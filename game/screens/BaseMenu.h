// The screens' lifecycle (CPantalla) and the shared look of the menu
// screens (CBaseMenu).
//
// A screen's Crea calls CreaPantalla (CBaseMenu::Crea for a menu, with its
// look), which releases a screen created before, calls VaciaPropios, starts
// the object over the whole field, builds the base's parts, then calls
// CreaPropios. CreaPropios builds the screen's widgets from its tables of
// rows (CreaBoton, CreaIcono) and adopts what it makes by hand (NuevoPropio,
// Adopta, CopiaSPMPropio): Libera deletes what was adopted and clears its
// pointer, and adopted packages are marked with the screen's resources. A
// failing CreaPropios releases everything. SueltaPropios is for what a
// screen holds beyond that (called first by Libera); a screen that
// overrides it releases from its own destructor, as the base's cannot reach
// it.
//
// The menus' look: a background picked at random once per Crea, a slowly
// turning cabalistic circle at a random place and scale at each opening, a
// dark gradient, a top and a bottom bar that slide in and out, four title
// pieces that fly into the corners, a title bar with the screen's title and
// icon, sparkles under the pointer, the screen's music, and an opening and
// closing of 20 steps. A menu draws its own pictures through six hooks that
// the shared drawing calls at fixed points:
//
//   DibujaAntes, [stop unless SeDibuja], background, circle, gradient, title
//   pieces, lower sparkle layer, DibujaContenido, the children, upper
//   sparkle layer (the sparkles), DibujaSobreHijos, title bar, DibujaEncima.
#pragma once
#include "engine/core/Temporizador.h"
#include "engine/ui/MenuObj.h"

#include <new>
#include <vector>

class CQuadreGrafic;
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
    // Creates the screen as the object szNombre over the whole field (see
    // the top). False, with nothing kept, when a step fails.
    bool CreaPantalla(const char* szNombre);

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

class CBaseMenu : public CPantalla {
public:
    static constexpr int kNumFondos = 9;
    // The backgrounds in the order of the random pick.
    static const char* const kFondos[kNumFondos];
    // The music channel of the menus.
    static constexpr const char* kCanalMusica = "CANAL_MUSICA_ODL";
    static constexpr int kPasosApertura = 20;
    static constexpr int kPasosGiroCirculo = 900;
    static constexpr int kLongitudMusica = 128;

    CBaseMenu() = default;
    ~CBaseMenu() override;

    void Actualiza() override;
    void Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino) override;
    void CargaRecursos() override;
    void DescargaRecursos() override;
    bool EsExclusivo() override { return true; }
    bool EsModal() override { return true; }
    bool UsaTransicion() override { return true; }
    bool EnTransicion() override;
    void IniciaTransicion(bool bEntrada) override;

    // ---- The six hooks, after the base's operations ----
    // False skips everything of the draw after DibujaAntes.
    virtual bool SeDibuja() { return true; }
    // Sparkles under the pointer and the two sparkle layers.
    virtual bool TieneDestellos() { return true; }
    virtual void DibujaAntes(Sprite*) {}
    virtual void DibujaContenido(Sprite*) {}
    virtual void DibujaSobreHijos(Sprite*) {}
    virtual void DibujaEncima(Sprite*) {}
    // The field rectangles (x0, y0, x1, y1 in a[4 * i ..]) the screen's
    // children cover with opaque pixels in this draw, at most nMax: the
    // background and the gradient under them are left undrawn.
    virtual int CubiertoPorHijos(float* /*a*/, int /*nMax*/) { return 0; }

    // Creates the screen with this look (see the top). szSPMTitulo and
    // szSPMIcono may be null; pNoUsado is not read. False, with nothing
    // kept, when a required package or bar fails or the screen's
    // CreaPropios does.
    bool Crea(const char* szNombre, const char* szSPMTitulo, const void* pNoUsado, const char* szRanuraMusica,
              const char* szSPMIcono, bool bFondo, bool bBarraTitulo, bool bPiezasTitulo);

    // The opening (0 closed .. 1 open), for a screen's own pictures.
    float ProgresoApertura();
    // Plays the screen's music slot on the menus' channel.
    void IniciaMusica();
    // The title bar icon's scale for a picture of that size: 0.85, or less
    // for a picture that would not fit the bar at that scale.
    static float EscalaIcono(float fAncho, float fAlto);
    // Where title piece i (0..3) is at eased progress t.
    static void PosicionPiezaTitulo(float t, int i, float* px, float* py);
    // The circle's place and scale for the random draws of one opening.
    static void PosicionCirculo(float fDistancia, float fAngulo, float* px, float* py);

    int Fondo() const { return m_iFondo; }
    float CirculoX() const { return m_fCirculoX; }
    float CirculoY() const { return m_fCirculoY; }
    float EscalaCirculo() const { return m_fEscalaCirculo; }
    const char* RanuraMusica() const { return m_szRanuraMusica; }

    CQuadreGrafic* m_pBarraSuperior = nullptr;
    CQuadreGrafic* m_pBarraInferior = nullptr;
    CSPM* m_pSPMFondo = nullptr;
    CSPM* m_pSPMGradiente = nullptr;
    CSPM* m_pSPMPiezasTitulo = nullptr;
    CSPM* m_pSPMIcono = nullptr;
    CSPM* m_pSPMCirculo = nullptr;
    CSPM* m_pSPMTitulo = nullptr;
    CSPM* m_pSPMBarraTitulo = nullptr;
    bool bFondo = false;
    bool bBarraTitulo = false;
    bool bPiezasTitulo = false;
    CTemporizador m_tApertura;
    CTemporizador m_tCirculo;
    float m_fCirculoX = 512.0f, m_fCirculoY = 384.0f;
    float m_fEscalaCirculo = 1.0f;
    char m_szRanuraMusica[kLongitudMusica] = {};
    int m_iFondo = -1;

protected:
    void InicializaCampos();
    void VaciaPartes() override { InicializaCampos(); }
    bool CreaPartes() override;
    void LiberaPartes() override;

private:
    // The look asked by Crea, while it runs.
    struct Aspecto {
        const char* szSPMTitulo;
        const char* szSPMIcono;
        const char* szRanuraMusica;
        bool bFondo, bBarraTitulo, bPiezasTitulo;
    };
    const Aspecto* m_pAspecto = nullptr;

    void EmiteDestellos();
};
