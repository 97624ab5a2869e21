#pragma once
// The desktop game as a child process on SDL's dummy drivers, its stderr read
// through a pipe.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop_support {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Child {
    pid_t pid = -1;
    int err = -1;  // the read end of its stderr
};

// Starts the game with its data under `dataHome`, on the scene given or the shipped one.
inline Child launch(const fs::path& dataHome, const std::string& scene = {}) {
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
        if (scene.empty())
            execl(SNOWSCOPE_GAME_BINARY, SNOWSCOPE_GAME_BINARY, static_cast<char*>(nullptr));
        else
            execl(SNOWSCOPE_GAME_BINARY, SNOWSCOPE_GAME_BINARY, scene.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    return {pid, pipeFds[0]};
}

// Reads what the child wrote to stderr until `text` shows up or time runs out.
inline bool waitForText(const Child& c, const std::string& text, std::string& seen, std::chrono::seconds limit) {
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

inline bool waitForExit(pid_t pid, int& status, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}
}  // namespace desktop_support
