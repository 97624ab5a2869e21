/*
 * Drives the menu's figure through handlers on fixed frames and labels, each of which jumps to
 * another segment, plays a head motion or sound cue, or lets the timeline run on. Frame 67 makes
 * the texting decision on its first pass and a random idle choice on later ones. In the texting
 * run the cues lead up to the send on frame 217, and frame 229 picks the reaction from messageHub
 * and messageFrom, which this code reads but does not write. The spot clip works separately,
 * copying the x of its ground layer.
 */
#include "screens/zombieformenutexter_67.h"

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

namespace screens {

namespace {
constexpr int kFirstTutorial = 12, kLastTutorial = 19;
constexpr int kTaunt = 20, kPraise = 21, kPointAtTransition = 17;
constexpr int kTransitionIdle = 2;
constexpr int kCreditsIdle = 1;

// Whether the menu chose something for the figure to post.
bool hasMessage(const shell::gameRoot& g) {
    // Either number is enough: a messageHub of 15 counts whatever messageFrom holds, while 20 and
    // 21 count only in messageFrom.
    const int hub = g.messageHub, from = g.messageFrom;
    return (hub >= kFirstTutorial && hub <= kLastTutorial) || from == kTaunt || from == kPraise;
}
}  // namespace

zombieformenutexter_67::zombieformenutexter_67(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &zombieformenutexter_67::start);
    onFrame(67, &zombieformenutexter_67::decide);
    onFrame(113, &zombieformenutexter_67::idleEnd);
    onFrame("snowhit01", &zombieformenutexter_67::snowHit);
    onFrame("snowhit02", &zombieformenutexter_67::snowHit);
    onFrames({182, 194, 201, 208}, &zombieformenutexter_67::textCue);
    onFrame(217, &zombieformenutexter_67::send);
    onFrame(229, &zombieformenutexter_67::react);
    onFrame("laugh01", &zombieformenutexter_67::shakeNo);
    onFrame(430, &zombieformenutexter_67::shakeNo);
    onFrames({475, 504}, &zombieformenutexter_67::shakeYes);
    onFrame(544, &zombieformenutexter_67::bow);
    onFrames({143, 167, 370, 405, 455, 495, 534, 585}, &zombieformenutexter_67::backToIdle);
    onFrame(589, &zombieformenutexter_67::pointAgain);
}

const shell::gameRoot& zombieformenutexter_67::g() const { return shell::game(*this); }

double zombieformenutexter_67::roll() {
    dice = runtime().random().next() * 100;
    return dice;
}

void zombieformenutexter_67::headPlays(const char* label) { at("head").gotoAndPlay(label); }

void zombieformenutexter_67::start() { textTut = 0; }

// Only the first pass may start texting, so the figure texts at most once a visit.
void zombieformenutexter_67::decide() {
    if (textTut == 0) {
        // Set before the test, so a first pass that finds the credits off their idle frame or no
        // message uses up the chance. The figure then plays on past frame 67 to idleEnd at 113.
        textTut = 1;
        if (g().at("credits").currentFrame() == kCreditsIdle && hasMessage(g())) jump("texting");
        return;
    }
    if (roll() <= 70) jump("idlewait");
}

void zombieformenutexter_67::idleEnd() {
    // One draw serves both tests: 95 gives "snowhit02", 85 gives "snowhit01", and 80 or less idles
    // again.
    const double d = roll();
    if (d > 90) {
        jump("snowhit02");
    } else if (d > 80) {
        jump("snowhit01");
    } else {
        jump("idlewait");
    }
}

void zombieformenutexter_67::snowHit() { headPlays(roll() > 50 ? "headshot01" : "shakeno"); }

void zombieformenutexter_67::textCue() { at("soundbank").at("texting").nextFrame(); }

// The last tap sends, unless the transition is already carrying the player off.
void zombieformenutexter_67::send() {
    // Frame 217 is not among the textCue frames, so its cue is stepped here, even when nothing is
    // sent.
    textCue();
    if (g().at("tranny").currentFrame() == kTransitionIdle) instantMessage();
}

void zombieformenutexter_67::instantMessage() { shell::game(*this).at("instantmessages").play(); }

// The first tutorial is followed by pointing at the player; the others by how
// the figure feels about what it sent.
void zombieformenutexter_67::react() {
    // Returning without a jump lets the timeline run on from frame 229 into the frames that
    // follow.
    if (g().messageHub == kFirstTutorial) return;
    const int from = g().messageFrom;
    if (from == kPointAtTransition) {
        jump("pointtranny");
    } else if (from == kTaunt) {
        jump(roll() > 40 ? "laugh01" : "hithead");
    } else if (from == kPraise) {
        const double d = roll();
        // A draw of 75 cheers, 55 gives "heartbeat", and 40 or less bows.
        jump(d > 70 ? "cheer01" : d > 40 ? "heartbeat" : "bow");
    } else {
        jump("idlewait");
    }
}

void zombieformenutexter_67::shakeNo() { headPlays("shakeno"); }
void zombieformenutexter_67::shakeYes() { headPlays("shakeyes"); }
void zombieformenutexter_67::bow() { headPlays("bow"); }
void zombieformenutexter_67::backToIdle() { jump("idlewait"); }
void zombieformenutexter_67::pointAgain() { jump("point"); }

menuTexterSpot::menuTexterSpot(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] {
        // Lines up on frame 1 itself instead of waiting for the handler's first call.
        follow();
        addFrameHandler("followGround", [this] { follow(); });
    });
}

void menuTexterSpot::follow() {
    // Both clips sit in the same parent, so x can be copied without conversion. If the parent or
    // the layer is absent, the spot keeps its place.
    if (const engine::Clip* ground = parent() ? parent()->child(kGround) : nullptr) setX(ground->x());
}

}  // namespace screens
