#include "shell/Registration.h"

namespace shell {

void addCharacterClasses(engine::ClassRegistry&) {}

}  // namespace shell
