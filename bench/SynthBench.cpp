// Start-up sound synthesis: the game's whole set at once (the shipped cues copied
// up to 40, the two music loops and the wind), and each kind on its own.

#include "platform/synth/Synth.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

using Defs = std::map<std::string, std::string>;

// assets/sounds.json beside this file's folder.
Defs shippedSounds() {
    // __FILE__ is the path the compiler was given, so the source tree must still be there at run
    // time, and a relative path also depends on the working directory.
    const std::filesystem::path file = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "sounds.json";
    std::ifstream in(file);
    if (!in) return {};
    // With exceptions off, malformed JSON gives a discarded value, which fails the is_object test
    // below and yields an empty set.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    Defs defs;
    if (!doc.is_object() || !doc.contains("sounds")) return defs;
    // Each definition is turned back into JSON text, the form in which synthesise is handed its
    // sounds.
    for (const auto& [name, def] : doc["sounds"].items()) defs.emplace(name, def.dump());
    return defs;
}

bool isLoop(const std::string& name) { return name == "song01" || name == "song02" || name == "wind"; }

// The shipped cues five times over (40 cues), plus the loops when asked.
Defs gameSet(bool cues, bool music, bool wind) {
    const Defs shipped = shippedSounds();
    Defs set;
    for (const auto& [name, def] : shipped) {
        // Wind is tested before isLoop, which is also true for it; the other way round it would
        // follow the music flag.
        if (name == "wind") {
            if (wind) set.emplace(name, def);
        } else if (isLoop(name)) {
            if (music) set.emplace(name, def);
        } else if (cues) {
            // The suffix keeps the copies apart, since emplace ignores a key the map already has.
            for (int copy = 0; copy < 5; ++copy) set.emplace(name + "_" + std::to_string(copy), def);
        }
    }
    return set;
}

void run(benchmark::State& state, const Defs& defs) {
    // A missing or unreadable file ends up here as an empty set, and so does a file without the
    // kind asked for.
    if (defs.empty()) {
        state.SkipWithError("assets/sounds.json not found");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        platform::synth::SynthResult r = platform::synth::synthesise(defs);
        if (!r) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        // Reset on each pass, so the counter gives the length of one set however many iterations
        // run.
        seconds = 0;
        // The cast comes before the division, so fractions survive: 11025 samples at a rate of
        // 22050 add 0.5.
        for (const auto& [name, pcm] : r.sounds) seconds += double(pcm.samples.size()) / pcm.sampleRate;
        benchmark::DoNotOptimize(r.sounds);
    }
    state.counters["sounds"] = double(defs.size());
    state.counters["audioSeconds"] = seconds;
}

// The flags are cues, music and wind, in that order.
void BM_SynthGameSet(benchmark::State& state) { run(state, gameSet(true, true, true)); }
void BM_SynthCues(benchmark::State& state) { run(state, gameSet(true, false, false)); }
void BM_SynthMusic(benchmark::State& state) { run(state, gameSet(false, true, false)); }
void BM_SynthWind(benchmark::State& state) { run(state, gameSet(false, false, true)); }

BENCHMARK(BM_SynthGameSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SynthCues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SynthMusic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SynthWind)->Unit(benchmark::kMillisecond);

}  // namespace
