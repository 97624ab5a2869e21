#pragma once
// The first level, on place 2.

#include "scenes/LevelDirector.h"

namespace scenes {

class characternest_105 final : public LevelDirector {
public:
    explicit characternest_105(engine::ClipInit init);

private:
    void setSpeedsAndSort();  // frame 20
    void addGhoul05();        // frame 22
    void addGhoul06();        // frame 23
    void addGhoul07();        // frame 24
    void addGhoul08();        // frame 25
};

}  // namespace scenes
