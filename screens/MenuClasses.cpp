#include "shell/Registration.h"

namespace shell {

void addMenuClasses(engine::ClassRegistry&) {}

}  // namespace shell
