#pragma once
// The Canvas on Cairo's image surfaces, with text through Pango. Cairo draws
// text, layers, bitmaps and the odd cone-shaped gradient; solid and gradient
// fills and solid strokes go through our coverage rasterizer straight into the
// current layer's pixels: Cairo's cost per small shape would take the whole
// frame budget, and its gradients cost several times a solid fill per pixel.

#include "render/Canvas.h"
#include "render/Gradient.h"
#include "render/Outline.h"
#include "render/Rasterizer.h"
#include "render/cairo/CairoText.h"

#include <cairo.h>

namespace render {
class Image;
}

namespace render::cairo {

// What every canvas of one renderer shares: laid-out text and scratch space.
struct CairoShared {
    CairoText text;
    Rasterizer rasterizer;
    Outline path;
    Outline patches;
    GradientTables gradients;
    // Only small solid shapes through the rasterizer, the rest through Cairo.
    bool cairoLargeFills = false;
    // Every fill and stroke through Cairo.
    bool plainCairo = false;
};

// A Cairo image surface kept as a cached picture.
class CairoBitmap final : public Bitmap {
public:
    CairoBitmap(int width, int height);
    ~CairoBitmap() override;
    CairoBitmap(const CairoBitmap&) = delete;
    CairoBitmap& operator=(const CairoBitmap&) = delete;
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    cairo_surface_t* surface() const { return m_surface; }

private:
    cairo_surface_t* m_surface;
    int m_width;
    int m_height;
};

class CairoCanvas final : public Canvas {
public:
    // Draws into the image's pixels (which must outlive the canvas).
    CairoCanvas(Image& target, CairoShared& shared);
    // Draws into a Cairo image surface (one reference is taken).
    CairoCanvas(cairo_surface_t* surface, CairoShared& shared);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void save() override { cairo_save(m_cr); }
    void restore() override { cairo_restore(m_cr); }
    void concat(const engine::Matrix& m) override;
    void setTransform(const engine::Matrix& m) override;
    engine::Matrix transform() const override;
    void clear(engine::Color color) override;
    void fillPath(const std::shared_ptr<const engine::Path>& path, const engine::Paint& paint, engine::FillRule rule, double alpha) override;
    void strokePath(const std::shared_ptr<const engine::Path>& path, const engine::Stroke& stroke, double alpha) override;
    void drawText(std::string_view text, const engine::Rect& box, const engine::TextStyle& style, double alpha) override;
    engine::Rect textInkBox(std::string_view text, const engine::Rect& box, const engine::TextStyle& style) override;
    void beginGroup(const engine::Rect& deviceBounds) override;
    void endGroup(double alpha) override;
    std::unique_ptr<Bitmap> makeBitmap(int width, int height) override;
    std::unique_ptr<Canvas> canvasOn(Bitmap& bitmap) override;
    void drawBitmap(const Bitmap& bitmap, engine::Point deviceTopLeft, double alpha) override;

    cairo_t* context() const { return m_cr; }

private:
    void init();
    void appendPath(const engine::Path& path);
    // Sets the paint as the source; false when it draws nothing.
    bool setSource(const engine::Paint& paint, double alpha);
    // Solid shapes skip Cairo's rasterizer and blend straight into the current
    // layer. False when the shape must go through Cairo.
    bool fastFill(const engine::Path& path, engine::FillRule rule, engine::Color color, double alpha);
    bool fastStroke(const engine::Path& path, const engine::Stroke& stroke, double alpha);
    // Gradient fills go through the rasterizer at any size: Cairo's gradients
    // cost several times a solid fill per pixel. False when left to Cairo.
    bool shadedFill(const engine::Path& path, const engine::Paint& paint, engine::FillRule rule, double alpha);
    bool blend(const Outline& outline, engine::FillRule rule, engine::Color color, double alpha);
    // The current layer's pixels and device offset; false when it isn't ARGB32 in memory.
    bool layerPixels(PixelTarget& target, engine::Point& offset);

    cairo_surface_t* m_surface;
    cairo_t* m_cr = nullptr;
    CairoShared& m_shared;
    int m_width;
    int m_height;
};

}  // namespace render::cairo
