#pragma once
// The instant messenger: one short message at a time.
// It rests on its idle frame 2; its run comes with the screens.

#include "engine/Clip.h"

namespace screens {

class instantmessengerMegaNest_430 final : public engine::Clip {
public:
    explicit instantmessengerMegaNest_430(engine::ClipInit init);

private:
    void idle();           // frame 2
    void nothingToShow();  // frame 3, while there are no messages
};

}  // namespace screens
