// Loading a scene whose "classes" object holds many members: the time should
// grow in step with the number of classes (the complexity line reports it).
// Argument: the number of classes. Each class has a frame count, a label and one
// child of a shared class, so the members of the inner objects are checked as well.
//
//   build/release/bench/snowscope_bench --benchmark_filter=LoadManyClasses

#include "engine/SceneLoader.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

std::string sceneWithClasses(int count) {
    std::string text = R"({"root": "c0", "classes": {"leaf": {})";
    for (int i = 0; i < count; ++i) {
        text += ",\n\"c" + std::to_string(i);
        text += R"(": {"frames": 2, "labels": {"rest": 2}, "children": [{"class": "leaf", "name": "tip", "frames": [1, 2]}]})";
    }
    text += "}}";
    return text;
}

void BM_LoadManyClasses(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = sceneWithClasses(count);
    for (auto _ : state) {
        const engine::LoadResult r = engine::loadSceneString(text, "many.json");
        if (!r) throw std::runtime_error(r.error);
        benchmark::DoNotOptimize(r.scene);
    }
    state.SetComplexityN(count);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadManyClasses)
    ->RangeMultiplier(2)
    ->Range(5000, 40000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
