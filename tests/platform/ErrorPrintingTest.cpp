// Where the hosts' problems go: failed saves into the error stream, and the
// headless host's stream printed on stderr as it comes.

#include "engine/ErrorStream.h"
#include "engine/SceneLoader.h"
#include "platform/RecordStore.h"
#include "platform/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using engine::ErrorEntry;

// Holds what goes to std::cerr for a scope.
struct CapturedStderr {
    std::ostringstream text;
    std::streambuf* old = std::cerr.rdbuf(text.rdbuf());
    ~CapturedStderr() { std::cerr.rdbuf(old); }
};

TEST(ErrorPrinting, FailedSavesGoToTheStreamAtTheLogsPace) {
    using namespace std::chrono_literals;
    std::chrono::steady_clock::time_point now{};
    engine::ErrorStream errors;
    platform::WriteFailureLog log(errors, 10s, [&] { return now; });
    log.report({"/data/save.record", "cannot write: No space left on device"});
    now += 3s;
    log.report({"/data/save.record", "cannot write: File too large"});
    EXPECT_EQ(errors.entries().size(), 1u) << "the second failure, 3 s on, is only counted";
    log.flush();
    log.flush();
    EXPECT_EQ(errors.entries(),
              (std::vector<ErrorEntry>{
                  {"save", "cannot save /data/save.record: cannot write: No space left on device"},
                  {"save", "1 more save failed, the last: cannot save /data/save.record: cannot write: File too large"}}));
}

TEST(ErrorPrinting, TheHeadlessHostPrintsItsRunsProblemsOnStderr) {
    const engine::LoadResult scene = engine::loadSceneString(R"({"root": "root", "classes": {"root": {"frames": 1}}})");
    ASSERT_TRUE(scene) << scene.error;
    {
        CapturedStderr captured;
        platform::headless::HeadlessHost host(scene.scene, {});
        host.start();
        host.runtime().errors().report("game", "the zoom key has no button");
        EXPECT_EQ(captured.text.str(), "snowscope: the zoom key has no button\n");
        EXPECT_EQ(&host.errors(), &host.runtime().errors());
    }
    // Given a stream, the host reports there and leaves the printing to its owner.
    CapturedStderr captured;
    engine::ErrorStream errors;
    platform::headless::HeadlessHost host(scene.scene, {}, errors);
    host.runtime().errors().report("game", "told to the owner");
    EXPECT_EQ(errors.entries(), (std::vector<ErrorEntry>{{"game", "told to the owner"}}));
    EXPECT_EQ(captured.text.str(), "");
}

}  // namespace
