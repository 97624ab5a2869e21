#include "hud/scorenest_327.h"

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

namespace hud {

scorenest_327::scorenest_327(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &scorenest_327::start); }

void scorenest_327::start() {
    stop();
    addFrameHandler("scoreText", [this] { showScore(); });
}

// score01 and its outline copies are all the text fields of the display.
void scorenest_327::showScore() {
    const std::string text = format(shell::game(*this).levelScore);
    for (int i = 0; i < numChildren(); ++i)
        if (auto* field = dynamic_cast<engine::TextField*>(childAt(i))) field->setText(text);
}

}  // namespace hud
