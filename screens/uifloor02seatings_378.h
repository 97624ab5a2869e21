#pragma once
// The gallery's slots. The floor holds the nine extra zombie looks, each with a
// lock until unlockedElves reaches it; the row holds Santa (locked until he is
// beaten) and Mrs Claus (absent until she is unlocked). Touching a slot opens
// its entry in the info box, touching it again closes it; the lock pictures mark
// the chosen slot. What is unlocked is read when the gallery comes into being.

#include "engine/Clip.h"
#include "engine/Runtime.h"

namespace screens {

class seatingsSelectText_385;

// Buttons butt01..butt09, figures ghoul1..ghoul9 and the clip `locks` (its
// lock01..lock08 the locks of slots 1 to 8, its own art the lock of slot 9; its
// frame K + 1 marks slot K chosen). Frame K + 3 shows K looks unlocked.
class uifloor02seatings_378 final : public engine::Clip {
public:
    explicit uifloor02seatings_378(engine::ClipInit init);

    static constexpr int kNoneUnlocked = 3;

    void chooseSlot(int k);  // touch begin on button k (1..9)

private:
    void wire();             // frame 1
    void showLooks();        // frame 2
    void unlockUpTo(int k);  // frames 4 to 11: slots 1 to k unlocked
    void unlockAll();        // frame 12
};

// Buttons butt01 (Santa) and butt02 (Mrs Claus), their lock pictures lockBox and
// lockBox2 (frame 2 marks the slot chosen), Santa `walk` and the Mrs Claus nest.
// Frame 2: Santa not yet beaten; frame 3: beaten.
class uifloor06seatings_372 final : public engine::Clip {
public:
    explicit uifloor06seatings_372(engine::ClipInit init);

    static constexpr int kSantaEntry = 11;
    static constexpr int kMrsClausEntry = 12;

    void chooseSanta();     // touch begin on butt01
    void chooseMrsClaus();  // touch begin on butt02

private:
    void wire();          // frame 1
    void unlockSanta();   // frame 3
    void choose(int entry, const char* mine, const char* other);
};

// Mrs Claus's slot: frame 2 shows her once she is unlocked; frame 1 without her.
class seatingsmrsclausenest_375 final : public engine::Clip {
public:
    explicit seatingsmrsclausenest_375(engine::ClipInit init);

private:
    void showIfUnlocked();  // frame 1
};

}  // namespace screens
