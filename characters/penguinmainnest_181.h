#pragma once
// The ammunition penguins, for now standing still: eight nest classes, one per
// level and place, that differ only in their fixed depth; the body `taco` and
// the penguin clip `walk`.

#include "characters/MoverBody.h"
#include "shell/WorldObject.h"

namespace characters {

class PenguinNest : public shell::WorldObject {
public:
    void whatHit() override {}

protected:
    PenguinNest(engine::ClipInit init, double depthTrack, double depthScaler);

private:
    void start();  // frame 1
    double m_track, m_scaler;
};

// Stacking key and depth factor of each penguin.
class penguin01_180 final : public PenguinNest {
public:
    explicit penguin01_180(engine::ClipInit init) : PenguinNest(std::move(init), 169, 1.4) {}
};
class penguin02_193 final : public PenguinNest {
public:
    explicit penguin02_193(engine::ClipInit init) : PenguinNest(std::move(init), 199, 1.85) {}
};
class penguin01lvl03_255 final : public PenguinNest {
public:
    explicit penguin01lvl03_255(engine::ClipInit init) : PenguinNest(std::move(init), 234, 2) {}
};
class penguin02lvl03_256 final : public PenguinNest {
public:
    explicit penguin02lvl03_256(engine::ClipInit init) : PenguinNest(std::move(init), 169, 1.41) {}
};
class penguin01lvl02_226 final : public PenguinNest {
public:
    explicit penguin01lvl02_226(engine::ClipInit init) : PenguinNest(std::move(init), 124, 0.62) {}
};
class penguin02lvl02_227 final : public PenguinNest {
public:
    explicit penguin02lvl02_227(engine::ClipInit init) : PenguinNest(std::move(init), 144, 0.9) {}
};
class penguin01lvl04_280 final : public PenguinNest {
public:
    explicit penguin01lvl04_280(engine::ClipInit init) : PenguinNest(std::move(init), 126, 0.66) {}
};
class penguin02lvl04_281 final : public PenguinNest {
public:
    explicit penguin02lvl04_281(engine::ClipInit init) : PenguinNest(std::move(init), 127, 0.66) {}
};

class penguinmainnest_181 final : public MoverBody {
public:
    using MoverBody::MoverBody;
};

class penguinfacing_182 final : public engine::Clip {
public:
    explicit penguinfacing_182(engine::ClipInit init);
};

}  // namespace characters
