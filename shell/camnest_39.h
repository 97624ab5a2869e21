#pragma once
// The place camera cam2: its frame is the place shown (1 the menu; 2, 5, 4 and 6
// the four levels in order of play; 3 is never shown). Arriving on a frame sets
// up the shared displays and aiming values for that place.

#include "engine/Clip.h"

namespace shell {

class camnest_39 final : public engine::Clip {
public:
    explicit camnest_39(engine::ClipInit init);

private:
    void showMenu();          // frame 1
    void showLevel();         // frames 2, 4, 5
    void showSantasLevel();   // frame 6
    void showPlayDisplays(bool shown);
};

}  // namespace shell
