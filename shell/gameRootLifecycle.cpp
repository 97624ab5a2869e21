// gameRoot's pause and its answers to focus changes and the back key. The
// settings panel follows settingsShow and calls pauseOn as it opens and pauseOff
// as it closes; the focus handlers only ask for the panel.

#include "engine/Runtime.h"
#include "screens/instantmessengerMegaNest_430.h"
#include "shell/gameRoot.h"

namespace shell {

namespace {

// The controls are wired and settingsShow reset at this start-up frame; before
// it there is no play to pause, so a focus loss only saves.
constexpr int kControlsFrame = 29;

// The body clip a mover shows now (its taco's currentPlaying), or none.
engine::Clip* shownBodyClip(const engine::ClipHandle& mover) {
    engine::Clip* nest = mover.get();
    engine::Clip* taco = nest ? nest->child("taco") : nullptr;
    return taco ? taco->get("currentPlaying").clip().get() : nullptr;
}

template <class Act>
void forEachMoverClip(const std::vector<engine::ClipHandle>& movers, Act act) {
    for (const engine::ClipHandle& mover : movers) {
        engine::Clip* body = shownBodyClip(mover);
        if (!body) continue;
        act(*body);
        if (engine::Clip* head = body->child("head")) act(*head);
    }
}

}  // namespace

void gameRoot::pauseOn() {
    forEachMoverClip(mcMovers, [](engine::Clip& c) { c.stop(); });
    gamePaused = 1;
    saveState();
    // Fire held into the pause ends; the weapon stops at its next check.
    triggerDown = 0;
}

void gameRoot::pauseOff() {
    forEachMoverClip(mcMovers, [](engine::Clip& c) { c.play(); });
    gamePaused = 0;
    saveState();
}

void gameRoot::pauseForFocusLoss() {
    saveState();
    // During the death sequence, and before the controls exist, it only saves.
    if (playerDead != 0 || currentFrame() < kControlsFrame) return;
    if (settingsShow == 0) {
        settingsShow = 1;
        at("soundbank2").at("menu04").nextFrame();
    }
    screens::instantmessengerMegaNest_430::closeMessageOnShow(at("instantmessages"));
}

void gameRoot::onDeactivate() { pauseForFocusLoss(); }

void gameRoot::onActivate() {
    // Back on the menu the settings panel closes by itself; in a level it stays open.
    if (placeShown() == 1) settingsShow = 0;
}

void gameRoot::handleDeactivate() {
    runtime().setGlobalVolume(0);
    pauseForFocusLoss();
}

void gameRoot::handleActivate() { runtime().setGlobalVolume(1); }

void gameRoot::handleKeys(engine::Key key) {
    if (key != engine::Key::Back) return;
    runtime().setGlobalVolume(0);
    pauseForFocusLoss();
}

}  // namespace shell
