// The place camera: what each place sets up when the camera arrives on it.

#include "GameHarness.h"

using game_testing::Game;

namespace {

// One row of the table: place, tagTeam and controlStyle are the inputs, and the remaining fields
// are what must hold once the camera has arrived.
struct Expect {
    int place;
    int tagTeam;
    int controlStyle;
    int santaNinja, sexyNinja;
    double dotX, dotY;
    bool tiltButtons;  // gameRoot's buttTrigger and buttZoom shown and touchable
};

TEST(PlaceCamera, EachPlaceSetsUpItsDisplaysAndAim) {
    // Place 6 appears twice: with controlStyle 2 the tilt buttons show, with controlStyle 1 they
    // don't, while both rows expect the same ninja values, 10 and 0.
    const Expect cases[] = {
        {1, 0, 1, 0, 10, 555, 217, false},  // the menu leaves sexyNinja as it was (10 from the level before)
        {2, 0, 1, 0, 10, 512, 384, false},
        {4, 1, 1, 0, 0, 512, 384, false},
        {5, 0, 2, 0, 10, 512, 384, true},
        {6, 0, 2, 10, 0, 512, 384, true},
        {6, 1, 1, 10, 0, 512, 384, false},
    };
    for (const Expect& e : cases) {
        // A new game for each row keeps values set by one place from leaking into the next row.
        Game g;
        g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}, {"tagTeam", double(e.tagTeam)},
                       {"controlStyle", double(e.controlStyle)}});
        g.start();
        g.runStartUp();
        shell::gameRoot& r = g.root();
        engine::Clip& cam2 = g.at("cam1.cam2");
        // Start-up already rests on the menu, so the camera must leave for place 2 first to make
        // going to 1 a real arrival. That visit also gives sexyNinja the 10 expected in the first
        // row.
        if (e.place == 1) {
            cam2.gotoAndStop(2);  // come back from a level
            r.levelScore = 420;
        }
        // Set to a nonzero value so that the check for 0 below proves the arrival cleared it.
        r.dragOverride = 1;
        // No tick is stepped between this call and the checks, so the place's set-up has to finish
        // inside it.
        cam2.gotoAndStop(e.place);
        const std::string what = "place " + std::to_string(e.place) + " tagTeam " + std::to_string(e.tagTeam) +
                                 " style " + std::to_string(e.controlStyle);
        EXPECT_EQ(cam2.currentFrame(), e.place) << what;
        EXPECT_FALSE(cam2.isPlaying()) << what;
        EXPECT_EQ(int(r.santaNinja), e.santaNinja) << what;
        EXPECT_EQ(int(r.sexyNinja), e.sexyNinja) << what;
        EXPECT_DOUBLE_EQ(r.SETmyDotX, e.dotX) << what;
        EXPECT_DOUBLE_EQ(r.SETmyDotY, e.dotY) << what;
        EXPECT_EQ(int(r.dragOverride), 0) << what;
        EXPECT_EQ(g.at("buttTrigger").visible(), e.tiltButtons) << what;
        EXPECT_EQ(g.at("buttZoom").touchable(), e.tiltButtons) << what;
        const bool menu = e.place == 1;
        EXPECT_EQ(g.at("leaderbutt").visible(), menu) << what;
        for (const char* name : {"ammoFrame", "shootingTime", "life", "myDot.circle", "myDot.pinPoint",
                                 "rightbuttons.buttTrigger", "rightbuttons.bigButt", "rightbuttons.buttZoom", "rightbuttons.smallButt"}) {
            EXPECT_EQ(g.at(name).visible(), !menu) << what << " " << name;
        }
        EXPECT_EQ(g.at("myDot.finger").visible(), menu) << what;
        EXPECT_EQ(g.at("rightbuttons2").visible(), menu) << what;
        // The frame is checked even where the clip is hidden: in a level it must stand on 5 while
        // invisible.
        EXPECT_EQ(g.at("rightbuttons2").currentFrame(), menu ? 2 : 5) << what;
        EXPECT_EQ(g.at("diffi").visible(), menu) << what;
        EXPECT_EQ(g.at("diffi").currentFrame(), menu ? 1 : 10) << what;
        if (menu) {
            EXPECT_EQ(int(r.lastScore), 420);
            EXPECT_EQ(int(r.levelScore), 0);
            EXPECT_EQ(g.at("rightbuttons2.bigButtLevel").currentFrame(), 1);
        } else {
            EXPECT_DOUBLE_EQ(g.at("rightbuttons.bigButt.knob.knob").alpha(), 0.15) << what;
            EXPECT_DOUBLE_EQ(g.at("rightbuttons.smallButt.bg.knob").alpha(), 0.15) << what;
        }
    }
}

// Start-up is cut short here: 28 steps take the root from frame 1 to 29, and the menu must already
// be set up by then.
TEST(PlaceCamera, TheMenuIsShownFromTheCameraCreation) {
    Game g;
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
    g.start();
    g.step(28);
    ASSERT_EQ(g.root().currentFrame(), 29);
    EXPECT_EQ(g.root().placeShown(), 1);
    EXPECT_DOUBLE_EQ(g.root().SETmyDotX, 555);
    EXPECT_TRUE(g.at("myDot.finger").visible());
}

}  // namespace
