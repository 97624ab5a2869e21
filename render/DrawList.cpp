/*
 * Records a frame as layers of items, then paints it in two threaded passes. clear() opens layer
 * 0, the add calls append items and queue outline jobs, prepare() runs those jobs and then works
 * out the boxes, and paint() splits the target into bands of rows. Each band walks layer 0, and a
 * group item walks its own layer into a buffer that is composited back. The calls must come in
 * that order, since painting trusts the boxes prepare() leaves. Threads share the list read-only
 * while painting and keep their masks and buffers in a PaintScratch each.
 */
#include "render/DrawList.h"

#include "render/Canvas.h"
#include "render/Pixels.h"
#include "render/StrokeCache.h"
#include "render/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>

namespace render {

namespace {

using pixels::load;
using pixels::over;
using pixels::scale;
using pixels::store;
using pixels::under;

// Rows a band: small enough that the threads share a frame out evenly, large
// enough that walking the list once a band costs little.
constexpr int kBandRows = 24;
constexpr int kMaxBandRows = 64;
// Outlines built by one task of the preparing pass.
constexpr std::size_t kJobsPerTask = 24;

// Starts at 1, so a serial handed out by clear() differs from the 0 a list holds before its first
// clear().
std::atomic<std::uint64_t> g_serials{1};

// Runs `task` and adds the time it took to the participant's tally.
template <class Task>
void timed(PaintScratch& s, Task&& task) {
    const auto start = std::chrono::steady_clock::now();
    task();
    s.busyMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void fillRow(unsigned char* row, int x0, int x1, std::uint32_t c) {
    for (int x = x0; x < x1; ++x) store(row + 4 * x, c);
}

// Composites `rows` rows of `width` pixels from `src` (its top-left at window
// pixel (x, y)), scaled by alpha, over the target's pixels or, with a mask,
// under the open ones; pixels it leaves opaque become final.
void compose(const unsigned char* src, int srcStride, int x, int y, int width, int rows, unsigned alpha, const PixelTarget& t,
             CoverMask* mask) {
    // Clips to the window. With x = -3 and width = 10, columns 0..6 are drawn and column 0 reads
    // source pixel 3.
    const int c0 = std::max(0, x), c1 = std::min(t.width, x + width);
    const int r0 = std::max(t.firstRow, y), r1 = std::min(t.rowEnd(), y + rows);
    if (c1 <= c0 || r1 <= r0 || alpha == 0) return;
    for (int row = r0; row < r1; ++row) {
        const unsigned char* from = src + static_cast<std::ptrdiff_t>(row - y) * srcStride;
        unsigned char* to = t.row(row);
        const auto at = [&](int i) {
            const std::uint32_t p = load(from + 4 * static_cast<std::ptrdiff_t>(i - x));
            return alpha == 255 ? p : scale(p, alpha);
        };
        if (!mask) {
            for (int i = c0; i < c1; ++i) {
                const std::uint32_t p = at(i);
                // Pixels are premultiplied, so a zero one adds nothing and the target can stay as
                // it is.
                if (p != 0) store(to + 4 * i, over(p, load(to + 4 * i)));
            }
            continue;
        }
        mask->forOpen(row, c0, c1, [&](int a, int b) {
            const unsigned char* picture = from + 4 * static_cast<std::ptrdiff_t>(a - x);
            pixels::underColors(to + 4 * a, picture, b - a, alpha);
            // A picture that is faded cannot make a pixel final, so its pixels stay open for what
            // lies behind.
            if (alpha != 255) return;
            // Where the picture is opaque the pixels are final.
            int opaqueFrom = -1;
            // Gathers opaque pixels into runs. For a = 10, b = 14 and alphas 255, 255, 128, 255,
            // the loop covers 10..11 on reaching 12, and the call after it covers 13.
            for (int i = a; i < b; ++i) {
                if (load(picture + 4 * static_cast<std::ptrdiff_t>(i - a)) >> 24 == 255) {
                    if (opaqueFrom < 0) opaqueFrom = i;
                } else if (opaqueFrom >= 0) {
                    mask->cover(row, opaqueFrom, i);
                    opaqueFrom = -1;
                }
            }
            if (opaqueFrom >= 0) mask->cover(row, opaqueFrom, b);
        });
    }
}

// Grows the masks on demand. They sit in a deque because paintGroup() asks for the next depth
// while its callers still hold a reference to this one; growing at the back leaves those
// references valid.
CoverMask& maskAt(PaintScratch& s, int depth) {
    while (static_cast<int>(s.masks.size()) <= depth) s.masks.emplace_back();
    return s.masks[static_cast<std::size_t>(depth)];
}

}  // namespace

IntBox pixelBox(const engine::Rect& r) {
    // One infinite or NaN side makes the whole sum non-finite, so a single test covers all four.
    if (r.empty() || !std::isfinite(r.x0 + r.y0 + r.x1 + r.y1)) return {};
    // Clamping keeps the conversion to int defined, and at 1e9 a width such as x1 - x0 is at most
    // 2e9, which still fits an int.
    const auto side = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    return {side(std::floor(r.x0)), side(std::floor(r.y0)), side(std::ceil(r.x1)), side(std::ceil(r.y1))};
}

void DrawList::clear(int width, int height) {
    m_width = width;
    m_height = height;
    m_layerCount = 0;
    m_shaders.clear();
    m_outlineCount = 0;
    m_jobs.clear();
    m_pictures.clear();
    // Relaxed order is enough: the serial only has to be unique, and no other data is published
    // through it.
    m_serial = g_serials.fetch_add(1, std::memory_order_relaxed);
    addLayer({0, 0, width, height});
}

int DrawList::addLayer(const IntBox& box) {
    // Layers past m_layerCount are kept so their item storage is reused. Growing the vector may
    // move the layers, so a reference from layerBox() must not be held across this call.
    if (m_layerCount == m_layers.size()) m_layers.emplace_back();
    Layer& l = m_layers[m_layerCount];
    l.items.clear();
    l.box = box;
    return static_cast<int>(m_layerCount++);
}

Outline& DrawList::newOutline() {
    // Each outline is allocated on its own, so the pointers held by items and jobs survive growth
    // of the vector.
    if (m_outlineCount == m_outlines.size()) m_outlines.push_back(std::make_unique<Outline>());
    Outline& o = *m_outlines[m_outlineCount++];
    o.clear();
    return o;
}

std::size_t DrawList::items() const {
    std::size_t n = 0;
    // Stops at m_layerCount, as layers beyond it may still hold items of an earlier frame.
    for (std::size_t i = 0; i < m_layerCount; ++i) n += m_layers[i].items.size();
    return n;
}

void DrawList::addFill(int layer, const engine::Path& path, const engine::Matrix& m, engine::FillRule rule, std::uint32_t color) {
    Outline& o = newOutline();
    // The job keeps a pointer to the path but a copy of the matrix, so the path must stay alive
    // and unchanged until prepare() has run.
    m_jobs.push_back({&path, m, &o, nullptr});
    Item item;
    item.rule = rule;
    item.outline = &o;
    item.color = color;
    m_layers[static_cast<std::size_t>(layer)].items.push_back(item);
}

void DrawList::addGradient(int layer, const engine::Path& path, const engine::Matrix& m, engine::FillRule rule, const GradientShader& shader) {
    Outline& o = newOutline();
    m_jobs.push_back({&path, m, &o, nullptr});
    Item item;
    item.kind = Item::Kind::Gradient;
    item.rule = rule;
    item.outline = &o;
    item.index = static_cast<int>(m_shaders.size());
    // The shader is copied, but it points to its colour table, which therefore has to outlive
    // painting.
    m_shaders.push_back(shader);
    m_layers[static_cast<std::size_t>(layer)].items.push_back(item);
}

void DrawList::addStroke(int layer, StrokeEntry& entry, engine::Point offset, std::uint32_t color) {
    // The first frame to meet an unbuilt entry builds it (a cached picture drawn
    // in the middle of a frame is a frame of its own, built before it).
    if (!entry.built && entry.builder != reinterpret_cast<const void*>(m_serial)) {
        // The serial serves as a tag in pointer form. It stops a second stroke with this entry in
        // the same frame from queuing another job, which could have two threads building one
        // entry.
        entry.builder = reinterpret_cast<const void*>(m_serial);
        m_jobs.push_back({entry.path.get(), entry.linear, nullptr, &entry});
    }
    Item item;
    item.outline = &entry.patches;
    item.offset = offset;
    item.color = color;
    m_layers[static_cast<std::size_t>(layer)].items.push_back(item);
}

void DrawList::addPicture(int layer, const Image& picture, int x, int y, unsigned alpha) {
    if (alpha == 0 || picture.width() == 0 || picture.height() == 0) return;
    Item item;
    item.kind = Item::Kind::Picture;
    item.picture = &picture;
    item.alpha = alpha;
    item.x = x;
    item.y = y;
    // A picture's extent is known at once, so its box is set here and prepare() passes over it.
    item.box = IntBox{x, y, x + picture.width(), y + picture.height()}.meet({0, 0, m_width, m_height});
    m_layers[static_cast<std::size_t>(layer)].items.push_back(item);
}

void DrawList::addGroup(int layer, int group, unsigned alpha) {
    // Fill the group's layer before adding it: a group still empty here is dropped, and items
    // recorded in it later would not be drawn.
    if (alpha == 0 || m_layers[static_cast<std::size_t>(group)].items.empty()) return;
    Item item;
    item.kind = Item::Kind::Group;
    item.index = group;
    item.alpha = alpha;
    item.box = m_layers[static_cast<std::size_t>(group)].box;
    m_layers[static_cast<std::size_t>(layer)].items.push_back(item);
}

Image& DrawList::newPicture(int width, int height) {
    m_pictures.push_back(std::make_unique<Image>(width, height));
    return *m_pictures.back();
}

void DrawList::prepare(ThreadPool& pool, int threads, std::vector<PaintScratch>& scratch) {
    // Rounds up: 50 jobs make 3 tasks of 24, 24 and 2, and no jobs make none.
    const std::size_t tasks = (m_jobs.size() + kJobsPerTask - 1) / kJobsPerTask;
    pool.run(static_cast<int>(tasks), threads, [&](int task, int who) {
        PaintScratch& s = scratch[static_cast<std::size_t>(who)];
        timed(s, [&] {
            const std::size_t end = std::min(m_jobs.size(), (static_cast<std::size_t>(task) + 1) * kJobsPerTask);
            for (std::size_t j = static_cast<std::size_t>(task) * kJobsPerTask; j < end; ++j) {
                const Job& job = m_jobs[j];
                if (job.out) {
                    flattenPath(*job.path, job.m, *job.out);
                    measureContours(*job.out);
                    continue;
                }
                // Checked again because another list may have built the entry since this job was
                // queued.
                if (!job.stroke->built) StrokeCache::build(*job.stroke, s.path);
            }
        });
    });
    // The boxes come from bounds the jobs have just written, so this has to follow the pool's run.
    // Bounds 1.2..3.5 with offset 10 give pixels 11..13, a box of 11 to 14.
    const IntBox target{0, 0, m_width, m_height};
    for (std::size_t l = 0; l < m_layerCount; ++l)
        for (Item& item : m_layers[l].items) {
            if (!item.outline) continue;
            const engine::Rect& b = item.outline->bounds;
            item.box = b.empty() ? IntBox{}
                                 : pixelBox({b.x0 + item.offset.x, b.y0 + item.offset.y, b.x1 + item.offset.x, b.y1 + item.offset.y}).meet(target);
        }
}

void DrawList::paint(Image& target, std::uint32_t background, PaintOptions options, ThreadPool& pool, int threads,
                     std::vector<PaintScratch>& scratch) const {
    if (target.width() != m_width || target.height() != m_height || m_width == 0 || m_height == 0) return;
    // Taller bands cost less to go through, shorter ones share out better.
    const int rows = options.bandRows > 0 ? options.bandRows : std::clamp(m_height / (3 * std::max(1, threads)), kBandRows, kMaxBandRows);
    const int bands = (m_height + rows - 1) / rows;
    pool.run(bands, threads, [&](int band, int who) {
        // Bands share no rows, so threads write to the target without locking. `scratch` needs an
        // element for every participant number the pool hands out.
        PaintScratch& s = scratch[static_cast<std::size_t>(who)];
        timed(s, [&] { paintBand(band * rows, std::min(m_height, (band + 1) * rows), target, background, options.cull, s); });
    });
}

void DrawList::paintBand(int y0, int y1, Image& target, std::uint32_t background, bool cull, PaintScratch& scratch) const {
    // The data pointer is moved to row y0, while rows are still addressed by their number in the
    // whole target.
    const PixelTarget t{target.data() + static_cast<std::ptrdiff_t>(y0) * target.stride(), m_width, m_height, target.stride(), y0, y1 - y0};
    if (!cull) {
        for (int y = y0; y < y1; ++y) fillRow(t.row(y), 0, m_width, background);
        paintLayer(0, t, 0, 0, nullptr, 0, scratch);
        return;
    }
    // Front to back from transparent, then the background under whatever is still open.
    for (int y = y0; y < y1; ++y) std::memset(t.row(y), 0, 4 * static_cast<std::size_t>(m_width));
    CoverMask& mask = maskAt(scratch, 0);
    mask.reset(m_width, y0, y1 - y0);
    paintLayer(0, t, 0, 0, &mask, 0, scratch);
    // The band was cleared to zero, so a transparent background is already in place.
    if (background == 0) return;
    for (int y = y0; y < y1; ++y) {
        unsigned char* row = t.row(y);
        mask.forOpen(y, 0, m_width, [&](int a, int b) {
            for (int x = a; x < b; ++x) {
                const std::uint32_t d = load(row + 4 * x);
                store(row + 4 * x, d == 0 ? background : under(background, d));
            }
        });
    }
}

void DrawList::paintLayer(int layer, const PixelTarget& t, int ox, int oy, CoverMask* mask, int depth, PaintScratch& scratch) const {
    const std::vector<Item>& items = m_layers[static_cast<std::size_t>(layer)].items;
    // The device rows of the window drawn now.
    const int top = oy + t.firstRow, bottom = oy + t.rowEnd();
    const auto one = [&](const Item& item) {
        // Only rows are tested here; columns outside the window are left to the drawing calls to
        // clip.
        if (item.box.empty() || item.box.y1 <= top || item.box.y0 >= bottom) return;
        const engine::Point at{item.offset.x - ox, item.offset.y - oy};
        switch (item.kind) {
            case Item::Kind::Solid: scratch.rasterizer.fill(*item.outline, item.rule, t, at, item.color, mask); break;
            case Item::Kind::Gradient:
                // The shader works in device pixels, so it is given the window's origin as well as
                // the shifted outline position.
                scratch.rasterizer.fill(*item.outline, item.rule, t, at, m_shaders[static_cast<std::size_t>(item.index)],
                                        {double(ox), double(oy)}, mask);
                break;
            case Item::Kind::Picture: {
                const Image& p = *item.picture;
                compose(p.data(), p.stride(), item.x - ox, item.y - oy, p.width(), p.height(), item.alpha, t, mask);
                break;
            }
            case Item::Kind::Group: paintGroup(item, t, ox, oy, mask, depth, scratch); break;
        }
    };
    if (!mask) {
        for (const Item& item : items) one(item);
        return;
    }
    // Last recorded is nearest, so the walk runs backwards and ends as soon as no pixel of the
    // band is open.
    for (auto it = items.rbegin(); it != items.rend() && !mask->full(); ++it) one(*it);
}

void DrawList::paintGroup(const Item& item, const PixelTarget& t, int ox, int oy, CoverMask* mask, int depth, PaintScratch& scratch) const {
    const IntBox& g = item.box;
    const int r0 = std::max(g.y0, oy + t.firstRow), r1 = std::min(g.y1, oy + t.rowEnd());
    if (r1 <= r0 || g.x1 <= g.x0) return;
    if (mask) {
        bool hidden = true;
        // If every row the group could touch is already covered, its layer need not be drawn at
        // all.
        for (int y = r0; y < r1 && hidden; ++y) hidden = mask->spanFull(y - oy, std::max(0, g.x0 - ox), std::min(t.width, g.x1 - ox));
        if (hidden) return;
    }
    const int width = g.x1 - g.x0, rows = r1 - r0;
    while (static_cast<int>(scratch.layers.size()) <= depth) scratch.layers.emplace_back();
    std::vector<std::uint32_t>& pixels = scratch.layers[static_cast<std::size_t>(depth)];
    // Only the rows shared with this band are held. A group on rows 50..199 in a band of 72..95
    // gets 24 rows, the first being the group's row 22. The buffer must start transparent, and
    // assign() clears what the last group at this depth left.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), 0);
    const PixelTarget layer{reinterpret_cast<unsigned char*>(pixels.data()), width, g.y1 - g.y0, 4 * width, r0 - g.y0, rows};
    if (mask) {
        // The group needs a fresh mask: a pixel opaque inside it may still be see-through once the
        // group's alpha is applied, so it must not close the outer mask directly.
        CoverMask& inner = maskAt(scratch, depth + 1);
        inner.reset(width, r0 - g.y0, rows);
        paintLayer(item.index, layer, g.x0, g.y0, &inner, depth + 1, scratch);
    } else {
        paintLayer(item.index, layer, g.x0, g.y0, nullptr, depth + 1, scratch);
    }
    // The alpha is applied once to the finished layer, so overlapping items inside a fading group
    // do not show through each other. This call also marks the outer mask where the result is
    // final.
    compose(reinterpret_cast<const unsigned char*>(pixels.data()), 4 * width, g.x0 - ox, r0 - oy, width, rows, item.alpha, t, mask);
}

}  // namespace render
