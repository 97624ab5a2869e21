// How much of each pixel a shape covers, against the engine's own hit tests
// sampled 4 x 4 per pixel. Small shapes go through the renderer's coverage
// rasterizer, large ones through Cairo; both must agree with the geometry.

#include "../engine/TestScene.h"
#include "RenderSupport.h"

#include "render/Renderer.h"

#include <cmath>
#include <string>

using engine::Matrix;
using render::Image;
using testing_support::TestScene;

namespace {

struct Case {
    const char* what;
    std::string shape;  // one shape of the scene format, drawn black
    Matrix view;        // stage to pixels
    double alpha = 1;   // of the clip holding the shape
    int size = 48;      // of the picture
    // Where edges cross inside one pixel the winding there is mixed and the
    // area-based coverage is an approximation; such cases allow more.
    double worstError = 0.2;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

std::string scene(const Case& c) {
    return R"({"root": "top", "classes": {"top": {"children": [{"name": "s", "class": "s", "alpha": )" + std::to_string(c.alpha) +
           R"(}]}, "s": {"art": [{"shapes": [)" + c.shape + "]}]}}}";
}

class Coverage : public ::testing::TestWithParam<Case> {};

TEST_P(Coverage, MatchesTheGeometry) {
    const Case& c = GetParam();
    TestScene t(scene(c));
    t.start();
    const int kSize = c.size;
    Image img(kSize, kSize);
    render::Renderer().draw(t.root(), c.view, img, {1, 1, 1, 1});

    const engine::Clip& shape = t.root().at("s");
    const Matrix toStage = c.view.inverse();
    double sumError = 0, worst = 0;
    int worstX = 0, worstY = 0, covered = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    inside += shape.hitTestPoint(toStage.apply(engine::Point{x + (sx + 0.5) / 4, y + (sy + 0.5) / 4}), true) ? 1 : 0;
            const double expected = inside / 16.0 * c.alpha;
            const double drawn = 1 - render_testing::at(img, x, y).g / 255.0;
            const double error = std::abs(drawn - expected);
            sumError += error;
            if (expected > 0) ++covered;
            if (error > worst) {
                worst = error;
                worstX = x;
                worstY = y;
            }
        }
    EXPECT_GT(covered, 0) << "the case draws nothing";
    // Sampling 16 points per pixel is itself off by up to ~1/8 on an edge pixel.
    EXPECT_LE(worst, c.worstError) << "at " << worstX << "," << worstY;
    EXPECT_LE(sumError / (kSize * kSize), 0.012);
}

const Matrix kOne{};
// Rotated 20 degrees about the picture's centre.
const Matrix kTurned{0.9397, 0.3420, -0.3420, 0.9397, 24 - 0.9397 * 24 + 0.3420 * 24, 24 - 0.3420 * 24 - 0.9397 * 24};

INSTANTIATE_TEST_SUITE_P(
    Shapes, Coverage,
    ::testing::Values(
        Case{"small_circle", R"({"circle": [20.3, 21.7, 9], "fill": "#000"})", kOne},
        Case{"large_circle", R"({"circle": [70.4, 69.6, 66], "fill": "#000"})", kOne, 1, 140},  // drawn by Cairo
        Case{"evenodd_ring", R"({"path": "M4 4 H40 V40 H4 Z M14 14 H30 V30 H14 Z", "fill": "#000", "fillRule": "evenodd"})", kOne},
        Case{"nonzero_star", R"({"path": "M24 2 L37 42 L3 17 L45 17 L11 42 Z", "fill": "#000"})", kOne},
        Case{"evenodd_star", R"({"path": "M24 2 L37 42 L3 17 L45 17 L11 42 Z", "fill": "#000", "fillRule": "evenodd"})", kOne, 1, 48, 0.3},
        Case{"thin_rotated_sliver", R"({"path": "M5 6 L42 38 L41.6 38.5 L4.6 6.5 Z", "fill": "#000"})", kOne},
        Case{"curves", R"({"path": "M4 40 C4 0 44 0 44 40 Q24 20 4 40 Z", "fill": "#000"})", Matrix{0.9, 0.2, -0.2, 0.9, 4.5, 0.3}},
        Case{"round_stroke", R"({"path": "M6 40 L20 8 L30 36 L42 12", "stroke": {"color": "#000", "width": 3}})", kOne},
        Case{"ring_stroke", R"({"ellipse": [24, 24, 16, 11], "fill": "none", "stroke": {"color": "#000", "width": 2.5}})", kOne},
        Case{"curved_stroke", R"({"path": "M4 30 Q14 2 24 30 T44 30", "stroke": {"color": "#000", "width": 2}})", kOne},
        Case{"rotated_stroke", R"({"path": "M0 0 L20 0 L20 14", "stroke": {"color": "#000", "width": 2}})", Matrix{1.2, 0.9, -0.9, 1.2, 12, 5}},
        Case{"over_the_edges", R"({"path": "M-20 -20 H70 V70 H-20 Z M10 10 H38 V38 H10 Z", "fill": "#000", "fillRule": "evenodd"})", kTurned},
        Case{"faded", R"({"circle": [24, 24, 12], "fill": "#000"})", kOne, 0.5}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.what); });

}  // namespace
