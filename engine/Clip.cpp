/*
 * Implements the scene object that the character classes build on: a timeline, an ordered list of
 * children, a transform, hit tests, named fields, sound levels and listeners. Constructors bind
 * steps to frames; the goto calls settle the target frame and hand it to the runtime, which does
 * the entering. Attaching and removing children, frame handlers and drags pass through the runtime
 * as well. Position on the stage, volume and pan are not stored ready-made but worked out on
 * demand by walking up the parents.
 */
#include "engine/Clip.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Only the address of the value is kept, so the storage must live as long as the clip. It must
// also have the exact type its kind stands for, std::int32_t, double or ClipHandle, because get()
// and setDeclared() cast it without a check.
void declareField(Clip& owner, const char* name, FieldKind kind, void* storage) {
    owner.m_declared.push_back({name, kind, storage});
}

// The definition must not be null: its placements are counted at once, to make one slot for each.
Clip::Clip(ClipInit init) : m_runtime(init.runtime), m_def(std::move(init.def)), m_name(std::move(init.name)) {
    m_slots.resize(m_def->placements.size());
}

Clip::~Clip() = default;

// Builds the dotted name used in error messages, outermost clip first, such as "ball01.taco.walk".
// A clip without a name shows its class in brackets instead.
std::string Clip::path() const {
    std::string p = m_name.empty() ? "(" + className() + ")" : m_name;
    for (const Clip* c = m_parent; c; c = c->m_parent) {
        p = (c->m_name.empty() ? "(" + c->className() + ")" : c->m_name) + "." + p;
    }
    return p;
}

// --- timeline -------------------------------------------------------------------

int Clip::frameOf(std::string_view label) const {
    // A missing label throws, and so do the goto calls that take one. A caller that is not sure of
    // the label asks hasLabel() first.
    if (auto f = m_def->labelFrame(label)) return *f;
    throw RuntimeError("clip " + path() + " (class " + className() + ") has no label '" + std::string(label) + "'");
}

void Clip::play() {
    // A clip of one frame never counts as playing; gotoFrame() keeps the same rule.
    if (totalFrames() > 1) m_playing = true;
}

void Clip::stop() { m_playing = false; }

void Clip::gotoFrame(int frame, bool playAfter) {
    // Out-of-range targets land on the nearest end: 0 becomes 1, and 12 in a clip of 10 frames
    // becomes 10.
    frame = std::clamp(frame, 1, totalFrames());
    // Set before the frame is entered, so that a stop() or play() made by a step during that entry
    // has the last word.
    m_playing = playAfter && totalFrames() > 1;
    if (!m_alive) return;
    // Going to the current frame does not run its step again, but it still changes whether the
    // clip plays.
    if (frame == m_frame) {
        // Nothing is entered, but the clip has now been sent somewhere.
        m_runtime->dropPending(*this, "sent to its own frame");
        return;
    }
    m_runtime->enterFrame(*this, frame);
}

void Clip::gotoAndStop(int frame) { gotoFrame(frame, false); }
void Clip::gotoAndStop(std::string_view label) { gotoFrame(frameOf(label), false); }
void Clip::gotoAndPlay(int frame) { gotoFrame(frame, true); }
void Clip::gotoAndPlay(std::string_view label) { gotoFrame(frameOf(label), true); }

void Clip::nextFrame() {
    // On the last frame there is no wrap to frame 1: the clip only stops, and no step runs.
    // Otherwise the move is a goto that stops on arrival, even if the clip was playing.
    if (m_frame >= totalFrames()) {
        m_playing = false;
        return;
    }
    gotoFrame(m_frame + 1, false);
}

void Clip::prevFrame() {
    if (m_frame <= 1) {
        m_playing = false;
        return;
    }
    gotoFrame(m_frame - 1, false);
}

namespace {

using StepList = std::vector<std::pair<int, std::function<void()>>>;

// Finds the entry for a frame, or the place where it belongs. The list stays sorted by frame
// because inserts go exactly here, and the binary search in stepFor() relies on that order.
StepList::iterator stepSlot(StepList& steps, int frame) {
    return std::lower_bound(steps.begin(), steps.end(), frame, [](const auto& s, int f) { return s.first < f; });
}

}  // namespace

// Rejects a bad frame while the step is being bound; otherwise the step would just never run.
void Clip::checkStepFrame(int frame) const {
    if (frame < 1 || frame > totalFrames()) {
        throw RuntimeError("class " + className() + ": step bound to frame " + std::to_string(frame) + " outside its " +
                           std::to_string(totalFrames()) + " frames");
    }
}

// A frame holds one entry. The label form ends up here too, so a label that falls on an already
// bound frame number also throws.
void Clip::onFrame(int frame, std::function<void()> step) {
    checkStepFrame(frame);
    auto it = stepSlot(m_steps, frame);
    if (it != m_steps.end() && it->first == frame) {
        throw RuntimeError("class " + className() + ": a second step bound to frame " + std::to_string(frame) +
                           " (alsoOnFrame adds one)");
    }
    m_steps.insert(it, {frame, std::move(step)});
}

void Clip::alsoOnFrame(int frame, std::function<void()> step) {
    checkStepFrame(frame);
    auto it = stepSlot(m_steps, frame);
    if (it == m_steps.end() || it->first != frame) {
        m_steps.insert(it, {frame, std::move(step)});
        return;
    }
    // The old step is moved into the new closure before the entry is overwritten. Further
    // additions wrap the pair again, so steps run in the order they were added; if one throws, the
    // later ones are skipped.
    it->second = [first = std::move(it->second), then = std::move(step)] {
        first();
        then();
    };
}

void Clip::onFrame(std::string_view label, std::function<void()> step) {
    // The label is looked up once, now; the step is then tied to the frame number.
    auto f = m_def->labelFrame(label);
    if (!f) throw RuntimeError("class " + className() + " has no label '" + std::string(label) + "' to bind a step to");
    onFrame(*f, std::move(step));
}

// The pointer leads into the step list, so binding another step may invalidate it. Null means the
// frame has no step.
const std::function<void()>* Clip::stepFor(int frame) const {
    auto it = std::lower_bound(m_steps.begin(), m_steps.end(), frame,
                               [](const auto& s, int f) { return s.first < f; });
    return it != m_steps.end() && it->first == frame ? &it->second : nullptr;
}

// --- children -------------------------------------------------------------------

Clip* Clip::child(std::string_view name) const {
    // Names need not be unique: the child with the lowest index wins.
    for (const auto& c : m_children) {
        if (c->m_name == name) return c.get();
    }
    return nullptr;
}

// For children the caller cannot do without: it throws where child() would return null.
Clip& Clip::at(std::string_view name) const {
    if (Clip* c = child(name)) return *c;
    throw RuntimeError("clip " + path() + " (class " + className() + ", frame " + std::to_string(m_frame) +
                       ") has no child '" + std::string(name) + "'");
}

Clip* Clip::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

int Clip::childIndex(const Clip* c) const {
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == c) return static_cast<int>(i);
    }
    return -1;
}

void Clip::setChildIndex(Clip* c, int index) {
    const int from = childIndex(c);
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == from) return;
    // The index counts positions after the clip has been taken out. Moving a from 0 to 2 in a, b,
    // c, d first leaves b, c, d and then gives b, c, a, d. Only the owning pointer moves, so other
    // pointers to the clip stay good.
    auto moved = std::move(m_children[static_cast<std::size_t>(from)]);
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + index, std::move(moved));
}

Clip* Clip::addChild(std::string_view className, std::string_view name) {
    std::vector<ClipHandle> newborns;
    auto c = m_runtime->construct(std::string(className), std::string(name), nullptr, newborns);
    // Taken before std::move empties c; the caller gets a pointer that does not own the clip.
    Clip* raw = c.get();
    // The child count as index puts the newcomer last. The newborns are handed over only after it
    // has been attached.
    m_runtime->attach(*this, std::move(c), numChildren());
    m_runtime->adoptCodeBorn(newborns);
    return raw;
}

void Clip::removeChild(Clip* c) {
    // Null and clips with another parent are ignored.
    if (c && c->m_parent == this) m_runtime->removeClip(*c, true);
}

void Clip::removeFromParent() {
    if (m_parent) m_parent->removeChild(this);
}

// --- display --------------------------------------------------------------------

void Clip::setX(double v) { m_t.x = v; m_owned |= OwnX; m_matrixDirty = true; }
// Each setter also marks its component as owned by code, which shuts the timeline out of that one
// component only.
void Clip::setY(double v) { m_t.y = v; m_owned |= OwnY; m_matrixDirty = true; }
void Clip::setScaleX(double v) { m_t.scaleX = v; m_owned |= OwnScaleX; m_matrixDirty = true; }
void Clip::setScaleY(double v) { m_t.scaleY = v; m_owned |= OwnScaleY; m_matrixDirty = true; }
void Clip::setRotation(double v) { m_t.rotation = v; m_owned |= OwnRotation; m_matrixDirty = true; }
// Alpha has no part in the matrix, so the cached one stays valid.
void Clip::setAlpha(double v) { m_t.alpha = v; m_owned |= OwnAlpha; }

double Clip::effectiveAlpha() const {
    // std::clamp would let NaN through. Here NaN and minus infinity count as 0, plus infinity as
    // 1.
    if (!std::isfinite(m_t.alpha)) return m_t.alpha > 0 ? 1.0 : 0.0;
    return std::clamp(m_t.alpha, 0.0, 1.0);
}

// Takes over the timeline's values except where code has set its own. After setY(40), a timeline
// placement of x 5, y 10 gives x 5 and y 40.
void Clip::applyTimelineTransform(const TransformValues& t) {
    if (!(m_owned & OwnX)) m_t.x = t.x;
    if (!(m_owned & OwnY)) m_t.y = t.y;
    if (!(m_owned & OwnScaleX)) m_t.scaleX = t.scaleX;
    if (!(m_owned & OwnScaleY)) m_t.scaleY = t.scaleY;
    if (!(m_owned & OwnRotation)) m_t.rotation = t.rotation;
    if (!(m_owned & OwnAlpha)) m_t.alpha = t.alpha;
    m_matrixDirty = true;
}

const Matrix& Clip::matrix() const {
    // Rebuilt only when read after a change, so several setters in a row cost one rebuild. Code
    // that changes a component other than alpha must set the dirty flag, or the old matrix stays
    // in use.
    if (m_matrixDirty) {
        m_matrix = Matrix::fromTransform(m_t.x, m_t.y, m_t.scaleX, m_t.scaleY, m_t.rotation);
        m_matrixDirty = false;
    }
    return m_matrix;
}

Matrix Clip::stageMatrix() const {
    Matrix m = matrix();
    // Parents are multiplied on the left: a local point goes through the clip's own matrix first
    // and the outermost one last.
    for (const Clip* p = m_parent; p; p = p->m_parent) m = p->matrix() * m;
    return m;
}

// --- bounds and hit tests -------------------------------------------------------

const std::vector<int>& Clip::currentArt() const {
    // Gives the reference something lasting to point to when a frame has no art.
    static const std::vector<int> none;
    const auto& byFrame = m_def->artByFrame;
    // Frames count from 1, the list from 0. A frame of 0 would wrap to a huge index and also end
    // in the empty list.
    const auto i = static_cast<std::size_t>(m_frame - 1);
    return i < byFrame.size() ? byFrame[i] : none;
}

static Rect artBounds(const ArtItem& item) {
    if (const auto* s = std::get_if<ShapeArt>(&item.art)) return s->bounds;
    return std::get<TextArt>(item.art).box;
}

// Grows `out` by the art, the text box and all descendants. Visibility is not asked, so hidden
// clips still take up room: a hidden hit box keeps working.
void Clip::subtreeBounds(const Matrix& toSpace, Rect& out) const {
    // A clip scaled to nothing adds nothing to any box.
    if (!toSpace.invertible()) return;
    for (int i : currentArt()) out.unite(toSpace.apply(artBounds(m_def->art[static_cast<std::size_t>(i)])));
    if (const auto* tf = dynamic_cast<const TextField*>(this)) out.unite(toSpace.apply(tf->def().box));
    for (const auto& c : m_children) c->subtreeBounds(toSpace * c->matrix(), out);
}

Rect Clip::bounds() const {
    Rect r;
    subtreeBounds(stageMatrix(), r);
    return r;
}

Rect Clip::bounds(const Clip& space) const {
    Rect r;
    // Read from right to left: local to stage, then stage into `space`, which need not be an
    // ancestor of this clip.
    subtreeBounds(space.stageMatrix().inverse() * stageMatrix(), r);
    return r;
}

bool Clip::ownArtContains(Point local) const {
    for (int i : currentArt()) {
        const ArtItem& item = m_def->art[static_cast<std::size_t>(i)];
        if (const auto* s = std::get_if<ShapeArt>(&item.art)) {
            // The box is a cheap first test; a miss moves on to the next piece of art instead of
            // ending the search.
            if (!s->bounds.contains(local)) continue;
            if (!s->fill.none() && s->path->fillContains(local, s->rule)) return true;
            // The reach is half the stroke's width, as the line runs along the middle: a width of
            // 4 reaches 2 to each side.
            if (s->stroke && s->path->strokeContains(local, s->stroke->width / 2)) return true;
        } else if (std::get<TextArt>(item.art).box.contains(local)) {
            return true;
        }
    }
    if (const auto* tf = dynamic_cast<const TextField*>(this)) return tf->def().box.contains(local);
    return false;
}

bool Clip::subtreeHit(Point stage, const Matrix& toStage, bool visibleOnly) const {
    // A hidden clip rules out its whole subtree here, visible children included.
    if (visibleOnly && !m_visible) return false;
    if (!currentArt().empty() || dynamic_cast<const TextField*>(this)) {
        // The stage point is brought into local space, where the art is described. Clips with
        // nothing of their own to hit skip the inversion.
        if (ownArtContains(toStage.inverse().apply(stage))) return true;
    }
    for (const auto& c : m_children) {
        if (c->subtreeHit(stage, toStage * c->matrix(), visibleOnly)) return true;
    }
    return false;
}

bool Clip::hitTestPoint(Point stage, bool shape) const {
    // Without `shape` the box around the whole subtree decides, so empty corners count as hits.
    if (!shape) return bounds().contains(stage);
    return subtreeHit(stage, stageMatrix(), false);
}

// Compares upright boxes on the stage, not shapes. Both are rebuilt from their whole subtrees on
// each call, so cheap conditions belong before it in a loop.
bool Clip::hitTestObject(const Clip& other) const { return bounds().overlaps(other.bounds()); }

// --- fields ---------------------------------------------------------------------

Value Clip::get(std::string_view field) const {
    for (const FieldSlot& f : m_declared) {
        if (field == f.name) {
            switch (f.kind) {
                case FieldKind::Int: return Value(*static_cast<const std::int32_t*>(f.storage));
                case FieldKind::Number: return Value(*static_cast<const double*>(f.storage));
                case FieldKind::Clip: return Value(*static_cast<const ClipHandle*>(f.storage));
            }
        }
    }
    auto it = m_extra.find(std::string(field));
    // An unknown name is no error: the reader gets the missing value and can compare or convert
    // it.
    return it == m_extra.end() ? Value::missing() : it->second;
}

bool Clip::setDeclared(std::string_view field, const Value& v) {
    for (const FieldSlot& f : m_declared) {
        if (field == f.name) {
            switch (f.kind) {
                // The value is converted to the field's kind, so the declared type never changes.
                case FieldKind::Int: *static_cast<std::int32_t*>(f.storage) = v.toInt(); break;
                case FieldKind::Number: *static_cast<double*>(f.storage) = v.toNumber(); break;
                case FieldKind::Clip: *static_cast<ClipHandle*>(f.storage) = v.clip(); break;
            }
            return true;
        }
    }
    return false;
}

void Clip::set(std::string_view field, Value v) {
    // Throws on an undeclared name, so a misspelt field shows up at once; setDynamic() would
    // create it.
    if (setDeclared(field, v)) return;
    throw RuntimeError("class " + className() + " declares no field '" + std::string(field) + "' (at " + path() + ")");
}

void Clip::setDynamic(std::string_view field, Value v) {
    // A declared field takes precedence, so this never leaves a second value under the same name
    // in the extras.
    if (!setDeclared(field, v)) m_extra[std::string(field)] = v;
}

void Clip::forEachField(const std::function<void(const std::string&, const Value&)>& fn) const {
    for (const FieldSlot& f : m_declared) fn(f.name, get(f.name));
    std::vector<const std::pair<const std::string, Value>*> extra;
    for (const auto& kv : m_extra) extra.push_back(&kv);
    // Sorted by name, so the order does not depend on how the map stores them. Declared fields
    // come first, in the order they were declared.
    std::sort(extra.begin(), extra.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* kv : extra) fn(kv->first, kv->second);
}

// --- sound ----------------------------------------------------------------------

double Clip::effectiveVolume() const {
    double v = 1;
    // Levels multiply up the tree: 0.5 inside 0.8 gives 0.4. Each is clamped first, so a level of
    // 3 counts as 1 and cannot lift a quiet parent; a level that is not finite mutes everything
    // below it.
    for (const Clip* c = this; c; c = c->m_parent) v *= std::isfinite(c->m_soundVolume) ? std::clamp(c->m_soundVolume, 0.0, 1.0) : 0.0;
    return v;
}

double Clip::effectivePan() const {
    for (const Clip* c = this; c; c = c->m_parent) {
        // Unlike volume, pan does not add up: the nearest clip with a pan set decides alone, even
        // if its value is not finite and so counts as centre.
        if (c->m_soundPan) return std::isfinite(*c->m_soundPan) ? std::clamp(*c->m_soundPan, -1.0, 1.0) : 0.0;
    }
    return 0;
}

// --- listeners ------------------------------------------------------------------

void Clip::addListener(EventType type, std::string key, TouchListener fn) {
    // A second listener with the same type and key is dropped and the first function stays. To
    // replace it, remove the old one first.
    if (hasListener(type, key)) return;
    m_listeners.push_back({type, std::move(key), std::make_shared<TouchListener>(std::move(fn))});
}

void Clip::removeListener(EventType type, std::string_view key) {
    std::erase_if(m_listeners, [&](const ListenerEntry& l) { return l.type == type && l.key == key; });
}

bool Clip::hasListener(EventType type, std::string_view key) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [&](const ListenerEntry& l) { return l.type == type && l.key == key; });
}

// Handlers and drags are kept by the runtime under this clip, not in the clip itself.
void Clip::addFrameHandler(std::string key, std::function<void()> fn) { m_runtime->addFrameHandler(*this, std::move(key), std::move(fn)); }
void Clip::removeFrameHandler(std::string_view key) { m_runtime->removeFrameHandler(*this, key); }
bool Clip::hasFrameHandler(std::string_view key) const { return m_runtime->hasFrameHandler(*this, key); }
void Clip::startTouchDrag(int touchId, bool lockCenter) { m_runtime->startDrag(*this, touchId, lockCenter); }
void Clip::stopTouchDrag() { m_runtime->stopDrag(*this); }
bool Clip::isDragged() const { return m_runtime->isDragged(*this); }

// --- text fields ----------------------------------------------------------------

TextField::TextField(ClipInit init, const TextFieldDef& def) : Clip(std::move(init)), m_fieldDef(&def), m_text(def.value) {}

}  // namespace engine
