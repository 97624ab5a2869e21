#pragma once
// The zombie's ninja-rescue clip `walkdeath3`, beside the walk in the body
// `taco`. Santa or Mrs Claus (mrsclause 1) leaps in and finishes the zombie in
// one of four short fights, "dead" to "dead04". A fight takes the body over,
// counts the kill, blasts every living zombie near it, lays the zombie down,
// freezes after Santa's defeat, hides and hands the zombie to the respawn.
//
// Each rescuer has one slot on gameRoot (santaNinja, sexyNinja: 0 free, 1 or
// more busy, 10 closed). The death choice takes the slot and sets mrsclause
// before it sends this clip to a fight; the fight's end, or parking the clip
// while it is still marked as fighting, gives the slot back. The first Mrs
// Claus fight that ends with the messenger idle unlocks her as tag-team partner.
//
// Frames 1 to 4: 1 the defaults, 2 parked (hidden, stopped), 3 and 4 catch a
// parked clip that a resume told to play and bring it back to 2.

#include "engine/Clip.h"
#include "engine/Field.h"

#include <vector>

namespace characters {

using engine::Field;

class ghoulnestcopy_144;
class hipsterfacingdown_167;

class hipsterfacingdowndeathsfml_148 final : public engine::Clip {
public:
    explicit hipsterfacingdowndeathsfml_148(engine::ClipInit init);

    // The frames of one fight that carry steps; sounds are heard only near.
    struct Fight {
        const char* label;
        int start;
        std::vector<int> blasts;
        int park, freeze, hide, end;
        // sounds and the head's motion
        int deathchime, attack;
        std::vector<int> flesh;
        int shakeno, ninjaShout;
        std::vector<int> fleshdrop;
    };
    static const std::vector<Fight>& fights();

    static constexpr int kParkFrame = 2;
    static constexpr int kClosedSlot = 10;
    static constexpr int kUnlockMessage = 36;

    // Field defaults: the death choice writes mrsclause before it sends the
    // clip to a fight, and frame 1 runs only when the clip is built.
    Field<int> mrsclause{this, "mrsclause", 0};            // 1 Mrs Claus, 0 Santa
    Field<int> kungFuFighting{this, "kungFuFighting", 0};  // 1 from a fight's start until its slot is given back
    Field<engine::ClipHandle> meat{this, "meat"};          // the body shown before the fight, stopped and hidden

    // Takes the body over from the clip that shows it; that clip stays where it
    // stands, hidden, until the park step.
    void syncBody();
    // One blast: every living zombie whose back touches `explosion` dies.
    void exploder();

private:
    engine::Clip* body() const;  // the taco
    ghoulnestcopy_144* nest() const;
    hipsterfacingdown_167* walk() const;
    bool near() const;                            // the taco's scale above 1: the fight is heard
    engine::Clip* sound(const char* name) const;  // a cue or picker of the walk's sound bank
    void cue(const char* name);                   // a cue, when near
    void releaseSlot();
    void stopHead();

    // Frame steps.
    void defaults();
    void park();
    void holdParked();
    void backToPark();
    void fightStart();   // each fight's label
    void deathchime();
    void ninjaLands();   // a random attack cry and the snow thrown up
    void flesh();
    void shakeNo();
    void ninjaShout();
    void fleshdrop();
    void parkZombie();
    void freezeCheck();
    void hide();
    void fightEnd();
};

}  // namespace characters
