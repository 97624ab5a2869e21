// The per-frame camera loop: aim point, parallax, zoom easing, the button
// visuals and the fades of the in-level displays and the right-hand buttons.

#include "shell/WorldObject.h"
#include "shell/gameRoot.h"

#include <algorithm>
#include <cmath>

namespace shell {

namespace {
// Opacities stay within 0 and 1, so fades that overshoot by a rounding error
// still end on the bound.
void fadeBy(engine::Clip& c, double delta) { c.setAlpha(std::clamp(c.alpha() + delta, 0.0, 1.0)); }

void easeAlpha(engine::Clip& c, double target) {
    c.setAlpha(std::clamp(c.alpha() + (target - c.alpha()) / 5, 0.0, 1.0));
    c.setVisible(c.alpha() > 0);
}
}  // namespace

void gameRoot::moveWorld() {
    Clip& dot = at("myDot");
    correctP = engine::Point{dot.x(), dot.y()};

    // Parallax: nearer objects (larger yScaler) move less. An object with no
    // usable depth stays where it is.
    for (const engine::ClipHandle& h : mcWorld) {
        auto* w = dynamic_cast<WorldObject*>(h.get());
        if (!w) continue;
        const double s = w->yScaler;
        if (!std::isfinite(s) || s <= 0) continue;
        w->setX(-(dot.x() - halfWidth) / (s + 1.5));
        w->setY(-(dot.y() / focalLength) / (s * 8));
    }

    const double ease = 20.0 / zoomSpeed;
    Clip& cam1 = at("cam1");
    const double zoom = cam1.scaleX() + (SETzoom * SETzoomAdjust - cam1.scaleX()) / ease;
    cam1.setScale(zoom);
    Clip& sight = dot.at("circle");
    sight.setScale(sight.scaleX() + (SETcirclezoom - sight.scaleX()) / ease);
    easeAlpha(sight.at("circle"), SETcirclealpha);
    easeAlpha(sight.at("scope"), SETcirclescopealpha);
    focalLength += (SETfocal - focalLength) / 20;

    Clip& right = at("rightbuttons");
    if (triggerDown == 1) {
        right.at("bigButt").nextFrame();
    } else {
        right.at("bigButt").prevFrame();
    }
    // The zoom above used the speed of the frame before.
    if (zoomIn == 1) {
        zoomSpeed = 1;
        right.at("smallButt").nextFrame();
    } else {
        zoomSpeed = 3;
        right.at("smallButt").prevFrame();
    }

    // The in-level displays fade together, judged by the crosshair's opacity.
    const bool hide = settingsShow == 1 || playerDead == 1;
    double step = 0;
    if (hide && dot.alpha() > 0) step = -0.05;
    if (!hide && dot.alpha() < 1) step = 0.05;
    if (step != 0) {
        for (const char* name : {"myDot", "ammoFrame", "shootingTime", "life"}) fadeBy(at(name), step);
    }

    if (controlStyle == 1 && playerDead == 0) {
        if (right.alpha() < 1) {
            right.setVisible(true);
            fadeBy(right, 0.05);
        }
    } else if (right.alpha() > 0) {
        fadeBy(right, -0.05);
        if (right.alpha() <= 0) right.setVisible(false);
    }
}

void gameRoot::zoomMeIn() {
    zoomIn = 1;
    SETzoom = 5;
    SETcirclezoom = 15;
    SETcirclealpha = 0;
    SETcirclescopealpha = 0.8;
    SETfocal = 22;
}

void gameRoot::zoomMeOut() {
    zoomIn = 0;
    SETzoom = zoomedOutAmount;
    SETcirclezoom = 2;
    SETcirclealpha = 0.1;
    SETcirclescopealpha = 0;
    SETfocal = 2;
}

}  // namespace shell
