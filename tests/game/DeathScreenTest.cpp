// The death and victory screen against small fixture places: level directors and
// a menu of our own, registered under the real class names, that publish
// themselves, fill the world lists and hook up megaSort and their movers' shaders.
// The run starts as the health bar starts it, by sending the bar to its last frame.

#include "GameHarness.h"
#include "PlaceFixtures.h"
#include "screens/deadnest_410.h"
#include "shell/MusicClip.h"
#include "shell/SceneClip.h"

using game_testing::Game;
using Reward = platform::Adverts::Reward;

namespace {

using engine::Clip;
using engine::ClipHandle;
using engine::EventType;

constexpr const char* kMegaSort = shell::SceneClip::megaSortKey;

Clip& taco(const ClipHandle& mover) { return mover.get()->at("taco"); }

// What the level saw when its teardown hook ran.
struct Flush {
    bool megaSortAttached = false, shadersAttached = false, walksPlaying = false;
};
std::vector<Flush>& flushes() {
    static std::vector<Flush> log;
    return log;
}

class fixtureLevel final : public shell::SceneClip {
public:
    explicit fixtureLevel(engine::ClipInit init) : SceneClip(std::move(init)) { onFrame(1, &fixtureLevel::start); }

    void toiletBowl() override {
        shell::gameRoot& g = shell::game(*this);
        Flush f{hasFrameHandler(kMegaSort), true, true};
        for (const ClipHandle& m : g.mcMovers) {
            f.shadersAttached = f.shadersAttached && taco(m).hasFrameHandler("shader");
            f.walksPlaying = f.walksPlaying && taco(m).at("walk").isPlaying();
        }
        flushes().push_back(f);
    }

private:
    void start() {
        shell::gameRoot& g = shell::game(*this);
        g.cam3 = handle();
        std::vector<ClipHandle> movers;
        for (const char* name : {"ghoul01", "ghoul02", "santa"}) movers.push_back(at(name).handle());
        for (const ClipHandle& m : movers) taco(m).addFrameHandler("shader", [] {});
        g.mcWorld = movers;
        g.mcMovers = movers;
        g.mcStoppers = {movers[0]};
        g.mcCockBlockers = {movers[1]};
        g.mcZombies = {movers[0], movers[1]};
        addFrameHandler(kMegaSort, [] {});
    }
};

class fixtureMenu final : public shell::SceneClip {
public:
    explicit fixtureMenu(engine::ClipInit init) : SceneClip(std::move(init)) { onFrame(1, &fixtureMenu::start); }
    void toiletBowl() override {}

private:
    void start() {
        shell::gameRoot& g = shell::game(*this);
        g.cam3 = handle();
        g.mcWorld.clear();
        g.mcMovers.clear();
        addFrameHandler(kMegaSort, [] {});
    }
};

using game_testing::fixtureTheme;
using game_testing::kFixtures;
using game_testing::kLevelClasses;

struct DeathGame : Game {
    DeathGame()
        : Game({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kFixtures), [](engine::ClassRegistry& r) {
              for (const char* name : kLevelClasses) r.replace<fixtureLevel>(name);
              r.replace<fixtureMenu>("characternestMenu_40");
              r.add<fixtureTheme>("fixtureTheme");
          }) {
        flushes().clear();
    }

    // Launch with a record of our own (services off) and walk into a level
    // through the transition screen.
    void launchInto(int place, platform::RecordStore::Record record = {}) {
        record.insert({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
        storeRecord(record);
        start();
        runStartUp();
        step(100);
        enter(place);
    }
    void enter(int place) {
        Clip& tranny = at("tranny");
        root().goLevel = place;
        tranny.gotoAndPlay("goTime");
        runUntil([&] { return tranny.currentFrame() == 38; });
        tapAt(at("tranny.deadButt"));
        runUntil([&] { return tranny.currentFrame() == 2; });
        ASSERT_EQ(root().placeShown(), place);
    }

    screens::deadnest_410& dead() { return dynamic_cast<screens::deadnest_410&>(at("deadTranny")); }
    Clip* scene() { return at("cam1.cam2").child("cam3"); }
    shell::MusicClip& music(const char* path) { return dynamic_cast<shell::MusicClip&>(at(path)); }
    Clip* heading() {
        for (int i = 0; i < dead().numChildren(); ++i)
            if (dead().childAt(i)->className() == "youDefeatednest_412") return dead().childAt(i);
        return nullptr;
    }

    // The player's last damage step: the health bar reaches its last frame.
    void die() { at("life").gotoAndStop(100); }
    // Santa's defeat: the screen plays on and credits mode is set in the same step.
    void defeatSanta() {
        dead().play();
        dead().credits = 1;
    }
    void runUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) step();
        ASSERT_TRUE(done());
    }
    void runTo(int frame) { runUntil([&] { return dead().currentFrame() == frame; }); }
    void tapAt(Clip& button, int id = 5) {
        const engine::Rect b = button.bounds();
        host.touchBegin(id, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
        host.touchEnd(id, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
        step();
    }
    void tap(const char* button) { tapAt(at(std::string("deadTranny.") + button)); }
    std::vector<std::string> advertCalls() {
        auto calls = host.adverts().calls();
        calls.erase(std::remove(calls.begin(), calls.end(), "permission"), calls.end());
        return calls;
    }
    bool armed(const char* button) {
        Clip& b = at(std::string("deadTranny.") + button);
        return b.hasListener(EventType::TouchTap, "goDead") || b.hasListener(EventType::TouchTap, "goDeadDevil");
    }
};

TEST(DeathScreen, RestsInvisibleAndUntouchableWithCreditsOff) {
    DeathGame g;
    g.launchInto(2);
    screens::deadnest_410& d = g.dead();
    EXPECT_EQ(d.currentFrame(), 2);
    EXPECT_FALSE(d.isPlaying());
    EXPECT_FALSE(d.visible());
    EXPECT_FALSE(d.touchable());
    EXPECT_FALSE(d.childrenTouchable());
    EXPECT_EQ(int(d.credits), 0);
    EXPECT_EQ(d.child("santadevil"), nullptr) << "the box lives on the run's frames only";
    EXPECT_EQ(g.heading(), nullptr);
}

// The health bar's end starts the run: the player is marked dead at 3 and the
// level's own sound fades 0.1 a frame down to 0.1 at 11, while the level runs on.
TEST(DeathScreen, MarksThePlayerDeadAndFadesTheLevelsSound) {
    DeathGame g;
    g.launchInto(5);
    shell::gameRoot& r = g.root();
    r.triggerDown = 1;
    r.zoomIn = 1;
    Clip* level = g.scene();
    ASSERT_EQ(r.cam3.get(), level);
    g.die();
    g.step();
    screens::deadnest_410& d = g.dead();
    ASSERT_EQ(d.currentFrame(), 3);
    EXPECT_EQ(int(r.playerDead), 1);
    EXPECT_EQ(int(r.triggerDown), 0);
    EXPECT_EQ(int(r.zoomIn), 0) << "zoomed out";
    EXPECT_DOUBLE_EQ(g.at("myDot.pinPoint").alpha(), 0.4);
    EXPECT_FALSE(g.at("myDot.pinPoint").visible());
    EXPECT_FALSE(g.at("myDot.circle").visible());
    EXPECT_TRUE(d.visible());
    EXPECT_TRUE(d.touchable());
    EXPECT_TRUE(d.childrenTouchable());

    const double volumes[] = {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};  // frames 3 to 11
    for (int f = 3; f <= 11; ++f) {
        if (f > 3) g.step();
        ASSERT_EQ(d.currentFrame(), f);
        EXPECT_NEAR(level->soundVolume(), volumes[f - 3], 1e-9) << "frame " << f;
    }
    EXPECT_DOUBLE_EQ(r.SETzoom, 0.9 * r.zoomedOutAmount);

    // Without a tap the screen holds on 35 with the level alive under it.
    g.runTo(35);
    g.step(200);
    EXPECT_EQ(d.currentFrame(), 35);
    EXPECT_FALSE(d.isPlaying());
    EXPECT_EQ(g.scene(), level);
    EXPECT_TRUE(level->hasFrameHandler(kMegaSort));
    EXPECT_NEAR(level->soundVolume(), 0.1, 1e-9);
    EXPECT_EQ(int(r.playerDead), 1);
    EXPECT_TRUE(g.armed("deadButt"));
    EXPECT_TRUE(g.armed("deadButt2"));
}

// saveScores runs at 35, while the level is still on the camera, so the run is
// booked into the slot of the level left.
TEST(DeathScreen, BanksTheRunIntoTheLevelBeforeTheTap) {
    struct Case {
        int place, levelScore;
        const char* bestKey;
        double best, bestAfter;
        const char* lastKey;
    };
    const Case cases[] = {
        {2, 420, "level02Score", 300, 420, "level02ScoreLast"},
        {5, 8000, "level04Score", 9000, 9000, "level04ScoreLast"},
        {4, 700, "level03Score", 700, 700, "level03ScoreLast"},
        {6, -500, "level05Score", 100, 100, "level05ScoreLast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("place " + std::to_string(c.place));
        DeathGame g;
        g.launchInto(c.place, {{"totalScore", 1000}, {c.bestKey, c.best}});
        const double total = g.root().totalScore;
        g.root().levelScore = c.levelScore;
        g.die();
        g.runTo(34);
        EXPECT_DOUBLE_EQ(g.root().totalScore, total);
        g.step();
        EXPECT_EQ(g.root().placeShown(), c.place);
        EXPECT_DOUBLE_EQ(g.root().totalScore, total + c.levelScore);
        EXPECT_DOUBLE_EQ(g.root().number(c.bestKey), c.bestAfter);
        EXPECT_DOUBLE_EQ(g.root().number(c.lastKey), c.levelScore);
        const auto stored = g.stored();
        EXPECT_DOUBLE_EQ(stored.at(c.bestKey), c.bestAfter);
        EXPECT_DOUBLE_EQ(stored.at(c.lastKey), c.levelScore);
        EXPECT_DOUBLE_EQ(stored.at("totalScore"), total + c.levelScore);
    }
}

// Each tap with the scripted advert stand-ins: continue offers an interstitial,
// the deal a rewarded video (an interstitial when no video is ready); only a
// granted video adds a magazine. In credits mode both roll the credits and no
// advert is asked for. Whatever the advert does, the screen plays on to the menu.
TEST(DeathScreen, EachTapOffersItsAdvertOrRollsTheCredits) {
    struct Case {
        const char* what;
        const char* button;
        bool creditsMode, interstitial, video;
        Reward reward;
        std::vector<std::string> calls;
        double cheatClips;
        bool rolled;
    };
    const Case cases[] = {
        {"continue, interstitial ready", "deadButt", false, true, true, Reward::Granted, {"interstitial"}, 0, false},
        {"continue, no advert ready", "deadButt", false, false, true, Reward::Granted, {}, 0, false},
        {"deal, video granted", "deadButt2", false, true, true, Reward::Granted, {"rewarded"}, 1, false},
        {"deal, video declined", "deadButt2", false, true, true, Reward::Declined, {"rewarded"}, 0, false},
        {"deal, video unavailable", "deadButt2", false, true, true, Reward::Unavailable, {"rewarded"}, 0, false},
        {"deal, no video: interstitial", "deadButt2", false, true, false, Reward::Granted, {"interstitial"}, 0, false},
        {"deal, nothing ready", "deadButt2", false, false, false, Reward::Granted, {}, 0, false},
        {"credits, continue", "deadButt", true, true, true, Reward::Granted, {}, 0, true},
        {"credits, deal", "deadButt2", true, true, true, Reward::Granted, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeathGame g;
        g.host.adverts().interstitialIsReady = c.interstitial;
        g.host.adverts().rewardedIsReady = c.video;
        g.host.adverts().rewardResult = c.reward;
        g.launchInto(c.creditsMode ? 6 : 2);
        if (c.creditsMode) {
            g.defeatSanta();
        } else {
            g.die();
        }
        g.runTo(35);
        g.tap(c.button);
        EXPECT_EQ(g.dead().currentFrame(), 36);
        EXPECT_TRUE(g.dead().isPlaying());
        EXPECT_EQ(g.advertCalls(), c.calls);
        Clip& credits = g.at("credits");
        if (c.rolled) {
            EXPECT_GE(credits.currentFrame(), 2) << "sent to 2 and played";
            EXPECT_LE(credits.currentFrame(), 3);
            EXPECT_TRUE(credits.isPlaying());
        } else {
            EXPECT_EQ(credits.currentFrame(), 1);
        }
        g.step(5);
        EXPECT_DOUBLE_EQ(g.root().cheatClips, c.cheatClips);
        g.runTo(2);
        EXPECT_FALSE(g.dead().isPlaying());
        EXPECT_FALSE(g.dead().visible());
        EXPECT_EQ(int(g.dead().credits), 0);
        EXPECT_EQ(g.root().placeShown(), 1);
        ASSERT_NE(g.scene(), nullptr);
        EXPECT_EQ(g.scene()->className(), "characternestMenu_40");
        if (c.rolled) {
            EXPECT_TRUE(credits.isPlaying()) << "the roll runs on after the screen";
        }
    }
}

// The deal's reward is for good: a death leaves 5 magazines, and every later
// level starts with one more than it would have.
TEST(DeathScreen, TheDealsRewardAddsAMagazineToEveryLaterLevel) {
    DeathGame g;
    g.launchInto(2, {{"unlockedClips", 2}});
    g.root().clips = 14;  // picked up in the level
    g.die();
    g.runTo(35);
    g.tap("deadButt2");
    g.runTo(2);
    EXPECT_DOUBLE_EQ(g.root().cheatClips, 1);
    EXPECT_EQ(int(g.root().clips), 5) << "a death loses the magazines picked up";
    for (int place : {5, 4}) {
        g.enter(place);
        EXPECT_EQ(int(g.root().clips), 6 + 2 + 1);
        g.die();
        g.runTo(35);
        g.tap("deadButt");
        g.runTo(2);
        EXPECT_EQ(int(g.root().clips), 5);
    }
}

// Santa's defeat: the Santa-defeated heading, the deal hidden from 21. The next
// ordinary death shows the defeat heading and the deal again.
TEST(DeathScreen, CreditsModeShowsTheVictoryHeadingAndHidesTheDeal) {
    DeathGame g;
    g.launchInto(6);
    g.defeatSanta();
    g.step();
    ASSERT_NE(g.heading(), nullptr);
    EXPECT_EQ(g.heading()->currentFrame(), 2);
    EXPECT_FALSE(g.heading()->isPlaying());
    Clip& deal = g.at("deadTranny.santadevil");
    g.runTo(20);
    EXPECT_TRUE(deal.visible());
    g.step();
    EXPECT_FALSE(deal.visible());
    g.runTo(35);
    g.tap("deadButt");
    g.runTo(2);
    // The rolling credits cover the screen and take its touches until they end.
    g.runUntil([&] { return g.at("credits").currentFrame() == 1; }, 1000);

    g.enter(2);
    g.die();
    g.step();
    ASSERT_NE(g.heading(), nullptr);
    EXPECT_EQ(g.heading()->currentFrame(), 1);
    g.runTo(25);
    EXPECT_TRUE(g.at("deadTranny.santadevil").visible());
}

// The deal box reads like a message: it clears the messenger's hold, takes no
// touches and shows one of the nine offer lines; Santa loops beside it.
TEST(DeathScreen, TheDealBoxShowsOneOfNineOffersAndTakesNoTouches) {
    const struct {
        double r;
        int frame;
    } draws[] = {{0.0, 1}, {0.05, 1}, {0.12, 2}, {0.5, 5}, {0.889, 9}, {0.999, 9}};
    for (const auto& d : draws) EXPECT_EQ(screens::instantMessengerDevilDeal_413::offerFrame(d.r), d.frame) << d.r;

    DeathGame g;
    g.launchInto(2);
    g.root().setDynamic("messagePause", 1);
    g.die();
    g.step();
    Clip& deal = g.at("deadTranny.santadevil");
    EXPECT_EQ(g.root().number("messagePause"), 0);
    EXPECT_FALSE(deal.touchable());
    EXPECT_FALSE(deal.childrenTouchable());
    Clip& offer = deal.at("infonest");
    EXPECT_GE(offer.currentFrame(), 1);
    EXPECT_LE(offer.currentFrame(), 9);
    EXPECT_FALSE(offer.isPlaying());
    Clip& santa = deal.at("santa");
    EXPECT_EQ(santa.className(), "SantaNEWfacingdownInstantmessenger_416");
    g.runTo(35);
    EXPECT_GE(santa.currentFrame(), 2) << "loops on while the screen waits";
    EXPECT_TRUE(santa.isPlaying());
}

// After the tap: the level's hook at 57 sees everything attached, 58 unhooks,
// 60 removes the level and leaves nothing naming it, 62 builds the menu, 84 sets
// the crosshair and camera for it, 85 lets touches through, 86 to 95 bring the
// menu's sound in, and 117 rests on the idle frame. Tilt aiming, so nothing but
// the screen moves the crosshair.
TEST(DeathScreen, TearsTheLevelDownAndReturnsToTheMenu) {
    DeathGame g;
    g.launchInto(4, {{"controlStyle", 2}});
    shell::gameRoot& r = g.root();
    const ClipHandle level = g.scene()->handle();
    const std::vector<ClipHandle> movers = r.mcMovers;
    r.currentTarget = movers[0];
    g.at("shootingTime").gotoAndStop(40);
    g.die();
    g.runTo(35);
    g.tap("deadButt");
    g.runTo(56);
    EXPECT_TRUE(flushes().empty());
    g.step();  // 57
    ASSERT_EQ(flushes().size(), 1u);
    EXPECT_TRUE(flushes()[0].megaSortAttached);
    EXPECT_TRUE(flushes()[0].shadersAttached);
    EXPECT_TRUE(flushes()[0].walksPlaying);
    g.step();  // 58
    ASSERT_TRUE(level);
    EXPECT_FALSE(level.get()->hasFrameHandler(kMegaSort));
    for (const ClipHandle& m : movers) {
        EXPECT_FALSE(taco(m).hasFrameHandler("shader")) << m.get()->name();
        EXPECT_FALSE(taco(m).at("walk").isPlaying()) << m.get()->name();
    }
    g.step(2);  // 60
    EXPECT_FALSE(level);
    for (const auto* list : {&r.mcWorld, &r.mcMovers, &r.mcStoppers, &r.mcCockBlockers, &r.mcZombies})
        EXPECT_TRUE(list->empty());
    EXPECT_FALSE(r.cam3);
    EXPECT_FALSE(r.currentTarget);
    EXPECT_EQ(int(r.goLevel), 1);
    EXPECT_EQ(int(r.playerDead), 0);
    EXPECT_EQ(int(r.clips), 5);
    EXPECT_EQ(g.at("shootingTime").currentFrame(), 1);
    EXPECT_FALSE(g.at("shootingTime").isPlaying());
    EXPECT_EQ(g.at("life").currentFrame(), 1);
    EXPECT_EQ(r.placeShown(), 4) << "the camera still shows the level's place until 62";

    g.step(2);  // 62
    EXPECT_EQ(r.placeShown(), 1);
    ASSERT_NE(g.scene(), nullptr);
    EXPECT_EQ(r.cam3.get(), g.scene());
    EXPECT_EQ(int(r.SETfocal), 22);
    EXPECT_DOUBLE_EQ(r.SETzoom, 0.9 * r.zoomedOutAmount);
    g.runTo(84);
    EXPECT_DOUBLE_EQ(g.at("myDot").x(), 555);
    EXPECT_DOUBLE_EQ(g.at("myDot").y(), 240);
    EXPECT_EQ(int(r.SETfocal), 2);
    EXPECT_DOUBLE_EQ(r.SETzoom, r.zoomedOutAmount);
    EXPECT_TRUE(g.dead().touchable());
    g.step();  // 85
    EXPECT_FALSE(g.dead().touchable());
    EXPECT_FALSE(g.dead().childrenTouchable());
    Clip* menu = g.scene();
    for (int f = 86; f <= 95; ++f) {
        g.step();
        EXPECT_NEAR(menu->soundVolume(), (f - 85) / 10.0, 1e-9) << "frame " << f;
    }
    g.runTo(2);
    EXPECT_FALSE(g.dead().visible());
    EXPECT_NEAR(menu->soundVolume(), 1, 1e-9);
}

// The music turns to the menu's: both songs playing from 36, the menu music up
// and the danger music down 0.02 a frame, the danger music stopped at 88; the
// wind falls 0.01 a frame from 67 but never below 0.1.
TEST(DeathScreen, TurnsTheMusicToTheMenu) {
    struct Case {
        double song02, song01, wind;
        double song02After, song01After, windAfter;
    };
    const Case cases[] = {{0.0, 1.0, 0.7, 1.0, 0.0, 0.2}, {0.5, 0.3, 0.15, 1.0, 0.0, 0.1}};
    for (const Case& c : cases) {
        DeathGame g;
        g.launchInto(2);
        auto& song02 = g.music("soundbank.song02");
        auto& song01 = g.music("soundbank.song01");
        auto& wind = g.music("soundbank2.wind01");
        g.die();
        g.runTo(35);
        song02.setSongVolume(c.song02);
        song01.setSongVolume(c.song01);
        wind.setSongVolume(c.wind);
        g.tap("deadButt");  // 36
        EXPECT_EQ(song02.currentFrame(), 2);
        EXPECT_EQ(song01.currentFrame(), 2);
        g.step();  // 37
        EXPECT_NEAR(song02.songVolume, std::min(1.0, c.song02 + 0.02), 1e-9);
        EXPECT_NEAR(song01.songVolume, std::max(0.0, c.song01 - 0.02), 1e-9);
        EXPECT_NEAR(wind.songVolume, c.wind, 1e-9) << "the wind waits for 67";
        g.runTo(87);
        EXPECT_EQ(song01.currentFrame(), 2);
        g.step();
        EXPECT_EQ(song01.currentFrame(), 3);
        g.runTo(2);
        EXPECT_NEAR(song02.songVolume, c.song02After, 1e-9);
        EXPECT_NEAR(song01.songVolume, c.song01After, 1e-9);
        EXPECT_NEAR(wind.songVolume, c.windAfter, 1e-9);
        EXPECT_EQ(song02.currentFrame(), 2) << "the menu music keeps playing";
    }
}

// Leaving Santa's level silences his theme at 57; leaving another keeps it.
TEST(DeathScreen, StopsSantasThemeOnlyWhenLeavingHisLevel) {
    for (int place : {6, 2}) {
        SCOPED_TRACE("place " + std::to_string(place));
        DeathGame g;
        g.launchInto(place);
        const ClipHandle theme = g.scene()->at("santa").at("taco").at("walk").at("soundbank").at("themesong").handle();
        theme.get()->gotoAndStop("player");
        place == 6 ? g.defeatSanta() : g.die();
        g.runTo(35);
        g.tap("deadButt2");
        g.runTo(56);
        g.step();
        EXPECT_EQ(theme.get()->currentFrameLabel(), place == 6 ? "stopper" : "player");
    }
}

// The first tap on either button disarms both; a second, on the same or the
// other button, does nothing; the next run arms them again.
TEST(DeathScreen, AnswersOneTapPerRun) {
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"deadButt", "deadButt"}, {"deadButt", "deadButt2"}, {"deadButt2", "deadButt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        DeathGame g;
        g.launchInto(2);
        g.die();
        g.runTo(20);
        g.tap(c.first);  // not armed yet
        EXPECT_EQ(g.dead().currentFrame(), 21);
        EXPECT_TRUE(g.advertCalls().empty());
        g.runTo(35);
        Clip& first = g.at(std::string("deadTranny.") + c.first);
        Clip& second = g.at(std::string("deadTranny.") + c.second);
        const engine::Rect a = first.bounds(), b = second.bounds();
        g.host.touchBegin(5, (a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2);
        g.host.touchEnd(5, (a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2);
        g.host.touchBegin(6, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
        g.host.touchEnd(6, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
        g.step();
        EXPECT_EQ(g.dead().currentFrame(), 36);
        EXPECT_EQ(g.advertCalls().size(), 1u);
        EXPECT_FALSE(g.armed("deadButt"));
        EXPECT_FALSE(g.armed("deadButt2"));
        g.tap(c.second);
        EXPECT_EQ(g.advertCalls().size(), 1u);
        g.runTo(2);

        g.enter(5);
        g.die();
        g.runTo(35);
        EXPECT_TRUE(g.armed("deadButt"));
        EXPECT_TRUE(g.armed("deadButt2"));
    }
}

// Santa's defeat acts by the screen's state. From rest the screen runs in
// credits mode; one already running (the health ran out first) takes credits
// mode while it has not left its wait for the tap, and turns its heading, its
// deal and its buttons there and then, so the tap rolls the credits on a
// screen that says so; one past its wait is left as it was.
TEST(DeathScreen, SantasDefeatTakesCreditsModeByTheScreensState) {
    const struct {
        const char* what;
        int frame;  // where the screen stands at the defeat; 2 is rest
    } cases[] = {{"at rest", 2}, {"dying, the deal not yet shown", 10}, {"dying, the deal showing", 28},
                 {"waiting for the tap", 35}, {"leaving", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeathGame g;
        g.launchInto(6);
        if (c.frame > 2) {
            g.die();
            if (c.frame > 35) {
                g.runTo(35);
                g.tap("deadButt");
            }
            g.runTo(c.frame);
        }
        const bool wasPlaying = g.dead().isPlaying();
        g.inTick([&] { g.dead().startCredits(); });
        const bool creditsMode = c.frame <= 35;
        EXPECT_EQ(int(g.dead().credits), creditsMode ? 1 : 0);
        EXPECT_EQ(g.dead().isPlaying(), c.frame == 2 || wasPlaying);
        if (c.frame == 35) {
            g.step(3);
            EXPECT_EQ(g.dead().currentFrame(), 35) << "still waiting";
        }
        if (c.frame == 40) {
            ASSERT_NE(g.heading(), nullptr);
            EXPECT_EQ(g.heading()->currentFrame(), 1);
            continue;
        }
        ASSERT_NE(g.heading(), nullptr);
        EXPECT_EQ(g.heading()->currentFrame(), 2);
        for (const char* button : {"deadButt", "deadButt2"}) {
            EXPECT_FALSE(g.at(std::string("deadTranny.") + button + ".label").visible()) << button;
            EXPECT_TRUE(g.at(std::string("deadTranny.") + button + ".creditsLabel").visible()) << button;
        }
        Clip& deal = g.at("deadTranny.santadevil");
        EXPECT_EQ(deal.visible(), g.dead().currentFrame() < 21);
        g.runTo(35);
        EXPECT_FALSE(deal.visible());
        g.tap("deadButt2");
        EXPECT_TRUE(g.advertCalls().empty());
        EXPECT_GE(g.at("credits").currentFrame(), 2);
    }
    // An ordinary death shows the ordinary labels.
    DeathGame g;
    g.launchInto(2);
    g.die();
    g.runTo(35);
    EXPECT_TRUE(g.at("deadTranny.deadButt2.label").visible());
    EXPECT_FALSE(g.at("deadTranny.deadButt2.creditsLabel").visible());
}

// Strikes that use the health bar up again while the screen waits for its
// tap leave it waiting, in either mode: only a screen at rest is started.
TEST(DeathScreen, StrikesDuringTheWaitLeaveItWaiting) {
    for (bool santa : {false, true}) {
        SCOPED_TRACE(santa ? "victory" : "death");
        DeathGame g;
        g.launchInto(santa ? 6 : 2);
        if (santa) {
            g.defeatSanta();
        } else {
            g.die();
        }
        g.runTo(35);
        g.at("life").gotoAndStop(60);
        for (int i = 0; i < 40; ++i) g.inTick([&] { g.at("life").nextFrame(); });
        EXPECT_EQ(g.at("life").currentFrame(), 100);
        g.step(5);
        EXPECT_EQ(g.dead().currentFrame(), 35);
        EXPECT_FALSE(g.dead().isPlaying());
        EXPECT_TRUE(g.armed("deadButt"));
        EXPECT_TRUE(g.armed("deadButt2"));
    }
}

}  // namespace
