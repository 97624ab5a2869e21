#include "platform/sdl/DesktopHost.h"

#include "engine/ErrorStream.h"
#include "engine/SceneLoader.h"
#include "platform/CoverScreens.h"
#include "platform/DesktopServices.h"
#include "platform/RecordStore.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/MixerSound.h"
#include "platform/sdl/MotionSensor.h"
#include "platform/sdl/Window.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace platform::sdl {

namespace {

// SDL_Quit when the host is done, after everything made with SDL is gone.
struct SdlSession {
    bool ok = false;
    SdlSession() {
        // Touches come as finger events; the mouse must not pose as a finger too.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Android's back key is the game's, not a quit.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        // Losing focus in full screen must not minimise the game behind the player's back.
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    }
    ~SdlSession() { SDL_Quit(); }
};

ScreenInfo screenInfo(const Window& window) {
    ScreenInfo info;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window.handle());
    if (display < 0) display = 0;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        info.resolutionX = info.fullScreenWidth = mode.w;
        info.resolutionY = info.fullScreenHeight = mode.h;
    }
    return info;
}

}  // namespace

int runDesktop(const std::string& scenePath, const DesktopOptions& options) {
#if defined(__GLIBC__)
    // Sounds are made and dropped on a thread of their own, the renderer's
    // threads build outlines, and pictures come and go: large blocks go straight
    // back to the system when freed, instead of staying with the heap of the
    // thread that held them (the peak memory of the game is lower by several MB).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // And the threads other than the main one share one heap instead of one
    // each: they allocate little once started (outlines are reused from frame
    // to frame), and every heap of its own keeps its freed blocks (about 5 MB
    // less at the peak).
    mallopt(M_ARENA_MAX, 2);
#endif
    // Every problem of the run, the game's included, is printed as it comes.
    engine::ErrorStream errors;
    errors.setListener(engine::printTo(std::cerr, "snowscope"));
    const engine::LoadResult loaded = engine::loadSceneFile(scenePath);
    if (!loaded) {
        errors.report("scene", loaded.error);
        return 1;
    }
    SdlSession sdl;
    if (!sdl.ok) {
        errors.report("desktop", std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    // Without a display SDL falls back to drawing nowhere, which would leave an
    // invisible game running; only take that when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        errors.report("desktop", std::string("no display to open a window on (set SDL_VIDEODRIVER=") + driver +
                                     " to run without one)");
        return 1;
    }
    try {
        // The sounds synthesise on a thread of their own, one at a time (which
        // keeps what they take in memory small), while the window opens and the
        // game starts and runs: the first frame does not wait for them.
        MixerSound sound(errors);
        sound.synthesise(loaded.scene->soundDefs, 1);
        Window window("Snowscope", options.width, options.height, options.fullscreen);

        HostClock clock;
        // The game does not look at save results; the player hears of failures here.
        WriteFailureLog saveFailures(errors);
        RecordStore records(RecordStore::defaultDirectory());
        records.onWriteFailure(saveFailures.handler());
        AnswerQueue answers;
        CoverScreens covers(answers, clock);
        DesktopGameServices services(answers, records, covers);
        DesktopAdverts adverts(answers, covers, options.adverts);
        HostServices host;
        host.records = &records;
        host.services = &services;
        host.adverts = &adverts;
        host.screen = screenInfo(window);

        engine::Runtime runtime(loaded.scene, options.classes ? options.classes(host) : engine::ClassRegistry{}, clock,
                                &sound, &errors);
        answers.attach(runtime);
        // Before the game starts, so that it sees whether there is an accelerometer.
        MotionSensor sensor(runtime.accelerometer());
        runtime.start();

        MainLoop loop(window, runtime, sensor, clock, options.processStart, &covers, &sound);
        loop.run();
    } catch (const std::exception& e) {
        errors.report("game", e.what());
        return 1;
    }
    return 0;
}

}  // namespace platform::sdl
