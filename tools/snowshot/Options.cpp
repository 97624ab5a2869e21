/*
 * Reads the command line into an Options value, or throws UsageError at the first thing it can't
 * accept. One loop takes the arguments as pairs of option and value, checking each value on its
 * own as it is stored. Rules that involve several options are checked after the loop, because
 * options may come in any order. Both stages share the set of option names seen so far.
 */
#include "tools/snowshot/Options.h"

#include "engine/SceneLoader.h"

#include <charconv>
#include <cstdint>
#include <set>

namespace snowshot {

// The defaults quoted here, such as 1024x768 and frame 1, are written by hand and must follow the
// initialisers in Options.
const char* const kUsage =
    "usage: snowshot --ticks N --out FILE.png [--size WxH] [--seed S] [--input SCRIPT]\n"
    "                [--data-dir DIR] [--dump FILE.json] [--scene FILE]\n"
    "       snowshot --clip CLASS [--frame F] --out FILE.png [--size WxH] [--seed S]\n"
    "                [--data-dir DIR] [--dump FILE.json] [--scene FILE]\n"
    "\n"
    "  --ticks N       run the game from launch for N ticks and write the screen\n"
    "  --clip CLASS    start the game, add one instance of CLASS on top of it once\n"
    "                  it has started, stop that on frame F (default 1) and write\n"
    "                  it alone, fitted to the image\n"
    "  --size WxH      image size in pixels (default 1024x768)\n"
    "  --seed S        seed of the game's random numbers\n"
    "  --input SCRIPT  outside events, one per line: TICK VERB ARGS\n"
    "  --data-dir DIR  where the records are kept (default: the player's own;\n"
    "                  with --clip, none)\n"
    "  --dump FILE     write the state after the last tick, and the run's errors, as JSON\n"
    "  --scene FILE    another scene description than the game's\n"
    "\n"
    "Input script lines (# starts a comment; tick 0 is before launch). X and Y are\n"
    "stage units of the 1024x768 stage, not pixels of the image: at another --size\n"
    "the same point is scaled, and on a wide image the stage runs beyond 0..1024\n"
    "(the dump's bounds are in stage units too, so a clip's place can be read there):\n"
    "  TICK touch ID begin|move|end X Y     TICK tap X Y     TICK accel X Y Z\n"
    "  TICK focus out|in                    TICK key back\n"
    "  TICK service signin ok|fail|signout|never\n"
    "  TICK service score BOARD VALUE|none|fail|never\n"
    "  TICK ad interstitial ready|none      TICK ad video ready|none\n"
    "  TICK ad video granted|declined|unavailable\n";

namespace {

// Both limits are inclusive. Trailing characters, a value too big for Int and one outside the
// limits all end in the same message, which names the option and the range.
template <class Int>
Int whole(const std::string& s, const std::string& option, Int min, Int max) {
    Int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || v < min || v > max)
        throw UsageError(option + ": expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                         ", got " + engine::quoteValue(s));
    return v;
}

// Limits each side on its own, so the largest image accepted is 16384x16384.
constexpr int kMaxSide = 16384;

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns before the checks after the loop, so help needs no --out or mode. Mistakes
        // earlier on the line have already thrown by then.
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        }
        if (a.rfind("--", 0) != 0) throw UsageError("unexpected argument " + engine::quoteValue(a));
        // The set refuses repeats here and later tells which options were given, which the default
        // values in Options can't show.
        if (!seen.insert(a).second) throw UsageError(engine::quoteValue(a) + " given twice");
        if (i + 1 >= args.size()) throw UsageError(engine::quoteValue(a) + ": missing its value");
        // The next argument is taken as the value whatever it looks like, and the increment keeps
        // the loop from reading it again as an option.
        const std::string& v = args[++i];
        if (a == "--ticks") {
            // The upper limit also keeps the count within a 32-bit int, to which runGame casts it.
            o.ticks = whole<std::uint64_t>(v, a, 0, 100'000'000);
        } else if (a == "--clip") {
            if (v.empty()) throw UsageError("--clip: expected a class name");
            o.mode = Options::Mode::Clip;
            o.clipClass = v;
        } else if (a == "--frame") {
            o.frame = whole<int>(v, a, 1, 100'000);
        } else if (a == "--out") {
            o.out = v;
        } else if (a == "--size") {
            // Splits at the first 'x': "800x600" gives 800 and 600. In "800x600x2" the height
            // would be "600x2", which whole refuses.
            const auto x = v.find('x');
            if (x == std::string::npos) throw UsageError("--size: expected WxH, got " + engine::quoteValue(v));
            o.width = whole<int>(v.substr(0, x), "--size width", 1, kMaxSide);
            o.height = whole<int>(v.substr(x + 1), "--size height", 1, kMaxSide);
        } else if (a == "--seed") {
            // Every 64-bit value is allowed, 0 included; the optional in Options tells a seed of 0
            // from no seed.
            o.seed = whole<std::uint64_t>(v, a, 0, UINT64_MAX);
        } else if (a == "--input") {
            o.input = v;
        } else if (a == "--data-dir") {
            // Empty would mean the player's own records, which a run must not touch by mistake.
            if (v.empty()) throw UsageError("--data-dir: expected a folder, got an empty value");
            o.dataDir = v;
        } else if (a == "--dump") {
            o.dump = v;
        } else if (a == "--scene") {
            o.scene = v;
        } else {
            throw UsageError("unknown option " + engine::quoteValue(a));
        }
    }
    // Asks the set and not o.ticks, because "--ticks 0" is a valid request that leaves the default
    // value.
    const bool ticks = seen.count("--ticks") != 0;
    // True when both modes are given and also when neither is, so exactly one gets past this line.
    if (ticks == (o.mode == Options::Mode::Clip)) throw UsageError("give either --ticks N or --clip CLASS");
    // Catches an empty value given to --out as well as a missing option.
    if (o.out.empty()) throw UsageError("--out FILE.png is required");
    if (o.mode == Options::Mode::Clip && seen.count("--input")) throw UsageError("--input runs only with --ticks");
    if (o.mode == Options::Mode::Game && seen.count("--frame")) throw UsageError("--frame goes with --clip");
    return o;
}

}  // namespace snowshot
