/*
 * Ties each frame to its step of the restore, and whatscorenow on the root records the step last
 * asked for, or 8 once done() runs.
 */
#include "shell/leaderboardloader_6.h"

#include "shell/Leaderboards.h"
#include "shell/gameRoot.h"

namespace shell {

leaderboardloader_6::leaderboardloader_6(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &leaderboardloader_6::idle);
    for (const leaderboards::Board& b : leaderboards::all()) {
        const int step = b.step;
        // step is captured by value because the handler runs after the loop; step 1 sits on frame
        // 2 and reads index 0.
        onFrame(step + 1, [this, step] { ask(step); });
    }
    onFrame(9, &leaderboardloader_6::done);
}

void leaderboardloader_6::idle() { stop(); }

void leaderboardloader_6::ask(int step) {
    gameRoot& g = game(*this);
    g.getCurrentPlayerLeaderboardScore(leaderboards::all()[static_cast<std::size_t>(step - 1)].id);
    g.whatscorenow = step;
}

void leaderboardloader_6::done() {
    gameRoot& g = game(*this);
    g.whatscorenow = 8;
    g.startSplashExit();
    if (g.currentFrame() == 15) g.play();
}

}  // namespace shell
