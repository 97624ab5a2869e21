#pragma once
// The menu place: the scene the camera shows on its frame 1. It stands in as
// gameRoot's cam3, fills the world with its ten scenery layers (nothing to
// sort, nobody to shoot) and runs the level select as its per-frame handler.

#include "shell/SceneClip.h"

#include <string_view>

namespace shell {
class gameRoot;
}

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

    // One door of the level select: where it lies, the place it starts, and the
    // bests that open it and show its difficulty panel.
    struct Door {
        const char* layer;
        const char* name;
        int place;
        const char* opensBy;  // nullptr: always open
        int panelFrame;
        const char* panelBy;
    };
    static constexpr int kDoorCount = 4;
    static const Door kDoors[kDoorCount];
    static constexpr double kOpenBest = 10000;
    static constexpr double kPanelBest = 7500;

    // The per-frame level select: a held select button starts the level under
    // the aim, then the aim sets the button's lock and the difficulty panel, and
    // both fade toward what the aim and the settings panel allow.
    void megaSort();
    // Nothing to tear down: the menu leaves no movers or handlers of its own behind.
    void toiletBowl() override {}
    // Rolls the texting zombie's look and hands it to the messenger as well.
    void randomGhoul();

    // The first door in table order whose area meets the crosshair's aim point, or none.
    const Door* doorUnderAim() const;
    bool isOpen(const Door& door) const;

private:
    void publish();       // frame 1
    void centreAim();     // frames 13 and 14
    void rollTexter();    // frame 16
    void fillWorld();     // frame 19
    void startSelect();   // frame 20

    void chooseMessage();
    void startLevel(const Door& door);
    void showAim(const Door* door);
    void fade();
    shell::gameRoot& g() const;
};

}  // namespace screens
