// Quitting the desktop game goes the way of losing focus: the record is saved,
// then the process exits cleanly. A signal stands in for closing the window
// (SDL turns both into the same quit event).

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Child {
    pid_t pid = -1;
    int err = -1;  // the read end of its stderr
};

Child launch(const fs::path& dataHome) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the font library keeps a cache for good
        execl(SNOWSCOPE_GAME_BINARY, SNOWSCOPE_GAME_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    return {pid, pipeFds[0]};
}

// Reads what the child wrote to stderr until `text` shows up or time runs out.
bool waitForText(const Child& c, const std::string& text, std::string& seen, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    char buffer[512];
    while (Clock::now() < until) {
        const ssize_t n = read(c.err, buffer, sizeof buffer);
        if (n > 0) seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find(text) != std::string::npos) return true;
        if (n <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool waitForExit(pid_t pid, int& status, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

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
