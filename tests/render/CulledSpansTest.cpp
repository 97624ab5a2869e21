// A shape partly behind an opaque one, drawn front to back: where the shape
// runs under the cover its edges are not worked out pixel by pixel, only what
// they add up to past it. Everywhere the cover does not reach, the shape must
// come out exactly as it does drawn alone, in one band or in bands that cut
// it, with the world rolled as the aim rolls it.

#include "../engine/TestScene.h"
#include "RenderSupport.h"

#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using render::Image;
using render::Renderer;

struct Case {
    const char* what;
    const char* shape;  // one shape of the scene format, wider than the cover on both sides
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The cover: an opaque rect in the middle of the picture, over the shape.
constexpr double kCoverX = 60, kCoverY = 20, kCoverW = 40, kCoverH = 80;

std::string scene(const Case& c) {
    return std::string(R"({"root": "top", "classes": {"top": {"children": [{"name": "back", "class": "b"}, {"name": "cover", "class": "c"}]},)") +
           R"("b": {"art": [{"shapes": [)" + c.shape + R"(]}]},)" + R"("c": {"art": [{"shapes": [{"rect": [)" + std::to_string(kCoverX) + ", " +
           std::to_string(kCoverY) + ", " + std::to_string(kCoverW) + ", " + std::to_string(kCoverH) + R"(], "fill": "#203040"}]}]}}})";
}

class CulledSpans : public ::testing::TestWithParam<Case> {};

TEST_P(CulledSpans, ShowTheShapeAsDrawnAlone) {
    testing_support::TestScene t(scene(GetParam()));
    t.start();
    engine::Clip& cover = t.root().at("cover");
    constexpr int kW = 160, kH = 120;
    for (double roll : {0.0, 11.0, -7.5}) {
        SCOPED_TRACE(roll);
        const engine::Matrix view = engine::Matrix::fromTransform(80, 60, 1, 1, roll) * engine::Matrix{1, 0, 0, 1, -80, -60};
        // The cover's pixels and the two round them its edges blend into.
        engine::Rect box;
        for (double x : {kCoverX, kCoverX + kCoverW})
            for (double y : {kCoverY, kCoverY + kCoverH}) box.add(view.apply(engine::Point{x, y}));
        box = box.inflated(2);
        for (int bandRows : {0, 1, 7}) {
            SCOPED_TRACE(bandRows);
            const Renderer::Options options{.threads = 1, .bandRows = bandRows};
            Image covered(kW, kH), alone(kW, kH);
            cover.setVisible(true);
            Renderer(options).draw(t.root(), view, covered, {1, 1, 1, 1});
            cover.setVisible(false);
            Renderer(options).draw(t.root(), view, alone, {1, 1, 1, 1});
            int compared = 0, differ = 0, shapeShows = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    if (x + 1 > box.x0 && x < box.x1 && y + 1 > box.y0 && y < box.y1) continue;
                    ++compared;
                    const auto a = render_testing::at(alone, x, y);
                    if (render_testing::channelDiff(a, render_testing::at(covered, x, y)) != 0) ++differ;
                    if (render_testing::channelDiff(a, {255, 255, 255, 255}) != 0) ++shapeShows;
                }
            EXPECT_EQ(differ, 0) << "of " << compared << " pixels beside the cover";
            EXPECT_GT(shapeShows, 200) << "the shape hardly shows beside the cover";
        }
    }
}

// Shallow edges cross several columns a row under the cover, steep ones one;
// fill rules, curves, strokes, a gradient and a translucent fill (which does
// not close pixels itself) all cross it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CulledSpans,
    ::testing::Values(Case{"shallow sliver", R"({"path": "M-10 40 L170 58 L170 76 L-10 52 Z", "fill": "#c03020"})"},
                      Case{"star, even-odd", R"({"path": "M80 2 L118 112 L22 44 L138 44 L42 112 Z", "fill": "#208040", "fillRule": "evenodd"})"},
                      Case{"ring, even-odd", R"({"path": "M10 10 H150 V110 H10 Z M40 35 H120 V85 H40 Z", "fill": "#4060c0", "fillRule": "evenodd"})"},
                      Case{"curves", R"({"path": "M5 100 C5 -10 155 -10 155 100 Q80 60 5 100 Z", "fill": "#806020"})"},
                      Case{"round stroke", R"({"path": "M5 90 L50 20 L80 95 L110 25 L155 80", "stroke": {"color": "#102030", "width": 6}})"},
                      Case{"linear gradient",
                           R"({"path": "M0 60 L80 22 L160 60 L80 98 Z", "fill": {"linear": [0, 0, 160, 30], "stops": [[0, "#ff0000"], [0.5, "#20ff40"], [1, "#0000ff"]]}})"},
                      Case{"translucent", R"({"ellipse": [80, 60, 75, 40], "fill": "#c0206080"})"}),
    [](const ::testing::TestParamInfo<Case>& param) {
        std::string name = param.param.what;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

}  // namespace
