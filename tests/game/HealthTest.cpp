// The health bar: each point of damage steps it one frame and runs that frame's
// step; the first starts the danger music, later ones turn it up, the last one
// starts the death screen.

#include "GameHarness.h"

#include <string>

using game_testing::Game;

namespace {

class HealthBar : public ::testing::Test {
protected:
    void SetUp() override {
        g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
        g.start();
        g.runStartUp();
        g.at("cam1.cam2").gotoAndStop(2);
    }
    engine::Clip& life() { return g.at("life"); }
    engine::Clip& song() { return g.at("soundbank.song01"); }
    engine::Clip& deathScreen() { return g.at("deadTranny"); }
    double songVolume() { return song().number("songVolume"); }
    // Damage of `points`, as an attacker deals it.
    void strike(int points) {
        for (int i = 0; i < points; ++i) life().nextFrame();
    }

    Game g;
};

TEST_F(HealthBar, RestsFullUntilStruck) {
    EXPECT_EQ(life().currentFrame(), 1);
    EXPECT_FALSE(life().isPlaying());
    g.step(20);
    EXPECT_EQ(life().currentFrame(), 1);
}

TEST_F(HealthBar, FirstDamageStartsTheDangerMusic) {
    strike(1);
    EXPECT_EQ(life().currentFrame(), 2);
    EXPECT_EQ(song().currentFrame(), 2);
    g.step(10);
    EXPECT_EQ(life().currentFrame(), 2);  // the bar never plays on by itself
    EXPECT_EQ(song().currentFrame(), 2);
    EXPECT_NE(g.host.sound().volumeOf("song01"), -1);
}

TEST_F(HealthBar, LaterDamageSwellsTheMusicUpToFullVolume) {
    const struct {
        double before;
        double after;
        double soundVolume;  // the clip's sound volume after the step; -1: left as it was
    } cases[] = {
        {0.5, 0.51, 0.51},
        {0.995, 1.0, 1.0},  // never above 1
        {1.0, 1.0, -1},     // at full volume nothing changes
        {1.2, 1.2, -1},     // not below 1: left alone
        {-0.5, -0.49, 0},   // the sound volume is clamped
    };
    strike(1);
    for (const auto& c : cases) {
        song().set("songVolume", c.before);
        const double soundBefore = song().soundVolume();
        const int frame = life().currentFrame();
        strike(1);
        const std::string what = "from " + std::to_string(c.before);
        EXPECT_EQ(life().currentFrame(), frame + 1) << what;
        EXPECT_FALSE(life().isPlaying()) << what;
        EXPECT_NEAR(songVolume(), c.after, 1e-9) << what;
        EXPECT_NEAR(song().soundVolume(), c.soundVolume < 0 ? soundBefore : c.soundVolume, 1e-9) << what;
    }
}

TEST_F(HealthBar, AStrikeOfSeveralPointsRunsEveryStep) {
    strike(1);
    song().set("songVolume", 0.2);
    strike(5);
    EXPECT_EQ(life().currentFrame(), 7);
    EXPECT_NEAR(songVolume(), 0.25, 1e-9);
    g.step();
    // The playing loop takes the new volume at the end of the tick.
    EXPECT_NEAR(g.host.sound().volumeOf("song01"), 0.25, 1e-9);
    EXPECT_EQ(life().currentFrame(), 7);
}

TEST_F(HealthBar, TheLastPointStartsTheDeathScreen) {
    strike(1);
    song().set("songVolume", 0.3);
    strike(97);
    ASSERT_EQ(life().currentFrame(), 99);
    EXPECT_NEAR(songVolume(), 1.0, 1e-9);  // 97 swells of 0.01 from 0.3, held at 1
    EXPECT_EQ(deathScreen().currentFrame(), 2);
    EXPECT_FALSE(deathScreen().isPlaying());

    song().set("songVolume", 0.5);
    strike(1);
    EXPECT_EQ(life().currentFrame(), 100);
    EXPECT_NEAR(songVolume(), 0.51, 1e-9);  // frame 100 swells too
    EXPECT_TRUE(deathScreen().isPlaying());
    EXPECT_EQ(deathScreen().currentFrame(), 2);  // it moves on at the next tick
    g.step();
    EXPECT_EQ(deathScreen().currentFrame(), 3);

    // Past the last frame damage does nothing more.
    deathScreen().gotoAndStop(2);
    strike(3);
    EXPECT_EQ(life().currentFrame(), 100);
    EXPECT_NEAR(songVolume(), 0.51, 1e-9);
    EXPECT_FALSE(deathScreen().isPlaying());
}

// Strikes go on while the death screen runs or waits for its tap (the victory
// heading can wait while zombies still strike): the bar keeps stepping, but the
// screen is started only from rest.
TEST_F(HealthBar, TheLastPointLeavesARunningOrWaitingDeathScreenAlone) {
    for (int frame : {3, 35}) {
        SCOPED_TRACE(frame);
        life().gotoAndStop(98);
        deathScreen().gotoAndStop(frame);
        strike(1);
        EXPECT_EQ(life().currentFrame(), 99);
        strike(1);
        EXPECT_EQ(life().currentFrame(), 100);
        EXPECT_EQ(deathScreen().currentFrame(), frame);
        EXPECT_FALSE(deathScreen().isPlaying());
    }
}

}  // namespace
