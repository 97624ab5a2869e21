#include "screens/instantmessengerMegaNest_430.h"

#include "screens/OverlayScreen.h"

namespace screens {

instantmessengerMegaNest_430::instantmessengerMegaNest_430(engine::ClipInit init) : Clip(std::move(init)) { onFrame(2, &instantmessengerMegaNest_430::idle); }

void instantmessengerMegaNest_430::idle() { restIdle(*this); }

}  // namespace screens
