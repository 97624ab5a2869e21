#include "scenes/KillLadder.h"

#include "engine/Runtime.h"
#include "scenes/LevelDirector.h"
#include "scenes/characternestlevel04_258.h"

#include <initializer_list>
#include <string>

namespace scenes {

namespace {
using P = Pacing;

// first, first + every, ... up to last.
std::vector<int> every(int step, int first, int last) {
    std::vector<int> kills;
    for (int k = first; k <= last; k += step) kills.push_back(k);
    return kills;
}
std::vector<int> deaths(std::initializer_list<int> kills) { return kills; }

LadderChange raise(Pacing field, double by) { return {LadderChange::Kind::Raise, field, by}; }
LadderChange lower(Pacing field, double by) { return {LadderChange::Kind::Raise, field, -by}; }
LadderChange directorOn() { return {LadderChange::Kind::DirectorOn}; }
LadderChange santaToken() { return {LadderChange::Kind::SantaToken}; }
LadderChange backToSantaLoop() { return {LadderChange::Kind::BackToSantaLoop}; }

// First level: slow and steady; the zombies come in every ten deaths from the 14th.
const LadderLine kWetFeet[] = {
    {every(1, 1, 230), raise(P::pressureLevel, 1)},
    {every(5, 4, 229), raise(P::pressureChance, 1)},
    {deaths({14, 24, 34, 44, 54}), lower(P::throwingProbability, 1)},
    {every(10, 44, 154), lower(P::throwFar, 0.2)},
    {every(10, 44, 154), raise(P::throwNear, 0.5)},
    {deaths({4, 14, 24, 34, 44, 54}), directorOn()},
};

// Second level: the sprouts reach deep fast and the throw band widens both ways.
const LadderLine kLevel02[] = {
    {every(1, 1, 169), raise(P::pressureLevel, 10)},
    {every(5, 4, 169), raise(P::pressureChance, 1)},
    {every(10, 9, 169), lower(P::throwFar, 0.25)},
    {every(10, 9, 169), raise(P::throwNear, 0.25)},
    {every(25, 24, 149), lower(P::throwingProbability, 1)},
    {deaths({4, 24, 49}), directorOn()},
};

// Third level: the throw band reaches farther out, fastest between the 29th
// and the 74th death; its near edge stays.
const LadderLine kLevel03[] = {
    {every(1, 1, 169), raise(P::pressureLevel, 10)},
    {every(5, 4, 169), raise(P::pressureChance, 1)},
    {every(5, 4, 24), lower(P::throwFar, 0.25)},
    {every(5, 29, 74), lower(P::throwFar, 0.5)},
    {every(5, 79, 169), lower(P::throwFar, 0.25)},
    {every(25, 24, 124), lower(P::throwingProbability, 1)},
    {deaths({4, 24, 49, 74, 99, 124}), directorOn()},
};

// Fourth level: all eight zombies within 26 deaths, more throws, and Santa's
// revival token every third death from the tenth. The last two frames send the
// ladder back to "santaloop", a token frame, so the rhythm goes on without end.
const LadderLine kLevel04[] = {
    {deaths({1, 2, 3, 4, 6, 9, 12, 15, 18, 20, 23, 26}), directorOn()},
    {every(2, 2, 44), lower(P::throwingProbability, 1)},
    {every(5, 49, 74), lower(P::throwingProbability, 1)},
    {every(3, 10, 169), santaToken()},
    {deaths({172, 173}), backToSantaLoop()},
};
}  // namespace

// The k-th death lands on frame k + 1; a frame that some line reaches gets the
// step made of all the lines that meet there.
KillLadder::KillLadder(engine::ClipInit init, std::span<const LadderLine> table)
    : Clip(std::move(init)), m_steps(static_cast<std::size_t>(totalFrames()) + 1) {
    onFrame(1, &KillLadder::rest);
    for (const LadderLine& line : table) {
        for (int kill : line.deaths) {
            if (kill < 1 || kill >= totalFrames())
                throw engine::RuntimeError("class " + className() + ": death " + std::to_string(kill) +
                                           " lies beyond its " + std::to_string(totalFrames()) + " frames");
            FrameStep& step = m_steps[static_cast<std::size_t>(kill + 1)];
            step.used = true;
            switch (line.change.kind) {
                case LadderChange::Kind::Raise: step.raises.push_back(line.change); break;
                case LadderChange::Kind::DirectorOn: step.directorOn = true; break;
                case LadderChange::Kind::SantaToken: step.santaToken = true; break;
                case LadderChange::Kind::BackToSantaLoop: step.backToSantaLoop = true; break;
            }
        }
    }
    for (int frame = 2; frame <= totalFrames(); ++frame) {
        const FrameStep& step = m_steps[static_cast<std::size_t>(frame)];
        if (step.used) onFrame(frame, [this, &step] { climb(step); });
    }
}

void KillLadder::countKill() { nextFrame(); }

void KillLadder::rest() {
    setVisible(false);
    stop();
}

LevelDirector& KillLadder::director() const {
    auto* d = dynamic_cast<LevelDirector*>(parent());
    if (!d) throw engine::RuntimeError("kill ladder " + path() + " is not held by a level director");
    return *d;
}

void KillLadder::climb(const FrameStep& step) {
    LevelDirector& d = director();
    for (const LadderChange& c : step.raises) {
        switch (c.field) {
            case Pacing::pressureChance: d.pressureChance += c.by; break;
            case Pacing::pressureLevel: d.pressureLevel += c.by; break;
            case Pacing::throwingProbability: d.throwingProbability += c.by; break;
            case Pacing::throwFar: d.throwFar += c.by; break;
            case Pacing::throwNear: d.throwNear += c.by; break;
        }
    }
    if (step.santaToken) {
        auto* santas = dynamic_cast<characternestlevel04_258*>(&d);
        if (!santas) throw engine::RuntimeError("kill ladder " + path() + " hands Santa's token to a level without him");
        santas->goSanta = 1;
    }
    if (step.directorOn) d.nextFrame();
    if (step.backToSantaLoop) gotoAndStop("santaloop");
}

dangerWETFEET_106::dangerWETFEET_106(engine::ClipInit init) : KillLadder(std::move(init), kWetFeet) {}
dangerlvl02_232::dangerlvl02_232(engine::ClipInit init) : KillLadder(std::move(init), kLevel02) {}
dangerlvl03_199::dangerlvl03_199(engine::ClipInit init) : KillLadder(std::move(init), kLevel03) {}
dangerlvl04_259::dangerlvl04_259(engine::ClipInit init) : KillLadder(std::move(init), kLevel04) {}

}  // namespace scenes
