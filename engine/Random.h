#pragma once
// The one source of randomness: uniform draws in [0, 1), seedable for tests.

#include <cmath>
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 20270101) : m_engine(seed) {}
    void seed(std::uint64_t s) { m_engine.seed(s); }

    double next() {
        // 53 random bits: every double in [0, 1) on the grid 2^-53, never 1.
        return static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0);
    }
    // ceil(r × n) for a draw r, but never 0 (a draw of exactly 0 gives 1): a whole
    // number from 1 to n for n ≥ 1.
    int ceilTimes(int n) {
        const int v = static_cast<int>(std::ceil(next() * n));
        return v < 1 ? 1 : v;
    }
    // The same rule for a given draw, for code that keeps its draw.
    static int ceilOf(double r, int n) {
        const int v = static_cast<int>(std::ceil(r * n));
        return v < 1 ? 1 : v;
    }

private:
    std::mt19937_64 m_engine;
};

}  // namespace engine
