// gameRoot's answers to focus changes and the back key. The pause itself is the
// settings panel's (it follows settingsShow).

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

namespace shell {

void gameRoot::onDeactivate() { saveState(); }

void gameRoot::onActivate() {
    // Back on the menu the settings panel closes by itself; in a level it stays open.
    if (placeShown() == 1) settingsShow = 0;
}

void gameRoot::handleDeactivate() {
    runtime().setGlobalVolume(0);
    saveState();
}

void gameRoot::handleActivate() { runtime().setGlobalVolume(1); }

void gameRoot::handleKeys(engine::Key key) {
    if (key != engine::Key::Back) return;
    runtime().setGlobalVolume(0);
    saveState();
}

}  // namespace shell
