#pragma once
// What a shot leaves where it lands: the score pop-up, the splash on a body, the
// mark or puff of snow of a miss, and the mark on wood. Code creates one at the
// hit point with addChild; it plays through once, one frame a tick, and on its
// last frame stops and removes itself.

#include "engine/Clip.h"

namespace hud {

class ShotFeedback final : public engine::Clip {
public:
    explicit ShotFeedback(engine::ClipInit init);
};

// The pop-up's amounts, one a frame (1 +5, 2 +25, 3 +50, 4 +15, 5 +75, 6 +150,
// 7 −500). It rests on the frame its creator sends it to, frame 1 unless sent.
class scorepopupamounts_326 final : public engine::Clip {
public:
    explicit scorepopupamounts_326(engine::ClipInit init);
};

}  // namespace hud
