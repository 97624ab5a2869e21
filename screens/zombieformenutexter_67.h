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
    void start();          // frame 1
    void decide();         // frame 67
    void idleEnd();        // frame 113
    void snowHit();        // frames 114 and 144 ("snowhit01", "snowhit02")
    void textCue();        // frames 182, 194, 201, 208
    void send();           // frame 217
    void react();          // frame 229
    void shakeNo();        // frames 371 ("laugh01") and 430
    void shakeYes();       // frames 475 and 504
    void bow();            // frame 544
    void backToIdle();     // the ends of the segments: 143, 167, 370, 405, 455, 495, 534, 585
    void pointAgain();     // frame 589

    double roll();         // a fresh draw into dice
    void jump(const char* label) { gotoAndPlay(label); }
    void headPlays(const char* label);
    // None when the figure is drawn on its own, without the game around it.
    const shell::gameRoot* playingGame() const;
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
