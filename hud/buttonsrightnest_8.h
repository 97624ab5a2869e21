#pragma once
// The on-screen buttons: the right-hand fire and zoom set of drag aiming, the
// menu's select button and their knob visuals.

#include "engine/Clip.h"
#include "engine/Events.h"

namespace hud {

// rightbuttons: hold to fire, tap to toggle the scope.
class buttonsrightnest_8 final : public engine::Clip {
public:
    explicit buttonsrightnest_8(engine::ClipInit init);

private:
    void wire();  // frame 1
    void onBegin(const engine::TouchEvent& touch);
};

// rightbuttons2: the menu's select button sets selectDown while held.
class buttonsrightnestlevelselect_18 final : public engine::Clip {
public:
    explicit buttonsrightnestlevelselect_18(engine::ClipInit init);
    void levelSelect(const engine::TouchEvent& touch);
    void levelSelectEnd(const engine::TouchEvent& touch);

private:
    void place();       // frame 1
    void wireOnMenu();  // frame 2
};

// bigButt, smallButt: press animations stepped by the camera loop.
class knobnest_9 final : public engine::Clip {
public:
    explicit knobnest_9(engine::ClipInit init);
};

// A knob graphic: its knob takes the opacity uiAlpha.
class knobCircle01_13 final : public engine::Clip {
public:
    explicit knobCircle01_13(engine::ClipInit init);
};

// bigButtLevel: rests on frame 1; "down" presses and rests on 10, "up" releases
// and runs on to frame 1.
class knobnestlevelselect_19 final : public engine::Clip {
public:
    explicit knobnestlevelselect_19(engine::ClipInit init);
};

}  // namespace hud
