#pragma once
// The second level, on place 5.

#include "scenes/LevelDirector.h"

namespace scenes {

class characternestlevel03_231 final : public LevelDirector {
public:
    explicit characternestlevel03_231(engine::ClipInit init);

private:
    void setSpeedsAndSort();  // frame 20
    void addGhoul06();        // frame 21
    void addGhoul07();        // frame 22
    void addGhoul08();        // frame 23
};

}  // namespace scenes
