// Start-up: screen fit, the sign-in wait, the leaderboard restore and its pauses,
// reports and the leaderboard button.

#include "GameHarness.h"

using game_testing::Game;
using SignIn = platform::GameServices::SignIn;
using ScoreAnswer = platform::GameServices::ScoreAnswer;

namespace {

TEST(ScreenFit, WorkedValues) {
    // Worked row: 1920 x 1080 shown at the stage's height of 768 is 1920 * 768 / 1080 = 1365.33
    // units wide. Half of that is 682.67, and around the stage's centre at 512 the edges fall at
    // -170.67 and 1194.67. Doubling 1024 x 768 changes nothing, since the shape counts and not the
    // pixels.
    const struct {
        double rx, ry, fw, fh;
        double farLeft, farRight, halfWidth, zoomedOut;
    } cases[] = {
        {1024, 768, 1024, 768, 0, 1024, 512, 0.7},
        {2048, 1536, 2048, 1536, 0, 1024, 512, 0.7},
        {1920, 1080, 1920, 1080, -170.6666667, 1194.6666667, 682.6666667, 1},
        {1080, 1920, 1920, 1080, -170.6666667, 1194.6666667, 682.6666667, 1},  // sides read in portrait
        {0, 0, 0, 0, 0, 1024, 512, 0.7},                                       // no reading: the stage's own size
    };
    for (const auto& c : cases) {
        platform::ScreenInfo screen;
        screen.resolutionX = c.rx;
        screen.resolutionY = c.ry;
        screen.fullScreenWidth = c.fw;
        screen.fullScreenHeight = c.fh;
        Game g(screen);
        g.start();
        // The expected edges are written to seven decimals, so the tolerance has to absorb their
        // rounding.
        EXPECT_NEAR(g.root().farLeft, c.farLeft, 1e-6) << c.rx << "x" << c.ry;
        EXPECT_NEAR(g.root().farRight, c.farRight, 1e-6);
        EXPECT_NEAR(g.root().halfWidth, c.halfWidth, 1e-6);
        EXPECT_DOUBLE_EQ(g.root().zoomedOutAmount, c.zoomedOut);
    }
}

// On a wide screen the HUD keeps to the screen's edges: the settings button,
// health bar and magazine and score panel on the left, the trophy on the right.
TEST(ScreenFit, TheHudKeepsToTheEdgesOfAWideScreen) {
    platform::ScreenInfo screen;
    screen.resolutionX = screen.fullScreenWidth = 1920;
    screen.resolutionY = screen.fullScreenHeight = 1080;
    Game g(screen);
    // The record must be stored before start(). With nogooglegame at 1 the start-up makes no
    // service calls, so the layout is reached without a sign-in answer.
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
    g.start();
    g.runStartUp();
    for (const char* left : {"uibutt", "life", "ammoFrame", "shootingTime"})
        EXPECT_NEAR(g.at(left).x(), g.root().farLeft, 1e-9) << left;
    EXPECT_NEAR(g.at("leaderbutt").x(), g.root().farRight, 1e-9);
}

TEST(StartUp, OverlaysRestHiddenOnTheirIdleFrames) {
    Game g;
    g.start();
    g.step(2);
    const struct {
        const char* name;
        int idle;
    } overlays[] = {{"tranny", 2}, {"deadTranny", 2}, {"instantmessages", 2}, {"credits", 1}, {"rewardtoast", 1}};
    for (const auto& o : overlays) {
        engine::Clip& c = g.at(o.name);
        EXPECT_EQ(c.currentFrame(), o.idle) << o.name;
        EXPECT_FALSE(c.isPlaying()) << o.name;
        EXPECT_FALSE(c.visible()) << o.name;
        EXPECT_FALSE(c.touchable()) << o.name;
    }
    // Looks again after 100 more ticks, to catch a clip that the running start-up sends off its
    // idle frame after the first check.
    g.step(100);
    for (const auto& o : overlays) EXPECT_EQ(g.at(o.name).currentFrame(), o.idle) << o.name;
}

// Picks the score requests out of the services' call log, in order. rfind with position 0 matches
// only at the start of an entry, and substr(5) drops the "load " prefix, so "load total" gives
// "total".
std::vector<std::string> loads(const Game& g) {
    std::vector<std::string> out;
    for (const std::string& c : const_cast<Game&>(g).host.services().calls()) {
        if (c.rfind("load ", 0) == 0) out.push_back(c.substr(5));
    }
    return out;
}

TEST(StartUp, AFreshLaunchSignsInRestoresAndRestsOnTheMenu) {
    Game g;
    g.start();
    g.step(300);
    shell::gameRoot& r = g.root();
    EXPECT_EQ(r.currentFrame(), 30);
    EXPECT_FALSE(r.isPlaying());
    EXPECT_EQ(r.placeShown(), 1);
    // whatscorenow is 1 while the first board is being asked for, so 8 means it has moved past the
    // seventh and last one.
    EXPECT_EQ(int(r.whatscorenow), 8);
    EXPECT_EQ(g.at("intro").currentFrame(), 82);
    EXPECT_FALSE(g.at("intro").visible());
    EXPECT_EQ(loads(g), (std::vector<std::string>{"total", "kills", "ads", "place2", "place4", "place5", "place6"}));
    EXPECT_EQ(r.mySO.data().size(), 39u);
    EXPECT_TRUE(g.stored().empty()) << "the defaults reach storage with the first save";
    EXPECT_TRUE(g.host.services().reports.empty());

    g.host.focus(false);  // a focus loss saves
    g.step();
    EXPECT_EQ(g.stored().size(), 39u);
}

TEST(StartUp, WithServicesOffItRunsThroughAndTheSplashLeavesAtFrame29) {
    Game g;
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
    g.start();
    // start() leaves the root on frame 1, so 28 ticks without a wait bring it to frame 29.
    g.step(28);
    EXPECT_EQ(g.root().currentFrame(), 29);
    EXPECT_TRUE(g.at("intro").isPlaying()) << "the splash's exit starts at frame 29";
    g.step();
    EXPECT_EQ(g.root().currentFrame(), 30);
    EXPECT_TRUE(g.host.services().calls().empty());
}

TEST(StartUp, ASignInThatFailsOrSignsOutTurnsTheServicesOff) {
    for (SignIn answer : {SignIn::Failed, SignIn::SignedOut}) {
        Game g;
        g.host.services().queueSignIn(answer);
        g.start();
        // Seven ticks reach frame 8, where the root stops for the sign-in. The answer comes on the
        // next tick and moves it to 9, and 21 more ticks end on 30. That is 29 ticks in total, as
        // many as with the services off from the start.
        g.step(7);
        ASSERT_EQ(g.root().currentFrame(), 8);
        EXPECT_FALSE(g.root().isPlaying());
        g.step();
        EXPECT_EQ(int(g.root().nogooglegame), 1);
        EXPECT_TRUE(g.at("intro").isPlaying()) << "the splash leaves at once";
        g.step(21);
        EXPECT_EQ(g.root().currentFrame(), 30) << "frame 15 does not wait";
        EXPECT_TRUE(loads(g).empty());
    }
}

TEST(StartUp, ASignInThatNeverAnswersCountsAsFailedAfterTenSeconds) {
    Game g;
    g.host.services().queueSignIn(std::nullopt);
    g.start();
    // A second is 30 ticks, so the ten-second limit is 300 ticks counted from the arrival on frame
    // 8. After 299 the root must still be waiting; the two further ticks below take it past the
    // limit.
    g.step(7 + 299);
    EXPECT_EQ(g.root().currentFrame(), 8);
    g.step(2);
    EXPECT_EQ(int(g.root().nogooglegame), 1);
    EXPECT_NE(g.root().currentFrame(), 8);
}

// The tick at which each board was asked for, counted from the first request.
std::vector<int> requestTicks(Game& g, int ticks) {
    std::vector<int> at;
    // seen counts the requests already recorded, so a tick adds just the new ones. The inner loop
    // gives several requests made in one tick the same number.
    std::size_t seen = 0;
    int first = -1;
    for (int t = 0; t < ticks; ++t) {
        g.step();
        const auto l = loads(g);
        while (seen < l.size()) {
            // The first request sets the origin, which keeps the result independent of how long
            // the start-up took to get there.
            if (first < 0) first = t;
            at.push_back(t - first);
            ++seen;
        }
    }
    return at;
}

TEST(Restore, AnswersMoveItOnAfterTheirPauses) {
    Game g;
    auto& s = g.host.services();
    s.queueScore("total", std::pair{ScoreAnswer::Score, 400.0});    // loaded: 100 ms (3 ticks)
    s.queueScore("kills", std::pair{ScoreAnswer::Failed, 0.0});     // failed: 100 ms
    s.queueScore("ads", std::pair{ScoreAnswer::Score, 2.0});        // loaded on the advert board: 1000 ms (30 ticks)
    s.queueScore("place2", std::pair{ScoreAnswer::NoScore, 0.0});   // no score: at once
    s.queueScore("place4", std::nullopt);                           // never: 5 s (150 ticks), then failed, 100 ms
    s.queueScore("place5", std::pair{ScoreAnswer::Score, NAN});     // not a number: failed
    s.queueScore("place6", std::pair{ScoreAnswer::Score, 7000.0});
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"totalScore", 700}, {"level04Score", 55}});
    g.start();
    // Gaps are one tick for the answer plus the pause: total 1 + 3 = 4, kills 1 + 3 = 4, ads 1 +
    // 30 = 31, place2 1 + 0 = 1. place4 gets no answer, so it takes 150 + 3 = 153, and place5,
    // whose NaN counts as a failure, 1 + 3 = 4.
    const auto ticks = requestTicks(g, 400);
    // Each answer arrives the tick after its request; the pauses are on the virtual clock.
    EXPECT_EQ(ticks, (std::vector<int>{0, 4, 8, 39, 40, 193, 197}));
    shell::gameRoot& r = g.root();
    EXPECT_DOUBLE_EQ(r.totalScore, 400) << "a loaded score replaces a higher local one";
    EXPECT_DOUBLE_EQ(r.mySO.get("totalScore"), 400);
    EXPECT_DOUBLE_EQ(r.cheatClips, 2);
    EXPECT_DOUBLE_EQ(r.level04Score, 55) << "a failed load keeps the local value";
    // The 7000 queued for place6 lands in level05Score: the board's number and the field's differ
    // by one.
    EXPECT_DOUBLE_EQ(r.level05Score, 7000);
    EXPECT_EQ(int(r.whatscorenow), 8);
    EXPECT_EQ(r.currentFrame(), 30);
}

TEST(Restore, ALateAnswerOfAnEarlierRunNeverLandsInAnotherBoard) {
    Game g;
    // The first run's total never answers; a tap on the button restarts the restore.
    g.host.services().queueScore("total", std::nullopt);
    g.host.services().signInResult = SignIn::SignedOut;
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
    g.start();
    g.runStartUp();
    g.root().showleader();
    EXPECT_EQ(loads(g), (std::vector<std::string>{"total"})) << "the first request goes out at once";
    EXPECT_EQ(int(g.root().whatscorenow), 1);
    // The queued silence was used up by the first request, so the repeated one is answered with 10
    // from here.
    g.host.services().scores["total"] = {ScoreAnswer::Score, 10};
    g.root().showleader();  // again while the restore rests on frame 2
    EXPECT_EQ(loads(g), (std::vector<std::string>{"total", "total"}));
    // 400 ticks also run past the 150 after which an unanswered request counts as failed. If the
    // abandoned request's time limit still acted, it could push the new run on to a wrong board.
    g.step(400);
    EXPECT_DOUBLE_EQ(g.root().totalScore, 10);
    EXPECT_DOUBLE_EQ(g.root().dead, 0) << "no answer moved into the kills board";
    EXPECT_EQ(int(g.root().whatscorenow), 8);
}

TEST(Reports, GoOutInOrderAfterEverySaveAndNotWhileServicesAreOff) {
    Game g;
    g.start();
    g.runStartUp();
    // Set after the start-up, because a restore can replace local values with loaded ones.
    g.root().totalScore = 11;
    g.root().cheatClips = 3;
    g.root().saveState();
    std::vector<std::string> boards;
    for (const auto& [board, value] : g.host.services().reports) boards.push_back(board);
    // The order differs from the restore's: ads is asked for third but reported last. So the front
    // of the list carries totalScore and the back cheatClips.
    EXPECT_EQ(boards, (std::vector<std::string>{"total", "kills", "place2", "place4", "place5", "place6", "ads"}));
    EXPECT_EQ(g.host.services().reports.front().second, 11);
    EXPECT_EQ(g.host.services().reports.back().second, 3);

    g.host.services().reports.clear();
    g.root().nogooglegame = 1;
    g.root().saveState();
    EXPECT_TRUE(g.host.services().reports.empty());
}

TEST(Reports, NeedAClientStartedInThisRun) {
    Game g;
    g.start();
    // Three ticks reach frame 4. The services are not turned off here, so the missing client alone
    // must hold the reports back.
    g.step(3);  // before frame 8: no client yet
    g.root().saveState();
    EXPECT_TRUE(g.host.services().reports.empty());
}

TEST(LeaderboardButton, ShowsTheBoardsOrTriesTheServicesAgain) {
    for (int off : {0, 1}) {
        Game g;
        g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", double(off)}});
        g.start();
        g.step(200);  // the splash has gone
        const engine::Rect box = g.at("leaderbutt").bounds();
        ASSERT_FALSE(box.empty());
        // Tapping the centre of the button's current bounds keeps the test independent of where
        // the screen fit puts it.
        const double x = (box.x0 + box.x1) / 2, y = (box.y0 + box.y1) / 2;
        g.host.services().scores.clear();
        // The log already holds the start-up's calls, so its length is noted and just the entries
        // added by the tap are compared.
        const auto before = g.host.services().calls().size();
        g.host.touchBegin(0, x, y);
        g.host.touchEnd(0, x, y);
        g.step();
        const auto& calls = g.host.services().calls();
        std::vector<std::string> after(calls.begin() + static_cast<long>(before), calls.end());
        if (off == 0) {
            EXPECT_EQ(after, (std::vector<std::string>{"show"}));
        } else {
            // The first load goes out along with init, without waiting for the sign-in to be
            // answered; nogooglegame is therefore checked some ticks later.
            EXPECT_EQ(after, (std::vector<std::string>{"init", "load total"}));
            g.step(10);
            EXPECT_EQ(int(g.root().nogooglegame), 0) << "the later sign-in turns them on";
            EXPECT_EQ(g.root().currentFrame(), 30) << "the resting root is not moved";
        }
    }
}

}  // namespace
