#include "render/Rasterizer.h"

#include "render/Gradient.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace render {

namespace {

// Pixels are read and written as bytes of the picture, four at a time.
inline std::uint32_t load(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void store(unsigned char* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

inline unsigned to8(double v) { return static_cast<unsigned>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); }

// x * k / 255 for the two bytes of each half of 0x00XX00XX at once.
inline std::uint32_t scaleHalves(std::uint32_t x, unsigned k) {
    x = x * k + 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// A premultiplied pixel scaled by k / 255.
inline std::uint32_t scale(std::uint32_t p, unsigned k) { return scaleHalves(p & 0x00ff00ffu, k) | scaleHalves((p >> 8) & 0x00ff00ffu, k) << 8; }

// Coverage of a running winding sum, 0..255.
template <bool EvenOdd>
inline unsigned coverage(float sum) {
    float c = std::abs(sum);
    if constexpr (EvenOdd) {
        c -= 2 * std::floor(c * 0.5f);
        if (c > 1) c = 2 - c;
    } else {
        c = std::min(c, 1.0f);
    }
    return static_cast<unsigned>(c * 255 + 0.5f);
}

// The first set bit at or after `from` in a row's bitmap of `words` words, or a
// number past the row when there is none.
inline int nextTouched(const std::uint64_t* bits, int from, int words) {
    int w = from >> 6;
    if (w >= words) return words << 6;
    std::uint64_t v = bits[w] & (~std::uint64_t{0} << (from & 63));
    while (v == 0) {
        if (++w >= words) return words << 6;
        v = bits[w];
    }
    return (w << 6) + std::countr_zero(v);
}

// One row: the running sum of the accumulator over the touched cells from `lo`
// (clearing them); between touched cells the coverage holds, so each run of
// pixels [x, next) is painted at once with `run(x, next, coverage)`.
template <bool EvenOdd, class Run>
inline void sweepRow(float* acc, const std::uint64_t* bits, int words, int lo, int end, Run&& run) {
    float sum = 0;
    for (int x = lo; x < end;) {
        sum += acc[x];
        acc[x] = 0;
        const int next = std::min(nextTouched(bits, x + 1, words), end);
        const unsigned k = coverage<EvenOdd>(sum);
        if (k != 0) run(x, next, k);
        x = next;
    }
}

// A run of one colour at coverage k.
inline void paintSolid(unsigned char* row, int x, int next, unsigned k, std::uint32_t solid) {
    if (k == 255 && solid >> 24 == 255) {
        // Opaque: copies of the colour, sixteen pixels at a time.
        std::uint32_t block[16];
        std::fill(block, block + 16, solid);
        int i = x;
        for (; i + 16 <= next; i += 16) std::memcpy(row + 4 * i, block, sizeof block);
        for (; i < next; ++i) store(row + 4 * i, solid);
        return;
    }
    const std::uint32_t s = k == 255 ? solid : scale(solid, k);
    const unsigned inv = 255 - (s >> 24);
    for (int i = x; i < next; ++i) store(row + 4 * i, s + scale(load(row + 4 * i), inv));
}

// A run of shaded colours (`colors[i]` for pixel i) at coverage k.
inline void paintShaded(unsigned char* row, int x, int next, unsigned k, const std::uint32_t* colors, bool opaque) {
    if (k == 255 && opaque) {
        std::memcpy(row + 4 * x, colors + x, 4 * static_cast<std::size_t>(next - x));
        return;
    }
    for (int i = x; i < next; ++i) {
        std::uint32_t s = colors[i];
        if (k != 255) s = scale(s, k);
        const unsigned sa = s >> 24;
        if (sa == 255)
            store(row + 4 * i, s);
        else if (s != 0)
            store(row + 4 * i, s + scale(load(row + 4 * i), 255 - sa));
    }
}

}  // namespace

bool Rasterizer::accumulate(const Outline& outline, const PixelTarget& target, engine::Point offset) {
    if (outline.contours.empty() || outline.bounds.empty() || !target.data) return false;
    const double fx0 = std::floor(outline.bounds.x0 + offset.x), fy0 = std::floor(outline.bounds.y0 + offset.y);
    const double fx1 = std::ceil(outline.bounds.x1 + offset.x), fy1 = std::ceil(outline.bounds.y1 + offset.y);
    const int x0 = static_cast<int>(std::max(0.0, fx0)), y0 = static_cast<int>(std::max(0.0, fy0));
    const int x1 = static_cast<int>(std::min(double(target.width), fx1)), y1 = static_cast<int>(std::min(double(target.height), fy1));
    if (x1 <= x0 || y1 <= y0) return false;
    m_x0 = x0;
    m_y0 = y0;
    m_width = x1 - x0;
    m_height = y1 - y0;
    m_cols = m_width + 2;
    const std::size_t cells = static_cast<std::size_t>(m_cols) * static_cast<std::size_t>(m_height);
    if (m_acc.size() < cells) m_acc.resize(cells, 0.0f);  // kept all zero between fills
    m_rowLo.assign(static_cast<std::size_t>(m_height), m_cols);
    m_rowHi.assign(static_cast<std::size_t>(m_height), -1);
    m_words = (m_cols + 63) / 64;
    const std::size_t words = static_cast<std::size_t>(m_words) * static_cast<std::size_t>(m_height);
    if (m_touched.size() < words) m_touched.resize(words, 0);  // kept all zero between fills

    const engine::Point shift{offset.x - x0, offset.y - y0};
    for (const auto& c : outline.contours) {
        const engine::Point* pts = outline.points.data() + c.first;
        engine::Point a{pts[c.count - 1].x + shift.x, pts[c.count - 1].y + shift.y};
        for (int i = 0; i < c.count; ++i) {
            const engine::Point b{pts[i].x + shift.x, pts[i].y + shift.y};
            addLine(a, b, c.weight);
            a = b;
        }
    }
    return true;
}

void Rasterizer::fill(const Outline& outline, engine::FillRule rule, const PixelTarget& target, engine::Point offset, const double premultiplied[4]) {
    const unsigned ca = to8(premultiplied[3]);
    if (ca == 0) return;
    const unsigned cr = std::min(ca, to8(premultiplied[0])), cg = std::min(ca, to8(premultiplied[1])), cb = std::min(ca, to8(premultiplied[2]));
    const std::uint32_t solid = ca << 24 | cr << 16 | cg << 8 | cb;
    if (!accumulate(outline, target, offset)) return;
    sweep(rule, target, [&](int, unsigned char* row, int lo, int end, auto sweepOne) {
        (void)lo;
        (void)end;
        sweepOne([&](int x, int next, unsigned k) { paintSolid(row, x, next, k, solid); });
    });
}

void Rasterizer::fill(const Outline& outline, engine::FillRule rule, const PixelTarget& target, engine::Point offset, const Shader& shader) {
    if (!accumulate(outline, target, offset)) return;
    const bool opaque = shader.opaque();
    sweep(rule, target, [&](int y, unsigned char* row, int lo, int end, auto sweepOne) {
        const double dx = m_x0 + lo + 0.5 - offset.x, dy = m_y0 + y + 0.5 - offset.y;
        const int n = end - lo;
        if (shader.flatRow(n)) {
            std::uint32_t c = 0;
            shader.span(dx, dy, 1, &c);
            sweepOne([&](int x, int next, unsigned k) { paintSolid(row, x, next, k, c); });
            return;
        }
        if (m_colors.size() < static_cast<std::size_t>(n)) m_colors.resize(static_cast<std::size_t>(n));
        shader.span(dx, dy, n, m_colors.data());
        const std::uint32_t* colors = m_colors.data() - lo;
        sweepOne([&](int x, int next, unsigned k) { paintShaded(row, x, next, k, colors, opaque); });
    });
}

// Each row of the box with anything on it: `paintRow(y, pixels, lo, end, sweepOne)`
// where sweepOne(run) sweeps the row's coverage into runs; then the row's
// accumulator and bitmap are left clear.
template <class PaintRow>
void Rasterizer::sweep(engine::FillRule rule, const PixelTarget& target, PaintRow&& paintRow) {
    const bool evenOdd = rule == engine::FillRule::EvenOdd;
    for (int y = 0; y < m_height; ++y) {
        // Left of the first touched column nothing is covered; right of the last,
        // the contours have closed (the running sum is back to zero).
        const int lo = m_rowLo[static_cast<std::size_t>(y)], hi = m_rowHi[static_cast<std::size_t>(y)];
        if (hi < lo) continue;
        float* acc = m_acc.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_cols);
        std::uint64_t* bits = m_touched.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_words);
        unsigned char* px = target.data + static_cast<std::size_t>(m_y0 + y) * static_cast<std::size_t>(target.stride) + 4 * static_cast<std::size_t>(m_x0);
        const int end = std::min(hi + 1, m_width);
        if (lo < end) {
            const int words = m_words;
            paintRow(y, px, lo, end, [&](auto&& run) {
                if (evenOdd)
                    sweepRow<true>(acc, bits, words, lo, end, run);
                else
                    sweepRow<false>(acc, bits, words, lo, end, run);
            });
        }
        std::fill(acc + std::max(lo, end), acc + hi + 1, 0.0f);
        std::fill(bits + lo / 64, bits + hi / 64 + 1, std::uint64_t{0});
    }
}

// Splits the line where it leaves the box's sides: beyond the left side an edge
// covers whole pixels to its right, so it runs along x = 0; beyond the right
// side it covers nothing inside, so it runs along x = width.
void Rasterizer::addLine(engine::Point a, engine::Point b, double weight) {
    if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) return;
    const double w = m_width;
    if (a.x >= 0 && a.x <= w && b.x >= 0 && b.x <= w) {
        addEdge(a, b, weight);
        return;
    }
    // Where the line crosses x = 0 and x = width, in order along it.
    double cuts[4] = {0, 0, 0, 0};
    int n = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (dx != 0) {
        double t0 = -a.x / dx, t1 = (w - a.x) / dx;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > 0 && t0 < 1) cuts[n++] = t0;
        if (t1 > 0 && t1 < 1) cuts[n++] = t1;
    }
    cuts[n++] = 1;
    for (int i = 0; i + 1 < n; ++i) {
        const engine::Point p{std::clamp(a.x + dx * cuts[i], 0.0, w), a.y + dy * cuts[i]};
        const engine::Point q{std::clamp(a.x + dx * cuts[i + 1], 0.0, w), a.y + dy * cuts[i + 1]};
        addEdge(p, q, weight);
    }
}

void Rasterizer::addEdge(engine::Point p, engine::Point q, double d) {
    if (p.y > q.y) {
        std::swap(p, q);
        d = -d;
    }
    const double ys = std::max(p.y, 0.0), ye = std::min(q.y, double(m_height));
    if (!(ys < ye)) return;
    const double dxdy = (q.x - p.x) / (q.y - p.y);
    const double w = m_width;
    double ya = ys;
    double xa = std::clamp(p.x + (ys - p.y) * dxdy, 0.0, w);
    for (int row = static_cast<int>(ys); ya < ye; ++row) {
        const double yb = std::min(double(row + 1), ye);
        const double xb = std::clamp(p.x + (yb - p.y) * dxdy, 0.0, w);
        const double h = d * (yb - ya);
        const int i0 = static_cast<int>(std::min(xa, xb));
        if (std::max(xa, xb) <= i0 + 1) {
            // Within one column (most edges of small shapes): the share is how far
            // right of the edge's middle the column ends.
            float* acc = m_acc.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols);
            const double cov = (i0 + 1) - (xa + xb) / 2;
            acc[i0] += static_cast<float>(h * cov);
            acc[i0 + 1] += static_cast<float>(h * (1 - cov));
            touchPair(row, i0);
            int& lo = m_rowLo[static_cast<std::size_t>(row)];
            int& hi = m_rowHi[static_cast<std::size_t>(row)];
            if (i0 < lo) lo = i0;
            if (i0 + 1 > hi) hi = i0 + 1;
        } else {
            addRowSpan(row, xa, xb, h);
        }
        xa = xb;
        ya = yb;
    }
}

// The edge crosses this row from xa to xb over a height fraction |d|. A pixel's
// share is the part of it right of the edge, averaged over the crossing; the
// accumulator holds differences between neighbours so a running sum gives it.
void Rasterizer::addRowSpan(int row, double xa, double xb, double d) {
    float* acc = m_acc.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols);
    if (xa > xb) std::swap(xa, xb);
    const int i0 = static_cast<int>(xa);
    int& lo = m_rowLo[static_cast<std::size_t>(row)];
    int& hi = m_rowHi[static_cast<std::size_t>(row)];
    if (i0 < lo) lo = i0;
    if (xb <= i0 + 1) {
        // Within one column: the share is how far right of the edge's middle the column ends.
        const double cov = (i0 + 1) - (xa + xb) / 2;
        acc[i0] += static_cast<float>(d * cov);
        acc[i0 + 1] += static_cast<float>(d * (1 - cov));
        touchPair(row, i0);
        if (i0 + 1 > hi) hi = i0 + 1;
        return;
    }
    // Across columns i0..iEnd-1, with s = 1 / (xb - xa): the first column's share
    // is s f0^2 / 2 (f0 the part of it right of xa), each next one s more, and the
    // last 1 - s f1^2 / 2 (f1 the part of it left of xb).
    const double s = 1 / (xb - xa);
    const int iEnd = static_cast<int>(std::ceil(xb));
    const double f0 = 1 - (xa - i0);
    double prev = s * f0 * f0 / 2;
    acc[i0] += static_cast<float>(d * prev);
    double cov = prev;
    for (int j = i0 + 1; j < iEnd - 1; ++j) {
        cov = s * (j + 0.5 - xa);
        acc[j] += static_cast<float>(d * (cov - prev));
        prev = cov;
    }
    if (iEnd - 1 > i0) {
        const double f1 = xb - (iEnd - 1);
        cov = 1 - s * f1 * f1 / 2;
        acc[iEnd - 1] += static_cast<float>(d * (cov - prev));
        prev = cov;
    }
    acc[iEnd] += static_cast<float>(d * (1 - prev));
    touch(row, i0, iEnd);
    if (iEnd > hi) hi = iEnd;
}

void Rasterizer::touchPair(int row, int i) {
    std::uint64_t* bits = m_touched.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_words);
    bits[i >> 6] |= std::uint64_t{1} << (i & 63);
    bits[(i + 1) >> 6] |= std::uint64_t{1} << ((i + 1) & 63);
}

void Rasterizer::touch(int row, int first, int last) {
    std::uint64_t* bits = m_touched.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_words);
    for (int w = first >> 6; w <= last >> 6; ++w) {
        const int a = std::max(first, w << 6) & 63, b = std::min(last, (w << 6) + 63) & 63;
        bits[w] |= (~std::uint64_t{0} >> (63 - b)) & (~std::uint64_t{0} << a);
    }
}

}  // namespace render
