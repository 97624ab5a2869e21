#include "characters/SantaNEWnest_285.h"

#include "characters/ShotScoring.h"
#include "characters/SantaNEWfacingdown_288.h"
#include "engine/Runtime.h"
#include "shell/gameRoot.h"

#include <algorithm>

namespace characters {

SantaNEWnest_285::SantaNEWnest_285(engine::ClipInit init) : WorldObject(std::move(init)) {
    onFrame(1, &SantaNEWnest_285::start);
}

// The scene places the nest; his depth lives on in the body, mirrored here.
void SantaNEWnest_285::start() {
    takePlacedDepth(*this);
    engine::Clip& body = at("taco");
    yTrack = body.y();
    yScaler = body.scaleY();
    shootable = 1;
    whatScore = 1;
    stop();
}

SantaNEWfacingdown_288& SantaNEWnest_285::walk() const {
    auto* w = at("taco").child<SantaNEWfacingdown_288>("walk");
    if (!w) throw engine::RuntimeError(path() + " has no Santa walk");
    return *w;
}

// Head and chest start a reaction only while he walks or stands; the fallen
// Santa takes nothing from a shot, and it leaves no mark on him.
void SantaNEWnest_285::whatHit() {
    shell::gameRoot& g = shell::game(*this);
    if (!g.correctP) return;
    const engine::Point p = *g.correctP;
    SantaNEWfacingdown_288& w = walk();

    whatScore = 1;
    if (w.go == 1 || w.idle == 1) {
        const engine::Clip* dot = g.child("myDot");
        const engine::Clip* pinPoint = dot ? dot->child("pinPoint") : nullptr;
        if (w.at("head").at("hitHead").hitTestPoint(p, false)) {
            w.gotoAndPlay("headshot");
            w.hitPoints = w.hitPoints - 5;
            whatScore = 3;
        } else if (pinPoint && pinPoint->hitTestObject(w.at("chest"))) {
            w.gotoAndPlay("chestshot");
            w.hitPoints = w.hitPoints - 1;
            whatScore = 2;
        }
    }
    if (w.dead != 1) {
        w.hitPoints = w.hitPoints - 1;
        calcScore();
        bloodShot();
        if (g.showPoints == 1) scoreShot();
    }
}

int SantaNEWnest_285::pointsFor(int score) { return shotPoints(score); }

// Far shots are worth three times as much.
void SantaNEWnest_285::calcScore() { bankShot(*this, whatScore, yScaler); }

void SantaNEWnest_285::bloodShot() { addBloodSplash(*this, yScaler); }

void SantaNEWnest_285::scoreShot() { addScorePopUp(*this, whatScore, yScaler); }

// Snow costs him no hit points; it only shakes him.
void SantaNEWnest_285::whatHitSnowball() {
    SantaNEWfacingdown_288& w = walk();
    w.at("snowhit").play();
    if (w.go == 1 || w.idle == 1) {
        const int n = engine::Random::ceilOf(runtime().random().next(), 4);
        w.gotoAndPlay(n > 2 ? "snowhit01" : "snowhit02");
    }
}

void SantaNEWmainnest_286::shader() {
    const double s = scaleX();
    gotoAndStop(std::clamp(static_cast<int>(s * 100 / 3), 1, kShadeFrames));
    loudness = std::max(0.0, s / 7);
    pan = x() / 512;
    setSoundVolume(loudness.value());
    setSoundPan(pan.value());
}

charblockshadowhitterSanta_287::charblockshadowhitterSanta_287(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(kStanding, &charblockshadowhitterSanta_287::start);
}

// The nest's first step has run before this one (a parent's first step comes first).
void charblockshadowhitterSanta_287::start() {
    setVisible(false);
    if (auto* nest = parent() ? dynamic_cast<const shell::WorldObject*>(parent()->parent()) : nullptr)
        yScaler = nest->yScaler.value();
    bumper = 5;
    blockedType = 0;
    dead = 0;
    stop();
}

}  // namespace characters
