/*
 * Plays one of several sounds by sending a clip to the frame that holds it. A draw becomes a
 * variant frame, and every request ends in the same two-step jump through the silent frame; the
 * rest steps registered at construction keep the playhead there.
 */
#include "characters/SoundPicker.h"

#include "engine/Runtime.h"

namespace characters {

SoundPicker::SoundPicker(engine::ClipInit init, int variants, std::initializer_list<int> extraFrames)
    : Clip(std::move(init)), m_variants(variants) {
    onFrame(1, &SoundPicker::rest);
    for (int frame = 2; frame <= variants + 1; ++frame) onFrame(frame, &SoundPicker::rest);
    for (int frame : extraFrames) onFrame(frame, &SoundPicker::rest);
}

void SoundPicker::rest() { stop(); }

void SoundPicker::randomSound() { soundFor(runtime().random().next()); }

// The added 1 skips the silent frame: with 6 variants a draw of 0.5 gives 3 and lands on frame 4.
void SoundPicker::soundFor(double r) { sound(engine::Random::ceilOf(r, m_variants) + 1); }

void SoundPicker::sound(int frame) {
    gotoAndStop(1);
    gotoAndStop(frame);
}

SoundPicker& SoundPicker::in(const engine::Clip& bank, std::string_view name) {
    auto* picker = bank.child<SoundPicker>(name);
    // The typed lookup also yields null for a child of another class, so a wrongly registered
    // picker ends here too.
    if (!picker)
        throw engine::RuntimeError(bank.path() + " (" + bank.className() + ") has no sound picker " + std::string(name));
    return *picker;
}

zombieattack_95::zombieattack_95(engine::ClipInit init) : SoundPicker(std::move(init), 6, {kNinjaShout}) {}

}  // namespace characters
