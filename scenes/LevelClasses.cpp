/*
 * Registers the four level directors and the kill ladders that pace them, by class name.
 */
#include "scenes/KillLadder.h"
#include "scenes/characternest_105.h"
#include "scenes/characternestlevel02_198.h"
#include "scenes/characternestlevel03_231.h"
#include "scenes/characternestlevel04_258.h"
#include "shell/Registration.h"

namespace shell {

void addLevelClasses(engine::ClassRegistry& classes) {
    using namespace scenes;
    // the directors in order of play
    classes.add<characternest_105>("characternest_105");
    classes.add<characternestlevel03_231>("characternestlevel03_231");
    classes.add<characternestlevel02_198>("characternestlevel02_198");
    classes.add<characternestlevel04_258>("characternestlevel04_258");
    // their kill ladders
    classes.add<dangerWETFEET_106>("dangerWETFEET_106");
    classes.add<dangerlvl02_232>("dangerlvl02_232");
    classes.add<dangerlvl03_199>("dangerlvl03_199");
    // Its table goes up to death 173, and the KillLadder constructor throws if a death is not
    // below the frame count, so this clip needs at least 174 frames.
    classes.add<dangerlvl04_259>("dangerlvl04_259");
}

}  // namespace shell
