/*
 * Chains the head's gestures by frame steps: the last frame of a gesture either jumps to a label
 * or lets the clip run on into the frames behind it. Chance decides most jumps, while a request
 * left in `shakeme` waits for the end of the resting loop.
 */
#include "characters/SantaNEWHeadmainnorandom_298.h"

#include "engine/Runtime.h"

namespace characters {

SantaNEWHeadmainnorandom_298::SantaNEWHeadmainnorandom_298(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &SantaNEWHeadmainnorandom_298::start);
    onFrame(151, &SantaNEWHeadmainnorandom_298::endOfLooper);
    onFrame(205, &SantaNEWHeadmainnorandom_298::endOfGlare);
    onFrame(243, &SantaNEWHeadmainnorandom_298::endOfLookUp);
    onFrame("shakeno", &SantaNEWHeadmainnorandom_298::startShakeNo);
    onFrame(273, &SantaNEWHeadmainnorandom_298::endOfShakeNo);
    onFrame(303, &SantaNEWHeadmainnorandom_298::endOfShakeYes);
    onFrames({333, 363}, &SantaNEWHeadmainnorandom_298::backToLooper);
}

double SantaNEWHeadmainnorandom_298::roll() {
    dice = runtime().random().next() * 100;
    return dice;
}

void SantaNEWHeadmainnorandom_298::start() { shakeme = 0; }

void SantaNEWHeadmainnorandom_298::endOfLooper() {
    // A pending request goes before the draw, so `dice` keeps its earlier value here.
    if (shakeme == 1) return gotoAndPlay("shakeno");
    const double d = roll();
    // The tests run from the top down: 75 gives "shakeno", 60 "lookup", 20 the loop again, and 40
    // matches none.
    if (d > 80) gotoAndPlay("shakeyes");
    else if (d > 70) gotoAndPlay("shakeno");
    else if (d > 50) gotoAndPlay("lookup");
    else if (d <= 30) gotoAndPlay("looper");
    // otherwise plays on into the slow glare
}

void SantaNEWHeadmainnorandom_298::endOfGlare() {
    if (roll() > 50) gotoAndPlay("looper");
}

void SantaNEWHeadmainnorandom_298::endOfLookUp() {
    if (roll() > 50) gotoAndPlay("looper");
    // otherwise plays on into "shakeno"
}

// Clearing it here uses up the request whichever way the gesture was reached; left at 1, it would
// force "shakeno" after every loop.
void SantaNEWHeadmainnorandom_298::startShakeNo() { shakeme = 0; }

void SantaNEWHeadmainnorandom_298::endOfShakeNo() { gotoAndPlay("looper"); }

void SantaNEWHeadmainnorandom_298::endOfShakeYes() {
    const double d = roll();
    // A draw of 60 repeats the nod, so it can run several times in a row.
    if (d > 80) gotoAndPlay("shakeno");
    else if (d > 50) gotoAndPlay("shakeyes");
    else gotoAndPlay("looper");
}

void SantaNEWHeadmainnorandom_298::backToLooper() { gotoAndPlay("looper"); }

}  // namespace characters
