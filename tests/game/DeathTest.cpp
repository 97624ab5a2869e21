// Zombie deaths in the levels: the body takeover, one kill and one ladder step
// per death started, the blasts of exploding deaths with their friendly-fire
// points, the freeze after Santa's defeat, the end and its respawn, pause
// during and after a death, the look a death shows, and Santa's wrath chain
// with its respawn roll.

#include "GameHarness.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "characters/hipsterfacingdowndeaths_166.h"
#include "characters/hipstermainnest_145.h"
#include "engine/Random.h"
#include "scenes/LevelDirector.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using characters::DeathClip;
using characters::ghoulnestcopy_144;
using characters::hipsterfacingdown_167;
using characters::hipstermainnest_145;
using game_testing::Game;

namespace {

constexpr int kParked = 2;

// A level with all eight zombies from the start (the first on its hardest
// difficulty unless told), run until they are registered. Texting, rescues and
// exploding deaths are off, so a death choice ends in an ordinary death, and
// nobody throws, so no snowball kills a zombie behind the test's back.
struct DeathGame : Game {
    explicit DeathGame(int place = 2, const char* difficultyKey = "level02diffi") {
        launchToMenu();
        root().set(difficultyKey, 2);
        at("cam1.cam2").gotoAndStop(place);
        for (int i = 0; i < 60 && !(director().child("ghoul08") && director().currentFrame() > 20); ++i) step();
        root().smsMode = 0;
        root().fmlMode = 0;
        root().explodeMode = 0;
        director().set("throwingProbability", 100);
    }
    scenes::LevelDirector& director() { return dynamic_cast<scenes::LevelDirector&>(at("cam1.cam2.cam3")); }
    // Zombie i in the order of the level's list.
    ghoulnestcopy_144& nest(int i) { return dynamic_cast<ghoulnestcopy_144&>(*root().mcZombies.at(i).get()); }
    hipstermainnest_145& body(int i) { return dynamic_cast<hipstermainnest_145&>(nest(i).at("taco")); }
    hipsterfacingdown_167& walk(int i) { return dynamic_cast<hipsterfacingdown_167&>(body(i).at("walk")); }
    DeathClip& death(int i, const char* clip = "walkdeath") { return dynamic_cast<DeathClip&>(body(i).at(clip)); }
    engine::Clip* shown(int i) { return body(i).currentPlaying.get(); }
    int zombies() { return int(root().mcZombies.size()); }

    int kills() { return int(root().dead); }
    int ladder() { return director().at("danger").currentFrame(); }

    // Starts a death as the death choice does, in a tick of its own.
    void start(int i, const char* clip, const char* label) {
        inTick([&] { death(i, clip).gotoAndPlay(label); });
    }
    void stepUntil(const std::function<bool()>& done, int limit = 400) {
        for (int n = 0; n < limit && !done(); ++n) step();
        ASSERT_TRUE(done());
    }
    // The next draws of the game's random source are those of seed s.
    void seed(std::uint64_t s) { host.runtime().random().seed(s); }

    // Zombie i stands still, `dx` units of the body's x beside zombie j at its
    // depth (far off the scene with a large dx).
    void beside(int i, int j, double dx) {
        walk(i).stop();
        nest(i).yScaler = nest(j).yScaler.value();
        nest(i).yTrack = nest(j).yTrack.value();
        body(i).setScale(body(j).scaleX());
        body(i).setY(body(j).y());
        body(i).at("hitButt").set("yScaler", nest(j).yScaler.value());
        const double unit = body(i).parent()->stageMatrix().a;
        const double now = body(i).localToStage({0, 0}).x, there = body(j).localToStage({0, 0}).x + dx * unit;
        body(i).setX(body(i).x() + (there - now) / unit);
    }
    void everyoneFarFrom(int j) {
        for (int i = 0; i < zombies(); ++i)
            if (i != j) beside(i, j, 5000 + 100 * i);
    }
};

// A seed whose first draw, times 100, lies in (lo, hi]; `skip` draws come first.
std::uint64_t seedFor(double lo, double hi, int skip = 0) {
    for (std::uint64_t s = 1;; ++s) {
        engine::Random r(s);
        for (int k = 0; k < skip; ++k) r.next();
        const double d = r.next() * 100;
        if (d > lo && d <= hi) return s;
    }
}

// ---------------------------------------------------------------------------
// Starting a death

TEST(Deaths, AStartTakesTheBodyOverAndCountsOneKillAndOneLadderStep) {
    const struct {
        const char* clip;
        const char* label;
        int kills;  // and ladder steps
    } cases[] = {{"walkdeath", "dead", 1}, {"walkdeath", "dead08", 1}, {"walkdeath2", "dead04", 1}, {"walkdeath", "wrath", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " " + c.label);
        DeathGame g;
        g.everyoneFarFrom(0);
        engine::Clip& walkHead = g.walk(0).at("head");
        g.inTick([&] { walkHead.gotoAndPlay(120); });
        const int kills = g.kills(), ladder = g.ladder(), face = walkHead.currentFrame();
        g.start(0, c.clip, c.label);
        DeathClip& death = g.death(0, c.clip);
        EXPECT_EQ(g.kills(), kills + c.kills);
        EXPECT_EQ(g.ladder(), ladder + c.kills);
        EXPECT_EQ(g.shown(0), &death);
        EXPECT_TRUE(death.visible());
        EXPECT_EQ(g.walk(0).currentFrame(), kParked);
        EXPECT_FALSE(g.walk(0).visible());
        EXPECT_EQ(g.walk(0).dead, 1);
        EXPECT_FALSE(walkHead.isPlaying());
        if (c.kills) {
            EXPECT_EQ(death.at("head").currentFrame(), face) << "the face carries on";
            EXPECT_EQ(g.body(0).at("hitButt").number("dead"), 1);
            EXPECT_EQ(g.body(0).at("hitButt").number("blockedType"), 0);
        }
        // Played out, the death counts nothing more.
        g.step(200);
        EXPECT_EQ(g.kills(), kills + c.kills);
        EXPECT_EQ(g.ladder(), ladder + c.kills);
    }
}

// Two death choices on one zombie in one tick (two blasts over it, a blast and
// a reaction's end) start one death: one kill, one ladder step.
TEST(Deaths, TwoChoicesInOneTickCountOneKill) {
    for (int explode : {0, 1}) {
        SCOPED_TRACE(explode);
        DeathGame g;
        g.everyoneFarFrom(0);
        g.root().explodeMode = explode;
        const int kills = g.kills(), ladder = g.ladder();
        g.inTick([&] {
            g.walk(0).deathPick();
            g.walk(0).deathPick();
        });
        EXPECT_EQ(g.kills(), kills + 1);
        EXPECT_EQ(g.ladder(), ladder + 1);
        g.step(60);
        EXPECT_EQ(g.kills(), kills + 1);
    }
}

// Whatever the death clip stood on, a death shows this life's look and blood.
TEST(Deaths, ADeathShowsTheCurrentLook) {
    for (const char* label : {"dead03", "wrath"}) {
        SCOPED_TRACE(label);
        DeathGame g;
        ghoulnestcopy_144& n = g.nest(0);
        n.randomHead = 5;
        n.randomHat = 9;
        n.randomChest = 4;
        n.randomArm = 6;
        n.randomLegs = 2;
        n.bloodHead = 4;
        g.start(0, "walkdeath", label);
        engine::Clip& d = g.death(0);
        engine::Clip& face = d.at("head").at("zom1");
        EXPECT_EQ(face.currentFrame(), 5);
        EXPECT_EQ(d.at("head").at("zom2").at("hat").currentFrame(), 9);
        EXPECT_EQ(face.at("damages").currentFrame(), 4);
        EXPECT_TRUE(face.at("damages").visible());
        EXPECT_EQ(d.at("chest").currentFrame(), 4);
        EXPECT_EQ(d.at("forearm").currentFrame(), 6);
        EXPECT_EQ(d.at("thigh2").currentFrame(), 2);
    }
}

// A death clip that is not shown rests parked; told to play, it stops on frame
// 3 with its head stopped, and then goes back to 2.
TEST(Deaths, AParkedClipToldToPlayStaysParked) {
    DeathGame g;
    DeathClip& d = g.death(0, "walkdeath2");
    ASSERT_EQ(d.currentFrame(), kParked);
    g.inTick([&] {
        d.at("head").play();
        d.play();
    });
    g.step();
    EXPECT_EQ(d.currentFrame(), 3);
    EXPECT_FALSE(d.isPlaying());
    EXPECT_FALSE(d.at("head").isPlaying());
    g.inTick([&] { d.play(); });
    g.step();
    EXPECT_EQ(d.currentFrame(), kParked);
    EXPECT_FALSE(d.isPlaying());
    EXPECT_FALSE(d.visible());
}

// ---------------------------------------------------------------------------
// The end and the respawn

TEST(Deaths, TheEndRespawnsAndTheWalkTakesTheBodyBack) {
    const struct {
        double pressureChance;
        const char* entry;  // the walk's state after the respawn
    } cases[] = {{0, "restart"}, {100, "climbUp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        DeathGame g;
        g.everyoneFarFrom(0);
        g.director().pressureChance = c.pressureChance;
        g.nest(0).wrathed = 1;
        g.start(0, "walkdeath", "dead02");
        DeathClip& d = g.death(0);
        const int kills = g.kills();
        g.stepUntil([&] { return d.currentFrame() == 89; });
        EXPECT_FALSE(d.visible()) << "hidden a frame before the end";
        EXPECT_EQ(g.shown(0), &d);
        g.step();  // the end, frame 90
        EXPECT_EQ(g.nest(0).wrathed, 0);
        EXPECT_EQ(g.body(0).at("hitButt").number("dead"), 0);
        EXPECT_FALSE(d.at("head").isPlaying());
        if (std::string(c.entry) == "restart") {
            // The walk took the body back at once, inside the end step.
            EXPECT_EQ(g.shown(0), &g.walk(0));
            EXPECT_EQ(d.currentFrame(), kParked);
            EXPECT_EQ(g.nest(0).shootable, 1);
        } else {
            EXPECT_EQ(g.walk(0).currentLabel(), "climbUp");
            EXPECT_EQ(g.shown(0), &d) << "until the walk comes out of the snow";
            EXPECT_EQ(d.currentFrame(), 90);
            g.step(2);
            EXPECT_EQ(g.shown(0), &g.walk(0));
            EXPECT_EQ(d.currentFrame(), kParked);
        }
        EXPECT_FALSE(d.isPlaying());
        EXPECT_FALSE(d.visible());
        EXPECT_TRUE(g.walk(0).visible() || std::string(c.entry) == "climbUp");
        g.step(60);
        EXPECT_EQ(g.kills(), kills) << "the end ran once";
        EXPECT_EQ(d.currentFrame(), kParked);
    }
}

// A death that ended stands hidden on its end frame until the walk comes out
// of the snow; a pause then must not play it into the next variant.
TEST(Deaths, AnEndedDeathResumedByAPauseCountsOnce) {
    DeathGame g;
    g.everyoneFarFrom(0);
    g.director().pressureChance = 100;  // respawns sprout: two frames in the snow
    g.start(0, "walkdeath", "dead");
    DeathClip& d = g.death(0);
    g.stepUntil([&] { return d.currentFrame() == 43; });
    const int kills = g.kills(), ladder = g.ladder();
    g.inTick([&] {  // a pause opened and closed at once
        g.root().pauseOn();
        g.root().pauseOff();
    });
    g.step(3);
    EXPECT_EQ(g.kills(), kills);
    EXPECT_EQ(g.ladder(), ladder);
    EXPECT_EQ(d.currentFrame(), kParked);
    EXPECT_EQ(g.shown(0), &g.walk(0));
}

// After Santa's defeat a death stays on screen at its freeze check, also through
// a pause; one that has passed its freeze check hides and respawns as usual.
TEST(Deaths, AfterSantasDefeatADeathFreezesAtItsCheckAndStaysThere) {
    DeathGame g;
    g.everyoneFarFrom(0);
    DeathClip& frozen = g.death(0, "walkdeath2");
    DeathClip& late = g.death(1);
    g.start(1, "walkdeath", "dead05");
    g.step(5);
    g.start(0, "walkdeath2", "dead03");
    g.stepUntil([&] { return late.currentFrame() == 211; });  // past its check at 210
    ASSERT_LT(frozen.currentFrame(), 124);
    for (int i : {0, 1}) g.nest(i).finalDeath = 1;
    const int kills = g.kills();
    g.stepUntil([&] { return frozen.currentFrame() == 124; });
    g.step(10);
    EXPECT_EQ(frozen.currentFrame(), 124);
    EXPECT_FALSE(frozen.isPlaying());
    EXPECT_FALSE(frozen.at("head").isPlaying());
    EXPECT_TRUE(frozen.visible());
    EXPECT_EQ(g.shown(0), &frozen);

    g.root().pauseOn();
    g.step(3);
    g.root().pauseOff();
    g.step(40);
    EXPECT_EQ(frozen.currentFrame(), 124) << "the resume leaves it frozen";
    EXPECT_FALSE(frozen.at("head").isPlaying());
    EXPECT_EQ(g.shown(0), &frozen);
    EXPECT_EQ(g.kills(), kills);

    // The other had passed its check: it respawned.
    EXPECT_EQ(g.shown(1), &g.walk(1));
    EXPECT_EQ(late.currentFrame(), kParked);
}

// ---------------------------------------------------------------------------
// Blasts

TEST(Blasts, OnlyTheFirstListedZombieUnderABlastDiesAtIt) {
    DeathGame g;
    g.everyoneFarFrom(0);
    g.beside(2, 0, 0);
    g.beside(1, 0, 0);
    const int kills = g.kills();
    g.start(0, "walkdeath2", "dead");
    g.stepUntil([&] { return g.death(0, "walkdeath2").currentFrame() == 9; });  // first blast
    EXPECT_EQ(g.walk(1).dead, 1);
    EXPECT_EQ(g.shown(1), &g.death(1)) << "an ordinary death";
    EXPECT_EQ(g.walk(2).dead, 0);
    EXPECT_EQ(g.kills(), kills + 2);
    g.step(6);
    EXPECT_EQ(g.walk(2).dead, 0);
    g.step();  // second blast, frame 16
    EXPECT_EQ(g.walk(2).dead, 1);
    EXPECT_EQ(g.kills(), kills + 3);
    for (int i = 3; i < g.zombies(); ++i) EXPECT_EQ(g.walk(i).dead, 0) << "far off";
}

TEST(Blasts, AVictimGivesFriendlyFirePointsOnlyWhilePointsShowAndThePlayerLives) {
    const struct {
        int playerDead, showPoints, points;
    } cases[] = {{0, 1, 150}, {1, 1, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("playerDead " + std::to_string(c.playerDead) + " showPoints " + std::to_string(c.showPoints));
        DeathGame g;
        g.everyoneFarFrom(0);
        g.beside(1, 0, 0);
        g.root().playerDead = c.playerDead;
        g.root().showPoints = c.showPoints;
        g.start(0, "walkdeath2", "dead06");
        const int score = g.root().levelScore, kills = g.kills();
        g.step(220 - 216);  // first blast
        EXPECT_EQ(g.walk(1).dead, 1) << "the blast kills all the same";
        EXPECT_EQ(g.kills(), kills + 1);
        EXPECT_EQ(g.root().levelScore, score + c.points);
    }
}

// In the exploding mode a victim blasts in turn: one death clears a row that
// the first blast alone does not reach.
TEST(Blasts, ExplodingDeathsChain) {
    DeathGame g;
    g.root().explodeMode = 1;
    g.everyoneFarFrom(0);
    // At depth 1 a blast reaches about 80 units either side, a little further
    // where the second goes off beside the body.
    const double depth = 1;
    g.nest(0).yScaler = depth;
    g.body(0).setScale(depth);
    g.walk(0).stop();
    g.beside(1, 0, 70);
    g.beside(2, 0, 140);
    g.beside(3, 0, 210);
    const int kills = g.kills();
    g.start(0, "walkdeath2", "dead");
    g.step(4);  // first blast
    ASSERT_EQ(g.walk(1).dead, 1);
    EXPECT_EQ(g.shown(1), &g.death(1, "walkdeath2"));
    EXPECT_EQ(g.walk(2).dead, 0) << "out of the first blast's reach";
    g.step(26);  // before the first deaths end and respawn
    for (int i : {1, 2, 3}) EXPECT_EQ(g.walk(i).dead, 1) << "zombie " << i;
    EXPECT_EQ(g.kills(), kills + 4);
}

// ---------------------------------------------------------------------------
// Santa's wrath

TEST(Wrath, TheChainTakesOneZombieAFrameInListOrderPassingOverTheUnfit) {
    DeathGame g;
    // 1 kneels, 2 texts, 3 is being rescued, 4 is dying; 5, 6 and 7 are taken.
    g.walk(1).kneeling = 1;
    g.inTick([&] {
        g.walk(2).dead = 1;
        g.walk(2).gotoAndPlay("texting");
        g.walk(3).dead = 1;  // a rescue keeps the walk stopped and hidden
        g.walk(3).stop();
        g.nest(3).texting = 1;
    });
    g.start(4, "walkdeath", "dead07");
    const int kills = g.kills(), ladder = g.ladder();
    g.inTick([&] { g.walk(0).wrathPick(); });
    std::vector<int> taken{0};
    for (int tick = 0; tick < 6; ++tick) {
        g.step();
        for (int i = 1; i < g.zombies(); ++i)
            if (g.death(i).currentLabel() == "wrath" && std::find(taken.begin(), taken.end(), i) == taken.end())
                taken.push_back(i);
        EXPECT_EQ(int(taken.size()), std::min(tick + 2, 4)) << "one a frame";
    }
    EXPECT_EQ(taken, (std::vector<int>{0, 5, 6, 7}));
    EXPECT_EQ(g.walk(1).dead, 0) << "the kneeling one lives";
    EXPECT_EQ(g.kills(), kills) << "the wrath counts no kills";
    EXPECT_EQ(g.ladder(), ladder);
    for (int i : {0, 5, 6, 7}) {
        EXPECT_EQ(g.nest(i).wrathed, 1);
        EXPECT_EQ(g.nest(i).shootable, 0);
    }
}

TEST(Wrath, TheHeadReactsByTheDrawAfterTheTakeover) {
    const struct {
        double lo, hi;
        const char* reaction;
    } cases[] = {{70, 100, "headshot01"}, {30, 70, "shakeno"}, {0, 30, "headshot02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reaction);
        DeathGame g;
        g.everyoneFarFrom(0);
        // The attack cry draws first, then the wrath's own draw.
        const std::uint64_t s = seedFor(c.lo, c.hi, 1);
        g.inTick([&] {
            g.seed(s);
            g.walk(0).wrathPick();
        });
        DeathClip& d = g.death(0);
        EXPECT_GT(d.dice, c.lo);
        EXPECT_LE(d.dice, c.hi);
        EXPECT_EQ(d.at("head").currentFrame(), d.at("head").frameOf(c.reaction));
        EXPECT_EQ(g.shown(0), &d);
    }
}

// The wrath deaths give friendly-fire points as shots by the zombies do.
TEST(Wrath, AWrathDeathScoresFriendlyFireThenHoldsHidden) {
    for (const char* die : {"wrathDie01", "wrathDie02", "wrathDie03"}) {
        SCOPED_TRACE(die);
        DeathGame g;
        g.everyoneFarFrom(0);
        for (int i = 1; i < g.zombies(); ++i) g.walk(i).dead = 1;  // nobody to pass the wrath on to
        g.root().showPoints = 1;
        g.inTick([&] { g.walk(0).wrathPick(); });
        DeathClip& d = g.death(0);
        g.inTick([&] { d.gotoAndPlay(die); });
        const int score = g.root().levelScore;
        g.stepUntil([&] { return d.currentFrame() == d.frameOf("wrathHold"); });
        EXPECT_EQ(g.root().levelScore, score + 150);
        EXPECT_FALSE(d.visible());
        EXPECT_EQ(g.shown(0), &d);
    }
}

// Every 30 frames of the hold an even chance to respawn; in the fourth level the
// victim always sprouts near; after Santa's defeat it stays hidden for good.
TEST(Wrath, TheRespawnRoll) {
    const struct {
        int place;
        const char* difficultyKey;
        double lo, hi;
        int finalDeath;
        const char* respawn;  // "walks in", "sprouts" or "" for none
    } cases[] = {
        {2, "level02diffi", 50, 100, 0, "walks in"},
        {6, "level05diffi", 50, 100, 0, "sprouts"},
        {2, "level02diffi", 0, 50, 0, ""},
        {2, "level02diffi", 50, 100, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("place " + std::to_string(c.place) + " draw over " + std::to_string(int(c.lo)) +
                     " finalDeath " + std::to_string(c.finalDeath));
        DeathGame g(c.place, c.difficultyKey);
        g.everyoneFarFrom(0);
        for (int i = 1; i < g.zombies(); ++i) g.walk(i).dead = 1;
        g.director().pressureChance = 0;  // elsewhere respawns walk in
        g.inTick([&] { g.walk(0).wrathPick(); });
        DeathClip& d = g.death(0);
        g.stepUntil([&] { return d.currentFrame() == 492; });
        g.nest(0).finalDeath = c.finalDeath;
        const std::uint64_t s = seedFor(c.lo, c.hi);
        g.inTick([&] {
            g.seed(s);
            d.gotoAndPlay(493);
        });
        if (*c.respawn) {
            EXPECT_EQ(g.walk(0).currentLabel() == "climbUp", std::string(c.respawn) == "sprouts");
            EXPECT_EQ(g.nest(0).wrathed, 1) << "kept until its next death ends";
            EXPECT_FALSE(d.at("head").isPlaying());
            g.step(3);
            EXPECT_EQ(g.shown(0), &g.walk(0));
            EXPECT_EQ(d.currentFrame(), kParked);
        } else {
            EXPECT_EQ(d.currentFrame(), d.frameOf("wrathHold"));
            EXPECT_EQ(d.isPlaying(), c.finalDeath == 0) << "the roll comes again unless the game is won";
            EXPECT_EQ(d.at("head").isPlaying(), c.finalDeath == 0);
            EXPECT_FALSE(d.visible());
            g.step(29);
            EXPECT_EQ(g.shown(0), &d);
            EXPECT_EQ(d.currentFrame(), c.finalDeath ? d.frameOf("wrathHold") : 492);
        }
    }
}

}  // namespace
