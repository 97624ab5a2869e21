#pragma once
// The zombie's ninja-rescue clip `walkdeath3`, beside the walk in the body
// `taco`. It rests hidden until a rescue is started.

#include "engine/Clip.h"

namespace characters {

class hipsterfacingdowndeathsfml_148 final : public engine::Clip {
public:
    explicit hipsterfacingdowndeathsfml_148(engine::ClipInit init);
};

}  // namespace characters
