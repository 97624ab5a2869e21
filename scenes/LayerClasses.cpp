/*
 * Registers the level layer names in bulk from LevelLayer::classes(), so a new row in that table
 * needs no change here, and four zone classes one by one.
 */
#include "scenes/LevelLayer.h"
#include "scenes/StopperZones.h"
#include "shell/Registration.h"

#include <string>

namespace shell {

void addLayerClasses(engine::ClassRegistry& classes) {
    for (const scenes::LayerClass& c : scenes::LevelLayer::classes()) classes.add<scenes::LevelLayer>(std::string(c.className));
    classes.add<scenes::pan00taco01_195>("pan00taco01_195");
    classes.add<scenes::pan01taco01lvl02_224>("pan01taco01lvl02_224");
    classes.add<scenes::goleft01_117>("goleft01_117");
    classes.add<scenes::cockBlocker_122>("cockBlocker_122");
}

}  // namespace shell
