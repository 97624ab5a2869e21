#pragma once
// The rifle: the weapon's timeline is its state, one magazine of 15 shots.
// Ready on frame 1; a shot every 4 frames from frame 2 while fire is held, with
// a trigger check between shots; frame 61 spends the magazine, 62 to 82 reload,
// 83 goes back to ready or straight into the next magazine's first shot. With
// no magazines left the weapon idles in the empty loop from "out" to 111 until
// a screen sends it back to frame 1.

#include "engine/Clip.h"

namespace hud {

class shootingtimeline_320 final : public engine::Clip {
public:
    explicit shootingtimeline_320(engine::ClipInit init);

    static constexpr int kShotsPerMagazine = 15;
    static constexpr int kFirstShotFrame = 2;
    static constexpr int kFramesPerShot = 4;
    static constexpr int kSpentFrame = 61;
    static constexpr int kReloadedFrame = 83;
    static constexpr int kEmptyLoopEnd = 111;

private:
    void ready();           // frame 1
    void shot();            // frames 2, 6, ..., 58
    void shotEnd();         // frames 3, 7, ..., 59
    void checkTrigger();    // frames 5, 9, ..., 57
    void magazineSpent();   // frame 61
    void reloaded();        // frame 83
    void emptyLoopCheck();  // frames 90, 97, 104
    void emptyLoopEnd();    // frame 111
};

}  // namespace hud
