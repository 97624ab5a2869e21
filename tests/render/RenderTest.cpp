// Drawing the clip tree: art, paints and fill rules, alpha and group
// compositing, text, fitting, and that drawing leaves the tree alone.

#include "../engine/TestScene.h"
#include "RenderSupport.h"

#include "render/Renderer.h"

#include <filesystem>
#include <vector>

using engine::Clip;
using render::Image;
using render::Renderer;
using render_testing::at;
using render_testing::near;
using render_testing::Rgba;
using testing_support::TestScene;

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr Rgba kWhitePx{255, 255, 255, 255};

Image drawn(TestScene& t, int w, int h, engine::Color background, const engine::Matrix& view = {}) {
    Image img(w, h);
    Renderer r;
    r.draw(t.root(), view, img, background);
    return img;
}

// Solid, linear and radial paints; the same two-square outline under even-odd
// (a hole) and nonzero (filled); open strokes with miter and round joins; a
// cubic with fill and stroke; a quadratic. On top, children that must not show:
// hidden, fully transparent, and scaled to nothing.
const char* kShapes = R"({"root": "top", "stage": {"width": 128, "height": 96}, "classes": {
  "top": {"art": [{"shapes": [
      {"rect": [4, 4, 36, 20], "fill": "#d03020"},
      {"rect": [44, 4, 36, 20], "fill": {"linear": [44, 0, 80, 0], "stops": [[0, "#0000ff"], [1, "#ffff00"]]}},
      {"circle": [106, 14, 12], "fill": {"radial": [106, 14, 0, 106, 14, 12], "stops": [[0, "#ffffff"], [1, "#008000"]]}},
      {"path": "M4 32 H40 V64 H4 Z M14 40 H30 V56 H14 Z", "fill": "#204080", "fillRule": "evenodd"},
      {"path": "M44 32 H80 V64 H44 Z M54 40 H70 V56 H54 Z", "fill": "#204080"},
      {"path": "M88 34 L120 34 L104 60", "stroke": {"color": "#000000", "width": 4, "join": "miter", "cap": "butt"}},
      {"path": "M4 90 C20 66 40 66 60 90 Z", "fill": "#f0c000", "stroke": {"color": "#603000", "width": 2}},
      {"path": "M70 92 Q90 62 110 92", "stroke": {"color": "#008080", "width": 3}}
    ]}],
    "children": [
      {"class": "blot", "visible": false},
      {"class": "blot", "alpha": 0},
      {"class": "blot", "scale": 0},
      {"class": "blot", "scaleY": 0}
    ]},
  "blot": {"art": [{"shapes": [{"rect": [0, 0, 128, 96], "fill": "#ff00ff"}]}]}
}})";

TEST(RenderArt, ShapesPaintsFillRulesAndStrokes) {
    TestScene t(kShapes);
    t.start();
    const Image img = drawn(t, 128, 96, kWhite);

    EXPECT_TRUE(near(at(img, 20, 14), {0xd0, 0x30, 0x20, 255}, 0));
    const Rgba left = at(img, 45, 14), right = at(img, 79, 14);  // the linear gradient's two ends
    EXPECT_GT(left.b, 220);
    EXPECT_LT(left.r, 30);
    EXPECT_GT(right.r, 220);
    EXPECT_LT(right.b, 30);
    EXPECT_TRUE(near(at(img, 106, 14), kWhitePx, 20));           // the radial gradient's centre
    EXPECT_TRUE(near(at(img, 106, 25), {0, 128, 0, 255}, 40));   // ... and near its rim
    EXPECT_TRUE(near(at(img, 22, 48), kWhitePx, 0));             // even-odd: a hole
    EXPECT_TRUE(near(at(img, 8, 48), {0x20, 0x40, 0x80, 255}, 0));
    EXPECT_TRUE(near(at(img, 62, 48), {0x20, 0x40, 0x80, 255}, 0));  // nonzero: filled
    EXPECT_TRUE(near(at(img, 104, 34), {0, 0, 0, 255}, 0));      // the stroke
    EXPECT_TRUE(near(at(img, 104, 40), kWhitePx, 0));            // an open stroke is not filled
    EXPECT_TRUE(near(at(img, 32, 84), {0xf0, 0xc0, 0x00, 255}, 0));
    // No magenta anywhere: none of the children shows.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x) {
            const Rgba p = at(img, x, y);
            ASSERT_FALSE(p.r > 200 && p.b > 200 && p.g < 60) << "magenta at " << x << "," << y;
        }
    render_testing::expectMatchesReference(img, "shapes");
}

// Each column: two overlapping squares in a clip at alpha 0.5 (a layer: the
// overlap looks like the rest); one square at 0.5; one square at 0.5 inside 0.5;
// a filled and stroked square at 0.5 (the stroke's inner half must not show the
// fill through).
const char* kGroups = R"({"root": "top", "stage": {"width": 176, "height": 64}, "classes": {
  "top": {"children": [
      {"name": "pair", "class": "pair", "alpha": 0.5},
      {"name": "one", "class": "square", "x": 64, "alpha": 0.5},
      {"name": "outer", "class": "holder", "x": 96, "alpha": 0.5},
      {"name": "edged", "class": "edged", "x": 140, "alpha": 0.5}
    ]},
  "pair": {"children": [{"class": "square", "x": 0}, {"class": "square", "x": 12, "y": 12}]},
  "holder": {"children": [{"class": "square", "alpha": 0.5}]},
  "square": {"art": [{"shapes": [{"rect": [8, 8, 28, 28], "fill": "#ff0000"}]}]},
  "edged": {"art": [{"shapes": [{"rect": [6, 12, 20, 40], "fill": "#0000ff", "stroke": {"color": "#000000", "width": 8}}]}]}
}})";

TEST(RenderAlpha, FadingClipsCompositeAsOneLayer) {
    TestScene t(kGroups);
    t.start();
    const Image img = drawn(t, 176, 64, kWhite);

    const Rgba half{255, 128, 128, 255};
    EXPECT_TRUE(near(at(img, 12, 12), half, 1));
    EXPECT_TRUE(near(at(img, 28, 28), half, 1)) << "the overlap shows through";
    EXPECT_TRUE(near(at(img, 80, 20), half, 1));
    EXPECT_TRUE(near(at(img, 120, 20), {255, 191, 191, 255}, 1));
    EXPECT_TRUE(near(at(img, 140 + 8, 30), at(img, 140 + 3, 30), 1)) << "the fill shows through the stroke";
    EXPECT_TRUE(near(at(img, 140 + 16, 30), {128, 128, 255, 255}, 1));
    render_testing::expectMatchesReference(img, "groups");
}

// Three fields in boxes 8..120 wide, left, centre and right; a bold static text below.
const char* kText = R"({"root": "top", "stage": {"width": 128, "height": 112}, "classes": {
  "top": {"art": [{"shapes": [{"text": "Bold", "box": [8, 84, 112, 24], "size": 18, "bold": true, "color": "#ffcc00", "align": "center"}]}],
    "children": [
      {"name": "l", "textField": {"box": [8, 4, 112, 24], "value": "Left", "size": 16, "color": "#ffffff", "align": "left"}},
      {"name": "c", "textField": {"box": [8, 30, 112, 24], "value": "Mid", "size": 16, "color": "#ffffff", "align": "center"}},
      {"name": "r", "textField": {"box": [8, 56, 112, 24], "value": "Right", "size": 16, "color": "#ffffff", "align": "right"}}
    ]}
}})";

TEST(RenderText, FieldsAlignInTheirBoxFromTheTop) {
    TestScene t(kText);
    t.start();
    const engine::Color dark{0.125, 0.125, 0.125, 1};
    const Rgba darkPx{32, 32, 32, 255};
    const Image img = drawn(t, 128, 112, dark);

    struct Row {
        const char* field;
        int top;
        engine::TextStyle::Align align;
    };
    const Row rows[] = {{"l", 4, engine::TextStyle::Align::Left}, {"c", 30, engine::TextStyle::Align::Center}, {"r", 56, engine::TextStyle::Align::Right}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        const auto ink = render_testing::inkBox(img, darkPx, 0, row.top, 128, row.top + 24);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.y0, row.top);
        EXPECT_LE(ink.y0, row.top + 7);  // capitals start below the line's top, not further
        const int width = ink.x1 - ink.x0 + 1;
        EXPECT_GT(width, 20);
        switch (row.align) {
            case engine::TextStyle::Align::Left: EXPECT_NEAR(ink.x0, 8, 3); break;
            case engine::TextStyle::Align::Center: EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, 64, 2); break;
            case engine::TextStyle::Align::Right: EXPECT_NEAR(ink.x1, 119, 3); break;
        }
    }
    // Changing the text is drawn, and the same text draws the same pixels.
    static_cast<engine::TextField&>(t.root().at("l")).setText("L");
    const Image shorter = drawn(t, 128, 112, dark);
    EXPECT_LT(render_testing::inkBox(shorter, darkPx, 0, 4, 128, 28).x1, render_testing::inkBox(img, darkPx, 0, 4, 128, 28).x1);
    static_cast<engine::TextField&>(t.root().at("l")).setText("Left");
    EXPECT_EQ(render_testing::compare(drawn(t, 128, 112, dark), img, 0).badPixels, 0);
    render_testing::expectMatchesReference(img, "text");
}

TEST(RenderView, ViewMatrixAndTransformChainPlaceTheArt) {
    // A square at x 10 inside a parent at x 20 scaled 2, seen through a view at scale 0.5 offset 3:
    // device x = 3 + 0.5 * (20 + 2 * (10 + [0..10])) = 23..33.
    TestScene t(R"({"root": "top", "classes": {
      "top": {"children": [{"name": "p", "class": "p", "x": 20, "scale": 2}]},
      "p": {"children": [{"class": "sq", "x": 10}]},
      "sq": {"art": [{"shapes": [{"rect": [0, 0, 10, 10], "fill": "#000"}]}]}
    }})");
    t.start();
    const Image img = drawn(t, 48, 24, kWhite, {0.5, 0, 0, 0.5, 3, 0});
    const auto ink = render_testing::inkBox(img, kWhitePx, 0, 0, 48, 24, 128);
    EXPECT_EQ(ink.x0, 23);
    EXPECT_EQ(ink.x1, 32);
    EXPECT_EQ(ink.y0, 0);
    EXPECT_EQ(ink.y1, 9);
}

TEST(RenderFitted, DrawsTheSubtreeAloneCentredWithAMargin) {
    // "wide" is 40 x 10 units, placed far off and scaled; fitted alone its own transform is left out.
    TestScene t(R"({"root": "top", "classes": {
      "top": {"children": [{"name": "bg", "class": "bg"}, {"name": "wide", "class": "wide", "x": 900, "y": 500, "scale": 3, "rotation": 30}]},
      "bg": {"art": [{"shapes": [{"rect": [0, 0, 1024, 768], "fill": "#00ff00"}]}]},
      "wide": {"art": [{"shapes": [{"rect": [-20, 0, 40, 10], "fill": "#000"}]}]}
    }})");
    t.start();
    Image img(100, 60);
    Renderer r;
    r.drawFitted(t.root().at("wide"), img, kWhite);
    // 5% margin of the shorter side (3 px): the 40-wide box gets 94 px, 2.35 per unit, so 23.5 high.
    const auto ink = render_testing::inkBox(img, kWhitePx, 0, 0, 100, 60, 128);
    EXPECT_EQ(ink.x0, 3);
    EXPECT_EQ(ink.x1, 96);
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, 29.5, 1);
    EXPECT_NEAR(ink.y1 - ink.y0 + 1, 23.5, 1.5);
    EXPECT_TRUE(near(at(img, 1, 1), kWhitePx, 0)) << "other clips are not drawn";
}

// A walk-cycle level: keyframed children playing, a cached clip, a text field.
const char* kPlaying = R"({"root": "top", "classes": {
  "top": {"frames": 40, "children": [
      {"name": "walker", "class": "walker", "keys": [{"frame": 1, "x": 0, "ease": "linear"}, {"frame": 40, "x": 300, "rotation": 20}]},
      {"name": "cached", "class": "walker", "x": 50, "cacheAsBitmap": true, "alpha": 0.5},
      {"name": "score", "textField": {"box": [0, 0, 80, 20], "value": "0", "size": 14}}
    ]},
  "walker": {"frames": 12, "art": [{"frames": [1, 6], "shapes": [{"circle": [0, 0, 8], "fill": "#fff"}]},
                                   {"frames": [7, 12], "shapes": [{"circle": [0, 0, 9], "fill": "#eee"}]}],
    "children": [{"name": "leg", "class": "leg", "keys": [{"frame": 1, "rotation": -20, "ease": "inOut"}, {"frame": 12, "rotation": 20}]}]},
  "leg": {"art": [{"shapes": [{"rect": [-2, 0, 4, 16], "fill": "#888"}]}]}
}})";

struct ClipState {
    std::string path;
    int frame;
    bool playing, visible;
    double x, y, scaleX, scaleY, rotation, alpha;
    bool operator==(const ClipState&) const = default;
};

void collect(const Clip& c, std::vector<ClipState>& out) {
    out.push_back({c.path(), c.currentFrame(), c.isPlaying(), c.visible(), c.x(), c.y(), c.scaleX(), c.scaleY(), c.rotation(), c.alpha()});
    for (int i = 0; i < c.numChildren(); ++i) collect(*c.childAt(i), out);
}

std::vector<ClipState> stateOf(TestScene& t) {
    std::vector<ClipState> s;
    collect(t.root(), s);
    return s;
}

TEST(RenderTree, DrawingChangesNothingInTheTree) {
    TestScene drawnScene(kPlaying), twin(kPlaying);
    drawnScene.start();
    twin.start();
    Renderer r;
    Image img(160, 120), thumb(32, 32);
    for (int tick = 0; tick < 30; ++tick) {
        const auto before = stateOf(drawnScene);
        r.draw(drawnScene.root(), {0.5, 0, 0, 0.5, 0, 0}, img);
        r.drawFitted(drawnScene.root().at("cached"), thumb, kWhite);
        r.drawFitted(drawnScene.root(), thumb, kWhite);
        ASSERT_EQ(stateOf(drawnScene), before) << "tick " << tick;
        ASSERT_EQ(stateOf(drawnScene), stateOf(twin)) << "tick " << tick;
        drawnScene.step();
        twin.step();
    }
    EXPECT_EQ(drawnScene.take(), twin.take());
}

TEST(RenderImage, PngRoundTripAndErrors) {
    TestScene t(kGroups);
    t.start();
    const Image img = drawn(t, 176, 64, kWhite);
    const auto file = std::filesystem::path(::testing::TempDir()) / "render_roundtrip.png";
    std::string error;
    ASSERT_TRUE(img.writePng(file.string(), &error)) << error;
    const auto back = Image::readPng(file.string(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(render_testing::compare(*back, img, 0).badPixels, 0);

    EXPECT_FALSE(Image::readPng((file.parent_path() / "no-such.png").string(), &error));
    EXPECT_NE(error.find("no-such.png"), std::string::npos) << error;
    EXPECT_FALSE(img.writePng("/no-such-dir/x.png", &error));
    EXPECT_FALSE(Image(0, 0).writePng(file.string(), &error));
    EXPECT_THROW(Image(-1, 4), std::invalid_argument);

    // Drawing into an empty image does nothing, without failing.
    Image empty(0, 0);
    Renderer().draw(t.root(), {}, empty);
}

}  // namespace
