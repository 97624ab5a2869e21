#pragma once
// The select button's icon: frame 1 an open level, frame 2 a locked one. It
// rests where the menu sends it.

#include "engine/Clip.h"

namespace hud {

class levelicons_21 final : public engine::Clip {
public:
    explicit levelicons_21(engine::ClipInit init) : Clip(std::move(init)) {
        onFrame(1, [this] { stop(); });
    }
};

}  // namespace hud
