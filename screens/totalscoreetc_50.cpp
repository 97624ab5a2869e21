/*
 * Fills the lifetime board once, on frame 1, from the game's running totals. fill turns each
 * figure into text through the static helpers and passes it to setBoardText, which the level
 * boards use too.
 */
#include "screens/totalscoreetc_50.h"

#include "engine/Value.h"
#include "engine/Runtime.h"
#include "shell/gameRoot.h"

#include <cmath>
#include <cstdio>

namespace screens {

std::string totalscoreetc_50::wholeNumber(double v) {
    if (!std::isfinite(v)) return "0";
    // Cuts toward zero first, as %.0f alone would round: 2.7 shows as 2, not 3.
    const double whole = std::trunc(v);
    if (whole == 0) return "0";  // no "-0"
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

// Both ratios are cut to a 32-bit whole number the way the game stores integers.
std::string totalscoreetc_50::pointsPerKill(double totalScore, double dead) {
    return std::to_string(engine::toInt32(totalScore / dead));
}

std::string totalscoreetc_50::killsPerHundredShots(double bulletsShot, double dead) {
    // 50 shots and 20 kills give 100 / 2.5 = 40%. With shots but no kills the inner quotient is
    // infinite, so the result is 0.
    return std::to_string(engine::toInt32(100 / (bulletsShot / dead))) + "%";
}

void setBoardText(engine::Clip& board, const char* field, std::string text) {
    auto* t = dynamic_cast<engine::TextField*>(&board.at(field));
    // A clip of another type throws with its board and field named, rather than leaving the text
    // unset.
    if (!t) throw std::runtime_error(board.path() + ": " + field + " is not a text field");
    t->setText(std::move(text));
}

totalscoreetc_50::totalscoreetc_50(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &totalscoreetc_50::fill); }

void totalscoreetc_50::fill() {
    stop();
    const shell::gameRoot& g = shell::game(*this);
    const double total = g.totalScore, dead = g.dead, shots = g.bulletsShot;
    setBoardText(*this, "stats00", wholeNumber(total));
    setBoardText(*this, "stats01", wholeNumber(dead));
    setBoardText(*this, "stats02", wholeNumber(shots));
    setBoardText(*this, "stats03", pointsPerKill(total, dead));
    setBoardText(*this, "stats04", killsPerHundredShots(shots, dead));
}

}  // namespace screens
