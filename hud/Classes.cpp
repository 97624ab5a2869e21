#include "hud/Classes.h"

#include "hud/MyCircle1_311.h"
#include "hud/ShotFeedback.h"
#include "hud/ammosoundbank_325.h"
#include "hud/buttonsrightnest_8.h"
#include "hud/clipswarningnest_322.h"
#include "hud/levelicons_21.h"
#include "hud/lifeLine_328.h"
#include "hud/scorenest_327.h"
#include "hud/shootingtimeline_320.h"

namespace hud {

void addHudClasses(engine::ClassRegistry& classes) {
    // the crosshair, its scope overlays and the drag proxy
    classes.add<MyCircle1_311>("MyCircle1_311");
    classes.add<incomingwarning>("incomingwarning");
    classes.add<sightcrack>("sightcrack");
    classes.add<draggo_318>("draggo_318");
    // the on-screen buttons and their visuals
    classes.add<buttonsrightnest_8>("buttonsrightnest_8");
    classes.add<buttonsrightnestlevelselect_18>("buttonsrightnestlevelselect_18");
    classes.add<knobnest_9>("knobnest_9");
    classes.add<knobCircle01_13>("knobCircle01_13");
    classes.add<knobnestlevelselect_19>("knobnestlevelselect_19");
    classes.add<levelicons_21>("levelicons_21");
    // the weapon, its magazine counter and sound holder, the health bar and the score text
    classes.add<shootingtimeline_320>("shootingtimeline_320");
    classes.add<clipswarningnest_322>("clipswarningnest_322");
    classes.add<ammosoundbank_325>("ammosoundbank_325");
    classes.add<scorenest_327>("scorenest_327");
    classes.add<lifeLine_328>("lifeLine_328");
    // what a shot leaves where it lands
    for (const char* name : {"hitScore01", "hitShot01", "missedShot01", "missedShot01tree01"}) classes.add<ShotFeedback>(name);
    classes.add<scorepopupamounts_326>("scorepopupamounts_326");
}

}  // namespace hud
