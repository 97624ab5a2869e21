/*
 * Sets up the root's shared displays, aim point and scores whenever the place clip arrives on a
 * frame. The menu and level handlers are counterparts: what one shows, the other hides, so a
 * display added to one usually needs its opposite in the other. Both work on the root found
 * through game() and on its named children, and both stop the clip so that it stays on its place.
 */
#include "shell/camnest_39.h"

#include "shell/gameRoot.h"

namespace shell {

camnest_39::camnest_39(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &camnest_39::showMenu);
    onFrames({2, 4, 5}, &camnest_39::showLevel);
    onFrame(6, &camnest_39::showSantasLevel);
}

namespace {
void show(engine::Clip& c, bool shown, bool touchable) {
    c.setVisible(shown);
    c.setTouchable(touchable);
    c.setChildrenTouchable(touchable);
}
void dimKnobs(engine::Clip& visual) {
    visual.at("knob").at("knob").setAlpha(0.15);
    visual.at("bg").at("knob").setAlpha(0.15);
}
}  // namespace

// The sight, weapon, health bar and fire/zoom buttons are shown in a level and
// hidden on the menu, where the pointing finger stands in for the sight.
void camnest_39::showPlayDisplays(bool shown) {
    gameRoot& g = game(*this);
    for (const char* name : {"ammoFrame", "shootingTime", "life"}) g.at(name).setVisible(shown);
    engine::Clip& dot = g.at("myDot");
    dot.at("circle").setVisible(shown);
    dot.at("pinPoint").setVisible(shown);
    dot.at("finger").setVisible(!shown);
    engine::Clip& right = g.at("rightbuttons");
    for (const char* name : {"buttTrigger", "bigButt", "buttZoom", "smallButt"}) right.at(name).setVisible(shown);
}

void camnest_39::showMenu() {
    gameRoot& g = game(*this);
    g.at("leaderbutt").setVisible(true);
    g.santaNinja = 0;
    // Copied before the reset, or lastScore would get the 0. Leaving a level with 1200 gives
    // lastScore 1200 and levelScore 0; another arrival with nothing scored in between makes
    // lastScore 0 too.
    g.lastScore = g.levelScore;
    g.levelScore = 0;
    g.SETmyDotX = 555;
    g.SETmyDotY = 217;
    g.dragOverride = 0;
    // Hidden whatever the controlStyle, as showLevel may have shown them.
    show(g.at("buttZoom"), false, false);
    show(g.at("buttTrigger"), false, false);
    showPlayDisplays(false);
    engine::Clip& select = g.at("rightbuttons2");
    select.setVisible(true);
    select.gotoAndStop(2);
    select.at("bigButtLevel").gotoAndStop(1);
    engine::Clip& diffi = g.at("diffi");
    diffi.setVisible(true);
    diffi.gotoAndStop(1);
    stop();
}

void camnest_39::showLevel() {
    gameRoot& g = game(*this);
    g.sexyNinja = g.tagTeam == 1 ? 0 : 10;
    g.santaNinja = 0;
    g.at("leaderbutt").setVisible(false);
    g.SETmyDotX = 512;
    g.SETmyDotY = 384;
    g.dragOverride = 0;
    // With any other controlStyle the two buttons are left as they were, which after the menu
    // means hidden and untouchable.
    if (g.controlStyle == 2) {
        show(g.at("buttZoom"), true, true);
        show(g.at("buttTrigger"), true, true);
    }
    showPlayDisplays(true);
    engine::Clip& right = g.at("rightbuttons");
    dimKnobs(right.at("bigButt"));
    dimKnobs(right.at("smallButt"));
    engine::Clip& select = g.at("rightbuttons2");
    select.setVisible(false);
    // Besides being hidden, the clip leaves frame 2: a goto to the frame a clip stands on runs
    // nothing, so showMenu's gotoAndStop(2) would have no effect if it were still there. The same
    // holds for diffi with frames 10 and 1.
    select.gotoAndStop(5);
    engine::Clip& diffi = g.at("diffi");
    diffi.setVisible(false);
    diffi.gotoAndStop(10);
    stop();
}

void camnest_39::showSantasLevel() {
    // Has to come first, because showLevel sets santaNinja to 0 and sexyNinja to 0 or 10 by
    // tagTeam. The lines below replace these with 10 and 0; in the other order santaNinja would
    // end at 0.
    showLevel();
    gameRoot& g = game(*this);
    g.santaNinja = 10;
    g.sexyNinja = 0;
}

}  // namespace shell
