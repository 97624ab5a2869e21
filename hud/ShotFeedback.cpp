/*
 * Both constructors only register frame code: one clip removes itself on its last frame, the other
 * halts on frame 1.
 */
#include "hud/ShotFeedback.h"

namespace hud {

ShotFeedback::ShotFeedback(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(totalFrames(), [this] {
        stop();
        removeFromParent();
    });
}

scorepopupamounts_326::scorepopupamounts_326(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
}

}  // namespace hud
