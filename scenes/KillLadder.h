#pragma once
// A level's kill ladder `danger`: a hidden child of the level director that
// turns the zombie deaths of the run into rising pressure. Every counted death
// moves it one frame on (countKill), so after k deaths it stands on frame k + 1,
// and the step of that frame changes the director's pacing, sends the director
// on to its next add frame or, in the fourth level, hands out Santa's revival
// token. On its last frame a death changes nothing.
//
// The four ladders share this mechanism and differ only in their tables. A
// table line names the deaths it acts on and one change; the lines that meet
// on a death make up the step of its frame.

#include "engine/Clip.h"

#include <span>
#include <vector>

namespace scenes {

class LevelDirector;

// The director's pacing fields a ladder raises or lowers.
enum class Pacing { pressureChance, pressureLevel, throwingProbability, throwFar, throwNear };

// One line of a ladder's table: the deaths (counted from 1) it acts on and the
// change it makes on each of them.
struct LadderChange {
    enum class Kind {
        Raise,            // a pacing field + by
        DirectorOn,       // the director one frame on, to its next add frame
        SantaToken,       // goSanta set to 1: a knocked-down Santa may rise
        BackToSantaLoop,  // the ladder to its frame "santaloop", stopped there
    };
    Kind kind;
    Pacing field = Pacing::pressureLevel;
    double by = 0;
};

struct LadderLine {
    std::vector<int> deaths;
    LadderChange change;
};

class KillLadder : public engine::Clip {
public:
    // A counted zombie death (ordinary, exploding or ninja rescue): the ladder
    // goes one frame on and runs that frame's step. Santa's falls and the
    // deaths his wrath deals do not call this.
    void countKill();

protected:
    KillLadder(engine::ClipInit init, std::span<const LadderLine> table);

private:
    // What one frame does. The field changes come first; a frame that sends
    // the director on does so after them.
    struct FrameStep {
        std::vector<LadderChange> raises;
        bool santaToken = false;
        bool directorOn = false;
        bool backToSantaLoop = false;
        bool used = false;  // some line acts here
    };

    void rest();  // frame 1: hidden and stopped
    void climb(const FrameStep& step);
    LevelDirector& director() const;

    std::vector<FrameStep> m_steps;  // by frame; index 0 unused
};

// First level.
class dangerWETFEET_106 final : public KillLadder {
public:
    explicit dangerWETFEET_106(engine::ClipInit init);
};

// Second level.
class dangerlvl02_232 final : public KillLadder {
public:
    explicit dangerlvl02_232(engine::ClipInit init);
};

// Third level.
class dangerlvl03_199 final : public KillLadder {
public:
    explicit dangerlvl03_199(engine::ClipInit init);
};

// Fourth level, Santa's: besides bringing the zombies in quickly it hands out
// his revival token every third death, and from its end returns to "santaloop".
class dangerlvl04_259 final : public KillLadder {
public:
    explicit dangerlvl04_259(engine::ClipInit init);
};

}  // namespace scenes
