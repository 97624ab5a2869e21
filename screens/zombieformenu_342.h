#pragma once
// The practice zombie on the control demonstration's screen. It idles, and
// flinches into a snow-hit segment when a demonstration shot hits it
// ("snowhit02"); each segment leads back to "idlewait".

#include "engine/Clip.h"
#include "engine/Field.h"

namespace screens {

class zombieformenu_342 final : public engine::Clip {
public:
    explicit zombieformenu_342(engine::ClipInit init);

    // A hit restarts the flinch only before this frame.
    static constexpr int kFlinchFrom = 115;

    engine::Field<double> dice{this, "dice", 0};  // the last draw, 0..100

private:
    void decide();      // idle again, or on into the longer idle
    void snowHit();
    void backToIdle();

    double roll();
};

}  // namespace screens
