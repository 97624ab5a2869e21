#pragma once
// A zombie figure built from the shipped part clips inside a small holder that
// plays the nest: holder > body taco > body clip walk > parts, so every part
// finds its look field at the depth it reads. The holder carries the look as
// plain fields; its body is placed on its frame 2 only, so a test sets the look
// on frame 1 and then sends the holder to frame 2 to show a new figure.

#include "characters/Classes.h"
#include "engine/Runtime.h"
#include "engine/SceneLoader.h"
#include "platform/headless/HeadlessHost.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace figure_testing {

// The body clip places the parts as a walk would (feet at y 0): legs from the
// hips, the neck squashed under the chin, the reaching forearm on the elbow.
inline const char* kFixtureJson = R"({"root": "figureFixtureStage", "include": ["figures.json"], "classes": {
  "figureFixtureStage": {"art": [{"shapes": [{"rect": [-400, -260, 800, 300], "fill": "#dfe8ef"},
                                             {"rect": [-400, -20, 800, 60], "fill": "#f6f9fb"}]}]},
  "figureFixtureHolder": {"frames": 2, "children": [{"name": "taco", "class": "figureFixtureBody", "frames": [2, 2]}]},
  "figureFixtureBody": {"children": [{"name": "walk", "class": "figureFixtureWalk"}]},
  "figureFixtureWalk": {"children": [
    {"name": "thigh1", "class": "charThigh2_69", "x": -9, "y": -95},
    {"name": "thigh2", "class": "charThigh2_69", "x": 9, "y": -95, "scaleX": -1},
    {"name": "neck", "class": "charThigh2_69", "x": 0, "y": -178, "scaleX": 0.75, "scaleY": 0.2},
    {"name": "chest", "class": "charChestRANDOMIZER_74", "x": 0, "y": -165, "rotation": 4},
    {"name": "forearm", "class": "charForearm_77", "x": 30, "y": -127},
    {"name": "head", "class": "charHeadRANDOMIZER_78", "x": 4, "y": -168, "rotation": -9}
  ]}
}})";

// The fixture with the shipped part clips of assets/figures.json and nothing else.
inline std::shared_ptr<const engine::SceneDef> fixtureScene() {
    static const auto scene = [] {
        auto loaded = engine::loadSceneString(kFixtureJson, SNOWSCOPE_SOURCE_DIR "/assets/figure-fixture.json");
        if (!loaded) throw std::runtime_error(loaded.error);
        return loaded.scene;
    }();
    return scene;
}

// The figures' classes without the game around them: of these the fixture
// builds only the part clips.
inline engine::ClassRegistry partClasses() {
    engine::ClassRegistry r;
    characters::addCharacterClasses(r);
    return r;
}

// A look as the nest holds it; a field left out is not carried by the holder.
using Look = std::map<std::string, int>;

// The fixture stage on the headless host with only the part clips in it, so
// nothing else draws from the random source.
struct Figures {
    Figures() : host(fixtureScene(), partClasses()) {
        host.runtime().setLogDrops(true);
        host.start("figureFixtureStage");
    }

    // Runs `fn` inside the next tick, as the game's own steps run.
    void inTick(std::function<void()> fn) {
        host.runtime().setTimeout(0, std::move(fn));
        host.step();
    }
    // A holder with the look, showing its figure from that tick on.
    engine::Clip& figure(const Look& look, double x = 0, double y = 0) {
        engine::Clip* holder = nullptr;
        inTick([&] {
            holder = host.runtime().root().addChild("figureFixtureHolder");
            holder->setPosition(x, y);
            for (const auto& [field, value] : look) holder->setDynamic(field, value);
            holder->gotoAndStop(2);
        });
        return *holder;
    }
    static engine::Clip& walk(engine::Clip& holder) { return holder.at("taco").at("walk"); }
    static engine::Clip& head(engine::Clip& holder) { return walk(holder).at("head"); }
    // A face layer ("zom1", "zom2") of the figure's head.
    static engine::Clip& face(engine::Clip& holder, const char* layer) { return head(holder).at(layer); }

    platform::headless::HeadlessHost host;
};

}  // namespace figure_testing
