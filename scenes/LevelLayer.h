#pragma once
// The scenery layers of the four levels: ten depth slots (pan00 nearest to
// pan08 farthest, pan08b between pan08 and pan07), each drawn by a layer class
// of its level. One C++ class serves all of them; the class name tells the slot,
// the slot gives the fixed depth constants and the size of the bullet marks.

#include "shell/WorldObject.h"

#include <optional>
#include <span>
#include <string_view>

namespace scenes {

// Where a layer keeps its wood part wood01 (tree trunks), if it has one.
enum class WoodPlace { None, InTaco, InTacoWalk };

// The constants of one depth slot, the same in every level.
struct LayerSlot {
    std::string_view name;            // pan00 .. pan08, pan08b
    double yTrack;
    double yScaler;
    std::optional<double> bumper;     // none on pan08 and pan08b
    std::optional<double> markScale;  // none on pan05: the mark keeps its own size
};

// One level layer class: its slot and where its wood part lies.
struct LayerClass {
    std::string_view className;
    std::string_view slot;
    WoodPlace wood;
};

class LevelLayer final : public shell::WorldObject {
public:
    explicit LevelLayer(engine::ClipInit init);

    // Every level layer class, with its slot and wood part.
    static std::span<const LayerClass> classes();
    // The slot constants, looked up by slot name; throws for an unknown one.
    static const LayerSlot& slotNamed(std::string_view slot);

    const LayerSlot& slot() const { return *m_slot; }
    // The wood part, or none when the class has none.
    engine::Clip* woodPart() const;

    // Depth tolerance handed to the layer's walk-stopper zones; absent (and
    // reading as missing through get) on the slots that have none.
    std::optional<engine::Field<double>> bumper;
    // Rotation in degrees drawn for the latest bullet mark.
    engine::Field<double> dice{this, "dice", 0};

    // Leaves a bullet mark where the shot landed, on wood or snow.
    void whatHit() override;

private:
    void setDepth();  // frame 1

    const LayerClass* m_class;
    const LayerSlot* m_slot;
};

// The invisible hit outlines used as taco by panel00_194 and panel01lvl02_223:
// they hide themselves and hold, and still count for the crosshair's shape test.
class HiddenHitOutline : public engine::Clip {
public:
    explicit HiddenHitOutline(engine::ClipInit init);

private:
    void hideAndHold();  // frame 1
};

class pan00taco01_195 final : public HiddenHitOutline {
public:
    using HiddenHitOutline::HiddenHitOutline;
};

class pan01taco01lvl02_224 final : public HiddenHitOutline {
public:
    using HiddenHitOutline::HiddenHitOutline;
};

}  // namespace scenes
