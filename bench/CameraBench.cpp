// The camera loop (parallax, zoom easing, fades) and the crosshair's pick over a
// world of 22 objects, the busiest level's count.

#include "engine/SceneLoader.h"
#include "game/Game.h"
#include "hud/MyCircle1_311.h"
#include "platform/RecordStore.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/WorldObject.h"
#include "shell/gameRoot.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// An empty whatHit means a hit on this target changes nothing, so the 22 objects stay as placed
// for the whole run.
class benchTarget final : public shell::WorldObject {
public:
    explicit benchTarget(engine::ClipInit init) : WorldObject(std::move(init)) {}
    void whatHit() override {}
};

// A character-like taco: a body of a dozen curved parts.
const char* kTargets = R"({"root": "benchTarget", "classes": {
  "benchTarget": {"children": [{"name": "taco", "class": "benchBody"}]},
  "benchBody": {"children": [
     {"class": "benchPart", "x": 0, "y": 0}, {"class": "benchPart", "x": 10, "y": -30}, {"class": "benchPart", "x": -10, "y": -60},
     {"class": "benchPart", "x": 12, "y": -90}, {"class": "benchPart", "x": -12, "y": -120}, {"class": "benchPart", "x": 0, "y": -150}]},
  "benchPart": {"art": [{"shapes": [
     {"path": "M-12 0 C-16 -10 -12 -24 0 -30 C12 -24 16 -10 12 0 Z", "fill": "#55607a"},
     {"ellipse": [0, -14, 6, 5], "fill": "#2a2f3c"}]}]}
}})";

void BM_CameraLoopAndPick(benchmark::State& state) {
    // Only the class definitions are taken from this small scene. Its own "root" is ignored,
    // because the merged copy starts from the game's scene and keeps that root.
    auto extra = engine::loadSceneString(kTargets, "bench.json");
    auto scene = engine::loadSceneFile(SNOWSCOPE_ASSETS_DIR "/scene.json");
    if (!extra || !scene) throw std::runtime_error(extra.error + scene.error);
    auto merged = std::make_shared<engine::SceneDef>(*scene.scene);
    // Assignment replaces, so a bench class named like one of the game's would take its place in
    // the merged scene.
    for (const auto& [name, cls] : extra.scene->classes) merged->classes[name] = cls;

    platform::HostServices services;
    platform::RecordStore store("");  // keeps nothing
    services.records = &store;
    engine::ClassRegistry classes = game::gameClasses(services);
    // The name has to match both the scene class above and the addChild call below, which asks for
    // this C++ type by it.
    classes.add<benchTarget>("benchTarget");
    platform::headless::HeadlessHost host(merged, std::move(classes));
    // The host owns these two, so they can only be filled in once it exists, and they are set
    // before start() runs the game.
    services.services = &host.services();
    services.adverts = &host.adverts();
    host.start();
    host.step(120);
    auto& root = host.runtime().rootAs<shell::gameRoot>();
    engine::Clip& cam3 = *host.find("cam1.cam2.cam3");
    for (int i = 0; i < 22; ++i) {
        auto* t = cam3.addChild<benchTarget>("benchTarget");
        // The row runs from x = -600 to -600 + 55 * 21 = 555, and the next line grows yScaler from
        // 0.3 to 2.4.
        t->setPosition(-600 + 55.0 * i, 100);
        t->yScaler = 0.3 + 0.1 * i;
        root.mcWorld.push_back(t->handle());
    }
    auto& dot = dynamic_cast<hud::MyCircle1_311&>(*host.find("myDot"));
    // The first sweep goes 37, 74, up to 925. That is past 900, so x returns to 100 and later
    // sweeps run from 100 to 914.
    double x = 0;
    for (auto _ : state) {
        // Aim somewhere new each time so the pick walks a fresh path.
        x = x > 900 ? 100 : x + 37;
        dot.setPosition(x, 380);
        root.moveWorld();
        dot.pick();
        benchmark::DoNotOptimize(root.currentTarget.handle());
    }
}
BENCHMARK(BM_CameraLoopAndPick)->Unit(benchmark::kMicrosecond);

}  // namespace
