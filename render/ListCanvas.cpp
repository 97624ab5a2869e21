/*
 * Turns drawing calls into entries of a DrawList and paints them in one go in finish(). What the
 * list doesn't take directly is drawn by Cairo onto a small picture, which is then recorded in its
 * place: viaCairo() does this for gradients, gradient strokes and bitmaps between pixels,
 * drawText() for text, whose pictures are kept from frame to frame. m_layers is the stack of open
 * groups, and drawing goes to the innermost one. ListShared carries caches, scratch memory and the
 * measured work from one canvas to the next; its endFrame() belongs after the painting.
 */
#include "render/ListCanvas.h"

#include "render/Pixels.h"
#include "render/ThreadPool.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace render {

namespace {

using pixels::cairoByte;

// A solid colour as Cairo would hand it to its backend, premultiplied.
std::uint32_t solidColor(const engine::Color& c, double alpha) {
    const double a = std::clamp(c.a * alpha, 0.0, 1.0);
    // Written as a negation so that a NaN alpha counts as transparent too.
    if (!(a > 0)) return 0;
    const auto channel = [a](double v) { return cairoByte(std::clamp(v, 0.0, 1.0) * a); };
    return cairoByte(a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

unsigned alphaByte(double alpha) { return alpha >= 1 ? 255 : cairoByte(alpha); }

// The limit keeps the later cast to int in range; NaN fails the first test and infinity the
// second.
bool whole(double v) { return v == std::floor(v) && std::abs(v) < 1e9; }

// Appends the exact bits, so values that differ in the last place get different keys. The bytes
// may include zeros, hence the explicit length.
void addBits(std::string& key, double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    key.append(reinterpret_cast<const char*>(&bits), sizeof bits);
}

}  // namespace

// ---- TextPictures -------------------------------------------------------------

TextPictures::Entry* TextPictures::find(const std::string& key) {
    // A hit also marks the entry as used in this frame, which is what keeps it alive in
    // endFrame().
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    it->second.lastUsed = m_frame;
    return &it->second;
}

TextPictures::Entry& TextPictures::store(const std::string& key) {
    Entry& e = m_entries[key];
    e = Entry{};
    e.lastUsed = m_frame;
    return e;
}

void TextPictures::endFrame() {
    // An entry last used in frame 10 survives the ends of frames 10 to 13 and goes at the end of
    // frame 14. Above kMaxEntries everything goes, even pictures used in this very frame.
    if (m_entries.size() > kMaxEntries)
        m_entries.clear();
    else
        std::erase_if(m_entries, [this](const auto& kv) { return kv.second.lastUsed + kKeepFrames <= m_frame; });
    ++m_frame;
}

// ---- ListShared -----------------------------------------------------------------

ListShared::ListShared() { cairo.plainCairo = true; }

int ListShared::threadsNow() const {
    if (threads > 0) return threads;
    // With 20 ms of work and 8 ms a frame this gives ceil(2.5) = 3 threads, if maxThreads allows.
    // Before anything is measured workMs is 0 and the result is 1. The inner max keeps the clamp's
    // bounds in order when maxThreads is below 1.
    return std::clamp(static_cast<int>(std::ceil(workMs / kFrameMs)), 1, std::max(1, maxThreads));
}

void ListShared::endFrame() {
    strokes.endFrame();
    text.endFrame();
    gradients.trim();
}

// ---- ListCanvas -----------------------------------------------------------------

ListCanvas::ListCanvas(Image& target, ListShared& shared, bool ownList)
    : m_target(target),
      m_shared(shared),
      m_own(ownList ? std::make_unique<DrawList>() : nullptr),
      m_list(ownList ? *m_own : shared.frame) {
    // Wipes whatever the list held, so two canvases can't record into the shared frame list at the
    // same time.
    m_list.clear(target.width(), target.height());
}

ListCanvas::~ListCanvas() { finish(); }

void ListCanvas::finish() {
    if (m_finished) return;
    m_finished = true;
    ThreadPool& pool = *m_shared.pool;
    if (m_shared.scratch.size() < static_cast<std::size_t>(pool.participants()))
        m_shared.scratch.resize(static_cast<std::size_t>(pool.participants()));
    // Reset here so that the sum below covers this paint alone.
    for (PaintScratch& s : m_shared.scratch) s.busyMs = 0;
    const int threads = m_shared.threadsNow();
    m_list.prepare(pool, threads, m_shared.scratch);
    m_list.paint(m_target, m_background, {m_shared.cull, m_shared.bandRows}, pool, threads, m_shared.scratch);
    // The frame's own work (a picture of the bitmap cache is part of its frame).
    if (m_own) return;
    double work = 0;
    for (const PaintScratch& s : m_shared.scratch) work += s.busyMs;
    // The first measurement is taken as it is, later ones move the average by 30%: 10 ms before
    // and 20 ms now give 13 ms.
    m_shared.workMs = m_shared.workMs == 0 ? work : 0.7 * m_shared.workMs + 0.3 * work;
}

void ListCanvas::restore() {
    // Only the transform is saved and restored, not the open groups; a restore() too many does
    // nothing.
    if (m_saved.empty()) return;
    m_matrix = m_saved.back();
    m_saved.pop_back();
}

void ListCanvas::concat(const engine::Matrix& m) {
    if (m.invertible()) m_matrix = m_matrix * m;
}

void ListCanvas::setTransform(const engine::Matrix& m) {
    if (m.invertible()) m_matrix = m;
}

void ListCanvas::clear(engine::Color color) {
    // What Cairo paints with this colour.
    m_background = solidColor({color.r, color.g, color.b, 1}, std::clamp(color.a, 0.0, 1.0));
    m_list.clear(m_target.width(), m_target.height());
    // Back to the base layer: groups still open are forgotten, and their endGroup() calls then
    // find nothing to close.
    m_layers.assign(1, 0);
}

void ListCanvas::fillPath(const std::shared_ptr<const engine::Path>& path, const engine::Paint& paint, engine::FillRule rule, double alpha) {
    using Kind = engine::Paint::Kind;
    if (!path || !(alpha > 0) || paint.kind == Kind::None) return;
    if (paint.kind == Kind::Solid) {
        const std::uint32_t c = solidColor(paint.color, alpha);
        if (c != 0) m_list.addFill(layer(), *path, m_matrix, rule, c);
        return;
    }
    if (paint.stops.empty()) return;
    const GradientShader shader(paint, m_matrix, m_shared.gradients.get(paint.stops), alpha);
    if (shader.usable()) {
        m_list.addGradient(layer(), *path, m_matrix, rule, shader);
        return;
    }
    // A curve stays within the hull of its control points, so their box covers the whole fill.
    viaCairo(m_matrix.apply(path->controlBounds()), [&](cairo::CairoCanvas& c) { c.fillPath(path, paint, rule, alpha); });
}

void ListCanvas::strokePath(const std::shared_ptr<const engine::Path>& path, const engine::Stroke& stroke, double alpha) {
    if (!path || !(stroke.width > 0) || !(alpha > 0) || stroke.paint.none()) return;
    const engine::Matrix& m = m_matrix;
    if (stroke.paint.kind == engine::Paint::Kind::Solid) {
        const std::uint32_t c = solidColor(stroke.paint.color, alpha);
        if (c == 0) return;
        StrokeEntry& e = m_shared.strokes.find(path, m, stroke.width, stroke.cap, stroke.join);
        m_list.addStroke(layer(), e, {m.tx, m.ty}, c);
        return;
    }
    // The farthest a stroke reaches from its path: a miter tip lies up to kMiterLimit half widths
    // away, the corner of a square cap sqrt(2). The bounds are inflated before the matrix is
    // applied, so the reach scales with it.
    const double reach = stroke.width / 2 * std::max(kMiterLimit, std::sqrt(2.0));
    viaCairo(m.apply(path->controlBounds().inflated(reach)), [&](cairo::CairoCanvas& c) { c.strokePath(path, stroke, alpha); });
}

void ListCanvas::drawText(std::string_view text, const engine::Rect& box, const engine::TextStyle& style, double alpha) {
    if (text.empty() || !(alpha > 0)) return;
    // The same text at the same place, size and fade draws the same picture.
    std::string key(text);
    // The zero bytes keep text "ab" with font "c" apart from text "a" with font "bc". The numbers
    // further down have a fixed length and need no separator.
    key.push_back('\0');
    key.append(style.font).push_back('\0');
    key.push_back(style.bold ? 'b' : 'r');
    key.push_back(static_cast<char>('0' + static_cast<int>(style.align)));
    for (double v : {style.size, style.color.r, style.color.g, style.color.b, style.color.a, box.x0, box.y0, box.x1, box.y1, alpha, m_matrix.a,
                     m_matrix.b, m_matrix.c, m_matrix.d, m_matrix.tx, m_matrix.ty})
        addBits(key, v);
    TextPictures::Entry* e = m_shared.text.find(key);
    if (!e) {
        // Stored before it is known whether anything shows: an entry without a picture remembers
        // that too, and spares the measuring next time.
        e = &m_shared.text.store(key);
        const engine::Rect ink = m_shared.cairo.text.inkBox(text, box, style);
        const IntBox b = ink.empty() ? IntBox{} : pixelBox(m_matrix.apply(ink).inflated(2)).meet({0, 0, width(), height()});
        if (!b.empty()) {
            e->picture = std::make_unique<Image>(b.x1 - b.x0, b.y1 - b.y0);
            e->x = b.x0;
            e->y = b.y0;
            Image& p = *e->picture;
            cairo_surface_t* s = cairo_image_surface_create_for_data(p.data(), CAIRO_FORMAT_ARGB32, p.width(), p.height(), p.stride());
            // Lets the drawing below use canvas coordinates: device pixel (x0, y0) lands on the
            // picture's pixel (0, 0).
            cairo_surface_set_device_offset(s, -b.x0, -b.y0);
            cairo_t* cr = cairo_create(s);
            const cairo_matrix_t cm{m_matrix.a, m_matrix.b, m_matrix.c, m_matrix.d, m_matrix.tx, m_matrix.ty};
            cairo_set_matrix(cr, &cm);
            m_shared.cairo.text.draw(cr, text, box, style, alpha);
            cairo_destroy(cr);
            cairo_surface_flush(s);
            cairo_surface_destroy(s);
        }
    }
    // The fade is already in the picture, so it is laid down at full strength.
    if (e->picture) m_list.addPicture(layer(), *e->picture, e->x, e->y, 255);
}

engine::Rect ListCanvas::textInkBox(std::string_view text, const engine::Rect& box, const engine::TextStyle& style) {
    return m_shared.cairo.text.inkBox(text, box, style);
}

void ListCanvas::beginGroup(const engine::Rect& deviceBounds) {
    const IntBox b = pixelBox(deviceBounds).meet(m_list.layerBox(layer()));
    // A layer is pushed even when nothing of it can show, so that each endGroup() still closes its
    // own beginGroup().
    m_layers.push_back(m_list.addLayer(b.empty() ? IntBox{} : b));
}

void ListCanvas::endGroup(double alpha) {
    if (m_layers.size() < 2) return;
    const int group = m_layers.back();
    // Popped first, so that layer() below names the enclosing group, the one that receives this
    // one.
    m_layers.pop_back();
    if (alpha > 0 && !m_list.layerBox(group).empty()) m_list.addGroup(layer(), group, alphaByte(alpha));
}

std::unique_ptr<Bitmap> ListCanvas::makeBitmap(int width, int height) { return std::make_unique<ImageBitmap>(width, height); }

std::unique_ptr<Canvas> ListCanvas::canvasOn(Bitmap& bitmap) {
    // The bitmap gets a list of its own, since clearing the shared one would lose the frame being
    // recorded. It must be an ImageBitmap, as the cast doesn't check, and must outlive the canvas.
    return std::make_unique<ListCanvas>(static_cast<ImageBitmap&>(bitmap).image, m_shared, true);
}

void ListCanvas::drawBitmap(const Bitmap& bitmap, engine::Point deviceTopLeft, double alpha) {
    if (!(alpha > 0)) return;
    const Image& image = static_cast<const ImageBitmap&>(bitmap).image;
    if (whole(deviceTopLeft.x) && whole(deviceTopLeft.y)) {
        m_list.addPicture(layer(), image, static_cast<int>(deviceTopLeft.x), static_cast<int>(deviceTopLeft.y), alphaByte(alpha));
        return;
    }
    // Between pixels the picture is resampled, as Cairo does it.
    const engine::Rect box{deviceTopLeft.x, deviceTopLeft.y, deviceTopLeft.x + image.width(), deviceTopLeft.y + image.height()};
    viaCairo(box, [&](cairo::CairoCanvas& c) {
        cairo_t* cr = c.context();
        cairo_surface_t* s = cairo_image_surface_create_for_data(const_cast<unsigned char*>(image.data()), CAIRO_FORMAT_ARGB32,
                                                                image.width(), image.height(), image.stride());
        // The position is already in device pixels, so the transform set by viaCairo() must not
        // apply again. The surface's device offset is separate and stays in force.
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, s, deviceTopLeft.x, deviceTopLeft.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        if (alpha >= 1)
            cairo_paint(cr);
        else
            cairo_paint_with_alpha(cr, alpha);
        // Gives up this reference only; the context holds its own while the surface is its source.
        cairo_surface_destroy(s);
    });
}

void ListCanvas::viaCairo(const engine::Rect& deviceBox, const std::function<void(cairo::CairoCanvas&)>& draw) {
    const IntBox b = pixelBox(deviceBox.inflated(2)).meet(m_list.layerBox(layer()));
    if (b.empty()) return;
    Image& p = m_list.newPicture(b.x1 - b.x0, b.y1 - b.y0);
    cairo_surface_t* s = cairo_image_surface_create_for_data(p.data(), CAIRO_FORMAT_ARGB32, p.width(), p.height(), p.stride());
    cairo_surface_set_device_offset(s, -b.x0, -b.y0);
    {
        // The block ends the Cairo canvas before its surface is destroyed and the picture is
        // recorded.
        cairo::CairoCanvas c(s, m_shared.cairo);
        c.setTransform(m_matrix);
        draw(c);
    }
    cairo_surface_destroy(s);
    m_list.addPicture(layer(), p, b.x0, b.y0, 255);
}

}  // namespace render
