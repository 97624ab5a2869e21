#pragma once
// The headless host: a virtual clock, scripted input, a recorded sound log and
// scripted stand-ins for the outside services. Tests and the screenshot tool
// drive the real runtime through it, tick by tick.

#include "engine/Runtime.h"
#include "platform/Services.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::headless {

class VirtualClock final : public engine::Clock {
public:
    double nowMs() const override { return m_now; }
    void advance(double ms) { m_now += ms; }

private:
    double m_now = 0;
};

// Records every sound request. A one-shot sound lasts `durationMs` of virtual time
// (per sound name, default 500 ms); a loop lasts until stopped.
class RecordingSound final : public engine::SoundOutput {
public:
    struct Entry {
        enum class Kind { Play, Update, Stop } kind;
        int voice;
        std::string sound;
        double volume, pan;
        bool loop;
        double atMs;
    };
    explicit RecordingSound(const VirtualClock& clock) : m_clock(clock) {}

    [[nodiscard]] int play(const std::string& sound, bool loop, double volume, double pan) override;
    void update(int voice, double volume, double pan) override;
    void stop(int voice) override;
    bool playing(int voice) const override;

    void setDuration(const std::string& sound, double ms) { m_durations[sound] = ms; }
    const std::vector<Entry>& log() const { return m_log; }
    void clear() { m_log.clear(); }
    // Names of the sounds started, in order.
    std::vector<std::string> played() const;
    // Current volume of the voices playing a sound, or -1 if none plays it.
    double volumeOf(const std::string& sound) const;

private:
    struct VoiceState {
        std::string sound;
        bool loop;
        double endsAt;
        double volume, pan;
    };
    const VirtualClock& m_clock;
    std::map<std::string, double> m_durations;
    std::map<int, VoiceState> m_voices;
    std::vector<Entry> m_log;
    int m_next = 1;
};

// Game services whose answers the test scripts. Calls are recorded.
//
// Answers can be queued per request: each sign-in takes the next queued sign-in
// answer, each load of a board the next answer queued for that board. An empty
// optional in a queue means that request is never answered. With nothing queued,
// a sign-in answers `signInResult` and a load answers `scores[board]` (no score
// when the board has none).
class ScriptedServices final : public GameServices {
public:
    using Score = std::pair<ScoreAnswer, double>;

    explicit ScriptedServices(engine::Runtime*& runtime) : m_runtime(runtime) {}
    void init(std::function<void(SignIn)> onSignIn) override;
    void reportScore(const std::string& board, double score) override;
    void loadPlayerScore(const std::string& board, std::function<void(ScoreAnswer, double)> onAnswer) override;
    void showLeaderboards() override {
        m_calls.push_back("show");
        if (onShowLeaderboards) onShowLeaderboards();
    }
    // What a host with a screen of its own does on the game's request (snowshot
    // opens its leaderboard cover).
    std::function<void()> onShowLeaderboards;

    // Queues the answer to a coming sign-in; queued answers go out in order.
    void queueSignIn(std::optional<SignIn> answer) { m_signIns.push_back(answer); }
    // Queues the answer to a coming load of `board`, in order per board.
    void queueScore(const std::string& board, std::optional<Score> answer) { m_scoreQueues[board].push_back(answer); }
    // Requests that were left unanswered on purpose ("never").
    int unanswered() const { return m_unanswered; }

    SignIn signInResult = SignIn::SignedIn;
    std::map<std::string, Score> scores;
    const std::vector<std::string>& calls() const { return m_calls; }
    std::vector<std::pair<std::string, double>> reports;

private:
    engine::Runtime*& m_runtime;
    std::vector<std::string> m_calls;
    std::deque<std::optional<SignIn>> m_signIns;
    std::map<std::string, std::deque<std::optional<Score>>> m_scoreQueues;
    int m_unanswered = 0;
};

// Adverts whose readiness and video outcomes the test scripts. A video shown while
// none is ready ends unavailable; otherwise it takes the next queued outcome, or
// `rewardResult` with none queued.
class ScriptedAdverts final : public Adverts {
public:
    explicit ScriptedAdverts(engine::Runtime*& runtime) : m_runtime(runtime) {}
    void requestNotificationPermission() override { m_calls.push_back("permission"); }
    bool interstitialReady() const override { return interstitialIsReady; }
    void showInterstitial() override { m_calls.push_back("interstitial"); }
    bool rewardedReady() const override { return rewardedIsReady; }
    void showRewarded(std::function<void(Reward)> onResult) override;

    // The outcome of the next video that plays.
    void queueReward(Reward r) { m_rewards.push_back(r); }

    bool interstitialIsReady = true;
    bool rewardedIsReady = true;
    Reward rewardResult = Reward::Granted;
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    engine::Runtime*& m_runtime;
    std::vector<std::string> m_calls;
    std::deque<Reward> m_rewards;
};

// One game run without a display.
class HeadlessHost {
public:
    // The run's problems print to stderr as "snowscope: TEXT" as they come.
    HeadlessHost(std::shared_ptr<const engine::SceneDef> scene, engine::ClassRegistry classes);
    // The run reports to `errors`, which prints as its owner set it up and must
    // outlive the host.
    HeadlessHost(std::shared_ptr<const engine::SceneDef> scene, engine::ClassRegistry classes, engine::ErrorStream& errors);

    engine::Runtime& runtime() { return *m_runtime; }
    VirtualClock& clock() { return m_clock; }
    RecordingSound& sound() { return m_sound; }
    ScriptedServices& services() { return m_services; }
    ScriptedAdverts& adverts() { return m_adverts; }
    engine::ErrorStream& errors() { return m_runtime->errors(); }

    void start(std::string_view rootClass = {}) { m_runtime->start(rootClass); }
    // One clip of `className` inside the running game, for drawing a class on
    // its own (the screenshot tool's --clip): the game starts, and once its root
    // rests on its last frame the clip is added on top of it, built on frame 1
    // with its first steps run. Its steps then find the root's fields and clips
    // as they would in play. The root's own class is the started root itself.
    engine::Clip& startAlone(const std::string& className);
    // The ticks the root may take to come to rest before the clip is added anyway.
    static constexpr int kStartUpLimit = 600;
    // Runs n ticks, advancing the virtual clock one frame's time before each.
    void step(int n = 1);
    // The same, calling `beforeTick` with the number the tick will have
    // (runtime().tickCount() during it) after the clock moved and before it runs.
    void step(int n, const std::function<void(std::uint64_t tick)>& beforeTick);
    double frameMs() const { return 1000.0 / m_runtime->scene().frameRate; }

    // Scripted input, delivered at the next tick.
    void touchBegin(int id, double x, double y) { m_runtime->queueTouch(engine::EventType::TouchBegin, id, {x, y}); }
    void touchMove(int id, double x, double y) { m_runtime->queueTouch(engine::EventType::TouchMove, id, {x, y}); }
    void touchEnd(int id, double x, double y) { m_runtime->queueTouch(engine::EventType::TouchEnd, id, {x, y}); }
    void accelerate(double x, double y, double z) { m_runtime->queueAcceleration({x, y, z, m_clock.nowMs()}); }
    void focus(bool gained) { m_runtime->queueApp(gained ? engine::AppEvent::Activate : engine::AppEvent::Deactivate); }
    void key(engine::Key k) { m_runtime->queueKey(k); }

    // A clip by dotted path of instance names from the root ("cam1.cam2"), or none.
    engine::Clip* find(std::string_view path) const;

private:
    VirtualClock m_clock;
    RecordingSound m_sound;
    engine::Runtime* m_runtimeRef = nullptr;
    ScriptedServices m_services;
    ScriptedAdverts m_adverts;
    std::unique_ptr<engine::ErrorStream> m_ownErrors;
    std::unique_ptr<engine::Runtime> m_runtime;
};

}  // namespace platform::headless
