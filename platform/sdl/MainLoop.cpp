/*
 * Drives the game from one thread: it drains SDL's events, runs the ticks that are due, draws once
 * and then waits for the next tick or event. handle() passes events to the sensor and the
 * translator and turns the resulting action into flags, which run() acts on at fixed points of its
 * pass, since the frame clock is local to it. tick() keeps sound, game and cover in step, and
 * draw() and view() compute the same fit, so that touches land on what is shown.
 */
#include "platform/sdl/MainLoop.h"

#include "platform/FrameClock.h"
#include "platform/StageFit.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace platform::sdl {

MainLoop::MainLoop(Window& window, engine::Runtime& runtime, MotionSensor& sensor, const engine::Clock& clock,
                   std::chrono::steady_clock::time_point processStart, Cover* cover, MixerSound* sound)
    : m_window(window),
      m_runtime(runtime),
      m_sensor(sensor),
      m_clock(clock),
      m_processStart(processStart),
      m_cover(cover),
      m_sound(sound),
      m_input(cover) {}

void MainLoop::run() {
    FrameClock frames(SDL_GetPerformanceFrequency(), m_runtime.scene().frameRate);
    frames.start(SDL_GetPerformanceCounter());
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (!handle(event)) return;
        }
        // Resuming waits until the queue is drained. If the window is minimised and restored
        // within one batch, Resume has already cleared m_suspendAfterTick and the clock is not
        // paused afterwards.
        if (m_resumeNow) {
            frames.resume(SDL_GetPerformanceCounter());
            m_resumeNow = false;
        }
        if (m_window.refreshSize()) m_redraw = true;

        const int ticks = frames.update(SDL_GetPerformanceCounter());
        if (ticks > 0) {
            // The sensor is read once for the whole group of ticks, ahead of them, so that the
            // first one already has the reading.
            m_sensor.poll(m_runtime, m_clock.nowMs());
            for (int i = 0; i < ticks; ++i) tick();
            // Minimised: the tick just run delivered the Deactivate; now stand still.
            if (m_suspendAfterTick) {
                frames.pause();
                m_suspendAfterTick = false;
            }
        }
        // Several ticks in one pass give a single picture. The continue goes back to polling, as
        // ticks and drawing took time and the next tick may already be due.
        if (ticks > 0 || m_redraw) {
            draw();
            m_redraw = false;
            continue;
        }
        // Nothing to do until the next tick (or, paused, until something happens).
        const bool woke = frames.paused() ? SDL_WaitEvent(&event) != 0
                                          : SDL_WaitEventTimeout(&event, static_cast<int>(frames.msUntilNextTick())) != 0;
        // Waiting takes the event out of the queue, so it must be handled here or it would be
        // lost. A timeout goes round again to run the tick.
        if (woke && !handle(event)) return;
    }
}

bool MainLoop::handle(const SDL_Event& event) {
    // A resize takes effect for the touches that follow it in the same batch.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && m_window.refreshSize())
        m_redraw = true;
    m_sensor.handle(event);
    // The view is computed afresh for this event, after any resize above.
    switch (m_input.handle(event, view(), m_runtime)) {
    case InputTranslator::Action::Quit:
        // SDL turns SIGINT and SIGTERM into this event too. One last tick hands
        // the game its focus loss, which saves the record, before the loop ends.
        m_input.quitting(m_runtime);
        tick();
        return false;
    case InputTranslator::Action::ToggleFullscreen:
        m_window.toggleFullscreen();
        m_redraw = true;
        break;
    case InputTranslator::Action::Suspend:
        m_suspendAfterTick = true;
        break;
    case InputTranslator::Action::Resume:
        m_suspendAfterTick = false;
        m_resumeNow = true;
        m_redraw = true;
        break;
    case InputTranslator::Action::Redraw:
        m_redraw = true;
        break;
    case InputTranslator::Action::None:
        break;
    }
    return true;
}

void MainLoop::tick() {
    // Sounds finished by now are taken in first, so the game can start them in this very tick.
    if (m_sound) m_sound->collect();
    m_runtime.tick();
    if (!m_cover) return;
    const bool shown = m_cover->active();
    // This fires on the change from hidden to shown. The touch ends it queues come after the
    // runtime's tick and so wait for the next one.
    if (shown && !m_coverShown) m_input.coverOpened(m_runtime);
    m_coverShown = shown;
    m_cover->tick();
}

ViewGeometry MainLoop::view() const {
    ViewGeometry v;
    v.drawableWidth = m_window.drawableWidth();
    v.drawableHeight = m_window.drawableHeight();
    v.fit = StageFit::of(v.drawableWidth, v.drawableHeight, m_runtime.scene().width, m_runtime.scene().height);
    v.pixelScaleX = m_window.pixelScaleX();
    v.pixelScaleY = m_window.pixelScaleY();
    return v;
}

void MainLoop::draw() {
    const int w = m_window.drawableWidth();
    const int h = m_window.drawableHeight();
    // A window without area stops here, before an image of no size is made.
    if (w <= 0 || h <= 0) return;
    // The image is kept from frame to frame and replaced when the drawable's size changes.
    if (!m_image || m_image->width() != w || m_image->height() != h) m_image = std::make_unique<render::Image>(w, h);
    const StageFit fit = StageFit::of(w, h, m_runtime.scene().width, m_runtime.scene().height);
    m_renderer.draw(m_runtime.root(), fit.stageToWindow(), *m_image, engine::Color{0, 0, 0, 1});
    if (m_cover && m_cover->active()) {
        if (!m_coverImage || m_coverImage->width() != w || m_coverImage->height() != h)
            m_coverImage = std::make_unique<render::Image>(w, h);
        // The cover's background is fully transparent, unlike the game's opaque black, so the game
        // stays visible wherever the cover paints nothing.
        m_coverRenderer.draw(m_cover->picture(), fit.stageToWindow(), *m_coverImage, engine::Color{0, 0, 0, 0});
        m_image->compositeOver(*m_coverImage);
    }
    m_window.present(*m_image);
    // Measured after present() returns, and printed for the first picture alone.
    if (!m_presented) {
        m_presented = true;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                              m_processStart);
        std::fprintf(stderr, "snowscope: first frame after %lld ms\n", static_cast<long long>(ms.count()));
    }
}

}  // namespace platform::sdl
