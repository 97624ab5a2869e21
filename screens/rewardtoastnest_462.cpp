/*
 * Shows the clip from frame 2 and sends it back at frame 100 to frame 1, whose handler rests it
 * through restIdle.
 */
#include "screens/rewardtoastnest_462.h"

#include "screens/OverlayScreen.h"

namespace screens {

rewardtoastnest_462::rewardtoastnest_462(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &rewardtoastnest_462::idle);
    onFrame(2, &rewardtoastnest_462::show);
    onFrame(100, [this] { gotoAndStop(1); });
}

void rewardtoastnest_462::idle() { restIdle(*this); }

void rewardtoastnest_462::show() { setVisible(true); }

}  // namespace screens
