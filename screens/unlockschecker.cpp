#include "screens/unlockschecker.h"

#include "engine/Runtime.h"
#include "screens/instantmessengerMegaNest_430.h"
#include "shell/gameRoot.h"

namespace screens {

shell::gameRoot* UnlocksChecker::playingGame() const { return shell::gameOrNone(*this); }

bool UnlocksChecker::messengerIdle() const {
    const shell::gameRoot* g = playingGame();
    const engine::Clip* messenger = g ? g->child("instantmessages") : nullptr;
    return messenger && messenger->currentFrame() == instantmessengerMegaNest_430::kIdleFrame;
}

void UnlocksChecker::announce(int message) {
    shell::gameRoot& g = *playingGame();
    g.messageFrom = message;
    g.at("instantmessages").play();
}

std::string UnlocksChecker::loopLabel(int n) { return "loop0" + std::to_string(n); }

}  // namespace screens
