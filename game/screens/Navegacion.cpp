/*
 * Converts the master volumes between the store's text of 0..100 and a float of 0..1.
 */
#include "game/screens/Navegacion.h"

#include "engine/core/NumerosC.h"

#include <cctype>
#include <cmath>

namespace {

bool EmpiezaConNumero(const char* sz)
{
    if (!sz) return false;
    while (*sz == ' ' || *sz == '\t') ++sz;
    if (*sz == '+' || *sz == '-') ++sz;
    return std::isdigit(static_cast<unsigned char>(*sz)) != 0;
}

} // namespace

float CNavegacion::VolumenDeAlmacen(const char* szValor, int iDefecto)
{
    int v = EmpiezaConNumero(szValor) ? EnteroDeTexto(szValor) : iDefecto;
    if (v < 0) v = 0;
    if (v > 100) v = 100;
    return static_cast<float>(v) / 100.0f;
}

int CNavegacion::VolumenParaAlmacen(float fVolumen)
{
    // Written as !(x > 0) so that NaN falls to 0 along with negatives.
    if (!(fVolumen > 0.0f)) return 0;
    if (fVolumen >= 1.0f) return 100;
    // Rounding, not truncation, keeps a product slightly under 70 at 70.
    return static_cast<int>(std::lround(fVolumen * 100.0f));
}
