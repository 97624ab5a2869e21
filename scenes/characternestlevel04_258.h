#pragma once
// The fourth level, on place 6: Santa's. No zombie starts; Santa and the first
// zombie come in at frame 20, the others at the add frames.

#include "scenes/LevelDirector.h"

namespace scenes {

class characternestlevel04_258 final : public LevelDirector {
public:
    explicit characternestlevel04_258(engine::ClipInit init);

    // Santa's revival token: a fallen Santa rises only while it is 1.
    Field<int> goSanta{this, "goSanta", 0};
    // Santa walks on while his body scale is at most this.
    Field<double> santaReach{this, "santaReach", 2};

private:
    void startWithSanta();             // frame 1
    void registerSantaAndGhoul01();    // frame 20
    void addGhouls04To02();            // frame 21
    void addGhoul05();                 // frame 22
    void addGhoul06();                 // frame 23
    void addGhoul07();                 // frame 24
    void addGhoul08();                 // frame 25

    void registerSanta();
};

}  // namespace scenes
