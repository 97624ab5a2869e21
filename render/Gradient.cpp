#include "render/Gradient.h"

#include "render/Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {

namespace {

// A colour channel as Cairo hands it on: 16 bits, then read back on 0..255.
float channel(double v) { return static_cast<float>(std::floor(std::clamp(v, 0.0, 1.0) * 65535 + 0.5) / 257.0); }

struct Channels {
    float a, r, g, b;
};

Channels channels(const engine::Color& c) { return {channel(c.a), channel(c.r), channel(c.g), channel(c.b)}; }

std::uint32_t premultiply(float a, float r, float g, float b) {
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return byte(a) << 24 | byte(a * r / 255) << 16 | byte(a * g / 255) << 8 | byte(a * b / 255);
}

}  // namespace

GradientTable::GradientTable(const std::vector<engine::GradientStop>& stops) : m_stops(stops), m_colors(kSize) {
    std::vector<Channels> c;
    c.reserve(stops.size());
    for (const auto& s : stops) c.push_back(channels(s.color));
    std::size_t seg = 0;
    for (int i = 0; i < kSize; ++i) {
        const double t = double(i) / (kSize - 1);
        std::uint32_t v;
        if (stops.empty()) {
            v = 0;
        } else if (t <= stops.front().offset) {
            v = premultiply(c.front().a, c.front().r, c.front().g, c.front().b);
        } else if (t >= stops.back().offset) {
            v = premultiply(c.back().a, c.back().r, c.back().g, c.back().b);
        } else {
            while (seg + 1 < stops.size() && stops[seg + 1].offset <= t) ++seg;
            const std::size_t next = std::min(seg + 1, stops.size() - 1);
            const double span = stops[next].offset - stops[seg].offset;
            const float f = span > 0 ? static_cast<float>((t - stops[seg].offset) / span) : 0.0f;
            const Channels& l = c[seg];
            const Channels& r = c[next];
            v = premultiply(l.a + (r.a - l.a) * f, l.r + (r.r - l.r) * f, l.g + (r.g - l.g) * f, l.b + (r.b - l.b) * f);
        }
        m_colors[static_cast<std::size_t>(i)] = v;
        if (v >> 24 != 255) m_opaque = false;
    }
    m_runStart.resize(kSize);
    m_runEnd.resize(kSize);
    int runs = 0;
    for (int i = 0; i < kSize;) {
        int e = i + 1;
        while (e < kSize && m_colors[static_cast<std::size_t>(e)] == m_colors[static_cast<std::size_t>(i)]) ++e;
        for (int j = i; j < e; ++j) {
            m_runStart[static_cast<std::size_t>(j)] = static_cast<std::uint16_t>(i);
            m_runEnd[static_cast<std::size_t>(j)] = static_cast<std::uint16_t>(e);
        }
        ++runs;
        i = e;
    }
    m_meanRun = double(kSize) / runs;
}

bool GradientTable::matches(const std::vector<engine::GradientStop>& stops) const {
    if (stops.size() != m_stops.size()) return false;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const auto &p = stops[i].color, &q = m_stops[i].color;
        if (stops[i].offset != m_stops[i].offset || p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
    }
    return true;
}

const GradientTable& GradientTables::get(const std::vector<engine::GradientStop>& stops) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto mix = [&](double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 0x100000001b3ull;
        h ^= h >> 29;
    };
    for (const auto& s : stops) {
        for (double v : {s.offset, s.color.r, s.color.g, s.color.b, s.color.a}) mix(v);
    }
    auto& bucket = m_tables[h];
    for (const auto& t : bucket)
        if (t->matches(stops)) return *t;
    ++m_count;
    bucket.push_back(std::make_unique<GradientTable>(stops));
    return *bucket.back();
}

void GradientTables::trim() {
    if (m_count < kKeep) return;
    m_tables.clear();
    m_count = 0;
}

GradientShader::GradientShader(const engine::Paint& paint, const engine::Matrix& userToDevice, const GradientTable& table, double alpha)
    : m_table(&table),
      m_alpha(static_cast<unsigned>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)),
      m_radial(paint.kind == engine::Paint::Kind::Radial) {
    if (!userToDevice.invertible() || paint.stops.empty()) return;
    m_toUser = userToDevice.inverse();
    const engine::Matrix& u = m_toUser;
    if (!m_radial) {
        const double dx = paint.p1.x - paint.p0.x, dy = paint.p1.y - paint.p0.y, len2 = dx * dx + dy * dy;
        if (!(len2 > 1e-12) || !std::isfinite(len2)) return;
        m_ta = (u.a * dx + u.b * dy) / len2;
        m_tb = (u.c * dx + u.d * dy) / len2;
        m_tc = ((u.tx - paint.p0.x) * dx + (u.ty - paint.p0.y) * dy) / len2;
        m_usable = std::isfinite(m_ta) && std::isfinite(m_tb) && std::isfinite(m_tc);
        return;
    }
    m_cx = paint.p0.x;
    m_cy = paint.p0.y;
    m_r = paint.r0;
    m_cdx = paint.p1.x - paint.p0.x;
    m_cdy = paint.p1.y - paint.p0.y;
    m_dr = paint.r1 - paint.r0;
    m_a = m_cdx * m_cdx + m_cdy * m_cdy - m_dr * m_dr;
    m_invA = m_a != 0 ? 1 / m_a : 0;
    m_invDr = m_dr != 0 ? 1 / m_dr : 0;
    // Only where one circle holds the other: then every point has a colour. Else
    // the gradient is a cone with an edge, which is left to Cairo to place.
    m_usable = paint.r0 >= 0 && paint.r1 >= 0 && std::hypot(m_cdx, m_cdy) < std::abs(m_dr) && std::isfinite(m_a);
}

GradientShader::Steps GradientShader::linearRow(double x, double y) const {
    constexpr double kOne = 4294967296.0, kLast = GradientTable::kSize - 1;
    // Positions far past the ends are all padding; the bounds keep the sums of
    // the steps along any row inside 64 bits.
    const double first = std::clamp((m_ta * x + m_tb * y + m_tc) * kLast + 0.5, -1e6, 1e6);
    const double step = std::clamp(m_ta * kLast, -32768.0, 32768.0);
    return {static_cast<std::int64_t>(std::floor(first * kOne)), static_cast<std::int64_t>(std::llround(step * kOne))};
}

void GradientShader::radialRow(double x, double y, int lo, int end, std::uint32_t* out) const {
    // The user point of pixel i is that of pixel 0 plus i steps, each found
    // from pixel 0 alone, so a pixel's colour does not depend on where a run starts.
    const engine::Matrix& u = m_toUser;
    const double ux0 = u.a * x + u.c * y + u.tx - m_cx, uy0 = u.b * x + u.d * y + u.ty - m_cy;
    int i = lo;
    if (m_cdx == 0 && m_cdy == 0 && m_dr > 0) {
        // Circles about one centre (most glows): the table entry is how far past
        // the first circle, found as GradientTable::at does, two pixels at a time.
        const std::uint32_t* colors = m_table->colors();
        constexpr double kLast = GradientTable::kSize - 1;
#if defined(__SSE2__)
        const __m128d ua = _mm_set1_pd(u.a), ub = _mm_set1_pd(u.b), x0 = _mm_set1_pd(ux0), y0 = _mm_set1_pd(uy0);
        const __m128d r = _mm_set1_pd(m_r), inv = _mm_set1_pd(m_invDr), last = _mm_set1_pd(kLast), half = _mm_set1_pd(0.5),
                      zero = _mm_setzero_pd();
        for (; i + 2 <= end; i += 2) {
            const __m128d k = _mm_set_pd(double(i + 1), double(i));
            const __m128d px = _mm_add_pd(x0, _mm_mul_pd(k, ua)), py = _mm_add_pd(y0, _mm_mul_pd(k, ub));
            const __m128d t = _mm_mul_pd(_mm_sub_pd(_mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(px, px), _mm_mul_pd(py, py))), r), inv);
            // Past either end (or not a number) the end entries.
            const __m128d at = _mm_min_pd(_mm_max_pd(_mm_add_pd(_mm_mul_pd(t, last), half), zero), last);
            const __m128i index = _mm_cvttpd_epi32(at);
            out[i] = colors[_mm_cvtsi128_si32(index)];
            out[i + 1] = colors[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 1))];
        }
#endif
        for (; i < end; ++i) {
            const double px = ux0 + i * u.a, py = uy0 + i * u.b;
            out[i] = m_table->at((std::sqrt(px * px + py * py) - m_r) * m_invDr);
        }
    }
    for (; i < end; ++i) out[i] = radialAt(ux0 + i * u.a, uy0 + i * u.b);
    if (m_alpha != 255) pixels::scaleColors(out + lo, end - lo, m_alpha);
}

// The largest t whose circle (centre and radius moving from the first circle
// to the second) passes through the point with a radius not below zero.
std::uint32_t GradientShader::radialAt(double ux, double uy) const {
    if (m_cdx == 0 && m_cdy == 0 && m_dr > 0) {
        // Circles about one centre (most glows): t is how far past the first circle.
        return m_table->at((std::sqrt(ux * ux + uy * uy) - m_r) * m_invDr);
    }
    const double minDr = -m_r;
    const double b = ux * m_cdx + uy * m_cdy + m_r * m_dr, c = ux * ux + uy * uy - m_r * m_r;
    if (m_a == 0) {
        if (b != 0) {
            const double t = 0.5 * c / b;
            if (t * m_dr >= minDr) return m_table->at(t);
        }
        return 0;
    }
    const double disc = b * b - m_a * c;
    if (disc < 0) return 0;
    const double root = std::sqrt(disc), t0 = (b + root) * m_invA;
    if (t0 * m_dr >= minDr) return m_table->at(t0);
    const double t1 = (b - root) * m_invA;
    return t1 * m_dr >= minDr ? m_table->at(t1) : 0;
}

}  // namespace render
