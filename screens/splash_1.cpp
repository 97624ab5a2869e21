#include "screens/splash_1.h"

#include "shell/gameRoot.h"

namespace screens {

splash_1::splash_1(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &splash_1::showTitle);
    onFrame(60, &splash_1::releaseCamera);
    onFrame(82, &splash_1::hide);
    // A start after the exit passes through 84 and 83 back to 82, still hidden.
    onFrame(83, [this] { gotoAndStop(82); });
    onFrame(84, [this] { gotoAndStop(83); });
}

void splash_1::showTitle() { stop(); }

void splash_1::releaseCamera() {
    setTouchable(false);
    setChildrenTouchable(false);
    shell::gameRoot& g = shell::game(*this);
    g.SETfocal = 2;
    g.SETzoom = g.zoomedOutAmount;
}

void splash_1::hide() {
    setVisible(false);
    stop();
}

}  // namespace screens
