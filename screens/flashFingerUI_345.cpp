/*
 * Rests pressable pictures on frame 1 and on their pressed frame, and scales the crosshair's
 * parent by one step a frame as it plays.
 */
#include "screens/flashFingerUI_345.h"

namespace screens {

PressPicture::PressPicture(engine::ClipInit init, int pressedFrame) : Clip(std::move(init)), m_pressed(pressedFrame) {
    onFrame(1, &PressPicture::rest);
    onFrame(m_pressed, &PressPicture::holdDown);
}

void PressPicture::rest() {
    setTouchable(false);
    setChildrenTouchable(false);
    stop();
}

void PressPicture::holdDown() { stop(); }

flashFingerUI_345::flashFingerUI_345(engine::ClipInit init) : PressPicture(std::move(init), kZoomedIn) {
    int frame = kFirstZoomIn;
    for (double step : kSteps) {
        onFrame(frame, [this, step] { zoomBy(step); });
        // The offset is 20: the 0.1 added on frame 4 comes off on frame 24, the 0.00675 added on
        // 19 on frame 39.
        onFrame(frame + kFirstZoomOut - kFirstZoomIn, [this, step] { zoomBy(-step); });
        ++frame;
    }
}

// Both axes take the screen's vertical scale plus the step.
void flashFingerUI_345::zoomBy(double amount) {
    if (engine::Clip* screen = parent()) screen->setScale(screen->scaleY() + amount);
}

}  // namespace screens
