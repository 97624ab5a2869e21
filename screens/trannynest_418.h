#pragma once
// The transition screen: carries the game between places under its cover.
// It rests on its idle frame 2; its run comes with the screens.

#include "engine/Clip.h"

namespace screens {

class trannynest_418 final : public engine::Clip {
public:
    explicit trannynest_418(engine::ClipInit init);

private:
    void idle();  // frame 2
};

}  // namespace screens
