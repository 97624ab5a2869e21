#pragma once
// The outermost clip of the game and the one owner of shared state: the live
// save record, the per-run fields, the world lists, the current scene. Every
// other clip reaches it through shell::game(clip).

#include "engine/Clip.h"
#include "platform/HostServices.h"
#include "shell/SaveRecord.h"

#include <optional>
#include <vector>

namespace shell {

using engine::Field;

class gameRoot final : public engine::Clip {
public:
    gameRoot(engine::ClipInit init, platform::HostServices& host);

    // --- the save record's fields (saved by saveState) ---------------------------
    Field<int> clips{this, "clips", 6};
    Field<int> playMusic{this, "playMusic", 1};
    Field<int> showPoints{this, "showPoints", 1};
    Field<int> zoomLevel{this, "zoomLevel", 1};
    Field<double> totalScore{this, "totalScore", 0};
    Field<double> dead{this, "dead", 0};
    Field<int> bulletsShot{this, "bulletsShot", 0};
    Field<int> santaBeat{this, "santaBeat", 0};
    Field<double> level01Score{this, "level01Score", 0};
    Field<double> level02Score{this, "level02Score", 0};
    Field<double> level03Score{this, "level03Score", 0};
    Field<double> level04Score{this, "level04Score", 0};
    Field<double> level05Score{this, "level05Score", 0};
    Field<int> level01ScoreLast{this, "level01ScoreLast", 0};
    Field<int> level02ScoreLast{this, "level02ScoreLast", 0};
    Field<int> level03ScoreLast{this, "level03ScoreLast", 0};
    Field<int> level04ScoreLast{this, "level04ScoreLast", 0};
    Field<int> level05ScoreLast{this, "level05ScoreLast", 0};
    Field<int> mouseSensitivity{this, "mouseSensitivity", 100};
    Field<int> tiltSensitivity{this, "tiltSensitivity", 70};
    Field<double> tiltAngle{this, "tiltAngle", 0.7};
    Field<double> buttSize{this, "buttSize", 1};
    Field<int> unlockedElves{this, "unlockedElves", 0};
    Field<int> unlockedClips{this, "unlockedClips", 0};
    Field<double> cheatClips{this, "cheatClips", 0};
    Field<int> explodeMode{this, "explodeMode", 0};
    Field<int> smsMode{this, "smsMode", 0};
    Field<int> fmlMode{this, "fmlMode", 0};
    Field<int> tagTeam{this, "tagTeam", 0};
    Field<int> sexySantaUnlocked{this, "sexySantaUnlocked", 0};
    Field<int> santaUnlocked{this, "santaUnlocked", 0};
    Field<int> controlStyle{this, "controlStyle", 1};
    Field<int> messageHub{this, "messageHub", 12};
    Field<int> level02diffi{this, "level02diffi", 0};
    Field<int> level03diffi{this, "level03diffi", 0};
    Field<int> level04diffi{this, "level04diffi", 0};
    Field<int> level05diffi{this, "level05diffi", 0};
    Field<int> nogooglegame{this, "nogooglegame", 0};

    // --- per-run fields ------------------------------------------------------------
    Field<int> levelScore{this, "levelScore", 0};
    Field<int> lastScore{this, "lastScore", 5000};
    Field<int> santaNinja{this, "santaNinja", 0};
    Field<int> sexyNinja{this, "sexyNinja", 0};
    Field<int> messageFrom{this, "messageFrom", 1};
    Field<int> messageHead{this, "messageHead", 2};
    Field<int> messageHat{this, "messageHat", 2};
    Field<int> messageNeck{this, "messageNeck", 2};
    Field<int> messageChest{this, "messageChest", 2};
    Field<int> messageDamage{this, "messageDamage", 3};
    Field<int> messageSantamood{this, "messageSantamood", 1};
    Field<int> selectDown{this, "selectDown", 0};
    Field<int> levelSelectOn{this, "levelSelectOn", 0};
    Field<int> shooting{this, "shooting", 0};
    Field<int> triggerDown{this, "triggerDown", 0};
    Field<engine::ClipHandle> currentTarget{this, "currentTarget"};
    Field<double> startX{this, "startX", 0};
    Field<double> startY{this, "startY", 0};
    Field<int> weDragging{this, "weDragging", 0};
    Field<int> dragOverride{this, "dragOverride", 0};
    Field<double> SETmyDotX{this, "SETmyDotX", 512};
    Field<double> SETmyDotY{this, "SETmyDotY", 384};
    Field<int> touchMoveID{this, "touchMoveID", 666};
    Field<int> goLevel{this, "goLevel", 0};
    Field<int> gamePaused{this, "gamePaused", 0};
    Field<int> playerDead{this, "playerDead", 0};
    Field<int> settingsShow{this, "settingsShow", 0};
    Field<int> zoomIn{this, "zoomIn", 0};
    Field<double> focalLength{this, "focalLength", 2};
    Field<int> SETfocal{this, "SETfocal", 22};
    Field<double> SETzoom{this, "SETzoom", 0.63};
    Field<double> SETzoomAdjust{this, "SETzoomAdjust", 1};
    Field<double> SETcirclezoom{this, "SETcirclezoom", 2};
    Field<double> SETcirclealpha{this, "SETcirclealpha", 0.1};
    Field<double> SETcirclescopealpha{this, "SETcirclescopealpha", 0};
    Field<int> zoomSpeed{this, "zoomSpeed", 1};
    Field<double> screenWidth{this, "screenWidth", 1024};
    Field<double> screenHeight{this, "screenHeight", 768};
    Field<double> diffy{this, "diffy", 1};
    Field<double> convertedWidth{this, "convertedWidth", 1024};
    Field<double> farLeft{this, "farLeft", 0};
    Field<double> farRight{this, "farRight", 1024};
    Field<double> halfWidth{this, "halfWidth", 512};
    Field<double> zoomedOutAmount{this, "zoomedOutAmount", 0.7};
    Field<int> whatscorenow{this, "whatscorenow", 0};
    Field<double> uiAlpha{this, "uiAlpha", 0.6};
    Field<engine::ClipHandle> cam3{this, "cam3"};
    // The aim point in stage units; none until the first camera frame.
    std::optional<engine::Point> correctP;

    // The world lists; they exist (empty) from construction.
    std::vector<engine::ClipHandle> mcWorld, mcMovers, mcStoppers, mcCockBlockers, mcZombies;

    // The open save record.
    SaveRecord mySO;

    // --- operations ----------------------------------------------------------------
    void saveState();
    void saveScores();

    // game services and leaderboards
    void initGameServices();
    void onGooglePlayGames(platform::GameServices::SignIn answer, int request);
    void getCurrentPlayerLeaderboardScore(const std::string& board);
    void reportLeaderboard(const std::string& board, double value);
    void delayforward();
    void showleader();
    void beginRestoreRun() { ++m_restoreRun; }
    bool servicesStarted() const { return m_servicesStarted; }

    // adverts
    void init();
    void onShowInterstitialAdClicked();
    void onShowVideoAdClicked();
    void onRewardGranted();
    void onRewardDeclined() {}
    void onRewardUnavailable() {}

    // pause and lifecycle
    // The settings panel's pause: freezes every mover's body clip and its head
    // (and lets go of the trigger); pauseOff plays them on. Both save.
    void pauseOn();
    void pauseOff();
    void onDeactivate();
    void onActivate();
    void handleDeactivate();
    void handleActivate();
    void handleKeys(engine::Key key);

    // aiming: drag and tilt
    void goDrag(const engine::TouchEvent& touch);
    void noDrag(const engine::TouchEvent& touch);
    void followBall();
    void onAccUpdate(const engine::Acceleration& a);
    void setControl01();
    void setControl02();
    // Ends any drag, for whatever touch holds it: the screens that end a level,
    // and the switch to tilt aiming.
    void endDrag();

    // camera, parallax and zoom
    void moveWorld();
    void zoomMeIn();
    void zoomMeOut();

    // fire and zoom buttons
    void shooter(const engine::TouchEvent& touch);
    void shooterEnd(const engine::TouchEvent& touch);
    void onBegin(const engine::TouchEvent& touch);
    void onEnd(const engine::TouchEvent& touch);

    // Starts the title splash's exit.
    void startSplashExit();
    // The place the place camera shows (its frame), or 0 before it exists.
    int placeShown() const;

    platform::HostServices& host() const { return m_host; }

    // Time limits on the outside services' answers.
    static constexpr double kSignInLimitMs = 10000;
    static constexpr double kScoreLoadLimitMs = 5000;

private:
    void loadRecord();               // frame 1
    void fitScreen();                // frame 1
    void startAdverts();             // frame 2
    void clearShot();                // frame 3
    void resetAim();                 // frame 4
    void hookFocus();                // frame 5
    void resetZoom();                // frame 6
    void resetRestore();             // frame 7
    void waitForSignIn();            // frame 8
    void waitForRestore();           // frame 15
    void createAccelerometer();      // frame 23
    void createWorldLists();         // frame 25
    void hookApplication();          // frame 27
    void wireControls();             // frame 29
    void rest();                     // frame 30

    // What focus loss and the back key share: save, then ask for the settings
    // panel and close a message on show.
    void pauseForFocusLoss();

    void moveCamera();  // the end of both aiming updates
    void clampTarget();

    void onScoreAnswer(platform::GameServices::ScoreAnswer answer, double raw, int run, int step);
    void afterDelay(double ms, int run);
    void saveGoogle();

    platform::HostServices& m_host;
    bool m_servicesStarted = false;
    int m_signInRequest = 0;   // the latest sign-in request; older answers are ignored
    bool m_signInAnswered = true;
    int m_restoreRun = 0;      // the restore run that answers and delays belong to
    int m_scoreRequest = 0;    // the latest score request of the run
};

// The game's root from any clip.
gameRoot& game(const engine::Clip& anyClip);
// The game's root when the clip runs inside the game, or none in a runtime
// started on another scene's root (a test fixture, the demonstration scene). A
// clip drawn alone (snowshot --clip) runs inside a started game and has one.
gameRoot* gameOrNone(const engine::Clip& anyClip);

}  // namespace shell
