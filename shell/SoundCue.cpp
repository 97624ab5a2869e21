/*
 * Sends a cue back to its silent resting frame after each sounding.
 */
#include "shell/SoundCue.h"

namespace shell {

SoundCue::SoundCue(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
    onFrame(2, [this] { gotoAndStop(1); });
}

}  // namespace shell
