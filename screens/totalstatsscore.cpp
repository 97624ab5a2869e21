/*
 * Fills a level's board on frame 1 with its best and last score, or blanks it under its cover. The
 * four subclasses add nothing but the names of game fields; fill looks up the values by those
 * names when it runs.
 */
#include "screens/totalstatsscore.h"

#include "screens/totalscoreetc_50.h"
#include "engine/Runtime.h"
#include "shell/gameRoot.h"

namespace screens {

// Keeps the pointers, not copies of the text, so the names must outlive the board; string literals
// do.
LevelScoreBoard::LevelScoreBoard(engine::ClipInit init, const char* best, const char* last, const char* opensBy)
    : Clip(std::move(init)), m_best(best), m_last(last), m_opensBy(opensBy) {
    onFrame(1, &LevelScoreBoard::fill);
}

// Once open, the cover is gone for the rest of the menu visit.
void LevelScoreBoard::fill() {
    stop();
    const shell::gameRoot& g = shell::game(*this);
    // A best of exactly 10000 already opens the board.
    const bool open = !m_opensBy || g.number(m_opensBy) >= kOpenBest;
    if (open) {
        setBoardText(*this, "stats", totalscoreetc_50::wholeNumber(g.number(m_best)));
        setBoardText(*this, "stats02", totalscoreetc_50::wholeNumber(g.number(m_last)));
        if (engine::Clip* cover = child("cover")) {
            cover->setVisible(false);
            removeChild(cover);
        }
    } else {
        setBoardText(*this, "stats", "");
        setBoardText(*this, "stats02", "");
        at("cover").setVisible(true);
    }
}

totalstatsscore02_62::totalstatsscore02_62(engine::ClipInit init)
    : LevelScoreBoard(std::move(init), "level02Score", "level02ScoreLast", nullptr) {}

// The fields are not numbered in board order: the boards run level02, level04, level03, level05,
// and each opens by the best of the one before.
totalstatsscore02b_55::totalstatsscore02b_55(engine::ClipInit init)
    : LevelScoreBoard(std::move(init), "level04Score", "level04ScoreLast", "level02Score") {}

totalstatsscore03_57::totalstatsscore03_57(engine::ClipInit init)
    : LevelScoreBoard(std::move(init), "level03Score", "level03ScoreLast", "level04Score") {}

totalstatsscore04_63::totalstatsscore04_63(engine::ClipInit init)
    : LevelScoreBoard(std::move(init), "level05Score", "level05ScoreLast", "level03Score") {}

}  // namespace screens
