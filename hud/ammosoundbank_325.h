#pragma once
// The weapon's invisible holder of its sound cue `ammolow`.

#include "engine/Clip.h"

namespace hud {

class ammosoundbank_325 final : public engine::Clip {
public:
    explicit ammosoundbank_325(engine::ClipInit init);

private:
    void hide();  // frame 1
};

}  // namespace hud
