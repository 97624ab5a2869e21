#include "render/Rasterizer.h"

#include "render/Gradient.h"
#include "render/Pixels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {

namespace {

using pixels::load;
using pixels::over;
using pixels::scale;
using pixels::store;
using pixels::under;

// A pixel's full coverage in accumulator cells, and the grid of vertices' y.
constexpr int kFull = 65536;
constexpr double kRowSteps = 256;

// floor and ceil for the sizes coordinates have, without a library call.
inline std::int64_t floorOf(double v) {
    const auto i = static_cast<std::int64_t>(v);
    return i - static_cast<std::int64_t>(v < static_cast<double>(i));
}
inline std::int64_t ceilOf(double v) {
    const auto i = static_cast<std::int64_t>(v);
    return i + static_cast<std::int64_t>(v > static_cast<double>(i));
}

// The fewest steps of `step` (> 0) that take `from` to at least `to` (> from),
// without a division by a whole number: a guess from a floating-point one,
// put right by whole-number sums.
inline std::int64_t stepsTo(std::int64_t from, std::int64_t to, std::int64_t step, double perStep) {
    auto n = static_cast<std::int64_t>(static_cast<double>(to - from) * perStep);
    while (from + n * step < to) ++n;
    while (n > 1 && from + (n - 1) * step >= to) --n;
    return std::max<std::int64_t>(n, 1);
}

// Far past any target; keeps the conversions above in range.
constexpr double kFar = 1e15;
inline double onGrid(double y) { return static_cast<double>(floorOf(std::clamp(y, -kFar, kFar) * kRowSteps + 0.5)) / kRowSteps; }

// Coverage of a running winding sum, 0..255.
template <bool EvenOdd>
inline unsigned coverage(int sum) {
    int c = sum < 0 ? -sum : sum;
    if constexpr (EvenOdd) {
        c &= 2 * kFull - 1;
        if (c > kFull) c = 2 * kFull - c;
    } else {
        c = std::min(c, kFull);
    }
    return static_cast<unsigned>((c * 255 + kFull / 2) >> 16);
}

// To the nearest whole number, ties to even (as lrint in the default rounding
// mode), without a library call: the conversion the processor does itself.
inline int rounded(double v) {
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    return static_cast<int>(std::lrint(v));
#endif
}

// A run of one colour: over what is there, or under it.
inline void paintSolidOver(unsigned char* row, int x, int next, std::uint32_t s) {
    if (s >> 24 == 255) {
        // Opaque: copies of the colour, sixteen pixels at a time.
        std::uint32_t block[16];
        std::fill(block, block + 16, s);
        int i = x;
        for (; i + 16 <= next; i += 16) std::memcpy(row + 4 * i, block, sizeof block);
        for (; i < next; ++i) store(row + 4 * i, s);
        return;
    }
    for (int i = x; i < next; ++i) store(row + 4 * i, over(s, load(row + 4 * i)));
}

inline void paintSolidUnder(unsigned char* row, int x, int next, std::uint32_t s) { pixels::underSolid(row + 4 * x, next - x, s); }

// A run of shaded colours (`colors[i]` for pixel i) at coverage k.
inline void paintShadedOver(unsigned char* row, int x, int next, unsigned k, const std::uint32_t* colors, bool opaque) {
    if (k == 255 && opaque) {
        std::memcpy(row + 4 * x, colors + x, 4 * static_cast<std::size_t>(next - x));
        return;
    }
    for (int i = x; i < next; ++i) {
        std::uint32_t s = colors[i];
        if (k != 255) s = scale(s, k);
        if (s >> 24 == 255)
            store(row + 4 * i, s);
        else if (s != 0)
            store(row + 4 * i, over(s, load(row + 4 * i)));
    }
}

inline void paintShadedUnder(unsigned char* row, int x, int next, unsigned k, const std::uint32_t* colors) {
    pixels::underColors(row + 4 * x, reinterpret_cast<const unsigned char*>(colors + x), next - x, k);
}

// The table colour at a 32.32 fixed-point position, padded past the ends.
inline std::uint32_t tableAt(const std::uint32_t* colors, std::int64_t at) {
    constexpr std::int64_t kMax = GradientTable::kSize - 1;
    const std::int64_t i = at >> 32;
    return colors[i < 0 ? 0 : i > kMax ? kMax : i];
}

}  // namespace

// ---- CoverMask ----------------------------------------------------------------

void CoverMask::reset(int width, int firstRow, int rows) {
    m_width = width;
    m_firstRow = firstRow;
    m_rows = rows;
    m_words = (width + 63) / 64;
    m_fullRows = width == 0 ? rows : 0;
    m_bits.assign(static_cast<std::size_t>(m_words) * static_cast<std::size_t>(rows), 0);
    m_counts.assign(static_cast<std::size_t>(rows), 0);
    // Bits past the width are set, so that the words of a whole row read as all ones.
    if (width % 64 != 0)
        for (std::size_t r = 0; r < static_cast<std::size_t>(rows); ++r)
            m_bits[r * static_cast<std::size_t>(m_words) + static_cast<std::size_t>(m_words - 1)] = ~std::uint64_t{0} << (width % 64);
}

bool CoverMask::spanFull(int y, int x0, int x1) const {
    const int count = m_counts[index(y)];
    if (count == m_width || x1 <= x0) return true;
    if (count == 0) return false;
    const std::uint64_t* b = row(y);
    const int w0 = x0 >> 6, w1 = (x1 - 1) >> 6;
    const std::uint64_t first = ~std::uint64_t{0} << (x0 & 63);
    const std::uint64_t last = ~std::uint64_t{0} >> (63 - ((x1 - 1) & 63));
    if (w0 == w1) return (b[w0] & first & last) == (first & last);
    if ((b[w0] & first) != first || (b[w1] & last) != last) return false;
    for (int w = w0 + 1; w < w1; ++w)
        if (b[w] != ~std::uint64_t{0}) return false;
    return true;
}

bool CoverMask::openSpan(int y, int x0, int x1, int& first, int& end) const {
    const int count = m_counts[index(y)];
    if (x1 <= x0 || count == m_width) return false;
    if (count == 0) {
        first = x0;
        end = x1;
        return true;
    }
    const std::uint64_t* b = row(y);
    const int lastWord = (x1 - 1) >> 6;
    int w = x0 >> 6;
    std::uint64_t v = ~b[w] & (~std::uint64_t{0} << (x0 & 63));
    while (v == 0) {
        if (++w > lastWord) return false;
        v = ~b[w];
    }
    const int a = (w << 6) + std::countr_zero(v);
    if (a >= x1) return false;
    w = lastWord;
    v = ~b[w] & (~std::uint64_t{0} >> (63 - ((x1 - 1) & 63)));
    while (v == 0) v = ~b[--w];  // there is an open pixel at a, so this ends
    first = a;
    end = (w << 6) + 64 - std::countl_zero(v);
    return true;
}

// ---- Rasterizer -----------------------------------------------------------------

bool Rasterizer::accumulate(const Outline& outline, const PixelTarget& target, engine::Point offset, const CoverMask* mask) {
    if (outline.contours.empty() || outline.bounds.empty() || !target.data) return false;
    const double fx0 = std::floor(outline.bounds.x0 + offset.x), fy0 = std::floor(outline.bounds.y0 + offset.y);
    const double fx1 = std::ceil(outline.bounds.x1 + offset.x), fy1 = std::ceil(outline.bounds.y1 + offset.y);
    int x0 = static_cast<int>(std::max(0.0, fx0)), x1 = static_cast<int>(std::min(double(target.width), fx1));
    const int y0 = static_cast<int>(std::max(0.0, fy0)), y1 = static_cast<int>(std::min(double(target.height), fy1));
    if (x1 <= x0 || y1 <= y0) return false;
    // The rows drawn now: those of the target in memory, less those the mask
    // already holds from side to side of the box; and the columns, less those
    // it holds in all of these rows.
    int r0 = std::max(y0, target.firstRow), r1 = std::min(y1, target.rowEnd());
    if (r1 <= r0) return false;
    const auto rows = static_cast<std::size_t>(r1 - r0);
    m_skip.assign(rows, 0);
    if (mask) {
        int open0 = x1, open1 = x0, first = r1, last = r0 - 1;
        for (int y = r0; y < r1; ++y) {
            int a, b;
            if (!mask->openSpan(y, x0, x1, a, b)) {
                m_skip[static_cast<std::size_t>(y - r0)] = 1;
                continue;
            }
            open0 = std::min(open0, a);
            open1 = std::max(open1, b);
            first = std::min(first, y);
            last = y;
        }
        if (last < first) return false;
        x0 = open0;
        x1 = open1;
        // Trimmed rows were skipped: drop them from both ends.
        m_skip.erase(m_skip.begin(), m_skip.begin() + (first - r0));
        m_skip.resize(static_cast<std::size_t>(last + 1 - first));
        r0 = first;
        r1 = last + 1;
    }
    m_mask = mask;
    m_x0 = x0;
    m_width = x1 - x0;
    m_row0 = r0;
    m_row1 = r1;
    const auto drawn = static_cast<std::size_t>(r1 - r0);
    const std::size_t cells = static_cast<std::size_t>(m_width) * drawn;
    if (m_acc.size() < cells) m_acc.resize(cells, 0);  // kept all zero between fills
    m_rowLo.assign(drawn, m_width);
    m_rowHi.assign(drawn, -1);
    m_words = (m_width + 63) / 64;
    const std::size_t words = static_cast<std::size_t>(m_words) * drawn;
    if (m_touched.size() < words) m_touched.resize(words, 0);  // kept all zero between fills

    for (const auto& c : outline.contours) {
        // A measured contour that misses the rows drawn now, or lies wholly left
        // of the columns kept (it adds up to nothing right of itself), or wholly
        // right of them, or wholly under final pixels, changes no pixel drawn.
        if (c.top < c.bottom) {
            if (c.bottom + offset.y <= r0 || c.top + offset.y >= r1) continue;
            if (c.right + offset.x <= x0 || c.left + offset.x >= x1) continue;
            if (mask && hidden(c, offset, *mask)) continue;
        }
        const engine::Point* pts = outline.points.data() + c.first;
        engine::Point a{pts[c.count - 1].x + offset.x, onGrid(pts[c.count - 1].y + offset.y)};
        for (int i = 0; i < c.count; ++i) {
            const engine::Point b{pts[i].x + offset.x, onGrid(pts[i].y + offset.y)};
            addEdge(a, b, c.weight);
            a = b;
        }
    }
    return true;
}

bool Rasterizer::hidden(const Outline::Contour& c, engine::Point offset, const CoverMask& mask) const {
    const int cx0 = std::max(m_x0, static_cast<int>(std::floor(c.left + offset.x)));
    const int cx1 = std::min(m_x0 + m_width, static_cast<int>(std::ceil(c.right + offset.x)));
    const int cy0 = std::max(m_row0, static_cast<int>(std::floor(c.top + offset.y)));
    const int cy1 = std::min(m_row1, static_cast<int>(std::ceil(c.bottom + offset.y)));
    for (int y = cy0; y < cy1; ++y)
        if (m_skip[rowIndex(y)] == 0 && !mask.spanFull(y, cx0, cx1)) return false;
    return true;
}

namespace {

// Paints runs of one colour at a coverage, over what is there or under it.
template <bool Under>
struct SolidPainter {
    std::uint32_t solid;
    unsigned char* px = nullptr;
    void row(int, unsigned char* p) { px = p; }
    void paint(int a, int b, unsigned k) {
        const std::uint32_t s = k == 255 ? solid : scale(solid, k);
        if constexpr (Under)
            paintSolidUnder(px, a, b, s);
        else
            paintSolidOver(px, a, b, s);
    }
};

// Paints runs of a gradient's colours, only for the pixels painted.
template <bool Under>
struct GradientPainter {
    const GradientShader& shader;
    const std::uint32_t* table;
    std::uint32_t* colors;  // by column of the target
    double firstX;          // device x of the centre of the target's first column
    engine::Point origin;
    unsigned alpha;
    bool opaque;
    unsigned char* px = nullptr;
    double dy = 0;
    GradientShader::Steps steps{0, 0};
    bool runs = false;

    void row(int y, unsigned char* p) {
        px = p;
        dy = origin.y + y + 0.5;
        if (!shader.radial()) steps = shader.linearRow(firstX, dy);
        // Where the colour changes every few pixels at most: runs of one colour.
        runs = !shader.radial() && shader.table().meanRun() * 4294967296.0 >= 12.0 * std::abs(double(steps.step));
    }
    void paint(int a, int b, unsigned k) {
        const std::int64_t step = steps.step;
        if (runs) {
            const GradientTable& t = shader.table();
            const double perStep = 1.0 / static_cast<double>(step < 0 ? -step : step);
            std::int64_t at = steps.at + step * a;
            for (int x = a; x < b;) {
                // The run of one colour round the entry, and the pixels until the
                // position leaves it.
                const int i = static_cast<int>(std::clamp<std::int64_t>(at >> 32, 0, GradientTable::kSize - 1));
                int n = b - x;
                if (step > 0 && t.runEnd(i) < GradientTable::kSize) {
                    // Until the position reaches the next run's first entry.
                    const std::int64_t up = std::int64_t{t.runEnd(i)} << 32;
                    n = static_cast<int>(std::min<std::int64_t>(n, stepsTo(at, up, step, perStep)));
                } else if (step < 0 && t.runStart(i) > 0) {
                    // Until it falls below this run's first entry.
                    const std::int64_t down = std::int64_t{t.runStart(i)} << 32;
                    n = static_cast<int>(std::min<std::int64_t>(n, stepsTo(-at, -down + 1, -step, perStep)));
                }
                std::uint32_t c = table[i];
                if (alpha != 255) c = scale(c, alpha);
                if (k != 255) c = scale(c, k);
                if constexpr (Under)
                    paintSolidUnder(px, x, x + n, c);
                else
                    paintSolidOver(px, x, x + n, c);
                x += n;
                at += step * n;
            }
            return;
        }
        if (shader.radial()) {
            shader.radialRow(firstX, dy, a, b, colors);
        } else {
            for (int x = a; x < b; ++x) colors[x] = tableAt(table, steps.at + step * x);
            if (alpha != 255) pixels::scaleColors(colors + a, b - a, alpha);
        }
        if constexpr (Under)
            paintShadedUnder(px, a, b, k, colors);
        else
            paintShadedOver(px, a, b, k, colors, opaque);
    }
};

}  // namespace

void Rasterizer::fill(const Outline& outline, engine::FillRule rule, const PixelTarget& target, engine::Point offset, const double premultiplied[4]) {
    // The bytes Cairo would make of the colour.
    const unsigned ca = pixels::cairoByte(premultiplied[3]);
    if (ca == 0) return;
    const unsigned cr = std::min(ca, pixels::cairoByte(premultiplied[0])), cg = std::min(ca, pixels::cairoByte(premultiplied[1])),
                   cb = std::min(ca, pixels::cairoByte(premultiplied[2]));
    fill(outline, rule, target, offset, ca << 24 | cr << 16 | cg << 8 | cb, nullptr);
}

void Rasterizer::fill(const Outline& outline, engine::FillRule rule, const PixelTarget& target, engine::Point offset, std::uint32_t solid,
                      CoverMask* mask) {
    if (solid == 0 || !accumulate(outline, target, offset, mask)) return;
    const bool opaque = solid >> 24 == 255;
    if (mask) {
        SolidPainter<true> painter{solid};
        sweep(rule, target, mask, opaque, painter);
    } else {
        SolidPainter<false> painter{solid};
        sweep(rule, target, mask, opaque, painter);
    }
}

void Rasterizer::fill(const Outline& outline, engine::FillRule rule, const PixelTarget& target, engine::Point offset, const GradientShader& shader,
                      engine::Point deviceOrigin, CoverMask* mask) {
    if (!accumulate(outline, target, offset, mask)) return;
    if (m_colors.size() < static_cast<std::size_t>(target.width)) m_colors.resize(static_cast<std::size_t>(target.width));
    // Colours are found from the target's first column, not the box's: the
    // kept columns vary with what the mask holds.
    const double firstX = deviceOrigin.x + 0.5;
    const bool opaque = shader.opaque();
    if (mask) {
        GradientPainter<true> painter{shader, shader.table().colors(), m_colors.data(), firstX, deviceOrigin, shader.alpha(), opaque};
        sweep(rule, target, mask, opaque, painter);
    } else {
        GradientPainter<false> painter{shader, shader.table().colors(), m_colors.data(), firstX, deviceOrigin, shader.alpha(), opaque};
        sweep(rule, target, mask, opaque, painter);
    }
}

template <class Painter>
void Rasterizer::sweep(engine::FillRule rule, const PixelTarget& target, CoverMask* mask, bool opaque, Painter& painter) {
    if (rule == engine::FillRule::EvenOdd)
        sweepRows<true>(target, mask, opaque, painter);
    else
        sweepRows<false>(target, mask, opaque, painter);
}

// Each row of the box drawn now with anything on it: the running sum of the
// accumulator over the touched cells (clearing them); between touched cells
// the coverage holds, so each run of pixels [x, next) is painted at once. Left
// of the first touched column nothing is covered; right of the last, the
// contours have closed (the running sum is back to zero).
template <bool EvenOdd, class Painter>
void Rasterizer::sweepRows(const PixelTarget& target, CoverMask* mask, bool opaque, Painter& painter) {
    const int x0 = m_x0, words = m_words;
    for (int y = m_row0; y < m_row1; ++y) {
        const std::size_t r = rowIndex(y);
        const int lo = m_rowLo[r], hi = m_rowHi[r];
        if (hi < lo) continue;
        int* acc = accRow(y);
        std::uint64_t* bits = m_touched.data() + r * static_cast<std::size_t>(m_words);
        // Past the last touched cell the sum holds to the end of the kept
        // columns (the contours may go on beyond them).
        const int end = m_width;
        const int ty = y;
        painter.row(ty, target.row(ty));
        // Runs within one fill's row never overlap, so what this row of the mask
        // held at its start is all a run has to avoid.
        const bool open = !mask || mask->rowEmpty(ty);
        const std::uint64_t* final = mask ? mask->row(ty) : nullptr;
        int sum = 0;
        // The touched cells in order, a word of the bitmap at a time; lo is the first.
        int w = lo >> 6;
        std::uint64_t pending = bits[w] & (~std::uint64_t{0} << (lo & 63));
        pending &= pending - 1;
        for (int x = lo; x < end;) {
            sum += acc[x];
            acc[x] = 0;
            while (pending == 0 && ++w < words) pending = bits[w];
            int next = end;
            if (pending != 0) {
                next = std::min(end, (w << 6) + std::countr_zero(pending));
                pending &= pending - 1;
            }
            const unsigned k = coverage<EvenOdd>(sum);
            if (k != 0) {
                const bool closes = opaque && k == 255;
                const int a = x0 + x, b = x0 + next;  // target columns
                // The pixels painted were open, so they close as open ones.
                if (open) {
                    painter.paint(a, b, k);
                    if (mask && closes) mask->cover(ty, a, b);
                } else if (b - a == 1) {
                    if ((final[a >> 6] >> (a & 63) & 1) == 0) {
                        painter.paint(a, b, k);
                        if (closes) mask->cover(ty, a, b);
                    }
                } else {
                    mask->forOpen(ty, a, b, [&](int c, int d) {
                        painter.paint(c, d, k);
                        if (closes) mask->cover(ty, c, d);
                    });
                }
            }
            x = next;
        }
        std::fill(bits + lo / 64, bits + hi / 64 + 1, std::uint64_t{0});
    }
}

inline void Rasterizer::addPair(int row, int column, int value, int full) {
    int* acc = accRow(row);
    acc[column] += value;
    acc[column + 1] += full - value;
    std::uint64_t* bits = m_touched.data() + rowIndex(row) * static_cast<std::size_t>(m_words);
    bits[column >> 6] |= std::uint64_t{1} << (column & 63);
    bits[(column + 1) >> 6] |= std::uint64_t{1} << ((column + 1) & 63);
    int& lo = m_rowLo[rowIndex(row)];
    int& hi = m_rowHi[rowIndex(row)];
    if (column < lo) lo = column;
    if (column + 1 > hi) hi = column + 1;
}

inline void Rasterizer::addCell(int row, int column, int value) {
    accRow(row)[column] += value;
    std::uint64_t* bits = m_touched.data() + rowIndex(row) * static_cast<std::size_t>(m_words);
    bits[column >> 6] |= std::uint64_t{1} << (column & 63);
    int& lo = m_rowLo[rowIndex(row)];
    int& hi = m_rowHi[rowIndex(row)];
    if (column < lo) lo = column;
    if (column > hi) hi = column;
}

// Where every kept pixel the edge crosses in this row (columns a..end-1) is
// final, only the sums past them count: the edge's whole height goes into the
// cell at `end`, and its shares of the pixels it crosses are not worked out.
inline bool Rasterizer::stepPastHidden(int row, std::int64_t a, std::int64_t end, int full) {
    if (!m_mask || m_mask->rowEmpty(row)) return false;
    const std::int64_t bx0 = m_x0, bx1 = m_x0 + m_width;
    if (!m_mask->spanFull(row, static_cast<int>(std::max(a, bx0)), static_cast<int>(std::min(end, bx1)))) return false;
    if (end < bx1) addCell(row, static_cast<int>(end - bx0), full);
    return true;
}

// The edge crosses this row from xa to xb (target columns) over a height worth
// `full` cells. Its coverage of pixel j (the part of the pixel right of it,
// averaged over the crossing) times `full`, rounded, is C(j): 0 left of the
// edge, `full` right of it. Cell j gets C(j) - C(j - 1), the first kept cell
// C itself, so that a running sum gives C(j) at every kept column.
inline void Rasterizer::addRow(int row, double xa, double xb, int full) {
    if (xa > xb) std::swap(xa, xb);
    const std::int64_t bx0 = m_x0, bx1 = m_x0 + m_width;
    if (!(xa < double(bx1))) return;
    xa = std::max(xa, -kFar);
    xb = std::min(xb, kFar);
    const std::int64_t i0 = floorOf(xa);
    if (xb <= double(i0 + 1)) {
        // Within one column: the share is how far right of the edge's middle the column ends.
        if (i0 + 1 <= bx0) {
            addCell(row, 0, full);
            return;
        }
        if (stepPastHidden(row, i0, i0 + 1, full)) return;
        const int c = rounded(full * (double(i0 + 1) - (xa + xb) / 2));
        addCell(row, static_cast<int>(i0 - bx0), c);
        if (i0 + 1 < bx1) addCell(row, static_cast<int>(i0 + 1 - bx0), full - c);
        return;
    }
    // Across columns i0..iEnd-1, with s = 1 / (xb - xa): the first column's share
    // is s f0^2 / 2 (f0 the part of it right of xa), each next one s more, and the
    // last 1 - s f1^2 / 2 (f1 the part of it left of xb).
    const std::int64_t iEnd = ceilOf(xb);
    if (iEnd <= bx0) {
        addCell(row, 0, full);
        return;
    }
    if (stepPastHidden(row, i0, iEnd, full)) return;
    addSpan(row, xa, xb, i0, iEnd, full);
}

void Rasterizer::addEdge(engine::Point p, engine::Point q, int weight) {
    if (p.y == q.y || !std::isfinite(p.x + p.y + q.x + q.y)) return;
    if (p.y > q.y) {
        std::swap(p, q);
        weight = -weight;
    }
    const double ys = std::max(p.y, double(m_row0)), ye = std::min(q.y, double(m_row1));
    // Outside the rows drawn now, or wholly right of the columns kept.
    if (!(ys < ye) || std::min(p.x, q.x) >= m_x0 + m_width) return;
    const double dxdy = (q.x - p.x) / (q.y - p.y);
    // Kept columns from which a crossing within one column has both its cells kept.
    const double left = m_x0, right = m_x0 + m_width - 1;
    for (int row = static_cast<int>(floorOf(ys));; ++row) {
        const double ya = std::max(ys, double(row)), yb = std::min(double(row + 1), ye);
        if (!(ya < yb)) break;
        if (m_skip[rowIndex(row)] != 0) continue;
        // Heights on the grid make whole numbers of cells.
        const int full = weight * static_cast<int>((yb - ya) * kRowSteps) * (kFull / static_cast<int>(kRowSteps));
        double xa = p.x + (ya - p.y) * dxdy, xb = p.x + (yb - p.y) * dxdy;
        if (xa > xb) std::swap(xa, xb);
        // Most crossings stay within one column well inside the kept ones: the
        // two cells of addRow's first case, worked out here.
        if (xa >= left && xb < right) {
            const int i = static_cast<int>(xa);
            if (xb <= double(i + 1)) {
                if (m_mask && !m_mask->rowEmpty(row) && (m_mask->row(row)[i >> 6] >> (i & 63) & 1) != 0)
                    addCell(row, i + 1 - m_x0, full);  // hidden: see stepPastHidden
                else
                    addPair(row, i - m_x0, rounded(full * (double(i + 1) - (xa + xb) / 2)), full);
                continue;
            }
        }
        addRow(row, xa, xb, full);
    }
}

void Rasterizer::addSpan(int row, double xa, double xb, std::int64_t i0, std::int64_t iEnd, int full) {
    const std::int64_t bx0 = m_x0, bx1 = m_x0 + m_width;
    const double s = 1 / (xb - xa);
    const auto at = [&](std::int64_t j) {
        if (j >= iEnd) return full;
        if (j == i0) {
            const double f0 = 1 - (xa - double(i0));
            return rounded(full * (s * f0 * f0 / 2));
        }
        if (j == iEnd - 1) {
            const double f1 = xb - double(iEnd - 1);
            return rounded(full * (1 - s * f1 * f1 / 2));
        }
        return rounded(full * (s * (double(j) + 0.5 - xa)));
    };
    const int first = static_cast<int>(std::max(i0, bx0)), last = static_cast<int>(std::min(iEnd, bx1 - 1));
    int prev = at(first);
    int* acc = accRow(row) - m_x0;
    acc[first] += prev;
    // The middle columns step evenly.
    int j = first + 1;
    const int middleEnd = static_cast<int>(std::min<std::int64_t>(last + 1, iEnd - 1));
    for (; j < middleEnd; ++j) {
        const int c = rounded(full * (s * (j + 0.5 - xa)));
        acc[j] += c - prev;
        prev = c;
    }
    for (; j <= last; ++j) {
        const int c = at(j);
        acc[j] += c - prev;
        prev = c;
    }
    touch(row, first - m_x0, last - m_x0);
    int& lo = m_rowLo[rowIndex(row)];
    int& hi = m_rowHi[rowIndex(row)];
    if (first - m_x0 < lo) lo = first - m_x0;
    if (last - m_x0 > hi) hi = last - m_x0;
}

void Rasterizer::touch(int row, int first, int last) {
    std::uint64_t* bits = m_touched.data() + rowIndex(row) * static_cast<std::size_t>(m_words);
    for (int w = first >> 6; w <= last >> 6; ++w) {
        const int a = std::max(first, w << 6) & 63, b = std::min(last, (w << 6) + 63) & 63;
        bits[w] |= (~std::uint64_t{0} >> (63 - b)) & (~std::uint64_t{0} << a);
    }
}

}  // namespace render
