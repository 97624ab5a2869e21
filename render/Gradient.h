#pragma once
// Linear and radial gradients shaded pixel by pixel for the coverage
// rasterizer, with the colours Cairo gives them (stops as 16-bit colours,
// interpolated unpremultiplied, padded past the ends), so a large gradient
// costs about what a solid fill does instead of a full compositing pass.

#include "engine/Geometry.h"
#include "engine/SceneDef.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace render {

// A gradient's colours at evenly spaced positions 0..1.
class GradientTable {
public:
    static constexpr int kSize = 1024;
    explicit GradientTable(const std::vector<engine::GradientStop>& stops);
    bool matches(const std::vector<engine::GradientStop>& stops) const;
    const std::uint32_t* colors() const { return m_colors.data(); }
    bool opaque() const { return m_opaque; }
    std::uint32_t at(double t) const {
        const double i = t * (kSize - 1) + 0.5;
        return m_colors[!(i > 0) ? 0 : i >= kSize - 1 ? kSize - 1 : static_cast<std::size_t>(i)];
    }
    // The entries of one colour round entry i: runStart(i)..runEnd(i)-1 (the
    // padding past the ends has the end colours, so runs touching an end go on).
    int runStart(int i) const { return m_runStart[static_cast<std::size_t>(i)]; }
    int runEnd(int i) const { return m_runEnd[static_cast<std::size_t>(i)]; }
    // Entries a run of one colour spans, on average.
    double meanRun() const { return m_meanRun; }

private:
    std::vector<engine::GradientStop> m_stops;
    std::vector<std::uint32_t> m_colors;
    std::vector<std::uint16_t> m_runStart, m_runEnd;
    double m_meanRun = 1;
    bool m_opaque = true;
};

// Tables kept between fills: the same few gradients are drawn every frame
// (at whatever alpha their clips fade to: that is applied per pixel).
class GradientTables {
public:
    // Valid until the next trim().
    const GradientTable& get(const std::vector<engine::GradientStop>& stops);
    // Between frames: past the limit, every table is dropped.
    void trim();

private:
    // The shipped places use a few hundred stop lists; past this many all are dropped.
    static constexpr std::size_t kKeep = 2048;
    std::unordered_map<std::uint64_t, std::vector<std::unique_ptr<GradientTable>>> m_tables;  // by a hash of the stops
    std::size_t m_count = 0;
};

// A gradient paint through a user-to-device transform. Check `usable()`: a
// degenerate gradient (zero length) or a radial one whose circles don't nest
// is left to Cairo.
class GradientShader {
public:
    // `alpha` multiplies every colour.
    GradientShader(const engine::Paint& paint, const engine::Matrix& userToDevice, const GradientTable& table, double alpha);
    bool usable() const { return m_usable; }
    bool radial() const { return m_radial; }
    const GradientTable& table() const { return *m_table; }
    unsigned alpha() const { return m_alpha; }  // 0..255, applied to the table's colours
    bool opaque() const { return m_alpha == 255 && m_table->opaque(); }  // every pixel gets a colour: see usable()

    // Linear: along a row, the table position of the pixel centred on device
    // point (x + i, y) is at + i * step, in 32.32 fixed point (a whole number of
    // table entries above, the fraction below).
    struct Steps {
        std::int64_t at, step;
    };
    Steps linearRow(double x, double y) const;
    // Radial: the colours (alpha applied) of pixels lo..end-1 of a row, pixel i
    // centred on device point (x + i, y), into out[lo..end-1].
    void radialRow(double x, double y, int lo, int end, std::uint32_t* out) const;

private:
    std::uint32_t radialAt(double ux, double uy) const;

    const GradientTable* m_table;
    unsigned m_alpha = 255;  // 0..255
    bool m_radial = false;
    bool m_usable = false;
    // Linear: t = ta * x + tb * y + tc in device pixels.
    double m_ta = 0, m_tb = 0, m_tc = 0;
    // Radial: device to user, and the circles.
    engine::Matrix m_toUser;
    double m_cx = 0, m_cy = 0, m_r = 0, m_cdx = 0, m_cdy = 0, m_dr = 0, m_a = 0, m_invA = 0, m_invDr = 0;
};

}  // namespace render
