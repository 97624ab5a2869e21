#pragma once
// Santa's behaviour clip, the body's `walk`: its labels are his states and its
// frame steps move him. It holds the head, the five body damage layers
// (`chest`, `skirt`, `hand`, `forearm`, `bicep`), the snow splash `snowhit`,
// the shove area `shove` and the sound bank `soundbank`.
//
// Calm (feelingWrathy 0): from the start of the level he walks nearer in
// cycles, side-steps the scenery, shoves zombies aside and stands once he is
// beyond the director's santaReach; walking he has 10000 hit points, standing
// 1, so only a head or chest hit on the standing Santa fells him. Felled, he
// lies until the kill ladder hands out goSanta, and gets up in wrath
// (feelingWrathy 1) with a blast that tosses every zombie. In wrath he paces
// to and fro, kills zombies through the wrath chain after head hits, and is
// beaten by the zombies' snowballs: each counted strike advances his damage
// stages, and the reaction that ends with the chest on its last stage starts
// the defeat, which freezes the level and ends it on the victory screen.
//
// Depth is the body's scale; the nest's yScaler, the body's scale and the
// stopper's yScaler move together, and the nest's yTrack and the body's y
// rise 55 units per unit of scale.

#include "engine/Clip.h"
#include "engine/Field.h"
#include "scenes/WalkStoppers.h"

#include <vector>

namespace shell {
class gameRoot;
}
namespace scenes {
class characternestlevel04_258;
}

namespace characters {

using engine::Field;

class SantaNEWnest_285;
class charblockshadowhitterSanta_287;
class hipsterfacingdown_167;

class SantaNEWfacingdown_288 final : public engine::Clip {
public:
    explicit SantaNEWfacingdown_288(engine::ClipInit init);

    // Beyond this scale a return to "walk" stands him instead.
    static constexpr double kStandsFrom = 10;
    // Past these x he walks back in.
    static constexpr double kRightEdge = 510;
    static constexpr double kLeftEdge = -510;
    // His patrol turns beyond these x.
    static constexpr double kPatrolRight = 200;
    static constexpr double kPatrolLeft = -200;
    static constexpr int kCalmHitPoints = 10000;
    static constexpr int kRisenHitPoints = 20;

    // What the nest's hit rules read; the states set them.
    Field<int> go{this, "go", 0};        // 1 while walking or moving sideways
    Field<int> idle{this, "idle", 0};    // 1 while standing, moving sideways or shaking off snow
    Field<int> dead{this, "dead", 0};    // 1 while knocked down
    Field<int> hitPoints{this, "hitPoints", kCalmHitPoints};
    Field<int> feelingWrathy{this, "feelingWrathy", 0};  // 0 calm, 1 from his first get-up on
    Field<int> shakenhead{this, "shakenhead", 0};        // the head shake was asked for since the last fall
    Field<double> speedDiffy{this, "speedDiffy", 0.8};   // speed divisor
    Field<int> slowDown{this, "slowDown", 0};            // extra divisor of forward steps by depth band
    Field<double> dice{this, "dice", 0};                 // the last draw, r x 100

    // His stopper scan's state: blocked, blockedType and stuckOn.
    scenes::StopperState stopper;

    // Moves, one step each.
    void moveForward();  // nearer, unless blocked; always shoves
    void moveRight();    // toward lower x
    void moveLeft();     // toward higher x
    // End of a cycle or reaction: on nearer, stand, or patrol in wrath.
    void holdSteady();

    // The stopper scan, every third frame of a walk cycle, and its side choice.
    void walkCheck();
    void whichWayNow();
    void sidewaysCheck();
    void offscreenCheck();

    // Zombies in the shove area are tossed aside (walking).
    void shoveAside();
    // ... and lose 3 hit points (patrol and strikes).
    void zombieShew();
    // The get-up blast: every living zombie is tossed away from him.
    void superShove();
    // The defeat: every living zombie dies, and none comes back.
    void finalDeath();

    // Advances the nine damage layers (the four face layers' `head` and the five
    // body layers) one stage; a layer on its last stage stays there.
    void advanceDamage();
    // The chest's stage, 1 unhurt to 4.
    int chestStage() const;

    // The nest around the figure; none when the walk is drawn alone.
    SantaNEWnest_285* nest() const;

private:
    engine::Clip& body() const;
    charblockshadowhitterSanta_287* stopperClip() const;
    scenes::characternestlevel04_258* level() const;  // his level, when it is shown
    shell::gameRoot* game() const;
    double scale() const;
    void setDepth(double scale);
    void setOwnStopper(int kind);
    void setShootable(int v);
    double draw();
    void cue(const char* name);            // a cue of the sound bank
    void footsteps();                      // a footfall, heard only nearer than scale 1
    void theme(const char* label);         // "player" or "stopper"
    std::vector<hipsterfacingdown_167*> zombieWalks() const;
    void blow(int healthSteps, double dx, double dy);  // one frame of a strike

    // Frame steps.
    void start();
    void walk();
    void walkloop();
    void checkAndStep();
    void footfallAndStep();
    void sideRight();
    void sideRightFootfall();
    void sideRightEnd();
    void sideRightAgain();
    void sideLeft();
    void sideLeftFootfall();
    void sideLeftEnd();
    void sideLeftAgain();
    void backToWalk();
    void standStill();
    void attackCry();
    void askForHeadShake();
    void endOfStanding();
    void backToStanding();
    void chestshot();
    void chestshotEnd();
    void headshot();
    void headshotEnd();
    void knockDown();
    void lieStill();
    void silenceTheme();
    void waitForToken();
    void getUp();
    void snowrise();
    void getUpGesture();
    void roar();
    void risen();
    void snowhit();
    void shakeOffIce();
    void snowhitEnd();
    void offscreenRight();
    void offscreenRightFootfall();
    void offscreenLeft();
    void offscreenLeftFootfall();
    void wrathAttack();
    void patrolRight();
    void shoveAndStepRight();
    void patrolRightEnd();
    void patrolLeft();
    void shoveAndStepLeft();
    void patrolLeftEnd();
    void beaten();
    void iceCrack();
    void shakeNo();
    void lastRoar();
    void defeated();
    void holdFrozen();
    void backToFrozen();
};

// A damage layer: frames 1 to 4 are the stages, unhurt first. It rests where it is sent.
class SantaDamageLayer final : public engine::Clip {
public:
    explicit SantaDamageLayer(engine::ClipInit init);

    static constexpr int kStages = 4;
};

// The snow splash over the figure: rests empty on frame 1, plays its burst when
// played and comes back to rest.
class santasnowsplash final : public engine::Clip {
public:
    explicit santasnowsplash(engine::ClipInit init);
};

}  // namespace characters
