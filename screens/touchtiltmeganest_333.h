#pragma once
// The control demonstration on the setting page: a drawn device playing the
// game in the control style chosen now. Its screen `innards` shows a small scene
// with a practice zombie under a crosshair and opens a hit window twice a loop;
// the right thumb fires into it (and, in drag style, toggles the zoom), the left
// thumb drags (drag style) or holds the zoom while the device tilts (tilt
// style). Thumbs and buttons cross-fade whenever the style changes. Nothing of
// it takes touches.

#include "engine/Clip.h"
#include "engine/Runtime.h"
#include "engine/Field.h"

namespace screens {

class touchtiltmeganest_333 final : public engine::Clip {
public:
    explicit touchtiltmeganest_333(engine::ClipInit init);

    static constexpr int kTiltStart = 2;   // the tilting motion's two halves
    static constexpr int kTiltHalf = 75;
    static constexpr int kLoopEnd = 150;

    // The practice zombie's look, read by its body parts.
    engine::Field<int> randomHead{this, "randomHead", 2};
    engine::Field<int> randomHat{this, "randomHat", 2};
    engine::Field<int> randomChest{this, "randomChest", 2};
    engine::Field<int> randomArm{this, "randomArm", 2};
    engine::Field<int> randomLegs{this, "randomLegs", 2};
    engine::Field<int> bloodHead{this, "bloodHead", 2};

    // Every frame: fades the thumbs (and the drawn buttons) toward the style.
    void moveWorld();
    // The same look roll as the menu's, kept to the device.
    void randomGhoul();

    // What the thumbs do: start the crosshair's zoom with its ring and the zoom
    // button, and shoot into the screen.
    void zoom();
    void shoot();
    void playFireButton();  // the drawn fire button plays once: down, or back up

    // Tilt aiming is shown when the game's controlStyle is 2 (drag otherwise,
    // also when drawn without the game).
    bool tiltStyle() const;

private:
    void start();          // frame 1
    void holdIfDragged();  // frames 2 and 75
    void loop();           // frame 150

    engine::Clip* part(const char* name, const char* inner = nullptr) const;
};

// The screen contents: the backdrop pan08, the practice zombie `ghoul` and the
// crosshair `finger`. Loops 2 to 150; the aim point's width is the hit window
// (3 hits, 1.5 misses), and in tilt style the device's motion is put in step
// with it at frames 2 and 75.
class genericDeviceinnards_337 final : public engine::Clip {
public:
    explicit genericDeviceinnards_337(engine::ClipInit init);

    static constexpr double kHitWindow = 3;
    static constexpr double kMissWindow = 1.5;

    engine::Field<double> dice{this, "dice", 0};  // the last turn drawn for a mark

    // A demonstration shot: a hit or miss mark where the crosshair is, and a
    // flinch of the practice zombie on a hit.
    void whatHit();

private:
    void wideWindow();   // frames 1, 75 (with the tilt) and 141
    void narrowWindow(); // frames 3 and 79
    void tiltFromStart(); // frame 2
    void tiltFromHalf();  // frame 75
    void loop();         // frame 150

    void window(double width);
    void tiltDeviceFrom(int frame);
};

// The right thumb: zoom in drag style, then two bursts of fire.
class uithumb_353 final : public engine::Clip {
public:
    explicit uithumb_353(engine::ClipInit init);

private:
    void skipZoomWhenTilted();  // frame 50
    void zoomWhenDragged();     // frame 60
    void fireAndPress();        // frames 100 and 140
    void fire();                // frames 104, 108, 144, 148, 152, 156
    void releaseFire();         // frames 110 and 160
    touchtiltmeganest_333* device() const;
};

// The left thumb of tilt style: holds the zoom from frame 55 to frame 96.
class uileftthumbstyle2_356 final : public engine::Clip {
public:
    explicit uileftthumbstyle2_356(engine::ClipInit init);

private:
    void zoomIn();   // frame 55
    void zoomOut();  // frame 96
    bool zoomedIn() const;
    touchtiltmeganest_333* device() const;
};

}  // namespace screens
