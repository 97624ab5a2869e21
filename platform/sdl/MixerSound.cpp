/*
 * Plays synthesised sounds through an SDL callback, with three kinds of thread sharing the work.
 * Worker threads run work() and leave finished samples in m_ready under m_readyMutex; the main
 * thread's collect() moves them into m_sounds and starts the voices waiting for them; the audio
 * thread runs mix() over m_channels under the device's lock. m_sounds and m_waiting belong to the
 * main thread and need no lock, but channels point into m_sounds, so a sound may be removed only
 * after its channels are cleared. Voice numbers tie it together: positive ones name a channel and
 * its generation, negative ones an entry in m_waiting.
 */
#include "platform/sdl/MixerSound.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::sdl {

namespace {

// A voice id: generation above, channel below. 0 is never a voice; waiting
// voices are negative.
constexpr int kChannelBits = 8;
// Channel 5 in generation 3 is voice 3 * 256 + 5 = 773; 773 & 255 gives back 5 and 773 >> 8 gives
// 3. Eight bits leave room for 256 channels, so kChannels must not exceed that.
constexpr int kChannelMask = (1 << kChannelBits) - 1;
// 8388607, the largest generation that still keeps the voice a positive int once shifted.
constexpr int kMaxGeneration = (1 << (31 - kChannelBits)) - 1;
constexpr int kSampleRate = 44100;
constexpr int kFramesPerCallback = 1024;

int voiceId(int channel, int generation) { return (generation << kChannelBits) | channel; }

// Holds the device's lock (the callback runs under it) for a scope.
struct Locked {
    SDL_AudioDeviceID device;
    explicit Locked(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
    ~Locked() { SDL_UnlockAudioDevice(device); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

Sint16 toSample(float s) {
    // NaN and infinity become silence, since clamp would let NaN through and lround has no defined
    // result for it. 0.5 becomes 16384, and anything above 1 becomes 32767.
    const float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    return static_cast<Sint16>(std::lround(c * 32767.0f));
}

}  // namespace

MixerSound::MixerSound(engine::ErrorStream& errors) : m_errors(errors) {
    m_audioSystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_audioSystem) {
        m_errors.report("sound", std::string("no audio (") + SDL_GetError() + "); running silent");
        return;
    }
    // The channels and sums are sized before the device opens, because the callback uses them as
    // soon as it runs.
    m_channels.assign(kChannels, {});
    m_mixLeft.assign(kFramesPerCallback, 0);
    m_mixRight.assign(kFramesPerCallback, 0);
    // 16-bit stereo at the sounds' own rate, whatever the hardware takes: SDL
    // converts the mix for it.
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kFramesPerCallback;
    want.callback = &MixerSound::mixCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        m_errors.report("sound", std::string("no audio device (") + SDL_GetError() + "); running silent");
        return;
    }
    m_rate = have.freq;
    // SDL opens a device paused; the callback starts with this call, when everything it reads is
    // in place.
    SDL_PauseAudioDevice(m_device, 0);
}

MixerSound::~MixerSound() {
    // Workers and callback both use this object's members, so the threads are joined and the
    // device closed before the members go. A worker looks at m_stop between sounds, so the join
    // can last as long as one synthesis.
    m_stop = true;
    for (std::thread& t : m_threads) t.join();
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    if (m_audioSystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL MixerSound::mixCallback(void* self, Uint8* stream, int bytes) {
    // A stereo frame is two 16-bit samples, 4 bytes, so 4096 bytes are 1024 frames.
    static_cast<MixerSound*>(self)->mix(reinterpret_cast<Sint16*>(stream), bytes / static_cast<int>(2 * sizeof(Sint16)));
}

void MixerSound::mix(Sint16* out, int frames) {
    const auto n = static_cast<std::size_t>(frames);
    if (m_mixLeft.size() < n) {
        // A device that asks for more than it said: silence rather than a
        // allocation here, in the audio thread.
        std::fill(out, out + 2 * n, Sint16{0});
        return;
    }
    std::fill(m_mixLeft.begin(), m_mixLeft.begin() + frames, 0);
    std::fill(m_mixRight.begin(), m_mixRight.begin() + frames, 0);
    // The sums cannot overflow: 48 channels at full gain add up to at most 48 * 32768 * 256 =
    // 402653184, well within 32 bits.
    for (Channel& c : m_channels) {
        if (!c.samples) continue;
        const Sint16* s = c.samples->data();
        const std::size_t length = c.samples->size();
        for (std::size_t f = 0; f < n; ++f) {
            if (c.position >= length) {
                // The test for zero length keeps an empty loop from wrapping to 0 and reading a
                // sample that is not there.
                if (!c.loop || length == 0) break;
                c.position = 0;
            }
            const int v = s[c.position++];
            m_mixLeft[f] += v * c.left;
            m_mixRight[f] += v * c.right;
        }
        // A one-shot that ends exactly with the buffer frees its channel now, not a callback
        // later.
        if (!c.loop && c.position >= length) c.samples = nullptr;  // played out
    }
    // The shift takes out the gain's factor of 256, and the clamp comes after summing: two voices
    // at 30000 and full gain give 60000, which is cut to 32767.
    const auto clamped = [](std::int32_t v) { return static_cast<Sint16>(std::clamp(v >> 8, -32768, 32767)); };
    for (std::size_t f = 0; f < n; ++f) {
        out[2 * f] = clamped(m_mixLeft[f]);
        out[2 * f + 1] = clamped(m_mixRight[f]);
    }
}

void MixerSound::synthesise(const std::map<std::string, std::string>& defs, int threads) {
    // Works once per object: a second call finds threads and returns. The work list must be
    // complete before the first thread starts, as the workers read it without a lock.
    if (silent() || !m_threads.empty()) return;
    for (const auto& [name, text] : defs) {
        m_work.emplace_back(name, text);
        m_defined.insert(name);
    }
    // The short cues first: a cue heard late is a fault, a loop a few frames late is not.
    std::stable_sort(m_work.begin(), m_work.end(), [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    // No more threads than sounds: 8 asked for with 3 sounds gives 3. The inner max keeps the
    // upper bound at 1 for an empty list, since clamp needs its bounds in order.
    const int n = std::clamp(threads, 1, static_cast<int>(std::max<std::size_t>(1, m_work.size())));
    for (int i = 0; i < n; ++i) m_threads.emplace_back([this] { work(); });
}

void MixerSound::work() {
    for (;;) {
        // The atomic increment hands an index to one worker alone.
        const std::size_t i = m_next++;
        if (m_stop || i >= m_work.size()) break;
        const auto& [name, text] = m_work[i];
        std::string error;
        std::optional<synth::Pcm> pcm = synth::synthesiseOne(name, text, m_rate, error);
        std::vector<Sint16> samples;
        if (pcm) {
            samples.resize(pcm->samples.size());
            std::transform(pcm->samples.begin(), pcm->samples.end(), samples.begin(), toSample);
        }
        pcm.reset();  // only the device's form is kept
        std::lock_guard lock(m_readyMutex);
        if (!error.empty()) {
            // The first failure is the one kept. m_stop then ends the other workers at their next
            // check.
            if (m_failure.empty()) m_failure = error;
            m_stop = true;
            break;
        }
        if (!samples.empty()) m_ready.emplace_back(name, std::move(samples));
        m_anyReady = true;
    }
    // Counted after the worker's last write to m_ready or m_failure, so once synthesised() is true
    // the results are all there to collect.
    ++m_finished;
}

void MixerSound::collect() {
    if (silent()) return;
    std::vector<std::pair<std::string, std::vector<Sint16>>> ready;
    std::string failure;
    // A failing worker does not set m_anyReady, so the second test is what brings its message
    // here. The flag is cleared before the lock is taken: a sound added in between is swapped out
    // now and merely causes one extra look later.
    if (m_anyReady.exchange(false) || (!m_failed && synthesised())) {
        std::lock_guard lock(m_readyMutex);
        ready.swap(m_ready);
        failure = m_failure;
    }
    if (!failure.empty() && !m_failed) {
        goSilent(failure);
        return;
    }
    // A sound's samples stay where they are once in the map: voices point at them.
    for (auto& [name, samples] : ready) m_sounds.emplace(name, std::move(samples));
    // Voices waiting: those whose sound came start now, stale one-shots are dropped.
    const auto now = std::chrono::steady_clock::now();
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        Waiting& w = it->second;
        if (w.started != 0) {
            // Started: it answers for its voice until that ends.
            if (playing(w.started))
                ++it;
            else
                it = m_waiting.erase(it);
            continue;
        }
        const double waited = std::chrono::duration<double, std::milli>(now - w.askedAt).count();
        // With kLateMs at 200, a one-shot asked for 150 ms ago still starts and one from 250 ms
        // ago is dropped. Loops do not go stale.
        const bool fresh = w.loop || waited <= kLateMs;
        const auto sound = m_sounds.find(w.sound);
        // Volume and pan are the latest that update() stored while the voice waited. An entry that
        // starts stays in the map, so the caller's negative number goes on working.
        if (sound != m_sounds.end() && fresh) w.started = start(sound->second, w.loop, w.volume, w.pan);
        if (w.started == 0 && (!fresh || sound != m_sounds.end() || synthesised())) {
            it = m_waiting.erase(it);  // skipped: too late, no channel free, or never to come
            continue;
        }
        ++it;
    }
}

void MixerSound::goSilent(const std::string& why) {
    m_failed = true;
    m_errors.report("sound", why + "; running silent");
    {
        // The channels let go of their samples under the lock before m_sounds is cleared, or the
        // callback would read freed memory.
        const Locked lock(m_device);
        for (Channel& c : m_channels) c.samples = nullptr;
    }
    m_sounds.clear();
    m_waiting.clear();
    m_defined.clear();
}

int MixerSound::play(const std::string& sound, bool loop, double volume, double pan) {
    if (silent()) return 0;
    // Collecting first lets a sound finished since the last tick play at once instead of getting a
    // waiting voice.
    collect();
    if (const auto it = m_sounds.find(sound); it != m_sounds.end()) return start(it->second, loop, volume, pan);
    if (m_failed || synthesised() || !m_defined.contains(sound)) return 0;
    // Not synthesised yet: a voice that waits for it.
    const int id = m_nextWaiting;
    // Counts down from -1 and goes back to -1 at the smallest int, where another step would
    // overflow.
    m_nextWaiting = m_nextWaiting == std::numeric_limits<int>::min() ? -1 : m_nextWaiting - 1;
    m_waiting[id] = Waiting{sound, loop, volume, pan, std::chrono::steady_clock::now(), 0};
    return id;
}

int MixerSound::start(const std::vector<Sint16>& samples, bool loop, double volume, double pan) {
    // The callback frees channels from its own thread, so the search and the filling in happen
    // under one lock. `samples` must outlive the voice, because its address alone is kept.
    const Locked lock(m_device);
    for (int i = 0; i < kChannels; ++i) {
        Channel& c = m_channels[static_cast<std::size_t>(i)];
        if (c.samples) continue;
        c.samples = &samples;
        c.position = 0;
        c.loop = loop;
        gains(volume, pan, c.left, c.right);
        // Generations run from 1, so even channel 0 yields 256 and not 0, the number for no voice.
        // When that channel is reused the voice becomes 512, and 256 no longer matches.
        c.generation = c.generation >= kMaxGeneration ? 1 : c.generation + 1;
        return voiceId(i, c.generation);
    }
    return 0;  // every channel busy: this one is not heard
}

// Volume on both sides; a pan fades the other side, the centre plays both in full.
void MixerSound::gains(double volume, double pan, int& left, int& right) {
    const double v = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    const double p = std::isfinite(pan) ? std::clamp(pan, -1.0, 1.0) : 0.0;
    // Volume 0.5 with pan 0.25 gives left 256 * 0.5 * 0.75 = 96 and right 128.
    left = static_cast<int>(std::lround(256.0 * v * (p > 0 ? 1.0 - p : 1.0)));
    right = static_cast<int>(std::lround(256.0 * v * (p < 0 ? 1.0 + p : 1.0)));
}

int MixerSound::mixVoice(int voice) const {
    if (voice >= 0) return voice;
    const auto it = m_waiting.find(voice);
    // A voice still waiting gives 0, which channelOf() turns down.
    return it == m_waiting.end() ? 0 : it->second.started;
}

int MixerSound::channelOf(int voice) const {
    if (voice <= 0) return -1;
    const int channel = voice & kChannelMask;
    if (channel >= static_cast<int>(m_channels.size())) return -1;
    const Channel& c = m_channels[static_cast<std::size_t>(channel)];
    // Both tests are needed: a channel that has played out keeps its generation until it is
    // reused.
    return c.samples && c.generation == (voice >> kChannelBits) ? channel : -1;
}

void MixerSound::update(int voice, double volume, double pan) {
    if (silent()) return;
    if (voice < 0) {
        const auto it = m_waiting.find(voice);
        if (it == m_waiting.end()) return;
        // Nothing is mixed yet, so the values are stored for collect() to start with.
        if (it->second.started == 0) {
            it->second.volume = volume;
            it->second.pan = pan;
            return;
        }
    }
    const Locked lock(m_device);
    const int channel = channelOf(mixVoice(voice));
    if (channel >= 0) {
        Channel& c = m_channels[static_cast<std::size_t>(channel)];
        gains(volume, pan, c.left, c.right);
    }
}

void MixerSound::stop(int voice) {
    if (silent()) return;
    // Looked up before the erase below, which removes the link from the waiting number to the
    // mixed voice.
    const int mixed = mixVoice(voice);
    if (voice < 0) m_waiting.erase(voice);
    const Locked lock(m_device);
    const int channel = channelOf(mixed);
    if (channel >= 0) m_channels[static_cast<std::size_t>(channel)].samples = nullptr;
}

bool MixerSound::playing(int voice) const {
    if (silent()) return false;
    if (voice < 0) {
        const auto it = m_waiting.find(voice);
        if (it == m_waiting.end()) return false;
        if (it->second.started == 0) return true;  // still waiting for its sound
    }
    // The lock keeps the callback from ending the voice halfway through the check.
    const Locked lock(m_device);
    return channelOf(mixVoice(voice)) >= 0;
}

}  // namespace platform::sdl
