#include "screens/characternestMenu_40.h"

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

namespace screens {

namespace {
// None when the scene is shown alone, without the game around it.
shell::gameRoot* playingGame(const engine::Clip& c) { return dynamic_cast<shell::gameRoot*>(&c.runtime().root()); }

// The layers in the order the crosshair walks them: nearest first.
constexpr const char* kLayers[] = {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08", "pan08b"};
}  // namespace

characternestMenu_40::characternestMenu_40(engine::ClipInit init) : SceneClip(std::move(init)) {
    onFrame(1, &characternestMenu_40::publish);
    onFrames({13, 14}, &characternestMenu_40::centreAim);
    onFrame(19, &characternestMenu_40::fillWorld);
    onFrame(20, &characternestMenu_40::startSelect);
}

void characternestMenu_40::publish() {
    if (shell::gameRoot* g = playingGame(*this)) g->cam3 = handle();
}

// The crosshair sets off from the stage centre towards the menu's resting aim.
void characternestMenu_40::centreAim() {
    if (shell::gameRoot* g = playingGame(*this)) g->at("myDot").setPosition(512, 384);
}

// The world holds the scenery only, in stacking order and never sorted; the
// characters' list stays as it was.
void characternestMenu_40::fillWorld() {
    shell::gameRoot* g = playingGame(*this);
    if (!g) return;
    g->mcWorld.clear();
    for (const char* name : kLayers) g->mcWorld.push_back(at(name).handle());
    g->mcMovers.clear();
    g->mcStoppers.clear();
    g->mcCockBlockers.clear();
}

void characternestMenu_40::startSelect() {
    addFrameHandler(megaSortKey, [this] { megaSort(); });
    stop();
}

}  // namespace screens
