/*
 * Renders JSON sound descriptions into buffers of float samples. renderSound() parses a text,
 * requires exactly one of three kinds (layers, sequence or wind) and hands the result to finish()
 * for its final level. Fields checks keys, types and ranges as parameters are read. Layers and
 * sequences become Tone and Voice values that VoiceRenderer mixes, while wind runs its own loop of
 * noise, gusts and filter. A bad field throws SynthError through fail(), and synthesiseOne() turns
 * that into an error string. Noise is computed from a seed and a sample index, so rendering keeps
 * no random state between sounds.
 */
#include "platform/synth/Synth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <sstream>
#include <string_view>
#include <tuple>
#include <utility>

namespace platform::synth {

namespace {

using json = nlohmann::json;

// The bound is exclusive: Fields::seconds() and checkLength() both refuse exactly 120.
constexpr double kMaxSeconds = 120;  // longest sound, and longest time field
constexpr double kMinFreq = 1;
constexpr double kMaxFreq = 20000;
// The loudest sample finish() aims for when no 'peak' is given, and also the largest 'peak' a
// sound may ask for.
constexpr double kPeakLimit = 0.98;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Pitch, envelope and swept filters are updated once per block; the envelope is
// ramped linearly inside it. 32 samples is 0.73 ms at 44.1 kHz. Wind moves slowly
// and takes longer blocks.
constexpr std::int64_t kBlock = 32;
// About 2.9 ms at 44.1 kHz. The gust level and the filter coefficients are held constant inside
// such a block.
constexpr std::int64_t kWindBlock = 128;

// ---- Errors -----------------------------------------------------------------

struct SynthError {
    std::string path;  // field path inside the sound, e.g. "layers[0].wave"; empty for the sound itself
    std::string message;
};

// Because this never returns, callers can use a pointer or optional right after testing it,
// without an else branch.
[[noreturn]] void fail(const std::string& path, const std::string& message) { throw SynthError{path, message}; }

std::string inQuotes(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.append(1, '\'').append(s).append(1, '\'');
    return out;
}

// The root path is empty and gets no leading dot: a top-level key reads "layers", a nested one
// "sequence.bpm".
std::string child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string indexed(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Stream formatting drops trailing zeros, so the limit prints as 120 where std::to_string would
// give 120.000000.
std::string show(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// ---- Reading fields ---------------------------------------------------------

// An object whose keys must all be known. Readers check type, finiteness and range.
class Fields {
public:
    // Refusing unknown keys means a misspelt optional field is reported rather than quietly
    // replaced by its default. A new field therefore has to be added to the caller's `known` list
    // as well as read. `hints` adds advice to the message for chosen keys that are not accepted in
    // this object.
    Fields(const json& j, std::string path, std::initializer_list<std::string_view> known,
           std::initializer_list<std::pair<std::string_view, std::string_view>> hints = {})
        : m_json(j), m_path(std::move(path)) {
        if (!j.is_object()) fail(m_path, std::string("expected an object, got ") + j.type_name());
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) != known.end()) continue;
            std::string message = "unknown field " + inQuotes(it.key());
            for (const auto& [key, hint] : hints)
                if (key == it.key()) message += " (" + std::string(hint) + ")";
            fail(m_path, message);
        }
    }

    const std::string& path() const { return m_path; }
    std::string at(std::string_view key) const { return child(m_path, key); }
    bool has(const char* key) const { return m_json.contains(key); }
    // Null means the key is absent. A key written with a JSON null is found, and then fails the
    // type check of whichever reader wants it.
    const json* find(const char* key) const {
        const auto it = m_json.find(key);
        return it == m_json.end() ? nullptr : &*it;
    }
    const json& required(const char* key) const {
        const json* j = find(key);
        if (!j) fail(m_path, "missing field " + inQuotes(key));
        return *j;
    }

    // A number in lo..hi (both inclusive), or `fallback` when absent.
    double number(const char* key, double fallback, double lo, double hi) const {
        const json* j = find(key);
        return j ? checkedNumber(*j, at(key), lo, hi) : fallback;
    }
    // A time in seconds: 0 allowed when `zeroOk`, always below the longest sound.
    double seconds(const char* key, double fallback, bool zeroOk) const {
        const json* j = find(key);
        // The fallback skips the range check. That is how sweepTime can default to 0, meaning the
        // whole voice, while a written 0 is refused when `zeroOk` is false.
        if (!j) return fallback;
        const double v = finiteNumber(*j, at(key));
        if (v < 0 || (v == 0 && !zeroOk) || v >= kMaxSeconds)
            fail(at(key), std::string("must be ") + (zeroOk ? "0 or more" : "more than 0") + " and less than " +
                              show(kMaxSeconds) + " seconds, got " + show(v));
        return v;
    }
    std::int64_t integer(const char* key, std::int64_t fallback, std::int64_t lo, std::int64_t hi) const {
        const json* j = find(key);
        return j ? checkedInteger(*j, at(key), lo, hi) : fallback;
    }
    std::string string(const char* key) const {
        const json& j = required(key);
        if (!j.is_string()) fail(at(key), std::string("expected a string, got ") + j.type_name());
        return j.get<std::string>();
    }

    static double finiteNumber(const json& j, const std::string& path) {
        if (!j.is_number()) fail(path, std::string("expected a number, got ") + j.type_name());
        const double v = j.get<double>();
        // Tested before any range: a NaN compares false with both bounds and would slip through
        // them.
        if (!std::isfinite(v)) fail(path, "must be finite");
        return v;
    }
    static double checkedNumber(const json& j, const std::string& path, double lo, double hi) {
        const double v = finiteNumber(j, path);
        if (v < lo || v > hi) fail(path, "must be " + show(lo) + ".." + show(hi) + ", got " + show(v));
        return v;
    }
    // `hi` must not be negative, because the unsigned comparison would turn it into a huge limit.
    // A value written as 4.0 is parsed as floating point and refused, although it is whole.
    static std::int64_t checkedInteger(const json& j, const std::string& path, std::int64_t lo, std::int64_t hi) {
        if (!j.is_number_integer()) fail(path, std::string("expected a whole number, got ") + j.type_name());
        // Unsigned values above the signed range are out of every range we accept.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
            fail(path, "must be " + std::to_string(lo) + ".." + std::to_string(hi) + ", got " + j.dump());
        const std::int64_t v = j.get<std::int64_t>();
        if (v < lo || v > hi)
            fail(path, "must be " + std::to_string(lo) + ".." + std::to_string(hi) + ", got " + std::to_string(v));
        return v;
    }

private:
    // A reference, so the parsed document must outlive this reader.
    const json& m_json;
    std::string m_path;
};

// ---- Pitches ----------------------------------------------------------------

double checkedFreq(double hz, const std::string& path) {
    if (hz < kMinFreq || hz > kMaxFreq)
        fail(path, "frequency must be " + show(kMinFreq) + ".." + show(kMaxFreq) + " Hz, got " + show(hz));
    return hz;
}

// "A4", "C#3", "Bb-1": letter, optional sharp or flat, octave. Nothing on failure.
std::optional<double> noteFreq(std::string_view name) {
    // Offsets count from C, because that is where the octave number changes: A4 lies nine
    // semitones above C4, not below it.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') {
        // An accidental may cross the octave boundary: Cb4 has semitone -1 and ends up at 59, the
        // same number as B3.
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    bool negative = false;
    if (i < name.size() && name[i] == '-') {
        negative = true;
        ++i;
    }
    // Exactly one digit must be left, so octaves run from -9 to 9, and "A10", "A-" and "C##4" all
    // give nothing. The length test comes first and keeps name[i] from being read past the end.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    const int octave = negative ? -(name[i] - '0') : name[i] - '0';
    const int midi = 12 * (octave + 1) + semitone;
    // Equal temperament around A4. A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C4 gives 60 and 440 *
    // 2^(-9/12), about 261.63 Hz.
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

// A frequency field: Hz as a number, or a note name.
double freqValue(const json& j, const std::string& path) {
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        const std::optional<double> hz = noteFreq(name);
        if (!hz) fail(path, "unknown note " + inQuotes(name) + " (use a name like A4, C#3 or Bb2)");
        // A well-formed name can still be out of range: C-4 is about 1.02 Hz and passes, B-5 is
        // about 0.96 Hz and is refused.
        return checkedFreq(*hz, path);
    }
    if (!j.is_number()) fail(path, std::string("expected Hz or a note name, got ") + j.type_name());
    return checkedFreq(Fields::finiteNumber(j, path), path);
}

// ---- Parameters -------------------------------------------------------------

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, OnePole, LowPass, BandPass };

// In a voice the cutoff glides from `cutoff` to `cutoffTo`. Wind bands leave the two sweep fields
// at 0 and move the cutoff with their gusts instead.
struct FilterParams {
    FilterType type = FilterType::None;
    double cutoff = 1000;
    double cutoffTo = 0;   // 0: no sweep
    double q = 0.7071;
    double sweepTime = 0;  // seconds; 0: the whole voice
};

// Everything that shapes a voice except its pitch and its length.
struct Tone {
    Wave wave = Wave::Sine;
    double duty = 0.5;
    double sweepRatio = 1;  // end frequency over start frequency
    double sweepTime = 0;   // seconds; 0: the whole voice
    double vibratoRate = 0;
    double vibratoDepth = 0;  // semitones
    // The three times are in seconds, while sustain is a share of the full level. renderLayers()
    // may shorten this default release for a short layer.
    double attack = 0.005, decay = 0, sustain = 1, release = 0.05;
    double gain = 1;
    FilterParams filter;
    std::uint64_t seed = 1;
    std::optional<double> freq;  // a layer's pitch; an instrument's pitch for "x" hits
};

FilterParams readFilter(const json& j, const std::string& path, bool sweepable) {
    // With `sweepable` false the sweep fields count as unknown, so a wind band that gives one is
    // refused and the lookups of them below find nothing.
    const Fields f = sweepable ? Fields(j, path, {"type", "cutoff", "cutoffTo", "q", "sweepTime"})
                               : Fields(j, path, {"type", "cutoff", "q"});
    FilterParams p;
    const std::string type = f.string("type");
    if (type == "onepole")
        p.type = FilterType::OnePole;
    else if (type == "lowpass")
        p.type = FilterType::LowPass;
    else if (type == "bandpass")
        p.type = FilterType::BandPass;
    else
        fail(f.at("type"), "unknown filter " + inQuotes(type) + " (onepole, lowpass or bandpass)");
    p.cutoff = freqValue(f.required("cutoff"), f.at("cutoff"));
    if (const json* to = f.find("cutoffTo")) p.cutoffTo = freqValue(*to, f.at("cutoffTo"));
    p.q = f.number("q", p.q, 0.1, 30);
    // Tested by presence, not value, since p.q holds its default for a onepole filter too.
    if (p.type == FilterType::OnePole && f.has("q")) fail(f.at("q"), "a onepole filter has no q");
    p.sweepTime = f.seconds("sweepTime", 0, false);
    if (f.has("sweepTime") && !f.has("cutoffTo")) fail(f.at("sweepTime"), "needs cutoffTo");
    return p;
}

enum class ToneKind { Layer, Instrument };

// A layer ("layers[i]") or a sequencer instrument: the same fields, except that an
// instrument takes its pitch and length from the notes.
Tone readTone(const Fields& f, ToneKind kind, std::uint64_t defaultSeed) {
    Tone t;
    t.seed = defaultSeed;
    const std::string wave = f.string("wave");
    static constexpr std::pair<std::string_view, Wave> kWaves[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"saw", Wave::Saw}, {"triangle", Wave::Triangle}, {"noise", Wave::Noise}};
    const auto w = std::find_if(std::begin(kWaves), std::end(kWaves), [&](const auto& e) { return e.first == wave; });
    if (w == std::end(kWaves)) fail(f.at("wave"), "unknown wave " + inQuotes(wave) + " (sine, square, saw, triangle or noise)");
    t.wave = w->second;
    const bool noise = t.wave == Wave::Noise;

    if (const json* freq = f.find("freq")) {
        if (noise) fail(f.at("freq"), "noise has no pitch; shape it with a filter");
        t.freq = freqValue(*freq, f.at("freq"));
    } else if (kind == ToneKind::Layer && !noise) {
        // An instrument may lack a pitch at this point. renderSequence() complains later, and only
        // if an 'x' hit needs one.
        fail(f.path(), "missing field 'freq'");
    }
    for (const char* pitchField : {"freqTo", "bend", "vibrato"})
        if (noise && f.has(pitchField)) fail(f.at(pitchField), "noise has no pitch; shape it with a filter");
    if (f.has("freqTo") && f.has("bend")) fail(f.path(), "give 'freqTo' or 'bend', not both");
    // Dereferencing t.freq relies on the checks before it: noise with freqTo has already failed, a
    // pitched layer must have given freq, and the instrument's list of known fields leaves freqTo
    // out.
    if (const json* to = f.find("freqTo")) t.sweepRatio = freqValue(*to, f.at("freqTo")) / *t.freq;
    // Semitones become a frequency ratio: a bend of 12 gives 2, an octave up, and -12 gives 0.5.
    if (f.has("bend")) t.sweepRatio = std::exp2(f.number("bend", 0, -48, 48) / 12);
    t.sweepTime = f.seconds("sweepTime", 0, false);
    if (f.has("sweepTime") && !f.has("freqTo") && !f.has("bend")) fail(f.at("sweepTime"), "needs freqTo or bend");
    if (const json* vib = f.find("vibrato")) {
        const Fields v(*vib, f.at("vibrato"), {"rate", "depth"});
        t.vibratoRate = Fields::checkedNumber(v.required("rate"), v.at("rate"), 0.01, 50);
        t.vibratoDepth = Fields::checkedNumber(v.required("depth"), v.at("depth"), 0, 12);
    }
    if (f.has("duty") && t.wave != Wave::Square) fail(f.at("duty"), "only a square wave has a duty");
    // The range stops short of 0 and 1, where the square would lose its edges and become a flat
    // line.
    t.duty = f.number("duty", t.duty, 0.01, 0.99);

    t.attack = f.seconds("attack", t.attack, true);
    t.decay = f.seconds("decay", t.decay, true);
    t.sustain = f.number("sustain", t.sustain, 0, 1);
    t.release = f.seconds("release", t.release, true);
    t.gain = f.number("gain", t.gain, 0, 16);
    if (const json* filter = f.find("filter")) t.filter = readFilter(*filter, f.at("filter"), true);
    // Limited to 32 bits so that a layer's seed survives whole when noiseAt() shifts it into the
    // upper half of the hash input.
    t.seed = static_cast<std::uint64_t>(f.integer("seed", static_cast<std::int64_t>(t.seed), 0, 0xFFFFFFFF));
    return t;
}

// ---- Rendering --------------------------------------------------------------

std::uint64_t mix64(std::uint64_t x) {
    // Spreads the input bits over the whole word, so neighbouring sample indexes give values that
    // look unrelated. The addition, the shifted xors and the odd multipliers can each be undone,
    // so two different inputs never give the same output.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// White noise in -1..1 addressed by sample index, so loops can be read from anywhere.
float noiseAt(std::uint64_t seed, std::uint64_t i) {
    // The seed takes the upper 32 bits and the index the lower ones, so an index must stay below
    // 2^32 to keep out of the seed; 120 seconds at 192000 Hz need 23,040,000. The top half of the
    // hash is read as a signed number and scaled by 2^-31, so 0x40000000 becomes 0.5.
    const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(mix64((seed << 32) ^ i) >> 32));
    return static_cast<float>(bits) * (1.0f / 2147483648.0f);
}

constexpr int kSineBits = 12;
constexpr int kSineSize = 1 << kSineBits;

// The one extra entry closes the cycle, so interpolation can read table[k + 1] at the last index,
// 4095, without wrapping. The table is built on the first call and shared by all voices.
const std::array<float, kSineSize + 1>& sineTable() {
    static const std::array<float, kSineSize + 1> table = [] {
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineSize));
        return t;
    }();
    return table;
}

// Band-limited step correction for saw and square edges (polyBLEP).
inline double blep(double t, double dt) {
    // Just after the edge. The result climbs from -1 at t = 0 to 0 at t = dt, so a wave that has
    // just jumped from -1 to 1 starts at 0, the middle of the jump, and reaches its full level one
    // sample step later.
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1;
    }
    // Just before the edge, the mirror image: the result climbs from 0 at t = 1 - dt towards 1 at
    // the wrap, lifting the low side to the same middle value.
    if (t > 1 - dt) {
        const double x = (t - 1) / dt;
        return x * x + x + x + 1;
    }
    return 0;
}

// A low-pass or band-pass biquad (the usual cookbook designs), or a one-pole
// low-pass. Direct form I: it takes changing coefficients well, and its feedback
// path is one multiply and one subtraction long.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs. set() leaves them alone, so changing the cutoff in the
    // middle of a sound carries on from the current signal instead of restarting from silence.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double onePole = 1;  // one-pole: share of the input

    void set(FilterType type, double cutoff, double q, int sampleRate) {
        // Keeps the corner below half the sample rate, where these designs break down. At 8000 Hz
        // a cutoff of 20000 becomes 3600.
        const double fc = std::min(cutoff, 0.45 * sampleRate);
        const double w0 = kTwoPi * fc / sampleRate;
        if (type == FilterType::OnePole) {
            // The share of the distance to the input that the output covers in each sample. A
            // cutoff of 1000 Hz at 44100 Hz gives about 0.133. The biquad coefficients stay unused
            // for this type.
            onePole = 1 - std::exp(-w0);
            return;
        }
        const double cosW = std::cos(w0);
        const double alpha = std::sin(w0) / (2 * q);
        const double a0 = 1 + alpha;
        if (type == FilterType::LowPass) {
            // Dividing by a0 removes the leading feedback coefficient that run() takes to be 1.
            // These weights pass a constant input at gain 1.
            b0 = (1 - cosW) / 2 / a0;
            b1 = (1 - cosW) / a0;
            b2 = b0;
        } else {
            // b0 and b2 cancel for a constant input, so the band-pass removes any offset, while
            // its gain at the cutoff itself is 1 whatever q is.
            b0 = alpha / a0;
            b1 = 0;
            b2 = -alpha / a0;
        }
        a1 = -2 * cosW / a0;
        a2 = (1 - alpha) / a0;
    }

    template <FilterType F>
    inline double run(double x) {
        if constexpr (F == FilterType::None) {
            return x;
        } else if constexpr (F == FilterType::OnePole) {
            // y1 is the only state a one-pole needs; it holds the previous output.
            y1 = onePole * x + (1 - onePole) * y1;
            return y1;
        } else {
            const double forward = b0 * x + b1 * x1 + b2 * x2 - a2 * y2;
            const double y = forward - a1 * y1;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    }
};

// One note of a tone: its pitches (several for a chord), where it starts and how
// long the key is held.
struct Voice {
    // Not owned. The list of tones must outlive the voice, and must not reallocate while this
    // points into it.
    const Tone* tone = nullptr;
    std::vector<double> freqs;  // Hz; unused by noise
    std::int64_t start = 0;     // first sample in the output
    std::int64_t gate = 0;      // samples held before the release
    std::uint64_t seed = 1;
};

// Renders a voice block by block: the oscillators of its pitches are summed into
// the block, then filtered, then shaped by the envelope. Filter and envelope are
// linear, so a chord needs them once, not once per note.
class VoiceRenderer {
public:
    VoiceRenderer(const Voice& v, int sampleRate)
        : m_v(v), m_tone(*v.tone), m_rate(sampleRate),
          m_attack(static_cast<double>(samples(m_tone.attack))), m_decay(static_cast<double>(samples(m_tone.decay))),
          m_release(samples(m_tone.release)), m_total(v.gate + m_release) {
        // Without a time of its own a sweep spans the whole voice, release included, so it reaches
        // its end value just as the sound dies away.
        m_sweep = static_cast<double>(m_tone.sweepTime > 0 ? samples(m_tone.sweepTime) : m_total);
        const FilterParams& fp = m_tone.filter;
        m_filterSweep = static_cast<double>(fp.sweepTime > 0 ? samples(fp.sweepTime) : m_total);
        // A filter without a sweep is set here once; run() sets it again for each block only when
        // the cutoff moves.
        if (fp.type != FilterType::None) m_filter.set(fp.type, fp.cutoff, fp.q, m_rate);
    }

    std::int64_t total() const { return m_total; }

    // Adds the voice into `out` from its start; `out` must hold start + total() samples.
    void render(std::vector<float>& out) {
        // This switch and the one in byWave() turn filter and wave into template arguments, so the
        // loops over samples need no choice per sample. A new wave or filter needs a case in both
        // the switch and the template code.
        switch (m_tone.filter.type) {
            case FilterType::None: byWave<FilterType::None>(out); break;
            case FilterType::OnePole: byWave<FilterType::OnePole>(out); break;
            case FilterType::LowPass: byWave<FilterType::LowPass>(out); break;
            case FilterType::BandPass: byWave<FilterType::BandPass>(out); break;
        }
    }

private:
    // Has to round as toSamples() does. renderLayers() sizes its buffer with that function, and a
    // different result here could make render() write past the end.
    std::int64_t samples(double seconds) const { return std::llround(seconds * m_rate); }

    template <FilterType F>
    void byWave(std::vector<float>& out) {
        switch (m_tone.wave) {
            case Wave::Sine: run<Wave::Sine, F>(out); break;
            case Wave::Square: run<Wave::Square, F>(out); break;
            case Wave::Saw: run<Wave::Saw, F>(out); break;
            case Wave::Triangle: run<Wave::Triangle, F>(out); break;
            case Wave::Noise: run<Wave::Noise, F>(out); break;
        }
    }

    // Attack rises linearly; decay and release fall on a quadratic curve, close to
    // the exponential fall of a struck or plucked sound but reaching its target exactly.
    double holdLevel(double n) const {
        // With an attack of 0 this test is never true, so the division by zero can't happen; the
        // decay test below works the same way.
        if (n < m_attack) return n / m_attack;
        const double m = n - m_attack;
        if (m < m_decay) {
            // With a sustain of 0.5, half way through the decay x is 0.5 and the level is 0.5 +
            // 0.5 * 0.25 = 0.625.
            const double x = 1 - m / m_decay;
            return m_tone.sustain + (1 - m_tone.sustain) * x * x;
        }
        return m_tone.sustain;
    }
    double envelope(std::int64_t n) const {
        // Also covers a release of 0: m_total then equals the gate, so the division by m_release
        // below is never reached.
        if (n >= m_total) return 0;
        if (n < m_v.gate) return holdLevel(static_cast<double>(n));
        // The release falls from the level actually reached at the gate, so a note let go during
        // its attack doesn't jump. Let go at half the attack, it starts at 0.5 and is at 0.125
        // half way through the release.
        const double from = holdLevel(static_cast<double>(m_v.gate));
        const double x = 1 - static_cast<double>(n - m_v.gate) / static_cast<double>(m_release);
        return from * x * x;
    }

    // Phases are 32-bit fixed point: a whole cycle is 2^32 and wraps by itself.
    static constexpr double kPhaseUnit = 4294967296.0;
    static constexpr double kToCycles = 1.0 / kPhaseUnit;

    template <Wave W>
    void oscillate(float* block, std::int64_t len, std::uint32_t& phase, double dt, std::uint64_t n0) const {
        // The phase step per sample: 441 Hz at 44100 Hz is 0.01 of a cycle, or 42949672 units.
        // run() caps dt at 0.49, so the product fits 32 bits.
        const auto inc = static_cast<std::uint32_t>(dt * kPhaseUnit);
        if constexpr (W == Wave::Sine) {
            const auto& table = sineTable();
            constexpr int kFracBits = 32 - kSineBits;
            constexpr float kFracScale = 1.0f / static_cast<float>(1u << kFracBits);
            for (std::int64_t i = 0; i < len; ++i) {
                // The top 12 bits of the phase select the table entry and the lower 20 say how far
                // to go towards the next one.
                const std::uint32_t k = phase >> kFracBits;
                const float frac = static_cast<float>(phase & ((1u << kFracBits) - 1)) * kFracScale;
                block[i] += table[k] + (table[k + 1] - table[k]) * frac;
                phase += inc;
            }
        } else if constexpr (W == Wave::Square) {
            const auto duty = static_cast<std::uint32_t>(m_tone.duty * kPhaseUnit);
            const double dc = 2 * m_tone.duty - 1;  // a square's mean, removed so cues carry no DC
            for (std::int64_t i = 0; i < len; ++i) {
                double s = phase < duty ? 1.0 : -1.0;
                // The rising edge is at phase 0 and the falling one at `duty`, hence one
                // correction added and one subtracted. The unsigned subtraction wraps, so phase -
                // duty is the distance past the falling edge even when phase is the smaller of the
                // two.
                s += blep(phase * kToCycles, dt);
                s -= blep(static_cast<std::uint32_t>(phase - duty) * kToCycles, dt);
                block[i] += static_cast<float>(s - dc);
                phase += inc;
            }
        } else if constexpr (W == Wave::Saw) {
            for (std::int64_t i = 0; i < len; ++i) {
                const double p = phase * kToCycles;
                // The saw climbs from -1 to 1 and drops at the wrap. As this is a falling edge,
                // the correction is subtracted: at p = 0 it gives -1 + 1 = 0.
                block[i] += static_cast<float>(2 * p - 1 - blep(p, dt));
                phase += inc;
            }
        } else if constexpr (W == Wave::Triangle) {
            for (std::int64_t i = 0; i < len; ++i) {
                // A quarter cycle ahead, so it starts at 0 going up, like the sine.
                const float p = static_cast<float>(static_cast<std::uint32_t>(phase + 0x40000000u) * kToCycles);
                // At phase 0, p is 0.25 and the result 0; a quarter cycle later p is 0.5 and the
                // peak of 1 is reached. A triangle has corners but no jumps, so it gets no edge
                // correction.
                block[i] += 1 - 4 * std::abs(p - 0.5f);
                phase += inc;
            }
        } else {
            // Noise ignores phase and dt. Its index counts from the start of the voice, so equal
            // seeds sound alike wherever the voice is placed.
            for (std::int64_t i = 0; i < len; ++i) block[i] += noiseAt(m_v.seed, n0 + static_cast<std::uint64_t>(i));
        }
    }

    template <Wave W, FilterType F>
    void run(std::vector<float>& out) {
        const Tone& t = m_tone;
        const FilterParams& fp = t.filter;
        const bool filterSwept = fp.type != FilterType::None && fp.cutoffTo > 0;
        const double filterRatio = filterSwept ? fp.cutoffTo / fp.cutoff : 1;
        const std::size_t sources = W == Wave::Noise ? 1 : m_v.freqs.size();
        // One phase per pitch, kept across blocks. Only the step size changes from block to block,
        // so a sweep or vibrato bends the pitch without breaking the waveform.
        std::vector<std::uint32_t> phases(sources, 0);
        float* dst = out.data() + m_v.start;
        float block[kBlock];
        for (std::int64_t n0 = 0; n0 < m_total; n0 += kBlock) {
            const std::int64_t len = std::min(kBlock, m_total - n0);
            // Sweep and vibrato move every pitch of the voice by the same factor.
            double factor = 1;
            // The glide is geometric, covering equal intervals in equal times: a ratio of 2 is
            // about 1.414 half way. The minimum holds the final pitch once the sweep time is over.
            if (t.sweepRatio != 1) factor *= std::pow(t.sweepRatio, std::min(1.0, static_cast<double>(n0) / m_sweep));
            // A depth of 1 swings the pitch a semitone either way, a factor between about 0.944
            // and 1.059.
            if (t.vibratoDepth > 0)
                factor *= std::exp2(t.vibratoDepth / 12 * std::sin(kTwoPi * t.vibratoRate * static_cast<double>(n0) / m_rate));
            if (filterSwept) {
                const double x = std::min(1.0, static_cast<double>(n0) / m_filterSweep);
                m_filter.set(fp.type, fp.cutoff * std::pow(filterRatio, x), fp.q, m_rate);
            }
            std::fill(block, block + len, 0.0f);
            for (std::size_t k = 0; k < sources; ++k) {
                // The cap keeps a pitch swept or bent upwards below half the sample rate. It also
                // keeps the two windows of blep(), each dt wide, from overlapping.
                const double dt = W == Wave::Noise ? 0 : std::min(m_v.freqs[k] * factor / m_rate, 0.49);
                oscillate<W>(block, len, phases[k], dt, static_cast<std::uint64_t>(n0));
            }
            if constexpr (F != FilterType::None)
                for (std::int64_t i = 0; i < len; ++i) block[i] = static_cast<float>(m_filter.template run<F>(block[i]));
            const double gain = t.gain;
            const auto env = static_cast<float>(envelope(n0) * gain);
            // The slope leads to the envelope's value at the start of the next block, so the
            // blocks join without a step. The last block may be shorter: 100 samples make blocks
            // of 32, 32, 32 and 4, and the last one heads for 0.
            const auto envStep = static_cast<float>((envelope(n0 + len) * gain - env) / static_cast<double>(len));
            float* at = dst + n0;
            for (int i = 0; i < static_cast<int>(len); ++i) at[i] += block[i] * (env + envStep * static_cast<float>(i));
        }
    }

    // The voice and its tone are only referenced and must outlive the renderer. The order of the
    // members matters too: they are initialised in this order, samples() reads m_rate, and m_total
    // is computed from m_release.
    const Voice& m_v;
    const Tone& m_tone;
    int m_rate;
    double m_attack, m_decay;  // in samples
    std::int64_t m_release, m_total;
    double m_sweep = 1, m_filterSweep = 1;  // in samples
    Biquad m_filter;
};

// Adds `note` into the loop `out` from `start` on, running on past the end to the start.
void addWrapped(std::vector<float>& out, const std::vector<float>& note, std::int64_t start) {
    const std::size_t size = out.size();
    // Needs a loop that isn't empty. A note longer than the loop goes round as often as it must:
    // 250 samples from position 80 in a loop of 100 are added in runs of 20, 100, 100 and 30.
    std::size_t at = static_cast<std::size_t>(start) % size;
    for (std::size_t from = 0; from < note.size();) {
        const std::size_t run = std::min(note.size() - from, size - at);
        float* dst = out.data() + at;
        const float* src = note.data() + from;
        for (std::size_t k = 0; k < run; ++k) dst[k] += src[k];
        from += run;
        at = 0;
    }
}

// ---- Sound kinds ------------------------------------------------------------

std::int64_t toSamples(double seconds, int sampleRate) { return std::llround(seconds * sampleRate); }

// Called before the sample buffer is allocated, so an overlong sound is refused without first
// claiming memory for it.
void checkLength(std::int64_t samples, int sampleRate, const std::string& path) {
    const double seconds = static_cast<double>(samples) / sampleRate;
    if (seconds >= kMaxSeconds)
        fail(path, "the sound would last " + show(seconds) + " seconds; it must be shorter than " + show(kMaxSeconds));
}

// One-shot: layers mixed, each from its start offset.
Pcm renderLayers(const json& list, const std::string& path, int sampleRate) {
    if (!list.is_array()) fail(path, std::string("expected a list of layers, got ") + list.type_name());
    if (list.empty()) fail(path, "expected at least one layer");
    std::vector<Tone> tones;
    std::vector<Voice> voices;
    tones.reserve(list.size());
    std::int64_t length = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Fields f(list[i], indexed(path, i),
                       {"wave", "freq", "freqTo", "bend", "sweepTime", "vibrato", "duty", "attack", "decay", "sustain",
                        "release", "duration", "gain", "filter", "start", "seed"});
        // The default seed differs from layer to layer, so two noise layers that give none don't
        // play identical noise.
        tones.push_back(readTone(f, ToneKind::Layer, 1 + i));
        Tone& t = tones.back();
        // Checked separately because seconds() would return its fallback of 0 for an absent field.
        f.required("duration");
        const double duration = f.seconds("duration", 0, false);
        // For example, a layer of 0.06 seconds gets a release of 0.03 instead of 0.05.
        if (!f.has("release")) t.release = std::min(t.release, duration / 2);  // the default fits short layers
        if (t.release > duration) fail(f.at("release"), "longer than the layer's duration");
        const double start = f.seconds("start", 0, true);
        Voice v;
        if (t.freq) v.freqs = {*t.freq};
        v.start = toSamples(start, sampleRate);
        // A layer's duration includes its release, so the gate is the remainder: 0.5 seconds with
        // a release of 0.1 at 44100 Hz leaves 22050 - 4410 = 17640 samples. The release test above
        // keeps this from going negative.
        v.gate = std::max<std::int64_t>(1, toSamples(duration, sampleRate)) - toSamples(t.release, sampleRate);
        v.seed = t.seed;
        length = std::max(length, v.start + v.gate + toSamples(t.release, sampleRate));
        voices.push_back(std::move(v));
        checkLength(length, sampleRate, f.at("start"));
    }
    Pcm pcm;
    pcm.samples.assign(static_cast<std::size_t>(length), 0.0f);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        // The pointers are taken only now that the list of tones is complete and its elements stay
        // where they are.
        voices[i].tone = &tones[i];
        VoiceRenderer(voices[i], sampleRate).render(pcm.samples);
    }
    return pcm;
}

struct SequenceNote {
    std::int64_t step = 0;
    double length = 1;          // in steps
    std::vector<double> freqs;  // a chord; empty: a hit at the instrument's own pitch
};

// One token of a note pattern: "C4", a chord "C4+E4+G4", or "x" (a hit).
std::vector<double> parseNoteToken(std::string_view token, const std::string& path) {
    std::vector<double> freqs;
    // The empty list is a signal: renderSequence() puts the instrument's own pitch in its place.
    if (token == "x") return freqs;
    std::size_t from = 0;
    while (true) {
        const std::size_t plus = token.find('+', from);
        // A stray plus, as in "C4+", leaves an empty name, which noteFreq() rejects, so it is
        // reported as an unknown note.
        const std::string_view name = token.substr(from, plus == std::string_view::npos ? token.size() - from : plus - from);
        const std::optional<double> hz = noteFreq(name);
        if (!hz) fail(path, "unknown note " + inQuotes(name) + " (use a name like A4, C#3 or Bb2, 'x', '.', '-' or '|')");
        freqs.push_back(checkedFreq(*hz, path));
        if (plus == std::string_view::npos) break;
        from = plus + 1;
    }
    return freqs;
}

// A pattern string, repeated to fill the loop.
std::vector<SequenceNote> parsePattern(const std::string& text, std::int64_t loopSteps, const std::string& path) {
    std::vector<SequenceNote> pattern;
    std::int64_t step = 0;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        // A bar line is only for the reader: it takes no step, and its position isn't checked.
        if (token == "|") continue;
        if (token == "-") {
            // The latest note must end exactly here. In "C4 . -" the note ends at step 1 while the
            // dash is at step 2, so there is nothing to hold.
            if (pattern.empty() || pattern.back().step + static_cast<std::int64_t>(pattern.back().length) != step)
                fail(path, "'-' at step " + std::to_string(step) + " has no note to hold");
            pattern.back().length += 1;
        } else if (token != ".") {
            pattern.push_back(SequenceNote{step, 1, parseNoteToken(token, path)});
        }
        ++step;
    }
    if (step == 0) fail(path, "no steps");
    // Only whole repeats are accepted: a pattern of 4 steps plays four times in a loop of 16,
    // while one of 5 is refused.
    if (loopSteps % step != 0)
        fail(path, std::to_string(step) + " steps don't divide the loop's " + std::to_string(loopSteps) + " steps");
    std::vector<SequenceNote> notes;
    notes.reserve(pattern.size() * static_cast<std::size_t>(loopSteps / step));
    // In a loop of 8 steps, "C4 - . x" gives C4 at steps 0 and 4, each 2 steps long, and hits at
    // steps 3 and 7.
    for (std::int64_t offset = 0; offset < loopSteps; offset += step)
        for (SequenceNote n : pattern) {
            n.step += offset;
            notes.push_back(std::move(n));
        }
    return notes;
}

// The list form: [[step, note, length], ...], steps counted from 0 over the whole loop.
std::vector<SequenceNote> parseNoteList(const json& list, std::int64_t loopSteps, const std::string& path) {
    std::vector<SequenceNote> notes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = indexed(path, i);
        const json& e = list[i];
        if (!e.is_array() || e.size() != 3) fail(at, "expected [step, note, length]");
        SequenceNote n;
        // The start must lie inside the loop, but start plus length may go past its end;
        // addWrapped() carries the rest round to the beginning.
        n.step = Fields::checkedInteger(e[0], at + "[0]", 0, loopSteps - 1);
        if (e[1].is_string())
            n.freqs = parseNoteToken(e[1].get_ref<const std::string&>(), at + "[1]");
        else
            n.freqs = {freqValue(e[1], at + "[1]")};
        n.length = Fields::checkedNumber(e[2], at + "[2]", 0, static_cast<double>(loopSteps));
        // checkedNumber() includes its lower bound, so a length of 0 has to be refused separately.
        if (n.length <= 0) fail(at + "[2]", "must be more than 0");
        notes.push_back(std::move(n));
    }
    return notes;
}

// Music: tracks of notes on a step grid, rendered as a seamless loop. Notes are
// written modulo the loop, so tails that ring past the end sound at its start.
Pcm renderSequence(const json& j, const std::string& path, int sampleRate) {
    const Fields f(j, path, {"bpm", "steps", "beatsPerBar", "bars", "tracks"});
    const double bpm = Fields::checkedNumber(f.required("bpm"), f.at("bpm"), 20, 400);
    const std::int64_t steps = f.integer("steps", 16, 1, 64);
    const std::int64_t beats = f.integer("beatsPerBar", 4, 1, 16);
    const std::int64_t bars = f.integer("bars", 1, 1, 256);
    // `steps` divides a bar, not a beat. At 120 bpm with 4 beats and 16 steps, one step lasts
    // 0.125 seconds, or 5512.5 samples at 44100 Hz.
    const double stepSamples = 60.0 / bpm * static_cast<double>(beats) / static_cast<double>(steps) * sampleRate;
    const std::int64_t loopSteps = bars * steps;
    const std::int64_t length = std::llround(static_cast<double>(loopSteps) * stepSamples);
    checkLength(length, sampleRate, path);
    // Rounds the position from the start of the loop rather than adding up rounded steps, so
    // errors don't accumulate. With 5512.5 samples per step, step 1 starts at 5513 and step 2 at
    // 11025.
    const auto stepStart = [&](double step) { return std::llround(step * stepSamples); };

    const json& tracks = f.required("tracks");
    const std::string tracksPath = f.at("tracks");
    if (!tracks.is_array()) fail(tracksPath, std::string("expected a list of tracks, got ") + tracks.type_name());
    if (tracks.empty()) fail(tracksPath, "expected at least one track");

    std::vector<Tone> tones;
    // Voices store pointers to these tones while the list is still growing. Without this
    // reservation a reallocation would leave the earlier ones dangling.
    tones.reserve(tracks.size());
    std::vector<Voice> voices;
    for (std::size_t ti = 0; ti < tracks.size(); ++ti) {
        const Fields tf(tracks[ti], indexed(tracksPath, ti), {"instrument", "notes"});
        const Fields inst(tf.required("instrument"), tf.at("instrument"),
                          {"wave", "freq", "bend", "sweepTime", "vibrato", "duty", "attack", "decay", "sustain", "release",
                           "gain", "filter", "seed"},
                          {{"duration", "a note's length comes from the notes"},
                           {"start", "a note's start comes from the notes"},
                           {"freqTo", "use 'bend' in semitones"}});
        tones.push_back(readTone(inst, ToneKind::Instrument, 1 + ti));
        const Tone& tone = tones.back();
        const json& notesJson = tf.required("notes");
        std::vector<SequenceNote> notes;
        if (notesJson.is_string())
            notes = parsePattern(notesJson.get<std::string>(), loopSteps, tf.at("notes"));
        else if (notesJson.is_array())
            notes = parseNoteList(notesJson, loopSteps, tf.at("notes"));
        else
            fail(tf.at("notes"), std::string("expected a pattern string or a list of [step, note, length], got ") +
                                     notesJson.type_name());
        for (const SequenceNote& n : notes) {
            std::vector<double> freqs = n.freqs;
            if (freqs.empty()) {
                if (!tone.freq && tone.wave != Wave::Noise)
                    fail(tf.at("notes"), "'x' plays the instrument's own pitch, but it has no 'freq'");
                // For noise the value is a mere placeholder: run() uses a single source for it and
                // never reads the frequency.
                freqs.push_back(tone.freq.value_or(0));
            }
            Voice v;
            v.tone = &tone;
            v.freqs = std::move(freqs);
            v.start = stepStart(static_cast<double>(n.step));
            // Taking the difference of two rounded positions makes a note end exactly where the
            // next step starts. Very short lengths still get one sample. The release follows after
            // the gate, so unlike a layer's it comes on top of the length.
            v.gate = std::max<std::int64_t>(1, stepStart(static_cast<double>(n.step) + n.length) - v.start);
            v.seed = mix64(tone.seed);  // every hit of a noise track alike, like a drum sample
            voices.push_back(std::move(v));
        }
    }
    Pcm pcm;
    pcm.loop = true;
    pcm.samples.assign(static_cast<std::size_t>(length), 0.0f);
    // Music repeats itself: notes alike in tone, pitches and length are rendered once
    // and added wherever they sound.
    const auto key = [](const Voice& v) { return std::tie(v.freqs, v.gate, v.seed); };
    // Sorting puts notes that render alike next to each other. The key leaves out the start, which
    // is the one thing allowed to differ within a group. std::less gives pointers a consistent
    // order, and comparing them is enough because each track has its own tone.
    std::sort(voices.begin(), voices.end(), [&](const Voice& a, const Voice& b) {
        if (a.tone != b.tone) return std::less<const Tone*>{}(a.tone, b.tone);
        return key(a) < key(b);
    });
    std::vector<float> note;
    for (std::size_t i = 0; i < voices.size();) {
        std::size_t end = i + 1;
        while (end < voices.size() && voices[end].tone == voices[i].tone && key(voices[end]) == key(voices[i])) ++end;
        // A copy moved to 0, so the scratch buffer holds just this note. The renderer refers to
        // the copy, which therefore has to live until render() is done.
        Voice first = voices[i];
        first.start = 0;
        VoiceRenderer renderer(first, sampleRate);
        note.assign(static_cast<std::size_t>(renderer.total()), 0.0f);
        renderer.render(note);
        // Advancing i here also moves the outer loop on to the next group.
        for (; i < end; ++i) addWrapped(pcm.samples, note, voices[i].start);
    }
    return pcm;
}

// A smooth random curve in 0..1 through `points` values spread evenly over the
// loop and joined by cosine interpolation; the last point joins the first.
class GustCurve {
public:
    GustCurve(std::uint64_t seed, std::size_t points) {
        m_values.resize(points + 1);
        for (std::size_t i = 0; i < points; ++i) {
            const double r = (noiseAt(seed, i) + 1) / 2;
            m_values[i] = r * std::sqrt(r);  // calm more often than strong
        }
        m_values[points] = m_values[0];
    }
    // At x in 0..1 of the loop.
    double at(double x) const {
        const double pos = x * static_cast<double>(m_values.size() - 1);
        // At x = 1 the position equals the number of points; the limit keeps i + 1 inside the
        // list, and the curve ends on the value it began with.
        const auto i = std::min(static_cast<std::size_t>(pos), m_values.size() - 2);
        // The cosine weight is flat at both ends, so the curve passes through its points without
        // corners. Half way between two points it is 0.5.
        const double f = (1 - std::cos(std::numbers::pi * (pos - static_cast<double>(i)))) / 2;
        return m_values[i] + (m_values[i + 1] - m_values[i]) * f;
    }

private:
    std::vector<double> m_values;
};

// Wind: bands of filtered noise, each swelling and brightening with its own gusts.
// The filter runs in over the last second of the loop first, so its state at the
// start is the one the end leaves and the seam doesn't click.
Pcm renderWind(const json& j, const std::string& path, int sampleRate) {
    const Fields f(j, path, {"duration", "seed", "bands"});
    f.required("duration");
    const double duration = f.seconds("duration", 0, false);
    const auto seed = static_cast<std::uint64_t>(f.integer("seed", 1, 0, 0xFFFFFFFF));
    const json& bands = f.required("bands");
    const std::string bandsPath = f.at("bands");
    if (!bands.is_array()) fail(bandsPath, std::string("expected a list of bands, got ") + bands.type_name());
    if (bands.empty()) fail(bandsPath, "expected at least one band");

    const std::int64_t length = std::max<std::int64_t>(1, toSamples(duration, sampleRate));
    Pcm pcm;
    pcm.loop = true;
    pcm.samples.assign(static_cast<std::size_t>(length), 0.0f);
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const Fields bf(bands[b], indexed(bandsPath, b), {"filter", "gain", "gustRate", "gustDepth", "gustSweep"});
        const FilterParams fp = readFilter(bf.required("filter"), bf.at("filter"), false);
        const double gain = bf.number("gain", 1, 0, 16);
        const double rate = bf.number("gustRate", 0.3, 0.01, 10);
        const double depth = bf.number("gustDepth", 0.6, 0, 1);
        const double sweep = bf.number("gustSweep", 0.5, -4, 4);
        // Gives each band its own noise, even though they share one seed field.
        const std::uint64_t bandSeed = mix64(seed) + b;
        // Two points per gust cycle: 10 seconds at a rate of 0.3 give 6. The minimum of 3 keeps
        // some movement in short loops.
        const auto points = static_cast<std::size_t>(std::max<std::int64_t>(3, std::llround(duration * rate * 2)));
        // The altered seed keeps the gusts from being drawn from the same random values as the
        // band's own noise.
        const GustCurve gusts(bandSeed ^ 0x6A09E667F3BCC908ull, points);

        // One filter serves both passes below, which is what carries its state over the seam. Each
        // band starts with a fresh one.
        Biquad filter;
        // One second of samples, or the whole loop if that is shorter, so the run-in never starts
        // before index 0.
        const std::int64_t runIn = std::min<std::int64_t>(length, sampleRate);
        const auto process = [&](std::int64_t from, std::int64_t to, bool write) {
            for (std::int64_t n0 = from; n0 < to; n0 += kWindBlock) {
                const std::int64_t len = std::min(kWindBlock, to - n0);
                const double g = gusts.at(static_cast<double>(n0) / static_cast<double>(length));
                // gustSweep is in octaves at full gust: 1 doubles the cutoff when g is 1, and a
                // negative value darkens the sound as the wind rises.
                filter.set(fp.type, std::min(kMaxFreq, fp.cutoff * std::exp2(sweep * g)), fp.q, sampleRate);
                // The level moves between gain * (1 - depth) in a calm and the full gain at the
                // strongest gust. The default depth of 0.6 gives 0.4 to 1 times the gain.
                const double level = gain * (1 - depth + depth * g);
                for (std::int64_t n = n0; n < n0 + len; ++n) {
                    // Addressed by position in the loop, so the run-in feeds the filter the very
                    // samples that the written pass ends with.
                    const double x = noiseAt(bandSeed, static_cast<std::uint64_t>(n));
                    double y;
                    if (fp.type == FilterType::OnePole)
                        y = filter.run<FilterType::OnePole>(x);
                    else
                        y = filter.run<FilterType::LowPass>(x);  // low-pass and band-pass share the biquad
                    if (write) pcm.samples[static_cast<std::size_t>(n)] += static_cast<float>(y * level);
                }
            }
        };
        process(length - runIn, length, false);
        process(0, length, true);
    }
    return pcm;
}

// Loops lose their mean (a constant offset can't click at the seam); then any
// sound is scaled to `peak` when asked, or down to the limit when louder.
void finish(Pcm& pcm, std::optional<double> peak) {
    std::vector<float>& samples = pcm.samples;
    const std::size_t size = samples.size();
    if (size == 0) return;
    // Eight running sums and maxima keep these loops free of a serial dependency.
    constexpr std::size_t kLanes = 8;
    // The part that fills complete groups of eight; the remainder goes into lane 0. For 20 samples
    // this is 16, leaving 4.
    const std::size_t whole = size / kLanes * kLanes;
    float offset = 0;
    if (pcm.loop) {
        std::array<double, kLanes> sums{};
        for (std::size_t i = 0; i < whole; i += kLanes)
            for (std::size_t k = 0; k < kLanes; ++k) sums[k] += samples[i + k];
        for (std::size_t i = whole; i < size; ++i) sums[0] += samples[i];
        double sum = 0;
        for (double s : sums) sum += s;
        offset = static_cast<float>(sum / static_cast<double>(size));
    }
    std::array<float, kLanes> tops{};
    for (std::size_t i = 0; i < whole; i += kLanes)
        for (std::size_t k = 0; k < kLanes; ++k) {
            // Measured after taking off the offset, because that is the signal the last loop
            // scales.
            const float v = std::abs(samples[i + k] - offset);
            tops[k] = tops[k] > v ? tops[k] : v;
        }
    for (std::size_t i = whole; i < size; ++i) tops[0] = std::max(tops[0], std::abs(samples[i] - offset));
    const double top = *std::max_element(tops.begin(), tops.end());
    // A silent sound has no level to scale from, and dividing by it would fill the buffer with
    // invalid numbers.
    if (top == 0) return;
    // Without a requested peak, sounds are only ever turned down: a top of 1.4 is scaled by 0.7,
    // while one of 0.5 keeps its level. With a peak of 0.9 the latter is raised by 1.8.
    const double target = peak ? *peak : std::min(top, kPeakLimit);
    const auto scale = static_cast<float>(target / top);
    for (float& s : samples) s = (s - offset) * scale;
}

Pcm renderSound(const std::string& text, int sampleRate) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        // Parser exceptions are turned into SynthError, the one type synthesiseOne() catches.
        fail("", std::string("invalid JSON: ") + e.what());
    }
    const Fields f(j, "", {"layers", "sequence", "wind", "peak"});
    const int kinds = int(f.has("layers")) + int(f.has("sequence")) + int(f.has("wind"));
    if (kinds != 1) fail("", "expected exactly one of 'layers', 'sequence' or 'wind'");
    std::optional<double> peak;
    if (f.has("peak")) {
        peak = f.number("peak", 0, 0, kPeakLimit);
        // number() accepts its lower bound, so a peak of 0 needs this test of its own.
        if (*peak <= 0) fail(f.at("peak"), "must be more than 0");
    }
    Pcm pcm;
    if (const json* layers = f.find("layers"))
        pcm = renderLayers(*layers, f.at("layers"), sampleRate);
    else if (const json* seq = f.find("sequence"))
        pcm = renderSequence(*seq, f.at("sequence"), sampleRate);
    else
        pcm = renderWind(f.required("wind"), f.at("wind"), sampleRate);
    // The three renderers set the samples and the loop flag but not the rate, so it is filled in
    // here for all of them.
    pcm.sampleRate = sampleRate;
    finish(pcm, peak);
    return pcm;
}

}  // namespace

namespace {
// Why the rate can't be rendered at, or nothing when it can.
std::string rateProblem(int sampleRate) {
    if (sampleRate >= 8000 && sampleRate <= 192000) return {};
    return "sample rate " + std::to_string(sampleRate) + " outside 8000..192000";
}
}  // namespace

// Writes `error` only on failure and leaves it untouched on success. Both kinds of failure, a bad
// rate and a bad definition, return nothing.
std::optional<Pcm> synthesiseOne(const std::string& name, const std::string& text, int sampleRate, std::string& error) {
    if (std::string problem = rateProblem(sampleRate); !problem.empty()) {
        error = std::move(problem);
        return std::nullopt;
    }
    try {
        return renderSound(text, sampleRate);
    } catch (const SynthError& e) {
        // Reads, for example, "sound 'jump': layers[0].wave: unknown wave ...". An empty path,
        // meaning the sound as a whole, leaves its part out.
        error = "sound " + inQuotes(name) + ": " + (e.path.empty() ? "" : e.path + ": ") + e.message;
        return std::nullopt;
    }
}

// All or nothing: the first definition that fails, in the map's order by name, discards the sounds
// already rendered and leaves its message in result.error. An empty error means that everything
// was rendered.
SynthResult synthesise(const std::map<std::string, std::string>& soundDefs, int sampleRate) {
    SynthResult result;
    result.error = rateProblem(sampleRate);
    if (!result.error.empty()) return result;
    for (const auto& [name, text] : soundDefs) {
        std::optional<Pcm> pcm = synthesiseOne(name, text, sampleRate, result.error);
        if (!pcm) {
            result.sounds.clear();
            return result;
        }
        result.sounds.emplace(name, std::move(*pcm));
    }
    return result;
}

std::vector<std::string> undefinedSounds(const engine::SceneDef& scene) {
    std::vector<const engine::ClassDef*> classes;
    for (const auto& [name, def] : scene.classes)
        if (def) classes.push_back(def.get());
    // Sorted by class name so that the messages come in a predictable order, however scene.classes
    // is arranged.
    std::sort(classes.begin(), classes.end(),
              [](const engine::ClassDef* a, const engine::ClassDef* b) { return a->name < b->name; });
    // One message for each frame sound that plays an undefined name, so the same name can turn up
    // several times. Actions other than Play are not looked at.
    std::vector<std::string> missing;
    for (const engine::ClassDef* c : classes)
        for (const engine::FrameSound& s : c->sounds)
            if (s.action == engine::FrameSound::Action::Play && !scene.soundDefs.contains(s.sound))
                missing.push_back("class " + inQuotes(c->name) + " frame " + std::to_string(s.frame) + " plays " +
                                  inQuotes(s.sound));
    return missing;
}

}  // namespace platform::synth
