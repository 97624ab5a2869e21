// The kill ladders: what the zombie deaths of a run do to a level's pacing, to
// the zombies in play and, in the fourth level, to Santa's revival token.

#include "GameHarness.h"
#include "scenes/KillLadder.h"
#include "scenes/LevelDirector.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using game_testing::Game;

namespace {

struct Level {
    const char* name;
    int place;
    const char* key;
    int lastFrame;  // the director's last add frame
};

// In order of play.
const Level kFirst{"first", 2, "level02diffi", 25};
// Places and property numbers do not follow the order of play: the second level stands at place 5
// with level04diffi, and the third at place 4 with level03diffi.
const Level kSecond{"second", 5, "level04diffi", 23};
const Level kThird{"third", 4, "level03diffi", 23};
const Level kFourth{"fourth", 6, "level05diffi", 25};

// A level on a chosen difficulty, `ticks` after the place camera showed it
// (by default long enough for the director to hold on its stop frame).
struct LadderGame : Game {
    // The difficulty is set before the place camera moves, so that it is there when the level
    // comes on. The director gains a frame a tick from frame 1: after 20 ticks it stands on frame
    // 21, so a caller that wants it still playing passes fewer ticks, while 40 outlasts the
    // highest stop frame, 25.
    LadderGame(const Level& level, int difficulty, int ticks = 40) {
        launchToMenu();
        root().set(level.key, difficulty);
        at("cam1.cam2").gotoAndStop(level.place);
        step(ticks);
    }

    scenes::LevelDirector& director() {
        auto* d = dynamic_cast<scenes::LevelDirector*>(&at("cam1.cam2.cam3"));
        if (!d) throw std::runtime_error("cam3 is no level director");
        return *d;
    }
    scenes::KillLadder& ladder() {
        auto* l = dynamic_cast<scenes::KillLadder*>(&director().at("danger"));
        if (!l) throw std::runtime_error("danger is no kill ladder");
        return *l;
    }
    // n counted deaths, as the death clips report them.
    void kill(int n) {
        for (int i = 0; i < n; ++i) ladder().countKill();
    }
    std::size_t zombies() { return root().mcZombies.size(); }
};

std::string what(const Level& level, int key, int kills) {
    return std::string(level.name) + " level, key " + std::to_string(key) + ", " + std::to_string(kills) + " deaths";
}

TEST(KillLadder, PacingAfterKills) {
    // Several rows come in pairs around a threshold: in the first level on key 2, 148 deaths give
    // a chance of 99 and the 149th gives 100. Rows with counts past the ladder's end, such as 300
    // against 230, repeat the last values, as nothing may change there.
    const struct {
        const Level& level;
        int key, kills;
        double pressureChance, pressureLevel;
        int throwingProbability;
        double throwFar, throwNear;
    } cases[] = {
        // first level: + 1 depth a death, + 1 chance every fifth, the throw band
        // widening every tenth from the 44th
        {kFirst, 0, 0, 10, 100, 100, 2, 3},
        {kFirst, 0, 1, 10, 101, 100, 2, 3},
        {kFirst, 0, 4, 11, 104, 100, 2, 3},
        {kFirst, 0, 14, 13, 114, 99, 2, 3},
        {kFirst, 0, 44, 19, 144, 96, 1.8, 3.5},
        {kFirst, 0, 230, 56, 330, 95, -0.4, 9},
        {kFirst, 0, 300, 56, 330, 95, -0.4, 9},
        {kFirst, 1, 230, 86, 830, 85, -1.4, 12},
        {kFirst, 2, 148, 99, 1148, 45, -2.0, 19.5},
        {kFirst, 2, 149, 100, 1149, 45, -2.0, 19.5},
        {kFirst, 2, 230, 116, 1230, 45, -2.2, 20},
        // second level: + 10 depth a death from 0 on key 0
        {kSecond, 0, 1, 50, 10, 90, 3, 5.5},
        {kSecond, 0, 169, 84, 1690, 84, -1.25, 9.75},
        {kSecond, 0, 200, 84, 1690, 84, -1.25, 9.75},
        {kSecond, 1, 169, 99, 2090, 79, -2.75, 14.25},
        {kSecond, 2, 98, 99, 1580, 47, -2.05, 16.25},
        {kSecond, 2, 99, 100, 1590, 46, -2.3, 16.5},
        {kSecond, 2, 169, 114, 2290, 44, -4.05, 18.25},
        // third level: the far edge moves twice as fast from the 29th to the 74th death
        {kThird, 0, 24, 35, 390, 94, 4.75, 10},
        {kThird, 0, 29, 36, 440, 94, 4.25, 10},
        {kThird, 0, 79, 46, 940, 92, -0.5, 10},
        {kThird, 0, 169, 64, 1840, 90, -5, 10},
        {kThird, 0, 200, 64, 1840, 90, -5, 10},
        {kThird, 1, 169, 84, 1990, 85, -10.1, 12},
        {kThird, 2, 149, 100, 1940, 45, -9.8, 14},
        {kThird, 2, 169, 104, 2140, 45, -10.8, 14},
        // fourth level: only throws grow more likely, every second death to the
        // 44th, then every fifth to the 74th
        {kFourth, 0, 1, 80, 1500, 95, 0.2, 0.9},
        {kFourth, 0, 2, 80, 1500, 94, 0.2, 0.9},
        {kFourth, 0, 74, 80, 1500, 67, 0.2, 0.9},
        {kFourth, 0, 200, 80, 1500, 67, 0.2, 0.9},
        {kFourth, 1, 74, 80, 1500, 57, 3, 10},
        {kFourth, 2, 44, 90, 1500, 28, 5, 20},
        {kFourth, 2, 48, 90, 1500, 28, 5, 20},
        {kFourth, 2, 49, 90, 1500, 27, 5, 20},
        {kFourth, 2, 74, 90, 1500, 22, 5, 20},
    };
    for (const auto& c : cases) {
        // A new game for each row keeps the death counts apart. Traced for the first level on key
        // 0 with 14 deaths: the depth goes from 100 to 114, and the chance from 10 to 13 through
        // deaths 4, 9 and 14.
        LadderGame g(c.level, c.key);
        g.kill(c.kills);
        const scenes::LevelDirector& d = g.director();
        const std::string w = what(c.level, c.key, c.kills);
        EXPECT_DOUBLE_EQ(d.pressureChance, c.pressureChance) << w;
        EXPECT_DOUBLE_EQ(d.pressureLevel, c.pressureLevel) << w;
        EXPECT_EQ(int(d.throwingProbability), c.throwingProbability) << w;
        // The throw band moves in fractions, so its sums carry rounding and need a tolerance: in
        // the first level on key 0 the far edge falls from 2 to -0.4 in twelve steps of 0.2.
        EXPECT_NEAR(d.throwFar, c.throwFar, 1e-9) << w;
        EXPECT_NEAR(d.throwNear, c.throwNear, 1e-9) << w;
    }
}

TEST(KillLadder, SteppingKillsBringTheZombiesIn) {
    // Deaths that move the director one frame, the same for the three difficulties. A list may
    // hold more deaths than there are frames left; the surplus ones change nothing, as in the
    // third level on key 2, which starts on its last frame, 23.
    const std::vector<int> firstSteps = {4, 14, 24, 34, 44, 54}, secondSteps = {4, 24, 49},
                           thirdSteps = {4, 24, 49, 74, 99, 124},
                           fourthSteps = {1, 2, 3, 4, 6, 9, 12, 15, 18, 20, 23, 26};
    const struct {
        const Level& level;
        int key;
        const std::vector<int>& steppingKills;
        int stopFrame;
        std::size_t starting;
        // Joins are kept apart from the steps because a step need not add a zombie. First level,
        // key 0: death 4 moves the director from 20 to 21 with 4 zombies still in play, while
        // death 14 moves it to 22 and a fifth joins.
        std::vector<std::pair<int, std::size_t>> joins;  // (death, zombies in play from then on)
    } cases[] = {
        {kFirst, 0, firstSteps, 20, 4, {{14, 5}, {24, 6}, {34, 7}, {44, 8}}},
        {kFirst, 1, firstSteps, 23, 6, {{4, 7}, {14, 8}}},
        {kFirst, 2, firstSteps, 25, 8, {}},
        {kSecond, 0, secondSteps, 20, 5, {{4, 6}, {24, 7}, {49, 8}}},
        {kSecond, 1, secondSteps, 23, 8, {}},
        {kSecond, 2, secondSteps, 23, 8, {}},
        {kThird, 0, thirdSteps, 20, 6, {{24, 7}, {49, 8}}},
        {kThird, 1, thirdSteps, 20, 6, {{24, 7}, {49, 8}}},
        {kThird, 2, thirdSteps, 23, 8, {}},
        {kFourth, 0, fourthSteps, 20, 1, {{1, 4}, {2, 5}, {3, 6}, {4, 7}, {6, 8}}},
        {kFourth, 1, fourthSteps, 23, 6, {{1, 7}, {2, 8}}},
        {kFourth, 2, fourthSteps, 25, 8, {}},
    };
    for (const auto& c : cases) {
        LadderGame g(c.level, c.key);
        scenes::LevelDirector& d = g.director();
        ASSERT_EQ(d.currentFrame(), c.stopFrame) << what(c.level, c.key, 0);
        ASSERT_EQ(g.zombies(), c.starting) << what(c.level, c.key, 0);
        std::size_t expected = c.starting;
        int frame = c.stopFrame;
        for (int k = 1; k <= 130; ++k) {
            g.kill(1);
            for (const auto& [death, count] : c.joins)
                if (death == k) expected = count;
            if (std::find(c.steppingKills.begin(), c.steppingKills.end(), k) != c.steppingKills.end())
                frame = std::min(frame + 1, c.level.lastFrame);
            ASSERT_EQ(g.zombies(), expected) << what(c.level, c.key, k);
            ASSERT_EQ(d.currentFrame(), frame) << what(c.level, c.key, k);
            ASSERT_FALSE(d.isPlaying()) << what(c.level, c.key, k);
        }
        g.step(5);
        EXPECT_EQ(d.currentFrame(), c.level.lastFrame) << what(c.level, c.key, 130);
        EXPECT_EQ(g.zombies(), 8u) << what(c.level, c.key, 130);
    }
}

TEST(KillLadder, StandsOnFrameKPlusOneAndRestsOnItsLast) {
    const struct {
        const Level& level;
        // One more than the deaths the ladder can count: 231 frames take 230 deaths, as the first
        // death moves it from frame 1 to 2. The fourth level has its own test, since its ladder
        // loops back instead of resting.
        int frames;
    } cases[] = {{kFirst, 231}, {kSecond, 170}, {kThird, 170}};
    for (const auto& c : cases) {
        LadderGame g(c.level, 0);
        scenes::KillLadder& ladder = g.ladder();
        EXPECT_FALSE(ladder.visible()) << c.level.name;
        EXPECT_EQ(ladder.currentFrame(), 1) << c.level.name;
        EXPECT_EQ(ladder.totalFrames(), c.frames) << c.level.name;
        g.kill(10);
        g.step(3);
        EXPECT_EQ(ladder.currentFrame(), 11) << c.level.name << ": stays put between deaths";
        g.kill(c.frames - 11);
        ASSERT_EQ(ladder.currentFrame(), c.frames) << c.level.name;

        const scenes::LevelDirector& d = g.director();
        // The values are copied out before the surplus deaths, as `d` is a reference and would
        // show a change on both sides of the comparison. They are compared exactly, because
        // nothing at all may be added past the last frame.
        const double chance = d.pressureChance, level = d.pressureLevel, far = d.throwFar, near = d.throwNear;
        const int probability = d.throwingProbability;
        g.kill(5);
        EXPECT_EQ(ladder.currentFrame(), c.frames) << c.level.name;
        EXPECT_EQ(d.pressureChance, chance) << c.level.name;
        EXPECT_EQ(d.pressureLevel, level) << c.level.name;
        EXPECT_EQ(int(d.throwingProbability), probability) << c.level.name;
        EXPECT_EQ(d.throwFar, far) << c.level.name;
        EXPECT_EQ(d.throwNear, near) << c.level.name;
        EXPECT_FALSE(ladder.visible()) << c.level.name;
    }
}

TEST(KillLadder, FourthLevelHandsOutSantasTokenEveryThirdDeathFromTheTenth) {
    LadderGame g(kFourth, 0);
    scenes::LevelDirector& d = g.director();
    scenes::KillLadder& ladder = g.ladder();
    EXPECT_EQ(ladder.totalFrames(), 174);
    EXPECT_EQ(d.get("goSanta").toInt(), 0);

    // Knock Santa down before every death, as his fall clears the token, and
    // note which deaths hand it out again.
    std::vector<int> handedOut, expected;
    // Together the two loops give one unbroken series, 10, 13, 16 and so on up to 199. It is split
    // at 172, where the ladder leaves its end, so the loop-back must land on a frame that keeps
    // the rhythm of three.
    for (int k = 10; k <= 169; k += 3) expected.push_back(k);
    for (int k = 172; k <= 200; k += 3) expected.push_back(k);  // from the end, back to a token frame
    for (int k = 1; k <= 200; ++k) {
        // Without this reset the token from an earlier death would still read 1, and the deaths in
        // between would be noted as handing it out.
        d.set("goSanta", 0);
        g.kill(1);
        if (d.get("goSanta").toInt() == 1) handedOut.push_back(k);
        if (k <= 171) {
            ASSERT_EQ(ladder.currentFrame(), k + 1) << "death " << k;
        } else {
            ASSERT_LT(ladder.currentFrame(), 173) << "death " << k << ": the last two frames hand it back";
        }
    }
    EXPECT_EQ(handedOut, expected);
    EXPECT_EQ(int(d.throwingProbability), 67) << "no other change after the loop-back";
}

TEST(KillLadder, AStepWhileTheDirectorStillPlaysItsAddFramesHoldsIt) {
    // Fourth level, key 2: the director would play on to frame 25; every one
    // of the first four deaths steps it.
    {
        LadderGame g(kFourth, 2, 20);
        scenes::LevelDirector& d = g.director();
        ASSERT_EQ(d.currentFrame(), 21);
        ASSERT_TRUE(d.isPlaying());
        ASSERT_EQ(g.zombies(), 4u);
        // Death 1 is a stepping death here: it moves the director from 21 to 22 and also stops it,
        // so frames 23 to 25 then need deaths 2, 3 and 4.
        g.kill(1);
        EXPECT_EQ(d.currentFrame(), 22);
        EXPECT_FALSE(d.isPlaying());
        EXPECT_EQ(g.zombies(), 5u);
        g.step(10);
        EXPECT_EQ(d.currentFrame(), 22) << "the remaining add frames wait for later deaths";
        EXPECT_EQ(g.zombies(), 5u);
        g.kill(3);
        EXPECT_EQ(d.currentFrame(), 25);
        EXPECT_EQ(g.zombies(), 8u);
    }
    // First level, key 2: deaths that do not step the director leave it playing.
    {
        LadderGame g(kFirst, 2, 20);
        scenes::LevelDirector& d = g.director();
        ASSERT_EQ(d.currentFrame(), 21);
        g.kill(3);
        EXPECT_EQ(d.currentFrame(), 21);
        EXPECT_TRUE(d.isPlaying());
        // Three deaths left the director playing, so one tick takes it to 22. The next death is
        // this level's first stepping one: it moves the director to 23 and ends the playing there.
        g.step(1);
        ASSERT_EQ(d.currentFrame(), 22);
        g.kill(1);  // the 4th
        EXPECT_EQ(d.currentFrame(), 23);
        g.step(10);
        EXPECT_EQ(d.currentFrame(), 23);
        EXPECT_EQ(g.zombies(), 6u);
    }
}

TEST(KillLadder, ALevelEnteredAgainStartsItsLadderAfresh) {
    LadderGame g(kFirst, 0);
    g.kill(50);
    ASSERT_EQ(g.zombies(), 8u);
    g.at("cam1.cam2").gotoAndStop(1);
    g.step(5);
    g.at("cam1.cam2").gotoAndStop(kFirst.place);
    g.step(40);
    // Taken only after the return, as a reference from before the level was left may no longer
    // name the live director. Had the old state lived on, the depth would read 150 after the 50
    // deaths, not 100.
    const scenes::LevelDirector& d = g.director();
    EXPECT_EQ(g.ladder().currentFrame(), 1);
    EXPECT_EQ(d.currentFrame(), 20);
    EXPECT_EQ(g.zombies(), 4u);
    EXPECT_DOUBLE_EQ(d.pressureLevel, 100);
    g.kill(1);
    EXPECT_DOUBLE_EQ(d.pressureLevel, 101);
}

}  // namespace
