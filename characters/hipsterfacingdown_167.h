#pragma once
// The zombie's living animation `walk`, inside the body `taco` of the nest.
// Its 700 frames are the zombie's states, one label each: the start of a life,
// the walk toward the player, side-steps round scenery, standing at the
// player, returns from beyond the screen's sides, waiting behind another
// zombie, climbing out of the snow and being tossed aside by Santa. Strikes
// and throws have their frame ranges here and play through back to walking or
// standing; the hit reactions stumble, test the hit points and end in the
// death choice.
//
// Depth is the body's scale (0.25 on the far line, above 15 at the player).
// The nest's yScaler, the body's scale and the hitButt's yScaler move
// together, and the nest's yTrack and the body's y rise 55 units per unit of
// scale.

#include "engine/Clip.h"
#include "engine/Field.h"
#include "scenes/WalkStoppers.h"

namespace characters {

using engine::Field;

class hipsterfacingdown_167 final : public engine::Clip {
public:
    explicit hipsterfacingdown_167(engine::ClipInit init);

    // Beyond this scale the zombie stands at the player.
    static constexpr double kAtPlayer = 15;
    // Lateral bounds of a zombie standing at the player; past them it walks back.
    static constexpr double kRightBound = 600;
    static constexpr double kLeftBound = -510;

    // Defaults, not start steps: the director sets speedDiffy on a newborn walk
    // before the walk's own first step runs.
    Field<double> speedDiffy{this, "speedDiffy", 1};  // speed divisor, larger is slower
    Field<int> slowDown{this, "slowDown", 0};         // extra divisor of forward steps by depth band
    Field<int> go{this, "go", 0};                     // walking: shots cause reactions
    Field<int> idle{this, "idle", 0};                 // standing, waiting, side-stepping, climbing
    Field<int> leftRight{this, "leftRight", 0};       // side-stepping or tossed: Santa's shoves pass over
    Field<int> kneeling{this, "kneeling", 0};         // the kneeling reactions
    Field<int> stumbleback{this, "stumbleback", 0};   // 0 none, 1 pushed back, 2 stumbling forward
    Field<int> stumbleBlocked{this, "stumbleBlocked", 0};
    Field<int> shootingNow{this, "shootingNow", 0};   // holds the throw token
    Field<int> snowballBlocked{this, "snowballBlocked", 0};
    Field<int> dead{this, "dead", 0};                 // dying or texting
    Field<int> hitPoints{this, "hitPoints", 6};
    Field<double> myNumRandomStarter{this, "myNumRandomStarter", 0};  // phase of the last start
    Field<double> myNum{this, "myNum", 0};
    Field<double> dice{this, "dice", 0};

    // The stopper tests' state: blocked, blockedType and stuckOn.
    scenes::StopperState stopper;

    // Operations used from outside.
    void outOfWay();   // Santa's shove: tossed to a random side unless dying
    void deathPick();  // the death choice: texting first, else die()
    void die();        // starts a death clip: ninja rescue, exploding or ordinary
    void wrathPick();  // Santa's wrath: the ordinary death clip's "wrath"

    // The walk's own moves, one step each.
    void moveForward();
    void moveRight();  // toward lower x
    void moveLeft();   // toward higher x
    void thrownRight();
    void thrownLeft();
    void depthStep(int direction);  // +1 toward the player, -1 away

    // The chest stumble: rear test, stumble step, forward-stumble test.
    void stumbleOn();
    void stumbler();
    void stumblerForward();
    void instantMessage();  // message 11 with this zombie's look

    // The stopper test; a side-step starts at once on a stopper of kind 1.
    void walkCheck();
    void whichWayNow();
    void sidewaysCheck();
    void idlewaitCheck();
    void offscreenCheck();

    // Strikes at the player and the throw.
    void whatAttack();           // 115: one of the three strikes
    void snowBallCheck01();      // the throw roll and the blocker test
    void snowBallCheck02();      // the throw start, taking the level's throw token
    void offscreenThrowCheck();  // 390: gives the throw up beyond the sides

    // Takes the body over from the clip that shows it (a death clip).
    void syncBody();

private:
    engine::Clip& body() const;
    engine::Clip* nest() const;
    double scale() const;
    double nestNumber(const char* field) const;
    void setNest(const char* field, double v);
    void setOwnStopper(int kind);
    void setShootable(int v);
    void footsteps();
    double draw();
    void jolt(const char* motion);  // the head's motion, when it has it
    void cry(const char* picker);   // a picker of the sound bank, only when near
    void giveBackThrow();
    void startDeathClip(const char* clipName, int variant);
    // A strike's damage frame: health-bar steps and a shove of the aim.
    void strikeDamage(int healthSteps, double shoveX, double shoveY);

    // Frame steps.
    void defaults();         // 1
    void park();             // 2
    void restart();          // 4
    void walk();             // 8
    void walkloop();         // 9
    void stepAndTest();      // 13, 19, 25
    void stepWithFootfall(); // 15
    void footfall();         // 24
    void flagThrow();        // 24, 44, 76: no throw this pass unless the roll clears it
    void endOfPass();        // 28
    void beginSideStep();    // the flags and visibility a side-step starts with
    void sideRight();        // 29
    void sideRightFootfall();// 34
    void sideRightEnd();     // 48
    void sideRightAgain();   // 49
    void backToWalk();       // 63, 87, 503, 527, 550, 572
    void sideLeft();         // 64
    void sideLeftFootfall(); // 72
    void sideLeftEnd();      // 80
    void sideLeftAgain();    // 81
    void standAtPlayer();    // 88
    void attackCry();        // 116, 146, 175, 396
    void smack();            // 123, 153, 182
    void strikeLands();      // 127, 157, 186: the glass breaks, the sight zooms out
    void releaseAim();       // 133, 163, 193
    void backToStanding();   // 145, 174, 203
    void chestshot();        // 204
    void chestshotCry();     // 206
    void rearTestAndStumble(); // 207, 213, 219, 225, 231
    void chestshotHalfway(); // 220
    void chestshotEnd();     // 232
    void headshot();         // 233
    void headshotJolt();     // 235
    void headshotCry();      // 238
    void headshotEarly();    // 244
    void headshotEnd();      // 264
    void reactionEnd();      // 419, 443, 467
    void idlewait();         // 265
    void idleGroan();        // 290
    void waitTest();         // 292
    void waitAgain();        // 338
    void climbUp();          // 339
    void climbOut();         // 341
    void standUp();          // 351
    void climbDone();        // 357
    void throwing();         // 358
    void windUp();           // 368
    void riseFromWindUp();   // 387
    void release();          // 397
    void shakeNo();          // 581, 617
    void snowhit();          // 420, 444
    void snowhitTest();      // 422, 453
    void textingStart();     // 646
    void textingSound();     // 660, 672, 679, 686
    void offscreenRight();   // 469
    void offscreenRightFootfall(); // 474
    void offscreenLeft();    // 504
    void offscreenLeftFootfall();  // 512
    void tossEntry();        // 529, 551
    void tossRight();        // 530..545
    void tossLeft();         // 552..567
    void tossRightHurt();    // 542
    void tossLeftHurt();     // 564
    void hurtByToss();
    void giveUpThrowLeft();  // 608
    void giveUpThrowRight(); // 645
    void textingEnd();       // 700
};

// The snow splash over a zombie a snowball found: rests empty on frame 1,
// plays through once when told to and comes back to rest.
class hipstersnowsplash final : public engine::Clip {
public:
    explicit hipstersnowsplash(engine::ClipInit init);
};

}  // namespace characters
