#include "screens/creditnest_420.h"

#include "engine/Runtime.h"
#include "screens/OverlayScreen.h"
#include "shell/gameRoot.h"

#include <algorithm>

namespace screens {

namespace {
constexpr double kMusicStep = 0.1;
}  // namespace

creditnest_420::creditnest_420(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(kIdleFrame, &creditnest_420::idle);
    onFrame(kStartFrame, &creditnest_420::show);
    onFrame(kCoverFrame, &creditnest_420::cover);
    // Frames 27 and 30 also start a Santa: they fade the music themselves first.
    onFrame(27, &creditnest_420::startSecondSanta);
    onFrame(30, &creditnest_420::startThirdSanta);
    for (int f = kCoverFrame + 1; f <= kCoverFrame + 10; ++f)
        if (!hasStep(f)) onFrame(f, &creditnest_420::fadeMusicOut);
    onFrame(kUnlockFrame, &creditnest_420::unlockSanta);
    onFrame(kUncoverFrame, &creditnest_420::uncover);
    for (int f = kUncoverFrame + 1; f <= kLastFrame; ++f) onFrame(f, &creditnest_420::fadeMusicIn);
}

shell::gameRoot& creditnest_420::g() const { return shell::game(*this); }

void creditnest_420::musicVolume(double v) {
    if (g().playMusic != 1) return;
    g().at("soundbank").setSoundVolume(v);
}

void creditnest_420::setWorldShown(bool shown) {
    g().at("cam1").setVisible(shown);
    g().at("settingsnest").setVisible(shown);
}

// The figures count their frames from 1, so a dice of 0 starts the first.
void creditnest_420::startSanta(const char* panel) { at(panel).at("santa").gotoAndPlay(std::max(int(dice), 1)); }

// --- the run ------------------------------------------------------------------------

void creditnest_420::idle() { restIdle(*this); }

void creditnest_420::show() {
    setVisible(true);
    setTouchable(true);
    setChildrenTouchable(true);
}

void creditnest_420::cover() {
    musicVolume(1);
    setWorldShown(false);
    dice = int(runtime().random().next() * kSantaFrames);
    startSanta("creds1");
}

// 0.9 at frame 26 down to 0 at frame 35.
void creditnest_420::fadeMusicOut() { musicVolume(std::max(0.0, (kCoverFrame + 10 - currentFrame()) * kMusicStep)); }

void creditnest_420::startSecondSanta() {
    fadeMusicOut();
    startSanta("creds2");
}

void creditnest_420::startThirdSanta() {
    fadeMusicOut();
    startSanta("creds3");
}

// Only once, and only with the messenger free: a busy messenger drops the
// message and the unlock waits for a later roll.
void creditnest_420::unlockSanta() {
    shell::gameRoot& game = g();
    engine::Clip& messenger = game.at("instantmessages");
    if (game.santaUnlocked != 0 || messenger.currentFrame() != kMessengerIdle) return;
    game.messageFrom = kUnlockMessage;
    messenger.play();
    game.santaUnlocked = 1;
    game.fmlMode = 1;
}

void creditnest_420::uncover() {
    musicVolume(0);
    setWorldShown(true);
}

// 0.1 at frame 901 up to 1 at frame 910.
void creditnest_420::fadeMusicIn() { musicVolume(std::min(1.0, (currentFrame() - kUncoverFrame) * kMusicStep)); }

}  // namespace screens
