// Santa's behaviour in the fourth level: the start, the walk cycle and its
// stopper scan, standing and walking back from the edges, the shot reactions
// and the knock-down, the get-up with its blast, the wrath patrol and attack,
// the snow strikes that count toward his defeat, and the defeat itself.
// The zombies are parked on their hidden frame and taken out of mcZombies
// unless a test brings some in; their death clips are swapped for a fixture
// clip carrying the labels the deaths are sent to, so a test sees who died how.

#include "GameHarness.h"
#include "characters/SantaNEWHeadmainnorandom_298.h"
#include "characters/SantaNEWfacingdown_288.h"
#include "characters/SantaNEWnest_285.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "engine/Random.h"
#include "scenes/LevelDirector.h"
#include "scenes/WalkStoppers.h"
#include "screens/deadnest_410.h"

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

using characters::ghoulnestcopy_144;
using characters::hipsterfacingdown_167;
using characters::SantaNEWfacingdown_288;
using characters::SantaNEWnest_285;
using game_testing::Game;
using Entry = platform::headless::RecordingSound::Entry;

namespace {

const char* kFixtures = R"({"root": "santaTestBox", "classes": {
  "santaTestBox": {"art": [{"shapes": [{"rect": [0, 0, 100, 100], "fill": "#ff00ff"}]}]},
  "santaTestDeathClip": {"frames": 24, "labels": {"dead": 2, "dead02": 4, "dead03": 6, "dead04": 8, "dead05": 10,
    "dead06": 12, "dead07": 14, "dead08": 16, "wrath": 18}}
}})";

const char* const kDeathClips[] = {"walkdeath", "walkdeath2", "walkdeath3"};
constexpr int kQuiet = 2;  // a frame of Santa's walk without a step
constexpr int kZombieParked = 2;
constexpr int kZombieStanding = 90;  // inside the zombie's standing state, a frame without a step

enum class Zone { head, chest, limb };

// A seed whose first draw r, times 100, lies in (lo, hi].
std::uint64_t seedDrawing(double lo, double hi) {
    for (std::uint64_t s = 1;; ++s) {
        engine::Random r(s);
        const double d = r.next() * 100;
        if (d > lo && d <= hi) return s;
    }
}

// The fourth level at difficulty 2, where all eight zombies are in from the start.
struct SantaLevel : Game {
    SantaLevel() : Game({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kFixtures)) {
        launchToMenu();
        root().set("level05diffi", 2);
        root().smsMode = 0;
        root().fmlMode = 0;
        root().explodeMode = 0;
        at("cam1.cam2").gotoAndStop(6);
        for (int i = 0; i < 80 && (director().currentFrame() < 25 || director().isPlaying()); ++i) step();
        director().set("throwingProbability", 1000);  // no zombie throws unless a test says so
        zombies = root().mcZombies;
        inTick([&] {
            for (const engine::ClipHandle& z : zombies) {
                engine::Clip& body = z.get()->at("taco");
                for (const char* name : kDeathClips) {
                    body.removeChild(body.child(name));
                    body.addChild("santaTestDeathClip", name)->gotoAndStop(1);
                }
                body.at("walk").gotoAndStop(kZombieParked);
            }
        });
        root().mcZombies.clear();
        root().mcStoppers = {hitButt().handle()};
    }
    scenes::LevelDirector& director() { return dynamic_cast<scenes::LevelDirector&>(at("cam1.cam2.cam3")); }
    SantaNEWnest_285& nest() { return dynamic_cast<SantaNEWnest_285&>(director().at("santa")); }
    engine::Clip& body() { return nest().at("taco"); }
    SantaNEWfacingdown_288& walk() { return nest().walk(); }
    engine::Clip& head() { return walk().at("head"); }
    engine::Clip& hitButt() { return body().at("hitButt"); }
    engine::Clip& theme() { return walk().at("soundbank").at("themesong"); }
    engine::Clip& ladder() { return director().at("danger"); }
    screens::deadnest_410& screen() { return dynamic_cast<screens::deadnest_410&>(at("deadTranny")); }

    // Santa at a depth and place, with his depth and track kept together.
    void place(double scale, double x = 0) {
        nest().yScaler = scale;
        nest().yTrack = 129.25 + 55 * (scale - 0.7975);
        body().setScale(scale);
        body().setY(nest().yTrack);
        body().setX(x);
        hitButt().set("yScaler", scale);
    }
    // Sends the walk to a state in a tick of its own; from a frame without a
    // step first, so the state's first step runs even where he already stands.
    void enter(const char* label, std::function<void()> before = {}) {
        inTick([&] {
            if (before) before();
            walk().gotoAndStop(kQuiet);
            walk().gotoAndPlay(label);
        });
    }
    // Steps until the walk stands on `frame` (it must get there first).
    void stepTo(int frame, int limit = 800) {
        for (int i = 0; i < limit && walk().currentFrame() != frame; ++i) step();
        ASSERT_EQ(walk().currentFrame(), frame);
    }
    // Steps through `frame`, whose step sends the walk on elsewhere.
    void stepThrough(int frame) {
        stepTo(frame - 1);
        step();
    }
    // Runs the step of `frame` at once, with the draws of a seed when one is given.
    void run(int frame, std::optional<std::uint64_t> seed = {}) {
        inTick([&] {
            if (seed) host.runtime().random().seed(*seed);
            walk().gotoAndStop(kQuiet);
            walk().gotoAndPlay(frame);
        });
    }
    // Plays the walk from `frame` - 1 into `frame`, so that frame's step runs as the timeline reaches it.
    void playInto(int frame) {
        inTick([&] {
            walk().gotoAndStop(kQuiet);
            walk().gotoAndPlay(frame - 1);
        });
        step();
    }
    // One shot of the player at a zone of Santa.
    void shoot(Zone zone) {
        inTick([&] {
            engine::Clip& w = walk();
            const engine::Rect headBox = w.at("head").at("hitHead").bounds();
            const engine::Rect chest = w.at("chest").bounds();
            engine::Point p{(headBox.x0 + headBox.x1) / 2, (headBox.y0 + headBox.y1) / 2};
            if (zone == Zone::chest) p = {(chest.x0 + chest.x1) / 2, chest.y1 - 5};
            if (zone == Zone::limb) {
                const engine::Rect hand = w.at("hand").bounds();
                p = {(hand.x0 + hand.x1) / 2, (hand.y0 + hand.y1) / 2};
            }
            engine::Clip& dot = at("myDot");
            const engine::Point dotAt = dot.parent()->stageToLocal(p);
            if (zone == Zone::limb) dot.setPosition(-5000, -5000);
            else dot.setPosition(dotAt.x, dotAt.y);
            root().correctP = p;
            nest().whatHit();
        });
    }
    void snowball() {
        inTick([&] { nest().whatHitSnowball(); });
    }
    int stage() { return walk().chestStage(); }

    // A parked zombie brought into mcZombies, standing still at Santa's feet
    // (or `dx` stage units beside them) at his depth.
    hipsterfacingdown_167& zombieAtSanta(int i, double dx = 0, int hitPoints = 6) {
        engine::Clip& zNest = *zombies[static_cast<std::size_t>(i)].get();
        engine::Clip& zBody = zNest.at("taco");
        auto& w = dynamic_cast<hipsterfacingdown_167&>(zBody.at("walk"));
        root().mcZombies.push_back(zNest.handle());
        engine::Point feet = body().localToStage({0, 0});
        feet.x += dx;
        const engine::Point local = zNest.stageToLocal(feet);
        zNest.set("yScaler", nest().yScaler.value());
        zBody.setScale(nest().yScaler);
        zBody.at("hitButt").set("yScaler", nest().yScaler.value());
        zBody.setPosition(local.x, local.y);
        w.gotoAndStop(kZombieStanding);
        w.setVisible(true);
        w.hitPoints = hitPoints;
        return w;
    }
    hipsterfacingdown_167& zombieWalk(int i) {
        return dynamic_cast<hipsterfacingdown_167&>(zombies[static_cast<std::size_t>(i)].get()->at("taco").at("walk"));
    }
    std::string deathOf(int i) {
        engine::Clip& b = zombies[static_cast<std::size_t>(i)].get()->at("taco");
        for (const char* name : kDeathClips) {
            engine::Clip& c = b.at(name);
            if (c.currentFrame() > 1) return std::string(name) + ":" + c.currentLabel();
        }
        return "";
    }

    std::vector<engine::ClipHandle> zombies;
};

// --- the start and the walk --------------------------------------------------------------

// The start sets his fields and jumps into a walk cycle or side-step at a
// random frame; until a state's first frame comes, go and idle stay 0 and a
// head hit starts nothing.
TEST(Santa, StartsAtARandomPointOfHisWalkWithoutReactions) {
    const struct {
        double lo, hi;
        int frame;
    } cases[] = {{0, 1.4, 9}, {98.6, 100, 78}, {50, 51.4, 44}};
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        SantaLevel g;
        g.place(1.2, 0);
        g.inTick([&] {
            g.walk().go = 1;
            g.walk().feelingWrathy = 1;
            g.walk().hitPoints = 3;
            g.walk().stopper.blockedType = 1;
            g.host.runtime().random().seed(seedDrawing(c.lo, c.hi));
            g.walk().gotoAndPlay(4);
        });
        SantaNEWfacingdown_288& w = g.walk();
        EXPECT_EQ(w.currentFrame(), c.frame);
        EXPECT_EQ(w.go, c.frame == 9 ? 1 : 0);  // frame 9 is the first of the walk cycle
        EXPECT_EQ(w.idle, 0);
        EXPECT_EQ(w.dead, 0);
        EXPECT_EQ(w.hitPoints, 10000);
        EXPECT_EQ(w.feelingWrathy, 0);
        EXPECT_EQ(w.shakenhead, 0);
        EXPECT_DOUBLE_EQ(w.speedDiffy, 0.8);
        EXPECT_EQ(w.stopper.blockedType, 0);
        if (c.frame == 78) {  // inside the side-step toward higher x, though nothing blocks him
            const double x = g.body().x();
            g.step();
            EXPECT_NEAR(g.body().x() - x, 1.2 / 0.8, 1e-9);
            g.shoot(Zone::head);
            EXPECT_EQ(w.hitPoints, 10000 - 1);
            EXPECT_EQ(w.currentLabel(), "sideLeftLoop");
        }
    }
}

// Each forward step grows his scale by 1 % of it over the divisor of his depth
// band and his track by 0.55 x the new scale over it; the body and stopper follow.
TEST(Santa, WalkCycleStepsNearerByDepthBandAndDecidesAtItsEnd) {
    const struct {
        double scale, divisor;
    } bands[] = {{0.4, 2.8}, {0.8, 1.8}, {1.2, 0.8}};
    for (const auto& b : bands) {
        SCOPED_TRACE("scale " + std::to_string(b.scale));
        SantaLevel g;
        g.place(b.scale);
        g.enter("walkloop");
        EXPECT_NEAR(g.nest().yScaler, b.scale * (1 + 0.01 / b.divisor), 1e-9);
        EXPECT_EQ(g.walk().go, 1);
        EXPECT_EQ(g.walk().idle, 0);
        EXPECT_EQ(g.hitButt().get("blockedType").toInt(), 0);
        double s = g.nest().yScaler;
        const double track = g.nest().yTrack;
        g.step();
        EXPECT_EQ(g.walk().currentFrame(), 10);
        const double s2 = s + 0.01 * s / b.divisor;
        EXPECT_NEAR(g.nest().yScaler, s2, 1e-9);
        EXPECT_NEAR(g.nest().yTrack, track + 0.55 * s2 / b.divisor, 1e-9);
        EXPECT_DOUBLE_EQ(g.body().scaleX(), g.nest().yScaler);
        EXPECT_DOUBLE_EQ(g.body().scaleY(), g.nest().yScaler);
        EXPECT_DOUBLE_EQ(g.body().y(), g.nest().yTrack);
        EXPECT_DOUBLE_EQ(g.hitButt().number("yScaler"), g.nest().yScaler);
    }
    // Nineteen steps a cycle at depth 1 and nearer: about 27 % nearer each cycle.
    SantaLevel g;
    g.place(1.2);
    g.host.sound().clear();
    g.enter("walkloop");
    g.stepTo(27);
    EXPECT_NEAR(g.nest().yScaler, 1.2 * std::pow(1.0125, 19), 1e-9);
    int footfalls = 0;
    for (const auto& e : g.host.sound().log()) footfalls += e.kind == Entry::Kind::Play && e.sound == "santaFootsteps" ? 1 : 0;
    EXPECT_EQ(footfalls, 2);

    // Frame 28: on nearer, stand once beyond the reach, patrol in wrath by his side.
    const struct {
        const char* what;
        double scale, x;
        int wrath;
        const char* next;
    } ends[] = {{"within reach", 1.9, 0, 0, "walkloop"},   {"exactly the reach", 2, 0, 1, "walkloop"},
                {"beyond, calm", 2.1, 0, 0, "idle"},       {"beyond, wrath, right", 2.1, 0, 1, "sideRight2"},
                {"beyond, wrath, left", 2.1, -1, 1, "sideLeft2"}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        g.place(e.scale, e.x);
        g.hitButt().set("blockedType", 0);
        g.walk().feelingWrathy = e.wrath;
        g.run(28);
        EXPECT_EQ(g.walk().currentFrameLabel(), e.next);
        if (e.wrath && e.scale > 2) {
            EXPECT_EQ(g.hitButt().get("blockedType").toInt(), 1);
        }
    }
}

// Santa's scan: the latest entries first, zombies' stoppers (no bumper) never
// match but clear, and a scan that examines nothing keeps the last result.
TEST(Santa, StopperScanKeepsItsStateWhenItExaminesNothing) {
    SantaLevel g;
    auto box = [&](int kind, std::optional<double> bumper, double depth) {
        engine::Clip* b = g.root().addChild("santaTestBox");
        b->setDynamic("blockedType", kind);
        b->setDynamic("yScaler", depth);
        if (bumper) b->setDynamic("bumper", *bumper);
        return b;
    };
    engine::Clip& shadow = *box(0, {}, 0);
    engine::Clip* zone = box(1, 0.2, 2.5);
    engine::Clip* zombie = box(2, {}, 2.5);  // a zombie's stopper: no bumper
    engine::Clip* passing = box(0, 5, 2.5);  // kind 0 is passed over
    engine::Clip* own = box(1, 5, 2.5);
    const scenes::Walker walker{2.4, &shadow, own};
    auto list = [](std::initializer_list<engine::Clip*> l) {
        scenes::StopperList out;
        for (engine::Clip* c : l) out.push_back(c->handle());
        return out;
    };

    scenes::StopperState s;
    EXPECT_TRUE(scenes::santaWalkTest(list({zone, passing, own}), walker, s));
    EXPECT_EQ(s.blocked, 1);
    EXPECT_EQ(s.blockedType, 1);
    EXPECT_EQ(s.stuckOn.get(), zone);
    // Only his own stopper and a kind 0 entry: nothing examined, nothing changes.
    EXPECT_FALSE(scenes::santaWalkTest(list({passing, own}), walker, s));
    EXPECT_EQ(s.blocked, 1);
    EXPECT_EQ(s.blockedType, 1);
    // A zombie's stopper is examined and never matches: it frees him.
    EXPECT_FALSE(scenes::santaWalkTest(list({zone, zombie}), {2.2, &shadow, own}, s));
    EXPECT_EQ(s.blocked, 0);
    EXPECT_EQ(s.blockedType, 0);
    EXPECT_EQ(s.stuckOn.get(), zone) << "the last stopper stays remembered";
    // Beyond the bumper the zone does not hold him.
    EXPECT_FALSE(scenes::santaWalkTest(list({zone}), {2.3, &shadow, own}, s));
    EXPECT_EQ(s.blocked, 0);
}

// A scenery zone over his footprint sends him sideways at the scan on frame
// 10; the side-step repeats while his side still touches it, then he walks on.
TEST(Santa, SideStepsAroundTheSceneryUntilClear) {
    for (const char* way : {"sideRight", "sideLeft"}) {
        SCOPED_TRACE(way);
        const bool right = std::string(way) == "sideRight";
        SantaLevel g;
        g.place(1.5, 0);
        g.enter("walkloop");
        engine::Rect r = g.body().at("hitBumper").bounds(g.root());
        const engine::Rect feet = g.body().at("hitShadow").bounds(g.root());
        engine::Clip* zone = g.root().addChild("santaTestBox");
        zone->setVisible(false);
        zone->setPosition(r.x0 - 400, r.y0);
        zone->setScaleX((r.x1 - r.x0 + 800) / 100);
        zone->setScaleY((feet.y1 - r.y0) / 100);
        zone->setDynamic("yScaler", 1.55);
        zone->setDynamic("bumper", 0.2);
        zone->setDynamic("blockedType", 1);
        g.root().mcStoppers = {zone->handle(), g.hitButt().handle()};
        const double depth = g.nest().yScaler;
        const double x = g.body().x();
        g.run(10, seedDrawing(right ? 60 : 10, right ? 90 : 40));
        ASSERT_EQ(g.walk().currentFrameLabel(), way);
        EXPECT_EQ(g.walk().stopper.blocked, 1);
        EXPECT_EQ(g.walk().stopper.stuckOn.get(), zone);
        EXPECT_EQ(g.walk().go, 1);
        EXPECT_EQ(g.walk().idle, 1);
        g.stepTo(right ? 48 : 80);
        EXPECT_DOUBLE_EQ(g.nest().yScaler, depth) << "no forward step while blocked";
        const int steps = right ? 20 : 17;
        EXPECT_NEAR(g.body().x() - x, (right ? -1 : 1) * steps * depth / 0.8, 1e-9);
        g.step();
        EXPECT_EQ(g.walk().currentFrameLabel(), right ? "sideRightLoop" : "sideLeftLoop") << "still touching: again";
        // Moved clear, this pass ends in the walk.
        zone->setX(zone->x() + 5000);
        g.stepThrough(right ? 63 : 87);
        EXPECT_EQ(g.walk().currentFrameLabel(), "walk");
        g.step();
        EXPECT_EQ(g.walk().currentFrameLabel(), "walkloop");
    }
}

// Standing: one hit point, kind 1; asks once for the head shake; walks back
// in from beyond the sides; the end of the pass draws and stands again.
TEST(Santa, StandsWithOneHitPointAndWalksBackFromTheEdges) {
    SantaLevel g;
    g.place(2.2, 0);
    g.enter("idle", [&] { g.walk().hitPoints = 500; });
    EXPECT_EQ(g.walk().go, 0);
    EXPECT_EQ(g.walk().idle, 1);
    EXPECT_EQ(g.walk().hitPoints, 1);
    EXPECT_EQ(g.hitButt().get("blockedType").toInt(), 1);
    g.stepTo(108);
    EXPECT_EQ(g.head().get("shakeme").toInt(), 1);
    EXPECT_EQ(g.walk().shakenhead, 1);
    g.head().set("shakeme", 0);
    g.stepThrough(140);
    EXPECT_EQ(g.walk().currentFrameLabel(), "idle") << "frame 140 draws its strike and stands again";
    g.stepTo(108);
    EXPECT_EQ(g.head().get("shakeme").toInt(), 0) << "asked at most once between two falls";

    const struct {
        double x;
        const char* state;
        int steps, back;
    } edges[] = {{511, "offscreenRight", 10, 574}, {-511, "offscreenLeft", 9, 598}, {500, nullptr, 0, 0}};
    for (const auto& e : edges) {
        SCOPED_TRACE(e.x);
        g.place(2.2, e.x);
        g.playInto(89);
        if (!e.state) {
            EXPECT_EQ(g.walk().currentFrame(), 89);
            continue;
        }
        EXPECT_EQ(g.walk().currentFrameLabel(), e.state);
        EXPECT_EQ(g.walk().go, 1);
        EXPECT_EQ(g.walk().idle, 1);
        g.stepTo(e.back - 1);
        EXPECT_NEAR(g.body().x(), e.x + (e.x > 0 ? -1 : 1) * e.steps * 2.2 / 0.8, 1e-9);
        g.step();
        EXPECT_EQ(g.walk().currentFrameLabel(), "walk");
    }
}

// --- shot reactions and the knock-down ---------------------------------------------------------

// Walking in the calm phase he has 10000 hit points: no hit fells him, the
// reaction ends in the walk. Standing, a limb hit takes his one point without
// a reaction; a chest or head hit fells him.
TEST(Santa, CalmHitsFellHimOnlyWhileHeStands) {
    const struct {
        const char* what;
        bool standing;
        Zone zone;
        int hitPoints;         // after the hit
        const char* reaction;  // nullptr: none
        const char* after;     // the state at the reaction's end
    } cases[] = {
        {"head while walking", false, Zone::head, 10000 - 6, "headshot", "walkloop"},
        {"chest while walking", false, Zone::chest, 10000 - 2, "chestshot", "walkloop"},
        {"limb while walking", false, Zone::limb, 10000 - 1, nullptr, nullptr},
        {"head while standing", true, Zone::head, 1 - 6, "headshot", "dead"},
        {"chest while standing", true, Zone::chest, 1 - 2, "chestshot", "dead"},
        {"limb while standing", true, Zone::limb, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SantaLevel g;
        g.place(c.standing ? 2.2 : 1.2);
        g.enter(c.standing ? "idle" : "walkloop");
        g.step(2);
        g.shoot(c.zone);
        EXPECT_EQ(g.walk().hitPoints, c.hitPoints);
        if (!c.reaction) {
            EXPECT_EQ(g.walk().currentLabel(), c.standing ? "idle" : "walkloop");
            if (c.standing) {  // his next stand gives him his one point again
                g.stepThrough(140);
                EXPECT_EQ(g.walk().hitPoints, 1);
            }
            continue;
        }
        EXPECT_EQ(g.walk().currentFrameLabel(), c.reaction);
        EXPECT_EQ(g.walk().go, 0);
        EXPECT_EQ(g.walk().idle, 0);
        EXPECT_EQ(g.hitButt().get("blockedType").toInt(), std::string(c.reaction) == "headshot" ? 1 : 0);
        g.stepThrough(std::string(c.reaction) == "headshot" ? 285 : 255);
        EXPECT_EQ(g.walk().currentFrameLabel(), c.after);
        EXPECT_EQ(g.walk().feelingWrathy, 0);
    }
}

// The knock-down counts one kill without stepping the ladder, takes back the
// token, lays the stopper flat; shots at the fallen Santa take nothing, and
// from frame 299 he cannot be picked.
TEST(Santa, KnockDownCountsAKillClearsTheTokenAndLeavesHimUnscored) {
    SantaLevel g;
    g.place(2.2);
    g.enter("idle");
    g.director().set("goSanta", 1);
    g.theme().gotoAndStop("player");
    const double kills = g.root().dead;
    const int ladder = g.ladder().currentFrame();
    g.shoot(Zone::chest);
    g.stepTo(g.walk().frameOf("dead"));
    EXPECT_EQ(g.walk().dead, 1);
    EXPECT_DOUBLE_EQ(g.root().dead, kills + 1);
    EXPECT_EQ(g.ladder().currentFrame(), ladder);
    EXPECT_EQ(g.director().get("goSanta").toInt(), 0);
    EXPECT_EQ(g.hitButt().currentFrame(), 2);
    EXPECT_EQ(g.hitButt().get("blockedType").toInt(), 1);
    EXPECT_EQ(g.hitButt().get("dead").toInt(), 0);
    EXPECT_EQ(g.walk().shakenhead, 0);

    // Still shootable, but a shot takes nothing and leaves no mark.
    const int score = g.root().levelScore;
    const int marks = g.nest().numChildren();
    for (Zone z : {Zone::head, Zone::chest, Zone::limb}) g.shoot(z);
    EXPECT_EQ(g.root().levelScore, score);
    EXPECT_EQ(g.nest().numChildren(), marks);
    EXPECT_EQ(g.walk().hitPoints, -1);
    EXPECT_EQ(g.walk().currentLabel(), "dead");
    g.stepTo(299);
    EXPECT_EQ(g.nest().shootable, 0);
    EXPECT_FALSE(g.head().isPlaying());
    g.step();
    EXPECT_EQ(g.theme().currentFrameLabel(), "stopper");
    // He lies as long as the token stays 0, however long, and counts once.
    for (int i = 0; i < 120; ++i) {
        g.step();
        ASSERT_GE(g.walk().currentFrame(), g.walk().frameOf("deadloop"));
        ASSERT_LE(g.walk().currentFrame(), 325);
    }
    EXPECT_DOUBLE_EQ(g.root().dead, kills + 1);
}

// The get-up on the token: shootable again, 20 hit points, wrath, the theme,
// the stopper standing with kind 1 (after its own start step), the blast that
// tosses every living zombie at frame 387, and half a unit more reach at 408.
TEST(Santa, GetsUpInWrathOnTheTokenWithABlastAndMoreReach) {
    SantaLevel g;
    g.place(2.2, 100);
    g.enter("idle");
    g.shoot(Zone::head);
    g.stepTo(310);
    hipsterfacingdown_167& left = g.zombieAtSanta(0, -2000, 6);
    hipsterfacingdown_167& right = g.zombieAtSanta(1, 2000, 1);
    hipsterfacingdown_167& dying = g.zombieAtSanta(2, 0, 6);
    dying.dead = 1;
    g.director().set("goSanta", 1);
    g.stepTo(g.walk().frameOf("getup"));
    EXPECT_EQ(g.nest().shootable, 1);
    EXPECT_EQ(g.walk().hitPoints, 20);
    EXPECT_EQ(g.walk().feelingWrathy, 1);
    EXPECT_EQ(g.walk().dead, 0);
    EXPECT_TRUE(g.head().isPlaying());
    EXPECT_EQ(g.theme().currentFrameLabel(), "player");
    EXPECT_EQ(g.hitButt().currentFrame(), 1);
    EXPECT_EQ(g.hitButt().get("blockedType").toInt(), 1);
    EXPECT_DOUBLE_EQ(g.hitButt().number("yScaler"), g.nest().yScaler);

    // The blast: away from him, and up to 10 hit points off, cut toward zero.
    g.stepTo(386);
    const std::uint64_t seed = 77;
    auto tossFor = [&](const hipsterfacingdown_167& z) { return z.parent()->x() < g.body().x() ? "tossRight" : "tossLeft"; };
    const std::string leftToss = tossFor(left), rightToss = tossFor(right);
    EXPECT_NE(leftToss, rightToss);
    g.run(387, seed);
    EXPECT_EQ(left.currentFrameLabel(), leftToss);
    EXPECT_EQ(right.currentFrameLabel(), rightToss);
    EXPECT_EQ(dying.currentFrame(), kZombieStanding) << "a dying zombie is left alone";
    engine::Random replay(seed);
    replay.next();  // the toss's own draw
    const double r1 = replay.next();
    replay.next();
    const double r2 = replay.next();
    EXPECT_EQ(left.hitPoints, static_cast<int>(6 - 10 * r1));
    EXPECT_EQ(right.hitPoints, static_cast<int>(1 - 10 * r2));
    EXPECT_EQ(dying.hitPoints, 6);

    // More reach, then on the patrol (his scale is beyond 2.5) toward the centre.
    g.stepThrough(408);
    EXPECT_DOUBLE_EQ(g.director().number("santaReach"), 2.5);
    g.place(2.2, 100);
    g.playInto(408);
    EXPECT_DOUBLE_EQ(g.director().number("santaReach"), 3);
    EXPECT_EQ(g.walk().currentFrameLabel(), "walkloop") << "within the new reach he walks nearer first";
    g.place(3.6, 100);
    g.playInto(408);
    EXPECT_DOUBLE_EQ(g.director().number("santaReach"), 3.5);
    EXPECT_EQ(g.walk().currentFrameLabel(), "sideRight2");
}

// --- wrath ------------------------------------------------------------------------------

// The patrol paces between about x = -200 and 200, shoving every fourth
// frame: a shoved zombie is tossed and loses 3 hit points; one already moving
// sideways is passed over.
TEST(Santa, PatrolsToAndFroShovingZombiesAside) {
    SantaLevel g;
    g.walk().feelingWrathy = 1;
    g.place(3, 100);
    hipsterfacingdown_167& inWay = g.zombieAtSanta(0, 0, 6);
    hipsterfacingdown_167& sideways = g.zombieAtSanta(1, 10, 6);
    sideways.leftRight = 1;
    hipsterfacingdown_167& far = g.zombieAtSanta(2, 2000, 6);
    g.enter("sideRight2");
    EXPECT_EQ(g.walk().go, 1);
    EXPECT_EQ(g.walk().idle, 1);
    EXPECT_EQ(inWay.hitPoints, 3);
    EXPECT_TRUE(inWay.currentLabel() == "tossRight" || inWay.currentLabel() == "tossLeft") << inWay.currentLabel();
    EXPECT_EQ(sideways.hitPoints, 6);
    EXPECT_EQ(sideways.currentFrame(), kZombieStanding);
    EXPECT_EQ(far.hitPoints, 6);
    g.stepTo(671);
    EXPECT_NEAR(g.body().x(), 100 - 20 * 3 / 0.8, 1e-9);
    g.step();
    EXPECT_EQ(g.walk().currentFrameLabel(), "sideRightLoop2") << "x 25 is beyond -200: on";
    g.place(3, -150);
    g.stepTo(671);
    const double turnedAt = g.body().x();
    ASSERT_LE(turnedAt, -200);
    g.step();
    EXPECT_EQ(g.walk().currentFrameLabel(), "sideLeftLoop2") << "turned";
    g.stepTo(703);
    EXPECT_NEAR(g.body().x(), turnedAt + 16 * 3 / 0.8, 1e-9);
    g.step();
    EXPECT_EQ(g.walk().currentFrameLabel(), "sideLeftLoop2");
    EXPECT_DOUBLE_EQ(g.nest().yScaler, 3) << "no nearer on patrol";
}

// A head hit in wrath that leaves him standing: 80 % the wrath attack, 20 %
// on as before. The attack kills the first zombie up and standing in the
// wrath death, and walks him one cycle nearer.
TEST(Santa, HeadHitInWrathSetsOffTheWrathAttack) {
    const struct {
        double lo, hi;
        const char* next;
    } draws[] = {{0, 80, "wrath"}, {80, 100, "sideRight2"}};
    for (const auto& d : draws) {
        SCOPED_TRACE(d.next);
        SantaLevel g;
        g.walk().feelingWrathy = 1;
        g.walk().hitPoints = 20;
        g.place(3, 50);
        g.run(285, seedDrawing(d.lo, d.hi));
        EXPECT_EQ(g.walk().currentFrameLabel(), d.next);
    }

    SantaLevel g;
    g.walk().feelingWrathy = 1;
    g.place(3, 50);
    hipsterfacingdown_167& dying = g.zombieAtSanta(0, 2000);
    dying.dead = 1;
    hipsterfacingdown_167& kneeling = g.zombieAtSanta(1, 2000);
    kneeling.kneeling = 1;
    g.zombieAtSanta(2, 2000);
    g.zombieAtSanta(3, 2000);
    g.enter("wrath");
    EXPECT_EQ(g.deathOf(0), "");
    EXPECT_EQ(g.deathOf(1), "");
    EXPECT_EQ(g.deathOf(2), "walkdeath:wrath");
    EXPECT_EQ(g.deathOf(3), "") << "the wrath death itself hands the wrath on";
    g.stepTo(625);
    EXPECT_EQ(g.head().currentFrameLabel(), "headshot01");
    g.stepThrough(650);
    EXPECT_EQ(g.walk().currentFrameLabel(), "walk");
    g.stepTo(27);
    EXPECT_NEAR(g.nest().yScaler, 3 * std::pow(1.0125, 19), 1e-9);

    // Nobody to kill: he still walks one cycle nearer; beyond scale 10 he stands instead.
    g.root().mcZombies.clear();
    g.place(10.5, 50);
    g.enter("wrath");
    g.stepThrough(650);
    EXPECT_EQ(g.walk().currentFrameLabel(), "idle");
    EXPECT_EQ(g.walk().hitPoints, 1);
}

// His stand never starts a strike (frame 140 draws one and stands again), but
// the clip holds the three: each costs 25 steps of the health bar, jolts the
// crosshair itself on its first blow, sounds its cues and stands again.
TEST(Santa, StrikeSectionsCostAQuarterOfTheHealthAndStandAgain) {
    const struct {
        int first, blows, end;
        double dx, dy;
        std::vector<std::string> cues;
    } strikes[] = {{141, 152, 170, 100, -40, {"santaAttack", "santaSmacks", "santaGlass"}},
                   {171, 182, 199, -100, -40, {"santaAttack", "santaSmacks", "santaGlass"}},
                   {200, 211, 228, 0, 100, {"santaAttack", "santaSmacks"}}};
    for (const auto& st : strikes) {
        SCOPED_TRACE(st.first);
        SantaLevel g;
        g.place(2.2);
        engine::Clip& life = g.at("life");
        life.gotoAndStop(1);
        g.host.sound().clear();
        g.run(st.first);
        g.stepTo(st.blows - 1);
        engine::Point before, after;
        g.inTick([&] {
            engine::Clip& dot = g.at("myDot");
            before = {dot.x(), dot.y()};
            g.walk().gotoAndPlay(st.blows);
            after = {dot.x(), dot.y()};
        });
        EXPECT_DOUBLE_EQ(after.x - before.x, st.dx);
        EXPECT_DOUBLE_EQ(after.y - before.y, st.dy);
        g.stepThrough(st.end);
        EXPECT_EQ(g.walk().currentFrameLabel(), "idle");
        EXPECT_EQ(life.currentFrame(), 1 + 25);
        std::vector<std::string> cues;
        for (const auto& e : g.host.sound().log())
            if (e.kind == Entry::Kind::Play && e.sound.starts_with("santa")) cues.push_back(e.sound);
        EXPECT_EQ(cues, st.cues);
    }
}

// --- snow strikes and the defeat ------------------------------------------------------------------

// In wrath, with the player alive, each strike advances the nine stages; the
// reaction that ends on the last chest stage starts the defeat. Calm strikes
// and strikes while the player is dead count nothing.
TEST(Santa, ThreeCountedSnowStrikesBeatHim) {
    SantaLevel g;
    g.place(3, 0);
    // Calm: the reaction plays, nothing counts.
    g.enter("idle");
    g.snowball();
    EXPECT_TRUE(g.walk().currentFrameLabel() == "snowhit01" || g.walk().currentFrameLabel() == "snowhit02");
    EXPECT_EQ(g.walk().go, 0);
    EXPECT_EQ(g.walk().idle, 1);
    EXPECT_EQ(g.stage(), 1);
    g.step(30);
    EXPECT_EQ(g.walk().currentLabel(), "idle") << "calm: back to standing";

    g.walk().feelingWrathy = 1;
    g.snowball();
    EXPECT_EQ(g.stage(), 2);
    g.step(30);
    const std::set<std::string> patrol = {"sideRight2", "sideRightLoop2", "sideLeft2", "sideLeftLoop2"};
    EXPECT_TRUE(patrol.count(g.walk().currentLabel())) << g.walk().currentLabel();
    // The player dead: neither counts nor wins.
    g.root().playerDead = 1;
    g.snowball();
    EXPECT_EQ(g.stage(), 2);
    g.root().playerDead = 0;
    // A second strike during a reaction starts a new one and counts again.
    g.snowball();
    g.step(3);
    g.snowball();
    EXPECT_EQ(g.stage(), 4);
    const std::string reaction = g.walk().currentFrameLabel();
    const int last = reaction == "snowhit01" ? 514 : 538;
    g.stepTo(last - 3);
    EXPECT_EQ(g.walk().at("soundbank").at("ice").currentFrame(), 1) << "the shake has played and rests";
    g.stepThrough(last);
    EXPECT_EQ(g.walk().currentFrame(), g.walk().frameOf("win"));
    EXPECT_EQ(g.walk().go, 0);
    EXPECT_EQ(g.walk().idle, 0);
    // Strikes during the defeat only splash.
    g.snowball();
    EXPECT_EQ(g.walk().currentLabel(), "win");
}

// A player's hit during the third counted reaction starts a shot reaction
// instead: no defeat then. The chest stays on its last stage, and the next
// counted strike's reaction ends in the defeat. A strike while the player is
// dead at the reaction's end does not win either.
TEST(Santa, AHitDuringTheThirdReactionPutsTheDefeatOff) {
    SantaLevel g;
    g.place(3, 0);
    g.walk().feelingWrathy = 1;
    g.enter("idle");
    g.walk().hitPoints = 500;
    for (int i = 0; i < 3; ++i) {
        g.snowball();
        g.step(2);
    }
    EXPECT_EQ(g.stage(), 4);
    g.step(3);
    g.shoot(Zone::chest);
    EXPECT_EQ(g.walk().currentFrameLabel(), "chestshot");
    g.stepThrough(255);
    EXPECT_NE(g.walk().currentLabel(), "win");
    EXPECT_EQ(g.stage(), 4);

    g.snowball();
    EXPECT_EQ(g.stage(), 4);
    g.root().playerDead = 1;
    g.stepThrough(g.walk().currentFrameLabel() == "snowhit01" ? 514 : 538);
    EXPECT_NE(g.walk().currentLabel(), "win") << "the player died before the reaction's end";
    g.root().playerDead = 0;
    g.snowball();
    g.stepThrough(g.walk().currentFrameLabel() == "snowhit01" ? 514 : 538);
    EXPECT_EQ(g.walk().currentLabel(), "win");
}

// The defeat: every living zombie dies in its play mode's way at 741 and all
// carry finalDeath; at 751 the theme stops, the victory screen starts in
// credits mode and the win is in storage at once. Santa stays shootable
// without reacting, and a resume from pause brings him back to his frozen pose.
TEST(Santa, DefeatFreezesTheLevelAndIsStoredAtOnce) {
    SantaLevel g;
    g.place(3, 0);
    g.walk().feelingWrathy = 1;
    g.walk().hitPoints = 20;
    g.zombieAtSanta(0, 2000);
    g.zombieAtSanta(1, -2000).dead = 1;
    g.zombieAtSanta(2, 2000);
    g.theme().gotoAndStop("player");
    g.enter("win");
    EXPECT_EQ(g.head().currentFrameLabel(), "shakeno");
    g.stepTo(710);
    const int score = g.root().levelScore;
    g.shoot(Zone::head);
    EXPECT_EQ(g.walk().hitPoints, 19);
    EXPECT_EQ(g.root().levelScore - score, 5);
    EXPECT_EQ(g.walk().currentLabel(), "win");
    g.stepTo(724);
    EXPECT_EQ(g.walk().at("soundbank").at("ice").currentFrame(), 5);
    g.stepTo(740);
    EXPECT_EQ(g.deathOf(0), "");
    g.step();
    EXPECT_EQ(g.head().currentFrameLabel(), "headshot01");
    EXPECT_NE(g.deathOf(0), "");
    EXPECT_EQ(g.deathOf(1), "") << "the dying one is not killed again";
    EXPECT_NE(g.deathOf(2), "");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.zombies[static_cast<std::size_t>(i)].get()->get("finalDeath").toInt(), 1) << i;
    EXPECT_EQ(g.stored().count("santaBeat") ? g.stored().at("santaBeat") : 0, 0);

    g.stepTo(751);
    EXPECT_FALSE(g.walk().isPlaying());
    EXPECT_FALSE(g.head().isPlaying());
    EXPECT_EQ(g.theme().currentFrameLabel(), "stopper");
    EXPECT_EQ(g.root().santaBeat, 1);
    EXPECT_EQ(g.stored().at("santaBeat"), 1);
    EXPECT_EQ(g.screen().credits, 1);
    EXPECT_TRUE(g.screen().isPlaying());
    g.step();
    EXPECT_EQ(g.screen().currentFrame(), 3);

    // Paused and resumed, he stays in his last pose: the pause resumes only
    // what was playing.
    g.root().pauseOn();
    g.root().pauseOff();
    g.step(3);
    EXPECT_EQ(g.walk().currentFrame(), 751);
    EXPECT_FALSE(g.walk().isPlaying());
    EXPECT_FALSE(g.head().isPlaying());
    EXPECT_EQ(g.root().santaBeat, 1);
}

// The health bar running out during the defeat: the death screen is already
// waiting for its tap when Santa's last step comes. The win is stored, and
// the waiting screen turns to credits mode, so the tap rolls the credits.
TEST(Santa, BeatenWhileTheDeathScreenWaitsStillCountsAndRollsTheCredits) {
    SantaLevel g;
    g.place(3, 0);
    g.enter("win");
    g.at("life").gotoAndStop(100);
    for (int i = 0; i < 60 && g.screen().currentFrame() != 35; ++i) g.step();
    ASSERT_EQ(g.screen().currentFrame(), 35);
    EXPECT_EQ(g.screen().credits, 0);
    g.stepTo(751);
    EXPECT_EQ(g.stored().at("santaBeat"), 1);
    EXPECT_EQ(g.screen().credits, 1);
    EXPECT_EQ(g.screen().currentFrame(), 35);
    EXPECT_FALSE(g.screen().isPlaying()) << "still waiting for the tap";
    g.step(5);
    EXPECT_EQ(g.screen().currentFrame(), 35);
    const engine::Rect b = g.at("deadTranny.deadButt").bounds();
    g.host.touchBegin(5, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
    g.host.touchEnd(5, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
    g.step();
    EXPECT_EQ(g.screen().currentFrame(), 36);
    EXPECT_GE(g.at("credits").currentFrame(), 2);
}

}  // namespace
