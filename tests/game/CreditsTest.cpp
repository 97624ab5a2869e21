// The credits roll: idle on frame 1, run from frame 2 over the hidden world with
// the music faded out, the one-time unlock of Santa as a rescuer near its end,
// and the wrap back to idle. Also the reward toast's notice.

#include "GameHarness.h"
#include "engine/Runtime.h"
#include "screens/creditnest_420.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

using game_testing::Game;
using Roll = screens::creditnest_420;

namespace {

struct CreditsGame : Game {
    CreditsGame() {
        launchToMenu();
        // Only the tests post: the menu's texting zombie stands still.
        at("cam1.cam2.cam3.texterSpot.texter").stop();
    }
    engine::Clip& roll() { return at("credits"); }
    engine::Clip& messenger() { return at("instantmessages"); }
    double musicVolume() { return at("soundbank").soundVolume(); }
    // How the settings panel and the death screen start the roll.
    void start() { roll().gotoAndPlay(Roll::kStartFrame); }
    // Steps until the roll has entered `frame` of its run.
    void runTo(int frame) {
        for (int i = 0; i < 2000 && roll().currentFrame() != frame; ++i) step();
        ASSERT_EQ(roll().currentFrame(), frame);
    }
    bool idle() { return roll().currentFrame() == 1 && !roll().isPlaying() && !roll().visible() && !roll().touchable(); }
    bool worldShown() { return at("cam1").visible(); }
};

}  // namespace

TEST(Credits, RestIdleOnFrameOneUntilSentToFrameTwo) {
    CreditsGame g;
    EXPECT_TRUE(g.idle());
    EXPECT_EQ(g.roll().childrenTouchable(), false);
    g.step(30);
    EXPECT_TRUE(g.idle()) << "nothing starts the roll by itself";
    g.start();
    EXPECT_EQ(g.roll().currentFrame(), 2);
    EXPECT_TRUE(g.roll().visible());
    EXPECT_TRUE(g.roll().touchable());
    EXPECT_TRUE(g.roll().childrenTouchable());
    g.step();
    EXPECT_EQ(g.roll().currentFrame(), 3);
}

// The whole run: the world and the settings panel hide at 25 and come back at
// 900, the music bank fades to silence over 26..35 and back over 901..910, the
// roll is never on its idle frame while it runs, and it wraps back to idle.
TEST(Credits, TheRunHidesTheWorldFadesTheMusicAndWrapsBackToIdle) {
    CreditsGame g;
    g.at("settingsnest").setVisible(true);
    g.start();
    g.runTo(24);
    EXPECT_TRUE(g.worldShown());
    EXPECT_DOUBLE_EQ(g.musicVolume(), 1);
    g.runTo(25);
    EXPECT_FALSE(g.worldShown());
    EXPECT_FALSE(g.at("settingsnest").visible());
    std::vector<double> fade;
    for (int f = 26; f <= 35; ++f) {
        g.runTo(f);
        fade.push_back(g.musicVolume());
    }
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(fade[i], 0.9 - 0.1 * i, 1e-9) << "frame " << 26 + i;
    bool leftRun = false;
    for (int f = 36; f < 900; ++f) {
        g.step();
        leftRun |= g.roll().currentFrame() == 1 || g.worldShown();
    }
    EXPECT_FALSE(leftRun) << "the roll stays off its idle frame and the world hidden until 900";
    g.runTo(900);
    EXPECT_TRUE(g.worldShown());
    EXPECT_TRUE(g.at("settingsnest").visible());
    EXPECT_DOUBLE_EQ(g.musicVolume(), 0);
    for (int f = 901; f <= 910; ++f) {
        g.runTo(f);
        EXPECT_NEAR(g.musicVolume(), 0.1 * (f - 900), 1e-9) << "frame " << f;
    }
    g.step();
    EXPECT_TRUE(g.idle()) << "wrapped from its last frame to idle";
    g.step(10);
    EXPECT_TRUE(g.idle());
}

TEST(Credits, WithTheMusicOffTheRollNeverTouchesTheMusicBank) {
    CreditsGame g;
    g.root().playMusic = 0;
    g.at("soundbank").setSoundVolume(0.25);  // a marker no step of the roll writes
    g.start();
    for (int i = 0; i < 920; ++i) {
        g.step();
        ASSERT_DOUBLE_EQ(g.musicVolume(), 0.25) << "frame " << g.roll().currentFrame();
    }
}

// The three panels' Santas start on the same random frame, at 25, 27 and 30.
TEST(Credits, ThePanelSantasStartOnTheDiceFrame) {
    CreditsGame g;
    g.start();
    g.runTo(30);
    const int dice = int(g.roll().number("dice"));
    EXPECT_GE(dice, 0);
    EXPECT_LE(dice, 899);
    const int first = std::max(dice, 1);
    // Each figure has played on since its start: 5, 3 and 0 frames.
    const struct {
        const char* panel;
        int since;
    } panels[] = {{"creds1", 5}, {"creds2", 3}, {"creds3", 0}};
    for (const auto& p : panels) {
        engine::Clip& santa = g.at(std::string("credits.") + p.panel + ".santa");
        EXPECT_EQ(santa.currentFrame(), (first - 1 + p.since) % Roll::kSantaFrames + 1) << p.panel;
        EXPECT_TRUE(santa.isPlaying()) << p.panel;
    }
}

// Frame 885 with Santa still locked: posted only to an idle messenger, and the
// unlock goes with the message; a busy messenger drops both; a later roll after
// the unlock changes nothing. Whoever started the roll does not matter.
TEST(Credits, FrameEightEightyFiveUnlocksSantaOnceWithTheMessengerIdle) {
    const struct {
        const char* what;
        int santaUnlocked;
        bool messengerBusy;
        bool posted;
    } cases[] = {
        {"first roll, messenger idle", 0, false, true},
        {"first roll, messenger busy", 0, true, false},
        {"already unlocked", 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CreditsGame g;
        g.root().santaUnlocked = c.santaUnlocked;
        g.root().messageFrom = 5;
        g.start();
        g.runTo(884);
        if (c.messengerBusy) g.messenger().gotoAndStop(3);  // reserved by a sender
        g.step();
        ASSERT_EQ(g.roll().currentFrame(), 885);
        EXPECT_EQ(int(g.root().messageFrom), c.posted ? 37 : 5);
        EXPECT_EQ(g.messenger().isPlaying(), c.posted);
        EXPECT_EQ(int(g.root().santaUnlocked), c.posted || c.santaUnlocked ? 1 : 0);
        EXPECT_EQ(int(g.root().fmlMode), c.posted ? 1 : 0);
        if (c.posted) {
            g.step(3);
            ASSERT_EQ(g.messenger().currentFrame(), 5);
            EXPECT_EQ(g.at("instantmessages.instantmessenger").currentFrame(), 37) << "the box shows the unlock";
        }
    }
}

// The unlock lives in the save record: the next save stores it.
TEST(Credits, TheUnlockIsStoredWithTheNextSave) {
    CreditsGame g;
    g.start();
    g.runTo(885);
    g.root().saveState();
    const auto stored = g.stored();
    EXPECT_EQ(stored.at("santaUnlocked"), 1);
    EXPECT_EQ(stored.at("fmlMode"), 1);
}

TEST(Credits, AMessengerBusyAtTheFirstRollLeavesTheUnlockToTheNext) {
    CreditsGame g;
    g.start();
    g.runTo(884);
    g.messenger().gotoAndStop(3);
    g.runTo(1);
    ASSERT_EQ(int(g.root().santaUnlocked), 0);
    g.messenger().gotoAndStop(2);
    g.start();
    g.runTo(885);
    EXPECT_EQ(int(g.root().santaUnlocked), 1);
    EXPECT_EQ(int(g.root().messageFrom), 37);
}

// A start while the roll runs begins again at frame 2; the world stays hidden
// until frame 900 of the new run.
TEST(Credits, ARestartBeginsAgainAndKeepsTheWorldHidden) {
    CreditsGame g;
    g.start();
    g.runTo(400);
    g.start();
    EXPECT_EQ(g.roll().currentFrame(), 2);
    for (int i = 0; i < 897; ++i) {
        g.step();
        ASSERT_FALSE(g.worldShown()) << "frame " << g.roll().currentFrame();
    }
    g.runTo(900);
    EXPECT_TRUE(g.worldShown());
}

// Idle, touches pass through the roll; from frame 2 it takes them, and once the
// night covers the screen it shields everything below.
TEST(Credits, TheRollTakesTouchesOnlyWhileItRuns) {
    CreditsGame g;
    const engine::Point points[] = {{512, 384}, {40, 40}, {1000, 700}};
    const auto underRoll = [&](engine::Point p) {
        for (engine::Clip* c = g.host.runtime().pick(p); c; c = c->parent())
            if (c == &g.roll()) return true;
        return false;
    };
    for (const auto& p : points) EXPECT_FALSE(underRoll(p)) << "idle";
    g.start();
    g.runTo(300);
    for (const auto& p : points) EXPECT_TRUE(underRoll(p)) << "running, " << p.x << "," << p.y;
    g.runTo(1);
    for (const auto& p : points) EXPECT_FALSE(underRoll(p)) << "idle again";
}

// The toast's notice: what the deal gave and who granted it.
TEST(Credits, TheRewardToastTellsWhatTheDealGave) {
    const engine::ClassDef* notice = game_testing::shippedScene()->find("rewardnotice_463");
    ASSERT_NE(notice, nullptr);
    std::vector<std::string> texts;
    for (const engine::ArtItem& item : notice->art)
        if (const auto* t = std::get_if<engine::TextArt>(&item.art)) texts.push_back(t->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"DEAL KEPT", "+1 magazine in every level", "- Santa"}));
}
