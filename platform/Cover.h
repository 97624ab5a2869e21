#pragma once
// A screen of the host's own over the game (a leaderboard, an advert), as a phone
// shows another app's screen on top of it. While it is active the host hands it
// every touch and the back key instead of the game, ticks it after the game and
// draws its picture over the game's image with the same stage fit.

#include "engine/Clip.h"
#include "engine/Events.h"
#include "engine/Geometry.h"

namespace platform {

class Cover {
public:
    virtual ~Cover() = default;

    virtual bool active() const = 0;
    // A touch in the game's stage units, delivered at the cover's next tick.
    virtual void touch(engine::EventType phase, int touchId, engine::Point stage) = 0;
    // The platform's back key: closes the screen as its close button would.
    virtual void back() = 0;
    // One display frame, run after the game's.
    virtual void tick() = 0;
    // The clip tree to draw over the game, in stage units.
    virtual const engine::Clip& picture() const = 0;
};

}  // namespace platform
