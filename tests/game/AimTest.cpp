// Aiming by drag and tilt, the camera loop, the pick and the fire and zoom buttons.

#include "GameHarness.h"
#include "shell/WorldObject.h"

using game_testing::Game;

namespace {

// A world object of our own: a disc (or a ring) as its taco, counting shots.
class testTarget final : public shell::WorldObject {
public:
    explicit testTarget(engine::ClipInit init) : WorldObject(std::move(init)) {}
    void whatHit() override { ++hits; }
    int hits = 0;
};

// Both classes carry a child named "taco". The ring's radii are 40 and 30, and evenodd leaves its
// middle empty: a point 35 from the centre is on the shape, the centre itself is not.
const char* kTargets = R"({"root": "testTarget", "classes": {
  "testTarget": {"children": [{"name": "taco", "class": "testDisc"}]},
  "testRing":   {"children": [{"name": "taco", "class": "testRingTaco"}]},
  "testDisc":   {"art": [{"shapes": [{"circle": [0, 0, 40], "fill": "#ff0000"}]}]},
  "testRingTaco": {"art": [{"shapes": [{"path": "M-40 0 A40 40 0 1 0 40 0 A40 40 0 1 0 -40 0 Z M-30 0 A30 30 0 1 0 30 0 A30 30 0 1 0 -30 0 Z",
                                        "fill": "#00ff00", "fillRule": "evenodd"}]}]}
}})";

// The shipped scene with the test classes added. Both scene names are registered to the same C++
// type, so addTarget can create either one as a testTarget.
struct AimGame : Game {
    AimGame()
        : Game({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kTargets), [](engine::ClassRegistry& r) {
              r.add<testTarget>("testTarget");
              r.add<testTarget>("testRing");
          }) {}

    // A target placed in the shown place at a stage point, appended to mcWorld.
    testTarget& addTarget(const char* cls, engine::Point stage, double yScaler = 1) {
        engine::Clip& cam3 = at("cam1.cam2.cam3");
        auto* t = cam3.addChild<testTarget>(cls);
        // cam3 sits inside the moving, scaling cameras, so a stage point has to be converted
        // before it can serve as a child position.
        const engine::Point local = cam3.stageToLocal(stage);
        t->setPosition(local.x, local.y);
        t->yScaler = yScaler;
        // Being a child of cam3 is not enough: mcWorld is the list the pick walks.
        root().mcWorld.push_back(t->handle());
        return *t;
    }
    // Sets the target and the crosshair together. With the target alone, the crosshair would ease
    // towards it over many frames and the expected numbers would not hold after one step.
    void aimAt(double x, double y) {
        root().SETmyDotX = x;
        root().SETmyDotY = y;
        at("myDot").setPosition(x, y);
    }
};

// The finger moves 10 right and 5 up. The gain is 3 zoomed out and 1 zoomed in, times sensitivity
// / 100: zoomed in at 150 gives 10 × 1 × 1.5 = 15. The y change is half of that, upwards.
TEST(Drag, GainFollowsZoomAndSensitivity) {
    const struct {
        int zoomIn, sensitivity;
        double moved;
    } cases[] = {{0, 100, 30}, {1, 100, 10}, {0, 50, 15}, {1, 150, 15}};
    for (const auto& c : cases) {
        Game g;
        g.launchToMenu();
        g.root().zoomIn = c.zoomIn;
        g.root().mouseSensitivity = c.sensitivity;
        g.host.touchBegin(1, 300, 300);
        // The drag has to be running before the start values are read, so that the difference
        // holds the move alone.
        g.step();
        ASSERT_EQ(int(g.root().weDragging), 1);
        const double x0 = g.root().SETmyDotX, y0 = g.root().SETmyDotY;
        g.host.touchMove(1, 310, 295);
        g.step();
        EXPECT_NEAR(g.root().SETmyDotX - x0, c.moved, 1e-9) << c.zoomIn << " " << c.sensitivity;
        EXPECT_NEAR(g.root().SETmyDotY - y0, -c.moved / 2, 1e-9);
    }
}

TEST(Drag, TheTargetStaysInsideTheScreen) {
    Game g;
    g.launchToMenu();
    g.host.touchBegin(1, 300, 300);
    // 700 across and 460 down at a gain of 3 would be 2100 and 1380, far past the edges, so the
    // limits decide the result.
    g.host.touchMove(1, 1000, 760);
    g.step(2);
    EXPECT_DOUBLE_EQ(g.root().SETmyDotX, g.root().farRight);
    EXPECT_DOUBLE_EQ(g.root().SETmyDotY, 768);
    g.host.touchMove(1, 10, 10);
    g.host.touchMove(1, 5, 5);
    g.step(2);
    EXPECT_DOUBLE_EQ(g.root().SETmyDotX, g.root().farLeft);
    EXPECT_DOUBLE_EQ(g.root().SETmyDotY, 0);
    g.step(200);
    EXPECT_NEAR(g.at("myDot").x(), g.root().farLeft, 0.01) << "the crosshair settles on the edge";
}

TEST(Drag, ASecondFingerTakesOverWithoutAJumpAndTheFirstIdSticks) {
    Game g;
    g.launchToMenu();
    shell::gameRoot& r = g.root();
    g.host.touchBegin(1, 300, 300);
    g.step();
    const double x0 = r.SETmyDotX;
    // At a gain of 3, treating the 300 between the two fingers as a move would throw the target
    // 900 sideways.
    g.host.touchBegin(2, 600, 500);  // far from the first finger
    g.step();
    EXPECT_DOUBLE_EQ(r.SETmyDotX, x0) << "taking over moves nothing";
    g.host.touchMove(2, 610, 500);
    g.step();
    EXPECT_NEAR(r.SETmyDotX - x0, 30, 1e-9);
    g.host.touchMove(1, 400, 300);  // the first finger no longer drives the proxy
    g.step();
    EXPECT_NEAR(r.SETmyDotX - x0, 30, 1e-9);

    g.host.touchEnd(2, 610, 500);  // not the tracked id: the drag goes on
    g.step();
    EXPECT_EQ(int(r.weDragging), 1);
    // Finger 1 is still the tracked id although finger 2 was driving, so its release is what ends
    // the drag.
    g.host.touchEnd(1, 400, 300);
    g.step();
    EXPECT_EQ(int(r.weDragging), 0);
    EXPECT_EQ(int(r.touchMoveID), 1) << "touchMoveID keeps the first drag's id";

    g.host.touchBegin(3, 300, 300);  // a later drag by another finger is never ended by it
    g.step();
    g.host.touchEnd(3, 300, 300);
    g.step();
    EXPECT_EQ(int(r.weDragging), 1);
}

// The step is -ax × 70 / divisor in x and (ay - 0.7) × 70 / divisor in y. In the third row that
// gives -0.1 × 70 / 2 = -3.5 and 0.2 × 70 / 2 = 7.
TEST(Tilt, DivisorsAndLevelAngle) {
    const struct {
        int zoomIn, trigger;
        double ax, ay, dx, dy;
    } cases[] = {
        {0, 0, 0.0, 0.7, 0, 0},        // the level angle leaves y alone
        {0, 0, 0.1, 0.7, -7, 0},       // 0.1 × 70 / 1
        {0, 1, 0.1, 0.9, -3.5, 7},     // firing zoomed out: / 2
        {1, 0, 0.1, 0.7, -1.75, 0},    // zoomed in: / 4
        {1, 1, 0.1, 0.7, -7.0 / 6, 0}, // zoomed in and firing: / 6
    };
    for (const auto& c : cases) {
        Game g;
        g.launchToMenu();
        shell::gameRoot& r = g.root();
        r.setControl02();
        r.zoomIn = c.zoomIn;
        r.triggerDown = c.trigger;
        engine::Clip& draggo = g.at("draggo");
        draggo.setPosition(500, 400);
        g.host.accelerate(c.ax, c.ay, 0);
        g.step();
        EXPECT_NEAR(draggo.x() - 500, c.dx, 1e-9) << c.zoomIn << c.trigger;
        EXPECT_NEAR(draggo.y() - 400, c.dy, 1e-9) << c.zoomIn << c.trigger;
        // Tilt moves draggo, and the aim target must follow it within the same step.
        EXPECT_DOUBLE_EQ(r.SETmyDotX, draggo.x());
    }
}

TEST(Tilt, SwitchingEndsAHeldDragAndKeepsTiltButtonsHiddenOnTheMenu) {
    Game g;
    g.launchToMenu();
    shell::gameRoot& r = g.root();
    g.host.touchBegin(1, 300, 300);
    g.step();
    // The finger is still down here, so the switch itself has to undo the drag: the flag, the
    // tracked id, draggo's drag and the touch-end listener.
    r.setControl02();
    EXPECT_EQ(int(r.weDragging), 0);
    EXPECT_EQ(int(r.touchMoveID), 666);
    EXPECT_FALSE(g.at("draggo").isDragged());
    EXPECT_FALSE(g.at("megaDrag").hasListener(engine::EventType::TouchEnd, "noDrag"));
    EXPECT_FALSE(g.at("buttTrigger").visible());
    EXPECT_FALSE(g.at("megaDrag").touchable());
    EXPECT_EQ(int(r.controlStyle), 2);
    g.at("cam1.cam2").gotoAndStop(2);
    EXPECT_TRUE(g.at("buttTrigger").visible()) << "they appear when a level is entered";
}

TEST(Camera, ParallaxShiftsByDepthAndSkipsObjectsWithoutOne) {
    AimGame g;
    g.launchToMenu();
    shell::gameRoot& r = g.root();
    testTarget& layer = g.addTarget("testTarget", {100, 100}, 1);
    testTarget& broken = g.addTarget("testTarget", {100, 100}, 0);
    // A position the shift would not produce, so that finding it unchanged proves the object was
    // skipped.
    broken.setPosition(7, 8);
    g.aimAt(r.halfWidth, 384);
    g.step();
    EXPECT_NEAR(layer.x(), 0, 1e-9);
    g.aimAt(r.halfWidth + 250, 384);
    const double focal = r.focalLength;  // eased after the shift in the same frame
    g.step();
    // At a yScaler of 1, an aim 250 right of the centre moves the layer 250 × 0.4 = 100 the other
    // way.
    EXPECT_NEAR(layer.x(), -100, 1e-9);
    EXPECT_NEAR(layer.y(), -(384 / focal) / 8, 1e-9);
    EXPECT_DOUBLE_EQ(broken.x(), 7) << "a yScaler of 0 leaves the object where it is";
    EXPECT_DOUBLE_EQ(broken.y(), 8);
}

// Each frame adds a fraction of the remaining distance to the scale. From 1 towards 5, a frame at
// 3/20 gives 1 + 4 × 0.15 = 1.6, and the next at 1/20 gives 1.6 + 3.4 × 0.05 = 1.77.
TEST(Camera, ZoomEasesInAtATwentiethAndOutAtThreeTwentieths) {
    Game g;
    g.launchToMenu();
    shell::gameRoot& r = g.root();
    engine::Clip& cam1 = g.at("cam1");
    const double settled = cam1.scaleX();
    EXPECT_NEAR(settled, r.zoomedOutAmount, 1e-3);
    r.zoomMeIn();
    g.step();
    const double s1 = cam1.scaleX();
    EXPECT_NEAR(s1, settled + (5 - settled) * 3 / 20, 1e-9) << "the first frame still eases at the old speed";
    g.step();
    EXPECT_NEAR(cam1.scaleX(), s1 + (5 - s1) / 20, 1e-9);
    r.zoomMeOut();
    // The speed changes a frame late in this direction too, so the scale is sampled once the
    // frames at the old speed are over.
    g.step(2);
    const double s3 = cam1.scaleX();
    g.step();
    EXPECT_NEAR(cam1.scaleX(), s3 + (r.zoomedOutAmount - s3) * 3 / 20, 1e-9);
}

TEST(Camera, DisplaysAndRightButtonsFadeOverTwentyFrames) {
    Game g;
    g.launchToMenu();
    shell::gameRoot& r = g.root();
    engine::Clip& dot = g.at("myDot");
    ASSERT_DOUBLE_EQ(dot.alpha(), 1);
    r.settingsShow = 1;
    // One frame short of the end something must still show; the twentieth must land on 0, as
    // EXPECT_DOUBLE_EQ leaves practically no room for a rounding remainder.
    g.step(19);
    EXPECT_GT(dot.alpha(), 0);
    g.step();
    EXPECT_DOUBLE_EQ(dot.alpha(), 0);
    EXPECT_DOUBLE_EQ(g.at("life").alpha(), 0);
    g.step(5);
    EXPECT_DOUBLE_EQ(dot.alpha(), 0) << "stays at 0";
    r.settingsShow = 0;
    g.step(20);
    EXPECT_DOUBLE_EQ(dot.alpha(), 1);

    engine::Clip& right = g.at("rightbuttons");
    ASSERT_DOUBLE_EQ(right.alpha(), 1);
    // Tilt control fades these buttons out. They stay visible until the frame in which alpha
    // reaches 0, then are hidden altogether.
    r.setControl02();
    g.step(19);
    EXPECT_TRUE(right.visible());
    g.step();
    EXPECT_DOUBLE_EQ(right.alpha(), 0);
    EXPECT_FALSE(right.visible());
    r.setControl01();
    // Visibility returns with the first frame of the fade-in, which counts towards the twenty: 1 +
    // 19.
    g.step();
    EXPECT_TRUE(right.visible());
    g.step(19);
    EXPECT_DOUBLE_EQ(right.alpha(), 1);
}

TEST(Pick, NearestShootableShapeUnderTheAimWins) {
    AimGame g;
    g.launchToMenu();
    shell::gameRoot& r = g.root();
    r.removeFrameHandler("moveWorld");  // keep the targets where they are placed
    r.removeFrameHandler("followBall");
    r.mcWorld.clear();  // the menu's scenery layers would be walked first
    testTarget& ring = g.addTarget("testRing", {300, 300}, 2);  // nearest, but its hole is under the aim
    testTarget& unshootable = g.addTarget("testTarget", {300, 300}, 1.5);
    unshootable.shootable = 0;
    testTarget& disc = g.addTarget("testTarget", {300, 300}, 1);
    testTarget& behind = g.addTarget("testTarget", {300, 300}, 0.5);
    r.correctP = engine::Point{300, 300};
    g.step();
    EXPECT_EQ(r.currentTarget.get(), &disc);
    EXPECT_DOUBLE_EQ(g.at("myDot.pinPoint").scaleX(), 2) << "1 + its yScaler";
    EXPECT_DOUBLE_EQ(g.at("myDot.finger").scaleX(), 0.5 + 1 / 1.5);

    // 35 lies between the radii 30 and 40. The discs reach 40 and are under this point too, so the
    // ring wins by being nearer. Going through localToStage keeps the point right at the current
    // camera scale.
    r.correctP = ring.taco()->localToStage({35, 0});  // on the ring itself
    g.step();
    EXPECT_EQ(r.currentTarget.get(), &ring);

    // While shootable targets exist, an aim that misses them all clears the current target and
    // puts the dot back to its plain size.
    r.correctP = engine::Point{900, 100};  // over nothing shootable
    g.step();
    EXPECT_EQ(r.currentTarget.get(), nullptr);
    EXPECT_DOUBLE_EQ(g.at("myDot.pinPoint").scaleX(), 1);

    // The miss above left no target, so the disc is picked again first; otherwise there would be
    // nothing to keep.
    r.correctP = engine::Point{300, 300};
    g.step();
    for (testTarget* t : {&ring, &disc, &behind}) t->shootable = 0;
    r.correctP = engine::Point{900, 100};
    g.step();
    EXPECT_EQ(r.currentTarget.get(), &disc) << "with nothing shootable the last target stays";
}

TEST(Buttons, FireIsHeldWhileTheFingerIsOnTheButton) {
    Game g;
    g.launchToMenu();
    shell::gameRoot& r = g.root();
    g.at("cam1.cam2").gotoAndStop(2);
    g.step(25);  // the right-hand buttons are shown
    // The touch point is taken from the button's own bounds, so the test does not depend on the
    // layout.
    const engine::Rect box = g.at("rightbuttons.buttTrigger").bounds();
    const double x = (box.x0 + box.x1) / 2, y = (box.y0 + box.y1) / 2;
    g.host.touchBegin(5, x, y);
    g.step();
    EXPECT_EQ(int(r.triggerDown), 1);
    EXPECT_TRUE(g.at("shootingTime").isPlaying() || g.at("shootingTime").currentFrame() > 1);
    EXPECT_DOUBLE_EQ(g.at("myDot.pinPoint").alpha(), 0.3);
    // No touch end is sent: leaving the button is enough to release the trigger and bring the dot
    // back from 0.3 to 0.5.
    g.host.touchMove(5, 300, 300);  // slides off onto the screen
    g.step();
    EXPECT_EQ(int(r.triggerDown), 0);
    EXPECT_DOUBLE_EQ(g.at("myDot.pinPoint").alpha(), 0.5);
}

TEST(Buttons, FireDoesNothingWhilePausedOrDeadAndFiresNothingOnTheMenu) {
    Game g;
    g.launchToMenu();
    shell::gameRoot& r = g.root();
    // The handlers are called directly with a hand-made event, so no button has to be showing on
    // the menu.
    const engine::TouchEvent touch{engine::EventType::TouchBegin, 0, {}, {}, {}};
    r.gamePaused = 1;
    r.shooter(touch);
    EXPECT_EQ(int(r.triggerDown), 0);
    r.gamePaused = 0;
    r.playerDead = 1;
    r.shooter(touch);
    EXPECT_EQ(int(r.triggerDown), 0);
    // The player is still dead at this point: the press is refused in that state, but the release
    // is not.
    r.shooterEnd(touch);
    EXPECT_DOUBLE_EQ(g.at("myDot.pinPoint").alpha(), 0.5) << "releasing still resets the aim dot";
    r.playerDead = 0;
    r.shooter(touch);
    EXPECT_EQ(int(r.triggerDown), 1);
    // The press itself is accepted on the menu and sets triggerDown; it is shootingTime that must
    // not leave its first frame.
    g.step(10);
    EXPECT_EQ(g.at("shootingTime").currentFrame(), 1) << "nothing fires on the menu";
}

TEST(Buttons, TheZoomButtonTogglesInDragAndHoldsInTilt) {
    Game g;
    g.launchToMenu();
    shell::gameRoot& r = g.root();
    g.at("cam1.cam2").gotoAndStop(2);
    g.step(25);
    const engine::Rect box = g.at("rightbuttons.buttZoom").bounds();
    const double x = (box.x0 + box.x1) / 2, y = (box.y0 + box.y1) / 2;
    // Press and release fall within one tick. The first tap zooms in and its release does not undo
    // that; the second tap zooms out, which leaves the tilt half to start from 0.
    for (int expected : {1, 0}) {
        g.host.touchBegin(5, x, y);
        g.host.touchEnd(5, x, y);
        g.step();
        EXPECT_EQ(int(r.zoomIn), expected);
    }
    r.setControl02();
    // The level frame is entered after the switch, since the tilt buttons appear on entry. This
    // buttZoom is a separate clip from the one inside rightbuttons.
    g.at("cam1.cam2").gotoAndStop(4);
    const engine::Rect tilt = g.at("buttZoom").bounds();
    const double tx = (tilt.x0 + tilt.x1) / 2, ty = (tilt.y0 + tilt.y1) / 2;
    g.host.touchBegin(6, tx, ty);
    g.step();
    EXPECT_EQ(int(r.zoomIn), 1);
    // With tilt the release ends the zoom, where with drag it left the zoom on.
    g.host.touchEnd(6, tx, ty);
    g.step();
    EXPECT_EQ(int(r.zoomIn), 0);
}

}  // namespace
