/*
 * Adds two clip types to the caller's registry, each name spelled exactly like its type.
 */
#include "screens/textLoadnest_419.h"
#include "screens/trannynest_418.h"
#include "shell/Registration.h"

namespace shell {

void addTransitionClasses(engine::ClassRegistry& classes) {
    classes.add<screens::trannynest_418>("trannynest_418");
    classes.add<screens::textLoadnest_419>("textLoadnest_419");
}

}  // namespace shell
