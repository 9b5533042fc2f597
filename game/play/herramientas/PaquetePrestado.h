// The package a bonus or a curse draws with: its own copy of its tool's
// package, or, when shared, the tool's copy itself (whose draw state each
// draw sets in full). Only an own copy is marked in use and released here;
// a shared one stays the tool's.
#pragma once
#include "engine/graphics/SPM.h"

class CPaquetePrestado {
public:
    CPaquetePrestado() = default;
    CPaquetePrestado(const CPaquetePrestado&) = delete;
    CPaquetePrestado& operator=(const CPaquetePrestado&) = delete;

    // Takes pOrigen (shared) or a copy of it; false, holding nothing, for a
    // null origin or a failed copy.
    bool Toma(CSPM* pOrigen, bool bCompartido);
    // Drops the package (an own copy is freed); nothing is left in use.
    void Libera();
    // Whether an own copy is loaded (a shared one is not this holder's).
    bool TieneCopia() const { return m_SPM.EstaCargado(); }
    // Null until a package is taken.
    CSPM* Paquete() const { return m_pSPM; }
    // Marks or unmarks the own copy in use once; the shared one is left alone.
    void MarcaEnUso();
    void DesmarcaEnUso();
    bool EnUso() const { return m_bEnUso; }

private:
    CSPM m_SPM;
    CSPM* m_pSPM = nullptr;
    bool m_bEnUso = false;
};
