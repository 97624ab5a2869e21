#pragma once
// The game's sounds on an SDL audio device, mixed by a callback of our own:
// each sound is kept once, as 16-bit mono samples, and every voice plays it
// at its own volume on each side. The sounds are synthesised on a thread of
// their own while the game starts and runs (the samples of each dropped once
// it is in the device's form) and become playable when the main thread
// collects them, at the next tick. A tick never waits for synthesis: a sound
// asked for before it is ready gets a waiting voice, which starts when the
// sound is ready if it is a loop, or a one-shot still fresh then, and is
// skipped otherwise.
//
// A voice is a channel of the mix plus a generation, so a channel reused by a
// later sound does not answer for the voice that had it before; a waiting
// voice has a number of its own and answers for the voice it became. Without
// an audio device the game runs silent: every play gives a voice that is not
// playing.

#include "engine/ErrorStream.h"
#include "engine/Runtime.h"
#include "platform/synth/Synth.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform::sdl {

class MixerSound final : public engine::SoundOutput {
public:
    static constexpr int kChannels = 48;
    // A one-shot asked for before its sound was ready still starts this long after.
    static constexpr double kLateMs = 200;

    // Opens the audio device; reports one line to `errors` and stays silent when
    // there is none. The stream must outlive the sound.
    explicit MixerSound(engine::ErrorStream& errors);
    // Stops synthesis after the sound in hand, then closes the device.
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    bool silent() const { return m_device == 0; }

    // Starts rendering the sounds (name -> parameters) on up to `threads`
    // threads. A sound that does not synthesise leaves the game silent, with one
    // line reported (when the main thread collects).
    void synthesise(const std::map<std::string, std::string>& defs, int threads);
    // Whether synthesis has ended, every sound done or one failed.
    bool synthesised() const { return m_finished.load() == static_cast<int>(m_threads.size()); }
    // Takes in the sounds finished since the last call and starts the voices
    // waiting for them; drops the one-shots that waited too long. Every tick.
    void collect();

    [[nodiscard]] int play(const std::string& sound, bool loop, double volume, double pan) override;
    void update(int voice, double volume, double pan) override;
    void stop(int voice) override;
    bool playing(int voice) const override;

private:
    // One channel of the mix. Read by the device's callback, written under the device's lock.
    struct Channel {
        const std::vector<Sint16>* samples = nullptr;  // playing when set
        std::size_t position = 0;
        bool loop = false;
        int left = 0, right = 0;  // gains, 256 for full
        int generation = 0;
    };
    // A voice asked for before its sound was ready, or the voice it became.
    struct Waiting {
        std::string sound;
        bool loop = false;
        double volume = 0, pan = 0;
        std::chrono::steady_clock::time_point askedAt;
        int started = 0;  // the mix's voice, once started
    };

    static void SDLCALL mixCallback(void* self, Uint8* stream, int bytes);
    void mix(Sint16* out, int frames);
    void work();
    int start(const std::vector<Sint16>& samples, bool loop, double volume, double pan);
    // The channel a voice names while it still owns it, or -1 (under the lock).
    int channelOf(int voice) const;
    // The mix's voice a voice stands for now: itself, or what a waiting voice became.
    int mixVoice(int voice) const;
    static void gains(double volume, double pan, int& left, int& right);
    void goSilent(const std::string& why);

    engine::ErrorStream& m_errors;
    SDL_AudioDeviceID m_device = 0;
    bool m_audioSystem = false;
    int m_rate = 44100;
    std::map<std::string, std::vector<Sint16>, std::less<>> m_sounds;
    std::vector<Channel> m_channels;
    std::vector<std::int32_t> m_mixLeft, m_mixRight;  // the callback's sums

    // Synthesis: the work list, taken in order by the threads; finished sounds
    // wait in m_ready until collected.
    std::vector<std::pair<std::string, std::string>> m_work;
    std::set<std::string, std::less<>> m_defined;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_finished{0};
    std::atomic<bool> m_anyReady{false};
    std::mutex m_readyMutex;
    std::vector<std::pair<std::string, std::vector<Sint16>>> m_ready;
    std::string m_failure;  // under m_readyMutex
    bool m_failed = false;
    std::vector<std::thread> m_threads;

    std::map<int, Waiting> m_waiting;  // by waiting voice (negative numbers)
    int m_nextWaiting = -1;
};

}  // namespace platform::sdl
