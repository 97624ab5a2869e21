#pragma once
// What a shot at a character leaves behind, the same for zombies and Santa:
// the points by the kind of hit (tripled from afar), a blood splash where the
// shot landed and the score pop-up showing that kind.

#include "engine/Clip.h"
#include "engine/Field.h"

namespace characters {

// Points of a shot by its kind: 1 other, 2 chest, 3 head; 4 to 6 the same from afar.
int shotPoints(int whatScore);
// A shot at a depth factor below 1 counts as its far kind; its points go to the level score.
void bankShot(engine::Clip& nest, engine::Field<int>& whatScore, double yScaler);
// A blood splash at the aim point, sized by depth and turned at random.
void addBloodSplash(engine::Clip& nest, double yScaler);
// The score pop-up at the aim point, showing the shot's kind.
void addScorePopUp(engine::Clip& nest, int whatScore, double yScaler);

}  // namespace characters
