#include "shell/Registration.h"

namespace shell {

void addAimClasses(engine::ClassRegistry&) {}

}  // namespace shell
