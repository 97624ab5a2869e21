#include "characters/penguinmainnest_181.h"

namespace characters {

PenguinNest::PenguinNest(engine::ClipInit init, double depthTrack, double depthScaler)
    : WorldObject(std::move(init)), m_track(depthTrack), m_scaler(depthScaler) {
    onFrame(1, &PenguinNest::start);
}

void PenguinNest::start() {
    yTrack = m_track;
    yScaler = m_scaler;
    shootable = 1;
    stop();
}

penguinfacing_182::penguinfacing_182(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
}

}  // namespace characters
