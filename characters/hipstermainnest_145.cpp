/*
 * Shades the figure and sets its sound from scale and position, and scores friendly-fire kills.
 * Death clips elsewhere call the scoring on the victim's body.
 */
#include "characters/hipstermainnest_145.h"

#include "shell/WorldObject.h"
#include "shell/gameRoot.h"

#include <algorithm>

namespace characters {

// Depth shade, then the sound transform: loud near, quiet far, panned by place.
void hipstermainnest_145::shader() {
    const double s = scaleX();
    // Scale 1.5 gives frame 50; scale 3 and up stays at 100, and tiny or negative scales at 1.
    fullframe = s / 3 * 100;
    gotoAndStop(std::clamp(fullframe.value(), 1, kShadeFrames));
    loudness = std::max(0.0, s / 15);
    pan = x() / 512;
    setSoundVolume(loudness.value());
    setSoundPan(pan.value());
}

void hipstermainnest_145::scoreShotFriendlyFire() {
    shell::gameRoot& g = shell::game(*this);
    if (g.showPoints != 1 || g.playerDead == 1) return;
    const auto* nest = dynamic_cast<const shell::WorldObject*>(parent());
    const double depth = nest ? nest->yScaler.value() : scaleY();
    engine::Clip* popUp = addChild("hitScore01");
    popUp->setPosition(0, -50);
    // The pop-up inherits this body's scale, so a nearer zombie gets the smaller factor.
    popUp->setScale(depth > 5 ? 1.5 : depth > 1 ? 3 : 5);
    g.levelScore = g.levelScore + 150;
    popUp->at("scorenest").gotoAndStop(6);
}

}  // namespace characters
