#pragma once
// The credits roll: an overlay screen that rests on frame 1. Sent to frame 2 and
// played, it closes over the game, hides the world and the settings panel and
// fades the music out while the credit panels scroll by, unlocks Santa as a
// rescuer the first time it nears its end with the messenger free, then opens
// again, fades the music back in and wraps from its last frame to idle.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace shell {
class gameRoot;
}

namespace screens {

class creditnest_420 final : public engine::Clip {
public:
    explicit creditnest_420(engine::ClipInit init);

    static constexpr int kIdleFrame = 1;
    static constexpr int kStartFrame = 2;
    static constexpr int kCoverFrame = 25;     // world hidden, music starts to fade
    static constexpr int kUnlockFrame = 885;
    static constexpr int kUncoverFrame = 900;  // world back, music starts to return
    static constexpr int kLastFrame = 910;
    static constexpr int kMessengerIdle = 2;
    static constexpr int kUnlockMessage = 37;
    static constexpr int kSantaFrames = 900;   // the frames a panel's Santa may start on: 0 to 899

    // The frame the three panels' Santas start on, drawn at the cover.
    engine::Field<int> dice{this, "dice", 0};

private:
    void idle();
    void show();
    void cover();
    void fadeMusicOut();
    void startSecondSanta();
    void startThirdSanta();
    void unlockSanta();
    void uncover();
    void fadeMusicIn();

    void startSanta(const char* panel);
    void setWorldShown(bool shown);
    // Sets the music bank's overall volume, unless the music is switched off.
    void musicVolume(double v);
    shell::gameRoot& g() const;
};

}  // namespace screens
