// The zombie figure in the first level: the look roll, the respawn far away or
// out of the snow, shot resolution by hit zone with its hit points, points,
// blood and pop-ups, snowball hits, the body's shade and sound transform, the
// friendly-fire score and the figure's structure.

#include "GameHarness.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipstermainnest_145.h"
#include "scenes/LevelDirector.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

using characters::ghoulnestcopy_144;
using characters::hipstermainnest_145;
using game_testing::Game;

using game_testing::childrenOfClass;
using game_testing::lastOfClass;

namespace {

// A level (the first on its easiest difficulty unless told), run until its
// zombies are registered; ghoul01 is the zombie under test.
struct ZombieGame : Game {
    // Takes the game to the given place with the difficulty set beforehand, then steps until
    // ghoul01 exists and the director is past frame 20, giving up after 60 ticks.
    explicit ZombieGame(int place = 2, const char* difficultyKey = "level02diffi", int difficulty = 0) {
        launchToMenu();
        root().set(difficultyKey, difficulty);
        at("cam1.cam2").gotoAndStop(place);
        // Past the frames that fill the world lists and start the depth sort.
        for (int i = 0; i < 60 && !(director().child("ghoul01") && director().currentFrame() > 20); ++i) step();
    }
    scenes::LevelDirector& director() { return dynamic_cast<scenes::LevelDirector&>(at("cam1.cam2.cam3")); }
    ghoulnestcopy_144& nest() { return dynamic_cast<ghoulnestcopy_144&>(director().at("ghoul01")); }
    engine::Clip& body() { return nest().at("taco"); }
    engine::Clip& walk() { return body().at("walk"); }
    engine::Clip& hitButt() { return body().at("hitButt"); }
    // The four blood overlays of the head's two face layers.
    std::vector<int> bloodFrames() {
        // The frames come out as zom1 damages, zom1 headmask, zom2 damages, zom2 headmask, so
        // comparing them with four equal values checks that all the overlays show the same blood.
        std::vector<int> out;
        for (const char* layer : {"zom1", "zom2"})
            for (const char* overlay : {"damages", "headmask"})
                out.push_back(walk().at("head").at(layer).at(overlay).currentFrame());
        return out;
    }
    // Puts the zombie at a depth, as its walk's steps do.
    void setDepth(double scale) {
        // The depth is held in three places: the nest's yScaler, the body's scale and the yScaler
        // that hitButt carries. Setting just one would leave the zombie drawn at one depth and
        // judged at another.
        nest().yScaler = scale;
        body().setScale(scale);
        hitButt().set("yScaler", scale);
    }
    // The chance decides how often a respawn sprouts out of the snow, from 0 for none to 100 for
    // every one; the level bounds how deep the sprout can come.
    void setLevel(double pressureChance, double pressureLevel) {
        director().pressureChance = pressureChance;
        director().pressureLevel = pressureLevel;
    }
};

engine::Point centre(const engine::Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }
bool inside(const engine::Rect& r, engine::Point p) { return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1; }

// Compares the whole set of values seen with the whole expected range, so both a value outside it
// and one that does not turn up fail. The top head is 6 + unlockedElves: 4 elves give head 10,
// still no elf look, and 5 give head 11, the first one. The top elf chest is one above the elf
// count, 6 for 5 and 10 for 9.
TEST(ZombieFigure, LookRollsCoverTheirRangesAndElvesNeedUnlocking) {
    ZombieGame g;
    const struct {
        int elves;
        int maxHead;        // heads 1 .. maxHead
        int elfChestTop;    // elf chests 6 .. elfChestTop; 0: no elf looks
    } cases[] = {{0, 6, 0}, {4, 10, 0}, {5, 11, 6}, {9, 15, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE("unlockedElves " + std::to_string(c.elves));
        g.root().unlockedElves = c.elves;
        std::map<std::string, std::set<int>> seen;
        for (int i = 0; i < 3000; ++i) {
            g.nest().randomGhoul();
            const bool elf = g.nest().randomHead >= 11;
            seen["head"].insert(g.nest().randomHead);
            seen["hat"].insert(g.nest().randomHat);
            seen["arm"].insert(g.nest().randomArm);
            seen[elf ? "elfChest" : "chest"].insert(g.nest().randomChest);
            seen[elf ? "elfLegs" : "legs"].insert(g.nest().randomLegs);
        }
        auto range = [](int from, int to) {
            std::set<int> s;
            for (int v = from; v <= to; ++v) s.insert(v);
            return s;
        };
        EXPECT_EQ(seen["head"], range(1, c.maxHead));
        EXPECT_EQ(seen["hat"], range(2, 15));
        EXPECT_EQ(seen["arm"], range(1, 7));
        EXPECT_EQ(seen["chest"], range(2, 5));
        EXPECT_EQ(seen["legs"], std::set<int>{2});
        if (c.elfChestTop) {
            EXPECT_EQ(seen["elfChest"], range(6, c.elfChestTop));
            EXPECT_EQ(seen["elfLegs"], std::set<int>{3});
        } else {
            EXPECT_TRUE(seen["elfChest"].empty());
        }
    }
}

// Far: scale 0.25 on the far line; near: out of the snow, deeper by the sprout step.
TEST(ZombieFigure, RespawnWalksInFarOrSproutsByThePressureChance) {
    // Respawns the zombie 200 times per pressure chance. A far life is at scale 0.25 with yTrack
    // at its start; a near one is at 0.25 + 81 / 100 = 1.06 with yTrack 0.55 * 81 = 44.55 further
    // on. Pressure level 100 keeps the sprout at that one step.
    ZombieGame g;
    const struct {
        double pressureChance;
        bool far, near;  // which kinds of respawn are seen
    } cases[] = {{0, true, false}, {50, true, true}, {100, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("pressureChance " + std::to_string(c.pressureChance));
        g.setLevel(c.pressureChance, 100);
        bool sawFar = false, sawNear = false;
        for (int i = 0; i < 200; ++i) {
            // The zombie is given the values of a dead one first, so the 6 hit points, dead 0 and
            // bloodHead 2 checked below cannot be left over from the life before.
            g.walk().set("hitPoints", -3);
            g.walk().gotoAndStop(2);  // parked, as a death clip leaves it
            g.hitButt().set("dead", 1);
            g.nest().bloodHead = 5;
            g.nest().shootable = 0;
            g.inTick([&] { g.nest().resetGhoul(); });
            ghoulnestcopy_144& n = g.nest();
            // A far life starts at a random phase of the walk, whose first step
            // may already have moved it one step on.
            const bool far = n.yScaler < 0.5;
            (far ? sawFar : sawNear) = true;
            // The far tolerance is the growth of one walk step, 0.25 * 0.02 / 3 or about 0.0017,
            // because the random phase may already have taken that step. A sprout has to match
            // exactly but for rounding.
            ASSERT_NEAR(n.yScaler, far ? 0.25 : 1.06, far ? 0.25 * 0.02 / 3 + 1e-9 : 1e-9);
            ASSERT_NEAR(n.yTrack, n.yTrackStart + (far ? 0 : 0.55 * 81), far ? 0.25 * 1.1 / 3 + 1e-9 : 1e-9);
            ASSERT_DOUBLE_EQ(g.body().scaleX(), n.yScaler);
            ASSERT_DOUBLE_EQ(g.body().scaleY(), n.yScaler);
            ASSERT_DOUBLE_EQ(g.hitButt().number("yScaler"), n.yScaler);
            ASSERT_DOUBLE_EQ(g.body().y(), n.yTrack);
            ASSERT_GE(g.body().x(), -512 - 0.25);
            ASSERT_LT(g.body().x(), 512 + 0.25);
            ASSERT_EQ(g.walk().get("hitPoints").toInt(), 6);
            ASSERT_EQ(g.hitButt().get("dead").toInt(), 0);
            ASSERT_EQ(n.bloodHead, 2);
            ASSERT_EQ(n.shootable, far ? 1 : 0) << "a sprout is out of reach while it climbs out";
        }
        EXPECT_EQ(sawFar, c.far);
        EXPECT_EQ(sawNear, c.near);
    }
}

// On the Santa level its easiest difficulty brings respawns in from the far
// line, except for a zombie that died in the wrath chain.
TEST(ZombieFigure, OnTheSantaLevelTheWrathChainDecidesOnTheEasiestDifficulty) {
    // The pressure chance stays at 50, which by itself gives both kinds, as the case with
    // difficulty 1 and wrathed 0 shows. Difficulty 0 overrides it with far respawns, and wrathed
    // overrides both with sprouts.
    const struct {
        int difficulty, wrathed;
        bool far, near;
    } cases[] = {{0, 0, true, false}, {0, 1, false, true}, {1, 0, true, true}, {1, 1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level05diffi " + std::to_string(c.difficulty) + " wrathed " + std::to_string(c.wrathed));
        ZombieGame g(6, "level05diffi", c.difficulty);
        g.setLevel(50, 100);
        // Set once before the loop, so all 100 respawns depend on the reset leaving it in place.
        g.nest().wrathed = c.wrathed;
        bool sawFar = false, sawNear = false;
        for (int i = 0; i < 100; ++i) {
            g.nest().resetGhoul();
            (g.nest().yScaler.value() < 0.5 ? sawFar : sawNear) = true;
        }
        EXPECT_EQ(sawFar, c.far);
        EXPECT_EQ(sawNear, c.near);
        EXPECT_EQ(g.nest().wrathed, c.wrathed) << "a respawn leaves wrathed as it was";
    }
}

// The sprout depth is one of the fixed steps, or the draw itself above 900.
TEST(ZombieFigure, SproutDepthStaysWithinThePressureLevel) {
    // With the chance at 100 each respawn sprouts, so the scale gives the step back: k = (scale -
    // 0.25) * 100, rounded because the doubles are not exact. A step of 127 stands at scale 1.52
    // with yTrack 0.55 * 127 = 69.85 past its start. Even level 0 yields the smallest step, 81.
    ZombieGame g;
    const std::set<int> steps = {81, 127, 180, 240, 315, 529};
    const struct {
        double pressureLevel;
        std::set<int> fixedSteps;  // the fixed steps the level can reach
        bool drawn;                // whether steps above 900 occur
    } cases[] = {{0, {81}, false},
                 {100, {81}, false},
                 {150, {81, 127}, false},
                 {600, {81, 127, 180, 240, 315, 529}, false},
                 {1500, {81, 127, 180, 240, 315, 529}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("pressureLevel " + std::to_string(c.pressureLevel));
        g.setLevel(100, c.pressureLevel);
        std::set<int> seen;
        bool sawDrawn = false;
        for (int i = 0; i < 1500; ++i) {
            g.nest().resetGhoul();
            const double scale = g.nest().yScaler;
            const int k = static_cast<int>(std::lround((scale - 0.25) * 100));
            ASSERT_NEAR(g.nest().yTrack - g.nest().yTrackStart, 0.55 * k, 1e-6);
            if (k > 900) {
                ASSERT_LE(k, c.pressureLevel);
                sawDrawn = true;
            } else {
                ASSERT_TRUE(steps.count(k)) << k;
                seen.insert(k);
            }
        }
        EXPECT_EQ(seen, c.fixedSteps);
        EXPECT_EQ(sawDrawn, c.drawn);
    }
}

enum class Zone { head, chest, limb };

// A hit on a zombie that is walking or standing costs 6, 2 or 1 hit points and scores 50, 25 or 5
// for head, chest or limb, three times that below depth 1. One that is reacting loses the same hit
// points but scores as for a limb, so a far head brings 15. whatScore is 1 to 3 for the near
// scores in rising order and 4 to 6 for the far ones: a near chest gives 2, a far chest 5.
TEST(ZombieFigure, ShotsScoreAndWearHitPointsByZoneDepthAndState) {
    const struct {
        const char* what;
        Zone zone;
        int go, idle, dead, texting, showPoints;
        double depth;
        int hitPointsLost, points, whatScore;
        bool splash, popUp;
        double popUpScale, splashScale;
    } cases[] = {
        {"head, walking, far", Zone::head, 1, 0, 0, 0, 1, 0.8, 6, 150, 6, true, true, 2.4, 0.8},
        {"head, standing, near", Zone::head, 0, 1, 0, 0, 1, 1.5, 6, 50, 3, true, true, 3, 1.5},
        {"head, reacting, far", Zone::head, 0, 0, 0, 0, 1, 0.8, 6, 15, 4, true, true, 2.4, 0.8},
        {"chest, walking, near", Zone::chest, 1, 0, 0, 0, 1, 1.5, 2, 25, 2, true, true, 3, 1.5},
        {"chest, standing, far", Zone::chest, 0, 1, 0, 0, 1, 0.8, 2, 75, 5, true, true, 2.4, 0.8},
        {"chest, reacting, near", Zone::chest, 0, 0, 0, 0, 1, 1.5, 2, 5, 1, true, true, 3, 1.5},
        {"limb, walking, near", Zone::limb, 1, 0, 0, 0, 1, 1.5, 1, 5, 1, true, true, 3, 1.5},
        {"limb, walking, far", Zone::limb, 1, 0, 0, 0, 1, 0.8, 1, 15, 4, true, true, 2.4, 0.8},
        {"limb, walking, at depth 1 (near)", Zone::limb, 1, 0, 0, 0, 1, 1, 1, 5, 1, true, true, 3, 1},
        {"chest, walking, at depth 2", Zone::chest, 1, 0, 0, 0, 1, 2, 2, 25, 2, true, true, 4, 2},
        {"head, at the player", Zone::head, 0, 1, 0, 0, 1, 6, 6, 50, 3, true, true, 6, 3},
        {"head, no pop-ups", Zone::head, 1, 0, 0, 0, 0, 1.5, 6, 50, 3, true, false, 0, 1.5},
        {"head, dying", Zone::head, 0, 0, 1, 0, 1, 1.5, 5, 0, 1, false, false, 0, 0},
        {"chest, texting", Zone::chest, 0, 0, 1, 1, 1, 1.5, 1, 0, 1, true, false, 0, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZombieGame g;
        g.root().showPoints = c.showPoints;
        g.setDepth(c.depth);
        g.nest().texting = c.texting;
        engine::Clip& w = g.walk();
        // These flags choose the state: go is walking, idle standing, and both 0 with dead 0
        // reacting. With dead 1 the hit earns no points, and a splash shows only when texting is
        // set as well.
        w.set("go", c.go);
        w.set("idle", c.idle);
        w.set("dead", c.dead);
        const int scoreBefore = g.root().levelScore;
        const int splashesBefore = childrenOfClass(g.nest(), "hitShot01");
        const int popUpsBefore = childrenOfClass(g.nest(), "hitScore01");
        engine::Point shotInNest;  // the aim point where the nest stood at the shot
        // The aiming and the shot share one tick, with the bounds read just before whatHit(), so
        // the point is still on the part when it is judged.
        g.inTick([&] {
            const engine::Rect head = w.at("head").at("hitHead").bounds();
            engine::Point p = centre(head);
            if (c.zone == Zone::chest) p = centre(w.at("chest").bounds());
            if (c.zone == Zone::limb) p = centre(w.at("thigh1").bounds());
            // Guards the setup: the chest and thigh centres must lie outside the head's box, or
            // the case would be testing a head shot. A failing ASSERT here returns from the lambda
            // alone, so the shot is skipped and the checks below still run.
            ASSERT_EQ(inside(head, p), c.zone == Zone::head);
            // The aim point's graphic sits on the point, or far away for limbs.
            engine::Clip& dot = g.at("myDot");
            const engine::Point dotAt = dot.parent()->stageToLocal(p);
            if (c.zone == Zone::limb) dot.setPosition(-5000, -5000);
            else dot.setPosition(dotAt.x, dotAt.y);
            g.root().correctP = p;
            shotInNest = g.nest().stageToLocal(p);
            g.nest().whatHit();
        });
        // A zombie starts its life with 6 hit points, so a single head shot takes them all.
        EXPECT_EQ(6 - w.get("hitPoints").toInt(), c.hitPointsLost);
        EXPECT_EQ(g.root().levelScore - scoreBefore, c.points);
        EXPECT_EQ(g.nest().whatScore, c.whatScore);
        EXPECT_EQ(childrenOfClass(g.nest(), "hitShot01") - splashesBefore, c.splash ? 1 : 0);
        EXPECT_EQ(childrenOfClass(g.nest(), "hitScore01") - popUpsBefore, c.popUp ? 1 : 0);
        if (c.splash) {
            // The splash takes the zombie's depth as its scale, but is held to 3 for the one at
            // depth 6.
            EXPECT_DOUBLE_EQ(lastOfClass(g.nest(), "hitShot01")->scaleX(), c.splashScale);
        }
        if (c.popUp) {
            engine::Clip* popUp = lastOfClass(g.nest(), "hitScore01");
            // Below depth 1 the pop-up is three times the depth, 0.8 giving 2.4. Nearer it is 3 at
            // depths 1 and 1.5, 4 at depth 2 and 6 at depth 6.
            EXPECT_DOUBLE_EQ(popUp->scaleX(), c.popUpScale);
            EXPECT_EQ(popUp->at("scorenest").currentFrame(), c.whatScore);
            EXPECT_NEAR(popUp->x(), shotInNest.x, 1e-6);
            EXPECT_NEAR(popUp->y(), shotInNest.y, 1e-6);
        }
    }
}

// Blood only for a head hit on a zombie that can react, and only the first of a life.
TEST(ZombieFigure, TheFirstHeadHitOfALifeDrawsBloodOnAllFourOverlays) {
    // Frame 2 of the overlays is clean and frames 3 to 6 are blood. bloodHead keeps the frame
    // drawn by the first hit for the rest of that life, and a respawn puts it back to 2 so that
    // the next life can draw again.
    ZombieGame g;
    engine::Clip& w = g.walk();
    auto shootHead = [&] {
        g.inTick([&] {
            g.root().correctP = centre(w.at("head").at("hitHead").bounds());
            g.nest().whatHit();
        });
    };
    EXPECT_EQ(g.bloodFrames(), std::vector<int>(4, 2)) << "clean at the start";
    w.gotoAndStop(1);  // the walk held on its defaults: neither walking nor standing
    shootHead();  // cannot react: no blood
    EXPECT_EQ(g.nest().bloodHead, 2);
    EXPECT_EQ(g.bloodFrames(), std::vector<int>(4, 2));

    w.set("go", 1);
    shootHead();
    const int blood = g.nest().bloodHead;
    EXPECT_GE(blood, 3);
    EXPECT_LE(blood, 6);
    EXPECT_EQ(g.bloodFrames(), std::vector<int>(4, blood));
    for (int i = 0; i < 10; ++i) shootHead();
    EXPECT_EQ(g.nest().bloodHead, blood) << "a later head hit keeps the first blood";
    EXPECT_EQ(g.bloodFrames(), std::vector<int>(4, blood));

    // Over many lives every blood frame turns up.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        g.nest().resetGhoul();
        w.set("go", 1);
        shootHead();
        seen.insert(g.nest().bloodHead);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

TEST(ZombieFigure, AHeadShotOnAThrowerGivesTheThrowTokenBack) {
    // The director's throwing is a token, 1 while taken. A head or chest hit on the zombie that is
    // throwing frees it; a limb hit does not. With shootingNow 0 the token belongs to some other
    // zombie and must stay taken even after a head hit.
    const struct {
        Zone zone;
        int shootingNow;
        int tokenAfter;
    } cases[] = {{Zone::head, 1, 0}, {Zone::chest, 1, 0}, {Zone::limb, 1, 1}, {Zone::head, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.zone) * 10 + c.shootingNow);
        ZombieGame g;
        engine::Clip& w = g.walk();
        w.set("idle", 1);
        w.set("kneeling", 1);
        w.set("shootingNow", c.shootingNow);
        g.director().throwing = 1;
        g.inTick([&] {
            engine::Point p = centre(w.at("head").at("hitHead").bounds());
            if (c.zone == Zone::chest) p = centre(w.at("chest").bounds());
            if (c.zone == Zone::limb) p = centre(w.at("thigh1").bounds());
            engine::Clip& dot = g.at("myDot");
            const engine::Point dotAt = dot.parent()->stageToLocal(p);
            if (c.zone == Zone::limb) dot.setPosition(-5000, -5000);
            else dot.setPosition(dotAt.x, dotAt.y);
            g.root().correctP = p;
            g.nest().whatHit();
        });
        EXPECT_EQ(g.director().throwing, c.tokenAfter);
        // The zombie's own flag has to fall together with the token; if it stayed up, a later hit
        // could free a token that another zombie has taken since.
        EXPECT_EQ(w.get("shootingNow").toInt(), c.tokenAfter == 0 ? 0 : c.shootingNow);
    }
}

// A snowball takes 10 hit points, from 6 to -4, off a zombie that is walking or standing, more
// than a rifle's head shot does. With go and idle both 0 it takes none, unlike a bullet, which
// also wounds a reacting zombie.
TEST(ZombieFigure, ASnowballHurtsOnlyAZombieThatCanReact) {
    const struct {
        int go, idle, hitPointsAfter;
    } cases[] = {{1, 0, -4}, {0, 1, -4}, {0, 0, 6}};
    for (const auto& c : cases) {
        ZombieGame g;
        engine::Clip& w = g.walk();
        w.set("go", c.go);
        w.set("idle", c.idle);
        const int scoreBefore = g.root().levelScore;
        g.inTick([&] { g.nest().whatHitSnowball(); });
        EXPECT_EQ(w.get("hitPoints").toInt(), c.hitPointsAfter) << c.go << c.idle;
        EXPECT_EQ(g.root().levelScore, scoreBefore) << "snow never scores by itself";
    }
}

// Each value follows from the body's scale and x: fullframe is scale * 100 / 3 without its
// fraction (0.25 gives 8), the shown frame is that number held within 1 to 100, loudness is scale
// / 15 but not below 0, and pan is x / 512 (-256 gives -0.5). The scales 15 and -0.6 test both
// ends of the frame's range.
TEST(ZombieFigure, BodyShadesByDepthAndSetsLoudnessAndPanEveryFrame) {
    ZombieGame g;
    auto& body = dynamic_cast<hipstermainnest_145&>(g.body());
    g.walk().stop();  // only the test moves the body
    const struct {
        double scale, x;
        int fullframe, shadeFrame;
        double loudness, pan;
    } cases[] = {
        {0.25, -256, 8, 8, 0.25 / 15, -0.5}, {1, 0, 33, 33, 1.0 / 15, 0}, {3, 512, 100, 100, 0.2, 1},
        {15, -512, 500, 100, 1, -1},         {-0.6, 128, -20, 1, 0, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        body.setScale(c.scale);
        body.setX(c.x);
        g.step();
        EXPECT_EQ(body.fullframe, c.fullframe);
        EXPECT_EQ(body.currentFrame(), c.shadeFrame);
        EXPECT_FALSE(body.isPlaying());
        EXPECT_DOUBLE_EQ(body.loudness, c.loudness);
        EXPECT_DOUBLE_EQ(body.pan, c.pan);
        EXPECT_DOUBLE_EQ(body.soundVolume(), c.loudness);
        // An unset pan reads as 99 here, which matches no case, so it fails instead of passing for
        // 0.
        EXPECT_DOUBLE_EQ(body.soundPan().value_or(99), c.pan);
    }
    // The figure's own sounds take that transform.
    const engine::Clip& bank = g.walk().at("soundbank");
    // The last case left the body's pan at 128 / 512 = 0.25, and the soundbank inside the walk has
    // to inherit it.
    EXPECT_DOUBLE_EQ(bank.effectivePan(), 0.25);
}

// The award is 150 at each of the depths tried. The pop-up hangs on the body, which already
// carries the depth as its scale, so its own scale falls as the zombie comes nearer: 5 at depth
// 0.5 makes 2.5 in all, and 1.5 at depth 6 makes 9.
TEST(ZombieFigure, FriendlyFireScoresOnlyWhilePointsShowAndThePlayerLives) {
    const struct {
        int showPoints, playerDead;
        double depth;
        int points;
        double popUpScale;
    } cases[] = {{1, 0, 0.5, 150, 5}, {1, 0, 2, 150, 3}, {1, 0, 6, 150, 1.5}, {0, 0, 2, 0, 0}, {1, 1, 2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("depth " + std::to_string(c.depth) + " showPoints " + std::to_string(c.showPoints) +
                     " playerDead " + std::to_string(c.playerDead));
        ZombieGame g;
        g.root().showPoints = c.showPoints;
        g.root().playerDead = c.playerDead;
        g.setDepth(c.depth);
        auto& body = dynamic_cast<hipstermainnest_145&>(g.body());
        const int before = g.root().levelScore;
        g.inTick([&] { body.scoreShotFriendlyFire(); });
        EXPECT_EQ(g.root().levelScore - before, c.points);
        engine::Clip* popUp = lastOfClass(body, "hitScore01");
        ASSERT_EQ(popUp != nullptr, c.points > 0);
        if (!popUp) continue;
        EXPECT_DOUBLE_EQ(popUp->scaleX(), c.popUpScale);
        EXPECT_DOUBLE_EQ(popUp->x(), 0);
        EXPECT_DOUBLE_EQ(popUp->y(), -50);
        // Frame 6 is also the one that a far head shot, likewise worth 150, shows.
        EXPECT_EQ(popUp->at("scorenest").currentFrame(), 6);
    }
}

// Every name the rest of the game reaches a figure by, and the look shown by
// the parts at the depths they read it.
TEST(ZombieFigure, FigureHasEveryPartAndShowsTheNestsLook) {
    // Each of ghoul01 to ghoul04 is compared with the values rolled in its own nest, so the test
    // holds for whatever looks came up.
    ZombieGame g;
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "ghoul0" + std::to_string(i);
        SCOPED_TRACE(name);
        const auto& nest = dynamic_cast<const ghoulnestcopy_144&>(g.director().at(name));
        const engine::Clip& body = nest.at("taco");
        EXPECT_EQ(body.className(), "hipstermainnest_145");
        const std::pair<const char*, const char*> bodyParts[] = {
            {"hitButt", "blankblockhitter_164"},
            {"hitShadow", "blankblockhitter_164"},
            {"hitBumper", "blankblockhitter_164"},
            {"walk", "hipsterfacingdown_167"},
            {"walkdeath", "hipsterfacingdowndeaths_166"},
            {"walkdeath2", "hipsterfacingdowndeathswacky_165"},
            {"walkdeath3", "hipsterfacingdowndeathsfml_148"},
        };
        for (const auto& [part, cls] : bodyParts) {
            const engine::Clip* c = body.child(part);
            ASSERT_NE(c, nullptr) << part;
            EXPECT_EQ(c->className(), cls) << part;
            // walk is the one part shown and running. The three death clips and the hit boxes have
            // to wait hidden and stopped, or two figures would be seen at once.
            EXPECT_EQ(c->visible(), std::string(part) == "walk") << part;
            EXPECT_EQ(c->isPlaying(), std::string(part) == "walk") << part;
        }
        const engine::Clip& walk = body.at("walk");
        const std::pair<const char*, const char*> walkParts[] = {
            {"head", "charHeadRANDOMIZER_78"}, {"chest", "charChestRANDOMIZER_74"}, {"neck", "charThigh2_69"},
            {"forearm", "charForearm_77"},     {"thigh1", "charThigh2_69"},         {"thigh2", "charThigh2_69"},
            {"backBumper", "blankblockhitter_164"}, {"snowhit", "hipstersnowsplash"}, {"soundbank", "zombiesoundbank_89"},
        };
        for (const auto& [part, cls] : walkParts) {
            const engine::Clip* c = walk.child(part);
            ASSERT_NE(c, nullptr) << part;
            EXPECT_EQ(c->className(), cls) << part;
        }
        EXPECT_FALSE(walk.at("backBumper").visible());
        EXPECT_FALSE(walk.at("soundbank").visible());
        EXPECT_EQ(walk.at("snowhit").currentFrame(), 1);
        EXPECT_FALSE(walk.at("snowhit").isPlaying());
        EXPECT_NE(walk.at("head").child("hitHead"), nullptr);

        EXPECT_EQ(walk.at("chest").currentFrame(), nest.randomChest);
        EXPECT_EQ(walk.at("forearm").currentFrame(), nest.randomArm);
        EXPECT_EQ(walk.at("thigh1").currentFrame(), nest.randomLegs);
        // The neck is of the same class as the thighs and follows the legs' roll, not the head's.
        EXPECT_EQ(walk.at("neck").currentFrame(), nest.randomLegs);
        const engine::Clip& face = walk.at("head").at("zom1");
        EXPECT_EQ(face.currentFrame(), nest.randomHead);
        EXPECT_EQ(face.at("hat").currentFrame(), nest.randomHat);
        EXPECT_EQ(nest.bloodHead, 2);

        // Depth: the nest mirrors its body, the body took the placed depth.
        EXPECT_DOUBLE_EQ(nest.yTrack, body.y());
        EXPECT_LE(nest.yTrackStart, body.y()) << "the walk carries it nearer from the placed depth";
        EXPECT_DOUBLE_EQ(nest.yScaler, body.scaleY());
        EXPECT_DOUBLE_EQ(body.at("hitButt").number("yScaler"), nest.yScaler);
        EXPECT_EQ(nest.shootable, 1);
        EXPECT_EQ(nest.whatScore, 1);
    }
}

}  // namespace
