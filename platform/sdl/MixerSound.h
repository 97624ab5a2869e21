#pragma once
// The game's sounds through SDL_mixer. Every synthesised sound is converted once,
// at start-up, to the device's format and kept as a chunk; a voice is a mixer
// channel plus a generation, so a channel reused by a later sound does not
// answer for the voice that had it before. Without an audio device the game
// runs silent: every play gives a voice that is not playing.

#include "engine/Runtime.h"
#include "platform/synth/Synth.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::sdl {

class MixerSound final : public engine::SoundOutput {
public:
    static constexpr int kChannels = 48;

    // Opens the audio device and converts the sounds; prints one line on stderr
    // and stays silent when there is no device.
    explicit MixerSound(const std::map<std::string, synth::Pcm>& sounds);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    bool silent() const { return !m_open; }

    int play(const std::string& sound, bool loop, double volume, double pan) override;
    void update(int voice, double volume, double pan) override;
    void stop(int voice) override;
    bool playing(int voice) const override;

private:
    struct Sound {
        std::vector<Uint8> data;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct ChannelState {
        int generation = 0;
        int volume = -1;  // last set, to skip redundant mixer calls
        int left = -1, right = -1;
    };

    [[nodiscard]] bool convert(const std::string& name, const synth::Pcm& pcm);
    // The channel a voice names while it still owns it, or -1.
    int channelOf(int voice) const;
    void apply(int channel, double volume, double pan);

    bool m_open = false;
    bool m_audioSystem = false;
    int m_frequency = 0;
    Uint16 m_format = 0;
    int m_outputChannels = 0;
    std::map<std::string, Sound, std::less<>> m_sounds;
    std::vector<ChannelState> m_channels;
};

}  // namespace platform::sdl
