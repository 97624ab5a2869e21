#pragma once
// The messenger `instantmessages` as the root reaches it: when the game loses
// focus or the back key is pressed, a message on show closes. The messenger
// itself is a screen; the root knows it only through this.

namespace shell {

class Messenger {
public:
    // A message on show goes to "close" and plays; one still opening, or
    // already closing, is left alone.
    virtual void closeShownMessage() = 0;

protected:
    ~Messenger() = default;
};

}  // namespace shell
