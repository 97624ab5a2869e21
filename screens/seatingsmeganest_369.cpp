/*
 * Frame handlers give the gallery's clips their touch settings and keep two of them running. The
 * thumb and the screen contents share one loop range, jumping from frame 255 back to 2, so what
 * their frame 1 sets up is not repeated on each pass.
 */
#include "screens/seatingsmeganest_369.h"

#include "engine/Runtime.h"

namespace screens {

namespace {
constexpr int kHatLooks = 9;
constexpr int kSleeves = 7;
}  // namespace

seatingsmeganest_369::seatingsmeganest_369(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &seatingsmeganest_369::rest);
}

void seatingsmeganest_369::rest() {
    setTouchable(false);
    setChildrenTouchable(true);
    stop();
}

genericDeviceSeatings_400::genericDeviceSeatings_400(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &genericDeviceSeatings_400::rest);
}

void genericDeviceSeatings_400::rest() {
    setTouchable(false);
    setChildrenTouchable(false);
    stop();
}

uileftthumbSeatings_402::uileftthumbSeatings_402(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &uileftthumbSeatings_402::start);
    onFrame(kLoopEnd, &uileftthumbSeatings_402::loop);
}

void uileftthumbSeatings_402::start() {
    setTouchable(false);
    setChildrenTouchable(false);
}

void uileftthumbSeatings_402::loop() { gotoAndPlay(kLoopStart); }

genericDeviceinnardsSeatings_370::genericDeviceinnardsSeatings_370(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &genericDeviceinnardsSeatings_370::plainLook);
    onFrame(uileftthumbSeatings_402::kLoopEnd, &genericDeviceinnardsSeatings_370::loop);
}

void genericDeviceinnardsSeatings_370::plainLook() {
    randomHead = 2;
    randomChest = 2;
    randomLegs = 2;
    bloodHead = 2;
    // Hat and sleeve are drawn at random while the other look fields get the fixed value 2, so
    // figures reading these fields differ only in those two.
    engine::Random& r = runtime().random();
    randomHat = r.ceilTimes(kHatLooks);
    randomArm = r.ceilTimes(kSleeves);
}

// Going back to frame 1 instead would run plainLook again and draw a new hat and sleeve on every
// pass.
void genericDeviceinnardsSeatings_370::loop() { gotoAndPlay(uileftthumbSeatings_402::kLoopStart); }

}  // namespace screens
