#include "shell/Registration.h"

namespace shell {

void addLayerClasses(engine::ClassRegistry&) {}

}  // namespace shell
