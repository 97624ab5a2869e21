/*
 * Plays two takes in turn by frame steps; frame 3 returns to 1 because nextFrame() on a last frame
 * enters nothing and would leave the cue mute.
 */
#include "characters/zombiesoundbank_89.h"

namespace characters {

zombiesoundbank_89::zombiesoundbank_89(engine::ClipInit init) : SoundBank(std::move(init)) {}

TakeTurnsCue::TakeTurnsCue(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &TakeTurnsCue::rest);
    onFrame(2, &TakeTurnsCue::rest);
    onFrame(3, &TakeTurnsCue::backToStart);
}

void TakeTurnsCue::rest() { stop(); }

void TakeTurnsCue::backToStart() { gotoAndStop(1); }

}  // namespace characters
