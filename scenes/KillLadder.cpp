#include "scenes/KillLadder.h"

namespace scenes {

KillLadder::KillLadder(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &KillLadder::rest); }

void KillLadder::rest() {
    setVisible(false);
    stop();
}

}  // namespace scenes
