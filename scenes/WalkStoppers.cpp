/*
 * Scans lists of stopper handles to decide whether a step, a stumble or a throw is blocked. The
 * forward tests share one scan template and differ in the depth tolerance they hand it, while the
 * back and throw tests run loops of their own. walkTest and santaWalkTest write a match into the
 * walker's StopperState; the two release checks then measure against the stuckOn kept there and
 * clear blocked.
 */
#include "scenes/WalkStoppers.h"

#include <cmath>

namespace scenes {

namespace {

bool overlaps(const engine::Clip* part, const engine::Clip& entry) { return part && part->hitTestObject(entry); }

// The scan shared by the walk and stumble-forward tests: the latest entries
// first, past the walker's own stopper and entries of kind 0; `tolerance`
// gives an entry's depth tolerance, or none when the entry cannot match.
template <class Tolerance>
std::optional<StopperMatch> scanForward(const StopperList& stoppers, const Walker& walker, Tolerance tolerance) {
    // Runs backwards, so of several matching entries the one added last wins: with matches at
    // index 2 and index 5, the entry at 5 is returned.
    for (auto it = stoppers.rbegin(); it != stoppers.rend(); ++it) {
        const engine::Clip* entry = it->get();
        if (!entry || entry == walker.hitButt) continue;
        const int kind = entry->get("blockedType").toInt();
        if (kind == 0) continue;
        const std::optional<double> depth = entry->get("yScaler").number();
        // Asked only after the skips above, but before a missing depth is ruled out. santaWalkTest
        // counts examined entries through this call, so moving it changes what he counts.
        const std::optional<double> within = tolerance(*entry);
        // The bound is strict: at walker depth 3, an entry of depth 2 with tolerance 1 does not
        // match, with 1.5 it can. The box test stands last, so it runs only for entries near
        // enough in depth.
        if (depth && within && std::abs(*depth - walker.depth) < *within && overlaps(walker.footprint, *entry)) {
            return StopperMatch{kind, *it};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<StopperMatch> findWalkStopper(const StopperList& stoppers, const Walker& walker) {
    return scanForward(stoppers, walker, [](const engine::Clip& entry) { return entry.get("bumper").number(); });
}

// Overwrites blocked and blockedType on every call, even when the list is empty; santaWalkTest
// differs in that.
int walkTest(const StopperList& stoppers, const Walker& walker, StopperState& state) {
    if (const auto match = findWalkStopper(stoppers, walker)) {
        state.blocked = 1;
        state.blockedType = match->blockedType;
        state.stuckOn = match->entry;
    } else {
        state.blocked = 0;
        state.blockedType = 0;
    }
    return state.blockedType;
}

std::optional<StopperMatch> findStumbleStopper(const StopperList& stoppers, const Walker& walker) {
    // At depth 3 the tolerance is 1, so entries deeper than 2 and below 4 count. A depth of 0
    // gives tolerance 0, which nothing can be under.
    const double third = walker.depth / 3;
    return scanForward(stoppers, walker, [third](const engine::Clip&) { return std::optional<double>(third); });
}

bool stumbleForwardBlocked(const StopperList& stoppers, const Walker& walker) {
    return findStumbleStopper(stoppers, walker).has_value();
}

engine::ClipHandle findBackStopper(const StopperList& stoppers, const engine::Clip& backBumper,
                                   const engine::Clip* hitButt) {
    for (auto it = stoppers.rbegin(); it != stoppers.rend(); ++it) {
        const engine::Clip* entry = it->get();
        if (!entry || entry == hitButt || entry->get("dead") == 1) continue;
        if (backBumper.hitTestObject(*entry)) return *it;
    }
    return {};
}

bool releasedFrom(const engine::Clip& part, const engine::ClipHandle& stuckOn) {
    const engine::Clip* entry = stuckOn.get();
    // A stopper that no longer exists counts as released, so a removed clip cannot hold a walker
    // for good.
    return !entry || !part.hitTestObject(*entry);
}

int sideStepCheck(const engine::Clip& hitBumper, StopperState& state) {
    // Can only clear blocked, not set it, so repeating the check is harmless.
    if (releasedFrom(hitBumper, state.stuckOn)) state.blocked = 0;
    return state.blocked;
}

int waitCheck(const engine::Clip& footprint, StopperState& state) {
    if (releasedFrom(footprint, state.stuckOn)) state.blocked = 0;
    return state.blocked;
}

bool throwBlocked(const StopperList& blockers, double depth, const engine::Clip& head) {
    // Each blocker examined decides afresh; one nearer and over the head ends
    // the scan blocked. With none examined the throw stays blocked.
    // By index against the length at the start: the list may grow meanwhile.
    bool blocked = true;
    // The second bound in the loop covers a list that shrinks during the scan.
    const std::size_t count = blockers.size();
    for (std::size_t i = 0; i < count && i < blockers.size(); ++i) {
        const engine::Clip* blocker = blockers[i].get();
        if (!blocker) continue;
        // At depth 2, a blocker of yScaler 1.5 gives false and the scan goes on; one of 3 over the
        // head then gives true and ends it.
        blocked = blocker->get("yScaler") > depth && head.hitTestObject(*blocker);
        if (blocked) break;
    }
    return blocked;
}

}  // namespace scenes

namespace scenes {

bool santaWalkTest(const StopperList& stoppers, const Walker& walker, StopperState& state) {
    bool examined = false;
    // The lambda is called once for each entry that passes the skips, which makes it the place to
    // note that something was examined.
    const auto match = scanForward(stoppers, walker, [&examined](const engine::Clip& entry) {
        examined = true;
        return entry.get("bumper").number();
    });
    if (match) {
        state.blocked = 1;
        state.blockedType = match->blockedType;
        state.stuckOn = match->entry;
        return true;
    }
    // With nothing examined, an earlier block and its kind stay in force.
    if (examined) {
        state.blocked = 0;
        state.blockedType = 0;
    }
    return false;
}

}  // namespace scenes
