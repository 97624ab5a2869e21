#include "characters/hipsterfacingdown_167.h"

namespace characters {

hipsterfacingdown_167::hipsterfacingdown_167(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
}

hipstersnowsplash::hipstersnowsplash(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
    onFrame(totalFrames(), [this] { gotoAndStop(1); });
}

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
hipsterfacingdowndeathsfml_148::hipsterfacingdowndeathsfml_148(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { restHidden(*this); });
}

}  // namespace characters
