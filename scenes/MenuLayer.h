#pragma once
// The menu place's scenery: ten depth layers that the camera shifts for
// parallax and the crosshair picks like any world object, but that are never
// shot at. Two of them hold the door areas the level select tests, three the
// holders of the score boards, which are drawn once into a bitmap.

#include "engine/Geometry.h"
#include "shell/WorldObject.h"

namespace scenes {

// A menu layer: its depth constants and pickable from its frame 1; no bumper, no zones.
class MenuLayer : public shell::WorldObject {
public:
    // The menu never resolves a shot.
    void whatHit() override {}

protected:
    MenuLayer(engine::ClipInit init, double track, double scaler);
    void settle();          // frame 1
    void settleAndHold();   // frame 1 of the layers that rest there
    void hold() { stop(); } // the resting frame of the others

private:
    double m_track;
    double m_scaler;
};

// Layers that rest on their only frame.
class panel00menu_104 final : public MenuLayer {
public:
    explicit panel00menu_104(engine::ClipInit init);
};

class panel01menu_103 final : public MenuLayer {
public:
    explicit panel01menu_103(engine::ClipInit init);
};

// Never holds: its frame 1 comes round again, and settles it again.
class panel02menu_66 final : public MenuLayer {
public:
    explicit panel02menu_66(engine::ClipInit init);
};

class panel03menu_65 final : public MenuLayer {
public:
    explicit panel03menu_65(engine::ClipInit init);
};

// The near doors (first and fourth level) and the holder of their boards.
class panel04menu_59 final : public MenuLayer {
public:
    explicit panel04menu_59(engine::ClipInit init);

private:
    void hideDoors();  // frame 1
};

// The far doors (second and third level) and the holder of their boards.
class panel05menu_51 final : public MenuLayer {
public:
    explicit panel05menu_51(engine::ClipInit init);

private:
    void hideDoors();  // frame 1
};

// The totals board's layer.
class panel06menu_47 final : public MenuLayer {
public:
    explicit panel06menu_47(engine::ClipInit init);
};

class panel07menu_45 final : public MenuLayer {
public:
    explicit panel07menu_45(engine::ClipInit init);
};

class panel08menu_41 final : public MenuLayer {
public:
    explicit panel08menu_41(engine::ClipInit init);
};

// The invisible hit area that some menu layers use as their taco; it keeps playing.
class tacoSuperFlatmenu_42 final : public engine::Clip {
public:
    explicit tacoSuperFlatmenu_42(engine::ClipInit init);

private:
    void hide();  // frame 1
};

// A holder of score boards: live for two frames while the boards fill their
// texts, then drawn from one bitmap.
class BoardHolder : public engine::Clip {
public:
    explicit BoardHolder(engine::ClipInit init);

    // The holder's transform to the stage when caching began: the cached bitmap's matrix.
    engine::Matrix cacheMatrix;

private:
    void cache();  // frame 3
};

class panel04bitmapsandwich_61 final : public BoardHolder {
public:
    using BoardHolder::BoardHolder;
};

class panel05bitmapsandwich_54 final : public BoardHolder {
public:
    using BoardHolder::BoardHolder;
};

class panel06bitmapsandwich_49 final : public BoardHolder {
public:
    using BoardHolder::BoardHolder;
};

}  // namespace scenes
