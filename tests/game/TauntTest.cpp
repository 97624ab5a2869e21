// Santa's taunts: each of the first three levels picks its mood from the last
// score of the level, goes silent once the best score reaches 10000, and posts
// once, on its frame 150, only if the messenger is idle then.

#include "GameHarness.h"
#include "characters/santataunt.h"
#include "screens/instantmessengerMegaNest_430.h"
#include "shell/gameRoot.h"

#include <string>

using game_testing::Game;
using Messenger = screens::instantmessengerMegaNest_430;

namespace {

// A two-frame holder class added to the shipped scene, which place() stops on frame 2 so that it
// stays put while the taunt inside it plays.
const char* kHolder = R"({"root": "tauntHolder", "classes": {"tauntHolder": {"frames": 2}}})";

struct TauntGame : Game {
    TauntGame() : Game({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kHolder)) {
        storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}, {"messageHub", 20}});
        start();
        runStartUp();
        step(100);
        // Stopped so that this clip's own timeline does not advance during the steps the tests
        // count.
        at("cam1.cam2.cam3.texterSpot.texter").stop();
    }
    engine::Clip& messenger() { return at("instantmessages"); }
    // The new taunt stands on frame 1, so n steps bring it to frame n + 1.
    engine::Clip& place(const std::string& tauntClass) {
        engine::Clip* holder = root().addChild("tauntHolder", "holder");
        holder->gotoAndStop(2);
        return *holder->addChild(tauntClass, "taunt");
    }
};

// Member pointers let one loop set each level's own pair of score fields on any game's root.
struct Level {
    const char* tauntClass;
    engine::Field<double> shell::gameRoot::*best;
    engine::Field<int> shell::gameRoot::*last;
    // Each level owns six consecutive moods from here: 1 to 6, 7 to 12 and 13 to 18.
    int firstMood;
};
const Level kLevels[] = {
    {"santatauntfeetwet_108", &shell::gameRoot::level02Score, &shell::gameRoot::level02ScoreLast, 1},
    {"santatauntwhenelvesattack_234", &shell::gameRoot::level04Score, &shell::gameRoot::level04ScoreLast, 7},
    {"santatauntzombiealingrad_201", &shell::gameRoot::level03Score, &shell::gameRoot::level03ScoreLast, 13},
};

}  // namespace

// Upper bounds are inclusive: 6000 gives offset 2 and 6001 offset 3, so mood 10 for the level that
// starts at 7. Zero has a mood to itself, while negative scores share the band up to 4000. A
// result of 0 means no taunt, which cannot clash with a mood since they start at 1.
TEST(Taunts, MoodByLastScoreBand) {
    const struct {
        int last, offset;  // offset -1: no taunt
    } cases[] = {
        {0, 0},     {1, 1},     {-250, 1},  {4000, 1},  {4001, 2},  {6000, 2},  {6001, 3},
        {8000, 3},  {8001, 4},  {9000, 4},  {9001, 5},  {9999, 5},  {10000, -1}, {25000, -1},
    };
    for (const Level& l : kLevels)
        for (const auto& c : cases)
            EXPECT_EQ(characters::SantaTaunt::moodFor(l.firstMood, c.last), c.offset < 0 ? 0 : l.firstMood + c.offset)
                << l.tauntClass << " last " << c.last;
}

TEST(Taunts, PostsTheChosenMoodOnceOnFrame150WhenIdle) {
    const struct {
        double best;
        int last;
        int mood;  // offset from the level's first mood; -1: no post
    } cases[] = {
        {0, 0, 0},
        {5000, 4000, 1},
        {9500, 9500, 5},
        {10000, 500, -1},   // best silences it from the start
        {9000, 12000, -1},  // last score past 10000: nothing to send
    };
    for (const Level& l : kLevels)
        for (const auto& c : cases) {
            // A fresh game for each case, as a post sets the messenger playing and the next case
            // needs it idle.
            TauntGame g;
            // Both scores are set before place(), so the taunt finds them from its first frame on.
            g.root().*l.best = c.best;
            g.root().*l.last = c.last;
            // 99 lies outside every level's moods, so finding it unchanged proves that nothing was
            // posted.
            g.root().messageSantamood = 99;
            engine::Clip& taunt = g.place(l.tauntClass);
            ASSERT_EQ(g.messenger().currentFrame(), Messenger::kIdleFrame);
            // From frame 1, 148 steps end on 149, the last frame before the post.
            g.step(148);
            EXPECT_EQ(g.root().messageSantamood, 99) << "nothing before frame 150";
            g.step(1);
            const int expected = c.mood < 0 ? 99 : l.firstMood + c.mood;
            EXPECT_EQ(g.root().messageSantamood, expected) << l.tauntClass << " last " << c.last;
            if (c.mood >= 0) {
                EXPECT_EQ(g.root().messageFrom, 1);
                g.step(1);  // the messenger plays on from the next tick
                EXPECT_NE(g.messenger().currentFrame(), Messenger::kIdleFrame);
            }
            // A best score of 10000 holds the taunt on frame 1, whereas a last score of 12000 lets
            // it run to 150 without posting.
            EXPECT_EQ(taunt.currentFrame(), c.best >= 10000 ? 1 : 150);
            g.step(400);
            EXPECT_EQ(taunt.currentFrame(), c.best >= 10000 ? 1 : 150) << "stays done";
        }
}

TEST(Taunts, BusyMessengerDropsTheTaunt) {
    TauntGame g;
    g.root().messageSantamood = 99;
    engine::Clip& taunt = g.place("santatauntfeetwet_108");
    // The taunt is on frame 141 here; the 9 steps after the messenger starts bring it to 150.
    g.step(140);
    g.root().messageFrom = 2;
    g.messenger().play();
    g.step(9);
    // Guards the premise: with the messenger back on its idle frame, the unchanged mood would not
    // show that being busy blocks the post.
    ASSERT_NE(g.messenger().currentFrame(), Messenger::kIdleFrame);
    EXPECT_EQ(g.root().messageSantamood, 99);
    EXPECT_EQ(taunt.currentFrame(), 150);
    g.step(600);
    EXPECT_EQ(g.root().messageSantamood, 99) << "no retry";
}
