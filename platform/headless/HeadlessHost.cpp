/*
 * Runs the game without a display by standing in for its sound, game services and adverts.
 * Requests are logged, and answers come from queues or default values and go back through the
 * runtime's queue, not inside the call that asked. The services and adverts share the host's
 * runtime pointer by reference; it is null until the host's constructor body fills it in, so no
 * request that answers may come earlier. Each step moves the virtual clock by one frame and then
 * ticks the runtime, and sounds end by that same clock.
 */
#include "platform/headless/HeadlessHost.h"

#include <iostream>

namespace platform::headless {

// Voice numbers count up from 1 and are not reused. The end time is fixed here, so a later
// setDuration leaves running voices alone.
int RecordingSound::play(const std::string& sound, bool loop, double volume, double pan) {
    const int id = m_next++;
    auto d = m_durations.find(sound);
    const double ms = d == m_durations.end() ? 500.0 : d->second;
    m_voices[id] = {sound, loop, m_clock.nowMs() + ms, volume, pan};
    m_log.push_back({Entry::Kind::Play, id, sound, volume, pan, loop, m_clock.nowMs()});
    return id;
}

void RecordingSound::update(int voice, double volume, double pan) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    it->second.volume = volume;
    it->second.pan = pan;
    m_log.push_back({Entry::Kind::Update, voice, it->second.sound, volume, pan, it->second.loop, m_clock.nowMs()});
}

void RecordingSound::stop(int voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    // Logged before the erase, which would invalidate the iterator the entry is read from.
    m_log.push_back({Entry::Kind::Stop, voice, it->second.sound, it->second.volume, it->second.pan, it->second.loop, m_clock.nowMs()});
    m_voices.erase(it);
}

bool RecordingSound::playing(int voice) const {
    auto it = m_voices.find(voice);
    // A one-shot started at 1000 ms with the default 500 ms plays at 1499 and has ended at 1500.
    // Its entry stays in the map until stop, so updates to an ended voice are still logged.
    return it != m_voices.end() && (it->second.loop || m_clock.nowMs() < it->second.endsAt);
}

std::vector<std::string> RecordingSound::played() const {
    std::vector<std::string> out;
    for (const Entry& e : m_log) {
        if (e.kind == Entry::Kind::Play) out.push_back(e.sound);
    }
    return out;
}

double RecordingSound::volumeOf(const std::string& sound) const {
    for (const auto& [id, v] : m_voices) {
        // The map runs in voice order, so with several voices on one sound the earliest started
        // that still plays gives the volume.
        if (v.sound == sound && playing(id)) return v.volume;
    }
    return -1;
}

void ScriptedServices::init(std::function<void(SignIn)> onSignIn) {
    m_calls.push_back("init");
    std::optional<SignIn> answer = signInResult;
    if (!m_signIns.empty()) {
        // A queued empty optional replaces the default too, and so leads to the unanswered branch
        // below.
        answer = m_signIns.front();
        m_signIns.pop_front();
    }
    if (!answer) {
        ++m_unanswered;
        return;
    }
    m_runtime->queue([onSignIn = std::move(onSignIn), result = *answer] { onSignIn(result); });
}

void ScriptedServices::reportScore(const std::string& board, double score) {
    m_calls.push_back("report " + board);
    // Only recorded: scores stays as it was, so a later load does not see the reported value.
    reports.emplace_back(board, score);
}

void ScriptedServices::loadPlayerScore(const std::string& board, std::function<void(ScoreAnswer, double)> onAnswer) {
    m_calls.push_back("load " + board);
    std::optional<Score> answer;
    auto queued = m_scoreQueues.find(board);
    // A queue that has run dry counts as none: with one answer queued, the second load falls back
    // to scores.
    if (queued != m_scoreQueues.end() && !queued->second.empty()) {
        answer = queued->second.front();
        queued->second.pop_front();
    } else {
        auto it = scores.find(board);
        answer = it == scores.end() ? Score{ScoreAnswer::NoScore, 0.0} : it->second;
    }
    if (!answer) {
        ++m_unanswered;
        return;
    }
    m_runtime->queue([onAnswer = std::move(onAnswer), a = *answer] { onAnswer(a.first, a.second); });
}

void ScriptedAdverts::showRewarded(std::function<void(Reward)> onResult) {
    m_calls.push_back("rewarded");
    Reward r = Reward::Unavailable;
    // While no video is ready the queue is left untouched, so a queued outcome waits for the next
    // video that plays.
    if (rewardedIsReady) {
        r = rewardResult;
        if (!m_rewards.empty()) {
            r = m_rewards.front();
            m_rewards.pop_front();
        }
    }
    m_runtime->queue([onResult = std::move(onResult), r] { onResult(r); });
}

namespace {

std::unique_ptr<engine::ErrorStream> printingToStderr() {
    auto errors = std::make_unique<engine::ErrorStream>();
    errors->setListener(engine::printTo(std::cerr, "snowscope"));
    return errors;
}

}  // namespace

HeadlessHost::HeadlessHost(std::shared_ptr<const engine::SceneDef> scene, engine::ClassRegistry classes)
    : m_sound(m_clock), m_services(m_runtimeRef), m_adverts(m_runtimeRef), m_ownErrors(printingToStderr()) {
    m_runtime = std::make_unique<engine::Runtime>(std::move(scene), std::move(classes), m_clock, &m_sound, m_ownErrors.get());
    m_runtimeRef = m_runtime.get();
}

HeadlessHost::HeadlessHost(std::shared_ptr<const engine::SceneDef> scene, engine::ClassRegistry classes,
                           engine::ErrorStream& errors)
    : m_sound(m_clock),
      m_services(m_runtimeRef),
      m_adverts(m_runtimeRef),
      m_runtime(std::make_unique<engine::Runtime>(std::move(scene), std::move(classes), m_clock, &m_sound, &errors)) {
    // m_ownErrors stays null here, so errors() has to ask the runtime for its stream.
    m_runtimeRef = m_runtime.get();
}

void HeadlessHost::step(int n) { step(n, {}); }

void HeadlessHost::step(int n, const std::function<void(std::uint64_t)>& beforeTick) {
    for (int i = 0; i < n; ++i) {
        // The clock moves first, so beforeTick and the tick read the same new time; at 25 frames a
        // second the first tick sees 40 ms.
        m_clock.advance(frameMs());
        if (beforeTick) beforeTick(m_runtime->tickCount() + 1);
        m_runtime->tick();
    }
}

engine::Clip& HeadlessHost::startAlone(const std::string& className) {
    start();
    engine::Clip& root = m_runtime->root();
    if (className == m_runtime->scene().rootClass) return root;
    const auto resting = [&] {
        // A single-frame root counts as resting even if it is marked as playing; a longer one must
        // have stopped on its last frame.
        return root.totalFrames() == 1 || (root.currentFrame() == root.totalFrames() && !root.isPlaying());
    };
    for (int i = 0; i < kStartUpLimit && !resting(); ++i) step();
    return *root.addChild(className);
}

engine::Clip* HeadlessHost::find(std::string_view path) const {
    engine::Clip* c = &m_runtime->root();
    // For "cam1.cam2" the first pass finds cam1 and leaves "cam2", the second finds cam2 and
    // leaves nothing. An empty path gives the root, and a missing name ends the walk with null.
    while (c && !path.empty()) {
        const auto dot = path.find('.');
        c = c->child(path.substr(0, dot));
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return c;
}

}  // namespace platform::headless
