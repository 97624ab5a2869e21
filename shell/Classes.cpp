/*
 * Fills a caller's registry with the classes of the frame around the places and of the
 * demonstration scene. Nearly all are registered by type alone; the root goes in through a
 * factory, because its constructor takes the host services besides the ClipInit.
 */
#include "shell/Classes.h"

#include "shell/DemoScene.h"
#include "shell/MusicClip.h"
#include "shell/SoundBank.h"
#include "shell/SoundCue.h"
#include "shell/camnest_39.h"
#include "shell/gameRoot.h"
#include "shell/leaderboardloader_6.h"

namespace shell {

void addShellClasses(engine::ClassRegistry& classes, platform::HostServices& host) {
    // the root, the place camera and the leaderboard restore
    classes.add("gameRoot", [&host](engine::ClipInit init) -> std::unique_ptr<engine::Clip> {
        // The factory holds the host by reference, so the host must outlive the registry for as
        // long as a root can still be built from it.
        return std::make_unique<gameRoot>(std::move(init), host);
    });
    classes.add<camnest_39>("camnest_39");
    classes.add<leaderboardloader_6>("leaderboardloader_6");
    // music clips, banks and cues
    classes.add<song01_28>("song01_28");
    classes.add<song02_29>("song02_29");
    classes.add<wind02_31>("wind02_31");
    classes.add<soundbankmain_27>("soundbankmain_27");
    classes.add<soundbank2_30>("soundbank2_30");
    // One class serves all seven names, since the cues differ in the sound their scene binds and
    // not in behaviour.
    for (const char* cue : {"cue_menu01", "cue_menu02", "cue_menu03", "cue_menu04", "cue_textAlert01", "cue_textAlert02", "cue_ammolow"})
        classes.add<SoundCue>(cue);
    // the demonstration scene (assets/demo.json)
    classes.add<OneShot>("tapCue");
    classes.add<OneShot>("lanternSwing");
    classes.add<Lantern>("lantern");
    classes.add<Sight>("sight");
}

}  // namespace shell
