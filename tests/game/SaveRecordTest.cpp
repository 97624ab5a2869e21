// The save record "totalProgress": first-run groups, loading, saveState and saveScores.

#include "GameHarness.h"

using game_testing::Game;

namespace {

TEST(SaveRecord, FirstRunWritesBothGroupsInMemoryOnly) {
    Game g;
    g.start();
    shell::gameRoot& r = g.root();
    EXPECT_EQ(int(r.clips), 6);
    EXPECT_EQ(int(r.controlStyle), 1);
    EXPECT_EQ(int(r.messageHub), 12);
    EXPECT_EQ(int(r.mouseSensitivity), 100);
    EXPECT_DOUBLE_EQ(r.tiltAngle, 0.7);
    const auto& live = r.mySO.data();
    EXPECT_EQ(live.size(), 39u);
    EXPECT_EQ(live.at("installedGame"), 1);
    EXPECT_EQ(live.at("zoomLevel"), 1);
    EXPECT_TRUE(g.stored().empty());
    EXPECT_FALSE(std::filesystem::exists(g.directory)) << "nothing reaches storage before the first save";

    r.saveState();
    EXPECT_EQ(g.stored().size(), 39u);
}

TEST(SaveRecord, EachGuardRestoresOnlyItsOwnGroup) {
    struct Case {
        const char* what;
        platform::RecordStore::Record stored;
        double level02Score, mouseSensitivity;
    };
    const Case cases[] = {
        {"scores kept, settings fresh", {{"zoomLevel", 1}, {"level02Score", 900}, {"mouseSensitivity", 150}}, 900, 100},
        {"settings kept, scores fresh", {{"installedGame", 1}, {"level02Score", 900}, {"mouseSensitivity", 150}}, 0, 150},
        {"both kept", {{"zoomLevel", 1}, {"installedGame", 1}, {"level02Score", 900}, {"mouseSensitivity", 150}}, 900, 150},
        {"a guard of 0 is a fresh install", {{"zoomLevel", 0}, {"installedGame", 1}, {"level02Score", 900}}, 0, 100},
    };
    for (const Case& c : cases) {
        Game g;
        g.storeRecord(c.stored);
        g.start();
        EXPECT_EQ(g.root().level02Score, c.level02Score) << c.what;
        EXPECT_EQ(int(g.root().mouseSensitivity), c.mouseSensitivity) << c.what;
    }
}

TEST(SaveRecord, LoadedValuesAreBroughtIntoTheirRange) {
    Game g;
    g.storeRecord({{"zoomLevel", 1},       {"installedGame", 1},  {"level02diffi", 5},  {"level03diffi", -1},
                   {"level04diffi", 2},    {"unlockedElves", 12}, {"smsMode", 3},       {"controlStyle", 7},
                   {"tiltAngle", NAN},     {"clips", 9.7},        {"buttSize", INFINITY}, {"totalScore", 1234.5}});
    g.start();
    shell::gameRoot& r = g.root();
    EXPECT_EQ(int(r.level02diffi), 0);
    EXPECT_EQ(int(r.level03diffi), 0);
    EXPECT_EQ(int(r.level04diffi), 2);
    EXPECT_EQ(int(r.unlockedElves), 9);
    EXPECT_EQ(int(r.smsMode), 1);
    EXPECT_EQ(int(r.controlStyle), 1);
    EXPECT_DOUBLE_EQ(r.tiltAngle, 0.7) << "not a finite number: the default";
    EXPECT_EQ(int(r.clips), 9) << "integer fields cut the fraction";
    EXPECT_DOUBLE_EQ(r.buttSize, 1);
    EXPECT_DOUBLE_EQ(r.totalScore, 1234.5);
    EXPECT_EQ(int(r.messageHub), 12) << "missing: the default";
}

// Values that would lock the aim or hide the buttons load as their defaults;
// one between the settings' choices stays.
TEST(SaveRecord, UnplayableGainsAndButtonSizesLoadAsDefaults) {
    struct Case {
        double mouse, tilt, butt;
        double wantMouse, wantTilt, wantButt;
    };
    for (const Case& c : {Case{0, -5, 0, 100, 70, 1}, Case{1e9, 70000, 40, 100, 70, 1},
                          Case{-0.5, 0.5, -1, 100, 70, 1}, Case{75, 55, 1.2, 75, 55, 1.2}}) {
        SCOPED_TRACE(testing::Message() << c.mouse << " " << c.tilt << " " << c.butt);
        Game g;
        g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"mouseSensitivity", c.mouse},
                       {"tiltSensitivity", c.tilt}, {"buttSize", c.butt}});
        g.start();
        EXPECT_DOUBLE_EQ(g.root().mouseSensitivity.value(), c.wantMouse);
        EXPECT_DOUBLE_EQ(g.root().tiltSensitivity.value(), c.wantTilt);
        EXPECT_DOUBLE_EQ(g.root().buttSize.value(), c.wantButt);
    }
}

TEST(SaveRecord, SaveStateNeverRewritesInstalledGame) {
    Game g;
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 7}, {"clips", 3}});
    g.start();
    g.root().clips = 11;
    g.root().saveState();
    const auto stored = g.stored();
    EXPECT_EQ(stored.at("installedGame"), 7);
    EXPECT_EQ(stored.at("clips"), 11);
    EXPECT_EQ(stored.at("level01Score"), 0);
    EXPECT_EQ(stored.at("level01ScoreLast"), 0);
}

TEST(SaveRecord, SaveScoresBanksIntoTheSlotOfThePlaceShown) {
    struct Case {
        int place;
        const char* best;
        const char* last;
        double bestBefore;
        int score;
        double bestAfter;
    };
    const Case cases[] = {
        {2, "level02Score", "level02ScoreLast", 9000, 8000, 9000},
        {5, "level04Score", "level04ScoreLast", 100, 8000, 8000},
        {4, "level03Score", "level03ScoreLast", 8000, 8000, 8000},  // equal leaves it
        {6, "level05Score", "level05ScoreLast", 0, 12000, 12000},
        {2, "level02Score", "level02ScoreLast", 0, -500, 0},        // penguins shot
        {2, "level02Score", "level02ScoreLast", -900, -500, -500},
    };
    for (const Case& c : cases) {
        Game g;
        g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}, {"totalScore", 1000}, {c.best, c.bestBefore}});
        g.start();
        g.runStartUp();
        g.at("cam1.cam2").gotoAndStop(c.place);
        g.root().levelScore = c.score;
        g.root().saveScores();
        const auto stored = g.stored();
        EXPECT_EQ(stored.at(c.best), c.bestAfter) << c.place << " " << c.score;
        EXPECT_EQ(g.root().get(c.best), c.bestAfter);
        EXPECT_EQ(stored.at(c.last), c.score) << c.place;
        EXPECT_EQ(stored.at("totalScore"), 1000 + c.score);
        EXPECT_EQ(g.root().totalScore, 1000.0 + c.score);
    }
}

TEST(SaveRecord, SaveScoresOnTheMenuBooksOnlyTheTotal) {
    Game g;
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}, {"totalScore", 50}});
    g.start();
    g.runStartUp();
    ASSERT_EQ(g.root().placeShown(), 1);
    g.root().saveScores();
    const auto stored = g.stored();
    EXPECT_EQ(stored.at("totalScore"), 50);
    for (const char* key : {"level02ScoreLast", "level03ScoreLast", "level04ScoreLast", "level05ScoreLast"}) EXPECT_EQ(stored.at(key), 0);
}

}  // namespace
