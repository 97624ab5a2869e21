#pragma once
// The health bar: its frame is the damage taken + 1, frame 100 is death. It
// never plays on by itself; an attacker steps it with nextFrame(), once per point
// of damage, and every frame's step runs. The first point starts the danger
// music, each further one turns it up, and the last starts the death screen
// when that screen rests.

#include "engine/Clip.h"

namespace hud {

class lifeLine_328 final : public engine::Clip {
public:
    explicit lifeLine_328(engine::ClipInit init);

    static constexpr int kDeathFrame = 100;
    // The death screen's resting frame, the only one it is started from.
    static constexpr int kDeathScreenIdle = 2;
    // How much louder the danger music gets with each point of damage.
    static constexpr double kSwellStep = 0.01;

private:
    void rest();               // frame 1
    void startDangerMusic();   // frame 2
    void swell();              // frames 3 to 99
    void die();                // frame 100
    void swellDangerMusic();
};

}  // namespace hud
