#pragma once
// The zombie nest `ghoulnestcopy_144`: the world object a level director places
// eight of. It draws the zombie's look, respawns it far away or near when a
// death clip ends, and resolves the shots and snowballs that find it. The body
// `taco` (hipstermainnest_145) carries the depth; the nest itself stays put.

#include "shell/WorldObject.h"

namespace characters {

using engine::Field;

class blankblockhitter_164;
class hipsterfacingdown_167;

class ghoulnestcopy_144 final : public shell::WorldObject {
public:
    explicit ghoulnestcopy_144(engine::ClipInit init);

    // The look the body parts read on their first frame.
    Field<int> randomHead{this, "randomHead", 2};    // face, 1 to 6 + unlockedElves; 11 up are elves
    Field<int> randomHat{this, "randomHat", 2};      // 2 to 15
    Field<int> randomChest{this, "randomChest", 2};  // 2 to 5; elves 6 to unlockedElves + 1
    Field<int> randomArm{this, "randomArm", 2};      // 1 to 7
    Field<int> randomLegs{this, "randomLegs", 2};    // 2; elves 3
    Field<int> bloodHead{this, "bloodHead", 2};      // 2 clean; 3 to 6 after the first head hit of a life

    Field<double> yTrackStart{this, "yTrackStart", 0};  // the far line a respawn walks in on
    Field<int> texting{this, "texting", 0};             // 1: shots only spill blood
    Field<int> whatScore{this, "whatScore", 1};         // 1 other, 2 chest, 3 head; +3 far; the pop-up frame
    Field<int> wrathed{this, "wrathed", 0};             // died in Santa's wrath chain
    Field<int> finalDeath{this, "finalDeath", 0};       // Santa is beaten: no more respawns
    Field<double> myNum{this, "myNum", 0};
    Field<double> dice{this, "dice", 0};

    void randomGhoul();
    void randomBloodHead();
    void resetGhoul();
    void whatSprout();
    void whatHit() override;
    void calcScore();
    void bloodShot();
    void scoreShot();
    void whatHitSnowball() override;

    // Points of a shot by its whatScore (near 1 to 3, far 4 to 6).
    static int pointsFor(int whatScore);

    // The zombie's living animation in the body.
    hipsterfacingdown_167& walk() const;

private:
    void start();

    engine::Clip& body() const { return at("taco"); }
    blankblockhitter_164& ownStopper() const;  // the body's hitButt
    // Sets the depth on the nest, the body and the body's own stopper together.
    void setDepth(double scale);
    void setTrack(double y);
    // Sends the walk to one of its states and plays, when the walk has that state.
    void walkTo(const char* label);
    int roll(int n);
};

// The hidden hit areas of a figure (hitButt, hitShadow, hitBumper, backBumper):
// invisible, stopped, only their bounds count. As a figure's own stopper it
// carries the fields the walkers test.
class blankblockhitter_164 final : public engine::Clip {
public:
    explicit blankblockhitter_164(engine::ClipInit init);

    Field<double> yScaler{this, "yScaler", 0};
    Field<int> blockedType{this, "blockedType", 0};  // 0 lets walkers pass, 1 side-step, 2 wait
    Field<int> dead{this, "dead", 0};
    // No bumper: a zombie's own stopper never matches the walk test, so zombies
    // do not hold each other up; it still counts in the stumble and back tests.
};

}  // namespace characters
