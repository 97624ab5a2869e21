#pragma once
// The two outside packages on the desktop, as layers of our own: a local game
// service that signs in by itself and keeps the best score of every board in the
// data directory, and an advert connector that shows our own house advert and a
// rewarded countdown. Their screens are covers (platform/CoverScreens.h) drawn
// over the game. Like the real packages, every answer arrives later as an
// outside event of the runtime, never inside the call that asked.

#include "engine/Events.h"
#include "engine/Runtime.h"
#include "platform/CoverScreens.h"
#include "platform/RecordStore.h"
#include "platform/Services.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class CoverScreens;

// Posts answers to the runtime's outside events. The services exist before the
// runtime (the game's classes capture them), so answers asked for before
// attach() wait for it; a delay then counts from attach().
class AnswerQueue {
public:
    void attach(engine::Runtime& runtime);
    // Delivered at the next tick.
    void post(std::function<void()> answer);
    // Delivered with the first tick at or after `ms` from now.
    void postAfter(double ms, std::function<void()> answer);
    // A focus change, as the device reports it when a screen covers the game.
    void postApp(engine::AppEvent event);

private:
    struct Waiting {
        double delayMs = 0;  // 0: the next tick
        std::function<void()> answer;
        engine::AppEvent app = engine::AppEvent::Activate;
        bool isApp = false;
    };
    void send(Waiting w);

    engine::Runtime* m_runtime = nullptr;
    std::vector<Waiting> m_waiting;
};

// The leaderboard screen's rows for the best scores by board: every board the
// game reports to, in the screen's order, "—" where there is no score yet.
std::vector<CoverScreens::Row> leaderboardRows(const std::map<std::string, double>& best);

// Signs in 200 ms after init and keeps the best score reported to each board in
// the record "leaderboards". Board names are opaque; one that is not a valid
// record key is kept for this run only.
class DesktopGameServices final : public GameServices {
public:
    static constexpr double kSignInDelayMs = 200;
    static constexpr const char* kRecordName = "leaderboards";

    DesktopGameServices(AnswerQueue& answers, RecordStore& records, CoverScreens& covers);
    void init(std::function<void(SignIn)> onSignIn) override;
    // Accepted signed in or not; a non-finite score is ignored.
    void reportScore(const std::string& board, double score) override;
    void loadPlayerScore(const std::string& board, std::function<void(ScoreAnswer, double)> onAnswer) override;
    // Covers the game with the seven boards and their best scores until a tap.
    void showLeaderboards() override;

private:
    AnswerQueue& m_answers;
    RecordStore& m_records;
    CoverScreens& m_covers;
    std::map<std::string, double> m_best;
};

struct AdvertOptions {
    bool interstitialReady = true;
    bool rewardedReady = true;
};

// Notification permission is always granted. The interstitial is a house advert
// closed by a tap; the rewarded advert a countdown that grants when it runs out
// and declines when closed early. Nothing shows while another cover is up: a
// rewarded request then answers Unavailable.
class DesktopAdverts final : public Adverts {
public:
    DesktopAdverts(AnswerQueue& answers, CoverScreens& covers, AdvertOptions options = {});
    void requestNotificationPermission() override {}
    bool interstitialReady() const override { return m_options.interstitialReady; }
    void showInterstitial() override;
    bool rewardedReady() const override { return m_options.rewardedReady; }
    void showRewarded(std::function<void(Reward)> onResult) override;

    void setOptions(AdvertOptions options) { m_options = options; }

private:
    AnswerQueue& m_answers;
    CoverScreens& m_covers;
    AdvertOptions m_options;
};

}  // namespace platform
