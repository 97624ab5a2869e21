#include "shell/DemoScene.h"

namespace shell {

OneShot::OneShot(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
    // On a two-frame cue this is frame 2: its sound has started, so back to rest at once.
    if (totalFrames() > 1) onFrame(totalFrames(), [this] { gotoAndStop(1); });
}

void OneShot::fire() { gotoAndPlay(2); }

Lantern::Lantern(engine::ClipInit init) : Clip(std::move(init)) {
    addListener(engine::EventType::TouchTap, "ring", [this](const engine::TouchEvent&) { ring(); });
}

void Lantern::ring() {
    if (auto* cue = child<OneShot>("cue")) cue->fire();
    if (auto* swing = child<OneShot>("swing")) swing->fire();
}

Sight::Sight(engine::ClipInit init) : Clip(std::move(init)) {
    addListener(engine::EventType::TouchBegin, "grab", [this](const engine::TouchEvent& e) {
        m_touch = e.touchId;
        startTouchDrag(e.touchId);
    });
    // Only the finger that holds the sight lets it go; another one ending on it doesn't.
    addListener(engine::EventType::TouchEnd, "release", [this](const engine::TouchEvent& e) {
        if (e.touchId != m_touch) return;
        m_touch = -1;
        stopTouchDrag();
    });
}

}  // namespace shell
