#pragma once
// Random sound pickers: a clip whose frame 1 is silent and whose variant frames
// each hold one sound. Every named frame stops the picker, so it never plays on
// by itself; arriving on a variant frame plays that variant's sound once.
// Any bank may hold them: callers reach one by its instance name through
// SoundPicker::in and ask it for randomSound().

#include "engine/Clip.h"

#include <string_view>

namespace characters {

class SoundPicker : public engine::Clip {
public:
    // Moves to a random variant frame, ceil(r × variants) + 1 for a uniform draw
    // r, and stops there, playing that variant.
    void randomSound();
    // The same for a given draw r in [0, 1), for code that keeps its draw.
    void soundFor(double r);

    int variants() const { return m_variants; }

    // The picker child `name` of `bank`; throws engine::RuntimeError, naming the
    // bank, when there is no such child or it is no picker.
    static SoundPicker& in(const engine::Clip& bank, std::string_view name);

protected:
    // Variants are frames 2 .. variants + 1; `extraFrames` are further sound frames
    // sent to directly (they rest like the variants).
    SoundPicker(engine::ClipInit init, int variants, std::initializer_list<int> extraFrames = {});

    // Plays the sound of `frame` and rests there. The picker passes its silent
    // frame 1 on the way, so a frame it already stands on sounds again.
    void sound(int frame);

private:
    void rest();  // frame 1, every variant and every extra frame

    int m_variants;
};

// The six attack cries, and on frame 10 the shout of a ninja rescue.
class zombieattack_95 final : public SoundPicker {
public:
    explicit zombieattack_95(engine::ClipInit init);

    static constexpr int kNinjaShout = 10;
    // The ninja rescue's shout (frame 10), heard also when sent twice in a row.
    void ninjaShout() { sound(kNinjaShout); }
};

// The six hurt cries.
class zombiedie_94 final : public SoundPicker {
public:
    explicit zombiedie_94(engine::ClipInit init) : SoundPicker(std::move(init), 6) {}
};

// The four idle groans.
class zombieidle_96 final : public SoundPicker {
public:
    explicit zombieidle_96(engine::ClipInit init) : SoundPicker(std::move(init), 4) {}
};

}  // namespace characters
