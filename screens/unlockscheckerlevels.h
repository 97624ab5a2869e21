#pragma once
// The run-score checkers, one per level: they announce the medals when the
// run's score passes 7500, 10000 and 15000, each at most once per run and only
// above the level's best at the start of the run. The timeline is three
// stretches of 30 frames, one per medal, with heads "loop01" .. "loop03"; a
// medal not reached, or reached while the messenger is busy, sends the checker
// back to the head of its stretch.

#include "screens/unlockschecker.h"

#include <array>

namespace screens {

class LevelMedalChecker : public UnlocksChecker {
public:
    static constexpr int kStretch = 30;  // medal k is tested on frame 30 k
    static constexpr std::array<double, 3> kThresholds{7500, 10000, 15000};

protected:
    // best: the level's best-score key; messages: the medals of the three
    // thresholds in rising order.
    LevelMedalChecker(engine::ClipInit init, const char* best, std::array<int, 3> messages);

private:
    void startAboveBest();  // frame 1
    void testMedal();       // the last frame of every stretch

    const char* m_best;
    std::array<int, 3> m_messages;
};

// The first level (place 2).
class unlockscheckerfeetwet_107 final : public LevelMedalChecker {
public:
    explicit unlockscheckerfeetwet_107(engine::ClipInit init);
};

// The second level (place 5).
class unlockscheckerwhenelvesattack_233 final : public LevelMedalChecker {
public:
    explicit unlockscheckerwhenelvesattack_233(engine::ClipInit init);
};

// The third level (place 4).
class unlockscheckerzombiealingrad_200 final : public LevelMedalChecker {
public:
    explicit unlockscheckerzombiealingrad_200(engine::ClipInit init);
};

// The fourth level, Santa's (place 6).
class unlockscheckernoend_260 final : public LevelMedalChecker {
public:
    explicit unlockscheckernoend_260(engine::ClipInit init);
};

}  // namespace screens
