/*
 * Turns touches on two tabs into two flags on the panel, and turns those flags into page movement.
 * The tab bar writes settingMenu and seatingMenu; each page's updown handler reads them and steps
 * its own timeline. The frames reached on the way then do the side work: frame 2 hides the page,
 * frame 3 sets the camera zoom or stops the device. The two concrete pages differ only in their
 * flags and their Kind.
 */
#include "screens/settingsPages.h"

#include "engine/Runtime.h"
#include "screens/settingsnest_331.h"
#include "shell/gameRoot.h"

#include <sstream>
#include <string>

namespace screens {

namespace {
constexpr double kPanelOpenZoom = 0.9;
constexpr double kSettingPageZoom = 0.85;
constexpr double kSeatingPageZoom = 0.8;

void cue(const engine::Clip& any, const char* name) { shell::game(any).at("soundbank2").at(name).nextFrame(); }

// A clip below `from` by a dotted path of instance names, or none.
engine::Clip* below(engine::Clip& from, const char* path) {
    engine::Clip* c = &from;
    std::istringstream names(path);
    // Each name is looked up in the clip found before it: "innards.ghoul.head" goes through three
    // lookups. A missing clip ends the loop and gives null, so callers must check the result.
    for (std::string name; c && std::getline(names, name, '.');) c = c->child(name);
    return c;
}
}  // namespace

// --- the tab bar -------------------------------------------------------------------

uinesttouchtilt_403::uinesttouchtilt_403(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &uinesttouchtilt_403::wire);
}

settingsnest_331* uinesttouchtilt_403::panel() const { return dynamic_cast<settingsnest_331*>(parent()); }

void uinesttouchtilt_403::wire() {
    if (engine::Clip* tab = child("buttStyle01"))
        tab->addListener(engine::EventType::TouchBegin, "settingTab", [this](const engine::TouchEvent&) { settingTab(); });
    if (engine::Clip* tab = child("buttStyle02"))
        tab->addListener(engine::EventType::TouchBegin, "seatingTab", [this](const engine::TouchEvent&) { seatingTab(); });
    gotoAndStop(kNoTab);
}

void uinesttouchtilt_403::settingTab() {
    if (settingsnest_331* p = panel()) toggle(p->settingMenu, p->seatingMenu, kSettingTab);
}

void uinesttouchtilt_403::seatingTab() {
    if (settingsnest_331* p = panel()) toggle(p->seatingMenu, p->settingMenu, kSeatingTab);
}

// A closed page is asked for (and the other let go); an open one is let go.
void uinesttouchtilt_403::toggle(engine::Field<int>& mine, engine::Field<int>& other, int chosenFrame) {
    // With the seating page open, a touch on the setting tab makes settingMenu 1 and seatingMenu 0
    // and shows frame 3; a second touch makes settingMenu 0 and shows frame 2.
    if (mine == 0) {
        mine = 1;
        other = 0;
        gotoAndStop(chosenFrame);
        cue(*this, "menu03");
    } else if (mine == 1) {
        mine = 0;
        gotoAndStop(kNoTab);
        cue(*this, "menu02");
    }
}

// --- the pages ---------------------------------------------------------------------

SettingsPage::SettingsPage(engine::ClipInit init, Kind kind) : Clip(std::move(init)), m_kind(std::move(kind)) {
    onFrame(1, &SettingsPage::start);
    onFrame(kClosedFrame, &SettingsPage::hide);
    onFrame(kFirstSlideFrame, &SettingsPage::zoomOrStopDevice);
}

settingsnest_331* SettingsPage::panel() const { return dynamic_cast<settingsnest_331*>(parent()); }

void SettingsPage::start() {
    // Without a settingsnest_331 as parent there are no flags to follow, so the page gets no
    // handler and stays hidden on frame 1.
    if (panel()) addFrameHandler("updown", [this] { updown(); });
    setVisible(false);
    if (!m_kind.ownArtTakesTouches) setTouchable(false);
    stop();
}

void SettingsPage::hide() { setVisible(false); }

void SettingsPage::updown() {
    settingsnest_331* p = panel();
    if (!p) return;
    if (ownFlag(*p) == 1) {
        // A page waits here until the other has slid back to frame 2, so the two never slide
        // across each other.
        const engine::Clip* other = p->child(m_kind.other);
        if (other && other->currentFrame() > kClosedFrame) return;
        // Repeated on every tick because the first step from frame 1 lands on frame 2, whose
        // handler hides the page again.
        setVisible(true);
        if (currentFrame() < totalFrames()) nextFrame();
    } else if (ownFlag(*p) == 0 && currentFrame() > kClosedFrame) {
        prevFrame();
    }
}

// The camera eases out a little further for an open page, and back to the
// panel's own view when the last page closes with the panel still open. A page
// on its way out stops its device here, the last frame it stands on.
void SettingsPage::zoomOrStopDevice() {
    settingsnest_331* p = panel();
    if (!p) return;
    shell::gameRoot& g = shell::game(*this);
    // Frame 3 is passed in both directions, and the flag tells which: 1 means the page is opening.
    if (ownFlag(*p) == 1) {
        g.SETzoomAdjust = m_kind.openZoom;
    } else if (otherFlag(*p) != 1 && g.settingsShow == 1) {
        g.SETzoomAdjust = kPanelOpenZoom;
    }
    if (ownFlag(*p) != 1) stopDevice();
}

void SettingsPage::stopDevice() {
    engine::Clip* device = child("ipad");
    if (!device) return;
    // Parts the device lacks are skipped.
    for (const char* path : m_kind.deviceParts)
        if (engine::Clip* part = below(*device, path)) part->stop();
}

uisettingsmeganest_332::uisettingsmeganest_332(engine::ClipInit init)
    : SettingsPage(std::move(init), {"seating", kSettingPageZoom, false,
                                     {"thumbTouch", "thumbTilt", "thumb2", "innards", "innards.ghoul", "innards.ghoul.head"}}) {}

// These two overrides are mirrored in the seating page; swapping them in one class would make that
// page follow the wrong tab.
engine::Field<int>& uisettingsmeganest_332::ownFlag(settingsnest_331& panel) const { return panel.settingMenu; }
engine::Field<int>& uisettingsmeganest_332::otherFlag(settingsnest_331& panel) const { return panel.seatingMenu; }

uiseatingsmeganest_368::uiseatingsmeganest_368(engine::ClipInit init)
    : SettingsPage(std::move(init), {"setting", kSeatingPageZoom, true, {"thumbTouch", "thumb2", "innards"}}) {}

engine::Field<int>& uiseatingsmeganest_368::ownFlag(settingsnest_331& panel) const { return panel.seatingMenu; }
engine::Field<int>& uiseatingsmeganest_368::otherFlag(settingsnest_331& panel) const { return panel.settingMenu; }

}  // namespace screens
