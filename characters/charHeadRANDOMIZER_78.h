#pragma once
// The head of every zombie figure: the hit box hitHead, the two face layers zom1
// and zom2 (mirrored halves showing the same face), and the idle motions. At
// the end of the base loop "looper" a draw picks the next motion; the other
// motions ("shakeno", "shakeyes", "lookup", "headshot01", "headshot02", "bow")
// lead back to "looper" or to one another the same way. Reactions and deaths
// play the motions' labels directly.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace characters {

class charHeadRANDOMIZER_78 final : public engine::Clip {
public:
    explicit charHeadRANDOMIZER_78(engine::ClipInit init);

    // The short bow after the motions ("bow" marks its first frame) ends here.
    static constexpr int kBowEnd = 425;

    // The last draw, r x 100.
    engine::Field<double> dice{this, "dice", 0};

private:
    void looper();  // nothing to do
    void endOfLooper();
    void endOfSlowLook();
    void endOfSway();
    void endOfShakeNo();
    void endOfShakeYes();
    void backToLooper();

    double roll();
    void jumpTo(const char* label) { gotoAndPlay(label); }
};

}  // namespace characters
