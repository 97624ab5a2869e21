// The advert connector's glue: permission, interstitial, rewarded video and the reward toast.

#include "GameHarness.h"

using game_testing::Game;
using Reward = platform::Adverts::Reward;

namespace {

TEST(Adverts, NotificationPermissionIsAskedAtStartUp) {
    Game g;
    g.start();
    g.step(1);
    // The whole call log is compared, so an advert shown during start-up would fail this as well
    // as a missing permission request.
    EXPECT_EQ(g.host.adverts().calls(), (std::vector<std::string>{"permission"}));
}

// The first row has both kinds ready and logs just "rewarded": the interstitial is a fallback, not
// an extra. With neither ready, the click adds nothing to the start-up entry.
TEST(Adverts, AVideoThatIsNotReadyFallsBackToAnInterstitial) {
    const struct {
        bool video, interstitial;
        std::vector<std::string> calls;
    } cases[] = {
        {true, true, {"permission", "rewarded"}},
        {false, true, {"permission", "interstitial"}},
        {false, false, {"permission"}},
    };
    for (const auto& c : cases) {
        Game g;
        g.host.adverts().rewardedIsReady = c.video;
        g.host.adverts().interstitialIsReady = c.interstitial;
        g.start();
        g.step(2);
        g.root().onShowVideoAdClicked();
        EXPECT_EQ(g.host.adverts().calls(), c.calls);
    }
}

// Counts the steps that bring the toast onto frame 2 from another frame. The frame is read after
// at(t) and before the step, so a toast resting on frame 2 counts once.
int toastStarts(Game& g, int ticks, std::function<void(int)> at) {
    int starts = 0;
    for (int t = 0; t < ticks; ++t) {
        at(t);
        const int before = g.at("rewardtoast").currentFrame();
        g.step();
        if (before != 2 && g.at("rewardtoast").currentFrame() == 2) ++starts;
    }
    return starts;
}

TEST(Reward, EachGrantAddsAMagazineForGoodAndPlaysTheToastOnce) {
    struct Case {
        const char* what;
        int secondAt;  // tick of the second grant after the first
        int toasts;
    };
    const Case cases[] = {{"100 ticks apart", 100, 2}, {"while the toast shows", 10, 1}};
    for (const Case& c : cases) {
        Game g;
        g.start();
        g.runStartUp();
        // 250 ticks leave 150 after the later grant at tick 100, enough for the toast to be back
        // on frame 1 and hidden below. The grant at tick 10 adds its magazine but no second start.
        const int starts = toastStarts(g, 250, [&](int t) {
            if (t == 0 || t == c.secondAt) g.root().onShowVideoAdClicked();
        });
        EXPECT_DOUBLE_EQ(g.root().cheatClips, 2) << c.what;
        EXPECT_EQ(starts, c.toasts) << c.what;
        EXPECT_EQ(g.stored().at("cheatClips"), 2) << "written to storage at once";
        EXPECT_EQ(g.at("rewardtoast").currentFrame(), 1);
        EXPECT_FALSE(g.at("rewardtoast").visible());
        int adsReports = 0;
        for (const auto& [board, v] : g.host.services().reports) adsReports += board == "ads";
        EXPECT_EQ(adsReports, 2) << "each grant reports the advert board";
    }
}

TEST(Reward, WithServicesOffItStillCountsAndShowsButReportsNothing) {
    Game g;
    // The record goes in before start(), so start-up already runs with services off.
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
    g.start();
    g.runStartUp();
    g.root().onShowVideoAdClicked();
    g.step(2);
    EXPECT_DOUBLE_EQ(g.root().cheatClips, 1);
    EXPECT_TRUE(g.at("rewardtoast").visible());
    EXPECT_TRUE(g.host.services().reports.empty());
}

TEST(Reward, DeclinedOrUnavailableChangesNothing) {
    for (Reward r : {Reward::Declined, Reward::Unavailable}) {
        Game g;
        // Queued before the click that uses it; the tests that queue nothing get a grant.
        g.host.adverts().queueReward(r);
        g.start();
        g.runStartUp();
        g.root().onShowVideoAdClicked();
        g.step(3);
        EXPECT_DOUBLE_EQ(g.root().cheatClips, 0);
        EXPECT_EQ(g.at("rewardtoast").currentFrame(), 1);
    }
}

}  // namespace
