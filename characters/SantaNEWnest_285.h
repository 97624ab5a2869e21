#pragma once
// Santa, the fourth level's boss, for now standing still: the nest
// `SantaNEWnest_285` (the world object), the body `taco` with its stopper
// `hitButt`, and the behaviour clip `walk`, which holds his sound bank with the
// theme song `themesong`.

#include "characters/MoverBody.h"
#include "shell/MusicClip.h"
#include "shell/WorldObject.h"

namespace characters {

using engine::Field;

class SantaNEWnest_285 final : public shell::WorldObject {
public:
    explicit SantaNEWnest_285(engine::ClipInit init);
    void whatHit() override {}

private:
    void start();  // frame 1
};

class SantaNEWmainnest_286 final : public MoverBody {
public:
    using MoverBody::MoverBody;
};

// Santa's walk stopper: frame 1 the standing footprint, frame 2 the fallen one.
class charblockshadowhitterSanta_287 final : public engine::Clip {
public:
    explicit charblockshadowhitterSanta_287(engine::ClipInit init);

    Field<double> yScaler{this, "yScaler", 0};   // the nest's, copied at the first frame
    Field<double> bumper{this, "bumper", 5};     // walkers closer in depth than this are tested
    Field<int> blockedType{this, "blockedType", 0};
    Field<int> dead{this, "dead", 0};

private:
    void start();  // frame 1
};

class SantaNEWfacingdown_288 final : public engine::Clip {
public:
    explicit SantaNEWfacingdown_288(engine::ClipInit init);
};

// Hidden holder of Santa's sounds.
class santasoundbank_307 final : public engine::Clip {
public:
    explicit santasoundbank_307(engine::ClipInit init);
};

// Santa's theme: idle until sent to "player", silent again at "stopper".
class santaThemeSong final : public shell::MusicClip {
public:
    explicit santaThemeSong(engine::ClipInit init) : MusicClip(std::move(init), 1.0, true) {}
};

}  // namespace characters
