/*
 * Turns SVG path data or hand-built drawing calls into a command list, then flattens that list
 * into the polylines that bounds and hit tests read. Parsing goes text to SvgParser, which
 * resolves relative coordinates, smooth controls and arcs into plain moveTo, lineTo, quadTo,
 * cubicTo and close calls on a Path. finish() walks those commands and rebuilds the polylines,
 * their boxes and the overall box, so it has to run after the last drawing call and before
 * bounds() or a hit test is used. parseSvg, rect and ellipse already do that. controlBounds()
 * reads the commands directly and does not depend on finish().
 */
#include "engine/Path.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Largest distance allowed between a curve and its flattened polyline.
constexpr double kFlatness = 0.1;
// Caps the points one curve can produce. A curve that would need more chords than this is drawn
// coarser than kFlatness promises.
constexpr int kMaxSegmentsPerCurve = 64;
// Control offset, as a fraction of the radius, for a quarter ellipse drawn as one cubic.
constexpr double kKappa = 0.5522847498;

// Named rather than operators so they never clash with ones Geometry.h may grow.
Point add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point scale(double s, Point a) { return {s * a.x, s * a.y}; }
// Exact comparison with no tolerance: it recognises points that were copied or computed
// identically, not ones that are merely close.
bool same(Point a, Point b) { return a.x == b.x && a.y == b.y; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
// Length of a - 2b + c, the second difference that bounds a curve's bending.
double bend(Point a, Point b, Point c) { return std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y); }
bool finite(Point a) { return std::isfinite(a.x) && std::isfinite(a.y); }

// Uniform subdivision into n chords stays within `kFlatness` of the curve when
// n >= sqrt(max|B''| / (8 * kFlatness)); `x` is that root. NaN or huge sizes get the cap.
int segmentCount(double x) {
    // Written as a negated less-than because NaN fails every comparison and so lands here. It also
    // keeps values too large for an int away from the cast below, which would be undefined.
    if (!(x < kMaxSegmentsPerCurve)) return kMaxSegmentsPerCurve;
    // A curve with no bend gives x = 0; raising the count to 1 keeps the division by n valid and
    // still yields the end point.
    return std::max(1, static_cast<int>(std::ceil(x)));
}

// Emits the points after p0 but not p0 itself, which the caller must already have stored. With p0
// (0,0), c (50,100), p1 (100,0) the bend is 200, the root of 200 / 0.4 is 22.4, and the curve
// becomes 23 chords.
template <typename Emit>
void flattenQuad(Point p0, Point c, Point p1, Emit&& emit) {
    // |B''| = 2|p0 - 2c + p1| everywhere on a quadratic.
    const int n = segmentCount(std::sqrt(bend(p0, c, p1) / (4 * kFlatness)));
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        const double w0 = u * u, w1 = 2 * u * t, w2 = t * t;
        emit(Point{w0 * p0.x + w1 * c.x + w2 * p1.x, w0 * p0.y + w1 * c.y + w2 * p1.y});
    }
    // Passing p1 itself, not a value computed at t = 1, keeps joints between segments exact, which
    // the equality tests in finish() rely on.
    emit(p1);
}

// Same contract as flattenQuad: p0 is left out and p1 comes last, unchanged.
template <typename Emit>
void flattenCubic(Point p0, Point c1, Point c2, Point p1, Emit&& emit) {
    // B'' moves linearly between 6(p0 - 2c1 + c2) and 6(c1 - 2c2 + p1).
    const double m = std::max(bend(p0, c1, c2), bend(c1, c2, p1));
    // The largest second derivative is 6m, and 6m / (8 * kFlatness) reduces to this. A quarter
    // circle of radius 100 has m of about 46, a root of about 18.6, and so 19 chords.
    const int n = segmentCount(std::sqrt(3 * m / (4 * kFlatness)));
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        emit(Point{w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * p1.x, w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * p1.y});
    }
    emit(p1);
}

// Stays squared so that strokeContains can compare with a squared limit and skip the square root.
double distanceSquaredToSegment(Point p, Point a, Point b) {
    const Point d = sub(b, a);
    const double len2 = dot(d, d);
    // A segment whose ends coincide has no direction to project on; t = 0 then measures the
    // distance to a.
    double t = len2 > 0 ? dot(sub(p, a), d) / len2 : 0;
    // Clamping keeps the nearest point on the segment. For a (0,0), b (10,0) and p (13,4), t is
    // 1.3 and becomes 1, so the result is 3² + 4² = 25, measured from b.
    t = std::clamp(t, 0.0, 1.0);
    const Point q = sub(add(a, scale(t, d)), p);
    return dot(q, q);
}

bool isWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool startsNumber(char c) { return isDigit(c) || c == '+' || c == '-' || c == '.'; }

// Builds a Path from SVG path data. Keeps its own current point so that relative
// commands and the S/T reflections can be resolved before the Path sees them.
class SvgParser {
public:
    // Keeps a view of the text and a reference to the path, so both must outlive the parser.
    SvgParser(std::string_view data, Path& out) : m_data(data), m_path(out) {}

    // Each pass of the outer loop takes one command letter, and the inner loop takes its argument
    // sets. Empty or all-whitespace data succeeds and leaves the path without commands. On failure
    // the path may already hold the commands read so far.
    bool parse() {
        skipWhitespace();
        if (atEnd()) return true;
        if (peek() != 'M' && peek() != 'm') return fail(m_pos, "expected a moveto ('M' or 'm')");
        while (true) {
            skipWhitespace();
            if (atEnd()) return true;
            const size_t at = m_pos;
            const char c = peek();
            if (!isCommand(c)) return fail(at, describeUnexpected(c));
            ++m_pos;
            m_command = c;
            // A close takes no arguments, so it skips the argument loop; in "Z 5" the 5 is then
            // reported as something other than a command.
            if (c == 'Z' || c == 'z') {
                m_path.close();
                // Drawing may go on after a close without a new moveto, and relative coordinates
                // then count from the subpath's start.
                m_current = m_start;
                m_previous = Previous::Other;
                continue;
            }
            // The do loop demands at least one argument set per letter, so a bare "L" fails with a
            // missing number. The flag matters to moveto, whose later sets are lines.
            bool first = true;
            do {
                if (!segment(first)) return false;
                first = false;
            } while (moreArguments());
        }
    }

    const std::string& error() const { return m_error; }

private:
    enum class Previous { Other, Cubic, Quad };

    static bool isCommand(char c) {
        switch (c) {
        case 'M': case 'm': case 'L': case 'l': case 'H': case 'h': case 'V': case 'v':
        case 'C': case 'c': case 'S': case 's': case 'Q': case 'q': case 'T': case 't':
        case 'A': case 'a': case 'Z': case 'z':
            return true;
        default:
            return false;
        }
    }

    static std::string describeUnexpected(char c) {
        // Without the unsigned conversion, a byte of 0x80 or above could be negative as a char and
        // print as a long sign-extended hex value.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) return std::string("unknown command '") + c + "'";
        if (u >= 0x21 && u < 0x7f) return std::string("expected a command, found '") + c + "'";
        char buf[48];
        std::snprintf(buf, sizeof buf, "expected a command, found byte 0x%02x", static_cast<unsigned>(u));
        return buf;
    }

    bool atEnd() const { return m_pos >= m_data.size(); }
    // Reads without a bounds check, so test atEnd() first.
    char peek() const { return m_data[m_pos]; }
    void skipWhitespace() {
        while (!atEnd() && isWhitespace(peek())) ++m_pos;
    }

    // Always returns false, which lets callers write "return fail(...)". The offset counts bytes
    // from 0.
    bool fail(size_t at, const std::string& what) {
        m_error = "bad path data at offset " + std::to_string(at) + ": " + what;
        return false;
    }
    bool expected(const char* what) {
        return fail(m_pos, std::string("expected ") + what + " after '" + m_command + "'");
    }

    // After one set of arguments: another set follows (implicit repeat) if a number
    // comes next. A comma here commits to one.
    bool moreArguments() {
        skipWhitespace();
        if (atEnd()) return false;
        // In "L1 2,Z" the comma is consumed and true returned, so segment() runs again and reports
        // the missing number at the Z.
        if (peek() == ',') {
            ++m_pos;
            skipWhitespace();
            return true;
        }
        return startsNumber(peek());
    }

    // Whitespace, then (except before a set's first argument) an optional comma.
    void separator(bool allowComma) {
        skipWhitespace();
        if (allowComma && !atEnd() && peek() == ',') {
            ++m_pos;
            skipWhitespace();
        }
    }

    // Finds the extent of the number by hand, then converts exactly that range. A second sign or
    // dot ends a number, so "10-5" reads as 10 and -5, and "1.5.5" as 1.5 and .5. m_pos moves past
    // the digits only on success, so errors point at the number's start.
    bool number(double& v, bool allowComma = true) {
        separator(allowComma);
        const size_t start = m_pos;
        size_t i = m_pos;
        const size_t n = m_data.size();
        if (i < n && (m_data[i] == '+' || m_data[i] == '-')) ++i;
        const size_t intStart = i;
        while (i < n && isDigit(m_data[i])) ++i;
        const size_t intDigits = i - intStart;
        size_t fracDigits = 0;
        size_t leadingFracZeros = 0;
        if (i < n && m_data[i] == '.') {
            ++i;
            const size_t fracStart = i;
            while (i < n && isDigit(m_data[i])) ++i;
            fracDigits = i - fracStart;
            while (leadingFracZeros < fracDigits && m_data[fracStart + leadingFracZeros] == '0') ++leadingFracZeros;
        }
        // Digits on one side of the dot are enough: "5." and ".5" pass, while "." or a lone sign
        // fails.
        if (intDigits + fracDigits == 0) return expected("a number");
        // An 'e' only belongs to the number when digits follow it.
        long long exponent = 0;
        if (i < n && (m_data[i] == 'e' || m_data[i] == 'E')) {
            size_t j = i + 1;
            bool negative = false;
            if (j < n && (m_data[j] == '+' || m_data[j] == '-')) negative = m_data[j++] == '-';
            if (j < n && isDigit(m_data[j])) {
                while (j < n && isDigit(m_data[j])) {
                    // Accumulation stops once the exponent reaches a million, so it cannot exceed
                    // 9,999,999 however many digits follow. The value only feeds the magnitude
                    // test below; from_chars reads the real digits.
                    if (exponent < 1'000'000) exponent = exponent * 10 + (m_data[j] - '0');
                    ++j;
                }
                if (negative) exponent = -exponent;
                i = j;
            }
        }
        const char* first = m_data.data() + start;
        // from_chars accepts a leading minus but not a leading plus.
        if (*first == '+') ++first;
        const char* last = m_data.data() + i;
        // Ignores the locale, so the dot is the decimal mark on every system.
        const auto [ptr, ec] = std::from_chars(first, last, v);
        // from_chars reports overflow and underflow with the same code and leaves v unset, so the
        // two have to be told apart here.
        if (ec == std::errc::result_out_of_range) {
            // Too small to represent reads as zero; too large is an error.
            size_t intLeadingZeros = 0;
            while (intLeadingZeros < intDigits && m_data[intStart + intLeadingZeros] == '0') ++intLeadingZeros;
            // Estimates the power of ten of the first nonzero digit. "1e400" gives 1 + 400 = 401,
            // too large; "0.001e-400" gives -2 - 400 = -402, which reads as zero.
            const long long magnitude =
                (intDigits > intLeadingZeros ? static_cast<long long>(intDigits - intLeadingZeros)
                                             : -static_cast<long long>(leadingFracZeros)) +
                exponent;
            if (magnitude > 0) return fail(start, "number out of range");
            v = m_data[start] == '-' ? -0.0 : 0.0;
        } else if (ec != std::errc() || ptr != last) {
            return fail(start, "malformed number");
        }
        m_pos = i;
        return true;
    }

    // Reads a single character, not a number, because flags may be packed against what follows: in
    // "0110 10" the flags are 0 and 1 and the end point is (10,10).
    bool flag(bool& v) {
        separator(true);
        if (atEnd() || (peek() != '0' && peek() != '1')) return expected("an arc flag (0 or 1)");
        v = peek() == '1';
        ++m_pos;
        return true;
    }

    // Relative values are added to m_current, which segment() moves only after the whole set is
    // read. All points of one "c" set therefore share the same origin.
    bool point(Point& p, bool relative, bool allowComma = true) {
        if (!number(p.x, allowComma) || !number(p.y)) return false;
        if (relative) p = add(p, m_current);
        return true;
    }

    // The previous control point mirrored through the current point (S and T).
    Point reflect(Point control) const { return sub(scale(2, m_current), control); }

    // number() yields finite values, but adding the current point or mirroring a control can still
    // overflow, so the resolved points are checked before they reach the path.
    bool checkFinite(size_t at, std::initializer_list<Point> points) {
        for (const Point& p : points)
            if (!finite(p)) return fail(at, "coordinate out of range");
        return true;
    }

    // Reads one argument set for m_command, draws it and moves the current point. m_previous is
    // replaced at the end, so the cases still see the kind of the segment before this one.
    bool segment(bool first) {
        skipWhitespace();
        const size_t at = m_pos;
        const char c = m_command;
        const bool rel = c >= 'a' && c <= 'z';
        const bool comma = false;  // a set's first argument takes no leading comma
        Previous previous = Previous::Other;
        switch (c) {
        case 'M': case 'm': case 'L': case 'l': {
            Point p;
            if (!point(p, rel, comma) || !checkFinite(at, {p})) return false;
            // Only the first pair after the letter moves. "m5 5 10 0" moves to (5,5) and then
            // draws a line to (15,5), leaving m_start at (5,5).
            if ((c == 'M' || c == 'm') && first) {
                m_path.moveTo(p);
                m_start = p;
            } else {
                m_path.lineTo(p);
            }
            m_current = p;
            break;
        }
        case 'H': case 'h': case 'V': case 'v': {
            double v;
            if (!number(v, comma)) return false;
            Point p = m_current;
            if (c == 'H' || c == 'h') p.x = rel ? p.x + v : v;
            else p.y = rel ? p.y + v : v;
            if (!checkFinite(at, {p})) return false;
            m_path.lineTo(p);
            m_current = p;
            break;
        }
        case 'C': case 'c': case 'S': case 's': {
            Point c1, c2, p;
            const bool smooth = c == 'S' || c == 's';
            if (smooth) {
                // With the current point at (10,10) and a previous second control at (8,4), the
                // mirrored control is (12,16). After anything but a cubic, the control falls on
                // the current point.
                c1 = m_previous == Previous::Cubic ? reflect(m_control) : m_current;
                if (!point(c2, rel, comma)) return false;
            } else if (!point(c1, rel, comma) || !point(c2, rel)) {
                return false;
            }
            if (!point(p, rel) || !checkFinite(at, {c1, c2, p})) return false;
            m_path.cubicTo(c1, c2, p);
            m_control = c2;
            m_current = p;
            previous = Previous::Cubic;
            break;
        }
        case 'Q': case 'q': case 'T': case 't': {
            Point ctl, p;
            if (c == 'T' || c == 't') ctl = m_previous == Previous::Quad ? reflect(m_control) : m_current;
            else if (!point(ctl, rel, comma)) return false;
            // For T the end point is the set's first argument, so it takes no leading comma; for Q
            // it follows the control point and may.
            if (!point(p, rel, c == 'Q' || c == 'q') || !checkFinite(at, {ctl, p})) return false;
            m_path.quadTo(ctl, p);
            // Stored for T as well, so in a run of T segments each one mirrors the implied control
            // of the one before.
            m_control = ctl;
            m_current = p;
            previous = Previous::Quad;
            break;
        }
        case 'A': case 'a': {
            double rx, ry, rotation;
            bool large = false, sweep = false;
            Point p;
            // The short-circuit chain fixes the reading order: radii, rotation, two flags, end
            // point.
            if (!number(rx, comma) || !number(ry) || !number(rotation) || !flag(large) || !flag(sweep) ||
                !point(p, rel) || !checkFinite(at, {p}))
                return false;
            // Radii count by magnitude, so a negative radius draws the same arc as its positive
            // value.
            if (!arc(at, std::fabs(rx), std::fabs(ry), rotation, large, sweep, p)) return false;
            m_current = p;
            break;
        }
        default:
            return fail(at, describeUnexpected(c));
        }
        m_previous = previous;
        return true;
    }

    // Endpoint arc to cubics: find the centre in the frame where the ellipse is a unit
    // circle, then draw at most a quarter turn per cubic.
    bool arc(size_t at, double rx, double ry, double rotationDeg, bool large, bool sweep, Point end) {
        const Point from = m_current;
        if (same(from, end)) return true;  // an arc to its own start draws nothing
        // An ellipse with no width or height has no arc to follow and degenerates to a straight
        // line.
        if (rx == 0 || ry == 0) {
            m_path.lineTo(end);
            return true;
        }
        // fmod is exact, so whole turns drop out before the conversion to radians can round them.
        const double phi = std::fmod(rotationDeg, 360.0) * (kPi / 180.0);
        const double cs = std::cos(phi), sn = std::sin(phi);
        const Point half = scale(0.5, sub(from, end));
        // Start point relative to the chord's midpoint, unrotated, in unit-circle space.
        double ux = (cs * half.x + sn * half.y) / rx;
        double uy = (-sn * half.x + cs * half.y) / ry;
        // Squared half-length of the chord in unit-circle space. Above 1 the chord is longer than
        // the diameter, and no ellipse of these radii passes through both ends.
        const double lambda = ux * ux + uy * uy;
        if (!std::isfinite(lambda)) return fail(at, "arc out of range");
        if (lambda == 0) {  // endpoints too close for the radii to matter
            m_path.lineTo(end);
            return true;
        }
        double k = 0;
        // With both radii 5 and ends 20 apart, lambda is 4 and s is 2: the radii become 10, u
        // lands on the unit circle, and k stays 0, which puts the centre at the chord's midpoint.
        if (lambda >= 1) {  // radii too small to span the chord: scale them up to just fit
            const double s = std::sqrt(lambda);
            rx *= s;
            ry *= s;
            ux /= s;
            uy /= s;
        } else {
            // The centre lies square to the chord at distance sqrt(1 - lambda), and k stretches u,
            // of length sqrt(lambda), to that. For lambda 0.25, k is 1.732 and the centre is 0.866
            // away. Two circles fit; the sign picks the one that matches both flags.
            k = std::sqrt((1 - lambda) / lambda);
            if (large == sweep) k = -k;
        }
        const double cux = k * uy, cuy = -k * ux;  // centre, unit space, chord midpoint at origin
        const double theta1 = std::atan2(uy - cuy, ux - cux);
        // The end point is the start mirrored through the midpoint, hence -u. The raw difference
        // may turn the wrong way, so the next two lines add or remove a full turn to match the
        // sweep flag.
        double delta = std::atan2(-uy - cuy, -ux - cux) - theta1;
        if (sweep && delta < 0) delta += 2 * kPi;
        if (!sweep && delta > 0) delta -= 2 * kPi;

        const Point mid = scale(0.5, add(from, end));
        // Undoes the change of frame: scale by the radii, rotate by phi, then shift by the chord's
        // midpoint.
        const Point centre{mid.x + cs * rx * cux - sn * ry * cuy, mid.y + sn * rx * cux + cs * ry * cuy};
        auto onEllipse = [&](double a) {
            const double x = rx * std::cos(a), y = ry * std::sin(a);
            return Point{centre.x + cs * x - sn * y, centre.y + sn * x + cs * y};
        };
        // Derivative of onEllipse by angle. Its length matters too, because the cubic controls are
        // placed by scaling it with t.
        auto tangent = [&](double a) {
            const double x = -rx * std::sin(a), y = ry * std::cos(a);
            return Point{cs * x - sn * y, sn * x + cs * y};
        };
        // The small slack keeps a half turn that rounds slightly above 2 quarters from taking a
        // third cubic. A full turn needs 4.
        const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(delta) / (kPi / 2) - 1e-9)), 1, 4);
        const double step = delta / n;
        // Handle length for an arc of this angle; a quarter turn gives about 0.5523, matching
        // kKappa. A negative step makes t negative, which points the handles along the reverse
        // direction.
        const double t = 4.0 / 3.0 * std::tan(step / 4);
        Point p0 = from;
        double a0 = theta1;
        for (int i = 1; i <= n; ++i) {
            const double a1 = theta1 + step * i;
            // Ending on the given point, not a computed one, keeps rounding out of the path and in
            // step with the m_current that segment() sets.
            const Point p1 = i == n ? end : onEllipse(a1);
            const Point c1 = add(p0, scale(t, tangent(a0)));
            const Point c2 = sub(p1, scale(t, tangent(a1)));
            // checkFinite has already set a message; this call replaces it with the arc's own.
            if (!checkFinite(at, {c1, c2, p1})) return fail(at, "arc out of range");
            m_path.cubicTo(c1, c2, p1);
            p0 = p1;
            a0 = a1;
        }
        return true;
    }

    std::string_view m_data;
    Path& m_path;
    std::string m_error;
    size_t m_pos = 0;
    // Outlives a single argument set because repeated sets reuse it and error messages quote it.
    char m_command = 0;
    Point m_current{};
    Point m_start{};
    Point m_control{};  // last control point, for S and T
    // Tells whether m_control may be mirrored: S needs Cubic, T needs Quad.
    Previous m_previous = Previous::Other;
};

}  // namespace

// Parses into a local path so that out receives a complete, finished path or an empty one, not a
// partial result. error is written only on failure.
bool Path::parseSvg(std::string_view data, Path& out, std::string& error) {
    Path path;
    SvgParser parser(data, path);
    if (!parser.parse()) {
        error = parser.error();
        out = Path{};
        return false;
    }
    path.finish();
    out = std::move(path);
    return true;
}

// A rectangle of zero size still flattens to a single point, because finish() drops the repeated
// corners.
Path Path::rect(double x, double y, double w, double h) {
    Path path;
    path.moveTo({x, y});
    path.lineTo({x + w, y});
    path.lineTo({x + w, y + h});
    path.lineTo({x, y + h});
    path.close();
    path.finish();
    return path;
}

// Four quarter curves, starting at the point with the largest x for a positive rx and heading
// toward larger y. The last end point uses the same expression as the first, so finish()
// recognises and drops the repeat.
Path Path::ellipse(double cx, double cy, double rx, double ry) {
    const double kx = rx * kKappa, ky = ry * kKappa;
    Path path;
    path.moveTo({cx + rx, cy});
    path.cubicTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    path.cubicTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    path.cubicTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    path.cubicTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    path.close();
    path.finish();
    return path;
}

// Puts a Move ahead of drawing that has no open subpath, starting at the last closed subpath's
// start, or at the origin on a fresh path. finish() counts on this for the first point of its
// polyline.
void Path::ensureSubpath() {
    if (m_open) return;
    m_commands.push_back({Verb::Move, {m_current, {}, {}}});
    m_start = m_current;
    m_open = true;
}

void Path::moveTo(Point p) {
    m_commands.push_back({Verb::Move, {p, {}, {}}});
    m_current = m_start = p;
    m_open = true;
}

void Path::lineTo(Point p) {
    ensureSubpath();
    m_commands.push_back({Verb::Line, {p, {}, {}}});
    m_current = p;
}

void Path::quadTo(Point c, Point p) {
    ensureSubpath();
    m_commands.push_back({Verb::Quad, {c, p, {}}});
    m_current = p;
}

void Path::cubicTo(Point c1, Point c2, Point p) {
    ensureSubpath();
    m_commands.push_back({Verb::Cubic, {c1, c2, p}});
    m_current = p;
}

// Does nothing when no subpath is open, so closing twice records a single Close.
void Path::close() {
    if (!m_open) return;
    m_commands.push_back({Verb::Close, {}});
    m_current = m_start;
    m_open = false;
}

// Rebuilds everything from the commands, so it may be called again after more drawing.
void Path::finish() {
    m_polylines.clear();
    m_polylineBounds.clear();
    m_bounds = Rect{};

    Polyline line;
    bool drawn = false;  // a subpath that only moves contributes nothing
    Point last{};
    auto emit = [&](Point p) {
        // Dropping a point equal to its predecessor avoids zero-length edges.
        if (line.points.empty() || !same(line.points.back(), p)) line.points.push_back(p);
    };
    // Ends the current subpath and stores it if something was drawn. Both Move and Close lead
    // here, as does the end of the list.
    auto flush = [&](bool closed) {
        if (drawn && !line.points.empty()) {
            // A closed outline that returned to its start by itself would otherwise hold that
            // point twice.
            if (closed && line.points.size() > 1 && same(line.points.back(), line.points.front())) line.points.pop_back();
            line.closed = closed;
            Rect box;
            for (const Point& p : line.points) box.add(p);
            m_bounds.unite(box);
            // Pushed together with the polyline, because the hit tests pair the two lists by
            // index.
            m_polylineBounds.push_back(box);
            line.points.shrink_to_fit();  // kept for the scene's life: no room to grow
            m_polylines.push_back(std::move(line));
        }
        // Needed after the move above, and it also discards the lone point of a subpath that drew
        // nothing.
        line = Polyline{};
        drawn = false;
    };

    for (const Command& c : m_commands) {
        switch (c.verb) {
        case Verb::Move:
            flush(false);
            line.points.push_back(c.p[0]);
            last = c.p[0];
            break;
        case Verb::Line:
            emit(c.p[0]);
            last = c.p[0];
            drawn = true;
            break;
        case Verb::Quad:
            flattenQuad(last, c.p[0], c.p[1], emit);
            last = c.p[1];
            drawn = true;
            break;
        case Verb::Cubic:
            flattenCubic(last, c.p[0], c.p[1], c.p[2], emit);
            last = c.p[2];
            drawn = true;
            break;
        case Verb::Close:
            if (!line.points.empty()) last = line.points.front();
            flush(true);
            break;
        }
    }
    flush(false);
    m_commands.shrink_to_fit();
    m_polylines.shrink_to_fit();
    m_polylineBounds.shrink_to_fit();
}

bool Path::fillContains(Point p, FillRule rule) const {
    if (!m_bounds.contains(p)) return false;  // also rejects NaN
    // Winding number: count edges crossing the horizontal ray to the right of p,
    // upward crossings +1 and downward -1; each polyline closes back to its start.
    int winding = 0;
    for (size_t i = 0; i < m_polylines.size(); ++i) {
        // A point outside a polyline's box gets a winding of 0 from it, so skipping changes no
        // result.
        if (!m_polylineBounds[i].contains(p)) continue;
        const std::vector<Point>& pts = m_polylines[i].points;
        if (pts.size() < 3) continue;
        // Starting from the last point makes the closing edge the first one tested, whether or not
        // the subpath was closed.
        Point a = pts.back();
        for (const Point& b : pts) {
            // A vertex level with p counts as below it, so two edges meeting there are not both
            // counted for one crossing. In the square (0,0), (10,0), (10,10), (0,10) with p (5,5),
            // the right edge gives 50 > 0 and adds 1; the left edge also gives 50, fails its test
            // for < 0, and winding ends at 1.
            if (a.y <= p.y) {
                if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) ++winding;
            } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
                --winding;
            }
            a = b;
        }
    }
    // Two nested outlines in the same direction give 2 inside the inner one: filled under NonZero,
    // a hole under EvenOdd.
    return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
}

bool Path::strokeContains(Point p, double halfWidth) const {
    // The negated test turns away NaN along with negative widths; zero passes and matches points
    // exactly on the outline.
    if (!(halfWidth >= 0)) return false;
    if (!m_bounds.inflated(halfWidth).contains(p)) return false;
    const double limit = halfWidth * halfWidth;
    for (size_t i = 0; i < m_polylines.size(); ++i) {
        if (!m_polylineBounds[i].inflated(halfWidth).contains(p)) continue;
        const Polyline& line = m_polylines[i];
        const std::vector<Point>& pts = line.points;
        // A subpath drawn onto its own start has no edges and is hit as a disc of radius
        // halfWidth.
        if (pts.size() == 1) {
            const Point d = sub(pts[0], p);
            if (dot(d, d) <= limit) return true;
            continue;
        }
        for (size_t j = 1; j < pts.size(); ++j)
            if (distanceSquaredToSegment(p, pts[j - 1], pts[j]) <= limit) return true;
        // With two points the closing edge would only repeat the edge already tested.
        if (line.closed && pts.size() > 2 && distanceSquaredToSegment(p, pts.back(), pts.front()) <= limit)
            return true;
    }
    return false;
}

Rect Path::controlBounds() const {
    Rect r;
    for (const auto& cmd : m_commands) {
        switch (cmd.verb) {
            // The cases fall through on purpose: a cubic adds p[2], then p[1], then p[0]; a quad
            // joins at p[1]; a move or line at p[0].
            case Verb::Cubic: r.add(cmd.p[2]); [[fallthrough]];
            case Verb::Quad: r.add(cmd.p[1]); [[fallthrough]];
            case Verb::Move:
            case Verb::Line: r.add(cmd.p[0]); break;
            case Verb::Close: break;
        }
    }
    return r;
}

}  // namespace engine
