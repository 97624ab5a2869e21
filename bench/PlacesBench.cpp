// Drawing each of the five places as the player sees it: the game is taken to
// the place through the transition screen, left to settle, then drawn again and
// again with the game ticking between draws (outside the timing).
// Arguments: place number, window width, window height.

#include "engine/SceneLoader.h"
#include "game/Game.h"
#include "platform/RecordStore.h"
#include "platform/StageFit.h"
#include "platform/headless/HeadlessHost.h"
#include "render/Renderer.h"
#include "shell/gameRoot.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawPlace(benchmark::State& state) {
    const int place = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    auto scene = engine::loadSceneFile(SNOWSCOPE_ASSETS_DIR "/scene.json");
    if (!scene) throw std::runtime_error(scene.error);

    platform::HostServices services;
    platform::RecordStore store("");  // keeps nothing
    services.records = &store;
    platform::headless::HeadlessHost host(scene.scene, game::gameClasses(services));
    services.services = &host.services();
    services.adverts = &host.adverts();
    host.start();
    host.step(150);
    auto& root = host.runtime().rootAs<shell::gameRoot>();
    engine::Clip& tranny = *host.find("tranny");
    if (place != 1) {
        root.goLevel = place;
        tranny.gotoAndPlay("goTime");
        for (int i = 0; i < 60 && tranny.currentFrame() != 38; ++i) host.step();
        tranny.play();  // past the continue button
        for (int i = 0; i < 200 && tranny.currentFrame() != 2; ++i) host.step();
    }
    host.step(30);

    render::Image image(width, height);
    const auto fit = platform::StageFit::of(width, height, scene.scene->width, scene.scene->height);
    render::Renderer renderer;
    for (auto _ : state) {
        renderer.draw(root, fit.stageToWindow(), image, engine::Color{0, 0, 0, 1});
        benchmark::DoNotOptimize(image);
        state.PauseTiming();
        host.step();
        state.ResumeTiming();
    }
    state.SetLabel("place " + std::to_string(place));
}
BENCHMARK(BM_DrawPlace)
    ->ArgsProduct({{1, 2, 5, 4, 6}, {1024}, {768}})
    ->ArgsProduct({{1, 2, 5, 4, 6}, {1920}, {1080}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
