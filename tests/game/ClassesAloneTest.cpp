// Every class of the shipped scene drawn alone, as the screenshot tool's --clip
// draws it, on its first, middle and last frames, and ticked once there: a clip
// shown without the game around it never crashes. A class that cannot work
// without the game may refuse with the runtime's error, which the tool reports.

#include "GameHarness.h"
#include "render/Image.h"
#include "render/Renderer.h"

using game_testing::Game;

namespace {

TEST(ClassesAlone, EveryClassDrawsAloneOnItsFirstMiddleAndLastFrames) {
    const auto scene = game_testing::shippedScene();
    std::vector<std::string> failures;
    int drawn = 0, refused = 0;
    for (const auto& [name, cls] : scene->classes) {
        const int frames = cls->frames;
        for (int frame : {1, (frames + 1) / 2, frames}) {
            try {
                Game g;
                g.host.start(name);
                engine::Clip& clip = g.host.runtime().root();
                clip.gotoAndStop(frame);
                render::Image image(64, 48);
                render::Renderer().drawFitted(clip, image, {0, 0, 0, 0});
                g.step();
                ++drawn;
            } catch (const engine::RuntimeError&) {
                ++refused;
            } catch (const std::exception& e) {
                failures.push_back(name + " frame " + std::to_string(frame) + ": " + e.what());
            }
        }
    }
    EXPECT_GT(drawn, 100);
    EXPECT_LT(refused, drawn);
    for (const std::string& f : failures) ADD_FAILURE() << f;
}

}  // namespace
