// The control demonstration on the setting page: the screen's hit window, the
// demonstration shot and its marks, the crosshair's zoom and its exact return,
// the device standing still in drag style and tilting in tilt style, and the
// cross-fade of the thumbs when the style changes.

#include "SettingsFixture.h"
#include "screens/flashFingerUI_345.h"
#include "screens/touchtiltmeganest_333.h"
#include "shell/gameRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using screens::genericDeviceinnards_337;
using screens::touchtiltmeganest_333;
using settings_testing::below;
using settings_testing::SettingsGame;

// Every test starts from the open setting page. Style 1 is drag and 2 is tilt. The accessors look
// their clips up afresh on each call, and a clip of another class makes the reference cast throw,
// which fails the test.
struct DemoGame : SettingsGame {
    explicit DemoGame(int style = 1) {
        launch({{"controlStyle", style}});
        quietMenu();
        openOptions();
    }
    touchtiltmeganest_333& device() { return dynamic_cast<touchtiltmeganest_333&>(at("settingsnest.setting.ipad")); }
    genericDeviceinnards_337& screen() { return dynamic_cast<genericDeviceinnards_337&>(device().at("innards")); }
    engine::Clip& finger() { return screen().at("finger"); }
    engine::Clip& ghoul() { return screen().at("ghoul"); }
    // The hit window has no field of its own here: it is read from the horizontal scale of the
    // crosshair's pinPoint.
    double window() { return finger().at("pinPoint").scaleX(); }
    // Only the test moves the crosshair and shoots.
    void stillThumbs() {
        for (const char* t : {"thumb2", "thumbTilt", "thumbTouch"}) device().at(t).stop();
    }
    double alpha(const char* path) { return below(device(), path).alpha(); }
};

// The loop runs from 2 to 150, so the stretch from 141 carries on across the wrap into frame 2.
// That gives two openings a loop: four frames at 75 to 78 and eleven from 141 through 2. Frames 3
// and 79 are the first closed ones.
double expectedWindow(int frame) {
    const bool hits = frame <= 2 || (frame >= 75 && frame <= 78) || frame >= 141;
    return hits ? genericDeviceinnards_337::kHitWindow : genericDeviceinnards_337::kMissWindow;
}

TEST(ControlDemo, TheHitWindowOpensTwiceALoop) {
    DemoGame g;
    g.stillThumbs();
    engine::Clip& screen = g.screen();
    screen.gotoAndPlay(1);
    // One loop is 149 frames. Starting on 1, the wrap to 2 comes at ticks 150 and 299, so 308
    // ticks cross it twice and end on frame 11.
    for (int tick = 0; tick < 2 * 149 + 10; ++tick) {
        ASSERT_DOUBLE_EQ(g.window(), expectedWindow(screen.currentFrame())) << "frame " << screen.currentFrame();
        ASSERT_DOUBLE_EQ(g.finger().at("pinPoint").scaleY(), g.window());
        g.step();
    }
    EXPECT_GE(screen.currentFrame(), 2) << "loops 2 to 150";
}

TEST(ControlDemo, AShotLeavesAMarkWhereTheCrosshairIsAndAHitMakesTheZombieFlinch) {
    struct Case {
        const char* what;
        int screenFrame;
        int ghoulFrame;
        const char* mark;
        double scale;
        const char* ghoulAfter;  // the zombie's label after the shot; nullptr: where it was
    };
    const Case cases[] = {
        {"miss", 40, 30, "missedShot01", 0.7, nullptr},
        {"hit", 76, 30, "hitShot01", 1.5, "snowhit02"},
        {"hit at the last frame before the flinch can restart", 145, 114, "hitShot01", 1.5, "snowhit02"},
        {"hit while flinching", 145, 120, "hitShot01", 1.5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DemoGame g;
        g.stillThumbs();
        // Stop first on the frame where the target's stretch begins, then go on to the target: 40
        // goes by way of 3, 76 by way of 75, 145 by way of 141. A new case must lie in 3 to 74, 75
        // to 78 or from 141 on, since 79 to 140 would also be sent through 141.
        g.screen().gotoAndStop(c.screenFrame < 75 ? 3 : c.screenFrame < 79 ? 75 : 141);
        g.screen().gotoAndStop(c.screenFrame);
        g.ghoul().gotoAndStop(c.ghoulFrame);
        // Counted before the shot, so the checks hold whatever marks the screen already carries.
        const int marks = game_testing::childrenOfClass(g.screen(), c.mark);
        g.screen().whatHit();
        ASSERT_EQ(game_testing::childrenOfClass(g.screen(), c.mark), marks + 1);
        const engine::Clip* mark = game_testing::lastOfClass(g.screen(), c.mark);
        EXPECT_DOUBLE_EQ(mark->x(), g.finger().x());
        EXPECT_DOUBLE_EQ(mark->y(), g.finger().y());
        EXPECT_DOUBLE_EQ(mark->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(mark->rotation(), g.screen().dice);
        // A null label means the shot must leave the zombie on the frame it was put on, as for a
        // miss or a flinch already under way.
        EXPECT_EQ(g.ghoul().currentFrame(), c.ghoulAfter ? g.ghoul().frameOf(c.ghoulAfter) : c.ghoulFrame);
        g.step(20);
        EXPECT_EQ(game_testing::childrenOfClass(g.screen(), c.mark), marks) << "a mark removes itself";
    }
}

// A press zooms the screen in by 1.29425 on its vertical scale, a second press
// zooms it out by the same steps, back to exactly the scale it had.
TEST(ControlDemo, TheCrosshairZoomReturnsExactlyToRest) {
    DemoGame g;
    g.stillThumbs();
    engine::Clip& screen = g.screen();
    const double rest = screen.scaleY();
    screen.setScaleX(rest + 0.3);  // the vertical scale is the base
    // Each cycle is compared with the scale taken before the first, so an error that adds up from
    // press to press shows.
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        g.device().zoom();
        // The limit of 30 ticks turns a zoom that never stops into a failed frame check instead of
        // an endless loop.
        for (int i = 0; i < 30 && g.finger().isPlaying(); ++i) g.step();
        EXPECT_EQ(g.finger().currentFrame(), screens::flashFingerUI_345::kZoomedIn);
        EXPECT_NEAR(screen.scaleY(), rest + screens::flashFingerUI_345::kZoomTotal, 1e-9);
        EXPECT_DOUBLE_EQ(screen.scaleX(), screen.scaleY());
        EXPECT_FALSE(g.finger().at("circle").isPlaying());
        g.device().zoom();
        for (int i = 0; i < 30 && g.finger().isPlaying(); ++i) g.step();
        EXPECT_EQ(g.finger().currentFrame(), 1) << "at rest";
        EXPECT_NEAR(screen.scaleY(), rest, 1e-9);
        EXPECT_NEAR(screen.scaleX(), rest, 1e-9);
        EXPECT_EQ(g.finger().at("circle").currentFrame(), 1);
        EXPECT_EQ(below(g.device(), "ipad.smallButt").currentFrame(), 1);
    }
}

TEST(ControlDemo, InDragStyleTheDeviceStandsStillAndInTiltStyleItTiltsInStepWithTheScreen) {
    {
        SCOPED_TRACE("drag");
        DemoGame g(1);
        EXPECT_EQ(g.device().currentFrame(), touchtiltmeganest_333::kTiltStart);
        EXPECT_FALSE(g.device().isPlaying());
        EXPECT_DOUBLE_EQ(g.alpha("thumbTouch"), 1);
        EXPECT_DOUBLE_EQ(g.alpha("thumbTilt"), 0);
        // Longer than one 149-frame loop of the screen, so a tilt started by the loop would show.
        g.step(200);
        EXPECT_EQ(g.device().currentFrame(), touchtiltmeganest_333::kTiltStart);
    }
    {
        SCOPED_TRACE("tilt");
        DemoGame g(2);
        for (int i = 0; i < 300; ++i) {
            g.step();
            const int s = g.screen().currentFrame(), d = g.device().currentFrame();
            // Only these two frames are compared; between them the device and the screen may stand
            // on different frames.
            if (s == touchtiltmeganest_333::kTiltStart || s == touchtiltmeganest_333::kTiltHalf) {
                EXPECT_EQ(d, s) << "tick " << i;
            }
            EXPECT_TRUE(g.device().isPlaying());
        }
    }
    {
        SCOPED_TRACE("tilt, then drag half-way");
        DemoGame g(2);
        // Frame 40 catches the device in mid-tilt. The change to drag must not freeze it there: it
        // plays on to kTiltHalf, where the thumb is level.
        for (int i = 0; i < 300 && g.device().currentFrame() != 40; ++i) g.step();
        g.root().setControl01();
        for (int i = 0; i < 60 && g.device().isPlaying(); ++i) g.step();
        EXPECT_EQ(g.device().currentFrame(), touchtiltmeganest_333::kTiltHalf);
        EXPECT_DOUBLE_EQ(g.device().at("thumb2").rotation(), 0) << "level";
    }
}

TEST(ControlDemo, AStyleChangeCrossFadesTheThumbsAndTheButtons) {
    DemoGame g(1);
    g.root().setControl02();
    // Each holds the first tick on which its thumb finished fading; 0 means not yet, and the
    // guards below keep later ticks from overwriting it.
    int drag = 0, tilt = 0;
    for (int i = 1; i <= 30; ++i) {
        g.step();
        if (!drag && g.alpha("thumbTouch") < 1e-6) drag = i;
        if (!tilt && g.alpha("thumbTilt") > 1 - 1e-6) tilt = i;
    }
    EXPECT_EQ(drag, 20);
    EXPECT_EQ(tilt, 10);
    EXPECT_NEAR(g.alpha("ipad.bigButt"), 0.5, 1e-9);
    EXPECT_NEAR(g.alpha("ipad.smallButt"), 0.5, 1e-9);

    g.root().setControl01();
    // Without this reset the guards would keep the ticks of the first fade.
    drag = tilt = 0;
    for (int i = 1; i <= 30; ++i) {
        g.step();
        if (!drag && g.alpha("thumbTouch") > 1 - 1e-6) drag = i;
        if (!tilt && g.alpha("thumbTilt") < 1e-6) tilt = i;
    }
    // The way back is not the mirror image: the drag thumb needs 10 ticks to appear after 20 to
    // vanish, and the tilt thumb vanishes in 2 after 10 to appear.
    EXPECT_EQ(drag, 10);
    EXPECT_EQ(tilt, 2);
    EXPECT_NEAR(g.alpha("ipad.bigButt"), 1, 1e-9);
    EXPECT_NEAR(g.alpha("ipad.smallButt"), 1, 1e-9);
}

TEST(ControlDemo, ThePracticeZombieWearsARollOfTheUnlockedLooks) {
    for (int elves : {0, 9}) {
        SCOPED_TRACE(elves);
        DemoGame g;
        g.root().unlockedElves = elves;
        bool elf = false;
        // With 9 unlocked, heads run to 15 and five of them, 11 to 15, are elves. If all are
        // equally likely, 40 rolls miss them about once in ten million runs.
        for (int run = 0; run < 40; ++run) {
            g.device().randomGhoul();
            const touchtiltmeganest_333& d = g.device();
            ASSERT_GE(int(d.randomHead), 1);
            ASSERT_LE(int(d.randomHead), 6 + elves);
            const bool isElf = d.randomHead >= 11;
            elf = elf || isElf;
            // Head, chest and legs must agree. With 9 unlocked an elf has legs 3 and a chest from
            // 6 to 10; any other zombie has legs 2 and a chest from 2 to 5.
            EXPECT_EQ(int(d.randomLegs), isElf ? 3 : 2);
            if (isElf) {
                EXPECT_GE(int(d.randomChest), 6);
                EXPECT_LE(int(d.randomChest), elves + 1);
            } else {
                EXPECT_GE(int(d.randomChest), 2);
                EXPECT_LE(int(d.randomChest), 5);
            }
        }
        // With none unlocked the highest head is 6, below the first elf at 11, so no roll may give
        // one; with 9, at least one must.
        EXPECT_EQ(elf, elves == 9);
    }
}

}  // namespace
