/*
 * Runs one zombie's place in the level through repeated lives: it draws a look, puts the body at a
 * depth, takes hits and starts the next life. The nest decides and keeps the numbers, while the
 * walk clip inside the body plays the states it is sent to and chooses the death once hit points
 * run out. Depth is held in several places at once, so changes go through setDepth and setTrack. A
 * respawn must finish its look, depth and hit points before sending the walk anywhere.
 */
#include "characters/ghoulnestcopy_144.h"

#include "characters/LevelShown.h"
#include "characters/MoverBody.h"
#include "characters/ShotScoring.h"
#include "characters/hipsterfacingdown_167.h"
#include "engine/Runtime.h"
#include "shell/gameRoot.h"


namespace characters {

namespace {

constexpr double kFarScale = 0.25;  // depth of the far line a respawn walks in on
constexpr int kFullHitPoints = 6;
constexpr int kSantaPlace = 6;

}  // namespace

ghoulnestcopy_144::ghoulnestcopy_144(engine::ClipInit init) : WorldObject(std::move(init)) {
    onFrame(1, &ghoulnestcopy_144::start);
}

hipsterfacingdown_167& ghoulnestcopy_144::walk() const {
    auto* w = body().child<hipsterfacingdown_167>("walk");
    if (!w) throw engine::RuntimeError(path() + " has no zombie walk");
    return *w;
}

blankblockhitter_164& ghoulnestcopy_144::ownStopper() const {
    auto* butt = body().child<blankblockhitter_164>("hitButt");
    if (!butt) throw engine::RuntimeError(path() + " has no stopper hitButt");
    return *butt;
}

// The look comes first, before any part of the figure reads it. The nest stands
// where the scene put it; its depth lives on in the body, and the world-object
// fields mirror the body's y and scale.
void ghoulnestcopy_144::start() {
    randomHead = 2;
    randomHat = 2;
    randomChest = 2;
    randomArm = 2;
    randomLegs = 2;
    bloodHead = 2;
    randomGhoul();
    takePlacedDepth(*this);
    // Kept apart from yTrack, which changes as the zombie walks, so that each respawn can return
    // to the placed line.
    yTrackStart = body().y();
    yTrack = body().y();
    yScaler = body().scaleY();
    ownStopper().yScaler = yScaler.value();
    shootable = 1;
    texting = 0;
    whatScore = 1;
    wrathed = 0;
    finalDeath = 0;
    stop();
}

int ghoulnestcopy_144::roll(int n) { return runtime().random().ceilTimes(n); }

void ghoulnestcopy_144::randomGhoul() {
    const int elves = shell::game(*this).unlockedElves;
    randomHead = roll(6 + elves);
    randomHat = roll(14) + 1;
    // Faces from 11 up need at least 5 unlocked elves, so elves - 4 is at least 1 here. With 8
    // unlocked, the chest falls in 6 to 9.
    if (randomHead >= 11) {
        randomChest = roll(elves - 4) + 5;
        randomLegs = 3;
    } else {
        randomChest = roll(4) + 1;
        randomLegs = 2;
    }
    randomArm = roll(7);
}

// The first head hit of a life marks both face layers; later ones keep it.
void ghoulnestcopy_144::randomBloodHead() {
    if (bloodHead != 2) return;
    // The result is 3 to 6, never the clean 2, so the guard above holds until resetGhoul cleans
    // the head.
    bloodHead = roll(4) + 2;
    engine::Clip& head = walk().at("head");
    for (const char* layer : {"zom1", "zom2"}) {
        engine::Clip& face = head.at(layer);
        for (const char* overlay : {"damages", "headmask"}) face.at(overlay).gotoAndStop(bloodHead.value());
    }
}

// Scoring reads the nest's copy, the walk takes its step size from the body's scale, and stopper
// tests read the stopper's. Changing one alone would make them disagree about where the zombie is.
void ghoulnestcopy_144::setDepth(double scale) {
    yScaler = scale;
    body().setScale(scale);
    ownStopper().yScaler = scale;
}

void ghoulnestcopy_144::setTrack(double y) {
    yTrack = y;
    body().setY(y);
}

void ghoulnestcopy_144::walkTo(const char* label) {
    // When the label is absent the walk stays in its present state.
    if (walk().hasLabel(label)) walk().gotoAndPlay(label);
}

void ghoulnestcopy_144::resetGhoul() {
    bloodHead = 2;
    // The new look must be drawn before walkTo, since both "restart" and "climbUp" show the look
    // found on the nest.
    randomGhoul();
    ownStopper().dead = 0;
    body().setX(runtime().random().next() * 1024 - 512);
    // Depth and track return to the far line even for a near respawn, because whatSprout adds its
    // offset to them.
    setDepth(kFarScale);
    setTrack(yTrackStart);
    walk().hitPoints = kFullHitPoints;
    shootable = 1;

    shell::gameRoot& g = shell::game(*this);
    if (g.placeShown() == kSantaPlace) {
        if (wrathed == 1) return whatSprout();
        if (g.level05diffi == 0) return walkTo("restart");
    }
    const int n = roll(100);
    const scenes::LevelDirector* level = levelShown(*this);
    // The roll is 1 to 100, so a pressureChance of 30 sprouts on 1 to 30. Without a level the
    // chance is 0 and the zombie walks in from afar.
    if (n > (level ? level->pressureChance.value() : 0)) return walkTo("restart");
    whatSprout();
}

// Out of the snow near the player: the deeper the level's pressure, the nearer.
void ghoulnestcopy_144::whatSprout() {
    const scenes::LevelDirector* level = levelShown(*this);
    const int n = roll(static_cast<int>(level ? level->pressureLevel.value() : 0));
    int k = 81;
    // Above 900 the roll itself is the offset; below that it falls into fixed steps, with 81 as
    // the least.
    if (n > 900) k = n;
    else if (n > 500) k = 529;
    else if (n > 300) k = 315;
    else if (n > 200) k = 240;
    else if (n > 150) k = 180;
    else if (n > 100) k = 127;
    setDepth(yScaler + k * 0.01);
    // The factors 0.55 and 0.01 keep 55 units of y per unit of scale, the same ratio as a forward
    // step of the walk. From depth 0.25, k = 81 gives depth 1.06 and moves y by 44.55.
    setTrack(yTrack + k * 0.55);
    walkTo("climbUp");
}

void ghoulnestcopy_144::whatHit() {
    shell::gameRoot& g = shell::game(*this);
    if (!g.correctP) return;
    const engine::Point p = *g.correctP;
    hipsterfacingdown_167& w = walk();
    // Hits and kneeling are read before any walkTo, because a reaction changes the pose and its
    // first step clears kneeling. The head wins when both areas are struck.
    const bool head = w.at("head").at("hitHead").hitTestPoint(p, false);
    const engine::Clip* dot = g.child("myDot");
    const engine::Clip* pinPoint = dot ? dot->child("pinPoint") : nullptr;
    const bool chest = !head && pinPoint && pinPoint->hitTestObject(w.at("chest"));
    const bool kneeling = w.kneeling == 1;

    whatScore = 1;
    if (w.go == 1 || w.idle == 1) {
        if (head) {
            walkTo(kneeling ? "headshotKneel" : "headshot");
            randomBloodHead();
            // The reaction cuts off any throw in progress; a token not handed back would keep the
            // other zombies from throwing.
            w.giveBackThrow();
            w.hitPoints -= 5;
            whatScore = 3;
        } else if (chest) {
            walkTo(kneeling ? "chestshotKneel" : "chestshot");
            w.giveBackThrow();
            w.hitPoints -= 1;
            whatScore = 2;
        }
    } else if (head) {
        // While a reaction plays, a hit still costs its points of life but neither restarts the
        // reaction nor raises whatScore above 1.
        w.hitPoints -= 5;
    } else if (chest) {
        w.hitPoints -= 1;
    }

    if (w.dead != 1) {
        // This comes on top of the cost above: from 6, a head hit leaves 0, while chest hits leave
        // 4, 2 and then 0.
        w.hitPoints -= 1;
        // Banking precedes the pop-up so that a far hit shows its raised kind.
        calcScore();
        bloodShot();
        if (g.showPoints == 1) scoreShot();
    } else if (texting == 1) {
        bloodShot();
    }
}

int ghoulnestcopy_144::pointsFor(int score) { return shotPoints(score); }

// Far shots are worth three times as much.
void ghoulnestcopy_144::calcScore() { bankShot(*this, whatScore, yScaler); }

void ghoulnestcopy_144::bloodShot() { addBloodSplash(*this, yScaler); }

void ghoulnestcopy_144::scoreShot() { addScorePopUp(*this, whatScore, yScaler); }

// Snow never scores here: the snow-hit reaction tests the hit points and counts
// the kill as friendly fire.
void ghoulnestcopy_144::whatHitSnowball() {
    hipsterfacingdown_167& w = walk();
    if (w.currentFrame() >= 3) w.at("snowhit").play();
    if (w.go == 1 || w.idle == 1) {
        // Ten exceeds a full life of 6, so hurtTest finds none left when the snow-hit reaction
        // reaches it.
        w.hitPoints -= 10;
        walkTo(roll(4) > 2 ? "snowhit01" : "snowhit02");
    }
}

blankblockhitter_164::blankblockhitter_164(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] {
        setVisible(false);
        stop();
    });
}

}  // namespace characters
