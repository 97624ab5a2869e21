#include "screens/deadnest_410.h"

#include "screens/OverlayScreen.h"

namespace screens {

deadnest_410::deadnest_410(engine::ClipInit init) : Clip(std::move(init)) { onFrame(2, &deadnest_410::idle); }

void deadnest_410::idle() { restIdle(*this); }

}  // namespace screens
