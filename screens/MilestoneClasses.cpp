/*
 * Enters five unlock checker types in the caller's registry, each under a literal spelled like its
 * type; no check runs here.
 */
#include "screens/unlockscheckerelves_197.h"
#include "screens/unlockscheckerlevels.h"
#include "shell/Registration.h"

namespace shell {

void addMilestoneClasses(engine::ClassRegistry& classes) {
    classes.add<screens::unlockscheckerelves_197>("unlockscheckerelves_197");
    // Suffixes follow no sequence (197, then 107, then 233), so each must be copied whole.
    classes.add<screens::unlockscheckerfeetwet_107>("unlockscheckerfeetwet_107");
    classes.add<screens::unlockscheckerwhenelvesattack_233>("unlockscheckerwhenelvesattack_233");
    classes.add<screens::unlockscheckerzombiealingrad_200>("unlockscheckerzombiealingrad_200");
    classes.add<screens::unlockscheckernoend_260>("unlockscheckernoend_260");
}

}  // namespace shell
