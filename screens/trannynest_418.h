#pragma once
// The transition screen: carries the game from one place to another under its
// cover. It tears the old scene down, banks the run, waits for a tap on its
// continue button, switches the place camera to goLevel, refills magazines,
// weapon and health, turns the music and the wind toward the new place and sets
// the camera up for it. It rests, invisible, on its idle frame; the menu starts
// it at "goTime", the settings panel's exit lets it play on from idle.

#include "engine/Clip.h"

namespace shell {
class gameRoot;
class MusicClip;
}  // namespace shell

namespace screens {

class trannynest_418 final : public engine::Clip {
public:
    explicit trannynest_418(engine::ClipInit init);

    static constexpr int kIdleFrame = 2;
    static constexpr int kWaitFrame = 38;
    static constexpr int kMenuPlace = 1;

    // The tap on deadButt: plays on from the wait and disarms the button.
    void goDead();
    // One fade step each, toward the menu while goLevel is 1, toward a level otherwise.
    void volumeSong02();
    void volumeSong01();
    void volumeWind01();

    // The place the camera is sent to for a goLevel: the level's, or the menu for
    // a number that names no place.
    static int placeFor(int goLevel);

private:
    void idle();
    void goTime();  // the cover closes
    void closeOldPlace();
    void unhookOldScene();
    void removeOldScene();
    void waitForTap();
    void turnMusicTowardMenu();
    void fadeMusic();
    void fadeWindAndMusic();
    void buildNewPlace();
    void refillWeaponAndHealth();
    void placeCrosshair();
    void letTouchesThrough();
    void letTouchesThroughAgain();
    void finish();

    shell::gameRoot& g() const;
    shell::MusicClip& song(const char* name) const;  // in the music bank
    shell::MusicClip& wind() const;
    bool towardMenu() const;
    static void endPauseUnlessPanelOpen(shell::gameRoot& game);
};

}  // namespace screens
