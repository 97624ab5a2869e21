#pragma once
// The figures of the character gallery. The look figure stands on the floor in
// nine copies and once, large, in the info box; it idles in five segments that
// each loop on themselves, entered at a random point. Its head idles by random
// choices, its forearm and hats are drawn once. Mrs Claus idles with her own
// head, which shows her face.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace screens {

class zombieforseatings_379 final : public engine::Clip {
public:
    explicit zombieforseatings_379(engine::ClipInit init);

    static constexpr int kStartSpan = 290;
    static constexpr const char* kLastSegment = "loop05";

private:
    void enterAnywhere();  // frame 1
    void loop01();         // frame 100
    void loop02();         // frame 154
    void loop03();         // frame 206
    void loop04();         // frame 250
    void loop05();         // frame 300
};

// The look head: zom1 and zom2, each with a hat. The base loop "looper" ends at
// 151, where a draw picks the next motion.
class charHeadSeatings_381 final : public engine::Clip {
public:
    explicit charHeadSeatings_381(engine::ClipInit init);

    engine::Field<double> dice{this, "dice", 0};  // the last draw, 0..100

private:
    void start();          // frame 1
    void endOfLooper();    // 151
    void endOfSlowLook();  // 205
    void endOfSway();      // 243
    void endOfShakeNo();   // 273
    void endOfShakeYes();  // 303
    void backToLooper();   // 333, 363

    double roll();
    void jumpTo(const char* label) { gotoAndPlay(label); }
};

// The look forearm: one of seven sleeves, drawn once.
class charForearmSeatings_380 final : public engine::Clip {
public:
    explicit charForearmSeatings_380(engine::ClipInit init);

private:
    void drawSleeve();  // frame 1
};

// Mrs Claus on the gallery's second row and in the info box.
class seatingsmrsclause_376 final : public engine::Clip {
public:
    explicit seatingsmrsclause_376(engine::ClipInit init);

    engine::Field<int> mrsclause{this, "mrsclause", 1};
    engine::Field<double> dice{this, "dice", 0};

private:
    void start();        // frame 1
    void idleAgain();    // frame 158: mostly back to the start of the idle
    void backToStart();  // frame 243
};

// Her head: the shared face pieces zom1 and zom2 read mrsclause here.
class SantaNEWHeadninjaSeatings_377 final : public engine::Clip {
public:
    explicit SantaNEWHeadninjaSeatings_377(engine::ClipInit init);

    engine::Field<int> mrsclause{this, "mrsclause", 1};

private:
    void start();  // frame 1
    void loop();   // frame 151
};

}  // namespace screens
