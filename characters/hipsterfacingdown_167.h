#pragma once
// The zombie's living animation `walk`. For now it stands where it is placed
// and only carries the figure's parts and the flags that shots read and write;
// its states come with the locomotion.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace characters {

using engine::Field;

class hipsterfacingdown_167 final : public engine::Clip {
public:
    explicit hipsterfacingdown_167(engine::ClipInit init);

    // Defaults, not start steps: the director sets speedDiffy on a newborn walk
    // before the walk's own first step runs.
    Field<double> speedDiffy{this, "speedDiffy", 1};  // speed divisor, larger is slower
    Field<int> go{this, "go", 0};                     // walking: shots cause reactions
    Field<int> idle{this, "idle", 0};                 // standing, waiting, throwing: shots cause reactions
    Field<int> kneeling{this, "kneeling", 0};         // the kneeling reactions
    Field<int> shootingNow{this, "shootingNow", 0};   // holds the throw token
    Field<int> dead{this, "dead", 0};                 // dying or texting
    Field<int> hitPoints{this, "hitPoints", 6};
};

// The snow splash over a zombie a snowball found: rests empty on frame 1,
// plays through once when told to and comes back to rest.
class hipstersnowsplash final : public engine::Clip {
public:
    explicit hipstersnowsplash(engine::ClipInit init);
};

// The three death clips of the body. They stay hidden and at rest until the
// deaths are built.
class hipsterfacingdowndeaths_166 final : public engine::Clip {
public:
    explicit hipsterfacingdowndeaths_166(engine::ClipInit init);
};
class hipsterfacingdowndeathswacky_165 final : public engine::Clip {
public:
    explicit hipsterfacingdowndeathswacky_165(engine::ClipInit init);
};
class hipsterfacingdowndeathsfml_148 final : public engine::Clip {
public:
    explicit hipsterfacingdowndeathsfml_148(engine::ClipInit init);
};

}  // namespace characters
