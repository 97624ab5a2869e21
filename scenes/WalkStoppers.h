#pragma once
// How walkers (zombies and Santa) read the scene's walk stoppers (gameRoot's
// mcStoppers) and throw blockers (mcCockBlockers). Every test compares stage
// bounding boxes, so hidden zones count. Entries are read by field name:
//   yScaler      the entry's depth
//   bumper       depth tolerance of the walk test; an entry without one never
//                matches it
//   blockedType  0 (passed over by the walk and stumble-forward tests), 1 (the
//                walker side-steps) or 2 (the walker waits); missing reads as 0
//   dead         characters only; 1 takes the entry out of the back test
// Handles that read as none (removed clips) are skipped everywhere.

#include "engine/Clip.h"

#include <optional>
#include <vector>

namespace scenes {

using StopperList = std::vector<engine::ClipHandle>;

// The walker's side of its stopper tests, owned by the walker.
struct StopperState {
    int blocked = 0;               // 1 while a stopper holds the walker
    int blockedType = 0;           // kind of the stopper last found, 0 when none
    engine::ClipHandle stuckOn;    // the stopper last found; kept until another is found
};

// What one scan found.
struct StopperMatch {
    int blockedType = 0;
    engine::ClipHandle entry;
};

// The walker as its scans see it.
struct Walker {
    double depth = 0;                         // its depth factor: the nest's yScaler
    const engine::Clip* footprint = nullptr;  // hitShadow; none overlaps nothing
    const engine::Clip* hitButt = nullptr;    // its own stopper, which its scans pass over
};

// Walk test: from the last entry to the first, past the walker's own stopper
// and every entry of kind 0, the first entry within its own bumper of the
// walker's depth (strictly) whose box overlaps the footprint.
std::optional<StopperMatch> findWalkStopper(const StopperList& stoppers, const Walker& walker);

// The walk test applied to the walker's state: on a match blocked = 1,
// blockedType = its kind and stuckOn = the entry; otherwise blocked and
// blockedType = 0 and stuckOn stays. Returns the kind found, 0 when none.
int walkTest(const StopperList& stoppers, const Walker& walker, StopperState& state);

// Stumble-forward test: the walk test's scan with a third of the walker's own
// depth as the tolerance, so entries without a bumper count too.
std::optional<StopperMatch> findStumbleStopper(const StopperList& stoppers, const Walker& walker);
// Whether the forward stumble is stopped (the walk's stumbleBlocked).
bool stumbleForwardBlocked(const StopperList& stoppers, const Walker& walker);

// Back test: from the last entry to the first, past the walker's own stopper
// and every entry whose dead is 1, the first entry overlapping the back bumper;
// no depth or kind test. None when nothing touches it.
engine::ClipHandle findBackStopper(const StopperList& stoppers, const engine::Clip& backBumper,
                                   const engine::Clip* hitButt);

// Whether `part` has come free of the stopper: it no longer overlaps it, or
// the stopper is gone (or was never set).
bool releasedFrom(const engine::Clip& part, const engine::ClipHandle& stuckOn);
// End of a side-step: blocked = 0 once the walker's hitBumper is free of
// stuckOn. blockedType stays for the next walk test to renew. Returns blocked.
int sideStepCheck(const engine::Clip& hitBumper, StopperState& state);
// Waiting: blocked = 0 once the walker's footprint is free of stuckOn. Returns blocked.
int waitCheck(const engine::Clip& footprint, StopperState& state);

// Throw test: from the first blocker to the last, blocked when one stands
// nearer than the zombie (depth < its yScaler) and overlaps its head. A list
// without any blocker leaves the throw blocked.
bool throwBlocked(const StopperList& blockers, double depth, const engine::Clip& head);

}  // namespace scenes

namespace scenes {

// Santa's walk test: the walk test's scan, where every entry examined without
// a match clears blocked and blockedType, but a scan that examines none (every
// entry his own stopper or of kind 0) leaves the state as it was. True on a
// match, whose kind is then in the state.
bool santaWalkTest(const StopperList& stoppers, const Walker& walker, StopperState& state);

}  // namespace scenes
