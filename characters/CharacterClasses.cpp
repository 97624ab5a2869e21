/*
 * Fills a class registry with the zombies, the snowball, the penguins and Santa, so that a clip
 * whose scene data names one of these classes gets the matching C++ type. Most entries pair one
 * type with its own name, while Santa's damage layers and the sound cues put a single type under
 * several names. No clip is created here; the function only adds to the registry it is handed.
 */
#include "characters/SantaNEWHeadmainnorandom_298.h"
#include "characters/SantaNEWfacingdown_288.h"
#include "characters/SantaNEWnest_285.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "characters/hipsterfacingdowndeaths_166.h"
#include "characters/hipsterfacingdowndeathsfml_148.h"
#include "characters/hipstermainnest_145.h"
#include "characters/penguinmainnest_181.h"
#include "characters/santa_head_kabukitopLninja_158.h"
#include "characters/santasoundbank_307.h"
#include "characters/snowball01_172.h"
#include "shell/Registration.h"
#include "shell/SoundCue.h"

namespace shell {

// The figure types come in through the using directive; SoundCue belongs to shell itself and is
// found with or without its prefix.
void addCharacterClasses(engine::ClassRegistry& classes) {
    using namespace characters;
    // zombies
    classes.add<ghoulnestcopy_144>("ghoulnestcopy_144");
    classes.add<hipstermainnest_145>("hipstermainnest_145");
    // countDeath asks for the child "hitButt" as this type and leaves out the blocking marks when
    // it gets none.
    classes.add<blankblockhitter_164>("blankblockhitter_164");
    classes.add<hipsterfacingdown_167>("hipsterfacingdown_167");
    classes.add<hipstersnowsplash>("hipstersnowsplash");
    classes.add<hipsterfacingdowndeaths_166>("hipsterfacingdowndeaths_166");
    classes.add<hipsterfacingdowndeathswacky_165>("hipsterfacingdowndeathswacky_165");
    classes.add<hipsterfacingdowndeathsfml_148>("hipsterfacingdowndeathsfml_148");
    // the snowball
    classes.add<snowball01_172>("snowball01_172");
    classes.add<snowball01_173>("snowball01_173");
    classes.add<Tween2_174>("Tween2_174");
    classes.add<snowballsoundbank_176>("snowballsoundbank_176");
    classes.add<shell::SoundCue>("cue_snowballImpact");
    // the penguins
    classes.add<penguin01_180>("penguin01_180");
    // Each of the eight penguin01 and penguin02 names has a type of its own, unlike Santa's damage
    // layers, which share one.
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
    classes.add<shell::SoundCue>("cue_penguinAmmoPickup");
    // Santa
    classes.add<SantaNEWnest_285>("SantaNEWnest_285");
    classes.add<SantaNEWmainnest_286>("SantaNEWmainnest_286");
    classes.add<charblockshadowhitterSanta_287>("charblockshadowhitterSanta_287");
    classes.add<SantaNEWfacingdown_288>("SantaNEWfacingdown_288");
    classes.add<SantaNEWHeadmainnorandom_298>("SantaNEWHeadmainnorandom_298");
    // Nine names share one type, so the type alone cannot tell a chest layer from a hat layer.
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
    for (const char* cue : {"cue_santaFootsteps", "cue_santaSnowrise", "cue_santaAttack", "cue_santaSmacks", "cue_santaGlass"})
        classes.add<SoundCue>(cue);
    // showLooksAnew recognises this face by its C++ type before it calls chooseFace, so the clip
    // has to be built as this class.
    classes.add<santa_head_kabukitopLninja_158>("santa_head_kabukitopLninja_158");
}

}  // namespace shell
