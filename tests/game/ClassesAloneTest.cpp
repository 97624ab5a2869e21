// Every class of the shipped scene drawn alone, as the screenshot tool's --clip
// draws it: inside the started game (the host's stand-in), on its first, middle
// and last frames, and ticked once there. None may fail, but for the few below
// that refuse for a reason of their own with the runtime's error.

#include "GameHarness.h"
#include "render/Image.h"
#include "render/Renderer.h"

#include <map>
#include <set>

using game_testing::Game;

namespace {

// Class -> why it refuses outside its place in the game.
const std::map<std::string, std::string> kRefusing = {
    {"dangerWETFEET_106", "a kill ladder steers the level director that holds it"},
    {"dangerlvl02_232", "a kill ladder steers the level director that holds it"},
    {"dangerlvl03_199", "a kill ladder steers the level director that holds it"},
    {"dangerlvl04_259", "a kill ladder steers the level director that holds it"},
};

TEST(ClassesAlone, EveryClassDrawsAloneOnItsFirstMiddleAndLastFramesInsideTheGame) {
    const auto scene = game_testing::shippedScene();
    std::vector<std::string> failures;
    std::set<std::string> refused;
    int drawn = 0;
    for (const auto& [name, cls] : scene->classes) {
        const int frames = cls->frames;
        for (int frame : {1, (frames + 1) / 2, frames}) {
            const std::string what = name + " frame " + std::to_string(frame) + ": ";
            try {
                Game g;
                engine::Clip& clip = g.host.startAlone(name);
                ASSERT_NE(dynamic_cast<shell::gameRoot*>(&g.host.runtime().root()), nullptr) << what << "no game around it";
                clip.gotoAndStop(frame);
                render::Image image(64, 48);
                render::Renderer().drawFitted(clip, image, {0, 0, 0, 0});
                g.step();
                ++drawn;
            } catch (const engine::RuntimeError& e) {
                if (kRefusing.contains(name)) {
                    refused.insert(name);
                } else {
                    failures.push_back(what + e.what());
                }
            } catch (const std::exception& e) {
                failures.push_back(what + e.what());
            }
        }
    }
    EXPECT_GT(drawn, 1500);
    for (const std::string& f : failures) ADD_FAILURE() << f;
    for (const auto& [name, why] : kRefusing)
        EXPECT_TRUE(refused.contains(name)) << name << " no longer refuses; take it off the list";
}

// The stand-in is the game as it stands once started, with the menu on the
// camera; the lone clip lies on top of it, and the scene's root class is the
// started root itself.
TEST(ClassesAlone, TheLoneClipLiesOnTopOfTheStartedGame) {
    Game g;
    engine::Clip& clip = g.host.startAlone("deadnest_410");
    shell::gameRoot& root = g.root();
    EXPECT_EQ(root.currentFrame(), root.totalFrames());
    EXPECT_FALSE(root.isPlaying());
    EXPECT_EQ(g.at("cam1.cam2.cam3").className(), "characternestMenu_40");
    EXPECT_EQ(clip.parent(), &root);
    EXPECT_EQ(root.childAt(root.numChildren() - 1), &clip);
    EXPECT_EQ(clip.currentFrame(), 1);

    Game alone;
    const engine::Clip* started = &alone.host.startAlone("gameRoot");
    EXPECT_EQ(started, &alone.host.runtime().root());
}

}  // namespace
