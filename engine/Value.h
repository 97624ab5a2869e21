#pragma once
// Field values: 32-bit integers that cut fractions, doubles, clip handles, and
// "missing", which is not 0 and compares false with everything.

#include "engine/Handle.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {

// Stores a number into a 32-bit integer field: the fraction is cut, a non-finite
// value stores 0, and out-of-range values wrap modulo 2^32.
inline std::int32_t toInt32(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<std::int32_t>(t);
    constexpr double two32 = 4294967296.0;
    double m = std::fmod(t, two32);
    if (m < 0) m += two32;
    if (m >= 2147483648.0) m -= two32;
    return static_cast<std::int32_t>(m);
}

class Value {
public:
    enum class Kind { Missing, Int, Number, Clip };

    Value() = default;
    Value(int v) : m_kind(Kind::Int), m_int(v) {}  // NOLINT: implicit by design
    Value(double v) : m_kind(Kind::Number), m_number(v) {}
    Value(ClipHandle h) : m_kind(Kind::Clip), m_clip(h) {}
    static Value missing() { return {}; }

    Kind kind() const { return m_kind; }
    bool isMissing() const { return m_kind == Kind::Missing; }
    bool isNumber() const { return m_kind == Kind::Int || m_kind == Kind::Number; }

    // The numeric value, or nothing when missing or a clip.
    std::optional<double> number() const {
        if (m_kind == Kind::Int) return m_int;
        if (m_kind == Kind::Number) return m_number;
        return std::nullopt;
    }
    // The number, with missing (and clips) reading as 0.
    double toNumber() const { return number().value_or(0.0); }
    std::int32_t toInt() const { return m_kind == Kind::Int ? m_int : toInt32(toNumber()); }
    ClipHandle clip() const { return m_kind == Kind::Clip ? m_clip : ClipHandle{}; }

    // Comparisons with a number: false whenever this value is missing or not a number.
    friend bool operator==(const Value& a, double b) { auto n = a.number(); return n && *n == b; }
    friend bool operator!=(const Value& a, double b) { auto n = a.number(); return n && *n != b; }
    friend bool operator<(const Value& a, double b) { auto n = a.number(); return n && *n < b; }
    friend bool operator<=(const Value& a, double b) { auto n = a.number(); return n && *n <= b; }
    friend bool operator>(const Value& a, double b) { auto n = a.number(); return n && *n > b; }
    friend bool operator>=(const Value& a, double b) { auto n = a.number(); return n && *n >= b; }

private:
    Kind m_kind = Kind::Missing;
    std::int32_t m_int = 0;
    double m_number = 0;
    ClipHandle m_clip;
};

}  // namespace engine
