/*
 * Keeps a zombie's head moving by choosing the next motion at the last frame of the current one.
 * Each deciding step makes one draw and either jumps to a label or lets the playhead run on into
 * the motion that follows on the timeline. Motions without a choice return straight to the base
 * loop.
 */
#include "characters/charHeadRANDOMIZER_78.h"

#include "engine/Runtime.h"

namespace characters {

charHeadRANDOMIZER_78::charHeadRANDOMIZER_78(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame("looper", &charHeadRANDOMIZER_78::looper);
    onFrame(151, &charHeadRANDOMIZER_78::endOfLooper);
    onFrame(205, &charHeadRANDOMIZER_78::endOfSlowLook);
    onFrame(243, &charHeadRANDOMIZER_78::endOfSway);
    onFrame(273, &charHeadRANDOMIZER_78::endOfShakeNo);
    onFrame(303, &charHeadRANDOMIZER_78::endOfShakeYes);
    onFrames({333, 363, 395}, &charHeadRANDOMIZER_78::backToLooper);
    onFrame(kBowEnd, &charHeadRANDOMIZER_78::backToLooper);
}

double charHeadRANDOMIZER_78::roll() {
    dice = runtime().random().next() * 100;
    return dice;
}

void charHeadRANDOMIZER_78::looper() {}

void charHeadRANDOMIZER_78::endOfLooper() {
    // One draw serves all the tests, so the bands are exclusive: 85 nods, 75 shakes, 60 looks up,
    // 40 falls through to the slow look and 20 repeats the loop.
    const double d = roll();
    if (d > 80) jumpTo("shakeyes");
    else if (d > 70) jumpTo("shakeno");
    else if (d > 50) jumpTo("lookup");
    else if (d <= 30) jumpTo("looper");
    // otherwise plays on into the slow look around at 152
}

void charHeadRANDOMIZER_78::endOfSlowLook() {
    // A draw of 50 or less makes no jump, and the head plays on into the next motion.
    if (roll() > 50) jumpTo("looper");
}

void charHeadRANDOMIZER_78::endOfSway() {
    if (roll() > 50) jumpTo("looper");
    // otherwise plays on into "shakeno"
}

void charHeadRANDOMIZER_78::endOfShakeNo() {
    // A shake can repeat itself: 30 in 100 draws do, 20 go to the nod and the other half return to
    // the loop.
    const double d = roll();
    if (d > 80) jumpTo("shakeyes");
    else if (d > 50) jumpTo("shakeno");
    else jumpTo("looper");
}

void charHeadRANDOMIZER_78::endOfShakeYes() {
    const double d = roll();
    if (d > 80) jumpTo("shakeno");
    else if (d > 50) jumpTo("shakeyes");
    else jumpTo("looper");
}

void charHeadRANDOMIZER_78::backToLooper() { jumpTo("looper"); }

}  // namespace characters
