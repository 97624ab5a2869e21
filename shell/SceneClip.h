#pragma once
// What every place's scene (the menu and the four level directors) offers the
// screens that switch places: it publishes itself as gameRoot's cam3, attaches
// a per-frame handler under the key "megaSort", and has a teardown hook that
// the switching screen calls before unhooking it.

#include "engine/Clip.h"

namespace shell {

class SceneClip : public engine::Clip {
public:
    static constexpr const char* megaSortKey = "megaSort";

    explicit SceneClip(engine::ClipInit init) : Clip(std::move(init)) {}

    // The scene's teardown hook; the menu's and every level's do nothing.
    virtual void toiletBowl() {}
};

}  // namespace shell
