#pragma once
// The gallery's info box: one frame per entry (1 empty, 2 to 10 the looks of
// slots 1 to 9, 11 Santa, 12 Mrs Claus). An earned entry shows its description
// and a large, animated copy of its figure; a locked one its locked text. The
// large look copy `ghoul5` lives on every frame, so its hats are drawn once;
// it follows the floor figure of the slot shown. Nothing in the box takes touches.

#include "engine/Clip.h"

namespace screens {

class seatingsSelectText_385 final : public engine::Clip {
public:
    explicit seatingsSelectText_385(engine::ClipInit init);

    static constexpr int kEmpty = 1;
    static constexpr int kSanta = 11;
    static constexpr int kMrsClaus = 12;
    static constexpr int kLockedText = 1;
    static constexpr int kDescription = 2;

private:
    void empty();          // frame 1
    void look(int k);      // frames 2 to 10: slot k
    void santa();          // frame 11
    void mrsClaus();       // frame 12

    void untouchableFigures();
    void showFigure(const char* name, bool earned);
    void followFloorFigure(engine::Clip& copy, int k);
};

}  // namespace screens
