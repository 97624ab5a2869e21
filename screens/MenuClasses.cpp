/*
 * Pairs the menu's C++ clip types with string names in the registry the caller passes in. It
 * creates no clip and keeps no state of its own; the scene's frame steps are attached later, by
 * its constructor.
 */
#include "scenes/MenuLayer.h"
#include "screens/characternestMenu_40.h"
#include "screens/zombieformenutexter_67.h"
#include "shell/SoundCue.h"
#include "shell/Registration.h"

namespace shell {

void addMenuClasses(engine::ClassRegistry& classes) {
    // The name is a separate literal, so renaming the type alone leaves the registered name
    // unchanged.
    classes.add<screens::characternestMenu_40>("characternestMenu_40");
    classes.add<screens::zombieformenutexter_67>("zombieformenutexter_67");
    classes.add<screens::menuTexterSpot>("menuTexterSpot");
    // The suffix belongs to the name and can't be derived from the panel number: panel00 has 104,
    // panel08 has 41.
    classes.add<scenes::panel00menu_104>("panel00menu_104");
    classes.add<scenes::panel01menu_103>("panel01menu_103");
    classes.add<scenes::panel02menu_66>("panel02menu_66");
    classes.add<scenes::panel03menu_65>("panel03menu_65");
    classes.add<scenes::panel04menu_59>("panel04menu_59");
    classes.add<scenes::panel05menu_51>("panel05menu_51");
    classes.add<scenes::panel06menu_47>("panel06menu_47");
    classes.add<scenes::panel07menu_45>("panel07menu_45");
    classes.add<scenes::panel08menu_41>("panel08menu_41");
    classes.add<scenes::tacoSuperFlatmenu_42>("tacoSuperFlatmenu_42");
    classes.add<scenes::panel04bitmapsandwich_61>("panel04bitmapsandwich_61");
    classes.add<scenes::panel05bitmapsandwich_54>("panel05bitmapsandwich_54");
    classes.add<scenes::panel06bitmapsandwich_49>("panel06bitmapsandwich_49");
}

}  // namespace shell
