#pragma once
// The figures and text holders that the message box places.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace screens {

// The zombie of a message (`ghoul5`): body parts head, neck and chest (and arm
// and legs) that read the messenger's look fields. It takes no touches and
// idles in one of four self-repeating stretches, entered at a random point.
class zombieforinstantmessaging_434 final : public engine::Clip {
public:
    explicit zombieforinstantmessaging_434(engine::ClipInit init);

    static constexpr int kStartSpan = 240;

private:
    void enterAnywhere();  // frame 1
    void loop01();         // frame 100
    void loop02();         // frame 154
    void loop03();         // frame 206
    void loop04();         // frame 250
};

// Santa in a message: plays 1 to 53, then repeats 2 to 53.
class SantaNEWfacingdownInstantmessenger_416 final : public engine::Clip {
public:
    explicit SantaNEWfacingdownInstantmessenger_416(engine::ClipInit init);

    static constexpr int kLoopStart = 2;

private:
    void start();    // frame 1
    void repeat();   // frame 53
};

// Mrs Claus in a message. Her mark mrsclause is 1 from the start, so the head
// piece inside her shows her face.
class instantmessengermrsclause_460 final : public engine::Clip {
public:
    explicit instantmessengermrsclause_460(engine::ClipInit init);

    engine::Field<int> mrsclause{this, "mrsclause", 1};

private:
    void start();  // frame 1
};

// Still figures and text holders: they take no touches.
class instantmessagingelvesbox_438 final : public engine::Clip {
public:
    explicit instantmessagingelvesbox_438(engine::ClipInit init);

private:
    void stayStill();  // frame 1
};

class instantmessagingmenupraise_458 final : public engine::Clip {
public:
    explicit instantmessagingmenupraise_458(engine::ClipInit init);

private:
    void stayStill();  // frame 1
};

}  // namespace screens
