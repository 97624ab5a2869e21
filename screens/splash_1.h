#pragma once
// The title splash intro: covers the game during start-up; once started it eases
// the camera to the zoomed-out menu view and hides itself for good.

#include "engine/Clip.h"

namespace screens {

class splash_1 final : public engine::Clip {
public:
    explicit splash_1(engine::ClipInit init);

private:
    void showTitle();     // frame 1
    void releaseCamera(); // frame 60
    void hide();          // frame 82
};

}  // namespace screens
