// Pause and the app lifecycle: pausing freezes every mover's shown body clip and
// its head and resuming plays on those that were playing, with their heads,
// both saving the record; focus loss and the back key save, silence the sound,
// ask for the settings panel and close a message on show; focus return brings
// the sound back and, on the menu, closes the panel again.

#include "GameHarness.h"
#include "screens/instantmessengerMegaNest_430.h"

#include <algorithm>
#include <string>
#include <vector>

using game_testing::Game;
using screens::instantmessengerMegaNest_430;

namespace {

constexpr int kMenu = 1;

struct Level {
    int place;
    const char* name;
};
// In order of play.
constexpr Level kLevels[] = {{2, "village"}, {5, "lake"}, {4, "pass"}, {6, "yard"}};

platform::ScreenInfo on(const char* cpu) {
    platform::ScreenInfo screen;
    screen.cpuArchitecture = cpu;
    return screen;
}

struct PauseGame : Game {
    explicit PauseGame(const char* cpu = "x86") : Game(on(cpu)) {
        launchToMenu();
        // Only the tests post messages: the menu's texting zombie stands still.
        at("cam1.cam2.cam3.texterSpot.texter").stop();
    }
    // Sent to a level and played on past the director's registrations (the
    // fourth level brings Santa in at frame 20).
    void enterLevel(int place) {
        at("cam1.cam2").gotoAndStop(place);
        step(40);
    }

    static engine::Clip& taco(const engine::ClipHandle& mover) { return mover.get()->at("taco"); }
    static engine::Clip* shown(const engine::ClipHandle& mover) { return taco(mover).get("currentPlaying").clip().get(); }

    engine::Clip& messenger() { return at("instantmessages"); }
    // A sender's post, played on until the messenger stands on `frame`.
    void postAndRunTo(int message, int frame) {
        root().messageFrom = message;
        messenger().play();
        for (int i = 0; i < 200 && messenger().currentFrame() != frame; ++i) step();
        ASSERT_EQ(messenger().currentFrame(), frame);
    }
    int cues(const char* sound) {
        const auto played = host.sound().played();
        return int(std::count(played.begin(), played.end(), std::string(sound)));
    }
    // A value only this test writes: storage holds it once the record was saved.
    void markUnsaved(int mark) { root().bulletsShot = mark; }
    bool saved(int mark) {
        const auto record = stored();
        const auto it = record.find("bulletsShot");
        return it != record.end() && it->second == mark;
    }
};

// ---------------------------------------------------------------------------
// pauseOn and pauseOff

TEST(Pause, PausingFreezesEveryMoverAndResumingPlaysItOn) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.name);
        PauseGame g;
        g.enterLevel(level.place);
        shell::gameRoot& r = g.root();
        const std::vector<engine::ClipHandle> movers = r.mcMovers;

        // Every kind of mover is in the list: zombies (none start in the fourth
        // level, but the first comes in with Santa), both penguins, the snowball
        // and, in the fourth level, Santa.
        std::vector<std::string> classes;
        for (const engine::ClipHandle& m : movers) classes.push_back(m.get()->className());
        const auto has = [&](const std::string& cls) { return std::count(classes.begin(), classes.end(), cls); };
        EXPECT_GE(has("ghoulnestcopy_144"), 1);
        EXPECT_EQ(has("snowball01_172"), 1);
        EXPECT_EQ(has("SantaNEWnest_285"), level.place == 6 ? 1 : 0);
        EXPECT_EQ(int(movers.size()) - has("ghoulnestcopy_144") - has("snowball01_172") - has("SantaNEWnest_285"), 2)
            << "two penguins";

        // A head resting before the pause plays on after it.
        const auto zombie = std::find_if(movers.begin(), movers.end(),
                                         [](const engine::ClipHandle& m) { return m.get()->className() == "ghoulnestcopy_144"; });
        ASSERT_NE(zombie, movers.end());
        engine::Clip& restingHead = PauseGame::shown(*zombie)->at("head");
        restingHead.stop();

        struct Frozen {
            engine::Clip* clip;
            int frame;
            bool playsOn;  // after the pause: its body was playing before it
        };
        std::vector<Frozen> frozen;
        std::vector<bool> bodyWasPlaying;
        for (const engine::ClipHandle& m : movers) bodyWasPlaying.push_back(PauseGame::shown(m)->isPlaying());
        g.markUnsaved(4711);
        r.pauseOn();
        EXPECT_EQ(int(r.gamePaused), 1);
        EXPECT_TRUE(g.saved(4711));
        for (std::size_t i = 0; i < movers.size(); ++i) {
            engine::Clip* body = PauseGame::shown(movers[i]);
            ASSERT_NE(body, nullptr) << movers[i].get()->path();
            for (engine::Clip* c : {body, body->child("head")}) {
                if (!c) continue;  // the snowball's flight has no head yet
                EXPECT_FALSE(c->isPlaying()) << c->path();
                frozen.push_back({c, c->currentFrame(), bodyWasPlaying[i] && c->totalFrames() > 1});
            }
        }
        g.step(10);  // the game's own handlers run on, the characters stand still
        for (const Frozen& f : frozen) EXPECT_EQ(f.clip->currentFrame(), f.frame) << f.clip->path();

        g.markUnsaved(815);
        r.pauseOff();
        EXPECT_EQ(int(r.gamePaused), 0);
        EXPECT_TRUE(g.saved(815));
        // What stood still before the pause (the parked snowball) stays still.
        for (const Frozen& f : frozen) EXPECT_EQ(f.clip->isPlaying(), f.playsOn) << f.clip->path();
        EXPECT_TRUE(restingHead.isPlaying());
    }
}

// A second pause while paused (the transition pauses a level whose movers joined
// while the panel was open) keeps what the first one saw, so the walkers still
// play on when the game resumes.
TEST(Pause, PausingAgainWhilePausedKeepsWhatWasPlaying) {
    PauseGame g;
    g.enterLevel(2);
    shell::gameRoot& r = g.root();
    std::vector<engine::Clip*> playing;
    for (const engine::ClipHandle& m : r.mcMovers)
        if (PauseGame::shown(m)->isPlaying()) playing.push_back(PauseGame::shown(m));
    ASSERT_FALSE(playing.empty());
    r.pauseOn();
    r.pauseOn();
    r.pauseOff();
    for (engine::Clip* c : playing) EXPECT_TRUE(c->isPlaying()) << c->path();
}

// Pause acts on the body clip shown now, whichever it is, and leaves the
// others (a parked walk, a hidden death clip) as they are.
TEST(Pause, PauseFollowsTheBodyClipShownNow) {
    PauseGame g;
    g.enterLevel(2);
    shell::gameRoot& r = g.root();
    const engine::ClipHandle zombie = r.mcMovers.front();
    engine::Clip& taco = PauseGame::taco(zombie);
    engine::Clip& walk = taco.at("walk");
    engine::Clip& death = taco.at("walkdeath");
    taco.set("currentPlaying", death.handle());
    death.play();
    walk.play();

    r.pauseOn();
    EXPECT_FALSE(death.isPlaying());
    EXPECT_TRUE(walk.isPlaying()) << "not the shown body clip";
    walk.stop();
    r.pauseOff();
    EXPECT_TRUE(death.isPlaying());
    EXPECT_FALSE(walk.isPlaying());
}

TEST(Pause, AMoverGoneFromTheSceneOrWithoutABodyClipIsPassedOver) {
    PauseGame g;
    g.enterLevel(2);
    shell::gameRoot& r = g.root();
    const engine::ClipHandle first = r.mcMovers.front();
    engine::Clip* firstWalk = PauseGame::shown(first);
    const engine::ClipHandle last = r.mcMovers.back();
    PauseGame::taco(last).set("currentPlaying", engine::ClipHandle{});
    engine::Clip& gone = *r.mcMovers[1].get();
    gone.removeFromParent();

    r.pauseOn();
    EXPECT_EQ(int(r.gamePaused), 1);
    EXPECT_FALSE(firstWalk->isPlaying());
    r.pauseOff();
    EXPECT_EQ(int(r.gamePaused), 0);
    EXPECT_TRUE(firstWalk->isPlaying());
}

TEST(Pause, FireHeldIntoThePauseEndsAndMustBePressedAgain) {
    PauseGame g;
    g.enterLevel(2);
    shell::gameRoot& r = g.root();
    const engine::TouchEvent touch{};
    r.shooter(touch);
    ASSERT_EQ(int(r.triggerDown), 1);
    r.pauseOn();
    EXPECT_EQ(int(r.triggerDown), 0);
    r.shooter(touch);  // pressed while paused: nothing
    EXPECT_EQ(int(r.triggerDown), 0);
    r.pauseOff();
    EXPECT_EQ(int(r.triggerDown), 0) << "resuming does not bring fire back";
    r.shooter(touch);
    EXPECT_EQ(int(r.triggerDown), 1);
}

TEST(Pause, OnTheMenuPausingSavesAndHoldsTheSelectButton) {
    PauseGame g;
    shell::gameRoot& r = g.root();
    ASSERT_EQ(r.placeShown(), kMenu);
    ASSERT_TRUE(r.mcMovers.empty());
    g.markUnsaved(31);
    r.pauseOn();
    EXPECT_EQ(int(r.gamePaused), 1);
    EXPECT_TRUE(g.saved(31));
    const engine::TouchEvent touch{};
    r.shooter(touch);
    EXPECT_EQ(int(r.triggerDown), 0);
    g.markUnsaved(32);
    r.pauseOff();
    EXPECT_EQ(int(r.gamePaused), 0);
    EXPECT_TRUE(g.saved(32));
    r.shooter(touch);
    EXPECT_EQ(int(r.triggerDown), 1) << "on the menu fire is held but nothing shoots";
}

// ---------------------------------------------------------------------------
// Focus loss and the back key

enum class Event { FocusLoss, BackKey, OtherKey };

TEST(Lifecycle, FocusLossAndTheBackKeySaveSilenceAndAskForTheSettingsPanel) {
    const struct {
        const char* name;
        const char* cpu;
        Event event;
        int place;
        int playerDead;
        int settingsShow;  // before
        bool saves;
        double volume;     // after
        int settingsAfter;
        int cue;           // menu04 played
    } cases[] = {
        // Elsewhere only gameRoot hears the focus loss: the sound is left as it is.
        {"focus loss in a level", "x86", Event::FocusLoss, 2, 0, 0, true, 1, 1, 1},
        {"focus loss on the menu", "x86", Event::FocusLoss, kMenu, 0, 0, true, 1, 1, 1},
        // On ARM the application hears it too: silence, and one opening only.
        {"ARM focus loss in a level", "ARM", Event::FocusLoss, 2, 0, 0, true, 0, 1, 1},
        {"ARM focus loss on the menu", "ARM", Event::FocusLoss, kMenu, 0, 0, true, 0, 1, 1},
        {"ARM back key in a level", "ARM", Event::BackKey, 6, 0, 0, true, 0, 1, 1},
        {"ARM back key on the menu", "ARM", Event::BackKey, kMenu, 0, 0, true, 0, 1, 1},
        {"panel already open", "ARM", Event::BackKey, 2, 0, 1, true, 0, 1, 0},
        {"death sequence: only save and silence", "ARM", Event::FocusLoss, 2, 1, 0, true, 0, 0, 0},
        {"death sequence, back key", "ARM", Event::BackKey, 2, 1, 0, true, 0, 0, 0},
        {"another key does nothing", "ARM", Event::OtherKey, 2, 0, 0, false, 1, 0, 0},
        {"no back key listener off ARM", "x86", Event::BackKey, 2, 0, 0, false, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PauseGame g(c.cpu);
        if (c.place != kMenu) g.enterLevel(c.place);
        shell::gameRoot& r = g.root();
        r.playerDead = c.playerDead;
        r.settingsShow = c.settingsShow;
        g.markUnsaved(99);
        g.host.sound().clear();
        switch (c.event) {
            case Event::FocusLoss: g.host.focus(false); break;
            case Event::BackKey: g.host.key(engine::Key::Back); break;
            case Event::OtherKey: g.host.key(engine::Key::Other); break;
        }
        g.step();
        EXPECT_EQ(g.saved(99), c.saves);
        EXPECT_DOUBLE_EQ(g.host.runtime().globalVolume(), c.volume);
        EXPECT_EQ(int(r.settingsShow), c.settingsAfter);
        EXPECT_EQ(g.cues("menu04"), c.cue);
        EXPECT_EQ(int(r.gamePaused), 0) << "the panel pauses, not the focus handlers";
    }
}

TEST(Lifecycle, FocusReturnBringsTheSoundBackAndClosesThePanelOnlyOnTheMenu) {
    const struct {
        const char* cpu;
        int place;
        double volume;  // after the return
        int settingsAfter;
    } cases[] = {
        {"ARM", 2, 1, 1}, {"ARM", 6, 1, 1}, {"ARM", kMenu, 1, 0}, {"x86", 2, 0, 1}, {"x86", kMenu, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cpu) + " place " + std::to_string(c.place));
        PauseGame g(c.cpu);
        if (c.place != kMenu) g.enterLevel(c.place);
        g.host.runtime().setGlobalVolume(0);  // as the leaving left it
        g.host.focus(false);
        g.step();
        ASSERT_EQ(int(g.root().settingsShow), 1);
        g.host.focus(true);
        g.step();
        EXPECT_DOUBLE_EQ(g.host.runtime().globalVolume(), c.volume) << "only the application brings it back";
        EXPECT_EQ(int(g.root().settingsShow), c.settingsAfter);
    }
}

// Before the controls are wired at start-up frame 29 there is no play to pause.
TEST(Lifecycle, AFocusLossDuringStartUpOnlySaves) {
    Game g(on("ARM"));
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
    g.start();
    g.step(27);
    ASSERT_LT(g.root().currentFrame(), 29);
    g.root().bulletsShot = 12;
    g.host.sound().clear();
    g.host.focus(false);
    g.step();
    EXPECT_EQ(g.stored().at("bulletsShot"), 12);
    EXPECT_DOUBLE_EQ(g.host.runtime().globalVolume(), 0);
    g.runStartUp();
    EXPECT_EQ(int(g.root().settingsShow), 0);
    const auto played = g.host.sound().played();
    EXPECT_EQ(std::count(played.begin(), played.end(), std::string("menu04")), 0);
}

TEST(Lifecycle, FocusLossClosesAMessageOnShowAndLeavesAnOpeningOneAlone) {
    const struct {
        const char* name;
        int message;
        int frame;  // where the messenger stands at the focus loss
        bool closes;
    } cases[] = {
        {"idle", 0, instantmessengerMegaNest_430::kIdleFrame, false},
        {"still opening", 25, 12, false},
        {"on show from its first frame", 25, 13, true},
        {"on show", 25, 80, true},
    };
    for (const char* cpu : {"x86", "ARM"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(cpu) + ", " + c.name);
            PauseGame g(cpu);
            g.enterLevel(2);
            if (c.message) g.postAndRunTo(c.message, c.frame);
            g.host.focus(false);
            g.step();
            engine::Clip& m = g.messenger();
            if (c.closes) {
                EXPECT_EQ(m.currentFrame(), m.frameOf("close"));
                EXPECT_TRUE(m.isPlaying());
            } else {
                EXPECT_EQ(m.currentFrame(), c.message ? c.frame + 1 : c.frame);
            }
        }
    }
}

TEST(Lifecycle, TheBackKeyClosesAHoldingTutorialMessageWhichCountsOnce) {
    for (const char* how : {"back key", "focus loss"}) {
        SCOPED_TRACE(how);
        PauseGame g("ARM");
        shell::gameRoot& r = g.root();
        const int hub = r.messageHub;
        g.postAndRunTo(hub, g.messenger().frameOf("hold"));
        ASSERT_FALSE(g.messenger().isPlaying()) << "holding";
        if (std::string(how) == "back key") {
            g.host.key(engine::Key::Back);
        } else {
            g.host.focus(false);  // heard twice: by gameRoot and by the application
        }
        g.step();
        EXPECT_EQ(g.messenger().currentFrame(), g.messenger().frameOf("close"));
        EXPECT_TRUE(g.messenger().isPlaying());
        EXPECT_EQ(int(r.messageHub), hub + 1);
        EXPECT_EQ(int(r.settingsShow), 1);
    }
}

TEST(Lifecycle, DuringTheDeathSequenceAMessageOnShowStays) {
    PauseGame g("ARM");
    g.enterLevel(2);
    g.postAndRunTo(25, 40);
    g.root().playerDead = 1;
    g.host.key(engine::Key::Back);
    g.step();
    EXPECT_EQ(g.messenger().currentFrame(), 41);
}

}  // namespace
