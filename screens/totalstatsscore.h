#pragma once
// The menu's level boards: a level's best and last score, written into the text
// fields `stats` and `stats02` once as the menu opens. The boards of the second
// to fourth level stay under their `cover` until the level before has a best of
// 10000, as their doors do.

#include "engine/Clip.h"

namespace screens {

class LevelScoreBoard : public engine::Clip {
public:
    static constexpr double kOpenBest = 10000;

protected:
    // opensBy: the best that uncovers the board, or nullptr for a board always open.
    LevelScoreBoard(engine::ClipInit init, const char* best, const char* last, const char* opensBy);

private:
    void fill();  // frame 1

    const char* m_best;
    const char* m_last;
    const char* m_opensBy;
};

// The first level's board, always open.
class totalstatsscore02_62 final : public LevelScoreBoard {
public:
    explicit totalstatsscore02_62(engine::ClipInit init);
};

// The second level's board.
class totalstatsscore02b_55 final : public LevelScoreBoard {
public:
    explicit totalstatsscore02b_55(engine::ClipInit init);
};

// The third level's board.
class totalstatsscore03_57 final : public LevelScoreBoard {
public:
    explicit totalstatsscore03_57(engine::ClipInit init);
};

// The fourth level's board.
class totalstatsscore04_63 final : public LevelScoreBoard {
public:
    explicit totalstatsscore04_63(engine::ClipInit init);
};

}  // namespace screens
