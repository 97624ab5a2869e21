/*
 * Runs a penguin that can be shot for its ammo pack or killed at a cost in score. The nest decides
 * what a shot hit and sends the walk clip to a label; the walk's frame steps then carry on alone,
 * back to idle after a pickup or to rest after a death. The two share ammoAvailable, which the
 * walk writes and the nest reads before it grants a clip.
 */
#include "characters/penguinmainnest_181.h"

#include "engine/Runtime.h"
#include "hud/clipswarningnest_322.h"
#include "shell/gameRoot.h"

#include <algorithm>

namespace characters {

namespace {

constexpr int kLoopStarts = 130;  // a penguin starts anywhere in frames 2 to 131 of its loop
constexpr int kDeadRest = 299;    // played on past its fall, a dead penguin lies still again

}  // namespace

// The depth values wait in members until frame 1 copies them into the fields that the marks and
// pop-ups are scaled by.
PenguinNest::PenguinNest(engine::ClipInit init, double depthTrack, double depthScaler)
    : WorldObject(std::move(init)), m_track(depthTrack), m_scaler(depthScaler) {
    onFrame(1, &PenguinNest::start);
}

void PenguinNest::start() {
    yTrack = m_track;
    yScaler = m_scaler;
    shootable = 1;
    stop();
}

// The pack's box wins over the chest wherever they overlap; a pack that is not
// there takes the shot all the same and nothing happens.
void PenguinNest::whatHit() {
    shell::gameRoot& g = shell::game(*this);
    // The marks and the score pop-up dereference correctP unchecked, so this return must stay
    // ahead of them.
    if (!g.correctP) return;
    auto& w = dynamic_cast<penguinfacing_182&>(walk());
    if (w.at("ammo").at("hitAmmo").hitTestPoint(*g.correctP, false)) {
        if (w.ammoAvailable != 1) return;
        g.clips = g.clips + 1;
        hud::showClipsAvailable(g);
        w.gotoAndPlay("ammoGet01");
        ammoShot();
        return;
    }
    // The chest is tested against the pinPoint clip's area, not the single point used for the
    // pack.
    const engine::Clip* dot = g.child("myDot");
    const engine::Clip* pinPoint = dot ? dot->child("pinPoint") : nullptr;
    if (!pinPoint || !pinPoint->hitTestObject(w.at("chest"))) return;
    w.gotoAndPlay("dead");
    bloodShot();
    if (g.showPoints == 1) scoreShot();
    shootable = 0;
}

void PenguinNest::whatHitSnowball() { walk().at("snowhit").play(); }

void PenguinNest::markShot(const char* className) {
    const shell::gameRoot& g = shell::game(*this);
    engine::Clip* mark = addChild(className);
    const engine::Point at = stageToLocal(*g.correctP);
    mark->setPosition(at.x, at.y);
    // Above 2 the scale is halved: 6 gives 3, while 1.5 stays 1.5.
    mark->setScale(yScaler > 2 ? yScaler / 2 : yScaler.value());
    mark->setRotation(runtime().random().next() * 360);
}

void PenguinNest::ammoShot() { markShot("missedShot01"); }

void PenguinNest::bloodShot() { markShot("hitShot01"); }

void PenguinNest::scoreShot() {
    shell::gameRoot& g = shell::game(*this);
    g.levelScore = g.levelScore - kPenalty;
    engine::Clip* popUp = addChild("hitScore01");
    const engine::Point at = stageToLocal(*g.correctP);
    popUp->setPosition(at.x, at.y);
    popUp->at("scorenest").gotoAndStop(7);
    // Depth 6 gives 6, depth 3 gives 6 and depth 0.5 gives 1.5.
    popUp->setScale(yScaler > 5 ? yScaler.value() : yScaler > 1 ? 2 * yScaler : 3 * yScaler);
}

// The shade is set once: penguins keep their depth.
void penguinmainnest_181::setUp() {
    // Scale 1.5 gives frame 50; the clamp keeps frames within 1 to kShadeFrames.
    gotoAndStop(std::clamp(static_cast<int>(scaleX() * 100 / 3), 1, kShadeFrames));
    pan = x() / 512;
    setSoundVolume(1);
    setSoundPan(pan.value());
}

penguinfacing_182::penguinfacing_182(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &penguinfacing_182::startSomewhereInTheLoop);
    onFrame("mainIdle", &penguinfacing_182::packShown);
    onFrame(155, &penguinfacing_182::backToIdle);
    onFrame("ammoGet01", &penguinfacing_182::ammoGet01);
    onFrame(kAmmoBack, &penguinfacing_182::packShown);
    onFrame(276, &penguinfacing_182::backToIdle);
    onFrame("dead", &penguinfacing_182::dead);
    onFrame(290, &penguinfacing_182::packGone);
    onFrame("deadhold", &penguinfacing_182::deadhold);
    onFrame(kDeadRest, &penguinfacing_182::backToDeadHold);
}

// Keeps the pack's visibility and ammoAvailable in step, so a hidden pack grants nothing.
void penguinfacing_182::showPack(bool shown) {
    at("ammo").setVisible(shown);
    ammoAvailable = shown ? 1 : 0;
}

void penguinfacing_182::startSomewhereInTheLoop() {
    ammoAvailable = 1;
    gotoAndPlay(1 + runtime().random().ceilTimes(kLoopStarts));
}

void penguinfacing_182::packShown() { showPack(true); }

void penguinfacing_182::backToIdle() { gotoAndPlay("mainIdle"); }

void penguinfacing_182::ammoGet01() {
    at("soundbank").at("ammoPickup").nextFrame();
    showPack(false);
}

// The eyes close as it goes down; the pack goes down with it until it lies still.
void penguinfacing_182::dead() {
    // Cleared at once, while the pack is still visible, so a shot at it during the fall adds no
    // clip.
    ammoAvailable = 0;
    at("head").gotoAndStop("dead");
}

void penguinfacing_182::packGone() { showPack(false); }

void penguinfacing_182::deadhold() { stop(); }

void penguinfacing_182::backToDeadHold() { gotoAndStop("deadhold"); }

// The frame before "dead" loops to 1, so a playing head reaches the closed eyes only by a jump;
// the frame after it catches a resumed dead head.
penguinhead_183::penguinhead_183(engine::ClipInit init) : Clip(std::move(init)) {
    const int dead = frameOf("dead");
    onFrame(dead - 1, [this] { gotoAndPlay(1); });
    onFrame("dead", [this] { stop(); });
    onFrame(dead + 1, [this] { gotoAndStop("dead"); });
}

}  // namespace characters
