#include "shell/Registration.h"

namespace shell {

void addSoundClasses(engine::ClassRegistry&) {}

}  // namespace shell
