#pragma once
// The game launched to the menu with the settings panel at hand: opening and
// closing it, its pages, real touches on its controls, and the transition's
// way into a level and back.

#include "GameHarness.h"
#include "screens/settingsnest_331.h"
#include "screens/trannynest_418.h"

#include <algorithm>
#include <string>

namespace settings_testing {

inline engine::Point centre(const engine::Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }

// A clip below `from` by a dotted path of instance names; throws naming what is missing.
inline engine::Clip& below(engine::Clip& from, const std::string& path) {
    engine::Clip* c = &from;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t dot = std::min(path.find('.', start), path.size());
        c = &c->at(path.substr(start, dot - start));
        start = dot + 1;
    }
    return *c;
}

struct SettingsGame : game_testing::Game {
    using Game::Game;

    screens::settingsnest_331& panel() { return dynamic_cast<screens::settingsnest_331&>(at("settingsnest")); }
    template <class T>
    T& part(const char* name) {
        return dynamic_cast<T&>(at(std::string("settingsnest.") + name));
    }
    // An option clip, on the setting page.
    template <class T>
    T& option(const char* name) {
        return part<T>((std::string("setting.") + name).c_str());
    }
    engine::Clip& settingPage() { return at("settingsnest.setting"); }
    engine::Clip& seatingPage() { return at("settingsnest.seating"); }
    engine::Clip& tabs() { return at("settingsnest.tabs"); }
    engine::Clip& holder() { return at("uibutt"); }

    void launch(platform::RecordStore::Record record = {}) {
        record.insert({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
        storeRecord(record);
        start();
        runStartUp();
        step(100);
    }
    // The menu's texting zombie stands still, so no tutorial message covers the panel.
    void quietMenu() {
        if (engine::Clip* texter = host.find("cam1.cam2.cam3.texterSpot.texter")) texter->stop();
    }
    void open() {
        root().settingsShow = 1;
        step(30);
        ASSERT_EQ(panel().currentFrame(), screens::settingsnest_331::kOpenFrame);
    }
    // The panel open on its setting page, which holds the options.
    void openOptions() {
        open();
        panel().settingMenu = 1;
        step(12);
        ASSERT_EQ(settingPage().currentFrame(), settingPage().totalFrames());
    }
    // The panel open on its seating page, the gallery.
    void openGallery() {
        open();
        panel().seatingMenu = 1;
        step(12);
        ASSERT_EQ(seatingPage().currentFrame(), seatingPage().totalFrames());
    }
    void close() {
        root().settingsShow = 0;
        step(30);
        ASSERT_EQ(panel().currentFrame(), screens::settingsnest_331::kClosedFrame);
    }
    int cues(const char* sound) {
        const auto played = host.sound().played();
        return int(std::count(played.begin(), played.end(), std::string(sound)));
    }
    // A finger down and up again on the middle of the clip, one tick apart.
    void touch(const engine::Clip& c, int id = 7) {
        const engine::Point p = centre(c.bounds());
        host.touchBegin(id, p.x, p.y);
        step();
        host.touchEnd(id, p.x, p.y);
        step();
    }
    void touchSettingsButton() { touch(at("uibutt.control.buttUp")); }

    engine::Clip& tranny() { return at("tranny"); }
    void runTo(int frame, int limit = 400) {
        for (int i = 0; i < limit && tranny().currentFrame() != frame; ++i) step();
        ASSERT_EQ(tranny().currentFrame(), frame);
    }
    void tapContinue() {
        const engine::Point p = centre(at("tranny.deadButt").bounds());
        host.touchBegin(5, p.x, p.y);
        host.touchEnd(5, p.x, p.y);
        step();
    }
    void finishRun() {
        runTo(screens::trannynest_418::kWaitFrame);
        tapContinue();
        runTo(screens::trannynest_418::kIdleFrame);
    }
    void enterLevel(int place) {
        root().goLevel = place;
        tranny().gotoAndPlay("goTime");
        finishRun();
    }
};

}  // namespace settings_testing
