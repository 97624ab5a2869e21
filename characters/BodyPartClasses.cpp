#include "shell/Registration.h"

namespace shell {

void addBodyPartClasses(engine::ClassRegistry&) {}

}  // namespace shell
