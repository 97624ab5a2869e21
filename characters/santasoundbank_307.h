#pragma once
// Santa's sound bank, the walk's `soundbank`: hidden from its first frame, it
// only carries sound, heard through the body's volume and pan. Cues stepped by
// the walk: `footsteps`, `snowrise`, `attack`, `smacks`, `glass`
// (shell::SoundCue). Sound clips: `ice` (the snow shaken off, frame 2 on; the
// defeat's crack on frame 5), the pickers `bell`, `die` and `idle`
// (SoundPicker), and his theme `themesong`, silent until sent to "player" and
// silent again at "stopper".

#include "characters/SoundPicker.h"
#include "shell/MusicClip.h"
#include "shell/SoundBank.h"

namespace characters {

class santasoundbank_307 final : public shell::SoundBank {
public:
    using SoundBank::SoundBank;
};

// Rests on frame 1. Played from frame 2, the shaken-off snow rattles to frame 4
// and comes back to rest; frame 5, the ice of the defeat, rests where it is.
class santaice_308 final : public engine::Clip {
public:
    explicit santaice_308(engine::ClipInit init);

    static constexpr int kShake = 2;
    static constexpr int kShakeEnd = 4;
    static constexpr int kCrack = 5;
};

// Sleigh bells, three variants.
class santabell_309 final : public SoundPicker {
public:
    explicit santabell_309(engine::ClipInit init) : SoundPicker(std::move(init), 3) {}
};

// Pained roars, three variants.
class santadie_310 final : public SoundPicker {
public:
    explicit santadie_310(engine::ClipInit init) : SoundPicker(std::move(init), 3) {}
};

// Low chuckles, three variants.
class santaidle_311 final : public SoundPicker {
public:
    explicit santaidle_311(engine::ClipInit init) : SoundPicker(std::move(init), 3) {}
};

// Santa's theme: idle until sent to "player", silent again at "stopper".
class santaThemeSong final : public shell::MusicClip {
public:
    explicit santaThemeSong(engine::ClipInit init) : MusicClip(std::move(init), 1.0, true, "player", "stopper") {}
};

}  // namespace characters
