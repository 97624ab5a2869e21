// The settings button at the left edge: a touch opens the panel (and closes a
// message on show), a second touch closes it; its holder turns with the panel.
// It sits above the panel, below the screens that shield the game; it does
// nothing while the player is dead or a transition or the death screen runs.

#include "SettingsFixture.h"
#include "screens/instantmessengerMegaNest_430.h"
#include "screens/uieditbuttonnest_405.h"
#include "shell/gameRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using screens::instantmessengerMegaNest_430;
using settings_testing::SettingsGame;

platform::ScreenInfo screenOf(int w, int h) {
    platform::ScreenInfo s;
    s.resolutionX = s.fullScreenWidth = w;
    s.resolutionY = s.fullScreenHeight = h;
    return s;
}

TEST(SettingsButton, ATouchOpensThePanelAndTheNextClosesItOnEveryScreenShape) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        SettingsGame g(screenOf(w, h));
        g.launch();
        g.quietMenu();
        shell::gameRoot& r = g.root();
        EXPECT_EQ(g.holder().currentFrame(), 1) << "at rest, drawn as closed";

        g.touchSettingsButton();
        EXPECT_EQ(int(r.settingsShow), 1);
        EXPECT_EQ(g.cues("menu04"), 1);
        g.step(30);
        EXPECT_EQ(g.panel().currentFrame(), screens::settingsnest_331::kOpenFrame);
        EXPECT_EQ(int(r.gamePaused), 1);
        EXPECT_EQ(g.holder().currentFrame(), g.holder().totalFrames());

        g.touchSettingsButton();  // over the open panel
        EXPECT_EQ(int(r.settingsShow), 0);
        EXPECT_EQ(g.cues("menu02"), 1);
        EXPECT_EQ(g.cues("menu04"), 1);
        g.step(30);
        EXPECT_EQ(g.panel().currentFrame(), screens::settingsnest_331::kClosedFrame);
        EXPECT_EQ(int(r.gamePaused), 0);
        EXPECT_EQ(g.holder().currentFrame(), screens::uieditbuttonnest_405::kRestFrame);
    }
}

TEST(SettingsButton, StandsAboveThePanelAndBelowTheScreensThatShieldTheGame) {
    SettingsGame g;
    g.launch();
    const shell::gameRoot& r = g.root();
    const int button = r.childIndex(&g.holder());
    EXPECT_GT(button, r.childIndex(&g.panel()));
    for (const char* shield : {"tranny", "deadTranny", "credits"}) EXPECT_LT(button, r.childIndex(&g.at(shield))) << shield;

    // The credits roll, started from the panel, takes the touch meant for the button.
    g.open();
    g.part<screens::uinestplaycredits_396>("playcredits").rollCredits();
    g.step(40);
    g.touchSettingsButton();
    EXPECT_EQ(int(g.root().settingsShow), 1);
    EXPECT_EQ(g.cues("menu02"), 0);
}

TEST(SettingsButton, DoesNothingWhileThePlayerIsDeadOrAScreenRuns) {
    struct Case {
        const char* what;
        const char* screen;  // sent to `frame` and held there; nullptr: the player is dead
        int frame;
    };
    const Case cases[] = {{"dead", nullptr, 0}, {"transition covering", "tranny", 20}, {"transition uncovering", "tranny", 100},
                          {"death screen", "deadTranny", 50}};
    for (const Case& c : cases) {
        for (int shown : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (shown ? ", panel open" : ", panel closed"));
            SettingsGame g;
            g.launch();
            g.quietMenu();
            if (shown) g.open();
            if (c.screen) {
                engine::Clip& screen = g.at(c.screen);
                screen.gotoAndStop(c.frame);
                screen.setVisible(false);  // out of the way of the touch: only the rule is tried here
            } else {
                g.root().playerDead = 1;
            }
            const int before = g.cues("menu04") + g.cues("menu02");
            dynamic_cast<screens::uitoggle_406&>(g.at("uibutt.control")).settingsButton();
            EXPECT_EQ(int(g.root().settingsShow), shown);
            EXPECT_EQ(g.cues("menu04") + g.cues("menu02"), before);
        }
    }
}

// The outside closers (the settings button, focus loss) act on a message on
// show, holding included, never on one still opening or already closing: a
// closing tutorial message counts once and the next one comes on the next visit.
TEST(MessageClosers, CloseOnlyAMessageOnShowAndCountATutorialOnce) {
    const int kHold = game_testing::shippedScene()->find("instantmessengerMegaNest_430")->labelFrame("hold").value();
    const struct {
        const char* name;
        bool tutorial;  // a tutorial message, which holds; else a medal, which leaves by itself
        int frame;      // where the messenger stands when the closer acts
        bool closes;
    } cases[] = {
        {"still opening", false, 12, false},
        {"on show", false, 80, true},
        {"holding", true, kHold, true},
        {"closing", true, 155, false},
        {"on its last closing frame", true, 159, false},
    };
    for (const char* closer : {"settings button", "focus loss"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(closer) + ", " + c.name);
            SettingsGame g;
            g.launch();
            g.quietMenu();
            shell::gameRoot& r = g.root();
            const int hub = r.messageHub;
            r.messageFrom = c.tutorial ? hub : 25;
            engine::Clip& messenger = g.at("instantmessages");
            messenger.play();
            for (int i = 0; i < 300 && messenger.currentFrame() != c.frame; ++i) {
                if (messenger.currentFrame() == kHold && c.frame > messenger.currentFrame())
                    messenger.gotoAndPlay("close");  // closed by its own button on the way
                g.step();
            }
            ASSERT_EQ(messenger.currentFrame(), c.frame);
            if (std::string(closer) == "settings button") {
                dynamic_cast<screens::uitoggle_406&>(g.at("uibutt.control")).settingsButton();
            } else {
                r.onDeactivate();
            }
            if (c.closes) {
                EXPECT_EQ(messenger.currentFrame(), messenger.frameOf("close"));
            } else {
                EXPECT_EQ(messenger.currentFrame(), c.frame);
            }
            for (int i = 0; i < 200 && messenger.currentFrame() != instantmessengerMegaNest_430::kIdleFrame; ++i) {
                if (messenger.currentFrame() == kHold) messenger.gotoAndPlay("close");
                g.step();
            }
            EXPECT_EQ(int(r.messageHub), hub + (c.tutorial ? 1 : 0)) << "counted once";
            EXPECT_EQ(int(r.settingsShow), 1);
        }
    }
}

}  // namespace
