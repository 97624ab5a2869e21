#include "platform/DesktopServices.h"

namespace platform {

void DesktopGameServices::init(std::function<void(SignIn)> onSignIn) {
    m_answers.post([onSignIn = std::move(onSignIn)] { onSignIn(SignIn::SignedOut); });
}

// Signed out: nothing is sent anywhere.
void DesktopGameServices::reportScore(const std::string&, double) {}

void DesktopGameServices::loadPlayerScore(const std::string&, std::function<void(ScoreAnswer, double)> onAnswer) {
    m_answers.post([onAnswer = std::move(onAnswer)] { onAnswer(ScoreAnswer::NoScore, 0.0); });
}

void DesktopAdverts::showRewarded(std::function<void(Reward)> onResult) {
    m_answers.post([onResult = std::move(onResult)] { onResult(Reward::Unavailable); });
}

}  // namespace platform
