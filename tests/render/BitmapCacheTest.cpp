// Clips drawn with cacheAsBitmap: drawn from a kept picture that looks like
// live drawing, redrawn when something in the subtree or the scale changes.

#include "../engine/TestScene.h"
#include "RenderSupport.h"

#include "render/Renderer.h"

#include <functional>

using engine::Clip;
using engine::Matrix;
using render::Image;
using render::Renderer;
using testing_support::TestScene;

namespace {

// "badge" is cached: a gradient disc with an outline, a two-frame dial, a label,
// and a fading pair of overlapping squares (a layer inside the picture).
const char* kBadge = R"({"root": "top", "stage": {"width": 96, "height": 96}, "classes": {
  "top": {"art": [{"shapes": [{"rect": [0, 0, 96, 96], "fill": {"linear": [0, 0, 96, 96], "stops": [[0, "#203040"], [1, "#607080"]]}}]}],
    "children": [{"name": "badge", "class": "badge", "x": 40, "y": 44, "cacheAsBitmap": true}]},
  "badge": {"art": [{"shapes": [{"circle": [0, 0, 30], "fill": {"radial": [-8, -8, 2, 0, 0, 30], "stops": [[0, "#ffffff"], [1, "#3060c0"]]},
                                 "stroke": {"color": "#102040", "width": 3}}]}],
    "children": [
      {"name": "dial", "class": "dial", "x": -4, "y": -4},
      {"name": "label", "textField": {"box": [-30, 10, 60, 16], "value": "42", "size": 12, "bold": true, "align": "center"}},
      {"name": "pair", "class": "pair", "x": 8, "y": -20, "alpha": 0.6}
    ]},
  "dial": {"frames": 2, "art": [{"frames": [1, 1], "shapes": [{"path": "M0 -14 L4 0 L-4 0 Z", "fill": "#c02020"}]},
                                {"frames": [2, 2], "shapes": [{"path": "M14 0 L0 4 L0 -4 Z", "fill": "#20c020"}]}]},
  "pair": {"art": [{"shapes": [{"rect": [0, 0, 10, 10], "fill": "#ffcc00"}, {"rect": [5, 5, 10, 10], "fill": "#ff6600"}]}]}
}})";

// The same tree drawn without the cache, by a renderer of its own.
Image live(Clip& root, Clip& cached, const Matrix& view) {
    // Drawing with a temporary Renderer leaves the counters and kept pictures of the renderer
    // under test alone. The flag is put back to true whatever it was before, so the clip passed in
    // must be one that is meant to be cached. The tests draw again after calling this, and
    // "nothing" expects a reuse then, so switching the flag off and on must not count as a change.
    cached.setCacheAsBitmap(false);
    Image img(96, 96);
    Renderer().draw(root, view, img);
    cached.setCacheAsBitmap(true);
    return img;
}

struct Change {
    const char* what;
    std::function<void(Clip& badge)> apply;
    // The first draw uses kOne, so a case can change the view, the clip or both between the draws.
    Matrix view;        // of the second draw
    bool redraws;       // whether the kept picture must be drawn anew
    int tolerance = 3;  // against live drawing
};

// GoogleTest finds this by argument-dependent lookup and names the case in failure messages by its
// description, so it has to stay in the namespace of Change.
void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }

const Matrix kOne{};

class BitmapCache : public ::testing::TestWithParam<Change> {};

TEST_P(BitmapCache, LooksLikeLiveDrawingAndRedrawsOnlyOnChange) {
    const Change& c = GetParam();
    TestScene t(kBadge);
    t.start();
    Clip& badge = t.root().at("badge");
    Renderer cachedRenderer;
    Image img(96, 96);

    cachedRenderer.draw(t.root(), kOne, img);
    EXPECT_EQ(cachedRenderer.cacheStats().renders, 1u);
    const auto first = render_testing::compare(img, live(t.root(), badge, kOne), c.tolerance);
    EXPECT_EQ(first.badPixels, 0) << "first draw, most " << first.maxDiff;

    // The change goes into the same tree that live() draws afterwards, so both pictures show the
    // changed scene.
    c.apply(badge);
    cachedRenderer.draw(t.root(), c.view, img);
    const auto stats = cachedRenderer.cacheStats();
    // The counters add up over the draws of one renderer. After the first draw's one render,
    // "child moved" must end at 2 renders and 0 reuses, "own alpha" at 1 and 1.
    EXPECT_EQ(stats.renders, c.redraws ? 2u : 1u);
    EXPECT_EQ(stats.reuses, c.redraws ? 0u : 1u);
    const auto d = render_testing::compare(img, live(t.root(), badge, c.view), c.tolerance);
    EXPECT_EQ(d.badPixels, 0) << "most " << d.maxDiff;
}

// Placing the finished picture elsewhere by whole pixels or fading it as a whole keeps it;
// changing what is inside it, or its rotation or scale, does not.
INSTANTIATE_TEST_SUITE_P(
    Changes, BitmapCache,
    ::testing::Values(
        Change{"nothing", [](Clip&) {}, kOne, false},
        Change{"moved by whole pixels", [](Clip& b) { b.setPosition(b.x() + 7, b.y() - 5); }, kOne, false},
        Change{"own alpha", [](Clip& b) { b.setAlpha(0.5); }, kOne, false},
        Change{"view moved by whole pixels", [](Clip&) {}, Matrix{1, 0, 0, 1, -6, 3}, false},
        Change{"child's frame", [](Clip& b) { b.at("dial").gotoAndStop(2); }, kOne, true},
        Change{"child moved", [](Clip& b) { b.at("dial").setX(3); }, kOne, true},
        Change{"child hidden", [](Clip& b) { b.at("dial").setVisible(false); }, kOne, true},
        Change{"grandchild layer alpha", [](Clip& b) { b.at("pair").setAlpha(0.2); }, kOne, true},
        Change{"text", [](Clip& b) { static_cast<engine::TextField&>(b.at("label")).setText("7"); }, kOne, true},
        Change{"child added", [](Clip& b) { b.addChild("dial")->setRotation(90); }, kOne, true},
        Change{"own rotation", [](Clip& b) { b.setRotation(15); }, kOne, true},
        Change{"view scaled", [](Clip&) {}, Matrix{0.75, 0, 0, 0.75, 10.3, 4.6}, true}),
    [](const ::testing::TestParamInfo<Change>& param) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "child's frame" becomes
        // "child_s_frame". Two descriptions that differ only in punctuation would clash. The cast
        // keeps isalnum defined for negative chars.
        for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(BitmapCacheMove, BetweenPixelsThePictureIsResampledNotRedrawn) {
    TestScene t(kBadge);
    t.start();
    Clip& badge = t.root().at("badge");
    Renderer r;
    Image img(96, 96);
    r.draw(t.root(), kOne, img);
    // The badge goes from x 40 to 40.5, so the kept picture no longer falls on whole pixels.
    badge.setX(badge.x() + 0.5);
    r.draw(t.root(), kOne, img);
    EXPECT_EQ(r.cacheStats().renders, 1u);
    // Edges soften by half a pixel; the picture is in the right place.
    const auto d = render_testing::compare(img, live(t.root(), badge, kOne), 3);
    // Resampled edges differ from live ones by more than the usual tolerance, so the mean and the
    // largest difference are bounded instead of asking for no bad pixels.
    EXPECT_LT(d.meanDiff, 1.5);
    EXPECT_LT(d.maxDiff, 120);
}

TEST(BitmapCacheKeep, PicturesNotDrawnForAWhileAreDropped) {
    TestScene t(kBadge);
    t.start();
    Clip& badge = t.root().at("badge");
    Renderer r;
    Image img(96, 96);
    r.draw(t.root(), kOne, img);
    EXPECT_EQ(r.cacheStats().entries, 1u);
    badge.setVisible(false);
    // Age is counted in draws, not time: the picture outlasts seven draws without the badge and is
    // gone after the eighth.
    for (int i = 0; i < 7; ++i) r.draw(t.root(), kOne, img);
    EXPECT_EQ(r.cacheStats().entries, 1u);
    r.draw(t.root(), kOne, img);
    EXPECT_EQ(r.cacheStats().entries, 0u);
    // A removed clip's picture goes the same way, and its replacement gets its own.
    badge.setVisible(true);
    r.draw(t.root(), kOne, img);
    badge.removeFromParent();
    Clip* again = t.root().addChild("badge", "badge");
    // In the scene, cacheAsBitmap and the position belong to the placed child, not to its class,
    // so a new instance needs both set by hand.
    again->setCacheAsBitmap(true);
    again->setPosition(40, 44);
    // The other dial frame makes the replacement look different, so a picture left over from the
    // removed clip would fail the comparison below.
    again->at("dial").gotoAndStop(2);
    r.draw(t.root(), kOne, img);
    // One render at the start, one when the badge was shown again after its picture was dropped,
    // and one for the replacement.
    EXPECT_EQ(r.cacheStats().renders, 3u);
    EXPECT_EQ(render_testing::compare(img, live(t.root(), *again, kOne), 3).badPixels, 0);
}

}  // namespace
