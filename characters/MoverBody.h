#pragma once
// The body `taco` of a character that moves: it shows one body clip at a time
// (`currentPlaying`, the walk from the first frame on) and runs a per-frame
// update under the key "shader", which the level teardown removes from every
// mover before it stops the mover's walk.

#include "engine/Clip.h"

#include <functional>

namespace characters {

class MoverBody : public engine::Clip {
public:
    static constexpr const char* shaderKey = "shader";

    explicit MoverBody(engine::ClipInit init);

    // The body clip shown now, with its `head`; pause stops and resumes it.
    engine::Field<engine::ClipHandle> currentPlaying{this, "currentPlaying"};

    // The hand-over of the body to `taker`, one of this body's clips: the head
    // of the clip shown so far stops and taker's head carries on from its frame,
    // `putAway` deals with that clip (none when nothing was shown), and taker is
    // shown from now on. Nothing happens when taker is shown already.
    void handOver(engine::Clip& taker, const std::function<void(engine::Clip* before)>& putAway);

protected:
    // The per-frame update: depth shade, loudness and pan. Nothing yet.
    virtual void shader() {}
    // What a body does on its first frame besides taking up its walk.
    virtual void setUp() {}

private:
    void start();  // frame 1
};

// Puts the depth the scene gave a character's nest into the nest's body: the
// nest keeps its lateral place and the body takes the placed y and scale, since
// the camera loop moves the nest itself every frame for parallax.
void takePlacedDepth(engine::Clip& nest);

class hipsterfacingdown_167;
// A death or a rescue fight begins on `body`: its walk is dead, the game counts
// one kill, the body's hit box turns dead and takes `blockedType` (what the
// walkers behind do about it), and the level's kill ladder steps up.
void countDeath(const engine::Clip& clip, hipsterfacingdown_167* walk, engine::Clip* body, int blockedType);

}  // namespace characters
