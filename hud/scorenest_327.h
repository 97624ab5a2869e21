#pragma once
// The score display of a level: writes gameRoot's levelScore into its text
// field score01 (and the outline copies under it) every display frame.

#include "engine/Clip.h"

#include <string>

namespace hud {

class scorenest_327 final : public engine::Clip {
public:
    explicit scorenest_327(engine::ClipInit init);

    // A score as shown: plain decimal, a hyphen-minus for negative scores, no grouping.
    static std::string format(int score) { return std::to_string(score); }

private:
    void start();  // frame 1
    void showScore();
};

}  // namespace hud
