#pragma once
// A level's kill ladder `danger`: hidden, resting on frame 1 until the deaths
// of zombies step it on.

#include "engine/Clip.h"

namespace scenes {

class KillLadder final : public engine::Clip {
public:
    explicit KillLadder(engine::ClipInit init);

private:
    void rest();  // frame 1
};

}  // namespace scenes
