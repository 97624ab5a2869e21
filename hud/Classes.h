#pragma once
// The HUD's and the weapon's classes, registered under their class names.

#include "engine/Runtime.h"

namespace hud {

void addHudClasses(engine::ClassRegistry& classes);

}  // namespace hud
