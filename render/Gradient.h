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

// Where a fill's colour at each pixel comes from: premultiplied ARGB32.
class Shader {
public:
    virtual ~Shader() = default;
    // Colours of `n` pixels of one row, the first centred on device point (x, y).
    virtual void span(double x, double y, int n, std::uint32_t* out) const = 0;
    // Whether `n` pixels of a row all get the colour of the first.
    virtual bool flatRow(int n) const = 0;
    // Whether every colour is opaque.
    virtual bool opaque() const = 0;
};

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

private:
    std::vector<engine::GradientStop> m_stops;
    std::vector<std::uint32_t> m_colors;
    bool m_opaque = true;
};

// Tables kept between fills: the same few gradients are drawn every frame
// (at whatever alpha their clips fade to: that is applied per pixel).
class GradientTables {
public:
    const GradientTable& get(const std::vector<engine::GradientStop>& stops);

private:
    // The shipped places use a few hundred stop lists; past this many all are dropped.
    static constexpr std::size_t kKeep = 2048;
    std::unordered_map<std::uint64_t, std::vector<std::unique_ptr<GradientTable>>> m_tables;  // by a hash of the stops
    std::size_t m_count = 0;
};

// A gradient paint through a user-to-device transform. Check `usable()`: a
// degenerate gradient (zero length) or a radial one whose circles don't nest
// is left to Cairo.
class GradientShader final : public Shader {
public:
    // `alpha` multiplies every colour.
    GradientShader(const engine::Paint& paint, const engine::Matrix& userToDevice, const GradientTable& table, double alpha);
    bool usable() const { return m_usable; }
    void span(double x, double y, int n, std::uint32_t* out) const override;
    bool flatRow(int n) const override;
    bool opaque() const override { return m_alpha == 255 && m_table.opaque(); }  // every pixel gets a colour: see usable()

private:
    void shade(double x, double y, int n, std::uint32_t* out) const;

    const GradientTable& m_table;
    unsigned m_alpha = 255;  // 0..255
    bool m_radial = false;
    bool m_usable = false;
    // Linear: t = ta * x + tb * y + tc in device pixels.
    double m_ta = 0, m_tb = 0, m_tc = 0;
    // Radial: device to user, and the circles.
    engine::Matrix m_toUser;
    double m_cx = 0, m_cy = 0, m_r = 0, m_cdx = 0, m_cdy = 0, m_dr = 0, m_a = 0;
};

}  // namespace render
