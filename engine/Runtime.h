#pragma once
// The runtime: owns the clip tree of one scene description and runs it one tick
// (one display frame) at a time. Outside events queue here and are delivered at
// the start of the next tick, never inside the step that caused them.

#include "engine/Clip.h"
#include "engine/ErrorStream.h"
#include "engine/Events.h"
#include "engine/Random.h"
#include "engine/SceneDef.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Raised for faults in the use of the runtime (a missing label, a runaway goto
// chain, an unknown class). Never swallowed: it leaves the tick.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// C++ behaviour registered under class names of the scene description. A name
// registers once: `add` over a registered name throws RuntimeError naming the
// class, so two registration files cannot quietly fight over one class;
// `replace` says the name may be taken and sets its behaviour either way (a test
// standing a fixture in for a shipped class).
class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<Clip>(ClipInit)>;
    template <class T>
    void add(std::string className) {
        add(std::move(className), [](ClipInit init) { return std::make_unique<T>(std::move(init)); });
    }
    void add(std::string className, Factory factory);
    template <class T>
    void replace(std::string className) {
        replace(std::move(className), [](ClipInit init) { return std::make_unique<T>(std::move(init)); });
    }
    void replace(std::string className, Factory factory);
    const Factory* find(std::string_view className) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

// The host's clock, in milliseconds; the headless host's is virtual.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
};

// Where sounds go. Volumes are final (global volume and clip chain applied), 0..1;
// pan is -1 (left) .. 1 (right).
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // The voice: the only way to update or stop the sound later.
    [[nodiscard]] virtual int play(const std::string& sound, bool loop, double volume, double pan) = 0;
    virtual void update(int voice, double volume, double pan) = 0;
    virtual void stop(int voice) = 0;
    virtual bool playing(int voice) const = 0;
};

// The device's accelerometer. It always exists; without a sensor it delivers nothing.
class Accelerometer {
public:
    bool supported() const { return m_supported; }
    void setSupported(bool s) { m_supported = s; }  // host side
    double requestedIntervalMs() const { return m_intervalMs; }
    void setRequestedUpdateInterval(double ms) { m_intervalMs = ms; }

private:
    bool m_supported = false;
    double m_intervalMs = 100;
};

class Runtime {
public:
    // Problems go to `errors`, the host's stream, which must outlive the runtime;
    // without one the runtime keeps a stream of its own.
    Runtime(std::shared_ptr<const SceneDef> scene, ClassRegistry classes, const Clock& clock, SoundOutput* sound = nullptr,
            ErrorStream* errors = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Builds the root clip (the scene's root class, or the one given) on its frame 1
    // and runs the first-frame steps of the tree.
    void start(std::string_view rootClass = {});
    Clip& root() const;
    template <class T>
    T& rootAs() const { return dynamic_cast<T&>(root()); }
    const SceneDef& scene() const { return *m_scene; }

    // One display frame: deliver queued events, advance the playing clips, run the
    // per-frame handlers, refresh the rollover of held touches, refresh sounds.
    void tick();
    std::uint64_t tickCount() const { return m_tick; }

    // --- outside events (host side) ---------------------------------------------
    void queueTouch(EventType phase, int touchId, Point stage);  // TouchBegin, TouchMove or TouchEnd
    void queueAcceleration(const Acceleration& a);
    void queueApp(AppEvent e);
    void queueKey(Key k);
    // Any other outside answer (game services, adverts): runs at the next tick's delivery.
    void queue(std::function<void()> deliver);
    // Touch id the mouse uses.
    static constexpr int kMouseTouchId = 0;

    // --- listeners for application events (game side) --------------------------
    void addAppListener(Clip& owner, AppEvent e, std::string key, std::function<void()> fn);
    void removeAppListener(Clip& owner, AppEvent e, std::string_view key);
    void addKeyListener(Clip& owner, std::string key, std::function<void(Key)> fn);
    void removeKeyListener(Clip& owner, std::string_view key);
    void addAccelerationListener(Clip& owner, std::string key, std::function<void(const Acceleration&)> fn);
    void removeAccelerationListener(Clip& owner, std::string_view key);
    bool hasAccelerationListener(const Clip& owner, std::string_view key) const;
    Accelerometer& accelerometer() { return m_accelerometer; }

    // --- timers -----------------------------------------------------------------
    // One-shot delayed call on the host clock; delivered as an outside event.
    int setTimeout(double ms, std::function<void()> fn);
    void clearTimeout(int id);

    Random& random() { return m_random; }

    // Where the runtime and the game report problems that do not stop the game.
    ErrorStream& errors() const { return *m_errors; }

    // --- sound ------------------------------------------------------------------
    void setGlobalVolume(double v) { m_globalVolume = v; }
    double globalVolume() const { return m_globalVolume; }
    // A sound the scene does not define is reported once by name and still
    // handed to the host, which may know it.
    void playSound(Clip& owner, const std::string& sound, bool loop);
    void stopSounds(Clip& owner);
    void refreshSounds();

    // --- touch state ------------------------------------------------------------
    // The topmost clip under a stage point that takes touches, or none.
    Clip* pick(Point stage) const;
    bool touchHeld(int touchId) const { return m_touches.count(touchId) != 0; }
    std::optional<Point> touchPosition(int touchId) const;

    // --- tracing (tests) ----------------------------------------------------------
    void setTrace(std::function<void(const std::string&)> sink) { m_trace = std::move(sink); }
    void trace(const std::string& line) const {
        if (m_trace) m_trace(line);
    }
    // Pending first-frame steps dropped, as "<class> <name>", when enabled.
    void setLogDrops(bool on) { m_logDrops = on; }
    const std::vector<std::string>& droppedSteps() const { return m_dropped; }
    void clearDroppedSteps() { m_dropped.clear(); }

    ClipRegistry& registry() { return m_registry; }
    const ClassRegistry& classes() const { return m_classes; }
    // Deepest nesting of steps allowed; a chain of gotos deeper than this is an error.
    static constexpr int kMaxStepDepth = 64;

private:
    friend class Clip;
    struct TouchState {
        Point position;
        ClipHandle over;                   // clip under the finger
        std::vector<ClipHandle> overChain;  // it and its ancestors, kept: a removed clip has no parent to ask
        ClipHandle began;                  // clip where it began
    };
    struct FrameHandler {
        ClipHandle owner;
        std::string key;
        std::shared_ptr<std::function<void()>> fn;
        bool removed = false;
    };
    template <class Fn>
    struct OwnedListener {
        ClipHandle owner;
        std::string key;
        std::shared_ptr<Fn> fn;
        bool removed = false;
    };
    struct Drag {
        ClipHandle clip;
        int touchId = 0;
        Point offset;  // clip position minus touch position, in the clip's parent space
    };
    struct Timer {
        int id;
        double due;
        std::uint64_t order;
        std::function<void()> fn;
    };
    struct Voice {
        ClipHandle owner;
        int id;
        bool loop;
        double volume, pan;
    };

    // building and entering frames
    std::unique_ptr<Clip> construct(const std::string& className, const std::string& name, const Placement* placement,
                                    std::vector<ClipHandle>& newborns);
    void attach(Clip& parent, std::unique_ptr<Clip> child, int index);
    void buildFrame(Clip& c, int oldFrame, int newFrame, std::vector<ClipHandle>& newborns);
    void enterFrame(Clip& c, int frame);
    void runFrameActions(Clip& c, int frame);
    void runFirstSteps(const std::vector<ClipHandle>& newborns);
    void adoptCodeBorn(const std::vector<ClipHandle>& newborns);
    void dropPending(Clip& c, const char* why);
    void removeClip(Clip& c, bool byCode);
    void kill(Clip& c);

    // runs a step or handler: depth guard, code-born first steps at its end
    template <class Fn>
    void callStep(Fn&& fn);
    void collectGarbage();

    // tick phases
    void deliverEvents();
    void advance();
    void runFrameHandlers();
    void refreshTouches();

    // touch dispatch
    void deliverTouch(EventType phase, int touchId, Point stage);
    void updateDrags(int touchId, Point stage);
    void rollTo(TouchState& st, int touchId, Clip* now);
    void dispatch(EventType type, int touchId, Point stage, Clip* target, std::vector<ClipHandle>* alreadyNotified = nullptr);
    static std::vector<ClipHandle> chain(Clip* c);
    void notifyListeners(const TouchEvent& ev);

    void addFrameHandler(Clip& owner, std::string key, std::function<void()> fn);
    void removeFrameHandler(const Clip& owner, std::string_view key);
    bool hasFrameHandler(const Clip& owner, std::string_view key) const;
    void startDrag(Clip& c, int touchId, bool lockCenter);
    void stopDrag(const Clip& c);
    bool isDragged(const Clip& c) const;

    std::shared_ptr<const SceneDef> m_scene;
    ClassRegistry m_classes;
    const Clock& m_clock;
    SoundOutput* m_sound;
    ClipRegistry m_registry;
    std::unique_ptr<Clip> m_root;

    std::uint64_t m_tick = 0;
    int m_depth = 0;
    std::vector<std::vector<ClipHandle>*> m_scopes;  // code-born clips awaiting their first step
    std::vector<std::unique_ptr<Clip>> m_graveyard;

    std::deque<std::function<void()>> m_events;
    std::vector<FrameHandler> m_frameHandlers;
    std::vector<OwnedListener<std::function<void()>>> m_appListeners[2];
    std::vector<OwnedListener<std::function<void(Key)>>> m_keyListeners;
    std::vector<OwnedListener<std::function<void(const Acceleration&)>>> m_accelListeners;
    Accelerometer m_accelerometer;

    std::map<int, TouchState> m_touches;
    std::vector<Drag> m_drags;

    std::vector<Timer> m_timers;
    int m_nextTimerId = 1;
    std::uint64_t m_timerOrder = 0;

    Random m_random;
    double m_globalVolume = 1;
    std::vector<Voice> m_voices;
    std::set<std::string, std::less<>> m_undefinedSoundsReported;

    std::unique_ptr<ErrorStream> m_ownErrors;
    ErrorStream* m_errors;

    std::function<void(const std::string&)> m_trace;
    bool m_logDrops = false;
    std::vector<std::string> m_dropped;
};

}  // namespace engine
