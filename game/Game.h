#pragma once
// The game's C++ classes, registered under the class names of the scene
// description. Both hosts build the runtime with this registry.

#include "engine/Runtime.h"
#include "platform/HostServices.h"

#include <map>
#include <string>

namespace game {

engine::ClassRegistry gameClasses(platform::HostServices& host);

// The save record as the running game holds it (it reaches storage only when the
// game writes it); empty while the game has none.
std::map<std::string, double> liveRecord(const engine::Runtime& runtime);

}  // namespace game
