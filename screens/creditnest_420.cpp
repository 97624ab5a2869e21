#include "screens/creditnest_420.h"

#include "screens/OverlayScreen.h"

namespace screens {

creditnest_420::creditnest_420(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &creditnest_420::idle); }

void creditnest_420::idle() { restIdle(*this); }

}  // namespace screens
