// The shipped places drawn by the renderer as it runs (gradients and large
// shapes through the coverage rasterizer) against the same frames with those
// fills left to Cairo: the scenery must look the same, pixel for pixel within
// a small tolerance, at the zooms and camera tilts the game uses.

#include "../engine/TestScene.h"
#include "RenderSupport.h"

#include "engine/SceneLoader.h"
#include "platform/headless/HeadlessHost.h"
#include "render/Renderer.h"

#include <cmath>
#include <string>

namespace {

struct View {
    const char* what;
    double zoom;      // of the place about the stage centre
    double tiltDeg;   // the camera's roll
    double shiftX;    // parallax-like sideways shift, stage units
    int width, height;
};

engine::Matrix viewOf(const View& v) {
    // The place's origin at the stage centre, then the stage fitted to the picture.
    const double fit = std::min(v.width / 1024.0, v.height / 768.0);
    const engine::Matrix place = engine::Matrix::fromTransform(512 + v.shiftX, 384, v.zoom, v.zoom, v.tiltDeg);
    return engine::Matrix{fit, 0, 0, fit, (v.width - 1024 * fit) / 2, (v.height - 768 * fit) / 2} * place;
}

// Gradients alone, over a shape larger than the picture (no edges): the colours
// at every pixel must be Cairo's.
struct GradientCase {
    const char* what;
    const char* fill;
    double alpha = 1;  // of the clip
};

void PrintTo(const GradientCase& c, std::ostream* os) { *os << c.what; }

class GradientColours : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientColours, MatchCairo) {
    const GradientCase& c = GetParam();
    testing_support::TestScene t(std::string(R"({"root": "top", "classes": {"top": {"children": [{"name": "s", "class": "s", "alpha": )") +
                                 std::to_string(c.alpha) + R"(}]}, "s": {"art": [{"shapes": [{"rect": [-400, -400, 800, 800], "fill": )" + c.fill +
                                 "}]}]}}}");
    t.start();
    for (double tilt : {0.0, 7.0, -30.0}) {
        SCOPED_TRACE(tilt);
        const engine::Matrix view = engine::Matrix::fromTransform(80, 60, 1.3, 1.3, tilt);
        render::Image a(160, 120), b(160, 120);
        render::Renderer().draw(t.root(), view, a, {0.2, 0.4, 0.1, 1});
        render::Renderer(render::Renderer::Options{.cairoLargeFills = true}).draw(t.root(), view, b, {0.2, 0.4, 0.1, 1});
        const auto d = render_testing::compare(a, b, 2);
        EXPECT_EQ(d.badPixels, 0) << "most " << d.maxDiff;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GradientColours,
    ::testing::Values(GradientCase{"vertical", R"({"linear": [0, -40, 0, 40], "stops": [[0, "#102040"], [0.3, "#8090ff"], [1, "#ffeedd"]]})"},
                      GradientCase{"diagonal, short", R"({"linear": [-5, -5, 6, 4], "stops": [[0, "#ff0000"], [1, "#0000ff"]]})"},
                      GradientCase{"translucent stops, faded clip",
                                   R"({"linear": [-60, 0, 60, 0], "stops": [[0, "#ffffff00"], [0.5, "#ffd27a90"], [1, "#20304080"]]})", 0.6},
                      GradientCase{"radial from the centre", R"({"radial": [10, 5, 0, 10, 5, 50], "stops": [[0, "#ffd27a70"], [1, "#ffd27a00"]]})"},
                      GradientCase{"radial ring", R"({"radial": [0, 0, 20, 0, 0, 45], "stops": [[0, "#000000"], [0.5, "#ff8000"], [1, "#ffffff"]]})"},
                      GradientCase{"radial, off-centre focus",
                                   R"({"radial": [-15, -10, 4, 5, 0, 60], "stops": [[0, "#ffffffff"], [0.7, "#8090c0a0"], [1, "#10204000"]]})"},
                      GradientCase{"radial, focus outside the circle",
                                   R"({"radial": [-70, 0, 5, 10, 0, 30], "stops": [[0, "#ff0000"], [1, "#00ff00"]]})"}));

class PlacesPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(PlacesPicture, LooksAsCairoDrawsIt) {
    auto scene = engine::loadSceneFile(SNOWSCOPE_SOURCE_DIR "/assets/scene.json");
    ASSERT_TRUE(scene) << scene.error;
    platform::headless::HeadlessHost host(scene.scene, engine::ClassRegistry{});
    host.start(GetParam());
    host.step(10);

    const View views[] = {
        {"at rest", 1, 0, 0, 1024, 768},
        {"zoomed out, tilted", 0.7, -6, 40, 1024, 768},
        {"zoomed in, tilted the other way", 1.6, 4.5, -150, 1024, 768},
        {"wide window", 0.83, 2, 0, 1920, 1080},
    };
    render::Renderer fast;
    render::Renderer cairo(render::Renderer::Options{.cairoLargeFills = true});
    for (const View& v : views) {
        SCOPED_TRACE(v.what);
        render::Image a(v.width, v.height), b(v.width, v.height);
        fast.draw(host.runtime().root(), viewOf(v), a);
        cairo.draw(host.runtime().root(), viewOf(v), b);
        // Edges are antialiased by exact area here and by Cairo's sampling there,
        // so single edge pixels differ more; the bulk must match closely.
        const auto d = render_testing::compare(a, b, 24);
        const long pixels = long(v.width) * v.height;
        EXPECT_LT(d.meanDiff, 0.3) << "max " << d.maxDiff;
        EXPECT_LT(d.badPixels, pixels / 2000) << d.badPixels << " pixels differ by more than 24 (max " << d.maxDiff << ")";
        if (HasFailure()) {
            a.writePng(std::string(GetParam()) + ".fast.png");
            b.writePng(std::string(GetParam()) + ".cairo.png");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlacesPicture,
                         ::testing::Values("characternestMenu_40", "characternest_105", "characternestlevel03_231", "characternestlevel02_198",
                                           "characternestlevel04_258"));

}  // namespace
