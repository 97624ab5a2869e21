#include "render/Renderer.h"

#include "engine/Clip.h"
#include "render/SceneWalker.h"
#include "render/cairo/CairoCanvas.h"

#include <algorithm>
#include <cmath>

namespace render {

struct Renderer::Impl {
    std::unique_ptr<cairo::CairoShared> shared = std::make_unique<cairo::CairoShared>();
    BitmapCache cache;
    Options options;
};

Renderer::Renderer(Options options) : m_impl(std::make_unique<Impl>()) {
    m_impl->options = options;
    m_impl->shared->cairoLargeFills = options.cairoLargeFills;
}
Renderer::~Renderer() = default;

void Renderer::draw(const engine::Clip& root, const engine::Matrix& view, Image& target, engine::Color background) {
    if (target.width() == 0 || target.height() == 0) return;
    cairo::CairoCanvas canvas(target, *m_impl->shared);
    canvas.clear(background);
    const engine::Matrix toDevice = root.parent() ? view * root.parent()->stageMatrix() : view;
    m_impl->cache.beginDraw();
    SceneWalker(canvas, &m_impl->cache).draw(root, toDevice);
    m_impl->cache.endDraw();
}

void Renderer::drawFitted(const engine::Clip& clip, Image& target, engine::Color background) {
    if (target.width() == 0 || target.height() == 0) return;
    cairo::CairoCanvas canvas(target, *m_impl->shared);
    canvas.clear(background);
    m_impl->cache.beginDraw();
    SceneWalker walker(canvas, &m_impl->cache);
    const engine::Rect box = walker.visibleBounds(clip, {}, false);
    if (!box.empty()) {
        const double w = target.width(), h = target.height();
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
        const engine::Matrix fit{scale, 0, 0, scale, w / 2 - cx * scale, h / 2 - cy * scale};
        walker.draw(clip, fit, false);
    }
    m_impl->cache.endDraw();
}

CacheStats Renderer::cacheStats() const { return m_impl->cache.stats(); }

void Renderer::clearCache() {
    m_impl->cache.clear();
    m_impl->shared = std::make_unique<cairo::CairoShared>();
    m_impl->shared->cairoLargeFills = m_impl->options.cairoLargeFills;
}

}  // namespace render
