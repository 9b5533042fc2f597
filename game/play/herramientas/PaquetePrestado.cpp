/*
 * Points the holder either at a package it was lent or at its own copy, and forwards in-use marks
 * only to its own copy.
 */
#include "game/play/herramientas/PaquetePrestado.h"

#include "game/play/herramientas/Herramienta.h"

bool CPaquetePrestado::Toma(CSPM* pOrigen, bool bCompartido)
{
    // Dropping first means a failed Toma leaves nothing held and nothing marked.
    Libera();
    if (!pOrigen) return false;
    if (bCompartido) {
        m_pSPM = pOrigen;
        return true;
    }
    if (!CopiaPaqueteHerramienta(m_SPM, pOrigen)) return false;
    m_pSPM = &m_SPM;
    return true;
}

void CPaquetePrestado::Libera()
{
    DesmarcaEnUso();
    m_SPM.Libera();
    m_pSPM = nullptr;
}

void CPaquetePrestado::MarcaEnUso()
{
    if (m_bEnUso) return;
    if (m_pSPM == &m_SPM) m_SPM.MarcaEnUso();
    m_bEnUso = true;
}

void CPaquetePrestado::DesmarcaEnUso()
{
    if (!m_bEnUso) return;
    if (m_pSPM == &m_SPM) m_SPM.DesmarcaEnUso();
    m_bEnUso = false;
}
