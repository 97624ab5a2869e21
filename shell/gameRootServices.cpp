// gameRoot's glue to the game-services client and the advert connector.

#include "engine/Runtime.h"
#include "shell/Leaderboards.h"
#include "shell/gameRoot.h"

#include <cmath>

namespace shell {

using SignIn = platform::GameServices::SignIn;
using ScoreAnswer = platform::GameServices::ScoreAnswer;

// --- sign-in ------------------------------------------------------------------------

void gameRoot::initGameServices() {
    if (!m_host.services) return;
    m_servicesStarted = true;
    const int request = ++m_signInRequest;
    m_signInAnswered = false;
    const engine::ClipHandle self = handle();
    m_host.services->init([self, request](SignIn answer) {
        if (auto* root = dynamic_cast<gameRoot*>(self.get())) root->onGooglePlayGames(answer, request);
    });
    // A sign-in that has not answered in time counts as failed.
    runtime().setTimeout(kSignInLimitMs, [self, request] {
        auto* root = dynamic_cast<gameRoot*>(self.get());
        if (root && root->m_signInRequest == request && !root->m_signInAnswered) root->onGooglePlayGames(SignIn::Failed, request);
    });
}

void gameRoot::onGooglePlayGames(SignIn answer, int request) {
    // One answer per request; a late one, or one to an earlier request, is ignored.
    if (request != m_signInRequest || m_signInAnswered) return;
    m_signInAnswered = true;
    if (answer == SignIn::SignedIn) {
        nogooglegame = 0;
        if (currentFrame() == 8) play();
    } else {
        nogooglegame = 1;
        if (currentFrame() == 8) {
            startSplashExit();
            play();
        }
    }
}

// --- the leaderboard restore -------------------------------------------------------------

void gameRoot::getCurrentPlayerLeaderboardScore(const std::string& board) {
    const int run = m_restoreRun;
    // The step is set by the restore right after this call; answers come later.
    const int step = leaderboards::stepOf(board);
    const int request = ++m_scoreRequest;
    const engine::ClipHandle self = handle();
    auto answered = std::make_shared<bool>(false);
    if (m_host.services) {
        m_host.services->loadPlayerScore(board, [self, run, step, request, answered](ScoreAnswer a, double raw) {
            auto* root = dynamic_cast<gameRoot*>(self.get());
            if (!root || *answered || request != root->m_scoreRequest) return;
            *answered = true;
            root->onScoreAnswer(a, raw, run, step);
        });
    }
    // A load without an answer in time counts as failed.
    runtime().setTimeout(kScoreLoadLimitMs, [self, run, step, request, answered] {
        auto* root = dynamic_cast<gameRoot*>(self.get());
        if (!root || *answered || request != root->m_scoreRequest) return;
        *answered = true;
        root->onScoreAnswer(ScoreAnswer::Failed, 0, run, step);
    });
}

void gameRoot::onScoreAnswer(ScoreAnswer answer, double raw, int run, int step) {
    // An answer of an earlier run, or for another step than the one asked now,
    // never lands in a field.
    if (run != m_restoreRun || step != whatscorenow) return;
    if (answer == ScoreAnswer::Score && !std::isfinite(raw)) answer = ScoreAnswer::Failed;
    switch (answer) {
        case ScoreAnswer::Score:
            if (step >= 1 && step <= 7) {
                const leaderboards::Board& b = leaderboards::all()[static_cast<std::size_t>(step - 1)];
                set(b.field, raw);
                mySO.set(b.field, get(b.field).toNumber());
                afterDelay(b.pauseMs, run);
            }
            break;
        case ScoreAnswer::Failed:
            if (whatscorenow < 8) afterDelay(100, run);
            break;
        case ScoreAnswer::NoScore:
            if (whatscorenow < 8) delayforward();
            break;
    }
}

void gameRoot::afterDelay(double ms, int run) {
    const engine::ClipHandle self = handle();
    runtime().setTimeout(ms, [self, run] {
        auto* root = dynamic_cast<gameRoot*>(self.get());
        if (root && run == root->m_restoreRun) root->delayforward();
    });
}

void gameRoot::delayforward() { at("leadload").nextFrame(); }

// --- reports and the leaderboard button ------------------------------------------------

void gameRoot::reportLeaderboard(const std::string& board, double value) {
    // Only through a client started in this run.
    if (m_servicesStarted && m_host.services) m_host.services->reportScore(board, value);
}

void gameRoot::saveGoogle() {
    if (nogooglegame != 0) return;
    for (const leaderboards::Board* b : leaderboards::reportOrder()) reportLeaderboard(b->id, get(b->field).toNumber());
}

void gameRoot::showleader() {
    if (nogooglegame == 0) {
        if (m_host.services) m_host.services->showLeaderboards();
        return;
    }
    initGameServices();
    // A new restore run: the old run's delays and answers are dropped. Passing
    // through frame 1 makes frame 2's request go out even when the restore
    // already rests there.
    beginRestoreRun();
    Clip& leadload = at("leadload");
    leadload.gotoAndStop(1);
    leadload.gotoAndStop(2);
}

// --- adverts ------------------------------------------------------------------------------

void gameRoot::init() {
    if (m_host.adverts) m_host.adverts->requestNotificationPermission();
}

void gameRoot::onShowInterstitialAdClicked() {
    if (m_host.adverts && m_host.adverts->interstitialReady()) m_host.adverts->showInterstitial();
}

void gameRoot::onShowVideoAdClicked() {
    if (!m_host.adverts || !m_host.adverts->rewardedReady()) {
        onShowInterstitialAdClicked();
        return;
    }
    const engine::ClipHandle self = handle();
    m_host.adverts->showRewarded([self](platform::Adverts::Reward r) {
        auto* root = dynamic_cast<gameRoot*>(self.get());
        if (!root) return;
        switch (r) {
            case platform::Adverts::Reward::Granted: root->onRewardGranted(); break;
            case platform::Adverts::Reward::Declined: root->onRewardDeclined(); break;
            case platform::Adverts::Reward::Unavailable: root->onRewardUnavailable(); break;
        }
    });
}

void gameRoot::onRewardGranted() {
    cheatClips += 1;
    mySO.set("cheatClips", cheatClips);
    // Written at once: a watched advert must survive a crash before the next save.
    mySO.flush();
    reportLeaderboard(leaderboards::kAds, cheatClips);
    at("rewardtoast").play();
}

}  // namespace shell
