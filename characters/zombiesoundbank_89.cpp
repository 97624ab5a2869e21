#include "characters/zombiesoundbank_89.h"

namespace characters {

zombiesoundbank_89::zombiesoundbank_89(engine::ClipInit init) : SoundBank(std::move(init)) {}

}  // namespace characters
