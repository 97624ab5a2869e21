#pragma once
// A vector path: the commands as written (for drawing) and, flattened once at
// construction, the polylines that bounds and hit tests use.

#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FillRule { NonZero, EvenOdd };

class Path {
public:
    enum class Verb { Move, Line, Quad, Cubic, Close };
    struct Command {
        Verb verb;
        Point p[3];  // Move/Line: p[0]; Quad: p[0] control, p[1] end; Cubic: p[0], p[1] controls, p[2] end
    };
    // One flattened subpath; closed subpaths repeat no point (the last joins the first).
    struct Polyline {
        std::vector<Point> points;
        bool closed = false;
    };

    Path() = default;

    // Parses SVG path data (M L H V C S Q T A Z, absolute and relative). On failure
    // returns false and sets `error` to a message naming the offending character offset.
    [[nodiscard]] static bool parseSvg(std::string_view data, Path& out, std::string& error);

    static Path rect(double x, double y, double w, double h);
    static Path ellipse(double cx, double cy, double rx, double ry);

    // Building by hand; finish() flattens. The parse and the factories call it.
    void moveTo(Point p);
    void lineTo(Point p);
    void quadTo(Point c, Point p);
    void cubicTo(Point c1, Point c2, Point p);
    void close();
    void finish();

    const std::vector<Command>& commands() const { return m_commands; }
    const std::vector<Polyline>& polylines() const { return m_polylines; }
    // Box of the flattened points (the curves' extent, not their control points).
    const Rect& bounds() const { return m_bounds; }
    // Box of every point the commands name: the curves lie inside their control
    // points, so this holds the drawn outline exactly, unlike the flattening.
    Rect controlBounds() const;

    // Whether the filled area holds p; every subpath counts as closed for filling.
    bool fillContains(Point p, FillRule rule) const;
    // Whether p lies within halfWidth of the outline (closed subpaths include their closing edge).
    bool strokeContains(Point p, double halfWidth) const;

private:
    // Drawing with no open subpath (at the start, or after close) first moves to the current point.
    void ensureSubpath();

    std::vector<Command> m_commands;
    std::vector<Polyline> m_polylines;
    std::vector<Rect> m_polylineBounds;  // one per polyline, so hit tests skip far subpaths
    Rect m_bounds;
    Point m_current{};
    Point m_start{};
    bool m_open = false;
};

}  // namespace engine
