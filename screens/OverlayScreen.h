#pragma once
// The life cycle the overlay screens share: they rest, invisible and taking no
// touches, stopped on an idle frame until another clip starts them.

#include "engine/Clip.h"

namespace screens {

inline void restIdle(engine::Clip& screen) {
    screen.setVisible(false);
    screen.setTouchable(false);
    screen.setChildrenTouchable(false);
    screen.stop();
}

}  // namespace screens
