#include "screens/trannynest_418.h"
#include "shell/Registration.h"

namespace shell {

void addTransitionClasses(engine::ClassRegistry& classes) { classes.add<screens::trannynest_418>("trannynest_418"); }

}  // namespace shell
