// The ammunition penguins in the real levels: their depth constants and
// registration, the pack that gives a spare magazine and comes back 68 frames
// later, shots while it is away, the penguin shot dead (with and without score
// pop-ups), the marks' sizes, a snowball's splash and the pickup cue.

#include "GameHarness.h"
#include "characters/penguinmainnest_181.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using characters::PenguinNest;
using characters::penguinfacing_182;
using Entry = platform::headless::RecordingSound::Entry;

namespace {

struct Level {
    int place;
    const char* name;
};
// In order of play.
constexpr Level kLevels[] = {{2, "village"}, {5, "lake"}, {4, "pass"}, {6, "yard"}};

// A level reached the way the director tests reach it, played on past its
// registration frame so both penguins are in the world lists.
struct PenguinLevel : game_testing::Game {
    explicit PenguinLevel(int place) {
        launchToMenu();
        at("cam1.cam2").gotoAndStop(place);
        step(40);
        host.sound().clear();
    }

    PenguinNest& nest(const char* name) { return dynamic_cast<PenguinNest&>(at(std::string("cam1.cam2.cam3.") + name)); }
    static engine::Clip& body(PenguinNest& n) { return n.at("taco"); }
    static penguinfacing_182& walk(PenguinNest& n) { return dynamic_cast<penguinfacing_182&>(body(n).at("walk")); }

    // One shot at a stage point, with the aim dot over it as the crosshair puts it.
    void shoot(PenguinNest& n, const std::function<engine::Point()>& where) {
        inTick([&] {
            const engine::Point p = where();
            root().correctP = p;
            at("myDot").setPosition(p.x, p.y);
            n.whatHit();
        });
    }
    static engine::Point middle(const engine::Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }
    static engine::Point packPoint(PenguinNest& n) { return middle(walk(n).at("ammo").at("hitAmmo").bounds()); }
    // Where the pack's box and the chest overlap.
    static engine::Point packOverChest(PenguinNest& n) {
        const engine::Rect a = walk(n).at("ammo").at("hitAmmo").bounds(), c = walk(n).at("chest").bounds();
        return middle({std::max(a.x0, c.x0), std::max(a.y0, c.y0), std::min(a.x1, c.x1), std::min(a.y1, c.y1)});
    }
    // On the chest, well clear of the pack (the pack is held on the penguin's left).
    static engine::Point chestPoint(PenguinNest& n) {
        const engine::Rect c = walk(n).at("chest").bounds();
        return {c.x0 + c.width() * 0.2, (c.y0 + c.y1) / 2};
    }

    int clips() { return root().clips; }
    std::string counterText() { return dynamic_cast<engine::TextField&>(at("shootingTime.clips.clips.clipsAvailable")).text(); }
    static std::vector<engine::Clip*> marks(PenguinNest& n, const char* className) {
        std::vector<engine::Clip*> out;
        for (int i = 0; i < n.numChildren(); ++i)
            if (n.childAt(i)->className() == className) out.push_back(n.childAt(i));
        return out;
    }
    static int allMarks(PenguinNest& n) { return n.numChildren() - 1; }  // everything but the body
    int pickups() {
        const auto& log = host.sound().log();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const Entry& e) {
            return e.kind == Entry::Kind::Play && e.sound == "penguinAmmoPickup";
        }));
    }
};

bool contains(const std::vector<engine::ClipHandle>& list, const engine::Clip* c) {
    return std::any_of(list.begin(), list.end(), [c](const engine::ClipHandle& h) { return h.get() == c; });
}

}  // namespace

TEST(Penguins, EachLevelsTwoPenguinsCarryTheirConstantsAndAreRegisteredAsMovers) {
    const struct {
        int place;
        const char* instance;
        const char* className;
        double yTrack, yScaler;
    } cases[] = {
        {2, "penguin01", "penguin01_180", 169, 1.4},       {2, "penguin02", "penguin02_193", 199, 1.85},
        {5, "penguin01", "penguin01lvl03_255", 234, 2},    {5, "penguin02", "penguin02lvl03_256", 169, 1.41},
        {4, "penguin01", "penguin01lvl02_226", 124, 0.62}, {4, "penguin02", "penguin02lvl02_227", 144, 0.9},
        {6, "penguin01", "penguin01lvl04_280", 126, 0.66}, {6, "penguin02", "penguin02lvl04_281", 127, 0.66},
    };
    for (const Level& level : kLevels) {
        PenguinLevel g(level.place);
        for (const auto& c : cases) {
            if (c.place != level.place) continue;
            SCOPED_TRACE(std::string(level.name) + " " + c.instance);
            PenguinNest& n = g.nest(c.instance);
            EXPECT_EQ(n.className(), c.className);
            EXPECT_DOUBLE_EQ(n.yTrack, c.yTrack);
            EXPECT_DOUBLE_EQ(n.yScaler, c.yScaler);
            EXPECT_EQ(int(n.shootable), 1);
            EXPECT_FALSE(n.isPlaying());

            shell::gameRoot& r = g.root();
            EXPECT_TRUE(contains(r.mcWorld, &n));
            EXPECT_TRUE(contains(r.mcMovers, &n));
            EXPECT_FALSE(contains(r.mcZombies, &n));
            EXPECT_FALSE(contains(r.mcStoppers, &n));

            // The body: shaded once by its placed scale, panned by its place,
            // showing the penguin, with the empty handler the teardown removes.
            engine::Clip& body = PenguinLevel::body(n);
            auto& b = dynamic_cast<characters::penguinmainnest_181&>(body);
            EXPECT_EQ(body.currentFrame(), static_cast<int>(body.scaleX() * 100 / 3));
            EXPECT_FALSE(body.isPlaying());
            EXPECT_DOUBLE_EQ(b.pan, body.x() / 512);
            EXPECT_EQ(b.currentPlaying.get(), &PenguinLevel::walk(n));
            EXPECT_TRUE(body.hasFrameHandler("shader"));

            penguinfacing_182& w = PenguinLevel::walk(n);
            EXPECT_TRUE(w.isPlaying());
            EXPECT_GE(w.currentFrame(), 2);
            EXPECT_LE(w.currentFrame(), 155) << "rests in its loop";
            EXPECT_EQ(int(w.ammoAvailable), 1);
            EXPECT_TRUE(w.at("ammo").visible());
            EXPECT_FALSE(w.at("soundbank").visible());
        }
    }
}

TEST(Penguins, TheRestingLoopGoesRoundWithThePack) {
    PenguinLevel g(2);
    penguinfacing_182& w = PenguinLevel::walk(g.nest("penguin01"));
    for (int i = 0; i < 400; ++i) {
        g.step();
        ASSERT_GE(w.currentFrame(), 2);
        ASSERT_LE(w.currentFrame(), 154) << "frame 155 sends it straight back to mainIdle";
        ASSERT_EQ(int(w.ammoAvailable), 1);
    }
}

TEST(Penguins, APackShotGivesAMagazineShowsItAndComesBack68FramesLater) {
    PenguinLevel g(2);
    PenguinNest& n = g.nest("penguin01");
    penguinfacing_182& w = PenguinLevel::walk(n);
    const int before = g.clips();
    const int scoreBefore = g.root().levelScore;

    g.shoot(n, [&] { return PenguinLevel::packPoint(n); });
    EXPECT_EQ(g.clips(), before + 1);
    EXPECT_EQ(g.counterText(), std::to_string(before + 1));
    EXPECT_EQ(w.currentFrame(), w.frameOf("ammoGet01"));
    EXPECT_TRUE(w.isPlaying());
    EXPECT_EQ(int(w.ammoAvailable), 0);
    EXPECT_FALSE(w.at("ammo").visible());
    EXPECT_EQ(g.pickups(), 1) << "the pickup cue, once";
    EXPECT_EQ(g.root().levelScore, scoreBefore) << "a pack is worth no points";
    EXPECT_EQ(int(n.shootable), 1);
    ASSERT_EQ(PenguinLevel::marks(n, "missedShot01").size(), 1u);
    EXPECT_EQ(PenguinLevel::allMarks(n), 1) << "a puff, no splash or pop-up";
    EXPECT_EQ(g.at("shootingTime").currentFrame(), 1) << "the weapon is not touched";

    // Gone for 68 frames: every shot at it then does nothing, also where the
    // pack's box lies over the chest, and leaves no mark.
    g.step(15);  // the puff has gone
    EXPECT_EQ(PenguinLevel::allMarks(n), 0);
    for (int i = 0; i < 5; ++i) {
        g.shoot(n, [&] { return PenguinLevel::packOverChest(n); });
        g.step(9);
    }
    ASSERT_EQ(w.currentFrame(), w.frameOf("ammoGet01") + 65);
    EXPECT_EQ(g.clips(), before + 1);
    EXPECT_EQ(int(n.shootable), 1) << "the penguin is not hit instead";
    EXPECT_EQ(PenguinLevel::allMarks(n), 0);
    EXPECT_EQ(g.pickups(), 1);
    g.step(2);
    EXPECT_EQ(w.currentFrame(), 223);
    EXPECT_EQ(int(w.ammoAvailable), 0);
    EXPECT_FALSE(w.at("ammo").visible());
    g.step();
    EXPECT_EQ(w.currentFrame(), penguinfacing_182::kAmmoBack);
    EXPECT_EQ(int(w.ammoAvailable), 1);
    EXPECT_TRUE(w.at("ammo").visible());

    // Back: the next shot takes it again, and so on, as often as one likes.
    g.shoot(n, [&] { return PenguinLevel::packPoint(n); });
    EXPECT_EQ(g.clips(), before + 2);
    EXPECT_EQ(g.counterText(), std::to_string(before + 2));
    EXPECT_EQ(w.currentFrame(), w.frameOf("ammoGet01"));
    EXPECT_EQ(g.pickups(), 2);

    // Left alone, it goes back to resting with the pack.
    g.step(w.frameOf("dead") - 1 - w.frameOf("ammoGet01"));
    EXPECT_EQ(w.currentFrame(), w.frameOf("mainIdle"));
    EXPECT_EQ(int(w.ammoAvailable), 1);
    EXPECT_TRUE(w.at("ammo").visible());
}

TEST(Penguins, ThePackOfTheOtherPenguinIsItsOwn) {
    PenguinLevel g(5);
    PenguinNest& first = g.nest("penguin01");
    PenguinNest& second = g.nest("penguin02");
    const int before = g.clips();
    g.shoot(first, [&] { return PenguinLevel::packPoint(first); });
    g.shoot(second, [&] { return PenguinLevel::packPoint(second); });
    EXPECT_EQ(g.clips(), before + 2);
    EXPECT_EQ(PenguinLevel::walk(second).currentFrame(), PenguinLevel::walk(second).frameOf("ammoGet01"));
}

TEST(Penguins, ShootingThePenguinKillsItForGoodAndCostsPointsOnlyWithPopUps) {
    for (const int showPoints : {1, 0}) {
        SCOPED_TRACE("showPoints " + std::to_string(showPoints));
        PenguinLevel g(2);
        g.root().showPoints = showPoints;
        PenguinNest& n = g.nest("penguin02");
        penguinfacing_182& w = PenguinLevel::walk(n);
        const int before = g.clips();

        g.shoot(n, [&] { return PenguinLevel::chestPoint(n); });
        EXPECT_EQ(int(n.shootable), 0);
        EXPECT_EQ(w.currentFrame(), w.frameOf("dead"));
        EXPECT_EQ(int(w.ammoAvailable), 0);
        EXPECT_EQ(PenguinLevel::marks(n, "hitShot01").size(), 1u);
        EXPECT_EQ(PenguinLevel::marks(n, "missedShot01").size(), 0u);
        EXPECT_EQ(g.clips(), before);
        EXPECT_EQ(g.pickups(), 0);
        const auto popUps = PenguinLevel::marks(n, "hitScore01");
        if (showPoints == 1) {
            EXPECT_EQ(g.root().levelScore, -500) << "and below zero it may go";
            ASSERT_EQ(popUps.size(), 1u);
            EXPECT_EQ(popUps[0]->at("scorenest").currentFrame(), 7) << "the -500 pop-up";
        } else {
            EXPECT_EQ(g.root().levelScore, 0);
            EXPECT_TRUE(popUps.empty());
        }

        // It falls, the pack goes at frame 290, and it lies still from then on.
        g.step(w.frameOf("deadhold") - w.frameOf("dead"));
        EXPECT_EQ(w.currentFrame(), w.frameOf("deadhold"));
        EXPECT_FALSE(w.isPlaying());
        EXPECT_FALSE(w.at("ammo").visible());
        EXPECT_EQ(w.at("head").currentFrame(), w.at("head").frameOf("dead"));
        g.step(30);
        EXPECT_EQ(w.currentFrame(), w.frameOf("deadhold"));

        // Played on, as a resume from pause does: back to the held pose.
        w.play();
        w.at("head").play();
        g.step(20);
        EXPECT_EQ(w.currentFrame(), w.frameOf("deadhold"));
        EXPECT_FALSE(w.isPlaying());
        EXPECT_EQ(w.at("head").currentFrame(), w.at("head").frameOf("dead"));

        // A dead penguin's pack is gone for good.
        g.shoot(n, [&] { return PenguinLevel::packPoint(n); });
        EXPECT_EQ(g.clips(), before);
        EXPECT_EQ(int(n.shootable), 0);
    }
}

TEST(Penguins, AShotThatMissesBothPackAndChestDoesNothing) {
    PenguinLevel g(2);
    PenguinNest& n = g.nest("penguin01");
    const int before = g.clips();
    // Beside the penguin: inside its body's box but clear of the chest and the pack.
    g.shoot(n, [&] {
        const engine::Rect c = PenguinLevel::walk(n).at("chest").bounds();
        return engine::Point{c.x0 - 40, c.y1 + 40};
    });
    EXPECT_EQ(int(n.shootable), 1);
    EXPECT_EQ(g.clips(), before);
    EXPECT_EQ(PenguinLevel::allMarks(n), 0);
}

TEST(Penguins, MarksAndPopUpsAreSizedByTheNestsDepth) {
    const struct {
        int place;
        const char* instance;
        double mark, popUp;
    } cases[] = {
        {5, "penguin01", 2, 4},       // 2 is not above 2: the mark is not halved
        {2, "penguin02", 1.85, 3.7},
        {4, "penguin01", 0.62, 1.86}, // far: three times the depth
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + " " + c.instance);
        PenguinLevel g(c.place);
        PenguinNest& n = g.nest(c.instance);
        g.shoot(n, [&] { return PenguinLevel::packPoint(n); });
        const auto puffs = PenguinLevel::marks(n, "missedShot01");
        ASSERT_EQ(puffs.size(), 1u);
        EXPECT_DOUBLE_EQ(puffs[0]->scaleX(), c.mark);

        engine::Point local{};
        g.shoot(n, [&] {
            const engine::Point p = PenguinLevel::chestPoint(n);
            local = n.stageToLocal(p);
            return p;
        });
        const auto splashes = PenguinLevel::marks(n, "hitShot01");
        const auto popUps = PenguinLevel::marks(n, "hitScore01");
        ASSERT_EQ(splashes.size(), 1u);
        ASSERT_EQ(popUps.size(), 1u);
        EXPECT_DOUBLE_EQ(splashes[0]->scaleX(), c.mark);
        EXPECT_DOUBLE_EQ(popUps[0]->scaleX(), c.popUp);
        // Both sit where the shot landed.
        for (const engine::Clip* mark : {splashes[0], popUps[0]}) {
            EXPECT_NEAR(mark->x(), local.x, 1e-9) << mark->className();
            EXPECT_NEAR(mark->y(), local.y, 1e-9) << mark->className();
        }
    }
}

TEST(Penguins, ASnowballOnlySplashesALivingPenguin) {
    PenguinLevel g(2);
    PenguinNest& n = g.nest("penguin01");
    penguinfacing_182& w = PenguinLevel::walk(n);
    const int frame = w.currentFrame();
    g.inTick([&] { n.whatHitSnowball(); });
    EXPECT_TRUE(w.at("snowhit").isPlaying() || w.at("snowhit").currentFrame() > 1);
    EXPECT_EQ(w.currentFrame(), frame + 1) << "the penguin rests on";
    EXPECT_TRUE(w.isPlaying());
    EXPECT_EQ(int(w.ammoAvailable), 1);
    EXPECT_TRUE(w.at("ammo").visible());
    EXPECT_EQ(int(n.shootable), 1);
    g.step(20);
    EXPECT_EQ(w.at("snowhit").currentFrame(), 1) << "the splash plays once";
    EXPECT_FALSE(w.at("snowhit").isPlaying());
}

TEST(Penguins, ThePickupCueIsDefinedAndTakesTheBodysPan) {
    PenguinLevel g(5);
    PenguinNest& n = g.nest("penguin01");
    g.shoot(n, [&] { return PenguinLevel::packPoint(n); });
    const auto& log = g.host.sound().log();
    const auto it = std::find_if(log.begin(), log.end(), [](const Entry& e) {
        return e.kind == Entry::Kind::Play && e.sound == "penguinAmmoPickup";
    });
    ASSERT_NE(it, log.end());
    EXPECT_GT(it->volume, 0);
    EXPECT_DOUBLE_EQ(it->pan, PenguinLevel::body(n).x() / 512);
    EXPECT_NE(it->pan, 0) << "a penguin off the middle is heard to one side";
}
