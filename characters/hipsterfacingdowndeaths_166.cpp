#include "characters/hipsterfacingdowndeaths_166.h"

#include "characters/BodyParts.h"
#include "characters/MoverBody.h"
#include "characters/SoundPicker.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "characters/hipstermainnest_145.h"
#include "engine/Runtime.h"
#include "shell/gameRoot.h"

namespace characters {

namespace {

constexpr int kParkFrame = 2;

}  // namespace

// --- both clips ------------------------------------------------------------------

DeathClip::DeathClip(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &DeathClip::parkHidden);
    onFrame(2, &DeathClip::park);
    onFrame(3, &DeathClip::parkResumed);
    onFrame(4, &DeathClip::backToPark);
    for (const DeathVariant& v : kDeathVariants) {
        onFrame(v.label, [this] { deathStart(); });
        onFrame(v.freezeCheck(), &DeathClip::freezeCheck);
        onFrame(v.hide(), &DeathClip::hide);
        onFrame(v.end, &DeathClip::deathEnd);
    }
}

hipsterfacingdown_167* DeathClip::walk() const { return body() ? body()->child<hipsterfacingdown_167>("walk") : nullptr; }
ghoulnestcopy_144* DeathClip::nest() const { return body() ? dynamic_cast<ghoulnestcopy_144*>(body()->parent()) : nullptr; }

engine::Clip* DeathClip::walkSound(const char* name) const {
    engine::Clip* w = walk();
    engine::Clip* bank = w ? w->child("soundbank") : nullptr;
    return bank ? bank->child(name) : nullptr;
}

void DeathClip::randomSound(const char* picker) {
    engine::Clip* w = walk();
    engine::Clip* bank = w ? w->child("soundbank") : nullptr;
    if (bank && bank->child(picker)) SoundPicker::in(*bank, picker).randomSound();
}

void DeathClip::scoreFriendlyFire() {
    if (shell::game(*this).playerDead == 1) return;
    if (auto* taco = dynamic_cast<hipstermainnest_145*>(body())) taco->scoreShotFriendlyFire();
}

void DeathClip::stopHead() {
    if (engine::Clip* head = child("head")) head->stop();
}

// The respawn may hand the body back to the walk at once ("restart"), which
// parks this clip on frame 2 from inside this step; so the head and the clip
// are stopped first and nothing here goes to a frame afterwards.
void DeathClip::respawn() {
    stopHead();
    stop();
    if (ghoulnestcopy_144* n = nest()) n->resetGhoul();
}

// The walk (or the clip shown before) hands its head's pose over and is parked.
void DeathClip::syncBody() {
    if (auto* mover = dynamic_cast<MoverBody*>(body()))
        mover->handOver(*this, [](engine::Clip* before) {
            if (before) before->gotoAndStop(kParkFrame);
        });
}

// The parked part: hidden throughout. A parked clip told to play (a resume)
// stops again on frame 3, and once more on frame 2 after that.
void DeathClip::parkHidden() { hide(); }

void DeathClip::park() {
    hide();
    stop();
}

void DeathClip::parkResumed() {
    hide();
    stopHead();
    stop();
}

void DeathClip::backToPark() { gotoAndStop(kParkFrame); }

// The kill counts here, once per death started: walkers pass the body from now
// on, and the level's pressure rises one step. The parts read the look anew,
// so the death shows this life's look and blood.
void DeathClip::deathStart() {
    countDeath(*this, walk(), body(), 0);
    syncBody();
    showLooksAnew(*this);
}

// Santa is beaten: the body stays on screen where it lies.
void DeathClip::freezeCheck() {
    const ghoulnestcopy_144* n = nest();
    if (!n || n->finalDeath != 1) return;
    stop();
    stopHead();
}

// Drawn alone (snowshot --clip) the clip keeps showing, so every frame's art
// can be looked at.
void DeathClip::hide() {
    if (body()) setVisible(false);
}

// The clip stays the body shown, hidden, until the respawned walk takes it back.
void DeathClip::deathEnd() {
    if (ghoulnestcopy_144* n = nest()) n->wrathed = 0;
    respawn();
}

// --- ordinary deaths and the wrath chain -----------------------------------------

hipsterfacingdowndeaths_166::hipsterfacingdowndeaths_166(engine::ClipInit init) : DeathClip(std::move(init)) {
    using D = hipsterfacingdowndeaths_166;
    onFrame("wrath", &D::wrathStart);
    onFrame(353, &D::wrathChain);
    onFrame(385, &D::wrathChoice);
    onFrames({395, 421, 447}, &D::wrathFriendlyFire);
    onFrames({400, 422, 450}, &D::wrathDeathCry);
    onFrames({413, 438}, &D::toWrathHold);
    onFrame("wrathHold", &D::hide);
    onFrame(493, &D::respawnRoll);
}

// Neither a kill nor a ladder step: the wrath is Santa's doing.
void hipsterfacingdowndeaths_166::wrathStart() {
    randomSound("attack");
    if (hipsterfacingdown_167* w = walk()) w->dead = 1;
    if (ghoulnestcopy_144* n = nest()) n->wrathed = 1;
    dice = runtime().random().next() * 100;
    syncBody();
    showLooksAnew(*this);
    moveHead(*this, startledMotion(dice));
}

// One zombie a frame: each one picked picks the next on its own frame 353.
// Kneeling zombies (in the snow, winding up a throw) are passed over, and so
// are those already dying, texting or being rescued.
void hipsterfacingdowndeaths_166::wrathChain() {
    shell::gameRoot* g = &shell::game(*this);
    const std::size_t count = g->mcZombies.size();
    for (std::size_t i = 0; i < count && i < g->mcZombies.size(); ++i) {
        hipsterfacingdown_167* other = walkOf(g->mcZombies[i].get());
        if (!other || other->dead != 0 || other->kneeling != 0) continue;
        other->wrathPick();
        return;
    }
}

void hipsterfacingdowndeaths_166::wrathChoice() {
    dice = runtime().random().next() * 100;
    gotoAndPlay(dice > 67 ? "wrathDie01" : dice > 33 ? "wrathDie02" : "wrathDie03");
}

void hipsterfacingdowndeaths_166::wrathFriendlyFire() {
    scoreFriendlyFire();
    if (engine::Clip* cue = walkSound("snowrise")) cue->nextFrame();
}

void hipsterfacingdowndeaths_166::wrathDeathCry() { randomSound("die"); }

void hipsterfacingdowndeaths_166::toWrathHold() { gotoAndPlay("wrathHold"); }

// Every 30 frames an even chance to come back; after Santa's defeat none.
void hipsterfacingdowndeaths_166::respawnRoll() {
    dice = runtime().random().next() * 100;
    const ghoulnestcopy_144* n = nest();
    const bool over = n && n->finalDeath == 1;
    if (dice > 50 && !over) return respawn();
    gotoAndPlay("wrathHold");
    if (over) {
        stop();
        stopHead();
    }
}

// --- exploding deaths ---------------------------------------------------------------

hipsterfacingdowndeathswacky_165::hipsterfacingdowndeathswacky_165(engine::ClipInit init)
    : DeathClip(std::move(init)) {
    for (const DeathVariant& v : kDeathVariants) {
        onFrame(v.firstBlast, &hipsterfacingdowndeathswacky_165::exploder);
        onFrame(v.secondBlast, &hipsterfacingdowndeathswacky_165::exploder);
    }
}

void hipsterfacingdowndeathswacky_165::deathStart() {
    if (engine::Clip* cue = walkSound("fireworks")) cue->nextFrame();
    DeathClip::deathStart();
}

// The victim's death may step the ladder, which can bring new zombies into the
// list while it is scanned; the scan covers the zombies there when it began.
void hipsterfacingdowndeathswacky_165::exploder() {
    shell::gameRoot* g = &shell::game(*this);
    const engine::Clip* area = child("explosion");
    if (!area) return;
    const std::size_t count = g->mcZombies.size();
    for (std::size_t i = 0; i < count && i < g->mcZombies.size(); ++i) {
        hipsterfacingdown_167* victim = walkOf(g->mcZombies[i].get());
        if (!victim || victim->dead != 0) continue;
        const engine::Clip* bumper = victim->child("backBumper");
        if (!bumper || !bumper->hitTestObject(*area)) continue;
        victim->deathPick();
        if (g->playerDead != 1)
            if (auto* taco = dynamic_cast<hipstermainnest_145*>(victim->parent())) taco->scoreShotFriendlyFire();
        return;
    }
}

}  // namespace characters
