/*
 * Keeps track of which body clip of a figure is showing and swaps it for another, and holds two
 * helpers for placing a figure and counting its death. start takes the walk as the first shown
 * clip, and handOver replaces it later. currentPlaying is a handle that is looked up again at each
 * use, and an empty result is handled.
 */
#include "characters/MoverBody.h"

#include "characters/ghoulnestcopy_144.h"
#include "characters/hipsterfacingdown_167.h"
#include "scenes/KillLadder.h"
#include "shell/gameRoot.h"

namespace characters {

MoverBody::MoverBody(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, &MoverBody::start); }

// The walk is recorded before the frame handler is added and setUp runs, so both can rely on
// currentPlaying.
void MoverBody::start() {
    if (engine::Clip* walk = child("walk")) currentPlaying = walk->handle();
    addFrameHandler(shaderKey, [this] { shader(); });
    stop();
    setUp();
}

void MoverBody::handOver(engine::Clip& taker, const std::function<void(engine::Clip* before)>& putAway) {
    engine::Clip* shown = currentPlaying.get();
    // Without this return, putAway would be given the very clip that is meant to stay on show.
    if (shown == &taker) return;
    if (shown) {
        if (engine::Clip* oldHead = shown->child("head")) {
            oldHead->stop();
            // The new head takes up the old one's frame, so a motion at frame 17 goes on from 17
            // in the new body.
            if (engine::Clip* head = taker.child("head")) head->gotoAndPlay(oldHead->currentFrame());
        }
    }
    // putAway gets null when nothing was showing. It runs before the taker is made visible, so
    // hiding every body in it does no harm.
    putAway(shown);
    currentPlaying = taker.handle();
    taker.setVisible(true);
}

// Moves the nest's height and scale into the body: nest y 40 and body y 10 give body y 50, and
// scales 0.8 and 0.5 give 0.4. The nest ends at y 0 and scale 1, so a second call changes nothing.
void takePlacedDepth(engine::Clip& nest) {
    engine::Clip& body = nest.at("taco");
    body.setY(body.y() + nest.y());
    body.setScaleX(body.scaleX() * nest.scaleX());
    body.setScaleY(body.scaleY() * nest.scaleY());
    nest.setY(0);
    nest.setScale(1);
}

// Call it once per death, as each call adds to the game's count. Walk and body may be null, and
// only their own marks are then skipped.
void countDeath(const engine::Clip& clip, hipsterfacingdown_167* walk, engine::Clip* body, int blockedType) {
    if (walk) {
        walk->dead = 1;
        walk->stumbleback = 0;
    }
    shell::gameRoot& g = shell::game(clip);
    g.dead = g.dead + 1;
    if (auto* butt = body ? body->child<blankblockhitter_164>("hitButt") : nullptr) {
        butt->blockedType = blockedType;
        butt->dead = 1;
    }
    engine::Clip* scene = g.cam3.get();
    if (auto* ladder = scene ? scene->child<scenes::KillLadder>("danger") : nullptr) ladder->countKill();
}

}  // namespace characters
