#include "screens/trannynest_418.h"

#include "screens/OverlayScreen.h"

namespace screens {

trannynest_418::trannynest_418(engine::ClipInit init) : Clip(std::move(init)) { onFrame(2, &trannynest_418::idle); }

void trannynest_418::idle() { restIdle(*this); }

}  // namespace screens
