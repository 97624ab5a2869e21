#include "characters/hipsterfacingdown_167.h"

#include "characters/BodyParts.h"
#include "characters/MoverBody.h"
#include "characters/SoundPicker.h"
#include "characters/LevelShown.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipstermainnest_145.h"
#include "characters/snowball01_172.h"
#include "engine/Runtime.h"
#include "shell/gameRoot.h"

#include <string>

namespace characters {

namespace {

constexpr int kFullHitPoints = 6;
constexpr int kParkFrame = 2;  // where a body clip hides while another shows the body
constexpr double kForwardGrowth = 0.02;  // scale gained per forward step, times the scale
constexpr double kTrackPerScale = 55;    // y per unit of scale
constexpr double kThrowFactor = 3;       // a toss moves three times a side-step
constexpr int kTextingFrom = 70;         // a draw of 70..100 in 100 texts before dying
constexpr int kMessengerIdle = 2;
constexpr int kMessengerReserved = 3;

// A strike: seven damage frames, each costing the player some steps of the
// health bar (25 in all) and shoving the aim. The right hook knocks it right
// and up, the left hook (the same mirrored) left and up, the smash down.
constexpr int kDamageFrames = 7;
constexpr int kStrikeHealth[kDamageFrames] = {5, 5, 5, 4, 3, 2, 1};
struct Shove {
    double x, y;
};
constexpr Shove kRightHook[kDamageFrames] = {{100, -40}, {80, -30}, {60, -20}, {40, -10}, {20, -5}, {10, -2}, {0, 0}};
constexpr Shove kSmash[kDamageFrames] = {{0, 100}, {0, 80}, {0, 60}, {0, 40}, {0, 20}, {0, 10}, {0, 5}};

constexpr double kThrowBound = 600;  // a throw is given up beyond this x either side

// The crosshair's scope, or none (a game not yet started).
engine::Clip* scopeOf(const shell::gameRoot& g) {
    engine::Clip* c = g.child("myDot");
    for (const char* name : {"circle", "scope"}) c = c ? c->child(name) : nullptr;
    return c;
}

}  // namespace

hipsterfacingdown_167::hipsterfacingdown_167(engine::ClipInit init) : Clip(std::move(init)) {
    using W = hipsterfacingdown_167;
    onFrame(1, &W::defaults);
    onFrame(2, &W::park);
    onFrame("restart", &W::restart);
    onFrame("walk", &W::walk);

    // The walk loop: ten forward steps and six stopper tests a pass, and the
    // throw checks: the flag, the roll and the start.
    onFrame("walkloop", &W::walkloop);
    onFrames({10, 16, 22}, &W::walkCheck);
    onFrames({11, 17, 21, 23}, &W::moveForward);
    onFrames({13, 19}, &W::stepAndTest);
    onFrame(15, &W::stepWithFootfall);
    onFrame(24, &W::footfall);
    alsoOnFrame(24, &W::flagThrow);
    onFrame(25, &W::snowBallCheck01);
    alsoOnFrame(25, &W::stepAndTest);
    onFrame(27, &W::snowBallCheck02);
    alsoOnFrame(27, &W::moveForward);
    onFrame(28, &W::endOfPass);

    // Side-steps: a lateral step on every frame, after the throw roll or start
    // where the frame has one; the throw flag after the step.
    onFrame("sideRight", &W::sideRight);
    onFrame(45, &W::snowBallCheck01);
    onFrame(47, &W::snowBallCheck02);
    for (int f = 30; f <= 47; ++f) {
        if (f == 34) onFrame(f, &W::sideRightFootfall);
        else if (hasStep(f)) alsoOnFrame(f, &W::moveRight);
        else onFrame(f, &W::moveRight);
    }
    alsoOnFrame(44, &W::flagThrow);
    onFrame(48, &W::sideRightEnd);
    onFrame(49, &W::sideRightAgain);
    onFrame(63, &W::backToWalk);

    onFrame("sideLeft", &W::sideLeft);
    onFrame(77, &W::snowBallCheck01);
    onFrame(79, &W::snowBallCheck02);
    for (int f = 65; f <= 79; ++f) {
        if (f == 72) onFrame(f, &W::sideLeftFootfall);
        else if (hasStep(f)) alsoOnFrame(f, &W::moveLeft);
        else onFrame(f, &W::moveLeft);
    }
    alsoOnFrame(76, &W::flagThrow);
    onFrame(80, &W::sideLeftEnd);
    onFrame(81, &W::sideLeftAgain);
    onFrame(87, &W::backToWalk);

    onFrame("idle", &W::standAtPlayer);
    onFrame(89, &W::offscreenCheck);
    onFrame(115, &W::whatAttack);

    // The three strikes: a cry, the smack, seven damage frames that cost the
    // player 25 steps of health and shove the aim, then standing again.
    onFrame(116, &W::attackCry);
    onFrame("strike02", &W::attackCry);
    onFrame("strike03", &W::attackCry);
    onFrames({123, 153, 182}, &W::smack);
    onFrames({127, 157, 186}, &W::strikeLands);
    for (int k = 0; k < kDamageFrames; ++k) {
        const int health = kStrikeHealth[k];
        const Shove right = kRightHook[k], left{-kRightHook[k].x, kRightHook[k].y}, down = kSmash[k];
        alsoOnFrame(127 + k, [this, health, right] { strikeDamage(health, right.x, right.y); });
        alsoOnFrame(157 + k, [this, health, left] { strikeDamage(health, left.x, left.y); });
        alsoOnFrame(186 + k, [this, health, down] { strikeDamage(health, down.x, down.y); });
    }
    alsoOnFrames({133, 163}, &W::releaseAim);
    onFrame(193, &W::releaseAim);
    onFrames({145, 174, 203}, &W::backToStanding);
    // Hit reactions play through and walk on.
    onFrame("chestshotKneel", &W::chestshotKneel);
    onFrame("chestshot", &W::chestshot);
    for (int f = 207; f <= 231; ++f) {
        const bool rear = (f - 207) % 3 == 0, step = (f - 207) % 2 == 0;
        if (rear && step) onFrame(f, &W::rearTestAndStumble);
        else if (rear) onFrame(f, &W::stumbleOn);
        else if (step) onFrame(f, &W::stumbler);
    }
    onFrame(220, &W::chestshotHalfway);
    onFrame(232, &W::chestshotEnd);
    onFrame("headshotKneel", &W::headshotKneel);
    onFrame("headshot", &W::headshot);
    onFrame(238, &W::headshotCry);
    onFrame(244, &W::headshotEarly);
    onFrame(264, &W::headshotEnd);

    onFrame("idlewait", &W::idlewait);
    onFrame(290, &W::idleGroan);
    onFrames({291, 337}, &W::idlewaitCheck);
    onFrame(292, &W::waitTest);
    onFrame(338, &W::waitAgain);

    onFrame("climbUp", &W::climbUp);
    onFrame(341, &W::climbOut);
    onFrame(351, &W::standUp);
    onFrame(356, &W::walkCheck);
    onFrame(357, &W::climbDone);

    onFrame("throwing", &W::throwing);
    onFrame(368, &W::windUp);
    onFrame(387, &W::riseFromWindUp);
    onFrame(390, &W::offscreenThrowCheck);
    onFrame(396, &W::attackCry);
    onFrame(397, &W::release);
    onFrame(419, &W::reactionEnd);
    onFrame("snowhit01", &W::snowhit);
    onFrame("snowhit02", &W::snowhit);
    onFrames({422, 453}, &W::hurtTest);
    onFrames({443, 467}, &W::reactionEnd);

    onFrame("offscreenRight", &W::offscreenRight);
    for (int f = 471; f <= 487; f += 2) onFrame(f, &W::moveRight);
    onFrame(474, &W::offscreenRightFootfall);
    onFrame(503, &W::backToWalk);
    onFrame("offscreenLeft", &W::offscreenLeft);
    for (int f = 506; f <= 520; f += 2) onFrame(f, f == 512 ? &W::offscreenLeftFootfall : &W::moveLeft);
    onFrame(527, &W::backToWalk);

    onFrame("tossRight", &W::tossEntry);
    for (int f = 530; f <= 545; ++f) onFrame(f, f == 542 ? &W::tossRightHurt : &W::thrownRight);
    onFrame(550, &W::backToWalk);
    onFrame("tossLeft", &W::tossEntry);
    for (int f = 552; f <= 567; ++f) onFrame(f, f == 564 ? &W::tossLeftHurt : &W::thrownLeft);
    onFrame(572, &W::backToWalk);

    onFrames({581, 617}, &W::shakeNo);
    onFrame(608, &W::giveUpThrowLeft);
    onFrame(645, &W::giveUpThrowRight);
    onFrame("texting", &W::texting);
    onFrames({660, 672, 679, 686}, &W::textingSound);
    onFrame(695, &W::instantMessage);
    onFrame(700, &W::textingEnd);
}

// --- the figure around the walk ----------------------------------------------

hipsterfacingdown_167* walkOf(const engine::Clip* nest) {
    const engine::Clip* taco = nest ? nest->child("taco") : nullptr;
    return taco ? taco->child<hipsterfacingdown_167>("walk") : nullptr;
}

// On its own (a preview of the clip) the walk stands in for its body.
engine::Clip& hipsterfacingdown_167::body() const {
    return parent() ? *parent() : const_cast<hipsterfacingdown_167&>(*this);
}
ghoulnestcopy_144* hipsterfacingdown_167::nest() const {
    return parent() ? dynamic_cast<ghoulnestcopy_144*>(parent()->parent()) : nullptr;
}
blankblockhitter_164* hipsterfacingdown_167::ownStopper() const { return body().child<blankblockhitter_164>("hitButt"); }
double hipsterfacingdown_167::scale() const { return body().scaleY(); }

double hipsterfacingdown_167::depth() const {
    const ghoulnestcopy_144* n = nest();
    return n ? n->yScaler.value() : 0;
}
double hipsterfacingdown_167::track() const {
    const ghoulnestcopy_144* n = nest();
    return n ? n->yTrack.value() : 0;
}

void hipsterfacingdown_167::setOwnStopper(int kind) {
    if (blankblockhitter_164* butt = ownStopper()) butt->blockedType = kind;
}

void hipsterfacingdown_167::setShootable(int v) {
    if (ghoulnestcopy_144* n = nest()) n->shootable = v;
}

void hipsterfacingdown_167::setTexting(int v) {
    if (ghoulnestcopy_144* n = nest()) n->texting = v;
}

double hipsterfacingdown_167::draw() { return runtime().random().next(); }

// Footfalls are heard only once the zombie is nearer than scale 1.
void hipsterfacingdown_167::footsteps() {
    if (scale() > 1) at("soundbank").at("footsteps").nextFrame();
}

// --- moves --------------------------------------------------------------------

// Far away a step covers less ground: the depth band adds to the divisor.
void hipsterfacingdown_167::moveForward() {
    if (stopper.blockedType != 0) return;
    depthStep(1);
}

// One step in depth, toward the player (+1) or away (-1); the body and its
// stopper follow the nest.
void hipsterfacingdown_167::depthStep(int direction) {
    const double before = depth();
    slowDown = before < 0.5 ? 2 : before < 1 ? 1 : 0;
    const double d = speedDiffy + slowDown;
    const double s = scale();
    const double newDepth = before + direction * kForwardGrowth * s / d;
    const double newTrack = track() + direction * kForwardGrowth * kTrackPerScale * s / d;
    ghoulnestcopy_144* n = nest();
    if (n) n->yScaler = newDepth;
    body().setScale(newDepth);
    if (blankblockhitter_164* butt = ownStopper()) butt->yScaler = newDepth;
    if (n) n->yTrack = newTrack;
    body().setY(newTrack);
}

void hipsterfacingdown_167::moveRight() { body().setX(body().x() - scale() / speedDiffy); }
void hipsterfacingdown_167::moveLeft() { body().setX(body().x() + scale() / speedDiffy); }
void hipsterfacingdown_167::thrownRight() { body().setX(body().x() - kThrowFactor * scale() / speedDiffy); }
void hipsterfacingdown_167::thrownLeft() { body().setX(body().x() + kThrowFactor * scale() / speedDiffy); }

// --- stopper tests ------------------------------------------------------------

void hipsterfacingdown_167::walkCheck() {
    const scenes::Walker walker{depth(), body().child("hitShadow"), body().child("hitButt")};
    if (scenes::walkTest(shell::game(*this).mcStoppers, walker, stopper) == 1) whichWayNow();
}

void hipsterfacingdown_167::whichWayNow() {
    if (stopper.blockedType != 1) return;
    dice = draw() * 100;
    gotoAndPlay(dice > 50 ? "sideRight" : "sideLeft");
}

void hipsterfacingdown_167::sidewaysCheck() {
    if (const engine::Clip* bumper = body().child("hitBumper")) scenes::sideStepCheck(*bumper, stopper);
    else stopper.blocked = 0;
}

void hipsterfacingdown_167::idlewaitCheck() {
    if (const engine::Clip* shadow = body().child("hitShadow")) scenes::waitCheck(*shadow, stopper);
    else stopper.blocked = 0;
}

void hipsterfacingdown_167::offscreenCheck() {
    const double x = body().x();
    if (x > kRightBound) gotoAndPlay("offscreenRight");
    else if (x < kLeftBound) gotoAndPlay("offscreenLeft");
}

// The clip that showed the body hands its head's pose over and hides on its
// parking frame; the walk shows the body from now on.
void hipsterfacingdown_167::syncBody() {
    if (auto* mover = dynamic_cast<MoverBody*>(parent()))
        mover->handOver(*this, [](engine::Clip* before) {
            if (before) before->gotoAndStop(kParkFrame);
        });
}

// --- operations from outside ----------------------------------------------------

void hipsterfacingdown_167::outOfWay() {
    if (dead == 1) return;
    dice = draw() * 100;
    gotoAndPlay(dice > 50 ? "tossRight" : "tossLeft");
}

// The death choice: a texting zombie first, when that mode is on and the
// messenger is free; otherwise a death clip.
void hipsterfacingdown_167::deathPick() {
    // A zombie already dying (or texting before it) is not picked again: a second
    // choice would start a second death and count its kill twice.
    if (dead == 1) return;
    shell::gameRoot& g = shell::game(*this);
    giveBackThrow();
    const int n = runtime().random().ceilTimes(100);
    engine::Clip* messenger = g.child("instantmessages");
    if (g.smsMode == 1 && n >= kTextingFrom && g.playerDead != 1 && messenger &&
        messenger->currentFrame() == kMessengerIdle) {
        setOwnStopper(1);
        setShootable(1);
        setTexting(1);
        g.dragOverride = 0;
        dead = 1;
        messenger->gotoAndStop(kMessengerReserved);
        gotoAndPlay("texting");
        return;
    }
    die();
}

// Starts a death clip: a ninja rescue while a slot is free and rescues are
// on, else an exploding or an ordinary death. The clip's first step takes the
// body over and counts the kill.
void hipsterfacingdown_167::die() {
    shell::gameRoot& g = shell::game(*this);
    const int m = runtime().random().ceilTimes(8);
    if (g.fmlMode == 1 && m >= 7 && (g.santaNinja == 0 || g.sexyNinja == 0)) {
        const int mrsClaus = g.santaNinja == 0 ? 0 : 1;
        const int variant = runtime().random().ceilTimes(4);
        if (mrsClaus == 0) g.santaNinja = g.santaNinja + 1;
        else g.sexyNinja = g.sexyNinja + 1;
        setShootable(1);
        setTexting(1);
        go = 0;
        idle = 0;
        g.dragOverride = 0;
        setOwnStopper(1);
        if (engine::Clip* rescue = body().child("walkdeath3")) rescue->set("mrsclause", mrsClaus);
        startDeathClip("walkdeath3", variant);
        return;
    }
    startDeathClip(g.explodeMode == 1 ? "walkdeath2" : "walkdeath", m);
    setShootable(0);
    g.dragOverride = 0;
}

// Santa's wrath: the ordinary death clip's wrath label.
void hipsterfacingdown_167::wrathPick() {
    giveBackThrow();
    if (engine::Clip* clip = body().child("walkdeath"); clip && clip->hasLabel("wrath")) clip->gotoAndPlay("wrath");
    setShootable(0);
    shell::game(*this).dragOverride = 0;
}

void hipsterfacingdown_167::giveBackThrow() {
    if (shootingNow != 1) return;
    shootingNow = 0;
    freeThrowToken(*this);
}

// Variant 1 is "dead", the others "dead02" .. "dead08". The clip's first step
// takes the body over and parks (or stops and hides) the walk. A body drawn
// without its death clips has nothing to start.
void hipsterfacingdown_167::startDeathClip(const char* clipName, int variant) {
    engine::Clip* clip = body().child(clipName);
    const std::string label = variant == 1 ? "dead" : "dead0" + std::to_string(variant);
    if (clip && clip->hasLabel(label)) clip->gotoAndPlay(label);
}

// A death that has begun (a death clip's first step or texting set dead) is
// not chosen a second time by a reaction that plays on.
// --- start of the clip and of a life ----------------------------------------------

void hipsterfacingdown_167::defaults() {
    snowballBlocked = 1;
    shootingNow = 0;
    stopper.blocked = 0;
    stopper.blockedType = 0;
    stumbleBlocked = 0;
    go = 0;
    idle = 0;
    leftRight = 0;
    kneeling = 0;
    stumbleback = 0;
    dead = 0;
    hitPoints = kFullHitPoints;
    myNumRandomStarter = runtime().random().ceilTimes(70);
}

void hipsterfacingdown_167::park() { setVisible(false); }

// A life starts at a random phase of the walk loop or of a side-step, showing
// the look the nest has just drawn, with a clean head.
void hipsterfacingdown_167::restart() {
    syncBody();
    showLooksAnew(*this);
    go = 0;
    idle = 0;
    leftRight = 0;
    kneeling = 0;
    stumbleback = 0;
    dead = 0;
    hitPoints = kFullHitPoints;
    myNumRandomStarter = runtime().random().ceilTimes(70);
    gotoAndPlay(static_cast<int>(myNumRandomStarter) + 8);
}

void hipsterfacingdown_167::walk() {
    syncBody();
    setVisible(true);
    idle = 0;
    leftRight = 0;
    stumbleback = 0;
    stumbleBlocked = 0;
    dead = 0;
    if (scale() > kAtPlayer) gotoAndPlay("idle");
}

void hipsterfacingdown_167::walkloop() {
    moveForward();
    go = 1;
    idle = 0;
    setOwnStopper(0);
    setVisible(true);
    setShootable(1);
}

void hipsterfacingdown_167::stepAndTest() {
    walkCheck();
    moveForward();
}

void hipsterfacingdown_167::stepWithFootfall() {
    footsteps();
    moveForward();
}

void hipsterfacingdown_167::footfall() { footsteps(); }

// --- throwing the level's snowball ---------------------------------------------------

void hipsterfacingdown_167::flagThrow() { snowballBlocked = 1; }

// While nobody throws, a roll above the level's throwing probability clears
// the flag unless a throw blocker nearer than the zombie covers its head. No
// blockers at all leaves it set.
void hipsterfacingdown_167::snowBallCheck01() {
    const scenes::LevelDirector* level = levelShown(*this);
    if (!level || level->throwing != 0) return;
    myNum = runtime().random().ceilTimes(100);
    if (myNum <= level->throwingProbability) return;
    if (const engine::Clip* head = child("head"))
        snowballBlocked = scenes::throwBlocked(shell::game(*this).mcCockBlockers, depth(), *head) ? 1 : 0;
}

// Inside the level's throwing band, with the roll passed and the token free,
// this zombie takes the token and throws. The frame's other steps still run.
void hipsterfacingdown_167::snowBallCheck02() {
    scenes::LevelDirector* level = levelShown(*this);
    const ghoulnestcopy_144* n = nest();
    if (!level || !n || level->throwing != 0 || snowballBlocked != 0) return;
    const double d = depth();
    if (!(level->throwFar < d && d < level->throwNear)) return;
    level->thrower = n->handle();
    level->throwing = 1;
    shootingNow = 1;
    gotoAndPlay("throwing");
}

void hipsterfacingdown_167::endOfPass() {
    if (scale() > kAtPlayer) gotoAndPlay("idle");
    else if (stopper.blockedType == 2) gotoAndPlay("idlewait");
    else gotoAndPlay("walkloop");
}

// --- side-steps ---------------------------------------------------------------

void hipsterfacingdown_167::beginSideStep() {
    go = 1;
    idle = 1;
    leftRight = 1;
    setVisible(true);
}

void hipsterfacingdown_167::sideRight() {
    beginSideStep();
    moveRight();
}
void hipsterfacingdown_167::sideRightFootfall() {
    footsteps();
    moveRight();
}
void hipsterfacingdown_167::sideRightEnd() {
    moveRight();
    sidewaysCheck();
}
void hipsterfacingdown_167::sideRightAgain() {
    if (stopper.blocked == 1) gotoAndPlay("sideRight");
}

void hipsterfacingdown_167::sideLeft() {
    beginSideStep();
    moveLeft();
}
void hipsterfacingdown_167::sideLeftFootfall() {
    footsteps();
    moveLeft();
}
void hipsterfacingdown_167::sideLeftEnd() {
    moveLeft();
    sidewaysCheck();
}
void hipsterfacingdown_167::sideLeftAgain() {
    if (stopper.blocked == 1) gotoAndPlay("sideLeft");
}

void hipsterfacingdown_167::backToWalk() { gotoAndPlay("walk"); }

// --- at the player ----------------------------------------------------------------

void hipsterfacingdown_167::standAtPlayer() {
    go = 0;
    idle = 1;
    setOwnStopper(2);
    setShootable(1);
}

void hipsterfacingdown_167::backToStanding() { gotoAndPlay("idle"); }

// The strike choice: 35 in 100 the smash, 30 the left hook, otherwise the
// walk plays on into the right hook.
void hipsterfacingdown_167::whatAttack() {
    dice = draw() * 100;
    if (dice > 65) gotoAndPlay("strike03");
    else if (dice > 35) gotoAndPlay("strike02");
}

// Strikes and throws cry out whatever the depth.
void hipsterfacingdown_167::attackCry() { SoundPicker::in(at("soundbank"), "attack").randomSound(); }

void hipsterfacingdown_167::smack() { at("soundbank").at("smacks").nextFrame(); }

// The blow reaches the sight: its glass cracks and, while the player lives,
// the view zooms out.
void hipsterfacingdown_167::strikeLands() {
    at("soundbank").at("glass").nextFrame();
    shell::gameRoot& g = shell::game(*this);
    if (g.playerDead != 1) g.zoomMeOut();
    engine::Clip* scope = scopeOf(g);
    if (engine::Clip* crack = scope ? scope->child("crack") : nullptr; crack && crack->hasLabel("cracked"))
        crack->gotoAndPlay("cracked");
}

// The health bar goes one frame on per step; a shove moves the drag proxy,
// and the drag loop follows it without a finger while dragOverride is 1.
void hipsterfacingdown_167::strikeDamage(int healthSteps, double shoveX, double shoveY) {
    shell::gameRoot* g = &shell::game(*this);
    if (engine::Clip* life = g->child("life"))
        for (int k = 0; k < healthSteps; ++k) life->nextFrame();
    if (shoveX == 0 && shoveY == 0) return;
    if (engine::Clip* draggo = g->child("draggo")) {
        draggo->setX(draggo->x() + shoveX);
        draggo->setY(draggo->y() + shoveY);
    }
    g->dragOverride = 1;
}

void hipsterfacingdown_167::releaseAim() {
    shell::game(*this).dragOverride = 0;
}

void hipsterfacingdown_167::offscreenRight() {
    go = 1;
    idle = 1;
    moveRight();
}
void hipsterfacingdown_167::offscreenRightFootfall() { footsteps(); }
void hipsterfacingdown_167::offscreenLeft() {
    go = 1;
    idle = 1;
    moveLeft();
}
void hipsterfacingdown_167::offscreenLeftFootfall() {
    footsteps();
    moveLeft();
}

// --- hit reactions ---------------------------------------------------------------

void hipsterfacingdown_167::cry(const char* picker) {
    if (scale() > 1) SoundPicker::in(at("soundbank"), picker).randomSound();
}

// Chest hit: pushed back, stumbling; forward instead when something is behind.
void hipsterfacingdown_167::chestshotKneel() {
    go = 0;
    idle = 0;
    stumbleback = 1;
    kneeling = 0;
    setOwnStopper(0);
}

void hipsterfacingdown_167::chestshot() {
    cry("die");
    chestshotKneel();
    const double d = draw() * 100;
    moveHead(*this, d > 70 ? "shakeyes" : d > 30 ? "shakeno" : "headshot02");
    shell::game(*this).dragOverride = 0;
}

void hipsterfacingdown_167::stumbleOn() {
    const engine::Clip* back = child("backBumper");
    if (!back) return;
    if (scenes::findBackStopper(shell::game(*this).mcStoppers, *back, body().child("hitButt"))) stumbleback = 2;
}

void hipsterfacingdown_167::stumbler() {
    if (stumbleback == 1) return depthStep(-1);
    if (stumbleback != 2) return;
    stumblerForward();
    if (stumbleBlocked == 0) depthStep(1);
}

void hipsterfacingdown_167::stumblerForward() {
    const scenes::Walker walker{depth(), body().child("hitShadow"), body().child("hitButt")};
    stumbleBlocked = scenes::stumbleForwardBlocked(shell::game(*this).mcStoppers, walker) ? 1 : 0;
}

void hipsterfacingdown_167::rearTestAndStumble() {
    stumbleOn();
    stumbler();
}

void hipsterfacingdown_167::chestshotHalfway() {
    if (hitPoints <= 0) deathPick();
}

void hipsterfacingdown_167::chestshotEnd() {
    if (hitPoints <= 0) return deathPick();
    gotoAndPlay("walkloop");
}

// Head hit: always fatal, early when the zombie was already hurt.
void hipsterfacingdown_167::headshotKneel() {
    go = 0;
    idle = 0;
    kneeling = 0;
    setOwnStopper(1);
}

void hipsterfacingdown_167::headshot() {
    headshotKneel();
    moveHead(*this, draw() * 100 > 50 ? "headshot01" : "headshot02");
    shell::game(*this).dragOverride = 0;
}

void hipsterfacingdown_167::headshotCry() { cry("die"); }

void hipsterfacingdown_167::headshotEarly() {
    if (hitPoints <= -1) deathPick();
}

void hipsterfacingdown_167::headshotEnd() { deathPick(); }

void hipsterfacingdown_167::reactionEnd() { gotoAndPlay("walkloop"); }

void hipsterfacingdown_167::throwing() {
    go = 0;
    idle = 1;
    setOwnStopper(1);
}

void hipsterfacingdown_167::windUp() { kneeling = 1; }
void hipsterfacingdown_167::riseFromWindUp() { kneeling = 0; }

// Too far out to either side the zombie gives the throw up, frees the token
// and side-steps back in.
void hipsterfacingdown_167::offscreenThrowCheck() {
    const double x = body().x();
    if (x <= kThrowBound && x >= -kThrowBound) return;
    shootingNow = 0;
    freeThrowToken(*this);
    gotoAndPlay(x > kThrowBound ? "offscreenthrowRight" : "offscreenthrowLeft");
}

// The ball leaves the hand at the thrower's depth and place; the token stays
// taken until the ball ends. The scope warns of it while the player looks
// through it. A scene without a ball only gets the token back.
void hipsterfacingdown_167::release() {
    shell::gameRoot& g = shell::game(*this);
    engine::Clip* scene = g.cam3.get();
    engine::Clip* ball = scene ? scene->child("ball01") : nullptr;
    engine::Clip* ballBody = ball ? ball->child("taco") : nullptr;
    auto* flight = ballBody ? ballBody->child<Tween2_174>("walk") : nullptr;
    if (!flight) return giveBackThrow();
    if (g.zoomIn == 1) {
        engine::Clip* scope = scopeOf(g);
        if (engine::Clip* incoming = scope ? scope->child("incoming") : nullptr) incoming->play();
    }
    flight->ghoulScaleY = depth();
    flight->ghoulYtrack = track();
    flight->ghoulX = body().x();
    flight->resetSnowball();
    shootingNow = 0;
}

void hipsterfacingdown_167::shakeNo() { moveHead(*this, "shakeno"); }

// Snow hit: a flinch that keeps idle, so a shot can still cut it short.
void hipsterfacingdown_167::snowhit() {
    cry("attack");
    go = 0;
    idle = 1;
    setOwnStopper(1);
    moveHead(*this, draw() * 100 > 50 ? "headshot01" : "shakeno");
    shell::game(*this).dragOverride = 0;
}

// Snow or a toss that leaves no hit points kills: the zombies' own doing, worth
// friendly-fire points while the player lives.
void hipsterfacingdown_167::hurtTest() {
    if (hitPoints > 0) return;
    if (shell::game(*this).playerDead != 1)
        if (auto* b = dynamic_cast<hipstermainnest_145*>(parent())) b->scoreShotFriendlyFire();
    deathPick();
}

// --- texting before dying ----------------------------------------------------------

void hipsterfacingdown_167::texting() {
    go = 0;
    idle = 0;
}

void hipsterfacingdown_167::textingSound() {
    if (scale() > 1) at("soundbank").at("texting").nextFrame();
}

// Posts message 11 with this zombie's look and lets the reserved messenger play.
void hipsterfacingdown_167::instantMessage() {
    textingSound();
    shell::gameRoot& g = shell::game(*this);
    g.messageFrom = 11;
    auto frameOf = [](const engine::Clip* c, int fallback) { return c ? c->currentFrame() : fallback; };
    const engine::Clip* head = child("head");
    const engine::Clip* zom1 = head ? head->child("zom1") : nullptr;
    g.messageDamage = frameOf(zom1 ? zom1->child("headmask") : nullptr, g.messageDamage);
    g.messageHat = frameOf(zom1 ? zom1->child("hat") : nullptr, g.messageHat);
    g.messageHead = frameOf(zom1, g.messageHead);
    g.messageNeck = frameOf(child("neck"), g.messageNeck);
    g.messageChest = frameOf(child("chest"), g.messageChest);
    if (engine::Clip* messenger = g.child("instantmessages")) messenger->play();
}

void hipsterfacingdown_167::giveUpThrowLeft() { gotoAndPlay("sideLeft"); }
void hipsterfacingdown_167::giveUpThrowRight() { gotoAndPlay("sideRight"); }
// The texting is over: the walk ends here and the death clip chosen takes
// the body over, parking the walk out of sight.
void hipsterfacingdown_167::textingEnd() {
    setTexting(0);
    stop();
    die();
}

// --- waiting behind a stopper of kind 2 ----------------------------------------------

void hipsterfacingdown_167::idlewait() {
    go = 0;
    idle = 1;
    setOwnStopper(2);
    setShootable(1);
}

void hipsterfacingdown_167::idleGroan() {
    if (runtime().random().ceilTimes(10) > 8) SoundPicker::in(at("soundbank"), "idle").randomSound();
}

void hipsterfacingdown_167::waitTest() {
    if (stopper.blocked != 1) return gotoAndPlay("walkloop");
    dice = draw() * 100;
    if (dice <= 70) gotoAndPlay("idlewait");
}

void hipsterfacingdown_167::waitAgain() { gotoAndPlay(stopper.blocked == 1 ? "idlewait" : "walkloop"); }

// --- out of the snow ------------------------------------------------------------------

// Under the snow the zombie can be neither picked nor hit. It comes up with
// the look the nest has just drawn.
void hipsterfacingdown_167::climbUp() {
    showLooksAnew(*this);
    if (scale() > 1) at("soundbank").at("snowrise").nextFrame();
    kneeling = 1;
    setShootable(0);
    setVisible(false);
}

void hipsterfacingdown_167::climbOut() {
    kneeling = 1;
    setVisible(true);
    stumbleback = 0;
    stumbleBlocked = 0;
    dead = 0;
    go = 0;
    idle = 1;
    setOwnStopper(1);
    syncBody();
}

void hipsterfacingdown_167::standUp() {
    kneeling = 0;
    setShootable(1);
}

void hipsterfacingdown_167::climbDone() { gotoAndPlay("walkloop"); }

// --- tossed by Santa --------------------------------------------------------------------

// A toss breaks off a throw that has not left the hand, jolts the head and ends
// any strike's jolt of the aim. go and idle stay, so a walker still reacts.
void hipsterfacingdown_167::tossEntry() {
    leftRight = 1;
    giveBackThrow();
    dice = draw() * 100;
    moveHead(*this, startledMotion(dice));
    shell::game(*this).dragOverride = 0;
}

void hipsterfacingdown_167::tossRightHurt() {
    thrownRight();
    hurtTest();
}
void hipsterfacingdown_167::tossLeftHurt() {
    thrownLeft();
    hurtTest();
}

// --- the snow splash ------------------------------------------------

hipstersnowsplash::hipstersnowsplash(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
    onFrame(totalFrames(), [this] { gotoAndStop(1); });
}

}  // namespace characters
