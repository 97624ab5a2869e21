#pragma once
// The zombie's ordinary death clip `walkdeath` and its exploding one
// `walkdeath2`, beside the walk in the body `taco`. They rest hidden until a
// death is started.

#include "engine/Clip.h"

namespace characters {

class hipsterfacingdowndeaths_166 final : public engine::Clip {
public:
    explicit hipsterfacingdowndeaths_166(engine::ClipInit init);
};

class hipsterfacingdowndeathswacky_165 final : public engine::Clip {
public:
    explicit hipsterfacingdowndeathswacky_165(engine::ClipInit init);
};

}  // namespace characters
