#include "shell/Game.h"

namespace shell {

engine::ClassRegistry gameClasses(platform::HostServices&) { return {}; }

std::map<std::string, double> liveRecord(const engine::Runtime&) { return {}; }

}  // namespace shell
