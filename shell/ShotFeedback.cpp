/*
 * Lets a shot-feedback clip play through once and then remove itself from its parent on its last
 * frame, so whoever attaches one need not clean it up. The score popup's amounts instead rest on
 * frame 1.
 */
#include "shell/ShotFeedback.h"

#include "shell/Registration.h"

namespace shell {

ShotFeedback::ShotFeedback(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(totalFrames(), [this] {
        stop();
        removeFromParent();
    });
}

scorepopupamounts_326::scorepopupamounts_326(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
}

void addFeedbackClasses(engine::ClassRegistry& classes) {
    for (const char* name : {"hitScore01", "hitShot01", "missedShot01", "missedShot01tree01"}) classes.add<ShotFeedback>(name);
    classes.add<scorepopupamounts_326>("scorepopupamounts_326");
}

}  // namespace shell
