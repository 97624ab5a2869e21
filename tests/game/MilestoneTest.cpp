// The milestone checkers: the running total unlocks the extra zombie looks,
// magazines and play modes at its nine milestones, and each level's checker
// announces its three medals; every announcement waits for an idle messenger,
// and nothing is announced twice.

#include "GameHarness.h"
#include "screens/instantmessengerMegaNest_430.h"

#include <string>
#include <vector>

using game_testing::Game;
using Messenger = screens::instantmessengerMegaNest_430;

namespace {

// A holder that rests past its first frame, as a running level does.
const char* kHolder = R"({"root": "milestoneHolder", "classes": {"milestoneHolder": {"frames": 2}}})";

struct MilestoneGame : Game {
    MilestoneGame() : Game({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kHolder)) {
        // The tutorial is through, so the menu sends nothing; its texter stands still.
        storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}, {"messageHub", 20}});
        start();
        runStartUp();
        step(100);
        at("cam1.cam2.cam3.texterSpot.texter").stop();
    }
    engine::Clip& messenger() { return at("instantmessages"); }
    bool messengerIdle() { return messenger().currentFrame() == Messenger::kIdleFrame; }

    // A checker inside a holder resting on `holderFrame`; its frame 1 runs at once.
    engine::Clip& place(const std::string& checkerClass, int holderFrame = 2) {
        engine::Clip* holder = root().addChild("milestoneHolder", "holder");
        holder->gotoAndStop(holderFrame);
        return *holder->addChild(checkerClass, "checker");
    }
    // Runs `ticks` ticks and lists the messages in the order the messenger showed them.
    std::vector<int> shown(int ticks) {
        std::vector<int> out;
        for (int i = 0; i < ticks; ++i) {
            step();
            if (messenger().currentFrame() == Messenger::kFirstShowFrame) out.push_back(root().messageFrom);
        }
        return out;
    }
    // Long enough for each expected message to find the messenger idle, plus one more pass.
    static int ticksFor(std::size_t messages) { return 200 * (int(messages) + 1); }
};

std::string list(const std::vector<int>& v) {
    std::string s;
    for (int m : v) s += std::to_string(m) + " ";
    return s;
}

// ---------------------------------------------------------------------------
// The running total

TEST(Milestones, RunningTotalUnlocksEachMilestoneOnceAndAnnouncesItInOrder) {
    const struct {
        double banked;
        int levelScore, elvesBefore, clipsBefore;
        std::vector<int> messages;
        int elves, clips, explode, sms;
    } cases[] = {
        {0, 15000, 0, 0, {2, 3}, 2, 2, 0, 0},                 // a new player's big first run
        {0, 4999, 0, 0, {}, 0, 0, 0, 0},                      // just short of the first
        {4000, 1000, 0, 0, {2}, 1, 1, 0, 0},                  // banked total and run together
        {6000, -1500, 0, 0, {}, 0, 0, 0, 0},                  // a negative run lowers the total
        {30000, 0, 2, 2, {4}, 3, 3, 0, 0},                    // unlocked looks are not announced again
        {49000, 1000, 3, 3, {5}, 4, 4, 1, 0},                 // 50000 switches the exploding deaths on
        {150000, 60000, 5, 6, {7, 8, 9, 10}, 9, 14, 0, 1},    // up to 200000: the texting zombies
        {100000, 1000000, 0, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 9, 14, 1, 1},
        {500000, 0, 9, 14, {}, 9, 14, 0, 0},                  // everything unlocked: the checker rests
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("banked " + std::to_string(c.banked) + ", run " + std::to_string(c.levelScore) + ", looks " +
                     std::to_string(c.elvesBefore));
        MilestoneGame g;
        shell::gameRoot& r = g.root();
        r.totalScore = c.banked;
        r.levelScore = c.levelScore;
        r.unlockedElves = c.elvesBefore;
        r.unlockedClips = c.clipsBefore;
        g.place("unlockscheckerelves_197");
        EXPECT_EQ(list(g.shown(MilestoneGame::ticksFor(c.messages.size()))), list(c.messages));
        EXPECT_EQ(int(r.unlockedElves), c.elves);
        EXPECT_EQ(int(r.unlockedClips), c.clips);
        EXPECT_EQ(int(r.explodeMode), c.explode);
        EXPECT_EQ(int(r.smsMode), c.sms);
        // The unlocks are kept with the record at its next write.
        r.saveState();
        auto stored = g.stored();
        EXPECT_EQ(stored["unlockedElves"], c.elves);
        EXPECT_EQ(stored["unlockedClips"], c.clips);
        EXPECT_EQ(stored["explodeMode"], c.explode);
        EXPECT_EQ(stored["smsMode"], c.sms);
    }
}

// The modes are switched on whatever the settings chose; the total is taken
// once, when the level starts, so a total banked later counts from the next level.
TEST(Milestones, RunningTotalOverridesTheModesAndReadsTheBankedTotalOnce) {
    MilestoneGame g;
    shell::gameRoot& r = g.root();
    r.totalScore = 199000;
    r.unlockedElves = 8;
    r.smsMode = 0;
    g.place("unlockscheckerelves_197");
    r.totalScore = 500000;  // booked while the level runs
    EXPECT_TRUE(g.shown(300).empty());
    EXPECT_EQ(int(r.unlockedElves), 8);
    r.levelScore = 1000;
    EXPECT_EQ(list(g.shown(100)), "10 ");
    EXPECT_EQ(int(r.smsMode), 1);
}

// A passed milestone unlocks at once; while the messenger is busy the checker
// keeps testing it, and does not move on, until the message has gone out.
TEST(Milestones, RunningTotalUnlocksAtOnceButWaitsForTheMessenger) {
    MilestoneGame g;
    shell::gameRoot& r = g.root();
    r.levelScore = 30000;
    g.messenger().gotoAndStop(Messenger::kReservedFrame);  // another sender holds it
    engine::Clip& checker = g.place("unlockscheckerelves_197");
    EXPECT_TRUE(g.shown(120).empty());
    EXPECT_EQ(int(r.unlockedElves), 1);
    EXPECT_EQ(int(r.unlockedClips), 1);
    EXPECT_LE(checker.currentFrame(), 25);  // still the first milestone's stretch
    g.messenger().gotoAndStop(Messenger::kIdleFrame);
    EXPECT_EQ(list(g.shown(30)), "2 ");
    EXPECT_EQ(list(g.shown(MilestoneGame::ticksFor(2))), "3 4 ");
    EXPECT_EQ(int(r.unlockedElves), 3);
}

// Out of a running level (its holder on frame 1) the checker halts at the head
// of its stretch and tests nothing.
TEST(Milestones, RunningTotalHaltsWhileItsHolderRestsOnFrameOne) {
    for (int elves : {0, 4}) {
        SCOPED_TRACE("looks " + std::to_string(elves));
        MilestoneGame g;
        g.root().levelScore = 1000000;
        g.root().unlockedElves = elves;
        engine::Clip& checker = g.place("unlockscheckerelves_197", 1);
        EXPECT_TRUE(g.shown(100).empty());
        EXPECT_FALSE(checker.isPlaying());
        EXPECT_EQ(checker.currentFrame(), checker.frameOf("loop0" + std::to_string(elves + 1)));
        EXPECT_EQ(int(g.root().unlockedElves), elves);
    }
}

// ---------------------------------------------------------------------------
// The medals of each level

struct LevelMedals {
    const char* checker;
    const char* best;
    int m7500, m10000, m15000;
};
const LevelMedals kLevels[] = {
    {"unlockscheckerfeetwet_107", "level02Score", 25, 27, 26},
    {"unlockscheckerwhenelvesattack_233", "level04Score", 28, 30, 29},
    {"unlockscheckerzombiealingrad_200", "level03Score", 31, 33, 32},
    {"unlockscheckernoend_260", "level05Score", 34, 36, 35},
};

std::vector<int> runMedals(const LevelMedals& level, double best, int score, std::size_t expected) {
    MilestoneGame g;
    g.root().set(level.best, best);
    g.root().levelScore = score;
    g.place(level.checker);
    return g.shown(MilestoneGame::ticksFor(expected));
}

TEST(Milestones, EachLevelAnnouncesItsMedalsAboveItsBest) {
    for (const LevelMedals& l : kLevels) {
        SCOPED_TRACE(l.checker);
        EXPECT_EQ(list(runMedals(l, 0, 15000, 3)), list({l.m7500, l.m10000, l.m15000}));
        EXPECT_EQ(list(runMedals(l, 10000, 20000, 1)), list({l.m15000}));
    }
}

TEST(Milestones, FirstLevelMedalsByBestAndRunScore) {
    const LevelMedals& first = kLevels[0];
    const struct {
        double best;
        int score;
        std::vector<int> messages;
    } cases[] = {
        {0, 7499, {}},         {0, 7500, {25}},         {0, 9999, {25}},     {0, 10000, {25, 27}},
        {7499, 15000, {25, 27, 26}},                    {7500, 15000, {27, 26}}, {9000, 9000, {}},
        {10000, 14999, {}},    {14999, 15000, {26}},    {15000, 50000, {}},  {0, -500, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.best) + ", run " + std::to_string(c.score));
        EXPECT_EQ(list(runMedals(first, c.best, c.score, c.messages.size())), list(c.messages));
    }
}

// A medal reached while the messenger is busy comes at a later pass; the run's
// score rising meanwhile does not skip it.
TEST(Milestones, MedalWaitsForAnIdleMessenger) {
    MilestoneGame g;
    g.root().levelScore = 8000;
    g.messenger().gotoAndStop(Messenger::kReservedFrame);
    engine::Clip& checker = g.place("unlockscheckernoend_260");
    EXPECT_TRUE(g.shown(150).empty());
    EXPECT_LE(checker.currentFrame(), 30);
    g.root().levelScore = 16000;
    g.messenger().gotoAndStop(Messenger::kIdleFrame);
    EXPECT_EQ(list(g.shown(35)), "34 ");
    EXPECT_EQ(list(g.shown(MilestoneGame::ticksFor(2))), "36 35 ");
    EXPECT_FALSE(checker.isPlaying());
}

// ---------------------------------------------------------------------------
// In the levels

TEST(Milestones, EveryLevelPlaceRunsBothCheckers) {
    const struct {
        int place;
        const LevelMedals& medals;
    } places[] = {{2, kLevels[0]}, {5, kLevels[1]}, {4, kLevels[2]}, {6, kLevels[3]}};
    for (const auto& p : places) {
        SCOPED_TRACE("place " + std::to_string(p.place));
        MilestoneGame g;
        shell::gameRoot& r = g.root();
        // One look unlocked: the checker starts in the second stretch, which it
        // only keeps if its holder is past frame 1 when it is born.
        r.unlockedElves = 1;
        r.unlockedClips = 1;
        r.totalScore = 9000;
        r.set(p.medals.best, 15000);  // no medal left, and no taunt at the start
        g.at("cam1.cam2").gotoAndStop(p.place);
        g.step();
        EXPECT_EQ(g.at("cam1.cam2.cam3.unlocks").className(), "unlockscheckerelves_197");
        EXPECT_EQ(g.at("cam1.cam2.cam3.medals").className(), p.medals.checker);
        r.levelScore = 1000;
        ASSERT_TRUE(g.messengerIdle());
        EXPECT_EQ(list(g.shown(40)), "3 ");
        EXPECT_EQ(int(r.unlockedElves), 2);
        EXPECT_EQ(int(r.unlockedClips), 2);
    }
}

}  // namespace
