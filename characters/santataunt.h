#pragma once
// Santa's taunts: an invisible timer in each of the first three level scenes.
// On frame 1 it falls silent for the run if the level's best score already
// reaches 10000; otherwise on frame 150 it picks a mood from the level's last
// score and posts message 1 with it, but only if the messenger is idle then.

#include "engine/Clip.h"

namespace shell {
class gameRoot;
}

namespace characters {

class SantaTaunt : public engine::Clip {
public:
    static constexpr int kTauntFrame = 150;
    static constexpr int kTauntMessage = 1;
    static constexpr int kSilencingScore = 10000;
    // The mood for a last score, counted from the level's first mood; 0 for none.
    static int moodFor(int firstMood, int lastScore);

protected:
    SantaTaunt(engine::ClipInit init, int firstMood);
    virtual double bestScore(const shell::gameRoot& g) const = 0;
    virtual int lastScore(const shell::gameRoot& g) const = 0;

private:
    void checkBestScore();
    void taunt();
    int firstMood_;
};

class santatauntfeetwet_108 final : public SantaTaunt {
public:
    explicit santatauntfeetwet_108(engine::ClipInit init) : SantaTaunt(std::move(init), 1) {}
    double bestScore(const shell::gameRoot& g) const override;
    int lastScore(const shell::gameRoot& g) const override;
};

class santatauntwhenelvesattack_234 final : public SantaTaunt {
public:
    explicit santatauntwhenelvesattack_234(engine::ClipInit init) : SantaTaunt(std::move(init), 7) {}
    double bestScore(const shell::gameRoot& g) const override;
    int lastScore(const shell::gameRoot& g) const override;
};

class santatauntzombiealingrad_201 final : public SantaTaunt {
public:
    explicit santatauntzombiealingrad_201(engine::ClipInit init) : SantaTaunt(std::move(init), 13) {}
    double bestScore(const shell::gameRoot& g) const override;
    int lastScore(const shell::gameRoot& g) const override;
};

}  // namespace characters
