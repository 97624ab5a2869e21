#include "game/Game.h"

#include "characters/Classes.h"
#include "hud/Classes.h"
#include "scenes/Classes.h"
#include "screens/Classes.h"
#include "shell/Classes.h"
#include "shell/gameRoot.h"

namespace game {

// Every folder registers its own classes; this is the one place that knows them all.
engine::ClassRegistry gameClasses(platform::HostServices& host) {
    engine::ClassRegistry classes;
    shell::addShellClasses(classes, host);
    hud::addHudClasses(classes);
    scenes::addSceneClasses(classes);
    characters::addCharacterClasses(classes);
    screens::addScreenClasses(classes);
    return classes;
}

std::map<std::string, double> liveRecord(const engine::Runtime& runtime) {
    if (const auto* root = dynamic_cast<const shell::gameRoot*>(&runtime.root())) return root->mySO.data();
    return {};
}

}  // namespace game
