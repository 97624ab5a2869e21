#pragma once
// The death and victory screen. The health bar's last frame (or Santa's defeat,
// which also sets `credits`) lets it play on from its idle frame 2. It marks the
// player dead, fades the level's sound, banks the run and waits on frame 35 for
// one tap: continue (an interstitial advert) or the devil deal (a rewarded
// video). With `credits` 1 both taps roll the credits instead. Then it tears the
// level down, builds the menu and fades the menu's sound in, back to idle at 117.

#include "engine/Clip.h"
#include "engine/Field.h"
#include "engine/Runtime.h"
#include "shell/VictoryScreen.h"

namespace shell {
class gameRoot;
class MusicClip;
}  // namespace shell

namespace screens {

class deadnest_410 final : public engine::Clip, public shell::VictoryScreen {
public:
    explicit deadnest_410(engine::ClipInit init);

    static constexpr int kIdleFrame = 2;
    static constexpr int kWaitFrame = 35;
    static constexpr int kMenuPlace = 1;
    static constexpr int kClipsAfterDeath = 5;
    static constexpr int kDealHideFrame = 21;

    // 1 after Santa's defeat: both taps roll the credits, no advert, no deal.
    engine::Field<int> credits{this, "credits", 0};

    // Santa is beaten: the screen plays on only from its idle frame, and takes
    // credits mode while it has not yet left its wait for the tap; one already
    // showing its heading and buttons turns them to the credits there and then.
    void startCredits() override;

    // The taps on deadButt and deadButt2; each disarms both buttons and plays on.
    void goDead();
    void goDeadDevil();
    // One fade step each: menu music up, danger music down, wind down to 0.1.
    void volumeSong02();
    void volumeSong01();
    void volumeWind01();

private:
    void clearCredits();
    void idle();
    void markPlayerDead();
    void fadeLevelSound();
    void settleZoom();
    void hideDevilDeal();
    void bankAndWaitForTap();
    void turnMusicToMenu();
    void fadeSound();           // what of the fades runs on the frame
    void flushLevel();
    void unhookLevel();
    void removeLevel();
    void buildMenu();
    void placeCrosshair();
    void letTouchesThrough();
    void raiseMenuSound();
    void stopDangerMusic();
    void finish();

    void showCredits();  // the heading, the deal and the buttons as credits mode has them
    void leaveAfterTap(void (shell::gameRoot::*advert)());
    void rollCredits();
    void setSceneVolume(double v);
    shell::gameRoot& g() const;
    shell::MusicClip& song(const char* name) const;  // in the music bank
    shell::MusicClip& wind() const;
};

// The heading: frame 1 the defeat heading, frame 2 Santa defeated (in credits mode).
class youDefeatednest_412 final : public engine::Clip {
public:
    explicit youDefeatednest_412(engine::ClipInit init);

private:
    void chooseHeading();
};

// The devil-deal box, drawn as a message from Santa: one of nine offer lines in
// `infonest`, and Santa himself looping beside it. It takes no touches.
class instantMessengerDevilDeal_413 final : public engine::Clip {
public:
    explicit instantMessengerDevilDeal_413(engine::ClipInit init);

    static constexpr int kOfferLines = 9;
    static int offerFrame(double r) { return engine::Random::ceilOf(r, kOfferLines); }

private:
    void drawOffer();
};

}  // namespace screens
