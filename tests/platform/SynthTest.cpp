/*
 * Renders JSON sound definitions with synthesise and checks either the samples that come back or
 * the error text. Most tests go through one(), which renders a single definition, and then measure
 * the buffer with small helpers for peak, RMS, jumps between samples and zero crossings. Two
 * tables hold the valid and invalid definitions; the tests that walk them use SCOPED_TRACE so that
 * a failure names its row. Loops get extra checks where their last sample meets their first,
 * because playback repeats them across that join. The last tests load scenes, for the shipped
 * sounds and for frames that play a sound nobody defined.
 */
#include "platform/synth/Synth.h"

#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::synth::Pcm;
using platform::synth::synthesise;
using platform::synth::SynthResult;
using platform::synth::undefinedSounds;

// The rate that sample counts and time offsets below are worked out in, for example 0.1 s = 4410
// samples. one() passes no rate, so this must equal the default of synthesise; the valid-sounds
// test checks that it does.
constexpr int kRate = 44100;

// Renders one definition under the name "s". A failure is recorded with its error text but doesn't
// stop the test: the caller gets an empty Pcm. Callers that go on to index the samples or call
// front() or back() should therefore check the size first.
Pcm one(const std::string& json) {
    SynthResult r = synthesise({{"s", json}});
    EXPECT_TRUE(r) << r.error;
    return r ? r.sounds.at("s") : Pcm{};
}

// Largest absolute value in the half-open range [from, to), with the end clamped to the buffer. An
// empty range gives 0, which passes any upper bound. NaN is passed over, since std::max keeps its
// first argument when the comparison is false, so this can't stand in for a check that samples are
// finite.
float peakOf(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

// Root mean square, summed in double so that adding many small squares to a large total loses
// little. An empty buffer gives 0 rather than 0 / 0, so it fails the "not silent" checks.
double rmsOf(const std::vector<float>& s) {
    double sq = 0;
    for (float v : s) sq += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sq / double(s.size()));
}

// Largest jump between neighbouring samples inside the buffer.
float largestStep(const std::vector<float>& s) {
    float m = 0;
    // Starts at 1 so that each sample has a left neighbour. The wrap from the last sample to the
    // first is left out on purpose: callers compare that jump against this result.
    for (std::size_t i = 1; i < s.size(); ++i) m = std::max(m, std::abs(s[i] - s[i - 1]));
    return m;
}

// How much rougher a loop is where its end meets its start than anywhere else: the
// second difference across the seam over its RMS inside the buffer. A filter
// whose state doesn't carry across the seam makes a kink there, several times the usual.
double seamRoughness(const std::vector<float>& s) {
    // Needs at least three samples that don't lie on a straight line: the seam reads s[n - 2], and
    // the result is divided by the RMS of the n - 2 inner differences.
    const std::size_t n = s.size();
    double sq = 0;
    // Written as i + 1 < n because n is unsigned and n - 1 would wrap round for an empty buffer.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // Zero on a straight slope and large at a bend: 1, 2, 3 gives 3 - 4 + 1 = 0, while 1, 2, 1
        // gives 1 - 4 + 1 = -2.
        const double d = double(s[i + 1]) - 2.0 * s[i] + s[i - 1];
        sq += d * d;
    }
    const double rms = std::sqrt(sq / double(n - 2));
    // Two second differences reach across the seam, one centred on the last sample and one on the
    // first. The larger counts, since a kink may show in only one of them.
    const double atSeam = std::max(std::abs(double(s[n - 2]) - 2.0 * s[n - 1] + s[0]), std::abs(double(s[n - 1]) - 2.0 * s[0] + s[1]));
    return atSeam / rms;
}

// Counts steps from below zero to zero or above, one for each cycle of a plain tone. Zero counts
// as above, so -0.1, 0, 0.1 is one crossing, not two. A tone that starts at 0 and rises has no
// negative sample before it, so its first cycle may go uncounted; callers allow for that in their
// tolerance.
int upwardCrossings(const std::vector<float>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

// ---- Valid sounds -------------------------------------------------------------

struct ValidCase {
    // Shown by SCOPED_TRACE when a check on this row fails.
    const char* what;
    const char* json;
    // Expected length at kRate: seconds times 44100, exactly.
    std::size_t samples;
    // In this table sequences and winds loop, and layered sounds play once.
    bool loop;
};

// Lengths follow from the parameters. In the 3/4 row a beat lasts 60 / 90 s, so one bar of three
// beats is 2 s, or 88200 samples. In the first sequence the four-step patterns fill a loop of
// eight steps, so they play twice; a list of [step, note, length] addresses all eight steps
// directly, which is why it can use step 6.
const ValidCase kValid[] = {
    {"sine", R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0.1}]})", 4410, false},
    {"square with duty and note name", R"({"layers": [{"wave": "square", "freq": "C#4", "duty": 0.2, "duration": 0.25,
        "attack": 0.002, "decay": 0.1, "sustain": 0.3, "release": 0.1, "filter": {"type": "lowpass", "cutoff": 2000, "q": 2}}]})",
     11025, false},
    {"saw sweeping down with vibrato", R"({"layers": [{"wave": "saw", "freq": 800, "freqTo": 100, "sweepTime": 0.05,
        "vibrato": {"rate": 6, "depth": 0.5}, "duration": 0.2}]})", 8820, false},
    {"triangle bent up through a one-pole", R"({"layers": [{"wave": "triangle", "freq": 300, "bend": 12, "duration": 0.3,
        "filter": {"type": "onepole", "cutoff": 800}}]})", 13230, false},
    {"noise through a swept band-pass", R"({"layers": [{"wave": "noise", "duration": 0.5, "seed": 9,
        "filter": {"type": "bandpass", "cutoff": 300, "cutoffTo": 5000, "q": 3, "sweepTime": 0.2}}]})", 22050, false},
    // The length is the latest end: 0.3 + 0.2 s, not the sum of the layers.
    {"layers with start offsets", R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0.4},
        {"wave": "sine", "freq": 660, "start": 0.3, "duration": 0.2, "gain": 0.5}]})", 22050, false},
    {"release as long as the layer", R"({"layers": [{"wave": "sine", "freq": 440, "attack": 0, "release": 0.1, "duration": 0.1}]})",
     4410, false},
    // 120 bpm, 4 steps to a 4-beat bar: 0.5 s a step, 2 bars of 4 steps.
    {"sequence", R"({"sequence": {"bpm": 120, "steps": 4, "bars": 2, "tracks": [
        {"instrument": {"wave": "triangle"}, "notes": "C4 E4+G4 - ."},
        {"instrument": {"wave": "noise", "decay": 0.05, "sustain": 0}, "notes": [[1, "x", 0.5], [6, "x", 1]]},
        {"instrument": {"wave": "sine", "freq": 60, "bend": -12}, "notes": "x . | . ."}]}})", 176400, true},
    {"sequence in 3/4 with a Hz note", R"({"sequence": {"bpm": 90, "steps": 6, "beatsPerBar": 3, "bars": 1, "tracks": [
        {"instrument": {"wave": "sine"}, "notes": [[0, 220, 2], [3, "A3", 3]]}]}})", 88200, true},
    {"wind", R"({"wind": {"duration": 0.5, "bands": [{"filter": {"type": "lowpass", "cutoff": 400}},
        {"filter": {"type": "bandpass", "cutoff": 900, "q": 4}, "gain": 0.5, "gustRate": 2, "gustDepth": 1, "gustSweep": -1},
        {"filter": {"type": "onepole", "cutoff": 2000}, "gain": 0.1}]}})", 22050, true},
};

TEST(Synth, ValidSoundsHaveTheirLengthAndStayInRange) {
    for (const ValidCase& c : kValid) {
        SCOPED_TRACE(c.what);
        const Pcm p = one(c.json);
        EXPECT_EQ(p.sampleRate, kRate);
        EXPECT_EQ(p.samples.size(), c.samples);
        EXPECT_EQ(p.loop, c.loop);
        // Checked on its own because peakOf passes over NaN.
        EXPECT_TRUE(std::all_of(p.samples.begin(), p.samples.end(), [](float v) { return std::isfinite(v); }));
        EXPECT_LE(peakOf(p.samples), 0.98f);
        // Catches a sound of the right length that is silent; the limits on length and peak alone
        // would accept all zeros.
        EXPECT_GT(rmsOf(p.samples), 0.01);
        // Loops are left out because they may start and end in the middle of a sound. The test for
        // empty guards front() and back(), as one() returns an empty buffer after a failure.
        if (!c.loop && !p.samples.empty()) {
            // One-shots rise from silence and fade back to it.
            EXPECT_LT(std::abs(p.samples.front()), 0.01f);
            EXPECT_LT(std::abs(p.samples.back()), 0.01f);
        }
    }
}

TEST(Synth, LoudnessIsLimitedOrSetByPeak) {
    // Ten layers at full gain would clip; they are scaled down to the limit.
    std::string loud = R"({"layers": [)";
    // The comma goes before every layer but the first, since JSON allows no trailing comma.
    for (int i = 0; i < 10; ++i) loud += std::string(i ? "," : "") + R"({"wave": "square", "freq": 220, "gain": 16, "duration": 0.1})";
    loud += "]}";
    // The match is to the limit itself, not merely below it: the scaling has to bring the highest
    // sample to 0.98 and no lower.
    EXPECT_FLOAT_EQ(peakOf(one(loud).samples), 0.98f);
    // A quiet sound is left as it is unless a peak is asked for.
    const Pcm quiet = one(R"({"layers": [{"wave": "sine", "freq": 440, "gain": 0.2, "duration": 0.1}]})");
    // The tolerance leaves room for the samples not landing exactly on the crest of the sine.
    EXPECT_NEAR(peakOf(quiet.samples), 0.2f, 0.01f);
    // The same sound as the quiet one plus "peak", which here has to raise the level, by about 2.5
    // times, and not just cap it.
    const Pcm set = one(R"({"peak": 0.5, "layers": [{"wave": "sine", "freq": 440, "gain": 0.2, "duration": 0.1}]})");
    EXPECT_FLOAT_EQ(peakOf(set.samples), 0.5f);
}

TEST(Synth, PitchFollowsHzAndNoteNames) {
    struct Pitch {
        // Pasted into the JSON as it stands, so note names carry their own quotes and a plain
        // number has none.
        const char* freq;
        // Also the expected number of cycles, because the tone lasts exactly one second.
        double hz;
    };
    // Bb3 and A#3 are two spellings of one pitch. In "A-1" the minus belongs to the octave: five
    // octaves below A4 is 440 / 32 = 13.75 Hz.
    const Pitch pitches[] = {{"440", 440}, {"\"A4\"", 440}, {"\"C4\"", 261.63}, {"\"Bb3\"", 233.08},
                             {"\"A#3\"", 233.08}, {"\"A-1\"", 13.75}, {"\"C8\"", 4186.0}};
    for (const Pitch& p : pitches) {
        SCOPED_TRACE(p.freq);
        const Pcm pcm = one(std::string(R"({"layers": [{"wave": "sine", "attack": 0, "release": 0, "duration": 1, "freq": )") +
                            p.freq + "}]}");
        // The count is whole while the pitch may not be, and the cycle at the start may be missed,
        // hence a margin of 1.5. That is still fine enough to tell neighbouring semitones apart at
        // 233 Hz, which lie about 14 Hz away.
        EXPECT_NEAR(upwardCrossings(pcm.samples), p.hz, 1.5);
    }
    // An octave down over the whole layer: the second half holds fewer cycles.
    const Pcm sweep = one(R"({"layers": [{"wave": "sine", "freq": 800, "freqTo": 400, "duration": 1}]})");
    // Split at 22050 samples, half of the one-second sweep.
    const std::vector<float> firstHalf(sweep.samples.begin(), sweep.samples.begin() + kRate / 2);
    const std::vector<float> secondHalf(sweep.samples.begin() + kRate / 2, sweep.samples.end());
    // About 338 cycles. The pitch has to fall by equal ratios in equal times: a sweep that fell in
    // a straight line of Hz would average 700 Hz over this half and give 350, outside the margin
    // of 3.
    EXPECT_NEAR(upwardCrossings(firstHalf), 800 * (1 - std::pow(0.5, 0.5)) / std::log(2.0), 3);  // ∫ 800·2^-t over [0, ½]
    EXPECT_LT(upwardCrossings(secondHalf), upwardCrossings(firstHalf));
}

TEST(Synth, EnvelopeRisesDecaysSustainsAndReleases) {
    // 0.1 s attack, 0.1 s decay to half, held to 0.4 s, released over the last 0.1 s.
    const Pcm p = one(R"({"layers": [{"wave": "sine", "freq": 1000, "attack": 0.1, "decay": 0.1, "sustain": 0.5,
                                       "release": 0.1, "duration": 0.5}]})");
    // Stops the test on a wrong length, since the times below only fit the envelope if the sound
    // lasts 0.5 s.
    ASSERT_EQ(p.samples.size(), 22050u);
    const auto level = [&](double t) {  // the sine's amplitude over 2 ms around t
        // The index is unsigned, so t must be at least 1 ms or at - 44 would wrap round. The 88
        // samples span about two cycles of the 1000 Hz tone, so the window always holds a crest.
        const auto at = static_cast<std::size_t>(t * kRate);
        return peakOf(p.samples, at - 44, at + 44) / 0.98f;  // full level was scaled to the limit
    };
    // Halfway up a straight attack.
    EXPECT_NEAR(level(0.05), 0.5, 0.03);
    EXPECT_NEAR(level(0.1), 1.0, 0.03);
    EXPECT_NEAR(level(0.3), 0.5, 0.03);
    // Halfway through the release half of it remains, and 0.5 squared is 0.25. That multiplies the
    // sustain level of 0.5, giving 0.125.
    EXPECT_NEAR(level(0.45), 0.5 * 0.25, 0.03);  // release falls on a quadratic curve
    // One millisecond before the end, where the curve has all but reached zero.
    EXPECT_LT(level(0.499), 0.01);
}

TEST(Synth, FiltersPassAndStopTheRightBands) {
    struct FilterCase {
        // A JSON object, pasted in as the layer's "filter".
        const char* filter;
        double freq;
        double gain;  // steady-state gain of a sine through the filter
        // Absolute, not relative to the gain, so the rows with a small gain need a small tolerance
        // to mean anything.
        double tolerance;
    };
    // Each filter is probed where it should pass and well outside that band. The 4000 Hz row tells
    // two poles from one: (500 / 4000)² is about 0.016, while a single pole would leave about
    // 0.12. The band-pass is tested two octaves above and two below its centre, where the gain is
    // the same: 1 / (5 · 3.75) = 0.053.
    const FilterCase cases[] = {
        {R"({"type": "lowpass", "cutoff": 500})", 100, 1.0, 0.05},
        {R"({"type": "lowpass", "cutoff": 500})", 4000, 0.016, 0.01},   // two poles: (500 / 4000)²
        {R"({"type": "onepole", "cutoff": 300})", 30, 1.0, 0.05},
        {R"({"type": "onepole", "cutoff": 300})", 3000, 0.1, 0.02},     // one pole: 300 / 3000
        {R"({"type": "bandpass", "cutoff": 400, "q": 5})", 400, 1.0, 0.05},
        {R"({"type": "bandpass", "cutoff": 400, "q": 5})", 1600, 0.053, 0.02},  // 1 / (q · (4 - 1/4))
        {R"({"type": "bandpass", "cutoff": 400, "q": 5})", 100, 0.053, 0.02},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " at " + std::to_string(c.freq) + " Hz");
        // A quiet steady sine, so that nothing is rescaled; measured once the filter has settled.
        const Pcm p = one(R"({"layers": [{"wave": "sine", "gain": 0.5, "attack": 0, "release": 0, "duration": 0.5, "freq": )" +
                          std::to_string(c.freq) + R"(, "filter": )" + c.filter + "}]}");
        // Reads samples 8820 to 17640, that is 0.2 to 0.4 s, long enough for six cycles even at 30
        // Hz. Dividing by the layer's gain of 0.5 leaves the gain of the filter alone.
        EXPECT_NEAR(peakOf(p.samples, kRate / 5, kRate * 2 / 5) / 0.5, c.gain, c.tolerance);
    }
}

// ---- Loops --------------------------------------------------------------------

TEST(Synth, SequenceLoopIsExactlyItsStepsAndJoinsWithoutAClick) {
    // 96 bpm, 16 steps to the bar: 0.15625 s a step, 6890.625 samples. Two bars.
    const Pcm p = one(R"({"sequence": {"bpm": 96, "steps": 16, "bars": 2, "tracks": [
        {"instrument": {"wave": "sine", "release": 0.4},
         "notes": "A3 - - - C4 - - - E4 - - - A4 - - - | G3 - - - B3 - - - D4 - - - G4 - - -"},
        {"instrument": {"wave": "triangle", "gain": 0.5, "attack": 0.02, "release": 0.6}, "notes": "A2+E3 - - - - - - - - - - - - - - -"}]}})");
    // Seconds a beat, times four beats a bar, over 16 steps: 0.625 · 4 / 16 = 0.15625.
    const double stepSeconds = 60.0 / 96 * 4 / 16;
    // Rounded once for the whole loop. Rounding each step to 6890 or 6891 samples would give
    // 220480 or 220512 and let the loop drift off the tempo.
    EXPECT_EQ(p.samples.size(), static_cast<std::size_t>(std::llround(2 * 16 * stepSeconds * kRate)));
    // The same length as a literal, exactly 5 s, so that a slip in the formula above can't hide
    // one in the renderer.
    EXPECT_EQ(p.samples.size(), 220500u);
    EXPECT_TRUE(p.loop);
    // The last note rings into the first: played as a loop, the jump from the last
    // sample to the first is no bigger than the steps inside.
    const float seam = std::abs(p.samples.back() - p.samples.front());
    EXPECT_LE(seam, largestStep(p.samples));
    // An absolute bound as well, because a click somewhere inside the loop would raise largestStep
    // and excuse one at the seam.
    EXPECT_LT(seam, 0.05f);
}

TEST(Synth, NotesStartOnTheirStepsAndTailsWrapToTheStart) {
    // 4 steps of 0.25 s; a single short note on step 2 with a 0.5 s release, which
    // runs past the end of the loop and must sound again at its start.
    const Pcm p = one(R"({"sequence": {"bpm": 240, "steps": 4, "bars": 1, "tracks": [
        {"instrument": {"wave": "sine", "attack": 0.01, "release": 0.5}, "notes": ". . C5 ."}]}})");
    // Must hold before the positions below mean anything: 4 steps of 0.25 s make one second.
    ASSERT_EQ(p.samples.size(), 44100u);
    // Step 2 starts at 0.5 s. The note holds for one step (11025 samples) and releases for 22050
    // more, ending at 55125; taking off the loop's 44100 puts the end of the tail at sample 11025.
    // The sum comes first, so the unsigned arithmetic doesn't go below zero.
    const std::size_t noteStart = 22050, tailEnd = 22050 + 11025 + 22050 - 44100;  // 0.25 s into the next pass
    // Loops lose their mean, so "silent" means within a hair of it.
    EXPECT_LT(peakOf(p.samples, tailEnd + 100, noteStart), 1e-4f);
    // The 0.01 s attack takes 441 samples, so the note is at full level well inside this window.
    EXPECT_GT(peakOf(p.samples, noteStart, noteStart + 1000), 0.1f);
    // At the seam half of the release is still to come, so the start of the loop has to be clearly
    // audible. A renderer that cut the tail off at the end would leave it near silent.
    EXPECT_GT(peakOf(p.samples, 0, 2000), 0.05f);
    EXPECT_LE(std::abs(p.samples.back() - p.samples.front()), largestStep(p.samples));
}

TEST(Synth, WindLoopJoinsWithoutAClick) {
    // Several seeds, because with a single one the noise might happen to meet at the seam by luck.
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        const Pcm p = one(R"({"wind": {"duration": 2, "seed": )" + std::to_string(seed) + R"(, "bands": [
            {"filter": {"type": "lowpass", "cutoff": 200, "q": 0.7}, "gustRate": 1},
            {"filter": {"type": "bandpass", "cutoff": 700, "q": 6}, "gain": 0.6}]}})");
        // Stops here on a wrong length; back(), front() and seamRoughness need samples to read.
        ASSERT_EQ(p.samples.size(), 88200u);
        EXPECT_LE(std::abs(p.samples.back() - p.samples.front()), largestStep(p.samples));
        // The jump can be small while the slope breaks, so the bend across the seam is measured
        // too. Values near 1 are ordinary for the noise.
        EXPECT_LT(seamRoughness(p.samples), 2.5);
        // The mean has to be near zero: an offset would use up headroom and click when the loop
        // starts or stops.
        double sum = 0;
        for (float v : p.samples) sum += v;
        EXPECT_NEAR(sum / double(p.samples.size()), 0, 1e-4);
    }
}

// ---- Determinism and the shipped set ------------------------------------------

std::map<std::string, std::string> shippedSounds() {
    // Load the set the game ships through the scene loader, as the game does.
    const std::string main = std::string(SNOWSCOPE_SOURCE_DIR) + "/assets/synth-test.json";
    // The scene is the inline text, with one empty class as its root. It defines no sound itself,
    // so whatever ends up in soundDefs came through the include.
    const engine::LoadResult r = engine::loadSceneString(
        R"({"root": "A", "include": ["sounds.json"], "classes": {"A": {}}})", main);
    EXPECT_TRUE(r) << r.error;
    // After a failed load the map is empty, and the calling test stops at the first sound it
    // requires, at the latest.
    return r ? r.scene->soundDefs : std::map<std::string, std::string>{};
}

TEST(Synth, ShippedSetRendersWithinBoundsTheSameEveryTime) {
    const std::map<std::string, std::string> defs = shippedSounds();
    // Rendered twice from the same definitions, to be compared sample by sample at the end.
    const SynthResult a = synthesise(defs);
    const SynthResult b = synthesise(defs);
    ASSERT_TRUE(a) << a.error;
    ASSERT_TRUE(b) << b.error;
    // The one-shots. The ASSERT inside the loop comes before at(), which would throw on a missing
    // name.
    for (const char* name : {"tap", "menu01", "menu02", "menu03", "menu04", "textAlert01", "textAlert02", "ammolow"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(a.sounds.contains(name));
        const Pcm& p = a.sounds.at(name);
        EXPECT_FALSE(p.loop);
        // Between a fiftieth of a second (882 samples) and one second, which bounds the length
        // without pinning it.
        EXPECT_GT(p.samples.size(), std::size_t(kRate) / 50);
        EXPECT_LT(p.samples.size(), std::size_t(kRate));
    }
    // Only the first entry spells out std::pair: it fixes the element type of the list, and the
    // bare braces after it convert to that type.
    for (const auto& [name, seconds] : {std::pair{"song01", 24.0}, {"song02", 24.0}, {"wind", 8.0}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(a.sounds.contains(name));
        const Pcm& p = a.sounds.at(name);
        EXPECT_TRUE(p.loop);
        // Seconds are approximate, so the tempo or length can be adjusted within 2 s without
        // touching the test.
        EXPECT_NEAR(double(p.samples.size()) / kRate, seconds, 2.0);
        EXPECT_LE(std::abs(p.samples.back() - p.samples.front()), largestStep(p.samples));
        EXPECT_LT(seamRoughness(p.samples), 2.5);
    }
    // Goes over whatever the set defines, so sounds not named above are held to the loudness
    // limits and the repeat check as well.
    for (const auto& [name, p] : a.sounds) {
        SCOPED_TRACE(name);
        EXPECT_LE(peakOf(p.samples), 0.98f);
        EXPECT_GT(rmsOf(p.samples), 0.02);
        EXPECT_EQ(p.samples, b.sounds.at(name).samples);  // bit for bit
    }
}

TEST(Synth, SeedsChooseTheNoise) {
    const auto wind = [](int seed) {
        return one(R"({"wind": {"duration": 0.2, "seed": )" + std::to_string(seed) +
                   R"(, "bands": [{"filter": {"type": "lowpass", "cutoff": 500}}]}})").samples;
    };
    // The same seed must give the same samples. Both buffers would also be equal if rendering
    // failed, but one() reports that by itself.
    EXPECT_EQ(wind(4), wind(4));
    EXPECT_NE(wind(4), wind(5));
    // Noise layers take a seed too, separately from wind, so both are checked.
    const auto hiss = [](int seed) {
        return one(R"({"layers": [{"wave": "noise", "duration": 0.05, "seed": )" + std::to_string(seed) + "}]}").samples;
    };
    EXPECT_NE(hiss(1), hiss(2));
}

// ---- Invalid parameters -------------------------------------------------------

struct InvalidCase {
    // The definition given to the sound 'bad'. It needn't be well-formed JSON.
    const char* json;
    const char* error;  // expected in the message, after "sound 'bad': "
};

// Many rows sit on a boundary. A duration of 120 is refused because the limit itself is excluded,
// and step 8 of 8 because steps run from 0 to 7. The largest 64-bit seed must be reported as out
// of range, not cut down to 32 bits. At 20 bpm, 256 bars of 16 beats last 4096 · 3 = 12288 s, so a
// sequence can be too long with each field in range. In "C4 . . | . ." the bar mark isn't a step,
// which leaves five.
const InvalidCase kInvalid[] = {
    // The text itself.
    {"{", "invalid JSON"},
    {R"({"layers": [{"wave": "sine", "freq": 1e999, "duration": 1}]})", "invalid JSON"},
    {"null", "expected an object, got null"},
    {"[]", "expected an object, got array"},
    {R"({"layer": []})", "unknown field 'layer'"},
    {R"({"peak": 0.5})", "expected exactly one of 'layers', 'sequence' or 'wind'"},
    {R"({"layers": [], "wind": {}})", "expected exactly one of"},
    {R"({"peak": 1.5, "layers": [{"wave": "sine", "freq": 440, "duration": 1}]})", "peak: must be 0..0.98, got 1.5"},
    {R"({"peak": 0, "layers": [{"wave": "sine", "freq": 440, "duration": 1}]})", "peak: must be more than 0"},
    // Layers.
    {R"({"layers": {}})", "layers: expected a list of layers, got object"},
    {R"({"layers": []})", "layers: expected at least one layer"},
    {R"({"layers": [3]})", "layers[0]: expected an object, got number"},
    {R"({"layers": [{"wave": "sawtoth", "freq": 440, "duration": 1}]})", "layers[0].wave: unknown wave 'sawtoth'"},
    {R"({"layers": [{"wave": 1, "freq": 440, "duration": 1}]})", "layers[0].wave: expected a string, got number"},
    {R"({"layers": [{"freq": 440, "duration": 1}]})", "layers[0]: missing field 'wave'"},
    {R"({"layers": [{"wave": "sine", "duration": 1}]})", "layers[0]: missing field 'freq'"},
    {R"({"layers": [{"wave": "sine", "freq": 440}]})", "layers[0]: missing field 'duration'"},
    {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 1}]})", "layers[0]: unknown field 'frequency'"},
    {R"({"layers": [{"wave": "sine", "freq": 0, "duration": 1}]})", "layers[0].freq: frequency must be 1..20000 Hz, got 0"},
    {R"({"layers": [{"wave": "sine", "freq": 25000, "duration": 1}]})", "layers[0].freq: frequency must be 1..20000"},
    {R"({"layers": [{"wave": "sine", "freq": "H4", "duration": 1}]})", "layers[0].freq: unknown note 'H4'"},
    {R"({"layers": [{"wave": "sine", "freq": "A", "duration": 1}]})", "layers[0].freq: unknown note 'A'"},
    {R"({"layers": [{"wave": "sine", "freq": "A44", "duration": 1}]})", "layers[0].freq: unknown note 'A44'"},
    {R"({"layers": [{"wave": "sine", "freq": true, "duration": 1}]})", "layers[0].freq: expected Hz or a note name, got boolean"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "freqTo": 0.5, "duration": 1}]})", "layers[0].freqTo: frequency must be"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "freqTo": 220, "bend": 3, "duration": 1}]})", "layers[0]: give 'freqTo' or 'bend', not both"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "bend": 60, "duration": 1}]})", "layers[0].bend: must be -48..48"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "sweepTime": 0.1, "duration": 1}]})", "layers[0].sweepTime: needs freqTo or bend"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0}]})", "layers[0].duration: must be more than 0 and less than 120 seconds, got 0"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": -1}]})", "layers[0].duration: must be more than 0"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 120}]})", "layers[0].duration: must be more than 0 and less than 120"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": "1"}]})", "layers[0].duration: expected a number, got string"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1, "attack": -0.1}]})", "layers[0].attack: must be 0 or more"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1, "sustain": 1.5}]})", "layers[0].sustain: must be 0..1, got 1.5"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1, "release": 2}]})", "layers[0].release: longer than the layer's duration"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1, "gain": null}]})", "layers[0].gain: expected a number, got null"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 100, "start": 30}]})", "layers[0].start: the sound would last 130 seconds"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1}, {"wave": "sine", "freq": 440, "duration": 1, "start": -1}]})",
     "layers[1].start: must be 0 or more"},
    {R"({"layers": [{"wave": "noise", "freq": 440, "duration": 1}]})", "layers[0].freq: noise has no pitch"},
    {R"({"layers": [{"wave": "noise", "bend": 2, "duration": 1}]})", "layers[0].bend: noise has no pitch"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duty": 0.3, "duration": 1}]})", "layers[0].duty: only a square wave has a duty"},
    {R"({"layers": [{"wave": "square", "freq": 440, "duty": 1, "duration": 1}]})", "layers[0].duty: must be 0.01..0.99"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1, "vibrato": {"depth": 1}}]})", "layers[0].vibrato: missing field 'rate'"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1, "vibrato": {"rate": 5, "depth": 13}}]})", "layers[0].vibrato.depth: must be 0..12"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1, "seed": -1}]})", "layers[0].seed: must be 0..4294967295, got -1"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1, "seed": 1.5}]})", "layers[0].seed: expected a whole number"},
    {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1, "seed": 18446744073709551615}]})", "layers[0].seed: must be 0..4294967295"},
    // Filters.
    {R"({"layers": [{"wave": "noise", "duration": 1, "filter": {"type": "highpass", "cutoff": 100}}]})", "layers[0].filter.type: unknown filter 'highpass'"},
    {R"({"layers": [{"wave": "noise", "duration": 1, "filter": {"type": "lowpass"}}]})", "layers[0].filter: missing field 'cutoff'"},
    {R"({"layers": [{"wave": "noise", "duration": 1, "filter": {"type": "lowpass", "cutoff": 0}}]})", "layers[0].filter.cutoff: frequency must be"},
    {R"({"layers": [{"wave": "noise", "duration": 1, "filter": {"type": "lowpass", "cutoff": 100, "q": 0}}]})", "layers[0].filter.q: must be 0.1..30"},
    {R"({"layers": [{"wave": "noise", "duration": 1, "filter": {"type": "onepole", "cutoff": 100, "q": 1}}]})", "layers[0].filter.q: a onepole filter has no q"},
    {R"({"layers": [{"wave": "noise", "duration": 1, "filter": {"type": "lowpass", "cutoff": 100, "sweepTime": 1}}]})", "layers[0].filter.sweepTime: needs cutoffTo"},
    {R"({"layers": [{"wave": "noise", "duration": 1, "filter": {"type": "lowpass", "cutoff": 100, "res": 1}}]})", "layers[0].filter: unknown field 'res'"},
    // Sequences.
    {R"({"sequence": []})", "sequence: expected an object, got array"},
    {R"({"sequence": {"tracks": []}})", "sequence: missing field 'bpm'"},
    {R"({"sequence": {"bpm": 500, "tracks": []}})", "sequence.bpm: must be 20..400, got 500"},
    {R"({"sequence": {"bpm": 120, "steps": 0, "tracks": []}})", "sequence.steps: must be 1..64, got 0"},
    {R"({"sequence": {"bpm": 120, "steps": 4.5, "tracks": []}})", "sequence.steps: expected a whole number, got number"},
    {R"({"sequence": {"bpm": 120, "bars": "8", "tracks": []}})", "sequence.bars: expected a whole number, got string"},
    {R"({"sequence": {"bpm": 20, "steps": 1, "beatsPerBar": 16, "bars": 256, "tracks": []}})", "sequence: the sound would last"},
    {R"({"sequence": {"bpm": 120}})", "sequence: missing field 'tracks'"},
    {R"({"sequence": {"bpm": 120, "tracks": []}})", "sequence.tracks: expected at least one track"},
    {R"({"sequence": {"bpm": 120, "tracks": [{"notes": "C4"}]}})", "sequence.tracks[0]: missing field 'instrument'"},
    {R"({"sequence": {"bpm": 120, "tracks": [{"instrument": {"wave": "sine"}}]}})", "sequence.tracks[0]: missing field 'notes'"},
    {R"({"sequence": {"bpm": 120, "tracks": [{"instrument": {"wave": "sine", "duration": 1}, "notes": "C4"}]}})",
     "sequence.tracks[0].instrument: unknown field 'duration' (a note's length comes from the notes)"},
    {R"({"sequence": {"bpm": 120, "tracks": [{"instrument": {"wave": "sine", "freqTo": 300}, "notes": "C4"}]}})",
     "sequence.tracks[0].instrument: unknown field 'freqTo'"},
    {R"({"sequence": {"bpm": 120, "tracks": [{"instrument": {"wave": "sine", "attack": 200}, "notes": "C4"}]}})",
     "sequence.tracks[0].instrument.attack: must be 0 or more and less than 120"},
    {R"({"sequence": {"bpm": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": 4}]}})",
     "sequence.tracks[0].notes: expected a pattern string or a list of [step, note, length], got number"},
    {R"({"sequence": {"bpm": 120, "steps": 4, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4 Q . ."}]}})",
     "sequence.tracks[0].notes: unknown note 'Q'"},
    {R"({"sequence": {"bpm": 120, "steps": 4, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4+ . . ."}]}})",
     "sequence.tracks[0].notes: unknown note ''"},
    {R"({"sequence": {"bpm": 120, "steps": 4, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4+E99 . . ."}]}})",
     "sequence.tracks[0].notes: unknown note 'E99'"},
    {R"({"sequence": {"bpm": 120, "steps": 4, "tracks": [{"instrument": {"wave": "sine"}, "notes": ""}]}})",
     "sequence.tracks[0].notes: no steps"},
    {R"({"sequence": {"bpm": 120, "steps": 8, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4 . . | . ."}]}})",
     "sequence.tracks[0].notes: 5 steps don't divide the loop's 8 steps"},
    {R"({"sequence": {"bpm": 120, "steps": 4, "tracks": [{"instrument": {"wave": "sine"}, "notes": "- C4 . ."}]}})",
     "sequence.tracks[0].notes: '-' at step 0 has no note to hold"},
    {R"({"sequence": {"bpm": 120, "steps": 4, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4 . - ."}]}})",
     "'-' at step 2 has no note to hold"},
    {R"({"sequence": {"bpm": 120, "steps": 4, "tracks": [{"instrument": {"wave": "sine"}, "notes": "x . . ."}]}})",
     "sequence.tracks[0].notes: 'x' plays the instrument's own pitch, but it has no 'freq'"},
    {R"({"sequence": {"bpm": 120, "steps": 8, "tracks": [{"instrument": {"wave": "sine"}, "notes": [[8, "C4", 1]]}]}})",
     "sequence.tracks[0].notes[0][0]: must be 0..7, got 8"},
    {R"({"sequence": {"bpm": 120, "steps": 8, "tracks": [{"instrument": {"wave": "sine"}, "notes": [[0, "C4"]]}]}})",
     "sequence.tracks[0].notes[0]: expected [step, note, length]"},
    {R"({"sequence": {"bpm": 120, "steps": 8, "tracks": [{"instrument": {"wave": "sine"}, "notes": [[0, "C4", 0]]}]}})",
     "sequence.tracks[0].notes[0][2]: must be more than 0"},
    {R"({"sequence": {"bpm": 120, "steps": 8, "tracks": [{"instrument": {"wave": "sine"}, "notes": [[0, 30000, 1]]}]}})",
     "sequence.tracks[0].notes[0][1]: frequency must be 1..20000"},
    // Wind.
    {R"({"wind": {"bands": [{"filter": {"type": "lowpass", "cutoff": 300}}]}})", "wind: missing field 'duration'"},
    {R"({"wind": {"duration": 8, "bands": []}})", "wind.bands: expected at least one band"},
    {R"({"wind": {"duration": 8, "bands": [{}]}})", "wind.bands[0]: missing field 'filter'"},
    {R"({"wind": {"duration": 8, "bands": [{"filter": {"type": "lowpass", "cutoff": 300, "cutoffTo": 900}}]}})",
     "wind.bands[0].filter: unknown field 'cutoffTo'"},
    {R"({"wind": {"duration": 8, "bands": [{"filter": {"type": "lowpass", "cutoff": 300}, "gustDepth": 2}]}})",
     "wind.bands[0].gustDepth: must be 0..1, got 2"},
    {R"({"wind": {"duration": 8, "bands": [{"filter": {"type": "lowpass", "cutoff": 300}, "gusts": 2}]}})",
     "wind.bands[0]: unknown field 'gusts'"},
};

TEST(Synth, InvalidParametersAreReportedWithTheSoundAndTheField) {
    for (const InvalidCase& c : kInvalid) {
        SCOPED_TRACE(c.json);
        // A valid sound named before the bad one is dropped too: the result is all or nothing.
        const SynthResult r =
            synthesise({{"aaa", R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0.01}]})"}, {"bad", c.json}});
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.sounds.empty());
        // rfind with position 0 can only match at the very start, so this tests the prefix without
        // searching the rest.
        EXPECT_EQ(r.error.rfind("sound 'bad': ", 0), 0u) << r.error;
        // A match anywhere in the message is enough, so the rows can hold just the telling part
        // and leave out the tail.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << "got: " << r.error;
    }
}

TEST(Synth, ErrorsQuoteTheFieldPathExactly) {
    // Compares the whole message, including the list of accepted waves, which the table's
    // substring match leaves open.
    const SynthResult r = synthesise({{"menu01", R"({"layers": [{"wave": "sawtoth", "freq": 440, "duration": 1}]})"}});
    EXPECT_EQ(r.error, "sound 'menu01': layers[0].wave: unknown wave 'sawtoth' (sine, square, saw, triangle or noise)");
    // A bad rate is refused even with no sounds to render, and its message has no sound name in
    // front.
    EXPECT_EQ(synthesise({}, 100).error, "sample rate 100 outside 8000..192000");
}

// Every cut of a valid text is invalid JSON or an incomplete sound; none may crash.
TEST(Synth, TruncatedTextNeverCrashes) {
    const std::string text = R"({"peak": 0.8, "sequence": {"bpm": 120, "steps": 4, "bars": 1, "tracks": [
        {"instrument": {"wave": "square", "freq": 200, "duty": 0.3, "filter": {"type": "bandpass", "cutoff": 900, "q": 2}},
         "notes": "C#4+E4 - x . "},
        {"instrument": {"wave": "noise"}, "notes": [[0, "x", 1.5]]}]}})";
    // The whole text must render first. If it were invalid itself, the failures below would say
    // nothing about the cuts.
    ASSERT_TRUE(synthesise({{"cut", text}}));
    // Runs from the empty text to one character short. The text must end in its closing brace:
    // with a trailing blank, the last cut would still be complete and would render.
    for (std::size_t n = 0; n < text.size(); ++n) {
        const SynthResult r = synthesise({{"cut", text.substr(0, n)}});
        EXPECT_FALSE(r) << "length " << n;
        EXPECT_EQ(r.error.rfind("sound 'cut': ", 0), 0u) << r.error;
    }
}

// ---- Frame sounds without a definition ------------------------------------------

TEST(Synth, UndefinedSoundsNamesTheClassFrameAndSound) {
    // Two names have no definition, "boop" and "siren". Around them are the cases that must not be
    // reported: a defined sound, an entry that only stops, and a class without sounds.
    const engine::LoadResult scene = engine::loadSceneString(R"({
        "root": "root",
        "sounds": {"beep": {"layers": [{"wave": "sine", "freq": 880, "duration": 0.05}]}},
        "classes": {
            "root": {"frames": 5, "sounds": [{"frame": 1, "play": "beep"}, {"frame": 3, "play": "boop"}, {"frame": 4, "stop": true}]},
            "alarm": {"frames": 9, "sounds": [{"frame": 9, "play": "siren", "loop": true}, {"frame": 2, "play": "beep"}]},
            "quiet": {"frames": 2}
        }})");
    // Stops before scene.scene is dereferenced below.
    ASSERT_TRUE(scene) << scene.error;
    // 'alarm' comes before 'root' although the text lists root first: the result goes by class
    // name, not by the order written.
    EXPECT_EQ(undefinedSounds(*scene.scene),
              (std::vector<std::string>{"class 'alarm' frame 9 plays 'siren'", "class 'root' frame 3 plays 'boop'"}));
    // Frames that play undefined names don't make rendering fail; synthesise is given only the
    // definitions, here just "beep".
    const SynthResult r = synthesise(scene.scene->soundDefs);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.sounds.size(), 1u);
    // 0.05 s at 44100 samples a second.
    EXPECT_EQ(r.sounds.at("beep").samples.size(), 2205u);
}

}  // namespace
