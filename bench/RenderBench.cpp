// Drawing a busy frame: ten full-width scenery layers of a dozen curved shapes,
// 22 characters of 40 clips with 3-5 small fills each, and a HUD with text,
// at 1024x768 and at 1920x1080 (the stage fitted to the height, centred).
// The tree ticks between draws, outside the timing, so every frame differs.

#include "engine/Runtime.h"
#include "engine/SceneLoader.h"
#include "platform/StageFit.h"
#include "platform/headless/HeadlessHost.h"
#include "render/Renderer.h"
#include "shell/Classes.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using nlohmann::json;

// printf into a string (plain concatenation trips a false -Wrestrict in GCC 12 at -O3).
template <class... A>
std::string format(const char* f, A... args) {
    // snprintf cuts off whatever passes 255 characters without an error, so long paths such as the
    // hill are built by appending short pieces.
    char s[256];
    std::snprintf(s, sizeof s, f, args...);
    return s;
}

// The mask wraps rather than clamps: 256 would come out as 00. Callers keep each channel within 0
// to 255; the brightest hill tint is 186 + 55 = 241 on layer 1, the darkest rock 74 - 60 = 14 on
// layer 9.
std::string hex(int r, int g, int b) { return format("#%02x%02x%02x", r & 255, g & 255, b & 255); }

// Layer 0 is the sky (a gradient over the whole view and eleven clouds); the
// others a hill band across the width with eleven trees, rocks and drifts.
// Wide windows show 170 units past each side of the stage, so layers run from
// -256 to 1280.
json sceneryLayer(int layer) {
    json shapes = json::array();
    if (layer == 0) {
        shapes.push_back({{"rect", json::array({-256, 0, 1536, 768})},
                          {"fill", {{"linear", json::array({0, 0, 0, 768})}, {"stops", json::array({json::array({0, "#5a7fa8"}), json::array({1, "#dfe8f0"})})}}}});
        // Cloud starts run from x = -200 to 1200 in steps of 140, at heights 60, 100 and 140 in
        // turn. The path uses relative commands after its M, so only the start point has to
        // change.
        for (int i = 0; i < 11; ++i) {
            const int x = -200 + i * 140, y = 60 + (i % 3) * 40;
            shapes.push_back({{"path", format("M%d %d c20 -30 60 -30 80 0 c25 -10 45 10 30 25 l-120 0 c-20 -5 -15 -25 10 -25 Z", x, y)},
                              {"fill", "#f4f6f8"}});
        }
        return {{"art", json::array({{{"shapes", shapes}}})}};
    }
    // Higher layers sit lower and darker: layer 1 has base 305 and shade 186, layer 9 has base 665
    // and shade 74.
    const int base = 260 + layer * 45;
    const int shade = 200 - layer * 14;
    std::string hill = format("M-256 %d", base);
    // Eight curves of 192 units cover 1536, from -256 to exactly 1280, where the closing line
    // drops straight down. The modulo binds before the multiplication, so the first control point
    // is lifted by 40, 55 or 70.
    for (int s = 0; s < 8; ++s) {
        const int x0 = -256 + s * 192;
        hill += format(" C%d %d %d %d %d %d", x0 + 64, base - 40 - (s + layer) % 3 * 15, x0 + 128, base + 30, x0 + 192, base - (s % 2) * 10);
    }
    // The band ends 140 below its base, the same height at which the gradient's last stop lies.
    hill += format(" L1280 %d L-256 %d Z", base + 140, base + 140);
    shapes.push_back({{"path", hill}, {"fill", {{"linear", json::array({0, base - 40, 0, base + 140})},
                                                {"stops", json::array({json::array({0, hex(shade + 40, shade + 45, shade + 55)}),
                                                                       json::array({1, hex(shade, shade + 5, shade + 15)})})}}}});
    for (int i = 0; i < 11; ++i) {
        // The layer term is (layer * 23) % 90, a sideways shift that keeps the trees of
        // neighbouring layers from lining up: 23 for layer 1, 2 for layer 4.
        const int x = -230 + i * 137 + layer * 23 % 90, y = base + 20;
        const int h = 40 + (i * 7 + layer * 5) % 50;
        // True for i = 2, 5 and 8, so a layer holds three rocks and eight firs.
        if (i % 3 == 2) {  // a rock
            shapes.push_back({{"path", format("M%d %d c5 -25 40 -30 55 -5 c10 15 -5 20 -28 20 c-20 0 -32 -5 -27 -15 Z", x, y)},
                              {"fill", hex(shade - 60, shade - 55, shade - 50)}});
        } else {  // a fir: trunk-less cone of curved sides
            // The relative steps add up to zero (20 + 20 - 40 across, -h + h down), so the outline
            // is back at its start before Z. Heights run from 40 to 89, and h / 2 is whole-number
            // division.
            shapes.push_back({{"path", format("M%d %d q15 -%d 20 -%d q5 %d 20 %d q-20 8 -40 0 Z", x, y, h / 2, h, h / 2, h)},
                              {"fill", hex(40 + layer * 8, 70 + layer * 8, 60 + layer * 6)}});
        }
    }
    return {{"art", json::array({{{"shapes", shapes}}})}};
}

// A character: 1 + 13 parts + 26 limbs = 40 clips; parts carry 3 fills, limbs 4 or 5.
json partClass() {
    // Limb "a" swings from -15 to 15 degrees and ends on the angle it began with, so going from
    // frame 20 back to 1 shows no jump. Limb "b" has no keys and moves only with its part.
    return {{"frames", 20},
            {"art", json::array({{{"shapes", json::array({
                 {{"path", "M-7 0 C-9 8 -7 18 0 22 C7 18 9 8 7 0 Z"}, {"fill", "#5b6b4a"}},
                 {{"ellipse", json::array({0, 4, 5, 3})}, {"fill", "#46553a"}},
                 {{"rect", json::array({-3, 10, 6, 6})}, {"fill", "#8a6a4a"}},
             })}}})},
            {"children", json::array({
                 {{"name", "a"}, {"class", "limbA"}, {"y", 18}, {"keys", json::array({{{"frame", 1}, {"rotation", -15}, {"ease", "inOut"}}, {{"frame", 10}, {"rotation", 15}, {"ease", "inOut"}}, {{"frame", 20}, {"rotation", -15}}})}},
                 {{"name", "b"}, {"class", "limbB"}, {"y", 4}, {"x", 5}},
             })}};
}

// The fills argument only chooses between four and five shapes: a value of 4 or less gives the
// base four. The stroke goes on shapes[0], so the limb's outline has to stay first in the array.
json limbClass(bool withStroke, int fills) {
    json shapes = json::array({
        {{"path", "M-4 0 C-5 6 -4 12 0 14 C4 12 5 6 4 0 Z"}, {"fill", "#6a7f5a"}},
        {{"circle", json::array({0, 14, 3})}, {"fill", "#d8b89a"}},
        {{"path", "M-3 3 L3 3 L2 8 L-2 8 Z"}, {"fill", "#3d4a33"}},
        {{"ellipse", json::array({0, 10, 2, 1.5})}, {"fill", "#222222"}},
    });
    if (fills > 4) shapes.push_back({{"path", "M-2 12 Q0 16 2 12 Z"}, {"fill", "#aa3322"}});
    if (withStroke) shapes[0]["stroke"] = {{"color", "#202418"}, {"width", 1}};
    return {{"frames", 1}, {"art", json::array({{{"shapes", shapes}}})}};
}

// Thirteen parts stand in rows of four. Part 5, for example, is in column 1 of row 1: x = 9 - 14 =
// -5, y = 22 - 40 = -18, rotation 35 - 40 = -5. The middle key moves x by 2 and the rotation by 6,
// and the last key restores both.
json figureClass() {
    json parts = json::array();
    for (int p = 0; p < 13; ++p) {
        parts.push_back({{"name", format("part%d", p)}, {"class", "part"},
                         {"keys", json::array({{{"frame", 1}, {"x", (p % 4) * 9 - 14}, {"y", (p / 4) * 22 - 40}, {"rotation", p * 7 - 40}, {"ease", "linear"}},
                                               {{"frame", 15}, {"x", (p % 4) * 9 - 12}, {"rotation", p * 7 - 34}, {"ease", "linear"}},
                                               {{"frame", 30}, {"x", (p % 4) * 9 - 14}, {"rotation", p * 7 - 40}}})}});
    }
    return {{"frames", 30}, {"children", parts}};
}

// The fields start at x = 20, 360 and 700 and are 300 wide, so they do not overlap and the last
// ends at 1000, inside the 1024 bar.
json hudClass() {
    json fields = json::array();
    const char* labels[] = {"SCORE 012340", "AMMO 6/12", "00:42"};
    for (int i = 0; i < 3; ++i)
        fields.push_back({{"name", format("t%d", i)}, {"x", 20 + i * 340}, {"y", 16},
                          {"textField", {{"box", json::array({0, 0, 300, 30})}, {"value", labels[i]}, {"size", 22}, {"bold", true},
                                         {"align", i == 2 ? "right" : "left"}}}});
    return {{"art", json::array({{{"shapes", json::array({{{"rect", json::array({0, 0, 1024, 60})}, {"fill", "#000000"}, {"alpha", 0.35}}})}}})},
            {"children", fields}};
}

// Children are listed from back to front, with figures following their own layer, so the order of
// the pushes matters. The flag reaches the scenery layers only; figures and HUD are the same in
// both variants.
std::shared_ptr<const engine::SceneDef> busyFrame(bool cacheScenery) {
    json children = json::array();
    json classes = {{"part", partClass()}, {"limbA", limbClass(true, 5)}, {"limbB", limbClass(false, 4)},
                    {"figure", figureClass()}, {"hud", hudClass()}};
    for (int l = 0; l < 10; ++l) {
        const std::string name = format("layer%d", l);
        classes[name] = sceneryLayer(l);
        children.push_back({{"name", name}, {"class", name}, {"cacheAsBitmap", cacheScenery}});
        // Characters stand among the layers, nearer ones bigger.
        if (l >= 4 && l < 9) {
            // Layers 4 to 7 get four figures each and layer 8 gets six: 16 + 6 = 22. The scale
            // grows from 0.7 to 1.3, and the spacing is 900 / count, so 225 or 150 units.
            const int count = l == 8 ? 6 : 4;
            for (int c = 0; c < count; ++c) {
                const double scale = 0.7 + (l - 4) * 0.15;
                children.push_back({{"class", "figure"}, {"x", 60 + c * (900 / count) + l * 17}, {"y", 300 + l * 45}, {"scale", scale}});
            }
        }
    }
    children.push_back({{"name", "hud"}, {"class", "hud"}});
    json doc = {{"root", "level"}, {"classes", classes}};
    // Building doc copied the classes, so the level has to be added through doc; adding it to the
    // local object now would not reach the scene.
    doc["classes"]["level"] = {{"frames", 100}, {"children", children}};
    // The scene goes through the loader as text, so a mistake in the generated JSON stops the
    // benchmark with the loader's message.
    auto loaded = engine::loadSceneString(doc.dump(), "renderbench.json");
    if (!loaded) throw std::runtime_error(loaded.error);
    return loaded.scene;
}

void drawScene(benchmark::State& state, std::shared_ptr<const engine::SceneDef> scene, engine::ClassRegistry classes) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    platform::headless::HeadlessHost host(std::move(scene), std::move(classes));
    host.start();
    render::Renderer renderer;
    render::Image image(w, h);
    // At 1920x1080 the stage is scaled by 1080 / 768 = 1.406 and becomes 1440 pixels wide. That
    // leaves 240 pixels, about 170 stage units, on each side for the scenery's overhang to fill.
    const engine::Matrix view = platform::StageFit::of(w, h).stageToWindow();
    renderer.draw(host.runtime().root(), view, image);  // lays out the text once
    for (auto _ : state) {
        state.PauseTiming();
        host.step(1);
        state.ResumeTiming();
        renderer.draw(host.runtime().root(), view, image);
        benchmark::DoNotOptimize(image.data());
    }
    // Counted once after the last tick, so it shows the size of the tree that was drawn and not a
    // sum over iterations.
    state.counters["clips"] = static_cast<double>(host.runtime().registry().liveCount());
}

// The registry is empty because this scene is built from plain data and needs no C++ class behind
// its clips.
void drawBusyFrame(benchmark::State& state, bool cacheScenery) { drawScene(state, busyFrame(cacheScenery), {}); }

void BM_RenderBusyFrame(benchmark::State& state) { drawBusyFrame(state, false); }
// Wall-clock time is reported because the renderer can spread its work over threads, which the
// main thread's CPU time would not show.
BENCHMARK(BM_RenderBusyFrame)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the scenery layers cached as bitmaps.
void BM_RenderBusyFrameCachedScenery(benchmark::State& state) { drawBusyFrame(state, true); }
BENCHMARK(BM_RenderBusyFrameCachedScenery)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

// The shipped demonstration scene, as ./play shows it.
void BM_RenderDemoScene(benchmark::State& state) {
    auto loaded = engine::loadSceneFile(SNOWSCOPE_ASSETS_DIR "/demo.json");
    if (!loaded) throw std::runtime_error(loaded.error);
    platform::HostServices services;
    engine::ClassRegistry classes;
    // Unlike the generated scene, this one is given the shell's classes, which have to be
    // registered before the registry is moved into the host.
    shell::addShellClasses(classes, services);
    drawScene(state, loaded.scene, std::move(classes));
}
BENCHMARK(BM_RenderDemoScene)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
