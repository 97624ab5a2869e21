#pragma once
// The zombie figure, for now a standing placeholder: the nest `ghoulnestcopy_144`
// (the world object), its body `taco`, the body's own walk stopper `hitButt` and
// the living animation `walk`, whose walk speed divisor the level director sets.

#include "characters/MoverBody.h"
#include "shell/WorldObject.h"

namespace characters {

using engine::Field;

class ghoulnestcopy_144 final : public shell::WorldObject {
public:
    explicit ghoulnestcopy_144(engine::ClipInit init);
    void whatHit() override {}

private:
    void start();  // frame 1
};

class hipstermainnest_145 final : public MoverBody {
public:
    using MoverBody::MoverBody;
};

// The hidden hit areas of a figure: invisible, stopped, only their bounds count.
// As a figure's own stopper it carries the fields the walkers test.
class blankblockhitter_164 final : public engine::Clip {
public:
    explicit blankblockhitter_164(engine::ClipInit init);

    Field<double> yScaler{this, "yScaler", 0};
    Field<int> blockedType{this, "blockedType", 0};  // 0 lets walkers pass
    Field<int> dead{this, "dead", 0};
};

class hipsterfacingdown_167 final : public engine::Clip {
public:
    explicit hipsterfacingdown_167(engine::ClipInit init);

    // Walk speed divisor, larger is slower. A default, not a start step: the
    // director sets it on a newborn walk before the walk's own first step runs.
    Field<double> speedDiffy{this, "speedDiffy", 1};
};

}  // namespace characters
