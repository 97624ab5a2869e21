#pragma once
// The death and victory screen.
// It rests on its idle frame 2; its run comes with the screens.

#include "engine/Clip.h"

namespace screens {

class deadnest_410 final : public engine::Clip {
public:
    explicit deadnest_410(engine::ClipInit init);

private:
    void idle();  // frame 2
};

}  // namespace screens
