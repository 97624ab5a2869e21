/*
 * Gives the checkers their way to the messenger: announce stores the message number before setting
 * the clip playing, and messengerIdle, which is also false when that clip is absent, is the test
 * callers make first.
 */
#include "screens/unlockschecker.h"

#include "engine/Runtime.h"
#include "screens/instantmessengerMegaNest_430.h"
#include "shell/gameRoot.h"

namespace screens {

shell::gameRoot& UnlocksChecker::g() const { return shell::game(*this); }

bool UnlocksChecker::messengerIdle() const {
    const engine::Clip* messenger = g().child("instantmessages");
    return messenger && messenger->currentFrame() == instantmessengerMegaNest_430::kIdleFrame;
}

void UnlocksChecker::announce(int message) {
    g().messageFrom = message;
    g().at("instantmessages").play();
}

std::string UnlocksChecker::loopLabel(int n) { return "loop0" + std::to_string(n); }

}  // namespace screens
