/*
 * Hides the clip itself from frame 1's code, without touching its children.
 */
#include "hud/ammosoundbank_325.h"

namespace hud {

ammosoundbank_325::ammosoundbank_325(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &ammosoundbank_325::hide); }

void ammosoundbank_325::hide() { setVisible(false); }

}  // namespace hud
