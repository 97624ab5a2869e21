/*
 * Puts the weapon and its displays into the caller's registry, five classes in all. Each is filed
 * under a string equal to its C++ name, and that string is what a lookup by name has to match.
 */
#include "shell/Registration.h"
#include "shell/ammosoundbank_325.h"
#include "shell/clipswarningnest_322.h"
#include "shell/lifeLine_328.h"
#include "shell/scorenest_327.h"
#include "shell/shootingtimeline_320.h"

namespace shell {

void addWeaponClasses(engine::ClassRegistry& classes) {
    classes.add<shootingtimeline_320>("shootingtimeline_320");
    classes.add<clipswarningnest_322>("clipswarningnest_322");
    classes.add<ammosoundbank_325>("ammosoundbank_325");
    classes.add<scorenest_327>("scorenest_327");
    classes.add<lifeLine_328>("lifeLine_328");
}

}  // namespace shell
