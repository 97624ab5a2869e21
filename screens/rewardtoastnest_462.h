#pragma once
// The reward toast: a short notice after a rewarded video granted its reward.

#include "engine/Clip.h"

namespace screens {

class rewardtoastnest_462 final : public engine::Clip {
public:
    explicit rewardtoastnest_462(engine::ClipInit init);

private:
    void idle();   // frame 1
    void show();   // frame 2
};

}  // namespace screens
