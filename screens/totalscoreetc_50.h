#pragma once
// The lifetime board of the menu: total score, kills, shots, points per kill and
// kills per hundred shots, written into its text fields once as the menu opens.

#include "engine/Clip.h"

#include <string>

namespace screens {

class totalscoreetc_50 final : public engine::Clip {
public:
    explicit totalscoreetc_50(engine::ClipInit init);

    // A board number: the whole part in decimal; 0 for no number at all.
    static std::string wholeNumber(double v);
    // Points per kill and kills per hundred shots as the board shows them; 0 (and
    // "0%") when there are no kills or no shots to divide by.
    static std::string pointsPerKill(double totalScore, double dead);
    static std::string killsPerHundredShots(double bulletsShot, double dead);

private:
    void fill();  // frame 1
};

// Sets the text of a board's text field.
void setBoardText(engine::Clip& board, const char* field, std::string text);

}  // namespace screens
