#pragma once
// The magazine counter: the number of magazines left (clips.clipsAvailable) and
// the low-ammunition warning. From "alert" the warning blinks five times; at
// frame 30 it goes round again from "alertloop" while one magazine is left, and
// otherwise runs out to frame 1, where it rests hidden.

#include "engine/Clip.h"

namespace shell {
class gameRoot;
}

namespace hud {

class clipswarningnest_322 final : public engine::Clip {
public:
    explicit clipswarningnest_322(engine::ClipInit init);

    // Writes the number of magazines into the counter text, in plain decimal.
    void showCount(int clips);

private:
    void rest();          // frame 1
    void alert();         // the first blink
    void showWarning();   // frames 4, 6, 8, 10
    void hideWarning();   // frames 3, 5, 7, 9
    void keepAlerting();  // frame 30
};

// Shows gameRoot's `clips` in the weapon's counter (shootingTime.clips).
void showClipsAvailable(shell::gameRoot& g);

}  // namespace hud
