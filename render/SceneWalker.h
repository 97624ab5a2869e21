#pragma once
// Draws a clip tree on a Canvas: visible clips only, transforms down the chain,
// alpha multiplied down the tree, a clip fading over several overlapping things
// drawn as one layer, and clips marked cacheAsBitmap drawn from kept pictures.

#include "engine/Geometry.h"
#include "render/BitmapCache.h"
#include "render/Canvas.h"

namespace engine {
class Clip;
}

namespace render {

class SceneWalker {
public:
    // Without a cache, cacheAsBitmap clips are drawn live. With `layers`, the
    // layer of a fading clip is kept too, and drawn again while neither its
    // subtree nor its place on the device changes (only its alpha may).
    SceneWalker(Canvas& canvas, BitmapCache* cache, BitmapCache* layers = nullptr) : m_canvas(canvas), m_cache(cache), m_layers(layers) {}

    // Draws `clip` and its subtree. `toDevice` maps the parent's space to device
    // pixels; with `ownTransform` false the clip's own matrix is left out.
    void draw(const engine::Clip& clip, const engine::Matrix& toDevice, bool ownTransform = true);

    // The device box of what drawing the clip would cover (visible parts only),
    // with the same meaning of the arguments; empty when nothing would be drawn.
    engine::Rect visibleBounds(const engine::Clip& clip, const engine::Matrix& toDevice, bool ownTransform = true);

private:
    void drawClip(const engine::Clip& clip, const engine::Matrix& m, double alpha);
    void drawContent(const engine::Clip& clip, const engine::Matrix& m, double alpha);
    bool drawCached(const engine::Clip& clip, const engine::Matrix& m, double alpha);
    bool drawKeptLayer(const engine::Clip& clip, const engine::Matrix& m, double alpha);
    void addBounds(const engine::Clip& clip, const engine::Matrix& m, engine::Rect& out);
    bool onTarget(const engine::Rect& deviceBox) const;

    Canvas& m_canvas;
    BitmapCache* m_cache;
    BitmapCache* m_layers;
};

}  // namespace render
