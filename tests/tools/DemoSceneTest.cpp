// The demonstration scene as the game runs it: loads, fills wide windows, loops
// its snow, rings the lantern and lets the sight be dragged.

#include "engine/SceneLoader.h"
#include "game/Game.h"
#include "platform/HostServices.h"
#include "platform/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::shared_ptr<const engine::SceneDef> demoScene() {
    auto loaded = engine::loadSceneFile(std::string(SNOWSCOPE_SOURCE_DIR) + "/assets/demo.json");
    if (!loaded) throw std::runtime_error(loaded.error);
    return loaded.scene;
}

class DemoScene : public testing::Test {
protected:
    DemoScene() : host(demoScene(), game::gameClasses(services)) {
        services.services = &host.services();
        services.adverts = &host.adverts();
        host.start();
    }
    engine::Clip& at(const char* path) {
        engine::Clip* c = host.find(path);
        if (!c) throw std::runtime_error(std::string("no clip ") + path);
        return *c;
    }
    void tap(engine::Point p) {
        host.touchBegin(0, p.x, p.y);
        host.step();
        host.touchEnd(0, p.x, p.y);
        host.step();
    }
    long taps() {
        const auto played = host.sound().played();
        return std::count(played.begin(), played.end(), "tap");
    }

    platform::HostServices services;
    platform::headless::HeadlessHost host;
};

TEST_F(DemoScene, FillsTheStageAndTheSidesOfWideWindows) {
    const engine::Rect box = host.runtime().root().bounds();
    EXPECT_LE(box.x0, -171);
    EXPECT_GE(box.x1, 1195);
    EXPECT_LE(box.y0, 0);
    EXPECT_GE(box.y1, 768);
    // The corners of a 16:9 window show art, not the window's background.
    for (engine::Point p : {engine::Point{-170, 2}, {1194, 2}, {-170, 766}, {1194, 766}})
        EXPECT_TRUE(host.runtime().root().hitTestPoint(p, true)) << p.x << "," << p.y;
}

TEST_F(DemoScene, SnowfallLoops) {
    engine::Clip& snow = at("snowfall");
    ASSERT_GE(snow.totalFrames(), 30);
    ASSERT_LE(snow.totalFrames(), 60);
    host.step(snow.totalFrames());
    EXPECT_EQ(snow.currentFrame(), 1);
    EXPECT_TRUE(snow.isPlaying());
}

TEST_F(DemoScene, TappingTheLanternPlaysTheTapSoundOncePerTap) {
    engine::Clip& cue = at("lantern.cue");
    const engine::Point glass = at("lantern.swing.body").localToStage({0, 46});
    tap(glass);
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(cue.currentFrame(), 1);
    EXPECT_FALSE(cue.isPlaying());
    EXPECT_TRUE(at("lantern.swing").isPlaying()) << "the lantern sways";

    host.step(60);
    EXPECT_EQ(taps(), 1) << "the cue rests between taps";
    EXPECT_EQ(at("lantern.swing").currentFrame(), 1);
    EXPECT_FALSE(at("lantern.swing").isPlaying());

    tap(at("lantern").localToStage({0, -100}));  // the post counts too
    EXPECT_EQ(taps(), 2);
    tap({500, 100});  // the sky does not ring
    EXPECT_EQ(taps(), 2);
}

TEST_F(DemoScene, DraggingTheSightMovesItWithTheFinger) {
    engine::Clip& sight = at("sight");
    const engine::Point start{sight.x(), sight.y()};

    host.touchBegin(3, start.x + 20, start.y + 10);  // off-centre: the grab keeps its offset
    host.step();
    host.touchMove(3, 300, 200);
    host.step();
    EXPECT_DOUBLE_EQ(sight.x(), 280);
    EXPECT_DOUBLE_EQ(sight.y(), 190);

    // Another finger ending on the sight does not drop it.
    host.touchBegin(4, 900, 700);
    host.touchEnd(4, 280, 190);
    host.touchMove(3, 320, 220);
    host.step();
    EXPECT_DOUBLE_EQ(sight.x(), 300);

    host.touchEnd(3, 320, 220);
    host.touchMove(3, 600, 600);
    host.step();
    EXPECT_DOUBLE_EQ(sight.x(), 300);
    EXPECT_DOUBLE_EQ(sight.y(), 210);

    // A touch that begins off the sight leaves it where it is.
    host.touchBegin(0, 900, 700);
    host.touchMove(0, 100, 100);
    host.step();
    EXPECT_DOUBLE_EQ(sight.x(), 300);
}

}  // namespace
