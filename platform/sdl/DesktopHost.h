#pragma once
// The game on a desktop: an SDL window, the mouse and touch screens as touches,
// the accelerometer where there is one, and sound mixed by our own audio callback. This
// header includes no SDL, so that the game's main can include it.

#include "engine/Runtime.h"
#include "platform/DesktopServices.h"
#include "platform/HostServices.h"

#include <chrono>
#include <functional>
#include <string>

namespace platform::sdl {

struct DesktopOptions {
    // The game's C++ classes, built with the services the host lends; without it
    // the scene runs as plain timelines and art.
    std::function<engine::ClassRegistry(HostServices&)> classes;
    // Whether the house advert and the rewarded countdown are on offer.
    AdvertOptions adverts;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // When the process started: the time to the first frame shown is counted from it.
    std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
};

// Loads the scene, opens the window and runs the game until the window closes,
// the sounds synthesising meanwhile. Returns the process's exit code: 0, or 1 when the
// scene does not load, no window can be opened or the game throws. Every
// problem of the run, the runtime's, the game's and the host's, goes through one
// error stream printed to stderr as "snowscope: TEXT" as it comes. A scene whose
// sounds do not synthesise, or a machine without an audio device, runs silent.
int runDesktop(const std::string& scenePath, const DesktopOptions& options);

}  // namespace platform::sdl
