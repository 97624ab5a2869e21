#pragma once
// What the milestone checkers share: invisible clips inside a level place that
// compare scores with fixed milestones and announce each one through the
// instant messenger. A checker posts only while the messenger rests idle; a
// milestone it cannot announce yet is tested again on a later pass.

#include "engine/Clip.h"

namespace shell {
class gameRoot;
}

namespace screens {

class UnlocksChecker : public engine::Clip {
protected:
    explicit UnlocksChecker(engine::ClipInit init) : Clip(std::move(init)) {}

    shell::gameRoot& g() const;
    // The messenger rests on its idle frame.
    bool messengerIdle() const;
    // Writes the message number and lets the messenger play on.
    void announce(int message);
    // "loop01" .. "loop09": the head of stretch n.
    static std::string loopLabel(int n);
};

}  // namespace screens
