/*
 * Drives the counter text and the blinking of `lowammo` from frame code. The weapon's code pushes
 * a new count in through showClipsAvailable, while keepAlerting reads gameRoot's clips itself to
 * decide whether to loop.
 */
#include "hud/clipswarningnest_322.h"

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

#include <string>

namespace hud {

clipswarningnest_322::clipswarningnest_322(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &clipswarningnest_322::rest);
    onFrame("alert", &clipswarningnest_322::alert);
    // Frame 10 is the last to switch the warning on, so it stays lit until frame 1 or the next
    // hiding frame.
    onFrames({4, 6, 8, 10}, &clipswarningnest_322::showWarning);
    onFrames({3, 5, 7, 9}, &clipswarningnest_322::hideWarning);
    onFrame(30, &clipswarningnest_322::keepAlerting);
}

void clipswarningnest_322::showCount(int clips) {
    dynamic_cast<engine::TextField&>(at("clips").at("clipsAvailable")).setText(std::to_string(clips));
}

void clipswarningnest_322::rest() {
    stop();
    hideWarning();
}

void clipswarningnest_322::alert() { showWarning(); }

void clipswarningnest_322::showWarning() { at("lowammo").setVisible(true); }

void clipswarningnest_322::hideWarning() { at("lowammo").setVisible(false); }

void clipswarningnest_322::keepAlerting() {
    if (shell::game(*this).clips == 1) gotoAndPlay("alertloop");
}

void showClipsAvailable(shell::gameRoot& g) {
    dynamic_cast<clipswarningnest_322&>(g.at("shootingTime").at("clips")).showCount(g.clips);
}

}  // namespace hud
