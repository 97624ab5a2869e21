#include "characters/snowball01_172.h"

#include "characters/LevelShown.h"
#include "engine/Runtime.h"
#include "shell/gameRoot.h"

#include <algorithm>

namespace characters {

namespace {

constexpr double kParkedScale = 0.1;
constexpr double kReleaseOffset = 15;  // the ball leaves the hand this far left of the thrower, per unit of scale
constexpr double kReticleShake[] = {150, -150, 125, -125, 100, -100, 75, -75, 50, -50, 25, -25};
constexpr int kStrikeHealth[] = {4, 3, 2, 1};

// Sends the scope's snowball warning to its end, wherever the crosshair holds it.
void endWarning(shell::gameRoot& g) {
    engine::Clip* c = g.child("myDot");
    for (const char* name : {"circle", "scope", "incoming"}) c = c ? c->child(name) : nullptr;
    if (c && c->hasLabel("done")) c->gotoAndPlay("done");
}

// A character's own reaction to a snowball.
void snowballHits(engine::Clip& mover) {
    if (auto* object = dynamic_cast<shell::WorldObject*>(&mover)) object->whatHitSnowball();
}

}  // namespace

// --- the nest ---------------------------------------------------------------------------

snowball01_172::snowball01_172(engine::ClipInit init) : WorldObject(std::move(init)) {
    onFrame(1, &snowball01_172::start);
}

// The flight parks a few frames later and takes shootable back to 0.
void snowball01_172::start() {
    engine::Clip& body = at("taco");
    yTrack = body.y();
    yScaler = body.scaleY();
    shootable = 1;
    stop();
}

void snowball01_172::whatHit() {
    shell::gameRoot& g = shell::game(*this);
    if (!g.correctP) return;
    engine::Clip* puff = addChild("missedShot01");
    const engine::Point p = stageToLocal(*g.correctP);
    puff->setPosition(p.x, p.y);
    puff->setScale(yScaler / 2);
    dice = runtime().random().next();
    puff->setRotation(dice * 360);

    auto& flight = dynamic_cast<Tween2_174&>(at("taco").at("walk"));
    flight.hitPoints = flight.hitPoints - 1;
    if (flight.hitPoints > 0) return;
    flight.gotoAndPlay("done2");
    if (g.showPoints == 1) scoreShot();
}

// Far balls are the harder shot and worth three times as much.
void snowball01_172::scoreShot() {
    shell::gameRoot& g = shell::game(*this);
    engine::Clip* popUp = addChild("hitScore01");
    const engine::Point p = stageToLocal(*g.correctP);
    popUp->setPosition(p.x, p.y);
    const bool near = yScaler < 3;
    g.levelScore = g.levelScore + (near ? kNearPoints : kFarPoints);
    popUp->at("scorenest").gotoAndStop(near ? 6 : 3);
    popUp->setScale(yScaler > 5 ? yScaler.value() : yScaler > 1 ? 2 * yScaler : 3 * yScaler);
}

// --- the body ---------------------------------------------------------------------------

void snowball01_173::shader() {
    const double s = scaleX();
    gotoAndStop(static_cast<int>(s / 3 * 10));
    setSoundVolume(std::max(0.0, s / 15));
    setSoundPan(x() / 512);
}

// --- the flight -------------------------------------------------------------------------

Tween2_174::Tween2_174(engine::ClipInit init) : Clip(std::move(init)) {
    using T = Tween2_174;
    const auto step = [this](void (T::*fn)()) { return inNestOnly([this, fn] { (this->*fn)(); }); };
    onFrame("hold0", step(&T::park));
    onFrame("hold", step(&T::park));
    onFrame(8, step(&T::catchResume));
    onFrame("throw", step(&T::launch));
    for (int f = 11; f <= kLastFlightFrame; ++f) onFrame(f, step(&T::moveForward));
    onFrame("done", step(&T::strike));
    for (int k = 1; k < 4; ++k) {
        const double dx = kReticleShake[k];
        const int health = kStrikeHealth[k];
        onFrame(218 + k, inNestOnly([this, dx, health] { shake(dx, health); }));
    }
    for (int k = 4; k < 12; ++k) {
        const double dx = kReticleShake[k];
        onFrame(218 + k, inNestOnly([this, dx] { shake(dx, 0); }));
    }
    onFrame(236, inNestOnly([this] { gotoAndStop("hold0"); }));
    onFrame("done2", step(&T::burst));
    onFrame(254, inNestOnly([this] { gotoAndStop("hold0"); }));
}

bool Tween2_174::inNest() const {
    const engine::Clip* b = parent();
    return b && dynamic_cast<const shell::WorldObject*>(b->parent()) && shell::gameOrNone(*this);
}

std::function<void()> Tween2_174::inNestOnly(std::function<void()> step) {
    return [this, step = std::move(step)] {
        if (inNest()) step();
    };
}

engine::Clip& Tween2_174::body() const { return *parent(); }
shell::WorldObject& Tween2_174::nest() const { return dynamic_cast<shell::WorldObject&>(*body().parent()); }

void Tween2_174::park() {
    hitPoints = 1;
    body().setVisible(false);
    body().setScale(kParkedScale);
    nest().shootable = 0;
    stop();
}

// A parked flight told to play comes back round to "hold".
void Tween2_174::catchResume() { gotoAndStop("hold"); }

void Tween2_174::resetSnowball() {
    engine::Clip& b = body();
    b.setX(ghoulX - kReleaseOffset * ghoulScaleY);
    b.setScale(ghoulScaleY);
    nest().yScaler = ghoulScaleY.value();
    // The ball's hit box is a plain clip: its depth is a field of its own.
    b.at("hitButt").setDynamic("yScaler", ghoulScaleY.value());
    b.setY(ghoulYtrack);
    nest().yTrack = ghoulYtrack.value();
    gotoAndPlay("throw");
}

// The first step of a flight also shows the ball, unless that step already ended it.
void Tween2_174::launch() {
    moveForward();
    if (currentFrame() != 10) return;
    body().setVisible(true);
    at("head").setVisible(true);
    nest().shootable = 1;
}

// Nearer balls grow faster; the depth factor runs a little ahead of the scale.
void Tween2_174::moveForward() {
    engine::Clip& b = body();
    shell::WorldObject& n = nest();
    const double depth = n.yScaler;
    slowDown = depth < 1 ? 3 : depth < 3 ? 2 : 1;
    checkHit();

    const double slow = slowDown;
    double s = b.scaleX();
    s = s + 0.01 * s * 12 / slow;
    b.setScale(s);
    b.setY(b.y() + 0.55 * s * 11.25 / slow);
    n.yScaler = n.yScaler + 0.01 * s * 12 / slow;
    b.at("hitButt").setDynamic("yScaler", n.yScaler.value());
    n.yTrack = n.yTrack + 0.55 * s * 12 / slow;
    if (s > kStrikeScale) gotoAndPlay("done");
}

// Only a character just in front of the ball takes it: nearer than the ball, by
// less than a seventh of the ball's depth. The last listed wins a tie.
void Tween2_174::checkHit() {
    shell::gameRoot& g = shell::game(*this);
    const shell::WorldObject& own = nest();
    const scenes::LevelDirector* level = levelShown(*this);
    const engine::Clip* thrower = level ? level->thrower.get() : nullptr;
    const double depth = own.yScaler;
    const engine::Clip& box = body().at("hitButt");
    for (int k = static_cast<int>(g.mcMovers.size()) - 1; k >= 0; --k) {
        i = k;
        engine::Clip* m = g.mcMovers[static_cast<std::size_t>(k)].get();
        if (!m || m == &own || m == thrower) continue;
        if (m->get("shootable").toInt() != 1) continue;
        const double d = m->number("yScaler");
        if (!(d > depth && d - depth < depth / 7)) continue;
        if (!box.hitTestObject(*m)) continue;
        snowballHits(*m);
        gotoAndPlay("done2");
        return;
    }
}

void Tween2_174::ballGone() {
    at("soundbank").at("impact").nextFrame();
    at("head").setVisible(false);
    shell::gameRoot& g = shell::game(*this);
    freeThrowToken(*this);
    nest().shootable = 0;
    endWarning(g);
}

// The ball in the player's face: ten steps of health over four frames and a
// shake of the sight that comes back to where it was.
void Tween2_174::strike() {
    ballGone();
    shake(kReticleShake[0], kStrikeHealth[0]);
}

void Tween2_174::shake(double dx, int healthSteps) {
    shell::gameRoot& g = shell::game(*this);
    engine::Clip& dot = g.at("myDot");
    dot.setX(dot.x() + dx);
    engine::Clip& life = g.at("life");
    for (int k = 0; k < healthSteps; ++k) life.nextFrame();
}

void Tween2_174::burst() { ballGone(); }

}  // namespace characters
