#include "shell/Registration.h"

namespace shell {

void addLevelClasses(engine::ClassRegistry&) {}

}  // namespace shell
