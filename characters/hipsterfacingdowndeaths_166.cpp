#include "characters/hipsterfacingdowndeaths_166.h"

namespace characters {

namespace {

void restHidden(engine::Clip& clip) {
    clip.setVisible(false);
    clip.stop();
}

}  // namespace

hipsterfacingdowndeaths_166::hipsterfacingdowndeaths_166(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { restHidden(*this); });
}
hipsterfacingdowndeathswacky_165::hipsterfacingdowndeathswacky_165(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { restHidden(*this); });
}

}  // namespace characters
