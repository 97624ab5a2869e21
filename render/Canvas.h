#pragma once
// The drawing surface the scene walker draws on. Small on purpose: the walker
// needs nothing else, so another backend only has to provide this.
//
// Coordinates: every drawing call is in user units mapped to device pixels by
// the current transform. Bitmaps are placed in device pixels.

#include "engine/Geometry.h"
#include "engine/Path.h"
#include "engine/SceneDef.h"

#include <memory>
#include <string_view>

namespace render {

// A miter join longer than this many stroke widths is cut to a bevel, so its
// tip reaches at most this many half widths past the corner.
inline constexpr double kMiterLimit = 3;

// A picture kept by the backend, drawn later (the bitmap cache holds these).
class Bitmap {
public:
    virtual ~Bitmap() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Device size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // The transform (and group nesting) state stack.
    virtual void save() = 0;
    virtual void restore() = 0;
    // Applies `m` before the current transform (m maps into the current user space).
    virtual void concat(const engine::Matrix& m) = 0;
    // User units to device pixels. The matrix must be invertible.
    virtual void setTransform(const engine::Matrix& m) = 0;
    virtual engine::Matrix transform() const = 0;

    // Replaces every pixel with `color` (not blended).
    virtual void clear(engine::Color color) = 0;

    // `alpha` multiplies the paint's own alpha. The path is shared so that what
    // is kept of it between frames can hold on to it.
    virtual void fillPath(const std::shared_ptr<const engine::Path>& path, const engine::Paint& paint, engine::FillRule rule,
                          double alpha) = 0;
    virtual void strokePath(const std::shared_ptr<const engine::Path>& path, const engine::Stroke& stroke, double alpha) = 0;

    // One or more lines (newlines break them, nothing wraps), aligned within the
    // box's width, the first line's top on the box's top.
    virtual void drawText(std::string_view text, const engine::Rect& box, const engine::TextStyle& style, double alpha) = 0;
    // Where drawText would put ink, in user units; empty for blank text.
    virtual engine::Rect textInkBox(std::string_view text, const engine::Rect& box, const engine::TextStyle& style) = 0;

    // Everything drawn until endGroup lands on a transparent layer, which is then
    // composited over what was below with `alpha`. `deviceBounds` is a box (in
    // device pixels) that holds all of it; nothing outside it shows.
    virtual void beginGroup(const engine::Rect& deviceBounds) = 0;
    virtual void endGroup(double alpha) = 0;

    // A transparent bitmap of this backend, and a canvas drawing into it.
    virtual std::unique_ptr<Bitmap> makeBitmap(int width, int height) = 0;
    virtual std::unique_ptr<Canvas> canvasOn(Bitmap& bitmap) = 0;
    // Composites the bitmap with its top-left corner at the device point (which
    // may fall between pixels), ignoring the current transform.
    virtual void drawBitmap(const Bitmap& bitmap, engine::Point deviceTopLeft, double alpha) = 0;
};

}  // namespace render
