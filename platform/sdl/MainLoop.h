#pragma once
// The desktop's loop: events in, ticks at the scene's frame rate whatever the
// display's refresh, a drawn frame after ticks ran (or when the window changed),
// and an idle wait for the next tick in between. A cover, when given, ticks
// after every game tick, takes the input while it shows and is drawn over the
// game's image.

#include "engine/Runtime.h"
#include "platform/Cover.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/MixerSound.h"
#include "platform/sdl/MotionSensor.h"
#include "platform/sdl/Window.h"
#include "render/Image.h"
#include "render/Renderer.h"

#include <SDL.h>

#include <chrono>
#include <memory>

namespace platform::sdl {

// The runtime's clock: milliseconds of SDL's performance counter since start-up.
class HostClock final : public engine::Clock {
public:
    HostClock() : m_start(SDL_GetPerformanceCounter()), m_frequency(double(SDL_GetPerformanceFrequency())) {}
    double nowMs() const override { return double(SDL_GetPerformanceCounter() - m_start) * 1000.0 / m_frequency; }

private:
    Uint64 m_start;
    double m_frequency;
};

class MainLoop {
public:
    // `sound`, when given, takes in the sounds synthesised meanwhile before every tick.
    MainLoop(Window& window, engine::Runtime& runtime, MotionSensor& sensor, const engine::Clock& clock,
             std::chrono::steady_clock::time_point processStart, Cover* cover = nullptr, MixerSound* sound = nullptr);
    // Runs until the window closes or the game throws (the exception leaves).
    void run();

private:
    // False when the loop should end.
    bool handle(const SDL_Event& event);
    ViewGeometry view() const;
    // One game tick, then the cover's; a cover that opened in it takes the touches.
    void tick();
    void draw();

    Window& m_window;
    engine::Runtime& m_runtime;
    MotionSensor& m_sensor;
    const engine::Clock& m_clock;
    std::chrono::steady_clock::time_point m_processStart;
    Cover* m_cover;
    MixerSound* m_sound;
    bool m_coverShown = false;
    InputTranslator m_input;
    render::Renderer m_renderer;
    render::Renderer m_coverRenderer;  // its own: the covers are another clip tree
    std::unique_ptr<render::Image> m_image;
    std::unique_ptr<render::Image> m_coverImage;
    bool m_redraw = true;
    bool m_suspendAfterTick = false;
    bool m_resumeNow = false;
    bool m_presented = false;
};

}  // namespace platform::sdl
