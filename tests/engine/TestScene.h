#pragma once
// A small scene from inline JSON, run on the headless host, with a trace of every
// step and handler the runtime calls (and lines the test's own classes add).

#include "engine/Runtime.h"
#include "engine/SceneLoader.h"
#include "platform/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

inline std::shared_ptr<const engine::SceneDef> loadOrFail(const std::string& json) {
    auto result = engine::loadSceneString(json, "test.json");
    if (!result) throw std::runtime_error("test scene does not load: " + result.error);
    return result.scene;
}

struct TestScene {
    explicit TestScene(const std::string& json, const std::function<void(engine::ClassRegistry&)>& registerClasses = {})
        : host(loadOrFail(json), makeRegistry(registerClasses)) {
        host.runtime().setTrace([this](const std::string& line) { trace.push_back(line); });
        host.runtime().setLogDrops(true);
    }

    static engine::ClassRegistry makeRegistry(const std::function<void(engine::ClassRegistry&)>& f) {
        engine::ClassRegistry r;
        if (f) f(r);
        return r;
    }

    engine::Runtime& rt() { return host.runtime(); }
    engine::Clip& root() { return host.runtime().root(); }
    engine::Clip* find(std::string_view path) { return host.find(path); }
    void start() { host.start(); }
    void step(int n = 1) { host.step(n); }
    // The trace since the last call, and clear it.
    std::vector<std::string> take() {
        auto out = std::move(trace);
        trace.clear();
        return out;
    }

    platform::headless::HeadlessHost host;
    std::vector<std::string> trace;
};

// Adds a line to the runtime's trace from a test class.
inline void note(engine::Clip& c, const std::string& line) { c.runtime().trace(line); }

}  // namespace testing_support

namespace testing_support {

// Steps written by the test: per class and frame, a function of the clip.
// Every class named in the script gets a scripted clip with those steps bound.
struct Script {
    std::map<std::string, std::map<int, std::function<void(engine::Clip&)>>> steps;

    Script& on(const std::string& cls, int frame, std::function<void(engine::Clip&)> fn = {}) {
        steps[cls][frame] = fn ? std::move(fn) : [](engine::Clip&) {};
        return *this;
    }
    void registerInto(engine::ClassRegistry& r) const {
        for (const auto& [cls, frames] : steps) {
            r.add(cls, [frames = frames](engine::ClipInit init) -> std::unique_ptr<engine::Clip> {
                struct Scripted final : engine::Clip {
                    Scripted(engine::ClipInit i, const std::map<int, std::function<void(engine::Clip&)>>& f) : Clip(std::move(i)) {
                        for (const auto& [frame, fn] : f) onFrame(frame, [this, fn = fn] { fn(*this); });
                    }
                };
                return std::make_unique<Scripted>(std::move(init), frames);
            });
        }
    }
    std::function<void(engine::ClassRegistry&)> registrar() const {
        return [this](engine::ClassRegistry& r) { registerInto(r); };
    }
};

}  // namespace testing_support
