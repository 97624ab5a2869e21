// The rifle: shots while fire is held, the trigger checks, the magazine change,
// the low-ammunition warning, the empty loop; and the level's score display.

#include "GameHarness.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

using game_testing::Game;

namespace {

// A level on screen, the rifle ready with `clips` magazines. Fire is pressed and
// released as the fire button does it: triggerDown, and play() on the weapon.
class Rifle {
public:
    explicit Rifle(int clips) {
        g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}, {"clips", double(clips)}});
        g.start();
        g.runStartUp();
        g.at("cam1.cam2").gotoAndStop(2);
        m_shotsBefore = root().bulletsShot;
        g.host.sound().clear();
    }

    shell::gameRoot& root() { return g.root(); }
    engine::Clip& weapon() { return g.at("shootingTime"); }
    engine::Clip& counter() { return g.at("shootingTime.clips"); }
    bool warningShown() { return g.at("shootingTime.clips.lowammo").visible(); }
    std::string countText() { return dynamic_cast<engine::TextField&>(g.at("shootingTime.clips.clips.clipsAvailable")).text(); }
    int shots() { return root().bulletsShot - m_shotsBefore; }
    int cuesPlayed(const std::string& sound) {
        const auto played = g.host.sound().played();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    void press() {
        root().triggerDown = 1;
        weapon().play();
    }
    void release() { root().triggerDown = 0; }
    // Ticks until the weapon stands on `frame`, at most `limit` ticks.
    void stepUntilFrame(int frame, int limit = 200) {
        for (int i = 0; i < limit && weapon().currentFrame() != frame; ++i) g.step();
        ASSERT_EQ(weapon().currentFrame(), frame);
    }
    // Ticks until the magazine is spent (frame 61 moves on within the same tick
    // when no magazine is left).
    void stepUntilSpent(int limit = 200) {
        const int before = root().clips;
        for (int i = 0; i < limit && root().clips == before; ++i) g.step();
        ASSERT_EQ(int(root().clips), before - 1);
    }

    Game g;

private:
    int m_shotsBefore = 0;
};

TEST(Rifle, ReadyShowsTheMagazinesLeft) {
    Rifle r(6);
    EXPECT_EQ(r.weapon().currentFrame(), 1);
    EXPECT_FALSE(r.weapon().isPlaying());
    EXPECT_EQ(r.countText(), "6");
    EXPECT_FALSE(r.warningShown());
    EXPECT_FALSE(r.g.at("shootingTime.soundbank").visible());
    r.g.step(30);
    EXPECT_EQ(r.weapon().currentFrame(), 1);
    EXPECT_EQ(r.shots(), 0);
}

// Ticks of the hold are counted from 0: tick t is the (t+1)-th tick after the press.
TEST(Rifle, HeldFireEmptiesTheMagazineAndRunsIntoTheNext) {
    Rifle r(6);
    r.press();
    std::vector<int> frames, shots, clips;
    int shootingTicks = 0;
    for (int t = 0; t < 90; ++t) {
        const int before = r.shots();
        r.g.step();
        frames.push_back(r.weapon().currentFrame());
        shots.push_back(r.shots());
        clips.push_back(r.root().clips);
        // `shooting` is raised on the tick of a shot and on no other.
        const bool shotNow = r.shots() == before + 1;
        EXPECT_EQ(r.root().shooting == 1, shotNow) << "tick " << t;
        EXPECT_LE(r.shots(), before + 1) << "tick " << t;
        shootingTicks += r.root().shooting == 1;
    }
    EXPECT_EQ(frames[0], 2);
    EXPECT_EQ(shots[0], 1);
    EXPECT_EQ(shots[55], 14);
    EXPECT_EQ(frames[56], 58);
    EXPECT_EQ(shots[56], 15);  // the magazine's 15 shots on frames 2 to 58
    EXPECT_EQ(clips[58], 6);
    EXPECT_EQ(frames[59], 61);
    EXPECT_EQ(clips[59], 5);  // one magazine less from frame 61 on
    EXPECT_EQ(frames[80], 82);
    EXPECT_EQ(shots[80], 15);  // no shot during the reload
    // The 16th shot falls on the tick of frame 83 (tick 81), one tick earlier than
    // "the frame after 83": frame 83's goto runs frame 2's shot at once.
    EXPECT_EQ(frames[81], 2);
    EXPECT_EQ(shots[81], 16);
    EXPECT_EQ(frames[82], 3);
    EXPECT_EQ(shots[85], 17);
    EXPECT_EQ(frames[89], 10);
    EXPECT_EQ(shots[89], 18);
    EXPECT_EQ(shootingTicks, 18);
    EXPECT_TRUE(r.weapon().isPlaying());
    EXPECT_EQ(r.countText(), "5");
    EXPECT_EQ(r.cuesPlayed("ammolow"), 0);
    EXPECT_FALSE(r.warningShown());
}

TEST(Rifle, TapFiresOneShotAndStopsAtTheCheck) {
    Rifle r(6);
    r.press();
    r.g.step();
    EXPECT_EQ(r.shots(), 1);
    r.release();
    r.g.step(20);
    EXPECT_EQ(r.shots(), 1);
    EXPECT_EQ(r.weapon().currentFrame(), 5);
    EXPECT_FALSE(r.weapon().isPlaying());
    EXPECT_EQ(r.root().shooting, 0);

    // The next press takes up the magazine where it stopped: its shot comes at once.
    r.press();
    r.g.step();
    EXPECT_EQ(r.weapon().currentFrame(), 6);
    EXPECT_EQ(r.shots(), 2);
}

TEST(Rifle, ReleasingStopsAtTheNextCheckOrAfterTheReload) {
    const struct {
        int releaseOn;  // the weapon's frame when fire is released
        int stopsOn;
        int shots;
        int clips;
    } cases[] = {
        {2, 5, 1, 6},    // the tick of the first shot
        {5, 9, 2, 6},    // just after a check passed
        {20, 21, 5, 6},  // between shots
        {57, 1, 15, 5},  // after the last check: the magazine is spent and the rifle reloads
        {70, 1, 15, 5},  // during the reload: back to ready, no shot from frame 83
    };
    for (const auto& c : cases) {
        Rifle r(6);
        r.press();
        r.stepUntilFrame(c.releaseOn);
        r.release();
        r.g.step(40);
        const std::string what = "released on " + std::to_string(c.releaseOn);
        EXPECT_EQ(r.weapon().currentFrame(), c.stopsOn) << what;
        EXPECT_FALSE(r.weapon().isPlaying()) << what;
        EXPECT_EQ(r.shots(), c.shots) << what;
        EXPECT_EQ(int(r.root().clips), c.clips) << what;
        EXPECT_EQ(r.countText(), std::to_string(c.clips)) << what;
        EXPECT_EQ(r.root().shooting, 0) << what;
    }
}

TEST(Rifle, LoadingTheLastMagazineWarns) {
    Rifle r(2);
    r.press();
    r.stepUntilFrame(61);
    EXPECT_EQ(int(r.root().clips), 1);
    EXPECT_EQ(r.countText(), "1");
    EXPECT_EQ(r.cuesPlayed("ammolow"), 1);
    EXPECT_EQ(r.counter().currentFrame(), r.counter().frameOf("alert"));
    EXPECT_TRUE(r.counter().isPlaying());
    EXPECT_TRUE(r.warningShown());
    // The reload runs on, and the held fire goes into the last magazine.
    EXPECT_TRUE(r.weapon().isPlaying());
    r.stepUntilFrame(2, 30);
    EXPECT_EQ(r.shots(), 16);
    EXPECT_EQ(r.cuesPlayed("ammolow"), 1);
}

TEST(Rifle, SpendingTheLastMagazineLeavesTheEmptyLoop) {
    Rifle r(1);
    r.press();
    r.stepUntilSpent();
    EXPECT_EQ(int(r.root().clips), 0);
    EXPECT_EQ(r.countText(), "0");
    EXPECT_EQ(r.weapon().currentFrame(), r.weapon().frameOf("out"));
    EXPECT_TRUE(r.weapon().isPlaying());
    EXPECT_EQ(r.cuesPlayed("ammolow"), 0);

    // Held, the loop goes round from 111 back to "out" and never fires.
    std::vector<int> seen;
    for (int i = 0; i < 100; ++i) {
        r.g.step();
        seen.push_back(r.weapon().currentFrame());
    }
    EXPECT_EQ(r.shots(), 15);
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), r.weapon().frameOf("out"));
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 110);  // 111's step moves straight back to "out"
    EXPECT_TRUE(r.weapon().isPlaying());

    // Released, it stops on the loop's next check frame; presses no longer fire.
    r.stepUntilFrame(91);
    r.release();
    r.g.step(10);
    EXPECT_EQ(r.weapon().currentFrame(), 97);
    EXPECT_FALSE(r.weapon().isPlaying());
    r.press();
    r.g.step(30);
    EXPECT_EQ(r.shots(), 15);
    EXPECT_EQ(r.root().shooting, 0);
    r.stepUntilFrame(106);
    r.release();
    r.g.step(10);
    EXPECT_EQ(r.weapon().currentFrame(), r.weapon().frameOf("out"));  // 111 sends it back, stopped
    EXPECT_FALSE(r.weapon().isPlaying());

    // Only a screen sending it to frame 1 makes it ready again.
    r.weapon().gotoAndStop(1);
    EXPECT_EQ(r.countText(), "0");
    EXPECT_EQ(r.root().shooting, 0);
}

TEST(Rifle, AnAmmunitionPackOnTheLastMagazineWarnsAgain) {
    Rifle r(1);
    r.press();
    r.stepUntilFrame(30);
    ++r.root().clips;  // the pack arrives mid-magazine
    r.stepUntilFrame(61);
    EXPECT_EQ(int(r.root().clips), 1);
    EXPECT_EQ(r.cuesPlayed("ammolow"), 1);
    EXPECT_EQ(r.counter().currentFrame(), r.counter().frameOf("alert"));
    EXPECT_TRUE(r.weapon().isPlaying());
    r.g.step();
    EXPECT_EQ(r.weapon().currentFrame(), 62);  // reloading, not the empty loop
}

// The warning blinks five times from "alert", keeps cycling from "alertloop"
// while one magazine is left, and otherwise runs out to frame 1 and rests hidden.
TEST(MagazineCounter, WarningBlinksThenCyclesWhileOneMagazineIsLeft) {
    Rifle r(1);
    engine::Clip& counter = r.counter();
    counter.gotoAndPlay("alert");
    std::vector<bool> shown{r.warningShown()};
    for (int f = 3; f <= 12; ++f) {
        r.g.step();
        ASSERT_EQ(counter.currentFrame(), f);
        shown.push_back(r.warningShown());
    }
    const std::vector<bool> blink{true, false, true, false, true, false, true, false, true, true, true};
    EXPECT_EQ(shown, blink);

    r.g.step(18);  // frames 13 to 30, where it goes round again
    EXPECT_EQ(counter.currentFrame(), counter.frameOf("alertloop"));
    EXPECT_TRUE(r.warningShown());
    r.g.step(10);
    EXPECT_EQ(counter.currentFrame(), counter.frameOf("alertloop"));

    r.root().clips = 2;
    r.g.step(20);  // 21 to 40
    EXPECT_EQ(counter.currentFrame(), 40);
    EXPECT_TRUE(counter.isPlaying());
    r.g.step();
    EXPECT_EQ(counter.currentFrame(), 1);
    EXPECT_FALSE(counter.isPlaying());
    EXPECT_FALSE(r.warningShown());
    r.g.step(5);
    EXPECT_EQ(counter.currentFrame(), 1);
}

TEST(ScoreDisplay, ShowsTheLevelScoreInPlainDecimalEveryFrame) {
    Rifle r(6);
    const struct {
        int score;
        const char* text;
    } cases[] = {{0, "0"}, {-500, "-500"}, {1234567, "1234567"}, {INT_MIN, "-2147483648"}, {42, "42"}};
    engine::Clip& score = r.g.at("ammoFrame.score");
    for (const auto& c : cases) {
        r.root().levelScore = c.score;
        r.g.step();
        EXPECT_EQ(dynamic_cast<engine::TextField&>(score.at("score01")).text(), c.text);
        // The outline copies under it follow.
        EXPECT_EQ(dynamic_cast<engine::TextField&>(score.at("score01Edge1")).text(), c.text);
    }
    EXPECT_EQ(score.currentFrame(), 1);
    EXPECT_FALSE(score.isPlaying());
}

}  // namespace
