/*
 * Runs one walk of a clip tree for each draw and holds what outlives it. The options choose
 * between drawing straight through Cairo and drawing through the frame list, and only the chosen
 * way's shared state is made. Both public draw calls hand a lambda to drawWith, which brackets the
 * two caches, clears a canvas and lets a SceneWalker draw on it.
 */
#include "render/Renderer.h"

#include "engine/Clip.h"
#include "render/ListCanvas.h"
#include "render/SceneWalker.h"
#include "render/ThreadPool.h"
#include "render/cairo/CairoCanvas.h"

#include <algorithm>
#include <cmath>

namespace render {

struct Renderer::Impl {
    Options options;
    BitmapCache cache;
    BitmapCache layers;  // of fading clips
    // Drawing straight through Cairo (the plain picture, and the check of large fills).
    std::unique_ptr<cairo::CairoShared> cairo;
    // Drawing through the frame list.
    std::unique_ptr<ListShared> list;

    // reset() makes either `cairo` or `list` by this answer and drawWith dereferences one by it,
    // so a change of `options` needs another reset() before the next draw.
    bool direct() const { return options.plainCairo || options.cairoLargeFills; }

    void reset() {
        if (direct()) {
            cairo = std::make_unique<cairo::CairoShared>();
            cairo->cairoLargeFills = options.cairoLargeFills;
            cairo->plainCairo = options.plainCairo;
            return;
        }
        list = std::make_unique<ListShared>();
        if (options.threads == 1) {
            static ThreadPool alone(1);
            list->pool = &alone;
        } else {
            list->pool = &ThreadPool::shared();
        }
        // A negative count becomes 0, the automatic choice: -3 gives 0, while 4 stays 4.
        list->threads = std::max(0, options.threads);
        list->maxThreads = list->pool->participants();
        list->cull = options.frontToBack;
        list->bandRows = options.bandRows;
    }

    // Draws through `walk(canvas, cache)` on a canvas cleared to the background.
    template <class Walk>
    void drawWith(Image& target, engine::Color background, Walk&& walk) {
        cache.beginDraw();
        layers.beginDraw();
        if (direct()) {
            cairo::CairoCanvas canvas(target, *cairo);
            canvas.clear(background);
            // Plain Cairo walks without a cache, so cacheAsBitmap clips draw live. Neither Cairo
            // mode keeps layers of fading clips.
            walk(canvas, options.plainCairo ? nullptr : &cache, nullptr);
        } else {
            ListCanvas canvas(target, *list);
            canvas.clear(background);
            walk(canvas, &cache, &layers);
            canvas.finish();
            list->endFrame();
        }
        layers.endDraw();
        cache.endDraw();
    }
};

Renderer::Renderer(Options options) : m_impl(std::make_unique<Impl>()) {
    m_impl->options = options;
    m_impl->reset();
}
// Defined here because destroying the unique_ptr needs Impl to be a complete type.
Renderer::~Renderer() = default;

void Renderer::draw(const engine::Clip& root, const engine::Matrix& view, Image& target, engine::Color background) {
    if (target.width() == 0 || target.height() == 0) return;
    const engine::Matrix toDevice = root.parent() ? view * root.parent()->stageMatrix() : view;
    m_impl->drawWith(target, background,
                     [&](Canvas& canvas, BitmapCache* cache, BitmapCache* layers) { SceneWalker(canvas, cache, layers).draw(root, toDevice); });
}

void Renderer::drawFitted(const engine::Clip& clip, Image& target, engine::Color background) {
    if (target.width() == 0 || target.height() == 0) return;
    m_impl->drawWith(target, background, [&](Canvas& canvas, BitmapCache* cache, BitmapCache* layers) {
        SceneWalker walker(canvas, cache, layers);
        // Measured without the clip's own transform, as the draw below also leaves it out; if the
        // two differed, the fit would be for another placement.
        const engine::Rect box = walker.visibleBounds(clip, {}, false);
        if (box.empty()) return;
        const double w = target.width(), h = target.height();
        // A 200x100 target gives margin 5 and room 190x90, so a 50x30 box gets scale min(3.8, 3) =
        // 3.
        const double margin = std::max(1.0, std::round(std::min(w, h) * 0.05));
        const double roomW = std::max(1.0, w - 2 * margin), roomH = std::max(1.0, h - 2 * margin);
        // A box without width or height (a lone line) fits by its other side.
        double scale = 1;
        if (box.width() > 0 && box.height() > 0)
            scale = std::min(roomW / box.width(), roomH / box.height());
        else if (box.width() > 0)
            scale = roomW / box.width();
        else if (box.height() > 0)
            scale = roomH / box.height();
        const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        // Moves the box's centre onto the target's. With that box at 0..50 by 0..30 the offsets
        // are 25 and 5, so it fills x 25..175 and y 5..95.
        const engine::Matrix fit{scale, 0, 0, scale, w / 2 - cx * scale, h / 2 - cy * scale};
        walker.draw(clip, fit, false);
    });
}

CacheStats Renderer::cacheStats() const { return m_impl->cache.stats(); }

void Renderer::clearCache() {
    // Signatures hash the addresses of definitions, which another scene could reuse, so kept
    // pictures must go when the scene does.
    m_impl->cache.clear();
    m_impl->layers.clear();
    m_impl->reset();
}

}  // namespace render
