// Santa's figure in the fourth level: its parts and start values, the stopper
// the zombies test, shots resolved by hit zone and state, snowball strikes, the
// body's shade and sound transform, the sound bank with the theme, the head's
// gestures, the damage stages and the ninja face layer.

#include "GameHarness.h"
#include "characters/SantaNEWHeadmainnorandom_298.h"
#include "characters/SantaNEWfacingdown_288.h"
#include "characters/SantaNEWnest_285.h"
#include "characters/SoundPicker.h"
#include "platform/synth/Synth.h"
#include "scenes/LevelDirector.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

using characters::SantaNEWfacingdown_288;
using characters::SantaNEWHeadmainnorandom_298;
using characters::SantaNEWmainnest_286;
using characters::SantaNEWnest_285;
using game_testing::Game;

using game_testing::childrenOfClass;
using game_testing::lastOfClass;

namespace {

// A frame of the walk without a step, where the figure is held still.
constexpr int kHeld = 2;

// The fourth level (place 6) run past the director's registration of Santa,
// with his walk held still on a frame without a step, so only the figure acts.
struct SantaGame : Game {
    // Passes the scene on to Game, with the shipped scene as the default. Each SantaGame gets its
    // own fresh directory, so nothing saved by one test can reach the next.
    explicit SantaGame(std::shared_ptr<const engine::SceneDef> scene = game_testing::shippedScene())
        : Game({}, game_testing::freshDirectory(), std::move(scene)) {
        // The order matters: the menu has to be up first, the difficulty value is set before place
        // 6 is entered, and only then does the level run.
        launchToMenu();
        root().set("level05diffi", 0);
        at("cam1.cam2").gotoAndStop(6);
        // Steps until the director has passed frame 20, but at most 60 times, so a timeline that
        // never gets there ends in failed checks and not in an endless loop.
        for (int i = 0; i < 60 && director().currentFrame() <= 20; ++i) step();
        walk().gotoAndStop(kHeld);
    }
    // These accessors look the clip up afresh on each call. The dynamic_cast to a reference throws
    // std::bad_cast if the scene built the clip from another class, so a wrong binding fails at
    // once.
    scenes::LevelDirector& director() { return dynamic_cast<scenes::LevelDirector&>(at("cam1.cam2.cam3")); }
    SantaNEWnest_285& nest() { return dynamic_cast<SantaNEWnest_285&>(director().at("santa")); }
    SantaNEWmainnest_286& body() { return dynamic_cast<SantaNEWmainnest_286&>(nest().at("taco")); }
    SantaNEWfacingdown_288& walk() { return nest().walk(); }
    SantaNEWHeadmainnorandom_298& head() { return dynamic_cast<SantaNEWHeadmainnorandom_298&>(walk().at("head")); }
    engine::Clip& hitButt() { return body().at("hitButt"); }
    engine::Clip& bank() { return walk().at("soundbank"); }
    // Depth is held in three places: the nest, the body's scale and the stopper. All three get the
    // same value, which is the agreement the start-value and stopper tests check for; changing one
    // alone would leave the figure at two depths.
    void setDepth(double scale) {
        nest().yScaler = scale;
        body().setScale(scale);
        hitButt().set("yScaler", scale);
    }
    // The frames of the nine damage layers.
    std::vector<int> stages() {
        // The order is fixed: four faces first, then chest, skirt, hand, forearm and bicep. The
        // face's frame is read from the "head" clip inside each zom layer, not from the layer
        // itself, while the body layers are read directly.
        std::vector<int> out;
        for (const char* face : {"zom1", "zom2", "zom3", "zom4"}) out.push_back(head().at(face).at("head").currentFrame());
        for (const char* layer : {"chest", "skirt", "hand", "forearm", "bicep"}) out.push_back(walk().at(layer).currentFrame());
        return out;
    }
};

engine::Point centre(const engine::Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }
// Edges count as inside here, whereas overlap below uses strict comparisons, so two boxes that
// merely touch do not overlap.
bool inside(const engine::Rect& r, engine::Point p) { return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1; }
bool overlap(const engine::Rect& a, const engine::Rect& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

TEST(SantaFigure, FigureHasEveryPartAndStartsStandingAndUnhurt) {
    SantaGame g;
    SantaNEWnest_285& nest = g.nest();
    engine::Clip& body = g.body();
    EXPECT_DOUBLE_EQ(nest.yTrack, body.y());
    EXPECT_DOUBLE_EQ(nest.yScaler, body.scaleY());
    EXPECT_DOUBLE_EQ(body.scaleX(), body.scaleY());
    EXPECT_EQ(nest.shootable, 1);
    EXPECT_EQ(nest.whatScore, 1);
    EXPECT_FALSE(nest.isPlaying());
    // Compares addresses, so the body must point at the very walk clip in the tree and not at
    // another clip of the same class.
    EXPECT_EQ(body.get("currentPlaying").clip().get(), &g.walk());
    for (const char* part : {"hitButt", "hitShadow", "hitBumper", "walk"}) EXPECT_NE(body.child(part), nullptr) << part;
    for (const char* part : {"head", "chest", "skirt", "hand", "forearm", "bicep", "snowhit", "shove", "soundbank"})
        EXPECT_NE(g.walk().child(part), nullptr) << part;
    // The hidden areas take part in overlap tests only.
    for (engine::Clip* area : {&body.at("hitButt"), &body.at("hitShadow"), &body.at("hitBumper"), &g.walk().at("shove"),
                               &g.head().at("hitHead")})
        EXPECT_FALSE(area->visible()) << area->name();
    EXPECT_EQ(g.head().shakeme, 0);
    // All nine layers start on frame 1, the unhurt stage that advanceDamage later counts up from.
    EXPECT_EQ(g.stages(), std::vector<int>(9, 1));
    EXPECT_FALSE(g.walk().at("chest").isPlaying());

    // Every state the behaviour enters by name is there, on its frame.
    const std::pair<const char*, int> states[] = {
        {"walk", 8},          {"walkloop", 9},        {"sideRight", 29},  {"sideLeft", 64},        {"idle", 88},
        {"strike02", 171},    {"strike03", 200},      {"chestshot", 229}, {"headshot", 256},       {"dead", 286},
        {"getup", 326},       {"snowhit01", 491},     {"snowhit02", 515}, {"offscreenRight", 540}, {"offscreenLeft", 575},
        {"wrath", 599},       {"sideRight2", 652},    {"sideLeft2", 687}, {"win", 705}};
    // Entry states are pinned to exact frames, while the loop labels further down only have to
    // fall within a range, ends included.
    for (const auto& [label, frame] : states) EXPECT_EQ(g.walk().frameOf(label), frame) << label;
    const struct {
        const char* label;
        int from, to;
    } loops[] = {{"sideRightLoop", 29, 48}, {"sideLeftLoop", 64, 80}, {"deadloop", 301, 324},
                 {"sideRightLoop2", 652, 671}, {"sideLeftLoop2", 687, 703}};
    for (const auto& l : loops) {
        EXPECT_GE(g.walk().frameOf(l.label), l.from) << l.label;
        EXPECT_LE(g.walk().frameOf(l.label), l.to) << l.label;
    }
    // A lower bound only: the timeline may be longer, but the win state, which starts at 705, must
    // have room to run up to frame 751.
    EXPECT_GE(g.walk().totalFrames(), 751);
}

TEST(SantaFigure, StopperFollowsHisDepthAndNeverCountsAsDead) {
    SantaGame g;
    engine::Clip& stopper = g.hitButt();
    EXPECT_FALSE(stopper.visible());
    EXPECT_EQ(stopper.currentFrame(), 1);
    EXPECT_FALSE(stopper.isPlaying());
    EXPECT_DOUBLE_EQ(stopper.number("yScaler"), g.nest().yScaler);
    EXPECT_DOUBLE_EQ(stopper.number("bumper"), 5);
    EXPECT_EQ(stopper.get("blockedType").toInt(), 0);
    EXPECT_EQ(stopper.get("dead").toInt(), 0);
    const auto& stoppers = g.root().mcStoppers;
    // Membership is tested by clip identity. The stopper has to be in the root's stopper list,
    // while the nest must be absent from the zombie list.
    EXPECT_TRUE(std::any_of(stoppers.begin(), stoppers.end(), [&](const engine::ClipHandle& h) { return h.get() == &stopper; }));
    const auto& zombies = g.root().mcZombies;
    EXPECT_FALSE(std::any_of(zombies.begin(), zombies.end(), [&](const engine::ClipHandle& h) { return h.get() == &g.nest(); }));
    // The fallen footprint is wider than the standing one.
    const double standing = stopper.bounds().x1 - stopper.bounds().x0;
    // Frame 1 carries the standing footprint and frame 2 the fallen one. The standing width is
    // saved before this jump because bounds() is measured on the current frame.
    stopper.gotoAndStop(2);
    EXPECT_GT(stopper.bounds().x1 - stopper.bounds().x0, 2 * standing);
}

enum class Zone { head, chest, limb };

// Each row sets zone, state flags and depth, fires one shot through whatHit and checks the cost,
// score, reaction and effects. Far shots pay triple: a head shot on a walking or standing Santa
// gives 50 points at depth 1.5 and 150 at 0.55. The score picture moves up by three with it, from
// 3 to 6.
TEST(SantaFigure, ShotsCostHitPointsAndScoreByZoneDepthAndState) {
    const struct {
        const char* what;
        Zone zone;
        // go and idle say whether he can still be thrown into a reaction. With both at 0 he is
        // already reacting, and even a head shot costs 1 hit point and leaves the walk where it
        // is.
        int go, idle, dead, showPoints;
        double depth;
        int hitPointsLost, points, whatScore;
        const char* reaction;  // the state the walk is sent to; nullptr: it stays
        // The effects do not grow evenly with depth. The splash equals the depth up to 1.5 but is
        // half of it at 2.5 (1.25) and at 6 (3). The pop-up is three times the depth at 0.55,
        // twice at 1.5 and 2.5, and equal to it at 6.
        double splashScale, popUpScale;  // 0: none
    } cases[] = {
        {"head, walking, near", Zone::head, 1, 0, 0, 1, 1.5, 6, 50, 3, "headshot", 1.5, 3},
        {"head, standing, far", Zone::head, 0, 1, 0, 1, 0.55, 6, 150, 6, "headshot", 0.55, 1.65},
        {"head, reacting, far", Zone::head, 0, 0, 0, 1, 0.55, 1, 15, 4, nullptr, 0.55, 1.65},
        {"head, reacting, near", Zone::head, 0, 0, 0, 1, 2.5, 1, 5, 1, nullptr, 1.25, 5},
        {"chest, walking, far", Zone::chest, 1, 0, 0, 1, 0.8, 2, 75, 5, "chestshot", 0.8, 2.4},
        {"chest, standing, at depth 1", Zone::chest, 0, 1, 0, 1, 1, 2, 25, 2, "chestshot", 1, 3},
        {"chest, reacting", Zone::chest, 0, 0, 0, 1, 1.5, 1, 5, 1, nullptr, 1.5, 3},
        {"limb, walking", Zone::limb, 1, 0, 0, 1, 1.5, 1, 5, 1, nullptr, 1.5, 3},
        {"head, at the player", Zone::head, 0, 1, 0, 1, 6, 6, 50, 3, "headshot", 3, 6},
        {"head, no pop-ups", Zone::head, 1, 0, 0, 0, 1.5, 6, 50, 3, "headshot", 1.5, 0},
        {"head, knocked down", Zone::head, 0, 0, 1, 1, 1.5, 0, 0, 1, nullptr, 0, 0},
        {"chest, knocked down but walking flags", Zone::chest, 1, 0, 1, 1, 1.5, 1, 0, 2, "chestshot", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each row, so hit points start at 10000 and the nest holds no splash or
        // pop-up from an earlier shot.
        SantaGame g;
        g.root().showPoints = c.showPoints;
        g.setDepth(c.depth);
        SantaNEWfacingdown_288& w = g.walk();
        w.go = c.go;
        w.idle = c.idle;
        w.dead = c.dead;
        const int scoreBefore = g.root().levelScore;
        engine::Point shotInNest;
        g.inTick([&] {
            const engine::Rect head = w.at("head").at("hitHead").bounds();
            engine::Point p = centre(head);
            // Aims 5 units above the chest's lower edge, since y grows downwards and a point
            // higher up could fall within the head's box.
            if (c.zone == Zone::chest) p = {centre(w.at("chest").bounds()).x, w.at("chest").bounds().y1 - 5};
            if (c.zone == Zone::limb) p = centre(w.at("hand").bounds());
            // Guards the aim itself: only head rows may hit the head box. ASSERT leaves just this
            // lambda, so the checks after the tick still run.
            ASSERT_EQ(inside(head, p), c.zone == Zone::head);
            engine::Clip& dot = g.at("myDot");
            const engine::Point dotAt = dot.parent()->stageToLocal(p);
            // A limb shot must miss the chest, which is tested against the dot's box. The dot is
            // therefore parked far away instead of on the hand, where it could still touch the
            // coat.
            if (c.zone == Zone::limb) dot.setPosition(-5000, -5000);
            else dot.setPosition(dotAt.x, dotAt.y);
            // whatHit takes no arguments, so the dot and the shot point both have to be in place
            // before it is called.
            g.root().correctP = p;
            // The same point in the nest's own coordinates, because the pop-up is a child of the
            // nest and its x and y are compared with this below.
            shotInNest = g.nest().stageToLocal(p);
            g.nest().whatHit();
        });
        EXPECT_EQ(10000 - w.hitPoints, c.hitPointsLost);
        EXPECT_EQ(g.root().levelScore - scoreBefore, c.points);
        EXPECT_EQ(g.nest().whatScore, c.whatScore);
        if (c.reaction) {
            EXPECT_EQ(w.currentFrame(), w.frameOf(c.reaction));
            EXPECT_TRUE(w.isPlaying());
        } else {
            // No reaction means the walk is still on the held frame, which also shows that the
            // shot did not restart it.
            EXPECT_EQ(w.currentFrame(), kHeld);
        }
        EXPECT_EQ(childrenOfClass(g.nest(), "hitShot01"), c.splashScale ? 1 : 0);
        EXPECT_EQ(childrenOfClass(g.nest(), "hitScore01"), c.popUpScale ? 1 : 0);
        if (c.splashScale) {
            EXPECT_DOUBLE_EQ(lastOfClass(g.nest(), "hitShot01")->scaleX(), c.splashScale);
        }
        if (c.popUpScale) {
            engine::Clip* popUp = lastOfClass(g.nest(), "hitScore01");
            // A tolerance is needed because products such as 3 * 0.55 are not exact in floating
            // point.
            EXPECT_NEAR(popUp->scaleX(), c.popUpScale, 1e-9);
            EXPECT_EQ(popUp->at("scorenest").currentFrame(), c.whatScore);
            EXPECT_NEAR(popUp->x(), shotInNest.x, 1e-6);
            EXPECT_NEAR(popUp->y(), shotInNest.y, 1e-6);
        }
    }
}

// The chest test is the aim dot's box against the chest layer's box, so a shot
// whose dot still touches the chest counts as a chest hit.
TEST(SantaFigure, TheCrosshairPicksHimByHisDrawnShape) {
    SantaGame g;
    g.step(2);
    const engine::Rect chest = g.walk().at("chest").bounds();
    const engine::Point onCoat = {(chest.x0 + chest.x1) / 2, chest.y1 - 5};
    // The second argument asks for the drawn shape. The corner point below lies within the
    // bounding box but on no artwork, so it separates a shape test from a box test.
    EXPECT_TRUE(g.body().hitTestPoint(onCoat, true));
    const engine::Rect all = g.body().bounds();
    EXPECT_FALSE(g.body().hitTestPoint({all.x0 + 1, all.y0 + 1}, true));  // the empty corner above his far shoulder
}

// Forty throws per row are enough to see both reactions: with even odds, missing one of them has a
// chance of about 2 in 2^40. Either flag, go or idle, is enough for him to react.
TEST(SantaFigure, SnowballAlwaysSplashesAndShakesHimOnlyWhenHeCanReact) {
    const struct {
        int go, idle;
        bool reacts;
    } cases[] = {{1, 0, true}, {0, 1, true}, {1, 1, true}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("go " + std::to_string(c.go) + " idle " + std::to_string(c.idle));
        SantaGame g;
        SantaNEWfacingdown_288& w = g.walk();
        std::set<int> reactions;
        for (int i = 0; i < 40; ++i) {
            // Walk and splash are put back to frame 1 before each throw. Otherwise a reaction or
            // splash left from the previous throw would pass for a new one.
            w.gotoAndStop(1);
            w.go = c.go;
            w.idle = c.idle;
            w.at("snowhit").gotoAndStop(1);
            g.inTick([&] { g.nest().whatHitSnowball(); });
            EXPECT_EQ(w.at("snowhit").currentFrame(), 2);
            if (c.reacts) reactions.insert(w.currentFrame());
            else EXPECT_EQ(w.currentFrame(), 1);
        }
        // Forty snowballs cost no hit points; they only interrupt him.
        EXPECT_EQ(w.hitPoints, 10000);
        if (c.reacts) {
            EXPECT_EQ(reactions, (std::set<int>{w.frameOf("snowhit01"), w.frameOf("snowhit02")}));
        }
        // The splash plays out and rests empty again.
        g.step(20);
        EXPECT_EQ(w.at("snowhit").currentFrame(), 1);
        EXPECT_FALSE(w.at("snowhit").isPlaying());
    }
}

// The shade frame fits scale / 3 * 100 cut to a whole number and held to 1..100: 0.25 gives 8,
// 2.99 gives 99, 3 and above give 100, and -0.6 gives 1. Loudness is scale / 7, not below 0, and
// pan is x / 512, so x = -256 gives -0.5.
TEST(SantaFigure, BodyShadesByDepthAndIsHeardFromTwiceAsFarAsAZombie) {
    SantaGame g;
    SantaNEWmainnest_286& body = g.body();
    const struct {
        double scale, x;
        int shadeFrame;
        double loudness, pan;
    } cases[] = {
        {0.25, -256, 8, 0.25 / 7, -0.5}, {2.99, 0, 99, 2.99 / 7, 0}, {3, 512, 100, 3.0 / 7, 1},
        {7, 128, 100, 1, 0.25},          {14, -512, 100, 2, -1},     {-0.6, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        body.setScale(c.scale);
        body.setX(c.x);
        // Shade, loudness and pan are checked only after a step, once the body has had a tick to
        // work from the new scale and position.
        g.step();
        EXPECT_EQ(body.currentFrame(), c.shadeFrame);
        EXPECT_FALSE(body.isPlaying());
        EXPECT_DOUBLE_EQ(body.loudness, c.loudness);
        EXPECT_DOUBLE_EQ(body.pan, c.pan);
        EXPECT_DOUBLE_EQ(body.soundVolume(), c.loudness);  // applied unchanged, also above 1
        // 99 can never be an expected pan, so a body without a pan of its own fails here instead
        // of passing as centred.
        EXPECT_DOUBLE_EQ(body.soundPan().value_or(99), c.pan);
    }
    // The last row leaves the body at x = 0, so the bank inside it is heard in the centre.
    // EXPECT_DOUBLE_EQ treats -0.0 and 0.0 as equal.
    EXPECT_DOUBLE_EQ(g.bank().effectivePan(), -0.0);
}

TEST(SantaFigure, SoundBankRestsHiddenAndPlaysItsCuesThroughTheBody) {
    SantaGame g;
    engine::Clip& bank = g.bank();
    EXPECT_FALSE(bank.visible());
    g.body().setScale(3.5);  // loudness 0.5
    // 256 / 512 gives a pan of 0.5. The step after it applies both values before any cue is
    // played.
    g.body().setX(256);
    g.step();
    auto& sound = g.host.sound();
    const struct {
        const char* child;
        const char* sound;
    } cues[] = {{"footsteps", "santaFootsteps"}, {"snowrise", "santaSnowrise"}, {"attack", "santaAttack"},
                {"smacks", "santaSmacks"},       {"glass", "santaGlass"}};
    for (const auto& c : cues) {
        SCOPED_TRACE(c.child);
        for (int i = 0; i < 2; ++i) {  // each step sounds, again and again
            sound.clear();
            g.inTick([&] { bank.at(c.child).nextFrame(); });
            // The log is cleared before each advance, so exactly one sound may start per
            // nextFrame. The ASSERT also protects the front() calls that follow from an empty log.
            ASSERT_EQ(sound.played(), std::vector<std::string>{c.sound});
            EXPECT_NEAR(sound.log().front().volume, 0.5, 1e-9);
            EXPECT_NEAR(sound.log().front().pan, 0.5, 1e-9);
        }
    }
    // The snow shaken off rattles from frame 2 and comes back to rest; the
    // defeat's ice stays on frame 5.
    engine::Clip& ice = bank.at("ice");
    sound.clear();
    g.inTick([&] { ice.gotoAndPlay(2); });
    EXPECT_EQ(sound.played(), std::vector<std::string>{"santaIce"});
    // From frame 2, four steps are enough to run out the rattle and return to frame 1. The crack
    // further down is entered with gotoAndStop and so does not move.
    g.step(4);
    EXPECT_EQ(ice.currentFrame(), 1);
    EXPECT_FALSE(ice.isPlaying());
    sound.clear();
    g.inTick([&] { ice.gotoAndStop(5); });
    EXPECT_EQ(sound.played(), std::vector<std::string>{"santaIceCrack"});
    g.step(3);
    EXPECT_EQ(ice.currentFrame(), 5);
    // The pickers: a random variant each, resting where it sounded.
    const struct {
        const char* child;
        const char* prefix;
    } pickers[] = {{"bell", "santaBell"}, {"die", "santaDie"}, {"idle", "santaIdle"}};
    for (const auto& p : pickers) {
        SCOPED_TRACE(p.child);
        characters::SoundPicker& picker = characters::SoundPicker::in(bank, p.child);
        std::set<std::string> heard;
        // Three variants over thirty draws: with even odds, the chance that one is never heard is
        // about 1 in 60,000.
        for (int i = 0; i < 30; ++i) {
            sound.clear();
            g.inTick([&] { picker.randomSound(); });
            ASSERT_EQ(sound.played().size(), 1u);
            heard.insert(sound.played().front());
            EXPECT_FALSE(picker.isPlaying());
        }
        EXPECT_EQ(heard, (std::set<std::string>{std::string(p.prefix) + "01", std::string(p.prefix) + "02",
                                                std::string(p.prefix) + "03"}));
    }
}

TEST(SantaFigure, ThemeIsSilentUntilHeRagesAndStopsAtStopper) {
    SantaGame g;
    engine::Clip& theme = g.bank().at("themesong");
    EXPECT_EQ(theme.frameOf("player"), 2);
    EXPECT_EQ(theme.frameOf("stopper"), 3);
    g.step(30);
    EXPECT_EQ(theme.currentFrame(), 1);
    // A volume below zero is how the sound host reports a sound that is not playing, as opposed to
    // one playing quietly.
    EXPECT_LT(g.host.sound().volumeOf("santaTheme"), 0);
    for (int round = 0; round < 2; ++round) {  // rises again after a knock-down
        theme.gotoAndStop("player");
        g.step(30);
        EXPECT_GT(g.host.sound().volumeOf("santaTheme"), 0);
        EXPECT_EQ(theme.currentFrameLabel(), "player");
        theme.gotoAndStop("stopper");
        // One step is enough to silence the theme, while the start is given thirty, so the test
        // also shows that it is still sounding well after it began.
        g.step();
        EXPECT_LT(g.host.sound().volumeOf("santaTheme"), 0);
    }
    const auto& log = g.host.sound().log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& e) { return e.sound == "santaTheme" && e.loop; }));
}

// Plays the head from `frame` - 1 into `frame`, so that frame's step runs as the timeline reaches it.
int playInto(SantaGame& g, int frame) {
    SantaNEWHeadmainnorandom_298& head = g.head();
    // Starting one frame early lets the step arrive at the frame by playing. The result can differ
    // from the frame asked for, as the frame's own code may jump: playing into 151 can end on 2.
    head.gotoAndPlay(frame - 1);
    g.step();
    return head.currentFrame();
}

TEST(SantaFigure, HeadLoopsAndDrawsItsGesturesAtEachDecision) {
    SantaGame g;
    SantaNEWHeadmainnorandom_298& head = g.head();
    EXPECT_EQ(head.frameOf("looper"), 2);
    EXPECT_EQ(head.frameOf("shakeno"), 244);
    const int shakeyes = head.frameOf("shakeyes"), lookup = head.frameOf("lookup"),
              looper = 2, shakeno = 244;
    // Compared as a set, so the four sections must start on these four frames without the test
    // saying which label owns which.
    std::set<int> sections = {shakeyes, lookup, head.frameOf("headshot01"), head.frameOf("headshot02")};
    EXPECT_EQ(sections, (std::set<int>{206, 274, 304, 334}));
    EXPECT_TRUE(head.isPlaying());

    // Each decision against its draw, over many draws; playing on stays on the
    // decision frame for this tick.
    const struct {
        // Limits are strict where written as d > n. On frame 151 a draw of 75 goes to the shake at
        // 244, 40 matches no jump and stays on 151, and 25 returns to the looper at 2.
        int frame;
        std::function<int(double)> expected;
    } decisions[] = {
        {151, [&](double d) { return d > 80 ? shakeyes : d > 70 ? shakeno : d > 50 ? lookup : d <= 30 ? looper : 151; }},
        {205, [&](double d) { return d > 50 ? looper : 205; }},
        {243, [&](double d) { return d > 50 ? looper : 243; }},  // then on into the shake
        {303, [&](double d) { return d > 80 ? shakeno : d > 50 ? shakeyes : looper; }},
    };
    for (const auto& dec : decisions) {
        SCOPED_TRACE("frame " + std::to_string(dec.frame));
        std::set<int> seen;
        for (int i = 0; i < 120; ++i) {
            const int at = playInto(g, dec.frame);
            // dice still holds the draw made during the step, so the expected target is worked out
            // from the same number the head used, and no seed is needed.
            EXPECT_EQ(at, dec.expected(head.dice)) << "d " << head.dice.value();
            EXPECT_TRUE(head.isPlaying());
            seen.insert(at);
        }
        // Every branch must turn up: five outcomes on 151, three on 303, two on the others. The
        // rarest is the band from 70 to 80; if draws spread evenly over 0 to 100, 120 of them miss
        // it about three times in a million.
        EXPECT_GE(seen.size(), dec.frame == 151 ? 5u : dec.frame == 303 ? 3u : 2u);
    }
    // Fixed returns.
    for (int frame : {273, 333, 363}) EXPECT_EQ(playInto(g, frame), looper) << frame;

    // An asked-for shake wins at the end of the loop, and starting it clears the ask.
    for (int i = 0; i < 20; ++i) {
        // Repeated because an unasked draw could also land on the shake now and then; twenty in a
        // row shows that the ask overrides the dice.
        head.shakeme = 1;
        EXPECT_EQ(playInto(g, 151), shakeno);
        EXPECT_EQ(head.shakeme, 0);
    }
    // Sent there from outside, the shake clears the ask too.
    head.gotoAndStop(10);
    head.shakeme = 1;
    head.gotoAndPlay("shakeno");
    // No step is run in between, so the clearing has to happen within the goto itself.
    EXPECT_EQ(head.shakeme, 0);
}

// The head's hit box moves with its gestures as the face does, so a shot at
// the face where a gesture has carried it is a head shot.
TEST(SantaFigure, HeadHitBoxFollowsTheGestures) {
    SantaGame g;
    SantaNEWHeadmainnorandom_298& head = g.head();
    engine::Clip& box = head.at("hitHead");
    // The comma expression first puts the head on the looper frame and then measures. The box is
    // kept by value, so later moves of the head leave it unchanged.
    const engine::Rect resting = (head.gotoAndStop(2), box.bounds());
    for (int frame : {218, 248, 307, 337}) {
        SCOPED_TRACE(frame);
        head.gotoAndStop(frame);
        for (const char* layer : {"zom1", "zom2", "zom3", "zom4"}) {
            const engine::Clip& face = head.at(layer);
            // Position, rotation and both scales must match all four faces exactly. Whichever
            // damage face is showing, the hit box then lies over it.
            EXPECT_DOUBLE_EQ(box.x(), face.x());
            EXPECT_DOUBLE_EQ(box.y(), face.y());
            EXPECT_DOUBLE_EQ(box.rotation(), face.rotation());
            EXPECT_DOUBLE_EQ(box.scaleX(), face.scaleX());
            EXPECT_DOUBLE_EQ(box.scaleY(), face.scaleY());
        }
        const engine::Rect moved = box.bounds();
        EXPECT_FALSE(moved.x0 == resting.x0 && moved.y0 == resting.y0 && moved.x1 == resting.x1) << "it moved";
        // A fixed spot on the face, carried to stage coordinates through the gesture's transform,
        // so it moves and turns with the face before being tested against the box.
        const engine::Point nose = head.at("zom4").localToStage({0, -50});
        EXPECT_TRUE(inside(moved, nose));
    }
}

TEST(SantaFigure, DamageStagesAdvanceTogetherAndStopAtTheLast) {
    SantaGame g;
    const engine::Rect chestUnhurt = g.walk().at("chest").bounds();
    // Four calls for three advances: stages 2, 3 and 4 are reached, and the fourth call must leave
    // all nine layers on 4 instead of running past the end or wrapping to 1.
    for (int stage = 2; stage <= 5; ++stage) {
        g.inTick([&] { g.walk().advanceDamage(); });
        const int expected = std::min(stage, 4);
        EXPECT_EQ(g.stages(), std::vector<int>(9, expected)) << stage;
        EXPECT_EQ(g.walk().chestStage(), expected);
    }
    g.step(5);
    // The layers must be stopped, not just passing through: after five more steps they are still
    // on the last stage.
    EXPECT_EQ(g.stages(), std::vector<int>(9, 4));
    // The marks stay on the layer they hurt.
    EXPECT_TRUE(overlap(g.walk().at("chest").bounds(), chestUnhurt));
}

// Adds a bare class to the shipped scene, so the face can be given a parent that has no mrsclause
// value until the test sets one.
const char* kNinjaHolder = R"({"root": "fixtureHolder", "classes": {"fixtureHolder": {}}})";

TEST(SantaFigure, NinjaFaceShowsMrsClausOnlyForAHolderMarkedSo) {
    const struct {
        const char* what;
        int mrsclause;  // -1: not set
        int frame;
    } cases[] = {{"Mrs Claus", 1, 1}, {"Santa", 0, 2}, {"unset", -1, 2}, {"other", 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game g({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kNinjaHolder));
        g.launchToMenu();
        engine::Clip* holder = g.root().addChild("fixtureHolder", "holder");
        // -1 leaves the property missing altogether, which is a different case from 0 although
        // both lead to frame 2.
        if (c.mrsclause >= 0) holder->setDynamic("mrsclause", c.mrsclause);
        // Adding the face from a timeout makes it appear during the next tick, after the mark is
        // set. The lambda holds holder by reference, which is sound because the step runs before
        // the loop body ends.
        g.host.runtime().setTimeout(0, [&] { holder->addChild("santa_head_kabukitopLninja_158", "face"); });
        g.step();
        engine::Clip& face = holder->at("face");
        EXPECT_EQ(face.currentFrame(), c.frame);
        EXPECT_FALSE(face.isPlaying());
        // Decided once: a later change of the mark leaves it.
        holder->setDynamic("mrsclause", c.frame == 1 ? 0 : 1);
        g.step(3);
        EXPECT_EQ(face.currentFrame(), c.frame);
    }
}

// Every sound of his bank is defined and renders: one-shots of their own, and
// the theme a seamless loop long enough not to grate.
TEST(SantaFigure, EverySoundOfTheBankRendersAndTheThemeLoops) {
    const auto scene = game_testing::shippedScene();
    std::map<std::string, std::string> defs;
    std::vector<std::string> classes = {"santaice_308", "santabell_309", "santadie_310", "santaidle_311", "santaThemeSong"};
    for (const char* cue : {"cue_santaFootsteps", "cue_santaSnowrise", "cue_santaAttack", "cue_santaSmacks", "cue_santaGlass"})
        classes.push_back(cue);
    // Collects the sounds that the frames of each class start, leaving out other sound actions.
    // The map drops duplicates, so a variant used on two frames counts once and would fail the
    // total below.
    for (const std::string& cls : classes)
        for (const engine::FrameSound& s : scene->classes.at(cls)->sounds)
            if (s.action == engine::FrameSound::Action::Play) defs[s.sound] = "";
    // Two for the ice, three each for bell, die and idle, one theme and five cues, 17 in all.
    EXPECT_EQ(defs.size(), 2u + 3 + 3 + 3 + 1 + 5);
    for (auto& [name, def] : defs) {
        // Stops here with the name if a frame starts a sound without a definition; at() on the
        // next line would only throw.
        ASSERT_TRUE(scene->soundDefs.contains(name)) << name;
        def = scene->soundDefs.at(name);
    }
    const platform::synth::SynthResult r = platform::synth::synthesise(defs);
    ASSERT_TRUE(r) << r.error;
    for (const auto& [name, pcm] : r.sounds) {
        SCOPED_TRACE(name);
        // The cast to double keeps fractions of a second; whole-number division would turn most
        // one-shots into 0.
        const double seconds = double(pcm.samples.size()) / pcm.sampleRate;
        EXPECT_EQ(pcm.loop, name == "santaTheme");
        if (pcm.loop) {
            EXPECT_GT(seconds, 15.0);
        } else {
            EXPECT_GT(seconds, 0.1);
            EXPECT_LT(seconds, 3.0);
        }
        for (const auto& [other, otherPcm] : r.sounds) {
            // Comparing only with names that sort earlier takes each pair once and skips the sound
            // itself, so 17 sounds make 136 comparisons.
            if (other < name) {
                EXPECT_NE(pcm.samples, otherPcm.samples) << "the same as " << other;
            }
        }
    }
}

}  // namespace
