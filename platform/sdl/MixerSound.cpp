#include "platform/sdl/MixerSound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace platform::sdl {

namespace {

// A voice id: generation above, channel below. 0 is never a voice.
constexpr int kChannelBits = 8;
constexpr int kChannelMask = (1 << kChannelBits) - 1;
constexpr int kMaxGeneration = (1 << (31 - kChannelBits)) - 1;

int voiceId(int channel, int generation) { return (generation << kChannelBits) | channel; }

}  // namespace

MixerSound::MixerSound(const std::map<std::string, synth::Pcm>& sounds) {
    m_audioSystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_audioSystem) {
        std::fprintf(stderr, "snowscope: no audio (%s); running silent\n", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "snowscope: no audio device (%s); running silent\n", Mix_GetError());
        return;
    }
    m_open = true;
    // The device may have taken another rate or channel count than asked.
    Mix_QuerySpec(&m_frequency, &m_format, &m_outputChannels);
    Mix_AllocateChannels(kChannels);
    m_channels.assign(kChannels, {});
    for (const auto& [name, pcm] : sounds) {
        if (!convert(name, pcm)) std::fprintf(stderr, "snowscope: sound '%s' not usable: %s\n", name.c_str(), SDL_GetError());
    }
}

MixerSound::~MixerSound() {
    if (m_open) {
        Mix_HaltChannel(-1);
        for (auto& [name, s] : m_sounds) Mix_FreeChunk(s.chunk);  // the data is ours, not the chunk's
        Mix_CloseAudio();
    }
    if (m_audioSystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::convert(const std::string& name, const synth::Pcm& pcm) {
    if (pcm.samples.empty() || pcm.sampleRate <= 0) return true;  // nothing to hear
    // 16-bit mono at the sound's own rate, then SDL converts rate, channels and format.
    std::vector<Sint16> mono(pcm.samples.size());
    std::transform(pcm.samples.begin(), pcm.samples.end(), mono.begin(), [](float s) {
        const float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        return static_cast<Sint16>(std::lround(c * 32767.0f));
    });
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, pcm.sampleRate, m_format, static_cast<Uint8>(m_outputChannels),
                          m_frequency) < 0)
        return false;
    const int bytes = static_cast<int>(mono.size() * sizeof(Sint16));
    Sound s;
    s.data.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(s.data.data(), mono.data(), static_cast<std::size_t>(bytes));
    cvt.len = bytes;
    cvt.buf = s.data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    s.data.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes));
    s.chunk = Mix_QuickLoad_RAW(s.data.data(), static_cast<Uint32>(s.data.size()));
    if (!s.chunk) return false;
    // The vector's buffer stays put when the Sound moves into the map.
    m_sounds.emplace(name, std::move(s));
    return true;
}

int MixerSound::play(const std::string& sound, bool loop, double volume, double pan) {
    if (!m_open) return 0;
    auto it = m_sounds.find(sound);
    if (it == m_sounds.end()) return 0;
    // A free channel first, so that its volume and pan are set before it sounds.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return 0;  // every channel busy: this one is not heard
    // A channel that finished or was halted has lost its panning effect.
    ChannelState& st = m_channels[static_cast<std::size_t>(channel)];
    st.volume = st.left = st.right = -1;
    apply(channel, volume, pan);
    if (Mix_PlayChannel(channel, it->second.chunk, loop ? -1 : 0) < 0) return 0;
    st.generation = st.generation >= kMaxGeneration ? 1 : st.generation + 1;
    return voiceId(channel, st.generation);
}

int MixerSound::channelOf(int voice) const {
    if (voice <= 0) return -1;
    const int channel = voice & kChannelMask;
    if (channel >= static_cast<int>(m_channels.size())) return -1;
    return m_channels[static_cast<std::size_t>(channel)].generation == (voice >> kChannelBits) ? channel : -1;
}

void MixerSound::apply(int channel, double volume, double pan) {
    ChannelState& st = m_channels[static_cast<std::size_t>(channel)];
    const double v = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    const int mixVolume = static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
    if (mixVolume != st.volume) {
        Mix_Volume(channel, mixVolume);
        st.volume = mixVolume;
    }
    // Balance: the centre plays both sides in full, a pan fades the other side.
    const double p = std::isfinite(pan) ? std::clamp(pan, -1.0, 1.0) : 0.0;
    const int left = static_cast<int>(std::lround(255.0 * (p > 0 ? 1.0 - p : 1.0)));
    const int right = static_cast<int>(std::lround(255.0 * (p < 0 ? 1.0 + p : 1.0)));
    if (left != st.left || right != st.right) {
        // (255, 255) removes the panning effect from the channel altogether.
        Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
        st.left = left;
        st.right = right;
    }
}

void MixerSound::update(int voice, double volume, double pan) {
    const int channel = channelOf(voice);
    if (channel >= 0) apply(channel, volume, pan);
}

void MixerSound::stop(int voice) {
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

bool MixerSound::playing(int voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform::sdl
