#include "screens/SceneTeardown.h"

#include "shell/SceneClip.h"
#include "shell/gameRoot.h"

namespace screens {

namespace {

constexpr int kSantasPlace = 6;

// The scene the place camera shows: the one that published itself as cam3, or,
// for a scene that has not (yet) done so, the camera's own cam3 child.
engine::Clip* shownScene(shell::gameRoot& g) {
    if (engine::Clip* scene = g.cam3.get()) return scene;
    engine::Clip* cam1 = g.child("cam1");
    engine::Clip* cam2 = cam1 ? cam1->child("cam2") : nullptr;
    return cam2 ? cam2->child("cam3") : nullptr;
}

// The child at the end of a path of names, or none where a link is missing.
engine::Clip* find(engine::Clip* from, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (!from) return nullptr;
        from = from->child(name);
    }
    return from;
}

}  // namespace

void stopSantasTheme(shell::gameRoot& g) {
    if (g.placeShown() != kSantasPlace) return;
    if (engine::Clip* theme = find(shownScene(g), {"santa", "taco", "walk", "soundbank", "themesong"}))
        theme->gotoAndStop("stopper");
}

void flushScene(shell::gameRoot& g) {
    if (auto* scene = dynamic_cast<shell::SceneClip*>(shownScene(g))) scene->toiletBowl();
}

void unhookScene(shell::gameRoot& g) {
    if (engine::Clip* scene = shownScene(g)) scene->removeFrameHandler(shell::SceneClip::megaSortKey);
    for (const engine::ClipHandle& mover : g.mcMovers) {
        engine::Clip* taco = find(mover.get(), {"taco"});
        if (!taco) continue;
        taco->removeFrameHandler("shader");
        if (engine::Clip* walk = taco->child("walk")) walk->stop();
    }
}

void discardScene(shell::gameRoot& g) {
    if (engine::Clip* scene = shownScene(g); scene && scene->parent()) scene->removeFromParent();
    g.mcWorld.clear();
    g.mcMovers.clear();
    g.mcStoppers.clear();
    g.mcCockBlockers.clear();
    g.mcZombies.clear();
    g.cam3 = engine::ClipHandle{};
    g.currentTarget = engine::ClipHandle{};
}

void settleCameraOnNewPlace(shell::gameRoot& g) {
    if (g.placeShown() == 1) {
        g.at("myDot").setPosition(555, 240);
    } else {
        g.at("myDot").setPosition(512, 425);
    }
    g.SETfocal = 2;
    g.SETzoom = g.zoomedOutAmount;
}

}  // namespace screens
