/*
 * A frame handler walks the world list and stores the first shootable clip under the aim point as
 * the game's current target, scaling the crosshair's markers to suit. The two overlays rest on
 * frame 1 and return there after playing.
 */
#include "hud/MyCircle1_311.h"

#include "shell/WorldObject.h"
#include "shell/gameRoot.h"

namespace hud {

MyCircle1_311::MyCircle1_311(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &MyCircle1_311::start); }

void MyCircle1_311::start() {
    stop();
    addFrameHandler("pick", [this] { pick(); });
}

void MyCircle1_311::pick() {
    shell::gameRoot& g = shell::game(*this);
    // Without an aim point the previous target is kept, not cleared.
    if (!g.correctP) return;
    Clip& pinPoint = at("pinPoint");
    for (const engine::ClipHandle& h : g.mcWorld) {
        auto* w = dynamic_cast<shell::WorldObject*>(h.get());
        if (!w || w->shootable != 1) continue;
        const Clip* taco = w->taco();
        if (taco && taco->hitTestPoint(*g.correctP, true)) {
            g.currentTarget = w->handle();
            // With yScaler 0.3, pinPoint gets 1.3 and finger 0.7.
            pinPoint.setScale(1 + w->yScaler);
            at("finger").setScale(0.5 + w->yScaler / 1.5);
            return;
        }
        // Runs on each shootable miss, dropping the last pass's target; a hit further down the
        // list sets it again.
        pinPoint.setScale(1);
        g.currentTarget = engine::ClipHandle{};
    }
    // With nothing shootable in the list the target and sizes stay as they were.
}

incomingwarning::incomingwarning(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
    onFrame("done", [this] { gotoAndStop(1); });
}

sightcrack::sightcrack(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
    // Jumping back to frame 1 leaves the clip ready to play again.
    onFrame(totalFrames(), [this] { gotoAndStop(1); });
}

// The invisible drag proxy: only code moves it.
draggo_318::draggo_318(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] {
        setVisible(false);
        setTouchable(false);
        stop();
    });
}

}  // namespace hud
