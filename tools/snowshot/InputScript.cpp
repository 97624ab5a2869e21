/*
 * Turns the text of an input script into a list of events ordered by tick, and carries out single
 * events on the headless host. Each line is cut into words; the first becomes the tick and the
 * rest a typed InputAction. A LineError thrown along that path is caught in parseInputScript,
 * which adds the file name and line number and returns no events at all. loadInputScript puts a
 * size-limited file read in front of the same parser. applyInput picks its call by the type held
 * in the variant, so a new kind of input needs a branch in both action and applyInput.
 */
#include "tools/snowshot/InputScript.h"

#include "engine/SceneLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace snowshot {
namespace {

// A bad line; the parser adds the file name and line number.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words are views into the caller's text, which must outlive them. A '#' cuts the line even in
// the middle of a word: "3 tap 10 20#x" gives the four words 3, tap, 10 and 20.
std::vector<std::string_view> words(std::string_view line) {
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> out;
    std::size_t i = 0;
    // Each pass skips blanks, then takes one run of other characters. Counting '\r' as a blank
    // lets files with CRLF line ends parse the same way. Trailing blanks leave i equal to start,
    // so no empty word is added.
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::string quoted(std::string_view s) { return engine::quoteValue(s); }

double number(std::string_view w, const char* what) {
    double v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // from_chars stops at the first character it can't use, so the end check is what refuses
    // "12px". It also accepts "inf" and "nan", which only the isfinite test keeps out.
    if (ec != std::errc{} || end != w.data() + w.size() || !std::isfinite(v))
        throw LineError(std::string(what) + ": expected a number, got " + quoted(w));
    return v;
}

template <class Int>
Int whole(std::string_view w, const char* what) {
    Int v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    bool negative = false;
    // For a signed type "-1" parses without error and has to be refused here. For an unsigned type
    // from_chars takes no minus sign, so the error code already covers it. A value too big for Int
    // also ends in the error below.
    if constexpr (std::is_signed_v<Int>) negative = v < 0;
    if (ec != std::errc{} || end != w.data() + w.size() || negative)
        throw LineError(std::string(what) + ": expected a whole number 0 or more, got " + quoted(w));
    return v;
}

// The count n covers the whole line, tick and verb included: "5 tap 10 20" is 4 words.
void expectCount(const std::vector<std::string_view>& w, std::size_t n, const char* usage) {
    if (w.size() != n) throw LineError(std::string("expected '") + usage + "'");
}

// The action of the words after the tick.
InputAction action(const std::vector<std::string_view>& w) {
    // Reads the second word unchecked; the caller has already refused lines with fewer than two.
    const std::string_view verb = w[1];
    if (verb == "touch") {
        expectCount(w, 6, "TICK touch ID begin|move|end X Y");
        const int id = whole<int>(w[2], "touch id");
        engine::EventType phase{};
        if (w[3] == "begin") phase = engine::EventType::TouchBegin;
        else if (w[3] == "move") phase = engine::EventType::TouchMove;
        else if (w[3] == "end") phase = engine::EventType::TouchEnd;
        else throw LineError("touch: expected begin, move or end, got " + quoted(w[3]));
        return TouchInput{phase, id, number(w[4], "x"), number(w[5], "y")};
    }
    if (verb == "tap") {
        expectCount(w, 4, "TICK tap X Y");
        // Only the beginning of the tap is made here. parseInputScript adds the matching end,
        // since one action can't hold both.
        return TouchInput{engine::EventType::TouchBegin, engine::Runtime::kMouseTouchId, number(w[2], "x"), number(w[3], "y")};
    }
    if (verb == "accel") {
        expectCount(w, 5, "TICK accel X Y Z");
        return AccelInput{number(w[2], "x"), number(w[3], "y"), number(w[4], "z")};
    }
    if (verb == "focus") {
        expectCount(w, 3, "TICK focus out|in");
        if (w[2] == "in") return FocusInput{true};
        if (w[2] == "out") return FocusInput{false};
        throw LineError("focus: expected out or in, got " + quoted(w[2]));
    }
    if (verb == "key") {
        expectCount(w, 3, "TICK key back");
        if (w[2] == "back") return BackKeyInput{};
        throw LineError("key: expected back, got " + quoted(w[2]));
    }
    if (verb == "service") {
        // The size is tested before w[2] is read because the line may stop after "service"; such a
        // line falls through to the error at the end of this block.
        if (w.size() >= 3 && w[2] == "signin") {
            expectCount(w, 4, "TICK service signin ok|fail|signout|never");
            using S = platform::GameServices::SignIn;
            if (w[3] == "ok") return SignInAnswer{S::SignedIn};
            if (w[3] == "fail") return SignInAnswer{S::Failed};
            if (w[3] == "signout") return SignInAnswer{S::SignedOut};
            // An empty optional is how "never" is stored, which keeps it apart from a sign-in that
            // is answered with a failure.
            if (w[3] == "never") return SignInAnswer{std::nullopt};
            throw LineError("service signin: expected ok, fail, signout or never, got " + quoted(w[3]));
        }
        if (w.size() >= 3 && w[2] == "score") {
            expectCount(w, 5, "TICK service score BOARD VALUE|none|fail|never");
            const std::string_view board = w[3];
            // A misspelt board is refused here, with its line number, and not left as an answer to
            // a board the game doesn't load. The list in the message is written by hand and has to
            // change together with kBoards.
            if (std::find(std::begin(kBoards), std::end(kBoards), board) == std::end(kBoards))
                throw LineError("service score: unknown board " + quoted(board) +
                                " (boards: total, kills, ads, place2, place4, place5, place6)");
            using A = platform::GameServices::ScoreAnswer;
            // The answer starts out empty, and "never" leaves it so. Any word other than none,
            // fail and never must be a number, so a typing slip is reported as a bad score.
            ScoreAnswer s{std::string(board), std::nullopt};
            if (w[4] == "none") s.answer = {{A::NoScore, 0.0}};
            else if (w[4] == "fail") s.answer = {{A::Failed, 0.0}};
            else if (w[4] != "never") s.answer = {{A::Score, number(w[4], "score")}};
            return s;
        }
        throw LineError("service: expected signin or score");
    }
    if (verb == "ad") {
        if (w.size() >= 3 && w[2] == "interstitial") {
            expectCount(w, 4, "TICK ad interstitial ready|none");
            if (w[3] == "ready") return InterstitialReady{true};
            if (w[3] == "none") return InterstitialReady{false};
            throw LineError("ad interstitial: expected ready or none, got " + quoted(w[3]));
        }
        if (w.size() >= 3 && w[2] == "video") {
            expectCount(w, 4, "TICK ad video ready|none|granted|declined|unavailable");
            using R = platform::Adverts::Reward;
            if (w[3] == "ready") return VideoReady{true};
            if (w[3] == "none") return VideoReady{false};
            if (w[3] == "granted") return VideoOutcome{R::Granted};
            if (w[3] == "declined") return VideoOutcome{R::Declined};
            if (w[3] == "unavailable") return VideoOutcome{R::Unavailable};
            throw LineError("ad video: expected ready, none, granted, declined or unavailable, got " + quoted(w[3]));
        }
        throw LineError("ad: expected interstitial or video");
    }
    throw LineError("unknown verb " + quoted(verb));
}

}  // namespace

// Stops at the first bad line. On success the events are sorted by tick, the order that runGame's
// single forward pass over them relies on.
ScriptResult parseInputScript(std::string_view text, const std::string& fileName) {
    ScriptResult result;
    auto& events = result.script.events;
    int lineNo = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        // With no newline left, nl is npos: substr then takes all the remaining text, and the next
        // statement empties text, which ends the loop. A last line without a newline is therefore
        // still read.
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++lineNo;
        const auto w = words(line);
        if (w.empty()) continue;
        try {
            const auto tick = whole<std::uint64_t>(w[0], "tick");
            // A tap puts its end at tick + 1, which would wrap round to 0 for the largest value.
            // The limit holds for every verb.
            if (tick == std::numeric_limits<std::uint64_t>::max()) throw LineError("tick: too large");
            if (w.size() < 2) throw LineError("expected a verb after the tick");
            InputAction a = action(w);
            const bool isTap = w[1] == "tap";
            events.push_back({tick, lineNo, a});
            if (isTap) {
                // The list already holds its own copy of the action, so changing the phase here
                // leaves the begin event as it was. "7 tap 100 200" gives a begin at tick 7 and an
                // end at tick 8, both with the same line number.
                auto& touch = std::get<TouchInput>(a);
                touch.phase = engine::EventType::TouchEnd;
                events.push_back({tick + 1, lineNo, a});
            }
        } catch (const LineError& e) {
            result.error = fileName + ":" + std::to_string(lineNo) + ": " + e.what();
            result.errorLine = lineNo;
            // Drops the events of the good lines before the bad one, so a failed result never
            // carries half a script.
            events.clear();
            return result;
        }
    }
    // Stable: within a tick, lines keep their file order (a tap's end sits where its line is).
    std::stable_sort(events.begin(), events.end(), [](const InputEvent& a, const InputEvent& b) { return a.tick < b.tick; });
    return result;
}

ScriptResult loadInputScript(const std::string& path) {
    std::string text;
    // An empty string from readRegularFile means success. One problem text is matched word for
    // word to give a clearer message; the others are passed on as they are. errorLine keeps its 0,
    // as no line is at fault.
    if (const std::string problem = engine::readRegularFile(path, kMaxInputScriptBytes, text); !problem.empty()) {
        ScriptResult r;
        r.error = "--input " + quoted(path) + ": " + (problem == "cannot be read" ? "can't read the input script" : problem);
        return r;
    }
    return parseInputScript(text, path);
}

namespace {
// Inherits from several lambdas and brings all their call operators into one object, so that
// std::visit can choose among them by argument type. If an InputAction type has no matching
// lambda, the visit doesn't compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

// The two ready lines overwrite a flag, so a later one replaces an earlier one; sign-ins, scores
// and video outcomes go through queue calls instead.
void applyInput(const InputAction& action, platform::headless::HeadlessHost& host) {
    std::visit(Overloaded{
                   [&](const TouchInput& t) { host.runtime().queueTouch(t.phase, t.id, {t.x, t.y}); },
                   [&](const AccelInput& a) { host.accelerate(a.x, a.y, a.z); },
                   [&](const FocusInput& f) { host.focus(f.in); },
                   [&](const BackKeyInput&) { host.key(engine::Key::Back); },
                   [&](const SignInAnswer& s) { host.services().queueSignIn(s.answer); },
                   [&](const ScoreAnswer& s) { host.services().queueScore(s.board, s.answer); },
                   [&](const InterstitialReady& r) { host.adverts().interstitialIsReady = r.ready; },
                   [&](const VideoReady& r) { host.adverts().rewardedIsReady = r.ready; },
                   [&](const VideoOutcome& o) { host.adverts().queueReward(o.reward); },
               },
               action);
}

}  // namespace snowshot
