#pragma once
// A zombie's sound bank, the walk's child `soundbank`: invisible, it only
// carries sound. It holds the pickers `attack`, `die` and `idle` (SoundPicker)
// and nine cues, each played by stepping it one frame: `deathchime`,
// `fireworks`, `flesh`, `fleshdrop`, `glass`, `smacks`, `snowrise` and
// `texting` (shell::SoundCue), and `footsteps` (TakeTurnsCue: left foot, right
// foot). Its sounds take the volume and pan that the body sets on an ancestor.

#include "shell/SoundBank.h"

namespace characters {

// Hidden, untouchable and at rest from its first frame, like every sound bank.
class zombiesoundbank_89 final : public shell::SoundBank {
public:
    explicit zombiesoundbank_89(engine::ClipInit init);
};

// A cue with two takes of its sound, heard in turn: every nextFrame() plays one.
// Frame 1 is silent, frame 2 plays the first take and rests, frame 3 plays the
// second and goes straight back to frame 1, so stepping never runs out.
class TakeTurnsCue final : public engine::Clip {
public:
    explicit TakeTurnsCue(engine::ClipInit init);

private:
    void rest();         // frames 1 and 2
    void backToStart();  // frame 3
};

}  // namespace characters
