#pragma once
// The character gallery on the seating page: a drawn device held by two thumbs,
// whose screen `innards` shows the floor of the nine extra looks (`elves`), the
// row of Santa and Mrs Claus (`santa`), the info box and a pointing finger. The
// device and its pictures take no touches; the slots on its screen do.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace screens {

class seatingsmeganest_369 final : public engine::Clip {
public:
    explicit seatingsmeganest_369(engine::ClipInit init);

private:
    void rest();  // frame 1
};

// The device picture: still.
class genericDeviceSeatings_400 final : public engine::Clip {
public:
    explicit genericDeviceSeatings_400(engine::ClipInit init);

private:
    void rest();  // frame 1
};

// The left thumb: loops its frames 2 to 255.
class uileftthumbSeatings_402 final : public engine::Clip {
public:
    explicit uileftthumbSeatings_402(engine::ClipInit init);

    static constexpr int kLoopStart = 2;
    static constexpr int kLoopEnd = 255;

private:
    void start();  // frame 1
    void loop();   // frame 255
};

// The screen contents; their look fields are the plain start the body parts of
// the figures below read, before the floor and the box give each its look.
class genericDeviceinnardsSeatings_370 final : public engine::Clip {
public:
    explicit genericDeviceinnardsSeatings_370(engine::ClipInit init);

    engine::Field<int> randomHead{this, "randomHead", 2};
    engine::Field<int> randomChest{this, "randomChest", 2};
    engine::Field<int> randomLegs{this, "randomLegs", 2};
    engine::Field<int> bloodHead{this, "bloodHead", 2};
    engine::Field<int> randomHat{this, "randomHat", 2};
    engine::Field<int> randomArm{this, "randomArm", 2};

private:
    void plainLook();  // frame 1
    void loop();       // frame 255
};

}  // namespace screens
