// The desktop's game services and adverts on the headless host's virtual clock:
// sign-in timing, best scores kept across runs, answers that always come later,
// and the covering screens (focus events, taps, the rewarded countdown).

#include "platform/CoverScreens.h"
#include "platform/DesktopServices.h"
#include "platform/RecordStore.h"

#include "engine/SceneLoader.h"
#include "platform/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

namespace fs = std::filesystem;
using platform::Adverts;
using platform::CoverScreens;
using platform::GameServices;
using Screen = CoverScreens::Screen;

namespace {

std::shared_ptr<const engine::SceneDef> gameScene() {
    auto loaded = engine::loadSceneString(R"({"root": "game", "classes": {"game": {}}})", "game.json");
    if (!loaded) throw std::runtime_error(loaded.error);
    return loaded.scene;
}

fs::path makeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "snowscope-services-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

engine::Point centreOf(const engine::Clip& clip) {
    const engine::Rect b = clip.bounds();
    return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
}

// The game on the headless host with the desktop's stand-ins wired as the
// desktop host wires them; step() ticks the covers after the game, as its loop does.
class DesktopServicesTest : public ::testing::Test {
protected:
    DesktopServicesTest() {
        answers.attach(host.runtime());
        host.start();
        engine::Clip& root = host.runtime().root();
        host.runtime().addAppListener(root, engine::AppEvent::Deactivate, "test", [this] { focus.push_back("deactivate"); });
        host.runtime().addAppListener(root, engine::AppEvent::Activate, "test", [this] { focus.push_back("activate"); });
    }
    ~DesktopServicesTest() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host.step();
            covers.tick();
        }
    }
    double now() { return host.clock().nowMs(); }
    double frameMs() { return host.frameMs(); }

    void tap(engine::Point at) {
        covers.touch(engine::EventType::TouchBegin, 0, at);
        covers.touch(engine::EventType::TouchEnd, 0, at);
    }
    // The cover's clip by dotted path, e.g. "reward.close".
    const engine::Clip& coverClip(const std::string& path) {
        const engine::Clip* c = &covers.picture();
        for (std::size_t from = 0; c && from <= path.size();) {
            const std::size_t dot = std::min(path.find('.', from), path.size());
            c = c->child(path.substr(from, dot - from));
            from = dot + 1;
        }
        if (!c) throw std::runtime_error("no cover clip " + path);
        return *c;
    }
    std::string coverText(const std::string& path) {
        const auto* field = dynamic_cast<const engine::TextField*>(&coverClip(path));
        return field ? field->text() : "<not a text field>";
    }

    // A load answered through the game's queue.
    std::optional<std::pair<GameServices::ScoreAnswer, double>> load(GameServices& from, const std::string& board) {
        std::optional<std::pair<GameServices::ScoreAnswer, double>> got;
        from.loadPlayerScore(board, [&](GameServices::ScoreAnswer a, double v) { got.emplace(a, v); });
        step();
        return got;
    }

    platform::headless::HeadlessHost host{gameScene(), {}};
    fs::path dir = makeTempDir();
    platform::RecordStore store{dir};
    platform::AnswerQueue answers;
    CoverScreens covers{answers, host.clock()};
    platform::DesktopGameServices services{answers, store, covers};
    platform::DesktopAdverts adverts{answers, covers};
    std::vector<std::string> focus;
};

using ScoreAnswer = GameServices::ScoreAnswer;
using Score = std::pair<ScoreAnswer, double>;

TEST_F(DesktopServicesTest, SignInSucceedsAfter200MsOfVirtualTime) {
    std::optional<GameServices::SignIn> answer;
    double answeredAt = -1;
    const double askedAt = now();
    services.init([&](GameServices::SignIn s) {
        answer = s;
        answeredAt = now();
    });
    for (int i = 0; i < 30 && !answer; ++i) step();
    ASSERT_EQ(answer, GameServices::SignIn::SignedIn);
    EXPECT_GE(answeredAt - askedAt, platform::DesktopGameServices::kSignInDelayMs - 1e-9);
    EXPECT_LT(answeredAt - askedAt, platform::DesktopGameServices::kSignInDelayMs + frameMs() + 1e-9);
}

// Reported signed out (init is never called here), kept across a new store on the
// same directory, never lowered, and non-finite reports ignored.
TEST_F(DesktopServicesTest, BestScoresPersistAcrossStoresAndOnlyGrow) {
    services.reportScore("total", 120);
    services.reportScore("total", 80);
    services.reportScore("total", std::numeric_limits<double>::quiet_NaN());
    services.reportScore("kills", 7);
    services.reportScore("kills", std::numeric_limits<double>::infinity());
    services.reportScore("ads", -3);
    EXPECT_EQ(load(services, "total"), Score(ScoreAnswer::Score, 120));

    {
        platform::RecordStore secondStore(dir);
        platform::DesktopGameServices second(answers, secondStore, covers);
        EXPECT_EQ(load(second, "total"), Score(ScoreAnswer::Score, 120));
        EXPECT_EQ(load(second, "kills"), Score(ScoreAnswer::Score, 7));
        EXPECT_EQ(load(second, "ads"), Score(ScoreAnswer::Score, -3));
        EXPECT_EQ(load(second, "place6"), Score(ScoreAnswer::NoScore, 0));
        second.reportScore("total", 150);
        second.reportScore("ads", -5);
    }
    platform::RecordStore third(dir);
    const platform::RecordStore::Record kept = third.read(platform::DesktopGameServices::kRecordName);
    EXPECT_EQ(kept, (platform::RecordStore::Record{{"ads", -3}, {"kills", 7}, {"total", 150}}));
}

// A board name the record store cannot key still keeps its best for the run and
// does not stop the others being saved.
TEST_F(DesktopServicesTest, UnstorableBoardNameKeptForTheRun) {
    services.reportScore("level 1/best", 9);
    services.reportScore("total", 5);
    EXPECT_EQ(load(services, "level 1/best"), Score(ScoreAnswer::Score, 9));
    EXPECT_EQ(store.read(platform::DesktopGameServices::kRecordName), (platform::RecordStore::Record{{"total", 5}}));
}

TEST_F(DesktopServicesTest, AnswersNeverArriveInsideTheCall) {
    std::vector<std::string> got;
    services.reportScore("kills", 4);
    services.loadPlayerScore("kills", [&](ScoreAnswer a, double v) {
        got.push_back(a == ScoreAnswer::Score ? "kills " + std::to_string(int(v)) : "kills ?");
    });
    services.loadPlayerScore("place2", [&](ScoreAnswer a, double) {
        got.push_back(a == ScoreAnswer::NoScore ? "place2 none" : "place2 ?");
    });
    adverts.setOptions({.interstitialReady = false, .rewardedReady = false});
    adverts.showRewarded([&](Adverts::Reward r) { got.push_back(r == Adverts::Reward::Unavailable ? "unavailable" : "?"); });
    adverts.showInterstitial();
    services.init([&](GameServices::SignIn) { got.push_back("signed in"); });
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(covers.active());  // nothing ready: no advert screen
    step();
    EXPECT_EQ(got, (std::vector<std::string>{"kills 4", "place2 none", "unavailable"}));
}

// The leaderboard lists the seven boards in its own order with their titles;
// a board never reported shows a dash.
TEST_F(DesktopServicesTest, LeaderboardListsTheSevenBoards) {
    services.reportScore("total", 1200);
    services.reportScore("place5", 3);
    services.reportScore("place4", 12.5);
    services.showLeaderboards();
    ASSERT_EQ(covers.showing(), Screen::Leaderboards);
    struct Line {
        const char* title;
        const char* score;
    };
    const Line expected[] = {{"Total score", "1200"}, {"Zombies killed", "—"}, {"Advert magazines", "—"},
                             {"Level 1 best", "—"},   {"Level 2 best", "3"},   {"Level 3 best", "12.5"},
                             {"Level 4 best", "—"}};
    for (int i = 0; i < 7; ++i) {
        const std::string row = "board.row" + std::to_string(i + 1);
        EXPECT_EQ(coverText(row + ".title"), expected[i].title) << row;
        EXPECT_EQ(coverText(row + ".score"), expected[i].score) << row;
    }
}

// Every screen: the game hears Deactivate when it opens and Activate when it
// closes, and the tap that closes it (anywhere, or on the rewarded screen's
// close button) is the cover's.
struct ScreenCase {
    const char* name;
    Screen screen;
    const char* tapOn;  // cover clip to tap; empty: the middle of the stage
};

class CoverScreenTest : public DesktopServicesTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void open(Screen screen) {
        switch (screen) {
        case Screen::Leaderboards: services.showLeaderboards(); break;
        case Screen::HouseAdvert: adverts.showInterstitial(); break;
        case Screen::Rewarded: adverts.showRewarded([this](Adverts::Reward r) { rewards.push_back(r); }); break;
        case Screen::None: break;
        }
    }
    std::vector<Adverts::Reward> rewards;
};

TEST_P(CoverScreenTest, FocusLeavesTheGameWhileItShowsAndATapClosesIt) {
    const ScreenCase& c = GetParam();
    open(c.screen);
    EXPECT_EQ(covers.showing(), c.screen);
    EXPECT_TRUE(focus.empty());  // told at the next tick, not inside the call
    step();
    EXPECT_EQ(focus, std::vector<std::string>{"deactivate"});

    step(10);
    const engine::Point at = *c.tapOn ? centreOf(coverClip(c.tapOn)) : engine::Point{512, 384};
    tap(at);
    EXPECT_TRUE(covers.active());  // the tap lands at the covers' next tick
    step();
    EXPECT_FALSE(covers.active());
    step();
    EXPECT_EQ(focus, (std::vector<std::string>{"deactivate", "activate"}));
    if (c.screen == Screen::Rewarded) {
        EXPECT_EQ(rewards, std::vector<Adverts::Reward>{Adverts::Reward::Declined});
    }

    // Another screen opens after it.
    open(c.screen);
    EXPECT_EQ(covers.showing(), c.screen);
}

INSTANTIATE_TEST_SUITE_P(Screens, CoverScreenTest,
                         ::testing::Values(ScreenCase{"Leaderboards", Screen::Leaderboards, ""},
                                           ScreenCase{"HouseAdvert", Screen::HouseAdvert, "advert.snowman"},
                                           ScreenCase{"Rewarded", Screen::Rewarded, "reward.close"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.name); });

class RewardedTest : public DesktopServicesTest {
protected:
    void SetUp() override {
        openedAt = now();
        adverts.showRewarded([this](Adverts::Reward r) {
            rewards.push_back(r);
            rewardedAt = now();
        });
        ASSERT_EQ(covers.showing(), Screen::Rewarded);
    }
    // Steps as long as the clock stays at or before `ms` after the screen opened.
    void runTo(double ms) {
        while (now() - openedAt + frameMs() <= ms) step();
    }
    double openedAt = 0;
    double rewardedAt = -1;
    std::vector<Adverts::Reward> rewards;
};

TEST_F(RewardedTest, CountdownGrantsWhenItRunsOut) {
    EXPECT_EQ(coverText("reward.countdown"), "Reward in 5…");
    runTo(990);
    EXPECT_EQ(coverText("reward.countdown"), "Reward in 5…");
    runTo(1040);
    EXPECT_EQ(coverText("reward.countdown"), "Reward in 4…");
    // A tap on the card itself does not close it.
    tap(centreOf(coverClip("reward.snowman")));
    runTo(4990);
    EXPECT_EQ(coverText("reward.countdown"), "Reward in 1…");
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(covers.active());

    for (int i = 0; i < 5 && rewards.empty(); ++i) step();
    EXPECT_EQ(rewards, std::vector<Adverts::Reward>{Adverts::Reward::Granted});
    EXPECT_GE(rewardedAt - openedAt, 5000 - 1e-9);
    EXPECT_LT(rewardedAt - openedAt, 5000 + 2 * frameMs());
    EXPECT_FALSE(covers.active());
    step();
    EXPECT_EQ(focus, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(RewardedTest, BackKeyDeclinesAndAnotherRequestMeanwhileIsUnavailable) {
    std::vector<Adverts::Reward> second;
    adverts.showRewarded([&](Adverts::Reward r) { second.push_back(r); });
    services.showLeaderboards();
    adverts.showInterstitial();
    EXPECT_EQ(covers.showing(), Screen::Rewarded);
    runTo(2500);
    EXPECT_EQ(second, std::vector<Adverts::Reward>{Adverts::Reward::Unavailable});

    covers.back();
    step(2);
    EXPECT_EQ(rewards, std::vector<Adverts::Reward>{Adverts::Reward::Declined});
    EXPECT_FALSE(covers.active());
    // The countdown's timer went with the screen.
    runTo(6000);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(focus, (std::vector<std::string>{"deactivate", "activate"}));
}

}  // namespace
