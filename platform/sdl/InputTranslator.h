#pragma once
// Turns SDL's input and window events into the runtime's outside events: the
// mouse as one touch, fingers as further touches, focus and background changes
// as Activate / Deactivate, Escape and the back key as Back. What only the host
// acts on (quit, full screen, suspend) comes back as an action.
//
// While a cover shows, touches that go down go to it, the back key closes it and
// focus changes are not passed on (the cover already told the game it lost
// focus, and tells it when it gets it back). A touch stays with whoever had it
// go down.

#include "engine/Runtime.h"
#include "platform/Cover.h"
#include "platform/StageFit.h"

#include <SDL.h>

#include <map>
#include <utility>

namespace platform::sdl {

// Where the game is on screen when an event arrives.
struct ViewGeometry {
    StageFit fit;               // stage units to drawable pixels
    double pixelScaleX = 1;     // drawable pixels per window coordinate
    double pixelScaleY = 1;
    int drawableWidth = 0;
    int drawableHeight = 0;
};

class InputTranslator {
public:
    enum class Action {
        None,
        Quit,
        ToggleFullscreen,
        Suspend,  // the window is minimised or the app went to the background
        Resume,
        Redraw,   // the window's content was lost (exposed)
    };

    explicit InputTranslator(Cover* cover = nullptr) : m_cover(cover) {}

    Action handle(const SDL_Event& event, const ViewGeometry& view, engine::Runtime& runtime);
    // A cover just opened: the game's held touches end where they were last seen,
    // and their further moves go nowhere.
    void coverOpened(engine::Runtime& runtime);
    // The game is closing (window closed, a signal, the session ending): it loses
    // focus as when the player leaves it, cover or not, so it saves; the next tick
    // delivers that. Nothing is queued when it had lost focus already.
    void quitting(engine::Runtime& runtime);

    // Touch ids given to fingers start above the mouse's.
    static constexpr int kFirstFingerId = engine::Runtime::kMouseTouchId + 1;

private:
    enum class Route { Game, Cover, Nowhere };

    bool coverShowing() const { return m_cover && m_cover->active(); }
    void setActive(bool active, engine::Runtime& runtime);
    // Ends every touch held, where it was last seen: a window that loses focus
    // may never hear the button or finger go up.
    void releaseAll(engine::Runtime& runtime);
    int fingerId(SDL_TouchID device, SDL_FingerID finger);
    void touch(engine::Runtime& runtime, engine::EventType phase, int id, engine::Point stage);
    void send(Route route, engine::Runtime& runtime, engine::EventType phase, int id, engine::Point stage);

    Cover* m_cover;
    bool m_active = true;
    bool m_mouseDown = false;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> m_fingers;
    struct Held {
        engine::Point lastSeen;
        Route route = Route::Game;
    };
    std::map<int, Held> m_held;  // by touch id
};

}  // namespace platform::sdl
