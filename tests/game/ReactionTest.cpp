// The zombie's hit reactions in the first level: the chest stumble with its
// rear and forward tests, the head reaction, the snow hits, texting before
// dying and the death choice by play mode and draw. The body's three death
// clips are swapped for a fixture clip carrying the labels the death choice
// sends to, so the test sees which death was chosen.

#include "GameHarness.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "characters/hipstermainnest_145.h"
#include "engine/Random.h"
#include "scenes/LevelDirector.h"

#include <functional>
#include <string>

using characters::ghoulnestcopy_144;
using characters::hipsterfacingdown_167;
using characters::hipstermainnest_145;
using game_testing::Game;
using Entry = platform::headless::RecordingSound::Entry;

namespace {

// The box is drawn 100 by 100 from its own origin, so stopperOver can turn a size in root units
// into a scale by dividing by 100. The death clip's labels begin on frame 2, which leaves frame 1
// to mean that no death has started.
const char* kFixtures = R"({"root": "reactStopperBox", "classes": {
  "reactStopperBox": {"art": [{"shapes": [{"rect": [0, 0, 100, 100], "fill": "#ff00ff"}]}]},
  "reactDeathClip": {"frames": 24, "labels": {"dead": 2, "dead02": 4, "dead03": 6, "dead04": 8, "dead05": 10,
    "dead06": 12, "dead07": 14, "dead08": 16, "wrath": 18}}
}})";

// The choice table below expects ordinary deaths in walkdeath, exploding ones in walkdeath2 and
// rescues in walkdeath3. deathStarted scans in this order and reports the first clip off frame 1,
// so clips left running by an earlier case would hide a later result.
const char* const kDeathClips[] = {"walkdeath", "walkdeath2", "walkdeath3"};

// A stand-in death clip: it only carries the rescuer the death choice names.
class reactDeathClip final : public engine::Clip {
public:
    explicit reactDeathClip(engine::ClipInit i) : Clip(std::move(i)) {}
    // Declared under the name the rescue writes, with 0 as the start value, so a test can read it
    // back through number("mrsclause") on the plain Clip.
    engine::Field<int> mrsclause{this, "mrsclause", 0};
};

// Brings the first level to a point where ghoul01 stands ready, then lets a test drive its walk
// directly. A typical case calls resetDeaths, place and enter, moves on with stepTo or step, and
// reads the outcome from deathStarted and the walk's fields. One game serves many cases, so
// whatever a case changes has to be put back before the next one.
struct ReactGame : Game {
    ReactGame()
        : Game({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kFixtures),
               [](engine::ClassRegistry& r) { r.add<reactDeathClip>("reactDeathClip"); }) {
        launchToMenu();
        root().set("level02diffi", 0);
        at("cam1.cam2").gotoAndStop(2);
        // ghoul01 is not there at once after the jump to the level, so the game is stepped until
        // it exists and the director has passed frame 20. The limit of 60 steps keeps a level that
        // never gets there from hanging the test.
        for (int i = 0; i < 60 && !(director().child("ghoul01") && director().currentFrame() > 20); ++i) step();
        inTick([&] {
            for (const char* name : kDeathClips) {
                body().removeChild(body().child(name));
                body().addChild("reactDeathClip", name)->gotoAndStop(1);
            }
        });
        // Stoppers and play modes start out empty or off, so a test meets only those it sets
        // itself.
        root().mcStoppers.clear();
        root().smsMode = 0;
        root().fmlMode = 0;
        root().explodeMode = 0;
    }
    // These accessors look the clip up again on each call and hold no reference between steps. The
    // casts are to references, so a clip of another class throws std::bad_cast and the test fails
    // instead of reading the wrong object.
    scenes::LevelDirector& director() { return dynamic_cast<scenes::LevelDirector&>(at("cam1.cam2.cam3")); }
    ghoulnestcopy_144& nest() { return dynamic_cast<ghoulnestcopy_144&>(director().at("ghoul01")); }
    hipstermainnest_145& body() { return dynamic_cast<hipstermainnest_145&>(nest().at("taco")); }
    hipsterfacingdown_167& walk() { return dynamic_cast<hipsterfacingdown_167&>(body().at("walk")); }
    engine::Clip& hitButt() { return body().at("hitButt"); }
    engine::Clip& messenger() { return root().at("instantmessages"); }


    // The depth is held in several places that must agree: the nest's yScaler and yTrack, the
    // body's scale and y, and the hitButt's yScaler. The track position follows from the scale, so
    // scale 2 gives yTrackStart + 55 x 1.75, which is yTrackStart + 96.25, and scale 0.25 gives
    // yTrackStart itself.
    void place(double scale, double x = 0) {
        nest().yScaler = scale;
        nest().yTrack = nest().yTrackStart + 55 * (scale - 0.25);
        body().setScale(scale);
        body().setY(nest().yTrack);
        body().setX(x);
        hitButt().set("yScaler", scale);
    }
    // The hit points and the cleared stopper are set before the jump, so the code on the label's
    // frame already sees them. All of it happens inside one tick, and tests check the label's
    // first effects right after this returns, without a step.
    void enter(const char* label, int hitPoints) {
        inTick([&] {
            walk().stopper = {};
            walk().hitPoints = hitPoints;
            walk().gotoAndPlay(label);
        });
    }
    // Steps until the walk stands on `frame` (it must get there first).
    void stepTo(int frame) {
        for (int i = 0; i < 800 && walk().currentFrame() != frame; ++i) step();
        ASSERT_EQ(walk().currentFrame(), frame);
    }
    // The death clip that was started, with its label, or "" when none.
    std::string deathStarted() {
        for (const char* name : kDeathClips) {
            engine::Clip& c = body().at(name);
            if (c.currentFrame() > 1) return std::string(name) + ":" + c.currentLabel();
        }
        return "";
    }
    void resetDeaths() {
        for (const char* name : kDeathClips) body().at(name).gotoAndStop(1);
    }
    // Counts over the whole sound log since the game began, so callers take a count first and
    // compare against it.
    int plays(const std::string& sound) {
        int n = 0;
        for (const Entry& e : host.sound().log())
            if (e.kind == Entry::Kind::Play && e.sound == sound) ++n;
        return n;
    }
    // A box over ghoul01's footprint, grown by `margin`, as the only stopper.
    engine::Clip& stopperOver(double depth, int kind, double margin) {
        const engine::Rect r = body().at("hitShadow").bounds(root());
        engine::Clip* box = root().addChild("reactStopperBox");
        box->setVisible(false);
        box->setPosition(r.x0 - margin, r.y0 - margin);
        box->setScaleX((r.width() + 2 * margin) / 100);
        box->setScaleY((r.height() + 2 * margin) / 100);
        box->setDynamic("yScaler", depth);
        box->setDynamic("bumper", 0.2);
        box->setDynamic("blockedType", kind);
        root().mcStoppers = {box->handle()};
        return *box;
    }
};

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A seed whose draws give ceil(r x 100) in [nLo, nHi], then ceil(r x 8) in
// [mLo, mHi], then ceil(r x 4) = m4 (0: any).
std::uint64_t seedFor(int nLo, int nHi, int mLo, int mHi, int m4) {
    for (std::uint64_t s = 1;; ++s) {
        engine::Random r(s);
        if (!in(r.ceilTimes(100), nLo, nHi)) continue;
        if (!in(r.ceilTimes(8), mLo, mHi)) continue;
        if (m4 && r.ceilTimes(4) != m4) continue;
        return s;
    }
}

}  // namespace

TEST(Reactions, DeathChoiceByModeSlotAndDraw) {
    struct Case {
        const char* name;
        // For the two ninja slots 0 is free, 1 is in use and 10 is closed. Messenger frame 2 is
        // the idle one, the only frame here from which texting is expected.
        int sms, fml, explode, santaNinja, sexyNinja, messengerFrame, playerDead;
        int nLo, nHi, mLo, mHi, m4;
        const char* expect;  // "texting" or clip:label
        int santaAfter, sexyAfter, shootable;
    };
    // The rows set one condition against another. "Messenger busy" forces n to 90 or more, so only
    // the messenger can be what prevents texting. In "Mrs Claus at m 8" Santa's slot is 1 and hers
    // 0, so she takes the rescue, her slot becomes 1, and the third draw of 4 selects dead04 in
    // walkdeath3. The third draw is fixed only in rows that expect a rescue, as the other deaths
    // take their label from m.
    const Case cases[] = {
        {"texting at n 70", 1, 0, 0, 0, 0, 2, 0, 70, 70, 1, 8, 0, "texting", 0, 0, 1},
        {"no texting at n 69", 1, 0, 0, 0, 0, 2, 0, 69, 69, 1, 1, 0, "walkdeath:dead", 0, 0, 0},
        {"messenger busy", 1, 0, 0, 0, 0, 5, 0, 90, 100, 3, 3, 0, "walkdeath:dead03", 0, 0, 0},
        {"player dead", 1, 0, 0, 0, 0, 2, 1, 90, 100, 8, 8, 0, "walkdeath:dead08", 0, 0, 0},
        {"texting before rescue", 1, 1, 0, 0, 0, 2, 0, 80, 100, 7, 8, 0, "texting", 0, 0, 1},
        {"ordinary m 2", 0, 0, 0, 0, 0, 2, 0, 1, 100, 2, 2, 0, "walkdeath:dead02", 0, 0, 0},
        {"exploding m 7", 0, 0, 1, 0, 0, 2, 0, 1, 100, 7, 7, 0, "walkdeath2:dead07", 0, 0, 0},
        {"Santa rescues at m 7", 0, 1, 0, 0, 0, 2, 0, 1, 100, 7, 7, 3, "walkdeath3:dead03", 1, 0, 1},
        {"Mrs Claus at m 8", 0, 1, 0, 1, 0, 2, 0, 1, 100, 8, 8, 4, "walkdeath3:dead04", 1, 1, 1},
        {"Santa's slot closed", 0, 1, 0, 10, 0, 2, 0, 1, 100, 8, 8, 1, "walkdeath3:dead", 10, 1, 1},
        {"both slots in use", 0, 1, 0, 1, 1, 2, 0, 1, 100, 8, 8, 0, "walkdeath:dead08", 1, 1, 0},
        {"rescue mode, m 6", 0, 1, 1, 0, 0, 2, 0, 1, 100, 6, 6, 0, "walkdeath2:dead06", 0, 0, 0},
        {"rescue before exploding", 0, 1, 1, 0, 0, 2, 0, 1, 100, 8, 8, 2, "walkdeath3:dead02", 1, 0, 1},
    };
    ReactGame g;
    g.place(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.resetDeaths();
        g.root().smsMode = c.sms;
        g.root().fmlMode = c.fml;
        g.root().explodeMode = c.explode;
        g.root().santaNinja = c.santaNinja;
        g.root().sexyNinja = c.sexyNinja;
        g.root().playerDead = c.playerDead;
        g.root().dragOverride = 1;
        g.messenger().gotoAndStop(c.messengerFrame);
        g.enter("walkloop", 0);
        // Starts at the opposite of the expected value, so the check passes only if the death
        // choice really writes shootable. dragOverride is set to 1 above for the same reason, as
        // it must end at 0.
        g.nest().shootable = 1 - c.shootable;
        g.nest().texting = 0;
        g.walk().dead = 0;
        const std::uint64_t seed = seedFor(c.nLo, c.nHi, c.mLo, c.mHi, c.m4);
        g.inTick([&] {
            // Seeding comes directly before the choice in the same tick, so no other draw from the
            // shared generator can slip in between and shift the sequence.
            g.host.runtime().random().seed(seed);
            g.walk().deathPick();
        });
        if (std::string(c.expect) == "texting") {
            EXPECT_EQ(g.walk().currentLabel(), "texting");
            EXPECT_EQ(g.walk().dead, 1);
            EXPECT_EQ(g.nest().texting, 1);
            EXPECT_EQ(g.messenger().currentFrame(), 3);
            EXPECT_FALSE(g.messenger().isPlaying()) << "reserved";
            EXPECT_EQ(g.hitButt().number("blockedType"), 1);
            EXPECT_EQ(g.deathStarted(), "");
        } else {
            EXPECT_EQ(g.deathStarted(), c.expect);
            EXPECT_EQ(g.walk().dead, 0) << "the death clip sets dead";
            EXPECT_EQ(g.messenger().currentFrame(), c.messengerFrame);
        }
        EXPECT_EQ(g.nest().shootable, c.shootable);
        EXPECT_EQ(g.root().santaNinja, c.santaAfter);
        EXPECT_EQ(g.root().sexyNinja, c.sexyAfter);
        EXPECT_EQ(g.root().dragOverride, 0);
    }
}

TEST(Reactions, RescueTellsTheClipWhoRescues) {
    ReactGame g;
    g.root().fmlMode = 1;
    // The loop value serves as both the setup and the expected answer. With 0 Santa's slot is free
    // and mrsclause must be 0; with 1 his slot is taken while hers is free, so mrsclause must be
    // 1.
    for (int sexyFirst : {0, 1}) {
        g.resetDeaths();
        g.root().santaNinja = sexyFirst;
        g.root().sexyNinja = 0;
        const std::uint64_t seed = seedFor(1, 100, 7, 8, 1);
        g.inTick([&] {
            g.host.runtime().random().seed(seed);
            g.walk().die();
        });
        EXPECT_EQ(g.body().at("walkdeath3").number("mrsclause"), sexyFirst);
        EXPECT_EQ(g.walk().go, 0);
        EXPECT_EQ(g.walk().idle, 0);
    }
}

TEST(Reactions, ADeathBeforeTheReleaseGivesTheThrowTokenBack) {
    ReactGame g;
    for (bool wrath : {false, true}) {
        g.resetDeaths();
        // Puts the zombie in the middle of a throw, with both its own flag and the director's
        // throwing count set. Both must be back at 0 after either kind of death. No seed is
        // needed, since the check does not depend on which death is drawn.
        g.walk().shootingNow = 1;
        g.director().set("throwing", 1);
        g.inTick([&] { wrath ? g.walk().wrathPick() : g.walk().deathPick(); });
        EXPECT_EQ(g.walk().shootingNow, 0);
        EXPECT_EQ(g.director().number("throwing"), 0);
        if (wrath) {
            EXPECT_EQ(g.deathStarted(), "walkdeath:wrath");
        }
    }
}

// Chest and head hits: the frame of the death choice by hit points.
TEST(Reactions, ChestAndHeadHitsDieOnTheirFrames) {
    // With no hit points left a chest hit dies on frame 220. A head hit at exactly 0 runs on to
    // frame 264, while one below 0 dies earlier, on 244. The kneeling labels lead to the same
    // frames.
    const struct {
        const char* label;
        int hitPoints;
        int deathFrame;  // 0: walks on
    } cases[] = {
        {"chestshot", 3, 0}, {"chestshot", 0, 220}, {"chestshot", -4, 220}, {"chestshotKneel", 0, 220},
        {"headshot", 0, 264}, {"headshot", -1, 244}, {"headshot", -2, 244}, {"headshotKneel", 0, 264},
    };
    ReactGame g;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " hp " + std::to_string(c.hitPoints));
        g.resetDeaths();
        // A chest hit moves the zombie in depth, so each case puts it back at scale 2.
        g.place(2);
        g.root().dragOverride = 1;
        g.enter(c.label, c.hitPoints);
        EXPECT_EQ(g.walk().go, 0);
        EXPECT_EQ(g.walk().idle, 0);
        EXPECT_EQ(g.walk().kneeling, 0);
        if (c.deathFrame) {
            // Stopping one frame short and finding no death, then finding one a single step later,
            // pins the choice to that exact frame.
            g.stepTo(c.deathFrame - 1);
            EXPECT_EQ(g.deathStarted(), "");
            g.step();
            EXPECT_NE(g.deathStarted(), "") << "the death choice on frame " << c.deathFrame;
        } else {
            g.stepTo(231);
            g.step();
            EXPECT_EQ(g.deathStarted(), "");
            EXPECT_EQ(g.walk().currentLabel(), "walkloop");
        }
        EXPECT_EQ(g.root().dragOverride, 0);
    }
}

TEST(Reactions, ChestAndHeadSetTheirOwnStopper) {
    ReactGame g;
    for (const auto& [label, kind] : {std::pair{"chestshot", 0}, std::pair{"headshot", 1}}) {
        // The hitButt first gets the other kind, so the value checked afterwards can only come
        // from the hit itself.
        g.hitButt().set("blockedType", 1 - kind);
        g.enter(label, 3);
        EXPECT_EQ(g.hitButt().number("blockedType"), kind) << label;
    }
}

// The chest stumble: back with nothing behind; forward when the back bumper
// touches a stopper, held still when the footprint touches one of a kind
// other than 0 within a third of its depth.
TEST(Reactions, ChestStumbleBackForwardOrHeld) {
    // At depth 2 a third is about 0.667. Ratio 1.3 puts the stopper at 2.6, a gap of 0.6, and
    // ratio 0.67 puts it at 1.34, a gap of 0.66, so both hold the zombie. Ratio 2 gives a gap of 2
    // and lets it stumble forward. The kind 0 row has no gap at all and still must not hold.
    const struct {
        const char* name;
        bool stopper;
        double depthRatio;  // the stopper's depth over the zombie's
        int kind;
        int stumbleback, stumbleBlocked, direction;  // -1 back, +1 forward, 0 still
    } cases[] = {
        {"nothing behind", false, 1, 0, 1, 0, -1},
        {"kind 0 turns it, never holds", true, 1, 0, 2, 0, 1},
        {"kind 1 at its depth holds it", true, 1.3, 1, 2, 1, 0},
        {"kind 2 just inside a third", true, 0.67, 2, 2, 1, 0},
        {"kind 1 well beyond a third", true, 2, 1, 2, 0, 1},
    };
    ReactGame g;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.root().mcStoppers.clear();
        g.place(2);
        // The margin of 3000 makes the box far larger than the zombie, so contact is certain and
        // only kind and depth decide the result. It has to follow place, which moves the footprint
        // being measured.
        if (c.stopper) g.stopperOver(2 * c.depthRatio, c.kind, 3000);
        const double depth0 = g.nest().yScaler;
        g.enter("chestshot", 3);
        g.stepTo(231);
        EXPECT_EQ(g.walk().stumbleback, c.stumbleback);
        EXPECT_EQ(g.walk().stumbleBlocked, c.stumbleBlocked);
        const double moved = g.nest().yScaler - depth0;
        if (c.direction < 0) {
            EXPECT_LT(moved, 0);
        } else if (c.direction > 0) {
            EXPECT_GT(moved, 0);
        } else {
            EXPECT_DOUBLE_EQ(moved, 0);
        }
        // Whichever way the stumble went, the copies of the depth and the track position must
        // still agree, as they did after place.
        EXPECT_DOUBLE_EQ(g.body().scaleY(), g.nest().yScaler);
        EXPECT_DOUBLE_EQ(g.hitButt().number("yScaler"), g.nest().yScaler);
        EXPECT_DOUBLE_EQ(g.body().y(), g.nest().yTrack);
    }
}

TEST(Reactions, PushedBackThirteenStepsByDepthBand) {
    const struct {
        double scale;
        int band;
    } cases[] = {{0.4, 2}, {0.8, 1}, {3, 0}};
    ReactGame g;
    for (const auto& c : cases) {
        g.root().mcStoppers.clear();
        g.place(c.scale);
        // A speed factor of 1 keeps the expected distance down to depth and band alone.
        g.walk().speedDiffy = 1;
        g.enter("chestshot", 3);
        g.stepTo(207);
        // The total push is 2 percent of the depth divided by 1 + band. Scale 3 in band 0 ends at
        // 2.94, scale 0.8 in band 1 at 0.792, and scale 0.4 in band 2 at about 0.3973.
        const double d = 1 + c.band;
        EXPECT_NEAR(g.nest().yScaler, c.scale * (1 - 0.02 / d), 1e-9) << c.scale;
        EXPECT_EQ(g.walk().slowDown, c.band);
    }
}

// Snow hits: idle stays 1, the hit-point test on its frame, friendly fire
// scored while points show and the player lives.
TEST(Reactions, SnowHitsTestHitPointsOnTheirFrame) {
    // Points need three things together: no hit points left, points showing and a living player.
    // The third and fourth rows each drop one of the last two, so the zombie still dies but scores
    // nothing. The last two rows leave hit points, so it walks on.
    const struct {
        const char* label;
        int testFrame, endFrame, hitPoints, showPoints, playerDead, points;
    } cases[] = {
        {"snowhit01", 422, 443, 0, 1, 0, 150}, {"snowhit02", 453, 467, -4, 1, 0, 150},
        {"snowhit01", 422, 443, 0, 1, 1, 0},   {"snowhit02", 453, 467, 0, 0, 0, 0},
        {"snowhit01", 422, 443, 2, 1, 0, 0},   {"snowhit02", 453, 467, 1, 1, 0, 0},
    };
    ReactGame g;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " hp " + std::to_string(c.hitPoints));
        g.resetDeaths();
        g.place(2);
        g.root().showPoints = c.showPoints;
        g.root().playerDead = c.playerDead;
        g.enter(c.label, c.hitPoints);
        EXPECT_EQ(g.walk().go, 0);
        EXPECT_EQ(g.walk().idle, 1);
        EXPECT_EQ(g.hitButt().number("blockedType"), 1);
        // Read afresh for each case because the score carries over from one to the next in the
        // same game.
        const int before = g.root().levelScore;
        g.stepTo(c.testFrame - 1);
        EXPECT_EQ(g.deathStarted(), "");
        g.step();
        EXPECT_EQ(g.root().levelScore, before + c.points);
        EXPECT_EQ(g.deathStarted() != "", c.hitPoints <= 0);
        if (c.hitPoints > 0) {
            g.stepTo(c.endFrame - 1);
            g.step();
            EXPECT_EQ(g.walk().currentLabel(), "walkloop");
        }
    }
}

// Texting: the sound cues, message 11 with the zombie's look, then the death.
TEST(Reactions, TextingPostsTheMessageThenDies) {
    ReactGame g;
    g.place(2);
    g.root().smsMode = 1;
    g.root().messageFrom = 1;
    g.messenger().gotoAndStop(2);
    g.enter("walkloop", 0);
    const std::uint64_t seed = seedFor(70, 100, 1, 8, 0);
    g.inTick([&] {
        g.host.runtime().random().seed(seed);
        g.walk().deathPick();
    });
    ASSERT_EQ(g.walk().currentLabel(), "texting");
    EXPECT_EQ(g.walk().go, 0);
    EXPECT_EQ(g.walk().idle, 0);
    // The baseline is taken after texting has begun, and each pass raises it by one. Every cue
    // must therefore sound exactly once, on its own frame and not on the frame before.
    int cues = g.plays("zombieTexting");
    for (int frame : {660, 672, 679, 686, 695}) {
        g.stepTo(frame - 1);
        EXPECT_EQ(g.plays("zombieTexting"), cues) << frame;
        g.step();
        EXPECT_EQ(g.plays("zombieTexting"), ++cues) << "the cue on " << frame;
    }
    EXPECT_EQ(g.root().messageFrom, 11);
    engine::Clip& zom1 = g.walk().at("head").at("zom1");
    // The message has to carry the look of this very zombie, so the stored values are compared
    // with the frames its head, hat, mask, neck and chest show now, not with fixed numbers.
    EXPECT_EQ(g.root().messageHead, zom1.currentFrame());
    EXPECT_EQ(g.root().messageHat, zom1.at("hat").currentFrame());
    EXPECT_EQ(g.root().messageDamage, zom1.at("headmask").currentFrame());
    EXPECT_EQ(g.root().messageNeck, g.walk().at("neck").currentFrame());
    EXPECT_EQ(g.root().messageChest, g.walk().at("chest").currentFrame());
    EXPECT_NE(g.messenger().currentFrame(), 2) << "the messenger plays on from its reservation";
    // Texting mode is on when the walk reaches its second death choice on frame 700, and that
    // choice must still start a death clip.
    g.root().smsMode = 1;
    g.stepTo(700);
    EXPECT_EQ(g.nest().texting, 0);
    EXPECT_NE(g.deathStarted(), "") << "no second texting draw";
    EXPECT_FALSE(g.walk().isPlaying());
}

TEST(Reactions, NoTextingCuesFarAway) {
    ReactGame g;
    // Depth 0.8 counts as far here, while the test above hears the cues at depth 2.
    g.place(0.8);
    g.root().smsMode = 1;
    g.messenger().gotoAndStop(2);
    const std::uint64_t seed = seedFor(70, 100, 1, 8, 0);
    g.inTick([&] {
        g.host.runtime().random().seed(seed);
        g.walk().deathPick();
    });
    const int cues = g.plays("zombieTexting");
    // Frame 699 lies beyond the last cue, on 695, and just short of the death choice on 700.
    // Reaching it also shows that texting was chosen, so the silence is not simply due to another
    // death.
    g.stepTo(699);
    EXPECT_EQ(g.plays("zombieTexting"), cues);
}
