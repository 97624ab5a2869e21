/*
 * Pairs the class names of the difficulty chooser and the score boards with their C++ types in a
 * class registry. addScreenClasses holds the same seven pairs, so a renamed class has to be
 * changed in both.
 */
#include "screens/difficultynest_23.h"
#include "screens/totalscoreetc_50.h"
#include "screens/totalstatsscore.h"
#include "shell/Registration.h"

namespace shell {

void addBoardClasses(engine::ClassRegistry& classes) {
    classes.add<screens::difficultynest_23>("difficultynest_23");
    classes.add<screens::difficultynestbutts_24>("difficultynestbutts_24");
    classes.add<screens::totalscoreetc_50>("totalscoreetc_50");
    classes.add<screens::totalstatsscore02_62>("totalstatsscore02_62");
    classes.add<screens::totalstatsscore02b_55>("totalstatsscore02b_55");
    classes.add<screens::totalstatsscore03_57>("totalstatsscore03_57");
    classes.add<screens::totalstatsscore04_63>("totalstatsscore04_63");
}

}  // namespace shell
