/*
 * Sets up the message box for the message whose number is its frame. show() goes to that frame,
 * and the frame's step turns touches off, writes messagePause, shows or hides the close button and
 * plays a tone. Most steps then choose the text and dress the figure from the message fields of
 * gameRoot, so those must be written before the box is sent on; unlock messages take their look
 * from a table here instead.
 */
#include "screens/instantMessengerMegabox_431.h"

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

namespace screens {

namespace {
constexpr int kTalkLines = 100;
constexpr int kCleanHead = 2;  // blood frames from 3 on

// Unlock messages 2..10 show the extra zombie look that the milestone unlocks.
constexpr instantMessengerMegabox_431::UnlockLook kUnlockLooks[] = {
    {7, 2, 4}, {8, 2, 5}, {9, 2, 2}, {10, 2, 3}, {11, 3, 6}, {12, 3, 7}, {13, 3, 8}, {14, 3, 9}, {15, 3, 10},
};
constexpr int kFirstUnlock = 2;
}  // namespace

instantMessengerMegabox_431::instantMessengerMegabox_431(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &instantMessengerMegabox_431::santaTaunt);
    for (int f = 2; f <= 10; ++f) onFrame(f, &instantMessengerMegabox_431::unlockedLook);
    onFrame(11, &instantMessengerMegabox_431::textingZombie);
    for (int f = 12; f <= 19; ++f) onFrame(f, &instantMessengerMegabox_431::tutorial);
    onFrames({20, 21}, &instantMessengerMegabox_431::tauntOrPraise);
    for (int f = 25; f <= kFrames; ++f) onFrame(f, &instantMessengerMegabox_431::medal);
}

instantMessengerMegabox_431::UnlockLook instantMessengerMegabox_431::unlockLook(int message) {
    // The caller must pass 2 to 10: message 2 reads row 0, message 10 row 8, which is face 15,
    // neck 3, chest 10.
    return kUnlockLooks[message - kFirstUnlock];
}

void instantMessengerMegabox_431::show(int message) {
    // A goto to the frame the box stands on (a new box stands on 1) runs
    // nothing and drops its pending first step: run that step here, once.
    const bool there = message == currentFrame();
    // `there` is taken before this call, because after it the box stands on the message in either
    // case.
    gotoAndStop(message);
    if (there && message == 1) santaTaunt();
}

// --- helpers -----------------------------------------------------------------------------

void instantMessengerMegabox_431::quiet() {
    setTouchable(false);
    setChildrenTouchable(false);
}

// The messenger reads this back in holds(): 1 stops it on "hold" until it is closed, 0 lets it
// play on to its end.
void instantMessengerMegabox_431::hold(bool on) { shell::game(*this).setDynamic("messagePause", on ? 1 : 0); }

// This only shows or hides the picture; the touch that closes a message is listened for on the
// messenger's `buttUp`.
void instantMessengerMegabox_431::closeButton(bool shown) { at("outbutton").setVisible(shown); }

void instantMessengerMegabox_431::tone(const char* cue) {
    // A missing bank or cue is passed over, and the message then appears without its tone.
    if (engine::Clip* bank = shell::game(*this).child("soundbank2"))
        if (engine::Clip* c = bank->child(cue)) c->nextFrame();
}

engine::Clip& instantMessengerMegabox_431::ghoul() { return at("ghoul5"); }

engine::Clip& instantMessengerMegabox_431::faceLayer(const char* name) { return ghoul().at("head").at(name); }

void instantMessengerMegabox_431::face(int frame) {
    faceLayer("zom1").gotoAndStop(frame);
    faceLayer("zom2").gotoAndStop(frame);
}

void instantMessengerMegabox_431::dressFromMessage() {
    const shell::gameRoot& game = shell::game(*this);
    face(game.messageHead);
    // The hats sit inside the two face layers, so each is set on both, after face() has chosen the
    // layers' frame.
    for (const char* layer : {"zom1", "zom2"}) faceLayer(layer).at("hat").gotoAndStop(game.messageHat);
    ghoul().at("neck").gotoAndStop(game.messageNeck);
    ghoul().at("chest").gotoAndStop(game.messageChest);
}

// For r = 0.123 this is ceil(12.3) = 13.
int instantMessengerMegabox_431::drawTalk() { return runtime().random().ceilTimes(kTalkLines); }

// --- the frames --------------------------------------------------------------------------

void instantMessengerMegabox_431::santaTaunt() {
    // A box built on the way out of a message that never reached frame 5 shows nothing.
    if (parent() && parent()->currentFrame() != 5) return;
    quiet();
    hold(false);
    closeButton(false);
    tone("textAlert02");
    at("infonest").gotoAndStop(shell::game(*this).messageSantamood);
}

void instantMessengerMegabox_431::unlockedLook() {
    quiet();
    hold(false);
    closeButton(false);
    tone("textAlert01");
    at("infonest").gotoAndStop(currentFrame());
    // The look follows from the message number alone: message 6 gives face 11, neck 3 and chest 6,
    // whatever the message fields hold. The hat is left as it is.
    const UnlockLook look = unlockLook(currentFrame());
    face(look.face);
    ghoul().at("neck").gotoAndStop(look.neck);
    ghoul().at("chest").gotoAndStop(look.chest);
}

void instantMessengerMegabox_431::textingZombie() {
    quiet();
    hold(false);
    closeButton(false);
    tone("textAlert02");
    const shell::gameRoot& game = shell::game(*this);
    engine::Clip& text = at("infonest");
    text.gotoAndStop(game.messageHead);
    // The line is drawn separately from the sender's face, so the same sender can come with
    // different lines.
    text.at("talk").gotoAndStop(drawTalk());
    for (const char* layer : {"zom1", "zom2"}) {
        engine::Clip& f = faceLayer(layer);
        f.at("headmask").gotoAndStop(game.messageDamage);
        engine::Clip& blood = f.at("damages");
        blood.gotoAndStop(game.messageDamage);
        // Damage 1 or 2 hides the blood layer, 3 and up leave it on show. Nothing in this class
        // makes it visible again; the messenger removes the box when its message ends.
        if (game.messageDamage <= kCleanHead) blood.setVisible(false);
    }
    dressFromMessage();
}

void instantMessengerMegabox_431::tutorial() {
    quiet();
    // Closing one of these messages is what moves messageHub on, so the messenger must wait here
    // for the close.
    hold(true);
    closeButton(true);
    tone("textAlert02");
    at("infonest").gotoAndStop(shell::game(*this).messageHead);
    dressFromMessage();
}

void instantMessengerMegabox_431::tauntOrPraise() {
    quiet();
    // These two hold like the tutorial messages, but closing them leaves messageHub alone.
    hold(true);
    closeButton(true);
    tone("textAlert02");
    engine::Clip& text = at("infonest");
    text.at("talk").gotoAndStop(drawTalk());
    text.gotoAndStop(shell::game(*this).messageHead);
    dressFromMessage();
}

void instantMessengerMegabox_431::medal() {
    // The step is the same for 25 to 37 and sets neither text nor figure, so the medals differ
    // only by the frame the box stands on.
    quiet();
    hold(false);
    closeButton(false);
    tone("textAlert01");
}

}  // namespace screens
