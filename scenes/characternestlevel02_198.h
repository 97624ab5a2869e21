#pragma once
// The third level, on place 4.

#include "scenes/LevelDirector.h"

namespace scenes {

class characternestlevel02_198 final : public LevelDirector {
public:
    explicit characternestlevel02_198(engine::ClipInit init);

private:
    void setSpeedsAndSort();  // frame 20
    void addGhoul07();        // frame 22
    void addGhoul08();        // frame 23
};

}  // namespace scenes
