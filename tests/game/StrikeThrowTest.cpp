// A zombie's strikes at the player and its snowball throw in the first level:
// the strike choice, the health and the aim a strike costs, the zoom-out and
// the cracked scope; the throw roll, the blocker test, the depth band and the
// one throw token; the release with and without the scope's warning or a
// ball; giving a throw up beyond the sides. Also how a life ends and starts
// again: a texting zombie's death, one death per reaction, a respawn's look.
// ghoul01 is the zombie under test; the level's other zombies are held still.

#include "GameHarness.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "characters/hipstermainnest_145.h"
#include "characters/snowball01_172.h"
#include "engine/Random.h"
#include "scenes/LevelDirector.h"

#include <cmath>
#include <functional>
#include <string>

using characters::ghoulnestcopy_144;
using characters::hipsterfacingdown_167;
using characters::hipstermainnest_145;
using characters::Tween2_174;
using game_testing::Game;
using Entry = platform::headless::RecordingSound::Entry;

namespace {

const char* kFixtures = R"({"root": "strikeBox", "classes": {
  "strikeBox": {"art": [{"shapes": [{"rect": [0, 0, 100, 100], "fill": "#ff00ff"}]}]},
  "strikeDeathClip": {"frames": 24, "labels": {"dead": 2, "dead02": 4, "dead03": 6, "dead04": 8, "dead05": 10,
    "dead06": 12, "dead07": 14, "dead08": 16, "wrath": 18}}
}})";

const char* const kDeathClips[] = {"walkdeath", "walkdeath2", "walkdeath3"};

// Stands in for a death clip: the first frame of each of its labels counts the
// start, sets the walk's dead and, as an ordinary death does, parks the walk
// hidden on its frame 2; with parksWalk 0 it leaves the walk running.
class StandInDeath final : public engine::Clip {
public:
    explicit StandInDeath(engine::ClipInit init) : Clip(std::move(init)) {
        onFrame(1, [this] { stop(); });
        for (const char* label : {"dead", "dead02", "dead03", "dead04", "dead05", "dead06", "dead07", "dead08", "wrath"})
            onFrame(label, [this] { takeOver(); });
    }
    engine::Field<int> starts{this, "starts", 0};
    engine::Field<int> parksWalk{this, "parksWalk", 1};

private:
    void takeOver() {
        starts = starts + 1;
        stop();
        engine::Clip* walk = parent()->child("walk");
        walk->set("dead", 1);
        if (parksWalk == 1) walk->gotoAndStop(2);
    }
};

struct StrikeGame : Game {
    StrikeGame()
        : Game({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kFixtures),
               [](engine::ClassRegistry& r) { r.add<StandInDeath>("strikeDeathClip"); }) {
        launchToMenu();
        root().set("level02diffi", 0);
        at("cam1.cam2").gotoAndStop(2);
        for (int i = 0; i < 60 && !(director().child("ghoul02") && director().currentFrame() > 20); ++i) step();
        inTick([&] {
            for (int n = 1; n <= 2; ++n) {
                engine::Clip& b = nest(n).at("taco");
                for (const char* name : kDeathClips) {
                    b.removeChild(b.child(name));
                    b.addChild("strikeDeathClip", name);
                }
            }
            for (const engine::ClipHandle& h : root().mcZombies) h->at("taco").at("walk").stop();
            walk().play();
        });
        root().mcStoppers.clear();
        root().mcCockBlockers.clear();
        root().smsMode = 0;
        root().fmlMode = 0;
        root().explodeMode = 0;
        host.sound().clear();
    }
    scenes::LevelDirector& director() { return dynamic_cast<scenes::LevelDirector&>(at("cam1.cam2.cam3")); }
    ghoulnestcopy_144& nest(int n = 1) {
        return dynamic_cast<ghoulnestcopy_144&>(director().at("ghoul0" + std::to_string(n)));
    }
    hipstermainnest_145& body(int n = 1) { return dynamic_cast<hipstermainnest_145&>(nest(n).at("taco")); }
    hipsterfacingdown_167& walk(int n = 1) { return dynamic_cast<hipsterfacingdown_167&>(body(n).at("walk")); }
    engine::Clip& draggo() { return root().at("draggo"); }
    engine::Clip& scope() { return at("myDot.circle.scope"); }
    Tween2_174& flight() { return dynamic_cast<Tween2_174&>(director().at("ball01").at("taco").at("walk")); }
    int health() { return root().at("life").currentFrame(); }
    std::string state(int n = 1) { return walk(n).currentLabel(); }

    void place(double scale, double x = 0, int n = 1) {
        ghoulnestcopy_144& ne = nest(n);
        ne.yScaler = scale;
        ne.yTrack = ne.yTrackStart + 55 * (scale - 0.25);
        body(n).setScale(scale);
        body(n).setY(ne.yTrack);
        body(n).setX(x);
        body(n).at("hitButt").set("yScaler", scale);
    }
    // Sends the walk to a frame (or label) and lets it play from there.
    template <class Where>
    void enter(Where where, int n = 1) {
        inTick([&] {
            walk(n).stopper = {};
            walk(n).gotoAndPlay(where);
        });
    }
    void stepTo(int frame, int n = 1) {
        for (int i = 0; i < 800 && walk(n).currentFrame() != frame; ++i) step();
        ASSERT_EQ(walk(n).currentFrame(), frame);
    }
    // A box as the level's only throw blocker, at a depth, over ghoul01's head
    // or well away from it.
    engine::Clip& blocker(double depth, bool overHead) {
        const engine::Rect r = walk().at("head").bounds(root());
        const double margin = 20;
        engine::Clip* box = root().addChild("strikeBox");
        box->setVisible(false);
        box->setPosition(r.x0 - margin + (overHead ? 0 : 5000), r.y0 - margin);
        box->setScaleX((r.width() + 2 * margin) / 100);
        box->setScaleY((r.height() + 2 * margin) / 100);
        box->setDynamic("yScaler", depth);
        root().mcCockBlockers = {box->handle()};
        return *box;
    }
    // The throwing pacing of the level.
    void pacing(int probability, double far = 0.5, double near = 3) {
        director().throwingProbability = probability;
        director().throwFar = far;
        director().throwNear = near;
        director().throwing = 0;
    }
    int plays(const std::string& prefix) {
        int n = 0;
        for (const Entry& e : host.sound().log())
            if (e.kind == Entry::Kind::Play && e.sound.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    int deathStarts(int n = 1) {
        int s = 0;
        for (const char* name : kDeathClips) s += body(n).at(name).get("starts").toInt();
        return s;
    }
};

// A seed whose first draw r lies in [lo, hi).
std::uint64_t seedForDraw(double lo, double hi) {
    for (std::uint64_t s = 1;; ++s)
        if (const double r = engine::Random(s).next(); r >= lo && r < hi) return s;
}
// A seed whose first ceil(r x 100) is n.
std::uint64_t seedForRoll(int n) {
    for (std::uint64_t s = 1;; ++s)
        if (engine::Random(s).ceilTimes(100) == n) return s;
}

}  // namespace

// --- strikes ----------------------------------------------------------------------

TEST(Strikes, TheChoiceOnTheLastFrameOfStanding) {
    const struct {
        double lo, hi;
        int frame;  // where the walk stands after the choice
    } cases[] = {{0.355, 0.6, 146}, {0.7, 1, 175}, {0, 0.3, 115}};
    StrikeGame g;
    g.place(16);
    for (const auto& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(c.lo));
        g.inTick([&] { g.walk().gotoAndStop(114); });
        const std::uint64_t seed = seedForDraw(c.lo, c.hi);
        g.inTick([&] {
            g.host.runtime().random().seed(seed);
            g.walk().gotoAndPlay(115);
        });
        EXPECT_EQ(g.walk().currentFrame(), c.frame);
    }
    g.step();
    EXPECT_EQ(g.walk().currentFrame(), 116) << "the right hook is played into";
}

// Each strike: the cry, the smack seven frames on and the glass four after
// that, whatever the depth; seven damage frames worth 25 steps of health, the
// aim shoved on each and let go after the last.
TEST(Strikes, EachStrikeCostsTwentyFiveStepsAndShovesTheAim) {
    const struct {
        const char* name;
        int first;           // the strike's first frame
        double dx, dy;       // the whole shove
        int shoves;          // damage frames that move the aim
        int release;         // where dragOverride goes back to 0
    } cases[] = {
        {"right hook", 116, 310, -107, 6, 133},
        {"left hook", 146, -310, -107, 6, 163},
        {"smash", 175, 0, 315, 7, 193},
    };
    const int healthAfter[] = {5, 10, 15, 19, 22, 24, 25};
    StrikeGame g;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.place(0.8);  // far off, to hear that the cries do not depend on depth
        g.root().dragOverride = 0;
        g.host.sound().clear();
        g.enter(c.first);
        EXPECT_EQ(g.plays("zombieAttack"), 1) << "the cry on the first frame";
        const int life0 = g.health();
        const double x0 = g.draggo().x(), y0 = g.draggo().y();
        g.stepTo(c.first + 6);
        EXPECT_EQ(g.plays("zombieSmacks"), 0);
        g.step();
        EXPECT_EQ(g.plays("zombieSmacks"), 1);
        const int damage = c.first + 11;
        g.stepTo(damage - 1);
        EXPECT_EQ(g.health(), life0);
        int shoves = 0;
        for (int k = 0; k < 7; ++k) {
            const double px = g.draggo().x(), py = g.draggo().y();
            g.step();
            ASSERT_EQ(g.walk().currentFrame(), damage + k);
            EXPECT_EQ(g.health(), life0 + healthAfter[k]) << "damage frame " << k + 1;
            shoves += px != g.draggo().x() || py != g.draggo().y();
            if (damage + k < c.release) {
                EXPECT_EQ(g.root().dragOverride, 1) << "damage frame " << k + 1;
            }
        }
        EXPECT_EQ(g.plays("zombieGlass"), 1);
        EXPECT_EQ(shoves, c.shoves);
        EXPECT_DOUBLE_EQ(g.draggo().x() - x0, c.dx);
        EXPECT_DOUBLE_EQ(g.draggo().y() - y0, c.dy);
        g.stepTo(c.release);
        EXPECT_EQ(g.root().dragOverride, 0) << "let go on frame " << c.release;
        g.stepTo(88);
        EXPECT_EQ(g.state(), "idle") << "standing again";
        EXPECT_EQ(g.health(), life0 + 25);
        g.inTick([&] { g.root().at("life").gotoAndStop(1); });
    }
}

// The blow zooms the sight out unless the player is dead already, and cracks
// the scope's glass for a while.
TEST(Strikes, TheBlowZoomsOutUnlessThePlayerIsDeadAndCracksTheScope) {
    StrikeGame g;
    g.place(16);
    engine::Clip& crack = g.scope().at("crack");
    EXPECT_EQ(crack.currentFrame(), 1);
    EXPECT_FALSE(crack.isPlaying());
    for (int dead : {0, 1}) {
        SCOPED_TRACE("playerDead " + std::to_string(dead));
        g.root().playerDead = dead;
        g.root().zoomMeIn();
        g.enter(116);
        g.stepTo(126);
        EXPECT_EQ(g.root().zoomIn, 1);
        g.step();
        EXPECT_EQ(g.root().zoomIn, dead) << "zoomed out only while the player lives";
        EXPECT_EQ(crack.currentLabel(), "cracked");
        EXPECT_TRUE(crack.isPlaying());
        g.step(40);
        EXPECT_EQ(crack.currentFrame(), 1) << "faded and at rest again";
        EXPECT_FALSE(crack.isPlaying());
    }
}

// --- the throw checks ----------------------------------------------------------------

// The roll at frame 25 of the walk loop, 45 and 77 of the side-steps.
TEST(Throws, TheRollPassesAboveTheThrowingProbabilityWhenNoNearerBlockerCoversTheHead) {
    const struct {
        const char* name;
        int probability, roll, throwing;
        double blockerDepth;  // 0: no blockers at all
        bool overHead;
        int flag;
    } cases[] = {
        {"probability 100 never passes", 100, 100, 0, 0.5, false, 1},
        {"90 fails at 90", 90, 90, 0, 0.5, false, 1},
        {"90 passes at 91", 90, 91, 0, 0.5, false, 0},
        {"90 passes at 100", 90, 100, 0, 0.5, false, 0},
        {"token taken: no roll", 0, 100, 1, 0.5, false, 1},
        {"no blockers in the level", 0, 100, 0, 0, false, 1},
        {"a nearer blocker over the head", 0, 100, 0, 1.5, true, 1},
        {"a blocker at the same depth", 0, 100, 0, 1.2, true, 0},
        {"a farther blocker over the head", 0, 100, 0, 0.5, true, 0},
        {"a nearer blocker beside the head", 0, 100, 0, 1.5, false, 0},
    };
    StrikeGame g;
    g.place(1.2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.pacing(c.probability);
        g.director().throwing = c.throwing;
        if (c.blockerDepth > 0) g.blocker(c.blockerDepth, c.overHead);
        else g.root().mcCockBlockers.clear();
        for (int frame : {25, 45, 77}) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            const std::uint64_t seed = seedForRoll(c.roll);
            g.inTick([&] {
                g.walk().stop();
                g.walk().snowballBlocked = 1;
                g.place(1.2);
                g.host.runtime().random().seed(seed);
                g.walk().gotoAndStop(frame);
            });
            EXPECT_EQ(g.walk().snowballBlocked, c.flag);
        }
    }
}

// The start at frame 27, 47 and 79: strictly inside the level's band, with the
// roll passed and the token free.
TEST(Throws, TheStartTakesTheTokenOnlyStrictlyInsideTheBand) {
    const struct {
        const char* name;
        double depth;
        int flag, throwing;
        bool starts;
    } cases[] = {
        {"inside the band", 1.2, 0, 0, true},
        {"at its far end", 0.5, 0, 0, false},
        {"at its near end", 3, 0, 0, false},
        {"roll failed", 1.2, 1, 0, false},
        {"token taken", 1.2, 0, 1, false},
    };
    StrikeGame g;
    for (const auto& c : cases) {
        for (int frame : {27, 47, 79}) {
            SCOPED_TRACE(std::string(c.name) + " frame " + std::to_string(frame));
            g.pacing(0, 0.5, 3);
            g.director().throwing = c.throwing;
            g.director().thrower = engine::ClipHandle{};
            g.inTick([&] {
                g.walk().stop();
                g.walk().shootingNow = 0;
                g.walk().snowballBlocked = c.flag;
                g.place(c.depth);
                g.walk().gotoAndPlay(frame);
            });
            EXPECT_EQ(g.state() == "throwing", c.starts);
            EXPECT_EQ(g.walk().shootingNow, c.starts ? 1 : 0);
            EXPECT_EQ(g.director().throwing, c.starts ? 1 : c.throwing);
            EXPECT_EQ(g.director().thrower.get(), c.starts ? &g.nest() : nullptr);
        }
    }
}

// A pass of the walk loop keeps its ten forward steps with the throw checks on
// frames 24, 25 and 27, also when the throw starts on 27.
TEST(Throws, TheWalkLoopKeepsItsForwardStepsAroundTheChecks) {
    for (bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "throwing at 27" : "walking on");
        StrikeGame g;
        g.pacing(throws ? 0 : 100);
        g.blocker(0.5, false);
        g.place(1.2);
        g.walk().speedDiffy = 1;
        g.enter("walkloop");
        g.stepTo(26);
        g.step();
        EXPECT_NEAR(g.nest().yScaler, 1.2 * std::pow(1.02, 10), 1e-9);
        EXPECT_EQ(g.state(), throws ? "throwing" : "walkloop");
    }
}

// Two zombies pass their rolls in one pass; the first to its start frame takes
// the token and the other walks on.
TEST(Throws, OfTwoRollersTheFirstToItsStartThrows) {
    StrikeGame g;
    g.pacing(0);
    g.blocker(0.3, true);
    g.place(1.2, -200, 1);
    g.place(1.4, 200, 2);
    g.inTick([&] {
        g.walk(1).stopper = {};
        g.walk(2).stopper = {};
        g.walk(1).gotoAndPlay(23);
        g.walk(2).gotoAndPlay(22);
    });
    g.step(2);
    EXPECT_EQ(g.walk(1).snowballBlocked, 0);
    g.step();
    EXPECT_EQ(g.walk(2).snowballBlocked, 0) << "both rolls passed";
    g.step();
    EXPECT_EQ(g.state(1), "throwing");
    g.step();
    EXPECT_EQ(g.walk(2).currentFrame(), 27);
    EXPECT_EQ(g.state(2), "walkloop");
    EXPECT_EQ(g.walk(2).shootingNow, 0);
    EXPECT_EQ(g.director().thrower.get(), &g.nest(1));
}

// --- the throw --------------------------------------------------------------------

// Beyond x 600 either way the thrower shakes its head, frees the token and
// side-steps back in; at 600 it throws.
TEST(Throws, BeyondTheSidesTheThrowIsGivenUp) {
    const struct {
        double x;
        const char* giveUp;  // "" keeps throwing
        int shake, end;
        const char* then;
    } cases[] = {
        {650, "offscreenthrowRight", 617, 645, "sideRight"},
        {-650, "offscreenthrowLeft", 581, 608, "sideLeft"},
        {600, "", 0, 0, ""},
    };
    StrikeGame g;
    for (const auto& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x));
        g.pacing(0);
        g.director().throwing = 1;
        g.place(1.2, c.x);
        g.walk().shootingNow = 1;
        g.enter("throwing");
        EXPECT_EQ(g.walk().go, 0);
        EXPECT_EQ(g.walk().idle, 1);
        g.stepTo(389);
        g.step();
        if (!*c.giveUp) {
            EXPECT_EQ(g.state(), "throwing");
            EXPECT_EQ(g.director().throwing, 1);
            continue;
        }
        EXPECT_EQ(g.state(), c.giveUp);
        EXPECT_EQ(g.director().throwing, 0);
        EXPECT_EQ(g.walk().shootingNow, 0);
        g.stepTo(c.shake);
        EXPECT_EQ(g.walk().at("head").currentLabel(), "shakeno");
        g.stepTo(c.end - 1);
        g.step();
        EXPECT_EQ(g.state(), c.then);
    }
}

// The wind-up kneels, the cry sounds at any depth, and the release hands the
// ball the thrower's depth and place; the scope warns only while zoomed in.
TEST(Throws, TheReleaseLaunchesTheBallAndWarnsOnlyThroughTheScope) {
    for (int zoomed : {1, 0}) {
        SCOPED_TRACE(zoomed ? "zoomed in" : "zoomed out");
        StrikeGame g;
        if (zoomed) g.root().zoomMeIn();
        g.pacing(0);
        g.director().throwing = 1;
        g.director().thrower = g.nest().handle();
        g.place(0.8, 120);
        g.walk().shootingNow = 1;
        g.enter("throwing");
        g.stepTo(368);
        EXPECT_EQ(g.walk().kneeling, 1);
        g.stepTo(387);
        EXPECT_EQ(g.walk().kneeling, 0);
        g.stepTo(396);
        EXPECT_EQ(g.plays("zombieAttack"), 1);
        const double depth = g.nest().yScaler, track = g.nest().yTrack;
        g.step();
        ASSERT_EQ(g.walk().currentFrame(), 397);
        Tween2_174& f = g.flight();
        EXPECT_DOUBLE_EQ(f.ghoulScaleY, depth);
        EXPECT_DOUBLE_EQ(f.ghoulYtrack, track);
        EXPECT_DOUBLE_EQ(f.ghoulX, 120);
        EXPECT_EQ(f.currentLabel(), "throw") << "in flight";
        EXPECT_EQ(g.walk().shootingNow, 0);
        EXPECT_EQ(g.director().throwing, 1) << "the ball holds the token now";
        engine::Clip& incoming = g.scope().at("incoming");
        g.step();
        EXPECT_EQ(incoming.currentFrame() > 1, zoomed == 1);
        g.stepTo(418);
        g.step();
        EXPECT_EQ(g.state(), "walkloop");
    }
}

// A scene without a ball only gets the token back.
TEST(Throws, AReleaseWithoutABallGivesTheTokenBack) {
    StrikeGame g;
    g.root().zoomMeIn();
    g.inTick([&] { g.director().removeChild(g.director().child("ball01")); });
    g.director().throwing = 1;
    g.place(1.2);
    g.walk().shootingNow = 1;
    g.enter(396);
    g.step();
    ASSERT_EQ(g.walk().currentFrame(), 397);
    EXPECT_EQ(g.director().throwing, 0);
    EXPECT_EQ(g.walk().shootingNow, 0);
    EXPECT_EQ(g.scope().at("incoming").currentFrame(), 1) << "no warning";
}

// --- the end and the start of a life ---------------------------------------------

// At the end of texting the death clip chosen takes the body over; the walk
// stays parked out of sight, its sound bank still there for the death.
TEST(LifeAndDeath, ATextingZombieDiesWhenItsTextingEnds) {
    StrikeGame g;
    g.place(2);
    g.nest().texting = 1;
    g.walk().dead = 1;
    g.enter(698);
    g.stepTo(699);
    g.step();
    EXPECT_EQ(g.nest().texting, 0);
    EXPECT_EQ(g.deathStarts(), 1);
    EXPECT_EQ(g.walk().currentFrame(), 2);
    EXPECT_FALSE(g.walk().visible());
    g.step(3);
    EXPECT_EQ(g.walk().currentFrame(), 2) << "parked, not playing on into a life";
    EXPECT_NE(g.walk().child("soundbank"), nullptr);
}

// A reaction whose death choice ran does not choose again later in it, even
// when the death clip leaves the walk running a while.
TEST(LifeAndDeath, AReactionStartsOneDeath) {
    const struct {
        const char* label;
        int hitPoints, lastFrame;
    } cases[] = {{"chestshot", 0, 232}, {"headshot", -1, 264}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StrikeGame g;
        for (const char* name : kDeathClips) g.body().at(name).set("parksWalk", 0);
        g.place(2);
        g.inTick([&] {
            g.walk().hitPoints = c.hitPoints;
            g.walk().gotoAndPlay(c.label);
        });
        g.stepTo(c.lastFrame);
        EXPECT_EQ(g.deathStarts(), 1);
    }
}

// A respawn, far away or out of the snow, shows the nest's new look with a
// clean head.
TEST(LifeAndDeath, ARespawnShowsTheNewLook) {
    for (bool sprout : {false, true}) {
        SCOPED_TRACE(sprout ? "out of the snow" : "far away");
        StrikeGame g;
        g.director().pressureChance = sprout ? 100 : 0;
        g.director().pressureLevel = 100;
        g.inTick([&] { g.nest().randomBloodHead(); });
        ASSERT_NE(g.nest().bloodHead, 2);
        g.inTick([&] { g.nest().resetGhoul(); });
        if (sprout) {
            EXPECT_EQ(g.state(), "climbUp");
        } else {
            EXPECT_TRUE(g.walk().currentFrame() >= 9 && g.walk().currentFrame() <= 78) << g.walk().currentFrame();
        }
        ghoulnestcopy_144& n = g.nest();
        hipsterfacingdown_167& w = g.walk();
        EXPECT_EQ(w.at("chest").currentFrame(), n.randomChest);
        EXPECT_EQ(w.at("forearm").currentFrame(), n.randomArm);
        EXPECT_EQ(w.at("thigh1").currentFrame(), n.randomLegs);
        for (const char* layer : {"zom1", "zom2"}) {
            const engine::Clip& face = w.at("head").at(layer);
            EXPECT_EQ(face.currentFrame(), n.randomHead) << layer;
            EXPECT_EQ(face.at("hat").currentFrame(), n.randomHat) << layer;
            EXPECT_EQ(face.at("headmask").currentFrame(), 2) << layer << ": clean";
            EXPECT_FALSE(face.at("damages").visible()) << layer << ": no blood";
        }
    }
}
