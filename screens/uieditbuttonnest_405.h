#pragma once
// The settings button at the left edge of the screen. Its holder follows
// settingsShow one frame a tick, forward to its last frame while the panel is
// asked for and back to its rest at frame 2 when it is not, turning the gear
// into the resume mark. The button itself, buttUp in the holder's `control`,
// opens the panel (closing a message on show) and closes it again.

#include "engine/Clip.h"
#include "engine/Runtime.h"

namespace screens {

class uieditbuttonnest_405 final : public engine::Clip {
public:
    explicit uieditbuttonnest_405(engine::ClipInit init);

    static constexpr int kRestFrame = 2;

    // One frame toward open or closed, by settingsShow.
    void updown();

private:
    void start();  // frame 1
};

class uitoggle_406 final : public engine::Clip {
public:
    explicit uitoggle_406(engine::ClipInit init);

    // Touch begin on buttUp. Does nothing while the player is dead or while the
    // transition or the death screen runs: a panel opened there could leave the
    // level a second time.
    void settingsButton();

private:
    void wire();  // frame 1
};

}  // namespace screens
