#pragma once
// The difficulty chooser `diffi`: a panel of three choices the menu shows at a
// level's door. Its frame says which level's choices are on offer (2 to 5, one a
// level in order of play), 1 shows nothing on the menu and 10 hides it in a level.
// Its child `diffi2` holds the three buttons and marks the stored choice by its
// own frame.

#include "engine/Clip.h"
#include "engine/Events.h"

namespace screens {

class difficultynest_23 final : public engine::Clip {
public:
    explicit difficultynest_23(engine::ClipInit init);

    // The save keys of the level whose choices a panel frame offers: its best and
    // its chosen difficulty; none off frames 2 to 5.
    struct LevelKeys {
        const char* best;
        const char* difficulty;
    };
    static const LevelKeys* keysOf(int panelFrame);

    static constexpr double kThirdChoiceBest = 15000;

private:
    void blank();         // frame 1
    void offerChoices();  // frames 2 to 5
    void hideInLevel();   // frame 10
};

// diffi2: frame 1 wires the buttons; frames 2, 3 and 4 mark difficulty 0, 1 and 2.
class difficultynestbutts_24 final : public engine::Clip {
public:
    explicit difficultynestbutts_24(engine::ClipInit init);

    // Marks the difficulty stored for the panel's level; off frames 2 to 5 of the
    // panel it does nothing.
    void findCurrentDiffi();
    // Stores difficulty d (0, 1 or 2) for the panel's level and marks it, with a
    // click when the mark moves.
    void choose(int difficulty);

    static int frameFor(int difficulty) { return difficulty == 0 ? 2 : difficulty == 1 ? 3 : 4; }

private:
    void wire();  // frame 1
    const difficultynest_23::LevelKeys* panelKeys() const;
};

}  // namespace screens
