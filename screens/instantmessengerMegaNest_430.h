#pragma once
// The instant messenger: pops up one short message at a time, styled as a text
// message from a character. It rests, invisible, on its idle frame 2. A sender
// writes messageFrom (and the look fields the message shows) and lets it play
// on; from frame 5 its box `instantmessenger` shows the frame of that message
// number. Most messages leave by themselves and the messenger is idle again at
// frame 160; the menu's messages hold on "hold" until the close button `buttUp`
// is touched or something sends the messenger to "close". Closing a tutorial
// message moves the tutorial on (messageHub).

#include "engine/Clip.h"
#include "engine/Field.h"
#include "engine/Runtime.h"
#include "shell/Messenger.h"

namespace screens {

class instantmessengerMegaNest_430 final : public engine::Clip, public shell::Messenger {
public:
    explicit instantmessengerMegaNest_430(engine::ClipInit init);

    static constexpr int kIdleFrame = 2;
    static constexpr int kReservedFrame = 3;
    static constexpr int kFirstShowFrame = 5;
    static constexpr int kFirstOnShowFrame = 13;
    static constexpr int kLastFrame = 160;
    static constexpr int kFirstTutorial = 12;
    static constexpr int kLastTutorial = 19;

    // The starting look the body parts of the box's figures read (the same
    // depth as a zombie's nest above its parts).
    engine::Field<int> randomHead{this, "randomHead", 2};
    engine::Field<int> randomHat{this, "randomHat", 2};
    engine::Field<int> randomChest{this, "randomChest", 2};
    engine::Field<int> bloodHead{this, "bloodHead", 2};

    // Touch-begin handler of buttUp: closes a holding message.
    void closeTouch();

    // A message is on show from frame 13 until it starts closing (holding on
    // "hold" included); earlier it is idle, reserved or still opening.
    static bool showsMessage(const engine::Clip& messenger);
    // What the outside closers do (focus loss, the back key, the settings
    // button): a message on show goes to "close" and plays; one still opening,
    // or already closing, is left alone, so it is not closed (and counted) twice.
    static void closeMessageOnShow(engine::Clip& messenger);
    // The same for the root, which reaches the messenger as a shell::Messenger.
    void closeShownMessage() override { closeMessageOnShow(*this); }

private:
    void plainLook();
    void idle();
    void showMessage();
    void holdIfAsked();
    void hold();             // arms the close button while messagePause holds
    void close();            // a closed tutorial message moves the tutorial on
    void stopFigure();
    void discardMessage();

    bool holds() const;      // messagePause of gameRoot is 1
    int boxFrame() const;    // the frame the box shows, 0 without a box
};

}  // namespace screens
