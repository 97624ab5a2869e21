#include "screens/seatingsSelectText_385.h"

#include "screens/galleryLooks.h"
#include "screens/zombieforseatings_379.h"
#include "shell/gameRoot.h"

#include <string>

namespace screens {

namespace {
constexpr const char* kCopy = "ghoul5";
constexpr const char* kFigure = "santa";
constexpr const char* kText = "infonest";
constexpr int kInStepFrame = 10;  // where a copy of a figure in its last segment runs from

void untouchable(engine::Clip* c) {
    if (!c) return;
    c->setTouchable(false);
    c->setChildrenTouchable(false);
}
}  // namespace

seatingsSelectText_385::seatingsSelectText_385(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(kEmpty, &seatingsSelectText_385::empty);
    for (int k = 1; k <= kGalleryLookCount; ++k) onFrame(k + 1, [this, k] { look(k); });
    onFrame(kSanta, &seatingsSelectText_385::santa);
    onFrame(kMrsClaus, &seatingsSelectText_385::mrsClaus);
}

void seatingsSelectText_385::untouchableFigures() {
    untouchable(child(kCopy));
    untouchable(child(kFigure));
    untouchable(this);
}

void seatingsSelectText_385::empty() {
    untouchableFigures();
    if (engine::Clip* copy = child(kCopy)) copy->setVisible(false);
    stop();
}

// An earned figure is shown with its description, a locked one is hidden behind
// the locked text.
void seatingsSelectText_385::showFigure(const char* name, bool earned) {
    if (engine::Clip* text = child(kText)) text->gotoAndStop(earned ? kDescription : kLockedText);
    if (engine::Clip* figure = child(name)) figure->setVisible(earned);
}

void seatingsSelectText_385::look(int k) {
    untouchableFigures();
    const bool earned = shell::game(*this).unlockedElves >= k;
    showFigure(kCopy, earned);
    engine::Clip* copy = child(kCopy);
    if (!earned || !copy) return;
    wearLook(*copy, kGalleryLook[size_t(k - 1)], kGalleryLook[size_t(k - 1)].boxThighs);
    followFloorFigure(*copy, k);
}

// The copy moves in step with the floor figure and wears its hats, except that
// a floor figure in its last segment sends the copy to run from frame 10.
void seatingsSelectText_385::followFloorFigure(engine::Clip& copy, int k) {
    engine::Clip* screen = parent();
    engine::Clip* floor = screen ? screen->child("elves") : nullptr;
    const engine::Clip* original = floor ? floor->child("ghoul" + std::to_string(k)) : nullptr;
    if (!original) return;
    copy.gotoAndPlay(original->currentFrame());
    for (const char* half : {"zom1", "zom2"}) {
        engine::Clip* hat = hatOf(copy, half);
        const engine::Clip* theirs = hatOf(*original, half);
        if (hat && theirs) hat->gotoAndStop(theirs->currentFrame());
    }
    if (copy.currentFrame() >= copy.frameOf(zombieforseatings_379::kLastSegment)) copy.gotoAndPlay(kInStepFrame);
}

void seatingsSelectText_385::santa() {
    untouchableFigures();
    if (engine::Clip* copy = child(kCopy)) copy->setVisible(false);
    showFigure(kFigure, shell::game(*this).santaBeat >= 1);
}

void seatingsSelectText_385::mrsClaus() {
    untouchableFigures();
    if (engine::Clip* copy = child(kCopy)) copy->setVisible(false);
    showFigure(kFigure, shell::game(*this).sexySantaUnlocked == 1);
}

}  // namespace screens
