#include "characters/snowball01_172.h"

namespace characters {

snowball01_172::snowball01_172(engine::ClipInit init) : WorldObject(std::move(init)) {
    onFrame(1, &snowball01_172::start);
}

// Parked until a zombie throws it: hidden and not to be picked.
void snowball01_172::start() {
    engine::Clip& body = at("taco");
    yTrack = body.y();
    yScaler = body.scaleY();
    shootable = 0;
    stop();
}

Tween2_174::Tween2_174(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
}

}  // namespace characters
