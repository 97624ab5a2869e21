// The menu's level select (doors, locks, the difficulty panel, the select
// button's fades and the start of a level), the texting zombie's look and
// greeting, and the texting zombie's timeline.

#include "GameHarness.h"
#include "engine/Runtime.h"
#include "hud/MyCircle1_311.h"
#include "screens/characternestMenu_40.h"
#include "screens/zombieformenutexter_67.h"
#include "shell/SceneClip.h"

#include <string>

using game_testing::Game;
using screens::characternestMenu_40;
using screens::zombieformenutexter_67;

namespace {

engine::Point centre(const engine::Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }

struct Bests {
    double level02, level04, level03, level05;
};

struct MenuGame : Game {
    MenuGame() {
        launchToMenu();
        root().removeFrameHandler("moveWorld");  // only the test moves the aim
        root().removeFrameHandler("followBall");
    }
    characternestMenu_40& scene() { return dynamic_cast<characternestMenu_40&>(at("cam1.cam2.cam3")); }
    engine::Clip& door(int i) {
        const auto& d = characternestMenu_40::kDoors[i];
        return scene().at(d.layer).at(d.name);
    }
    engine::Clip& picture() { return at("rightbuttons2.bigButtLevel"); }
    engine::Clip& icons() { return at("rightbuttons2.bigButtLevel.icons"); }
    engine::Clip& diffi() { return at("diffi"); }
    engine::Clip& tranny() { return at("tranny"); }
    engine::Clip& messenger() { return at("instantmessages"); }
    engine::Clip& pin() { return at("myDot.pinPoint"); }
    zombieformenutexter_67& texter() { return dynamic_cast<zombieformenutexter_67&>(at("cam1.cam2.cam3.texterSpot.texter")); }
    bool selectLive() {
        engine::Clip& holder = at("rightbuttons2");
        return holder.touchable() && holder.childrenTouchable() && holder.at("buttLevel").touchable();
    }
    bool diffiLive() { return diffi().touchable() && diffi().childrenTouchable(); }

    // The crosshair on a stage point, with its pin point scaled for the layer it picks.
    void aimAt(engine::Point p) {
        at("myDot").setPosition(p.x, p.y);
        root().correctP = p;
        dynamic_cast<hud::MyCircle1_311&>(at("myDot")).pick();
    }
    void aimAtDoor(int i) { aimAt(centre(door(i).bounds())); }
    void aimAtSky() { aimAt({555, 217}); }
    void setBests(const Bests& b) {
        root().level02Score = b.level02;
        root().level04Score = b.level04;
        root().level03Score = b.level03;
        root().level05Score = b.level05;
    }
    void setAlphas(double a) {
        picture().setAlpha(a);
        diffi().setAlpha(a);
    }
    bool megaSortOn() { return scene().hasFrameHandler(shell::SceneClip::megaSortKey); }
};

// ---------------------------------------------------------------------------
// Doors, locks and the difficulty panel

TEST(LevelSelect, EachDoorIsOpenByTheBestOfTheLevelBefore) {
    const struct {
        Bests bests;
        bool open[4];  // go02, go04, go05, go06
    } cases[] = {
        {{0, 0, 0, 0}, {true, false, false, false}},
        {{9999.9, 9999.9, 9999.9, 0}, {true, false, false, false}},
        {{10000, 0, 0, 0}, {true, true, false, false}},
        {{0, 10000, 0, 0}, {true, false, true, false}},
        {{0, 0, 10000, 0}, {true, false, false, true}},
        {{0, 0, 0, 50000}, {true, false, false, false}},
        {{10000, 10000, 10000, 10000}, {true, true, true, true}},
    };
    MenuGame g;
    for (const auto& c : cases) {
        g.setBests(c.bests);
        for (int i = 0; i < characternestMenu_40::kDoorCount; ++i) {
            const std::string what = std::string(characternestMenu_40::kDoors[i].name) + " with bests " +
                                     std::to_string(c.bests.level02) + "/" + std::to_string(c.bests.level04) + "/" +
                                     std::to_string(c.bests.level03) + "/" + std::to_string(c.bests.level05);
            g.aimAtDoor(i);
            g.step();
            EXPECT_EQ(int(g.root().levelSelectOn), c.open[i] ? 1 : 2) << what;
            EXPECT_EQ(g.icons().currentFrame(), c.open[i] ? 1 : 2) << what;
            EXPECT_EQ(g.selectLive(), c.open[i]) << what;
        }
    }
    g.aimAtSky();
    g.step();
    EXPECT_EQ(int(g.root().levelSelectOn), 0);
    EXPECT_EQ(g.icons().currentFrame(), 1) << "off every door the lock keeps its picture";
    g.setBests({0, 0, 0, 0});
    g.aimAtDoor(3);
    g.step();
    g.aimAtSky();
    g.step();
    EXPECT_EQ(g.icons().currentFrame(), 2);
}

TEST(LevelSelect, TheDifficultyPanelShowsTheDoorsFrameFromABestOf7500) {
    const struct {
        int door;
        Bests bests;
        bool shown;
    } cases[] = {
        {0, {7500, 0, 0, 0}, true},          {0, {7499.9, 7500, 7500, 7500}, false},
        {1, {0, 7500, 0, 0}, true},          {1, {10000, 7499, 0, 0}, false},  // open, yet no panel
        {2, {0, 0, 7500, 0}, true},          {2, {0, 10000, 0, 0}, false},
        {3, {0, 0, 0, 7500}, true},          {3, {0, 0, 10000, 7499.9}, false},
    };
    MenuGame g;
    for (const auto& c : cases) {
        const auto& d = characternestMenu_40::kDoors[c.door];
        SCOPED_TRACE(std::string(d.name) + (c.shown ? " shown" : " hidden"));
        g.setBests(c.bests);
        g.diffi().setVisible(!c.shown);
        g.diffi().gotoAndStop(1);
        g.aimAtDoor(c.door);
        g.step();
        EXPECT_EQ(g.diffi().visible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(g.diffi().currentFrame(), d.panelFrame);
            EXPECT_FALSE(g.diffi().isPlaying());
        }
        // Off the doors the panel keeps its frame and whether it shows.
        const int frame = g.diffi().currentFrame();
        g.aimAtSky();
        g.step(3);
        EXPECT_EQ(g.diffi().visible(), c.shown);
        EXPECT_EQ(g.diffi().currentFrame(), frame);
    }
}

// The pin point grows with the depth of the layer under the aim, and a door
// counts as aimed at as soon as the grown pin point's box meets it.
TEST(LevelSelect, ADoorMeetsThePinPointScaledForTheLayerUnderTheAim) {
    MenuGame g;
    const engine::Rect box = g.door(0).bounds();
    g.aimAtDoor(0);
    const double scaled = g.pin().scaleX();
    EXPECT_GT(scaled, 1) << "the pick scales the pin point by the depth of the layer it finds";
    const engine::Rect pin = g.pin().bounds();
    const double half = (pin.x1 - pin.x0) / 2;
    ASSERT_GT(half, 1);
    const double y = centre(box).y;
    for (const auto& [offset, hit] : {std::pair{0.5, true}, std::pair{1.5, false}}) {
        g.aimAt({box.x0 - offset * half, y});
        ASSERT_DOUBLE_EQ(g.pin().scaleX(), scaled) << "still over the same layer";
        g.step();
        EXPECT_EQ(int(g.root().levelSelectOn), hit ? 1 : 0) << "left of go02 by " << offset << " half pin points";
    }
}

// Overlapping door areas: the door earlier in the table is shown and started,
// also when it is the locked one.
TEST(LevelSelect, OverlappingDoorsGoToTheEarlierDoor) {
    const struct {
        int earlier, later;
        Bests bests;
        int icon, panelFrame, place;  // place 0: nothing starts
    } cases[] = {
        {0, 1, {10000, 0, 0, 7500}, 1, 2, 2},      // go02 over an open go04
        {1, 2, {10000, 10000, 7500, 0}, 1, 3, 5},  // both open: go04, with its panel
        {1, 2, {0, 10000, 7500, 0}, 2, 3, 0},      // go04 locked over an open go05: the lock shows and nothing starts
        {2, 3, {0, 10000, 10000, 0}, 1, 4, 4},
        {0, 3, {0, 0, 10000, 7500}, 1, 0, 2},      // go02 without a panel over an open go06 with one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(characternestMenu_40::kDoors[c.earlier].name) + " over " +
                     characternestMenu_40::kDoors[c.later].name);
        MenuGame g;
        g.setBests(c.bests);
        // Lay the later door's area over the earlier one's.
        engine::Clip& later = g.door(c.later);
        engine::Clip& earlier = g.door(c.earlier);
        const engine::Point target = later.parent()->stageToLocal(centre(earlier.bounds()));
        const engine::Point from = later.parent()->stageToLocal(centre(later.bounds()));
        later.setPosition(later.x() + target.x - from.x, later.y() + target.y - from.y);
        g.aimAtDoor(c.earlier);
        ASSERT_TRUE(later.hitTestObject(g.pin()));
        ASSERT_TRUE(earlier.hitTestObject(g.pin()));
        g.step();
        EXPECT_EQ(g.icons().currentFrame(), c.icon);
        EXPECT_EQ(g.diffi().visible(), c.panelFrame != 0);
        if (c.panelFrame) {
            EXPECT_EQ(g.diffi().currentFrame(), c.panelFrame);
        }

        g.root().selectDown = 1;
        g.step();
        if (c.place) {
            EXPECT_EQ(int(g.root().goLevel), c.place);
            EXPECT_EQ(g.tranny().currentLabel(), "goTime");
        } else {
            EXPECT_EQ(g.tranny().currentFrame(), 2);
            EXPECT_TRUE(g.megaSortOn());
        }
    }
}

// ---------------------------------------------------------------------------
// Fades and touches

enum class Aim { Open, Locked, None };

TEST(LevelSelect, FadesAndTouchesFollowTheAimAndTheSettingsPanel) {
    const struct {
        int settingsShow;
        Aim aim;
        double from, to;
        bool live;
    } cases[] = {
        {0, Aim::Open, 0, 0.05, true},       {0, Aim::Open, 0.5, 0.55, true},   {0, Aim::Open, 1, 1, true},
        {0, Aim::Locked, 0.3, 0.35, false},  {0, Aim::Locked, 0.5, 0.5, false}, {0, Aim::Locked, 1, 1, false},
        {0, Aim::None, 0.5, 0.35, false},    {0, Aim::None, 0.1, -0.05, false}, {0, Aim::None, 0, 0, false},
        {1, Aim::Open, 1, 0.85, false},      {1, Aim::Open, 0.25, 0.1, false},  {1, Aim::Open, 0.2, 0.2, false},
        {1, Aim::Locked, 0.3, 0.15, false},  {1, Aim::None, 0.1, 0.1, false},
    };
    MenuGame g;
    g.setBests({0, 0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE("settings " + std::to_string(c.settingsShow) + ", aim " + std::to_string(int(c.aim)) + ", from " +
                     std::to_string(c.from));
        g.root().settingsShow = c.settingsShow;
        if (c.aim == Aim::Open) g.aimAtDoor(0);
        if (c.aim == Aim::Locked) g.aimAtDoor(3);
        if (c.aim == Aim::None) g.aimAtSky();
        g.setAlphas(c.from);
        g.diffi().setAlpha(c.from + 0.3);  // the panel moves by the button's step, from wherever it is
        g.step();
        EXPECT_NEAR(g.picture().alpha(), c.to, 1e-9);
        EXPECT_NEAR(g.diffi().alpha(), c.to + 0.3, 1e-9);
        EXPECT_EQ(g.selectLive(), c.live);
        EXPECT_EQ(g.diffiLive(), c.live);
    }
}

TEST(LevelSelect, WithTheSettingsOpenTheButtonFadesToAFifthOrLessAndStops) {
    MenuGame g;
    g.aimAtDoor(0);
    g.step(30);
    ASSERT_NEAR(g.picture().alpha(), 1, 1e-9);
    g.root().settingsShow = 1;
    g.step(30);
    EXPECT_LE(g.picture().alpha(), 0.2);
    EXPECT_GT(g.picture().alpha(), 0.05) << "from full it stops one step below 0.2";
    EXPECT_NEAR(g.diffi().alpha(), g.picture().alpha(), 1e-9);
    EXPECT_FALSE(g.selectLive());
    const double low = g.picture().alpha();
    g.root().settingsShow = 0;  // closed again: the aim takes over
    g.step();
    EXPECT_TRUE(g.selectLive());
    EXPECT_NEAR(g.picture().alpha(), low + 0.05, 1e-9);
}

TEST(LevelSelect, MovingBetweenOpenAndLockedDoorsSwitchesTouchesInThatFrame) {
    MenuGame g;
    g.setBests({0, 10000, 0, 0});  // go02 and go05 open, go04 and go06 locked
    g.aimAtDoor(0);
    g.step(30);
    ASSERT_TRUE(g.selectLive());
    ASSERT_NEAR(g.picture().alpha(), 1, 1e-9);
    for (const auto& [door, open] : {std::pair{1, false}, std::pair{2, true}, std::pair{3, false}, std::pair{0, true}}) {
        g.aimAtDoor(door);
        g.step();
        EXPECT_EQ(g.selectLive(), open) << "door " << door;
        EXPECT_EQ(g.diffiLive(), open) << "door " << door;
        EXPECT_EQ(g.icons().currentFrame(), open ? 1 : 2) << "door " << door;
        EXPECT_NEAR(g.picture().alpha(), 1, 1e-9) << "the transparency stays: door " << door;
    }
}

// Back on the menu with the aim already on an open door, the button takes
// touches from the first run of the level select, at whatever transparency.
TEST(LevelSelect, EnteringTheMenuOnAnOpenDoorTakesTouchesAtOnce) {
    MenuGame g;
    characternestMenu_40& scene = g.scene();
    scene.removeFrameHandler(shell::SceneClip::megaSortKey);
    engine::Clip& holder = g.at("rightbuttons2");
    holder.gotoAndStop(3);
    holder.gotoAndStop(2);  // the camera's reset: untouchable
    ASSERT_FALSE(g.selectLive());
    g.setAlphas(0);
    g.aimAtDoor(0);
    scene.gotoAndStop(19);
    scene.gotoAndStop(20);
    g.step();
    EXPECT_TRUE(g.selectLive());
    EXPECT_TRUE(g.diffiLive());
    EXPECT_NEAR(g.picture().alpha(), 0.05, 1e-9);
}

// ---------------------------------------------------------------------------
// Starting a level

TEST(LevelSelect, HoldingTheSelectButtonOnAnOpenDoorStartsItsLevel) {
    const struct {
        int door;
        Bests bests;
        int messengerFrame;  // where the messenger stands when the level starts
    } cases[] = {
        {0, {0, 0, 0, 0}, 2},
        {1, {10000, 0, 0, 0}, 60},
        {2, {0, 10000, 0, 0}, 149},
        {3, {0, 0, 10000, 0}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(characternestMenu_40::kDoors[c.door].name);
        MenuGame g;
        g.setBests(c.bests);
        g.aimAtDoor(c.door);
        g.step(30);
        ASSERT_TRUE(g.selectLive());
        g.messenger().gotoAndStop(c.messengerFrame);
        g.root().triggerDown = 1;
        const engine::Point button = centre(g.at("rightbuttons2.buttLevel").bounds());
        g.host.touchBegin(3, button.x, button.y);
        g.step();
        EXPECT_EQ(int(g.root().goLevel), characternestMenu_40::kDoors[c.door].place);
        EXPECT_EQ(g.tranny().currentFrame(), g.tranny().frameOf("goTime"));
        EXPECT_TRUE(g.tranny().isPlaying());
        EXPECT_EQ(int(g.root().triggerDown), 0);
        EXPECT_FALSE(g.megaSortOn());
        if (c.messengerFrame == 2) {
            EXPECT_EQ(g.messenger().currentFrame(), 2) << "an idle messenger is left alone";
        } else {
            EXPECT_EQ(g.messenger().currentFrame(), g.messenger().frameOf("close"));
            EXPECT_TRUE(g.messenger().isPlaying());
        }
        // The rest of that frame still ran: the aim and the fades.
        EXPECT_EQ(int(g.root().levelSelectOn), 1);
        EXPECT_TRUE(g.selectLive());
    }
}

// A press the button could not end (while paused), or one that meets a locked
// door or no door in its first frame, never starts a level: the level select
// ends it at once, and a door opening under the aim later starts nothing.
TEST(LevelSelect, APressOffAnOpenDoorIsEndedAndStartsNothing) {
    const struct {
        Aim aim;
        bool paused;
    } cases[] = {{Aim::Locked, false}, {Aim::Locked, true}, {Aim::None, false}, {Aim::None, true}, {Aim::Open, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("aim " + std::to_string(int(c.aim)) + (c.paused ? ", paused" : ""));
        MenuGame g;
        g.setBests({0, 0, 0, 0});
        if (c.aim == Aim::Locked) g.aimAtDoor(3);
        if (c.aim == Aim::None) g.aimAtSky();
        if (c.aim == Aim::Open) g.aimAtSky();  // the press is stuck before the aim reaches the door
        g.step();
        g.root().gamePaused = c.paused ? 1 : 0;
        g.root().settingsShow = c.paused ? 1 : 0;
        g.root().selectDown = 1;
        g.picture().gotoAndStop(10);  // held down
        g.step();
        EXPECT_EQ(int(g.root().selectDown), 0);
        EXPECT_EQ(g.picture().currentLabel(), "up");
        EXPECT_TRUE(g.picture().isPlaying());
        EXPECT_EQ(g.tranny().currentFrame(), 2);
        EXPECT_TRUE(g.megaSortOn());

        // Unpaused, the level opens and the aim comes onto it: still nothing starts.
        g.root().gamePaused = 0;
        g.root().settingsShow = 0;
        g.setBests({0, 0, 10000, 0});
        g.aimAtDoor(c.aim == Aim::Open ? 0 : 3);
        g.step(5);
        EXPECT_EQ(g.tranny().currentFrame(), 2);
        EXPECT_TRUE(g.megaSortOn());
        EXPECT_TRUE(g.selectLive());
    }
}

// ---------------------------------------------------------------------------
// The texting zombie's look and greeting

TEST(MenuTexter, RandomGhoulRollsTheLookInOrderAndHandsItToTheMessenger) {
    struct Case {
        int elves;
        bool wantElf;
    };
    const Case cases[] = {{0, false}, {4, false}, {5, true}, {9, true}, {9, false}};
    MenuGame g;
    characternestMenu_40& scene = g.scene();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.elves) + " elves" + (c.wantElf ? ", elf face" : ""));
        g.root().unlockedElves = c.elves;
        // A seed whose first draw gives the face wanted.
        std::uint64_t seed = 1;
        for (;; ++seed) {
            engine::Random probe(seed);
            if ((probe.ceilTimes(6 + c.elves) >= 11) == c.wantElf) break;
            ASSERT_LT(seed, 10000u);
        }
        g.host.runtime().random().seed(seed);
        engine::Random same(seed);
        scene.randomGhoul();
        const int head = same.ceilTimes(6 + c.elves);
        const int hat = same.ceilTimes(9);
        const int chest = c.wantElf ? same.ceilTimes(c.elves - 4) + 5 : same.ceilTimes(4) + 1;
        const int arm = same.ceilTimes(7);
        EXPECT_EQ(int(scene.randomHead), head);
        EXPECT_EQ(int(g.root().messageHead), head);
        EXPECT_EQ(int(scene.randomHat), hat);
        EXPECT_EQ(int(g.root().messageHat), hat);
        EXPECT_EQ(int(scene.randomChest), chest);
        EXPECT_EQ(int(g.root().messageChest), chest);
        EXPECT_EQ(int(scene.randomArm), arm);
        EXPECT_EQ(int(scene.randomLegs), c.wantElf ? 3 : 2);
        EXPECT_EQ(int(g.root().messageNeck), c.wantElf ? 3 : 2);
        if (c.wantElf) {
            EXPECT_GE(chest, 6);
            EXPECT_LE(chest, c.elves + 1);
        } else {
            EXPECT_GE(chest, 2);
            EXPECT_LE(chest, 5);
        }
    }
}

TEST(MenuTexter, FrameSixteenChoosesTheGreeting) {
    const struct {
        int messageHub, lastScore, messageFrom;
    } cases[] = {
        {20, 3000, 20}, {20, 1, 20},        {20, 0, 100},     {20, 3001, 100},  {20, 9999, 100},
        {20, 10000, 21}, {25, 40000, 21},   {12, 10000, 12},  {19, 3000, 19},   {12, 0, 12},
        {11, 5000, 100},
    };
    MenuGame g;
    for (const auto& c : cases) {
        g.root().messageHub = c.messageHub;
        g.root().lastScore = c.lastScore;
        g.root().messageFrom = 1;
        g.scene().bloodHead = 5;
        g.scene().gotoAndStop(15);
        g.scene().gotoAndStop(16);
        EXPECT_EQ(int(g.root().messageFrom), c.messageFrom) << "hub " << c.messageHub << ", last run " << c.lastScore;
        EXPECT_EQ(int(g.scene().bloodHead), 2);
    }
}

// The figure is built after the look is rolled, sitting where its body parts
// find the look: three levels above the chest, as in a zombie.
TEST(MenuTexter, ComesOnAfterTheLookIsRolledBelowTheScene) {
    MenuGame g;
    characternestMenu_40& scene = g.scene();
    scene.gotoAndStop(16);
    EXPECT_EQ(scene.child("texterSpot"), nullptr);
    scene.gotoAndStop(17);
    zombieformenutexter_67& texter = g.texter();
    EXPECT_EQ(texter.currentFrame(), 1);
    for (const char* part : {"head", "neck", "chest", "forearm", "thigh1", "thigh2"})
        EXPECT_EQ(texter.at(part).parent()->parent()->parent(), &scene) << part;
    EXPECT_NE(texter.at("soundbank").child("texting"), nullptr);

    // It keeps its place on the ground it stands on as the view pans.
    engine::Clip& ground = scene.at(screens::menuTexterSpot::kGround);
    ground.setX(-37);
    g.step();
    EXPECT_DOUBLE_EQ(scene.at("texterSpot").x(), -37);
}

// ---------------------------------------------------------------------------
// The texting zombie's timeline

// Enters a frame afresh, so its step runs even when the figure already stands there.
void replay(engine::Clip& t, int frame) {
    t.gotoAndStop(frame == 100 ? 101 : 100);
    t.gotoAndPlay(frame);
}

TEST(MenuTexter, TextsOnlyOnTheFirstPassWithAMessageAndTheCreditsIdle) {
    const struct {
        int creditsFrame, messageHub, messageFrom;
        bool texts;
    } cases[] = {
        {1, 12, 12, true},  {1, 19, 19, true},  {1, 20, 20, true},  {1, 20, 21, true},  {1, 20, 100, false},
        {1, 11, 100, false}, {1, 20, 17, false}, {40, 12, 12, false}, {40, 20, 21, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("credits " + std::to_string(c.creditsFrame) + ", hub " + std::to_string(c.messageHub) + ", message " +
                     std::to_string(c.messageFrom));
        MenuGame g;
        zombieformenutexter_67& t = g.texter();
        g.at("credits").gotoAndStop(c.creditsFrame);
        g.root().messageHub = c.messageHub;
        g.root().messageFrom = c.messageFrom;
        t.gotoAndStop(1);
        EXPECT_EQ(int(t.textTut), 0);
        t.gotoAndPlay(67);
        EXPECT_EQ(t.currentFrame(), c.texts ? t.frameOf("texting") : 67);
        EXPECT_TRUE(t.isPlaying());
        EXPECT_EQ(int(t.textTut), 1);
    }
}

// Later passes of frame 67 and the ends of the idle stretch draw a fresh d each.
TEST(MenuTexter, IdleDecisionsFollowTheDraw) {
    MenuGame g;
    zombieformenutexter_67& t = g.texter();
    t.textTut = 1;
    int seen67[2] = {}, seen113[3] = {};
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random same(seed);
        const double d = same.next() * 100;

        g.host.runtime().random().seed(seed);
        replay(t, 67);
        EXPECT_DOUBLE_EQ(double(t.dice), d);
        EXPECT_EQ(t.currentFrame(), d <= 70 ? t.frameOf("idlewait") : 67) << "d " << d;
        EXPECT_EQ(int(t.textTut), 1);
        ++seen67[d <= 70 ? 0 : 1];

        g.host.runtime().random().seed(seed);
        replay(t, 113);
        const char* next = d > 90 ? "snowhit02" : d > 80 ? "snowhit01" : "idlewait";
        EXPECT_EQ(t.currentFrame(), t.frameOf(next)) << "d " << d;
        EXPECT_TRUE(t.isPlaying());
        ++seen113[d > 90 ? 2 : d > 80 ? 1 : 0];
    }
    for (int n : seen67) EXPECT_GT(n, 0);
    for (int n : seen113) EXPECT_GT(n, 0);
}

TEST(MenuTexter, SnowHitsShakeOrJerkTheHeadByTheDraw) {
    MenuGame g;
    zombieformenutexter_67& t = g.texter();
    engine::Clip& head = t.at("head");
    for (const char* label : {"snowhit01", "snowhit02"}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            engine::Random same(seed);
            const double d = same.next() * 100;
            g.host.runtime().random().seed(seed);
            replay(t, t.frameOf(label));
            EXPECT_EQ(head.currentFrame(), head.frameOf(d > 50 ? "headshot01" : "shakeno")) << label << " d " << d;
            EXPECT_TRUE(head.isPlaying());
        }
    }
}

TEST(MenuTexter, SegmentsEndBackInTheIdleLoopAndTheHeadMovesOnItsCues) {
    const struct {
        int frame;
        const char* next;  // the figure's label after the step; nullptr: stays and plays on
        const char* head;  // the head's label started there; nullptr: none
    } cases[] = {
        {143, "idlewait", nullptr}, {167, "idlewait", nullptr}, {370, "idlewait", nullptr},
        {371, nullptr, "shakeno"},  {405, "idlewait", nullptr}, {430, nullptr, "shakeno"},
        {455, "idlewait", nullptr}, {475, nullptr, "shakeyes"}, {495, "idlewait", nullptr},
        {504, nullptr, "shakeyes"}, {534, "idlewait", nullptr}, {544, nullptr, "bow"},
        {585, "idlewait", nullptr}, {589, "point", nullptr},
    };
    MenuGame g;
    zombieformenutexter_67& t = g.texter();
    engine::Clip& head = t.at("head");
    for (const auto& c : cases) {
        head.gotoAndStop(20);
        replay(t, c.frame);
        EXPECT_EQ(t.currentFrame(), c.next ? t.frameOf(c.next) : c.frame) << "frame " << c.frame;
        EXPECT_TRUE(t.isPlaying());
        if (c.head) {
            EXPECT_EQ(head.currentFrame(), head.frameOf(c.head)) << "frame " << c.frame;
            EXPECT_TRUE(head.isPlaying());
        } else {
            EXPECT_EQ(head.currentFrame(), 20) << "frame " << c.frame;
        }
    }
}

TEST(MenuTexter, TheLastTapPostsUnlessTheTransitionIsBusyAndTheReactionFollowsTheMessage) {
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "transition busy" : "transition idle");
        MenuGame g;
        zombieformenutexter_67& t = g.texter();
        g.root().messageHub = 20;
        g.root().messageFrom = 17;
        if (busy) g.tranny().gotoAndStop(50);
        g.messenger().gotoAndStop(2);
        t.gotoAndPlay(216);
        g.step();
        ASSERT_EQ(t.currentFrame(), 217);
        EXPECT_EQ(g.messenger().isPlaying(), !busy);
        g.step();  // a post runs the message; with the transition busy nothing is posted
        EXPECT_EQ(g.messenger().currentFrame(), busy ? 2 : 3);
        EXPECT_EQ(g.messenger().isPlaying(), !busy);
        g.step(11);  // on to 229, which still reacts to the message
        EXPECT_EQ(t.currentFrame(), t.frameOf("pointtranny"));
    }
}

TEST(MenuTexter, ReactsToWhatItSent) {
    const struct {
        int messageHub, messageFrom;
    } cases[] = {{12, 12}, {12, 20}, {13, 13}, {20, 17}, {20, 20}, {20, 21}, {20, 100}, {19, 19}};
    MenuGame g;
    zombieformenutexter_67& t = g.texter();
    for (const auto& c : cases) {
        g.root().messageHub = c.messageHub;
        g.root().messageFrom = c.messageFrom;
        int seen[3] = {};
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random same(seed);
            const double d = same.next() * 100;
            const char* next = nullptr;  // plays on into "point"
            int branch = 0;
            if (c.messageHub == 12) {
                next = nullptr;
            } else if (c.messageFrom == 17) {
                next = "pointtranny";
            } else if (c.messageFrom == 20) {
                branch = d > 40 ? 0 : 1;
                next = d > 40 ? "laugh01" : "hithead";
            } else if (c.messageFrom == 21) {
                branch = d > 70 ? 0 : d > 40 ? 1 : 2;
                next = d > 70 ? "cheer01" : d > 40 ? "heartbeat" : "bow";
            } else {
                next = "idlewait";
            }
            ++seen[branch];
            g.host.runtime().random().seed(seed);
            replay(t, 229);
            EXPECT_EQ(t.currentFrame(), next ? t.frameOf(next) : 229) << "hub " << c.messageHub << ", message " << c.messageFrom
                                                                      << ", d " << d;
            EXPECT_TRUE(t.isPlaying());
        }
        if (c.messageHub != 12 && c.messageFrom == 20) {
            EXPECT_TRUE(seen[0] && seen[1]);
        }
        if (c.messageHub != 12 && c.messageFrom == 21) {
            EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
        }
    }
    // The first tutorial plays on into the pointing.
    g.root().messageHub = 12;
    replay(t, 229);
    g.step();
    EXPECT_EQ(t.currentFrame(), t.frameOf("point"));
}

// A fresh install: the first tutorial is posted once and the figure points at the player.
TEST(MenuTexter, OnAFreshInstallTheFirstTutorialIsPostedOnce) {
    Game g;
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
    g.start();
    g.runStartUp();
    engine::Clip& messenger = g.at("instantmessages");
    // A post starts the messenger, which then holds the tutorial on screen.
    int posts = 0, pointed = 0;
    bool wasPlaying = messenger.isPlaying();
    zombieformenutexter_67* t = nullptr;
    for (int i = 0; i < 1500; ++i) {
        g.step();
        const bool playing = messenger.isPlaying();
        if (playing && !wasPlaying) ++posts;
        wasPlaying = playing;
        t = dynamic_cast<zombieformenutexter_67*>(g.host.find("cam1.cam2.cam3.texterSpot.texter"));
        if (t && t->currentFrame() == t->frameOf("point")) ++pointed;
    }
    EXPECT_EQ(int(g.root().messageFrom), 12);
    EXPECT_EQ(posts, 1);
    EXPECT_GT(pointed, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(int(t->textTut), 1);
}

}  // namespace
