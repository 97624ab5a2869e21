#pragma once
// Fixed-rate ticks from a loop that wakes at any rate. Readings of a counter
// accumulate; every whole frame in the accumulator is one tick and the fraction
// carries over to the next reading. After a stall (a dragged window, a slow
// disk, a debugger) only a few ticks catch up and the rest of the backlog is
// dropped, so the game slows down for a moment instead of racing.
//
// The arithmetic is exact: the accumulator counts in units of 1 / (counts per
// second × frame rate), so a second of counter time is always frameRate ticks
// however the readings fall. The host supplies the readings; no clock is read here.

#include <algorithm>
#include <cstdint>

namespace platform {

class FrameClock {
public:
    // countsPerSecond: the counter's frequency; frameRate: ticks per second;
    // maxTicksPerUpdate: the most ticks one reading may ask for.
    FrameClock(std::uint64_t countsPerSecond, int frameRate, int maxTicksPerUpdate = 4)
        : m_countsPerSecond(std::max<std::uint64_t>(countsPerSecond, 1)),
          m_frameRate(static_cast<std::uint64_t>(std::max(frameRate, 1))),
          m_maxTicks(std::max(maxTicksPerUpdate, 1)) {}

    // Starts measuring from a counter reading, owing nothing.
    void start(std::uint64_t now) {
        m_last = now;
        m_accumulator = 0;
        m_started = true;
        m_paused = false;
    }

    // Takes a counter reading and returns how many ticks are due now (0 up to the
    // cap), keeping the remainder. The first reading of a clock never started
    // starts it. A reading behind the last one owes nothing.
    int update(std::uint64_t now) {
        if (!m_started) {
            start(now);
            return 0;
        }
        if (m_paused) return 0;
        std::uint64_t elapsed = now > m_last ? now - m_last : 0;
        m_last = now;
        // More than the cap's worth is dropped anyway; bounding it keeps the
        // multiplication below from overflowing after a very long stall.
        const std::uint64_t bound = static_cast<std::uint64_t>(m_maxTicks + 1) * m_countsPerSecond;
        elapsed = std::min(elapsed, bound);
        m_accumulator += elapsed * m_frameRate;

        const std::uint64_t due = m_accumulator / m_countsPerSecond;
        if (due > static_cast<std::uint64_t>(m_maxTicks)) {
            m_accumulator %= m_countsPerSecond;  // drop the backlog, keep the fraction
            return m_maxTicks;
        }
        m_accumulator -= due * m_countsPerSecond;
        return static_cast<int>(due);
    }

    // Stops owing ticks (the window is hidden, the app in the background). The
    // fraction already accumulated is kept.
    void pause() { m_paused = true; }
    // Goes on from a counter reading; the time spent paused owes nothing.
    void resume(std::uint64_t now) {
        if (!m_paused) return;
        m_paused = false;
        m_last = now;
    }
    bool paused() const { return m_paused; }

    // Counter counts from the last reading until the next tick falls due, rounded
    // up; 0 when a tick is already due.
    std::uint64_t countsUntilNextTick() const {
        if (m_accumulator >= m_countsPerSecond) return 0;
        return (m_countsPerSecond - m_accumulator + m_frameRate - 1) / m_frameRate;
    }
    // The same in whole milliseconds, rounded up (what a timed wait takes).
    std::uint64_t msUntilNextTick() const {
        return (countsUntilNextTick() * 1000 + m_countsPerSecond - 1) / m_countsPerSecond;
    }

    int frameRate() const { return static_cast<int>(m_frameRate); }
    std::uint64_t countsPerSecond() const { return m_countsPerSecond; }

private:
    std::uint64_t m_countsPerSecond;
    std::uint64_t m_frameRate;
    int m_maxTicks;
    std::uint64_t m_last = 0;
    std::uint64_t m_accumulator = 0;  // in 1 / (countsPerSecond × frameRate) seconds
    bool m_started = false;
    bool m_paused = false;
};

}  // namespace platform
