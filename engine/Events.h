#pragma once
// Touch and application events delivered to listeners.

#include "engine/Geometry.h"
#include "engine/Handle.h"

#include <functional>

namespace engine {

enum class EventType {
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchTap,  // a touch that ended on the clip where it began
    RollOver,  // a touch came over this clip (or one of its children)
    RollOut,   // a touch left this clip and all of its children
};

struct TouchEvent {
    EventType type;
    int touchId = 0;
    Point stage;               // where the finger is, in stage units
    ClipHandle target;         // the topmost clip under the finger that takes touches
    ClipHandle currentTarget;  // the clip whose listener runs
};

using TouchListener = std::function<void(const TouchEvent&)>;

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestampMs = 0;
};

enum class AppEvent { Activate, Deactivate };

// Keys the game cares about. Back is the platform's back key (Escape on a desktop).
enum class Key { Back, Menu, Other };

}  // namespace engine
