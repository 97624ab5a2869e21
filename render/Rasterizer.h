#pragma once
// Antialiased coverage of polygons by exact area, blended straight into a
// 32-bit premultiplied ARGB picture, in one colour or shaded per pixel. The
// cost is the edges' rows and the covered pixels: a bitmap of the accumulator
// cells edges touched lets the sweep paint whole runs between them.

#include "engine/Geometry.h"
#include "engine/Path.h"
#include "render/Outline.h"

#include <cstdint>
#include <vector>

namespace render {

class Shader;

// Pixels as the blend sees them: premultiplied ARGB32 in native byte order.
struct PixelTarget {
    unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes
};

class Rasterizer {
public:
    // Fills the outline (device pixels, translated by `offset` onto the target)
    // with a premultiplied colour (components 0..1, alpha included), composited
    // over what is there.
    void fill(const Outline& outline, engine::FillRule rule, const PixelTarget& target, engine::Point offset, const double premultiplied[4]);

    // The same with a colour per pixel (a gradient). Shader points are device
    // pixels: target pixel minus `offset`.
    void fill(const Outline& outline, engine::FillRule rule, const PixelTarget& target, engine::Point offset, const Shader& shader);

private:
    // Accumulates the outline's edges over its box on the target; false when
    // nothing of it lands there. The box is m_x0, m_y0, m_width, m_height.
    bool accumulate(const Outline& outline, const PixelTarget& target, engine::Point offset);
    template <class PaintRow>
    void sweep(engine::FillRule rule, const PixelTarget& target, PaintRow&& paintRow);
    // Marks accumulator cells first..last of the row as written.
    void touch(int row, int first, int last);
    void touchPair(int row, int i);  // cells i and i + 1
    void addLine(engine::Point a, engine::Point b, double weight);
    void addEdge(engine::Point p, engine::Point q, double weight);  // inside the box's sides
    void addRowSpan(int row, double xa, double xb, double d);

    int m_x0 = 0;      // the box's top-left on the target
    int m_y0 = 0;
    int m_width = 0;   // of the box being filled
    int m_height = 0;
    int m_cols = 0;    // accumulator columns per row (width + 2)
    int m_words = 0;   // bitmap words per row
    std::vector<float> m_acc;
    std::vector<std::uint64_t> m_touched;  // per row, a bit for each accumulator cell written
    std::vector<int> m_rowLo, m_rowHi;  // per row, the columns edges touched
    std::vector<std::uint32_t> m_colors;  // one row of shaded colours
};

}  // namespace render
