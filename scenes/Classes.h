#pragma once
// The places' classes, registered under their class names.

#include "engine/Runtime.h"

namespace scenes {

void addSceneClasses(engine::ClassRegistry& classes);

}  // namespace scenes
