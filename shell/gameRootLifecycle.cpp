// gameRoot's pause and its answers to focus changes and the back key. The
// settings panel follows settingsShow and calls pauseOn as it opens and pauseOff
// as it closes; the focus handlers only ask for the panel.

#include "engine/Runtime.h"
#include "shell/Messenger.h"
#include "shell/gameRoot.h"

namespace shell {

namespace {

// The controls are wired and settingsShow reset at this start-up frame; before
// it there is no play to pause, so a focus loss only saves.
constexpr int kControlsFrame = 29;

// The body clip a mover shows now (its taco's currentPlaying), or none.
engine::Clip* shownBodyClip(engine::Clip& taco) { return taco.get("currentPlaying").clip().get(); }

engine::Clip* tacoOf(const engine::ClipHandle& mover) {
    engine::Clip* nest = mover.get();
    return nest ? nest->child("taco") : nullptr;
}

// Kept on each mover's taco while the game is paused: the body clip that was
// playing when the pause began, or none when it stood still.
constexpr const char* kPlayingAtPause = "playingAtPause";

}  // namespace

void gameRoot::pauseOn() {
    // Paused again (a level's movers joined while the panel was open), a mover
    // keeps what the first pause saw: its clip stands still because of that pause.
    const bool again = gamePaused == 1;
    for (const engine::ClipHandle& mover : mcMovers) {
        engine::Clip* taco = tacoOf(mover);
        engine::Clip* body = taco ? shownBodyClip(*taco) : nullptr;
        if (!body) continue;
        if (!(again && taco->get(kPlayingAtPause).clip()))
            taco->setDynamic(kPlayingAtPause, body->isPlaying() ? body->handle() : engine::ClipHandle{});
        body->stop();
        if (engine::Clip* head = body->child("head")) head->stop();
    }
    gamePaused = 1;
    saveState();
    // Fire held into the pause ends; the weapon stops at its next check.
    triggerDown = 0;
}

// Only what was playing plays on: a death frozen after Santa's defeat or one
// that has ended stays where it is. A head plays on with its body, also a head
// that was resting before the pause.
void gameRoot::pauseOff() {
    for (const engine::ClipHandle& mover : mcMovers) {
        engine::Clip* taco = tacoOf(mover);
        if (!taco) continue;
        const engine::Clip* wasPlaying = taco->get(kPlayingAtPause).clip().get();
        taco->setDynamic(kPlayingAtPause, engine::ClipHandle{});
        engine::Clip* body = shownBodyClip(*taco);
        if (!body || body != wasPlaying) continue;
        body->play();
        if (engine::Clip* head = body->child("head")) head->play();
    }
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
    if (auto* messenger = dynamic_cast<Messenger*>(child("instantmessages"))) messenger->closeShownMessage();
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
