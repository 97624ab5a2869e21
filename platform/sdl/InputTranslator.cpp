/*
 * Sorts SDL events into touches, keys and focus changes queued on the runtime, and into actions
 * handed back to the caller. Mouse and finger events pass through touch(), which picks a route
 * when a touch goes down and remembers it in m_held, then through send(), which delivers along
 * that route. m_mouseDown and m_fingers filter what SDL reports, while m_held knows who is still
 * owed the end of a touch, so the three are filled and emptied together. coverOpened() has to be
 * called once a cover starts to show, because it takes away the touches the game already holds.
 */
#include "platform/sdl/InputTranslator.h"

#include <algorithm>

namespace platform::sdl {

namespace {

// Mouse positions are window coordinates, which can be coarser than drawable pixels: with a scale
// of 2, window x 640 is pixel 1280 before the fit turns it into stage units.
engine::Point windowToStage(const ViewGeometry& view, double windowX, double windowY) {
    return view.fit.windowToStage({windowX * view.pixelScaleX, windowY * view.pixelScaleY});
}

// Finger coordinates are fractions of the window.
engine::Point fingerToStage(const ViewGeometry& view, float x, float y) {
    // 0.5 across a drawable 2560 pixels wide is pixel 1280, so the pixel scale plays no part here.
    return view.fit.windowToStage({double(x) * view.drawableWidth, double(y) * view.drawableHeight});
}

}  // namespace

InputTranslator::Action InputTranslator::handle(const SDL_Event& event, const ViewGeometry& view,
                                                engine::Runtime& runtime) {
    using engine::EventType;
    constexpr int mouse = engine::Runtime::kMouseTouchId;
    switch (event.type) {
    case SDL_QUIT:
        return Action::Quit;

    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as a mouse; the finger events carry them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || m_mouseDown) break;
        m_mouseDown = true;
        SDL_CaptureMouse(SDL_TRUE);  // hear the button go up outside the window too
        touch(runtime, EventType::TouchBegin, mouse, windowToStage(view, event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Without a press a move is mere hovering, which has no counterpart among touches. After
        // releaseAll() the same test drops the moves of a button that is physically still down.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) break;
        touch(runtime, EventType::TouchMove, mouse, windowToStage(view, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_mouseDown) break;
        m_mouseDown = false;
        SDL_CaptureMouse(SDL_FALSE);
        touch(runtime, EventType::TouchEnd, mouse, windowToStage(view, event.button.x, event.button.y));
        break;

    case SDL_FINGERDOWN: {
        const int id = fingerId(event.tfinger.touchId, event.tfinger.fingerId);
        touch(runtime, EventType::TouchBegin, id, fingerToStage(view, event.tfinger.x, event.tfinger.y));
        break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto it = m_fingers.find({event.tfinger.touchId, event.tfinger.fingerId});
        if (it == m_fingers.end()) break;  // went down before we were listening, or already released
        // The id is copied out before the erase makes the iterator unusable. Once the entry is
        // gone, the next finger to go down may get this id.
        const int id = it->second;
        const bool up = event.type == SDL_FINGERUP;
        if (up) m_fingers.erase(it);
        touch(runtime, up ? EventType::TouchEnd : EventType::TouchMove, id,
              fingerToStage(view, event.tfinger.x, event.tfinger.y));
        break;
    }

    case SDL_KEYDOWN:
        // A key held down counts as one press, not as a stream of them.
        if (event.key.repeat) break;
        switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (coverShowing()) {
                m_cover->back();
            } else {
                runtime.queueKey(engine::Key::Back);
            }
            break;
        case SDLK_MENU:
        case SDLK_APPLICATION:  // the context-menu key of PC keyboards
            if (!coverShowing()) runtime.queueKey(engine::Key::Menu);
            break;
        case SDLK_F11:
            return Action::ToggleFullscreen;
        default:
            break;
        }
        break;

    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setActive(true, runtime);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setActive(false, runtime);
            break;
        // Neither m_active nor the held touches change here; that is left to the focus and
        // background events.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return Action::Suspend;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            return Action::Resume;
        case SDL_WINDOWEVENT_EXPOSED:
            return Action::Redraw;
        case SDL_WINDOWEVENT_CLOSE:
            return Action::Quit;
        default:
            break;
        }
        break;

    case SDL_APP_WILLENTERBACKGROUND:
        setActive(false, runtime);
        break;
    case SDL_APP_DIDENTERBACKGROUND:
        return Action::Suspend;
    case SDL_APP_WILLENTERFOREGROUND:
        setActive(true, runtime);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        return Action::Resume;
    case SDL_APP_TERMINATING:
        return Action::Quit;

    default:
        break;
    }
    return Action::None;
}

// Focus and background both say the same thing; the game hears each change once.
void InputTranslator::setActive(bool active, engine::Runtime& runtime) {
    // A move to the background can follow a lost focus; the second finds m_active already false
    // and queues nothing.
    if (active == m_active) return;
    m_active = active;
    // The ends of the touches are queued ahead of the Deactivate, and also reach a cover, which
    // gets no Deactivate from here.
    if (!active) releaseAll(runtime);
    if (!coverShowing()) runtime.queueApp(active ? engine::AppEvent::Activate : engine::AppEvent::Deactivate);
}

void InputTranslator::quitting(engine::Runtime& runtime) {
    if (!m_active) return;
    m_active = false;
    releaseAll(runtime);
    runtime.queueApp(engine::AppEvent::Deactivate);
}

void InputTranslator::releaseAll(engine::Runtime& runtime) {
    if (m_mouseDown) SDL_CaptureMouse(SDL_FALSE);
    m_mouseDown = false;
    m_fingers.clear();
    // The list is taken out before anything is sent, so m_held is already empty should a receiver
    // lead back here. A moved-from map has no promised content, hence the clear.
    const auto held = std::move(m_held);
    m_held.clear();
    for (const auto& [id, h] : held) send(h.route, runtime, engine::EventType::TouchEnd, id, h.lastSeen);
}

void InputTranslator::coverOpened(engine::Runtime& runtime) {
    // The entries stay in m_held with their route changed, because the finger or button is still
    // down: without an entry, its next move would fall back to Route::Game in touch().
    for (auto& [id, h] : m_held) {
        if (h.route != Route::Game) continue;
        runtime.queueTouch(engine::EventType::TouchEnd, id, h.lastSeen);
        h.route = Route::Nowhere;
    }
}

int InputTranslator::fingerId(SDL_TouchID device, SDL_FingerID finger) {
    // A finger already in the map keeps its id. With three fingers down and the second lifted, the
    // next new finger gets the second's id, while the other two keep theirs.
    auto [it, fresh] = m_fingers.try_emplace({device, finger}, 0);
    if (!fresh) return it->second;
    // The lowest id no held finger has: ids stay small and are reused.
    int id = kFirstFingerId;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    it->second = id;
    return id;
}

void InputTranslator::touch(engine::Runtime& runtime, engine::EventType phase, int id, engine::Point stage) {
    Route route = Route::Game;
    // The route is settled on the way down and looked up afterwards, so a drag begun on the cover
    // still ends there if the cover closes midway.
    if (phase == engine::EventType::TouchBegin) {
        route = coverShowing() ? Route::Cover : Route::Game;
        m_held[id] = {stage, route};
    } else if (auto it = m_held.find(id); it != m_held.end()) {
        route = it->second.route;
        if (phase == engine::EventType::TouchEnd) {
            m_held.erase(it);
        } else {
            it->second.lastSeen = stage;
        }
    }
    send(route, runtime, phase, id, stage);
}

void InputTranslator::send(Route route, engine::Runtime& runtime, engine::EventType phase, int id,
                           engine::Point stage) {
    switch (route) {
    case Route::Game:
        runtime.queueTouch(phase, id, stage);
        break;
    case Route::Cover:
        if (m_cover) m_cover->touch(phase, id, stage);
        break;
    case Route::Nowhere:
        break;
    }
}

}  // namespace platform::sdl
