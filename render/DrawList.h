#pragma once
// One frame as the scene walker drew it, kept in order: fills and strokes as
// outlines in device pixels, pictures on whole pixels, and fading groups as
// lists of their own. Painting goes in bands of rows, spread over threads,
// front to back: a pixel made opaque by something near is not painted again by
// what lies behind it.
//
// Outlines are built in a pass of their own before painting (on the threads
// too); a fill's outline is made for the frame, a stroke's comes from the
// stroke cache.

#include "engine/Geometry.h"
#include "engine/Path.h"
#include "engine/SceneDef.h"
#include "render/Gradient.h"
#include "render/Image.h"
#include "render/Outline.h"
#include "render/Rasterizer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace render {

class ThreadPool;
struct StrokeEntry;

// Whole device pixels x0..x1-1 by y0..y1-1.
struct IntBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    IntBox meet(const IntBox& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
};

// The smallest box of whole pixels holding `r`; empty for an empty or unbounded rect.
IntBox pixelBox(const engine::Rect& r);

// What each painting thread keeps between bands and frames.
struct PaintScratch {
    Rasterizer rasterizer;
    Outline path;  // a stroke's path, flattened
    std::deque<CoverMask> masks;                    // one per group depth, the band's own first
    std::deque<std::vector<std::uint32_t>> layers;  // group layers, one per depth
    double busyMs = 0;                              // time spent in tasks, summed
};

class DrawList {
public:
    struct Item {
        enum class Kind : std::uint8_t { Solid, Gradient, Picture, Group };
        Kind kind = Kind::Solid;
        engine::FillRule rule = engine::FillRule::NonZero;
        IntBox box;  // what it may touch, in device pixels (known once prepared)
        const Outline* outline = nullptr;
        engine::Point offset{};   // added to the outline's points
        std::uint32_t color = 0;  // Solid: premultiplied
        unsigned alpha = 255;     // Picture, Group
        int index = -1;           // Gradient: shader; Group: layer
        const Image* picture = nullptr;
        int x = 0, y = 0;  // Picture: its top-left pixel
    };

    // Starts a frame on a target of this size; everything recorded before is dropped.
    void clear(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Layer 0 is the frame; a group is a layer of its own, drawn onto `box`.
    int addLayer(const IntBox& box);
    const IntBox& layerBox(int layer) const { return m_layers[static_cast<std::size_t>(layer)].box; }

    void addFill(int layer, const engine::Path& path, const engine::Matrix& m, engine::FillRule rule, std::uint32_t color);
    void addGradient(int layer, const engine::Path& path, const engine::Matrix& m, engine::FillRule rule, const GradientShader& shader);
    // A stroke's patches from the cache, placed at `offset`; built in prepare() when not yet.
    void addStroke(int layer, StrokeEntry& entry, engine::Point offset, std::uint32_t color);
    void addPicture(int layer, const Image& picture, int x, int y, unsigned alpha);
    void addGroup(int layer, int group, unsigned alpha);
    // A transparent picture that lives until the next clear().
    Image& newPicture(int width, int height);

    // Builds the outlines and finds every item's box.
    void prepare(ThreadPool& pool, int threads, std::vector<PaintScratch>& scratch);
    struct PaintOptions {
        // Front to back, skipping what is hidden; else in painter's order (the
        // same picture but for rounding; for checking the first against).
        bool cull = true;
        int bandRows = 0;  // 0: the list's choice
    };
    // Paints onto the target, the background under everything.
    void paint(Image& target, std::uint32_t background, PaintOptions options, ThreadPool& pool, int threads,
               std::vector<PaintScratch>& scratch) const;

    std::size_t items() const;

private:
    struct Layer {
        std::vector<Item> items;
        IntBox box;
    };
    struct Job {
        const engine::Path* path = nullptr;
        engine::Matrix m;
        Outline* out = nullptr;   // a fill's
        StrokeEntry* stroke = nullptr;
    };

    Outline& newOutline();
    void paintBand(int y0, int y1, Image& target, std::uint32_t background, bool cull, PaintScratch& scratch) const;
    // The layer's items onto `target` (a window whose pixel (0, 0) is device
    // pixel (ox, oy)), all of them or those the mask leaves open.
    void paintLayer(int layer, const PixelTarget& target, int ox, int oy, CoverMask* mask, int depth, PaintScratch& scratch) const;
    void paintGroup(const Item& item, const PixelTarget& target, int ox, int oy, CoverMask* mask, int depth, PaintScratch& scratch) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<Layer> m_layers;
    std::size_t m_layerCount = 0;
    std::vector<GradientShader> m_shaders;
    std::vector<std::unique_ptr<Outline>> m_outlines;  // reused from frame to frame
    std::size_t m_outlineCount = 0;
    std::vector<Job> m_jobs;
    std::vector<std::unique_ptr<Image>> m_pictures;
    std::uint64_t m_serial = 0;  // this frame's, for the stroke cache
};

}  // namespace render
