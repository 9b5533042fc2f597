/*
 * Parses a .Set font file into a DescripcionFont. LeeDescripcionFont opens the file and picks the
 * grid or the classic reader by the first record's name. It then drains the file, so the reader's
 * end state tells whether the last record was cut. LeeRejilla takes records 2 to 7 by position.
 * LeeClasica dispatches on record names and binds each LETRA to the latest SET_DE_LETRAS image.
 * LeeAnchosFont reads the separate binary widths file straight through the file system.
 */
#include "engine/graphics/DescripcionFont.h"

#include "engine/core/GestorComandes.h"
#include "engine/core/SistemaFitxers.h"

#include <cstdint>
#include <strings.h>

namespace {

bool EsNombre(const char* nom, const char* esperado)
{
    return nom && strcasecmp(nom, esperado) == 0;
}

// The shadow record's parameters: image and colour r, g, b, a.
void LeeSombra(FitxerComandes* f, DescripcionFont& d)
{
    const char* imagen = g_pGestorComandes->LlegeixText(f);
    // Without an image parameter the shadow is off, but the four colour integers are still read.
    d.m_bSombra = imagen != nullptr;
    d.m_sSombra = imagen ? imagen : "";
    for (int& c : d.m_aiColorSombra) c = g_pGestorComandes->LlegeixEnter(f);
}

// The records by position; true when the file ended before the seventh
// (the caller reads whatever follows it).
bool LeeRejilla(FitxerComandes* f, DescripcionFont& d)
{
    // Starts at 2 because the file already stands on the FONTSETTYPE record; each pass advances
    // one record before reading it.
    for (int registro = 2; registro <= 7; ++registro) {
        // True means no record is left, so the caller reads nothing more.
        if (!g_pGestorComandes->LlegeixComanda(f)) return true;
        switch (registro) {
        case 2:
        case 3: {
            const char* t = g_pGestorComandes->LlegeixText(f);
            (registro == 2 ? d.m_bTieneImagen : d.m_bTieneAnchos) = t != nullptr;
            (registro == 2 ? d.m_sImagen : d.m_sAnchos) = t ? t : "";
            break;
        }
        // If the file ends before this record, m_fAlto stays -1, and a line height that is not
        // positive makes CargaRejilla fail.
        case 4: d.m_fAlto = g_pGestorComandes->LlegeixReal(f); break;
        case 5: d.m_fSeparacion = g_pGestorComandes->LlegeixReal(f); break;
        case 6:
            d.m_fDesplazamientoX = g_pGestorComandes->LlegeixReal(f);
            d.m_fDesplazamientoY = g_pGestorComandes->LlegeixReal(f);
            break;
        case 7: LeeSombra(f, d); break;
        }
    }
    // Records past the seventh are left to the caller's draining loop.
    return false;
}

void LeeClasica(FitxerComandes* f, DescripcionFont& d)
{
    // A do-while, because the first record is not FONTSETTYPE and may itself be a classic record.
    do {
        const char* nom = g_pGestorComandes->NomComanda(f);
        if (EsNombre(nom, "SET_DE_LETRAS")) {
            const char* t = g_pGestorComandes->LlegeixText(f);
            std::string imagen = t ? t : "";
            // Swaps the last three characters for "PNG": "LETRAS.BMP" becomes "LETRAS.PNG", and a
            // name shorter than three becomes just "PNG".
            imagen = imagen.substr(0, imagen.size() >= 3 ? imagen.size() - 3 : 0) + "PNG";
            d.m_asImagenes.push_back(imagen);
        } else if (EsNombre(nom, "LETRA")) {
            LetraFont l;
            l.m_iCodigo = g_pGestorComandes->LlegeixEnter(f);
            l.m_fX = g_pGestorComandes->LlegeixReal(f);
            l.m_fY = g_pGestorComandes->LlegeixReal(f);
            l.m_fW = g_pGestorComandes->LlegeixReal(f);
            l.m_fH = g_pGestorComandes->LlegeixReal(f);
            // Index of the latest image, or -1 when none has come yet; the test below drops such
            // letters.
            l.m_iImagen = static_cast<int>(d.m_asImagenes.size()) - 1;
            if (l.m_iCodigo >= 0 && l.m_iCodigo <= 255 && l.m_iImagen >= 0) d.m_aLetras.push_back(l);
        } else if (EsNombre(nom, "SEPARACION")) {
            d.m_fSeparacion = g_pGestorComandes->LlegeixReal(f);
        } else if (EsNombre(nom, "OSCURECEDOR")) {
            LeeSombra(f, d);
        }
    } while (g_pGestorComandes->LlegeixComanda(f));
}

} // namespace

bool LeeDescripcionFont(const char* fichero, DescripcionFont& d)
{
    // Reset first, so a failed read leaves the defaults behind.
    d = DescripcionFont();
    if (!g_pGestorComandes) return false;
    FitxerComandes* f = g_pGestorComandes->ObreLectura(fichero);
    if (!f) return false;
    d.m_bRejilla = EsNombre(g_pGestorComandes->NomComanda(f), "FONTSETTYPE");
    bool bAlFinal = true;
    if (d.m_bRejilla) bAlFinal = LeeRejilla(f, d);
    else LeeClasica(f, d);
    // Read to the end: a file cut inside a record is damaged, whatever was
    // taken before the cut.
    while (!bAlFinal) bAlFinal = !g_pGestorComandes->LlegeixComanda(f);
    const bool bEntero = !f->m_bFinalIncomplet;
    g_pGestorComandes->Tanca(f);
    if (!bEntero) d = DescripcionFont();
    return bEntero;
}

bool LeeAnchosFont(const char* fichero, float anchos[256])
{
    // Zeroed first, so every failure leaves all 256 widths at 0.
    for (int i = 0; i < 256; ++i) anchos[i] = 0.0f;
    if (!g_pSistemaFitxers || !fichero) return false;
    EntradaFitxer* f = g_pSistemaFitxers->Obre(fichero, FITXER_LECTURA | FITXER_BINARI);
    if (!f) return false;
    int i = 0;
    for (; i < 256; ++i) {
        unsigned char b[2];
        if (g_pSistemaFitxers->Llegeix(b, 2, 1, f) != 1) break;
        // Little-endian and signed: the bytes 0xF6 0xFF give -10.
        anchos[i] = static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8))));
    }
    g_pSistemaFitxers->Tanca(f);
    // Exactly 256 widths are needed; any bytes after them are ignored.
    if (i == 256) return true;
    // Cut short: the characters past the cut would all stand on one place.
    for (int k = 0; k < 256; ++k) anchos[k] = 0.0f;
    return false;
}
