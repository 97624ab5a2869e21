// The class registry against the scene descriptions: a name registers once, every
// registered class is one the descriptions define, and the classes the game code
// reaches by their C++ type have that code behind them.

#include "GameHarness.h"

#include "engine/Runtime.h"
#include "engine/SceneLoader.h"
#include "game/Game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Blank : engine::Clip {
    using engine::Clip::Clip;
};
struct Other : engine::Clip {
    using engine::Clip::Clip;
};

TEST(ClassRegistry, AddOverARegisteredNameThrowsNamingTheClass) {
    engine::ClassRegistry r;
    r.add<Blank>("lantern");
    try {
        r.add<Other>("lantern");
        FAIL() << "a second add of the same name went through";
    } catch (const engine::RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("'lantern'"), std::string::npos) << e.what();
    }
    // The factory form is held to the same rule.
    EXPECT_THROW(r.add("lantern", [](engine::ClipInit init) { return std::make_unique<Other>(std::move(init)); }),
                 engine::RuntimeError);
    EXPECT_EQ(r.names(), std::vector<std::string>{"lantern"});
}

TEST(ClassRegistry, ReplaceSaysSoAndTakesTheNameEitherWay) {
    engine::ClassRegistry r;
    r.add<Blank>("lantern");
    r.replace<Other>("lantern");
    r.replace<Other>("sight");  // not registered before: replace registers it
    EXPECT_EQ(r.names(), (std::vector<std::string>{"lantern", "sight"}));
}

engine::ClassRegistry shippedClasses() {
    platform::HostServices services;
    return game::gameClasses(services);
}

std::shared_ptr<const engine::SceneDef> demoScene() {
    auto loaded = engine::loadSceneFile(SNOWSCOPE_SOURCE_DIR "/assets/demo.json");
    if (!loaded) throw std::runtime_error(loaded.error);
    return loaded.scene;
}

// Registering the whole game does not trip the once-only rule (it would throw),
// and each name it registers is a class of the shipped description or of the
// demonstration scene the same registry serves.
TEST(GameClasses, EveryRegisteredNameIsAClassOfTheDescriptions) {
    const auto shipped = game_testing::shippedScene();
    const auto demo = demoScene();
    std::vector<std::string> unknown;
    for (const std::string& name : shippedClasses().names())
        if (!shipped->classes.contains(name) && !demo->classes.contains(name)) unknown.push_back(name);
    EXPECT_TRUE(unknown.empty()) << "registered but in no description: " << ::testing::PrintToString(unknown);
}

// The classes whose instances the game code reaches by their C++ type (a cast
// that finds nothing there turns the feature off without a word), and the root.
TEST(GameClasses, EveryClassTheCodeReachesByTypeHasItsCode) {
    const auto shipped = game_testing::shippedScene();
    const auto classes = shippedClasses();
    std::set<std::string> needed = {
        shipped->rootClass,          "hipstermainnest_145",      "hipsterfacingdown_167",    "ghoulnestcopy_144",
        "zombieattack_95",           "girlheaddamage_82",        "santa_head_kabukitopLninja_158",
        "touchtiltmeganest_333",     "settingsnest_331",         "genericDeviceinnards_337", "characternestMenu_40",
        "characternest_105",         "characternestlevel02_198", "characternestlevel03_231", "characternestlevel04_258",
        "camnest_39",                "deadnest_410",             "instantmessengerMegaNest_430",
    };
    for (const std::string& name : needed) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(shipped->classes.contains(name)) << "not a class of the shipped description";
        EXPECT_NE(classes.find(name), nullptr) << "a class of the description without its code";
    }
}

}  // namespace
