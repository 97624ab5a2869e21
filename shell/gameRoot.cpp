/*
 * Runs the root clip's start-up as a chain of frame steps and banks a level's score into the save
 * record. The constructor only registers the steps. The timeline then reaches them in frame order,
 * so the record is loaded before controlStyle and nogooglegame are read, and the screen edges are
 * known before controls are placed against them. With game services in use, it stops at frame 8
 * for the sign-in and at frame 15 for the leaderboard restore. It rests at frame 30, with
 * listeners and frame handlers driving play from there.
 */
#include "shell/gameRoot.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace shell {

using engine::EventType;

gameRoot* gameOrNone(const engine::Clip& anyClip) { return dynamic_cast<gameRoot*>(&anyClip.runtime().root()); }

gameRoot& game(const engine::Clip& anyClip) {
    // Only a runtime started on another scene's root (a test fixture, the
    // demonstration scene) has no game around its clips.
    gameRoot* root = gameOrNone(anyClip);
    if (!root) throw engine::RuntimeError("clip " + anyClip.path() + " needs the game's root, which is not running");
    return *root;
}

// mySO is built from the parameter because m_host is declared after it and is not yet bound. The
// host is kept by reference, so it must outlive the root.
gameRoot::gameRoot(engine::ClipInit init, platform::HostServices& host)
    : Clip(std::move(init)), mySO(host.records), m_host(host) {
    onFrame(1, [this] {
        loadRecord();
        fitScreen();
        selectDown = 0;
        levelSelectOn = 0;
    });
    onFrame(2, &gameRoot::startAdverts);
    onFrame(3, &gameRoot::clearShot);
    onFrame(4, &gameRoot::resetAim);
    onFrame(5, &gameRoot::hookFocus);
    onFrame(6, &gameRoot::resetZoom);
    onFrame(7, &gameRoot::resetRestore);
    // onGooglePlayGames resumes the timeline only while currentFrame() is 8, so this number must
    // change together with that check.
    onFrame(8, &gameRoot::waitForSignIn);
    onFrame(15, &gameRoot::waitForRestore);
    onFrame(23, &gameRoot::createAccelerometer);
    onFrame(25, &gameRoot::createWorldLists);
    onFrame(27, &gameRoot::hookApplication);
    // kControlsFrame in the lifecycle code holds the same number; a focus loss before it saves
    // without asking for the settings panel.
    onFrame(29, &gameRoot::wireControls);
    onFrame(30, &gameRoot::rest);
}

// --- start-up frames ----------------------------------------------------------------

void gameRoot::loadRecord() {
    mySO.open();
    mySO.loadInto(*this);
    // These repeat the defaults in the field declarations, so a new starting value has to be set
    // in both places.
    levelScore = 0;
    lastScore = 5000;
    santaNinja = 0;
    sexyNinja = 0;
    messageFrom = 1;
    messageDamage = 3;
    messageHat = 2;
    messageHead = 2;
    messageNeck = 2;
    messageChest = 2;
    messageSantamood = 1;
}

// Scales the screen to a stage 768 units high and centres the 1024-unit stage in it. For 1920 ×
// 1080, diffy is 0.711, convertedWidth 1365.3, farLeft -170.7 and farRight 1194.7; a 4:3 screen
// gives exactly 0 and 1024.
void gameRoot::fitScreen() {
    const platform::ScreenInfo& s = m_host.screen;
    // A reading of 0 (no display) counts as the stage's own 1024 × 768.
    const bool resolutionKnown = s.resolutionX > 0 && s.resolutionY > 0;
    // One missing reading replaces both, so a real side is never paired with a default one.
    // Sorting the sides next makes a portrait reading give the same landscape layout.
    const double sideA = resolutionKnown ? s.resolutionX : 1024, sideB = resolutionKnown ? s.resolutionY : 768;
    screenWidth = std::max(sideA, sideB);
    screenHeight = std::min(sideA, sideB);
    diffy = 768 / screenHeight;
    convertedWidth = screenWidth * diffy;
    farLeft = (1024 - convertedWidth) / 2;
    farRight = 1024 - farLeft;
    halfWidth = convertedWidth / 2;
    const bool fullKnown = s.fullScreenWidth > 0 && s.fullScreenHeight > 0;
    const double fw = fullKnown ? s.fullScreenWidth : 1024, fh = fullKnown ? s.fullScreenHeight : 768;
    zoomedOutAmount = fw / fh < 1.4 ? 0.7 : 1.0;
}

void gameRoot::startAdverts() { init(); }

void gameRoot::clearShot() {
    shooting = 0;
    triggerDown = 0;
}

void gameRoot::resetAim() {
    const engine::Point pointer = runtime().touchPosition(engine::Runtime::kMouseTouchId).value_or(engine::Point{0, 0});
    startX = pointer.x;
    startY = pointer.y;
    weDragging = 0;
    dragOverride = 0;
    SETmyDotX = 512;
    SETmyDotY = 384;
    // 666 stands for no touch: goDrag records a finger's id only while this value is set, and
    // noDrag ignores the end of any other touch.
    touchMoveID = 666;
}

void gameRoot::hookFocus() {
    // Hooked after frame 1 because a focus loss saves the fields, which hold only their defaults
    // until the record is loaded.
    runtime().addAppListener(*this, engine::AppEvent::Deactivate, "onDeactivate", [this] { onDeactivate(); });
    runtime().addAppListener(*this, engine::AppEvent::Activate, "onActivate", [this] { onActivate(); });
    goLevel = 0;
    gamePaused = 0;
    playerDead = 0;
}

void gameRoot::resetZoom() {
    zoomIn = 0;
    focalLength = 2;
    SETfocal = 22;
    // Starts a little further out than zoomMeOut does: 0.7 × 0.9 = 0.63, or 0.9 where
    // zoomedOutAmount is 1.
    SETzoom = zoomedOutAmount * 0.9;
    SETzoomAdjust = 1;
    SETcirclezoom = 2;
    SETcirclealpha = 0.1;
    SETcirclescopealpha = 0;
    zoomSpeed = 1;
}

void gameRoot::resetRestore() { whatscorenow = 0; }

void gameRoot::waitForSignIn() {
    if (nogooglegame != 0) return;
    stop();
    initGameServices();
}

void gameRoot::waitForRestore() {
    if (nogooglegame != 0) return;
    // Stop before the first request goes out, so no answer can find the root
    // still playing and leave it waiting for ever.
    stop();
    // Each score request captures the run number as it goes out, so the new run must begin before
    // leadload moves.
    beginRestoreRun();
    at("leadload").nextFrame();
}

// So long an interval asks for practically no readings; tilt aiming requests 30 when it is
// switched on.
void gameRoot::createAccelerometer() { runtime().accelerometer().setRequestedUpdateInterval(10'000'000); }

void gameRoot::createWorldLists() {
    mcWorld.clear();
    mcMovers.clear();
    mcStoppers.clear();
    mcCockBlockers.clear();
    mcZombies.clear();
}

void gameRoot::hookApplication() {
    if (std::string_view(m_host.screen.cpuArchitecture) == "ARM") {
        // These add to the frame 5 listeners, so a focus loss here also mutes the sound and runs
        // pauseForFocusLoss twice; its settingsShow test keeps the panel from being asked for
        // again.
        runtime().addAppListener(*this, engine::AppEvent::Activate, "handleActivate", [this] { handleActivate(); });
        runtime().addAppListener(*this, engine::AppEvent::Deactivate, "handleDeactivate", [this] { handleDeactivate(); });
        runtime().addKeyListener(*this, "handleKeys", [this](engine::Key k) { handleKeys(k); });
    }
    uiAlpha = 0.6;
}

namespace {
void untouchable(engine::Clip& c) {
    c.setTouchable(false);
    c.setChildrenTouchable(false);
}
void hideAndDisable(engine::Clip& c) {
    c.setVisible(false);
    untouchable(c);
}
}  // namespace

void gameRoot::wireControls() {
    Clip& leaderbutt = at("leaderbutt");
    leaderbutt.setX(farRight);
    leaderbutt.addListener(EventType::TouchTap, "showleader", [this](const engine::TouchEvent&) { showleader(); });
    // A stored nogooglegame of 1 skips the sign-in at frame 8, whose failure would have started
    // the exit, so it is started here too.
    if (nogooglegame == 1) startSplashExit();
    at("uibutt").setX(farLeft);
    // The health bar and the magazine and score panel keep to the left edge with
    // the settings button on wide screens.
    for (const char* hud : {"life", "ammoFrame", "shootingTime"}) at(hud).setX(farLeft);
    settingsShow = 0;
    addFrameHandler("moveWorld", [this] { moveWorld(); });
    // Later switches go through setControl01 and setControl02, which remove these handlers by
    // name, so the names must match.
    if (controlStyle == 1) {
        addFrameHandler("followBall", [this] { followBall(); });
    } else if (controlStyle == 2) {
        runtime().accelerometer().setRequestedUpdateInterval(30);
        runtime().addAccelerationListener(*this, "onAccUpdate", [this](const engine::Acceleration& a) { onAccUpdate(a); });
    }
    Clip& trigger = at("buttTrigger");
    trigger.addListener(EventType::TouchBegin, "shooter", [this](const engine::TouchEvent& e) { shooter(e); });
    // Sliding onto the trigger fires like a press, and sliding off releases it, so triggerDown
    // does not depend on the finger lifting over the button.
    trigger.addListener(EventType::RollOver, "shooter", [this](const engine::TouchEvent& e) { shooter(e); });
    trigger.addListener(EventType::TouchEnd, "shooterEnd", [this](const engine::TouchEvent& e) { shooterEnd(e); });
    trigger.addListener(EventType::RollOut, "shooterEnd", [this](const engine::TouchEvent& e) { shooterEnd(e); });
    Clip& zoom = at("buttZoom");
    zoom.addListener(EventType::TouchBegin, "onBegin", [this](const engine::TouchEvent& e) { onBegin(e); });
    zoom.addListener(EventType::TouchEnd, "onEnd", [this](const engine::TouchEvent& e) { onEnd(e); });
    at("megaDrag").addListener(EventType::TouchBegin, "goDrag", [this](const engine::TouchEvent& e) { goDrag(e); });
    if (controlStyle == 1) {
        hideAndDisable(zoom);
        hideAndDisable(trigger);
    } else {
        hideAndDisable(at("rightbuttons"));
        hideAndDisable(at("megaDrag"));
    }
    for (const char* name : {"cam1", "myDot", "shootingTime", "life", "ammoFrame"}) untouchable(at(name));
}

void gameRoot::rest() { stop(); }

void gameRoot::startSplashExit() { at("intro").play(); }

// 0 is no real frame, so before the camera exists it matches neither the menu's place 1 nor a slot
// in saveScores.
int gameRoot::placeShown() const {
    const Clip* cam1 = child("cam1");
    const Clip* cam2 = cam1 ? cam1->child("cam2") : nullptr;
    return cam2 ? cam2->currentFrame() : 0;
}

// --- the save record ------------------------------------------------------------------

void gameRoot::saveState() {
    mySO.storeFrom(*this);
    mySO.flush();
    saveGoogle();
}

void gameRoot::saveScores() {
    struct Slot {
        int place;
        Field<double>* best;
        Field<int>* last;
        const char* bestKey;
        const char* lastKey;
    };
    // Places and level numbers do not run in step (place 2 is level02, but place 4 is level03), so
    // the table pairs them explicitly.
    const Slot slots[] = {{2, &level02Score, &level02ScoreLast, "level02Score", "level02ScoreLast"},
                          {5, &level04Score, &level04ScoreLast, "level04Score", "level04ScoreLast"},
                          {4, &level03Score, &level03ScoreLast, "level03Score", "level03ScoreLast"},
                          {6, &level05Score, &level05ScoreLast, "level05Score", "level05ScoreLast"}};
    const int place = placeShown();
    for (const Slot& s : slots) {
        if (s.place != place) continue;
        // Record and field are updated together, because saveState below copies the fields into
        // the record and a stale field would undo the new score. With a best of 900, a score of
        // 1200 replaces best and last; 700 replaces only last.
        if (levelScore > *s.best) {
            mySO.set(s.bestKey, levelScore);
            *s.best = mySO.get(s.bestKey);
        }
        mySO.set(s.lastKey, levelScore);
        *s.last = mySO.get(s.lastKey);
    }
    // Added whatever place is shown, and on every call, so a second call for the same level counts
    // its score twice.
    mySO.set("totalScore", mySO.get("totalScore") + levelScore);
    totalScore = mySO.get("totalScore");
    saveState();
    mySO.flush();
}

}  // namespace shell
