#pragma once
// Antialiased coverage of polygons by exact area, blended straight into a
// 32-bit premultiplied ARGB picture, in one colour or shaded per pixel. The
// cost is the edges' rows and the covered pixels: a bitmap of the accumulator
// cells edges touched lets the sweep paint whole runs between them.
//
// Coverage adds up in whole numbers: vertices lie on a grid of 1/256 pixel in
// y, so the parts of a closed contour's edges in a row sum to exactly nothing
// right of it, and each edge puts into the row the differences of its
// coverage at each column, so the sum at a pixel is the same whatever range
// of columns is kept. That is what lets a fill skip the contours and columns
// of it that lie wholly under opaque pixels, and draw in bands, without a
// single visible pixel coming out otherwise.
//
// Two ways to paint. In painter's order each fill goes over what is there.
// Front to back, with a CoverMask, each fill goes under what is there and
// skips the pixels already opaque: what lies behind a near opaque shape costs
// nothing but the test. Both give the same picture but for rounding.
//
// A fill may be limited to some rows of its target (a band): every row comes
// out exactly as when the whole fill is drawn at once, so bands drawn apart,
// on any threads, give the picture drawn whole.

#include "engine/Geometry.h"
#include "engine/Path.h"
#include "render/Outline.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

class GradientShader;

// Pixels as the blend sees them: premultiplied ARGB32 in native byte order. The
// target is `width` x `height` pixels; only rows [firstRow, firstRow + rows) are
// in memory, `data` pointing at the first of them, and only those are drawn.
struct PixelTarget {
    unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes
    int firstRow = 0;
    int rows = -1;  // -1: every row from firstRow on

    int rowEnd() const { return rows < 0 ? height : firstRow + rows; }
    unsigned char* row(int y) const { return data + static_cast<std::ptrdiff_t>(y - firstRow) * stride; }
};

// Which pixels of some rows of a target are final, for drawing front to back:
// opaque, so nothing behind them shows. One bit a pixel, and a count a row.
class CoverMask {
public:
    void reset(int width, int firstRow, int rows);
    int width() const { return m_width; }
    int firstRow() const { return m_firstRow; }
    int rowEnd() const { return m_firstRow + m_rows; }
    bool full() const { return m_fullRows == m_rows; }
    bool rowFull(int y) const { return m_counts[index(y)] == m_width; }
    bool rowEmpty(int y) const { return m_counts[index(y)] == 0; }
    // Row y's bits, one a pixel, 64 to a word.
    const std::uint64_t* row(int y) const { return m_bits.data() + index(y) * static_cast<std::size_t>(m_words); }
    // Whether every pixel x0..x1-1 of row y is final.
    bool spanFull(int y, int x0, int x1) const;
    // The first and one past the last pixel within x0..x1-1 of row y not yet
    // final; false when there is none.
    bool openSpan(int y, int x0, int x1, int& first, int& end) const;
    // Marks pixels x0..x1-1 of row y final, none of which is yet (a run
    // painted over open pixels).
    void cover(int y, int x0, int x1) {
        if (x1 <= x0) return;
        const std::size_t r = index(y);
        std::uint64_t* b = m_bits.data() + r * static_cast<std::size_t>(m_words);
        const int w0 = x0 >> 6, w1 = (x1 - 1) >> 6;
        const std::uint64_t first = ~std::uint64_t{0} << (x0 & 63), last = ~std::uint64_t{0} >> (63 - ((x1 - 1) & 63));
        if (w0 == w1) {
            b[w0] |= first & last;
        } else {
            b[w0] |= first;
            for (int w = w0 + 1; w < w1; ++w) b[w] = ~std::uint64_t{0};
            b[w1] |= last;
        }
        if ((m_counts[r] += x1 - x0) == m_width) ++m_fullRows;
    }

    // Calls `paint(a, b)` for each run of pixels a..b-1 within x0..x1-1 of row
    // y that is not final.
    template <class Paint>
    void forOpen(int y, int x0, int x1, Paint&& paint) const;

private:
    std::size_t index(int y) const { return static_cast<std::size_t>(y - m_firstRow); }

    int m_width = 0;
    int m_firstRow = 0;
    int m_rows = 0;
    int m_words = 0;
    int m_fullRows = 0;
    std::vector<std::uint64_t> m_bits;
    std::vector<int> m_counts;  // final pixels a row
};

class Rasterizer {
public:
    // Fills the outline (device pixels, translated by `offset` onto the target)
    // with a premultiplied colour, over what is there, or under it when a mask
    // is given (and the pixels it holds are left alone).
    void fill(const Outline& outline, engine::FillRule rule, const PixelTarget& target, engine::Point offset, std::uint32_t premultiplied,
              CoverMask* mask = nullptr);
    // The same, the colour given as components 0..1 (alpha included).
    void fill(const Outline& outline, engine::FillRule rule, const PixelTarget& target, engine::Point offset, const double premultiplied[4]);

    // The same with a colour per pixel (a gradient). The corner of the target's
    // pixel (0, 0) is the shader's device point `deviceOrigin`.
    void fill(const Outline& outline, engine::FillRule rule, const PixelTarget& target, engine::Point offset, const GradientShader& shader,
              engine::Point deviceOrigin, CoverMask* mask = nullptr);

private:
    // Accumulates the outline's edges over the part of its box on the target
    // drawn now (rows m_row0..m_row1-1, columns m_x0..m_x0+m_width-1); false
    // when nothing of it lands there.
    bool accumulate(const Outline& outline, const PixelTarget& target, engine::Point offset, const CoverMask* mask);
    // Whether the mask holds every pixel the contour can change in the rows drawn now.
    bool hidden(const Outline::Contour& c, engine::Point offset, const CoverMask& mask) const;
    // Sweeps the rows accumulated into runs of coverage and paints the open
    // pixels of each with the painter (see the fills); runs at full coverage of
    // an opaque painter close their pixels.
    template <class Painter>
    void sweep(engine::FillRule rule, const PixelTarget& target, CoverMask* mask, bool opaque, Painter& painter);
    template <bool EvenOdd, class Painter>
    void sweepRows(const PixelTarget& target, CoverMask* mask, bool opaque, Painter& painter);
    // Marks accumulator cells first..last of the row as written.
    void touch(int row, int first, int last);
    // An edge in target pixels (y on the grid), counted `weight` (+1 or -1).
    void addEdge(engine::Point p, engine::Point q, int weight);
    // The edge's part in one row, from xa to xb, of height `full` (in cells).
    void addRow(int row, double xa, double xb, int full);
    // Its part over columns i0..iEnd-1 (more than one), some of them kept and open.
    void addSpan(int row, double xa, double xb, std::int64_t i0, std::int64_t iEnd, int full);
    void addCell(int row, int column, int value);  // column of the box
    // `value` into cell `column`, the rest of `full` into the next one.
    void addPair(int row, int column, int value, int full);
    // Whether target columns a..end-1 of the row are all final, the edge's
    // part there then added as one step at `end`.
    bool stepPastHidden(int row, std::int64_t a, std::int64_t end, int full);
    int* accRow(int row) { return m_acc.data() + static_cast<std::size_t>(row - m_row0) * static_cast<std::size_t>(m_width); }
    std::size_t rowIndex(int row) const { return static_cast<std::size_t>(row - m_row0); }

    const CoverMask* m_mask = nullptr;  // of the fill accumulated now, if any
    int m_x0 = 0;     // the columns kept: m_x0..m_x0+m_width-1 of the target
    int m_width = 0;
    int m_row0 = 0;   // the rows drawn now, of the target
    int m_row1 = 0;
    int m_words = 0;  // bitmap words per row
    std::vector<std::int32_t> m_acc;
    std::vector<std::uint64_t> m_touched;  // per row, a bit for each accumulator cell written
    std::vector<int> m_rowLo, m_rowHi;  // per row, the columns edges touched
    std::vector<unsigned char> m_skip;  // per row, whether the mask holds all of it
    std::vector<std::uint32_t> m_colors;  // one row of shaded colours
};

template <class Paint>
void CoverMask::forOpen(int y, int x0, int x1, Paint&& paint) const {
    const std::size_t r = index(y);
    const int finals = m_counts[r];
    if (finals == 0) {
        paint(x0, x1);
        return;
    }
    if (finals == m_width || x1 <= x0) return;
    const std::uint64_t* bits = row(y);
    int w = x0 >> 6;
    const int last = (x1 - 1) >> 6;
    if (w == last) {
        // Within one word (most runs): all open, all final, or split below.
        const std::uint64_t span = (~std::uint64_t{0} << (x0 & 63)) & (~std::uint64_t{0} >> (63 - ((x1 - 1) & 63)));
        const std::uint64_t f = bits[w] & span;
        if (f == 0) {
            paint(x0, x1);
            return;
        }
        if (f == span) return;
    }
    // Runs of clear bits: from each open pixel to the next final one.
    int x = x0;
    std::uint64_t v = ~bits[w] & (~std::uint64_t{0} << (x0 & 63));
    for (;;) {
        while (v == 0) {
            if (++w > last) return;
            v = ~bits[w];
        }
        const int a = (w << 6) + std::countr_zero(v);
        if (a >= x1) return;
        // The next final pixel after a.
        std::uint64_t f = bits[w] & (~std::uint64_t{0} << (a & 63));
        int fw = w;
        while (f == 0 && fw < last) f = bits[++fw];
        const int b = f == 0 ? x1 : std::min(x1, (fw << 6) + std::countr_zero(f));
        paint(a, b);
        if (b >= x1) return;
        x = b;
        w = x >> 6;
        v = ~bits[w] & (~std::uint64_t{0} << (x & 63));
    }
}

}  // namespace render
