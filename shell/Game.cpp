#include "shell/Game.h"

#include "shell/DemoScene.h"

namespace shell {

engine::ClassRegistry gameClasses(platform::HostServices&) {
    engine::ClassRegistry classes;
    addDemoClasses(classes);
    return classes;
}

std::map<std::string, double> liveRecord(const engine::Runtime&) { return {}; }

}  // namespace shell
