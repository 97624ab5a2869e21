#pragma once
// The zombie's death clips beside the walk in the body `taco`: `walkdeath`
// plays the eight ordinary deaths and Santa's wrath deaths, `walkdeath2` the
// eight exploding ones. They rest hidden on frame 2 until a death is started
// by sending them to a variant's label; from there a death runs by itself: it
// takes the body over from the walk, counts the kill and steps the level's kill
// ladder, plays out, freezes on screen once Santa is beaten, hides and hands the
// zombie to the nest's respawn.
//
// Frames 1 to 4 are the parked part: 1 hidden, 2 hidden and stopped (parked),
// 3 hidden and stopped with the head stopped (where a resumed parked clip
// lands), 4 back to 2. Both clips share the variants' frame numbers:
//
//   label    start  blasts    freeze  hide  end
//   dead         5    9  16       38    42   43
//   dead02      44   48  57       85    89   90
//   dead03      91   95 102      124   128  129
//   dead04     130  134 157      171   175  176
//   dead05     177  180 188      210   214  215
//   dead06     216  220 226      257   261  262
//   dead07     263  266 274      297   301  302
//   dead08     303  306 318      345   349  350
//
// Only walkdeath2 blasts. walkdeath goes on with the wrath part: "wrath" 352
// (start, 353 passes the wrath on, 385 chooses the death), "wrathDie01" 386,
// "wrathDie02" 414, "wrathDie03" 439 and "wrathHold" 463 to 493, where a coin
// toss every 30 frames lets the zombie respawn.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace characters {

// One ordinary or exploding death: its label and the frames that carry steps.
struct DeathVariant {
    const char* label;
    int start, firstBlast, secondBlast, end;
    int freezeCheck() const { return end - 5; }
    int hide() const { return end - 1; }
};

inline constexpr DeathVariant kDeathVariants[] = {
    {"dead", 5, 9, 16, 43},       {"dead02", 44, 48, 57, 90},    {"dead03", 91, 95, 102, 129},
    {"dead04", 130, 134, 157, 176}, {"dead05", 177, 180, 188, 215}, {"dead06", 216, 220, 226, 262},
    {"dead07", 263, 266, 274, 302}, {"dead08", 303, 306, 318, 350},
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
    engine::Clip* walk() const;
    engine::Clip* nest() const;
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
    void hide();  // also 463, the wrath hold
    void deathEnd();

private:
    void parkHidden();  // 1
    void park();        // 2
    void parkResumed(); // 3
    void backToPark();  // 4
};

class hipsterfacingdowndeaths_166 final : public DeathClip {
public:
    explicit hipsterfacingdowndeaths_166(engine::ClipInit init);

    // Passes the wrath on to the first living zombie that is not kneeling.
    void wrathChain();

private:
    void wrathStart();   // 352
    void wrathChoice();  // 385
    void wrathFriendlyFire();  // 395, 421, 447
    void wrathDeathCry();      // 400, 422, 450
    void toWrathHold();        // 413, 438
    void respawnRoll();        // 493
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
