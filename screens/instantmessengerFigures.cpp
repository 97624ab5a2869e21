/*
 * Runs the motion of the figures and text holders in the message box. Each turns its touches off
 * on frame 1. The zombie then jumps to a random frame and falls into one of four loops, Santa
 * repeats without his first frame, Mrs Claus sets her mark and plays on, and the two still clips
 * stop.
 */
#include "screens/instantmessengerFigures.h"

#include "engine/Runtime.h"

namespace screens {

zombieforinstantmessaging_434::zombieforinstantmessaging_434(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &zombieforinstantmessaging_434::enterAnywhere);
    onFrame(100, &zombieforinstantmessaging_434::loop01);
    onFrame(154, &zombieforinstantmessaging_434::loop02);
    onFrame(206, &zombieforinstantmessaging_434::loop03);
    onFrame(250, &zombieforinstantmessaging_434::loop04);
}

void zombieforinstantmessaging_434::enterAnywhere() {
    setTouchable(false);
    setChildrenTouchable(false);
    // A draw of 1 lands on frame 2 and a draw of 240 on 241, still ahead of the last loop end at
    // 250. The start decides the loop: from frame 120 play runs to 154 and goes back to loop02.
    gotoAndPlay(runtime().random().ceilTimes(kStartSpan) + 1);
}

void zombieforinstantmessaging_434::loop01() { gotoAndPlay("loop01"); }
void zombieforinstantmessaging_434::loop02() { gotoAndPlay("loop02"); }
void zombieforinstantmessaging_434::loop03() { gotoAndPlay("loop03"); }
void zombieforinstantmessaging_434::loop04() { gotoAndPlay("loop04"); }

SantaNEWfacingdownInstantmessenger_416::SantaNEWfacingdownInstantmessenger_416(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &SantaNEWfacingdownInstantmessenger_416::start);
    onFrame(53, &SantaNEWfacingdownInstantmessenger_416::repeat);
}

void SantaNEWfacingdownInstantmessenger_416::start() {
    setTouchable(false);
    setChildrenTouchable(false);
}

// Going back to 2 leaves out frame 1, whose step is needed only once; a round is 52 frames.
void SantaNEWfacingdownInstantmessenger_416::repeat() { gotoAndPlay(kLoopStart); }

instantmessengermrsclause_460::instantmessengermrsclause_460(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &instantmessengermrsclause_460::start);
}

void instantmessengermrsclause_460::start() {
    mrsclause = 1;
    setTouchable(false);
    setChildrenTouchable(false);
}

instantmessagingelvesbox_438::instantmessagingelvesbox_438(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &instantmessagingelvesbox_438::stayStill);
}

void instantmessagingelvesbox_438::stayStill() {
    setTouchable(false);
    setChildrenTouchable(false);
    stop();
}

instantmessagingmenupraise_458::instantmessagingmenupraise_458(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &instantmessagingmenupraise_458::stayStill);
}

void instantmessagingmenupraise_458::stayStill() {
    setTouchable(false);
    setChildrenTouchable(false);
    stop();
}

}  // namespace screens
