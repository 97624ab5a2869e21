#include "shell/Registration.h"

namespace shell {

void addZombieSoundClasses(engine::ClassRegistry&) {}

}  // namespace shell
