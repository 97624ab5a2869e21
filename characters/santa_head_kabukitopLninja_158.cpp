/*
 * Chooses the face by reading `mrsclause` from the holder by name, so a holder that has no such
 * field is fine too.
 */
#include "characters/santa_head_kabukitopLninja_158.h"

namespace characters {

santa_head_kabukitopLninja_158::santa_head_kabukitopLninja_158(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(kMrsClaus, &santa_head_kabukitopLninja_158::chooseFace);
}

void santa_head_kabukitopLninja_158::chooseFace() {
    const engine::Clip* holder = parent();
    // Going to frame 1 from frame 1 enters nothing, so this step does not start itself again.
    gotoAndStop(holder && holder->get("mrsclause") == 1 ? kMrsClaus : kSanta);
}

}  // namespace characters
