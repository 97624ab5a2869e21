#pragma once
// The game's busiest frame to draw: Santa's level on hard at 1920x1080 (the
// window's screen, so the stage is widened as the game widens it), all eight
// zombies in, the finger dragging the aim to the far right, which rolls the
// world by eleven degrees. Reached as a player reaches it: through the
// transition screen, with touches on the drag area; the health bar is kept
// full so the level never ends. Used by the benchmark and by the renderer's
// picture tests.

#include "engine/SceneLoader.h"
#include "game/Game.h"
#include "platform/RecordStore.h"
#include "platform/StageFit.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/gameRoot.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace busiest {

inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;

struct Frame {
    platform::HostServices services;
    platform::RecordStore store{""};  // keeps nothing
    platform::headless::HeadlessHost host;
    shell::gameRoot* root = nullptr;

    explicit Frame(const std::string& sceneFile) : host(load(sceneFile), classes(services)) {
        services.records = &store;
        services.services = &host.services();
        services.adverts = &host.adverts();
        services.screen = {kWidth, kHeight, kWidth, kHeight};
        reach();
    }

    engine::Matrix view() const { return platform::StageFit::of(kWidth, kHeight, 1024, 768).stageToWindow(); }
    const engine::Clip& clip() const { return *root; }

private:
    static std::shared_ptr<const engine::SceneDef> load(const std::string& file) {
        auto loaded = engine::loadSceneFile(file);
        if (!loaded) throw std::runtime_error(loaded.error);
        return loaded.scene;
    }
    static engine::ClassRegistry classes(platform::HostServices& s) { return game::gameClasses(s); }

    // Keeps the player alive: a strike steps the health bar toward the death screen.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::Clip& life = root->at("life");
            if (life.currentFrame() > 50) life.gotoAndStop(1);
            host.step();
        }
    }

    void reach() {
        host.start();
        host.runtime().random().seed(1);
        host.step(150);
        root = &host.runtime().rootAs<shell::gameRoot>();
        root->set("level05diffi", 2);
        engine::Clip& tranny = *host.find("tranny");
        root->goLevel = 6;
        tranny.gotoAndPlay("goTime");
        for (int i = 0; i < 60 && tranny.currentFrame() != 38; ++i) host.step();
        tranny.play();  // past the continue button
        for (int i = 0; i < 200 && tranny.currentFrame() != 2; ++i) host.step();
        // A finger drags the aim to the far right and stays down.
        host.touchBegin(1, 500, 400);
        step();
        for (int i = 1; i <= 10; ++i) {
            host.touchMove(1, 500 + 30 * i, 400);
            step();
        }
        // Ten seconds of the walkers coming in, then until a strike's shove of the
        // aim has eased off and the roll is whole again.
        step(300);
        const engine::Clip& dot = root->at("myDot");
        for (int i = 0; i < 150 && std::abs(dot.x() - root->farRight) > 0.5; ++i) step();
    }
};

}  // namespace busiest
