/*
 * Registers the music clips, the wind, both sound banks and the cues in the caller's registry. The
 * seven cue names share the one SoundCue class, so they behave alike whatever sound each plays.
 */
#include "shell/MusicClip.h"
#include "shell/Registration.h"
#include "shell/SoundBank.h"
#include "shell/SoundCue.h"

namespace shell {

void addSoundClasses(engine::ClassRegistry& classes) {
    classes.add<song01_28>("song01_28");
    classes.add<song02_29>("song02_29");
    classes.add<wind02_31>("wind02_31");
    classes.add<soundbankmain_27>("soundbankmain_27");
    classes.add<soundbank2_30>("soundbank2_30");
    for (const char* cue : {"cue_menu01", "cue_menu02", "cue_menu03", "cue_menu04", "cue_textAlert01", "cue_textAlert02", "cue_ammolow"})
        classes.add<SoundCue>(cue);
}

}  // namespace shell
