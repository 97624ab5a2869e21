#include "screens/unlockscheckerelves_197.h"

#include "shell/gameRoot.h"

namespace screens {

unlockscheckerelves_197::unlockscheckerelves_197(engine::ClipInit init) : UnlocksChecker(std::move(init)) {
    onFrame(1, &unlockscheckerelves_197::startAtNextMilestone);
    for (int k = 1; k <= int(kMilestones.size()); ++k) {
        onFrame(loopLabel(k), &unlockscheckerelves_197::haltOffLevel);
        onFrame(kStretch * k, &unlockscheckerelves_197::testMilestone);
    }
}

// Milestones already unlocked are skipped; with all nine the checker rests.
void unlockscheckerelves_197::startAtNextMilestone() {
    shell::gameRoot& game = g();
    bankedTotal = game.totalScore;
    const int unlocked = game.unlockedElves;
    if (unlocked >= int(kMilestones.size())) {
        stop();
    } else if (unlocked >= 1) {
        gotoAndPlay(loopLabel(unlocked + 1));
    } else {
        play();
    }
}

// A checker whose holder rests on its first frame is not in a running level.
void unlockscheckerelves_197::haltOffLevel() {
    if (parent() && parent()->currentFrame() == 1) stop();
}

// The unlocks are written as soon as the total is reached; the checker moves on
// to the next milestone only once the message has gone out.
void unlockscheckerelves_197::testMilestone() {
    shell::gameRoot& game = g();
    const int k = currentFrame() / kStretch;
    const Milestone& m = kMilestones[std::size_t(k - 1)];
    if (double(game.levelScore) + double(bankedTotal) >= m.total) {
        game.unlockedElves = m.elves;
        game.unlockedClips = m.clips;
        if (m.explode) game.explodeMode = 1;
        if (m.sms) game.smsMode = 1;
        if (messengerIdle()) {
            announce(m.message);
            play();
            return;
        }
    }
    gotoAndPlay(loopLabel(k));
}

}  // namespace screens
