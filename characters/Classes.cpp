/*
 * Registers the whole cast in one call: zombies, snowball, penguins, Santa, his taunt timers, the
 * body parts and the zombies' sounds. Each entry ties a name used in scene data to the C++ type
 * that gives the clip its behaviour. Other code here finds clips by that type, through typed child
 * lookups and dynamic casts, so a wrong pairing can make such a step pass a clip by without an
 * error. Each name is added once in this function.
 */
#include "characters/Classes.h"

#include "characters/BodyParts.h"
#include "characters/SantaNEWHeadmainnorandom_298.h"
#include "characters/SantaNEWfacingdown_288.h"
#include "characters/SantaNEWnest_285.h"
#include "characters/SoundPicker.h"
#include "characters/charHeadRANDOMIZER_78.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "characters/hipsterfacingdowndeaths_166.h"
#include "characters/hipsterfacingdowndeathsfml_148.h"
#include "characters/hipstermainnest_145.h"
#include "characters/penguinmainnest_181.h"
#include "characters/santa_head_kabukitopLninja_158.h"
#include "characters/santasoundbank_307.h"
#include "characters/santataunt.h"
#include "characters/snowball01_172.h"
#include "characters/zombiesoundbank_89.h"
#include "shell/SoundCue.h"

namespace characters {

// The figure types share this namespace and need no prefix; SoundCue is the one type borrowed from
// shell.
void addCharacterClasses(engine::ClassRegistry& classes) {
    using shell::SoundCue;
    // zombies
    classes.add<ghoulnestcopy_144>("ghoulnestcopy_144");
    classes.add<hipstermainnest_145>("hipstermainnest_145");
    classes.add<blankblockhitter_164>("blankblockhitter_164");
    // countDeath takes the walk as this type and sets its dead to 1 and its stumbleback to 0.
    classes.add<hipsterfacingdown_167>("hipsterfacingdown_167");
    classes.add<hipstersnowsplash>("hipstersnowsplash");
    classes.add<hipsterfacingdowndeaths_166>("hipsterfacingdowndeaths_166");
    classes.add<hipsterfacingdowndeathswacky_165>("hipsterfacingdowndeathswacky_165");
    classes.add<hipsterfacingdowndeathsfml_148>("hipsterfacingdowndeathsfml_148");
    // the snowball
    classes.add<snowball01_172>("snowball01_172");
    // The number is part of the name: snowball01_172 and snowball01_173 are separate types with
    // separate entries.
    classes.add<snowball01_173>("snowball01_173");
    classes.add<Tween2_174>("Tween2_174");
    classes.add<snowballsoundbank_176>("snowballsoundbank_176");
    // SoundCue stands behind fifteen names in this function, so a change to that class reaches the
    // snowball, penguin, Santa and zombie cues alike.
    classes.add<SoundCue>("cue_snowballImpact");
    // the penguins
    classes.add<penguin01_180>("penguin01_180");
    classes.add<penguin02_193>("penguin02_193");
    classes.add<penguin01lvl03_255>("penguin01lvl03_255");
    classes.add<penguin02lvl03_256>("penguin02lvl03_256");
    classes.add<penguin01lvl02_226>("penguin01lvl02_226");
    classes.add<penguin02lvl02_227>("penguin02lvl02_227");
    classes.add<penguin01lvl04_280>("penguin01lvl04_280");
    classes.add<penguin02lvl04_281>("penguin02lvl04_281");
    classes.add<penguinmainnest_181>("penguinmainnest_181");
    classes.add<penguinfacing_182>("penguinfacing_182");
    classes.add<penguinhead_183>("penguinhead_183");
    classes.add<penguinsoundbank_191>("penguinsoundbank_191");
    classes.add<SoundCue>("cue_penguinAmmoPickup");
    // Santa
    classes.add<SantaNEWnest_285>("SantaNEWnest_285");
    classes.add<SantaNEWmainnest_286>("SantaNEWmainnest_286");
    classes.add<charblockshadowhitterSanta_287>("charblockshadowhitterSanta_287");
    classes.add<SantaNEWfacingdown_288>("SantaNEWfacingdown_288");
    classes.add<SantaNEWHeadmainnorandom_298>("SantaNEWHeadmainnorandom_298");
    // The loop hands over pointers to string literals, which last for the whole run, so the names
    // stay valid after the loop ends.
    for (const char* layer : {"santaChest", "santaSkirt", "santaHand", "santaForearm", "santaBicep", "santaFaceDamage",
                              "santaBeardDamage", "santaHatDamage", "santaBrowDamage"})
        classes.add<SantaDamageLayer>(layer);
    classes.add<santasnowsplash>("santasnowsplash");
    classes.add<santasoundbank_307>("santasoundbank_307");
    classes.add<santaice_308>("santaice_308");
    classes.add<santabell_309>("santabell_309");
    classes.add<santadie_310>("santadie_310");
    classes.add<santaidle_311>("santaidle_311");
    classes.add<santaThemeSong>("santaThemeSong");
    // Santa's footsteps are a plain SoundCue here, while the zombies' footsteps have a type of
    // their own at the end of the function.
    for (const char* cue : {"cue_santaFootsteps", "cue_santaSnowrise", "cue_santaAttack", "cue_santaSmacks", "cue_santaGlass"})
        classes.add<SoundCue>(cue);
    classes.add<santa_head_kabukitopLninja_158>("santa_head_kabukitopLninja_158");
    // Santa's taunt timers of the first three levels
    classes.add<santatauntfeetwet_108>("santatauntfeetwet_108");
    classes.add<santatauntwhenelvesattack_234>("santatauntwhenelvesattack_234");
    classes.add<santatauntzombiealingrad_201>("santatauntzombiealingrad_201");
    // the figures' body parts and heads
    classes.add<charChestRANDOMIZER_74>("charChestRANDOMIZER_74");
    // The look is read by the class, not by the scene data: built as this type, a forearm whose
    // nest holds randomArm 4 stops on frame 4.
    classes.add<charForearm_77>("charForearm_77");
    classes.add<charThigh2_69>("charThigh2_69");
    classes.add<charHeadRANDOMIZER_78>("charHeadRANDOMIZER_78");
    classes.add<zombie1_head_kabukitopL_79>("zombie1_head_kabukitopL_79");
    classes.add<zombiehats_81>("zombiehats_81");
    // This one is not a LookPart, since it also has to hide and show itself; showLooksAnew
    // therefore has a separate branch for it.
    classes.add<girlheaddamage_82>("girlheaddamage_82");
    classes.add<headmaskL_84>("headmaskL_84");
    // the zombies' sound banks and pickers
    classes.add<zombiesoundbank_89>("zombiesoundbank_89");
    classes.add<zombieattack_95>("zombieattack_95");
    classes.add<zombiedie_94>("zombiedie_94");
    classes.add<zombieidle_96>("zombieidle_96");
    // These eight cues need nothing beyond SoundCue; a cue that needs another type must stay out
    // of this list, as the footsteps do.
    for (const char* cue : {"cue_zombieDeathchime", "cue_zombieFireworks", "cue_zombieFlesh", "cue_zombieFleshdrop",
                            "cue_zombieGlass", "cue_zombieSmacks", "cue_zombieSnowrise", "cue_zombieTexting"})
        classes.add<SoundCue>(cue);
    // The one cue here with a type other than SoundCue; moving it into the loop above would change
    // its behaviour.
    classes.add<TakeTurnsCue>("cue_zombieFootsteps");
}

}  // namespace characters
