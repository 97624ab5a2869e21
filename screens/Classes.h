#pragma once
// The screens' classes, registered under their class names.

#include "engine/Runtime.h"

namespace screens {

void addScreenClasses(engine::ClassRegistry& classes);

}  // namespace screens
