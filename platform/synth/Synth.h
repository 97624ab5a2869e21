#pragma once
// The game's sound synthesiser. Every sound is rendered at start-up from the
// parameters in the scene description (assets/FORMAT.md, "Sounds"): layered
// one-shot cues, step-sequenced music loops and looped wind. Rendering is
// deterministic: the same parameters always give the same samples.

#include "engine/SceneDef.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::synth {

struct Pcm {
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1..1
    bool loop = false;           // authored as a seamless loop (music, wind)
};

struct SynthResult {
    std::map<std::string, Pcm> sounds;
    std::string error;  // first problem, naming the sound and the field
    explicit operator bool() const { return error.empty(); }
};

// Renders every sound of `soundDefs` (name -> JSON text of its parameters). On the
// first invalid sound, `error` names it and the field and `sounds` is empty.
[[nodiscard]] SynthResult synthesise(const std::map<std::string, std::string>& soundDefs, int sampleRate = 44100);

// Renders one sound. When its parameters are invalid, returns nothing and sets
// `error` as synthesise() would.
std::optional<Pcm> synthesiseOne(const std::string& name, const std::string& text, int sampleRate, std::string& error);

// Names that frames of the scene's classes play but that no sound defines, one
// "class 'X' frame 3 plays 'beep'" per entry, sorted by class then frame.
std::vector<std::string> undefinedSounds(const engine::SceneDef& scene);

}  // namespace platform::synth
