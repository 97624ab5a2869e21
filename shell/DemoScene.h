#pragma once
// The demonstration scene's behaviour: a lantern that rings a sound cue when
// tapped, and a sight that follows the finger that grabs it.

#include "engine/Clip.h"
#include "engine/Runtime.h"

namespace shell {

// Rests on frame 1; fired, it plays from frame 2 to its last frame and comes back
// to frame 1 stopped. A two-frame cue with a sound on frame 2 plays it once per firing.
class OneShot : public engine::Clip {
public:
    explicit OneShot(engine::ClipInit init);
    // Plays the clip once from frame 2.
    void fire();
};

// Tapping any part of the lantern fires its children "cue" (the sound) and
// "swing" (the lantern swaying on its hook).
class Lantern : public engine::Clip {
public:
    explicit Lantern(engine::ClipInit init);
    void ring();
};

// A touch that begins on the sight drags it; the drag ends with that touch.
class Sight : public engine::Clip {
public:
    explicit Sight(engine::ClipInit init);

private:
    int m_touch = -1;  // the finger dragging it, or -1
};

}  // namespace shell
