// The busiest frame the game draws (see BusiestFrame.h) at 1920x1080, the same
// frame again and again, three ways: the renderer on one thread, the renderer
// on every core, and every fill and stroke through plain Cairo with no picture
// kept between draws, the baseline. The two game cases report their time as a
// fraction of the baseline's in the same run ("of_cairo"), so run all three:
//
//   build/release/bench/snowscope_bench --benchmark_filter=BM_BusiestFrame

#include "BusiestFrame.h"
#include "render/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

busiest::Frame& frame() {
    static const std::unique_ptr<busiest::Frame> f = std::make_unique<busiest::Frame>(SNOWSCOPE_ASSETS_DIR "/scene.json");
    return *f;
}

int everyCore() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

double g_cairoSeconds = 0;  // the baseline's time per frame in this run, once measured

void drawBusiest(benchmark::State& state, render::Renderer::Options options, bool baseline) {
    busiest::Frame& f = frame();
    render::Renderer renderer(options);
    render::Image image(busiest::kWidth, busiest::kHeight);
    renderer.draw(f.clip(), f.view(), image);  // lays out the text once
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        renderer.draw(f.clip(), f.view(), image);
        benchmark::DoNotOptimize(image.data());
    }
    const double perFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                            static_cast<double>(state.iterations());
    if (baseline)
        g_cairoSeconds = perFrame;
    else if (g_cairoSeconds > 0)
        state.counters["of_cairo"] = perFrame / g_cairoSeconds;
}

// The baseline first, so that the others can be given as fractions of it.
const bool kRegistered = [] {
    benchmark::RegisterBenchmark("BM_BusiestFrame/plain_cairo", [](benchmark::State& s) {
        drawBusiest(s, {.plainCairo = true}, true);
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_BusiestFrame/game_1thread", [](benchmark::State& s) {
        drawBusiest(s, {.threads = 1}, false);
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_BusiestFrame/game_allthreads", [](benchmark::State& s) {
        drawBusiest(s, {.threads = everyCore()}, false);
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    return true;
}();

}  // namespace
