/*
 * Hides and silences the touch side of a sound bank on its first frame, with extra muting for
 * music.
 */
#include "shell/SoundBank.h"

#include "shell/gameRoot.h"

namespace shell {

SoundBank::SoundBank(engine::ClipInit init) : Clip(std::move(init)) {
    // Left to the frame step because a virtual call made directly in this constructor would not
    // reach soundbankmain_27's override.
    onFrame(1, [this] { setUp(); });
}

void SoundBank::setUp() {
    setTouchable(false);
    setChildrenTouchable(false);
    setVisible(false);
    stop();
}

void soundbankmain_27::setUp() {
    SoundBank::setUp();
    if (game(*this).playMusic == 0) setSoundVolume(0);
}

}  // namespace shell
