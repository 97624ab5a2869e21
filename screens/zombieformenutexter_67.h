#pragma once
// The menu's texting zombie: it idles in the snow by the doors, now and then
// takes a snowball, and once a visit types on its phone, posts the menu's
// message through the messenger and reacts to what it sent.

#include "engine/Clip.h"

namespace shell {
class gameRoot;
}

namespace screens {

class zombieformenutexter_67 final : public engine::Clip {
public:
    explicit zombieformenutexter_67(engine::ClipInit init);

    engine::Field<int> textTut{this, "textTut", 0};  // 1 once the visit's texting decision is made
    engine::Field<double> dice{this, "dice", 0};     // the last draw, 0..100

    // Lets the messenger play on from its idle frame with the message chosen by the menu.
    void instantMessage();

private:
    void start();
    void decide();
    void idleEnd();
    void snowHit();
    void textCue();
    void send();
    void react();
    void shakeNo();
    void shakeYes();
    void bow();
    void backToIdle();     // at the end of each segment
    void pointAgain();

    double roll();         // a fresh draw into dice
    void jump(const char* label) { gotoAndPlay(label); }
    void headPlays(const char* label);
    const shell::gameRoot& g() const;
};

// The spot the texting zombie stands on: it rides with the layer it stands in
// front of, so the figure keeps its place on the ground as the view pans.
class menuTexterSpot final : public engine::Clip {
public:
    explicit menuTexterSpot(engine::ClipInit init);
    static constexpr const char* kGround = "pan02";

private:
    void follow();
};

}  // namespace screens
