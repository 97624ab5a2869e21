/*
 * Runs the covering screens as a small clip scene with its own runtime, separate from the game's.
 * Opening a screen moves the scene's root to that screen's frame, which builds its clip, and then
 * listeners and text are added to it. Touches and the back key are queued and take effect in tick,
 * which also runs the countdown's timer. Every way out goes through close, which returns the root
 * to its bare first frame. m_showing is the shared state: it decides whether a screen may open and
 * whether a close still has anything to do.
 */
#include "platform/CoverScreens.h"

#include "engine/SceneLoader.h"
#include "platform/DesktopServices.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

namespace platform {

namespace {

// The covers' scene: one frame per screen on the root, each screen built fresh
// when its frame is entered. Screens are drawn over the whole window, beyond the
// stage's sides too, so the backdrop is far wider than the stage.
constexpr std::string_view kScene = R"json({
  "frameRate": 30,
  "stage": {"width": 1024, "height": 768},
  "root": "covers",
  "art": {
    "backdrop": [ {"rect": [-3000, -400, 7024, 1568], "fill": "#0c1b2f", "alpha": 0.88} ],
    "snowman": [
      {"path": "M-56 -115 L-116 -150 M-102 -142 L-114 -166", "stroke": {"color": "#6b4423", "width": 5}},
      {"path": "M56 -115 L116 -148 M102 -140 L118 -162", "stroke": {"color": "#6b4423", "width": 5}},
      {"circle": [0, 0, 78], "fill": "#f7fbff", "stroke": {"color": "#b9d3e8", "width": 3}},
      {"circle": [0, -110, 58], "fill": "#f7fbff", "stroke": {"color": "#b9d3e8", "width": 3}},
      {"circle": [0, -128, 6], "fill": "#22252b"},
      {"circle": [0, -104, 6], "fill": "#22252b"},
      {"circle": [0, -80, 6], "fill": "#22252b"},
      {"circle": [0, -198, 42], "fill": "#f7fbff", "stroke": {"color": "#b9d3e8", "width": 3}},
      {"circle": [-15, -208, 5], "fill": "#1b1b1b"},
      {"circle": [15, -208, 5], "fill": "#1b1b1b"},
      {"path": "M0 -199 L42 -190 L0 -188 Z", "fill": "#f08a24"},
      {"path": "M-16 -178 Q0 -168 16 -178", "stroke": {"color": "#1b1b1b", "width": 3}},
      {"path": "M-44 -162 Q0 -146 44 -162 L46 -146 Q0 -130 -46 -146 Z", "fill": "#d7263d"},
      {"path": "M16 -150 L34 -150 L40 -108 L22 -108 Z", "fill": "#d7263d"},
      {"rect": [-40, -238, 80, 10], "radius": 3, "fill": "#22252b"},
      {"rect": [-26, -286, 52, 52], "radius": 4, "fill": "#22252b"},
      {"rect": [-26, -246, 52, 8], "fill": "#d7263d"}
    ],
    "flakes": [
      {"circle": [262, 230, 5], "fill": "#ffffff", "alpha": 0.8},
      {"circle": [318, 300, 3], "fill": "#ffffff", "alpha": 0.8},
      {"circle": [290, 420, 4], "fill": "#ffffff", "alpha": 0.8},
      {"circle": [372, 250, 3], "fill": "#ffffff", "alpha": 0.8},
      {"circle": [660, 240, 4], "fill": "#ffffff", "alpha": 0.8},
      {"circle": [742, 320, 5], "fill": "#ffffff", "alpha": 0.8},
      {"circle": [700, 430, 3], "fill": "#ffffff", "alpha": 0.8},
      {"circle": [768, 470, 4], "fill": "#ffffff", "alpha": 0.8}
    ]
  },
  "classes": {
    "covers": {
      "frames": 4,
      "labels": {"none": 1, "leaderboards": 2, "houseAdvert": 3, "rewarded": 4},
      "children": [
        {"name": "board", "class": "leaderboardScreen", "frames": [2, 2]},
        {"name": "advert", "class": "houseAdvertScreen", "frames": [3, 3]},
        {"name": "reward", "class": "rewardedScreen", "frames": [4, 4]}
      ]
    },
    "snowman": {"art": [ {"use": "snowman"} ]},
    "leaderboardRow": {
      "art": [ {"shapes": [ {"rect": [0, 0, 480, 52], "radius": 10, "fill": "#ffffff", "alpha": 0.75} ]} ],
      "children": [
        {"name": "title", "textField": {"box": [18, 12, 300, 30], "size": 22, "color": "#1d3f66"}},
        {"name": "score", "textField": {"box": [300, 12, 162, 30], "size": 22, "bold": true, "color": "#1d3f66", "align": "right"}}
      ]
    },
    "leaderboardScreen": {
      "art": [ {"use": "backdrop"}, {"shapes": [
        {"rect": [232, 44, 560, 680], "radius": 28,
         "fill": {"linear": [0, 44, 0, 724], "stops": [[0, "#f4f9ff"], [1, "#d3e4f4"]]},
         "stroke": {"color": "#8fb3d9", "width": 3}},
        {"text": "Leaderboards", "box": [232, 68, 560, 52], "size": 38, "bold": true, "color": "#1d3f66", "align": "center"},
        {"path": "M272 138 L752 138", "stroke": {"color": "#8fb3d9", "width": 2}},
        {"text": "Tap to close", "box": [232, 668, 560, 30], "size": 20, "color": "#5a7896", "align": "center"}
      ]} ],
      "children": [
        {"name": "row1", "class": "leaderboardRow", "x": 272, "y": 160},
        {"name": "row2", "class": "leaderboardRow", "x": 272, "y": 230},
        {"name": "row3", "class": "leaderboardRow", "x": 272, "y": 300},
        {"name": "row4", "class": "leaderboardRow", "x": 272, "y": 370},
        {"name": "row5", "class": "leaderboardRow", "x": 272, "y": 440},
        {"name": "row6", "class": "leaderboardRow", "x": 272, "y": 510},
        {"name": "row7", "class": "leaderboardRow", "x": 272, "y": 580}
      ]
    },
    "houseAdvertScreen": {
      "art": [ {"use": "backdrop"}, {"shapes": [
        {"rect": [212, 84, 600, 600], "radius": 32,
         "fill": {"linear": [0, 84, 0, 684], "stops": [[0, "#6fbff0"], [1, "#e2f4ff"]]},
         "stroke": {"color": "#ffffff", "width": 4}},
        {"rect": [236, 106, 56, 28], "radius": 8, "fill": "#f2b33d"},
        {"text": "Ad", "box": [236, 109, 56, 24], "size": 16, "bold": true, "color": "#3b2a00", "align": "center"},
        {"text": "Snowscope", "box": [212, 120, 600, 64], "size": 52, "bold": true, "color": "#173a5e", "align": "center"},
        {"text": "The snowiest sniper game. Play again!", "box": [212, 188, 600, 30], "size": 22, "color": "#21507e", "align": "center"},
        {"path": "M212 580 Q512 520 812 580 L812 652 Q812 684 780 684 L244 684 Q212 684 212 652 Z", "fill": "#ffffff"},
        {"text": "Tap to close", "box": [212, 636, 600, 30], "size": 20, "color": "#5a7896", "align": "center"}
      ]}, {"use": "flakes"} ],
      "children": [ {"name": "snowman", "class": "snowman", "x": 512, "y": 548} ]
    },
    "closeButton": {
      "art": [ {"shapes": [
        {"circle": [0, 0, 26], "fill": "#ffffff", "alpha": 0.92},
        {"text": "\u00d7", "box": [-26, -23, 52, 44], "size": 34, "bold": true, "color": "#132a4a", "align": "center"}
      ]} ]
    },
    "rewardedScreen": {
      "art": [ {"use": "backdrop"}, {"shapes": [
        {"rect": [232, 114, 560, 540], "radius": 32,
         "fill": {"linear": [0, 114, 0, 654], "stops": [[0, "#2b5283"], [1, "#122848"]]},
         "stroke": {"color": "#6d9fd6", "width": 3}},
        {"text": "Watch to earn a reward", "box": [232, 140, 560, 40], "size": 28, "bold": true, "color": "#ffffff", "align": "center"},
        {"text": "Closing early forfeits the reward", "box": [232, 600, 560, 28], "size": 18, "color": "#9fc1e6", "align": "center"}
      ]} ],
      "children": [
        {"name": "snowman", "class": "snowman", "x": 512, "y": 432, "scale": 0.8},
        {"name": "countdown", "textField": {"box": [232, 520, 560, 50], "value": "", "size": 36, "bold": true, "color": "#ffffff", "align": "center"}},
        {"name": "close", "class": "closeButton", "x": 752, "y": 154}
      ]
    }
  }
})json";

// These strings must match the labels of the "covers" class in kScene.
const char* labelOf(CoverScreens::Screen screen) {
    switch (screen) {
    case CoverScreens::Screen::Leaderboards: return "leaderboards";
    case CoverScreens::Screen::HouseAdvert: return "houseAdvert";
    case CoverScreens::Screen::Rewarded: return "rewarded";
    case CoverScreens::Screen::None: break;
    }
    return "none";
}

// The names are those of the root's children in kScene. None has no clip, so its empty name must
// not be looked up.
const char* clipOf(CoverScreens::Screen screen) {
    switch (screen) {
    case CoverScreens::Screen::Leaderboards: return "board";
    case CoverScreens::Screen::HouseAdvert: return "advert";
    case CoverScreens::Screen::Rewarded: return "reward";
    case CoverScreens::Screen::None: break;
    }
    return "";
}

// A name with no text field behind it is passed over without an error.
void setText(engine::Clip& parent, std::string_view name, std::string text) {
    if (auto* field = parent.child<engine::TextField>(name)) field->setText(std::move(text));
}

}  // namespace

CoverScreens::CoverScreens(AnswerQueue& answers, const engine::Clock& clock) : m_answers(answers), m_clock(clock) {
    engine::LoadResult loaded = engine::loadSceneString(kScene, "covers.json");
    // The scene is compiled in, so a load failure is a programming error and no CoverScreens
    // object comes into being.
    if (!loaded) throw std::logic_error("the cover scene does not load: " + loaded.error);
    // The class registry is empty: the scene gets no C++ classes of its own, and its behaviour
    // comes from the listeners and the timer set up below.
    m_runtime = std::make_unique<engine::Runtime>(loaded.scene, engine::ClassRegistry{}, m_clock);
    m_runtime->start();
    // Holds the root on frame 1. The root has four frames, one per screen after the first, and
    // must not play on into them.
    m_runtime->root().gotoAndStop("none");
}

CoverScreens::~CoverScreens() = default;

// Callers check active() first and never pass None. The returned clip lives only while the root
// stays on this screen's frame, so it must not be kept past close.
engine::Clip& CoverScreens::open(Screen screen) {
    m_showing = screen;
    engine::Clip& root = m_runtime->root();
    // This has to come before the lookup below, because the screen's clip exists only on its own
    // frame.
    root.gotoAndStop(labelOf(screen));
    m_answers.postApp(engine::AppEvent::Deactivate);
    return root.at(clipOf(screen));
}

bool CoverScreens::showLeaderboards(const std::vector<Row>& rows) {
    // One screen at a time: a second one would move the root away and drop the first without its
    // close.
    if (active()) return false;
    engine::Clip& board = open(Screen::Leaderboards);
    // Bounded by both the seven lines and the rows given: three rows fill row1 to row3, and ten
    // fill row1 to row7 with the first seven. Clip names count from 1, the vector from 0.
    for (int i = 0; i < kRows && i < static_cast<int>(rows.size()); ++i) {
        engine::Clip& row = board.at("row" + std::to_string(i + 1));
        setText(row, "title", rows[static_cast<std::size_t>(i)].title);
        setText(row, "score", rows[static_cast<std::size_t>(i)].score);
    }
    // The listener sits on the freshly built screen and goes with it, so repeated openings do not
    // pile up listeners. The false passed to close matters only for the rewarded screen.
    board.addListener(engine::EventType::TouchTap, "close", [this](const engine::TouchEvent&) { close(false); });
    return true;
}

bool CoverScreens::showHouseAdvert() {
    if (active()) return false;
    engine::Clip& advert = open(Screen::HouseAdvert);
    advert.addListener(engine::EventType::TouchTap, "close", [this](const engine::TouchEvent&) { close(false); });
    return true;
}

bool CoverScreens::showRewarded(std::function<void(bool watched)> onEnd) {
    if (active()) return false;
    engine::Clip& reward = open(Screen::Rewarded);
    m_onRewardEnd = std::move(onEnd);
    // The end is fixed once as a clock time, and each step of the countdown measures against it:
    // opened at 12000 ms, it ends at 17000 ms. It must be set before countDown reads it.
    m_rewardEndsAt = m_clock.nowMs() + kRewardSeconds * 1000.0;
    // Only the close button listens here, so a tap elsewhere on the screen does not forfeit the
    // reward.
    reward.at("close").addListener(engine::EventType::TouchTap, "close",
                                   [this](const engine::TouchEvent&) { close(false); });
    countDown();
    return true;
}

void CoverScreens::countDown() {
    // The timer that led here has already fired, so its id is dropped; otherwise close would try
    // to clear it.
    m_timer = 0;
    const double left = m_rewardEndsAt - m_clock.nowMs();
    // The timer aimed at the end may land a rounding error short of it.
    if (left <= 1e-6) {
        // Without the tolerance above, a remainder of 0.0000005 ms would be rounded up to a whole
        // second and show "Reward in 1…" again.
        close(true);
        return;
    }
    // Whole seconds left, rounded up: "5" for the whole first second.
    const double seconds = std::ceil(left / 1000.0);
    setText(m_runtime->root().at("reward"), "countdown", "Reward in " + std::to_string(static_cast<int>(seconds)) + "…");
    // Aimed at the end's whole seconds, so a late tick does not push the rest back.
    const double untilNext = left - (seconds - 1) * 1000.0;
    // With 5000 ms left the text says 5 and the wait is 5000 - 4000 = 1000 ms. If that timer comes
    // 30 ms late, 3970 ms are left, the text says 4 and the wait is 970 ms, which is back on the
    // whole second.
    m_timer = m_runtime->setTimeout(untilNext, [this] { countDown(); });
}

void CoverScreens::close(bool watched) {
    // A tap and the back key can both arrive in one tick. The second close ends here, so onEnd and
    // Activate are not sent twice.
    if (!active()) return;
    const Screen was = m_showing;
    // Cleared before anything else, so active() is already false when onEnd runs.
    m_showing = Screen::None;
    // After an early close a step of the countdown is still pending. Left alone, it would look for
    // the reward clip once that clip is gone.
    if (m_timer != 0) m_runtime->clearTimeout(m_timer);
    m_timer = 0;
    // Removes the screen, its listeners with it (the one running now finishes).
    m_runtime->root().gotoAndStop("none");
    if (was == Screen::Rewarded) {
        // Moved into a local so that the callback stays alive for the whole call whatever happens
        // to the member. A moved-from std::function has no specified content, hence the explicit
        // reset.
        auto onEnd = std::move(m_onRewardEnd);
        m_onRewardEnd = nullptr;
        if (onEnd) onEnd(watched);
    }
    // Posted after onEnd has returned, and for all three screens, to pair with the Deactivate from
    // open.
    m_answers.postApp(engine::AppEvent::Activate);
}

void CoverScreens::touch(engine::EventType phase, int touchId, engine::Point stage) {
    m_runtime->queueTouch(phase, touchId, stage);
}

void CoverScreens::back() {
    // Queued instead of closed at once, so that onEnd runs inside tick just as it does after a tap
    // or a finished countdown. On the rewarded screen this forfeits the reward; with no screen up,
    // close does nothing.
    m_runtime->queue([this] { close(false); });
}

void CoverScreens::tick() { m_runtime->tick(); }

// The root shows one screen at most, since each of frames 2 to 4 holds a single child, and nothing
// on frame 1.
const engine::Clip& CoverScreens::picture() const { return m_runtime->root(); }

}  // namespace platform
