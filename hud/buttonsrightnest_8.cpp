/*
 * Wires the on-screen buttons to gameRoot and gives their knob visuals frame code. Each button set
 * places itself at farRight with scale buttSize when its frame 1 runs. Its listeners then either
 * call gameRoot's own handlers or set selectDown there. The knob clips inside the sets have
 * touches switched off, so input comes in through the separate trigger, zoom and level buttons.
 */
#include "hud/buttonsrightnest_8.h"

#include "shell/gameRoot.h"

namespace hud {

using engine::EventType;

namespace {
void noTouches(engine::Clip& c) {
    c.setTouchable(false);
    c.setChildrenTouchable(false);
}
}  // namespace

buttonsrightnest_8::buttonsrightnest_8(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &buttonsrightnest_8::wire); }

void buttonsrightnest_8::wire() {
    shell::gameRoot& g = shell::game(*this);
    setX(g.farRight);
    setScale(g.buttSize);
    Clip& trigger = at("buttTrigger");
    // RollOver counts as a press and RollOut as a release, so a finger that slides onto the
    // trigger calls shooter and one that slides off calls shooterEnd. The lambdas hold a reference
    // to gameRoot, which must outlive these listeners.
    trigger.addListener(EventType::TouchBegin, "shooter", [&g](const engine::TouchEvent& e) { g.shooter(e); });
    trigger.addListener(EventType::RollOver, "shooter", [&g](const engine::TouchEvent& e) { g.shooter(e); });
    trigger.addListener(EventType::TouchEnd, "shooterEnd", [&g](const engine::TouchEvent& e) { g.shooterEnd(e); });
    trigger.addListener(EventType::RollOut, "shooterEnd", [&g](const engine::TouchEvent& e) { g.shooterEnd(e); });
    at("buttZoom").addListener(EventType::TouchBegin, "onBegin", [this](const engine::TouchEvent& e) { onBegin(e); });
    noTouches(at("bigButt"));
    noTouches(at("smallButt"));
    stop();
}

void buttonsrightnest_8::onBegin(const engine::TouchEvent&) {
    shell::gameRoot& g = shell::game(*this);
    // Exactly 0 means zoomed out; every other value leads to zoomMeOut.
    if (g.zoomIn == 0) {
        g.zoomMeIn();
    } else {
        g.zoomMeOut();
    }
}

buttonsrightnestlevelselect_18::buttonsrightnestlevelselect_18(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &buttonsrightnestlevelselect_18::place);
    onFrame(2, &buttonsrightnestlevelselect_18::wireOnMenu);
    // Frames from 3 on only halt; a clip of two frames or fewer gets none of these handlers.
    for (int f = 3; f <= totalFrames(); ++f) onFrame(f, [this] { stop(); });
}

void buttonsrightnestlevelselect_18::place() {
    const shell::gameRoot& g = shell::game(*this);
    setX(g.farRight);
    setScale(g.buttSize);
    noTouches(at("bigButtLevel"));
    stop();
}

void buttonsrightnestlevelselect_18::wireOnMenu() {
    Clip& button = at("buttLevel");
    button.addListener(EventType::TouchBegin, "levelSelect", [this](const engine::TouchEvent& e) { levelSelect(e); });
    button.addListener(EventType::TouchEnd, "levelSelectEnd", [this](const engine::TouchEvent& e) { levelSelectEnd(e); });
    button.addListener(EventType::RollOut, "levelSelectEnd", [this](const engine::TouchEvent& e) { levelSelectEnd(e); });
    // Untouchable until the menu scene enables it for an open level.
    button.setTouchable(false);
    stop();
}

void buttonsrightnestlevelselect_18::levelSelect(const engine::TouchEvent&) {
    shell::gameRoot& g = shell::game(*this);
    // While paused the press changes neither selectDown nor the knob's animation.
    if (g.gamePaused != 0) return;
    g.selectDown = 1;
    at("bigButtLevel").gotoAndPlay("down");
}

void buttonsrightnestlevelselect_18::levelSelectEnd(const engine::TouchEvent&) {
    shell::gameRoot& g = shell::game(*this);
    if (g.gamePaused != 0) return;
    g.selectDown = 0;
    at("bigButtLevel").gotoAndPlay("up");
}

knobnest_9::knobnest_9(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
}

knobCircle01_13::knobCircle01_13(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] {
        // Read once, when frame 1's code runs; a later change of uiAlpha does not reach the knob
        // by itself.
        at("knob").setAlpha(shell::game(*this).uiAlpha);
        stop();
    });
}

knobnestlevelselect_19::knobnestlevelselect_19(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
    onFrame(10, [this] { stop(); });
}

}  // namespace hud
