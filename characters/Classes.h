#pragma once
// The figures' classes, registered under their class names.

#include "engine/Runtime.h"

namespace characters {

void addCharacterClasses(engine::ClassRegistry& classes);

}  // namespace characters
