/*
 * Binds the ice clip's stops: a rattle returns to rest, the crack stays put.
 */
#include "characters/santasoundbank_307.h"

namespace characters {

santaice_308::santaice_308(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
    onFrame(kShakeEnd, [this] { gotoAndStop(1); });
    onFrame(kCrack, [this] { stop(); });
}

}  // namespace characters
