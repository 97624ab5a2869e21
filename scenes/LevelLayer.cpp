/*
 * Drives the scenery layers of the levels from two constant tables. A layer's class name picks its
 * row in kClasses, and that row's slot picks the depth values in kSlots that classes of several
 * levels share. Frame 1 copies those values into the fields the director's sort and shot hand-over
 * read; a shot handed over then leaves a mark on the layer.
 */
#include "scenes/LevelLayer.h"

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

#include <array>
#include <string>

namespace scenes {

namespace {

// Looked up by name, so row order carries no meaning. A nullopt leaves that setting out for the
// slot, which is not the same as zero.
constexpr std::array<LayerSlot, 10> kSlots{{
    {"pan00", 400, 5.3, 0.4, 3},
    {"pan01", 275, 3.22, 0.3, 2.5},
    {"pan02", 235, 2.53, 0.2, 2},
    {"pan03", 200, 1.92, 0.15, 1.5},
    {"pan04", 170, 1.43, 0.1, 1.25},
    {"pan05", 145, 1, 0.08, std::nullopt},
    {"pan06", 125, 0.66, 0.02, 0.9},
    {"pan07", 110, 0.4, 0.01, 0.8},
    {"pan08", 90, 0.25, std::nullopt, 0.7},
    {"pan08b", 100, 0.325, std::nullopt, 0.7},
}};

// The slot of a row must name an entry of kSlots, or constructing the layer throws. The array size
// has to grow with the rows, since a row too many does not compile.
constexpr std::array<LayerClass, 30> kClasses{{
    // first level
    {"panel00_194", "pan00", WoodPlace::None},
    {"panel01_141", "pan01", WoodPlace::None},
    {"panel02_137", "pan02", WoodPlace::InTacoWalk},
    {"panel03_133", "pan03", WoodPlace::InTacoWalk},
    {"panel04_130", "pan04", WoodPlace::None},
    {"panel05_126", "pan05", WoodPlace::InTacoWalk},
    {"panel06_123", "pan06", WoodPlace::None},
    {"panel07_116", "pan07", WoodPlace::None},
    {"panel08_109", "pan08", WoodPlace::None},
    {"panel08blank_43", "pan08b", WoodPlace::None},
    // second level
    {"panel00lvl02_228", "pan00", WoodPlace::None},
    {"panel01lvl02_223", "pan01", WoodPlace::None},
    {"panel02lvl03_249", "pan02", WoodPlace::InTaco},
    {"panel03lvl02_217", "pan03", WoodPlace::None},
    {"panel04lvl03_245", "pan04", WoodPlace::None},
    {"panel05lvl03_241", "pan05", WoodPlace::InTacoWalk},
    {"panel06lvl03_238", "pan06", WoodPlace::None},
    {"panel07lvl03_235", "pan07", WoodPlace::None},
    {"panel08b_202", "pan08b", WoodPlace::None},
    // third level
    {"panel02lvl02_220", "pan02", WoodPlace::None},
    {"panel04lvl02_214", "pan04", WoodPlace::None},
    {"panel05lvl02_211", "pan05", WoodPlace::None},
    {"panel06lvl02_208", "pan06", WoodPlace::None},
    // fourth level
    {"panel00lvl04_282", "pan00", WoodPlace::None},
    {"panel01lvl04_277", "pan01", WoodPlace::None},
    {"panel02lvl04_274", "pan02", WoodPlace::InTaco},
    {"panel04lvl04_270", "pan04", WoodPlace::None},
    {"panel05lvl04_267", "pan05", WoodPlace::None},
    {"panel06lvl04_264", "pan06", WoodPlace::None},
    {"panel07lvl04_261", "pan07", WoodPlace::None},
}};

const LayerClass& classNamed(std::string_view className) {
    for (const LayerClass& c : kClasses) {
        if (c.className == className) return c;
    }
    throw engine::RuntimeError("no level layer class " + std::string(className));
}

}  // namespace

std::span<const LayerClass> LevelLayer::classes() { return kClasses; }

const LayerSlot& LevelLayer::slotNamed(std::string_view slot) {
    for (const LayerSlot& s : kSlots) {
        if (s.name == slot) return s;
    }
    throw engine::RuntimeError("no layer slot " + std::string(slot));
}

// The slot lookup reads m_class, so m_class must be declared before m_slot. Both point into the
// constant tables, which outlive the clips.
LevelLayer::LevelLayer(engine::ClipInit init)
    : WorldObject(std::move(init)), m_class(&classNamed(className())), m_slot(&slotNamed(m_class->slot)) {
    // Declared only where the slot has one, so elsewhere it reads as missing.
    if (m_slot->bumper) bumper.emplace(this, "bumper", 0.0);
    onFrame(1, &LevelLayer::setDepth);
}

void LevelLayer::setDepth() {
    yTrack = m_slot->yTrack;
    yScaler = m_slot->yScaler;
    if (bumper) *bumper = *m_slot->bumper;
    // megaSort hands a shot only to a target whose shootable is 1.
    shootable = 1;
    stop();
}

// For example, panel03_133 looks under taco, walk, wood01, and panel02lvl03_249 under taco,
// wood01. A missing part on the way gives null, which whatHit treats as a miss of the wood.
engine::Clip* LevelLayer::woodPart() const {
    engine::Clip* hitShape = taco();
    if (!hitShape) return nullptr;
    switch (m_class->wood) {
        case WoodPlace::None: return nullptr;
        case WoodPlace::InTaco: return hitShape->child("wood01");
        case WoodPlace::InTacoWalk: {
            engine::Clip* walk = hitShape->child("walk");
            return walk ? walk->child("wood01") : nullptr;
        }
    }
    return nullptr;
}

void LevelLayer::whatHit() {
    const shell::gameRoot& g = shell::game(*this);
    if (!g.correctP) return;
    const engine::Point aim = *g.correctP;
    const engine::Clip* wood = woodPart();
    const bool onWood = wood && wood->hitTestPoint(aim, true);
    // The hit test takes the stage point, but the mark is a child of this layer and needs the
    // layer's own coordinates; as a child it also moves with the layer.
    const engine::Point local = stageToLocal(aim);
    engine::Clip* mark = addChild(onWood ? "missedShot01tree01" : "missedShot01");
    mark->setPosition(local.x, local.y);
    if (m_slot->markScale) mark->setScale(*m_slot->markScale);
    // A draw of 0.25 turns the mark by 90 degrees, so repeated marks differ.
    dice = runtime().random().next() * 360;
    mark->setRotation(dice);
}

HiddenHitOutline::HiddenHitOutline(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &HiddenHitOutline::hideAndHold);
}

void HiddenHitOutline::hideAndHold() {
    setVisible(false);
    stop();
}

}  // namespace scenes
