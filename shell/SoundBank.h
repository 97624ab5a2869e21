#pragma once
// The sound banks under gameRoot: invisible holders of the music clips
// (`soundbank`) and of the cues and the wind (`soundbank2`). On their first frame
// they hide, take no touches, themselves or their children, and rest.

#include "engine/Clip.h"

namespace shell {

class SoundBank : public engine::Clip {
public:
    explicit SoundBank(engine::ClipInit init);

protected:
    virtual void setUp();
};

// The music bank: with music turned off in the settings its music plays silently.
class soundbankmain_27 final : public SoundBank {
public:
    using SoundBank::SoundBank;

protected:
    void setUp() override;
};

// The cue bank.
class soundbank2_30 final : public SoundBank {
public:
    using SoundBank::SoundBank;
};

}  // namespace shell
