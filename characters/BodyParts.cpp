/*
 * Turns a look number kept on a figure's container into the frame a part stops on. lookFrame
 * climbs the parents and reads the number; the parts call it on frame 1, and showLooksAnew makes a
 * whole subtree read again. The head motions at the end are independent of the looks.
 */
#include "characters/BodyParts.h"

#include "characters/santa_head_kabukitopLninja_158.h"

namespace characters {

int lookFrame(const engine::Clip& part, std::string_view field, int levelsUp) {
    const engine::Clip* holder = &part;
    for (int i = 0; i < levelsUp && holder; ++i) holder = holder->parent();
    // Too few ancestors gives frame 2, as does a field without a number; a number that is found is
    // used with no range check.
    if (!holder) return kPlainLook;
    const auto value = holder->get(field).number();
    return value ? engine::toInt32(*value) : kPlainLook;
}

// The field name is kept as a view, so its characters must outlive the part; the subclasses pass
// string literals.
LookPart::LookPart(engine::ClipInit init, std::string_view field, int levelsUp)
    : Clip(std::move(init)), m_field(field), m_levelsUp(levelsUp) {
    onFrame(1, &LookPart::showLook);
}

void LookPart::showLook() { gotoAndStop(lookFrame(*this, m_field, m_levelsUp)); }

girlheaddamage_82::girlheaddamage_82(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &girlheaddamage_82::hideAndShowBlood);
    onFrames({3, 4, 5, 6}, &girlheaddamage_82::showBlood);
}

// Hiding comes first because arriving on frames 3 to 6 shows the clip: bloodHead 4 ends visible,
// bloodHead 2 stays hidden.
void girlheaddamage_82::hideAndShowBlood() {
    setVisible(false);
    gotoAndStop(lookFrame(*this, "bloodHead", 5));
}

void girlheaddamage_82::showBlood() { setVisible(true); }

// A goto to the frame it stands on runs no step, so the visibility is set here.
void girlheaddamage_82::showLook() {
    const int frame = lookFrame(*this, "bloodHead", 5);
    gotoAndStop(frame);
    // Frame 2 has no step that hides the blood, so a change from look 4 back to 2 depends on this
    // line.
    setVisible(currentFrame() >= 3);
}

void showLooksAnew(engine::Clip& figure) {
    if (auto* part = dynamic_cast<LookPart*>(&figure)) part->showLook();
    else if (auto* blood = dynamic_cast<girlheaddamage_82*>(&figure)) blood->showLook();
    else if (auto* face = dynamic_cast<santa_head_kabukitopLninja_158*>(&figure)) face->chooseFace();
    // Children are visited under a matched part too, since a face layer holds a hat and blood with
    // looks of their own.
    for (int i = 0; i < figure.numChildren(); ++i)
        if (engine::Clip* c = figure.childAt(i)) showLooksAnew(*c);
}

void moveHead(engine::Clip& figure, const char* motion) {
    if (engine::Clip* head = figure.child("head"); head && head->hasLabel(motion)) head->gotoAndPlay(motion);
}

// Both limits are strict: a draw of exactly 70 gives "shakeno" and exactly 30 gives "headshot02".
const char* startledMotion(double dice) { return dice > 70 ? "headshot01" : dice > 30 ? "shakeno" : "headshot02"; }

}  // namespace characters
