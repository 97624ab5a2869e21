// Pictures of the zombie figure in a few looks, written to figure-pictures/ in
// the test's working directory (the build's tests folder) for the artists to
// look at, large and at the size a distant zombie is drawn.

#include "../game/FigureFixture.h"
#include "render/Image.h"
#include "render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using figure_testing::Figures;
using figure_testing::Look;

namespace {

const std::vector<Look> kLineUp = {
    {{"randomHead", 1}, {"randomHat", 1}, {"randomChest", 2}, {"randomArm", 1}, {"randomLegs", 2}, {"bloodHead", 2}},
    {{"randomHead", 3}, {"randomHat", 2}, {"randomChest", 3}, {"randomArm", 2}, {"randomLegs", 2}, {"bloodHead", 2}},
    {{"randomHead", 5}, {"randomHat", 5}, {"randomChest", 4}, {"randomArm", 3}, {"randomLegs", 2}, {"bloodHead", 4}},
    {{"randomHead", 7}, {"randomHat", 7}, {"randomChest", 5}, {"randomArm", 5}, {"randomLegs", 2}, {"bloodHead", 6}},
    {{"randomHead", 12}, {"randomHat", 10}, {"randomChest", 8}, {"randomArm", 4}, {"randomLegs", 3}, {"bloodHead", 2}},
    {{"randomHead", 14}, {"randomHat", 15}, {"randomChest", 10}, {"randomArm", 7}, {"randomLegs", 3}, {"bloodHead", 5}},
};

std::filesystem::path pictureDir() {
    auto dir = std::filesystem::current_path() / "figure-pictures";
    std::filesystem::create_directories(dir);
    return dir;
}

void write(const engine::Clip& clip, int w, int h, const std::string& name) {
    render::Image image(w, h);
    render::Renderer().drawFitted(clip, image, {0, 0, 0, 0});
    std::string error;
    ASSERT_TRUE(image.writePng((pictureDir() / name).string(), &error)) << error;
}

TEST(FigurePictures, LineUpOfLooksLargeAndSmall) {
    Figures f;
    for (std::size_t i = 0; i < kLineUp.size(); ++i) f.figure(kLineUp[i], -300 + 120 * double(i), 0);
    f.host.step(40);  // into the head's slow bob
    write(f.host.runtime().root(), 1200, 450, "lineup.png");
    write(f.host.runtime().root(), 320, 120, "lineup-small.png");
    write(f.host.runtime().root(), 180, 68, "lineup-tiny.png");  // about a far zombie's size
}

TEST(FigurePictures, EveryFaceHatChestAndArm) {
    // Fifteen figures: face and hat k, chest and arm cycling, blood on every third.
    Figures f;
    for (int k = 1; k <= 15; ++k) {
        const bool elf = k >= 11;
        f.figure({{"randomHead", k}, {"randomHat", k}, {"randomChest", elf ? k - 5 : 2 + (k - 1) % 4},
                  {"randomArm", 1 + (k - 1) % 7}, {"randomLegs", elf ? 3 : 2}, {"bloodHead", k % 3 == 0 ? 3 + k % 4 : 2}},
                 -380 + 100 * double(k - 1) - (k > 8 ? 800 : 0), k > 8 ? 250 : 0);
    }
    write(f.host.runtime().root(), 1200, 760, "all-looks.png");
}

TEST(FigurePictures, HeadMotions) {
    // One figure per motion, caught at its widest moment.
    const struct {
        const char* label;
        int into;
    } motions[] = {{"looper", 25}, {"shakeno", 3}, {"shakeyes", 5}, {"lookup", 10}, {"headshot01", 3}, {"headshot02", 3}, {"bow", 10}};
    Figures f;
    std::vector<engine::Clip*> heads;
    int i = 0;
    for (const auto& m : motions) {
        engine::Clip& holder = f.figure({{"randomHead", 2 + i}, {"randomHat", 3 + i}, {"bloodHead", i == 4 ? 5 : 2}}, -330 + 110 * double(i), 0);
        f.inTick([&] { Figures::head(holder).gotoAndStop(Figures::head(holder).frameOf(m.label) + m.into); });
        ++i;
    }
    write(f.host.runtime().root(), 1300, 420, "head-motions.png");
}

TEST(FigurePictures, HeadBloodStagesCloseUp) {
    Figures f;
    for (int blood = 2; blood <= 6; ++blood) {
        engine::Clip& holder = f.figure({{"randomHead", blood == 4 ? 12 : 3}, {"randomHat", 2}, {"bloodHead", blood}});
        write(Figures::head(holder), 200, 240, "head-blood" + std::to_string(blood) + ".png");
    }
}

}  // namespace
