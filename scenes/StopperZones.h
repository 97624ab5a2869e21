#pragma once
// The invisible zones inside the scenery layers. The level director lists the
// walk-stopper zones in mcStoppers and the throw blockers in mcCockBlockers; the
// walkers test their bounding boxes (hidden, they still count). Each copies its
// depth from its layer once, on its first frame, after the layer has set it.

#include "engine/Clip.h"

#include <optional>

namespace scenes {

// Walk-stopper zone hit01..hit04: a walker that meets it side-steps.
class goleft01_117 final : public engine::Clip {
public:
    explicit goleft01_117(engine::ClipInit init);

    engine::Field<double> yScaler{this, "yScaler", 0};
    engine::Field<int> blockedType{this, "blockedType", 0};
    // The layer's depth tolerance; absent (reading as missing) where the layer has
    // none, and then the walk test never matches this zone.
    std::optional<engine::Field<double>> bumper;

private:
    void copyFromLayer();  // frame 1
};

// Throw blocker block01..block04: a tenth nearer than its layer, so it also
// covers zombies standing a little in front of it.
class cockBlocker_122 final : public engine::Clip {
public:
    explicit cockBlocker_122(engine::ClipInit init);

    engine::Field<double> yScaler{this, "yScaler", 0};

private:
    void copyFromLayer();  // frame 1
};

}  // namespace scenes
