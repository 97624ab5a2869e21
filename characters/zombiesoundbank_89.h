#pragma once
// A zombie's sound bank, the walk's child `soundbank`: invisible, it only
// carries sound. It holds the pickers `attack`, `die` and `idle` (SoundPicker)
// and nine cues (shell::SoundCue), each played by stepping it one frame:
// `deathchime`, `fireworks`, `flesh`, `fleshdrop`, `footsteps`, `glass`,
// `smacks`, `snowrise` and `texting`. Its sounds take the volume and pan that
// the body sets on an ancestor.

#include "shell/SoundBank.h"

namespace characters {

// Hidden, untouchable and at rest from its first frame, like every sound bank.
class zombiesoundbank_89 final : public shell::SoundBank {
public:
    explicit zombiesoundbank_89(engine::ClipInit init);
};

}  // namespace characters
