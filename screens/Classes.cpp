/*
 * Enters the classes of the game's screens in one class registry, each as a C++ type paired with
 * its name as a string. The function keeps no state and makes no clips; it only passes the pairs
 * to the registry it is given. The entries are grouped by the screen they serve, and a new screen
 * class needs its header among the includes as well as a line in its group.
 */
#include "screens/Classes.h"

#include "screens/characternestMenu_40.h"
#include "screens/creditnest_420.h"
#include "screens/deadnest_410.h"
#include "screens/difficultynest_23.h"
#include "screens/flashFingerUI_345.h"
#include "screens/instantMessengerMegabox_431.h"
#include "screens/instantmessengerFigures.h"
#include "screens/instantmessengerMegaNest_430.h"
#include "screens/rewardtoastnest_462.h"
#include "screens/seatingsSelectText_385.h"
#include "screens/seatingsmeganest_369.h"
#include "screens/settingsPages.h"
#include "screens/settingsnest_331.h"
#include "screens/splash_1.h"
#include "screens/textLoadnest_419.h"
#include "screens/totalscoreetc_50.h"
#include "screens/totalstatsscore.h"
#include "screens/touchtiltmeganest_333.h"
#include "screens/trannynest_418.h"
#include "screens/uieditbuttonnest_405.h"
#include "screens/uifloor02seatings_378.h"
#include "screens/unlockscheckerelves_197.h"
#include "screens/unlockscheckerlevels.h"
#include "screens/zombieformenu_342.h"
#include "screens/zombieformenutexter_67.h"
#include "screens/zombieforseatings_379.h"

namespace screens {

// The compiler checks the type in each line but not the string beside it. A misspelt string still
// builds, so change both together and compare them letter by letter.
void addScreenClasses(engine::ClassRegistry& classes) {
    // the title splash, the reward toast and the credits
    classes.add<splash_1>("splash_1");
    classes.add<rewardtoastnest_462>("rewardtoastnest_462");
    classes.add<creditnest_420>("creditnest_420");
    // the menu scene and its texting zombie
    classes.add<characternestMenu_40>("characternestMenu_40");
    classes.add<zombieformenutexter_67>("zombieformenutexter_67");
    // This name has no number at its end, so code that handles these names cannot count on a
    // suffix.
    classes.add<menuTexterSpot>("menuTexterSpot");
    // the transition screen and its loading tips
    classes.add<trannynest_418>("trannynest_418");
    classes.add<textLoadnest_419>("textLoadnest_419");
    // the death and victory screen
    classes.add<deadnest_410>("deadnest_410");
    // No header above is named after this class or the next one; their declarations come in with
    // another include. An include that looks unused may therefore still be needed.
    classes.add<youDefeatednest_412>("youDefeatednest_412");
    classes.add<instantMessengerDevilDeal_413>("instantMessengerDevilDeal_413");
    // the messenger, its box and the figures and text holders shown in it
    classes.add<instantmessengerMegaNest_430>("instantmessengerMegaNest_430");
    classes.add<instantMessengerMegabox_431>("instantMessengerMegabox_431");
    // Several zombie classes have names that start alike, here and in the menu, settings and
    // gallery groups. Each is a type of its own, so the full name with its number has to be used.
    classes.add<zombieforinstantmessaging_434>("zombieforinstantmessaging_434");
    classes.add<SantaNEWfacingdownInstantmessenger_416>("SantaNEWfacingdownInstantmessenger_416");
    classes.add<instantmessengermrsclause_460>("instantmessengermrsclause_460");
    classes.add<instantmessagingelvesbox_438>("instantmessagingelvesbox_438");
    classes.add<instantmessagingmenupraise_458>("instantmessagingmenupraise_458");
    // the difficulty chooser and the score boards
    classes.add<difficultynest_23>("difficultynest_23");
    // The chooser and board entries of this group are also made by addBoardClasses; keep the two
    // lists in step.
    classes.add<difficultynestbutts_24>("difficultynestbutts_24");
    classes.add<totalscoreetc_50>("totalscoreetc_50");
    classes.add<totalstatsscore02_62>("totalstatsscore02_62");
    // Differs from the entry before it by the letter b and the number, which makes the two easy to
    // swap.
    classes.add<totalstatsscore02b_55>("totalstatsscore02b_55");
    classes.add<totalstatsscore03_57>("totalstatsscore03_57");
    classes.add<totalstatsscore04_63>("totalstatsscore04_63");
    // the milestone and medal checkers of the levels
    classes.add<unlockscheckerelves_197>("unlockscheckerelves_197");
    // Unlike the elves checker, this one and the three after it have no header of their own name
    // among the includes.
    classes.add<unlockscheckerfeetwet_107>("unlockscheckerfeetwet_107");
    classes.add<unlockscheckerwhenelvesattack_233>("unlockscheckerwhenelvesattack_233");
    classes.add<unlockscheckerzombiealingrad_200>("unlockscheckerzombiealingrad_200");
    classes.add<unlockscheckernoend_260>("unlockscheckernoend_260");
    // the settings panel, its buttons, pages and options
    classes.add<settingsnest_331>("settingsnest_331");
    // Of this group only settingsnest_331 and uieditbuttonnest_405 have a header of their own name
    // above; the other types are declared in headers named differently.
    classes.add<uinestresume_408>("uinestresume_408");
    classes.add<uinestplaycredits_396>("uinestplaycredits_396");
    classes.add<uinestinsensitive_360>("uinestinsensitive_360");
    // The longer name contains the start of the one before it, so a search for uinestinsensitive
    // finds both.
    classes.add<uinestinsensitivetilt_362>("uinestinsensitivetilt_362");
    classes.add<uinestlapnewspaper_363>("uinestlapnewspaper_363");
    classes.add<uitouchnavsize_361>("uitouchnavsize_361");
    classes.add<uinesttouchtilttoggle_359>("uinesttouchtilttoggle_359");
    classes.add<uinestpoints_364>("uinestpoints_364");
    classes.add<uinestexplodead_367>("uinestexplodead_367");
    classes.add<uinesttagteammode_398>("uinesttagteammode_398");
    classes.add<uieditbuttonnest_405>("uieditbuttonnest_405");
    classes.add<uitoggle_406>("uitoggle_406");
    classes.add<uinesttouchtilt_403>("uinesttouchtilt_403");
    classes.add<uisettingsmeganest_332>("uisettingsmeganest_332");
    // Not the same class as seatingsmeganest_369 in the gallery group: this one has the ui prefix
    // and the number 368.
    classes.add<uiseatingsmeganest_368>("uiseatingsmeganest_368");
    // the control demonstration beside the settings
    classes.add<touchtiltmeganest_333>("touchtiltmeganest_333");
    classes.add<genericDeviceinnards_337>("genericDeviceinnards_337");
    classes.add<uithumb_353>("uithumb_353");
    classes.add<uileftthumbstyle2_356>("uileftthumbstyle2_356");
    classes.add<flashFingerUI_345>("flashFingerUI_345");
    // Another name without a number, registered exactly as the type is spelt.
    classes.add<demoScopeCircle>("demoScopeCircle");
    classes.add<knobnestUI_349>("knobnestUI_349");
    classes.add<knobnestsniperUI_352>("knobnestsniperUI_352");
    classes.add<zombieformenu_342>("zombieformenu_342");
    // the gallery of the looks unlocked so far
    classes.add<seatingsmeganest_369>("seatingsmeganest_369");
    // The gallery has device and thumb classes of its own, marked Seatings. They stand beside
    // genericDeviceinnards_337 and uileftthumbstyle2_356 of the demonstration and do not replace
    // them.
    classes.add<genericDeviceSeatings_400>("genericDeviceSeatings_400");
    classes.add<uileftthumbSeatings_402>("uileftthumbSeatings_402");
    classes.add<genericDeviceinnardsSeatings_370>("genericDeviceinnardsSeatings_370");
    classes.add<uifloor02seatings_378>("uifloor02seatings_378");
    classes.add<uifloor06seatings_372>("uifloor06seatings_372");
    classes.add<seatingsmrsclausenest_375>("seatingsmrsclausenest_375");
    classes.add<seatingsSelectText_385>("seatingsSelectText_385");
    classes.add<zombieforseatings_379>("zombieforseatings_379");
    classes.add<charHeadSeatings_381>("charHeadSeatings_381");
    classes.add<charForearmSeatings_380>("charForearmSeatings_380");
    // Easily confused with seatingsmrsclausenest_375 a few lines up; both are needed, as they are
    // separate types.
    classes.add<seatingsmrsclause_376>("seatingsmrsclause_376");
    classes.add<SantaNEWHeadninjaSeatings_377>("SantaNEWHeadninjaSeatings_377");
}

}  // namespace screens
