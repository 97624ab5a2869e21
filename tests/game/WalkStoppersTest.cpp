// The walkers' scans over the walk stoppers and throw blockers: which entry a
// walk, stumble-forward or back test finds, when a stuck walker comes free, and
// when a blocker keeps a zombie from throwing.

#include "../engine/TestScene.h"
#include "GameHarness.h"
#include "scenes/StopperZones.h"
#include "scenes/WalkStoppers.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Clip;
using engine::ClipHandle;
using engine::Rect;
using scenes::StopperList;

namespace {

// A plain field of boxes: every fixture part (footprints, heads, bumpers and
// the entries themselves) is a 100-unit square placed to a stage box.
const char* kBoxes = R"({"root": "field", "classes": {
  "field": {},
  "box":   {"art": [{"shapes": [{"rect": [0, 0, 100, 100], "fill": "#ffffff"}]}]}
}})";

// The walker's box covers 0 to 20 on both axes, so kTouching, from 10 to 60, overlaps it by a 10
// by 10 corner, while kApart, from 200 on, is clear of it.
const Rect kWalker = Rect::fromXYWH(0, 0, 20, 20);
const Rect kTouching = Rect::fromXYWH(10, 10, 50, 50);
const Rect kApart = Rect::fromXYWH(200, 200, 50, 50);

struct Boxes {
    Boxes() { t.start(); }

    Clip& box(const Rect& stage, bool hidden = true) {
        Clip* c = t.root().addChild("box");
        // The box's art is 100 units wide and high and starts at 0, 0, so a 50-unit stage box
        // needs scale 50 / 100 = 0.5 and its position is its top left corner.
        c->setPosition(stage.x0, stage.y0);
        c->setScaleX(stage.width() / 100);
        c->setScaleY(stage.height() / 100);
        c->setVisible(!hidden);  // zones hide themselves; they still count
        return *c;
    }

    testing_support::TestScene t{kBoxes};
};

// One stopper entry of a case.
struct Entry {
    double yScaler;
    std::optional<double> bumper = {};  // none: the field is not there at all
    int blockedType = 1;
    std::optional<int> dead = {};       // none: a zone, which has no dead
    bool touching = true;          // its box overlaps the walker's footprint and back bumper
    bool own = false;              // the walker's own hitButt
    bool removed = false;          // gone from the scene, its handle reads as none
};

struct ScanCase {
    const char* what;
    double depth;
    std::vector<Entry> entries;
    int walk, stumble, back;  // index of the entry each test finds, -1 for none
};

// The walk scan needs a depth difference below the entry's bumper: 2.53 - 2.4 = 0.13 is within
// 0.2, but 2.53 - 2.3 = 0.23 is not. The stumble scan ignores the bumper and allows a third of the
// walker's depth: at depth 3 the entry at 2.1 is 0.9 away and found, the one at 2 is exactly 1
// away and not. The back scan looks at overlap, dead and the walker's own hitButt, so it finds
// even an entry at 9 from depth 0.3.
const ScanCase kScans[] = {
    {"pan02 zone, walker within its bumper", 2.4, {{2.53, 0.2}}, 0, 0, 0},
    {"pan02 zone, walker beyond its bumper", 2.3, {{2.53, 0.2}}, -1, 0, 0},
    {"pan02 zone, footprint apart", 2.4, {{2.53, 0.2, 1, {}, false}}, -1, -1, -1},
    {"depth apart by exactly the bumper", 1.25, {{1.5, 0.25}}, -1, 0, 0},
    {"no bumper: never the walk test", 0.325, {{0.325, {}}}, -1, 0, 0},
    {"no bumper, kind 2", 1, {{1, {}, 2, 0}}, -1, 0, 0},
    {"dead character: out of the back test only", 2, {{2, {}, 1, 1}}, -1, 0, -1},
    {"living character counts in the back test", 2, {{2, {}, 1, 0}}, -1, 0, 0},
    {"kind 0 passed over by the walk tests", 2, {{2, 0.5, 0, 0}}, -1, -1, 0},
    {"own hitButt passed over by every test", 2, {{2, 0.5, 2, 0, true, true}}, -1, -1, -1},
    {"stumble tolerance is a third of the walker's depth", 3, {{2.1, 0.2}}, -1, 0, 0},
    {"stumble tolerance is strict", 3, {{2, 0.2}}, -1, -1, 0},
    {"a wide bumper reaches far", 1, {{5, 5}}, 0, -1, 0},
    {"back test has no depth or kind test", 0.3, {{9, 0.1, 0}}, -1, -1, 0},
    {"nearest the end of the list wins", 2, {{2, 0.5, 1}, {2.1, 0.5, 2, 0}}, 1, 1, 1},
    {"a later entry that does not match leaves the earlier one", 2,
     {{2, 0.5, 1}, {2.6, 0.5, 2, 0}, {2, 0.5, 2, 0, false}}, 0, 1, 1},
    {"own hitButt at the end, the zone before it", 2, {{2, 0.5, 1}, {2, 0.5, 2, 0, true, true}}, 0, 0, 0},
    {"dead character at the end, the zone before it", 2, {{2, 0.5, 1}, {2, {}, 1, 1}}, 0, 1, 0},
    {"removed entries are skipped", 2, {{2, 0.5, 1}, {2, 0.5, 2, 0, true, false, true}}, 0, 0, 0},
    {"empty list", 2, {}, -1, -1, -1},
};

// Builds a fresh scene for each case, turns the entries into boxes carrying the fields the scans
// read, and compares the results with the expected indices. Where several entries match, the
// highest index must win.
TEST(WalkStoppers, ScansFindTheEntryNearestTheEnd) {
    for (const ScanCase& c : kScans) {
        SCOPED_TRACE(c.what);
        Boxes f;
        const Clip& shadow = f.box(kWalker);
        const Clip& backBumper = f.box(kWalker);
        StopperList list;
        const Clip* hitButt = nullptr;
        for (const Entry& e : c.entries) {
            Clip& clip = f.box(e.touching ? kTouching : kApart);
            clip.setDynamic("yScaler", e.yScaler);
            clip.setDynamic("blockedType", e.blockedType);
            // A field without a value is not set at all, which differs from setting it: a missing
            // bumper keeps the entry out of the walk scan whatever its depth, and a missing dead
            // counts as living in the back scan.
            if (e.bumper) clip.setDynamic("bumper", *e.bumper);
            if (e.dead) clip.setDynamic("dead", *e.dead);
            if (e.own) hitButt = &clip;
            // The handle goes into the list before the clip is removed, so a removed entry keeps
            // its place and the expected indices still fit.
            list.push_back(clip.handle());
            if (e.removed) clip.removeFromParent();
        }
        const scenes::Walker walker{c.depth, &shadow, hitButt};
        auto at = [&](int i) { return i < 0 ? ClipHandle{} : list[static_cast<std::size_t>(i)]; };

        const auto walk = scenes::findWalkStopper(list, walker);
        // This has to be an ASSERT: once it holds, a found stopper means c.walk is not negative,
        // so the indexing into c.entries below is in range. A failure leaves the whole test, later
        // cases included.
        ASSERT_EQ(walk.has_value(), c.walk >= 0);
        if (walk) {
            EXPECT_TRUE(walk->entry == at(c.walk));
            EXPECT_EQ(walk->blockedType, c.entries[static_cast<std::size_t>(c.walk)].blockedType);
        }
        const auto stumble = scenes::findStumbleStopper(list, walker);
        EXPECT_TRUE(stumble ? stumble->entry == at(c.stumble) : c.stumble < 0);
        EXPECT_EQ(scenes::stumbleForwardBlocked(list, walker), c.stumble >= 0);
        EXPECT_TRUE(scenes::findBackStopper(list, backBumper, hitButt) == at(c.back));
    }
}

// Follows one StopperState through a series of walk tests, since each call rewrites the same
// state. The zone reaches 0.2 around 2.53 and the waiter 0.5 around 2.5: depth 2.4 is in reach of
// both, 2.3 of the waiter alone (0.23 and 0.2 away), and 1.9 of neither (0.63 and 0.6 away).
TEST(WalkStoppers, WalkTestSetsTheWalkersStateAndKeepsTheLastStopper) {
    Boxes f;
    const Clip& shadow = f.box(kWalker);
    Clip& zone = f.box(kTouching);
    zone.setDynamic("yScaler", 2.53);
    zone.setDynamic("bumper", 0.2);
    zone.setDynamic("blockedType", 1);
    Clip& waiter = f.box(kTouching);  // a zombie standing at the player
    waiter.setDynamic("yScaler", 2.5);
    waiter.setDynamic("bumper", 0.5);
    waiter.setDynamic("blockedType", 2);
    waiter.setDynamic("dead", 0);
    StopperList list{zone.handle()};
    scenes::StopperState s;

    EXPECT_EQ(scenes::walkTest(list, {2.4, &shadow}, s), 1);
    EXPECT_EQ(s.blocked, 1);
    EXPECT_EQ(s.blockedType, 1);
    EXPECT_TRUE(s.stuckOn == zone.handle());

    list.push_back(waiter.handle());
    EXPECT_EQ(scenes::walkTest(list, {2.4, &shadow}, s), 2) << "the later entry decides";
    EXPECT_TRUE(s.stuckOn == waiter.handle());

    EXPECT_EQ(scenes::walkTest(list, {2.3, &shadow}, s), 2) << "the zone is out of reach, the waiter is not";
    EXPECT_EQ(scenes::walkTest(list, {1.9, &shadow}, s), 0);
    EXPECT_EQ(s.blocked, 0);
    EXPECT_EQ(s.blockedType, 0);
    EXPECT_TRUE(s.stuckOn == waiter.handle()) << "the stopper last found stays";

    // The state is preset to blocked, so the zeros expected after the scan must have been written
    // by that scan.
    s = {1, 1, zone.handle()};
    waiter.setDynamic("blockedType", 0);  // walking again: passed over
    EXPECT_EQ(scenes::walkTest(list, {1.9, &shadow}, s), 0);
    EXPECT_EQ(s.blocked, 0) << "a scan without a match leaves the walker unblocked";
    EXPECT_EQ(s.blockedType, 0);
    s = {1, 1, zone.handle()};
    EXPECT_EQ(scenes::walkTest({}, {1.9, &shadow}, s), 0);
    EXPECT_EQ(s.blocked, 0);
}

TEST(WalkStoppers, ReleasedOnceThePartNoLongerTouchesTheStopper) {
    struct Case {
        const char* what;
        bool touching, removed, set;
        int blocked;  // after the check
    } const cases[] = {
        {"still touching", true, false, true, 1},
        {"moved clear", false, false, true, 0},
        {"stopper gone", true, true, true, 0},
        {"never stuck on anything", true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes f;
        const Clip& part = f.box(kWalker);
        Clip& stopper = f.box(c.touching ? kTouching : kApart);
        // The handle is taken while the clip is still in the scene. After the removal it reads as
        // none, which the checks must treat as released, the same as a handle that was not set.
        const ClipHandle stuckOn = c.set ? stopper.handle() : ClipHandle{};
        if (c.removed) stopper.removeFromParent();

        EXPECT_EQ(scenes::releasedFrom(part, stuckOn), c.blocked == 0);
        scenes::StopperState side{1, 1, stuckOn};
        // The check returns the blocked flag it leaves in the state and may clear nothing else:
        // the kind and stuckOn have to come out as they went in.
        EXPECT_EQ(scenes::sideStepCheck(part, side), c.blocked);
        EXPECT_EQ(side.blocked, c.blocked);
        EXPECT_EQ(side.blockedType, 1) << "the kind waits for the next walk test";
        EXPECT_TRUE(side.stuckOn == stuckOn);
        scenes::StopperState wait{1, 2, stuckOn};
        EXPECT_EQ(scenes::waitCheck(part, wait), c.blocked);
        EXPECT_EQ(wait.blockedType, 2);
    }
}

// A larger yScaler is nearer. A throw is blocked when a blocker that overlaps the head has a
// yScaler above the zombie's depth: 1.43 * 1.1 = 1.573 blocks depth 1.5, but not 1.6 and, the
// comparison being strict, not 1.573. A list with no live entry also counts as blocked, whereas
// live entries of which none covers the head let the throw go.
TEST(WalkStoppers, ThrowBlockedByANearerBlockerOverTheHead) {
    struct Blocker {
        double yScaler;
        bool overHead = true;
        bool removed = false;
    };
    struct Case {
        const char* what;
        double depth;
        std::vector<Blocker> blockers;
        bool blocked;
    } const cases[] = {
        {"pan04 blocker, zombie behind it", 1.5, {{1.43 * 1.1}}, true},
        {"pan04 blocker, zombie in front of it", 1.6, {{1.43 * 1.1}}, false},
        {"same depth is not nearer", 1.573, {{1.573}}, false},
        {"nearer but beside the head", 1.5, {{1.573, false}}, false},
        {"empty list", 1.5, {}, true},
        {"only removed blockers", 1.5, {{1.573, false, true}}, true},
        {"a farther blocker first, a covering one after", 1.5, {{0.44}, {1.573}}, true},
        {"a covering blocker first, a farther one after", 1.5, {{1.573}, {0.44}}, true},
        {"none covers", 1.5, {{0.44}, {1.573, false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes f;
        const Clip& head = f.box(kWalker);
        StopperList list;
        for (const Blocker& b : c.blockers) {
            Clip& clip = f.box(b.overHead ? kTouching : kApart);
            clip.setDynamic("yScaler", b.yScaler);
            list.push_back(clip.handle());
            if (b.removed) clip.removeFromParent();
        }
        EXPECT_EQ(scenes::throwBlocked(list, c.depth, head), c.blocked);
    }
}

// The shipped zones of a level on screen, every layer's, nearest layer first,
// and a probe box of our own to stand on them.
const char* kProbe = R"({"root": "probe", "classes": {
  "probe": {"art": [{"shapes": [{"rect": [-1, -1, 2, 2], "fill": "#ffffff"}]}]}
}})";

// Runs the game to a level and gathers handles to its zones, sorted by class into stoppers and
// blockers. The test then stands a small probe on one zone and asks the scans about it.
struct ShippedZones {
    explicit ShippedZones(int place) : g({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kProbe)) {
        g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
        g.start();
        g.runStartUp();
        g.at("cam1.cam2").gotoAndStop(place);
        g.step();
        for (const char* slot : {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08b", "pan08"}) {
            const Clip& layer = g.at(std::string("cam1.cam2.cam3.") + slot);
            for (int i = 0; i < layer.numChildren(); ++i) {
                const Clip* z = layer.childAt(i);
                if (dynamic_cast<const scenes::goleft01_117*>(z)) stoppers.push_back(z->handle());
                if (dynamic_cast<const scenes::cockBlocker_122*>(z)) blockers.push_back(z->handle());
            }
        }
    }
    const Clip& zone(const std::string& path) { return g.at("cam1.cam2.cam3." + path); }
    // A small box of ours inside the zone and clear of every other entry of
    // `list` (the outlines of neighbouring layers overlap), so the zone alone
    // decides; the point nearest the zone's middle on a grid.
    const Clip& probeOn(const Clip& zone, const StopperList& list) {
        Clip* p = g.root().addChild("probe");
        const Rect b = zone.bounds();
        const engine::Point mid{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
        std::optional<engine::Point> best;
        // Going from 1 to 23 in steps of a 24th tries 23 * 23 = 529 points strictly inside the
        // bounds, leaving out the edges.
        constexpr int n = 24;
        for (int i = 1; i < n; ++i) {
            for (int j = 1; j < n; ++j) {
                const engine::Point at{b.x0 + b.width() * i / n, b.y0 + b.height() * j / n};
                // bounds() is in stage coordinates and setPosition() takes the root's own, so each
                // point is converted before the probe is placed.
                const engine::Point local = g.root().stageToLocal(at);
                p->setPosition(local.x, local.y);
                // The probe has to touch the wanted zone and no other entry. The zone may be in
                // the list itself, so it is exempted by address.
                bool clear = p->hitTestObject(zone);
                for (const ClipHandle& h : list) clear = clear && (h.get() == &zone || !p->hitTestObject(*h.get()));
                const auto d = [&](engine::Point q) { return std::hypot(q.x - mid.x, q.y - mid.y); };
                if (clear && (!best || d(at) < d(*best))) best = at;
            }
        }
        if (!best) throw std::runtime_error(zone.path() + " lies wholly under other zones");
        // The search leaves the probe on the last grid point it tried, so it has to be put back on
        // the best one.
        const engine::Point local = g.root().stageToLocal(*best);
        p->setPosition(local.x, local.y);
        return *p;
    }

    game_testing::Game g;
    StopperList stoppers, blockers;
};

TEST(WalkStoppers, ShippedZonesStopAndBlockByTheirLayersDepth) {
    ShippedZones first(2);
    const Clip& pan02 = first.zone("pan02.hit01");
    ASSERT_FALSE(pan02.visible());
    const Clip& feet = first.probeOn(pan02, first.stoppers);
    const auto at24 = scenes::findWalkStopper(first.stoppers, {2.4, &feet});
    ASSERT_TRUE(at24.has_value());
    EXPECT_TRUE(at24->entry == pan02.handle());
    EXPECT_EQ(at24->blockedType, 1);
    EXPECT_FALSE(scenes::findWalkStopper(first.stoppers, {2.3, &feet}).has_value());

    const Clip& block = first.zone("pan04.block01");
    StopperList nearer;  // farther blockers never hide a head in front of them
    for (const ClipHandle& h : first.blockers) {
        // A blocker no nearer than this one may overlap the probe, since at 1.6 it could not block
        // and at 1.5 block01 does so anyway. A nearer one must be kept off, or it could still
        // block at 1.6.
        if (h.get()->get("yScaler") > block.number("yScaler")) nearer.push_back(h);
    }
    const Clip& head = first.probeOn(block, nearer);
    EXPECT_TRUE(scenes::throwBlocked(first.blockers, 1.5, head));
    EXPECT_FALSE(scenes::throwBlocked(first.blockers, 1.6, head));

    ShippedZones second(5);  // its pan08b zones have no bumper
    const Clip& far = second.zone("pan08b.hit01");
    const Clip& farFeet = second.probeOn(far, second.stoppers);
    // The walk scan passes over a zone without a bumper whatever the depth. The stumble scan needs
    // no bumper and allows 0.325 / 3, about 0.108, around the walker.
    EXPECT_FALSE(scenes::findWalkStopper(second.stoppers, {0.325, &farFeet}).has_value());
    const auto stumble = scenes::findStumbleStopper(second.stoppers, {0.325, &farFeet});
    ASSERT_TRUE(stumble.has_value());
    EXPECT_EQ(stumble->entry.get()->parent()->name(), "pan08b");
}

}  // namespace
