// The settings panel's tab bar and its two pages: a tab asks for its page and
// lets go of the other, the pages slide one at a time, the camera eases out a
// little further for each page, and each page's device is built afresh at
// every opening and stopped on its way out.

#include "SettingsFixture.h"
#include "screens/settingsPages.h"
#include "shell/gameRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using screens::uinesttouchtilt_403;
using settings_testing::below;
using settings_testing::SettingsGame;

constexpr int kClosed = screens::SettingsPage::kClosedFrame;

struct PagesGame : SettingsGame {
    PagesGame() {
        launch();
        quietMenu();
        open();
    }
    uinesttouchtilt_403& bar() { return dynamic_cast<uinesttouchtilt_403&>(tabs()); }
    int flags() { return panel().settingMenu * 10 + panel().seatingMenu; }
    bool rests(engine::Clip& page) { return page.currentFrame() == page.totalFrames(); }
};

TEST(SettingsTabs, EachTabOpensItsPageAndClosesItAgain) {
    struct Step {
        const char* tab;
        int flags;  // settingMenu, seatingMenu as tens and ones
        int barFrame;
        const char* cue;
    };
    const Step steps[] = {
        {"buttStyle01", 10, uinesttouchtilt_403::kSettingTab, "menu03"},
        {"buttStyle01", 0, uinesttouchtilt_403::kNoTab, "menu02"},
        {"buttStyle02", 1, uinesttouchtilt_403::kSeatingTab, "menu03"},
        {"buttStyle01", 10, uinesttouchtilt_403::kSettingTab, "menu03"},
        {"buttStyle02", 1, uinesttouchtilt_403::kSeatingTab, "menu03"},
        {"buttStyle02", 0, uinesttouchtilt_403::kNoTab, "menu02"},
    };
    PagesGame g;
    EXPECT_EQ(g.bar().currentFrame(), uinesttouchtilt_403::kNoTab);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.tab) + " to " + std::to_string(s.flags));
        const int before = g.cues(s.cue);
        g.touch(g.bar().at(s.tab));
        EXPECT_EQ(g.flags(), s.flags);
        EXPECT_EQ(g.bar().currentFrame(), s.barFrame);
        EXPECT_EQ(g.cues(s.cue), before + 1);
        g.step(30);
    }
}

TEST(SettingsTabs, ThePagesSlideOneAtATime) {
    PagesGame g;
    g.bar().settingTab();
    g.step(20);
    ASSERT_TRUE(g.rests(g.settingPage()));
    EXPECT_TRUE(g.settingPage().visible());
    EXPECT_FALSE(g.seatingPage().visible());

    g.bar().seatingTab();
    bool settingOut = false;
    for (int i = 0; i < 40; ++i) {
        g.step();
        const int setting = g.settingPage().currentFrame(), seating = g.seatingPage().currentFrame();
        EXPECT_FALSE(setting > kClosed && seating > kClosed) << "tick " << i << ": both pages out";
        settingOut = settingOut || setting <= kClosed;
        if (!settingOut) {
            EXPECT_LE(seating, kClosed) << "the seating page waits";
        }
    }
    EXPECT_EQ(g.settingPage().currentFrame(), kClosed);
    EXPECT_FALSE(g.settingPage().visible());
    EXPECT_TRUE(g.rests(g.seatingPage()));
}

// The view eases out to 90 % with the panel, 85 % for the setting page and 80 %
// for the gallery, and back to 100 % as soon as the panel starts to close.
TEST(SettingsTabs, TheViewEasesOutFurtherForEachPage) {
    SettingsGame g;
    g.launch();
    g.quietMenu();
    shell::gameRoot& r = g.root();
    r.settingsShow = 1;
    g.step(3);
    EXPECT_DOUBLE_EQ(double(r.SETzoomAdjust), 0.9) << "open";
    auto& bar = dynamic_cast<uinesttouchtilt_403&>(g.tabs());
    bar.settingTab();
    g.step(2);
    EXPECT_DOUBLE_EQ(double(r.SETzoomAdjust), 0.85) << "setting page";
    bar.seatingTab();
    for (int i = 0; i < 30 && g.seatingPage().currentFrame() <= kClosed; ++i) {
        EXPECT_DOUBLE_EQ(double(r.SETzoomAdjust), 0.85) << "while the setting page leaves";
        g.step();
    }
    g.step();
    EXPECT_DOUBLE_EQ(double(r.SETzoomAdjust), 0.8) << "seating page";
    g.step(30);
    bar.seatingTab();
    g.step(20);
    EXPECT_DOUBLE_EQ(double(r.SETzoomAdjust), 0.9) << "no page, the panel still open";
    bar.settingTab();
    g.step(20);
    r.settingsShow = 0;
    g.step();
    EXPECT_DOUBLE_EQ(double(r.SETzoomAdjust), 1) << "closing";
    g.step(40);
    EXPECT_DOUBLE_EQ(double(r.SETzoomAdjust), 1) << "closed";
    EXPECT_EQ(int(g.panel().settingMenu) + int(g.panel().seatingMenu), 0);
}

TEST(SettingsTabs, ClosingThePanelTakesThePagesAlongAndTheTabBarKeepsItsFrame) {
    PagesGame g;
    g.bar().seatingTab();
    g.step(20);
    g.root().settingsShow = 0;
    g.step();
    EXPECT_EQ(g.flags(), 0);
    EXPECT_EQ(g.bar().currentFrame(), uinesttouchtilt_403::kSeatingTab);
    g.step(12);
    EXPECT_EQ(g.seatingPage().currentFrame(), kClosed);
    g.step(20);
    g.open();
    EXPECT_EQ(g.bar().currentFrame(), uinesttouchtilt_403::kNoTab) << "a new opening chooses no tab";
    EXPECT_EQ(g.seatingPage().currentFrame(), 1);
}

// Each opening builds the page's device anew, running from its start; on the
// way out the page stops the device's moving parts on its frame 3.
TEST(SettingsTabs, EachOpeningBuildsTheDeviceAnewAndTheWayOutStopsIt) {
    struct Case {
        const char* what;
        bool setting;
        std::vector<const char*> stopped;
    };
    const Case cases[] = {
        {"demonstration", true, {"thumbTouch", "thumbTilt", "thumb2", "innards", "innards.ghoul", "innards.ghoul.head"}},
        {"gallery", false, {"thumbTouch", "innards"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PagesGame g;
        auto toggle = [&] { c.setting ? g.bar().settingTab() : g.bar().seatingTab(); };
        engine::Clip& page = c.setting ? g.settingPage() : g.seatingPage();
        toggle();
        g.step(20);
        const engine::ClipHandle first = page.at("ipad").handle();
        engine::Clip& innards = below(page, "ipad.innards");
        EXPECT_GT(innards.currentFrame(), 10) << "runs";

        toggle();
        for (int i = 0; i < 20 && page.currentFrame() != screens::SettingsPage::kFirstSlideFrame; ++i) g.step();
        ASSERT_EQ(page.currentFrame(), screens::SettingsPage::kFirstSlideFrame);
        ASSERT_TRUE(first) << "the device stands on frame 3";
        for (const char* part : c.stopped) {
            engine::Clip& p = below(page, std::string("ipad.") + part);
            EXPECT_FALSE(p.isPlaying()) << part;
        }
        g.step();
        EXPECT_FALSE(first) << "gone with the page";

        toggle();
        for (int i = 0; i < 4; ++i) g.step();
        engine::Clip* again = page.child("ipad");
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again->handle(), first);
        EXPECT_LE(again->at("innards").currentFrame(), 4) << "from its start";
    }
}

}  // namespace
