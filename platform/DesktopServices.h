#pragma once
// Stand-ins for the two outside packages on the desktop, where neither exists:
// the player is never signed in, no score is ever found and no advert is ever
// ready. Like the real packages, every answer arrives later as an outside event
// of the runtime, never inside the call that asked.

#include "engine/Runtime.h"
#include "platform/Services.h"

#include <functional>
#include <vector>

namespace platform {

// Posts answers to the runtime's outside events. The services exist before the
// runtime (the game's classes capture them), so answers asked for before
// attach() wait for it.
class AnswerQueue {
public:
    void attach(engine::Runtime& runtime) {
        m_runtime = &runtime;
        for (auto& fn : m_waiting) m_runtime->queue(std::move(fn));
        m_waiting.clear();
    }
    void post(std::function<void()> answer) {
        if (m_runtime) {
            m_runtime->queue(std::move(answer));
        } else {
            m_waiting.push_back(std::move(answer));
        }
    }

private:
    engine::Runtime* m_runtime = nullptr;
    std::vector<std::function<void()>> m_waiting;
};

class DesktopGameServices final : public GameServices {
public:
    explicit DesktopGameServices(AnswerQueue& answers) : m_answers(answers) {}
    void init(std::function<void(SignIn)> onSignIn) override;
    void reportScore(const std::string& board, double score) override;
    void loadPlayerScore(const std::string& board, std::function<void(ScoreAnswer, double)> onAnswer) override;
    void showLeaderboards() override {}

private:
    AnswerQueue& m_answers;
};

class DesktopAdverts final : public Adverts {
public:
    explicit DesktopAdverts(AnswerQueue& answers) : m_answers(answers) {}
    void requestNotificationPermission() override {}
    bool interstitialReady() const override { return false; }
    void showInterstitial() override {}
    bool rewardedReady() const override { return false; }
    void showRewarded(std::function<void(Reward)> onResult) override;

private:
    AnswerQueue& m_answers;
};

}  // namespace platform
