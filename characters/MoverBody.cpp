#include "characters/MoverBody.h"

namespace characters {

MoverBody::MoverBody(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &MoverBody::start); }

void MoverBody::start() {
    if (engine::Clip* walk = child("walk")) currentPlaying = walk->handle();
    addFrameHandler(shaderKey, [this] { shader(); });
    stop();
    setUp();
}

void MoverBody::handOver(engine::Clip& taker, const std::function<void(engine::Clip* before)>& putAway) {
    engine::Clip* shown = currentPlaying.get();
    if (shown == &taker) return;
    if (shown) {
        if (engine::Clip* oldHead = shown->child("head")) {
            oldHead->stop();
            if (engine::Clip* head = taker.child("head")) head->gotoAndPlay(oldHead->currentFrame());
        }
    }
    putAway(shown);
    currentPlaying = taker.handle();
    taker.setVisible(true);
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
