#pragma once
// The level's one snowball, `ball01` of every level scene. The nest
// `snowball01_172` is the world object the crosshair may pick while it flies;
// its body `taco` (snowball01_173) carries the depth, the hit box `hitButt` and
// the shade, and the flight clip `walk` (Tween2_174) runs the throw frame by
// frame: parked, flying toward the camera, striking the player or bursting.
// A throwing zombie writes ghoulScaleY, ghoulYtrack and ghoulX into the flight
// and calls its resetSnowball(); the ball's end frees the scene's throw token.

#include "characters/MoverBody.h"
#include "shell/SoundBank.h"
#include "shell/WorldObject.h"

#include <functional>

namespace characters {

using engine::Field;

class snowball01_172 final : public shell::WorldObject {
public:
    explicit snowball01_172(engine::ClipInit init);

    Field<double> dice{this, "dice", 0};  // the last random draw: the shot puff's turn

    // One shot: a puff, and a ball brought down bursts and may score.
    void whatHit() override;
    void scoreShot();

    static constexpr int kNearPoints = 150;  // shot down nearer than depth 3
    static constexpr int kFarPoints = 50;

private:
    void start();  // frame 1
};

class snowball01_173 final : public MoverBody {
public:
    using MoverBody::MoverBody;

protected:
    // Shade frame by scale; the ball's sounds loud and panned by where it is.
    void shader() override;
    void setUp() override { setVisible(false); }
};

class Tween2_174 final : public engine::Clip {
public:
    explicit Tween2_174(engine::ClipInit init);

    // The thrower at the release.
    Field<double> ghoulScaleY{this, "ghoulScaleY", 0};
    Field<double> ghoulYtrack{this, "ghoulYtrack", 0};
    Field<double> ghoulX{this, "ghoulX", 0};
    Field<int> hitPoints{this, "hitPoints", 1};
    Field<int> slowDown{this, "slowDown", 1};  // the depth band of this step: 3 far, 2 middle, 1 near
    Field<int> i{this, "i", 0};                // scan index of the hit test

    // Launches the ball from ghoulScaleY, ghoulYtrack and ghoulX.
    void resetSnowball();
    // One flight step: the hit test, then growth toward the camera.
    void moveForward();
    // Hands the ball to a character just in front of it, if one is there.
    void checkHit();

    static constexpr double kStrikeScale = 79;  // a ball this big has reached the player
    static constexpr int kLastFlightFrame = 212;

private:
    void park();        // "hold0", "hold"
    void catchResume(); // 8
    void launch();      // "throw"
    void strike();      // "done"
    void burst();       // "done2"
    void shake(double dx, int healthSteps);
    // The ball is gone: the head hidden, the token free, the warning ended.
    void ballGone();

    engine::Clip& body() const;
    shell::WorldObject& nest() const;
    // Alone (the screenshot tool draws the class by itself) the flight has no
    // nest and no game: its frames then only show their art.
    bool inNest() const;
    std::function<void()> inNestOnly(std::function<void()> step);
};

// The ball's sound bank: hidden, only the `impact` cue.
class snowballsoundbank_176 final : public shell::SoundBank {
public:
    using SoundBank::SoundBank;
};

}  // namespace characters
