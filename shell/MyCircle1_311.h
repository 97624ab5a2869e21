#pragma once
// The crosshair myDot: its position is the aim point. Every frame it picks the
// nearest shootable world object whose taco's drawn shape holds correctP.

#include "engine/Clip.h"

namespace shell {

class MyCircle1_311 final : public engine::Clip {
public:
    explicit MyCircle1_311(engine::ClipInit init);
    void pick();

private:
    void start();  // frame 1
};

class draggo_318 final : public engine::Clip {
public:
    explicit draggo_318(engine::ClipInit init);
};

}  // namespace shell
