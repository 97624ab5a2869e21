#pragma once
// Points, boxes and affine matrices in stage units. The engine's own, so that
// bounds and hit tests need no renderer.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned box. A default box is empty and unites as the identity.
struct Rect {
    double x0 = std::numeric_limits<double>::infinity();
    double y0 = std::numeric_limits<double>::infinity();
    double x1 = -std::numeric_limits<double>::infinity();
    double y1 = -std::numeric_limits<double>::infinity();

    static Rect fromXYWH(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }

    bool empty() const { return !(x0 <= x1 && y0 <= y1); }
    double width() const { return empty() ? 0 : x1 - x0; }
    double height() const { return empty() ? 0 : y1 - y0; }

    void add(Point p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    void unite(const Rect& r) {
        if (r.empty()) return;
        x0 = std::min(x0, r.x0);
        y0 = std::min(y0, r.y0);
        x1 = std::max(x1, r.x1);
        y1 = std::max(y1, r.y1);
    }
    Rect inflated(double d) const {
        if (empty()) return *this;
        return {x0 - d, y0 - d, x1 + d, y1 + d};
    }
    bool contains(Point p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    // Overlap with positive area: boxes that only touch along an edge do not overlap.
    bool overlaps(const Rect& r) const {
        if (empty() || r.empty()) return false;
        return std::min(x1, r.x1) > std::max(x0, r.x0) && std::min(y1, r.y1) > std::max(y0, r.y0);
    }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale, then rotate (degrees, clockwise on screen since y points down), then translate.
    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        Matrix m;
        if (rotationDeg == 0) {
            m.a = scaleX;
            m.d = scaleY;
        } else {
            const double r = rotationDeg * (3.14159265358979323846 / 180.0);
            const double cs = std::cos(r), sn = std::sin(r);
            m.a = cs * scaleX;
            m.b = sn * scaleX;
            m.c = -sn * scaleY;
            m.d = cs * scaleY;
        }
        m.tx = x;
        m.ty = y;
        return m;
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this ∘ inner: apply inner first, then this.
    Matrix operator*(const Matrix& n) const {
        return {a * n.a + c * n.b,  b * n.a + d * n.b,  a * n.c + c * n.d,
                b * n.c + d * n.d,  a * n.tx + c * n.ty + tx, b * n.tx + d * n.ty + ty};
    }

    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::isfinite(determinant()) && determinant() != 0; }

    // The inverse; a singular matrix (a clip scaled to 0) maps everything to a point
    // that no shape contains.
    Matrix inverse() const {
        const double det = determinant();
        if (!std::isfinite(det) || det == 0) {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            return {0, 0, 0, 0, nan, nan};
        }
        const double id = 1.0 / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }

    // The box of the four transformed corners.
    Rect apply(const Rect& r) const {
        if (r.empty()) return r;
        Rect out;
        out.add(apply(Point{r.x0, r.y0}));
        out.add(apply(Point{r.x1, r.y0}));
        out.add(apply(Point{r.x0, r.y1}));
        out.add(apply(Point{r.x1, r.y1}));
        return out;
    }
};

}  // namespace engine
