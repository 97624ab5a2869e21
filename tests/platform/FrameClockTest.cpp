#include "platform/FrameClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using platform::FrameClock;

// A nanosecond counter, like the desktop's performance counter on Linux.
constexpr std::uint64_t kNs = 1'000'000'000;
// 30 frames per second do not divide a second of nanoseconds evenly: a frame is
// 33'333'333.3 counts, which is where a rounding clock drifts.
constexpr std::uint64_t kFrame = kNs / 30;

// Feeds the clock readings `step` counts apart from `from` up to `to` (the last
// reading is exactly `to`) and returns the ticks it asked for.
int feed(FrameClock& clock, std::uint64_t from, std::uint64_t to, std::uint64_t step) {
    int ticks = 0;
    for (std::uint64_t t = from; t < to;) {
        t = std::min(to, t + step);
        ticks += clock.update(t);
    }
    return ticks;
}

struct Chunking {
    const char* name;
    std::uint64_t step;
};

class FrameClockChunking : public ::testing::TestWithParam<Chunking> {};

// However the loop happens to wake, a second of counter time is 30 ticks: the
// remainder of each reading carries over, nothing is lost or counted twice.
TEST_P(FrameClockChunking, SecondsAreWholeFramesWhateverTheReadings) {
    const std::uint64_t start = 123'456'789;  // the counter does not start at 0
    FrameClock clock(kNs, 30);
    clock.start(start);
    const std::uint64_t step = GetParam().step;
    // One count short of three seconds is one tick short.
    EXPECT_EQ(feed(clock, start, start + 3 * kNs - 1, step), 89);
    EXPECT_EQ(clock.update(start + 3 * kNs), 1);
    EXPECT_EQ(feed(clock, start + 3 * kNs, start + 10 * kNs, step), 210);
}

INSTANTIATE_TEST_SUITE_P(Readings, FrameClockChunking,
                         ::testing::Values(Chunking{"EveryMillisecond", kNs / 1000}, Chunking{"SixtyHertz", kNs / 60},
                                           Chunking{"ExactlyAFrame", kFrame}, Chunking{"JustOverAFrame", kFrame + 1},
                                           Chunking{"OddPrime", 7'919'993}, Chunking{"ThreeFrames", 3 * kFrame + 5}),
                         [](const ::testing::TestParamInfo<Chunking>& p) { return std::string(p.param.name); });

TEST(FrameClock, TicksFallDueAtTheFrameBoundaryNotBefore) {
    FrameClock clock(1000, 30);  // a millisecond counter: a frame is 33.3 counts
    clock.start(0);
    EXPECT_EQ(clock.update(33), 0);
    EXPECT_EQ(clock.countsUntilNextTick(), 1u);  // 0.33 of a count left, rounded up
    EXPECT_EQ(clock.update(34), 1);
    // 0.67 counts carried: the second frame ends at 66.7.
    EXPECT_EQ(clock.update(66), 0);
    EXPECT_EQ(clock.update(67), 1);
    EXPECT_EQ(clock.update(100), 1);  // three frames are exactly 100 ms
    EXPECT_EQ(clock.countsUntilNextTick(), 34u);
    EXPECT_EQ(clock.msUntilNextTick(), 34u);
}

TEST(FrameClock, CatchUpIsCappedAndTheBacklogDropped) {
    FrameClock clock(kNs, 30, 4);
    clock.start(0);
    // A stall of ten and a half frames runs four ticks, not ten...
    const std::uint64_t stalledUntil = 10 * kFrame + kFrame / 2;
    EXPECT_EQ(clock.update(stalledUntil), 4);
    // ...and the six frames behind are forgotten, but the half frame is not.
    EXPECT_EQ(clock.update(stalledUntil + kFrame / 2 - 10), 0);
    EXPECT_EQ(clock.update(stalledUntil + kFrame / 2 + 10), 1);
    // Just the cap's worth still runs in full, and its remainder carries.
    FrameClock exact(kNs, 30, 4);
    exact.start(0);
    EXPECT_EQ(exact.update(4 * kNs / 30 + 1), 4);
    EXPECT_EQ(exact.countsUntilNextTick(), kFrame);
}

TEST(FrameClock, ExtremeReadingsNeitherOverflowNorUnderflow) {
    FrameClock clock(kNs, 30, 4);
    clock.start(1000);
    EXPECT_EQ(clock.update(std::numeric_limits<std::uint64_t>::max()), 4);
    // A reading behind the last one (a counter reset) owes nothing, and the next
    // reading measures from it.
    FrameClock back(kNs, 30);
    back.start(10 * kNs);
    EXPECT_EQ(back.update(5 * kNs), 0);
    EXPECT_EQ(back.update(5 * kNs + kFrame), 0);
    EXPECT_EQ(back.update(5 * kNs + kFrame + 1), 1);
}

TEST(FrameClock, FirstReadingStartsAClockNeverStarted) {
    FrameClock clock(kNs, 30);
    EXPECT_EQ(clock.update(50 * kNs), 0);  // not 4 ticks of catch-up from counter zero
    EXPECT_EQ(clock.update(50 * kNs + kFrame + 1), 1);
}

TEST(FrameClock, PausedTimeOwesNothingAndTheFractionSurvives) {
    FrameClock clock(kNs, 30);
    clock.start(0);
    EXPECT_EQ(clock.update(kFrame / 2), 0);
    clock.pause();
    EXPECT_TRUE(clock.paused());
    EXPECT_EQ(clock.update(5 * kNs), 0);
    EXPECT_EQ(clock.update(60 * kNs), 0);
    clock.resume(60 * kNs);
    EXPECT_FALSE(clock.paused());
    // Half a frame was owed before the pause; another half completes the tick.
    EXPECT_EQ(clock.update(60 * kNs + kFrame / 2 - 10), 0);
    EXPECT_EQ(clock.update(60 * kNs + kFrame / 2 + 10), 1);
    // Resuming a clock that is running changes nothing.
    clock.resume(90 * kNs);
    EXPECT_EQ(clock.update(60 * kNs + kFrame + kFrame / 2 + 10), 1);
}

}  // namespace
