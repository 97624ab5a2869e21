/*
 * Runs the settings button through one shared number, the game's settingsShow. The toggle flips it
 * on a touch; the holder reads it on every frame and steps its own timeline forward at 1 or back
 * at 0, so a touch does not move the holder directly.
 */
#include "screens/uieditbuttonnest_405.h"

#include "engine/Runtime.h"
#include "screens/instantmessengerMegaNest_430.h"
#include "shell/gameRoot.h"

namespace screens {

namespace {
constexpr int kScreenIdle = 2;  // the transition's and the death screen's idle frame

// A screen that is not there counts as idle and does not block the button.
bool screenIdle(const shell::gameRoot& g, const char* name) {
    const engine::Clip* screen = g.child(name);
    return !screen || screen->currentFrame() == kScreenIdle;
}
}  // namespace

// --- the holder ------------------------------------------------------------------

uieditbuttonnest_405::uieditbuttonnest_405(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &uieditbuttonnest_405::start);
}

void uieditbuttonnest_405::start() {
    addFrameHandler("updown", [this] { updown(); });
    // Once stopped, the holder moves by updown alone, one frame at a time.
    stop();
}

void uieditbuttonnest_405::updown() {
    const shell::gameRoot& g = shell::game(*this);
    // A flip halfway turns the motion round from the current frame.
    if (g.settingsShow == 1) {
        if (currentFrame() < totalFrames()) nextFrame();
    } else if (g.settingsShow == 0 && currentFrame() > kRestFrame) {
        prevFrame();
    }
}

// --- the button ------------------------------------------------------------------

uitoggle_406::uitoggle_406(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &uitoggle_406::wire); }

void uitoggle_406::wire() {
    if (engine::Clip* button = child("buttUp"))
        button->addListener(engine::EventType::TouchBegin, "settingsButton", [this](const engine::TouchEvent&) { settingsButton(); });
}

void uitoggle_406::settingsButton() {
    shell::gameRoot& g = shell::game(*this);
    // Keeps the panel from being opened or closed while the player is dead or either screen is
    // running.
    if (g.playerDead != 0 || !screenIdle(g, "tranny") || !screenIdle(g, "deadTranny")) return;
    if (g.settingsShow == 0) {
        g.settingsShow = 1;
        if (engine::Clip* messenger = g.child("instantmessages")) instantmessengerMegaNest_430::closeMessageOnShow(*messenger);
        g.at("soundbank2").at("menu04").nextFrame();
    } else {
        g.settingsShow = 0;
        g.at("soundbank2").at("menu02").nextFrame();
    }
}

}  // namespace screens
