/*
 * Takes one message from opening to removal by steps on its timeline. Frame 5 sends the box to
 * messageFrom, and the box's own step writes messagePause; frame 13 reads that flag and either
 * goes to "hold" or lets play run on. The close button or an outside caller sends play to "close",
 * where a tutorial message is counted. Frame 160 removes the box and returns to the idle frame.
 */
#include "screens/instantmessengerMegaNest_430.h"

#include "screens/OverlayScreen.h"
#include "screens/instantMessengerMegabox_431.h"
#include "shell/gameRoot.h"

namespace screens {

using engine::EventType;

namespace {
constexpr const char* kBox = "instantmessenger";
constexpr const char* kCloseButton = "buttUp";
constexpr const char* kCloseKey = "closeTouch";
constexpr int kHatLooks = 9;
constexpr int kFirstMedal = 25;
}  // namespace

instantmessengerMegaNest_430::instantmessengerMegaNest_430(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &instantmessengerMegaNest_430::plainLook);
    onFrame(kIdleFrame, &instantmessengerMegaNest_430::idle);
    onFrame(kFirstShowFrame, &instantmessengerMegaNest_430::showMessage);
    onFrame(kFirstOnShowFrame, &instantmessengerMegaNest_430::holdIfAsked);
    onFrame("hold", &instantmessengerMegaNest_430::hold);
    onFrame("close", &instantmessengerMegaNest_430::close);
    onFrame(159, &instantmessengerMegaNest_430::stopFigure);
    onFrame(kLastFrame, &instantmessengerMegaNest_430::discardMessage);
}

// Until the new box's step has run, the flag is still the one the previous message left.
bool instantmessengerMegaNest_430::holds() const { return shell::game(*this).number("messagePause") == 1; }

int instantmessengerMegaNest_430::boxFrame() const {
    const engine::Clip* box = child(kBox);
    // 0 lies outside the tutorial range 12 to 19, so close() counts nothing when there is no box.
    return box ? box->currentFrame() : 0;
}

void instantmessengerMegaNest_430::plainLook() {
    setTouchable(false);
    setChildrenTouchable(false);
    randomHead = 2;
    randomChest = 2;
    bloodHead = 2;
    randomHat = runtime().random().ceilTimes(kHatLooks);
}

void instantmessengerMegaNest_430::idle() { restIdle(*this); }

void instantmessengerMegaNest_430::showMessage() {
    // Drawn before the box moves, so that parts reading randomHat on the message's frame find the
    // new value.
    randomHat = runtime().random().ceilTimes(kHatLooks);
    if (auto* box = child<instantMessengerMegabox_431>(kBox)) box->show(shell::game(*this).messageFrom);
    // Shown last, once the box stands on its message.
    setVisible(true);
}

void instantmessengerMegaNest_430::holdIfAsked() {
    if (!holds()) return;
    // Touches have been off for the messenger and its children since frame 1. The messenger's own
    // are allowed here, the children's in hold() once the button is armed.
    setTouchable(true);
    gotoAndStop("hold");
}

void instantmessengerMegaNest_430::hold() {
    // A message that does not hold also plays across this frame; it must go on without arming the
    // button.
    if (!holds()) return;
    if (engine::Clip* button = child(kCloseButton))
        button->addListener(EventType::TouchBegin, kCloseKey, [this](const engine::TouchEvent&) { closeTouch(); });
    setChildrenTouchable(true);
}

void instantmessengerMegaNest_430::closeTouch() {
    setChildrenTouchable(false);
    // The tutorial is counted in close(), not here, because an outside close goes there without
    // passing through this handler.
    gotoAndPlay("close");
    if (engine::Clip* button = child(kCloseButton)) button->removeListener(EventType::TouchBegin, kCloseKey);
}

bool instantmessengerMegaNest_430::showsMessage(const engine::Clip& messenger) {
    const int f = messenger.currentFrame();
    return f >= kFirstOnShowFrame && f < messenger.frameOf("close");
}

void instantmessengerMegaNest_430::closeMessageOnShow(engine::Clip& messenger) {
    if (showsMessage(messenger)) messenger.gotoAndPlay("close");
}

void instantmessengerMegaNest_430::close() {
    // Closed from outside while holding, the button is still armed: a touch
    // during the close must not close (and count) the message twice.
    setChildrenTouchable(false);
    if (engine::Clip* button = child(kCloseButton)) button->removeListener(EventType::TouchBegin, kCloseKey);
    // The box's frame is the message number, so this relies on the box staying until frame 160.
    // Box frame 14 raises messageHub by 1, frame 30 leaves it.
    const int shown = boxFrame();
    if (shown >= kFirstTutorial && shown <= kLastTutorial) {
        shell::gameRoot& game = shell::game(*this);
        game.messageHub = game.messageHub + 1;
    }
}

// The figure that the box shows stops with its head: Santa on his frames, the
// zombie on the zombie messages, the still figures of the medals need nothing.
void instantmessengerMegaNest_430::stopFigure() {
    engine::Clip* box = child(kBox);
    if (!box) return;
    const int shown = box->currentFrame();
    const bool santa = shown == 1 || shown == 27 || shown == 30 || shown == 33 || shown >= 36;
    // Santa is tested first, since message 1 is also below 25. So 30 gives Santa, 11 the zombie
    // and 28 no figure.
    const char* figure = santa ? "santa" : shown < kFirstMedal ? "ghoul5" : nullptr;
    if (!figure) return;
    if (engine::Clip* f = box->child(figure)) {
        f->stop();
        // The head is a clip with its own play, so stopping the figure is not enough.
        if (engine::Clip* head = f->child("head")) head->stop();
    }
}

void instantmessengerMegaNest_430::discardMessage() {
    // This looks the figure up through the box, so it has to come before the box is removed.
    stopFigure();
    if (engine::Clip* box = child(kBox)) box->removeFromParent();
    gotoAndStop(kIdleFrame);
}

}  // namespace screens
