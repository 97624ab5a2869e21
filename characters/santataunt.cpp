/*
 * Times and words the taunt for a level. The frame 1 step either stops the clip, so that frame 150
 * is never played to, or lets it run on; the frame 150 step then turns the last score into a mood
 * and hands it to the messenger through fields of the game root. The subclasses supply only the
 * first mood and the two scores.
 */
#include "characters/santataunt.h"

#include "shell/gameRoot.h"

namespace characters {

namespace {

constexpr int kMessengerIdle = 2;

}  // namespace

// Each level has six moods in a row. With first mood 7, a last score of 0 gives 7, 6500 gives 10
// and 9500 gives 12; 10000 gives 0.
int SantaTaunt::moodFor(int firstMood, int last) {
    if (last >= kSilencingScore) return 0;
    if (last == 0) return firstMood;
    if (last <= 4000) return firstMood + 1;
    if (last <= 6000) return firstMood + 2;
    if (last <= 8000) return firstMood + 3;
    if (last <= 9000) return firstMood + 4;
    return firstMood + 5;
}

SantaTaunt::SantaTaunt(engine::ClipInit init, int firstMood) : Clip(std::move(init)), firstMood_(firstMood) {
    onFrame(1, &SantaTaunt::checkBestScore);
    onFrame(kTauntFrame, &SantaTaunt::taunt);
}

void SantaTaunt::checkBestScore() {
    if (bestScore(shell::game(*this)) >= kSilencingScore) {
        stop();
        return;
    }
    play();
}

// A busy messenger drops the taunt for this run; there is no second try.
void SantaTaunt::taunt() {
    stop();
    shell::gameRoot* g = &shell::game(*this);
    const int mood = moodFor(firstMood_, lastScore(*g));
    engine::Clip* messenger = g->child("instantmessages");
    if (mood == 0 || !messenger || messenger->currentFrame() != kMessengerIdle) return;
    g->messageSantamood = mood;
    g->messageFrom = kTauntMessage;
    messenger->play();
}

double santatauntfeetwet_108::bestScore(const shell::gameRoot& g) const { return g.level02Score; }
int santatauntfeetwet_108::lastScore(const shell::gameRoot& g) const { return g.level02ScoreLast; }
double santatauntwhenelvesattack_234::bestScore(const shell::gameRoot& g) const { return g.level04Score; }
int santatauntwhenelvesattack_234::lastScore(const shell::gameRoot& g) const { return g.level04ScoreLast; }
double santatauntzombiealingrad_201::bestScore(const shell::gameRoot& g) const { return g.level03Score; }
int santatauntzombiealingrad_201::lastScore(const shell::gameRoot& g) const { return g.level03ScoreLast; }

}  // namespace characters
