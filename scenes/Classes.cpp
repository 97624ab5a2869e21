/*
 * Ties class names to C++ types in the registry it is given. The level scenery names all share one
 * type, LevelLayer, which finds its table row again through className() when constructed; the
 * other names each have a type of their own. The level and layer names also appear in
 * shell::addLevelClasses and shell::addLayerClasses, so a renamed class has to change there too.
 */
#include "scenes/Classes.h"

#include "scenes/KillLadder.h"
#include "scenes/LevelLayer.h"
#include "scenes/MenuLayer.h"
#include "scenes/StopperZones.h"
#include "scenes/characternest_105.h"
#include "scenes/characternestlevel02_198.h"
#include "scenes/characternestlevel03_231.h"
#include "scenes/characternestlevel04_258.h"

#include <string>

namespace scenes {

void addSceneClasses(engine::ClassRegistry& classes) {
    // the directors in order of play
    classes.add<characternest_105>("characternest_105");
    classes.add<characternestlevel03_231>("characternestlevel03_231");
    classes.add<characternestlevel02_198>("characternestlevel02_198");
    classes.add<characternestlevel04_258>("characternestlevel04_258");
    // their kill ladders
    classes.add<dangerWETFEET_106>("dangerWETFEET_106");
    classes.add<dangerlvl02_232>("dangerlvl02_232");
    classes.add<dangerlvl03_199>("dangerlvl03_199");
    // Belongs under characternestlevel04_258: on a token frame, first reached at death 10 on frame
    // 11, climb casts the parent to that type and throws for another director. The other three
    // tables have no token line, so those ladders accept any LevelDirector.
    classes.add<dangerlvl04_259>("dangerlvl04_259");
    // the levels' scenery layers, their hit shapes and the stopper zones on them
    for (const LayerClass& c : LevelLayer::classes()) classes.add<LevelLayer>(std::string(c.className));
    classes.add<pan00taco01_195>("pan00taco01_195");
    classes.add<pan01taco01lvl02_224>("pan01taco01lvl02_224");
    classes.add<goleft01_117>("goleft01_117");
    classes.add<cockBlocker_122>("cockBlocker_122");
    // the menu's scenery layers and board holders
    classes.add<panel00menu_104>("panel00menu_104");
    classes.add<panel01menu_103>("panel01menu_103");
    classes.add<panel02menu_66>("panel02menu_66");
    classes.add<panel03menu_65>("panel03menu_65");
    classes.add<panel04menu_59>("panel04menu_59");
    classes.add<panel05menu_51>("panel05menu_51");
    classes.add<panel06menu_47>("panel06menu_47");
    classes.add<panel07menu_45>("panel07menu_45");
    classes.add<panel08menu_41>("panel08menu_41");
    classes.add<tacoSuperFlatmenu_42>("tacoSuperFlatmenu_42");
    classes.add<panel04bitmapsandwich_61>("panel04bitmapsandwich_61");
    classes.add<panel05bitmapsandwich_54>("panel05bitmapsandwich_54");
    classes.add<panel06bitmapsandwich_49>("panel06bitmapsandwich_49");
}

}  // namespace scenes
