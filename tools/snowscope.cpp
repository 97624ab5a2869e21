// Starts the game. Until the desktop window exists, the game runs headless for a
// few seconds of virtual time and reports what it loaded and where it stands.

#include "engine/SceneLoader.h"
#include "platform/headless/HeadlessHost.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string scenePath = argc > 1 ? argv[1] : std::string(SNOWSCOPE_ASSETS_DIR) + "/scene.json";
    auto loaded = engine::loadSceneFile(scenePath);
    if (!loaded) {
        std::fprintf(stderr, "snowscope: %s\n", loaded.error.c_str());
        return 1;
    }
    platform::headless::HeadlessHost host(loaded.scene, engine::ClassRegistry{});
    host.start();
    const int ticks = 3 * loaded.scene->frameRate;
    host.step(ticks);
    std::printf("Snowscope: scene '%s' with %zu classes ran %d ticks headless; root on frame %d.\n",
                scenePath.c_str(), loaded.scene->classes.size(), ticks, host.runtime().root().currentFrame());
    std::printf("The window, drawing and sound come with the desktop host.\n");
    return 0;
}
