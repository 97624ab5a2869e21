#include "characters/hipsterfacingdowndeathsfml_148.h"

namespace characters {

hipsterfacingdowndeathsfml_148::hipsterfacingdowndeathsfml_148(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] {
        setVisible(false);
        stop();
    });
}

}  // namespace characters
