#pragma once
// The pictures of the control demonstration that a thumb presses: the fire and
// zoom buttons drawn on the device, the scope ring of the crosshair and the
// crosshair itself, whose press zooms the demonstration's screen in and whose
// release zooms it back out to exactly the scale it had.

#include "engine/Clip.h"

namespace screens {

// A picture that rests on frame 1 and takes no touches; one play runs to its
// pressed rest, the next play runs on to its last frame and round to frame 1.
class PressPicture : public engine::Clip {
public:
    int pressedFrame() const { return m_pressed; }

protected:
    PressPicture(engine::ClipInit init, int pressedFrame);

private:
    void rest();     // frame 1
    void holdDown(); // the pressed rest
    int m_pressed;
};

// The zoom button on the device picture.
class knobnestUI_349 final : public PressPicture {
public:
    explicit knobnestUI_349(engine::ClipInit init) : PressPicture(std::move(init), 6) {}
};

// The fire button on the device picture.
class knobnestsniperUI_352 final : public PressPicture {
public:
    explicit knobnestsniperUI_352(engine::ClipInit init) : PressPicture(std::move(init), 10) {}
};

// The crosshair's scope ring: it widens while the crosshair zooms in.
class demoScopeCircle final : public PressPicture {
public:
    explicit demoScopeCircle(engine::ClipInit init) : PressPicture(std::move(init), kWideFrame) {}
    static constexpr int kWideFrame = 20;  // in step with the crosshair's zoom
};

// The crosshair `finger` of the demonstration's screen (its parent), with the
// scope ring `circle` and the aim point `pinPoint`. A play zooms the screen in
// over frames 4 to 19 and rests at 20; the next play zooms it out by the same
// steps over frames 24 to 39 and comes to rest on frame 1 again.
class flashFingerUI_345 final : public PressPicture {
public:
    explicit flashFingerUI_345(engine::ClipInit init);

    static constexpr int kZoomedIn = 20;
    // What each zoom step adds to the screen's scale, frame by frame from the
    // first step; the steps sum to kZoomTotal.
    static constexpr double kSteps[] = {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.05, 0.025, 0.0125, 0.00675};
    static constexpr double kZoomTotal = 1.29425;
    static constexpr int kFirstZoomIn = 4;
    static constexpr int kFirstZoomOut = 24;

private:
    void zoomBy(double amount);  // frames 4 to 19 (in), 24 to 39 (out)
};

}  // namespace screens
