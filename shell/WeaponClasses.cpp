#include "shell/Registration.h"

namespace shell {

void addWeaponClasses(engine::ClassRegistry&) {}

}  // namespace shell
