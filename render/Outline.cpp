/*
 * Turns paths into outlines made of straight lines. flattenPath() sends the transformed commands
 * through Builder, which splits curves finely enough for the device and marks in `corner` which
 * points are real path vertices rather than steps within a curve. strokeOutline() reads such an
 * outline, flags included, and covers the stroke with patches: runs along the segments, joins at
 * the corners, caps at the ends. Patches gives each a weight by its direction, so that they add up
 * where they overlap instead of cancelling. All of them append to the outline given and don't
 * clear it first.
 */
#include "render/Outline.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

using engine::Point;

constexpr int kMaxCurveSegments = 256;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double length(Point v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The chord error falls with the square of the number of steps, hence the root: if bend * factor
// is 9 times the flatness, 3 segments do, at 10 times it takes 4. NaN gives 1, and the cap is
// applied before the cast, so a huge value can't overflow the int.
int segmentsFor(double bend, double factor) {
    const double n = std::ceil(std::sqrt(bend * factor / kDeviceFlatness));
    if (!(n >= 1)) return 1;
    return n > kMaxCurveSegments ? kMaxCurveSegments : static_cast<int>(n);
}

// Builds contours point by point. The open contour is the last one in the outline, and its count
// stays 0 until end() fills it in.
class Builder {
public:
    explicit Builder(Outline& out) : m_out(out) {}

    void moveTo(Point p) {
        end(false);
        begin(p);
    }
    void lineTo(Point p) {
        ensureOpen();
        push(p, true);
    }
    void quadTo(Point c, Point p) {
        ensureOpen();
        // Copied because push() moves m_current while the curve is being walked.
        const Point p0 = m_current;
        // Uniform steps stay within the flatness when n >= sqrt(|p0 - 2c + p1| / (4 tol)).
        const int n = segmentsFor(length({p0.x - 2 * c.x + p.x, p0.y - 2 * c.y + p.y}), 0.25);
        for (int i = 1; i < n; ++i) {
            const double t = double(i) / n;
            push(lerp(lerp(p0, c, t), lerp(c, p, t), t), false);
        }
        // The end point is pushed exactly rather than computed at t = 1, and as a corner, since a
        // join may be due where two path commands meet.
        push(p, true);
    }
    void cubicTo(Point c1, Point c2, Point p) {
        ensureOpen();
        const Point p0 = m_current;
        // The larger of the two second differences bounds the curvature over the whole cubic; with
        // the factor 0.75 it gives the same kind of error bound as 0.25 does for a quad.
        const double bend = std::max(length({p0.x - 2 * c1.x + c2.x, p0.y - 2 * c1.y + c2.y}), length({c1.x - 2 * c2.x + p.x, c1.y - 2 * c2.y + p.y}));
        const int n = segmentsFor(bend, 0.75);
        for (int i = 1; i < n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            push({a * p0.x + b * c1.x + c * c2.x + d * p.x, a * p0.y + b * c1.y + c * c2.y + d * p.y}, false);
        }
        push(p, true);
    }
    void close() {
        end(true);
        // Drawing on after a close without a move starts a new contour here, through ensureOpen().
        m_current = m_start;
    }
    void end(bool closed) {
        if (!m_open) return;
        m_open = false;
        Outline::Contour& c = m_out.contours.back();
        c.count = static_cast<int>(m_out.points.size()) - c.first;
        // A closed contour that comes back to its start ends there.
        if (c.count > 1 && near(m_out.points.back(), m_out.points[static_cast<std::size_t>(c.first)])) {
            m_out.points.pop_back();
            m_out.corner.pop_back();
            --c.count;
        }
        c.closed = closed;
        if (c.count == 0) m_out.contours.pop_back();
    }

private:
    static bool near(Point a, Point b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

    void begin(Point p) {
        m_out.contours.push_back({static_cast<int>(m_out.points.size()), 0, false, 1});
        m_open = true;
        m_start = p;
        m_current = p;
        m_out.points.push_back(p);
        m_out.corner.push_back(1);
        m_out.bounds.add(p);
    }
    void ensureOpen() {
        if (!m_open) begin(m_current);
    }
    void push(Point p, bool corner) {
        m_current = p;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        // Points that practically coincide are merged, so no segment has length zero and
        // strokeOutline() can divide by the lengths. A corner flag survives the merge: when a
        // curve's last step falls on its end point, the join there is kept.
        if (near(p, m_out.points.back())) {
            if (corner) m_out.corner.back() = 1;
            return;
        }
        m_out.points.push_back(p);
        m_out.corner.push_back(corner ? 1 : 0);
        m_out.bounds.add(p);
    }

    Outline& m_out;
    Point m_current{}, m_start{};
    bool m_open = false;
};

// Adds one filled patch, oriented to count positively.
class Patches {
public:
    explicit Patches(Outline& out) : m_out(out) {}

    void polygon(std::initializer_list<Point> pts) {
        const int first = static_cast<int>(m_out.points.size());
        for (Point p : pts) push(p);
        finish(first);
    }
    void polygon(const std::vector<Point>& pts) {
        const int first = static_cast<int>(m_out.points.size());
        for (Point p : pts) push(p);
        finish(first);
    }
    // Two closed rings, the second counted against the first: what lies inside
    // both cancels out.
    void ring(const std::vector<Point>& outer, const std::vector<Point>& inner) {
        const int first = static_cast<int>(m_out.points.size());
        for (Point p : outer) push(p);
        // The first ring sets the weight and the second gets the opposite, without measuring its
        // own direction. That cancels inside both only if the two rings run the same way round.
        const int weight = finish(first);
        if (weight == 0) return;
        const int second = static_cast<int>(m_out.points.size());
        for (Point p : inner) push(p);
        m_out.contours.push_back({second, static_cast<int>(inner.size()), true, -weight});
    }
    void circle(Point c, double r) {
        const int n = steps(r, 2 * kPi);
        const int first = static_cast<int>(m_out.points.size());
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n;
            push({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        finish(first);
    }
    // The part of a disc round `c` swept from the unit vector `u` towards `v`
    // (the short way), as a fan from the centre: joins and caps made of these
    // meet the segments' quads edge to edge instead of overlapping them.
    void sector(Point c, double r, Point u, Point v) {
        // The signed angle from u to v, between -pi and pi: from (1, 0) to (0, 1) it is pi / 2.
        // For opposite vectors either way round is equally short and the side is left to rounding,
        // so a half disc must be given as two quarters.
        const double sweep = std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
        const int n = std::max(1, steps(r, std::abs(sweep)));
        const int first = static_cast<int>(m_out.points.size());
        push(c);
        // Runs to n inclusive, so that both edges of the fan lie exactly in the directions u and
        // v, where the neighbouring patches begin.
        for (int i = 0; i <= n; ++i) {
            const double a = sweep * i / n, cs = std::cos(a), sn = std::sin(a);
            push({c.x + r * (u.x * cs - u.y * sn), c.y + r * (u.x * sn + u.y * cs)});
        }
        finish(first);
    }

private:
    static constexpr double kPi = 3.14159265358979323846;

    // Chords for an arc of `angle` radians, each within the flatness of the arc.
    static int steps(double r, double angle) {
        // A chord over the angle s leaves the arc by r * (1 - cos(s / 2)); this solves for the s
        // that gives the flatness. A radius no larger than the flatness takes quarter turns, which
        // also keeps the argument of acos in range.
        const double step = r > kDeviceFlatness ? 2 * std::acos(1 - kDeviceFlatness / r) : kPi / 2;
        // With r twice the flatness a step is 120 degrees and about 3 chords would do for a
        // circle, which the lower limit raises to 6. An angle of 0 still gives one step.
        return std::clamp(static_cast<int>(std::ceil(angle / step)), angle > kPi ? 6 : 1, 128);
    }

    void push(Point p) {
        m_out.points.push_back(p);
        m_out.corner.push_back(1);
        m_out.bounds.add(p);
    }
    // Records the patch, oriented to count positively; the weight given, or 0 when it has no area.
    int finish(int first) {
        // The sum is twice the signed area: the square (0,0) (2,0) (2,2) (0,2) gives 8 and weight
        // 1, the same points in reverse -8 and weight -1. Either way it counts positively.
        const int count = static_cast<int>(m_out.points.size()) - first;
        double area = 0;
        for (int i = 0; i < count; ++i) {
            const Point a = m_out.points[static_cast<std::size_t>(first + i)];
            const Point b = m_out.points[static_cast<std::size_t>(first + (i + 1) % count)];
            area += a.x * b.y - b.x * a.y;
        }
        if (area == 0 || !std::isfinite(area)) {
            // Takes back the points and their flags together, as the two vectors must stay the
            // same length.
            m_out.points.resize(static_cast<std::size_t>(first));
            m_out.corner.resize(static_cast<std::size_t>(first));
            return 0;
        }
        const int weight = area > 0 ? 1 : -1;
        m_out.contours.push_back({first, count, true, weight});
        return weight;
    }

    Outline& m_out;
};

}  // namespace

void measureContours(Outline& outline) {
    for (Outline::Contour& c : outline.contours) {
        engine::Rect box;
        for (int i = 0; i < c.count; ++i) box.add(outline.points[static_cast<std::size_t>(c.first + i)]);
        // One infinite or NaN edge makes the sum non-finite, so a single test covers all four.
        // Such a contour keeps the limits it had.
        if (box.empty() || !std::isfinite(box.x0 + box.y0 + box.x1 + box.y1)) continue;
        c.left = box.x0;
        c.top = box.y0;
        c.right = box.x1;
        c.bottom = box.y1;
    }
}

void flattenPath(const engine::Path& path, const engine::Matrix& m, Outline& out) {
    // The points are transformed before the curves are split, so the flatness holds in the
    // target's units at any scale.
    Builder b(out);
    for (const auto& cmd : path.commands()) {
        switch (cmd.verb) {
            case engine::Path::Verb::Move: b.moveTo(m.apply(cmd.p[0])); break;
            case engine::Path::Verb::Line: b.lineTo(m.apply(cmd.p[0])); break;
            case engine::Path::Verb::Quad: b.quadTo(m.apply(cmd.p[0]), m.apply(cmd.p[1])); break;
            case engine::Path::Verb::Cubic: b.cubicTo(m.apply(cmd.p[0]), m.apply(cmd.p[1]), m.apply(cmd.p[2])); break;
            case engine::Path::Verb::Close: b.close(); break;
        }
    }
    // The last contour may still be open, and without this its count would stay 0.
    b.end(false);
}

void strokeOutline(const Outline& path, double h, engine::Stroke::Cap cap, engine::Stroke::Join join, double miterLimit, Outline& out) {
    using Cap = engine::Stroke::Cap;
    using Join = engine::Stroke::Join;
    Patches patches(out);
    std::vector<Point> dir, left, right;
    std::vector<double> len;
    for (const auto& c : path.contours) {
        const int n = c.count;
        // Wraps round in both directions: with n = 4, at(-1) is point 3 and at(4) is point 0.
        const auto at = [&](int i) { return path.points[static_cast<std::size_t>(c.first + (i % n + n) % n)]; };
        if (n == 1) {  // a dot: only caps show
            const Point p = at(0);
            if (cap == Cap::Round) patches.circle(p, h);
            if (cap == Cap::Square) patches.polygon({{p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}});
            continue;
        }
        // Four points make four segments when closed, three when open. Segment s runs from vertex
        // s to s + 1, so the one before vertex v is v - 1.
        const int segments = c.closed ? n : n - 1;
        dir.resize(static_cast<std::size_t>(segments));
        len.resize(static_cast<std::size_t>(segments));
        for (int s = 0; s < segments; ++s) {
            const Point a = at(s), b = at(s + 1);
            len[static_cast<std::size_t>(s)] = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
            dir[static_cast<std::size_t>(s)] = {(b.x - a.x) / len[static_cast<std::size_t>(s)], (b.y - a.y) / len[static_cast<std::size_t>(s)]};
        }
        const auto seg = [&](int s) { return static_cast<std::size_t>((s % segments + segments) % segments); };
        // A vertex inside a flattened curve, turning gently enough that both
        // offsets stay simple there: the stroke runs through it in one patch.
        const auto smooth = [&](int v) {
            if (path.corner[static_cast<std::size_t>(c.first + (v % n + n) % n)] != 0) return false;
            const Point d0 = dir[seg(v - 1)], d1 = dir[seg(v)];
            const double dot = d0.x * d1.x + d0.y * d1.y;
            if (dot < 0.8) return false;
            // The tangent of half the turn, from its cosine: dot 0.8 gives sqrt(0.2 / 1.8) = 1/3.
            // Times h it is how far the inner offset eats into each segment. With h = 3 that is 1,
            // so both segments must be at least 2 long, or the inner side would fold over.
            const double halfTurn = std::sqrt(std::max(0.0, (1 - dot) / (1 + dot)));
            return h * halfTurn <= 0.5 * std::min(len[seg(v - 1)], len[seg(v)]);
        };
        const auto normal = [&](int s) {
            const Point d = dir[seg(s)];
            return Point{-d.y * h, d.x * h};
        };
        // Offsets at a vertex where the stroke runs on: the miter of the two normals.
        const auto offsetAt = [&](int v) {
            const Point d0 = dir[seg(v - 1)], d1 = dir[seg(v)];
            // Straight on, dot is 1 and k is h / 2, so the two normals add up to one of length h;
            // in a turn the offset grows to reach where the two edges cross. Used only at smooth
            // vertices, where dot is at least 0.8 and the divisor can't come near 0.
            const double k = h / (1 + d0.x * d1.x + d0.y * d1.y);
            return Point{-(d0.y + d1.y) * k, (d0.x + d1.x) * k};
        };
        // Segments s0..s1 (consecutive, may pass the end of a closed contour) as one polygon.
        const auto run = [&](int s0, int s1) {
            left.clear();
            right.clear();
            for (int v = s0; v <= s1 + 1; ++v) {
                Point p = at(v);
                // The ends of a run are cut square to their segment, so they match the edges that
                // joins and caps start from.
                const Point o = v == s0 ? normal(s0) : v == s1 + 1 ? normal(s1) : offsetAt(v);
                if (!c.closed && cap == Cap::Square) {
                    // A square cap is no patch of its own: the first and last vertex of the open
                    // contour are moved outwards by h instead.
                    if (v == 0) p = {p.x - dir[0].x * h, p.y - dir[0].y * h};
                    if (v == n - 1) p = {p.x + dir[seg(n - 2)].x * h, p.y + dir[seg(n - 2)].y * h};
                }
                left.push_back({p.x + o.x, p.y + o.y});
                right.push_back({p.x - o.x, p.y - o.y});
            }
            // Up the left side and back down the right one, giving a single closed polygon.
            left.insert(left.end(), right.rbegin(), right.rend());
            patches.polygon(left);
        };
        const auto joinAt = [&](int v) {
            const Point p = at(v);
            const Point d0 = dir[seg(v - 1)], d1 = dir[seg(v)];
            const double cross = d0.x * d1.y - d0.y * d1.x, dot = d0.x * d1.x + d0.y * d1.y;
            // The two runs already share this edge, so there is no gap to fill. A turn straight
            // back also has cross 0, but a negative dot, and does get its join.
            if (std::abs(cross) < 1e-12 && dot > 0) return;  // straight on
            const double side = cross > 0 ? -1 : 1;            // the outer side of the turn
            // Only the outer side has a gap. Going right along (1, 0) and then along (0, 1), cross
            // is 1 and side -1, so n0 is (0, -h) and n1 is (h, 0).
            const Point n0{-d0.y * h * side, d0.x * h * side}, n1{-d1.y * h * side, d1.x * h * side};
            const Point o0{p.x + n0.x, p.y + n0.y}, o1{p.x + n1.x, p.y + n1.y};
            // A vertex inside a curve that turns too sharply to run through gets a bevel.
            const bool corner = 0 != path.corner[static_cast<std::size_t>(c.first + (v % n + n) % n)];
            const Join j = corner ? join : Join::Bevel;
            if (j == Join::Round) {
                patches.sector(p, h, {n0.x / h, n0.y / h}, {n1.x / h, n1.y / h});
            } else if (j == Join::Miter && dot > -1 + 1e-12 && 1 / std::sqrt((1 + dot) / 2) <= miterLimit) {
                // The miter's length over the stroke width is 1 / cos(half the turn), 1.41 for a
                // right angle. In the example above the tip is p + (h, -h). Beyond the limit, or
                // close to a full reversal where the divisor nears 0, the bevel below is used.
                patches.polygon({p, o0, {p.x + (n0.x + n1.x) / (1 + dot), p.y + (n0.y + n1.y) / (1 + dot)}, o1});
            } else {
                patches.polygon({p, o0, o1});
            }
        };

        if (c.closed) {
            // Starts at a vertex that isn't smooth, so that no run is cut in the middle of a
            // curve.
            int v0 = -1;
            for (int v = 0; v < n && v0 < 0; ++v)
                if (!smooth(v)) v0 = v;
            if (v0 < 0) {
                // Smooth all round (a circle, say): the two offset rings; between them the winding is one.
                left.clear();
                right.clear();
                for (int v = 0; v < n; ++v) {
                    const Point p = at(v), o = offsetAt(v);
                    left.push_back({p.x + o.x, p.y + o.y});
                    right.push_back({p.x - o.x, p.y - o.y});
                }
                patches.ring(left, right);
                continue;
            }
            int s0 = v0;
            // Goes on to v0 + n, which is v0 again, to end the last run and make the join there. A
            // square with v0 = 0 gets the runs 0, 1, 2, 3 and the joins at 1, 2, 3 and 4, the last
            // being vertex 0.
            for (int v = v0 + 1; v <= v0 + n; ++v) {
                if (v < v0 + n && smooth(v)) continue;
                run(s0, v - 1);
                joinAt(v);
                s0 = v;
            }
        } else {
            int s0 = 0;
            // The first and last vertex are left out, as they get caps rather than joins.
            for (int v = 1; v < n - 1; ++v) {
                if (smooth(v)) continue;
                run(s0, v - 1);
                joinAt(v);
                s0 = v;
            }
            // The run still pending after the last join; with no join at all it is the whole line.
            run(s0, segments - 1);
            if (cap == Cap::Round) {
                // Half discs beyond the ends, as two quarter sectors each.
                const Point ds = dir[0], de = dir[seg(segments - 1)];
                // The directions the sectors sweep through: from one side of the line over its
                // outward direction to the other side, each a quarter turn.
                const Point back{-ds.x, -ds.y}, ns{-ds.y, ds.x}, ne{-de.y, de.x};
                patches.sector(at(0), h, ns, back);
                patches.sector(at(0), h, back, {-ns.x, -ns.y});
                patches.sector(at(n - 1), h, ne, de);
                patches.sector(at(n - 1), h, de, {-ne.x, -ne.y});
            }
        }
    }
}

}  // namespace render
