/*
 * Runs a tree of clips built from scene class definitions, one tick at a time. start() builds the
 * tree and runs the first steps; each tick() then delivers queued events and due timers, advances
 * playing clips, runs frame handlers, and brings touches and sounds up to date. Steps, handlers
 * and listeners run through callStep, which counts nesting and gathers the clips born inside, so
 * their first steps run after the code that created them. Removed clips leave the tree and the
 * registry at once, but stay allocated until nothing is running. Code that may run across such a
 * removal holds ClipHandles and looks the clip up again.
 */
#include "engine/Runtime.h"

#include "engine/SceneLoader.h"

#include <algorithm>

namespace engine {

// --- class registry -------------------------------------------------------------

void ClassRegistry::add(std::string className, Factory factory) {
    // A second registration under the same name throws and leaves the first factory in place.
    if (m_factories.contains(className))
        throw RuntimeError("class '" + className + "' is already registered (use replace to swap it on purpose)");
    m_factories.emplace(std::move(className), std::move(factory));
}

// Overwrites an existing factory, or adds one if the name is new.
void ClassRegistry::replace(std::string className, Factory factory) {
    m_factories[std::move(className)] = std::move(factory);
}

// Returns null for an unregistered name, which construct() takes as a request for a plain Clip.
// The pointer refers to the registry's own entry and must not outlive it.
const ClassRegistry::Factory* ClassRegistry::find(std::string_view className) const {
    auto it = m_factories.find(className);
    return it == m_factories.end() ? nullptr : &it->second;
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : m_factories) out.push_back(name);
    return out;
}

// --- handles --------------------------------------------------------------------

ClipHandle ClipRegistry::add(Clip* clip) {
    std::uint32_t index;
    // Freed slots are reused before the list grows, the most recently freed first.
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.push_back({});
    }
    m_slots[index].clip = clip;
    ++m_live;
    return ClipHandle(this, index, m_slots[index].generation);
}

// Ignores a handle from another registry, one out of range, and one whose clip is already gone, so
// removing twice cannot free a slot twice.
void ClipRegistry::remove(const ClipHandle& h) {
    if (h.m_registry != this || h.m_index >= m_slots.size()) return;
    Slot& s = m_slots[h.m_index];
    if (s.generation != h.m_generation || !s.clip) return;
    s.clip = nullptr;
    // Marks earlier handles to this slot as outdated before it is reused. If a clip held slot 3 at
    // generation 5, the next clip there gets generation 6, and a leftover handle with 5 no longer
    // matches.
    ++s.generation;
    m_free.push_back(h.m_index);
    --m_live;
}

// --- runtime --------------------------------------------------------------------

namespace {

// Text fields have no class in the scene, so they share this one-frame definition, with a single
// default art entry for that frame.
std::shared_ptr<const ClassDef> makeTextFieldClass() {
    auto def = std::make_shared<ClassDef>();
    def->name = kTextFieldClass;
    def->frames = 1;
    def->artByFrame.resize(1);
    return def;
}

// Maps linear progress between two keys to eased progress. InOut is two parabolas meeting at 0.5:
// u = 0.25 gives 0.125 and u = 0.75 gives 0.875.
double ease(Ease e, double u) {
    switch (e) {
        case Ease::Hold: return 0;
        case Ease::Linear: return u;
        case Ease::In: return u * u;
        case Ease::Out: return 1 - (1 - u) * (1 - u);
        case Ease::InOut: return u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    }
    return u;
}

// The placement's transform on a frame of its parent: the key at or before the
// frame, moved toward the next key by its ease.
TransformValues evaluate(const Placement& p, int frame) {
    const auto& keys = p.keys;
    // A placement without keys gets the default transform values.
    if (keys.empty()) return {};
    // Needs the keys sorted by frame. It finds the first key strictly after the frame, so a frame
    // that has its own key starts from that key.
    auto it = std::upper_bound(keys.begin(), keys.end(), frame, [](int f, const Keyframe& k) { return f < k.frame; });
    // Frames before the first key take the first key's values.
    if (it == keys.begin()) return keys.front().t;
    const Keyframe& k = *(it - 1);
    if (it == keys.end() || k.ease == Ease::Hold) return k.t;
    const Keyframe& n = *it;
    // The key k is at or before the frame and n is after it, so the divisor is at least 1. With x
    // 0 at frame 1 and 100 at frame 11, frame 6 gives 50 under Linear and 25 under In.
    const double u = ease(k.ease, static_cast<double>(frame - k.frame) / (n.frame - k.frame));
    auto lerp = [u](double a, double b) { return a + (b - a) * u; };
    // Rotation is interpolated as a plain number: from 350 to 10 it passes through 180.
    return {lerp(k.t.x, n.t.x),           lerp(k.t.y, n.t.y),           lerp(k.t.scaleX, n.t.scaleX),
            lerp(k.t.scaleY, n.t.scaleY), lerp(k.t.rotation, n.t.rotation), lerp(k.t.alpha, n.t.alpha)};
}

}  // namespace

// The sound output may be null, and playSound and refreshSounds then do nothing. Without an error
// stream the runtime makes its own; m_errors reads m_ownErrors, so that member has to be declared
// first in the class.
Runtime::Runtime(std::shared_ptr<const SceneDef> scene, ClassRegistry classes, const Clock& clock, SoundOutput* sound,
                 ErrorStream* errors)
    : m_scene(std::move(scene)),
      m_classes(std::move(classes)),
      m_clock(clock),
      m_sound(sound),
      m_ownErrors(errors ? nullptr : std::make_unique<ErrorStream>()),
      m_errors(errors ? errors : m_ownErrors.get()) {}

Runtime::~Runtime() {
    // Children go before their parents; nothing runs any more.
    m_root.reset();
    m_graveyard.clear();
}

// An empty name selects the scene's root class. The whole tree for frame 1 exists before the first
// step runs, so a parent's step can already reach its children.
void Runtime::start(std::string_view rootClass) {
    const std::string cls = rootClass.empty() ? m_scene->rootClass : std::string(rootClass);
    std::vector<ClipHandle> newborns;
    m_root = construct(cls, "root", nullptr, newborns);
    runFirstSteps(newborns);
    collectGarbage();
}

Clip& Runtime::root() const {
    if (!m_root) throw RuntimeError("the runtime has not been started");
    return *m_root;
}

// --- building -------------------------------------------------------------------

std::unique_ptr<Clip> Runtime::construct(const std::string& className, const std::string& name, const Placement* placement,
                                         std::vector<ClipHandle>& newborns) {
    // Builds a clip and, through buildFrame, its children for frame 1, appending each to newborns
    // without running any step. The caller attaches the result and runs the first steps or hands
    // the list on.
    std::shared_ptr<const ClassDef> def;
    const bool isText = placement && placement->textField;
    if (isText) {
        // Created on first use and shared by every text field afterwards.
        static const auto textDef = makeTextFieldClass();
        def = textDef;
    } else {
        auto it = m_scene->classes.find(className);
        if (it == m_scene->classes.end()) throw RuntimeError("unknown class '" + className + "'");
        def = it->second;
    }
    ClipInit init{this, def, name};
    std::unique_ptr<Clip> c;
    if (isText) {
        c = std::make_unique<TextField>(std::move(init), *placement->textField);
    } else if (const auto* factory = m_classes.find(className)) {
        c = (*factory)(std::move(init));
    } else {
        c = std::make_unique<Clip>(std::move(init));
    }
    // The registry stores the address, so the object has to exist first, and the handle has to
    // exist before newborns and the parent's slot can refer to it.
    c->m_handle = m_registry.add(c.get());
    if (placement) {
        c->m_visible = placement->visible;
        c->m_touchable = placement->touchable;
        c->m_childrenTouchable = placement->childrenTouchable;
        c->m_cacheAsBitmap = placement->cacheAsBitmap;
    }
    // Either the placement or the class can turn this on; neither can turn off what the other set.
    c->m_cacheAsBitmap = c->m_cacheAsBitmap || c->m_def->cacheAsBitmap;
    c->m_frame = 1;
    c->m_playing = c->totalFrames() > 1;
    // Counts as having entered a frame in this tick, so advance() does not move the clip on before
    // the next one.
    c->m_enteredTick = m_tick;
    c->m_pendingFirstStep = true;
    // Recorded before the children are built, so a parent's first step runs ahead of theirs.
    newborns.push_back(c->handle());
    // Old frame 0 lies before the first frame, so the children are built as if the clip had just
    // arrived from outside its timeline.
    buildFrame(*c, 0, 1, newborns);
    return c;
}

// Takes ownership of the child. An index out of range is pulled to the nearest end, so a large
// value means on top.
void Runtime::attach(Clip& parent, std::unique_ptr<Clip> child, int index) {
    child->m_parent = &parent;
    index = std::clamp(index, 0, parent.numChildren());
    parent.m_children.insert(parent.m_children.begin() + index, std::move(child));
}

// Brings the timeline children in line with newFrame. Slot i belongs to placement i. A placement
// whose span does not hold the new frame loses its clip, one that already has a clip keeps it, and
// the rest get a new one.
void Runtime::buildFrame(Clip& c, int oldFrame, int newFrame, std::vector<ClipHandle>& newborns) {
    const auto& placements = c.m_def->placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        Clip::PlacementSlot& slot = c.m_slots[i];
        const bool inNew = p.first <= newFrame && newFrame <= p.last;
        const bool inOld = p.first <= oldFrame && oldFrame <= p.last;
        Clip* inst = slot.instance.get();
        if (!inNew) {
            if (inst) removeClip(*inst, false);
            // Also forgets a removal by code. With a span of 5 to 10 and the clip removed by code
            // on 7, frame 8 stays empty; after a visit to 11, going back to 5 builds a fresh clip.
            slot = {};
            continue;
        }
        // The existing clip is kept with its own frame and state even when the parent jumps within
        // the span; only its transform follows the timeline.
        if (inst) {
            inst->applyTimelineTransform(evaluate(p, newFrame));
            continue;
        }
        // Removed by code while the parent stays inside the span: stays removed.
        if (slot.removedByCode && inOld) continue;
        slot.removedByCode = false;
        auto child = construct(p.className, p.name, &p, newborns);
        child->m_placementIndex = static_cast<int>(i);
        child->applyTimelineTransform(evaluate(p, newFrame));
        // Timeline children keep the placements' stacking order among themselves.
        int index = c.numChildren();
        // Goes in front of the first child with a higher placement index. With children from
        // placements 0 and 3, a new one from placement 2 is inserted at position 1.
        for (int k = 0; k < c.numChildren(); ++k) {
            if (c.m_children[static_cast<std::size_t>(k)]->m_placementIndex > static_cast<int>(i)) {
                index = k;
                break;
            }
        }
        // Has to happen before attach, which moves the pointer out of child.
        slot.instance = child->handle();
        attach(c, std::move(child), index);
    }
}

void Runtime::enterFrame(Clip& c, int frame) {
    if (!c.m_alive) return;
    // A clip sent elsewhere before its first step ran loses that step, and runFirstSteps will
    // later pass it by.
    dropPending(c, "sent to a frame");
    const int old = c.m_frame;
    // Set before anything is built or run, so the step sees its own frame, and advance() does not
    // move the clip a second time in this tick.
    c.m_frame = frame;
    c.m_enteredTick = m_tick;
    std::vector<ClipHandle> newborns;
    // Children come before the frame's own actions so the step can use them; their first steps
    // follow the parent's.
    buildFrame(c, old, frame, newborns);
    runFrameActions(c, frame);  // c may be removed by its own step: touch it no more
    runFirstSteps(newborns);
}

void Runtime::runFrameActions(Clip& c, int frame) {
    const auto& sounds = c.m_def->sounds;
    // Needs the class's sounds sorted by frame. Entries for the same frame run in list order, so a
    // Stop placed ahead of a Play clears the old sounds first.
    auto it = std::lower_bound(sounds.begin(), sounds.end(), frame, [](const FrameSound& s, int f) { return s.frame < f; });
    for (; it != sounds.end() && it->frame == frame; ++it) {
        if (it->action == FrameSound::Action::Play) {
            playSound(c, it->sound, it->loop);
        } else {
            stopSounds(c);
        }
    }
    // Looked up after the sounds, so a frame's sounds start before its code runs.
    const auto* step = c.stepFor(frame);
    if (!step) return;
    // m_depth counts the steps that have not returned yet. Steps that keep sending clips to frames
    // with further steps end in an exception naming the clip and frame, not in unbounded
    // recursion.
    if (m_depth >= kMaxStepDepth) {
        throw RuntimeError("runaway chain of gotos: more than " + std::to_string(kMaxStepDepth) + " nested steps at " +
                           c.path() + " (class " + c.className() + ") frame " + std::to_string(frame));
    }
    if (m_trace) trace("step " + c.className() + "@" + std::to_string(frame));
    callStep(*step);
}

void Runtime::runFirstSteps(const std::vector<ClipHandle>& newborns) {
    for (const ClipHandle& h : newborns) {
        Clip* n = h.get();
        // A newborn may have been removed, or sent to another frame, by a step that ran earlier in
        // this loop.
        if (!n || !n->m_pendingFirstStep) continue;
        // Cleared before the call, so a nested pass over the same clip cannot run its first step
        // again.
        n->m_pendingFirstStep = false;
        runFrameActions(*n, 1);
    }
}

void Runtime::adoptCodeBorn(const std::vector<ClipHandle>& newborns) {
    // For clips created by code. With no step running, their first steps run at once; otherwise
    // they join the innermost running step's list and wait until it returns.
    if (m_scopes.empty()) {
        runFirstSteps(newborns);
        return;
    }
    auto& scope = *m_scopes.back();
    scope.insert(scope.end(), newborns.begin(), newborns.end());
}

void Runtime::dropPending(Clip& c, const char* why) {
    if (!c.m_pendingFirstStep) return;
    c.m_pendingFirstStep = false;
    // Only a first frame that does something has a step to lose.
    const auto& sounds = c.m_def->sounds;
    // Sounds are sorted by frame, so looking at the first entry is enough to know whether frame 1
    // has one.
    const bool firstFrameActs = c.stepFor(1) || (!sounds.empty() && sounds.front().frame == 1);
    if (!firstFrameActs) return;
    if (m_logDrops) m_dropped.push_back(c.className() + " " + c.name());
    if (m_trace) trace("drop " + c.className() + " (" + why + ")");
}

// Runs one piece of clip code in its own scope, then the first steps of the clips it created. If
// fn throws, those first steps do not run.
template <class Fn>
void Runtime::callStep(Fn&& fn) {
    std::vector<ClipHandle> born;
    m_scopes.push_back(&born);
    ++m_depth;
    // A destructor restores the depth and the scope stack even when fn throws; otherwise m_scopes
    // would keep a pointer to the dead local list, and the graveyard would not be emptied again.
    struct Unwind {
        Runtime& rt;
        ~Unwind() {
            --rt.m_depth;
            rt.m_scopes.pop_back();
        }
    };
    {
        // The inner block closes the scope before born is walked, so nothing can be appended to
        // the list while runFirstSteps iterates over it.
        Unwind unwind{*this};
        fn();
    }
    runFirstSteps(born);
}

void Runtime::removeClip(Clip& c, bool byCode) {
    Clip* parent = c.m_parent;
    // The root has no parent and cannot be removed this way. A clip already dead is left alone, so
    // it cannot enter the graveyard twice.
    if (!parent || !c.m_alive) return;
    // Applies to clips the timeline placed. The mark stops buildFrame from recreating the clip
    // while the parent stays inside the span.
    if (byCode && c.m_placementIndex >= 0) {
        auto& slot = parent->m_slots[static_cast<std::size_t>(c.m_placementIndex)];
        slot.instance = {};
        slot.removedByCode = true;
    }
    // The subtree dies before it is detached: its handles are withdrawn first, and its pointer is
    // then moved from the parent to the graveyard.
    kill(c);
    const int index = parent->childIndex(&c);
    auto owned = std::move(parent->m_children[static_cast<std::size_t>(index)]);
    parent->m_children.erase(parent->m_children.begin() + index);
    // Kept until no step can be running inside it.
    m_graveyard.push_back(std::move(owned));
}

// Retires a clip and everything below it: pending steps, drags, looping sounds and registry
// entries. The objects themselves remain in their parent's child list, so a step still running
// inside one has valid memory.
void Runtime::kill(Clip& c) {
    dropPending(c, "removed");
    c.m_alive = false;
    c.m_playing = false;
    std::erase_if(m_drags, [&](const Drag& d) { return d.clip == c.handle(); });
    // Only loops stop with their owner. One-shot voices stay listed until refreshSounds finds them
    // finished.
    for (Voice& v : m_voices) {
        if (v.owner == c.handle() && v.loop && m_sound) m_sound->stop(v.id);
    }
    std::erase_if(m_voices, [&](const Voice& v) { return v.owner == c.handle() && v.loop; });
    m_registry.remove(c.m_handle);
    for (auto& ch : c.m_children) kill(*ch);
}

void Runtime::collectGarbage() {
    // At a depth above 0, a step of one of these clips may still be on the call stack.
    if (m_depth == 0) m_graveyard.clear();
}

// --- the tick -------------------------------------------------------------------

void Runtime::tick() {
    // Called for its check: it throws if start() has not built the tree, before the tick changes
    // anything.
    root();
    // Raised first, because clips entering a frame from here on are stamped with this number and
    // advance() compares against it.
    ++m_tick;
    deliverEvents();
    advance();
    collectGarbage();
    runFrameHandlers();
    collectGarbage();
    // Comes after the steps and handlers, so a resting finger rolls onto or off clips that moved
    // beneath it. Sounds come last and pick up the tick's final volumes.
    refreshTouches();
    refreshSounds();
    collectGarbage();
}

void Runtime::deliverEvents() {
    const double now = m_clock.nowMs();
    // Due timers are taken out before any callback runs, so a timer set during delivery waits for
    // a later tick even with a delay of 0.
    std::vector<Timer> due;
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        // A hair of slack: frame times do not add up exactly in floating point.
        if (it->due <= now + 1e-6) {
            due.push_back(std::move(*it));
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
    // Timers due at the same moment run in the order they were set.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });

    // Events queued while these are delivered wait for the next tick.
    const std::size_t n = m_events.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Taken off the queue before it runs, so the callback can queue more events, and an event
        // that throws is not delivered again.
        auto deliver = std::move(m_events.front());
        m_events.pop_front();
        deliver();
        collectGarbage();
    }
    for (Timer& t : due) {
        callStep(t.fn);
        collectGarbage();
    }
}

// Moves each playing clip on by one frame. Working from a snapshot means clips added during the
// pass are not visited, and reordering children midway does not disturb it.
void Runtime::advance() {
    // Snapshot, pre-order: a parent before its children, children bottom to top.
    std::vector<std::pair<ClipHandle, bool>> order;
    order.reserve(m_registry.liveCount());
    std::vector<const Clip*> stack{m_root.get()};
    while (!stack.empty()) {
        const Clip* c = stack.back();
        stack.pop_back();
        order.emplace_back(c->handle(), c->m_playing);
        // Pushed in reverse so that the lowest child is popped, and therefore listed, first.
        for (auto it = c->m_children.rbegin(); it != c->m_children.rend(); ++it) stack.push_back(it->get());
    }
    for (const auto& [h, wasPlaying] : order) {
        // A clip has to have been playing at the snapshot and still be playing now. One started by
        // an earlier step in this pass moves on from the next tick.
        if (!wasPlaying) continue;
        Clip* c = h.get();
        // Skips clips removed or stopped since the snapshot, and those that already entered a
        // frame in this tick through a goto.
        if (!c || !c->m_playing || c->m_enteredTick == m_tick) continue;
        const int total = c->totalFrames();
        if (total <= 1) continue;
        // Wraps after the last frame: a clip of 3 frames plays 1, 2, 3, 1.
        enterFrame(*c, c->m_frame >= total ? 1 : c->m_frame + 1);
    }
}

void Runtime::runFrameHandlers() {
    // The count is fixed up front, so a handler added by another handler first runs on the next
    // tick. Removal only sets a mark, which keeps the indices steady until the erase at the end.
    const std::size_t n = m_frameHandlers.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_frameHandlers[i].removed) continue;
        if (!m_frameHandlers[i].owner.get()) {
            m_frameHandlers[i].removed = true;
            continue;
        }
        // Copies the shared pointer, because the call may add handlers and reallocate the list,
        // which would otherwise take the running function with it.
        auto fn = m_frameHandlers[i].fn;
        if (m_trace) trace("handler " + m_frameHandlers[i].key);
        callStep(*fn);
    }
    std::erase_if(m_frameHandlers, [](const FrameHandler& h) { return h.removed; });
}

void Runtime::addFrameHandler(Clip& owner, std::string key, std::function<void()> fn) {
    // Adding under a key the owner already uses keeps the first function. After a removal the key
    // is free again, even before the marked entry is erased.
    if (!owner.alive() || hasFrameHandler(owner, key)) return;
    m_frameHandlers.push_back({owner.handle(), std::move(key), std::make_shared<std::function<void()>>(std::move(fn))});
}

void Runtime::removeFrameHandler(const Clip& owner, std::string_view key) {
    for (auto& h : m_frameHandlers) {
        if (!h.removed && h.owner == owner.handle() && h.key == key) h.removed = true;
    }
}

bool Runtime::hasFrameHandler(const Clip& owner, std::string_view key) const {
    return std::any_of(m_frameHandlers.begin(), m_frameHandlers.end(),
                       [&](const FrameHandler& h) { return !h.removed && h.owner == owner.handle() && h.key == key; });
}

// --- outside events -------------------------------------------------------------

void Runtime::queue(std::function<void()> deliver) {
    m_events.push_back([this, d = std::move(deliver)] { callStep(d); });
}

void Runtime::queueTouch(EventType phase, int touchId, Point stage) {
    // Not wrapped in callStep, because notifyListeners gives each listener a scope of its own.
    m_events.push_back([this, phase, touchId, stage] { deliverTouch(phase, touchId, stage); });
}

namespace {
// Follows the same rules as runFrameHandlers: a fixed count, a shared copy of the function during
// the call, and erasing only after the loop. Listeners added during delivery wait for the next
// event.
template <class List, class Fn>
void callListeners(List& list, Fn&& call) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (list[i].removed || !list[i].owner.get()) continue;
        auto fn = list[i].fn;
        call(*fn);
    }
    std::erase_if(list, [](const auto& l) { return l.removed || !l.owner.get(); });
}

// One live entry per owner and key; adding again keeps the earlier function. Entries marked as
// removed do not count.
template <class List, class Fn>
void addOwned(List& list, Clip& owner, std::string key, Fn fn) {
    for (const auto& l : list) {
        if (!l.removed && l.owner == owner.handle() && l.key == key) return;
    }
    using Entry = typename List::value_type;
    list.push_back(Entry{owner.handle(), std::move(key), std::make_shared<Fn>(std::move(fn)), false});
}

// Only marks the entry, since this may be called from inside a listener; callListeners erases it
// after its next pass.
template <class List>
void removeOwned(List& list, const Clip& owner, std::string_view key) {
    for (auto& l : list) {
        if (l.owner == owner.handle() && l.key == key) l.removed = true;
    }
}
}  // namespace

void Runtime::queueAcceleration(const Acceleration& a) {
    // Captures the reading by value, because the caller's object may be gone when the tick
    // delivers it.
    m_events.push_back([this, a] {
        callListeners(m_accelListeners, [&](auto& fn) { callStep([&] { fn(a); }); });
    });
}

void Runtime::queueApp(AppEvent e) {
    m_events.push_back([this, e] {
        callListeners(m_appListeners[static_cast<int>(e)], [&](auto& fn) { callStep(fn); });
    });
}

void Runtime::queueKey(Key k) {
    m_events.push_back([this, k] {
        callListeners(m_keyListeners, [&](auto& fn) { callStep([&] { fn(k); }); });
    });
}

void Runtime::addAppListener(Clip& owner, AppEvent e, std::string key, std::function<void()> fn) {
    addOwned(m_appListeners[static_cast<int>(e)], owner, std::move(key), std::move(fn));
}
void Runtime::removeAppListener(Clip& owner, AppEvent e, std::string_view key) {
    removeOwned(m_appListeners[static_cast<int>(e)], owner, key);
}
void Runtime::addKeyListener(Clip& owner, std::string key, std::function<void(Key)> fn) {
    addOwned(m_keyListeners, owner, std::move(key), std::move(fn));
}
void Runtime::removeKeyListener(Clip& owner, std::string_view key) { removeOwned(m_keyListeners, owner, key); }
void Runtime::addAccelerationListener(Clip& owner, std::string key, std::function<void(const Acceleration&)> fn) {
    addOwned(m_accelListeners, owner, std::move(key), std::move(fn));
}
void Runtime::removeAccelerationListener(Clip& owner, std::string_view key) { removeOwned(m_accelListeners, owner, key); }
bool Runtime::hasAccelerationListener(const Clip& owner, std::string_view key) const {
    return std::any_of(m_accelListeners.begin(), m_accelListeners.end(),
                       [&](const auto& l) { return !l.removed && l.owner == owner.handle() && l.key == key; });
}

// --- timers ---------------------------------------------------------------------

int Runtime::setTimeout(double ms, std::function<void()> fn) {
    const int id = m_nextTimerId++;
    // A negative delay counts as 0, and so does NaN, because max returns its first argument when
    // the comparison fails. The callback runs in the first tick whose clock reaches the due time.
    m_timers.push_back({id, m_clock.nowMs() + std::max(0.0, ms), m_timerOrder++, std::move(fn)});
    return id;
}

void Runtime::clearTimeout(int id) {
    std::erase_if(m_timers, [id](const Timer& t) { return t.id == id; });
}

// --- sound ----------------------------------------------------------------------

void Runtime::playSound(Clip& owner, const std::string& sound, bool loop) {
    if (!m_sound) return;
    // insert reports whether the name was new, so an undefined sound is reported once and not on
    // every play. The request still goes to the sound output.
    if (!m_scene->soundDefs.contains(sound) && m_undefinedSoundsReported.insert(sound).second)
        m_errors->report("sound", "class " + quoteValue(owner.className()) + " plays " + quoteValue(sound) +
                                      ", which the scene does not define");
    const double vol = std::clamp(m_globalVolume, 0.0, 1.0) * owner.effectiveVolume();
    const double pan = owner.effectivePan();
    const int id = m_sound->play(sound, loop, vol, pan);
    // Remembers the volume and pan as sent, so refreshSounds can tell when they have changed.
    m_voices.push_back({owner.handle(), id, loop, vol, pan});
}

// Stops this clip's own sounds, looping or not; those of its children carry on.
void Runtime::stopSounds(Clip& owner) {
    for (const Voice& v : m_voices) {
        if (v.owner == owner.handle() && m_sound && m_sound->playing(v.id)) m_sound->stop(v.id);
    }
    std::erase_if(m_voices, [&](const Voice& v) { return v.owner == owner.handle(); });
}

void Runtime::refreshSounds() {
    if (!m_sound) return;
    // A volume that is not a finite number counts as silence, because clamp would let NaN through.
    const double global = std::isfinite(m_globalVolume) ? std::clamp(m_globalVolume, 0.0, 1.0) : 0.0;
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        // Finished voices are dropped here, which keeps the list from growing with every sound
        // played.
        if (!m_sound->playing(it->id)) {
            it = m_voices.erase(it);
            continue;
        }
        // A one-shot sound of a removed clip plays out at its last volume.
        if (const Clip* owner = it->owner.get()) {
            const double vol = global * owner->effectiveVolume();
            const double pan = owner->effectivePan();
            // The output is called only for voices whose volume or pan differs from what it last
            // received.
            if (vol != it->volume || pan != it->pan) {
                it->volume = vol;
                it->pan = pan;
                m_sound->update(it->id, vol, pan);
            }
        }
        ++it;
    }
}

// --- touches --------------------------------------------------------------------

namespace {
// The topmost clip under the point that takes touches, within c (visible, and its
// ancestors let children take touches). Children lie above their parent's own art.
Clip* pickIn(Clip& c, Point stage, const Matrix& toStage) {
    // Goes from the top child down, so the first hit is the topmost one.
    for (int i = c.numChildren() - 1; i >= 0; --i) {
        Clip* ch = c.childAt(i);
        if (!ch->visible()) continue;
        // Adds the child's transform to the accumulated one, so each level maps its own
        // coordinates straight to the stage.
        const Matrix m = toStage * ch->matrix();
        if (!ch->childrenTouchable()) {
            // The whole subtree's visible art belongs to this clip.
            if (ch->touchable() && ch->hitTestVisible(stage, m)) return ch;
            continue;
        }
        if (Clip* r = pickIn(*ch, stage, m)) return r;
    }
    // Tested after the children because the clip's own art lies beneath them. The inverse brings
    // the stage point into this clip's coordinates.
    if (c.touchable() && c.ownArtContains(toStage.inverse().apply(stage))) return &c;
    return nullptr;
}
}  // namespace

Clip* Runtime::pick(Point stage) const {
    if (!m_root || !m_root->visible()) return nullptr;
    Clip& r = *m_root;
    // pickIn applies this rule to children only, so the root needs its own check.
    if (!r.childrenTouchable()) return r.touchable() && r.hitTestVisible(stage, r.matrix()) ? &r : nullptr;
    return pickIn(r, stage, r.matrix());
}

std::optional<Point> Runtime::touchPosition(int touchId) const {
    auto it = m_touches.find(touchId);
    if (it == m_touches.end()) return std::nullopt;
    return it->second.position;
}

// Runs the listeners of ev.currentTarget for ev.type. One removed by an earlier
// listener during the same dispatch does not run.
void Runtime::notifyListeners(const TouchEvent& ev) {
    const Clip* c = ev.currentTarget.get();
    if (!c) return;
    // Copies the list first, since a listener may add or remove others while it runs. One added
    // now waits for the next event.
    std::vector<std::shared_ptr<TouchListener>> fns;
    for (const auto& l : c->m_listeners) {
        if (l.type == ev.type) fns.push_back(l.fn);
    }
    for (const auto& fn : fns) {
        // Looked up again for each listener: once one of them removes the clip, the rest do not
        // run.
        const Clip* now = ev.currentTarget.get();
        if (!now || std::none_of(now->m_listeners.begin(), now->m_listeners.end(),
                                 [&](const Clip::ListenerEntry& l) { return l.fn == fn; })) {
            continue;
        }
        callStep([&] { (*fn)(ev); });
    }
}

// Lists the clip and its ancestors, innermost first. Holding handles lets later code skip any that
// are removed on the way.
std::vector<ClipHandle> Runtime::chain(Clip* c) {
    std::vector<ClipHandle> out;
    for (; c; c = c->parent()) out.push_back(c->handle());
    return out;
}

// Notifies the target, then its ancestors up to the root. The chain is fixed at the start, so
// listeners that rearrange the tree do not change who is told. alreadyNotified carries over
// between calls so that shared ancestors hear an event once.
void Runtime::dispatch(EventType type, int touchId, Point stage, Clip* target, std::vector<ClipHandle>* alreadyNotified) {
    if (!target) return;
    const ClipHandle targetHandle = target->handle();
    for (const ClipHandle& h : chain(target)) {
        if (alreadyNotified) {
            if (std::find(alreadyNotified->begin(), alreadyNotified->end(), h) != alreadyNotified->end()) continue;
            alreadyNotified->push_back(h);
        }
        notifyListeners(TouchEvent{type, touchId, stage, targetHandle, h});
    }
}

void Runtime::rollTo(TouchState& st, int touchId, Clip* now) {
    const ClipHandle before = st.over;
    // Still on the same clip, or still on none: nobody is notified.
    if (before == (now ? now->handle() : ClipHandle{})) return;
    const auto oldChain = std::move(st.overChain);
    const auto newChain = chain(now);
    // The new state is stored and the position copied before any listener runs, and st is not
    // touched afterwards, so listeners may change the touch table.
    st.over = now ? now->handle() : ClipHandle{};
    st.overChain = newChain;
    const Point at = st.position;
    auto contains = [](const std::vector<ClipHandle>& v, const ClipHandle& h) { return std::find(v.begin(), v.end(), h) != v.end(); };
    auto notify = [&](const ClipHandle& h, EventType type, const ClipHandle& target) {
        notifyListeners(TouchEvent{type, touchId, at, target, h});
    };
    // Out of every clip the finger left (innermost first), then over every clip it
    // came onto (outermost first).
    for (const ClipHandle& h : oldChain) {
        // Clips in both chains hear nothing. Moving from a to b inside the same menu sends RollOut
        // to a and RollOver to b, but neither to the menu.
        if (!contains(newChain, h)) notify(h, EventType::RollOut, before);
    }
    const ClipHandle nowHandle = now ? now->handle() : ClipHandle{};
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (!contains(oldChain, *it)) notify(*it, EventType::RollOver, nowHandle);
    }
}

void Runtime::updateDrags(int touchId, Point stage) {
    for (Drag& d : m_drags) {
        if (d.touchId != touchId) continue;
        Clip* c = d.clip.get();
        if (!c) continue;
        // Offsets are kept in the parent's coordinates, so a scaled or rotated parent still keeps
        // the clip under the finger.
        const Point local = c->parent() ? c->parent()->stageToLocal(stage) : stage;
        c->setX(local.x + d.offset.x);
        c->setY(local.y + d.offset.y);
    }
}

void Runtime::startDrag(Clip& c, int touchId, bool lockCenter) {
    // Ends an earlier drag of the same clip, so two fingers cannot pull on it at once.
    stopDrag(c);
    Drag d{c.handle(), touchId, {}};
    // With lockCenter the offset stays zero and the clip's origin jumps to the finger at its next
    // move.
    if (!lockCenter) {
        // Without a known finger position the clip stays put until the finger moves.
        const Point stage = touchPosition(touchId).value_or(c.parent() ? c.parent()->localToStage({c.x(), c.y()}) : Point{c.x(), c.y()});
        const Point local = c.parent() ? c.parent()->stageToLocal(stage) : stage;
        // A clip at (50,50) grabbed at (53,48) gets the offset (-3,2); when the finger reaches
        // (60,60), the clip goes to (57,62).
        d.offset = {c.x() - local.x, c.y() - local.y};
    }
    m_drags.push_back(d);
}

void Runtime::stopDrag(const Clip& c) {
    std::erase_if(m_drags, [&](const Drag& d) { return d.clip == c.handle(); });
}

bool Runtime::isDragged(const Clip& c) const {
    return std::any_of(m_drags.begin(), m_drags.end(), [&](const Drag& d) { return d.clip == c.handle(); });
}

void Runtime::deliverTouch(EventType phase, int touchId, Point stage) {
    if (phase == EventType::TouchBegin) {
        // A begin for an id that is still down first ends the old touch at its last position, so
        // its listeners get the matching TouchEnd.
        if (m_touches.count(touchId)) deliverTouch(EventType::TouchEnd, touchId, m_touches[touchId].position);
        Clip* target = pick(stage);
        TouchState& st = m_touches[touchId];
        st.position = stage;
        // Kept so the end can also be reported to this clip and a tap recognised.
        st.began = target ? target->handle() : ClipHandle{};
        rollTo(st, touchId, target);
        dispatch(EventType::TouchBegin, touchId, stage, target);
        return;
    }
    auto it = m_touches.find(touchId);
    if (it == m_touches.end()) return;  // a move or end of a touch we never saw begin
    it->second.position = stage;
    // Dragged clips move before the pick, so the target is found with them at their new place.
    updateDrags(touchId, stage);
    Clip* target = pick(stage);
    if (phase == EventType::TouchMove) {
        rollTo(m_touches[touchId], touchId, target);
        dispatch(EventType::TouchMove, touchId, stage, target);
        return;
    }
    // End: to the clip under the finger and to the clip where the touch began, once each.
    const ClipHandle began = it->second.began;
    std::vector<ClipHandle> notified;
    dispatch(EventType::TouchEnd, touchId, stage, target, &notified);
    // Looked up after the first dispatch, whose listeners may have removed the clip; then neither
    // a second end nor a tap follows.
    Clip* b = began.get();
    // If a touch began on A and ended on B under one parent, B, the parent and the ancestors above
    // it are told first, and this call adds only A.
    if (b && b != target) dispatch(EventType::TouchEnd, touchId, stage, b, &notified);
    if (target && b == target) dispatch(EventType::TouchTap, touchId, stage, target);
    // Searched again instead of reusing the iterator, since listeners have run in between.
    if (auto st = m_touches.find(touchId); st != m_touches.end()) {
        rollTo(st->second, touchId, nullptr);
        m_touches.erase(touchId);
    }
    // Drags end last, so isDragged() still answers true in TouchEnd listeners unless one of them
    // stopped the drag.
    std::erase_if(m_drags, [touchId](const Drag& d) { return d.touchId == touchId; });
}

void Runtime::refreshTouches() {
    // Works from a copy of the ids, because the listeners run by rollTo may change the touch
    // table.
    std::vector<int> ids;
    for (const auto& [id, st] : m_touches) ids.push_back(id);
    for (int id : ids) {
        auto it = m_touches.find(id);
        if (it == m_touches.end()) continue;
        Clip* now = pick(it->second.position);
        // Sends roll events only: a resting finger under which clips move produces no TouchMove.
        rollTo(it->second, id, now);
        collectGarbage();
    }
}

}  // namespace engine
