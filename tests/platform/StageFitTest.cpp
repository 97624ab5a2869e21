// Fitting the stage into windows of different shapes.

#include "platform/StageFit.h"

#include <gtest/gtest.h>

namespace {

TEST(StageFit, HeightFillsAndWideScreensShowBeyondTheSides) {
    const struct {
        double w, h;
        double scale, farLeft, farRight;
    } cases[] = {
        {1024, 768, 1.0, 0, 1024},                      // 4:3: exactly the stage
        {2048, 1536, 2.0, 0, 1024},                     // 4:3 at twice the size
        {1920, 1080, 1.40625, -170.6666667, 1194.6666667},  // 16:9 shows 170.67 units more on each side
        {1280, 720, 0.9375, -170.6666667, 1194.6666667},
        {768, 768, 1.0, 128, 896},                      // narrower than 4:3: the sides are cut
    };
    for (const auto& c : cases) {
        const auto f = platform::StageFit::of(c.w, c.h);
        EXPECT_NEAR(f.scale, c.scale, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(f.farLeft, c.farLeft, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(f.farRight, c.farRight, 1e-6) << c.w << "x" << c.h;
        // The window's edges map onto farLeft and farRight, its centre onto the stage's.
        EXPECT_NEAR(f.windowToStage({0, 0}).x, c.farLeft, 1e-6);
        EXPECT_NEAR(f.windowToStage({c.w, c.h}).x, c.farRight, 1e-6);
        EXPECT_NEAR(f.stageToWindow().apply(engine::Point{512, 384}).x, c.w / 2, 1e-6);
        EXPECT_NEAR(f.windowToStage({c.w / 2, c.h}).y, 768, 1e-9);
    }
}

}  // namespace
