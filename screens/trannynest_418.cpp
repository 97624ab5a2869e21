#include "screens/trannynest_418.h"

#include "engine/Runtime.h"
#include "hud/clipswarningnest_322.h"
#include "screens/OverlayScreen.h"
#include "screens/SceneTeardown.h"
#include "screens/settingsnest_331.h"
#include "shell/MusicClip.h"
#include "shell/gameRoot.h"

namespace screens {

using engine::EventType;

namespace {
constexpr double kFadeStep = 0.01;
constexpr double kMenuWind = 0.1;   // the wind never fades below this toward the menu
constexpr double kLevelWind = 0.7;  // ... and rises to this toward a level
constexpr int kEmptyPlace = 3;      // the place camera's frame that shows no scene
}  // namespace

trannynest_418::trannynest_418(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(2, &trannynest_418::idle);
    onFrame("goTime", &trannynest_418::goTime);
    onFrame(30, &trannynest_418::closeOldPlace);
    onFrame(31, &trannynest_418::unhookOldScene);
    onFrame(33, &trannynest_418::removeOldScene);
    onFrame(kWaitFrame, &trannynest_418::waitForTap);
    onFrame(39, &trannynest_418::turnMusicTowardMenu);
    onFrame(41, &trannynest_418::buildNewPlace);
    onFrame(52, &trannynest_418::refillWeaponAndHealth);
    onFrame(65, &trannynest_418::placeCrosshair);
    onFrame(66, &trannynest_418::letTouchesThrough);
    onFrame(98, &trannynest_418::letTouchesThroughAgain);
    onFrame(142, &trannynest_418::finish);
    // The fades run on every frame from 40 to 141; the frames with steps of
    // their own run the frame's fades first themselves.
    for (int f = 40; f <= 92; ++f)
        if (!hasStep(f)) onFrame(f, &trannynest_418::fadeMusic);
    for (int f = 93; f <= 141; ++f)
        if (!hasStep(f)) onFrame(f, &trannynest_418::fadeWindAndMusic);
}

shell::gameRoot& trannynest_418::g() const { return shell::game(*this); }

shell::MusicClip& trannynest_418::song(const char* name) const {
    return dynamic_cast<shell::MusicClip&>(g().at("soundbank").at(name));
}

shell::MusicClip& trannynest_418::wind() const {
    return dynamic_cast<shell::MusicClip&>(g().at("soundbank2").at("wind01"));
}

bool trannynest_418::towardMenu() const { return g().goLevel == kMenuPlace; }

int trannynest_418::placeFor(int goLevel) {
    switch (goLevel) {
        case 1: case 2: case 4: case 5: case 6: return goLevel;
        default: return kMenuPlace;
    }
}

// --- the run ------------------------------------------------------------------------

void trannynest_418::idle() { restIdle(*this); }

void trannynest_418::goTime() {
    setVisible(true);
    setTouchable(true);
    setChildrenTouchable(true);
    g().selectDown = 0;
}

void trannynest_418::closeOldPlace() {
    shell::gameRoot& game = g();
    game.zoomMeOut();
    game.settingsShow = 0;
    stopSantasTheme(game);
    flushScene(game);
}

void trannynest_418::unhookOldScene() {
    unhookScene(g());
}

void trannynest_418::removeOldScene() {
    discardScene(g());
}

void trannynest_418::waitForTap() {
    shell::gameRoot& game = g();
    game.saveScores();
    at("deadButt").addListener(EventType::TouchTap, "goDead", [this](const engine::TouchEvent&) { goDead(); });
    game.endDrag();
    game.at("draggo").setPosition(game.SETmyDotX, game.SETmyDotY);
    stop();
}

void trannynest_418::goDead() {
    at("deadButt").removeListener(EventType::TouchTap, "goDead");
    play();
}

// The removed scene's memory is freed by the runtime itself once the tick phase
// that removed it ends, so nothing needs asking for here.
void trannynest_418::turnMusicTowardMenu() {
    // A goLevel that names no place leads to the menu: the whole rest of the run
    // (music, camera, crosshair) then goes the menu's way.
    if (placeFor(g().goLevel) != g().goLevel) g().goLevel = kMenuPlace;
    if (!towardMenu()) return;
    song("song02").gotoAndStop(2);
    song("song01").gotoAndStop(2);
}

void trannynest_418::fadeMusic() {
    volumeSong02();
    volumeSong01();
}

void trannynest_418::fadeWindAndMusic() {
    volumeWind01();
    fadeMusic();
}

void trannynest_418::buildNewPlace() {
    fadeMusic();
    shell::gameRoot& game = g();
    engine::Clip& cam2 = game.at("cam1").at("cam2");
    const int place = placeFor(game.goLevel);
    // A place camera already on the frame would keep the removed scene's slot
    // empty; leaving the frame first builds the scene anew.
    if (cam2.currentFrame() == place) cam2.gotoAndStop(kEmptyPlace);
    cam2.gotoAndStop(place);
    game.SETfocal = 22;
    game.SETzoom = 0.9 * game.zoomedOutAmount;
}

void trannynest_418::refillWeaponAndHealth() {
    fadeMusic();
    shell::gameRoot& game = g();
    game.playerDead = 0;
    // Every level starts with at least the base six magazines plus those earned;
    // magazines picked up above that are kept.
    const double full = 6 + game.unlockedClips + game.cheatClips;
    if (game.clips <= full) game.clips = full;
    hud::showClipsAvailable(game);
    game.at("shootingTime").gotoAndStop(1);
    game.at("life").gotoAndStop(1);
}

void trannynest_418::placeCrosshair() {
    fadeMusic();
    shell::gameRoot& game = g();
    endPauseUnlessPanelOpen(game);
    settleCameraOnNewPlace(game);
}

// The new place starts unpaused, unless the settings panel was opened on the
// way (the focus was lost): then it stays paused until the panel closes. A panel
// past its pausing step may have paused before the new place's movers existed,
// so the pause is taken anew over them all: resumed and paused again, each mover
// keeps what it was doing. A panel still on its way there pauses them itself.
void trannynest_418::endPauseUnlessPanelOpen(shell::gameRoot& game) {
    if (game.settingsShow != 1) {
        game.gamePaused = 0;
        return;
    }
    const engine::Clip* panel = game.child("settingsnest");
    if (!panel || panel->currentFrame() < settingsnest_331::kPauseFrame) return;
    game.pauseOff();
    game.pauseOn();
}

void trannynest_418::letTouchesThrough() {
    fadeMusic();
    setTouchable(false);
    setChildrenTouchable(false);
}

void trannynest_418::letTouchesThroughAgain() {
    fadeWindAndMusic();
    setTouchable(false);
    setChildrenTouchable(false);
}

void trannynest_418::finish() {
    volumeWind01();
    if (!towardMenu()) song("song02").gotoAndStop(3);
    song("song01").gotoAndStop(3);
    gotoAndStop(kIdleFrame);
}

// --- fades --------------------------------------------------------------------------

void trannynest_418::volumeSong02() {
    shell::MusicClip& s = song("song02");
    if (towardMenu()) {
        if (s.songVolume < 1) s.setSongVolume(s.songVolume + kFadeStep);
    } else if (s.songVolume > 0) {
        s.setSongVolume(s.songVolume - kFadeStep);
    }
}

void trannynest_418::volumeSong01() {
    shell::MusicClip& s = song("song01");
    if (s.songVolume > 0) s.setSongVolume(s.songVolume - kFadeStep);
}

void trannynest_418::volumeWind01() {
    shell::MusicClip& w = wind();
    if (towardMenu()) {
        if (w.songVolume > kMenuWind) w.setSongVolume(w.songVolume - kFadeStep);
    } else if (w.songVolume < kLevelWind) {
        w.setSongVolume(w.songVolume + kFadeStep);
    }
}

}  // namespace screens
