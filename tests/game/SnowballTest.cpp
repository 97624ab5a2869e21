// The level's snowball in the first level: the launch from a thrower, the growth
// of each flight step by depth band, the hit test against characters just in
// front of it, being shot down (points by depth, none without pop-ups), the
// strike on the player (health, the sight's shake, the scope warning), the park
// after every end, and the throw token the ball gives back.

#include "GameHarness.h"
#include "characters/snowball01_172.h"
#include "engine/Runtime.h"
#include "scenes/LevelDirector.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using characters::Tween2_174;
using characters::snowball01_172;
using Entry = platform::headless::RecordingSound::Entry;

namespace {

// Frames of the flight clip. The strike's shake runs on frames 218 to 229 and the burst starts
// later, at 237, so a ball sent to the burst skips the frames that hurt the player and still plays
// on to the park.
constexpr int kPark = 5, kThrow = 10, kStrike = 218, kBurst = 237;

// The first level played on past its registration frame, the zombies held
// still so nothing but the ball touches the player, the world's movers cut
// down to the ball and its thrower, and ghoul01 holding the throw token.
struct BallLevel : game_testing::Game {
    // The order matters: the 40 ticks let the level register its characters first, and only then
    // are the zombies stopped and the movers and throw token overwritten. Done earlier, the
    // level's own set-up would run on top of these values.
    BallLevel() {
        launchToMenu();
        at("cam1.cam2").gotoAndStop(2);
        step(40);
        for (const engine::ClipHandle& h : root().mcZombies) h->at("taco").at("walk").stop();
        // With only the thrower and the ball listed, a launched ball meets no other character. A
        // test that wants a target must put it back in this list before the launch.
        root().mcMovers = {thrower().handle(), nest().handle()};
        director().thrower = thrower().handle();
        // The token starts out taken so that a later 0 proves the ball gave it back.
        director().throwing = 1;
        // Cleared last, so that impacts() counts only sounds started by the test itself.
        host.sound().clear();
    }

    // The casts are to references, so a clip of another class throws here instead of handing a
    // null pointer to a test.
    scenes::LevelDirector& director() { return dynamic_cast<scenes::LevelDirector&>(at("cam1.cam2.cam3")); }
    snowball01_172& nest() { return dynamic_cast<snowball01_172&>(director().at("ball01")); }
    engine::Clip& body() { return nest().at("taco"); }
    Tween2_174& flight() { return dynamic_cast<Tween2_174&>(body().at("walk")); }
    engine::Clip& ghoul(const char* name) { return director().at(name); }
    engine::Clip& thrower() { return ghoul("ghoul01"); }
    engine::Clip& incoming() { return at("myDot.circle.scope.incoming"); }

    // The release of a throw from these thrower values, in a tick of its own.
    void launch(double scale, double track, double x) {
        // The thrower's values go in before resetSnowball(), which launches from them. The flight
        // also takes its first step within this tick, so when launch() returns the ball has
        // already grown once and may already have hit something.
        inTick([&] {
            Tween2_174& f = flight();
            f.ghoulScaleY = scale;
            f.ghoulYtrack = track;
            f.ghoulX = x;
            f.resetSnowball();
        });
    }
    // Ticks until the flight enters `frame`; the number of ticks taken.
    int ticksTo(int frame, int limit = 400) {
        // The frame is looked at only between ticks. A flight already on `frame` gives 0, and one
        // that never gets there gives `limit`, so a caller that drops the count needs a check of
        // its own afterwards.
        int n = 0;
        while (flight().currentFrame() != frame && n < limit) {
            step();
            ++n;
        }
        return n;
    }
    // The camera keeps nests of about one depth at one parallax offset; the
    // fixture's changed depths have not met the camera yet.
    void alignWith(const engine::Clip& other) { nest().setPosition(other.x(), other.y()); }
    // Counts starts of the sound over the whole log since it was last cleared, not just the latest
    // tick.
    int impacts() {
        const auto& log = host.sound().log();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const Entry& e) {
            return e.kind == Entry::Kind::Play && e.sound == "snowballImpact";
        }));
    }
    // Health is the frame of the life clip, and it rises as the player is hurt: a full strike adds
    // 10.
    int health() { return at("life").currentFrame(); }
    // Looks at direct children only. The pointers are plain ones and the marks remove themselves
    // after a few ticks, so read them before stepping on.
    static std::vector<engine::Clip*> marks(engine::Clip& n, const char* className) {
        std::vector<engine::Clip*> out;
        for (int i = 0; i < n.numChildren(); ++i)
            if (n.childAt(i)->className() == className) out.push_back(n.childAt(i));
        return out;
    }
};

}  // namespace

TEST(Snowball, RestsParkedHiddenAndUnpickableUntilThrown) {
    BallLevel g;
    EXPECT_EQ(g.flight().currentFrame(), kPark);
    EXPECT_FALSE(g.flight().isPlaying());
    EXPECT_FALSE(g.body().visible());
    EXPECT_EQ(int(g.nest().shootable), 0);
    EXPECT_EQ(int(g.flight().hitPoints), 1);
    EXPECT_FALSE(g.at("cam1.cam2.cam3.ball01.taco.walk.soundbank").visible());
    EXPECT_TRUE(g.body().hasFrameHandler("shader"));

    // A resume from pause plays the parked flight: it comes round to park again.
    g.flight().play();
    g.step(6);
    // Either frame counts as parked here; what matters is that the flight has stopped by itself,
    // hidden and not shootable.
    EXPECT_TRUE(g.flight().currentFrame() == 5 || g.flight().currentFrame() == 6);
    EXPECT_FALSE(g.flight().isPlaying());
    EXPECT_FALSE(g.body().visible());
    EXPECT_EQ(int(g.nest().shootable), 0);
}

TEST(Snowball, LaunchPlacesTheBallAtTheThrowersHandAndTakesItsFirstStep) {
    BallLevel g;
    g.launch(1, 145, 100);
    Tween2_174& f = g.flight();
    EXPECT_EQ(f.currentFrame(), kThrow);
    EXPECT_TRUE(f.isPlaying());
    // One step from depth 1 (the middle band, slowDown 2) already ran.
    const double s = 1 * 1.06;
    EXPECT_EQ(int(f.slowDown), 2);
    // The hand lies 15 units of x below the thrower for each unit of scale. Tests that aim at a
    // character add 15 times the launch scale to ghoulX to cancel this.
    EXPECT_DOUBLE_EQ(g.body().x(), 100 - 15);
    EXPECT_DOUBLE_EQ(g.body().scaleX(), s);
    EXPECT_DOUBLE_EQ(g.body().scaleY(), s);
    // The step grows the scale first and uses the grown value for the rest. From 1 the scale
    // becomes 1.06, so y gains 6.1875 * 1.06 / 2 = 3.279, the depth goes to 1.0636 and the track
    // gains 3.498.
    EXPECT_DOUBLE_EQ(g.body().y(), 145 + 6.1875 * s / 2);
    EXPECT_DOUBLE_EQ(g.nest().yScaler, 1 + 0.12 * s / 2);
    EXPECT_DOUBLE_EQ(g.nest().yTrack, 145 + 6.6 * s / 2);
    EXPECT_DOUBLE_EQ(g.body().at("hitButt").number("yScaler"), g.nest().yScaler);
    EXPECT_TRUE(g.body().visible());
    EXPECT_TRUE(f.at("head").visible());
    EXPECT_EQ(int(g.nest().shootable), 1);
    EXPECT_EQ(int(g.director().throwing), 1) << "the token stays taken while the ball flies";

    // The shade frame, loudness and pan follow the ball every frame.
    g.step();
    const double s2 = g.body().scaleX();
    // The shade comes from the scale after this tick's growth: 1.06 * 1.06 = 1.1236, and 1.1236 /
    // 3 * 10 = 3.7 is cut to frame 3. The lower clamp matters for scales under 0.3, which would
    // otherwise ask for frame 0.
    EXPECT_EQ(g.body().currentFrame(), std::clamp(static_cast<int>(s2 / 3 * 10), 1, g.body().totalFrames()));
    EXPECT_DOUBLE_EQ(g.body().soundVolume(), s2 / 15);
    // The -99 makes a pan that was never set fail the comparison.
    EXPECT_DOUBLE_EQ(g.body().soundPan().value_or(-99), g.body().x() / 512);
}

TEST(Snowball, EachStepGrowsByItsDepthBandAndTheBallStrikesOnTime) {
    // Depths 1 and 3 sit exactly on the band limits and belong to the faster band. The ball from
    // 0.2 grows through all three bands on its way, so its count of 89 depends on every growth
    // rate.
    const struct {
        double depth;
        int band;
        int stepsToStrike;
    } cases[] = {{0.2, 3, 89}, {1, 2, 48}, {3, 1, 29}, {14, 1, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE("depth " + std::to_string(c.depth));
        BallLevel g;
        g.launch(c.depth, 100, 0);
        EXPECT_EQ(int(g.flight().slowDown), c.band);

        // One ordinary step, checked against the values before it.
        const double s = g.body().scaleX(), y = g.body().y(), Y = g.nest().yScaler, track = g.nest().yTrack;
        // The band is chosen from the depth before the step, so a step that crosses a limit still
        // grows at the old rate. The scale gains 4, 6 or 12 percent for bands 3, 2 and 1.
        const int slow = Y < 1 ? 3 : Y < 3 ? 2 : 1;
        g.step();
        const double s1 = s * (1 + 0.12 / slow);
        EXPECT_EQ(int(g.flight().slowDown), slow);
        EXPECT_DOUBLE_EQ(g.body().scaleX(), s1);
        EXPECT_DOUBLE_EQ(g.body().y(), y + 6.1875 * s1 / slow);
        EXPECT_DOUBLE_EQ(g.nest().yScaler, Y + 0.12 * s1 / slow);
        EXPECT_DOUBLE_EQ(g.nest().yTrack, track + 6.6 * s1 / slow);
        // Both start equal, but the scale gains 0.12 / slow of its old value while the depth gains
        // that share of the grown one. After one step from 1 they are 1.06 and 1.0636.
        EXPECT_GT(g.nest().yScaler, g.body().scaleX()) << "the depth runs ahead of the scale";

        // The launch was step 1 and the one above step 2.
        EXPECT_EQ(2 + g.ticksTo(kStrike), c.stepsToStrike);
    }
}

TEST(Snowball, AnUnansweredBallStrikesThePlayerShakesTheSightAndParks) {
    BallLevel g;
    g.inTick([&] { g.incoming().gotoAndPlay(2); });  // the warning is showing
    const int life = g.health();
    g.launch(14, 200, 0);
    g.ticksTo(kStrike);
    // ticksTo() stops on the strike's first frame, so only the first 4 of the strike's 10 points
    // have been taken.
    EXPECT_EQ(g.health(), life + 4);
    EXPECT_EQ(int(g.director().throwing), 0) << "the token is free from the strike's first frame";
    EXPECT_EQ(int(g.nest().shootable), 0);
    EXPECT_FALSE(g.flight().at("head").visible());
    EXPECT_EQ(g.incoming().currentFrame(), 1) << "the warning back at rest";
    EXPECT_FALSE(g.incoming().isPlaying());
    EXPECT_EQ(g.impacts(), 1);
    g.ticksTo(kPark);
    EXPECT_EQ(g.health(), life + 10);
    EXPECT_FALSE(g.flight().isPlaying());
    EXPECT_FALSE(g.body().visible());
    EXPECT_EQ(g.impacts(), 1);
}

TEST(Snowball, TheStrikesShakeMovesTheSightTwelveTimesAndBackWhereItWas) {
    BallLevel g;
    g.launch(14, 200, 0);
    std::vector<double> moves;
    std::vector<int> health;
    g.inTick([&] {
        engine::Clip& dot = g.at("myDot");
        const double start = dot.x();
        // Sending the flight to each frame by hand inside one step keeps ticks from passing
        // between the readings, so each difference belongs to that frame alone.
        for (int f = kStrike; f <= kStrike + 11; ++f) {
            const double before = dot.x();
            const int life = g.health();
            g.flight().gotoAndStop(f);
            moves.push_back(dot.x() - before);
            health.push_back(g.health() - life);
        }
        EXPECT_DOUBLE_EQ(dot.x(), start);
    });
    // Each push is undone by the next frame, and the pairs shrink by 25. A change to one half of a
    // pair would leave the sight displaced after the strike.
    EXPECT_EQ(moves, (std::vector<double>{150, -150, 125, -125, 100, -100, 75, -75, 50, -50, 25, -25}));
    EXPECT_EQ(health, (std::vector<int>{4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// A hit needs the target's depth to exceed the ball's by more than 0 and less than a seventh of
// the ball's: 3.99 - 3.5 = 0.49 hits, 4.0 - 3.5 = 0.5 does not. The depth compared is the one
// before the step's growth; after it the ball is at about 3.97, and 3.6 would lie behind it.
TEST(Snowball, OnlyACharacterJustInFrontOfTheBallTakesIt) {
    // The ball flies at depth 3.5 (a seventh of it is 0.5), launched over the
    // character so that the boxes overlap in every case.
    const struct {
        const char* what;
        double depth;
        int shootable;
        bool asThrower;
        bool hit;
    } cases[] = {
        {"at the ball's own depth", 3.5, 1, false, false},
        {"a little nearer", 3.6, 1, false, true},
        {"just inside a seventh nearer", 3.99, 1, false, true},
        {"a full seventh nearer", 4.0, 1, false, false},
        {"behind the ball", 3.0, 1, false, false},
        {"not shootable", 3.6, 0, false, false},
        {"the thrower itself", 3.6, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BallLevel g;
        engine::Clip& target = c.asThrower ? g.thrower() : g.ghoul("ghoul02");
        engine::Clip& walk = target.at("taco").at("walk");
        const int life = g.health();
        int hitPointsBefore = 0;
        g.inTick([&] {
            // Puts the target back among the movers, which the fixture had cut down to the ball
            // and its thrower.
            g.root().mcMovers = {g.thrower().handle(), g.ghoul("ghoul02").handle(), g.nest().handle()};
            target.set("yScaler", c.depth);
            target.at("taco").setScale(c.depth);
            target.set("shootable", c.shootable);
            walk.set("go", 1);
            // Read before the launch, because the hit can land in this same tick.
            hitPointsBefore = walk.get("hitPoints").toInt();
            engine::Clip& b = target.at("taco");
            g.alignWith(target);
            Tween2_174& f = g.flight();
            f.ghoulScaleY = 3.5;
            f.ghoulYtrack = b.y();
            f.ghoulX = b.x() + 15 * 3.5;
            f.resetSnowball();
        });
        // Only the launch tick has run, so a miss shows as a flight still on its throw frame.
        EXPECT_EQ(g.flight().currentFrame(), c.hit ? kBurst : kThrow);
        EXPECT_EQ(walk.get("hitPoints").toInt(), hitPointsBefore - (c.hit ? 10 : 0));
        EXPECT_EQ(int(g.director().throwing), c.hit ? 0 : 1);
        EXPECT_EQ(int(g.nest().shootable), c.hit ? 0 : 1);
        EXPECT_EQ(g.impacts(), c.hit ? 1 : 0);
        if (c.hit) {
            g.ticksTo(kPark);
            EXPECT_EQ(g.health(), life) << "a burst spares the player";
            EXPECT_FALSE(g.body().visible());
        }
    }
}

TEST(Snowball, OfTwoCharactersInFrontTheOneListedLaterTakesTheBall) {
    BallLevel g;
    engine::Clip& first = g.ghoul("ghoul02");
    engine::Clip& later = g.ghoul("ghoul03");
    int before[2] = {};
    g.inTick([&] {
        // Both characters get the same place, scale and depth, leaving the order of this list as
        // the only thing that decides between them. Their depth of 2.2 is within the ball's reach,
        // since 2 / 7 is about 0.29.
        g.root().mcMovers = {g.thrower().handle(), first.handle(), later.handle(), g.nest().handle()};
        engine::Clip& b = first.at("taco");
        later.at("taco").setPosition(b.x(), b.y());
        for (engine::Clip* m : {&first, &later}) {
            m->set("yScaler", 2.2);
            m->at("taco").setScale(2.2);
            m->set("shootable", 1);
            m->at("taco").at("walk").set("go", 1);
        }
        later.setPosition(first.x(), first.y());
        g.alignWith(first);
        before[0] = first.at("taco").at("walk").get("hitPoints").toInt();
        before[1] = later.at("taco").at("walk").get("hitPoints").toInt();
        Tween2_174& f = g.flight();
        f.ghoulScaleY = 2;
        f.ghoulYtrack = b.y();
        f.ghoulX = b.x() + 30;
        f.resetSnowball();
    });
    EXPECT_EQ(g.flight().currentFrame(), kBurst);
    EXPECT_EQ(first.at("taco").at("walk").get("hitPoints").toInt(), before[0]);
    EXPECT_EQ(later.at("taco").at("walk").get("hitPoints").toInt(), before[1] - 10);
}

TEST(Snowball, APenguinInFrontTakesTheBallAsASplash) {
    BallLevel g;
    engine::Clip& penguin = g.director().at("penguin01");
    engine::Clip& splash = penguin.at("taco").at("walk").at("snowhit");
    // Stopped beforehand, so that a splash found playing at the end was started by the ball.
    splash.stop();
    g.inTick([&] {
        g.root().mcMovers = {g.thrower().handle(), g.nest().handle(), penguin.handle()};
        const engine::Clip& b = penguin.at("taco");
        g.alignWith(penguin);
        // The penguin keeps its own depth and the ball starts 0.1 behind it. That is inside the
        // hit window only while a seventh of the ball's depth is more than 0.1, that is, for
        // depths above 0.7.
        const double depth = penguin.number("yScaler") - 0.1;
        Tween2_174& f = g.flight();
        f.ghoulScaleY = depth;
        f.ghoulYtrack = b.y();
        f.ghoulX = b.x() + 15 * depth;
        f.resetSnowball();
    });
    EXPECT_EQ(g.flight().currentFrame(), kBurst);
    EXPECT_TRUE(splash.isPlaying());
}

TEST(Snowball, OneShotDownsTheBallAndScoresByDepthOnlyWithPopUps) {
    // The points change at depth 3: 2.99 still earns 150 and 3 earns 50. The pop-up's scale works
    // out at three times the depth at 0.8, twice at 2.99 and 3, and the depth itself at 6.
    const struct {
        double depth;
        int showPoints;
        int points;
        int popUpFrame;
        double popUpScale;
    } cases[] = {
        {0.8, 1, 150, 6, 2.4}, {2.99, 1, 150, 6, 5.98}, {3, 1, 50, 3, 6}, {6, 1, 50, 3, 6}, {2, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("depth " + std::to_string(c.depth) + " showPoints " + std::to_string(c.showPoints));
        BallLevel g;
        g.root().showPoints = c.showPoints;
        const int life = g.health();
        g.launch(c.depth, 150, 0);
        const int score = g.root().levelScore;
        g.inTick([&] {
            // The launch has already moved the ball one step on, so the depth is set back to the
            // case's value. Without this, 2.99 would have grown to about 3.18 and would score as a
            // near ball.
            g.nest().yScaler = c.depth;
            const engine::Rect r = g.flight().at("head").bounds();
            // The shot point is the middle of the head's box, and it has to be in place before
            // whatHit() runs.
            g.root().correctP = engine::Point{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
            g.nest().whatHit();
        });
        EXPECT_EQ(g.flight().currentFrame(), kBurst);
        EXPECT_EQ(int(g.flight().hitPoints), 0);
        EXPECT_EQ(int(g.nest().shootable), 0);
        EXPECT_EQ(int(g.director().throwing), 0);
        EXPECT_EQ(g.root().levelScore - score, c.points);

        // Marks are collected right after the shot's tick, before the run to the park gives them
        // time to remove themselves.
        const auto puffs = BallLevel::marks(g.nest(), "missedShot01");
        ASSERT_EQ(puffs.size(), 1u);
        EXPECT_DOUBLE_EQ(puffs[0]->scaleX(), c.depth / 2);
        // Compared with the dice value the nest still holds after the tick, so code that changed
        // dice after turning the puff would fail here.
        EXPECT_DOUBLE_EQ(puffs[0]->rotation(), g.nest().dice * 360);
        const auto popUps = BallLevel::marks(g.nest(), "hitScore01");
        ASSERT_EQ(popUps.size(), c.showPoints ? 1u : 0u);
        if (c.showPoints) {
            EXPECT_EQ(popUps[0]->at("scorenest").currentFrame(), c.popUpFrame);
            EXPECT_DOUBLE_EQ(popUps[0]->scaleX(), c.popUpScale);
        }
        g.ticksTo(kPark);
        EXPECT_EQ(g.health(), life);
        EXPECT_EQ(int(g.flight().hitPoints), 1) << "the park makes the ball whole again";
    }
}
