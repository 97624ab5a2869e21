#include "characters/SantaNEWfacingdown_288.h"

#include "characters/BodyParts.h"
#include "characters/SantaNEWHeadmainnorandom_298.h"
#include "characters/SantaNEWnest_285.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "engine/Runtime.h"
#include "scenes/characternestlevel04_258.h"
#include "shell/VictoryScreen.h"
#include "shell/gameRoot.h"

namespace characters {

namespace {

constexpr double kForwardGrowth = 0.01;  // scale gained per forward step, times the scale, over the divisor
constexpr double kTrackPerStep = 0.55;   // y gained per forward step, times the new scale, over the divisor
constexpr double kStartReach = 2;        // santaReach when no level is around
constexpr int kWalkPhases = 70;          // the start picks one of frames 9 to 78
constexpr int kShoveHurt = 3;            // hit points a patrol shove costs a zombie
constexpr double kBlastHurt = 10;        // the get-up blast costs up to this many
constexpr int kFallenFootprint = 2;
constexpr int kStandingFootprint = 1;
constexpr int kIceShake = 2;
constexpr int kIceCrack = 5;

// A strike: seven frames of blows from `first`, each stepping the health bar
// and, on the first six, jolting the crosshair.
constexpr int kBlowHealth[] = {5, 5, 5, 4, 3, 2, 1};
constexpr double kBlowSide[] = {100, 80, 60, 40, 20, 10, 0};
constexpr double kBlowLift[] = {-40, -30, -20, -10, -5, -2, 0};
constexpr double kBlowDown[] = {100, 80, 60, 40, 20, 10, 5};

// A zombie whose stopper touches the shove area, unless it is already moving sideways.
bool inShove(const engine::Clip& shove, const hipsterfacingdown_167& zombie) {
    const engine::Clip* zombieBody = zombie.parent();
    const engine::Clip* butt = zombieBody ? zombieBody->child("hitButt") : nullptr;
    return butt && zombie.leftRight != 1 && butt->hitTestObject(shove);
}

}  // namespace

SantaNEWfacingdown_288::SantaNEWfacingdown_288(engine::ClipInit init) : Clip(std::move(init)) {
    using W = SantaNEWfacingdown_288;
    onFrame(4, &W::start);
    onFrame("walk", &W::walk);

    // A walk cycle: nineteen forward steps, six stopper scans, two footfalls.
    onFrame("walkloop", &W::walkloop);
    for (int f = 10; f <= 27; ++f) {
        if ((f - 10) % 3 == 0) onFrame(f, &W::checkAndStep);
        else if (f == 15 || f == 24) onFrame(f, &W::footfallAndStep);
        else onFrame(f, &W::moveForward);
    }
    onFrame(28, &W::holdSteady);

    onFrame("sideRight", &W::sideRight);
    onFrame("sideRightLoop", &W::moveRight);
    for (int f = 31; f <= 47; ++f) onFrame(f, f == 34 ? &W::sideRightFootfall : &W::moveRight);
    onFrame(48, &W::sideRightEnd);
    onFrame(49, &W::sideRightAgain);
    onFrame(63, &W::backToWalk);
    onFrame("sideLeft", &W::sideLeft);
    onFrame("sideLeftLoop", &W::moveLeft);
    for (int f = 66; f <= 79; ++f) onFrame(f, f == 72 ? &W::sideLeftFootfall : &W::moveLeft);
    onFrame(80, &W::sideLeftEnd);
    onFrame(81, &W::sideLeftAgain);
    onFrame(87, &W::backToWalk);

    onFrame("idle", &W::standStill);
    onFrame(89, &W::offscreenCheck);
    onFrame(108, &W::askForHeadShake);
    onFrame(140, &W::endOfStanding);

    // The three strikes: a swing, a smack that shoves, blows to the player.
    onFrame(141, &W::attackCry);
    onFrame("strike02", &W::attackCry);
    onFrame("strike03", &W::attackCry);
    const struct {
        int smacks, shove, glass, blows;
        int side;  // crosshair jolt: +1 toward +x, -1 toward -x, 0 downward
        int end;
    } strikes[] = {{148, 149, 152, 152, 1, 170}, {178, 180, 182, 182, -1, 199}, {207, 210, 0, 211, 0, 228}};
    for (const auto& s : strikes) {
        onFrame(s.smacks, [this] { cue("smacks"); });
        onFrame(s.shove, &W::zombieShew);
        for (int k = 0; k < 7; ++k) {
            const double dx = s.side * kBlowSide[k];
            const double dy = s.side != 0 ? kBlowLift[k] : kBlowDown[k];
            const bool glass = s.blows + k == s.glass;
            onFrame(s.blows + k, [this, k, dx, dy, glass] {
                if (glass) cue("glass");
                blow(kBlowHealth[k], dx, dy);
            });
        }
        onFrame(s.end, &W::backToStanding);
    }

    onFrame("chestshot", &W::chestshot);
    onFrame(255, &W::chestshotEnd);
    onFrame("headshot", &W::headshot);
    onFrame(285, &W::headshotEnd);

    onFrame("dead", &W::knockDown);
    onFrame(299, &W::lieStill);
    onFrame(300, &W::silenceTheme);
    onFrame(325, &W::waitForToken);
    onFrame("getup", &W::getUp);
    onFrame(329, &W::snowrise);
    onFrame(346, &W::getUpGesture);
    onFrame(384, &W::roar);
    onFrame(387, &W::superShove);
    onFrame(408, &W::risen);

    onFrame("snowhit01", &W::snowhit);
    onFrame("snowhit02", &W::snowhit);
    onFrames({493, 517}, &W::shakeOffIce);
    onFrames({514, 538}, &W::snowhitEnd);

    onFrame("offscreenRight", &W::offscreenRight);
    for (int f = 542; f <= 558; f += 2) onFrame(f, &W::moveRight);
    onFrame(545, &W::offscreenRightFootfall);
    onFrame(574, &W::backToWalk);
    onFrame("offscreenLeft", &W::offscreenLeft);
    for (int f = 577; f <= 591; f += 2) onFrame(f, f == 583 ? &W::offscreenLeftFootfall : &W::moveLeft);
    onFrame(598, &W::backToWalk);

    onFrame("wrath", &W::wrathAttack);
    onFrame(625, &W::roar);
    onFrame(650, &W::backToWalk);

    // The patrol: a shove every fourth frame, turning beyond x = -200 and 200.
    onFrame("sideRight2", &W::patrolRight);
    onFrame("sideRightLoop2", &W::moveRight);
    for (int f = 654; f <= 671; ++f) onFrame(f, (f - 652) % 4 == 0 ? &W::shoveAndStepRight : &W::moveRight);
    onFrame(672, &W::patrolRightEnd);
    onFrame("sideLeft2", &W::patrolLeft);
    onFrame("sideLeftLoop2", &W::moveLeft);
    for (int f = 689; f <= 703; ++f) onFrame(f, (f - 687) % 4 == 0 ? &W::shoveAndStepLeft : &W::moveLeft);
    onFrame(704, &W::patrolLeftEnd);

    onFrame("win", &W::beaten);
    onFrame(724, &W::iceCrack);
    onFrame(729, &W::shakeNo);
    onFrame(741, &W::lastRoar);
    onFrame(751, &W::defeated);
    onFrame(752, &W::holdFrozen);
    onFrame(753, &W::backToFrozen);
}

// --- the figure around the walk ------------------------------------------------------

// On its own (a preview of the clip) the walk stands in for its body.
engine::Clip& SantaNEWfacingdown_288::body() const {
    return parent() ? *parent() : const_cast<SantaNEWfacingdown_288&>(*this);
}
SantaNEWnest_285* SantaNEWfacingdown_288::nest() const {
    return parent() ? dynamic_cast<SantaNEWnest_285*>(parent()->parent()) : nullptr;
}
charblockshadowhitterSanta_287* SantaNEWfacingdown_288::stopperClip() const {
    return parent() ? parent()->child<charblockshadowhitterSanta_287>("hitButt") : nullptr;
}
shell::gameRoot* SantaNEWfacingdown_288::game() const { return shell::gameOrNone(*this); }
scenes::characternestlevel04_258* SantaNEWfacingdown_288::level() const {
    shell::gameRoot* g = game();
    return g ? dynamic_cast<scenes::characternestlevel04_258*>(g->cam3.get()) : nullptr;
}
double SantaNEWfacingdown_288::scale() const { return body().scaleY(); }

void SantaNEWfacingdown_288::setDepth(double s) {
    if (SantaNEWnest_285* n = nest()) n->yScaler = s;
    body().setScale(s);
    if (charblockshadowhitterSanta_287* butt = stopperClip()) butt->yScaler = s;
}

void SantaNEWfacingdown_288::setOwnStopper(int kind) {
    if (charblockshadowhitterSanta_287* butt = stopperClip()) butt->blockedType = kind;
}

void SantaNEWfacingdown_288::setShootable(int v) {
    if (SantaNEWnest_285* n = nest()) n->shootable = v;
}

double SantaNEWfacingdown_288::draw() {
    dice = runtime().random().next() * 100;
    return dice;
}

void SantaNEWfacingdown_288::cue(const char* name) {
    if (engine::Clip* bank = child("soundbank"))
        if (engine::Clip* c = bank->child(name)) c->nextFrame();
}

void SantaNEWfacingdown_288::attackCry() { cue("attack"); }

void SantaNEWfacingdown_288::footsteps() {
    if (scale() > 1) cue("footsteps");
}

void SantaNEWfacingdown_288::theme(const char* label) {
    if (engine::Clip* bank = child("soundbank"))
        if (engine::Clip* song = bank->child("themesong")) song->gotoAndStop(label);
}

std::vector<hipsterfacingdown_167*> SantaNEWfacingdown_288::zombieWalks() const {
    std::vector<hipsterfacingdown_167*> walks;
    const shell::gameRoot* g = game();
    if (!g) return walks;
    for (const engine::ClipHandle& h : g->mcZombies)
        if (hipsterfacingdown_167* w = walkOf(h.get())) walks.push_back(w);
    return walks;
}

// --- moves -----------------------------------------------------------------------------

// Far away a step covers less ground: the depth band adds to the divisor.
void SantaNEWfacingdown_288::moveForward() {
    if (stopper.blockedType == 0) {
        SantaNEWnest_285* n = nest();
        const double depth = n ? n->yScaler.value() : scale();
        slowDown = depth < 0.5 ? 2 : depth < 1 ? 1 : 0;
        const double d = speedDiffy + slowDown;
        const double s = depth + kForwardGrowth * scale() / d;
        setDepth(s);
        const double track = (n ? n->yTrack.value() : body().y()) + kTrackPerStep * s / d;
        if (n) n->yTrack = track;
        body().setY(track);
    }
    shoveAside();
}

void SantaNEWfacingdown_288::moveRight() { body().setX(body().x() - scale() / speedDiffy); }
void SantaNEWfacingdown_288::moveLeft() { body().setX(body().x() + scale() / speedDiffy); }

void SantaNEWfacingdown_288::holdSteady() {
    const scenes::characternestlevel04_258* shown = level();
    const double reach = shown ? shown->santaReach.value() : kStartReach;
    if (!(scale() > reach)) return gotoAndPlay("walkloop");
    if (feelingWrathy != 1) return gotoAndPlay("idle");
    setOwnStopper(1);
    gotoAndPlay(body().x() >= 0 ? "sideRight2" : "sideLeft2");
}

// --- stopper tests -----------------------------------------------------------------------

void SantaNEWfacingdown_288::walkCheck() {
    const shell::gameRoot* g = game();
    if (!g) return;
    const SantaNEWnest_285* n = nest();
    const scenes::Walker walker{n ? n->yScaler.value() : scale(), body().child("hitShadow"), stopperClip()};
    if (scenes::santaWalkTest(g->mcStoppers, walker, stopper)) whichWayNow();
}

// Any kind but 1 leaves him standing until a later scan frees him.
void SantaNEWfacingdown_288::whichWayNow() {
    if (stopper.blockedType != 1) return;
    gotoAndPlay(draw() > 50 ? "sideRight" : "sideLeft");
}

void SantaNEWfacingdown_288::sidewaysCheck() {
    const engine::Clip* bumper = body().child("hitBumper");
    if (bumper && stopper.stuckOn) scenes::sideStepCheck(*bumper, stopper);
}

void SantaNEWfacingdown_288::offscreenCheck() {
    const double x = body().x();
    if (x > kRightEdge) gotoAndPlay("offscreenRight");
    else if (x < kLeftEdge) gotoAndPlay("offscreenLeft");
}

// --- the zombies -----------------------------------------------------------------------------

void SantaNEWfacingdown_288::shoveAside() {
    const engine::Clip* shove = child("shove");
    if (!shove) return;
    for (hipsterfacingdown_167* zombie : zombieWalks())
        if (inShove(*shove, *zombie)) zombie->outOfWay();
}

// A dying zombie is not tossed, but it is hurt all the same.
void SantaNEWfacingdown_288::zombieShew() {
    const engine::Clip* shove = child("shove");
    if (!shove) return;
    for (hipsterfacingdown_167* zombie : zombieWalks()) {
        if (!inShove(*shove, *zombie)) continue;
        zombie->outOfWay();
        zombie->hitPoints = zombie->hitPoints - kShoveHurt;
    }
}

// Every living zombie, wherever it stands, flies away from him; the toss's own
// check kills those left without hit points.
void SantaNEWfacingdown_288::superShove() {
    const double x = body().x();
    for (hipsterfacingdown_167* zombie : zombieWalks()) {
        if (zombie->dead != 0) continue;
        const engine::Clip* zombieBody = zombie->parent();
        zombie->gotoAndPlay(zombieBody && zombieBody->x() < x ? "tossRight" : "tossLeft");
        zombie->hitPoints = zombie->hitPoints - kBlastHurt * runtime().random().next();
    }
}

void SantaNEWfacingdown_288::finalDeath() {
    const std::vector<hipsterfacingdown_167*> walks = zombieWalks();
    for (hipsterfacingdown_167* zombie : walks)
        if (zombie->dead == 0) zombie->deathPick();
    for (hipsterfacingdown_167* zombie : walks)
        if (ghoulnestcopy_144* zombieNest = zombie->nest()) zombieNest->finalDeath = 1;
}

// A strike's blow: the health bar steps and the crosshair itself jolts.
void SantaNEWfacingdown_288::blow(int healthSteps, double dx, double dy) {
    shell::gameRoot* g = game();
    if (!g) return;
    if (engine::Clip* dot = g->child("myDot")) dot->setPosition(dot->x() + dx, dot->y() + dy);
    if (engine::Clip* life = g->child("life"))
        for (int k = 0; k < healthSteps; ++k) life->nextFrame();
}

// --- damage --------------------------------------------------------------------------------

void SantaNEWfacingdown_288::advanceDamage() {
    engine::Clip* head = child("head");
    for (const char* face : {"zom1", "zom2", "zom3", "zom4"}) {
        engine::Clip* layer = head ? head->child(face) : nullptr;
        if (engine::Clip* stage = layer ? layer->child("head") : nullptr) stage->nextFrame();
    }
    for (const char* layer : {"chest", "skirt", "hand", "forearm", "bicep"})
        if (engine::Clip* c = child(layer)) c->nextFrame();
}

int SantaNEWfacingdown_288::chestStage() const {
    const engine::Clip* c = child("chest");
    return c ? c->currentFrame() : 1;
}

// --- the start and the walk --------------------------------------------------------------------

// He begins at a random point of a walk cycle or of a side-step.
void SantaNEWfacingdown_288::start() {
    stopper.blocked = 0;
    stopper.blockedType = 0;
    speedDiffy = 0.8;
    go = 0;
    idle = 0;
    dead = 0;
    hitPoints = kCalmHitPoints;
    feelingWrathy = 0;
    shakenhead = 0;
    gotoAndPlay(8 + runtime().random().ceilTimes(kWalkPhases));
}

void SantaNEWfacingdown_288::walk() {
    idle = 0;
    dead = 0;
    if (scale() > kStandsFrom) gotoAndPlay("idle");
}

void SantaNEWfacingdown_288::walkloop() {
    moveForward();
    go = 1;
    idle = 0;
    setOwnStopper(0);
}

void SantaNEWfacingdown_288::checkAndStep() {
    walkCheck();
    moveForward();
}

void SantaNEWfacingdown_288::footfallAndStep() {
    footsteps();
    moveForward();
}

void SantaNEWfacingdown_288::sideRight() {
    moveRight();
    go = 1;
    idle = 1;
}
void SantaNEWfacingdown_288::sideRightFootfall() {
    footsteps();
    moveRight();
}
void SantaNEWfacingdown_288::sideRightEnd() {
    sidewaysCheck();
    moveRight();
}
void SantaNEWfacingdown_288::sideRightAgain() {
    if (stopper.blocked == 1) gotoAndPlay("sideRightLoop");
}

void SantaNEWfacingdown_288::sideLeft() {
    moveLeft();
    go = 1;
    idle = 1;
}
void SantaNEWfacingdown_288::sideLeftFootfall() {
    footsteps();
    moveLeft();
}
void SantaNEWfacingdown_288::sideLeftEnd() {
    sidewaysCheck();
    moveLeft();
}
void SantaNEWfacingdown_288::sideLeftAgain() {
    if (stopper.blocked == 1) gotoAndPlay("sideLeftLoop");
}

void SantaNEWfacingdown_288::backToWalk() { gotoAndPlay("walk"); }

// --- standing ------------------------------------------------------------------------------

// Standing, one hit point: a single head or chest hit fells him.
void SantaNEWfacingdown_288::standStill() {
    go = 0;
    idle = 1;
    hitPoints = 1;
    setOwnStopper(1);
}

void SantaNEWfacingdown_288::askForHeadShake() {
    if (shakenhead == 1) return;
    if (auto* head = child<SantaNEWHeadmainnorandom_298>("head")) head->shakeme = 1;
    shakenhead = 1;
}

// The strike is drawn but not taken: he stands on until a hit, the walk back
// from the edge or a fall.
void SantaNEWfacingdown_288::endOfStanding() {
    draw();
    gotoAndPlay("idle");
}

void SantaNEWfacingdown_288::backToStanding() { gotoAndPlay("idle"); }

void SantaNEWfacingdown_288::offscreenRight() {
    moveRight();
    go = 1;
    idle = 1;
}
void SantaNEWfacingdown_288::offscreenRightFootfall() { footsteps(); }
void SantaNEWfacingdown_288::offscreenLeft() {
    moveLeft();
    go = 1;
    idle = 1;
}
void SantaNEWfacingdown_288::offscreenLeftFootfall() {
    footsteps();
    moveLeft();
}

// --- shot reactions ----------------------------------------------------------------------------

// The chest hit rocks him back; zombies pass while he staggers.
void SantaNEWfacingdown_288::chestshot() {
    go = 0;
    idle = 0;
    setOwnStopper(0);
    const double d = draw();
    moveHead(*this, d > 70 ? "shakeyes" : d > 30 ? "shakeno" : "headshot02");
}

void SantaNEWfacingdown_288::chestshotEnd() {
    if (hitPoints <= 0) return gotoAndPlay("dead");
    holdSteady();
}

void SantaNEWfacingdown_288::headshot() {
    go = 0;
    idle = 0;
    setOwnStopper(1);
    moveHead(*this, draw() > 50 ? "headshot01" : "headshot02");
}

// In wrath a head hit that leaves him standing mostly sets off the wrath attack.
void SantaNEWfacingdown_288::headshotEnd() {
    if (hitPoints <= 0) return gotoAndPlay("dead");
    if (feelingWrathy == 1 && !(draw() > 80)) return gotoAndPlay("wrath");
    holdSteady();
}

// --- knocked down and up again -------------------------------------------------------------------

// A knock-down counts as a kill but does not step the kill ladder; it takes
// back the revival token, so only a later counted death lets him rise.
void SantaNEWfacingdown_288::knockDown() {
    dead = 1;
    if (shell::gameRoot* g = game()) g->dead = g->dead + 1;
    if (charblockshadowhitterSanta_287* butt = stopperClip()) {
        butt->blockedType = 1;
        butt->dead = 0;
        butt->gotoAndStop(kFallenFootprint);
    }
    if (scenes::characternestlevel04_258* shown = level()) shown->goSanta = 0;
    shakenhead = 0;
}

void SantaNEWfacingdown_288::lieStill() {
    if (engine::Clip* head = child("head")) head->stop();
    setShootable(0);
}

void SantaNEWfacingdown_288::silenceTheme() {
    theme("stopper");
    if (engine::Clip* head = child("head")) head->stop();
}

void SantaNEWfacingdown_288::waitForToken() {
    const scenes::characternestlevel04_258* shown = level();
    if (!shown || shown->goSanta != 1) return gotoAndPlay("deadloop");
    if (engine::Clip* head = child("head")) head->play();
    setShootable(1);
    gotoAndPlay("getup");
    hitPoints = kRisenHitPoints;
    feelingWrathy = 1;
}

// The stopper's first frame starts it afresh (depth, bumper, kind 0), so the
// kind he rises with is set after it.
void SantaNEWfacingdown_288::getUp() {
    theme("player");
    dead = 0;
    if (charblockshadowhitterSanta_287* butt = stopperClip()) {
        butt->gotoAndStop(kStandingFootprint);
        butt->blockedType = 1;
    }
}

void SantaNEWfacingdown_288::snowrise() {
    if (scale() > 1) cue("snowrise");
}

void SantaNEWfacingdown_288::getUpGesture() { moveHead(*this, draw() > 50 ? "shakeyes" : "shakeno"); }

void SantaNEWfacingdown_288::roar() { moveHead(*this, "headshot01"); }

// Each get-up lets him come half a unit of scale nearer before he stops.
void SantaNEWfacingdown_288::risen() {
    if (scenes::characternestlevel04_258* shown = level()) shown->santaReach += 0.5;
    holdSteady();
}

// --- snowball strikes ----------------------------------------------------------------------------

// Only in wrath, and only while the player lives, does a strike hurt him.
void SantaNEWfacingdown_288::snowhit() {
    go = 0;
    idle = 1;
    setOwnStopper(1);
    moveHead(*this, draw() > 50 ? "headshot01" : "shakeno");
    const shell::gameRoot* g = game();
    if (feelingWrathy == 1 && g && g->playerDead != 1) advanceDamage();
}

void SantaNEWfacingdown_288::shakeOffIce() {
    if (engine::Clip* bank = child("soundbank"))
        if (engine::Clip* ice = bank->child("ice")) ice->gotoAndPlay(kIceShake);
}

void SantaNEWfacingdown_288::snowhitEnd() {
    const shell::gameRoot* g = game();
    if (chestStage() == SantaDamageLayer::kStages && g && g->playerDead != 1) return gotoAndPlay("win");
    holdSteady();
}

// --- wrath ------------------------------------------------------------------------------------------

// The first zombie up and standing dies in the wrath death, which hands the
// wrath on down the list.
void SantaNEWfacingdown_288::wrathAttack() {
    for (hipsterfacingdown_167* zombie : zombieWalks()) {
        if (zombie->dead != 0 || zombie->kneeling != 0) continue;
        zombie->wrathPick();
        return;
    }
}

void SantaNEWfacingdown_288::patrolRight() {
    zombieShew();
    moveRight();
    go = 1;
    idle = 1;
}
void SantaNEWfacingdown_288::shoveAndStepRight() {
    zombieShew();
    moveRight();
}
void SantaNEWfacingdown_288::patrolRightEnd() {
    zombieShew();
    gotoAndPlay(body().x() > kPatrolLeft ? "sideRightLoop2" : "sideLeftLoop2");
}

void SantaNEWfacingdown_288::patrolLeft() {
    zombieShew();
    moveLeft();
    go = 1;
    idle = 1;
}
void SantaNEWfacingdown_288::shoveAndStepLeft() {
    zombieShew();
    moveLeft();
}
void SantaNEWfacingdown_288::patrolLeftEnd() {
    gotoAndPlay(body().x() < kPatrolRight ? "sideLeftLoop2" : "sideRightLoop2");
}

// --- the defeat ---------------------------------------------------------------------------------------

void SantaNEWfacingdown_288::beaten() {
    go = 0;
    idle = 0;
    moveHead(*this, "shakeno");
}

void SantaNEWfacingdown_288::iceCrack() {
    if (engine::Clip* bank = child("soundbank"))
        if (engine::Clip* ice = bank->child("ice")) ice->gotoAndStop(kIceCrack);
}

void SantaNEWfacingdown_288::shakeNo() { moveHead(*this, "shakeno"); }

void SantaNEWfacingdown_288::lastRoar() {
    moveHead(*this, "headshot01");
    finalDeath();
}

// The level ends in victory, and the win is kept at once, whatever happens to
// the run after.
void SantaNEWfacingdown_288::defeated() {
    theme("stopper");
    shell::gameRoot* g = game();
    if (g)
        if (auto* screen = dynamic_cast<shell::VictoryScreen*>(g->child("deadTranny"))) screen->startCredits();
    if (engine::Clip* head = child("head")) head->stop();
    if (g) {
        g->santaBeat = 1;
        g->mySO.set("santaBeat", 1);
        g->mySO.flush();
    }
    stop();
}

// A resume from pause plays the beaten Santa on; he comes back to his frozen pose.
void SantaNEWfacingdown_288::holdFrozen() {
    if (engine::Clip* head = child("head")) head->stop();
    stop();
}

void SantaNEWfacingdown_288::backToFrozen() { gotoAndStop(752); }

// --- the layers ----------------------------------------------------------------------------------------

SantaDamageLayer::SantaDamageLayer(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
}

santasnowsplash::santasnowsplash(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { stop(); });
    onFrame(totalFrames(), [this] { gotoAndStop(1); });
}

}  // namespace characters
