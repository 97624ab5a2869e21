// The settings panel: it slides in while settingsShow is 1 and pauses on the way,
// slides out and resumes when it is 0; its options write gameRoot and are saved
// by the pause and the resume; resume, exit and the credits button.

#include "SettingsFixture.h"
#include "screens/creditnest_420.h"
#include "shell/gameRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using settings_testing::SettingsGame;

TEST(SettingsPanel, OpeningPausesAndSavesClosingResumes) {
    SettingsGame g;
    g.launch();
    shell::gameRoot& r = g.root();
    EXPECT_FALSE(g.panel().visible());
    EXPECT_EQ(int(r.gamePaused), 0);
    r.showPoints = 0;  // changed in memory only, until the pause saves it
    r.settingsShow = 1;
    g.step(2);  // the first opening passes frame 2 and resumes once, then pauses at 3
    EXPECT_EQ(g.panel().currentFrame(), 3);
    EXPECT_TRUE(g.panel().visible());
    EXPECT_EQ(int(r.gamePaused), 1);
    EXPECT_DOUBLE_EQ(r.SETzoomAdjust, 0.9);
    EXPECT_EQ(g.stored().at("showPoints"), 0);
    g.step(30);
    EXPECT_EQ(g.panel().currentFrame(), 30);

    r.mouseSensitivity = 150;
    r.settingsShow = 0;
    g.step();
    EXPECT_EQ(g.panel().currentFrame(), 29);
    EXPECT_DOUBLE_EQ(r.SETzoomAdjust, 1);
    g.step(26);
    EXPECT_EQ(g.panel().currentFrame(), 3);
    EXPECT_EQ(int(r.gamePaused), 1) << "still paused until the panel rests";
    g.step();
    EXPECT_EQ(g.panel().currentFrame(), 2);
    EXPECT_FALSE(g.panel().visible());
    EXPECT_EQ(int(r.gamePaused), 0);
    EXPECT_EQ(g.stored().at("mouseSensitivity"), 150);
    g.step(5);
    EXPECT_EQ(g.panel().currentFrame(), 2) << "rests closed";
}

TEST(SettingsPanel, AReversalHalfWayNeitherResumesNorPausesAgain) {
    SettingsGame g;
    g.launch();
    shell::gameRoot& r = g.root();
    g.open();
    r.settingsShow = 0;
    g.step(10);
    r.gamePaused = 1;
    r.settingsShow = 1;
    g.step(5);
    EXPECT_EQ(int(r.gamePaused), 1);
    EXPECT_EQ(g.panel().currentFrame(), 25);
}

TEST(SettingsPanel, FocusLossOpensItButNotBeforeTheControlsExist) {
    {
        SettingsGame g;
        g.launch();
        g.root().onDeactivate();
        g.step(3);
        EXPECT_EQ(int(g.root().gamePaused), 1);
        EXPECT_TRUE(g.panel().visible());
    }
    SettingsGame g;
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
    g.start();
    for (int i = 0; i < 400 && g.root().currentFrame() < 29; ++i) {
        g.root().onDeactivate();
        g.step();
    }
    EXPECT_EQ(int(g.root().settingsShow), 0);
    EXPECT_EQ(int(g.root().gamePaused), 0);
}

// Focus lost during the way into a level opens the panel: the new level then
// starts paused, its movers frozen, until the panel closes, whether the panel
// had already paused before the level was built or pauses just after.
TEST(SettingsPanel, APanelOpenedOnTheWayIntoALevelKeepsItPausedUntilItCloses) {
    // Lost before the level is built, before its movers are listed (frame 59),
    // after (the panel pauses them itself), and just before the transition would
    // end the pause.
    for (int focusLostAt : {35, 50, 61, 64}) {
        SCOPED_TRACE(focusLostAt);
        SettingsGame g;
        g.launch();
        shell::gameRoot& r = g.root();
        r.goLevel = 2;
        g.tranny().gotoAndPlay("goTime");
        const auto loseFocusAt = [&](int frame) {
            if (frame != focusLostAt) return;
            g.runTo(frame);
            g.host.focus(false);
        };
        loseFocusAt(35);
        g.runTo(screens::trannynest_418::kWaitFrame);
        g.tapContinue();
        for (int frame : {50, 61, 64}) loseFocusAt(frame);
        g.runTo(80);
        ASSERT_EQ(r.placeShown(), 2);
        EXPECT_EQ(int(r.gamePaused), 1);
        ASSERT_FALSE(r.mcMovers.empty());
        struct Frozen {
            engine::Clip* clip;
            int frame;
        };
        std::vector<Frozen> frozen;
        for (const engine::ClipHandle& m : r.mcMovers) {
            engine::Clip* body = m.get()->at("taco").get("currentPlaying").clip().get();
            if (!body) continue;
            EXPECT_FALSE(body->isPlaying()) << body->path();
            frozen.push_back({body, body->currentFrame()});
        }
        g.step(20);
        for (const Frozen& f : frozen) EXPECT_EQ(f.clip->currentFrame(), f.frame) << f.clip->path();
        r.settingsShow = 0;
        for (int i = 0; i < 40 && g.panel().currentFrame() != screens::settingsnest_331::kClosedFrame; ++i) g.step();
        EXPECT_EQ(int(r.gamePaused), 0);
        int zombies = 0;
        for (const engine::ClipHandle& m : r.mcMovers) {
            if (m.get()->className() != "ghoulnestcopy_144") continue;
            ++zombies;
            const engine::Clip* body = m.get()->at("taco").get("currentPlaying").clip().get();
            EXPECT_TRUE(body && body->isPlaying()) << m.get()->path() << " walks on once the panel is closed";
        }
        EXPECT_GT(zombies, 0);
    }
}

// --- three-way selectors ------------------------------------------------------

struct SelectorCase {
    const char* name;
    const char* key;
    double values[3];
    std::function<double(shell::gameRoot&)> field;
};

const SelectorCase kSelectors[] = {
    {"drag", "mouseSensitivity", {50, 100, 150}, [](shell::gameRoot& r) { return double(r.mouseSensitivity); }},
    {"tilt", "tiltSensitivity", {40, 70, 100}, [](shell::gameRoot& r) { return double(r.tiltSensitivity); }},
    {"angle", "tiltAngle", {0.4, 0.7, 0.94}, [](shell::gameRoot& r) { return double(r.tiltAngle); }},
    {"size", "buttSize", {1, 1.4, 1.8}, [](shell::gameRoot& r) { return double(r.buttSize); }},
};

TEST(SettingsOptions, EachSelectorShowsTheStoredValueWritesItsChoiceAndItIsSaved) {
    for (const SelectorCase& c : kSelectors) {
        for (int stored = 0; stored < 3; ++stored) {
            for (int k = 1; k <= 3; ++k) {
                SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(stored) + " to " + std::to_string(k));
                SettingsGame g;
                g.launch({{c.key, c.values[stored]}});
                g.openOptions();
                auto& sel = g.option<screens::ThreeWaySelector>(c.name);
                EXPECT_EQ(sel.currentFrame(), stored + 2);
                const int cueBefore = g.cues("menu01");
                sel.choose(k);
                g.step();
                EXPECT_EQ(sel.currentFrame(), k + 1);
                EXPECT_DOUBLE_EQ(c.field(g.root()), c.values[k - 1]);
                EXPECT_EQ(g.cues("menu01") != cueBefore, k != stored + 1) << "a cue only on change";
                g.close();
                EXPECT_DOUBLE_EQ(g.stored().at(c.key), c.values[k - 1]);
            }
        }
    }
}

TEST(SettingsOptions, AStoredValueOffTheChoicesShowsTheThirdAndTheThirdThenWritesNothing) {
    SettingsGame g;
    g.launch({{"buttSize", 1.2}});
    g.openOptions();
    auto& sel = g.option<screens::ThreeWaySelector>("size");
    EXPECT_EQ(sel.currentFrame(), 4);
    sel.choose(3);
    EXPECT_DOUBLE_EQ(double(g.root().buttSize), 1.2);
    sel.choose(2);
    EXPECT_DOUBLE_EQ(double(g.root().buttSize), 1.4);
    EXPECT_DOUBLE_EQ(g.at("rightbuttons").scaleX(), 1.4);
    EXPECT_DOUBLE_EQ(g.at("rightbuttons2").scaleY(), 1.4);
}

TEST(SettingsOptions, ControlStyleCallsTheSetterOnlyOnAChange) {
    struct Case {
        int stored, chosen, frame, styleAfter;
    };
    for (const Case c : {Case{1, 2, 3, 2}, Case{2, 1, 2, 1}, Case{1, 1, 2, 1}, Case{2, 2, 3, 2}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " -> " + std::to_string(c.chosen));
        SettingsGame g;
        g.launch({{"controlStyle", c.stored}});
        g.openOptions();
        auto& sel = g.option<screens::uinesttouchtilttoggle_359>("style");
        EXPECT_EQ(sel.currentFrame(), c.stored == 1 ? 2 : 3);
        sel.gotoAndStop(c.stored == 1 ? 3 : 2);  // a frame out of step is still set right
        sel.choose(c.chosen);
        EXPECT_EQ(sel.currentFrame(), c.frame);
        EXPECT_EQ(int(g.root().controlStyle), c.styleAfter);
        g.close();
        EXPECT_EQ(g.stored().at("controlStyle"), c.styleAfter);
    }
}

// --- on/off switches ----------------------------------------------------------

struct SwitchCase {
    const char* what;
    const char* nest;
    const char* button;
    const char* marker;
    const char* lock;  // nullptr: never locked
    const char* key;
    platform::RecordStore::Record record;
    bool locked;
    std::function<int(shell::gameRoot&)> field;
};

const SwitchCase kSwitches[] = {
    {"points", "points", "butt01", "pointsBox", nullptr, "showPoints", {}, false, [](shell::gameRoot& r) { return int(r.showPoints); }},
    {"music", "points", "butt02", "musicBox", nullptr, "playMusic", {}, false, [](shell::gameRoot& r) { return int(r.playMusic); }},
    {"texting locked at 8 looks", "points", "butt03", "smsBox", "lock03", "smsMode", {{"unlockedElves", 8}, {"smsMode", 1}}, true, [](shell::gameRoot& r) { return int(r.smsMode); }},
    {"texting at 9 looks", "points", "butt03", "smsBox", "lock03", "smsMode", {{"unlockedElves", 9}}, false, [](shell::gameRoot& r) { return int(r.smsMode); }},
    {"exploding locked at 3 looks", "modes", "butt01", "pointsBox", "lock01", "explodeMode", {{"unlockedElves", 3}}, true, [](shell::gameRoot& r) { return int(r.explodeMode); }},
    {"exploding at 4 looks", "modes", "butt01", "pointsBox", "lock01", "explodeMode", {{"unlockedElves", 4}}, false, [](shell::gameRoot& r) { return int(r.explodeMode); }},
    {"ninjas locked, on by the credits", "modes", "butt02", "fmlBox", "lock02", "fmlMode", {{"fmlMode", 1}}, true, [](shell::gameRoot& r) { return int(r.fmlMode); }},
    {"ninjas once Santa is beaten", "modes", "butt02", "fmlBox", "lock02", "fmlMode", {{"santaBeat", 1}}, false, [](shell::gameRoot& r) { return int(r.fmlMode); }},
    {"tag team", "tagteam", "butt01", "tagBox", nullptr, "tagTeam", {}, false, [](shell::gameRoot& r) { return int(r.tagTeam); }},
};

TEST(SettingsOptions, EachSwitchTogglesAndSavesUnlessLocked) {
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.what);
        SettingsGame g;
        g.launch(c.record);
        const int before = c.field(g.root());
        g.openOptions();
        auto& nest = g.option<screens::OnOffNest>(c.nest);
        engine::Clip& marker = nest.at(c.marker);
        EXPECT_EQ(nest.at(c.button).visible(), !c.locked);
        if (c.lock) {
            EXPECT_EQ(nest.at(c.lock).visible(), c.locked);
        }
        if (c.locked) {
            EXPECT_EQ(marker.currentFrame(), 2) << "a locked option reads off";
            EXPECT_FALSE(nest.at(c.button).hasListener(engine::EventType::TouchBegin, "toggle"));
            continue;
        }
        EXPECT_EQ(marker.currentFrame(), before == 1 ? 1 : 2);
        nest.toggle(c.button);
        const int after = before == 1 ? 0 : 1;
        EXPECT_EQ(c.field(g.root()), after);
        EXPECT_EQ(marker.currentFrame(), after == 1 ? 1 : 2);
        nest.toggle(c.button);
        nest.toggle(c.button);
        g.close();
        EXPECT_EQ(g.stored().at(c.key), after);
    }
}

TEST(SettingsOptions, MusicSwitchSetsTheMusicBanksVolumeAtOnce) {
    SettingsGame g;
    g.launch();
    g.openOptions();
    auto& nest = g.option<screens::OnOffNest>("points");
    nest.toggle("butt02");
    EXPECT_DOUBLE_EQ(g.at("soundbank").soundVolume(), 0);
    nest.toggle("butt02");
    EXPECT_DOUBLE_EQ(g.at("soundbank").soundVolume(), 1);
}

TEST(SettingsOptions, TagTeamMovesThePartnerOnlyFromAndToTheAwayState) {
    struct Case {
        const char* what;
        int tagTeam, sexyNinja, place, after;
    };
    const Case cases[] = {
        {"off on the menu", 1, 3, 1, 10},   {"off in a level", 1, 3, 2, 10}, {"off in Santa's level", 1, 3, 6, 3},
        {"on from away", 0, 10, 1, 0},      {"on from elsewhere", 0, 4, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsGame g;
        g.launch({{"tagTeam", c.tagTeam}});
        if (c.place != 1) g.enterLevel(c.place);
        g.openOptions();
        g.root().sexyNinja = c.sexyNinja;
        g.option<screens::OnOffNest>("tagteam").toggle("butt01");
        EXPECT_EQ(int(g.root().sexyNinja), c.after);
    }
}

// --- resume, exit and credits -------------------------------------------------

TEST(SettingsButtons, ResumeAndExitOnTheMenuClose) {
    for (bool viaExit : {false, true}) {
        SCOPED_TRACE(viaExit ? "exit" : "resume");
        SettingsGame g;
        g.launch();
        g.open();
        auto& nest = g.part<screens::uinestresume_408>("resume");
        EXPECT_FALSE(nest.at("exitlevel").visible());
        viaExit ? nest.exit() : nest.resume();
        EXPECT_EQ(int(g.root().settingsShow), 0);
        EXPECT_EQ(g.tranny().currentFrame(), screens::trannynest_418::kIdleFrame);
        g.step(30);
        EXPECT_EQ(int(g.root().gamePaused), 0);
    }
}

TEST(SettingsButtons, ExitFromALevelGoesToTheMenuThroughTheTransition) {
    SettingsGame g;
    g.launch();
    g.enterLevel(2);
    ASSERT_EQ(g.root().placeShown(), 2);
    engine::ClipHandle level = g.root().cam3.get()->handle();
    g.open();
    auto& nest = g.part<screens::uinestresume_408>("resume");
    EXPECT_TRUE(nest.at("exitlevel").visible());
    nest.exit();
    EXPECT_FALSE(level->hasFrameHandler("megaSort"));
    EXPECT_EQ(int(g.root().goLevel), 1);
    EXPECT_EQ(int(g.root().settingsShow), 1) << "open until the transition closes it";
    g.finishRun();
    EXPECT_EQ(g.root().placeShown(), 1);
    EXPECT_FALSE(level) << "the level is gone";
    EXPECT_EQ(int(g.root().settingsShow), 0);
    EXPECT_EQ(g.panel().currentFrame(), 2);
    EXPECT_EQ(int(g.root().gamePaused), 0);
}

// While the transition or the death screen is under way, exit only resumes:
// the death screen already leaves the level (a transition started as well
// would tear it down and bank the run a second time), and a transition that
// is bringing a level in would leave it unhooked.
TEST(SettingsButtons, ExitWhileAScreenRunsOnlyResumes) {
    {
        SCOPED_TRACE("death screen");
        SettingsGame g;
        g.launch();
        g.enterLevel(2);
        shell::gameRoot& r = g.root();
        r.levelScore = 1234;
        g.open();
        engine::Clip& death = g.at("deadTranny");
        death.play();
        for (int i = 0; i < 100 && death.currentFrame() != 35; ++i) g.step();
        ASSERT_EQ(death.currentFrame(), 35) << "waits for a tap, the run banked";
        const int menu02 = g.cues("menu02");
        g.part<screens::uinestresume_408>("resume").exit();
        EXPECT_EQ(int(r.settingsShow), 0);
        EXPECT_EQ(g.cues("menu02"), menu02 + 1);
        g.step(60);
        EXPECT_EQ(g.tranny().currentFrame(), screens::trannynest_418::kIdleFrame);
        EXPECT_DOUBLE_EQ(double(r.totalScore), 1234) << "banked once";
    }
    {
        SCOPED_TRACE("transition into a level");
        SettingsGame g;
        g.launch();
        shell::gameRoot& r = g.root();
        r.goLevel = 2;
        g.tranny().gotoAndPlay("goTime");
        g.runTo(screens::trannynest_418::kWaitFrame);
        g.tapContinue();
        g.runTo(80);
        g.open();
        g.part<screens::uinestresume_408>("resume").exit();
        EXPECT_EQ(int(r.settingsShow), 0);
        EXPECT_EQ(int(r.goLevel), 2);
        g.runTo(screens::trannynest_418::kIdleFrame);
        EXPECT_EQ(r.placeShown(), 2);
        EXPECT_TRUE(r.cam3.get()->hasFrameHandler("megaSort")) << "the new level still sorts and shoots";
    }
}

TEST(SettingsButtons, CreditsStartAndRestartFromTheirFirstFrame) {
    SettingsGame g;
    g.launch();
    g.open();
    auto& credits = g.part<screens::uinestplaycredits_396>("playcredits");
    credits.rollCredits();
    EXPECT_EQ(g.at("credits").currentFrame(), screens::creditnest_420::kStartFrame);
    EXPECT_TRUE(g.at("credits").isPlaying());
    g.step(10);
    credits.rollCredits();
    EXPECT_EQ(g.at("credits").currentFrame(), screens::creditnest_420::kStartFrame);
    g.step(40);
    EXPECT_FALSE(g.panel().visible()) << "the roll hides the panel";
    g.step(3);
    EXPECT_FALSE(g.panel().visible()) << "and it stays hidden while the roll runs";
}

}  // namespace
