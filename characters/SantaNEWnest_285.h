#pragma once
// Santa, the fourth level's boss: the nest `SantaNEWnest_285` (the world object
// the crosshair picks and the snowball strikes), the body `taco` with its depth
// shade and sound transform, and his walk stopper `hitButt`. The behaviour clip
// `walk` with its head and damage layers is in SantaNEWfacingdown_288.h.

#include "characters/MoverBody.h"
#include "shell/WorldObject.h"

namespace characters {

using engine::Field;

class SantaNEWfacingdown_288;

class SantaNEWnest_285 final : public shell::WorldObject {
public:
    explicit SantaNEWnest_285(engine::ClipInit init);

    // 1 other, 2 chest, 3 head; +3 far. Also the frame of the score pop-up.
    Field<int> whatScore{this, "whatScore", 1};

    // One shot of the player at gameRoot's correctP.
    void whatHit() override;
    // A zombie's snowball found him: the splash always, a reaction when he can react.
    void whatHitSnowball() override;
    void calcScore();
    void bloodShot();
    void scoreShot();

    // Points of a shot by its whatScore (near 1 to 3, far 4 to 6).
    static int pointsFor(int whatScore);

    SantaNEWfacingdown_288& walk() const;

private:
    void start();  // frame 1
};

// The body: its frame is the depth shade (scale 3 shows frame 100, nearer stays
// there), and it is the sound transform of all his sounds. Santa is heard from
// twice as far as a zombie: volume scale / 7.
class SantaNEWmainnest_286 final : public MoverBody {
public:
    using MoverBody::MoverBody;

    static constexpr int kShadeFrames = 100;

    Field<double> loudness{this, "loudness", 0};
    Field<double> pan{this, "pan", 0};

protected:
    void shader() override;
};

// Santa's walk stopper: frame 1 the standing footprint, frame 2 the fallen one.
// Zombies closer to him in depth than `bumper` are tested against it.
class charblockshadowhitterSanta_287 final : public engine::Clip {
public:
    explicit charblockshadowhitterSanta_287(engine::ClipInit init);

    static constexpr int kStanding = 1;
    static constexpr int kFallen = 2;

    Field<double> yScaler{this, "yScaler", 0};   // the nest's, copied at the first frame
    Field<double> bumper{this, "bumper", 5};
    Field<int> blockedType{this, "blockedType", 0};  // 0 walkers pass, 1 they side-step
    Field<int> dead{this, "dead", 0};                // never 1: even fallen he is in the way

private:
    void start();  // frame 1
};

}  // namespace characters
