#pragma once
// The real game on the headless host: the shipped scene description, the game's
// classes, a record store in a fresh temporary directory and the scripted
// service stand-ins.

#include "engine/SceneLoader.h"
#include "game/Game.h"
#include "platform/RecordStore.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/gameRoot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

namespace game_testing {

inline std::shared_ptr<const engine::SceneDef> shippedScene() {
    static const auto scene = [] {
        auto loaded = engine::loadSceneFile(SNOWSCOPE_SOURCE_DIR "/assets/scene.json");
        if (!loaded) throw std::runtime_error(loaded.error);
        return loaded.scene;
    }();
    return scene;
}

// The shipped scene with the classes of a small extra description added, for
// tests that need objects of their own in the game's world.
inline std::shared_ptr<const engine::SceneDef> shippedSceneWith(const std::string& extraJson) {
    auto extra = engine::loadSceneString(extraJson, "extra.json");
    if (!extra) throw std::runtime_error(extra.error);
    auto merged = std::make_shared<engine::SceneDef>(*shippedScene());
    for (const auto& [name, cls] : extra.scene->classes) merged->classes[name] = cls;
    return merged;
}

inline std::filesystem::path freshDirectory() {
    static std::atomic<int> n{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("snowscope-game-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(dir);
    return dir;
}

struct Game {
    using Registrar = std::function<void(engine::ClassRegistry&)>;
    explicit Game(platform::ScreenInfo screen = {}, std::filesystem::path dir = freshDirectory(),
                  std::shared_ptr<const engine::SceneDef> scene = shippedScene(), const Registrar& extra = {})
        : directory(std::move(dir)), store(directory), host(std::move(scene), classesWith(services, extra)) {
        services.records = &store;
        services.services = &host.services();
        services.adverts = &host.adverts();
        services.screen = screen;
    }
    ~Game() { std::filesystem::remove_all(directory); }

    static engine::ClassRegistry classesWith(platform::HostServices& services, const Registrar& extra) {
        engine::ClassRegistry classes = game::gameClasses(services);
        if (extra) extra(classes);
        return classes;
    }
    // Launch with services off, rest on the menu with the splash gone.
    void launchToMenu() {
        storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
        start();
        runStartUp();
        step(100);
    }

    void start() { host.start(); }
    void step(int n = 1) { host.step(n); }
    // Runs `fn` as a step inside the next tick, as the game's own steps run, and
    // ends that tick.
    void inTick(std::function<void()> fn) {
        host.runtime().setTimeout(0, std::move(fn));
        step();
    }
    shell::gameRoot& root() { return host.runtime().rootAs<shell::gameRoot>(); }
    engine::Clip& at(std::string_view path) {
        engine::Clip* c = host.find(path);
        if (!c) throw std::runtime_error("no clip " + std::string(path));
        return *c;
    }
    // What storage holds now (not the live record).
    platform::RecordStore::Record stored() { return platform::RecordStore(directory).read(shell::SaveRecord::kName); }
    void storeRecord(const platform::RecordStore::Record& r) {
        if (!platform::RecordStore(directory).write(shell::SaveRecord::kName, r))
            throw std::runtime_error("can't store the record in " + directory.string());
    }
    // Runs ticks until the root rests on frame 30, at most `limit`.
    void runStartUp(int limit = 400) {
        for (int i = 0; i < limit && !(root().currentFrame() == 30 && !root().isPlaying()); ++i) step();
    }

    std::filesystem::path directory;
    platform::HostServices services;
    platform::RecordStore store;
    platform::headless::HeadlessHost host;
};

// How many direct children of the class the clip holds, and the topmost of them.
inline int childrenOfClass(const engine::Clip& parent, const std::string& cls) {
    int n = 0;
    for (int i = 0; i < parent.numChildren(); ++i) n += parent.childAt(i)->className() == cls ? 1 : 0;
    return n;
}
inline engine::Clip* lastOfClass(const engine::Clip& parent, const std::string& cls) {
    for (int i = parent.numChildren() - 1; i >= 0; --i)
        if (parent.childAt(i)->className() == cls) return parent.childAt(i);
    return nullptr;
}

}  // namespace game_testing
