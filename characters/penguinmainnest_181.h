#pragma once
// The ammunition penguins: eight nest classes, one per level and place, that
// differ only in their fixed depth; the body `taco` (penguinmainnest_181) and
// the penguin clip `walk` (penguinfacing_182). Shooting the pack gives a spare
// magazine and the pack comes back later; shooting the penguin kills it for the
// rest of the level. Penguins never move.

#include "characters/MoverBody.h"
#include "shell/SoundBank.h"
#include "shell/WorldObject.h"

namespace characters {

class PenguinNest : public shell::WorldObject {
public:
    void whatHit() override;
    // A zombie's snowball reached the penguin: only the splash shows.
    void whatHitSnowball() override;

    void ammoShot();   // the puff where the pack was hit
    void bloodShot();  // the splash on the penguin
    void scoreShot();  // -500 with its pop-up

    static constexpr int kPenalty = 500;

protected:
    PenguinNest(engine::ClipInit init, double depthTrack, double depthScaler);

private:
    void start();  // frame 1
    engine::Clip& walk() const { return at("taco").at("walk"); }
    // A shot mark at the aim point: sized by depth, halved on near penguins, turned at random.
    void markShot(const char* className);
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

// The body: shaded once by its placed scale (frame = scale / 3 x 100), heard
// at full volume, panned by its place. Its "shader" does nothing; it is there
// for the teardown to remove like every mover's.
class penguinmainnest_181 final : public MoverBody {
public:
    using MoverBody::MoverBody;

    static constexpr int kShadeFrames = 100;

    engine::Field<double> pan{this, "pan", 0};

protected:
    void setUp() override;
};

// The penguin: a resting loop with the pack, the pack taken and brought back,
// and the fall.
class penguinfacing_182 final : public engine::Clip {
public:
    explicit penguinfacing_182(engine::ClipInit init);

    static constexpr int kAmmoBack = 224;  // the pack is back

    engine::Field<int> ammoAvailable{this, "ammoAvailable", 1};  // 1 while the pack can be shot

private:
    void startSomewhereInTheLoop();
    void packShown();
    void backToIdle();
    void ammoGet01();  // the pack is taken
    void dead();       // it falls
    void packGone();
    void deadhold();   // it lies still
    void backToDeadHold();
    void showPack(bool shown);
};

// The penguin's head: it blinks now and then in a loop that ends before "dead",
// which holds the closed eyes, also when something plays it on.
class penguinhead_183 final : public engine::Clip {
public:
    explicit penguinhead_183(engine::ClipInit init);
};

// The penguin's sound bank: hidden and at rest; its cue `ammoPickup`.
class penguinsoundbank_191 final : public shell::SoundBank {
public:
    using SoundBank::SoundBank;
};

}  // namespace characters
