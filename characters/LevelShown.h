#pragma once
// The level director shown now as gameRoot's cam3, which offers the figures
// their pacing and the one-thrower token; none on the menu or between places.

#include "scenes/LevelDirector.h"
#include "shell/gameRoot.h"

namespace characters {

inline scenes::LevelDirector* levelShown(const engine::Clip& from) {
    const shell::gameRoot* g = shell::gameOrNone(from);
    return g ? dynamic_cast<scenes::LevelDirector*>(g->cam3.get()) : nullptr;
}

// Frees the level's throw token (the thrower stays named until the next throw).
inline void freeThrowToken(const engine::Clip& from) {
    if (scenes::LevelDirector* level = levelShown(from)) level->throwing = 0;
}

}  // namespace characters
