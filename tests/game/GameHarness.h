#pragma once
// The real game on the headless host: the shipped scene description, the game's
// classes, a record store in a fresh temporary directory and the scripted
// service stand-ins.

#include "engine/SceneLoader.h"
#include "platform/RecordStore.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/Game.h"
#include "shell/gameRoot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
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

inline std::filesystem::path freshDirectory() {
    static std::atomic<int> n{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("snowscope-game-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(dir);
    return dir;
}

struct Game {
    explicit Game(platform::ScreenInfo screen = {}, std::filesystem::path dir = freshDirectory())
        : directory(std::move(dir)), store(directory), host(shippedScene(), shell::gameClasses(services)) {
        services.records = &store;
        services.services = &host.services();
        services.adverts = &host.adverts();
        services.screen = screen;
    }
    ~Game() { std::filesystem::remove_all(directory); }

    void start() { host.start(); }
    void step(int n = 1) { host.step(n); }
    shell::gameRoot& root() { return host.runtime().rootAs<shell::gameRoot>(); }
    engine::Clip& at(std::string_view path) {
        engine::Clip* c = host.find(path);
        if (!c) throw std::runtime_error("no clip " + std::string(path));
        return *c;
    }
    // What storage holds now (not the live record).
    platform::RecordStore::Record stored() { return platform::RecordStore(directory).read(shell::SaveRecord::kName); }
    void storeRecord(const platform::RecordStore::Record& r) { platform::RecordStore(directory).write(shell::SaveRecord::kName, r); }
    // Runs ticks until the root rests on frame 30, at most `limit`.
    void runStartUp(int limit = 400) {
        for (int i = 0; i < limit && !(root().currentFrame() == 30 && !root().isPlaying()); ++i) step();
    }

    std::filesystem::path directory;
    platform::HostServices services;
    platform::RecordStore store;
    platform::headless::HeadlessHost host;
};

}  // namespace game_testing
