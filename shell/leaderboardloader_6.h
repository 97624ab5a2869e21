#pragma once
// The leaderboard restore: moved one frame at a time by the answers, it asks for
// the player's score on each of the seven boards in turn (frames 2 to 8) and
// finishes on frame 9.

#include "engine/Clip.h"

namespace shell {

class leaderboardloader_6 final : public engine::Clip {
public:
    explicit leaderboardloader_6(engine::ClipInit init);

private:
    void idle();      // frame 1
    void ask(int step);  // frames 2 to 8
    void done();      // frame 9
};

}  // namespace shell
