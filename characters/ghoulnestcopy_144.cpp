#include "characters/ghoulnestcopy_144.h"

namespace characters {

ghoulnestcopy_144::ghoulnestcopy_144(engine::ClipInit init) : WorldObject(std::move(init)) {
    onFrame(1, &ghoulnestcopy_144::start);
}

// The nest stands where the scene put it; its depth lives on in the body, and
// the world-object fields mirror the body's y and scale.
void ghoulnestcopy_144::start() {
    takePlacedDepth(*this);
    engine::Clip& body = at("taco");
    yTrack = body.y();
    yScaler = body.scaleY();
    body.at("hitButt").set("yScaler", yScaler.value());
    shootable = 1;
    stop();
}

blankblockhitter_164::blankblockhitter_164(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] {
        setVisible(false);
        stop();
    });
}

hipsterfacingdown_167::hipsterfacingdown_167(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
}

}  // namespace characters
