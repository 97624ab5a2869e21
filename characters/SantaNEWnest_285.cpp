#include "characters/SantaNEWnest_285.h"

namespace characters {

SantaNEWnest_285::SantaNEWnest_285(engine::ClipInit init) : WorldObject(std::move(init)) {
    onFrame(1, &SantaNEWnest_285::start);
}

void SantaNEWnest_285::start() {
    takePlacedDepth(*this);
    engine::Clip& body = at("taco");
    yTrack = body.y();
    yScaler = body.scaleY();
    shootable = 1;
    stop();
}

charblockshadowhitterSanta_287::charblockshadowhitterSanta_287(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &charblockshadowhitterSanta_287::start);
}

// The nest's first step has run before this one (a parent's first step comes first).
void charblockshadowhitterSanta_287::start() {
    setVisible(false);
    if (engine::Clip* nest = parent() ? parent()->parent() : nullptr) yScaler = nest->number("yScaler");
    stop();
}

SantaNEWfacingdown_288::SantaNEWfacingdown_288(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
}

santasoundbank_307::santasoundbank_307(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] {
        setVisible(false);
        setTouchable(false);
        setChildrenTouchable(false);
        stop();
    });
}

}  // namespace characters
