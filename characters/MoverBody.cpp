#include "characters/MoverBody.h"

namespace characters {

MoverBody::MoverBody(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &MoverBody::start); }

void MoverBody::start() {
    if (engine::Clip* walk = child("walk")) currentPlaying = walk->handle();
    addFrameHandler(shaderKey, [this] { shader(); });
    stop();
    setUp();
}

void takePlacedDepth(engine::Clip& nest) {
    engine::Clip& body = nest.at("taco");
    body.setY(body.y() + nest.y());
    body.setScaleX(body.scaleX() * nest.scaleX());
    body.setScaleY(body.scaleY() * nest.scaleY());
    nest.setY(0);
    nest.setScale(1);
}

}  // namespace characters
