#pragma once
// The loading tip on the transition screen: frame 1 draws one of the twelve tips
// on frames 2 to 13, each as likely, and stops there.

#include "engine/Clip.h"

namespace screens {

class textLoadnest_419 final : public engine::Clip {
public:
    explicit textLoadnest_419(engine::ClipInit init);

    static constexpr int kTips = 12;
    // The frame shown for a draw r in [0, 1): ceil(12r) + 1, where a draw of
    // exactly 0 counts as the first tip rather than the draw frame.
    static int tipFrame(double r);

private:
    void drawTip();  // frame 1
};

}  // namespace screens
