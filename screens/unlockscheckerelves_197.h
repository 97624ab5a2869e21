#pragma once
// The running-total checker: adds the run's score to the total banked at the
// start of the level and, at nine milestones from 5000 to 200000, unlocks the
// next extra zombie look, extra magazines for every level and, at two of them,
// a play mode, announcing each unlock with its message. Its timeline is nine
// stretches of 25 frames, one per milestone: the test frame ends the stretch,
// and a milestone not reached, or reached while the messenger is busy, sends
// the checker back to the head of its stretch ("loop01" .. "loop09").

#include "engine/Field.h"
#include "screens/unlockschecker.h"

#include <array>

namespace screens {

class unlockscheckerelves_197 final : public UnlocksChecker {
public:
    explicit unlockscheckerelves_197(engine::ClipInit init);

    struct Milestone {
        double total;    // running total at least
        int elves;       // unlockedElves
        int clips;       // unlockedClips
        bool explode;    // switches the exploding deaths on
        bool sms;        // switches the texting zombies on
        int message;
    };
    static constexpr int kStretch = 25;  // milestone k is tested on frame 25 k
    static constexpr std::array<Milestone, 9> kMilestones{{
        {5000, 1, 1, false, false, 2},
        {10000, 2, 2, false, false, 3},
        {25000, 3, 3, false, false, 4},
        {50000, 4, 4, true, false, 5},
        {100000, 5, 6, false, false, 6},
        {125000, 6, 8, false, false, 7},
        {150000, 7, 10, false, false, 8},
        {175000, 8, 12, false, false, 9},
        {200000, 9, 14, false, true, 10},
    }};

    // The whole-number total banked before this level started.
    engine::Field<int> bankedTotal{this, "bankedTotal", 0};

private:
    void startAtNextMilestone();  // frame 1
    void haltOffLevel();          // "loop01" .. "loop09", the head of every stretch
    void testMilestone();         // the last frame of every stretch
};

}  // namespace screens
