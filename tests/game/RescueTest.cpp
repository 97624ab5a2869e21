// The ninja rescues in the real game: who rescues by level and tag team, one
// kill and one ladder step a fight, the blasts, the slot given back at the end
// (or kept after Santa's defeat), Mrs Claus's unlock with message 36, and the
// faces and looks the fight shows.

#include "GameHarness.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "characters/hipsterfacingdowndeathsfml_148.h"
#include "characters/hipstermainnest_145.h"
#include "engine/Random.h"
#include "scenes/LevelDirector.h"

#include <string>
#include <vector>

using characters::ghoulnestcopy_144;
using characters::hipsterfacingdown_167;
using characters::hipsterfacingdowndeathsfml_148;
using characters::hipstermainnest_145;
using game_testing::Game;
using Fight = hipsterfacingdowndeathsfml_148::Fight;

namespace {

constexpr int kFirstLevel = 2;
constexpr int kSantasLevel = 6;

// Stands in for the ordinary and exploding death clips, so a blast victim's
// death shows as a started clip whatever those clips do.
const char* kFixtures = R"({"root": "rescueDeathClip", "classes": {
  "rescueDeathClip": {"frames": 24, "labels": {"dead": 2, "dead02": 4, "dead03": 6, "dead04": 8, "dead05": 10,
    "dead06": 12, "dead07": 14, "dead08": 16}}
}})";

// A seed whose next draws give a rescue in die(): ceil(r x 8) of 7 or 8, then
// the fight ceil(r x 4) = variant.
std::uint64_t rescueSeed(int variant) {
    for (std::uint64_t s = 1;; ++s) {
        engine::Random r(s);
        if (r.ceilTimes(8) < 7) continue;
        if (r.ceilTimes(4) == variant) return s;
    }
}

// A level with rescues on and ghoul01 to ghoul03 in play. Only the zombies a
// test names are in mcZombies, so no blast finds another by chance; nobody
// throws, so the player lives however long a test runs.
struct RescueGame : Game {
    explicit RescueGame(int place = kFirstLevel, int tagTeam = 0)
        : Game({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kFixtures)) {
        launchToMenu();
        root().tagTeam = tagTeam;
        root().sexySantaUnlocked = 1;
        root().level02diffi = 1;
        root().level05diffi = 2;
        at("cam1.cam2").gotoAndStop(place);
        for (int i = 0; i < 80 && !(director().child("ghoul03") && director().currentFrame() > 20); ++i) step();
        root().fmlMode = 1;
        root().smsMode = 0;
        root().explodeMode = 0;
        director().throwingProbability = 1000;
        root().mcZombies = {nest(1).handle()};
    }
    scenes::LevelDirector& director() { return dynamic_cast<scenes::LevelDirector&>(at("cam1.cam2.cam3")); }
    ghoulnestcopy_144& nest(int n) {
        return dynamic_cast<ghoulnestcopy_144&>(director().at("ghoul0" + std::to_string(n)));
    }
    hipstermainnest_145& body(int n) { return dynamic_cast<hipstermainnest_145&>(nest(n).at("taco")); }
    hipsterfacingdown_167& walk(int n) { return dynamic_cast<hipsterfacingdown_167&>(body(n).at("walk")); }
    hipsterfacingdowndeathsfml_148& rescue(int n) {
        return dynamic_cast<hipsterfacingdowndeathsfml_148&>(body(n).at("walkdeath3"));
    }
    int ladder() { return director().at("danger").currentFrame(); }

    // The death choice, with draws that make it a rescue of the given fight
    // when a slot is free.
    void die(int n, int variant = 1) {
        inTick([&] {
            host.runtime().random().seed(rescueSeed(variant));
            walk(n).die();
        });
    }
    bool rescued(int n) { return rescue(n).currentFrame() > 4; }
    // Steps until zombie n's fight stands on `frame`.
    void stepTo(int n, int frame) {
        for (int i = 0; i < 500 && rescue(n).currentFrame() != frame; ++i) step();
        ASSERT_EQ(rescue(n).currentFrame(), frame);
    }
    // Puts a zombie's body where zombie 1's body stands, or `dx` beside it.
    void besideFirst(int n, double dx) {
        engine::Clip& b = body(n);
        b.setX(body(1).x() + dx);
        b.setY(body(1).y());
        b.setScale(body(1).scaleX());
        nest(n).yScaler = body(1).scaleX();
    }
    // Swaps a zombie's ordinary and exploding deaths for the stand-in.
    void standInDeaths(int n) {
        inTick([&] {
            for (const char* name : {"walkdeath", "walkdeath2"}) {
                body(n).removeChild(body(n).child(name));
                body(n).addChild("rescueDeathClip", name)->gotoAndStop(1);
            }
        });
    }
    bool diedOrdinarily(int n) { return body(n).at("walkdeath").currentFrame() > 1; }
    // Puts zombie n at a depth, as its walk's steps do.
    void setDepth(int n, double scale) {
        nest(n).yScaler = scale;
        body(n).setScale(scale);
    }
    int plays(const std::string& sound) {
        int count = 0;
        for (const auto& e : host.sound().log())
            count += e.kind == platform::headless::RecordingSound::Entry::Kind::Play && e.sound == sound ? 1 : 0;
        return count;
    }
};

const Fight& fight(int variant) { return hipsterfacingdowndeathsfml_148::fights()[variant - 1]; }

}  // namespace

TEST(Rescues, WhoRescuesByLevelAndTagTeam) {
    struct Case {
        const char* name;
        int place, tagTeam;
        int firstMrsClaus;  // -1: no rescue
        int secondMrsClaus;
        int santaAfter, sexyAfter;
    };
    const Case cases[] = {
        {"first level, no tag team: Santa alone", kFirstLevel, 0, 0, -1, 1, 10},
        {"first level, tag team: Santa, then Mrs Claus", kFirstLevel, 1, 0, 1, 1, 1},
        {"Santa's level: Mrs Claus alone", kSantasLevel, 0, 1, -1, 10, 1},
        {"Santa's level with tag team: still Mrs Claus alone", kSantasLevel, 1, 1, -1, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RescueGame g(c.place, c.tagTeam);
        g.die(1);
        g.die(2);
        ASSERT_TRUE(g.rescued(1));
        EXPECT_EQ(g.rescue(1).mrsclause, c.firstMrsClaus);
        EXPECT_EQ(g.rescued(2), c.secondMrsClaus >= 0);
        if (c.secondMrsClaus >= 0) {
            EXPECT_EQ(g.rescue(2).mrsclause, c.secondMrsClaus);
        }
        EXPECT_EQ(g.root().santaNinja, c.santaAfter);
        EXPECT_EQ(g.root().sexyNinja, c.sexyAfter);
    }
}

// Each fight from its start to the respawn: one kill and one ladder step, the
// body taken over but only parked once the zombie is down, the slot free at
// the end. A respawn that walks in takes the body back inside the end step; one
// that sprouts takes it a few frames later.
TEST(Rescues, EachFightCountsOnceParksTheZombieAndHandsItBack) {
    for (int variant = 1; variant <= 4; ++variant) {
        for (double pressureChance : {0.0, 100.0}) {
            SCOPED_TRACE("fight " + std::to_string(variant) + (pressureChance == 0 ? ", walks in" : ", sprouts"));
            RescueGame g;
            const Fight& f = fight(variant);
            g.director().pressureChance = pressureChance;
            const double dead = g.root().dead;
            const int ladder = g.ladder();
            const int walkFrame = g.walk(1).currentFrame();
            g.die(1, variant);

            EXPECT_EQ(g.rescue(1).currentLabel(), f.label);
            EXPECT_EQ(g.root().dead, dead + 1);
            EXPECT_EQ(g.ladder(), ladder + 1);
            EXPECT_EQ(g.walk(1).dead, 1);
            EXPECT_EQ(g.body(1).at("hitButt").number("blockedType"), 1);
            EXPECT_EQ(g.body(1).at("hitButt").number("dead"), 1);
            EXPECT_EQ(g.body(1).currentPlaying.get(), &g.rescue(1));
            EXPECT_EQ(g.rescue(1).meat.get(), &g.walk(1));
            EXPECT_TRUE(g.rescue(1).visible());
            EXPECT_EQ(g.rescue(1).kungFuFighting, 1);
            EXPECT_EQ(g.nest(1).shootable, 1) << "shots still spill blood";
            EXPECT_EQ(g.walk(1).currentFrame(), walkFrame) << "the walk stops where it stands";
            EXPECT_FALSE(g.walk(1).visible());
            EXPECT_FALSE(g.walk(1).isPlaying());

            g.stepTo(1, f.park);
            EXPECT_EQ(g.walk(1).currentFrame(), 2) << "parked once the zombie is down";
            EXPECT_EQ(g.nest(1).shootable, 0);
            EXPECT_EQ(g.nest(1).texting, 0);
            EXPECT_EQ(g.walk(1).idle, 1);
            EXPECT_EQ(g.root().santaNinja, 1);

            g.stepTo(1, f.hide);
            EXPECT_FALSE(g.rescue(1).visible());
            g.nest(1).wrathed = 1;
            g.step(f.end - f.hide);
            g.step(4);
            EXPECT_EQ(g.root().santaNinja, 0);
            EXPECT_EQ(g.rescue(1).kungFuFighting, 0);
            EXPECT_EQ(g.nest(1).wrathed, 0);
            EXPECT_EQ(g.body(1).currentPlaying.get(), &g.walk(1)) << "the respawned walk shows the body";
            EXPECT_EQ(g.rescue(1).currentFrame(), 2);
            EXPECT_FALSE(g.rescue(1).isPlaying());
            EXPECT_FALSE(g.rescue(1).visible());
            EXPECT_EQ(g.walk(1).dead, 0);
            EXPECT_EQ(g.root().dead, dead + 1) << "one kill a fight";
            EXPECT_EQ(g.ladder(), ladder + 1);
        }
    }
}

// A near fight is heard, cue by cue; a far one is silent, but the head still
// shakes.
TEST(Rescues, NearFightsAreHeardFarOnesOnlySeen) {
    for (int variant = 1; variant <= 4; ++variant) {
        for (double scale : {2.0, 0.5}) {
            SCOPED_TRACE("fight " + std::to_string(variant) + (scale > 1 ? ", near" : ", far"));
            RescueGame g;
            const Fight& f = fight(variant);
            g.setDepth(1, scale);
            g.die(1, variant);
            const int heard = scale > 1 ? 1 : 0;
            bool shookNo = false;
            while (g.rescue(1).currentFrame() < f.hide) {
                g.step();
                shookNo = shookNo || g.rescue(1).at("head").currentLabel() == "shakeno";
            }
            EXPECT_EQ(g.plays("zombieDeathchime"), heard);
            EXPECT_EQ(g.plays("zombieSnowrise"), heard);
            EXPECT_EQ(g.plays("zombieFlesh"), 2 * heard);
            EXPECT_EQ(g.plays("zombieFleshdrop"), static_cast<int>(f.fleshdrop.size()) * heard);
            EXPECT_EQ(g.plays("zombieNinjaShout"), heard);
            EXPECT_TRUE(shookNo);
        }
    }
}

// A blast kills every living zombie whose back it touches, with friendly-fire
// points only while points show and the player lives; the dead and the far
// are passed over.
TEST(Rescues, ABlastKillsEveryLivingZombieItTouches) {
    struct Case {
        const char* name;
        int showPoints, playerDead, points;
    };
    const Case cases[] = {
        {"points shown", 1, 0, 300},
        {"points hidden", 0, 0, 0},
        {"the player is dead", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RescueGame g;
        for (int n : {2, 3, 4}) g.standInDeaths(n);
        g.root().mcZombies = {g.nest(1).handle(), g.nest(2).handle(), g.nest(3).handle(), g.nest(4).handle()};
        g.die(1);
        const Fight& f = fight(1);
        g.stepTo(1, f.blasts[0] - 2);
        g.root().showPoints = c.showPoints;
        g.root().playerDead = c.playerDead;
        const int score = g.root().levelScore;
        // Three zombies held where the blast goes off; the third is texting,
        // already marked dead.
        g.inTick([&] {
            for (int n : {2, 3, 4}) {
                g.walk(n).gotoAndStop("walkloop");
                g.walk(n).dead = 0;
                g.besideFirst(n, n == 3 ? 10 : 0);
            }
            g.walk(4).dead = 1;
        });
        g.step();
        ASSERT_EQ(g.rescue(1).currentFrame(), f.blasts[0]);
        EXPECT_TRUE(g.diedOrdinarily(2));
        EXPECT_TRUE(g.diedOrdinarily(3));
        EXPECT_FALSE(g.diedOrdinarily(4)) << "a texting zombie is passed over";
        EXPECT_EQ(g.root().levelScore, score + c.points);
    }
}

TEST(Rescues, ABlastPassesOverZombiesItDoesNotTouch) {
    RescueGame g;
    g.standInDeaths(2);
    g.root().mcZombies = {g.nest(1).handle(), g.nest(2).handle()};
    g.die(1);
    g.stepTo(1, fight(1).blasts[0] - 2);
    g.inTick([&] {
        g.walk(2).gotoAndStop("walkloop");
        g.walk(2).dead = 0;
        g.besideFirst(2, 600);
    });
    g.step();
    ASSERT_EQ(g.rescue(1).currentFrame(), fight(1).blasts[0]);
    EXPECT_FALSE(g.diedOrdinarily(2));
}

// Mrs Claus's first fight that ends with the messenger idle unlocks her, with
// message 36; a busy messenger leaves the unlock to a later fight, and once
// unlocked no message comes again.
TEST(Rescues, MrsClausUnlocksAtTheEndOfHerFirstFightWithTheMessengerIdle) {
    struct Case {
        const char* name;
        int unlocked, messengerFrame;
        bool posts;
    };
    const Case cases[] = {
        {"idle messenger", 0, 2, true},
        {"a message on show", 0, 40, false},
        {"reserved by a texting zombie", 0, 3, false},
        {"already unlocked", 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RescueGame g(kSantasLevel);
        g.root().sexySantaUnlocked = c.unlocked;
        g.root().tagTeam = 0;
        g.root().messageFrom = 1;
        g.die(1);
        ASSERT_EQ(g.rescue(1).mrsclause, 1);
        const Fight& f = fight(1);
        g.stepTo(1, f.end - 1);
        engine::Clip& messenger = g.root().at("instantmessages");
        g.inTick([&] { messenger.gotoAndStop(c.messengerFrame); });
        g.step();
        EXPECT_EQ(g.root().sexyNinja, 0) << "her slot is free again";
        EXPECT_EQ(g.root().messageFrom, c.posts ? 36 : 1);
        EXPECT_EQ(g.root().sexySantaUnlocked, c.posts || c.unlocked ? 1 : 0);
        EXPECT_EQ(g.root().tagTeam, c.posts ? 1 : 0);
        g.step();
        EXPECT_EQ(messenger.currentFrame() != c.messengerFrame, c.posts) << "the messenger plays the message";
    }
}

// Tag team switched off while Mrs Claus fights in the first three levels: her
// slot stays closed, and the clip stays marked as fighting.
TEST(Rescues, TagTeamSwitchedOffMidFightLeavesHerSlotClosed) {
    RescueGame g(kFirstLevel, 1);
    g.root().santaNinja = 1;  // Santa is busy elsewhere
    g.die(1);
    ASSERT_EQ(g.rescue(1).mrsclause, 1);
    ASSERT_EQ(g.root().sexyNinja, 1);
    g.step(10);
    g.root().sexyNinja = 10;
    g.stepTo(1, fight(1).end - 1);
    g.step(4);
    EXPECT_EQ(g.root().sexyNinja, 10);
    EXPECT_EQ(g.rescue(1).kungFuFighting, 1);
    EXPECT_EQ(g.root().santaNinja, 1) << "Santa's slot is not this fight's";
}

// After Santa's defeat a fight still short of its freeze check stops there on
// screen and keeps its slot; one already past it hides and respawns as usual.
TEST(Rescues, AfterSantasDefeatAFightFreezesAtItsCheck) {
    for (int variant = 1; variant <= 4; ++variant) {
        for (bool pastTheCheck : {false, true}) {
            SCOPED_TRACE("fight " + std::to_string(variant) + (pastTheCheck ? ", past the check" : ""));
            RescueGame g;
            const Fight& f = fight(variant);
            g.die(1, variant);
            g.stepTo(1, pastTheCheck ? f.freeze : f.freeze - 1);
            g.nest(1).finalDeath = 1;
            g.step(f.end - f.freeze + 10);
            if (pastTheCheck) {
                EXPECT_EQ(g.root().santaNinja, 0);
                EXPECT_EQ(g.body(1).currentPlaying.get(), &g.walk(1));
                continue;
            }
            EXPECT_EQ(g.rescue(1).currentFrame(), f.freeze);
            EXPECT_FALSE(g.rescue(1).isPlaying());
            EXPECT_FALSE(g.rescue(1).at("head").isPlaying());
            EXPECT_TRUE(g.rescue(1).visible());
            EXPECT_EQ(g.root().santaNinja, 1);
            EXPECT_EQ(g.rescue(1).kungFuFighting, 1);
            EXPECT_EQ(g.body(1).currentPlaying.get(), &g.rescue(1)) << "no respawn";
        }
    }
}

// The rescuer's face is chosen by mrsclause; the zombie's parts show the look of
// the life being ended, also for the second fight of one nest.
TEST(Rescues, TheFightShowsWhoRescuesAndThisLifesLook) {
    for (int mrsClaus : {0, 1}) {
        SCOPED_TRACE(mrsClaus ? "Mrs Claus" : "Santa");
        RescueGame g(kFirstLevel, 1);
        g.director().pressureChance = 0;
        for (int life = 0; life < 2; ++life) {
            g.root().santaNinja = mrsClaus ? 1 : 0;
            g.root().sexyNinja = 0;
            g.die(1, 1);
            ASSERT_EQ(g.rescue(1).mrsclause, mrsClaus);
            g.step(8);
            const engine::Clip* face = g.rescue(1).child("zom1");
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->currentFrame(), mrsClaus ? 1 : 2);
            EXPECT_EQ(g.rescue(1).at("chest").currentFrame(), g.nest(1).randomChest);
            EXPECT_EQ(g.rescue(1).at("head").at("zom1").currentFrame(), g.nest(1).randomHead);
            g.stepTo(1, fight(1).end - 1);
            g.step(2);
        }
    }
}

// A parked clip told to play, as a resume does, stops again on its next frame
// and comes back to park on the one after.
TEST(Rescues, AParkedClipToldToPlayComesBackToPark) {
    RescueGame g;
    auto& r = g.rescue(1);
    ASSERT_EQ(r.currentFrame(), 2);
    g.inTick([&] { r.play(); });
    g.step();
    EXPECT_EQ(r.currentFrame(), 3);
    EXPECT_FALSE(r.isPlaying());
    g.inTick([&] { r.play(); });
    g.step();
    EXPECT_EQ(r.currentFrame(), 2);
    EXPECT_FALSE(r.isPlaying());
    EXPECT_FALSE(r.visible());
    EXPECT_EQ(g.root().santaNinja, 0);
}
