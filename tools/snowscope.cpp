// Starts the game: the desktop window where this build has one, otherwise a
// short headless run that says what it loaded.
//
//   snowscope [--fullscreen] [scene.json]

#if SNOWSCOPE_HAVE_SDL
#include "game/Game.h"
#include "platform/sdl/DesktopHost.h"
#else
#include "engine/SceneLoader.h"
#include "platform/headless/HeadlessHost.h"
#endif

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Taken before main runs: the first-frame time counts from here.
const auto kProcessStart = std::chrono::steady_clock::now();

#if !SNOWSCOPE_HAVE_SDL
// Returns 1 with the loader's message when the scene can't be loaded. Otherwise it runs a fixed
// stretch of ticks, prints a summary and returns 0.
int runHeadless(const std::string& scenePath) {
    auto loaded = engine::loadSceneFile(scenePath);
    if (!loaded) {
        std::fprintf(stderr, "snowscope: %s\n", loaded.error.c_str());
        return 1;
    }
    // The class registry is empty here, so the scene runs without the game's own classes; the
    // desktop build passes game::gameClasses instead.
    platform::headless::HeadlessHost host(loaded.scene, engine::ClassRegistry{});
    host.start();
    // Three seconds of scene time: a scene at 24 frames a second runs 72 ticks.
    const int ticks = 3 * loaded.scene->frameRate;
    host.step(ticks);
    std::printf("Snowscope: scene '%s' with %zu classes ran %d ticks headless; root on frame %d.\n",
                scenePath.c_str(), loaded.scene->classes.size(), ticks, host.runtime().root().currentFrame());
    std::printf("This build has no desktop window: it needs SDL2, SDL2_mixer and the renderer.\n");
    return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::string scenePath = std::string(SNOWSCOPE_ASSETS_DIR) + "/scene.json";
    bool fullscreen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fullscreen") {
            fullscreen = true;
        } else if (arg == "--help" || arg == "-h") {
            std::printf("usage: snowscope [--fullscreen] [scene.json]\n");
            return 0;
        } else {
            // Any word that isn't one of the flags above is taken as the scene path, and the last
            // one given wins.
            scenePath = arg;
        }
    }
#if SNOWSCOPE_HAVE_SDL
    platform::sdl::DesktopOptions options;
    // Passed as a function, not a finished registry, because the classes are built from host
    // services that are handed in only when the function is called.
    options.classes = [](platform::HostServices& host) { return game::gameClasses(host); };
    options.fullscreen = fullscreen;
    options.processStart = kProcessStart;
    return platform::sdl::runDesktop(scenePath, options);
#else
    (void)fullscreen;
    return runHeadless(scenePath);
#endif
}
