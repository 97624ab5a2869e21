/*
 * Plays a looping demonstration in which the screen clip leads. The screen runs frames 2 to 150 in
 * both styles and sets its device going at frames 2 and 75 in tilt style, while in drag style the
 * device stops at those frames. The thumbs are timelines of their own that reach the device
 * through their parent and call zoom, shoot and playFireButton on it; shoot passes on to whatHit,
 * which reads hit or miss from the crosshair's scale. The style is read anew at each use, so a
 * change takes effect mid-loop.
 */
#include "screens/touchtiltmeganest_333.h"

#include "engine/Runtime.h"
#include "screens/zombieformenu_342.h"
#include "shell/gameRoot.h"

namespace screens {

namespace {
constexpr int kTiltStyle = 2;
// Steps of 0.05 and 0.1 do not land exactly on 0 and 1; a hair's margin keeps
// each fade to its whole number of frames.
constexpr double kGone = 1e-9;
constexpr double kFull = 1 - 1e-9;

void fade(engine::Clip* c, double by) {
    if (c) c->setAlpha(c->alpha() + by);
}
}  // namespace

// --- the device ----------------------------------------------------------------------

touchtiltmeganest_333::touchtiltmeganest_333(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &touchtiltmeganest_333::start);
    onFrame(kTiltStart, &touchtiltmeganest_333::holdIfDragged);
    onFrame(kTiltHalf, &touchtiltmeganest_333::holdIfDragged);
    onFrame(kLoopEnd, &touchtiltmeganest_333::loop);
}

engine::Clip* touchtiltmeganest_333::part(const char* name, const char* inner) const {
    engine::Clip* c = child(name);
    return c && inner ? c->child(inner) : c;
}

bool touchtiltmeganest_333::tiltStyle() const {
    return shell::game(*this).controlStyle == kTiltStyle;
}

// Frame 1 lies outside the loop, which returns to frame 2, so the handler is added and the look
// drawn once.
void touchtiltmeganest_333::start() {
    setTouchable(false);
    setChildrenTouchable(false);
    if (engine::Clip* tilt = child("thumbTilt")) tilt->setAlpha(0);
    addFrameHandler("moveWorld", [this] { moveWorld(); });
    bloodHead = 2;
    randomGhoul();
}

// A device held here stays put until the screen next reaches frame 2 or 75 in tilt style and sends
// it on.
void touchtiltmeganest_333::holdIfDragged() {
    if (!tiltStyle()) stop();
}

void touchtiltmeganest_333::loop() { gotoAndPlay(kTiltStart); }

void touchtiltmeganest_333::randomGhoul() {
    const int elves = shell::game(*this).unlockedElves;
    engine::Random& r = runtime().random();
    const int head = r.ceilTimes(6 + elves);
    randomHead = head;
    randomHat = r.ceilTimes(9);
    // Elf faces (11 and up) wear elf chests and elf legs.
    const bool elf = head >= 11;
    // An elf head needs at least 5 unlocked elves, so elves - 4 is 1 or more here; with 8 elves
    // the chest goes up to 4 + 5 = 9.
    randomChest = elf ? r.ceilTimes(elves - 4) + 5 : r.ceilTimes(4) + 1;
    randomArm = r.ceilTimes(7);
    randomLegs = elf ? 3 : 2;
}

void touchtiltmeganest_333::moveWorld() {
    engine::Clip* drag = child("thumbTouch");
    engine::Clip* tilt = child("thumbTilt");
    engine::Clip* fire = part("ipad", "bigButt");
    engine::Clip* zoomButton = part("ipad", "smallButt");
    if (tiltStyle()) {
        // The drag thumb leaves in 20 frames, the drawn buttons fading to half
        // with it; the tilt thumb comes in 10.
        if (drag && drag->alpha() > kGone) {
            fade(drag, -0.05);
            // Half the thumb's step, so a button at 1 ends at 0.5 as the thumb reaches 0. The
            // thumb's alpha decides when the buttons stop.
            fade(fire, -0.025);
            fade(zoomButton, -0.025);
        }
        if (tilt && tilt->alpha() < kFull) fade(tilt, 0.1);
    } else {
        // The drag thumb is back in 10 frames with the buttons at full; the tilt
        // thumb is gone in 2.
        if (drag && drag->alpha() < kFull) {
            fade(drag, 0.1);
            fade(fire, 0.05);
            fade(zoomButton, 0.05);
        }
        if (tilt && tilt->alpha() > kGone) fade(tilt, -0.5);
    }
}

// The same call zooms in and out, since it just plays the crosshair on from where it stands; a
// caller that needs one direction checks zoomedIn first.
void touchtiltmeganest_333::zoom() {
    if (engine::Clip* finger = part("innards", "finger")) {
        finger->play();
        if (engine::Clip* ring = finger->child("circle")) ring->play();
    }
    if (engine::Clip* button = part("ipad", "smallButt")) button->play();
}

void touchtiltmeganest_333::shoot() {
    if (auto* screen = dynamic_cast<genericDeviceinnards_337*>(child("innards"))) screen->whatHit();
}

void touchtiltmeganest_333::playFireButton() {
    if (engine::Clip* button = part("ipad", "bigButt")) button->play();
}

// --- the screen ----------------------------------------------------------------------

genericDeviceinnards_337::genericDeviceinnards_337(engine::ClipInit init) : Clip(std::move(init)) {
    // In the loop the window is wide on frames 75 to 78 and from 141 round through frame 2, and
    // narrow on the rest.
    onFrame(1, &genericDeviceinnards_337::wideWindow);
    onFrame(touchtiltmeganest_333::kTiltStart, &genericDeviceinnards_337::tiltFromStart);
    onFrame(3, &genericDeviceinnards_337::narrowWindow);
    onFrame(touchtiltmeganest_333::kTiltHalf, &genericDeviceinnards_337::tiltFromHalf);
    onFrame(79, &genericDeviceinnards_337::narrowWindow);
    onFrame(141, &genericDeviceinnards_337::wideWindow);
    onFrame(touchtiltmeganest_333::kLoopEnd, &genericDeviceinnards_337::loop);
}

void genericDeviceinnards_337::window(double width) {
    engine::Clip* finger = child("finger");
    if (engine::Clip* aim = finger ? finger->child("pinPoint") : nullptr) aim->setScale(width);
}

// Does nothing in drag style, where the device has to stay held, or when the parent is not the
// device.
void genericDeviceinnards_337::tiltDeviceFrom(int frame) {
    auto* device = dynamic_cast<touchtiltmeganest_333*>(parent());
    if (device && device->tiltStyle()) device->gotoAndPlay(frame);
}

void genericDeviceinnards_337::wideWindow() { window(kHitWindow); }
void genericDeviceinnards_337::narrowWindow() { window(kMissWindow); }
void genericDeviceinnards_337::tiltFromStart() { tiltDeviceFrom(touchtiltmeganest_333::kTiltStart); }

void genericDeviceinnards_337::tiltFromHalf() {
    window(kHitWindow);
    tiltDeviceFrom(touchtiltmeganest_333::kTiltHalf);
}

void genericDeviceinnards_337::loop() { gotoAndPlay(touchtiltmeganest_333::kTiltStart); }

void genericDeviceinnards_337::whatHit() {
    const engine::Clip* finger = child("finger");
    const engine::Clip* aim = finger ? finger->child("pinPoint") : nullptr;
    // The scale set by window() is the record of hit or miss. It is compared exactly, which works
    // because 1.5 has an exact binary form. Without a pinPoint the shot counts as a hit.
    const bool miss = aim && aim->scaleX() == kMissWindow;
    engine::Clip* mark = addChild(miss ? "missedShot01" : "hitShot01");
    if (finger) mark->setPosition(finger->x(), finger->y());
    mark->setScale(miss ? 0.7 : 1.5);
    dice = runtime().random().next() * 360;
    mark->setRotation(dice);
    if (miss) return;
    engine::Clip* ghoul = child("ghoul");
    // Shots in a burst come 4 frames apart, so a ghoul already at kFlinchFrom or later is left to
    // play on rather than sent back to the start.
    if (ghoul && ghoul->currentFrame() < zombieformenu_342::kFlinchFrom) ghoul->gotoAndPlay("snowhit02");
}

// --- the thumbs ----------------------------------------------------------------------

uithumb_353::uithumb_353(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(50, &uithumb_353::skipZoomWhenTilted);
    onFrame(60, &uithumb_353::zoomWhenDragged);
    // Three shots fall on 100, 104 and 108, then five on every fourth frame from 140 to 156.
    onFrames({100, 140}, &uithumb_353::fireAndPress);
    onFrames({104, 108, 144, 148, 152, 156}, &uithumb_353::fire);
    onFrames({110, 160}, &uithumb_353::releaseFire);
}

touchtiltmeganest_333* uithumb_353::device() const { return dynamic_cast<touchtiltmeganest_333*>(parent()); }

void uithumb_353::skipZoomWhenTilted() {
    if (device() && device()->tiltStyle()) gotoAndPlay("skipper");
}

// The style is checked again because it may have changed since frame 50.
void uithumb_353::zoomWhenDragged() {
    if (device() && !device()->tiltStyle()) device()->zoom();
}

void uithumb_353::fireAndPress() {
    fire();
    if (device()) device()->playFireButton();
}

void uithumb_353::fire() {
    if (device()) device()->shoot();
}

// The release is the same call as the press, so the two must alternate for the button to end up
// raised.
void uithumb_353::releaseFire() {
    if (device()) device()->playFireButton();
}

uileftthumbstyle2_356::uileftthumbstyle2_356(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(55, &uileftthumbstyle2_356::zoomIn);
    onFrame(96, &uileftthumbstyle2_356::zoomOut);
}

touchtiltmeganest_333* uileftthumbstyle2_356::device() const { return dynamic_cast<touchtiltmeganest_333*>(parent()); }

bool uileftthumbstyle2_356::zoomedIn() const {
    const engine::Clip* screen = device() ? device()->child("innards") : nullptr;
    const engine::Clip* finger = screen ? screen->child("finger") : nullptr;
    return finger && finger->currentFrame() != 1;
}

// zoom() toggles, so a crosshair already zoomed in, say by the right thumb before a change of
// style, must be left alone or it would zoom out.
void uileftthumbstyle2_356::zoomIn() {
    if (device() && device()->tiltStyle() && !zoomedIn()) device()->zoom();
}

void uileftthumbstyle2_356::zoomOut() {
    if (device() && device()->tiltStyle() && zoomedIn()) device()->zoom();
}

}  // namespace screens
