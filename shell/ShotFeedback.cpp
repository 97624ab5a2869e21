#include "shell/Registration.h"

namespace shell {

void addFeedbackClasses(engine::ClassRegistry&) {}

}  // namespace shell
