#pragma once
// Draws a clip tree into an Image. Keeps what is worth keeping between frames
// (laid-out text, stroke outlines, pictures of cacheAsBitmap clips), so use one
// renderer per window or tool. Drawing never changes the tree, and reads it
// from the calling thread only; the painting itself is spread over threads.

#include "engine/Geometry.h"
#include "engine/SceneDef.h"
#include "render/BitmapCache.h"
#include "render/Image.h"

#include <memory>

namespace engine {
class Clip;
}

namespace render {

class Renderer {
public:
    struct Options {
        // Gradients and large shapes go to Cairo instead of the coverage
        // rasterizer: slower; for checking the rasterizer's pictures against Cairo's.
        bool cairoLargeFills = false;
        // Every fill and stroke through Cairo, and no picture kept between draws:
        // the plain picture, and the baseline the renderer's speed is measured against.
        bool plainCairo = false;
        // Threads painting a frame: as many as it takes to paint one in a few
        // milliseconds, up to one per processor, with 0; else this many (1: the
        // calling thread alone).
        int threads = 0;
        // Painted front to back, skipping what nearer opaque shapes hide; false
        // paints every shape in order (the same picture but for rounding; for
        // checking the first against).
        bool frontToBack = true;
        // Rows of each band painted apart (0: the renderer's choice); any gives
        // the same picture, which is what it is for checking.
        int bandRows = 0;
    };

    Renderer() : Renderer(Options{}) {}
    explicit Renderer(Options options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears `target` to `background`, then draws the tree under `root` with `view`
    // mapping stage units to pixels. A root with a parent is drawn where it shows
    // on stage (its ancestors' transforms apply, not their alpha or visibility).
    void draw(const engine::Clip& root, const engine::Matrix& view, Image& target, engine::Color background = {0, 0, 0, 1});

    // Draws one clip's subtree alone (without its own transform), fitted and
    // centred into `target` with a margin. Its alpha and visibility still count.
    void drawFitted(const engine::Clip& clip, Image& target, engine::Color background);

    // Counters of the bitmap cache since construction, and the pictures kept now.
    CacheStats cacheStats() const;
    // Drops every kept picture, outline and text layout (say, after loading another scene).
    void clearCache();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace render
