#pragma once
// The two outside packages the game talks to: the game-services client and the
// advert and notification connector. The game sees only these interfaces; the
// headless host and the desktop host provide stand-ins of our own. Every answer
// comes back later as an outside event, never inside the call that asked.

#include <functional>
#include <string>

namespace platform {

class GameServices {
public:
    enum class SignIn { SignedIn, SignedOut, Failed };
    enum class ScoreAnswer { Score, NoScore, Failed };

    virtual ~GameServices() = default;
    // Initialise with automatic sign-in; the result arrives through the handler.
    virtual void init(std::function<void(SignIn)> onSignIn) = 0;
    virtual void reportScore(const std::string& board, double score) = 0;
    // Loads the current player's all-time score on a board.
    virtual void loadPlayerScore(const std::string& board, std::function<void(ScoreAnswer, double)> onAnswer) = 0;
    virtual void showLeaderboards() = 0;
};

class Adverts {
public:
    enum class Reward { Granted, Declined, Unavailable };

    virtual ~Adverts() = default;
    virtual void requestNotificationPermission() = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual bool rewardedReady() const = 0;
    virtual void showRewarded(std::function<void(Reward)> onResult) = 0;
};

}  // namespace platform
