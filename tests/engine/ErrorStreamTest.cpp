// The error stream: entries kept in order up to the cap and the rest counted,
// every one heard as it comes, from any thread; and the runtime's own reports.

#include "engine/ErrorStream.h"

#include "TestScene.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::ErrorEntry;
using engine::ErrorStream;

TEST(ErrorStream, KeepsTheFirstEntriesUpToItsCapAndCountsTheRest) {
    ErrorStream errors(3);
    std::vector<ErrorEntry> heard;
    errors.setListener([&](const ErrorEntry& e) { heard.push_back(e); });
    EXPECT_TRUE(errors.entries().empty());
    EXPECT_EQ(errors.dropped(), 0u);

    for (int i = 1; i <= 5; ++i) errors.report(i % 2 ? "save" : "sound", "problem " + std::to_string(i));
    const std::vector<ErrorEntry> kept{{"save", "problem 1"}, {"sound", "problem 2"}, {"save", "problem 3"}};
    EXPECT_EQ(errors.entries(), kept);
    EXPECT_EQ(errors.dropped(), 2u);
    ASSERT_EQ(heard.size(), 5u) << "the listener hears the dropped ones too";
    EXPECT_EQ(heard.back(), (ErrorEntry{"save", "problem 5"}));

    // A listener that fails does not make the report fail.
    ErrorStream other(0);
    other.setListener([](const ErrorEntry&) { throw std::runtime_error("terminal gone"); });
    EXPECT_NO_THROW(other.report("save", "cannot save"));
    EXPECT_EQ(other.dropped(), 1u);
}

TEST(ErrorStream, ReportsFromManyThreadsAreAllKeptOrCounted) {
    constexpr int kThreads = 4, kEach = 400;
    ErrorStream errors(kThreads * kEach / 2);
    int heard = 0;  // the listener runs one report at a time
    errors.setListener([&](const ErrorEntry&) { ++heard; });
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&errors, t] {
            for (int i = 0; i < kEach; ++i) errors.report("thread " + std::to_string(t), std::to_string(i));
        });
    for (std::thread& t : threads) t.join();

    const std::vector<ErrorEntry> kept = errors.entries();
    EXPECT_EQ(kept.size() + errors.dropped(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(kept.size(), errors.capacity());
    EXPECT_EQ(heard, kThreads * kEach);
    // Each thread's entries stay in the order it reported them.
    std::vector<int> last(kThreads, -1);
    for (const ErrorEntry& e : kept) {
        const int t = std::stoi(e.source.substr(7));
        const int i = std::stoi(e.text);
        EXPECT_GT(i, last[static_cast<std::size_t>(t)]) << e.source;
        last[static_cast<std::size_t>(t)] = i;
    }
}

TEST(ErrorStream, PrintsOneLinePerEntryWithTheProgramsName) {
    std::ostringstream out;
    ErrorStream errors;
    errors.setListener(engine::printTo(out, "snowscope"));
    errors.report("save", "cannot save /data/a.record: is not a folder");
    errors.report("scene", "scene.json: line\nbreak\x1b[31m");
    EXPECT_EQ(out.str(),
              "snowscope: cannot save /data/a.record: is not a folder\n"
              "snowscope: scene.json: line\\x0abreak\\x1b[31m\n");
}

// A frame sound the scene does not define is told once by name (the game asks
// for it every time the frame comes round); a defined one is not.
TEST(ErrorStream, TheRuntimeTellsOfAFrameSoundTheSceneDoesNotDefine) {
    testing_support::TestScene s(R"({"root": "root",
        "sounds": {"beep": {"layers": [{"wave": "sine", "freq": 880, "duration": 0.05}]}},
        "classes": {"root": {"frames": 3, "sounds": [{"frame": 1, "play": "beep"}, {"frame": 2, "play": "boop"}]}}})");
    s.start();
    s.step(7);
    EXPECT_EQ(s.host.sound().played(), (std::vector<std::string>{"beep", "boop", "beep", "boop", "beep", "boop"}))
        << "the host is still asked: it may know the sound";
    EXPECT_EQ(s.rt().errors().entries(),
              (std::vector<ErrorEntry>{{"sound", "class 'root' plays 'boop', which the scene does not define"}}));
}

}  // namespace
