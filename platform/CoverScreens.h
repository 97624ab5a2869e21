#pragma once
// The desktop's covering screens: the leaderboard list, the house advert and the
// rewarded countdown. They are a small clip scene of their own (inline in
// CoverScreens.cpp) run by a runtime of their own on the host's clock; only the
// rows and the countdown are text set from here. Opening one sends the game
// Deactivate and closing it Activate, through the game's outside events, as a
// phone does when another screen comes over the game.

#include "platform/Cover.h"

#include "engine/Runtime.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AnswerQueue;

class CoverScreens final : public Cover {
public:
    enum class Screen { None, Leaderboards, HouseAdvert, Rewarded };
    struct Row {
        std::string title;
        std::string score;
    };
    static constexpr int kRows = 7;  // the leaderboard screen's lines
    static constexpr int kRewardSeconds = 5;

    // `answers` reaches the game's runtime; the covers' own runtime runs on `clock`.
    CoverScreens(AnswerQueue& answers, const engine::Clock& clock);
    ~CoverScreens() override;
    CoverScreens(const CoverScreens&) = delete;
    CoverScreens& operator=(const CoverScreens&) = delete;

    // Each opens its screen and returns true, or returns false and shows nothing
    // while a screen is already up.
    // Rows beyond kRows are not shown; missing ones stay blank. Closed by a tap.
    bool showLeaderboards(const std::vector<Row>& rows);
    // Closed by a tap.
    bool showHouseAdvert();
    // Counts down kRewardSeconds; `onEnd(true)` when the countdown runs out,
    // `onEnd(false)` when the close button (or back) ends it early. Called as the
    // screen closes, during the covers' tick.
    bool showRewarded(std::function<void(bool watched)> onEnd);
    Screen showing() const { return m_showing; }

    bool active() const override { return m_showing != Screen::None; }
    void touch(engine::EventType phase, int touchId, engine::Point stage) override;
    void back() override;
    void tick() override;
    const engine::Clip& picture() const override;

private:
    // The screen's clip, built by going to its frame, with the game told.
    engine::Clip& open(Screen screen);
    void close(bool watched);
    // Shows the seconds left and sets the timer for the next whole second.
    void countDown();

    AnswerQueue& m_answers;
    const engine::Clock& m_clock;
    std::unique_ptr<engine::Runtime> m_runtime;
    Screen m_showing = Screen::None;
    std::function<void(bool)> m_onRewardEnd;
    double m_rewardEndsAt = 0;
    int m_timer = 0;
};

}  // namespace platform
