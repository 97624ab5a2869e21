// The shipped scene description holds every class, label and instance name that
// the C++ code refers to. Each part of the game adds its names here.

#include "engine/Runtime.h"
#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Expected {
    const char* className;
    std::vector<const char*> labels;
    std::vector<const char*> children;  // instance names placed in the class
};

const Expected kContract[] = {
    {"gameRoot", {}, {}},
};

TEST(SceneContract, ShippedSceneHoldsEveryNameTheCodeUses) {
    auto loaded = engine::loadSceneFile(SNOWSCOPE_SOURCE_DIR "/assets/scene.json");
    ASSERT_TRUE(loaded) << loaded.error;
    const engine::SceneDef& scene = *loaded.scene;
    EXPECT_EQ(scene.rootClass, "gameRoot");
    EXPECT_EQ(scene.frameRate, 30);
    EXPECT_EQ(scene.width, 1024);
    EXPECT_EQ(scene.height, 768);
    for (const Expected& e : kContract) {
        const engine::ClassDef* cls = scene.find(e.className);
        ASSERT_NE(cls, nullptr) << "missing class " << e.className;
        for (const char* label : e.labels) EXPECT_TRUE(cls->labelFrame(label)) << e.className << " lacks label " << label;
        for (const char* name : e.children) {
            bool found = false;
            for (const auto& p : cls->placements) found = found || p.name == name;
            EXPECT_TRUE(found) << e.className << " places no " << name;
        }
    }
}

}  // namespace
