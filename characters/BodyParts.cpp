#include "characters/BodyParts.h"

namespace characters {

int lookFrame(const engine::Clip& part, std::string_view field, int levelsUp) {
    const engine::Clip* holder = &part;
    for (int i = 0; i < levelsUp && holder; ++i) holder = holder->parent();
    if (!holder) return kPlainLook;
    const auto value = holder->get(field).number();
    return value ? engine::toInt32(*value) : kPlainLook;
}

LookPart::LookPart(engine::ClipInit init, std::string_view field, int levelsUp)
    : Clip(std::move(init)), m_field(field), m_levelsUp(levelsUp) {
    onFrame(1, &LookPart::showLook);
}

void LookPart::showLook() { gotoAndStop(lookFrame(*this, m_field, m_levelsUp)); }

girlheaddamage_82::girlheaddamage_82(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &girlheaddamage_82::hideAndShowBlood);
    onFrames({3, 4, 5, 6}, &girlheaddamage_82::showBlood);
}

void girlheaddamage_82::hideAndShowBlood() {
    setVisible(false);
    gotoAndStop(lookFrame(*this, "bloodHead", 5));
}

void girlheaddamage_82::showBlood() { setVisible(true); }

}  // namespace characters
