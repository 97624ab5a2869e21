/*
 * Makes the patches of a stroke once and hands them back while path, pen and linear transform
 * repeat. find only works out the pen and stamps the entry with the current frame; build does the
 * costly flattening and stroking later, writing to nothing but the entry and the outline it is
 * lent. endFrame advances the frame number and may free entries, so references from find end
 * there.
 */
#include "render/StrokeCache.h"

#include "render/Canvas.h"

#include <bit>
#include <cmath>

namespace render {

std::size_t StrokeCache::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(k.path));
    const auto mix = [&h](std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h = (h ^ (h >> 31)) * 0xbf58476d1ce4e5b9ull;
    };
    for (double v : {k.a, k.b, k.c, k.d, k.width}) mix(std::bit_cast<std::uint64_t>(v));
    mix(static_cast<std::uint64_t>(k.cap * 4 + k.join));
    return static_cast<std::size_t>(h ^ (h >> 29));
}

StrokeEntry& StrokeCache::find(const std::shared_ptr<const engine::Path>& path, const engine::Matrix& m, double width, engine::Stroke::Cap cap,
                               engine::Stroke::Join join) {
    const Key key{path.get(), m.a, m.b, m.c, m.d, width, static_cast<int>(cap), static_cast<int>(join)};
    auto& slot = m_entries[key];
    if (!slot) {
        slot = std::make_unique<StrokeEntry>();
        StrokeEntry& e = *slot;
        e.path = path;
        e.linear = {m.a, m.b, m.c, m.d, 0, 0};
        e.cap = cap;
        e.join = join;
        // Round where the transform is a uniform scale with a turn (or a mirror).
        const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        e.round = sx > 0 && std::abs(sx - sy) <= 1e-6 * sx && std::abs(m.a * m.c + m.b * m.d) <= 1e-6 * sx * sy;
        // The largest stretch of the transform.
        const double p = m.a * m.a + m.b * m.b, q = m.c * m.c + m.d * m.d, r = m.a * m.c + m.b * m.d;
        // For a = 3, d = 1 and the rest 0: p = 9, q = 1, r = 0, so the scale is sqrt((10 + 8) / 2)
        // = 3, and a pen of width 2 gets a half width of 3.
        e.scale = e.round ? sx : std::sqrt((p + q + std::sqrt((p - q) * (p - q) + 4 * r * r)) / 2);
        e.halfWidth = width / 2 * e.scale;
    }
    slot->lastUsed = m_frame;
    return *slot;
}

void StrokeCache::build(StrokeEntry& e, Outline& path) {
    path.clear();
    e.patches.clear();
    if (e.round) {
        flattenPath(*e.path, e.linear, path);
        strokeOutline(path, e.halfWidth, e.cap, e.join, kMiterLimit, e.patches);
    } else if (e.scale > 0 && std::isfinite(e.scale)) {
        // Stroked with a round pen at the largest scale, then squashed to the
        // transform: what the pen does when the transform squashes it.
        flattenPath(*e.path, {e.scale, 0, 0, e.scale, 0, 0}, path);
        strokeOutline(path, e.halfWidth, e.cap, e.join, kMiterLimit, e.patches);
        const engine::Matrix squash{e.linear.a / e.scale, e.linear.b / e.scale, e.linear.c / e.scale, e.linear.d / e.scale, 0, 0};
        // Bounds from before the squash no longer fit the points, so they are gathered afresh.
        e.patches.bounds = {};
        for (engine::Point& pt : e.patches.points) {
            pt = squash.apply(pt);
            e.patches.bounds.add(pt);
        }
    }
    measureContours(e.patches);
    // Also set when the scale is 0 or not finite: the empty patches are the result then.
    e.built = true;
}

void StrokeCache::endFrame() {
    if (m_entries.size() > kMaxEntries) {
        m_entries.clear();
    } else {
        // An entry last used in frame 10 outlives frames 11 to 13 and goes at the end of frame 14.
        std::erase_if(m_entries, [this](const auto& kv) { return kv.second->lastUsed + kKeepFrames <= m_frame; });
    }
    ++m_frame;
}

}  // namespace render
