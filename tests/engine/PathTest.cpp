/*
 * Checks engine::Path from text to hit test: SVG path data is parsed into commands, curves are
 * flattened into polylines, and bounds, fill and stroke queries are answered for the result. Most
 * tests walk a table of inputs and build each path through one parsing helper, with the input in
 * the failure trace. Later tests lean on earlier promises: the flattening test uses the stroke
 * query as its distance measure, and the hit tests assume the parser reads their outlines
 * correctly.
 */
#include "engine/Path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace engine {
namespace {

// A point with no position, which must count as outside under both fill rules.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A refused input is recorded as a failure with the parser's message, but the path is still
// returned and the calling test goes on.
Path parsed(const std::string& data) {
    Path path;
    std::string error;
    EXPECT_TRUE(Path::parseSvg(data, path, error)) << data << ": " << error;
    return path;
}

// Curve bounds come from flattened points, which lie on the curve but may miss its
// exact extreme by up to the flattening tolerance.
constexpr double kBoundsSlack = 0.1;

// The command count is of what the path stores, not of letters in the text. Repeated number groups
// count one each, an arc is stored as one or more cubics, and drawing on after Z adds a moveto:
// "M0 0 L10 0 Z l0 10" gives move, line, close, move, line, so 5.
struct ParseCase {
    const char* data;
    size_t commands;
    size_t polylines;
    Rect bounds;  // default (empty) when nothing is drawn
};

// Several bounds follow from the curve rules. In "M0 0 Q10 20 20 0 T40 0" the control (10, 20) is
// reflected to (30, -20), and a quad with level ends rises half way to its control, hence y from
// -10 to 10. An S after a line takes the current point as its first control, so "S20 10 30 0"
// peaks at t = 2/3 with 3 * 1/3 * 4/9 * 10 = 40/9. A sign or second dot starts a new number:
// "10-5.5.5-3" is 10, -5.5, .5, -3.
const ParseCase kParseCases[] = {
    {"M10 20 L30 40", 2, 1, {10, 20, 30, 40}},
    {"M0 0 10 10 20 0", 3, 1, {0, 0, 20, 10}},  // pairs after M are linetos
    {"m10 10 l5 0 0 5 h-10 v-10 z", 6, 1, {5, 5, 15, 15}},
    {"M10-5.5.5-3", 2, 1, {0.5, -5.5, 10, -3}},
    {"M1e1,2E-1L-1.5e+1 0", 2, 1, {-15, 0, 10, 0.2}},
    {"\t M 0,0\n L 1 , 2 \r\n", 2, 1, {0, 0, 1, 2}},
    // After Z the current point is the subpath start, and drawing begins a new subpath there.
    {"M0 0 L10 0 Z l0 10", 5, 2, {0, 0, 10, 10}},
    {"M0 0 L10 0 L10 10 Z l-5 0", 6, 2, {-5, 0, 10, 10}},
    {"m5 5 z m1 1 l1 0", 4, 1, {6, 6, 7, 6}},
    // T reflects the previous quad control; S reflects only a previous cubic control.
    {"M0 0 Q10 20 20 0 T40 0", 3, 1, {0, -10, 40, 10}},
    {"M0 0 q10 20 20 0 t20 0", 3, 1, {0, -10, 40, 10}},
    {"M0 0 T10 10", 2, 1, {0, 0, 10, 10}},
    {"M0 0 C0 10 10 10 10 0 T20 0", 3, 1, {0, 0, 20, 7.5}},
    {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", 3, 1, {0, -7.5, 20, 7.5}},
    {"M0 0 c0 10 10 10 10 0 s10 -10 10 0", 3, 1, {0, -7.5, 20, 7.5}},
    {"M0 0 L10 0 S20 10 30 0", 3, 1, {0, 0, 30, 40.0 / 9}},
    {"M0 0 Q10 20 20 0 S30 0 40 0", 3, 1, {0, 0, 40, 10}},
    // Arcs: flags pick one of four arcs; y points down, so sweep 1 turns clockwise on screen.
    {"M0 0 A10 10 0 0 1 20 0", 3, 1, {0, -10, 20, 0}},
    {"M0 0 A10 10 0 0 0 20 0", 3, 1, {0, 0, 20, 10}},
    {"M0 0 A10 10 0 1 1 10 10", 4, 1, {0, -10, 20, 10}},
    {"M0 0a10 10 0 1110 10", 4, 1, {0, -10, 20, 10}},
    {"M0 0 A1 1 0 0 1 20 0", 3, 1, {0, -10, 20, 0}},    // radii scaled up to span the chord
    {"M0 0 A0 5 0 0 1 20 0", 2, 1, {0, 0, 20, 0}},      // zero radius: straight line
    {"M0 0 A20 10 90 0 1 0 40", 3, 1, {0, 0, 10, 40}},  // rotated ellipse
    {"M5 5 A10 10 0 0 1 5 5", 1, 0, {}},                // arc to its own start: nothing
    {"M0 0 A10 10 0 0 1 20 0 10 10 0 0 1 40 0", 5, 1, {0, -10, 40, 0}},
    {"", 0, 0, {}},
    {" \n\t", 0, 0, {}},
    {"M10 10 M20 20 m5 5", 3, 0, {}},  // moves alone draw nothing
};

TEST(PathParse, ValidInputs) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.data);
        const Path path = parsed(c.data);
        EXPECT_EQ(path.commands().size(), c.commands);
        EXPECT_EQ(path.polylines().size(), c.polylines);
        const Rect& b = path.bounds();
        // A row with default bounds expects an empty box, whose corners are not compared.
        if (c.bounds.empty()) {
            EXPECT_TRUE(b.empty());
            continue;
        }
        ASSERT_FALSE(b.empty());
        EXPECT_NEAR(b.x0, c.bounds.x0, kBoundsSlack);
        EXPECT_NEAR(b.y0, c.bounds.y0, kBoundsSlack);
        EXPECT_NEAR(b.x1, c.bounds.x1, kBoundsSlack);
        EXPECT_NEAR(b.y1, c.bounds.y1, kBoundsSlack);
    }
}

// The offset counts bytes from 0 and points at the start of the offending token, or at the text's
// length when input runs out: "M0 0 L" fails at 6. The expected text is only a part of the
// message.
struct BadCase {
    const char* data;
    size_t offset;
    const char* expected;
};

// Out of range covers results as well as single numbers. In "M1e308 0 l1e308 0" both numbers fit a
// double, but the relative x adds up to 2e308, which does not, and the error points at the second
// number, offset 10.
const BadCase kBadCases[] = {
    {"L10 10", 0, "expected a moveto"},
    {"  x", 2, "expected a moveto"},
    {"M0 0 L", 6, "expected a number after 'L'"},
    {"M0 0 L10", 8, "expected a number after 'L'"},
    {"M0 0 C1 2 3 4 5", 15, "expected a number after 'C'"},
    {"M0 0 X5 5", 5, "unknown command 'X'"},
    {"M0 0 Lnan 0", 6, "expected a number"},
    {"M0 0 L inf 0", 7, "expected a number"},
    {"M.", 1, "expected a number"},
    {"M-", 1, "expected a number"},
    {"M0 0 L+-5 0", 6, "expected a number"},
    {"M0 0 L 5e 5", 8, "expected a number"},
    {"M0 0 L5,,5", 8, "expected a number"},
    {"M0 0 L,5 5", 6, "expected a number"},
    {"M0 0 L5 5,", 10, "expected a number"},
    {"M0 0 Z 5", 7, "expected a command"},
    {"M0 0 \xff", 5, "0xff"},
    {"M0 0 A10 10 0 2 1 5 5", 14, "expected an arc flag"},
    {"M0 0 a10 10 0 0", 15, "expected an arc flag"},
    {"M1e999 0", 1, "out of range"},
    {"M1e308 0 l1e308 0", 10, "out of range"},
    {"M0 0 A1e-300 1e-300 0 0 1 10 0", 6, "out of range"},
};

TEST(PathParse, BadInputsNameOffsetAndLeaveEmptyPath) {
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.data);
        // Starting from a drawn square shows that a failed parse clears the path it was given; an
        // empty one would pass even if left untouched.
        Path path = Path::rect(0, 0, 1, 1);
        std::string error;
        EXPECT_FALSE(Path::parseSvg(c.data, path, error));
        // The colon closes the number, so an expected offset of 1 cannot match a reported 10 or
        // 15.
        EXPECT_NE(error.find("at offset " + std::to_string(c.offset) + ":"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_TRUE(path.commands().empty());
        EXPECT_TRUE(path.bounds().empty());
    }
    // The table looks for pieces of the message; this pins its whole wording once.
    Path path;
    std::string error;
    ASSERT_FALSE(Path::parseSvg("M0 0 L", path, error));
    EXPECT_EQ(error, "bad path data at offset 6: expected a number after 'L'");
}

// Numbers too small for a double are accepted as 0, unlike 1e999, which is refused. Both points
// therefore lie on y = 0, and the path runs from x = 0 to 0.5.
TEST(PathParse, TinyNumbersReadAsZero) {
    const Path path = parsed("M1e-400 0 L0.5 1e-999");
    EXPECT_EQ(path.bounds().x0, 0);
    EXPECT_EQ(path.bounds().y1, 0);
}

// Every prefix and a batch of byte mutations of a rich path either parses or fails
// with a located message; what parses can be hit-tested. Run under the sanitizers.
TEST(PathParse, ArbitraryInputNeverBreaks) {
    // Holds the short forms the parser must split by itself, such as "1110 10" in the first arc:
    // flag 1, flag 1, then the end point 10, 10.
    const std::string base =
        "M10-5.5.5e1 l1,2 h3v4 C1 2 3 4 5 6 s1 2 3 4 Q1 2 3 4 t5 6 "
        "a10 10 30 1110 10 A5 3 0 0 0 -20 7 z m1 1 z L2 2 Z";
    // A fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 rng(12345);
    // Besides path characters it holds a control byte and a byte above 127. The string's closing
    // zero is left out of the draw by the - 1 in the index below.
    const char alphabet[] = "MmLlHhVvCcSsQqTtAaZz0123456789+-.eE, \t\x01\xff";
    std::vector<std::string> inputs;
    // The bound is inclusive, so both the empty string and the whole path are tried.
    for (size_t n = 0; n <= base.size(); ++n) inputs.push_back(base.substr(0, n));
    for (int i = 0; i < 2000; ++i) {
        std::string s = base;
        // Three draws change at most three bytes, since a draw may hit the same place twice or
        // pick the byte already there.
        for (int k = 0; k < 3; ++k)
            s[rng() % s.size()] = alphabet[rng() % (sizeof alphabet - 1)];
        inputs.push_back(s);
    }
    for (const std::string& s : inputs) {
        Path path;
        std::string error;
        // Either outcome is accepted. The hit results are dropped because there is no expected
        // answer for a random path; the calls only have to come back.
        if (Path::parseSvg(s, path, error)) {
            (void)path.fillContains({1, 1}, FillRule::NonZero);
            (void)path.strokeContains({1, 1}, 2);
        } else {
            EXPECT_NE(error.find("at offset "), std::string::npos) << s;
        }
    }
}

// A closed outline leaves its last edge to the closed flag, so a rectangle has 4 points, not 5.
TEST(PathFlatten, ClosedSubpathsDoNotRepeatTheirStart) {
    const Path rect = Path::rect(0, 0, 10, 5);
    ASSERT_EQ(rect.polylines().size(), 1u);
    EXPECT_TRUE(rect.polylines()[0].closed);
    EXPECT_EQ(rect.polylines()[0].points.size(), 4u);

    // Here V0 already returns to the start before Z, and that duplicate point must be dropped.
    const Path drawnBack = parsed("M0 0 H10 V10 H0 V0 Z");
    EXPECT_EQ(drawnBack.polylines()[0].points.size(), 4u);

    // Without Z the same drawing keeps its fifth point, because nothing else would record the last
    // edge.
    const Path open = parsed("M0 0 H10 V10 H0 V0");
    EXPECT_FALSE(open.polylines()[0].closed);
    EXPECT_EQ(open.polylines()[0].points.size(), 5u);
}

// Samples of the exact curves must all lie within the tolerance of the flattened outline.
TEST(PathFlatten, StaysWithinToleranceOfTheCurves) {
    const char* curves[] = {
        "M0 0 C0 300 300 300 300 0",
        "M0 0 C300 300 0 300 300 0",
        "M0 0 Q150 300 300 0",
        "M0 0 A150 150 0 1 1 0 1",
        "M0 0 A200 60 30 1 0 10 10",
    };
    for (const char* data : curves) {
        SCOPED_TRACE(data);
        const Path path = parsed(data);
        Point current{};
        int misses = 0;
        // current is the end of the previous command, which is where a curve begins; the commands
        // hold only controls and end points.
        for (const Path::Command& c : path.commands()) {
            for (int i = 0; i <= 500; ++i) {
                const double t = i / 500.0, u = 1 - t;
                Point q;
                if (c.verb == Path::Verb::Quad) {
                    q = {u * u * current.x + 2 * u * t * c.p[0].x + t * t * c.p[1].x,
                         u * u * current.y + 2 * u * t * c.p[0].y + t * t * c.p[1].y};
                } else if (c.verb == Path::Verb::Cubic) {
                    q = {u * u * u * current.x + 3 * u * u * t * c.p[0].x + 3 * u * t * t * c.p[1].x + t * t * t * c.p[2].x,
                         u * u * u * current.y + 3 * u * u * t * c.p[0].y + 3 * u * t * t * c.p[1].y + t * t * t * c.p[2].y};
                } else {
                    // Moves and lines have no curve to sample. This leaves the sampling loop only,
                    // so current is still advanced below.
                    break;
                }
                // A half-width of 0.1 turns the stroke query into a distance test against the
                // flattened outline. The 501 samples per curve are counted so that a bad curve
                // gives one failure, not hundreds.
                if (!path.strokeContains(q, 0.1)) ++misses;
            }
            // The end point is the last one a verb uses: p[2] for a cubic, p[1] for a quad, p[0]
            // for a move or line.
            current = c.verb == Path::Verb::Cubic ? c.p[2] : c.verb == Path::Verb::Quad ? c.p[1] : c.p[0];
        }
        EXPECT_EQ(misses, 0);
    }
}

TEST(PathFlatten, SegmentCountGrowsWithSizeUpToACap) {
    const size_t small = parsed("M0 0 C0 1 1 1 1 0").polylines()[0].points.size();
    const size_t medium = parsed("M0 0 C0 100 100 100 100 0").polylines()[0].points.size();
    const size_t huge = parsed("M0 0 C0 1e5 1e5 1e5 1e5 0").polylines()[0].points.size();
    // The shapes are the same at sizes 1, 100 and 1e5. Medium and huge may be equal, as both may
    // reach the cap, which allows 64 segments and so 65 points.
    EXPECT_LT(small, medium);
    EXPECT_LE(medium, huge);
    EXPECT_LE(huge, 65u);  // 64 segments
}

TEST(PathFactory, EllipseIsFourCubicsWithCurvedEdges) {
    const Path e = Path::ellipse(10, 20, 30, 15);
    ASSERT_EQ(e.commands().size(), 6u);  // move, four cubics, close
    EXPECT_EQ(e.commands()[1].verb, Path::Verb::Cubic);
    // Centre (10, 20) with radii 30 and 15 gives x from -20 to 40 and y from 5 to 35. The
    // tolerance is far below the flattening error, so the extremes must themselves be flattened
    // points.
    EXPECT_NEAR(e.bounds().x0, -20, 1e-9);
    EXPECT_NEAR(e.bounds().y0, 5, 1e-9);
    EXPECT_NEAR(e.bounds().x1, 40, 1e-9);
    EXPECT_NEAR(e.bounds().y1, 35, 1e-9);
    ASSERT_EQ(e.polylines().size(), 1u);
    EXPECT_TRUE(e.polylines()[0].closed);
    EXPECT_FALSE(e.polylines()[0].points.front().x == e.polylines()[0].points.back().x &&
                 e.polylines()[0].points.front().y == e.polylines()[0].points.back().y);

    // Along the diagonal, just inside and just outside the curve; both are inside the box.
    EXPECT_TRUE(e.fillContains({10 + 30 * 0.69, 20 + 15 * 0.69}, FillRule::NonZero));
    // On the diagonal the curve crosses at cos 45 = 0.707 of each radius, so 0.69 falls inside and
    // 0.72 outside.
    EXPECT_FALSE(e.fillContains({10 + 30 * 0.72, 20 + 15 * 0.72}, FillRule::NonZero));
    EXPECT_FALSE(e.fillContains({-19, 6}, FillRule::NonZero));  // the box's corner
}

// nonZero and evenOdd are the answers expected for the same point under each rule.
struct FillCase {
    const char* data;
    Point p;
    bool nonZero;
    bool evenOdd;
};

// Both squares run the same way, so the middle has winding 2: filled under nonzero, a hole under
// even-odd.
constexpr const char* kHoleSameWay = "M0 0 H100 V100 H0 Z M25 25 H75 V75 H25 Z";
// The inner square runs backwards, so the windings cancel to 0 and the middle is a hole under both
// rules.
constexpr const char* kHoleOpposite = "M0 0 H100 V100 H0 Z M25 25 V75 H75 V25 Z";
constexpr const char* kCircle = "M-50 0 A50 50 0 0 1 50 0 A50 50 0 0 1 -50 0 Z";

// An open subpath is filled with an implied edge back to its start: "M0 0 L10 0 L10 10" is the
// triangle below the diagonal, holding (8, 2) but not (2, 8). Points near the circle stay 0.2 or
// more from the curve, beyond the 0.1 the flattened outline may stray.
const FillCase kFillCases[] = {
    {kHoleSameWay, {50, 50}, true, false},
    {kHoleSameWay, {10, 50}, true, true},
    {kHoleOpposite, {50, 50}, false, false},
    {kHoleOpposite, {10, 50}, true, true},
    {kHoleOpposite, {150, 50}, false, false},
    {"M0 0 H100 V100 H50 V50 H0 Z", {25, 75}, false, false},  // notch of an L, inside the box
    {"M0 0 H100 V100 H50 V50 H0 Z", {75, 75}, true, true},
    {"M0 0 L10 0 L10 10", {8, 2}, true, true},  // filled as if closed
    {"M0 0 L10 0 L10 10", {2, 8}, false, false},
    {"M0 0 H10 V10 H0 Z M20 0 H30 V10 H20 Z", {25, 5}, true, true},
    {"M0 0 H10 V10 H0 Z M20 0 H30 V10 H20 Z", {15, 5}, false, false},
    {kCircle, {0, 0}, true, true},
    {kCircle, {35.2, 35.2}, true, true},  // 0.2 inside the curve
    {kCircle, {36, 36}, false, false},    // 0.9 outside, well inside the box corner
    {kCircle, {-49.8, 0}, true, true},
    {kCircle, {kNaN, kNaN}, false, false},
};

TEST(PathHit, FillRules) {
    for (const FillCase& c : kFillCases) {
        SCOPED_TRACE(std::string(c.data) + " at " + std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        const Path path = parsed(c.data);
        EXPECT_EQ(path.fillContains(c.p, FillRule::NonZero), c.nonZero);
        EXPECT_EQ(path.fillContains(c.p, FillRule::EvenOdd), c.evenOdd);
    }
}

// halfWidth is the reach to either side of the line, half the width a stroke is drawn with.
struct StrokeCase {
    const char* data;
    Point p;
    double halfWidth;
    bool expected;
};

// The limit itself counts: (103, 0) is exactly 3 past the end and hits, and width 0 still hits a
// point on the line. A negative width hits nothing, even there. On the circle, (43.30127, -25) is
// 50 cos 30, 50 sin 30, while (40, -25) is 47.2 from the centre, 2.8 inside the curve.
const StrokeCase kStrokeCases[] = {
    {"M0 0 L100 0", {50, 2}, 3, true},
    {"M0 0 L100 0", {50, 2}, 1, false},
    {"M0 0 L100 0", {103, 0}, 3, true},  // round past the end
    {"M0 0 L100 0", {104, 0}, 3, false},
    {"M0 0 L100 0", {50, 0}, 0, true},
    {"M0 0 L100 0", {50, 0}, -1, false},
    {"M0 0 H100 V100 H0 Z", {-1, 50}, 2, true},  // the closing edge
    {"M0 0 H100 V100 H0", {-1, 50}, 2, false},
    {"M0 0 H100 V100 H0 Z", {50, 50}, 2, false},  // interior is not stroke
    {kCircle, {43.30127, -25}, 0.1, true},        // on the curve at -30 degrees
    {kCircle, {40, -25}, 0.1, false},
};

TEST(PathHit, Stroke) {
    for (const StrokeCase& c : kStrokeCases) {
        SCOPED_TRACE(std::string(c.data) + " at " + std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        EXPECT_EQ(parsed(c.data).strokeContains(c.p, c.halfWidth), c.expected);
    }
}

// "M5 5" keeps its move command but yields no polyline, so even its own point is not hit.
TEST(PathHit, EmptyPathsContainNothing) {
    const Path paths[] = {Path{}, parsed(""), parsed("M5 5")};
    for (const Path& path : paths) {
        EXPECT_TRUE(path.bounds().empty());
        EXPECT_TRUE(path.polylines().empty());
        EXPECT_FALSE(path.fillContains({5, 5}, FillRule::NonZero));
        EXPECT_FALSE(path.fillContains({0, 0}, FillRule::EvenOdd));
        // With no segment to measure from, no width is large enough to hit.
        EXPECT_FALSE(path.strokeContains({5, 5}, 1e9));
    }
}

}  // namespace
}  // namespace engine
