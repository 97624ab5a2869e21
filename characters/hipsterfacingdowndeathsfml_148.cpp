#include "characters/hipsterfacingdowndeathsfml_148.h"

#include "characters/BodyParts.h"
#include "characters/MoverBody.h"
#include "characters/SoundPicker.h"
#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "characters/hipstermainnest_145.h"
#include "shell/gameRoot.h"

namespace characters {

namespace {

constexpr int kMessengerIdle = 2;

}  // namespace

const std::vector<hipsterfacingdowndeathsfml_148::Fight>& hipsterfacingdowndeathsfml_148::fights() {
    // label, start, blasts, park, freeze, hide, end,
    // deathchime, attack, flesh, shakeno, ninja shout, fleshdrop
    static const std::vector<Fight> table = {
        {"dead", 5, {53}, 76, 86, 90, 91, 6, 14, {27, 34}, 34, 48, {66}},
        {"dead02", 95, {156}, 166, 176, 180, 181, 96, 104, {117, 124}, 124, 138, {156}},
        {"dead03", 185, {233}, 256, 279, 283, 284, 186, 194, {207, 214}, 214, 228, {246}},
        {"dead04", 290, {365, 373, 384}, 325, 392, 396, 397, 291, 299, {364, 366}, 319, 333, {365, 377}},
    };
    return table;
}

hipsterfacingdowndeathsfml_148::hipsterfacingdowndeathsfml_148(engine::ClipInit init) : Clip(std::move(init)) {
    using R = hipsterfacingdowndeathsfml_148;
    onFrame(1, &R::defaults);
    onFrame(kParkFrame, &R::park);
    onFrame(3, &R::holdParked);
    onFrame(4, &R::backToPark);
    for (const Fight& f : fights()) {
        onFrame(f.label, &R::fightStart);
        alsoOnFrame(f.deathchime, &R::deathchime);
        alsoOnFrame(f.attack, &R::ninjaLands);
        for (int frame : f.flesh) alsoOnFrame(frame, &R::flesh);
        alsoOnFrame(f.shakeno, &R::shakeNo);
        alsoOnFrame(f.ninjaShout, &R::ninjaShout);
        for (int frame : f.fleshdrop) alsoOnFrame(frame, &R::fleshdrop);
        for (int frame : f.blasts) alsoOnFrame(frame, &R::exploder);
        onFrame(f.park, &R::parkZombie);
        onFrame(f.freeze, &R::freezeCheck);
        onFrame(f.hide, &R::hide);
        onFrame(f.end, &R::fightEnd);
    }
}

// --- the figure around the clip ------------------------------------------------------

engine::Clip* hipsterfacingdowndeathsfml_148::body() const { return parent(); }
ghoulnestcopy_144* hipsterfacingdowndeathsfml_148::nest() const {
    return parent() ? dynamic_cast<ghoulnestcopy_144*>(parent()->parent()) : nullptr;
}
hipsterfacingdown_167* hipsterfacingdowndeathsfml_148::walk() const {
    return parent() ? parent()->child<hipsterfacingdown_167>("walk") : nullptr;
}

bool hipsterfacingdowndeathsfml_148::near() const { return body() && body()->scaleX() > 1; }

engine::Clip* hipsterfacingdowndeathsfml_148::sound(const char* name) const {
    engine::Clip* w = walk();
    engine::Clip* bank = w ? w->child("soundbank") : nullptr;
    return bank ? bank->child(name) : nullptr;
}

void hipsterfacingdowndeathsfml_148::cue(const char* name) {
    if (engine::Clip* c = near() ? sound(name) : nullptr) c->nextFrame();
}

void hipsterfacingdowndeathsfml_148::stopHead() {
    if (engine::Clip* head = child("head")) head->stop();
}

// The shown body's head hands its pose over; the body itself only stops and
// hides, and is parked once the zombie is down.
void hipsterfacingdowndeathsfml_148::syncBody() {
    auto* mover = dynamic_cast<MoverBody*>(parent());
    if (!mover) return;
    mover->handOver(*this, [this](engine::Clip* before) {
        meat = before ? before->handle() : engine::ClipHandle{};
        if (!before) return;
        before->stop();
        before->setVisible(false);
    });
}

// Each living zombie whose back the blast touches dies, in list order, with
// friendly-fire points while the player lives. A victim's death may bring more
// zombies into the level, so the scan runs by index over the list as it was.
void hipsterfacingdowndeathsfml_148::exploder() {
    shell::gameRoot* g = &shell::game(*this);
    const engine::Clip* area = child("explosion");
    if (!area) return;
    const std::size_t count = g->mcZombies.size();
    for (std::size_t i = 0; i < count && i < g->mcZombies.size(); ++i) {
        hipsterfacingdown_167* w = walkOf(g->mcZombies[i].get());
        if (!w || w->dead != 0) continue;
        const engine::Clip* back = w->child("backBumper");
        if (!back || !back->hitTestObject(*area)) continue;
        w->deathPick();
        if (g->playerDead != 1)
            if (auto* victimBody = dynamic_cast<hipstermainnest_145*>(w->parent())) victimBody->scoreShotFriendlyFire();
    }
}

// Santa's slot is simply freed. Mrs Claus's stays closed when the tag team was
// switched off meanwhile, and the clip stays marked as fighting. Her first
// fight that ends with the messenger idle unlocks her, with a message; a busy
// messenger leaves the unlock to a later fight.
void hipsterfacingdowndeathsfml_148::releaseSlot() {
    shell::gameRoot* g = &shell::game(*this);
    if (mrsclause != 1) {
        g->santaNinja = 0;
        kungFuFighting = 0;
        return;
    }
    if (g->sexyNinja != kClosedSlot) {
        g->sexyNinja = 0;
        kungFuFighting = 0;
    }
    engine::Clip* messenger = g->child("instantmessages");
    if (g->sexySantaUnlocked != 0 || !messenger || messenger->currentFrame() != kMessengerIdle) return;
    g->messageFrom = kUnlockMessage;
    messenger->play();
    g->sexySantaUnlocked = 1;
    g->tagTeam = 1;
}

// --- parked -----------------------------------------------------------------------------

void hipsterfacingdowndeathsfml_148::defaults() {
    mrsclause = 0;
    kungFuFighting = 0;
    // Drawn alone, as a preview of the fights, it has no body to hide in.
    if (parent()) setVisible(false);
}

void hipsterfacingdowndeathsfml_148::park() {
    if (kungFuFighting != 0) releaseSlot();
    setVisible(false);
    stop();
}

void hipsterfacingdowndeathsfml_148::holdParked() {
    stop();
    stopHead();
}

void hipsterfacingdowndeathsfml_148::backToPark() { gotoAndStop(kParkFrame); }

// --- a fight ----------------------------------------------------------------------------

// The kill counts here, once per fight; the zombie stays shootable, but shots
// only spill blood now that its walk is dead.
void hipsterfacingdowndeathsfml_148::fightStart() {
    countDeath(*this, walk(), body(), 1);
    syncBody();
    // The parts show this life's look, and the rescuer's face who rescues.
    showLooksAnew(*this);
    kungFuFighting = 1;
}

void hipsterfacingdowndeathsfml_148::deathchime() { cue("deathchime"); }

void hipsterfacingdowndeathsfml_148::ninjaLands() {
    if (!near()) return;
    if (auto* attack = dynamic_cast<SoundPicker*>(sound("attack"))) attack->randomSound();
    cue("snowrise");
}

void hipsterfacingdowndeathsfml_148::flesh() { cue("flesh"); }

void hipsterfacingdowndeathsfml_148::shakeNo() { moveHead(*this, "shakeno"); }

void hipsterfacingdowndeathsfml_148::ninjaShout() {
    if (!near()) return;
    if (auto* attack = dynamic_cast<zombieattack_95*>(sound("attack"))) attack->ninjaShout();
}

void hipsterfacingdowndeathsfml_148::fleshdrop() { cue("fleshdrop"); }

// The zombie is down: no more shots, and the body it came from is parked.
void hipsterfacingdowndeathsfml_148::parkZombie() {
    if (ghoulnestcopy_144* n = nest()) {
        n->texting = 0;
        n->shootable = 0;
    }
    if (hipsterfacingdown_167* w = walk()) w->idle = 1;
    if (engine::Clip* old = meat.get(); old && old != this) old->gotoAndStop(kParkFrame);
}

// After Santa's defeat the fight stops here, on screen, and keeps its slot.
void hipsterfacingdowndeathsfml_148::freezeCheck() {
    const ghoulnestcopy_144* n = nest();
    if (!n || n->finalDeath != 1) return;
    stop();
    stopHead();
}

void hipsterfacingdowndeathsfml_148::hide() { setVisible(false); }

// The respawn may take the body back at once and park this clip from inside
// resetGhoul, so everything of this clip is done before it runs.
void hipsterfacingdowndeathsfml_148::fightEnd() {
    releaseSlot();
    ghoulnestcopy_144* n = nest();
    if (n) n->wrathed = 0;
    stopHead();
    stop();
    if (n) n->resetGhoul();
}

}  // namespace characters
