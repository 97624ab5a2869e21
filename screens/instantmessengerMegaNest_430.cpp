#include "screens/instantmessengerMegaNest_430.h"

#include "screens/OverlayScreen.h"

namespace screens {

instantmessengerMegaNest_430::instantmessengerMegaNest_430(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(2, &instantmessengerMegaNest_430::idle);
    // Until the messages exist, a post finds nothing to show and the messenger
    // is back on its idle frame at once.
    onFrame(3, &instantmessengerMegaNest_430::nothingToShow);
}

void instantmessengerMegaNest_430::nothingToShow() { gotoAndStop(2); }

void instantmessengerMegaNest_430::idle() { restIdle(*this); }

}  // namespace screens
