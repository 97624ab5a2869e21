#pragma once
// A clip: an instance of a class of the scene description. Its timeline (frames,
// labels, placed children, art) comes from the class; C++ behaviour registered
// under the class name adds fields, frame steps, operations and handlers.

#include "engine/Events.h"
#include "engine/Field.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/SceneDef.h"
#include "engine/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Runtime;

// What a clip's constructor receives; derived classes pass it on unchanged.
struct ClipInit {
    Runtime* runtime = nullptr;
    std::shared_ptr<const ClassDef> def;
    std::string name;
};

class Clip {
public:
    explicit Clip(ClipInit init);
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // --- identity -------------------------------------------------------------
    const std::string& name() const { return m_name; }
    const std::string& className() const { return m_def->name; }
    const ClassDef& classDef() const { return *m_def; }
    ClipHandle handle() const { return m_handle; }
    Runtime& runtime() const { return *m_runtime; }
    Clip* parent() const { return m_parent; }
    // False once removed: a removed clip never ticks, draws or takes touches again.
    bool alive() const { return m_alive; }
    // "name" path from the root, for messages.
    std::string path() const;

    // --- timeline -------------------------------------------------------------
    int currentFrame() const { return m_frame; }
    int totalFrames() const { return m_def->frames; }
    const std::string& currentLabel() const { return m_def->currentLabel(m_frame); }
    const std::string& currentFrameLabel() const { return m_def->frameLabel(m_frame); }
    bool isPlaying() const { return m_playing; }
    // The frame a label names; throws when the class has no such label.
    int frameOf(std::string_view label) const;
    bool hasLabel(std::string_view label) const { return m_def->labelFrame(label).has_value(); }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();

    // --- children -------------------------------------------------------------
    // The child that bears this instance name now, or none.
    Clip* child(std::string_view name) const;
    template <class T>
    T* child(std::string_view name) const { return dynamic_cast<T*>(child(name)); }
    // The named child; throws naming this clip and the name when absent.
    Clip& at(std::string_view name) const;
    int numChildren() const { return static_cast<int>(m_children.size()); }
    Clip* childAt(int index) const;
    int childIndex(const Clip* c) const;  // -1 when not a child
    void setChildIndex(Clip* c, int index);
    void moveToBottom(Clip* c) { setChildIndex(c, 0); }
    void moveToTop(Clip* c) { setChildIndex(c, numChildren() - 1); }
    // Creates a clip of the class on top of this clip's children. It is built at
    // once; its first-frame step runs at the end of the step or handler calling this.
    Clip* addChild(std::string_view className, std::string_view name = {});
    template <class T>
    T* addChild(std::string_view className, std::string_view name = {}) { return dynamic_cast<T*>(addChild(className, name)); }
    void removeChild(Clip* c);
    void removeFromParent();

    // --- display properties -----------------------------------------------------
    // Writing a property from code takes it over from the timeline for this instance.
    double x() const { return m_t.x; }
    double y() const { return m_t.y; }
    double scaleX() const { return m_t.scaleX; }
    double scaleY() const { return m_t.scaleY; }
    double rotation() const { return m_t.rotation; }
    double alpha() const { return m_t.alpha; }
    void setX(double v);
    void setY(double v);
    void setPosition(double px, double py) { setX(px); setY(py); }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    void setRotation(double v);
    void setAlpha(double v);
    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    bool touchable() const { return m_touchable; }
    void setTouchable(bool v) { m_touchable = v; }
    bool childrenTouchable() const { return m_childrenTouchable; }
    void setChildrenTouchable(bool v) { m_childrenTouchable = v; }
    bool cacheAsBitmap() const { return m_cacheAsBitmap; }
    void setCacheAsBitmap(bool v) { m_cacheAsBitmap = v; }
    // Opacity as drawn: alpha clamped to 0..1.
    double effectiveAlpha() const;

    // --- transforms, bounds, hit tests ------------------------------------------
    const Matrix& matrix() const;  // local to parent
    Matrix stageMatrix() const;     // local to stage
    Point localToStage(Point p) const { return stageMatrix().apply(p); }
    Point stageToLocal(Point p) const { return stageMatrix().inverse().apply(p); }
    // Union of the art of this clip and all its descendants, hidden ones included,
    // in stage units; or in the space of `space` when given.
    Rect bounds() const;
    Rect bounds(const Clip& space) const;
    // Shape test: whether a drawn fill or stroke of the subtree holds the stage
    // point (hidden clips count); box test: whether bounds() holds it.
    bool hitTestPoint(Point stage, bool shape) const;
    // Whether the stage boxes of the two clips overlap with positive area.
    bool hitTestObject(const Clip& other) const;
    // Indices into classDef().art of what the current frame shows.
    const std::vector<int>& currentArt() const;
    // Whether this clip's own art (not its children's) holds the point in local units.
    bool ownArtContains(Point local) const;
    // Shape test over the visible part of the subtree, with this clip's local-to-stage
    // matrix given (touch picking walks the tree with it).
    bool hitTestVisible(Point stage, const Matrix& toStage) const { return subtreeHit(stage, toStage, true); }

    // --- fields -----------------------------------------------------------------
    // Declared fields store by their type; others are kept as given. Missing reads
    // as Value::missing(), distinct from 0.
    Value get(std::string_view field) const;
    // Writes a field the class declares; any other name throws RuntimeError naming
    // the class and the field, so a misspelt name never makes a new field.
    void set(std::string_view field, Value v);
    // Writes any field: a declared one by its type, another kept as given (and
    // created when new). For fields that really live outside the class.
    void setDynamic(std::string_view field, Value v);
    bool has(std::string_view field) const { return !get(field).isMissing(); }
    double number(std::string_view field) const { return get(field).toNumber(); }
    // Every field with a value, declared ones first in declaration order, then the
    // others by name.
    void forEachField(const std::function<void(const std::string&, const Value&)>& fn) const;

    // --- sound transform --------------------------------------------------------
    double soundVolume() const { return m_soundVolume; }
    void setSoundVolume(double v) { m_soundVolume = v; }
    std::optional<double> soundPan() const { return m_soundPan; }
    void setSoundPan(double v) { m_soundPan = v; }
    // Volume after every ancestor's volume (not the global volume), clamped 0..1.
    double effectiveVolume() const;
    // Pan of the nearest clip up the chain that sets one, clamped -1..1; 0 if none.
    double effectivePan() const;

    // --- listeners and handlers -------------------------------------------------
    // Keyed by (event, key): adding a key twice is a no-op, removing an absent one too.
    void addListener(EventType type, std::string key, TouchListener fn);
    void removeListener(EventType type, std::string_view key);
    bool hasListener(EventType type, std::string_view key) const;
    // Per-frame handlers run once per tick in registration order across the game.
    void addFrameHandler(std::string key, std::function<void()> fn);
    void removeFrameHandler(std::string_view key);
    bool hasFrameHandler(std::string_view key) const;
    // Follow a touch, keeping the offset (or centred with lockCenter); calling it
    // with another touch id hands the drag over without a jump.
    void startTouchDrag(int touchId, bool lockCenter = false);
    void stopTouchDrag();
    bool isDragged() const;

protected:
    // Frame steps: the function runs each time the clip enters the frame. A frame
    // takes one step through onFrame; a second onFrame on the same frame throws,
    // naming the class and the frame. alsoOnFrame adds a further step, run after
    // those bound before it (also after one of them went to another frame).
    void onFrame(int frame, std::function<void()> step);
    void onFrame(std::string_view label, std::function<void()> step);
    void alsoOnFrame(int frame, std::function<void()> step);
    bool hasStep(int frame) const { return stepFor(frame) != nullptr; }
    template <class T>
    void onFrame(int frame, void (T::*step)()) { onFrame(frame, [this, step] { (static_cast<T*>(this)->*step)(); }); }
    template <class T>
    void onFrame(std::string_view label, void (T::*step)()) { onFrame(label, [this, step] { (static_cast<T*>(this)->*step)(); }); }
    template <class T>
    void onFrames(std::initializer_list<int> frames, void (T::*step)()) { for (int f : frames) onFrame(f, step); }
    template <class T>
    void alsoOnFrame(int frame, void (T::*step)()) { alsoOnFrame(frame, [this, step] { (static_cast<T*>(this)->*step)(); }); }
    template <class T>
    void alsoOnFrames(std::initializer_list<int> frames, void (T::*step)()) { for (int f : frames) alsoOnFrame(f, step); }

private:
    friend class Runtime;
    friend void declareField(Clip&, const char*, FieldKind, void*);

    enum Owned : unsigned { OwnX = 1, OwnY = 2, OwnScaleX = 4, OwnScaleY = 8, OwnRotation = 16, OwnAlpha = 32 };
    struct PlacementSlot {
        ClipHandle instance;
        bool removedByCode = false;
    };
    struct ListenerEntry {
        EventType type;
        std::string key;
        std::shared_ptr<TouchListener> fn;
    };

    void gotoFrame(int frame, bool play);
    void applyTimelineTransform(const TransformValues& t);
    const std::function<void()>* stepFor(int frame) const;
    void checkStepFrame(int frame) const;
    bool subtreeHit(Point stage, const Matrix& toStage, bool visibleOnly) const;
    void subtreeBounds(const Matrix& toSpace, Rect& out) const;
    bool setDeclared(std::string_view field, const Value& v);

    Runtime* m_runtime;
    std::shared_ptr<const ClassDef> m_def;
    std::string m_name;
    ClipHandle m_handle;
    Clip* m_parent = nullptr;
    bool m_alive = true;
    int m_placementIndex = -1;  // which of the parent's placements built it; -1 when made by code

    // timeline state
    int m_frame = 1;
    bool m_playing = false;
    bool m_pendingFirstStep = false;
    std::uint64_t m_enteredTick = 0;
    std::vector<PlacementSlot> m_slots;
    std::vector<std::pair<int, std::function<void()>>> m_steps;  // sorted by frame

    std::vector<std::unique_ptr<Clip>> m_children;  // bottom to top

    // display
    TransformValues m_t;
    unsigned m_owned = 0;
    mutable Matrix m_matrix;
    mutable bool m_matrixDirty = true;
    bool m_visible = true;
    bool m_touchable = true;
    bool m_childrenTouchable = true;
    bool m_cacheAsBitmap = false;

    double m_soundVolume = 1;
    std::optional<double> m_soundPan;

    std::vector<FieldSlot> m_declared;
    std::unordered_map<std::string, Value> m_extra;
    std::vector<ListenerEntry> m_listeners;
};

// A dynamic text field placed by the scene description.
class TextField final : public Clip {
public:
    explicit TextField(ClipInit init, const TextFieldDef& def);
    const std::string& text() const { return m_text; }
    void setText(std::string t) { m_text = std::move(t); }
    const TextFieldDef& def() const { return *m_fieldDef; }

private:
    const TextFieldDef* m_fieldDef;
    std::string m_text;
};

template <class T>
Handle<T>::Handle(const T* clip) : m_handle(clip ? clip->handle() : ClipHandle{}) {}
template <class T>
T* Handle<T>::get() const { return dynamic_cast<T*>(m_handle.get()); }

}  // namespace engine
