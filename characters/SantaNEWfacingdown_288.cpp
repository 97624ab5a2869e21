#include "characters/SantaNEWfacingdown_288.h"

namespace characters {

SantaNEWfacingdown_288::SantaNEWfacingdown_288(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &SantaNEWfacingdown_288::standStill);
}

void SantaNEWfacingdown_288::standStill() { stop(); }

void SantaNEWfacingdown_288::advanceDamage() {
    engine::Clip& head = at("head");
    for (const char* face : {"zom1", "zom2", "zom3", "zom4"}) head.at(face).at("head").nextFrame();
    for (const char* layer : {"chest", "skirt", "hand", "forearm", "bicep"}) at(layer).nextFrame();
}

int SantaNEWfacingdown_288::chestStage() const { return at("chest").currentFrame(); }

SantaDamageLayer::SantaDamageLayer(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
}

santasnowsplash::santasnowsplash(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
    onFrame(totalFrames(), [this] { gotoAndStop(1); });
}

}  // namespace characters
