#pragma once
// The input script of a snowshot run: one outside event per line, `TICK VERB ARGS`,
// applied at the start of that tick in file order. `#` starts a comment.
//
// Ticks count from 1, as Runtime::tickCount() reads during the tick. Tick 0 is the
// launch: its lines apply before the game starts, so the answers to what the game
// asks at launch can be scripted; input queued then arrives in tick 1.
//
//   touch ID begin|move|end X Y        a finger, in stage coordinates
//   tap X Y                            touch 0 begins at TICK and ends at TICK+1
//   accel X Y Z
//   focus out|in
//   key back
//   service signin ok|fail|signout|never      the answer to the next sign-in
//   service score BOARD VALUE|none|fail|never the answer to the next load of BOARD
//   ad interstitial ready|none
//   ad video ready|none
//   ad video granted|declined|unavailable     the outcome of the next video

#include "engine/Events.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessHost.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace snowshot {

struct TouchInput {
    engine::EventType phase;  // TouchBegin, TouchMove or TouchEnd
    int id;
    double x, y;
    bool operator==(const TouchInput&) const = default;
};
struct AccelInput {
    double x, y, z;
    bool operator==(const AccelInput&) const = default;
};
struct FocusInput {
    bool in;
    bool operator==(const FocusInput&) const = default;
};
struct BackKeyInput {
    bool operator==(const BackKeyInput&) const = default;
};
struct SignInAnswer {
    std::optional<platform::GameServices::SignIn> answer;  // none: never answered
    bool operator==(const SignInAnswer&) const = default;
};
struct ScoreAnswer {
    std::string board;
    std::optional<platform::headless::ScriptedServices::Score> answer;  // none: never answered
    bool operator==(const ScoreAnswer&) const = default;
};
struct InterstitialReady {
    bool ready;
    bool operator==(const InterstitialReady&) const = default;
};
struct VideoReady {
    bool ready;
    bool operator==(const VideoReady&) const = default;
};
struct VideoOutcome {
    platform::Adverts::Reward reward;
    bool operator==(const VideoOutcome&) const = default;
};

using InputAction = std::variant<TouchInput, AccelInput, FocusInput, BackKeyInput, SignInAnswer, ScoreAnswer,
                                 InterstitialReady, VideoReady, VideoOutcome>;

struct InputEvent {
    std::uint64_t tick;
    int line;  // the script line it came from
    InputAction action;
    bool operator==(const InputEvent&) const = default;
};

// The leaderboards the game loads scores from.
inline constexpr std::string_view kBoards[] = {"total", "kills", "ads", "place2", "place4", "place5", "place6"};

struct InputScript {
    std::vector<InputEvent> events;  // by tick, and in file order within a tick
};

struct ScriptResult {
    InputScript script;
    std::string error;   // "FILE:LINE: message" for the first bad line
    int errorLine = 0;
    explicit operator bool() const { return error.empty(); }
};

// The largest script read: about half a million events.
inline constexpr std::size_t kMaxInputScriptBytes = std::size_t{16} << 20;

[[nodiscard]] ScriptResult parseInputScript(std::string_view text, const std::string& fileName);
// Reads and parses a script file; a file that can't be read, is not a regular file
// (a folder, a pipe) or is larger than kMaxInputScriptBytes is an error on line 0.
[[nodiscard]] ScriptResult loadInputScript(const std::string& path);

// Hands one event to the host: input is queued for the coming tick, answers and
// advert states go to the scripted stand-ins.
void applyInput(const InputAction& action, platform::headless::HeadlessHost& host);

}  // namespace snowshot
