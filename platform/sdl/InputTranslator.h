#pragma once
// Turns SDL's input and window events into the runtime's outside events: the
// mouse as one touch, fingers as further touches, focus and background changes
// as Activate / Deactivate, Escape and the back key as Back. What only the host
// acts on (quit, full screen, suspend) comes back as an action.

#include "engine/Runtime.h"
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

    Action handle(const SDL_Event& event, const ViewGeometry& view, engine::Runtime& runtime);

    // Touch ids given to fingers start above the mouse's.
    static constexpr int kFirstFingerId = engine::Runtime::kMouseTouchId + 1;

private:
    void setActive(bool active, engine::Runtime& runtime);
    // Ends every touch held, where it was last seen: a window that loses focus
    // may never hear the button or finger go up.
    void releaseAll(engine::Runtime& runtime);
    int fingerId(SDL_TouchID device, SDL_FingerID finger);
    void touch(engine::Runtime& runtime, engine::EventType phase, int id, engine::Point stage);

    bool m_active = true;
    bool m_mouseDown = false;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> m_fingers;
    std::map<int, engine::Point> m_lastSeen;  // held touches, by touch id
};

}  // namespace platform::sdl
