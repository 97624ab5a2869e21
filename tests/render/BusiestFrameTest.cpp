// The busiest frame the game draws (Santa's level on hard, every walker in,
// the world rolled by the aim) at 1920x1080, drawn the ways the benchmark
// times: the renderer paints exactly the same pixels on one thread, on every
// thread and in bands of any height, within rounding of painting every shape
// in order, and looks as plain Cairo draws the frame.

#include "RenderSupport.h"

#include "bench/BusiestFrame.h"
#include "render/Renderer.h"

#include <algorithm>
#include <thread>

namespace {

using render::Image;
using render::Renderer;

Image drawn(const busiest::Frame& frame, Renderer::Options options) {
    Image img(busiest::kWidth, busiest::kHeight);
    Renderer(options).draw(frame.clip(), frame.view(), img);
    return img;
}

TEST(BusiestFrame, EveryWayOfDrawingItGivesTheSamePicture) {
    const busiest::Frame frame(SNOWSCOPE_SOURCE_DIR "/assets/scene.json");
    const Image one = drawn(frame, {.threads = 1});
    const int every = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    const long pixels = long(busiest::kWidth) * busiest::kHeight;

    // Exactly the same, however the rows are shared out.
    const struct {
        const char* what;
        Renderer::Options options;
    } same[] = {
        {"every thread", {.threads = every}},
        {"as many threads as it takes", {.threads = 0}},
        {"bands of one row", {.threads = every, .bandRows = 1}},
        {"one band", {.threads = 1, .bandRows = busiest::kHeight}},
    };
    for (const auto& c : same) {
        const auto d = render_testing::compare(one, drawn(frame, c.options), 0);
        EXPECT_EQ(d.badPixels, 0) << c.what << ": most " << d.maxDiff;
    }

    // Painting every shape back to front rounds differently where several
    // translucent edges meet, and only there.
    const auto order = render_testing::compare(one, drawn(frame, {.threads = every, .frontToBack = false}), 1);
    EXPECT_LE(order.maxDiff, 3);
    EXPECT_LT(order.badPixels, pixels / 1000) << order.badPixels;

    // Plain Cairo antialiases edges its own way; inside them the colours agree
    // within a level.
    const Image cairo = drawn(frame, {.plainCairo = true});
    const auto plain = render_testing::compare(one, cairo, 1);
    const auto far = render_testing::compare(one, cairo, 32);
    EXPECT_LT(plain.meanDiff, 0.25);
    EXPECT_LT(plain.badPixels, pixels * 3 / 100) << plain.badPixels;
    EXPECT_LT(far.badPixels, pixels / 5000) << far.badPixels << ", most " << far.maxDiff;
    if (HasFailure()) {
        one.writePng("busiest.game.png");
        cairo.writePng("busiest.cairo.png");
    }
}

}  // namespace
