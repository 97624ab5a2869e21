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

class blankblockhitter_164;
class ghoulnestcopy_144;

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
    void whatAttack();           // one of the three strikes
    void snowBallCheck01();      // the throw roll and the blocker test
    void snowBallCheck02();      // the throw start, taking the level's throw token
    void offscreenThrowCheck();  // gives the throw up beyond the sides
    // Hands the level's throw token back while this zombie holds it, before the release.
    void giveBackThrow();

    // Takes the body over from the clip that shows it (a death clip).
    void syncBody();

    // The nest around the figure; none when the walk is drawn alone.
    ghoulnestcopy_144* nest() const;

private:
    engine::Clip& body() const;
    blankblockhitter_164* ownStopper() const;  // the body's hitButt
    double scale() const;
    double depth() const;  // the nest's yScaler
    double track() const;  // the nest's yTrack
    void setOwnStopper(int kind);
    void setShootable(int v);
    void setTexting(int v);
    void footsteps();
    double draw();
    void cry(const char* picker);   // a picker of the sound bank, only when near
    void startDeathClip(const char* clipName, int variant);
    // A strike's damage frame: health-bar steps and a shove of the aim.
    void strikeDamage(int healthSteps, double shoveX, double shoveY);

    // Frame steps.
    void defaults();
    void park();
    void restart();
    void walk();
    void walkloop();
    void stepAndTest();
    void stepWithFootfall();
    void footfall();
    void flagThrow();  // no throw this pass unless the roll clears it
    void endOfPass();
    void beginSideStep();    // the flags and visibility a side-step starts with
    void sideRight();
    void sideRightFootfall();
    void sideRightEnd();
    void sideRightAgain();
    void backToWalk();
    void sideLeft();
    void sideLeftFootfall();
    void sideLeftEnd();
    void sideLeftAgain();
    void standAtPlayer();
    void attackCry();
    void smack();
    void strikeLands();  // the glass breaks, the sight zooms out
    void releaseAim();
    void backToStanding();
    void chestshotKneel();
    void chestshot();
    void rearTestAndStumble();
    void chestshotHalfway();
    void chestshotEnd();
    void headshotKneel();
    void headshot();
    void headshotCry();
    void headshotEarly();
    void headshotEnd();
    void reactionEnd();
    void idlewait();
    void idleGroan();
    void waitTest();
    void waitAgain();
    void climbUp();
    void climbOut();
    void standUp();
    void climbDone();
    void throwing();
    void windUp();
    void riseFromWindUp();
    void release();
    void shakeNo();
    void snowhit();
    void hurtTest();  // after snow or a toss: no hit points left, the death choice
    void texting();
    void textingSound();
    void offscreenRight();
    void offscreenRightFootfall();
    void offscreenLeft();
    void offscreenLeftFootfall();
    void tossEntry();  // both tosses' first frame
    void tossRightHurt();
    void tossLeftHurt();
    void giveUpThrowLeft();
    void giveUpThrowRight();
    void textingEnd();
};

// The walk of a zombie nest (an entry of the level's lists), or none.
hipsterfacingdown_167* walkOf(const engine::Clip* nest);

// The snow splash over a zombie a snowball found: rests empty on frame 1,
// plays through once when told to and comes back to rest.
class hipstersnowsplash final : public engine::Clip {
public:
    explicit hipstersnowsplash(engine::ClipInit init);
};

}  // namespace characters
