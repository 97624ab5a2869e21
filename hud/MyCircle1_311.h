#pragma once
// The crosshair myDot: its position is the aim point. Every frame it picks the
// nearest shootable world object whose taco's drawn shape holds correctP. Its
// scope carries two overlays: the snowball warning and the cracks of a blow.

#include "engine/Clip.h"

namespace hud {

class MyCircle1_311 final : public engine::Clip {
public:
    explicit MyCircle1_311(engine::ClipInit init);
    void pick();

private:
    void start();  // frame 1
};

// The scope's snowball warning: empty and still on frame 1. Told to play, it
// blinks for a second and a half and comes back to rest at "done", where the
// ball also sends it when its flight ends.
class incomingwarning final : public engine::Clip {
public:
    explicit incomingwarning(engine::ClipInit init);
};

// Cracks in the scope's glass where a zombie's blow landed: empty on frame 1;
// from "cracked" they fade for a second and rest again.
class sightcrack final : public engine::Clip {
public:
    explicit sightcrack(engine::ClipInit init);
};

class draggo_318 final : public engine::Clip {
public:
    explicit draggo_318(engine::ClipInit init);
};

}  // namespace hud
