// Quitting the desktop game goes the way of losing focus: the record is saved,
// then the process exits cleanly. A signal stands in for closing the window
// (SDL turns both into the same quit event).

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace desktop_support;

TEST(Quit, ASignalSavesTheRecordAndExitsCleanly) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        const fs::path home = fs::temp_directory_path() / ("snowscope-quit-" + std::to_string(getpid()) + "-" + std::to_string(sig));
        fs::remove_all(home);
        fs::create_directories(home);
        Child game = launch(home);
        ASSERT_GT(game.pid, 0);
        std::string seen;
        ASSERT_TRUE(waitForText(game, "first frame", seen, std::chrono::seconds(60))) << seen;
        // The start-up hooks the focus handlers within its first 30 frames.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        kill(game.pid, sig);
        int status = 0;
        const bool exited = waitForExit(game.pid, status, std::chrono::seconds(30));
        if (!exited) kill(game.pid, SIGKILL);
        ASSERT_TRUE(exited);
        close(game.err);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

        std::ifstream record(home / "snowscope" / "totalProgress.record");
        ASSERT_TRUE(record.good()) << "a first session's record is written at quit";
        std::stringstream text;
        text << record.rdbuf();
        EXPECT_NE(text.str().find("zoomLevel"), std::string::npos) << text.str();
        fs::remove_all(home);
    }
}

}  // namespace
