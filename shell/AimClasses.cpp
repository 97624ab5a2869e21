/*
 * Registers the aiming side of the game in the caller's registry: the crosshair, its drag proxy
 * and the button clips. Each goes in by type alone, under a string spelled like its C++ class.
 */
#include "shell/MyCircle1_311.h"
#include "shell/Registration.h"
#include "shell/buttonsrightnest_8.h"

namespace shell {

void addAimClasses(engine::ClassRegistry& classes) {
    classes.add<MyCircle1_311>("MyCircle1_311");
    classes.add<incomingwarning>("incomingwarning");
    classes.add<sightcrack>("sightcrack");
    classes.add<draggo_318>("draggo_318");
    classes.add<buttonsrightnest_8>("buttonsrightnest_8");
    classes.add<buttonsrightnestlevelselect_18>("buttonsrightnestlevelselect_18");
    classes.add<knobnest_9>("knobnest_9");
    classes.add<knobCircle01_13>("knobCircle01_13");
    classes.add<knobnestlevelselect_19>("knobnestlevelselect_19");
}

}  // namespace shell
