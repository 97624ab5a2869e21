#pragma once
// A sound cue: each nextFrame() plays its sound once, as often as it is stepped,
// also several times in one tick. Frame 1 is silent and rests; frame 2 plays the
// sound (the scene binds it) and its step goes straight back to frame 1, so the
// cue is never left on a last frame where stepping would do nothing.

#include "engine/Clip.h"

namespace shell {

class SoundCue final : public engine::Clip {
public:
    explicit SoundCue(engine::ClipInit init);
};

}  // namespace shell
