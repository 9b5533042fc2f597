#include "game/play/ContornoSprite.h"

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/SPM.h"
#include "engine/graphics/Sprite.h"
#include "platform/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace contorno {

namespace {

// How far from a texel with ink a pixel may sample it: a filtered sample
// reaches a texel from under a texel away, and a mirrored draw's samples lie
// a texel to one side of an unmirrored one's.
constexpr int kAlcance = 2;
// The most alpha the samples on a picture's edge may carry for a turned draw
// to take a mesh: the pieces' corners along a turned quad's edge lie on it
// only to within rounding, so a pixel there may fall in or out of the draw,
// and with it shows at most this many levels of the picture.
constexpr int kAlfaBorde = 2;
// The bands across the picture each mesh is cut into.
constexpr int kBandas[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24};
// The directions the convex outlines are bounded in.
constexpr int kDirecciones[] = {8, 12, 16, 24};
// The sides of the regular polygons a ring's empty middle is left out by,
// and the least radius of that middle (in texels) worth trying.
constexpr int kLadosHueco[] = {6, 8, 12, 16};
constexpr float kRadioHuecoMinimo = 6.0f;

using Peca = CSistema2D::PecaMalla;

// Runs of columns [a, b) holding ink in one band.
using Tramos = std::vector<std::pair<int, int>>;

Peca Trapecio(float s0, float s1, float t0, float b0, float b1, float t1)
{
    // Top side s0..s1 at t0, bottom side b0..b1 at t1; strip order.
    return Peca{{b0, s0, b1, s1}, {t1, t0, t1, t0}};
}

} // namespace

bool CContornoSprite::Construye(const uint32_t* pArgb, int iAnchoTex, int iAltoTex, int iX, int iY, int iAncho,
                                int iAlto)
{
    m_Rectas.clear();
    m_Giradas.clear();
    m_bTintaEnBorde = true;
    m_iAncho = iAncho;
    m_iAlto = iAlto;
    if (!pArgb || iAncho <= 0 || iAlto <= 0 || iX < 0 || iY < 0 || iX + iAncho > iAnchoTex ||
        iY + iAlto > iAltoTex)
        return false;
    const int w = iAncho, h = iAlto, R = kAlcance;
    // The ink within reach of each texel of the rectangle: first along the
    // rows (of the rectangle and the texels round it), then down the columns.
    const int fy0 = std::max(0, iY - R), fy1 = std::min(iAltoTex, iY + h + R);
    std::vector<uint8_t> filas(static_cast<size_t>(fy1 - fy0) * w);
    for (int ty = fy0; ty < fy1; ++ty) {
        const uint32_t* fila = pArgb + static_cast<size_t>(ty) * iAnchoTex;
        for (int i = 0; i < w; ++i) {
            const int a = std::max(0, iX + i - R), b = std::min(iAnchoTex - 1, iX + i + R);
            bool bTinta = false;
            for (int tx = a; tx <= b && !bTinta; ++tx) bTinta = (fila[tx] >> 24) != 0;
            filas[static_cast<size_t>(ty - fy0) * w + i] = bTinta;
        }
    }
    std::vector<uint8_t> tinta(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int a = std::max(fy0, iY + j - R), b = std::min(fy1 - 1, iY + j + R);
            bool bTinta = false;
            for (int ty = a; ty <= b && !bTinta; ++ty) bTinta = filas[static_cast<size_t>(ty - fy0) * w + i] != 0;
            tinta[static_cast<size_t>(j) * w + i] = bTinta;
        }
    auto hay = [&](int i, int j) { return tinta[static_cast<size_t>(j) * w + i] != 0; };
    // The texels a pixel on the quad's edge samples: texture coordinates
    // run half a texel in from the rectangle's corner (or out of it,
    // mirrored), so the edge's samples fall on the rectangle's outer rows
    // and columns and those just outside it.
    auto alfa = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, iAnchoTex - 1);
        ty = std::clamp(ty, 0, iAltoTex - 1);
        return static_cast<int>(pArgb[static_cast<size_t>(ty) * iAnchoTex + tx] >> 24);
    };
    m_bTintaEnBorde = false;
    for (int k : {-1, 0, w - 1, w})
        for (int j = -1; j <= h && !m_bTintaEnBorde; ++j) m_bTintaEnBorde = alfa(iX + k, iY + j) > kAlfaBorde;
    for (int k : {-1, 0, h - 1, h})
        for (int i = -1; i <= w && !m_bTintaEnBorde; ++i) m_bTintaEnBorde = alfa(iX + i, iY + k) > kAlfaBorde;

    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto S = [&](int i) { return static_cast<float>(i) / fw; };
    auto T = [&](int j) { return static_cast<float>(j) / fh; };
    for (int nb : kBandas) {
        if (nb > h) break;
        std::vector<int> ys(static_cast<size_t>(nb) + 1);
        for (int k = 0; k <= nb; ++k) ys[static_cast<size_t>(k)] = k * h / nb;
        std::vector<Tramos> bandas(static_cast<size_t>(nb));
        long area = 0;
        for (int k = 0; k < nb; ++k) {
            const int y0 = ys[static_cast<size_t>(k)], y1 = ys[static_cast<size_t>(k) + 1];
            Tramos& t = bandas[static_cast<size_t>(k)];
            for (int i = 0; i < w;) {
                bool bCol = false;
                for (int j = y0; j < y1 && !bCol; ++j) bCol = hay(i, j);
                if (!bCol) {
                    ++i;
                    continue;
                }
                int e = i + 1;
                for (; e < w; ++e) {
                    bool b = false;
                    for (int j = y0; j < y1 && !b; ++j) b = hay(e, j);
                    if (!b) break;
                }
                t.push_back({i, e});
                area += static_cast<long>(e - i) * (y1 - y0);
                i = e;
            }
        }
        Malla recta, girada;
        recta.fArea = girada.fArea = static_cast<float>(area) / (fw * fh);
        // The ends of a neighbouring band's runs strictly within (a, b).
        auto dentro = [&](int k, int a, int b, std::vector<int>* p) {
            p->assign(1, a);
            if (k >= 0 && k < nb)
                for (const auto& r : bandas[static_cast<size_t>(k)]) {
                    if (r.first > a && r.first < b) p->push_back(r.first);
                    if (r.second > a && r.second < b) p->push_back(r.second);
                }
            p->push_back(b);
            std::sort(p->begin(), p->end());
            p->erase(std::unique(p->begin(), p->end()), p->end());
        };
        std::vector<int> arriba, abajo;
        for (int k = 0; k < nb; ++k) {
            const float t0 = T(ys[static_cast<size_t>(k)]), t1 = T(ys[static_cast<size_t>(k) + 1]);
            for (const auto& r : bandas[static_cast<size_t>(k)]) {
                recta.peces.push_back(Trapecio(S(r.first), S(r.second), t0, S(r.first), S(r.second), t1));
                // Turned, the run takes as corners every end of the runs
                // above and below that meets its sides, and is zipped into
                // trapezoids and triangles between them.
                dentro(k - 1, r.first, r.second, &arriba);
                dentro(k + 1, r.first, r.second, &abajo);
                size_t i = 0, j = 0;
                while (i + 1 < arriba.size() || j + 1 < abajo.size()) {
                    const bool bArriba = i + 1 < arriba.size(), bAbajo = j + 1 < abajo.size();
                    const float a0 = S(arriba[i]), b0 = S(abajo[j]);
                    if (bArriba && bAbajo) {
                        girada.peces.push_back(Trapecio(a0, S(arriba[i + 1]), t0, b0, S(abajo[j + 1]), t1));
                        ++i;
                        ++j;
                    } else if (bArriba) {
                        // A triangle: the top side's piece over one point below.
                        const float a1 = S(arriba[i + 1]);
                        girada.peces.push_back(Peca{{b0, a0, a1, a1}, {t1, t0, t0, t0}});
                        ++i;
                    } else {
                        const float b1 = S(abajo[j + 1]);
                        girada.peces.push_back(Peca{{b0, a0, b1, b1}, {t1, t0, t1, t1}});
                        ++j;
                    }
                }
            }
        }
        if (recta.peces.empty()) continue;
        m_Rectas.push_back(std::move(recta));
        m_Giradas.push_back(std::move(girada));
    }
    if (m_Rectas.empty()) return true;

    // Ink gathered in a disc or a blob is covered more tightly, for fewer
    // pieces, by a convex polygon round it: the rectangle cut by the line
    // that bounds the ink in each of so many directions, drawn as a fan of
    // quadrilaterals from its first corner. Shared corners are the same
    // numbers in both pieces, so the fan has no cracks, turned or not.
    struct Punto {
        float x, y;
    };
    auto st = [&](const Punto& p, float* ps, float* pt) {
        *ps = std::clamp(p.x / fw, 0.0f, 1.0f);
        *pt = std::clamp(p.y / fh, 0.0f, 1.0f);
    };
    // The part of the rectangle a mesh covers, as the texel centres under it.
    auto area = [&](Malla* m) {
        long n = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) n += Cubre(*m, w, h, i + 0.5f, j + 0.5f);
        m->fArea = static_cast<float>(n) / (fw * fh);
    };
    std::vector<std::vector<Punto>> convexos;
    for (int nDirecciones : kDirecciones) {
        std::vector<Punto> poligono = {{0.0f, 0.0f}, {fw, 0.0f}, {fw, fh}, {0.0f, fh}};
        for (int k = 0; k < nDirecciones && poligono.size() >= 3; ++k) {
            const double a = 2.0 * 3.14159265358979 * k / nDirecciones;
            const float nx = static_cast<float>(std::cos(a)), ny = static_cast<float>(std::sin(a));
            // The farthest any texel with ink (any of its corners) reaches.
            float fTope = -1e30f;
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i)
                    if (hay(i, j)) fTope = std::max(fTope, (i + 0.5f) * nx + (j + 0.5f) * ny);
            fTope += 0.5f * (std::abs(nx) + std::abs(ny)) + 1e-3f;
            std::vector<Punto> cortado;
            for (size_t v = 0; v < poligono.size(); ++v) {
                const Punto p = poligono[v], q = poligono[(v + 1) % poligono.size()];
                const float dp = p.x * nx + p.y * ny - fTope, dq = q.x * nx + q.y * ny - fTope;
                if (dp <= 0.0f) cortado.push_back(p);
                if ((dp < 0.0f && dq > 0.0f) || (dp > 0.0f && dq < 0.0f)) {
                    const float f = dp / (dp - dq);
                    cortado.push_back({p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)});
                }
            }
            poligono.clear();
            for (const Punto& p : cortado)
                if (poligono.empty() || std::abs(p.x - poligono.back().x) + std::abs(p.y - poligono.back().y) > 1e-3f)
                    poligono.push_back(p);
            while (poligono.size() > 1 && std::abs(poligono.front().x - poligono.back().x) +
                                                  std::abs(poligono.front().y - poligono.back().y) <=
                                              1e-3f)
                poligono.pop_back();
        }
        if (poligono.size() < 3) continue;
        convexos.push_back(poligono);
        Malla m;
        for (size_t i = 1; i + 1 < poligono.size(); i += 2) {
            // Corners a (the fan's), b, c, d in turn: triangles b-a-c and
            // c-a-d; the last piece of an odd fan is the triangle a-b-c.
            const Punto& a = poligono[0];
            const Punto& b = poligono[i];
            const Punto& c = poligono[i + 1];
            const Punto& d = i + 2 < poligono.size() ? poligono[i + 2] : c;
            Peca p;
            st(b, &p.s[0], &p.t[0]);
            st(a, &p.s[1], &p.t[1]);
            st(c, &p.s[2], &p.t[2]);
            st(d, &p.s[3], &p.t[3]);
            m.peces.push_back(p);
        }
        area(&m);
        m_Rectas.push_back(m);
        m_Giradas.push_back(std::move(m));
    }

    // Ink round an empty middle (a ring, a halo) leaves that middle out too:
    // a convex outline less a regular polygon inside the ink-free disc about
    // the rectangle's centre, the band between them zipped into triangles
    // by their corners' angles about the centre. Neighbouring triangles
    // share a spoke, so they pair into pieces; every corner is a corner of
    // the pieces it touches, so a turned draw has no cracks either.
    const Punto c{fw / 2.0f, fh / 2.0f};
    float fLibre = 1e30f;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (hay(i, j)) {
                const float dx = std::max({0.0f, static_cast<float>(i) - c.x, c.x - static_cast<float>(i + 1)});
                const float dy = std::max({0.0f, static_cast<float>(j) - c.y, c.y - static_cast<float>(j + 1)});
                fLibre = std::min(fLibre, std::sqrt(dx * dx + dy * dy));
            }
    auto cruz = [](const Punto& o, const Punto& a, const Punto& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    if (fLibre >= kRadioHuecoMinimo)
        for (const std::vector<Punto>& exterior : convexos)
            for (int nHueco : kLadosHueco) {
                std::vector<Punto> hueco;
                const float r = fLibre - 1e-3f;
                for (int k = 0; k < nHueco; ++k) {
                    const double a = 2.0 * 3.14159265358979 * (k + 0.5) / nHueco;
                    hueco.push_back({c.x + r * static_cast<float>(std::cos(a)), c.y + r * static_cast<float>(std::sin(a))});
                }
                // Both run the same way round (the outline as the rectangle
                // it was cut from, the hole by increasing angle); the hole
                // must lie wholly inside.
                bool bDentro = true;
                for (const Punto& q : hueco)
                    for (size_t k = 0; k < exterior.size() && bDentro; ++k)
                        bDentro = cruz(exterior[k], exterior[(k + 1) % exterior.size()], q) > 1e-3f;
                if (!bDentro) continue;
                // The corners' angles about the centre, unwrapped: the
                // outline's from its corner of least angle, the hole's from
                // its last corner at or before that one.
                auto angulo = [&](const Punto& p) { return std::atan2(p.y - c.y, p.x - c.x); };
                constexpr float kVuelta = 6.2831853f;
                const size_t nE = exterior.size(), nH = hueco.size();
                size_t e0 = 0;
                for (size_t k = 1; k < nE; ++k)
                    if (angulo(exterior[k]) < angulo(exterior[e0])) e0 = k;
                const float a0 = angulo(exterior[e0]);
                auto antes = [&](float a) { // into (a0 - 2 pi, a0]
                    while (a > a0) a -= kVuelta;
                    while (a <= a0 - kVuelta) a += kVuelta;
                    return a;
                };
                size_t h0 = 0;
                for (size_t k = 1; k < nH; ++k)
                    if (antes(angulo(hueco[k])) > antes(angulo(hueco[h0]))) h0 = k;
                auto E = [&](size_t i) { return exterior[(e0 + i) % nE]; };
                auto H = [&](size_t j) { return hueco[(h0 + j) % nH]; };
                std::vector<float> aE(nE + 1), aH(nH + 1);
                aE[0] = a0;
                aH[0] = antes(angulo(H(0)));
                for (size_t i = 1; i < nE; ++i) {
                    aE[i] = angulo(E(i));
                    while (aE[i] < aE[i - 1]) aE[i] += kVuelta;
                }
                for (size_t j = 1; j < nH; ++j) {
                    aH[j] = angulo(H(j));
                    while (aH[j] < aH[j - 1]) aH[j] += kVuelta;
                }
                aE[nE] = aE[0] + kVuelta;
                aH[nH] = aH[0] + kVuelta;
                // Each triangle as the corner it leaves behind and the spoke
                // it ends on; each must turn the outline's way round.
                struct Triangulo {
                    Punto x, a, b;
                };
                std::vector<Triangulo> tri;
                bool bBien = true;
                for (size_t i = 0, j = 0; (i < nE || j < nH) && bBien;) {
                    if (j == nH || (i < nE && aE[i + 1] <= aH[j + 1])) {
                        bBien = cruz(E(i), E(i + 1), H(j)) >= -1e-3f;
                        tri.push_back({E(i), E(i + 1), H(j)});
                        ++i;
                    } else {
                        bBien = cruz(E(i), H(j + 1), H(j)) >= -1e-3f;
                        tri.push_back({H(j), E(i), H(j + 1)});
                        ++j;
                    }
                }
                if (!bBien) continue;
                auto igual = [](const Punto& p, const Punto& q) { return p.x == q.x && p.y == q.y; };
                Malla m;
                for (size_t k = 0; k < tri.size(); k += 2) {
                    // Two neighbours share the first one's spoke.
                    Punto y = tri[k].b;
                    if (k + 1 < tri.size())
                        y = igual(tri[k + 1].a, tri[k].a) || igual(tri[k + 1].a, tri[k].b) ? tri[k + 1].b
                                                                                          : tri[k + 1].a;
                    Peca p;
                    st(tri[k].x, &p.s[0], &p.t[0]);
                    st(tri[k].a, &p.s[1], &p.t[1]);
                    st(tri[k].b, &p.s[2], &p.t[2]);
                    st(y, &p.s[3], &p.t[3]);
                    m.peces.push_back(p);
                }
                area(&m);
                m_Rectas.push_back(m);
                m_Giradas.push_back(std::move(m));
            }
    return true;
}

const Malla* CContornoSprite::MejorMalla(float fPixeles, bool bGirado) const
{
    if (bGirado && m_bTintaEnBorde) return nullptr;
    const Malla* pMejor = nullptr;
    float fMejor = fPixeles;
    for (const Malla& m : bGirado ? m_Giradas : m_Rectas) {
        const float f = m.fArea * fPixeles + kPixelsPerQuad * static_cast<float>(m.peces.size() - 1);
        if (f < fMejor) {
            fMejor = f;
            pMejor = &m;
        }
    }
    return pMejor;
}

bool CContornoSprite::Cubre(const Malla& m, int iAncho, int iAlto, float x, float y)
{
    const float s = x / static_cast<float>(iAncho), t = y / static_cast<float>(iAlto);
    auto lado = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    auto enTriangulo = [&](const Peca& p, int a, int b, int c) {
        const float d1 = lado(p.s[a], p.t[a], p.s[b], p.t[b], s, t);
        const float d2 = lado(p.s[b], p.t[b], p.s[c], p.t[c], s, t);
        const float d3 = lado(p.s[c], p.t[c], p.s[a], p.t[a], s, t);
        // Points on a shared edge count for both pieces.
        constexpr float e = 1e-6f;
        const bool bNeg = d1 < -e || d2 < -e || d3 < -e, bPos = d1 > e || d2 > e || d3 > e;
        return !(bNeg && bPos);
    };
    for (const Peca& p : m.peces)
        if (enTriangulo(p, 0, 1, 2) || (!(p.s[3] == p.s[2] && p.t[3] == p.t[2]) && enTriangulo(p, 2, 1, 3)))
            return true;
    return false;
}

namespace {

bool g_bActivo = true;

struct Entrada {
    int iBitmap = 0;
    float x = 0, y = 0, w = 0, h = 0;
    const CContornoSprite* pContorno = nullptr;
};

// Outlines by picture (its file and rectangle), null where none could be
// built; and by sprite, checked against the sprite's bitmap and rectangle.
std::map<std::string, std::unique_ptr<CContornoSprite>>& PorImagen()
{
    static std::map<std::string, std::unique_ptr<CContornoSprite>> m;
    return m;
}
std::unordered_map<const Sprite*, Entrada>& PorSprite()
{
    static std::unordered_map<const Sprite*, Entrada> m;
    return m;
}

std::unique_ptr<CContornoSprite> Construye(const Sprite* s)
{
    const Bitmap* b = s->m_pBitmap;
    const float x = s->m_fX, y = s->m_fY, w = s->m_fAmplada, h = s->m_fAlcada;
    if (x != std::floor(x) || y != std::floor(y) || w != std::floor(w) || h != std::floor(h)) return nullptr;
    std::vector<uint32_t> argb;
    if (!plat::ReadTexels(b->m_pTextura, &argb)) return nullptr;
    if (argb.size() != static_cast<size_t>(b->m_iAmpladaTextura) * b->m_iAlcadaTextura) return nullptr;
    auto c = std::make_unique<CContornoSprite>();
    if (!c->Construye(argb.data(), b->m_iAmpladaTextura, b->m_iAlcadaTextura, static_cast<int>(x),
                      static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)))
        return nullptr;
    return c;
}

} // namespace

const CContornoSprite* ContornoDe(Sprite* pSprite)
{
    if (!pSprite || !pSprite->m_pBitmap) return nullptr;
    const Bitmap* b = pSprite->m_pBitmap;
    Entrada& e = PorSprite()[pSprite];
    if (e.iBitmap == b->m_iId && e.iBitmap != 0 && e.x == pSprite->m_fX && e.y == pSprite->m_fY &&
        e.w == pSprite->m_fAmplada && e.h == pSprite->m_fAlcada)
        return e.pContorno;
    if (b->m_iTipus != BITMAP_FITXER || !b->m_szFitxer || !b->m_pTextura) return nullptr;
    const std::string clave = std::string(b->m_szFitxer) + "#" + std::to_string(pSprite->m_fX) + "," +
                              std::to_string(pSprite->m_fY) + "," + std::to_string(pSprite->m_fAmplada) + "," +
                              std::to_string(pSprite->m_fAlcada);
    auto& porImagen = PorImagen();
    auto it = porImagen.find(clave);
    if (it == porImagen.end()) it = porImagen.emplace(clave, Construye(pSprite)).first;
    e = Entrada{b->m_iId, pSprite->m_fX, pSprite->m_fY, pSprite->m_fAmplada, pSprite->m_fAlcada, it->second.get()};
    return e.pContorno;
}

void DibujaSlot(CSPM& s, Sprite* pDestino, int iSlot, float x, float y)
{
    Sprite* pSprite = g_bActivo ? s.SpriteDeSlot(iSlot) : nullptr;
    const CContornoSprite* c =
        pSprite && pSprite->m_bEnUs && pSprite->m_pBitmap && pSprite->m_pBitmap->m_pTextura ? ContornoDe(pSprite)
                                                                                           : nullptr;
    const Malla* m = nullptr;
    if (c) {
        const float fPixeles = std::abs(pSprite->m_fAmplada * pSprite->m_fAlcada * s.m_fEscalaX * s.m_fEscalaY);
        m = c->MejorMalla(fPixeles, s.m_fRotacion != 0.0f);
    }
    if (m)
        s.DibujaSpriteConMalla(pDestino, iSlot, x, y, m->peces.data(), static_cast<int>(m->peces.size()));
    else
        s.DibujaSpriteEnDestino(pDestino, iSlot, x, y);
}

void Activa(bool b) { g_bActivo = b; }
bool Activo() { return g_bActivo; }

} // namespace contorno
