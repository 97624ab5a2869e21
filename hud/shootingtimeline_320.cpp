#include "hud/shootingtimeline_320.h"

#include "engine/Runtime.h"
#include "hud/clipswarningnest_322.h"
#include "shell/gameRoot.h"

namespace hud {

namespace {
bool fireHeld(const shell::gameRoot& g) { return g.triggerDown != 0; }
}  // namespace

shootingtimeline_320::shootingtimeline_320(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &shootingtimeline_320::ready);
    for (int k = 0; k < kShotsPerMagazine; ++k) {
        const int shotFrame = kFirstShotFrame + kFramesPerShot * k;
        onFrame(shotFrame, &shootingtimeline_320::shot);
        onFrame(shotFrame + 1, &shootingtimeline_320::shotEnd);
        // No check after the last shot: the magazine is spent on frame 61 regardless.
        if (k + 1 < kShotsPerMagazine) onFrame(shotFrame + 3, &shootingtimeline_320::checkTrigger);
    }
    onFrame(kSpentFrame, &shootingtimeline_320::magazineSpent);
    onFrame(kReloadedFrame, &shootingtimeline_320::reloaded);
    onFrames({90, 97, 104}, &shootingtimeline_320::emptyLoopCheck);
    onFrame(kEmptyLoopEnd, &shootingtimeline_320::emptyLoopEnd);
}

void shootingtimeline_320::ready() {
    shell::gameRoot& g = shell::game(*this);
    showClipsAvailable(g);
    g.shooting = 0;
    stop();
}

void shootingtimeline_320::shot() {
    shell::gameRoot& g = shell::game(*this);
    ++g.bulletsShot;
    g.shooting = 1;
}

void shootingtimeline_320::shotEnd() {
    shell::game(*this).shooting = 0;
}

void shootingtimeline_320::checkTrigger() {
    if (!fireHeld(shell::game(*this))) stop();
}

void shootingtimeline_320::magazineSpent() {
    shell::gameRoot& g = shell::game(*this);
    g.clips -= 1;
    showClipsAvailable(g);
    if (g.clips == 1) {
        // The last magazine goes in: one warning cue and the counter's blink.
        at("soundbank").at("ammolow").nextFrame();
        at("clips").gotoAndPlay("alert");
    } else if (g.clips <= 0) {
        // Nothing left to load: idle in the empty loop, which never fires.
        gotoAndPlay("out");
    }
    // Otherwise the reload runs on to frame 83.
}

void shootingtimeline_320::reloaded() {
    // Held fire goes straight into the next magazine: frame 2's shot runs now.
    if (fireHeld(shell::game(*this))) {
        gotoAndPlay(kFirstShotFrame);
    } else {
        gotoAndStop(1);
    }
}

void shootingtimeline_320::emptyLoopCheck() {
    if (!fireHeld(shell::game(*this))) stop();
}

void shootingtimeline_320::emptyLoopEnd() {
    if (fireHeld(shell::game(*this))) {
        gotoAndPlay("out");
    } else {
        gotoAndStop("out");
    }
}

}  // namespace hud
