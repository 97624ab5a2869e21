#pragma once
// The credits roll.
// It rests on its idle frame 1; its run comes with the screens.

#include "engine/Clip.h"

namespace screens {

class creditnest_420 final : public engine::Clip {
public:
    explicit creditnest_420(engine::ClipInit init);

private:
    void idle();  // frame 1
};

}  // namespace screens
