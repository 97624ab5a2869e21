#pragma once
// The face layer of the ninja-rescue figures and of their likenesses in the
// gallery and the messages: frame 1 Mrs Claus, frame 2 Santa. It looks once, on
// its first frame (and when asked again), at its holder's `mrsclause`: 1 keeps Mrs Claus, anything
// else (or nothing set) shows Santa.

#include "engine/Clip.h"

namespace characters {

class santa_head_kabukitopLninja_158 final : public engine::Clip {
public:
    explicit santa_head_kabukitopLninja_158(engine::ClipInit init);

    static constexpr int kMrsClaus = 1;
    static constexpr int kSanta = 2;

    void chooseFace();  // frame 1, and again when the holder's choice changes
};

}  // namespace characters
