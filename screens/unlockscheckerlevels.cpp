/*
 * Walks a level's three medals in rising order, using the timeline position as the only record of
 * which medal is next. Frame 1 picks the starting stretch from the stored best score; each
 * stretch's last frame then either announces its medal and moves on or repeats the stretch.
 */
#include "screens/unlockscheckerlevels.h"

#include "shell/gameRoot.h"

namespace screens {

LevelMedalChecker::LevelMedalChecker(engine::ClipInit init, const char* best, std::array<int, 3> messages)
    : UnlocksChecker(std::move(init)), m_best(best), m_messages(messages) {
    for (int k = 1; k <= int(kThresholds.size()); ++k) onFrame(kStretch * k, &LevelMedalChecker::testMedal);
    onFrame(1, &LevelMedalChecker::startAboveBest);
}

// Medals at or below the level's best were won on an earlier run.
void LevelMedalChecker::startAboveBest() {
    const shell::gameRoot& game = g();
    const double best = game.number(m_best);
    // Tested from the highest threshold down, so the first match is the best medal already won: a
    // best of 12000 skips two medals and starts at "loop03".
    if (best >= kThresholds[2]) {
        stop();
    } else if (best >= kThresholds[1]) {
        gotoAndPlay(loopLabel(3));
    } else if (best >= kThresholds[0]) {
        gotoAndPlay(loopLabel(2));
    } else {
        play();
    }
}

// After the last medal the checker rests for the rest of the run.
void LevelMedalChecker::testMedal() {
    shell::gameRoot& game = g();
    // Frame 60 gives k = 2, which tests index 1, the 10000 threshold.
    const int k = currentFrame() / kStretch;
    if (game.levelScore >= kThresholds[std::size_t(k - 1)] && messengerIdle()) {
        announce(m_messages[std::size_t(k - 1)]);
        if (k == int(kThresholds.size())) {
            stop();
        } else {
            play();
        }
        return;
    }
    gotoAndPlay(loopLabel(k));
}

// Messages go by threshold, not by number: 7500 posts 25, 10000 posts 27 and 15000 posts 26.
unlockscheckerfeetwet_107::unlockscheckerfeetwet_107(engine::ClipInit init)
    : LevelMedalChecker(std::move(init), "level02Score", {25, 27, 26}) {}

unlockscheckerwhenelvesattack_233::unlockscheckerwhenelvesattack_233(engine::ClipInit init)
    : LevelMedalChecker(std::move(init), "level04Score", {28, 30, 29}) {}

unlockscheckerzombiealingrad_200::unlockscheckerzombiealingrad_200(engine::ClipInit init)
    : LevelMedalChecker(std::move(init), "level03Score", {31, 33, 32}) {}

unlockscheckernoend_260::unlockscheckernoend_260(engine::ClipInit init)
    : LevelMedalChecker(std::move(init), "level05Score", {34, 36, 35}) {}

}  // namespace screens
