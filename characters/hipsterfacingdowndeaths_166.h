#pragma once
// The zombie's death clips beside the walk in the body `taco`: `walkdeath`
// plays the eight ordinary deaths and Santa's wrath deaths, `walkdeath2` the
// eight exploding ones. They rest hidden on frame 2 until a death is started
// by sending them to a variant's label; from there a death runs by itself: it
// takes the body over from the walk, counts the kill and steps the level's kill
// ladder, plays out, freezes on screen once Santa is beaten, hides and hands the
// zombie to the nest's respawn.
//
// Frames 1 to 4 are the parked part: hidden, then parked (stopped), then where
// a resumed parked clip lands (head stopped too), then back to parking. Both
// clips share the variants' labels and frames (kDeathVariants). Only
// walkdeath2 blasts. walkdeath goes on with the wrath part, from "wrath": it
// passes the wrath on, chooses one of "wrathDie01" to "wrathDie03" and lies in
// "wrathHold", where a coin toss every 30 frames lets the zombie respawn.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace characters {

class ghoulnestcopy_144;
class hipsterfacingdown_167;

// One ordinary or exploding death: its label (where it starts) and the frames
// that carry steps after it.
struct DeathVariant {
    const char* label;
    int firstBlast, secondBlast, end;
    int freezeCheck() const { return end - 5; }
    int hide() const { return end - 1; }
};

inline constexpr DeathVariant kDeathVariants[] = {
    {"dead", 9, 16, 43},       {"dead02", 48, 57, 90},    {"dead03", 95, 102, 129},
    {"dead04", 134, 157, 176}, {"dead05", 180, 188, 215}, {"dead06", 220, 226, 262},
    {"dead07", 266, 274, 302}, {"dead08", 306, 318, 350},
};

// What both death clips share: the parked part, the variants' start, freeze
// check, hide and end, and the body takeover.
class DeathClip : public engine::Clip {
public:
    engine::Field<double> dice{this, "dice", 0};  // the last draw

    // Takes the shown body over: the face carries on from the shown head, the
    // clip that showed the body parks, this clip shows it.
    void syncBody();

protected:
    explicit DeathClip(engine::ClipInit init);

    // The zombie around the clip; none when the clip is drawn alone.
    engine::Clip* body() const { return parent(); }
    hipsterfacingdown_167* walk() const;
    ghoulnestcopy_144* nest() const;
    // A cue of the walk's sound bank, when there is one.
    engine::Clip* walkSound(const char* name) const;
    // One of the sounds of a picker of the walk's sound bank, at random.
    void randomSound(const char* picker);
    void scoreFriendlyFire();  // the taco's friendly-fire points, unless the player died
    void stopHead();
    void respawn();            // head stopped, clip stopped, then the nest's resetGhoul

    // Frame steps.
    virtual void deathStart();  // each variant's start frame
    void freezeCheck();
    void hide();  // also the wrath hold
    void deathEnd();

private:
    void parkHidden();
    void park();
    void parkResumed();
    void backToPark();
};

class hipsterfacingdowndeaths_166 final : public DeathClip {
public:
    explicit hipsterfacingdowndeaths_166(engine::ClipInit init);

    // Passes the wrath on to the first living zombie that is not kneeling.
    void wrathChain();

private:
    void wrathStart();
    void wrathChoice();
    void wrathFriendlyFire();
    void wrathDeathCry();
    void toWrathHold();
    void respawnRoll();
};

class hipsterfacingdowndeathswacky_165 final : public DeathClip {
public:
    explicit hipsterfacingdowndeathswacky_165(engine::ClipInit init);

    // One blast: the first living zombie in the level's list that the blast
    // area touches dies, with friendly-fire points while the player lives.
    void exploder();

protected:
    void deathStart() override;  // fireworks first
};

}  // namespace characters
