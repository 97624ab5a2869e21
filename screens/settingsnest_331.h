#pragma once
// The settings panel, the game's pause screen. It follows settingsShow: while it
// is 1 the panel slides in one frame a tick and pauses the game on its first
// step; while it is 0 it slides back and ends the pause on its resting frame.
// Its tab bar opens the setting page (the options beside the control
// demonstration) or the seating page (the character gallery); its resume nest
// closes it or leaves the level; its credits button rolls the credits.

#include "engine/Clip.h"
#include "engine/Field.h"

#include <array>
#include <functional>
#include <vector>

namespace shell {
class gameRoot;
}

namespace screens {

class settingsnest_331 final : public engine::Clip {
public:
    explicit settingsnest_331(engine::ClipInit init);

    static constexpr int kStartFrame = 1;
    static constexpr int kClosedFrame = 2;
    static constexpr int kPauseFrame = 3;
    static constexpr int kUnzoomFrame = 29;
    static constexpr int kOpenFrame = 30;

    engine::Field<int> settingMenu{this, "settingMenu", 0};
    engine::Field<int> seatingMenu{this, "seatingMenu", 0};

    // One frame toward open or closed, by settingsShow.
    void updown();

private:
    void start();      // frame 1
    void closed();     // frame 2
    void pauseStep();  // frame 3
    void unzoom();     // frame 29
    shell::gameRoot& g() const;
};

// The resume nest: buttUp resumes, buttUp2 leaves the level (resumes on the menu).
class uinestresume_408 final : public engine::Clip {
public:
    explicit uinestresume_408(engine::ClipInit init);
    void resume();
    void exit();

private:
    void wire();  // frame 1
    shell::gameRoot& g() const;
};

// The credits button: butt01 starts the credits roll from its first frame.
class uinestplaycredits_396 final : public engine::Clip {
public:
    explicit uinestplaycredits_396(engine::ClipInit init);
    void rollCredits();

private:
    void wire();  // frame 1
};

// A three-way selector: buttons butt01..butt03 choose one of three values of a
// gameRoot field, and frames 2..4 show the choice (4 also for a value that is
// none of them). Touching the shown choice does nothing.
class ThreeWaySelector : public engine::Clip {
public:
    ThreeWaySelector(engine::ClipInit init, std::array<double, 3> values);
    void choose(int k);  // 1..3

protected:
    virtual double stored() const = 0;
    virtual void store(double v) = 0;
    virtual void applied(double) {}
    shell::gameRoot& g() const;

private:
    void setUp();  // frame 1
    std::array<double, 3> m_values;
};

class uinestinsensitive_360 final : public ThreeWaySelector {  // drag aiming speed
public:
    explicit uinestinsensitive_360(engine::ClipInit init);

private:
    double stored() const override;
    void store(double v) override;
};

class uinestinsensitivetilt_362 final : public ThreeWaySelector {  // tilt aiming speed
public:
    explicit uinestinsensitivetilt_362(engine::ClipInit init);

private:
    double stored() const override;
    void store(double v) override;
};

class uinestlapnewspaper_363 final : public ThreeWaySelector {  // tilt rest angle
public:
    explicit uinestlapnewspaper_363(engine::ClipInit init);

private:
    double stored() const override;
    void store(double v) override;
};

class uitouchnavsize_361 final : public ThreeWaySelector {  // size of the right-hand buttons
public:
    explicit uitouchnavsize_361(engine::ClipInit init);

private:
    double stored() const override;
    void store(double v) override;
    void applied(double v) override;
};

// The aiming style: buttStyle01 drag (frame 2), buttStyle02 tilt (frame 3).
class uinesttouchtilttoggle_359 final : public engine::Clip {
public:
    explicit uinesttouchtilttoggle_359(engine::ClipInit init);
    void choose(int style);  // 1 or 2

private:
    void setUp();  // frame 1
    shell::gameRoot& g() const;
};

// A nest of on/off switches: each a button, a marker (frame 1 on, 2 off) and
// perhaps a lock. A locked switch shows its lock and reads off, its button hidden.
class OnOffNest : public engine::Clip {
public:
    struct Switch {
        const char* button;
        const char* marker;
        const char* lock;  // nullptr: never locked
        std::function<engine::Field<int>&(shell::gameRoot&)> field;
        std::function<bool(const shell::gameRoot&)> locked;
        std::function<void(shell::gameRoot&, bool on)> effect;
    };
    OnOffNest(engine::ClipInit init, std::vector<Switch> switches);
    void toggle(const char* button);

private:
    void setUp();  // frame 1
    shell::gameRoot& g() const;
    std::vector<Switch> m_switches;
};

class uinestpoints_364 final : public OnOffNest {  // score pop-ups, music, texting zombies
public:
    explicit uinestpoints_364(engine::ClipInit init);
};

class uinestexplodead_367 final : public OnOffNest {  // exploding deaths, ninja rescues
public:
    explicit uinestexplodead_367(engine::ClipInit init);
};

class uinesttagteammode_398 final : public OnOffNest {  // tag team
public:
    explicit uinesttagteammode_398(engine::ClipInit init);
};

}  // namespace screens
