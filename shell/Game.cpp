/*
 * Assembles the complete class registry for the game and reads the progress record out of a
 * running one. gameClasses adds the root and a few screens itself, then hands the same registry to
 * one function per group. liveRecord goes the other way: it starts from a built runtime and looks
 * for the root that this registry can create.
 */
#include "shell/Game.h"

#include "screens/creditnest_420.h"
#include "screens/deadnest_410.h"
#include "screens/instantmessengerMegaNest_430.h"
#include "screens/rewardtoastnest_462.h"
#include "screens/splash_1.h"
#include "shell/DemoScene.h"
#include "shell/Registration.h"
#include "shell/camnest_39.h"
#include "shell/gameRoot.h"
#include "shell/leaderboardloader_6.h"
#include "shell/levelicons_21.h"

namespace shell {

engine::ClassRegistry gameClasses(platform::HostServices& host) {
    engine::ClassRegistry classes;
    classes.add("gameRoot", [&host](engine::ClipInit init) -> std::unique_ptr<engine::Clip> {
        // The registry is returned by value while this factory keeps only a reference to the host,
        // so the host has to live longer than the returned registry.
        return std::make_unique<gameRoot>(std::move(init), host);
    });
    classes.add<camnest_39>("camnest_39");
    classes.add<leaderboardloader_6>("leaderboardloader_6");
    classes.add<levelicons_21>("levelicons_21");
    classes.add<screens::splash_1>("splash_1");
    classes.add<screens::rewardtoastnest_462>("rewardtoastnest_462");
    screens::addDeathScreenClasses(classes);
    screens::addMessengerClasses(classes);
    classes.add<screens::creditnest_420>("creditnest_420");
    addSoundClasses(classes);
    addFeedbackClasses(classes);
    addWeaponClasses(classes);
    addAimClasses(classes);
    addLayerClasses(classes);
    addLevelClasses(classes);
    addCharacterClasses(classes);
    addBodyPartClasses(classes);
    addZombieSoundClasses(classes);
    addMenuClasses(classes);
    addTransitionClasses(classes);
    addBoardClasses(classes);
    addMilestoneClasses(classes);
    addSettingsClasses(classes);
    addTauntClasses(classes);
    // The demonstration scene's classes (assets/demo.json).
    addDemoClasses(classes);
    return classes;
}

// Returns a copy, so the caller can change the map without touching the root's record. A runtime
// whose root is some other class, for which the cast gives null, yields an empty map.
std::map<std::string, double> liveRecord(const engine::Runtime& runtime) {
    if (const auto* root = dynamic_cast<const gameRoot*>(&runtime.root())) return root->mySO.data();
    return {};
}

}  // namespace shell
