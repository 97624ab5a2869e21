// The menu's difficulty chooser (its frames per door, the third choice, what a
// choice writes and when it reaches storage) and the score boards (their texts
// from the record, their covers, and that they are filled before their holder
// is drawn from a bitmap).

#include "GameHarness.h"
#include "engine/Runtime.h"
#include "hud/MyCircle1_311.h"
#include "scenes/MenuLayer.h"
#include "screens/characternestMenu_40.h"
#include "screens/difficultynest_23.h"
#include "screens/totalscoreetc_50.h"

#include <algorithm>
#include <functional>
#include <string>

using game_testing::Game;
using screens::characternestMenu_40;

namespace {

engine::Point centre(const engine::Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }

// The doors in the menu's table order, with the keys of their level.
const struct Level {
    int door;
    int panelFrame;
    const char* best;
    const char* difficulty;
} kLevels[] = {
    {0, 2, "level02Score", "level02diffi"},
    {1, 3, "level04Score", "level04diffi"},
    {2, 4, "level03Score", "level03diffi"},
    {3, 5, "level05Score", "level05diffi"},
};

const char* const kButtons[] = {"butt01", "butt02", "butt03"};

// The game resting on the menu with the given record; only the test moves the aim.
struct MenuGame : Game {
    explicit MenuGame(platform::RecordStore::Record record = {}) {
        record.insert({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
        storeRecord(record);
        start();
        runStartUp();
        step(100);
        root().removeFrameHandler("moveWorld");
        root().removeFrameHandler("followBall");
    }
    characternestMenu_40& scene() { return dynamic_cast<characternestMenu_40&>(at("cam1.cam2.cam3")); }
    engine::Clip& diffi() { return at("diffi"); }
    screens::difficultynestbutts_24& diffi2() { return dynamic_cast<screens::difficultynestbutts_24&>(at("diffi.diffi2")); }
    void aimAtDoor(int i) {
        const auto& d = characternestMenu_40::kDoors[i];
        const engine::Point p = centre(scene().at(d.layer).at(d.name).bounds());
        at("myDot").setPosition(p.x, p.y);
        root().correctP = p;
        dynamic_cast<hud::MyCircle1_311&>(at("myDot")).pick();
    }
    // All four doors open, every level's best at `best`.
    void setBests(double best) {
        for (const Level& l : kLevels) root().set(l.best, best);
    }
    void press(const char* button) {
        const engine::Point p = centre(diffi2().at(button).bounds());
        host.touchBegin(7, p.x, p.y);
        step();
        host.touchEnd(7, p.x, p.y);
        step();
    }
    long clicks() {
        const auto played = host.sound().played();
        return std::count(played.begin(), played.end(), "menu01");
    }
    std::string text(std::string_view path) { return dynamic_cast<engine::TextField&>(at(path)).text(); }
};

// ---------------------------------------------------------------------------
// The chooser

TEST(DifficultyChooser, EachDoorShowsItsLevelsFrameWithTheStoredChoiceMarked) {
    const struct {
        double best;
        int stored;
        int marked;  // diffi2's frame
        bool third;
    } cases[] = {
        {7500, 0, 2, false},    {7500, 1, 3, false},   {14999, 1, 3, false},
        {15000, 2, 4, true},    {40000, 0, 2, true},
        {7500, 2, 4, false},  // chosen while the best was higher: marked on the hidden third place
        {15000, 7, 4, true},  // any other value marks the third place
    };
    MenuGame g;
    for (const Level& l : kLevels) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(l.best) + " " + std::to_string(c.best) + ", stored " + std::to_string(c.stored));
            g.setBests(10000);
            g.root().set(l.best, c.best);
            g.root().set(l.difficulty, c.stored);
            g.diffi().gotoAndStop(1);  // as the camera leaves it on the menu
            g.aimAtDoor(l.door);
            g.step();
            ASSERT_TRUE(g.diffi().visible());
            EXPECT_EQ(g.diffi().currentFrame(), l.panelFrame);
            EXPECT_FALSE(g.diffi().isPlaying());
            EXPECT_TRUE(g.diffi2().visible());
            EXPECT_EQ(g.diffi2().currentFrame(), c.marked);
            EXPECT_FALSE(g.diffi2().isPlaying());
            for (const char* name : {"butt03", "wtf", "wtfhash"}) EXPECT_EQ(g.diffi2().at(name).visible(), c.third) << name;
            EXPECT_TRUE(g.diffi2().at("butt01").visible());
            EXPECT_TRUE(g.diffi2().at("butt02").visible());
        }
    }
}

// On the menu's blank frame and in a level the panel shows nothing, and no
// frame but a door's moves the mark.
TEST(DifficultyChooser, OffTheDoorFramesNothingShowsAndTheMarkStays) {
    MenuGame g;
    g.root().level04diffi = 2;
    for (int frame : {1, 10, 6}) {
        g.diffi().gotoAndStop(3);
        g.diffi2().gotoAndStop(3);
        g.diffi().gotoAndStop(frame);
        if (frame != 6) {
            EXPECT_FALSE(g.diffi2().visible()) << "frame " << frame;
            EXPECT_TRUE(g.diffi().currentArt().empty()) << "frame " << frame;
        }
        g.diffi2().findCurrentDiffi();
        EXPECT_EQ(g.diffi2().currentFrame(), 3) << "frame " << frame;
    }
}

TEST(DifficultyChooser, AChoiceWritesOnlyItsLevelsKeyAndClicksWhenTheMarkMoves) {
    MenuGame g;
    g.setBests(15000);
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.difficulty);
        for (const Level& other : kLevels) g.root().set(other.difficulty, 1);
        g.aimAtDoor(l.door);
        g.step();
        ASSERT_EQ(g.diffi2().currentFrame(), 3);
        const struct {
            int button;
            bool click;
        } presses[] = {{2, true}, {2, false}, {0, true}, {1, true}, {1, false}};
        for (const auto& p : presses) {
            const long before = g.clicks();
            g.press(kButtons[p.button]);
            EXPECT_EQ(g.root().get(l.difficulty).toInt(), p.button) << kButtons[p.button];
            EXPECT_EQ(g.diffi2().currentFrame(), p.button + 2) << kButtons[p.button];
            EXPECT_EQ(g.clicks() - before, p.click ? 1 : 0) << kButtons[p.button];
            for (const Level& other : kLevels) {
                if (&other != &l) {
                    EXPECT_EQ(g.root().get(other.difficulty).toInt(), 1) << other.difficulty;
                }
            }
        }
    }
}

// Off the door frames a choice only moves the mark.
TEST(DifficultyChooser, AChoiceOffTheDoorFramesWritesNothing) {
    MenuGame g;
    for (const Level& l : kLevels) g.root().set(l.difficulty, 1);
    for (int frame : {1, 10}) {
        g.diffi().gotoAndStop(frame);
        g.diffi2().gotoAndStop(3);
        g.diffi2().choose(0);
        EXPECT_EQ(g.diffi2().currentFrame(), 2);
        for (const Level& l : kLevels) EXPECT_EQ(g.root().get(l.difficulty).toInt(), 1) << "frame " << frame;
    }
}

// A locked door may still show its level's panel (a best restored from the
// leaderboards), but it takes no touches there.
TEST(DifficultyChooser, ALockedDoorsPanelTakesNoChoice) {
    MenuGame g;
    g.root().level04Score = 20000;  // the second level's best, its door still locked
    g.aimAtDoor(1);
    g.step(3);
    ASSERT_TRUE(g.diffi().visible());
    ASSERT_EQ(g.diffi().currentFrame(), 3);
    const long before = g.clicks();
    g.press("butt03");
    EXPECT_EQ(int(g.root().level04diffi), 0);
    EXPECT_EQ(g.diffi2().currentFrame(), 2);
    EXPECT_EQ(g.clicks(), before);
}

// The choice stays in gameRoot until the record is written whole: here when the
// transition into the chosen level banks the run.
TEST(DifficultyChooser, TheChoiceReachesStorageWhenTheLevelStarts) {
    MenuGame g({{"level02Score", 15000}, {"level04Score", 7500}});
    g.aimAtDoor(1);
    g.step();
    g.press("butt03");  // hidden below a best of 15000: nothing there to press
    g.press("butt02");
    ASSERT_EQ(int(g.root().level04diffi), 1);
    const auto storedChoice = [&g] {
        const auto record = g.stored();
        const auto it = record.find("level04diffi");
        return it == record.end() ? -1.0 : it->second;
    };
    EXPECT_EQ(storedChoice(), -1) << "nothing written to storage yet";

    g.root().selectDown = 1;
    for (int i = 0; i < 200 && storedChoice() != 1; ++i) g.step();
    EXPECT_EQ(storedChoice(), 1);
    EXPECT_EQ(int(g.root().goLevel), 5);
}

// ---------------------------------------------------------------------------
// The score boards

const char* const kBoards[] = {"pan04.sandwich.stats02", "pan05.sandwich.stats02b", "pan05.sandwich.stats03",
                               "pan04.sandwich.stats04"};

struct BoardCase {
    const char* what;
    platform::RecordStore::Record record;
    const char* totals[5];         // stats00 .. stats04
    const char* levels[4][2];      // per level in order of play: best, last; nullptr: covered
};

const BoardCase kBoardCases[] = {
    {"a fresh install", {}, {"0", "0", "0", "0", "0%"}, {{"0", "0"}, {nullptr}, {nullptr}, {nullptr}}},
    {"every level open",
     {{"totalScore", 98765.9}, {"dead", 432}, {"bulletsShot", 1234}, {"level02Score", 23450.7}, {"level02ScoreLast", 8120},
      {"level04Score", 12000}, {"level04ScoreLast", -500}, {"level03Score", 10000}, {"level03ScoreLast", 0},
      {"level05Score", 3100}, {"level05ScoreLast", 3100}},
     {"98765", "432", "1234", "228", "35%"},
     {{"23450", "8120"}, {"12000", "-500"}, {"10000", "0"}, {"3100", "3100"}}},
    {"kills but no shots, the third level just short",
     {{"totalScore", 4000}, {"dead", 3}, {"level02Score", 10000}, {"level04Score", 9999.9}, {"level03Score", 50000}},
     {"4000", "3", "0", "1333", "0%"},
     {{"10000", "0"}, {"9999", "0"}, {nullptr}, {"0", "0"}}},
    {"shots but no kills, a fall below zero",
     {{"totalScore", -750}, {"bulletsShot", 40}, {"level02ScoreLast", -750}},
     {"-750", "0", "40", "0", "0%"},
     {{"0", "-750"}, {nullptr}, {nullptr}, {nullptr}}},
    {"more kills than shots", {{"totalScore", 30000}, {"dead", 7}, {"bulletsShot", 2}}, {"30000", "7", "2", "4285", "350%"},
     {{"0", "0"}, {nullptr}, {nullptr}, {nullptr}}},
};

TEST(ScoreBoards, ShowTheRecordAsTheMenuOpens) {
    for (const BoardCase& c : kBoardCases) {
        SCOPED_TRACE(c.what);
        MenuGame g(c.record);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(g.text("cam1.cam2.cam3.pan06.sandwich.statsdata.stats0" + std::to_string(i)), c.totals[i]) << "stats0" << i;
        for (int i = 0; i < 4; ++i) {
            const std::string board = std::string("cam1.cam2.cam3.") + kBoards[i];
            SCOPED_TRACE(board);
            const bool open = c.levels[i][0] != nullptr;
            EXPECT_EQ(g.text(board + ".stats"), open ? c.levels[i][0] : "");
            EXPECT_EQ(g.text(board + ".stats02"), open ? c.levels[i][1] : "");
            engine::Clip* cover = g.at(board).child("cover");
            if (i == 0) {
                EXPECT_EQ(cover, nullptr) << "the first level's board has no cover";
            } else if (open) {
                EXPECT_EQ(cover, nullptr) << "an open board's cover is taken away";
            } else {
                ASSERT_NE(cover, nullptr);
                EXPECT_TRUE(cover->visible());
            }
        }
    }
}

TEST(ScoreBoards, RatiosCutToWholeNumbersAndNoNumberIsZero) {
    using screens::totalscoreetc_50;
    EXPECT_EQ(totalscoreetc_50::pointsPerKill(999, 1000), "0");
    EXPECT_EQ(totalscoreetc_50::pointsPerKill(-999, 2), "-499");
    EXPECT_EQ(totalscoreetc_50::pointsPerKill(0, 0), "0");
    EXPECT_EQ(totalscoreetc_50::killsPerHundredShots(3, 1), "33%");
    EXPECT_EQ(totalscoreetc_50::killsPerHundredShots(0, 0), "0%");
    EXPECT_EQ(totalscoreetc_50::wholeNumber(-0.4), "0");
    EXPECT_EQ(totalscoreetc_50::wholeNumber(3e10), "30000000000") << "a total past 32 bits stays whole";
}

// Runs `fn` as a step inside the next tick, as game code runs.
void inTick(Game& g, std::function<void()> fn) { g.inTick(std::move(fn)); }

// A holder coming on with the menu: its boards hold their texts from its first
// frame, while it is still drawn live, and keep them once it is one bitmap.
TEST(ScoreBoards, AreFilledBeforeTheirHolderIsCachedAndKeepTheirTexts) {
    MenuGame g({{"level02Score", 12345}, {"level04Score", 678}, {"totalScore", 900}, {"dead", 9}, {"bulletsShot", 30}});
    const struct {
        const char* layer;
        const char* holderClass;
        const char* board;
        const char* field;
        const char* text;
    } holders[] = {
        {"pan04", "panel04bitmapsandwich_61", "stats02", "stats", "12345"},
        {"pan05", "panel05bitmapsandwich_54", "stats02b", "stats", "678"},
        {"pan06", "panel06bitmapsandwich_49", "statsdata", "stats04", "30%"},
    };
    for (const auto& h : holders) {
        SCOPED_TRACE(h.holderClass);
        engine::Clip& layer = g.scene().at(h.layer);
        engine::Clip* holder = nullptr;
        inTick(g, [&] { holder = layer.addChild(h.holderClass, "fresh"); });
        ASSERT_NE(holder, nullptr);
        auto& field = dynamic_cast<engine::TextField&>(holder->at(h.board).at(h.field));
        EXPECT_EQ(holder->currentFrame(), 1);
        EXPECT_FALSE(holder->cacheAsBitmap());
        EXPECT_EQ(field.text(), h.text);
        EXPECT_FALSE(holder->at(h.board).isPlaying());

        // Later changes do not reach a board.
        g.root().level02Score = 99999;
        g.root().level04Score = 99999;
        g.root().bulletsShot = 1;
        g.step(2);
        EXPECT_EQ(holder->currentFrame(), 3);
        EXPECT_TRUE(holder->cacheAsBitmap());
        EXPECT_EQ(field.text(), h.text);
        g.root().level02Score = 12345;
        g.root().level04Score = 678;
        g.root().bulletsShot = 30;
        layer.removeChild(holder);
    }
}

}  // namespace
