/*
 * Turns drawing calls into pixels along two routes. Fills and strokes may first try to flatten the
 * path to device pixels and blend it into the layer's memory; when such a try returns false, the
 * same shape is handed to Cairo as a path and a source. Both routes read the context's transform,
 * so a helper that changes it has to put it back. Canvases made by canvasOn share one CairoShared
 * with its scratch outlines and rasterizer, so two of them must not draw at the same time.
 */
#include "render/cairo/CairoCanvas.h"

#include "render/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace render::cairo {

namespace {

// Cairo's fields run xx, yx, xy, yy: b is what x adds to y, and c what y adds to x.
cairo_matrix_t toCairo(const engine::Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

bool whole(double v) { return v == std::floor(v); }

// With Cairo's large fills on, shapes up to this many box pixels are filled by
// our rasterizer and larger ones by Cairo.
constexpr double kFastFillArea = 128 * 128;

// The 2 allows for the pixels a box touches at its edges: 126 by 126 counts as 128 * 128 and is
// small, 127 by 126 is not. An empty box isn't small either.
bool small(const engine::Rect& deviceBox) {
    return !deviceBox.empty() && (deviceBox.width() + 2) * (deviceBox.height() + 2) <= kFastFillArea;
}

}  // namespace

CairoBitmap::CairoBitmap(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), m_width(width), m_height(height) {
    // Cairo reports failure through the surface's status and not a null pointer. The destructor
    // doesn't run when a constructor throws, so the surface is released here.
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(m_surface);
        throw std::runtime_error("render: can't make a " + std::to_string(width) + "x" + std::to_string(height) + " bitmap");
    }
}

CairoBitmap::~CairoBitmap() { cairo_surface_destroy(m_surface); }

CairoCanvas::CairoCanvas(Image& target, CairoShared& shared)
    : m_surface(cairo_image_surface_create_for_data(target.data(), CAIRO_FORMAT_ARGB32, target.width(), target.height(),
                                                    target.stride())),
      m_shared(shared),
      m_width(target.width()),
      m_height(target.height()) {
    init();
}

CairoCanvas::CairoCanvas(cairo_surface_t* surface, CairoShared& shared)
    : m_surface(cairo_surface_reference(surface)),
      m_shared(shared),
      m_width(cairo_image_surface_get_width(surface)),
      m_height(cairo_image_surface_get_height(surface)) {
    init();
}

void CairoCanvas::init() {
    m_cr = cairo_create(m_surface);
    cairo_set_miter_limit(m_cr, kMiterLimit);
}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(m_cr);
    // The flush finishes pending drawing, so the pixels are complete in the target's memory once
    // the canvas is gone.
    cairo_surface_flush(m_surface);
    cairo_surface_destroy(m_surface);
}

void CairoCanvas::concat(const engine::Matrix& m) {
    if (!m.invertible()) return;  // a singular matrix would put the context in an error state for good
    const cairo_matrix_t cm = toCairo(m);
    cairo_transform(m_cr, &cm);
}

void CairoCanvas::setTransform(const engine::Matrix& m) {
    if (!m.invertible()) return;
    const cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(m_cr, &cm);
}

engine::Matrix CairoCanvas::transform() const {
    cairo_matrix_t m;
    cairo_get_matrix(m_cr, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void CairoCanvas::clear(engine::Color color) {
    cairo_save(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(m_cr, color.r, color.g, color.b, color.a);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
}

void CairoCanvas::appendPath(const engine::Path& path) {
    cairo_new_path(m_cr);
    // Cairo has no quadratic curves, so the current point is tracked here to convert them; after a
    // close it is back at the subpath's start.
    engine::Point current{}, start{};
    for (const auto& cmd : path.commands()) {
        switch (cmd.verb) {
            case engine::Path::Verb::Move:
                cairo_move_to(m_cr, cmd.p[0].x, cmd.p[0].y);
                current = start = cmd.p[0];
                break;
            case engine::Path::Verb::Line:
                cairo_line_to(m_cr, cmd.p[0].x, cmd.p[0].y);
                current = cmd.p[0];
                break;
            case engine::Path::Verb::Quad: {
                // The same curve as a cubic: controls two thirds of the way to the quad's control.
                const engine::Point c = cmd.p[0], e = cmd.p[1];
                // From (0, 0) with control (3, 3) to (6, 0), the cubic's controls are (2, 2) and
                // (4, 2).
                cairo_curve_to(m_cr, current.x + 2.0 / 3 * (c.x - current.x), current.y + 2.0 / 3 * (c.y - current.y),
                               e.x + 2.0 / 3 * (c.x - e.x), e.y + 2.0 / 3 * (c.y - e.y), e.x, e.y);
                current = e;
                break;
            }
            case engine::Path::Verb::Cubic:
                cairo_curve_to(m_cr, cmd.p[0].x, cmd.p[0].y, cmd.p[1].x, cmd.p[1].y, cmd.p[2].x, cmd.p[2].y);
                current = cmd.p[2];
                break;
            case engine::Path::Verb::Close:
                cairo_close_path(m_cr);
                current = start;
                break;
        }
    }
}

bool CairoCanvas::setSource(const engine::Paint& paint, double alpha) {
    using Kind = engine::Paint::Kind;
    // Written so that a NaN alpha draws nothing too.
    if (!(alpha > 0)) return false;
    switch (paint.kind) {
        case Kind::None: return false;
        case Kind::Solid: {
            const double a = paint.color.a * alpha;
            if (!(a > 0)) return false;
            cairo_set_source_rgba(m_cr, paint.color.r, paint.color.g, paint.color.b, a);
            return true;
        }
        case Kind::Linear:
        case Kind::Radial: {
            if (paint.stops.empty()) return false;
            cairo_pattern_t* p = paint.kind == Kind::Linear
                                     ? cairo_pattern_create_linear(paint.p0.x, paint.p0.y, paint.p1.x, paint.p1.y)
                                     : cairo_pattern_create_radial(paint.p0.x, paint.p0.y, paint.r0, paint.p1.x, paint.p1.y, paint.r1);
            for (const auto& s : paint.stops)
                cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.color.a * alpha);
            cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
            cairo_set_source(m_cr, p);
            cairo_pattern_destroy(p);
            return true;
        }
    }
    return false;
}

void CairoCanvas::fillPath(const std::shared_ptr<const engine::Path>& shared, const engine::Paint& paint, engine::FillRule rule, double alpha) {
    if (!shared) return;
    const engine::Path& path = *shared;
    const bool gradient = paint.kind == engine::Paint::Kind::Linear || paint.kind == engine::Paint::Kind::Radial;
    if (!m_shared.plainCairo) {
        // True from a fast route means the shape is dealt with, even if nothing had to be painted;
        // only false goes on to Cairo.
        if (paint.kind == engine::Paint::Kind::Solid && fastFill(path, rule, paint.color, alpha)) return;
        if (gradient && shadedFill(path, paint, rule, alpha)) return;
    }
    if (!setSource(paint, alpha)) return;
    appendPath(path);
    cairo_set_fill_rule(m_cr, rule == engine::FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill(m_cr);
}

void CairoCanvas::strokePath(const std::shared_ptr<const engine::Path>& shared, const engine::Stroke& stroke, double alpha) {
    if (!shared) return;
    const engine::Path& path = *shared;
    if (!(stroke.width > 0)) return;
    if (!m_shared.plainCairo && stroke.paint.kind == engine::Paint::Kind::Solid && fastStroke(path, stroke, alpha)) return;
    if (!setSource(stroke.paint, alpha)) return;
    appendPath(path);
    cairo_set_line_width(m_cr, stroke.width);
    using Cap = engine::Stroke::Cap;
    using Join = engine::Stroke::Join;
    cairo_set_line_cap(m_cr, stroke.cap == Cap::Butt ? CAIRO_LINE_CAP_BUTT : stroke.cap == Cap::Square ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, stroke.join == Join::Miter ? CAIRO_LINE_JOIN_MITER : stroke.join == Join::Bevel ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(m_cr);
}

bool CairoCanvas::fastFill(const engine::Path& path, engine::FillRule rule, engine::Color color, double alpha) {
    const engine::Matrix m = transform();
    if (m_shared.cairoLargeFills && !small(m.apply(path.bounds()))) return false;
    Outline& o = m_shared.path;
    o.clear();
    flattenPath(path, m, o);
    return blend(o, rule, color, alpha);
}

bool CairoCanvas::fastStroke(const engine::Path& path, const engine::Stroke& stroke, double alpha) {
    const engine::Matrix m = transform();
    // Only where the pen stays round: a uniform scale with rotation (or a mirror).
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    // A quarter turn at scale 2 (a = 0, b = 2, c = -2, d = 0) has equal axis lengths and a zero
    // dot product, so it passes, and a width of 3 gives h = 3. A stretch of 2 by 1 fails and goes
    // to Cairo.
    if (!(sx > 0) || std::abs(sx - sy) > 1e-6 * sx || std::abs(m.a * m.c + m.b * m.d) > 1e-6 * sx * sy) return false;
    const double h = stroke.width / 2 * sx;
    // A miter's tip can lie up to h * kMiterLimit from its corner, so the path's box grows by that
    // before it is measured.
    if (m_shared.cairoLargeFills && !small(m.apply(path.bounds()).inflated(h * kMiterLimit))) return false;
    Outline& o = m_shared.path;
    o.clear();
    flattenPath(path, m, o);
    Outline& patches = m_shared.patches;
    patches.clear();
    strokeOutline(o, h, stroke.cap, stroke.join, kMiterLimit, patches);
    // Nonzero, so that overlapping patches join up; even-odd would punch holes where two lie on
    // each other.
    return blend(patches, engine::FillRule::NonZero, stroke.paint.color, alpha);
}

bool CairoCanvas::layerPixels(PixelTarget& target, engine::Point& offset) {
    cairo_surface_t* layer = cairo_get_group_target(m_cr);
    if (cairo_surface_get_type(layer) != CAIRO_SURFACE_TYPE_IMAGE || cairo_image_surface_get_format(layer) != CAIRO_FORMAT_ARGB32)
        return false;
    // Clipping happens only where a group begins, and its layer is exactly the
    // clip's box, so the layer's bounds are the clip.
    cairo_surface_flush(layer);
    target = {cairo_image_surface_get_data(layer), cairo_image_surface_get_width(layer), cairo_image_surface_get_height(layer),
              cairo_image_surface_get_stride(layer)};
    // Cairo adds the offset to device coordinates: a layer that starts at device pixel (100, 50)
    // has (-100, -50), which puts that pixel at (0, 0) in its memory.
    cairo_surface_get_device_offset(layer, &offset.x, &offset.y);
    return true;
}

bool CairoCanvas::blend(const Outline& outline, engine::FillRule rule, engine::Color color, double alpha) {
    PixelTarget t;
    engine::Point offset;
    if (!layerPixels(t, offset)) return false;
    const double a = std::clamp(color.a * alpha, 0.0, 1.0);
    // Nothing to paint still counts as done, or the caller would send the same shape to Cairo.
    if (!(a > 0) || outline.contours.empty()) return true;
    // ARGB32 pixels hold color already multiplied by alpha: red 1 with color alpha 0.5 and alpha
    // 0.5 gives a = 0.25 and the values 0.25, 0, 0, 0.25.
    const double premultiplied[4] = {std::clamp(color.r, 0.0, 1.0) * a, std::clamp(color.g, 0.0, 1.0) * a, std::clamp(color.b, 0.0, 1.0) * a, a};
    m_shared.rasterizer.fill(outline, rule, t, offset, premultiplied);
    // Cairo has to be told of pixels changed behind its back, or it may go on with what it knew of
    // the surface.
    cairo_surface_mark_dirty(cairo_get_group_target(m_cr));
    return true;
}

bool CairoCanvas::shadedFill(const engine::Path& path, const engine::Paint& paint, engine::FillRule rule, double alpha) {
    if (m_shared.cairoLargeFills) return false;
    if (!(alpha > 0) || paint.stops.empty()) return true;
    const engine::Matrix m = transform();
    const GradientShader shader(paint, m, m_shared.gradients.get(paint.stops), alpha);
    // Decided before a pixel is touched, so that Cairo starts from an unchanged layer when it
    // takes over.
    if (!shader.usable()) return false;
    PixelTarget t;
    engine::Point offset;
    if (!layerPixels(t, offset)) return false;
    Outline& o = m_shared.path;
    o.clear();
    flattenPath(path, m, o);
    if (o.contours.empty()) return true;
    // The last argument is the device position of the layer's pixel (0, 0): an offset of (-100,
    // -50) becomes (100, 50).
    m_shared.rasterizer.fill(o, rule, t, offset, shader, {-offset.x, -offset.y});
    cairo_surface_mark_dirty(cairo_get_group_target(m_cr));
    return true;
}

void CairoCanvas::drawText(std::string_view text, const engine::Rect& box, const engine::TextStyle& style, double alpha) {
    m_shared.text.draw(m_cr, text, box, style, alpha);
}

engine::Rect CairoCanvas::textInkBox(std::string_view text, const engine::Rect& box, const engine::TextStyle& style) {
    return m_shared.text.inkBox(text, box, style);
}

void CairoCanvas::beginGroup(const engine::Rect& deviceBounds) {
    // Clipping first makes the layer only as large as the group.
    cairo_save(m_cr);
    cairo_matrix_t m;
    cairo_get_matrix(m_cr, &m);
    cairo_identity_matrix(m_cr);
    cairo_new_path(m_cr);
    // Rounded outward to whole pixels: 10.3 to 20.2 becomes 10 to 21. layerPixels depends on this,
    // as an edge inside a pixel would need a clip that the layer's bounds can't express.
    const double x0 = std::floor(deviceBounds.x0), y0 = std::floor(deviceBounds.y0);
    cairo_rectangle(m_cr, x0, y0, std::ceil(deviceBounds.x1) - x0, std::ceil(deviceBounds.y1) - y0);
    cairo_clip(m_cr);
    // The box was set in device pixels; the group's content is drawn through the caller's
    // transform again.
    cairo_set_matrix(m_cr, &m);
    // Takes a save of its own on top of the one above, so saves inside the group must be undone
    // before endGroup.
    cairo_push_group(m_cr);
}

void CairoCanvas::endGroup(double alpha) {
    // The layer becomes the source and is painted while the clip still stands; the restore then
    // drops clip and source and matches beginGroup's save.
    cairo_pop_group_to_source(m_cr);
    if (alpha >= 1)
        cairo_paint(m_cr);
    else
        cairo_paint_with_alpha(m_cr, alpha);
    cairo_restore(m_cr);
}

std::unique_ptr<Bitmap> CairoCanvas::makeBitmap(int width, int height) { return std::make_unique<CairoBitmap>(width, height); }

std::unique_ptr<Canvas> CairoCanvas::canvasOn(Bitmap& bitmap) {
    // The cast is unchecked: the bitmap must be a CairoBitmap, as makeBitmap returns.
    return std::make_unique<CairoCanvas>(static_cast<CairoBitmap&>(bitmap).surface(), m_shared);
}

void CairoCanvas::drawBitmap(const Bitmap& bitmap, engine::Point deviceTopLeft, double alpha) {
    if (!(alpha > 0)) return;
    cairo_surface_t* s = static_cast<const CairoBitmap&>(bitmap).surface();
    cairo_matrix_t m;
    cairo_get_matrix(m_cr, &m);
    cairo_identity_matrix(m_cr);
    cairo_set_source_surface(m_cr, s, deviceTopLeft.x, deviceTopLeft.y);
    // On whole pixels the picture lands exactly; between them it is resampled.
    cairo_pattern_set_filter(cairo_get_source(m_cr),
                             whole(deviceTopLeft.x) && whole(deviceTopLeft.y) ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    if (alpha >= 1)
        cairo_paint(m_cr);
    else
        cairo_paint_with_alpha(m_cr, alpha);
    // Only the matrix is put back; the source may stay, since each drawing call sets its own.
    cairo_set_matrix(m_cr, &m);
}

}  // namespace render::cairo
