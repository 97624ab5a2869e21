#include "scenes/StopperZones.h"

namespace scenes {

namespace {
// The layer's value of a field, as the layer holds it (missing when it has none).
engine::Value layerField(const engine::Clip& zone, const char* field) {
    return zone.parent() ? zone.parent()->get(field) : engine::Value::missing();
}
}  // namespace

goleft01_117::goleft01_117(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &goleft01_117::copyFromLayer); }

void goleft01_117::copyFromLayer() {
    setVisible(false);
    yScaler = layerField(*this, "yScaler").toNumber();
    blockedType = 1;
    if (const auto b = layerField(*this, "bumper").number()) {
        if (bumper) {
            *bumper = *b;
        } else {
            bumper.emplace(this, "bumper", *b);
        }
    }
    stop();
}

cockBlocker_122::cockBlocker_122(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &cockBlocker_122::copyFromLayer); }

void cockBlocker_122::copyFromLayer() {
    yScaler = layerField(*this, "yScaler").toNumber() * 1.1;
    setVisible(false);
    stop();
}

}  // namespace scenes
