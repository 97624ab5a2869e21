// The levels' scenery layers: depth constants per slot, the zones that copy
// them, the bullet marks a shot leaves, and the invisible hit outlines.

#include "GameHarness.h"
#include "engine/Runtime.h"
#include "scenes/LevelLayer.h"
#include "scenes/StopperZones.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using game_testing::Game;

namespace {

// The constants of one slot, the same at all four places. `bumper` is optional because an absent
// bumper and a bumper of 0 are different states, and the tests tell them apart.
struct SlotConstants {
    const char* slot;
    double yTrack, yScaler;
    std::optional<double> bumper;
    double markScale;  // the mark's scale after a shot; 1 where it keeps its own size
};

// The order here is an index into Level::classes, not an order of depth: pan08b comes last, though
// its yTrack of 100 lies between pan07's 110 and pan08's 90. Moving a row would pair slots with
// the wrong classes.
const SlotConstants kSlots[] = {
    {"pan00", 400, 5.3, 0.4, 3},       {"pan01", 275, 3.22, 0.3, 2.5},       {"pan02", 235, 2.53, 0.2, 2},
    {"pan03", 200, 1.92, 0.15, 1.5},   {"pan04", 170, 1.43, 0.1, 1.25},      {"pan05", 145, 1, 0.08, 1},
    {"pan06", 125, 0.66, 0.02, 0.9},   {"pan07", 110, 0.4, 0.01, 0.8},       {"pan08", 90, 0.25, std::nullopt, 0.7},
    {"pan08b", 100, 0.325, std::nullopt, 0.7},
};

// The layer classes of each level, in the slot order of kSlots.
struct Level {
    int place;
    std::array<const char*, 10> classes;
};
// Levels share classes: panel08_109 stands in pan08 at all four places, and panel03lvl02_217 in
// pan03 at three. The level number inside a class name therefore does not tell where the class is
// used, and kZones is keyed by class instead of by level.
const Level kLevels[] = {
    {2, {"panel00_194", "panel01_141", "panel02_137", "panel03_133", "panel04_130", "panel05_126", "panel06_123",
         "panel07_116", "panel08_109", "panel08blank_43"}},
    {5, {"panel00lvl02_228", "panel01lvl02_223", "panel02lvl03_249", "panel03lvl02_217", "panel04lvl03_245",
         "panel05lvl03_241", "panel06lvl03_238", "panel07lvl03_235", "panel08_109", "panel08b_202"}},
    {4, {"panel00lvl02_228", "panel01lvl02_223", "panel02lvl02_220", "panel03lvl02_217", "panel04lvl02_214",
         "panel05lvl02_211", "panel06lvl02_208", "panel07_116", "panel08_109", "panel08b_202"}},
    {6, {"panel00lvl04_282", "panel01lvl04_277", "panel02lvl04_274", "panel03lvl02_217", "panel04lvl04_270",
         "panel05lvl04_267", "panel06lvl04_264", "panel07lvl04_261", "panel08_109", "panel08b_202"}},
};

// The zones each layer class holds.
const std::map<std::string, std::string> kZones = {
    {"panel00_194", "hit01"},
    {"panel01_141", "hit01 hit02"},
    {"panel02_137", "hit01"},
    {"panel03_133", "hit01 hit02 block01"},
    {"panel04_130", "hit01 block01"},
    {"panel05_126", "hit01"},
    {"panel06_123", "hit01 hit02 block01"},
    {"panel07_116", "hit01 block01"},
    {"panel08_109", ""},
    {"panel08blank_43", ""},
    {"panel00lvl02_228", ""},
    {"panel01lvl02_223", "hit01"},
    {"panel02lvl03_249", "hit01 block01 block02"},
    {"panel03lvl02_217", ""},
    {"panel04lvl03_245", "hit01 block01 block02"},
    {"panel05lvl03_241", "hit01 hit02"},
    {"panel06lvl03_238", "hit01 hit02 block01 block02 block03 block04"},
    {"panel07lvl03_235", "hit01 hit02 hit03 block01 block02 block03"},
    {"panel08b_202", "hit01 hit02"},
    {"panel02lvl02_220", "hit01 hit02"},
    {"panel04lvl02_214", "hit01 hit02 block01"},
    {"panel05lvl02_211", "hit01 hit02 hit03 hit04 block01 block02 block03 block04"},
    {"panel06lvl02_208", "hit01 block01"},
    {"panel00lvl04_282", "hit01 block01"},
    {"panel01lvl04_277", "hit01 block01"},
    {"panel02lvl04_274", "hit01 block01"},
    {"panel04lvl04_270", "hit01 hit02"},
    {"panel05lvl04_267", "hit01 block01"},
    {"panel06lvl04_264", "hit01 hit02 hit03 block01 block02"},
    {"panel07lvl04_261", "hit01 hit02 block01 block02"},
};

// Splits at white space and drops the order, so a layer may hold its zones in whatever order it
// likes. An empty string gives an empty set, which is what a layer without zones has to match.
std::set<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::set<std::string> out;
    for (std::string w; in >> w;) out.insert(w);
    return out;
}

// A point of the box for which `fits` holds, searched on a grid from the
// middle outwards so it lies well inside the shapes when it can.
std::optional<engine::Point> findPoint(const engine::Rect& box, const std::function<bool(engine::Point)>& fits) {
    // The grid has 47 points a side and leaves the edges of the box out; i = j = 24 is its exact
    // middle. A shape that slips between the grid points is missed and the result is then empty,
    // so callers assert on it before use.
    constexpr int n = 48;
    std::optional<engine::Point> best;
    double bestDistance = 0;
    const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    for (int i = 1; i < n; ++i) {
        for (int j = 1; j < n; ++j) {
            const engine::Point p{box.x0 + box.width() * i / n, box.y0 + box.height() * j / n};
            const double d = (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy);
            if ((!best || d < bestDistance) && fits(p)) {
                best = p;
                bestDistance = d;
            }
        }
    }
    return best;
}

// A level on screen with the game's own classes (the director has no steps of
// its own yet, so the world lists stay as the test sets them).
class LevelOnScreen {
public:
    explicit LevelOnScreen(int place, std::shared_ptr<const engine::SceneDef> scene = game_testing::shippedScene())
        : g({}, game_testing::freshDirectory(), std::move(scene)) {
        // The record goes into the store before the game starts, and the start-up is run through
        // before the place camera is moved. The single tick at the end lets the game run once with
        // the level shown before a test reads it.
        g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
        g.start();
        g.runStartUp();
        g.at("cam1.cam2").gotoAndStop(place);
        g.step();
    }

    scenes::LevelLayer& layer(const std::string& slot) {
        auto* l = dynamic_cast<scenes::LevelLayer*>(&g.at("cam1.cam2.cam3." + slot));
        if (!l) throw std::runtime_error(slot + " is not a level layer");
        return *l;
    }
    // One shot at a stage point, inside a tick as the scene hands it over; the
    // mark it left (the layer's topmost child), or none. `markAt` is where the
    // mark stood on the stage then (the camera eases on afterwards).
    engine::Clip* shoot(scenes::LevelLayer& l, engine::Point stage, engine::Point* markAt = nullptr) {
        const int before = l.numChildren();
        // whatHit() takes no argument: the shot's point travels through the root's correctP, set
        // right before the call so that nothing else in the tick can overwrite it. The callback
        // holds references to this function's locals, so it must run within the step below, before
        // shoot() returns.
        g.host.runtime().setTimeout(0, [&] {
            g.root().correctP = stage;
            l.whatHit();
            if (markAt && l.numChildren() > 0) *markAt = l.childAt(l.numChildren() - 1)->localToStage({0, 0});
        });
        g.step();
        // Exactly one more child counts as a shot that left a mark. If an older mark went away in
        // the same tick, the counts would match and this would return null, so repeated shots at
        // one layer must come before the earlier marks run out or after they are gone.
        if (l.numChildren() != before + 1) return nullptr;
        return l.childAt(l.numChildren() - 1);
    }

    Game g;
};

TEST(LevelLayers, EverySlotCarriesItsConstantsInEveryLevel) {
    for (const Level& level : kLevels) {
        LevelOnScreen s(level.place);
        for (std::size_t i = 0; i < std::size(kSlots); ++i) {
            const SlotConstants& c = kSlots[i];
            SCOPED_TRACE(std::string("place ") + std::to_string(level.place) + " " + c.slot);
            scenes::LevelLayer& l = s.layer(c.slot);
            EXPECT_EQ(l.className(), level.classes[i]);
            EXPECT_EQ(l.slot().name, c.slot) << "the class table puts it in another slot";
            EXPECT_DOUBLE_EQ(l.yTrack, c.yTrack);
            EXPECT_DOUBLE_EQ(l.yScaler, c.yScaler);
            EXPECT_EQ(int(l.shootable), 1);
            EXPECT_EQ(l.currentFrame(), 1);
            EXPECT_FALSE(l.isPlaying());
            const engine::Value bumper = l.get("bumper");
            if (c.bumper) {
                EXPECT_TRUE(bumper == *c.bumper);
            } else {
                EXPECT_TRUE(bumper.isMissing()) << "a far layer has no bumper at all, not even 0";
                EXPECT_FALSE(l.bumper.has_value());
            }
        }
    }
}

TEST(LevelLayers, ZonesCopyTheirLayersDepthOnceTheLayerHasSetIt) {
    for (const Level& level : kLevels) {
        LevelOnScreen s(level.place);
        s.g.step(30);  // the director plays on: the zones keep what they copied
        for (std::size_t i = 0; i < std::size(kSlots); ++i) {
            const SlotConstants& c = kSlots[i];
            scenes::LevelLayer& l = s.layer(c.slot);
            SCOPED_TRACE(l.className());
            std::set<std::string> zones;
            for (int k = 0; k < l.numChildren(); ++k) {
                // Children that are neither kind of zone fall through both casts. A stopper takes
                // the layer's yScaler as it is, and its bumper if there is one; a blocker takes
                // 1.1 times the yScaler and has no bumper, even where the layer has one.
                engine::Clip* z = l.childAt(k);
                if (auto* stopper = dynamic_cast<scenes::goleft01_117*>(z)) {
                    zones.insert(z->name());
                    EXPECT_FALSE(z->visible()) << z->name();
                    EXPECT_FALSE(z->isPlaying()) << z->name();
                    EXPECT_DOUBLE_EQ(stopper->yScaler, c.yScaler) << z->name();
                    EXPECT_EQ(int(stopper->blockedType), 1) << z->name();
                    if (c.bumper) {
                        EXPECT_TRUE(z->get("bumper") == *c.bumper) << z->name();
                    } else {
                        EXPECT_TRUE(z->get("bumper").isMissing()) << z->name() << ": missing stays missing";
                    }
                } else if (auto* blocker = dynamic_cast<scenes::cockBlocker_122*>(z)) {
                    zones.insert(z->name());
                    EXPECT_FALSE(z->visible()) << z->name();
                    EXPECT_FALSE(z->isPlaying()) << z->name();
                    EXPECT_DOUBLE_EQ(blocker->yScaler, c.yScaler * 1.1) << z->name();
                    EXPECT_TRUE(z->get("bumper").isMissing()) << z->name();
                }
            }
            // Comparing whole sets catches a missing zone as well as an extra one. Two zones of
            // the same name would merge into one entry.
            EXPECT_EQ(zones, words(kZones.at(l.className())));
        }
    }
    // pan03's blocker stands a tenth in front of its layer.
    LevelOnScreen first(2);
    EXPECT_NEAR(first.layer("pan03").at("block01").number("yScaler"), 2.112, 1e-12);
}

TEST(LevelLayers, AShotLeavesAMarkScaledBySlotAndTurnedByTheDice) {
    LevelOnScreen s(6);
    for (const SlotConstants& c : kSlots) {
        SCOPED_TRACE(c.slot);
        scenes::LevelLayer& l = s.layer(c.slot);
        // woodPart() is null for a class without wood, so it is tested before use. The point must
        // lie on the hit shape but off the wood, as a shot on wood leaves a mark of another class.
        const engine::Clip* wood = l.woodPart();
        const engine::Clip& taco = *l.taco();
        const auto aim = findPoint(taco.bounds(), [&](engine::Point p) {
            return taco.hitTestPoint(p, true) && !(wood && wood->hitTestPoint(p, true));
        });
        ASSERT_TRUE(aim) << "no point of the hit shape off the wood";
        engine::Point at;
        engine::Clip* mark = s.shoot(l, *aim, &at);
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->className(), "missedShot01");
        EXPECT_DOUBLE_EQ(mark->scaleX(), c.markScale);
        EXPECT_DOUBLE_EQ(mark->scaleY(), c.markScale);
        EXPECT_DOUBLE_EQ(mark->rotation(), l.dice);
        EXPECT_GE(double(l.dice), 0);
        EXPECT_LT(double(l.dice), 360);
        // The mark is a child of the layer, yet it must show up at the stage point that was shot,
        // so this holds only if the point was converted into the layer's coordinates before the
        // mark was placed.
        EXPECT_NEAR(at.x, aim->x, 1e-6);
        EXPECT_NEAR(at.y, aim->y, 1e-6);
    }
}

TEST(LevelLayers, QuickShotsLeaveOverlappingMarksEachWithItsOwnRotation) {
    LevelOnScreen s(2);
    scenes::LevelLayer& l = s.layer("pan04");
    const engine::Clip& taco = *l.taco();
    const auto aim = findPoint(taco.bounds(), [&](engine::Point p) { return taco.hitTestPoint(p, true); });
    ASSERT_TRUE(aim);
    // Handles, because the marks remove themselves: a handle turns empty with its clip, where a
    // raw pointer would dangle. The rolls are copied out after each shot, since the next one
    // overwrites `dice`.
    std::vector<engine::ClipHandle> marks;
    std::vector<double> dice;
    for (int shot = 0; shot < 3; ++shot) {
        engine::Clip* mark = s.shoot(l, {aim->x + shot * 2.0, aim->y});
        ASSERT_TRUE(mark);
        marks.push_back(mark->handle());
        dice.push_back(l.dice);
    }
    EXPECT_NE(dice[0], dice[1]);
    EXPECT_NE(dice[1], dice[2]);
    for (std::size_t k = 0; k < marks.size(); ++k) {
        ASSERT_TRUE(marks[k]) << "mark " << k << " is gone already";
        EXPECT_EQ(marks[k]->parent(), &l);
        EXPECT_DOUBLE_EQ(marks[k]->rotation(), dice[k]) << "mark " << k << " keeps its own turn";
        // New marks go on top, so the three fill the last places in the order of the shots: in a
        // layer with 10 children they have the indices 7, 8 and 9.
        EXPECT_EQ(l.childIndex(marks[k].get()), l.numChildren() - 3 + static_cast<int>(k)) << "the latest on top";
    }
    EXPECT_TRUE(marks[0]->bounds().overlaps(marks[1]->bounds()));
    s.g.step(15);
    for (const auto& m : marks) EXPECT_FALSE(m) << "each mark removes itself";
}

TEST(LevelLayers, WoodTakesTheWoodMarkOnlyInsideItsShape) {
    const struct {
        int place;
        const char* slot;
    } cases[] = {{2, "pan02"}, {2, "pan03"}, {2, "pan05"}, {5, "pan02"}, {5, "pan05"}, {6, "pan02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("place ") + std::to_string(c.place) + " " + c.slot);
        LevelOnScreen s(c.place);
        scenes::LevelLayer& l = s.layer(c.slot);
        const engine::Clip* wood = l.woodPart();
        ASSERT_TRUE(wood) << "no wood part where the class has one";
        EXPECT_EQ(wood->name(), "wood01");
        const engine::Clip& taco = *l.taco();
        const auto onWood = findPoint(wood->bounds(), [&](engine::Point p) { return wood->hitTestPoint(p, true); });
        const auto offWood = findPoint(taco.bounds(), [&](engine::Point p) {
            return taco.hitTestPoint(p, true) && !wood->hitTestPoint(p, true);
        });
        ASSERT_TRUE(onWood && offWood);
        engine::Clip* mark = s.shoot(l, *onWood);
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->className(), "missedShot01tree01");
        mark = s.shoot(l, *offWood);
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->className(), "missedShot01");
    }
}

TEST(LevelLayers, WoodIsJudgedByItsShapeNotItsBox) {
    // A trunk drawn as a frame: the middle of its box is not wood.
    const char* hollowTrunk = R"({"root": "panel02lvl04_274Wood", "classes": {"panel02lvl04_274Wood": {"art": [{"shapes": [{
        "path": "M-40 -200 L40 -200 L40 200 L-40 200 Z M-20 -180 L20 -180 L20 180 L-20 180 Z",
        "fill": "#3a2a1e", "fillRule": "evenodd"}]}]}}})";
    // The frame replaces the wood of pan02 at place 6. With the even-odd rule its two outlines
    // leave a band 20 wide: (0, 0) lies inside both and is a hole, while (-30, 0) lies between -40
    // and -20 and is solid.
    LevelOnScreen s(6, game_testing::shippedSceneWith(hollowTrunk));
    scenes::LevelLayer& l = s.layer("pan02");
    const engine::Clip& wood = *l.woodPart();
    const engine::Point middle = wood.localToStage({0, 0});
    // The last argument picks the test: false asks for the box, true for the drawn shape. These
    // two checks prove that the point tells box and shape apart; without them the plain mark below
    // could come from a point that misses the wood altogether.
    ASSERT_TRUE(wood.hitTestPoint(middle, false));
    ASSERT_FALSE(wood.hitTestPoint(middle, true));
    engine::Clip* mark = s.shoot(l, middle);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->className(), "missedShot01");
    mark = s.shoot(l, wood.localToStage({-30, 0}));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->className(), "missedShot01tree01");
}

TEST(LevelLayers, InvisibleHitOutlinesArePickedAndMarked) {
    const struct {
        int place;
        const char* slot;
        const char* outline;
    } cases[] = {{2, "pan00", "pan00taco01_195"}, {5, "pan01", "pan01taco01lvl02_224"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outline);
        LevelOnScreen s(c.place);
        shell::gameRoot& r = s.g.root();
        scenes::LevelLayer& target = s.layer(c.slot);
        engine::Clip& outline = *target.taco();
        EXPECT_EQ(outline.className(), c.outline);
        EXPECT_FALSE(outline.visible());
        EXPECT_FALSE(outline.isPlaying());
        EXPECT_EQ(outline.currentFrame(), 1);

        // The world as the director lists it, nearest first, held in place.
        r.removeFrameHandler("moveWorld");
        r.removeFrameHandler("followBall");
        std::vector<scenes::LevelLayer*> world;
        for (const SlotConstants& sc : kSlots) world.push_back(&s.layer(sc.slot));
        // The nearest layer has the largest yTrack, so pan00 with 400 comes first, and sorting
        // also moves pan08b to its place between pan07 and pan08. The search below relies on this
        // order.
        std::sort(world.begin(), world.end(), [](auto* a, auto* b) { return a->yTrack > b->yTrack; });
        r.mcWorld.clear();
        for (auto* w : world) r.mcWorld.push_back(w->handle());

        // A point of the outline that no nearer layer covers.
        const auto aim = findPoint(outline.bounds(), [&](engine::Point p) {
            if (!outline.hitTestPoint(p, true)) return false;
            for (auto* w : world) {
                // The walk starts at the nearest layer, so reaching the target means that no layer
                // in front covers the point. A hit on an earlier one rejects it, since that layer
                // would be picked instead.
                if (w == &target) return true;
                if (w->taco()->hitTestPoint(p, true)) return false;
            }
            return false;
        });
        ASSERT_TRUE(aim);
        r.correctP = *aim;
        s.g.step();
        EXPECT_EQ(r.currentTarget.get(), &target);
        // The pin point's scale follows the depth of the picked layer: 1 + 5.3 = 6.3 for pan00 and
        // 1 + 3.22 = 4.22 for pan01.
        EXPECT_DOUBLE_EQ(s.g.at("myDot.pinPoint").scaleX(), 1 + target.yScaler);

        engine::Clip* mark = s.shoot(*dynamic_cast<scenes::LevelLayer*>(r.currentTarget.get()), *aim);
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->className(), "missedShot01");
        EXPECT_EQ(mark->parent(), &target);
    }
}

}  // namespace
