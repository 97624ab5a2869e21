/*
 * Walks a clip tree and issues its fills, strokes, text and bitmaps to a Canvas, from back to
 * front. draw tests the starting clip and hands it to drawClip, which picks between a cached
 * picture, a faded layer and direct drawing. drawContent then paints the clip's own art and goes
 * through drawClip again for its children, with matrices and alphas multiplied down. The two
 * caches are optional and keyed by clip; a hash of the subtree and a matrix tell whether an entry
 * still holds. addBounds follows the same tree to size bitmaps and groups.
 */
#include "render/SceneWalker.h"

#include "engine/Clip.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <variant>

namespace render {

namespace {

using engine::Clip;
using engine::Matrix;
using engine::Rect;

// Antialiasing reaches about a pixel past the geometry; keep two.
constexpr double kDevicePad = 2;
// Cached pictures larger than this are not kept; such clips draw live.
constexpr int kMaxCacheSide = 8192;
// The area binds before the sides do: 8192x2048 just fits, 8192x4096 does not.
constexpr double kMaxCachePixels = 4096.0 * 4096.0;

// Whether drawing through `m` can show anything: finite and not collapsed to a line.
bool usable(const Matrix& m) {
    // The determinant can overflow though its terms are finite, hence its own test. A scale of
    // 1e-5 both ways gives 1e-10 and passes; 1e-7 gives 1e-14 and does not.
    const double det = m.determinant();
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
           std::isfinite(m.ty) && std::isfinite(det) && std::abs(det) > 1e-12;
}

bool sameLinear(const Matrix& p, const Matrix& q) {
    // The tolerance is absolute up to 1 and relative above it, so rounding in multiplied matrices
    // does not cost a redraw. Translation is left out on purpose: drawCached makes up for it by
    // moving the picture.
    const auto near = [](double u, double v) { return std::abs(u - v) <= 1e-9 * std::max({1.0, std::abs(u), std::abs(v)}); };
    return near(p.a, q.a) && near(p.b, q.b) && near(p.c, q.c) && near(p.d, q.d);
}

// How far a stroke's ink reaches from the outline.
double strokeReach(const engine::Stroke& s) {
    // Counted in half widths: a miter's tip reaches up to the miter limit, a square cap's corner
    // sqrt(2). A square-capped stroke of width 4 with no miter joins reaches 2 * 1.414 = 2.83.
    double k = 1;
    if (s.join == engine::Stroke::Join::Miter) k = std::max(k, kMiterLimit);
    if (s.cap == engine::Stroke::Cap::Square) k = std::max(k, std::sqrt(2.0));
    return std::abs(s.width) / 2 * k;
}

// Drawing, counting and measuring all ask this one test, so a stroke of width 0 is skipped alike
// in each.
bool hasStroke(const engine::ShapeArt& s) { return s.stroke && s.stroke->width > 0 && !s.stroke->paint.none(); }

Rect shapeBox(const engine::ShapeArt& s) {
    if (!s.path) return {};
    const Rect h = s.path->controlBounds();
    return hasStroke(s) ? h.inflated(strokeReach(*s.stroke)) : h;
}

// A quicker box for culling, from the bounds the loader made (the flattened
// outline and half the stroke width): what the flattening and the corners of
// strokes add is far inside the culling margin at any sensible scale.
Rect cullBox(const engine::ShapeArt& s) {
    // The bounds already hold half the width, so only the reach beyond it is added: 2.83 - 2 =
    // 0.83 for a square-capped stroke of width 4 without miters.
    const double extra = hasStroke(s) ? strokeReach(*s.stroke) - s.stroke->width / 2 : 0;
    return s.bounds.inflated(0.25 + extra);
}

Rect intersect(const Rect& p, const Rect& q) {
    if (p.empty() || q.empty()) return {};
    // Boxes that merely touch, such as 0..10 and 10..20, come out empty, so no layer is made
    // without width or height.
    const Rect r{std::max(p.x0, q.x0), std::max(p.y0, q.y0), std::min(p.x1, q.x1), std::min(p.y1, q.y1)};
    return r.empty() || r.width() <= 0 || r.height() <= 0 ? Rect{} : r;
}

// The name is compared first, so other clips skip the dynamic_cast; a null pointer passes through
// the cast as null.
const engine::TextField* asTextField(const Clip& c) { return dynamic_cast<const engine::TextField*>(c.classDef().name == engine::kTextFieldClass ? &c : nullptr); }

// Counts the separate things the subtree draws, stopping at `limit`.
int drawableCount(const Clip& clip, int limit) {
    int n = 0;
    const auto& art = clip.classDef().art;
    for (int i : clip.currentArt()) {
        const auto& item = art[static_cast<std::size_t>(i)].art;
        if (const auto* s = std::get_if<engine::ShapeArt>(&item)) {
            if (!s->path) continue;
            // Fill and stroke count apart because the stroke overlaps the fill: a fading shape
            // with both already needs a layer.
            n += (s->fill.none() ? 0 : 1) + (hasStroke(*s) ? 1 : 0);
        } else if (!std::get<engine::TextArt>(item).text.empty()) {
            ++n;
        }
        if (n >= limit) return n;
    }
    if (const auto* tf = asTextField(clip); tf && !tf->text().empty()) ++n;
    for (int i = 0; i < clip.numChildren() && n < limit; ++i) {
        const Clip& c = *clip.childAt(i);
        if (c.visible() && c.effectiveAlpha() > 0) n += drawableCount(c, limit - n);
    }
    return n;
}

// A hash of everything in the subtree that changes its picture, except the
// clip's own transform and alpha (applied when the picture is drawn).
struct Signature {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;

    void add(std::uint64_t v) {
        // The running hash goes into each step, so the same values in another order give another
        // result.
        std::uint64_t z = h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        h = z ^ (z >> 31);
    }
    // Hashes the bit pattern, so 0.0 and -0.0 differ, which costs at most a needless redraw. With
    // this overload present, integers and bools must be cast to 64 bits, or the call is ambiguous.
    void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }

    void content(const Clip& clip) {
        add(&clip.classDef());
        add(static_cast<std::uint64_t>(clip.currentFrame()));
        if (const auto* tf = asTextField(clip)) {
            add(&tf->def());
            add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(tf->text())));
        }
        // The count keeps trees apart that list the same clips nested differently.
        add(static_cast<std::uint64_t>(clip.numChildren()));
        for (int i = 0; i < clip.numChildren(); ++i) {
            const Clip& c = *clip.childAt(i);
            // Visibility is hashed before a hidden child is skipped: showing or hiding it changes
            // the signature, while changes inside it do not.
            add(static_cast<std::uint64_t>(c.visible()));
            if (!c.visible()) continue;
            const Matrix& m = c.matrix();
            for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, c.effectiveAlpha()}) add(v);
            content(c);
        }
    }
};

}  // namespace

bool SceneWalker::onTarget(const Rect& deviceBox) const {
    // A box ending at x = -1 still counts, since its antialiased edge may reach the target; one
    // ending at -3 does not.
    return !deviceBox.empty() && deviceBox.x1 >= -kDevicePad && deviceBox.y1 >= -kDevicePad &&
           deviceBox.x0 <= m_canvas.width() + kDevicePad && deviceBox.y0 <= m_canvas.height() + kDevicePad;
}

void SceneWalker::draw(const Clip& clip, const Matrix& toDevice, bool ownTransform) {
    if (!clip.alive() || !clip.visible()) return;
    const double alpha = clip.effectiveAlpha();
    if (alpha <= 0) return;
    const Matrix m = ownTransform ? toDevice * clip.matrix() : toDevice;
    if (!usable(m)) return;
    drawClip(clip, m, alpha);
}

Rect SceneWalker::visibleBounds(const Clip& clip, const Matrix& toDevice, bool ownTransform) {
    Rect out;
    // The same tests as in draw, so a clip that draw would skip yields an empty box.
    if (!clip.alive() || !clip.visible() || clip.effectiveAlpha() <= 0) return out;
    const Matrix m = ownTransform ? toDevice * clip.matrix() : toDevice;
    if (usable(m)) addBounds(clip, m, out);
    return out;
}

void SceneWalker::drawClip(const Clip& clip, const Matrix& m, double alpha) {
    // The cached picture is faded as a whole when drawn, so it needs no group. A false return, for
    // a picture too large to keep, falls through to live drawing.
    if (m_cache && clip.cacheAsBitmap() && drawCached(clip, m, alpha)) return;
    if (alpha < 1 && drawableCount(clip, 2) >= 2) {
        // Overlapping parts of a fading clip must not show through each other:
        // draw them opaque on a layer, then fade the layer.
        if (m_layers && drawKeptLayer(clip, m, alpha)) return;
        // Cut to the canvas, so a huge clip costs a layer no larger than the target. The empty
        // test must come before beginGroup, or the group would stay open.
        Rect box;
        addBounds(clip, m, box);
        box = intersect(box.inflated(kDevicePad), Rect{0, 0, double(m_canvas.width()), double(m_canvas.height())});
        if (box.empty()) return;
        m_canvas.beginGroup(box);
        // Alpha 1 here, as endGroup applies the clip's alpha; passing it to both would fade twice.
        drawContent(clip, m, 1);
        m_canvas.endGroup(alpha);
        return;
    }
    drawContent(clip, m, alpha);
}

void SceneWalker::drawContent(const Clip& clip, const Matrix& m, double alpha) {
    const auto& art = clip.classDef().art;
    const auto& shown = clip.currentArt();
    const auto* tf = asTextField(clip);
    // Set once for all of this clip's own art and text. Children set their own transforms on the
    // same canvas, so they must come after everything drawn here.
    if (!shown.empty() || tf) m_canvas.setTransform(m);
    for (int i : shown) {
        const auto& item = art[static_cast<std::size_t>(i)].art;
        if (const auto* s = std::get_if<engine::ShapeArt>(&item)) {
            // Only the shape is culled, not the clip: children may lie anywhere and are still
            // visited.
            if (!s->path || !onTarget(m.apply(cullBox(*s)))) continue;
            if (!s->fill.none()) m_canvas.fillPath(s->path, s->fill, s->rule, alpha);
            if (hasStroke(*s)) m_canvas.strokePath(s->path, *s->stroke, alpha);
        } else {
            const auto& t = std::get<engine::TextArt>(item);
            if (!t.text.empty()) m_canvas.drawText(t.text, t.box, t.style, alpha);
        }
    }
    if (tf && !tf->text().empty()) m_canvas.drawText(tf->text(), tf->def().box, tf->def().style, alpha);

    for (int i = 0; i < clip.numChildren(); ++i) {
        const Clip& c = *clip.childAt(i);
        if (!c.visible()) continue;
        // Alphas multiply downwards: a child at 0.5 in a parent drawn at 0.5 gets 0.25, and
        // drawClip then decides whether it needs a layer of its own.
        const double a = alpha * c.effectiveAlpha();
        if (a <= 0) continue;
        const Matrix cm = m * c.matrix();
        if (usable(cm)) drawClip(c, cm, a);
    }
}

bool SceneWalker::drawCached(const Clip& clip, const Matrix& m, double alpha) {
    Signature sig;
    sig.content(clip);
    BitmapCache::Entry* e = m_cache->find(clip);
    // A clip that only moved keeps its picture: drawn with tx 100 at origin 90, it goes to 93 once
    // tx is 103. A change of scale or rotation renders it anew.
    if (e && e->signature == sig.h && sameLinear(e->deviceMatrix, m)) {
        m_cache->countReuse();
    } else {
        Rect box;
        addBounds(clip, m, box);
        std::unique_ptr<Bitmap> bitmap;
        engine::Point origin{};
        if (!box.empty()) {
            box = box.inflated(kDevicePad);
            // Whole pixels, rounded outwards: a padded box of 10.3..20.6 gets origin 10 and width
            // 21 - 10 = 11. It is not cut to the canvas, because a later move may bring hidden
            // parts into view.
            origin = {std::floor(box.x0), std::floor(box.y0)};
            const double w = std::ceil(box.x1) - origin.x, h = std::ceil(box.y1) - origin.y;
            if (w > kMaxCacheSide || h > kMaxCacheSide || w * h > kMaxCachePixels) {
                // Any older entry no longer matches the clip, so it is dropped before falling back
                // to live drawing.
                m_cache->erase(clip);
                return false;
            }
            bitmap = m_canvas.makeBitmap(static_cast<int>(w), static_cast<int>(h));
            const std::unique_ptr<Canvas> sub = m_canvas.canvasOn(*bitmap);
            // Without a cache, nested cacheAsBitmap clips are painted live into this picture and
            // get no entries from it.
            SceneWalker inner(*sub, nullptr);
            // The shift applies after `m`, bringing the origin to the bitmap's corner. Alpha 1
            // keeps the clip's own fade out of the picture, so a change of alpha alone reuses it.
            inner.drawContent(clip, Matrix{1, 0, 0, 1, -origin.x, -origin.y} * m, 1);
        }
        // Stored even when the box was empty: the null bitmap records that there is nothing to
        // draw, which spares measuring again.
        e = &m_cache->store(clip);
        e->signature = sig.h;
        e->deviceMatrix = m;
        e->origin = origin;
        e->bitmap = std::move(bitmap);
        m_cache->countRender();
    }
    m_cache->touch(*e);
    if (!e->bitmap) return true;
    // Moved since it was drawn: the picture moves along.
    const engine::Point at{e->origin.x + (m.tx - e->deviceMatrix.tx), e->origin.y + (m.ty - e->deviceMatrix.ty)};
    if (onTarget(Rect{at.x, at.y, at.x + e->bitmap->width(), at.y + e->bitmap->height()})) m_canvas.drawBitmap(*e->bitmap, at, alpha);
    return true;
}

bool SceneWalker::drawKeptLayer(const Clip& clip, const Matrix& m, double alpha) {
    Signature sig;
    sig.content(clip);
    BitmapCache::Entry* e = m_layers->find(clip);
    // Compared exactly and with translation, unlike sameLinear: the layer holds only the part that
    // lay on the canvas, so it cannot be moved along.
    const auto same = [&](const Matrix& p) { return p.a == m.a && p.b == m.b && p.c == m.c && p.d == m.d && p.tx == m.tx && p.ty == m.ty; };
    if (!e || e->signature != sig.h || !same(e->deviceMatrix)) {
        // New or changed: drawn live this time. A layer is kept only for what
        // stays the same from one draw to the next.
        e = &m_layers->store(clip);
        // Alpha is not part of what is recorded, so a clip that does nothing but fade still
        // matches at the next draw.
        e->signature = sig.h;
        e->deviceMatrix = m;
        e->drawn = false;
        return false;
    }
    m_layers->touch(*e);
    if (!e->drawn) {
        e->drawn = true;
        Rect box;
        addBounds(clip, m, box);
        box = intersect(box.inflated(kDevicePad), Rect{0, 0, double(m_canvas.width()), double(m_canvas.height())});
        if (!box.empty()) {
            const engine::Point origin{std::floor(box.x0), std::floor(box.y0)};
            const double w = std::ceil(box.x1) - origin.x, h = std::ceil(box.y1) - origin.y;
            if (w * h > kMaxCachePixels) return false;
            e->origin = origin;
            e->bitmap = m_canvas.makeBitmap(static_cast<int>(w), static_cast<int>(h));
            const std::unique_ptr<Canvas> sub = m_canvas.canvasOn(*e->bitmap);
            SceneWalker(*sub, nullptr).drawContent(clip, Matrix{1, 0, 0, 1, -origin.x, -origin.y} * m, 1);
        }
    }
    if (e->bitmap) m_canvas.drawBitmap(*e->bitmap, e->origin, alpha);
    return true;
}

// Grows `out` by what the subtree shows, in the space `m` maps to, without culling against the
// canvas. It must skip no visible thing that drawContent paints, or bitmaps and groups sized by it
// would cut that off. Callers add the antialiasing margin.
void SceneWalker::addBounds(const Clip& clip, const Matrix& m, Rect& out) {
    const auto& art = clip.classDef().art;
    for (int i : clip.currentArt()) {
        const auto& item = art[static_cast<std::size_t>(i)].art;
        if (const auto* s = std::get_if<engine::ShapeArt>(&item)) {
            if (!s->fill.none() || hasStroke(*s)) out.unite(m.apply(shapeBox(*s)));
        } else if (const auto& t = std::get<engine::TextArt>(item); !t.text.empty()) {
            out.unite(m.apply(m_canvas.textInkBox(t.text, t.box, t.style)));
        }
    }
    if (const auto* tf = asTextField(clip); tf && !tf->text().empty())
        out.unite(m.apply(m_canvas.textInkBox(tf->text(), tf->def().box, tf->def().style)));
    for (int i = 0; i < clip.numChildren(); ++i) {
        const Clip& c = *clip.childAt(i);
        if (!c.visible() || c.effectiveAlpha() <= 0) continue;
        const Matrix cm = m * c.matrix();
        if (usable(cm)) addBounds(c, cm, out);
    }
}

}  // namespace render
