#pragma once
// The messenger's message box: one frame per message number. Its text holder
// `infonest` shows the text (for the zombies' messages the sender's name, by
// face), `outbutton` is the picture of the close button, and the frame places
// the sender: the zombie `ghoul5`, or `santa`. Each frame's step sets the
// messenger's hold flag messagePause on gameRoot, plays the message tone and
// dresses the figure from the message fields of gameRoot.

#include "engine/Clip.h"

namespace screens {

class instantMessengerMegabox_431 final : public engine::Clip {
public:
    explicit instantMessengerMegabox_431(engine::ClipInit init);

    static constexpr int kFrames = 37;

    // Sends the box to a message's frame, stopped; that frame's step runs once,
    // also when the box already stands there.
    void show(int message);

    // The look of the zombie of each unlock message 2..10: face, neck, chest.
    struct UnlockLook {
        int face, neck, chest;
    };
    static UnlockLook unlockLook(int message);

private:
    void santaTaunt();
    void unlockedLook();
    void textingZombie();
    void tutorial();
    void tauntOrPraise();
    void medal();

    void quiet();                        // the box and its children take no touches
    void hold(bool on);                  // messagePause
    void closeButton(bool shown);
    void tone(const char* cue);
    void face(int frame);                // both face layers of ghoul5's head
    void dressFromMessage();             // hat, face, neck and chest from gameRoot
    engine::Clip& faceLayer(const char* name);
    engine::Clip& ghoul();
    int drawTalk();                      // ceil(100 r)
};

}  // namespace screens
