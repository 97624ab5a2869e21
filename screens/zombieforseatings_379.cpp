/*
 * Animates the gallery's figures by random draws and by handlers at segment ends that send
 * playback back. The look figure draws once where to enter its timeline and then stays in the
 * segment whose end it reaches first. The look head draws again at the end of most motions, and
 * where no jump is made the timeline simply runs on into the next motion. The forearm draws one
 * frame and stops there, while Mrs Claus and her head run their own loops. Body and head do not
 * signal each other here, so their motions are independent.
 */
#include "screens/zombieforseatings_379.h"

#include "engine/Runtime.h"

namespace screens {

namespace {
constexpr int kHatLooks = 9;
constexpr int kSleeves = 7;
constexpr int kHeadStartSpan = 140;  // the random start lies in the base loop

// Switches off both the clip and its children, so that a touch on a body part is not caught
// either.
void untouchable(engine::Clip& c) {
    c.setTouchable(false);
    c.setChildrenTouchable(false);
}
}  // namespace

// --- the look figure -------------------------------------------------------------------

zombieforseatings_379::zombieforseatings_379(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &zombieforseatings_379::enterAnywhere);
    onFrame(100, &zombieforseatings_379::loop01);
    onFrame(154, &zombieforseatings_379::loop02);
    onFrame(206, &zombieforseatings_379::loop03);
    onFrame(250, &zombieforseatings_379::loop04);
    onFrame(300, &zombieforseatings_379::loop05);
}

// The figure takes no touches: its slot's button below it does.
void zombieforseatings_379::enterAnywhere() {
    untouchable(*this);
    // A draw of 120 starts at frame 121, plays to 154 and from then on repeats "loop02". Even a
    // draw of the full 290 starts at 291, ahead of the last loop handler at 300.
    gotoAndPlay(runtime().random().ceilTimes(kStartSpan) + 1);
}

void zombieforseatings_379::loop01() { gotoAndPlay("loop01"); }
void zombieforseatings_379::loop02() { gotoAndPlay("loop02"); }
void zombieforseatings_379::loop03() { gotoAndPlay("loop03"); }
void zombieforseatings_379::loop04() { gotoAndPlay("loop04"); }
void zombieforseatings_379::loop05() { gotoAndPlay("loop05"); }

// --- its head ------------------------------------------------------------------------

charHeadSeatings_381::charHeadSeatings_381(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &charHeadSeatings_381::start);
    onFrame(151, &charHeadSeatings_381::endOfLooper);
    onFrame(205, &charHeadSeatings_381::endOfSlowLook);
    onFrame(243, &charHeadSeatings_381::endOfSway);
    onFrame(273, &charHeadSeatings_381::endOfShakeNo);
    onFrame(303, &charHeadSeatings_381::endOfShakeYes);
    onFrames({333, 363}, &charHeadSeatings_381::backToLooper);
}

double charHeadSeatings_381::roll() {
    dice = runtime().random().next() * 100;
    return dice;
}

// One hat for both halves, then a start anywhere in the base loop.
void charHeadSeatings_381::start() {
    // Drawn once outside the loop; a draw inside it could give the two halves different hats. A
    // draw of 4 puts both on frame 5.
    const int hat = runtime().random().ceilTimes(kHatLooks) + 1;
    for (const char* half : {"zom1", "zom2"}) {
        engine::Clip* face = child(half);
        if (engine::Clip* h = face ? face->child("hat") : nullptr) h->gotoAndStop(hat);
    }
    // The full span gives frame 141, still before 151, so the first choice met is the one in
    // endOfLooper.
    gotoAndPlay(runtime().random().ceilTimes(kHeadStartSpan) + 1);
}

void charHeadSeatings_381::endOfLooper() {
    // Kept in a variable because another roll() would test a new number. The tests run downward:
    // 85 nods with "shakeyes", 75 gives "shakeno", 60 "lookup" and 20 "looper", while 40 matches
    // none and plays on.
    const double d = roll();
    if (d > 80) jumpTo("shakeyes");
    else if (d > 70) jumpTo("shakeno");
    else if (d > 50) jumpTo("lookup");
    else if (d <= 30) jumpTo("looper");
    // otherwise plays on into the slow look around at 152
}

void charHeadSeatings_381::endOfSlowLook() {
    // A draw of 50 or less makes no jump, so playback goes on to the sway, which ends at 243.
    if (roll() > 50) jumpTo("looper");
}

void charHeadSeatings_381::endOfSway() {
    if (roll() > 50) jumpTo("looper");
    // otherwise plays on into "shakeno"
}

void charHeadSeatings_381::endOfShakeNo() {
    const double d = roll();
    // A draw above 50 and up to 80 repeats the same shake, so it can run several times in a row;
    // 50 or less returns to the base loop. endOfShakeYes mirrors this with the two shakes swapped.
    if (d > 80) jumpTo("shakeyes");
    else if (d > 50) jumpTo("shakeno");
    else jumpTo("looper");
}

void charHeadSeatings_381::endOfShakeYes() {
    const double d = roll();
    if (d > 80) jumpTo("shakeno");
    else if (d > 50) jumpTo("shakeyes");
    else jumpTo("looper");
}

void charHeadSeatings_381::backToLooper() { jumpTo("looper"); }

// --- its forearm ---------------------------------------------------------------------

charForearmSeatings_380::charForearmSeatings_380(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &charForearmSeatings_380::drawSleeve);
}

// Stopping on the drawn frame keeps the sleeve: a draw of 3 rests on frame 4.
void charForearmSeatings_380::drawSleeve() { gotoAndStop(runtime().random().ceilTimes(kSleeves) + 1); }

// --- Mrs Claus -----------------------------------------------------------------------

seatingsmrsclause_376::seatingsmrsclause_376(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &seatingsmrsclause_376::start);
    onFrame(158, &seatingsmrsclause_376::idleAgain);
    onFrame(243, &seatingsmrsclause_376::backToStart);
}

void seatingsmrsclause_376::start() {
    mrsclause = 1;
    untouchable(*this);
}

void seatingsmrsclause_376::idleAgain() {
    dice = runtime().random().next() * 100;
    // Returns to frame 2, not 1, so start is not run again. A draw above 60 plays the longer idle
    // through to frame 243, which also returns to 2.
    if (dice <= 60) gotoAndPlay(2);
}

void seatingsmrsclause_376::backToStart() { gotoAndPlay(2); }

SantaNEWHeadninjaSeatings_377::SantaNEWHeadninjaSeatings_377(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &SantaNEWHeadninjaSeatings_377::start);
    onFrame(151, &SantaNEWHeadninjaSeatings_377::loop);
}

void SantaNEWHeadninjaSeatings_377::start() { mrsclause = 1; }
void SantaNEWHeadninjaSeatings_377::loop() { gotoAndPlay("looper"); }

}  // namespace screens
