#include "screens/difficultynest_23.h"

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

namespace screens {

namespace {
constexpr int kFirstLevelFrame = 2, kLastLevelFrame = 5;

// By panel frame, from 2: the levels in order of play.
constexpr difficultynest_23::LevelKeys kLevels[] = {
    {"level02Score", "level02diffi"},
    {"level04Score", "level04diffi"},
    {"level03Score", "level03diffi"},
    {"level05Score", "level05diffi"},
};
}  // namespace

const difficultynest_23::LevelKeys* difficultynest_23::keysOf(int panelFrame) {
    if (panelFrame < kFirstLevelFrame || panelFrame > kLastLevelFrame) return nullptr;
    return &kLevels[panelFrame - kFirstLevelFrame];
}

difficultynest_23::difficultynest_23(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &difficultynest_23::blank);
    onFrames({2, 3, 4, 5}, &difficultynest_23::offerChoices);
    onFrame(10, &difficultynest_23::hideInLevel);
}

// The buttons live for the whole run (they are wired once); off a door's frames
// they are simply not shown.
void difficultynest_23::blank() {
    at("diffi2").setVisible(false);
    stop();
}

void difficultynest_23::hideInLevel() {
    at("diffi2").setVisible(false);
    stop();
}

// The hardest choice is offered from a best of 15000 on that level; a stored
// choice is marked even where its button is hidden.
void difficultynest_23::offerChoices() {
    auto& buttons = dynamic_cast<difficultynestbutts_24&>(at("diffi2"));
    buttons.setVisible(true);
    stop();
    const bool third = shell::game(*this).number(keysOf(currentFrame())->best) >= kThirdChoiceBest;
    for (const char* name : {"butt03", "wtf", "wtfhash"}) buttons.at(name).setVisible(third);
    buttons.findCurrentDiffi();
}

difficultynestbutts_24::difficultynestbutts_24(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &difficultynestbutts_24::wire);
}

void difficultynestbutts_24::wire() {
    const char* names[] = {"butt01", "butt02", "butt03"};
    for (int d = 0; d < 3; ++d)
        at(names[d]).addListener(engine::EventType::TouchBegin, "choose", [this, d](const engine::TouchEvent&) { choose(d); });
    stop();
}

const difficultynest_23::LevelKeys* difficultynestbutts_24::panelKeys() const {
    return parent() ? difficultynest_23::keysOf(parent()->currentFrame()) : nullptr;
}

void difficultynestbutts_24::findCurrentDiffi() {
    const difficultynest_23::LevelKeys* keys = panelKeys();
    if (!keys) return;
    gotoAndStop(frameFor(shell::game(*this).get(keys->difficulty).toInt()));
}

void difficultynestbutts_24::choose(int difficulty) {
    shell::gameRoot& g = shell::game(*this);
    if (const difficultynest_23::LevelKeys* keys = panelKeys()) g.set(keys->difficulty, difficulty);
    const int frame = frameFor(difficulty);
    if (currentFrame() == frame) return;
    gotoAndStop(frame);
    g.at("soundbank2").at("menu01").nextFrame();
}

}  // namespace screens
