#pragma once
// Santa's behaviour clip, the body's `walk`: its labels are his states. It holds
// the head, the five body damage layers (`chest`, `skirt`, `hand`, `forearm`,
// `bicep`), the snow splash `snowhit`, the shove area `shove` and the sound bank
// `soundbank`. For now he stands on frame 1 and every state is a plain frame;
// the steps of his approach, reactions, knock-down, wrath and defeat bind to
// the same labels.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace characters {

using engine::Field;

class SantaNEWfacingdown_288 final : public engine::Clip {
public:
    explicit SantaNEWfacingdown_288(engine::ClipInit init);

    // What the nest's hit rules read; the states set them.
    Field<int> go{this, "go", 0};        // 1 while walking or moving sideways
    Field<int> idle{this, "idle", 0};    // 1 while standing, moving sideways or shaking off snow
    Field<int> dead{this, "dead", 0};    // 1 while knocked down
    Field<int> hitPoints{this, "hitPoints", 10000};

    // Advances the nine damage layers (the four face layers' `head` and the five
    // body layers) one stage; a layer on its last stage stays there.
    void advanceDamage();
    // The chest's stage, 1 unhurt to 4.
    int chestStage() const;

private:
    void standStill();  // frame 1
};

// A damage layer: frames 1 to 4 are the stages, unhurt first. It rests where it is sent.
class SantaDamageLayer final : public engine::Clip {
public:
    explicit SantaDamageLayer(engine::ClipInit init);

    static constexpr int kStages = 4;
};

// The snow splash over the figure: rests empty on frame 1, plays its burst when
// played and comes back to rest.
class santasnowsplash final : public engine::Clip {
public:
    explicit santasnowsplash(engine::ClipInit init);
};

}  // namespace characters
