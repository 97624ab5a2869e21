#pragma once
// Anything that can stand in front of the sight in a place: scenery layers and
// characters. The scene keeps them in mcWorld, nearest first; the camera loop
// shifts them for parallax, the crosshair picks one by the drawn shape of its
// taco, and the scene hands it each shot through whatHit and each snowball
// that finds it through whatHitSnowball.

#include "engine/Clip.h"

namespace shell {

class WorldObject : public engine::Clip {
public:
    explicit WorldObject(engine::ClipInit init) : Clip(std::move(init)) {}

    engine::Field<double> yTrack{this, "yTrack", 0};    // stacking key: larger is nearer
    engine::Field<double> yScaler{this, "yScaler", 1};  // depth factor: larger is nearer
    engine::Field<int> shootable{this, "shootable", 1}; // 1 when the crosshair may pick it

    // The hit shape (and, on characters, the body).
    engine::Clip* taco() const { return child("taco"); }
    // Resolves one shot at gameRoot's correctP.
    virtual void whatHit() = 0;
    // The level's snowball found this object in its path; characters react,
    // scenery lets it fly on.
    virtual void whatHitSnowball() {}
};

}  // namespace shell
