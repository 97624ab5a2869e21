#pragma once
// Each group of the game's classes registers itself under its class names.

#include "engine/Runtime.h"
#include "platform/HostServices.h"

namespace shell {

void addSoundClasses(engine::ClassRegistry& classes);     // music clips, banks and cues
void addFeedbackClasses(engine::ClassRegistry& classes);  // the shot-feedback clips
void addWeaponClasses(engine::ClassRegistry& classes);    // weapon, magazine counter, health bar, score text
void addAimClasses(engine::ClassRegistry& classes);       // crosshair, drag proxy, buttons and their visuals
void addLayerClasses(engine::ClassRegistry& classes);     // the levels' scenery layers (scenes/)
void addLevelClasses(engine::ClassRegistry& classes);     // the level directors and kill ladders (scenes/)
void addCharacterClasses(engine::ClassRegistry& classes); // zombies, Santa, the snowball, penguins (characters/)
void addBodyPartClasses(engine::ClassRegistry& classes);  // the figures' body parts and heads (characters/)
void addZombieSoundClasses(engine::ClassRegistry& classes);// the zombies' sound banks and pickers (characters/)
void addMenuClasses(engine::ClassRegistry& classes);      // the menu scene and its layers (screens/, scenes/)
void addTransitionClasses(engine::ClassRegistry& classes);// the transition screen (screens/)
void addBoardClasses(engine::ClassRegistry& classes);     // the difficulty chooser and the score boards (screens/)
void addMilestoneClasses(engine::ClassRegistry& classes); // the milestone and medal checkers of the levels (screens/)
void addSettingsClasses(engine::ClassRegistry& classes);  // the settings panel, its nests and options (screens/)
void addTauntClasses(engine::ClassRegistry& classes);     // Santa's taunt timers of the first three levels (characters/)

}  // namespace shell
