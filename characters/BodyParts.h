#pragma once
// The clips that show a figure's look. Each part has one frame per variant; on
// its first frame it reads its look field from the container a fixed number of
// levels above it (its parent is 1) and stops on that frame. A part shown anew
// reads the field anew; it never follows later changes.
//
// Depths in a zombie: chest, forearm, thighs and neck sit in a body clip, in the
// body taco, in the nest (3 up); the face layers zom1 and zom2 sit in the head
// (4 up); hat and overlays sit in a face layer (5 up). The menu, messenger and
// gallery figures keep their look fields at the same depths.
//
// Where the art of assets/figures.json is anchored, for the body clips that
// place the parts (a figure about 215 units tall, feet at y 0):
// - thigh1 / thigh2: the hip joint; a whole leg down to the sole at y 95, drawn
//   as the figure's right leg; thigh2 is placed mirrored (scaleX -1), hips
//   about 18 apart at y -95.
// - neck: the same leg frames squashed (about scale 0.75 x 0.2) under the chin,
//   stacked below the chest, which covers its lower part.
// - chest: the neck base; shoulders at +-27, hem at y 78, the left arm hanging
//   in the coat; the other sleeve ends at the elbow (30, 36).
// - forearm: the elbow; the lower arm reaches out towards the player.
// - head: the chin; the face reaches up to y -47, hats up to about -96. Its two
//   face layers are mirrored halves (zom2 at scaleX -1), turned and nodded by
//   the head's motions.

#include "engine/Clip.h"

#include <string_view>

namespace characters {

// The look shown when the container at that depth carries no such field (or
// there is no container that high): the plain variant every look list starts at.
inline constexpr int kPlainLook = 2;

// The value of `field` on the clip `levelsUp` levels above `part`, as a frame.
int lookFrame(const engine::Clip& part, std::string_view field, int levelsUp);

// Shows the look anew in every part of a figure's subtree (and the rescuers'
// face layers their holder's choice). Parts read their look only when they are
// built, so a body clip that lives on across lives (the walk, the death clips)
// calls this when a new life or a death starts.
void showLooksAnew(engine::Clip& figure);

// Plays a motion of the figure's head ("headshot01", "shakeno", ...) when the
// figure has a head with that motion.
void moveHead(engine::Clip& figure, const char* motion);

// How a head starts at a sudden blow, by a draw of 0 to 100: above 70
// "headshot01", above 30 "shakeno", else "headshot02".
const char* startledMotion(double dice);

// A part that shows the frame its look field names and holds it.
class LookPart : public engine::Clip {
public:
    std::string_view lookField() const { return m_field; }
    int levelsUp() const { return m_levelsUp; }
    void showLook();  // frame 1, and again when the look changes

protected:
    LookPart(engine::ClipInit init, std::string_view field, int levelsUp);

private:
    std::string_view m_field;
    int m_levelsUp;
};

class charChestRANDOMIZER_74 final : public LookPart {
public:
    explicit charChestRANDOMIZER_74(engine::ClipInit init) : LookPart(std::move(init), "randomChest", 3) {}
};

class charForearm_77 final : public LookPart {
public:
    explicit charForearm_77(engine::ClipInit init) : LookPart(std::move(init), "randomArm", 3) {}
};

// Both thighs, and the neck, which shows the leg look as well.
class charThigh2_69 final : public LookPart {
public:
    explicit charThigh2_69(engine::ClipInit init) : LookPart(std::move(init), "randomLegs", 3) {}
};

// A face layer of the head (zom1, zom2): the face, with children hat, damages
// and headmask.
class zombie1_head_kabukitopL_79 final : public LookPart {
public:
    explicit zombie1_head_kabukitopL_79(engine::ClipInit init) : LookPart(std::move(init), "randomHead", 4) {}
};

class zombiehats_81 final : public LookPart {
public:
    explicit zombiehats_81(engine::ClipInit init) : LookPart(std::move(init), "randomHat", 5) {}
};

// The head mask (the wound under the blood): frame 2 clean, 3 to 6 hurt.
class headmaskL_84 final : public LookPart {
public:
    explicit headmaskL_84(engine::ClipInit init) : LookPart(std::move(init), "bloodHead", 5) {}
};

// The blood marks over a face layer. Hidden on frames 1 and 2 (no blood); each
// of the blood frames 3 to 6 shows it again on arrival, so it is seen whether it
// gets there on its first frame or is sent there by the first head hit.
class girlheaddamage_82 final : public engine::Clip {
public:
    explicit girlheaddamage_82(engine::ClipInit init);
    void showLook();  // the blood the look names now, shown or hidden

private:
    void hideAndShowBlood();  // frame 1
    void showBlood();         // frames 3 to 6
};

}  // namespace characters
