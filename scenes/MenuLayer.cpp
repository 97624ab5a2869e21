/*
 * Gives the menu's scenery layers their depth values and decides on which frame each one comes to
 * rest. A layer's constructor only stores its pair of numbers in the shared base; they reach
 * yTrack and yScaler when frame 1 runs settle, so the fields do not carry them before that. Some
 * layers stop at once, others play on and hold on frame 3, and the board holders turn themselves
 * into a bitmap on a frame 3 of their own.
 */
#include "scenes/MenuLayer.h"

namespace scenes {

MenuLayer::MenuLayer(engine::ClipInit init, double track, double scaler)
    : WorldObject(std::move(init)), m_track(track), m_scaler(scaler) {}

// Assigns fixed values and adds nothing up, so a layer whose frame 1 comes round again ends with
// the same depth.
void MenuLayer::settle() {
    yTrack = m_track;
    yScaler = m_scaler;
    shootable = 1;
}

void MenuLayer::settleAndHold() {
    settle();
    stop();
}

namespace {
// The door areas stay invisible; the level select still tests them.
void hide(engine::Clip& layer, const char* door1, const char* door2) {
    layer.at(door1).setVisible(false);
    layer.at(door2).setVisible(false);
}
}  // namespace

// The nearest layer has a depth factor of its own (4), smaller than a level's.
panel00menu_104::panel00menu_104(engine::ClipInit init) : MenuLayer(std::move(init), 400, 4) {
    onFrame(1, &panel00menu_104::settleAndHold);
}

panel01menu_103::panel01menu_103(engine::ClipInit init) : MenuLayer(std::move(init), 275, 3.22) {
    onFrame(1, &panel01menu_103::settleAndHold);
}

panel02menu_66::panel02menu_66(engine::ClipInit init) : MenuLayer(std::move(init), 235, 2.53) {
    onFrame(1, &panel02menu_66::settle);
}

panel03menu_65::panel03menu_65(engine::ClipInit init) : MenuLayer(std::move(init), 200, 1.92) {
    onFrame(1, &panel03menu_65::settleAndHold);
}

panel04menu_59::panel04menu_59(engine::ClipInit init) : MenuLayer(std::move(init), 170, 1.43) {
    onFrame(1, &panel04menu_59::hideDoors);
    onFrame(3, &panel04menu_59::hold);
}
void panel04menu_59::hideDoors() {
    // Uses settle and not settleAndHold: a stop on frame 1 would keep the layer from playing on to
    // its hold on frame 3.
    settle();
    hide(*this, "go02", "go06");
}

panel05menu_51::panel05menu_51(engine::ClipInit init) : MenuLayer(std::move(init), 145, 1) {
    onFrame(1, &panel05menu_51::hideDoors);
    onFrame(3, &panel05menu_51::hold);
}
void panel05menu_51::hideDoors() {
    settle();
    hide(*this, "go04", "go05");
}

panel06menu_47::panel06menu_47(engine::ClipInit init) : MenuLayer(std::move(init), 125, 0.66) {
    onFrame(1, &panel06menu_47::settle);
    onFrame(3, &panel06menu_47::hold);
}

panel07menu_45::panel07menu_45(engine::ClipInit init) : MenuLayer(std::move(init), 110, 0.4) {
    onFrame(1, &panel07menu_45::settleAndHold);
}

panel08menu_41::panel08menu_41(engine::ClipInit init) : MenuLayer(std::move(init), 90, 0.25) {
    onFrame(1, &panel08menu_41::settleAndHold);
}

tacoSuperFlatmenu_42::tacoSuperFlatmenu_42(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &tacoSuperFlatmenu_42::hide);
}
void tacoSuperFlatmenu_42::hide() { setVisible(false); }

BoardHolder::BoardHolder(engine::ClipInit init) : Clip(std::move(init)) { onFrame(3, &BoardHolder::cache); }

// From here on the holder and its boards show as one picture, drawn at the
// holder's whole transform to the stage.
void BoardHolder::cache() {
    // Read once, at this moment: a later move of the holder or of a clip above it leaves
    // cacheMatrix as it was.
    cacheMatrix = stageMatrix();
    setCacheAsBitmap(true);
    stop();
}

}  // namespace scenes
