// The transition screen against small fixture places: a menu and level directors
// of our own, registered under the real class names, that publish themselves,
// fill the world lists and hook up megaSort and their movers' shaders.

#include "GameHarness.h"
#include "PlaceFixtures.h"
#include "screens/textLoadnest_419.h"
#include "screens/trannynest_418.h"
#include "shell/MusicClip.h"
#include "shell/SceneClip.h"

#include <set>

using game_testing::Game;

namespace {

using engine::Clip;
using engine::ClipHandle;

constexpr const char* kMegaSort = shell::SceneClip::megaSortKey;

// What a scene saw when its teardown hook ran.
struct Flush {
    std::string scene;
    bool megaSortAttached;
    bool shadersAttached;
    bool walksPlaying;
};
std::vector<Flush>& flushes() {
    static std::vector<Flush> log;
    return log;
}

engine::Clip& taco(const ClipHandle& mover) { return mover.get()->at("taco"); }

// A level director of our own: at frame 1 it publishes itself, lists its movers
// (each with a shader handler on its taco and a walk that plays) and attaches megaSort.
class fixtureLevel final : public shell::SceneClip {
public:
    explicit fixtureLevel(engine::ClipInit init) : SceneClip(std::move(init)) { onFrame(1, &fixtureLevel::start); }

    void toiletBowl() override {
        shell::gameRoot& g = shell::game(*this);
        Flush f{className(), hasFrameHandler(kMegaSort), true, true};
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
        g.mcStoppers = {at("ghoul01").handle()};
        g.mcCockBlockers = {at("ghoul02").handle()};
        g.mcZombies = {movers[0], movers[1]};
        addFrameHandler(kMegaSort, [] {});
    }
};

// The menu of our own: publishes itself, lists nothing but keeps mcZombies.
class fixtureMenu final : public shell::SceneClip {
public:
    explicit fixtureMenu(engine::ClipInit init) : SceneClip(std::move(init)) { onFrame(1, &fixtureMenu::start); }
    void toiletBowl() override { flushes().push_back({className(), hasFrameHandler(kMegaSort), true, true}); }

private:
    void start() {
        shell::gameRoot& g = shell::game(*this);
        g.cam3 = handle();
        g.mcWorld.clear();
        g.mcMovers.clear();
        g.mcStoppers.clear();
        g.mcCockBlockers.clear();
        addFrameHandler(kMegaSort, [] {});
    }
};

using game_testing::fixtureTheme;
using game_testing::kFixtures;
using game_testing::kLevelClasses;

// The place's director class, by place number.
std::string directorOf(int place) {
    switch (place) {
        case 1: return "characternestMenu_40";
        case 2: return "characternest_105";
        case 4: return "characternestlevel02_198";
        case 5: return "characternestlevel03_231";
        case 6: return "characternestlevel04_258";
        default: return {};
    }
}

struct TransitionGame : Game {
    explicit TransitionGame(platform::ScreenInfo screen = {})
        : Game(screen, game_testing::freshDirectory(), game_testing::shippedSceneWith(kFixtures), [](engine::ClassRegistry& r) {
              for (const char* name : kLevelClasses) r.replace<fixtureLevel>(name);
              r.replace<fixtureMenu>("characternestMenu_40");
              r.add<fixtureTheme>("fixtureTheme");
          }) {
        flushes().clear();
    }

    // Launch to the menu with a record of our own (services off).
    void launch(platform::RecordStore::Record record = {}) {
        record.insert({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
        storeRecord(record);
        start();
        runStartUp();
        step(100);
    }

    screens::trannynest_418& tranny() { return dynamic_cast<screens::trannynest_418&>(at("tranny")); }
    Clip& cam2() { return at("cam1.cam2"); }
    Clip* scene() { return cam2().child("cam3"); }
    shell::MusicClip& music(const char* path) { return dynamic_cast<shell::MusicClip&>(at(path)); }

    // The menu starts a transition: goLevel set, the screen sent to "goTime", playing.
    void startFromMenu(int place) {
        root().goLevel = place;
        tranny().gotoAndPlay("goTime");
    }
    // The settings panel's exit: unhooks megaSort and the movers' shaders itself,
    // then goLevel 1 and the screen plays on from its idle frame.
    void startExit() {
        if (Clip* s = scene()) s->removeFrameHandler(kMegaSort);
        for (const ClipHandle& m : root().mcMovers) taco(m).removeFrameHandler("shader");
        root().goLevel = 1;
        tranny().play();
    }
    // Steps until the screen stands on the frame (at most `limit` ticks).
    void runTo(int frame, int limit = 400) {
        for (int i = 0; i < limit && tranny().currentFrame() != frame; ++i) step();
        ASSERT_EQ(tranny().currentFrame(), frame);
    }
    void tap(double x, double y, int id = 5) {
        host.touchBegin(id, x, y);
        host.touchEnd(id, x, y);
        step();
    }
    void tapContinue() {
        const engine::Rect b = at("tranny.deadButt").bounds();
        tap((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
    }
    // The rest of a run that waits on frame 38: the tap, then on to the idle frame.
    void finishRun() {
        runTo(screens::trannynest_418::kWaitFrame);
        tapContinue();
        runTo(screens::trannynest_418::kIdleFrame);
    }
    void enter(int place) {
        startFromMenu(place);
        finishRun();
    }
    void leaveToMenu() {
        startExit();
        finishRun();
    }
    Clip* tip() {
        Clip& t = tranny();
        for (int i = 0; i < t.numChildren(); ++i)
            if (t.childAt(i)->className() == "textLoadnest_419") return t.childAt(i);
        return nullptr;
    }
};

TEST(Transition, RestsInvisibleAndUntouchableOnItsIdleFrame) {
    TransitionGame g;
    g.launch();
    Clip& t = g.tranny();
    EXPECT_EQ(t.currentFrame(), 2);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_FALSE(t.visible());
    EXPECT_FALSE(t.touchable());
    EXPECT_FALSE(t.childrenTouchable());
    EXPECT_EQ(g.tip(), nullptr) << "the tip lives on the run's frames only";
}

// Into a level and back out: each place's director is built at 41 and publishes
// itself, the run ends on the idle frame, and each run shows a new tip.
TEST(Transition, CarriesTheGameIntoEachLevelAndBackToTheMenu) {
    for (int place : {2, 5, 4, 6}) {
        SCOPED_TRACE("place " + std::to_string(place));
        TransitionGame g;
        g.launch();
        g.root().selectDown = 1;
        g.startFromMenu(place);
        EXPECT_EQ(int(g.root().selectDown), 0);
        EXPECT_TRUE(g.tranny().visible());
        EXPECT_TRUE(g.tranny().touchable());
        ASSERT_NE(g.tip(), nullptr);
        const ClipHandle firstTip = g.tip()->handle();
        g.finishRun();
        EXPECT_EQ(g.root().placeShown(), place);
        EXPECT_EQ(g.root().goLevel, place) << "a goLevel that names a place is kept";
        ASSERT_NE(g.scene(), nullptr);
        EXPECT_EQ(g.scene()->className(), directorOf(place));
        EXPECT_EQ(g.root().cam3.get(), g.scene());
        EXPECT_EQ(g.root().mcMovers.size(), 3u);
        EXPECT_FALSE(g.tranny().visible());
        EXPECT_FALSE(g.tranny().isPlaying());
        EXPECT_FALSE(firstTip) << "the tip goes with the run";

        g.leaveToMenu();
        EXPECT_EQ(g.root().placeShown(), 1);
        ASSERT_NE(g.scene(), nullptr);
        EXPECT_EQ(g.scene()->className(), "characternestMenu_40");
        EXPECT_EQ(g.root().cam3.get(), g.scene());
        EXPECT_TRUE(g.root().mcMovers.empty());
    }
}

// A fully hooked level taken down frame by frame: the hook at 30 sees everything
// attached, 31 unhooks megaSort and every mover, 33 removes the scene and leaves
// no list or field naming anything of it.
TEST(Transition, TearsTheOldSceneDownInOrder) {
    TransitionGame g;
    g.launch();
    g.enter(2);
    shell::gameRoot& r = g.root();
    const ClipHandle level = g.scene()->handle();
    const std::vector<ClipHandle> movers = r.mcMovers;
    r.currentTarget = movers[0];
    flushes().clear();

    g.startFromMenu(1);  // the level still fully hooked, as the death screen finds it
    g.runTo(29);
    EXPECT_TRUE(flushes().empty());
    g.step();  // 30
    ASSERT_EQ(flushes().size(), 1u);
    EXPECT_EQ(flushes()[0].scene, "characternest_105");
    EXPECT_TRUE(flushes()[0].megaSortAttached);
    EXPECT_TRUE(flushes()[0].shadersAttached);
    EXPECT_TRUE(flushes()[0].walksPlaying);

    g.step();  // 31
    ASSERT_TRUE(level);
    EXPECT_FALSE(level.get()->hasFrameHandler(kMegaSort));
    for (const ClipHandle& m : movers) {
        EXPECT_FALSE(taco(m).hasFrameHandler("shader")) << m.get()->name();
        EXPECT_FALSE(taco(m).at("walk").isPlaying()) << m.get()->name();
    }
    g.step();  // 32: still there
    EXPECT_TRUE(level);
    EXPECT_EQ(r.mcMovers.size(), 3u);

    g.step();  // 33
    EXPECT_FALSE(level);
    EXPECT_EQ(g.scene(), nullptr);
    for (const ClipHandle& m : movers) EXPECT_FALSE(m);
    for (const auto* list : {&r.mcWorld, &r.mcMovers, &r.mcStoppers, &r.mcCockBlockers, &r.mcZombies})
        EXPECT_TRUE(list->empty());
    EXPECT_FALSE(r.cam3);
    EXPECT_FALSE(r.currentTarget);
    EXPECT_EQ(r.placeShown(), 2) << "the camera still shows the level's place until 41";
}

// The exit unhooks first; the screen's own unhooking then finds nothing to do and
// the teardown runs on as usual.
TEST(Transition, AnExitThatUnhookedFirstIsTornDownTheSameWay) {
    TransitionGame g;
    g.launch();
    g.enter(5);
    const ClipHandle level = g.scene()->handle();
    flushes().clear();
    g.startExit();
    g.runTo(30);
    ASSERT_EQ(flushes().size(), 1u);
    EXPECT_FALSE(flushes()[0].megaSortAttached);
    EXPECT_FALSE(flushes()[0].shadersAttached);
    EXPECT_TRUE(flushes()[0].walksPlaying);
    g.runTo(33);
    EXPECT_FALSE(level);
    EXPECT_TRUE(g.root().mcWorld.empty());
    g.finishRun();
    EXPECT_EQ(g.root().placeShown(), 1);
    EXPECT_EQ(g.scene()->className(), "characternestMenu_40");
}

// saveScores runs at 38 while the old place is still on the camera.
TEST(Transition, BanksTheRunIntoThePlaceBeingLeft) {
    struct Case {
        const char* what;
        int from;        // place left: 1 (into a level) or a level (back to the menu)
        int levelScore;
        const char* bestKey;
        double best, bestAfter;
        const char* lastKey;
        double lastAfter;
    };
    const Case cases[] = {
        {"menu into a level", 1, 250, nullptr, 0, 0, nullptr, 0},
        {"first level, a new best", 2, 420, "level02Score", 300, 420, "level02ScoreLast", 420},
        {"second level, below the best", 5, 8000, "level04Score", 9000, 9000, "level04ScoreLast", 8000},
        {"third level, equal to the best", 4, 700, "level03Score", 700, 700, "level03ScoreLast", 700},
        {"Santa's level, penguins shot", 6, -500, "level05Score", 100, 100, "level05ScoreLast", -500},
    };
    const char* slots[] = {"level02Score", "level03Score", "level04Score", "level05Score",
                           "level02ScoreLast", "level03ScoreLast", "level04ScoreLast", "level05ScoreLast"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransitionGame g;
        platform::RecordStore::Record record{{"totalScore", 1000}};
        for (const char* key : slots) record[key] = 50;
        if (c.bestKey) record[c.bestKey] = c.best;
        g.launch(record);
        if (c.from != 1) g.enter(c.from);
        g.root().levelScore = c.levelScore;
        if (c.from == 1) {
            g.startFromMenu(2);
        } else {
            g.startExit();
        }
        g.runTo(37);
        if (c.from == 1) {
            EXPECT_FALSE(g.stored().count("clips")) << "nothing written before 38";
        }
        g.step();
        const auto stored = g.stored();
        EXPECT_DOUBLE_EQ(g.root().totalScore, 1000 + c.levelScore);
        EXPECT_DOUBLE_EQ(stored.at("totalScore"), 1000 + c.levelScore);
        for (const char* key : slots) {
            double expected = 50;
            if (c.bestKey && key == std::string_view(c.bestKey)) expected = c.bestAfter;
            if (c.lastKey && key == std::string_view(c.lastKey)) expected = c.lastAfter;
            EXPECT_DOUBLE_EQ(g.root().number(key), expected) << key;
            EXPECT_DOUBLE_EQ(stored.at(key), expected) << key;
        }
    }
}

// Without a tap the screen holds on 38 for good: the old scene is gone, the new
// place is not built, the tip stays on show and the cover keeps the touches.
TEST(Transition, WaitsOnItsContinueButtonWithoutATap) {
    for (int from : {1, 6}) {
        SCOPED_TRACE("from place " + std::to_string(from));
        TransitionGame g;
        g.launch();
        if (from != 1) g.enter(from);
        if (from == 1) {
            g.startFromMenu(4);
        } else {
            g.startExit();
        }
        g.runTo(38);
        g.step(300);
        EXPECT_EQ(g.tranny().currentFrame(), 38);
        EXPECT_FALSE(g.tranny().isPlaying());
        EXPECT_EQ(g.scene(), nullptr);
        EXPECT_EQ(g.root().placeShown(), from);
        EXPECT_FALSE(g.root().cam3);
        ASSERT_NE(g.tip(), nullptr);
        EXPECT_TRUE(g.tip()->visible());
        EXPECT_GE(g.tip()->currentFrame(), 2);

        // A touch beside the button reaches neither the button nor the drag below.
        g.host.touchBegin(3, 100, 120);
        g.step();
        EXPECT_EQ(int(g.root().weDragging), 0);
        g.host.touchEnd(3, 100, 120);
        g.step();
        EXPECT_EQ(g.tranny().currentFrame(), 38);
    }
}

// The tap plays on from 39 and disarms the button, so only one tap counts per
// run; the next run arms it again.
TEST(Transition, AnswersOneTapPerRun) {
    TransitionGame g;
    g.launch();
    g.startFromMenu(2);
    Clip& button = g.at("tranny.deadButt");
    g.runTo(20);
    g.tapContinue();  // not armed yet
    EXPECT_EQ(g.tranny().currentFrame(), 21);
    EXPECT_FALSE(button.hasListener(engine::EventType::TouchTap, "goDead"));
    g.runTo(38);
    EXPECT_TRUE(button.hasListener(engine::EventType::TouchTap, "goDead"));

    // Two taps within one tick: the first plays on, the second finds nothing armed.
    const engine::Rect b = button.bounds();
    for (int id : {5, 6}) {
        g.host.touchBegin(id, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
        g.host.touchEnd(id, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
    }
    g.step();
    EXPECT_EQ(g.tranny().currentFrame(), 39);
    EXPECT_TRUE(g.tranny().isPlaying());
    EXPECT_FALSE(button.hasListener(engine::EventType::TouchTap, "goDead"));
    g.runTo(2);

    g.startExit();
    g.runTo(38);
    EXPECT_TRUE(g.at("tranny.deadButt").hasListener(engine::EventType::TouchTap, "goDead"));
}

// 38 ends any drag, whatever touch holds it, and puts the proxy back on the target;
// that finger lifting later changes nothing and is no tap on the continue button.
TEST(Transition, EndsTheDragAtTheWait) {
    TransitionGame g;
    g.launch();
    shell::gameRoot& r = g.root();
    g.host.touchBegin(9, 300, 300);  // a drag on megaDrag before the cover comes
    g.step();
    ASSERT_EQ(int(r.weDragging), 1);
    ASSERT_EQ(int(r.touchMoveID), 9);
    g.startFromMenu(2);
    g.runTo(37);
    g.host.touchMove(9, 340, 320);
    g.step();  // 38
    EXPECT_EQ(int(r.weDragging), 0);
    EXPECT_EQ(int(r.touchMoveID), 666);
    EXPECT_FALSE(g.at("draggo").isDragged());
    EXPECT_FALSE(g.at("megaDrag").hasListener(engine::EventType::TouchEnd, "noDrag"));
    EXPECT_DOUBLE_EQ(g.at("draggo").x(), r.SETmyDotX);
    EXPECT_DOUBLE_EQ(g.at("draggo").y(), r.SETmyDotY);
    g.host.touchEnd(9, 340, 320);
    g.step();
    EXPECT_EQ(g.tranny().currentFrame(), screens::trannynest_418::kWaitFrame);
    EXPECT_EQ(int(r.weDragging), 0);
    EXPECT_EQ(int(r.touchMoveID), 666);
    EXPECT_FALSE(g.at("draggo").isDragged());
    EXPECT_DOUBLE_EQ(g.at("draggo").x(), r.SETmyDotX);
    EXPECT_DOUBLE_EQ(g.at("draggo").y(), r.SETmyDotY);
}

// 52 refills magazines (never lowering them), weapon and health.
TEST(Transition, RefillsMagazinesWeaponAndHealthAtTheLevelStart) {
    struct Case {
        int clips, unlockedClips;
        double cheatClips;
        int after;
    };
    const Case cases[] = {{3, 4, 1, 11}, {14, 4, 1, 14}, {11, 4, 1, 11}, {0, 0, 0, 6}, {5, 0, 2.5, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE("clips " + std::to_string(c.clips) + " unlocked " + std::to_string(c.unlockedClips) + " cheat " +
                     std::to_string(c.cheatClips));
        TransitionGame g;
        g.launch({{"unlockedClips", c.unlockedClips}, {"cheatClips", c.cheatClips}});
        shell::gameRoot& r = g.root();
        r.clips = c.clips;
        r.playerDead = 1;
        g.at("shootingTime").gotoAndStop(40);
        g.at("life").gotoAndStop(30);
        g.startFromMenu(2);
        g.runTo(38);
        g.tapContinue();
        g.runTo(51);
        EXPECT_EQ(int(r.clips), c.clips);
        g.step();
        EXPECT_EQ(int(r.clips), c.after);
        EXPECT_EQ(int(r.playerDead), 0);
        EXPECT_EQ(dynamic_cast<engine::TextField&>(g.at("shootingTime.clips.clips.clipsAvailable")).text(), std::to_string(c.after));
        EXPECT_EQ(g.at("shootingTime").currentFrame(), 1);
        EXPECT_FALSE(g.at("shootingTime").isPlaying());
        EXPECT_EQ(g.at("life").currentFrame(), 1);
        EXPECT_FALSE(g.at("life").isPlaying());
    }
}

// The music turns toward the place ahead: the menu's music (song02) up and kept
// playing toward the menu, down and stopped toward a level; the danger music
// (song01) down and stopped either way; the wind down to about 0.2 toward the
// menu (it stops 0.1 above nothing but has only 50 frames) and up to 0.7 toward a level.
TEST(Transition, TurnsTheMusicAndTheWindTowardThePlaceAhead) {
    struct Case {
        const char* what;
        int goLevel;
        double song02, song01, wind;              // at the start
        double song02After, song01After, windAfter;
        int song02Frame;                          // where the menu's music rests at the end
    };
    const Case cases[] = {
        {"back to the menu", 1, 0.4, 0.8, 0.7, 1.0, 0.0, 0.2, 2},
        {"back to the menu, quiet wind", 1, 1.0, 0.0, 0.15, 1.0, 0.0, 0.1, 2},
        {"into a level", 2, 1.0, 0.3, 0.2, 0.0, 0.0, 0.7, 3},
        {"into a level, wind already up", 6, 0.5, 1.0, 0.7, 0.0, 0.0, 0.7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransitionGame g;
        g.launch();
        if (c.goLevel == 1) {
            g.enter(2);
            g.music("soundbank.song01").gotoAndStop(2);  // the danger music rose in the level
        }
        auto& song02 = g.music("soundbank.song02");
        auto& song01 = g.music("soundbank.song01");
        auto& wind = g.music("soundbank2.wind01");
        song02.setSongVolume(c.song02);
        song01.setSongVolume(c.song01);
        wind.setSongVolume(c.wind);
        const int song02Frame = song02.currentFrame(), song01Frame = song01.currentFrame();
        if (c.goLevel == 1) {
            g.startExit();
        } else {
            g.startFromMenu(c.goLevel);
        }
        g.runTo(38);
        g.tapContinue();  // 39
        EXPECT_EQ(song02.currentFrame(), c.goLevel == 1 ? 2 : song02Frame) << "toward a level the music is untouched at 39";
        EXPECT_EQ(song01.currentFrame(), c.goLevel == 1 ? 2 : song01Frame);
        EXPECT_DOUBLE_EQ(song02.songVolume, c.song02) << "no fade before 40";
        g.runTo(92);
        EXPECT_DOUBLE_EQ(wind.songVolume, c.wind) << "the wind waits for 93";
        g.runTo(141);
        EXPECT_NEAR(song02.songVolume, c.song02After, 1e-9);
        EXPECT_NEAR(song01.songVolume, c.song01After, 1e-9);
        EXPECT_NEAR(song02.soundVolume(), c.song02After, 1e-9) << "applied at once";
        g.step();  // 142
        EXPECT_NEAR(wind.songVolume, c.windAfter, 1e-9);
        EXPECT_NEAR(wind.soundVolume(), c.windAfter, 1e-9);
        EXPECT_EQ(song02.currentFrame(), c.song02Frame);
        EXPECT_EQ(song01.currentFrame(), 3);
        EXPECT_EQ(g.tranny().currentFrame(), 2);
    }
}

// Santa's theme falls silent only when his level is left; the fixture gives every
// level a Santa, so leaving another level shows it untouched.
TEST(Transition, StopsSantasThemeOnlyWhenLeavingHisLevel) {
    for (int place : {6, 2, 5, 4}) {
        SCOPED_TRACE("place " + std::to_string(place));
        TransitionGame g;
        g.launch();
        g.enter(place);
        Clip& theme = g.scene()->at("santa").at("taco").at("walk").at("soundbank").at("themesong");
        theme.gotoAndStop("player");
        g.startExit();
        g.runTo(30);
        EXPECT_EQ(theme.currentFrameLabel(), place == 6 ? "stopper" : "player");
        EXPECT_FALSE(theme.isPlaying());
    }
}

// Zoom targets while covered (41) and when play resumes (65), and where the
// crosshair starts: tilt aiming, so nothing but the screen moves it.
TEST(Transition, SetsTheCameraAndTheCrosshairUpForTheNewPlace) {
    struct Case {
        const char* what;
        platform::ScreenInfo screen;
        int goLevel;
        double dotX, dotY;
    };
    platform::ScreenInfo wide;
    wide.fullScreenWidth = 1920;
    wide.fullScreenHeight = 1080;
    wide.resolutionX = 1920;
    wide.resolutionY = 1080;
    const Case cases[] = {{"into a level", {}, 5, 512, 425}, {"into a level, wide", wide, 6, 512, 425}, {"back to the menu", {}, 1, 555, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransitionGame g(c.screen);
        g.launch({{"controlStyle", 2}});
        shell::gameRoot& r = g.root();
        if (c.goLevel == 1) g.enter(2);
        const double out = r.zoomedOutAmount;
        r.zoomMeIn();
        r.settingsShow = 1;
        r.gamePaused = 1;
        if (c.goLevel == 1) {
            g.startExit();
        } else {
            g.startFromMenu(c.goLevel);
        }
        g.runTo(30);
        EXPECT_EQ(int(r.zoomIn), 0);
        EXPECT_EQ(int(r.settingsShow), 0);
        EXPECT_DOUBLE_EQ(r.SETzoom, out);
        g.runTo(38);
        g.tapContinue();
        g.runTo(41);
        EXPECT_EQ(int(r.SETfocal), 22);
        EXPECT_DOUBLE_EQ(r.SETzoom, 0.9 * out);
        g.runTo(64);
        // The settings panel has slid shut and resumed by now; pause again to see frame 65 resume.
        r.gamePaused = 1;
        g.step();  // 65
        EXPECT_EQ(int(r.gamePaused), 0);
        EXPECT_EQ(int(r.SETfocal), 2);
        EXPECT_DOUBLE_EQ(r.SETzoom, out);
        EXPECT_DOUBLE_EQ(g.at("myDot").x(), c.dotX);
        EXPECT_DOUBLE_EQ(g.at("myDot").y(), c.dotY);
        EXPECT_TRUE(g.tranny().touchable());
        g.step();  // 66
        EXPECT_FALSE(g.tranny().touchable());
        EXPECT_FALSE(g.tranny().childrenTouchable());
    }
}

TEST(LoadingTip, ADrawShowsOneOfTheTwelveTipsAndZeroNeverTheDrawFrame) {
    using screens::textLoadnest_419;
    const std::pair<double, int> draws[] = {{0.0, 2},           {1e-12, 2}, {1.0 / 12, 2}, {1.0 / 12 + 1e-9, 3},
                                            {0.5, 7},           {0.5 + 1e-9, 8}, {11.0 / 12 + 1e-9, 13}, {1.0 - 1e-12, 13}};
    for (const auto& [r, frame] : draws) EXPECT_EQ(textLoadnest_419::tipFrame(r), frame) << r;

    // In the game: each run draws anew from the runtime's source and stops on the tip.
    TransitionGame g;
    g.launch();
    std::set<int> shown;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        g.host.runtime().random().seed(seed);
        engine::Random same(seed);
        g.startFromMenu(2);  // the tip is built, and draws, as the screen enters frame 3
        ASSERT_NE(g.tip(), nullptr);
        const int frame = g.tip()->currentFrame();
        EXPECT_EQ(frame, textLoadnest_419::tipFrame(same.next())) << "seed " << seed;
        EXPECT_FALSE(g.tip()->isPlaying());
        shown.insert(frame);
        g.tranny().gotoAndStop(2);  // back to rest; the next run builds a new tip
        ASSERT_EQ(g.tip(), nullptr);
    }
    EXPECT_GE(*shown.begin(), 2);
    EXPECT_LE(*shown.rbegin(), 13);
    EXPECT_GE(shown.size(), 8u);
}

// A goLevel that names no place sends the camera to the menu; from the menu
// itself the menu is built anew rather than left empty.
TEST(Transition, AGoLevelThatNamesNoPlaceLeadsToTheMenu) {
    struct Case {
        int from, goLevel;
    };
    const Case cases[] = {{2, 0}, {6, 3}, {5, 7}, {1, 3}, {1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " goLevel " + std::to_string(c.goLevel));
        TransitionGame g;
        g.launch();
        if (c.from != 1) g.enter(c.from);
        const ClipHandle old = g.scene()->handle();
        g.startFromMenu(c.goLevel);
        g.runTo(38);
        g.tapContinue();
        g.runTo(41);
        EXPECT_EQ(g.root().placeShown(), 1);
        EXPECT_FALSE(g.cam2().isPlaying());
        EXPECT_FALSE(old);
        ASSERT_NE(g.scene(), nullptr);
        EXPECT_EQ(g.scene()->className(), "characternestMenu_40");
        EXPECT_EQ(g.root().cam3.get(), g.scene());
        EXPECT_EQ(g.root().goLevel, 1) << "the goLevel is put right, not only the camera";
        g.runTo(64);
        g.step();  // 65: the menu's crosshair place (the drag's easing has begun to act on it)
        EXPECT_NEAR(g.root().at("myDot").x(), 555, 5);
        EXPECT_NEAR(g.root().at("myDot").y(), 240, 5);
    }
}

}  // namespace
