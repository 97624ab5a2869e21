#include "screens/deadnest_410.h"

#include "screens/OverlayScreen.h"
#include "screens/SceneTeardown.h"
#include "shell/MusicClip.h"
#include "shell/gameRoot.h"

namespace screens {

using engine::EventType;

namespace {
constexpr double kSongFade = 0.02;
constexpr double kWindFade = 0.01;
constexpr double kMenuWind = 0.1;   // the wind never fades below this
constexpr int kEmptyPlace = 3;      // the place camera's frame that shows no scene
constexpr const char* kButtons[] = {"deadButt", "deadButt2"};
}  // namespace

deadnest_410::deadnest_410(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &deadnest_410::clearCredits);
    onFrame(kIdleFrame, &deadnest_410::idle);
    onFrame(3, &deadnest_410::markPlayerDead);
    for (int f = 4; f <= 10; ++f) onFrame(f, &deadnest_410::fadeLevelSound);
    onFrame(11, &deadnest_410::settleZoom);
    onFrame(kDealHideFrame, &deadnest_410::hideDevilDeal);
    onFrame(kWaitFrame, &deadnest_410::bankAndWaitForTap);
    onFrame(36, &deadnest_410::turnMusicToMenu);
    onFrame(57, &deadnest_410::flushLevel);
    onFrame(58, &deadnest_410::unhookLevel);
    onFrame(60, &deadnest_410::removeLevel);
    onFrame(62, &deadnest_410::buildMenu);
    onFrame(84, &deadnest_410::placeCrosshair);
    onFrame(85, &deadnest_410::letTouchesThrough);
    onFrame(88, &deadnest_410::stopDangerMusic);
    // The menu's sound rises on 86 to 95 and the fades run on every frame from 37
    // to 116; the frames with steps of their own run the frame's fades first
    // themselves.
    for (int f = 86; f <= 95; ++f)
        if (!hasStep(f)) onFrame(f, &deadnest_410::raiseMenuSound);
    for (int f = 37; f <= 116; ++f)
        if (!hasStep(f)) onFrame(f, &deadnest_410::fadeSound);
    onFrame(117, &deadnest_410::finish);
}

shell::gameRoot& deadnest_410::g() const { return shell::game(*this); }

shell::MusicClip& deadnest_410::song(const char* name) const {
    return dynamic_cast<shell::MusicClip&>(g().at("soundbank").at(name));
}

shell::MusicClip& deadnest_410::wind() const {
    return dynamic_cast<shell::MusicClip&>(g().at("soundbank2").at("wind01"));
}

// Every sound inside the shown scene plays at this volume.
void deadnest_410::setSceneVolume(double v) {
    if (engine::Clip* scene = g().cam3.get()) scene->setSoundVolume(v);
}

// --- the run ------------------------------------------------------------------------

void deadnest_410::clearCredits() { credits = 0; }

void deadnest_410::idle() { restIdle(*this); }

void deadnest_410::markPlayerDead() {
    if (credits == 1) showCredits();
    shell::gameRoot& game = g();
    game.zoomMeOut();
    setSceneVolume(0.9);
    game.playerDead = 1;
    game.triggerDown = 0;
    engine::Clip& dot = game.at("myDot");
    dot.at("pinPoint").setAlpha(0.4);
    dot.at("pinPoint").setVisible(false);
    dot.at("circle").setVisible(false);
    setVisible(true);
    setTouchable(true);
    setChildrenTouchable(true);
}

// 0.8 on frame 4 down to 0.2 on frame 10.
void deadnest_410::fadeLevelSound() {
    setSceneVolume((12 - currentFrame()) / 10.0);
}

void deadnest_410::settleZoom() {
    g().SETzoom = 0.9 * g().zoomedOutAmount;
    setSceneVolume(0.1);
}

// After Santa's defeat there is no deal to offer.
void deadnest_410::hideDevilDeal() {
    if (credits != 1) return;
    if (engine::Clip* deal = child("santadevil")) deal->setVisible(false);
}

void deadnest_410::startCredits() {
    const int f = currentFrame();
    if (f == kIdleFrame) play();
    if (f < kIdleFrame || f > kWaitFrame) return;
    credits = 1;
    if (f > kIdleFrame) showCredits();
}

// A screen that has already passed the step that hides the deal hides it now.
void deadnest_410::showCredits() {
    if (engine::Clip* heading = child("heading")) heading->gotoAndStop(2);
    if (currentFrame() >= kDealHideFrame) hideDevilDeal();
    for (const char* name : kButtons) {
        engine::Clip* button = child(name);
        if (!button) continue;
        if (engine::Clip* label = button->child("label")) label->setVisible(false);
        if (engine::Clip* label = button->child("creditsLabel")) label->setVisible(true);
    }
}

void deadnest_410::bankAndWaitForTap() {
    shell::gameRoot& game = g();
    at("deadButt2").addListener(EventType::TouchTap, "goDeadDevil", [this](const engine::TouchEvent&) { goDeadDevil(); });
    // Banked while the level is still on the camera, so its slot takes the score.
    game.saveScores();
    at("deadButt").addListener(EventType::TouchTap, "goDead", [this](const engine::TouchEvent&) { goDead(); });
    game.endDrag();
    game.at("draggo").setPosition(game.SETmyDotX, game.SETmyDotY);
    stop();
}

void deadnest_410::goDead() { leaveAfterTap(&shell::gameRoot::onShowInterstitialAdClicked); }

void deadnest_410::goDeadDevil() { leaveAfterTap(&shell::gameRoot::onShowVideoAdClicked); }

// An advert that is not ready, or a reward that never comes, changes nothing
// here: the screen plays on right after the call either way.
void deadnest_410::leaveAfterTap(void (shell::gameRoot::*advert)()) {
    for (const char* name : kButtons) {
        at(name).removeListener(EventType::TouchTap, "goDead");
        at(name).removeListener(EventType::TouchTap, "goDeadDevil");
    }
    if (credits == 1) {
        rollCredits();
    } else {
        (g().*advert)();
    }
    play();
}

void deadnest_410::rollCredits() { g().at("credits").gotoAndPlay(2); }

void deadnest_410::turnMusicToMenu() {
    song("song02").gotoAndStop(2);
    song("song01").gotoAndStop(2);
}

void deadnest_410::fadeSound() {
    const int f = currentFrame();
    if (f >= 37 && f <= 87) {
        volumeSong02();
        volumeSong01();
    }
    if (f >= 67 && f <= 116) volumeWind01();
}

void deadnest_410::flushLevel() {
    fadeSound();
    stopSantasTheme(g());
    flushScene(g());
}

void deadnest_410::unhookLevel() {
    fadeSound();
    unhookScene(g());
}

// The removed scene's memory is freed by the runtime itself once the tick phase
// that removed it ends, so nothing needs asking for here.
void deadnest_410::removeLevel() {
    fadeSound();
    shell::gameRoot& game = g();
    discardScene(game);
    game.goLevel = kMenuPlace;
    game.playerDead = 0;
    // A death loses the magazines picked up; the next level start refills them.
    game.clips = kClipsAfterDeath;
    game.at("shootingTime").gotoAndStop(1);
    game.at("life").gotoAndStop(1);
}

void deadnest_410::buildMenu() {
    fadeSound();
    shell::gameRoot& game = g();
    engine::Clip& cam2 = game.at("cam1").at("cam2");
    // A place camera already on the frame would keep the removed scene's slot
    // empty; leaving the frame first builds the scene anew.
    if (cam2.currentFrame() == game.goLevel) cam2.gotoAndStop(kEmptyPlace);
    cam2.gotoAndStop(game.goLevel);
    game.SETfocal = 22;
    game.SETzoom = 0.9 * game.zoomedOutAmount;
}

void deadnest_410::placeCrosshair() {
    fadeSound();
    shell::gameRoot& game = g();
    settleCameraOnNewPlace(game);
}

void deadnest_410::letTouchesThrough() {
    fadeSound();
    setTouchable(false);
    setChildrenTouchable(false);
}

// The menu's sound comes in: 0.1 on frame 86 up to 1 on frame 95.
void deadnest_410::raiseMenuSound() {
    fadeSound();
    setSceneVolume((currentFrame() - 85) / 10.0);
}

void deadnest_410::stopDangerMusic() {
    raiseMenuSound();
    song("song01").gotoAndStop(3);
}

void deadnest_410::finish() {
    credits = 0;
    gotoAndStop(kIdleFrame);
}

// --- fades --------------------------------------------------------------------------

void deadnest_410::volumeSong02() {
    shell::MusicClip& s = song("song02");
    if (s.songVolume < 1) s.setSongVolume(s.songVolume + kSongFade);
}

void deadnest_410::volumeSong01() {
    shell::MusicClip& s = song("song01");
    if (s.songVolume > 0) s.setSongVolume(s.songVolume - kSongFade);
}

void deadnest_410::volumeWind01() {
    shell::MusicClip& w = wind();
    if (w.songVolume > kMenuWind) w.setSongVolume(w.songVolume - kWindFade);
}

// --- the heading and the devil deal ---------------------------------------------------

youDefeatednest_412::youDefeatednest_412(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &youDefeatednest_412::chooseHeading);
}

void youDefeatednest_412::chooseHeading() {
    const engine::Clip* screen = parent();
    if (screen && screen->number("credits") == 1) {
        gotoAndStop(2);
    } else {
        stop();
    }
}

instantMessengerDevilDeal_413::instantMessengerDevilDeal_413(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &instantMessengerDevilDeal_413::drawOffer);
}

void instantMessengerDevilDeal_413::drawOffer() {
    // The box looks like a message; the messenger must not hold one behind it.
    shell::game(*this).setDynamic("messagePause", 0);
    setTouchable(false);
    setChildrenTouchable(false);
    if (engine::Clip* lines = child("infonest")) lines->gotoAndStop(offerFrame(runtime().random().next()));
}

}  // namespace screens
