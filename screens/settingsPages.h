#pragma once
// The settings panel's tab bar and its two pages. A tab asks for its page
// (settingMenu or seatingMenu of the panel) and lets go of the other; each page
// follows its flag one frame a tick, but only starts to slide in once the other
// page has slid fully out. The setting page holds the options and the control
// demonstration, the seating page the character gallery; each shows its device
// as `ipad`, built afresh whenever the page opens and stopped on its way out.

#include "engine/Clip.h"
#include "engine/Runtime.h"
#include "engine/Field.h"

#include <vector>

namespace screens {

class settingsnest_331;

// The tab bar: buttStyle01 the setting tab, buttStyle02 the seating tab; frame 2
// shows no tab chosen, 3 the setting tab, 4 the seating tab.
class uinesttouchtilt_403 final : public engine::Clip {
public:
    explicit uinesttouchtilt_403(engine::ClipInit init);

    static constexpr int kNoTab = 2;
    static constexpr int kSettingTab = 3;
    static constexpr int kSeatingTab = 4;

    void settingTab();  // touch begin on buttStyle01
    void seatingTab();  // touch begin on buttStyle02

private:
    void wire();  // frame 1
    void toggle(engine::Field<int>& mine, engine::Field<int>& other, int chosenFrame);
    settingsnest_331* panel() const;
};

// What the two pages share: 1 start, 2 closed and hidden, 3 to the last frame
// the slide, the last frame open.
class SettingsPage : public engine::Clip {
public:
    static constexpr int kClosedFrame = 2;
    static constexpr int kFirstSlideFrame = 3;

    // One frame toward open (once the other page is closed) or closed, by the flag.
    void updown();

protected:
    struct Kind {
        const char* other;          // the other page's instance name in the panel
        double openZoom;            // SETzoomAdjust while this page is open
        bool ownArtTakesTouches;
        std::vector<const char*> deviceParts;  // stopped on the way out: paths from `ipad`
    };
    SettingsPage(engine::ClipInit init, Kind kind);

    virtual engine::Field<int>& ownFlag(settingsnest_331& panel) const = 0;
    virtual engine::Field<int>& otherFlag(settingsnest_331& panel) const = 0;

private:
    void start();          // frame 1
    void hide();           // frame 2
    void zoomOrStopDevice();  // frame 3
    void stopDevice();
    settingsnest_331* panel() const;

    Kind m_kind;
};

// The setting page: the option clips and the control demonstration.
class uisettingsmeganest_332 final : public SettingsPage {
public:
    explicit uisettingsmeganest_332(engine::ClipInit init);

private:
    engine::Field<int>& ownFlag(settingsnest_331& panel) const override;
    engine::Field<int>& otherFlag(settingsnest_331& panel) const override;
};

// The seating page: the character gallery.
class uiseatingsmeganest_368 final : public SettingsPage {
public:
    explicit uiseatingsmeganest_368(engine::ClipInit init);

private:
    engine::Field<int>& ownFlag(settingsnest_331& panel) const override;
    engine::Field<int>& otherFlag(settingsnest_331& panel) const override;
};

}  // namespace screens
