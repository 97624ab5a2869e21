#pragma once
// The classes of the frame around every place, registered under their class
// names: the root (which keeps the host's services), the place camera, the
// leaderboard restore, the music clips, sound banks and cues, and the
// demonstration scene's classes (assets/demo.json), which the same registry serves.

#include "engine/Runtime.h"
#include "platform/HostServices.h"

namespace shell {

void addShellClasses(engine::ClassRegistry& classes, platform::HostServices& host);

}  // namespace shell
