// The desktop prints its run's problems on stderr as they come, the game's
// failed saves among them, in the lines it has always used.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace desktop_support;

// Reads the rest of the child's stderr once it has exited.
std::string drain(const Child& c, std::string seen) {
    waitForText(c, "\x01never printed", seen, std::chrono::seconds(1));
    close(c.err);
    return seen;
}

TEST(DesktopErrors, ASceneThatDoesNotLoadIsToldAndTheGameExits) {
    const fs::path home = fs::temp_directory_path() / ("snowscope-errors-scene-" + std::to_string(getpid()));
    fs::create_directories(home);
    const Child game = launch(home, (home / "no-such-scene.json").string());
    ASSERT_GT(game.pid, 0);
    int status = 0;
    const bool exited = waitForExit(game.pid, status, std::chrono::seconds(30));
    if (!exited) kill(game.pid, SIGKILL);
    ASSERT_TRUE(exited);
    const std::string printed = drain(game, {});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_EQ(printed.rfind("snowscope: ", 0), 0u) << printed;
    EXPECT_NE(printed.find("no-such-scene.json"), std::string::npos) << printed;
    fs::remove_all(home);
}

// The data folder cannot be made (its parent is a file): the saves fail, the game
// still exits cleanly, and the player is told where and why.
TEST(DesktopErrors, AFailedSaveIsPrintedOnStderr) {
    const fs::path home = fs::temp_directory_path() / ("snowscope-errors-save-" + std::to_string(getpid()));
    std::ofstream(home) << "a file, not a folder";
    const Child game = launch(home);
    ASSERT_GT(game.pid, 0);
    std::string seen;
    ASSERT_TRUE(waitForText(game, "first frame", seen, std::chrono::seconds(60))) << seen;
    // The start-up hooks the focus handlers within its first 30 frames.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    kill(game.pid, SIGTERM);
    int status = 0;
    const bool exited = waitForExit(game.pid, status, std::chrono::seconds(30));
    if (!exited) kill(game.pid, SIGKILL);
    ASSERT_TRUE(exited);
    const std::string printed = drain(game, seen);
    fs::remove(home);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const std::string line = "snowscope: cannot save " + home.string() + ": is not a folder\n";
    EXPECT_NE(printed.find(line), std::string::npos) << printed;
}

}  // namespace
