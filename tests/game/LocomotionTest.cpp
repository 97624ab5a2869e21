// The zombie's walk in the first level: forward steps by depth band and speed,
// the stopper test with its side-steps and waiting, standing at the player and
// walking back from beyond the sides, climbing out of the snow, Santa's tosses,
// taking the body back from a death clip and the sounds the walk fires.
// ghoul01 is the zombie under test; the fixture stoppers are plain boxes put
// into gameRoot's mcStoppers in place of the level's own.

#include "GameHarness.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "characters/hipstermainnest_145.h"
#include "scenes/LevelDirector.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

using characters::ghoulnestcopy_144;
using characters::hipsterfacingdown_167;
using characters::hipstermainnest_145;
using game_testing::Game;
using Entry = platform::headless::RecordingSound::Entry;

namespace {

const char* kStopperBox = R"({"root": "locoStopperBox", "classes": {
  "locoStopperBox": {"art": [{"shapes": [{"rect": [0, 0, 100, 100], "fill": "#ff00ff"}]}]}
}})";

struct WalkGame : Game {
    WalkGame() : Game({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kStopperBox)) {
        launchToMenu();
        root().set("level02diffi", 0);
        at("cam1.cam2").gotoAndStop(2);
        for (int i = 0; i < 60 && !(director().child("ghoul01") && director().currentFrame() > 20); ++i) step();
    }
    scenes::LevelDirector& director() { return dynamic_cast<scenes::LevelDirector&>(at("cam1.cam2.cam3")); }
    ghoulnestcopy_144& nest() { return dynamic_cast<ghoulnestcopy_144&>(director().at("ghoul01")); }
    hipstermainnest_145& body() { return dynamic_cast<hipstermainnest_145&>(nest().at("taco")); }
    hipsterfacingdown_167& walk() { return dynamic_cast<hipsterfacingdown_167&>(body().at("walk")); }
    engine::Clip& hitButt() { return body().at("hitButt"); }


    // Puts ghoul01 at a depth and place, as its forward steps keep them.
    void place(double scale, double x = 0) {
        nest().yScaler = scale;
        nest().yTrack = nest().yTrackStart + 55 * (scale - 0.25);
        body().setScale(scale);
        body().setY(nest().yTrack);
        body().setX(x);
        hitButt().set("yScaler", scale);
    }
    // Sends the walk to a state in a tick of its own, free of any stopper; a
    // kind held over keeps the first forward step from moving.
    void enter(const char* label, int heldKind = 0) {
        inTick([&] {
            walk().stopper = {};
            walk().stopper.blockedType = heldKind;
            walk().gotoAndPlay(label);
        });
    }
    // A stopper box over ghoul01's footprint, grown by `margin` on every side,
    // as the only entry of mcStoppers.
    engine::Clip& stopperOver(double depth, double bumper, int kind, double margin = 200) {
        const engine::Rect r = body().at("hitShadow").bounds(root());
        engine::Clip* box = root().addChild("locoStopperBox");
        box->setVisible(false);
        box->setPosition(r.x0 - margin, r.y0 - margin);
        box->setScaleX((r.width() + 2 * margin) / 100);
        box->setScaleY((r.height() + 2 * margin) / 100);
        box->setDynamic("yScaler", depth);
        box->setDynamic("bumper", bumper);
        box->setDynamic("blockedType", kind);
        root().mcStoppers = {box->handle()};
        return *box;
    }
    void clearStoppers() { root().mcStoppers.clear(); }
    std::string state() { return walk().currentLabel(); }
    // The sounds started since the last clear.
    std::multiset<std::string> played() {
        std::multiset<std::string> out;
        for (const Entry& e : host.sound().log())
            if (e.kind == Entry::Kind::Play) out.insert(e.sound);
        return out;
    }
    int footsteps() {
        const auto p = played();
        return static_cast<int>(p.count("zombieFootsteps01") + p.count("zombieFootsteps02"));
    }
};

constexpr double kTol = 1e-9;

// The depth moves as one: the nest, the body and its own stopper, and y keeps
// 55 units per unit of scale.
void expectDepthTogether(WalkGame& g) {
    EXPECT_DOUBLE_EQ(g.body().scaleX(), g.nest().yScaler);
    EXPECT_DOUBLE_EQ(g.body().scaleY(), g.nest().yScaler);
    EXPECT_DOUBLE_EQ(g.hitButt().number("yScaler"), g.nest().yScaler);
    EXPECT_DOUBLE_EQ(g.body().y(), g.nest().yTrack);
}

TEST(Locomotion, AZombieWalksNearerOverTimeInTheLevel) {
    WalkGame g;
    const double scale0 = g.nest().yScaler, track0 = g.nest().yTrack;
    // It enters in the middle distance and comes close within the run. The
    // largest step in depth, as a share of the depth, short of scale 1 and from
    // there on.
    double fartherStep = 0, nearStep = 0;
    for (int i = 0; i < 300; ++i) {
        const double before = g.nest().yScaler;
        g.step();
        double& band = before < 1 ? fartherStep : nearStep;
        band = std::max(band, (g.nest().yScaler - before) / before);
    }
    ghoulnestcopy_144& n = g.nest();
    EXPECT_GT(n.yScaler, scale0);
    EXPECT_GT(n.yTrack, track0);
    EXPECT_NEAR(n.yTrack - track0, 55 * (n.yScaler - scale0), 1e-6);
    expectDepthTogether(g);
    EXPECT_GT(fartherStep, 0);
    EXPECT_GT(nearStep, 1.25 * fartherStep) << "it walks faster once near";
    EXPECT_TRUE(g.walk().visible());
}

TEST(Locomotion, ForwardStepGrowsByDepthBandAndSpeed) {
    WalkGame g;
    const struct {
        double scale, speed;
        int band;
    } cases[] = {
        {0.25, 1, 2}, {0.4999, 1, 2}, {0.5, 1, 1}, {0.999, 1, 1}, {1, 1, 0}, {3, 1, 0}, {0.25, 0.8, 2}, {2, 2, 0}, {1, 0.6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + " speed " + std::to_string(c.speed));
        g.inTick([&] {
            g.walk().stop();
            g.place(c.scale);
            g.walk().speedDiffy = c.speed;
            g.walk().stopper = {};
            g.walk().moveForward();
        });
        const double d = c.speed + c.band;
        EXPECT_EQ(g.walk().slowDown, c.band);
        EXPECT_NEAR(g.nest().yScaler, c.scale * (1 + 0.02 / d), kTol);
        EXPECT_NEAR(g.nest().yTrack, g.nest().yTrackStart + 55 * (c.scale - 0.25) + 1.1 * c.scale / d, kTol);
        expectDepthTogether(g);
    }
    // Held by a stopper, the step does not move.
    g.inTick([&] {
        g.place(2);
        g.walk().stopper.blockedType = 2;
        g.walk().moveForward();
    });
    EXPECT_DOUBLE_EQ(g.nest().yScaler, 2);
}

// In the level's own scenery the zombies meet its stopper zones and step round
// them; the zombies' own stoppers (no bumper) never stop a walker.
TEST(Locomotion, ZombiesStepRoundTheLevelsStopperZones) {
    WalkGame g;
    std::set<std::string> metZones;
    for (int t = 0; t < 900; ++t) {
        g.step();
        for (int i = 1; i <= 8; ++i) {
            const engine::Clip* nest = g.director().child("ghoul0" + std::to_string(i));
            if (!nest) continue;
            const auto& w = dynamic_cast<const hipsterfacingdown_167&>(nest->at("taco").at("walk"));
            if (const engine::Clip* zone = w.stopper.stuckOn.get()) {
                EXPECT_EQ(zone->className(), "goleft01_117");
                if (w.stopper.blocked == 1) metZones.insert(zone->path());
            }
        }
    }
    EXPECT_FALSE(metZones.empty());
}

// One pass of the loop, frames 9 to 27, takes ten forward steps.
TEST(Locomotion, SpeedDiffySlowsTheWalk) {
    WalkGame g;
    for (double speed : {0.8, 1.0, 2.0}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        g.clearStoppers();
        g.place(1.2);
        g.walk().speedDiffy = speed;
        g.enter("walkloop");
        g.step(18);
        ASSERT_EQ(g.walk().currentFrame(), 27);
        EXPECT_NEAR(g.nest().yScaler, 1.2 * std::pow(1 + 0.02 / speed, 10), 1e-9);
        EXPECT_EQ(g.walk().go, 1);
        EXPECT_EQ(g.walk().idle, 0);
        EXPECT_EQ(g.hitButt().get("blockedType").toInt(), 0);
        EXPECT_EQ(g.nest().shootable, 1);
    }
}

// The stopper test at frame 10 against one stopper over the footprint.
TEST(Locomotion, AStopperAheadSideStepsOrHoldsTheWalker) {
    const struct {
        const char* what;
        double depthOffset, bumper;
        int kind;
        std::set<std::string> states;  // where the walk stands at frame 28's decision
    } cases[] = {
        {"a scenery zone side-steps", 0.05, 0.2, 1, {"sideRight", "sideLeft"}},
        {"a zombie standing there makes it wait", -0.05, 0.2, 2, {"idlewait"}},
        {"depth apart by exactly the bumper passes", -0.25, 0.25, 1, {"walkloop"}},
        {"depth within the bumper the other way", -0.19, 0.2, 1, {"sideRight", "sideLeft"}},
        {"kind 0 passes", 0, 0.2, 0, {"walkloop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WalkGame g;
        g.place(2);
        g.walk().speedDiffy = 1;
        g.enter("walkloop", 1);  // the test at frame 10 sees depth 2 exactly
        ASSERT_EQ(g.nest().yScaler, 2);
        engine::Clip& box = g.stopperOver(2 + c.depthOffset, c.bumper, c.kind);
        g.step(1);  // frame 10: the stopper test
        const bool stopped = c.states.count("walkloop") == 0;
        EXPECT_EQ(g.walk().stopper.blocked, stopped ? 1 : 0);
        EXPECT_EQ(g.walk().stopper.blockedType, stopped ? c.kind : 0);
        EXPECT_EQ(g.walk().stopper.stuckOn.get(), stopped ? &box : nullptr);
        if (c.kind == 1 && stopped) {
            EXPECT_TRUE(c.states.count(g.state())) << g.state();
            EXPECT_EQ(g.walk().leftRight, 1);
            EXPECT_EQ(g.walk().idle, 1);
            EXPECT_EQ(g.walk().go, 1);
        } else {
            g.step(18);  // to frame 28 and past its decision
            EXPECT_TRUE(c.states.count(g.state())) << g.state();
        }
    }
}

// A side-step repeats while the body's side still touches the stopper, each
// pass 20 steps toward lower x or 17 toward higher x, then walks on.
TEST(Locomotion, SideStepsRepeatUntilClearOfTheStopper) {
    WalkGame g;
    for (const char* way : {"sideRight", "sideLeft"}) {
        SCOPED_TRACE(way);
        const bool right = std::string(way) == "sideRight";
        const double s = 2, speed = 0.8;
        g.place(s, 0);
        g.walk().speedDiffy = speed;
        engine::Clip& box = g.stopperOver(s, 0.2, 1, 2000);
        g.inTick([&] {
            g.walk().stopper.blocked = 1;
            g.walk().stopper.blockedType = 1;
            g.walk().stopper.stuckOn = box.handle();
            g.walk().gotoAndPlay(way);
        });
        const int first = g.walk().currentFrame();
        const int end = right ? 49 : 81;
        g.step(end - first - 1);  // to the end test
        const double pass = (right ? -20 : 17) * s / speed;
        EXPECT_NEAR(g.body().x(), pass, 1e-9);
        g.step(1);
        EXPECT_EQ(g.walk().currentFrame(), first) << "still touching: the same side-step again";
        box.setX(5000);  // clear of it now
        g.step(end - first - 1);
        EXPECT_NEAR(g.body().x(), 2 * pass, 1e-9);
        EXPECT_EQ(g.walk().stopper.blocked, 0);
        g.step(1);
        EXPECT_EQ(g.walk().currentFrame(), end);
        g.step((right ? 63 : 87) - end + 1);
        EXPECT_EQ(g.state(), "walkloop");
        EXPECT_EQ(g.walk().leftRight, 0);
        EXPECT_EQ(g.walk().stopper.blockedType, 1) << "until the next stopper test";
    }
}

TEST(Locomotion, AWaitingZombieWalksOnOnceTheWayIsFree) {
    WalkGame g;
    g.place(3);
    engine::Clip& box = g.stopperOver(3, 0.2, 2);
    g.enter("walkloop");
    g.step(19);  // frame 28 sends it to wait
    ASSERT_EQ(g.state(), "idlewait");
    EXPECT_EQ(g.walk().go, 0);
    EXPECT_EQ(g.walk().idle, 1);
    EXPECT_EQ(g.hitButt().get("blockedType").toInt(), 2);
    const double held = g.nest().yScaler;
    g.step(300);
    EXPECT_EQ(g.state(), "idlewait") << "still blocked: it keeps waiting";
    EXPECT_DOUBLE_EQ(g.nest().yScaler, held);
    box.setX(5000);
    g.step(80);  // the wait tests at frames 291 and 337 see it free
    EXPECT_EQ(g.walk().stopper.blocked, 0);
    EXPECT_GT(g.nest().yScaler, held) << "walking again";
}

// Frames 8 and 28 send a zombie nearer than 15 to stand at the player.
TEST(Locomotion, ItStandsAtThePlayerOnlyAboveScaleFifteen) {
    WalkGame g;
    g.clearStoppers();
    for (const auto& [scale, standing] : {std::pair{15.0, false}, {15.001, true}}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        g.place(scale);
        g.enter("walk");
        g.step(1);
        EXPECT_EQ(g.state(), standing ? "idle" : "walkloop");
        if (standing) {
            EXPECT_EQ(g.walk().go, 0);
            EXPECT_EQ(g.walk().idle, 1);
            EXPECT_EQ(g.hitButt().get("blockedType").toInt(), 2);
        }
    }
}

// Standing at the player beyond a side, it walks back in: ten steps from the
// right, nine from the left, then stands again.
TEST(Locomotion, BeyondTheSidesItWalksBackIn) {
    const struct {
        double x;
        const char* state;  // after frame 89
        double back;        // lateral steps of the return, in units of s / speed
    } cases[] = {{600, "idle", 0}, {600.5, "offscreenRight", -10}, {-510, "idle", 0}, {-510.5, "offscreenLeft", 9}};
    WalkGame g;
    g.clearStoppers();
    for (const auto& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x));
        const double s = 16, speed = 1;
        g.place(s, c.x);
        g.walk().speedDiffy = speed;
        g.enter("idle");
        g.step(1);
        EXPECT_EQ(g.state(), c.state);
        if (c.back == 0) continue;
        EXPECT_EQ(g.walk().go, 1);
        EXPECT_EQ(g.walk().idle, 1);
        g.step(40);
        EXPECT_NEAR(g.body().x(), c.x + c.back * s / speed, 1e-9);
        EXPECT_EQ(g.state(), "idle") << "back at the player";
    }
}

TEST(Locomotion, ASproutedZombieClimbsOutBeforeItCanBeHit) {
    WalkGame g;
    g.clearStoppers();
    g.director().pressureLevel = 100;
    g.host.sound().clear();
    g.inTick([&] { g.nest().whatSprout(); });
    hipsterfacingdown_167& w = g.walk();
    ASSERT_EQ(w.currentFrame(), w.frameOf("climbUp"));
    EXPECT_GT(g.nest().yScaler, 1);
    EXPECT_EQ(g.played().count("zombieSnowrise"), 1u);
    const struct {
        int frame;
        bool shown;
        int kneeling, shootable;
    } frames[] = {{339, false, 1, 0}, {341, true, 1, 0}, {350, true, 1, 0}, {351, true, 0, 1}};
    for (const auto& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(f.frame));
        g.step(f.frame - w.currentFrame());
        ASSERT_EQ(w.currentFrame(), f.frame);
        EXPECT_EQ(w.visible(), f.shown);
        EXPECT_EQ(w.kneeling, f.kneeling);
        EXPECT_EQ(g.nest().shootable, f.shootable);
    }
    EXPECT_EQ(w.idle, 1);
    EXPECT_EQ(g.hitButt().get("blockedType").toInt(), 1);
    const double depth = g.nest().yScaler;
    g.step(357 - 351 + 1);
    EXPECT_EQ(g.state(), "walkloop");
    EXPECT_GT(g.nest().yScaler, depth);
}

TEST(Locomotion, SantasTossFlingsTheZombieAsideAndBreaksOffItsThrow) {
    WalkGame g;
    g.clearStoppers();
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        g.place(2, 0);
        g.walk().speedDiffy = 0.8;
        g.walk().shootingNow = 1;
        g.director().throwing = 1;
        g.enter("walkloop");
        g.inTick([&] {
            g.place(2, 0);
            g.walk().outOfWay();
        });
        const std::string way = g.state();
        seen.insert(way);
        EXPECT_EQ(g.walk().leftRight, 1);
        EXPECT_EQ(g.walk().shootingNow, 0);
        EXPECT_EQ(g.director().throwing, 0) << "the throw token goes back";
        EXPECT_EQ(g.walk().go, 1) << "a walker tossed still reacts";
        g.step(21);
        EXPECT_NEAR(g.body().x(), (way == "tossRight" ? -120 : 120), 1e-9);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"tossRight", "tossLeft"}));
    // A dying zombie is passed over.
    g.enter("walkloop");
    g.walk().dead = 1;
    g.inTick([&] { g.walk().outOfWay(); });
    EXPECT_EQ(g.state(), "walkloop");
}

// Santa's shoves take hit points; a zombie tossed with none left is a kill by
// friendly fire on the toss's 14th frame, scored while points show and the
// player lives.
TEST(Locomotion, ATossWithNoHitPointsLeftScoresFriendlyFire) {
    const struct {
        int hitPoints, showPoints, playerDead, points;
    } cases[] = {{0, 1, 0, 150}, {-2, 1, 0, 150}, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 0}};
    WalkGame g;
    g.clearStoppers();
    for (const auto& c : cases) {
        SCOPED_TRACE("hitPoints " + std::to_string(c.hitPoints) + " showPoints " + std::to_string(c.showPoints) +
                     " playerDead " + std::to_string(c.playerDead));
        g.root().showPoints = c.showPoints;
        g.root().playerDead = c.playerDead;
        g.place(2, 0);
        g.inTick([&] { g.walk().syncBody(); });  // back from the last case's death
        g.enter("walkloop");
        g.walk().hitPoints = c.hitPoints;
        g.inTick([&] { g.walk().gotoAndPlay("tossRight"); });
        const int before = g.root().levelScore;
        g.step(12);
        EXPECT_EQ(g.root().levelScore, before) << "not before frame 542";
        ASSERT_EQ(g.walk().currentFrame(), 541);
        g.step(1);  // frame 542; a death there parks the walk
        EXPECT_EQ(g.root().levelScore, before + c.points);
    }
}

TEST(Locomotion, ARespawnTakesTheBodyBackFromTheDeathClip) {
    WalkGame g;
    engine::Clip& death = g.body().at("walkdeath");
    g.inTick([&] {
        g.walk().gotoAndStop(2);
        death.setVisible(true);
        death.play();
        g.body().currentPlaying = death.handle();
    });
    EXPECT_FALSE(g.walk().visible());
    g.director().pressureChance = 0;
    g.inTick([&] { g.nest().resetGhoul(); });
    EXPECT_EQ(g.body().currentPlaying.get(), &g.walk());
    EXPECT_TRUE(g.walk().visible());
    EXPECT_EQ(death.currentFrame(), 2);
    EXPECT_FALSE(death.isPlaying());
    EXPECT_TRUE(g.walk().isPlaying());
    EXPECT_GE(g.walk().currentFrame(), 9);
    EXPECT_LE(g.walk().currentFrame(), 78);
}

// Footfalls on their frames, heard only nearer than scale 1; none between.
TEST(Locomotion, FootstepsSoundOnTheirFramesWhenNear) {
    WalkGame g;
    g.clearStoppers();
    for (int frame : {15, 24, 34, 72, 474, 512, 14, 16, 33}) {
        for (double scale : {0.9, 2.0}) {
            SCOPED_TRACE("frame " + std::to_string(frame) + " scale " + std::to_string(scale));
            g.place(scale);
            g.inTick([&] { g.walk().gotoAndStop(frame - 1); });
            g.host.sound().clear();
            g.inTick([&] { g.walk().gotoAndStop(frame); });
            const bool cue = frame != 14 && frame != 16 && frame != 33;
            EXPECT_EQ(g.footsteps(), cue && scale > 1 ? 1 : 0);
        }
    }
    // Climbing out of the snow sounds the same way.
    for (double scale : {0.9, 2.0}) {
        SCOPED_TRACE("climbing out at scale " + std::to_string(scale));
        g.place(scale);
        g.inTick([&] { g.walk().gotoAndStop(338); });
        g.host.sound().clear();
        g.inTick([&] { g.walk().gotoAndStop("climbUp"); });
        EXPECT_EQ(g.played().count("zombieSnowrise"), scale > 1 ? 1u : 0u);
    }
}

// Waiting, the zombie groans now and then: two draws in ten.
TEST(Locomotion, AWaitingZombieGroansNowAndThen) {
    WalkGame g;
    g.clearStoppers();
    g.place(3);
    int groans = 0;
    const int tries = 200;
    for (int i = 0; i < tries; ++i) {
        g.inTick([&] { g.walk().gotoAndStop(289); });
        g.host.sound().clear();
        g.inTick([&] { g.walk().gotoAndStop(290); });
        for (const std::string& s : g.played()) groans += s.rfind("zombieIdle", 0) == 0 ? 1 : 0;
    }
    EXPECT_GT(groans, tries / 10);
    EXPECT_LT(groans, tries * 3 / 10);
}

}  // namespace
