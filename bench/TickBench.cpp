// One tick over a tree the size of the busiest level, and a shape hit test on a
// character-sized subtree.

#include "engine/Runtime.h"
#include "engine/SceneLoader.h"
#include "platform/headless/HeadlessHost.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using nlohmann::json;

// A limb: a few curved shapes, animated over 24 frames.
json limbClass() {
    return {{"frames", 24},
            {"art", json::array({{{"shapes", json::array({
                 {{"path", "M-6 0 C-8 10 -6 24 0 30 C6 24 8 10 6 0 Z"}, {"fill", "#6a7f5a"}},
                 {{"ellipse", json::array({0, 30, 5, 4})}, {"fill", "#3d4a33"}},
                 {{"path", "M-4 4 L4 4 L3 12 L-3 12 Z"}, {"fill", "#8a5a44"}, {"stroke", {{"color", "#222"}, {"width", 1}}}},
             })}}})}};
}

// A figure: 10 parts of 5 limbs each, moving on keyframes; 61 clips with the root.
json figureClass() {
    json parts = json::array();
    for (int p = 0; p < 10; ++p) {
        parts.push_back({{"name", "part" + std::to_string(p)}, {"class", "part"},
                         {"keys", json::array({{{"frame", 1}, {"x", p * 4}, {"y", p * 9}, {"ease", "linear"}},
                                               {{"frame", 30}, {"x", p * 4 + 6}, {"rotation", 8}}})}});
    }
    return {{"frames", 60}, {"children", parts}};
}

json partClass() {
    json limbs = json::array();
    for (int l = 0; l < 5; ++l) limbs.push_back({{"name", "limb" + std::to_string(l)}, {"class", "limb"}, {"x", l * 3}, {"rotation", l * 10}});
    return {{"frames", 30}, {"children", limbs}};
}

std::shared_ptr<const engine::SceneDef> busyScene() {
    json world = json::array();
    for (int i = 0; i < 25; ++i) world.push_back({{"name", "ghoul" + std::to_string(i)}, {"class", "figure"}, {"x", 40 * i}, {"y", 300}});
    json doc = {{"root", "level"},
                {"classes", {{"level", {{"frames", 100}, {"children", world}}},
                             {"figure", figureClass()},
                             {"part", partClass()},
                             {"limb", limbClass()}}}};
    auto loaded = engine::loadSceneString(doc.dump(), "bench.json");
    if (!loaded) throw std::runtime_error(loaded.error);
    return loaded.scene;
}

void BM_Tick(benchmark::State& state) {
    platform::headless::HeadlessHost host(busyScene(), engine::ClassRegistry{});
    host.start();
    engine::Clip& level = host.runtime().root();
    // 40 per-frame handlers of the kind the game has: read fields, move a clip.
    for (int h = 0; h < 40; ++h) {
        engine::Clip& target = *level.childAt(h % level.numChildren());
        target.setDynamic("yTrack", 300.0 + h);
        target.addFrameHandler("shader" + std::to_string(h), [&target] {
            const double yt = target.number("yTrack");
            target.setX(target.x() * 0.99 + yt * 0.001);
            target.setDynamic("yScaler", yt / 300.0);
        });
    }
    std::size_t clips = host.runtime().registry().liveCount();
    for (auto _ : state) {
        host.step(1);
    }
    state.counters["clips"] = static_cast<double>(clips);
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

void BM_ShapeHitTest(benchmark::State& state) {
    platform::headless::HeadlessHost host(busyScene(), engine::ClassRegistry{});
    host.start();
    engine::Clip& figure = *host.runtime().root().childAt(3);
    figure.setScale(4);
    const engine::Rect box = figure.bounds();
    // A point inside the box that misses most shapes: the worst case walks the whole subtree.
    const engine::Point miss{box.x0 + 1, box.y1 - 1};
    const engine::Point center{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(figure.hitTestPoint(flip ? miss : center, true));
        flip = !flip;
    }
}
BENCHMARK(BM_ShapeHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
