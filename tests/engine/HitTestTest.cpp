// Bounds, shape and box hit tests, box overlap and stage transforms through a chain.

#include "TestScene.h"

#include <cmath>

using engine::Clip;
using engine::Point;
using testing_support::TestScene;

namespace {

// disc: a circle of radius 10 round its origin. ring: a 100-square with a 50-square
// hole under the even-odd rule; solid: the same outline, nonzero, hole drawn the
// same way round (so it fills); frame: an unfilled stroked square.
const char* kShapes = R"({"root": "top", "classes": {
  "top": {"children": [
    {"name": "dot", "class": "disc", "x": 100, "y": 100},
    {"name": "wide", "class": "disc", "x": 100, "y": 200, "scaleX": 3},
    {"name": "ring", "class": "ring", "x": 300, "y": 0},
    {"name": "solid", "class": "solid", "x": 300, "y": 200},
    {"name": "frame", "class": "frame", "x": 0, "y": 300}
  ]},
  "disc":  {"art": [{"shapes": [{"circle": [0, 0, 10], "fill": "#fff"}]}]},
  "ring":  {"art": [{"shapes": [{"path": "M0 0 L100 0 L100 100 L0 100 Z M25 25 L75 25 L75 75 L25 75 Z",
                                 "fillRule": "evenodd", "fill": "#fff"}]}]},
  "solid": {"art": [{"shapes": [{"path": "M0 0 L100 0 L100 100 L0 100 Z M25 25 L75 25 L75 75 L25 75 Z",
                                 "fill": "#fff"}]}]},
  "frame": {"art": [{"shapes": [{"rect": [0, 0, 100, 100], "stroke": {"color": "#fff", "width": 4}}]}]}
}})";

TEST(HitTestShape, ShapeTestSeesWhatIsDrawnAndBoxTestSeesTheBounds) {
    struct Case {
        const char* clip;
        Point stage;
        bool shape, box;
    };
    const Case cases[] = {
        {"dot", {100, 100}, true, true},
        {"dot", {92, 92}, false, true},  // the circle's box corner
        {"dot", {111, 100}, false, false},
        {"wide", {125, 200}, true, true},  // stretched 3x: the circle reaches x = 130
        {"wide", {100, 208}, true, true},
        {"wide", {125, 208}, false, true},
        {"ring", {350, 50}, false, true},  // the even-odd hole
        {"ring", {310, 50}, true, true},
        {"solid", {350, 250}, true, true},  // nonzero, both outlines the same way round
        {"frame", {50, 350}, false, true},  // inside an unfilled stroke
        {"frame", {1, 350}, true, true},
        {"frame", {-1.5, 350}, true, true},  // the outer half of the stroke
        {"frame", {-3, 350}, false, false},
    };
    TestScene t(kShapes);
    t.start();
    for (const Case& c : cases) {
        const Clip& clip = t.root().at(c.clip);
        EXPECT_EQ(clip.hitTestPoint(c.stage, true), c.shape) << c.clip << " shape at " << c.stage.x << "," << c.stage.y;
        EXPECT_EQ(clip.hitTestPoint(c.stage, false), c.box) << c.clip << " box at " << c.stage.x << "," << c.stage.y;
    }
}

// holder draws a 10-square; its hidden child, 50 to the right, draws another and
// holds a visible grandchild 20 further down.
const char* kHidden = R"({"root": "top", "classes": {
  "top":    {"children": [{"name": "holder", "class": "holder", "x": 100, "y": 100}]},
  "holder": {"art": [{"shapes": [{"rect": [0, 0, 10, 10]}]}],
             "children": [{"name": "ghost", "class": "ghost", "x": 50, "visible": false}]},
  "ghost":  {"art": [{"shapes": [{"rect": [0, 0, 10, 10]}]}],
             "children": [{"name": "tail", "class": "sq", "y": 20}]},
  "sq":     {"art": [{"shapes": [{"rect": [0, 0, 10, 10]}]}]}
}})";

TEST(HitTestBounds, HiddenArtCountsForBoundsAndShapeHitsButNotForTouches) {
    TestScene t(kHidden);
    t.start();
    const Clip& holder = *t.find("holder");
    const engine::Rect b = holder.bounds();
    EXPECT_EQ(b.x0, 100);
    EXPECT_EQ(b.y0, 100);
    EXPECT_EQ(b.x1, 160);
    EXPECT_EQ(b.y1, 130);
    EXPECT_TRUE(holder.hitTestPoint({155, 105}, true)) << "hidden child's art";
    EXPECT_TRUE(holder.hitTestPoint({155, 125}, true)) << "visible art under a hidden child";
    EXPECT_FALSE(holder.hitTestPoint({130, 105}, true)) << "between the squares: only in the box";
    EXPECT_TRUE(holder.hitTestPoint({130, 105}, false));
    EXPECT_TRUE(t.find("holder.ghost")->hitTestPoint({155, 105}, true));
    EXPECT_EQ(t.rt().pick({155, 105}), nullptr) << "a touch does not see hidden art";
    EXPECT_EQ(t.rt().pick({155, 125}), nullptr) << "nor art under a hidden ancestor";
    EXPECT_EQ(t.rt().pick({105, 105}), &holder);
}

// outer: at (100, 100), turned 45 degrees, scaled 2. inner: 5 along outer's x, turned
// another 45, drawing a 10-square. Together a quarter turn: the square lands as an
// exact 20-square, so boxing level by level (which grows the box) shows.
const char* kChain = R"({"root": "top", "classes": {
  "top":   {"children": [{"name": "outer", "class": "outer", "x": 100, "y": 100, "rotation": 45, "scale": 2}]},
  "outer": {"children": [{"name": "inner", "class": "sq", "x": 5, "rotation": 45}]},
  "sq":    {"art": [{"shapes": [{"rect": [0, 0, 10, 10]}]}]}
}})";

TEST(HitTestChain, BoundsHitsAndStagePointsFollowRotatedScaledAncestors) {
    TestScene t(kChain);
    t.start();
    const Clip& outer = *t.find("outer");
    const Clip& inner = *t.find("outer.inner");
    // inner's (u, v) lands at (k - 2v, k + 2u): a quarter turn clockwise, doubled.
    const double k = 100 + 10 * std::sqrt(0.5);
    const double eps = 1e-9;

    for (const Clip* c : {&outer, &inner}) {
        const engine::Rect b = c->bounds();
        EXPECT_NEAR(b.x0, k - 20, eps) << c->name();
        EXPECT_NEAR(b.x1, k, eps) << c->name();
        EXPECT_NEAR(b.y0, k, eps) << c->name();
        EXPECT_NEAR(b.y1, k + 20, eps) << c->name();
    }

    const Point s = inner.localToStage({3, 4});
    EXPECT_NEAR(s.x, k - 8, eps);
    EXPECT_NEAR(s.y, k + 6, eps);
    const Point back = inner.stageToLocal(s);
    EXPECT_NEAR(back.x, 3, eps);
    EXPECT_NEAR(back.y, 4, eps);
    const Point mid = outer.stageToLocal(s);  // inner's (3, 4) is outer's (5, 0) + (3, 4) turned 45
    EXPECT_NEAR(mid.x, 5 + (3 - 4) * std::sqrt(0.5), eps);
    EXPECT_NEAR(mid.y, (3 + 4) * std::sqrt(0.5), eps);

    EXPECT_TRUE(outer.hitTestPoint(inner.localToStage({9, 1}), true));
    EXPECT_FALSE(outer.hitTestPoint(inner.localToStage({11, 5}), true));
    EXPECT_FALSE(outer.hitTestPoint({115, 105}, true)) << "where the square would lie with no turn at all";
}

const char* kPair = R"({"root": "top", "classes": {
  "top": {"children": [{"name": "a", "class": "sq"}, {"name": "b", "class": "sq"}]},
  "sq":  {"art": [{"shapes": [{"rect": [0, 0, 10, 10]}]}]}
}})";

TEST(HitTestObject, BoxesOverlapOnlyWithPositiveArea) {
    struct Case {
        double x, y, rotation;
        bool overlap;
    };
    const Case cases[] = {
        {0, 0, 0, true},
        {9.5, 0, 0, true},
        {10, 0, 0, false},    // edges touch
        {0, -10, 0, false},   // edges touch
        {10, 10, 0, false},   // corners touch
        {-9.5, -9.5, 0, true},
        {30, 0, 0, false},
        // turned 45: the diamond's box reaches 7.07 left of its origin, into a's box,
        // though the diamond itself never reaches a
        {17, 5, 45, true},
        {17.5, 5, 45, false},
    };
    for (const Case& c : cases) {
        TestScene t(kPair);
        t.start();
        Clip& a = t.root().at("a");
        Clip& b = t.root().at("b");
        b.setPosition(c.x, c.y);
        b.setRotation(c.rotation);
        EXPECT_EQ(a.hitTestObject(b), c.overlap) << "b at " << c.x << "," << c.y << " turned " << c.rotation;
        EXPECT_EQ(b.hitTestObject(a), c.overlap) << "reversed, b at " << c.x << "," << c.y;
    }
}

// A popup scaled to 0 inside a panel that draws a 10-square at its origin.
const char* kZero = R"({"root": "top", "classes": {
  "top":   {"children": [{"name": "panel", "class": "panel"}, {"name": "cover", "class": "big"}]},
  "panel": {"art": [{"shapes": [{"rect": [0, 0, 10, 10]}]}],
            "children": [{"name": "popup", "class": "big", "x": 50, "y": 50, "scale": 0}]},
  "big":   {"art": [{"shapes": [{"rect": [-20, -20, 200, 200]}]}]}
}})";

TEST(HitTestZeroScale, AClipScaledToZeroIsNeverHit) {
    TestScene t(kZero);
    t.start();
    const Clip& popup = *t.find("panel.popup");
    const Clip& panel = *t.find("panel");
    const Clip& cover = *t.find("cover");

    const engine::Rect b = popup.bounds();
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.height(), 0);
    const Point o = popup.localToStage({30, 30});
    EXPECT_EQ(o.x, 50);
    EXPECT_EQ(o.y, 50);
    const Point l = popup.stageToLocal({50, 50});  // no local point maps there uniquely
    EXPECT_FALSE(std::isfinite(l.x) && std::isfinite(l.y));

    for (const Point p : {Point{50, 50}, Point{0, 0}, Point{60, 60}}) {
        EXPECT_FALSE(popup.hitTestPoint(p, true)) << p.x << "," << p.y;
        EXPECT_FALSE(popup.hitTestPoint(p, false)) << "box test at " << p.x << "," << p.y;
    }
    EXPECT_FALSE(popup.hitTestObject(cover));
    EXPECT_FALSE(cover.hitTestObject(popup));
    EXPECT_FALSE(panel.hitTestPoint({50, 50}, true));
    EXPECT_FALSE(panel.hitTestPoint({50, 50}, false)) << "the popup draws nothing, so it must not widen panel's box";
    EXPECT_EQ(panel.bounds().x1, 10);

    // A touch on it reaches what lies below (cover is above panel, so hide it first).
    t.find("cover")->setVisible(false);
    EXPECT_EQ(t.rt().pick({50, 50}), nullptr);
    EXPECT_EQ(t.rt().pick({5, 5}), &panel);
}

}  // namespace
