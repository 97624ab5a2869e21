/*
 * Runs the practice zombie's idle on random draws: at frame 67 a draw up to 70 returns to
 * "idlewait" and a higher one plays on to frame 113, which returns there too.
 */
#include "screens/zombieformenu_342.h"

#include "engine/Runtime.h"

namespace screens {

zombieformenu_342::zombieformenu_342(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(67, &zombieformenu_342::decide);
    onFrame("snowhit01", &zombieformenu_342::snowHit);
    onFrame("snowhit02", &zombieformenu_342::snowHit);
    onFrames({113, 143, 167}, &zombieformenu_342::backToIdle);
}

double zombieformenu_342::roll() {
    dice = runtime().random().next() * 100;
    return dice;
}

void zombieformenu_342::decide() {
    if (roll() <= 70) gotoAndPlay("idlewait");
}

void zombieformenu_342::snowHit() {
    // Drawn before the head is looked up, so dice changes even without one.
    const double d = roll();
    if (engine::Clip* head = child("head")) head->gotoAndPlay(d > 50 ? "headshot01" : "shakeno");
}

void zombieformenu_342::backToIdle() { gotoAndPlay("idlewait"); }

}  // namespace screens
