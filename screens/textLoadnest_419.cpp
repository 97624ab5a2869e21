/*
 * Jumps from the draw frame to a random tip frame; a draw of 0.5 gives ceil(6) + 1 = 7.
 */
#include "screens/textLoadnest_419.h"

#include "engine/Runtime.h"

namespace screens {

textLoadnest_419::textLoadnest_419(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &textLoadnest_419::drawTip);
}

int textLoadnest_419::tipFrame(double r) { return engine::Random::ceilOf(r, kTips) + 1; }

void textLoadnest_419::drawTip() { gotoAndStop(tipFrame(runtime().random().next())); }

}  // namespace screens
