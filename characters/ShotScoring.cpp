/*
 * Turns one aimed shot into level points, a splash and a pop-up, all on the nest passed in. A
 * caller sets the kind of hit, banks it, and only then shows the pop-up, because banking can raise
 * the kind that the pop-up displays. The splash and pop-up dereference correctP, so it must be set
 * beforehand.
 */
#include "characters/ShotScoring.h"

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

namespace characters {

int shotPoints(int whatScore) {
    static constexpr int kPoints[] = {0, 5, 25, 50, 15, 75, 150};
    return whatScore >= 1 && whatScore <= 6 ? kPoints[whatScore] : 0;
}

void bankShot(engine::Clip& nest, engine::Field<int>& whatScore, double yScaler) {
    // The kind is raised in the caller's own field: a chest hit, 2, at depth 0.5 becomes 5 and
    // earns 75 instead of 25. A caller must therefore set the kind afresh for each shot.
    if (yScaler < 1) whatScore = whatScore + 3;
    shell::gameRoot& g = shell::game(nest);
    g.levelScore = g.levelScore + shotPoints(whatScore);
}

void addBloodSplash(engine::Clip& nest, double yScaler) {
    const shell::gameRoot& g = shell::game(nest);
    engine::Clip* splash = nest.addChild("hitShot01");
    const engine::Point at = nest.stageToLocal(*g.correctP);
    splash->setPosition(at.x, at.y);
    // Growth is halved beyond depth 2, so depth 3 gives 1.5 while depth 1.5 stays 1.5.
    splash->setScale(yScaler > 2 ? yScaler / 2 : yScaler);
    splash->setRotation(nest.runtime().random().next() * 360);
}

void addScorePopUp(engine::Clip& nest, int whatScore, double yScaler) {
    const shell::gameRoot& g = shell::game(nest);
    engine::Clip* popUp = nest.addChild("hitScore01");
    const engine::Point at = nest.stageToLocal(*g.correctP);
    popUp->setPosition(at.x, at.y);
    popUp->at("scorenest").gotoAndStop(whatScore);
    // Small figures get a relatively larger pop-up: depth 0.5 gives 1.5, depth 3 gives 6, and
    // depth 6 stays 6.
    popUp->setScale(yScaler > 5 ? yScaler : yScaler > 1 ? 2 * yScaler : 3 * yScaler);
}

}  // namespace characters
