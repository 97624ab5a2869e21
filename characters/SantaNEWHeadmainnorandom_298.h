#pragma once
// Santa's head, the walk's `head`: the hit box `hitHead`, four face layers
// `zom1` (face), `zom2` (beard), `zom3` (hat) and `zom4` (brows and nose), each
// with a damage child `head`, and his gestures. "looper" (2 to 151) is the
// resting loop; at its end a draw picks "shakeyes", "shakeno", "lookup", the
// slow glare that follows the loop (152 to 205), or the loop again. The walk
// plays "headshot01", "headshot02", "shakeyes" and "shakeno" directly, and
// asks for a head shake through `shakeme`.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace characters {

class SantaNEWHeadmainnorandom_298 final : public engine::Clip {
public:
    explicit SantaNEWHeadmainnorandom_298(engine::ClipInit init);

    engine::Field<int> shakeme{this, "shakeme", 0};  // 1: "shakeno" at the next end of the loop
    engine::Field<double> dice{this, "dice", 0};     // the last draw, r x 100

private:
    void start();
    void endOfLooper();
    void endOfGlare();
    void endOfLookUp();
    void startShakeNo();
    void endOfShakeNo();
    void endOfShakeYes();
    void backToLooper();      // the ends of the two flinches

    double roll();
};

}  // namespace characters
