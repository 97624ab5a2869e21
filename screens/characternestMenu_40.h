#pragma once
// The menu place: the scene the camera shows on its frame 1. It stands in as
// gameRoot's cam3, fills the world with its ten scenery layers (nothing to
// sort, nobody to shoot) and runs the level select as its per-frame handler.

#include "shell/SceneClip.h"

namespace screens {

class characternestMenu_40 final : public shell::SceneClip {
public:
    explicit characternestMenu_40(engine::ClipInit init);

    // The texting zombie's look, read by its body-part clips.
    engine::Field<int> randomHead{this, "randomHead", 1};
    engine::Field<int> randomHat{this, "randomHat", 1};
    engine::Field<int> randomChest{this, "randomChest", 1};
    engine::Field<int> randomArm{this, "randomArm", 1};
    engine::Field<int> randomLegs{this, "randomLegs", 2};
    engine::Field<int> bloodHead{this, "bloodHead", 1};

    // The per-frame level select; it has nothing to do yet.
    void megaSort() {}
    // Nothing to tear down: the menu leaves no movers or handlers of its own behind.
    void toiletBowl() override {}

private:
    void publish();     // frame 1
    void centreAim();   // frames 13 and 14
    void fillWorld();   // frame 19
    void startSelect(); // frame 20
};

}  // namespace screens
