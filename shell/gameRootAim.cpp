// Aiming: dragging a finger anywhere (style 1) or tilting the device (style 2)
// moves the invisible proxy draggo; its movement becomes the crosshair's target.

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

#include <algorithm>

namespace shell {

using engine::EventType;

void gameRoot::goDrag(const engine::TouchEvent& touch) {
    Clip& draggo = at("draggo");
    if (weDragging == 1) {
        // A second finger takes the drag over where the proxy stands: no jump.
        draggo.startTouchDrag(touch.touchId);
        return;
    }
    weDragging = 1;
    if (touchMoveID == 666) touchMoveID = touch.touchId;
    draggo.startTouchDrag(touch.touchId);
    startX = draggo.x();
    startY = draggo.y();
    at("megaDrag").addListener(EventType::TouchEnd, "noDrag", [this](const engine::TouchEvent& e) { noDrag(e); });
}

void gameRoot::noDrag(const engine::TouchEvent& touch) {
    // touchMoveID keeps the first drag's id until a screen resets it.
    if (touch.touchId != touchMoveID) return;
    weDragging = 0;
    Clip& draggo = at("draggo");
    draggo.stopTouchDrag();
    at("megaDrag").removeListener(EventType::TouchEnd, "noDrag");
    draggo.setPosition(SETmyDotX, SETmyDotY);
}

void gameRoot::endDrag() {
    weDragging = 0;
    touchMoveID = 666;
    at("draggo").stopTouchDrag();
    at("megaDrag").removeListener(EventType::TouchEnd, "noDrag");
}

void gameRoot::clampTarget() {
    SETmyDotX = std::clamp(double(SETmyDotX), double(farLeft), double(farRight));
    SETmyDotY = std::clamp(double(SETmyDotY), 0.0, 768.0);
}

void gameRoot::followBall() {
    Clip& draggo = at("draggo");
    if (weDragging == 1 || dragOverride == 1) {
        const double k = zoomIn == 0 ? 3 : 1;
        SETmyDotX -= (startX - draggo.x()) * k * mouseSensitivity / 100;
        SETmyDotY -= (startY - draggo.y()) * k * mouseSensitivity / 100;
        clampTarget();
        startX = draggo.x();
        startY = draggo.y();
    }
    Clip& dot = at("myDot");
    dot.setX(dot.x() + (SETmyDotX - dot.x()) / 10);
    dot.setY(dot.y() + (SETmyDotY - dot.y()) / 10);
    moveCamera();
}

void gameRoot::onAccUpdate(const engine::Acceleration& a) {
    double d;
    if (zoomIn == 1) {
        d = triggerDown == 1 ? 6 : 4;
    } else {
        d = triggerDown == 1 ? 2 : 1;
    }
    Clip& draggo = at("draggo");
    const double x = std::clamp(draggo.x() - a.x * tiltSensitivity / d, double(farLeft), double(farRight));
    const double y = std::clamp(draggo.y() + (a.y - tiltAngle) * tiltSensitivity / d, 0.0, 768.0);
    draggo.setPosition(x, y);
    SETmyDotX = x;
    SETmyDotY = y;
    Clip& dot = at("myDot");
    dot.setX(dot.x() + (SETmyDotX - dot.x()) / 3);
    dot.setY(dot.y() + (SETmyDotY - dot.y()) / 3);
    moveCamera();
}

// The shown place moves opposite to the aim, one update behind the camera, and
// rolls a degree for every 60 units the aim lies off the centre.
void gameRoot::moveCamera() {
    Clip& cam1 = at("cam1");
    Clip& cam2 = cam1.at("cam2");
    const Clip& dot = at("myDot");
    cam2.setY(-(cam1.y() - 384) * 1.5);
    cam2.setX(-(cam1.x() - 512) * 1.5);
    cam2.setRotation(-(dot.x() - 512) / 60);
    cam1.setPosition(dot.x(), dot.y());
}

namespace {
void takeTouches(engine::Clip& c, bool on) {
    c.setTouchable(on);
    c.setChildrenTouchable(on);
}
}  // namespace

void gameRoot::setControl01() {
    Clip& draggo = at("draggo");
    const Clip& dot = at("myDot");
    draggo.setPosition(dot.x(), dot.y());
    SETmyDotX = dot.x();
    SETmyDotY = dot.y();
    runtime().removeAccelerationListener(*this, "onAccUpdate");
    addFrameHandler("followBall", [this] { followBall(); });
    for (const char* name : {"buttZoom", "buttTrigger"}) {
        at(name).setVisible(false);
        takeTouches(at(name), false);
    }
    takeTouches(at("rightbuttons"), true);
    Clip& megaDrag = at("megaDrag");
    megaDrag.setVisible(true);
    takeTouches(megaDrag, true);
    controlStyle = 1;
}

void gameRoot::setControl02() {
    removeFrameHandler("followBall");
    runtime().accelerometer().setRequestedUpdateInterval(30);
    runtime().addAccelerationListener(*this, "onAccUpdate", [this](const engine::Acceleration& a) { onAccUpdate(a); });
    // A drag still held ends here, or the proxy would go on following the finger.
    endDrag();
    if (placeShown() != 1) {
        for (const char* name : {"buttZoom", "buttTrigger"}) {
            at(name).setVisible(true);
            takeTouches(at(name), true);
        }
    }
    takeTouches(at("rightbuttons"), false);
    Clip& megaDrag = at("megaDrag");
    megaDrag.setVisible(false);
    takeTouches(megaDrag, false);
    controlStyle = 2;
}

// --- fire and zoom buttons -----------------------------------------------------------

void gameRoot::shooter(const engine::TouchEvent&) {
    if (gamePaused != 0 || playerDead != 0) return;
    triggerDown = 1;
    if (placeShown() != 1) {
        at("shootingTime").play();
        at("myDot").at("pinPoint").setAlpha(0.3);
    }
}

void gameRoot::shooterEnd(const engine::TouchEvent&) {
    triggerDown = 0;
    at("myDot").at("pinPoint").setAlpha(0.5);
}

void gameRoot::onBegin(const engine::TouchEvent&) { zoomMeIn(); }

void gameRoot::onEnd(const engine::TouchEvent&) { zoomMeOut(); }

}  // namespace shell
