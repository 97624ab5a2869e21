#pragma once
// The level's one snowball, for now resting parked: the nest `snowball01_172`
// (a world object the crosshair skips while it does not fly), its hidden body
// `taco` and the flight clip `walk`.

#include "characters/MoverBody.h"
#include "shell/WorldObject.h"

namespace characters {

class snowball01_172 final : public shell::WorldObject {
public:
    explicit snowball01_172(engine::ClipInit init);
    void whatHit() override {}

private:
    void start();  // frame 1
};

class snowball01_173 final : public MoverBody {
public:
    using MoverBody::MoverBody;

protected:
    void setUp() override { setVisible(false); }
};

class Tween2_174 final : public engine::Clip {
public:
    explicit Tween2_174(engine::ClipInit init);
};

}  // namespace characters
