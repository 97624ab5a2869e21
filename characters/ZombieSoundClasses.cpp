/*
 * Registers the zombie sound bank, its pickers and its cues with the engine's class registry, each
 * under its symbol name.
 */
#include "characters/SoundPicker.h"
#include "characters/zombiesoundbank_89.h"
#include "shell/Registration.h"
#include "shell/SoundCue.h"

namespace shell {

void addZombieSoundClasses(engine::ClassRegistry& classes) {
    classes.add<characters::zombiesoundbank_89>("zombiesoundbank_89");
    // SoundPicker::in finds a child by its picker type, so these names need their picker classes
    // rather than a plain clip.
    classes.add<characters::zombieattack_95>("zombieattack_95");
    classes.add<characters::zombiedie_94>("zombiedie_94");
    classes.add<characters::zombieidle_96>("zombieidle_96");
    for (const char* cue : {"cue_zombieDeathchime", "cue_zombieFireworks", "cue_zombieFlesh", "cue_zombieFleshdrop",
                            "cue_zombieGlass", "cue_zombieSmacks", "cue_zombieSnowrise", "cue_zombieTexting"})
        classes.add<SoundCue>(cue);
    // Footsteps have a cue class of their own, unlike the eight above, which share SoundCue.
    classes.add<characters::TakeTurnsCue>("cue_zombieFootsteps");
}

}  // namespace shell
