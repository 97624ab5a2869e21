#pragma once
// The zombie's body `taco`: scaled and moved as the zombie walks, shaded by
// depth, and the sound transform of every sound of the figure.

#include "characters/MoverBody.h"

namespace characters {

class hipstermainnest_145 final : public MoverBody {
public:
    using MoverBody::MoverBody;

    // Shade frames: the body's frame is its scale / 3 x 100, so frame 100 and
    // up is a zombie at full colour and lower frames fade it into the haze.
    static constexpr int kShadeFrames = 100;

    engine::Field<int> fullframe{this, "fullframe", 0};
    engine::Field<double> loudness{this, "loudness", 0};
    engine::Field<double> pan{this, "pan", 0};

    // A kill by the zombies' own doings: +150 with its pop-up, only while points
    // are shown and the player lives.
    void scoreShotFriendlyFire();

protected:
    void shader() override;
};

}  // namespace characters
