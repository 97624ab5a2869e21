// The level directors: pacing by difficulty, the world lists they register, the
// frames they hold on, the zombies that join on add frames, the depth sort with
// its restack, and the hand-over of a shot to the current target.

#include "GameHarness.h"
#include "scenes/LevelDirector.h"
#include "shell/WorldObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using game_testing::Game;

namespace {

// One row per level: place is the frame of cam1.cam2 that holds it, director the scene class of
// its cam3, key the root variable carrying its difficulty. startingZombies counts the ghouls that
// stand there on frame 20 at difficulty 0, with 0 marking the level where Santa enters ahead of
// ghoul01.
struct Level {
    int place;
    const char* director;
    const char* key;
    int startingZombies;
};

// In order of play.
const Level kLevels[] = {
    {2, "characternest_105", "level02diffi", 4},
    {5, "characternestlevel03_231", "level04diffi", 5},
    {4, "characternestlevel02_198", "level03diffi", 6},
    {6, "characternestlevel04_258", "level05diffi", 0},
};
// These are references into kLevels, and the case tables hold references too, so a test can tell a
// level by comparing addresses, as with &c.level == &kFourth. A copied Level would break that. The
// index is the order of play, which differs from the place: kSecond sits at place 5.
const Level& kFirst = kLevels[0];
const Level& kSecond = kLevels[1];
const Level& kFourth = kLevels[3];

// A world object of our own that counts the shots handed to it.
class shotCounter final : public shell::WorldObject {
public:
    explicit shotCounter(engine::ClipInit init) : WorldObject(std::move(init)) {}
    // Counts the call and does nothing else, so a target survives its hits and hits can be
    // compared with the exact number of shots handed over.
    void whatHit() override { ++hits; }
    int hits = 0;
};

// The class name here has to match the one LevelGame registers, or addChild would not build the
// C++ type. The child is called taco like the bodies inside the ghoul nests.
const char* kCounter = R"({"root": "shotCounter", "classes": {
  "shotCounter": {"children": [{"name": "taco", "class": "shotCounterDisc"}]},
  "shotCounterDisc": {"art": [{"shapes": [{"circle": [0, 0, 30], "fill": "#ff0000"}]}]}
}})";

// The game resting on the menu, then sent to a level with a chosen difficulty;
// the director has run its frame 1.
struct LevelGame : Game {
    // Builds the game on the shipped scene with the counter class added, so levels run on their
    // real placements while a test can still put in its own target.
    LevelGame(const Level& level, int difficulty)
        : Game({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kCounter),
               [](engine::ClassRegistry& r) { r.add<shotCounter>("shotCounter"); }) {
        launchToMenu();
        // The difficulty has to be in place before cam2 moves, because the director settles its
        // pacing on frame 1: the pacing test reads it right after construction, without a tick.
        root().set(level.key, difficulty);
        at("cam1.cam2").gotoAndStop(level.place);
    }

    // Looks the clip up anew at every call, so it follows whatever cam3 is at that moment. The
    // pointer form of the cast lets a wrong class fail with a readable message.
    scenes::LevelDirector& director() {
        auto* d = dynamic_cast<scenes::LevelDirector*>(&at("cam1.cam2.cam3"));
        if (!d) throw std::runtime_error("cam3 is no level director");
        return *d;
    }
    // Ticks until the director enters `frame` (from frame 1, frame f takes f - 1 ticks).
    void stepToFrame(int frame) {
        // The bound of 40 ticks ends the loop if the director holds early, and the check then
        // reports it. ASSERT_EQ in a helper leaves just the helper, so the calling test runs on
        // after a failure here.
        for (int i = 0; i < 40 && director().currentFrame() != frame; ++i) step();
        ASSERT_EQ(director().currentFrame(), frame);
    }
    engine::Clip& walkOf(const char* ghoul) { return director().at(ghoul).at("taco").at("walk"); }
    // The counter becomes a child of the director, so the reference is good while it stays there.
    // It joins none of the world lists by this call; a test that wants it sorted pushes its handle
    // itself.
    shotCounter& addCounter() { return *director().addChild<shotCounter>("shotCounter"); }
};

// How a list entry is named in the expectations: a layer's zone as
// "pan03.hit01", a figure's stopper as "ghoul01.hitButt", anything else by name.
std::string label(const engine::ClipHandle& h) {
    // The null check comes first because a handle can outlive its clip. A stopper lies two levels
    // below its nest (ghoul01, taco, hitButt), hence the double parent. rfind with position 0 is a
    // prefix test: hit01 inside pan03 gives pan03.hit01, while pan03 itself, whose parent is the
    // director, stays pan03.
    const engine::Clip* c = h.get();
    if (!c) return "<gone>";
    if (c->name() == "hitButt") return c->parent()->parent()->name() + ".hitButt";
    if (c->parent() && c->parent()->name().rfind("pan", 0) == 0) return c->parent()->name() + "." + c->name();
    return c->name();
}
std::vector<std::string> labels(const std::vector<engine::ClipHandle>& list) {
    std::vector<std::string> out;
    for (const auto& h : list) out.push_back(label(h));
    return out;
}
// An empty range gives an empty list, which the fourth level relies on with ghouls(1, 0). The
// fixed zero in the name limits the helper to numbers 1 to 9.
std::vector<std::string> ghouls(int from, int to, const char* suffix = "") {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back("ghoul0" + std::to_string(i) + suffix);
    return out;
}
// Takes the left side by value and appends to that copy, so shared lists such as kLayerNames stay
// unchanged and several lists can be chained in one expectation.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// NaN stands both for a gone clip and for a yTrack that is no number, so the order check below
// needs one test for unusable depths.
double depth(const engine::ClipHandle& h) {
    return h.get() ? h->get("yTrack").number().value_or(std::nan("")) : std::nan("");
}
// Nearest first; entries without a usable depth last.
bool sortedNearestFirst(const std::vector<engine::ClipHandle>& list) {
    // Comparing neighbours is enough: once a NaN appears, just another NaN may follow it. Depths
    // 500, 300, 300, NaN pass, since ties are allowed, while 500, NaN, 300 fails at the last pair.
    // Lists of no or one entry count as sorted.
    for (std::size_t i = 1; i < list.size(); ++i) {
        const double a = depth(list[i - 1]), b = depth(list[i]);
        if (std::isnan(a) && !std::isnan(b)) return false;
        if (!std::isnan(a) && !std::isnan(b) && a < b) return false;
    }
    return true;
}
// Compares clip addresses, not names. A null c matches an entry whose clip is gone, so asking for
// an absent child also reveals a dead handle left in the list.
bool contains(const std::vector<engine::ClipHandle>& list, const engine::Clip* c) {
    return std::any_of(list.begin(), list.end(), [c](const engine::ClipHandle& h) { return h.get() == c; });
}

// Where the scene description places a director's child.
double placedX(const char* director, const std::string& child) {
    // Reads the placement from the scene description, not from the running clip, so the expected x
    // does not depend on the code under test. The first key is the child's starting transform. The
    // director name must be one the scene defines.
    const engine::ClassDef* cls = game_testing::shippedScene()->find(director);
    for (const engine::Placement& p : cls->placements)
        if (p.name == child) return p.keys.front().t.x;
    throw std::runtime_error(std::string(director) + " places no " + child);
}

// The order matters: the registration test expects mcWorld to begin with the layers in just this
// sequence.
const std::vector<std::string> kLayerNames = {"pan00", "pan01", "pan02", "pan03", "pan04",
                                              "pan05", "pan06", "pan07", "pan08", "pan08b"};

TEST(LevelDirector, PacingComesFromTheDifficultyRow) {
    // Keys outside 0 to 2 are expected to fall back to the row of key 0: key 7 on the first level
    // and key -1 on the third repeat the figures of their key 0 rows.
    const struct {
        const Level& level;
        int key;
        double pressureChance, pressureLevel;
        int throwingProbability;
        double throwFar, throwNear;
    } cases[] = {
        {kLevels[0], 0, 10, 100, 100, 2, 3},     {kLevels[0], 1, 40, 600, 90, 1, 6},
        {kLevels[0], 2, 70, 1000, 50, 0.2, 14},  {kLevels[0], 7, 10, 100, 100, 2, 3},
        {kLevels[1], 0, 50, 0, 90, 3, 5.5},      {kLevels[1], 1, 65, 400, 85, 1.5, 10},
        {kLevels[1], 2, 80, 600, 50, 0.2, 14},   {kLevels[2], 0, 30, 150, 95, 6, 10},
        {kLevels[2], 1, 50, 300, 90, 0.9, 12},   {kLevels[2], 2, 70, 450, 50, 0.2, 14},
        {kLevels[2], -1, 30, 150, 95, 6, 10},    {kLevels[3], 0, 80, 1500, 95, 0.2, 0.9},
        {kLevels[3], 1, 80, 1500, 85, 3, 10},    {kLevels[3], 2, 90, 1500, 50, 5, 20},
    };
    for (const auto& c : cases) {
        LevelGame g(c.level, c.key);
        const std::string what = std::string(c.level.director) + " key " + std::to_string(c.key);
        scenes::LevelDirector& d = g.director();
        // By frame 1 the director has already made itself known to the root as cam3.
        EXPECT_EQ(g.root().cam3.get(), &d) << what;
        EXPECT_DOUBLE_EQ(d.pressureChance, c.pressureChance) << what;
        EXPECT_DOUBLE_EQ(d.pressureLevel, c.pressureLevel) << what;
        EXPECT_EQ(int(d.throwingProbability), c.throwingProbability) << what;
        EXPECT_DOUBLE_EQ(d.throwFar, c.throwFar) << what;
        EXPECT_DOUBLE_EQ(d.throwNear, c.throwNear) << what;
        EXPECT_EQ(int(d.throwing), 0) << what;
        EXPECT_EQ(d.thrower.get(), nullptr) << what;
        if (&c.level == &kFourth) {
            EXPECT_EQ(d.get("goSanta").toInt(), 0) << what;
            EXPECT_DOUBLE_EQ(d.number("santaReach"), 2) << what;
        }
    }
}

TEST(LevelDirector, HoldsOnTheStopFrameWithTheZombiesOfTheDifficulty) {
    // The zombie count follows from the hold frame. On the first level frame 20 has 4, frame 21
    // adds none, and frames 22 to 25 add one each, so a hold on 23 gives 6 and on 25 gives 8. On
    // the fourth, frame 21 adds three to ghoul01, so 23 also gives 6.
    const struct {
        const Level& level;
        int key;
        int frame;
        int zombies;
    } cases[] = {
        {kLevels[0], 0, 20, 4}, {kLevels[0], 1, 23, 6}, {kLevels[0], 2, 25, 8},
        {kLevels[1], 0, 20, 5}, {kLevels[1], 1, 23, 8}, {kLevels[1], 2, 23, 8},
        {kLevels[2], 0, 20, 6}, {kLevels[2], 1, 20, 6}, {kLevels[2], 2, 23, 8},
        {kLevels[3], 0, 20, 1}, {kLevels[3], 1, 23, 6}, {kLevels[3], 2, 25, 8},
    };
    for (const auto& c : cases) {
        LevelGame g(c.level, c.key);
        const std::string what = std::string(c.level.director) + " key " + std::to_string(c.key);
        // The furthest hold, frame 25, takes 24 ticks, so 60 leave plenty over to show that the
        // director stays there.
        g.step(60);
        scenes::LevelDirector& d = g.director();
        EXPECT_EQ(d.currentFrame(), c.frame) << what;
        EXPECT_FALSE(d.isPlaying()) << what;
        shell::gameRoot& r = g.root();
        ASSERT_EQ(int(r.mcZombies.size()), c.zombies) << what;
        // The zombies in play, and only they, exist; each is a mover, a world
        // object and a stopper through its body's hitButt.
        for (int i = 1; i <= 8; ++i) {
            const std::string name = "ghoul0" + std::to_string(i);
            engine::Clip* nest = d.child(name);
            // For a zombie not in play the nest is null, and the check then also demands that
            // mcZombies holds no entry whose clip is gone.
            EXPECT_EQ(nest != nullptr, contains(r.mcZombies, nest)) << what << " " << name;
            if (!nest) continue;
            EXPECT_TRUE(contains(r.mcWorld, nest)) << what << " " << name;
            EXPECT_TRUE(contains(r.mcMovers, nest)) << what << " " << name;
            EXPECT_TRUE(contains(r.mcStoppers, &nest->at("taco").at("hitButt"))) << what << " " << name;
            // Its depth lives in the body, mirrored by the nest and the stopper.
            const engine::Clip& body = nest->at("taco");
            EXPECT_DOUBLE_EQ(nest->number("yTrack"), body.y()) << what << " " << name;
            EXPECT_DOUBLE_EQ(nest->number("yScaler"), body.scaleY()) << what << " " << name;
            EXPECT_DOUBLE_EQ(body.at("hitButt").number("yScaler"), body.scaleY()) << what << " " << name;
        }
        if (&c.level == &kFourth) {
            engine::Clip& santa = d.at("santa");
            EXPECT_TRUE(contains(r.mcWorld, &santa)) << what;
            EXPECT_TRUE(contains(r.mcMovers, &santa)) << what;
            // Santa moves and blocks like a zombie but is left out of mcZombies, which is why the
            // fourth level's counts in the table do not include him.
            EXPECT_FALSE(contains(r.mcZombies, &santa)) << what;
            EXPECT_DOUBLE_EQ(santa.at("taco").at("hitButt").number("yScaler"), santa.number("yScaler")) << what;
        }
    }
}

TEST(LevelDirector, RegistersTheWorldListsOnFrame20BeforeTheFirstSort) {
    // The lists are compared in order, and that order is not simply the layer order: on the second
    // level the blockers of pan07 come before those of pan06.
    const struct {
        const Level& level;
        std::vector<std::string> stopperZones, blockers;
    } cases[] = {
        {kLevels[0],
         {"pan00.hit01", "pan01.hit01", "pan01.hit02", "pan02.hit01", "pan03.hit01", "pan03.hit02", "pan04.hit01", "pan05.hit01",
          "pan06.hit01", "pan06.hit02", "pan07.hit01"},
         {"pan03.block01", "pan04.block01", "pan06.block01", "pan07.block01"}},
        {kLevels[1],
         {"pan01.hit01", "pan02.hit01", "pan04.hit01", "pan05.hit01", "pan05.hit02", "pan06.hit01", "pan06.hit02", "pan07.hit01",
          "pan07.hit02", "pan07.hit03", "pan08b.hit01", "pan08b.hit02"},
         {"pan02.block01", "pan02.block02", "pan04.block01", "pan04.block02", "pan07.block01", "pan07.block02", "pan07.block03",
          "pan06.block01", "pan06.block02", "pan06.block03", "pan06.block04"}},
        {kLevels[2],
         {"pan01.hit01", "pan02.hit01", "pan02.hit02", "pan04.hit01", "pan04.hit02", "pan05.hit01", "pan05.hit02", "pan05.hit03",
          "pan05.hit04", "pan06.hit01", "pan07.hit01", "pan08b.hit01", "pan08b.hit02"},
         {"pan04.block01", "pan06.block01", "pan07.block01", "pan05.block01", "pan05.block02", "pan05.block03", "pan05.block04"}},
        {kLevels[3],
         {"pan00.hit01", "pan01.hit01", "pan02.hit01", "pan04.hit01", "pan04.hit02", "pan05.hit01", "pan06.hit01", "pan06.hit02",
          "pan06.hit03", "pan07.hit01", "pan07.hit02", "pan08b.hit01", "pan08b.hit02"},
         {"pan00.block01", "pan01.block01", "pan02.block01", "pan05.block01", "pan07.block01", "pan07.block02", "pan06.block01",
          "pan06.block02"}},
    };
    for (const auto& c : cases) {
        LevelGame g(c.level, 0);
        const std::string what = c.level.director;
        // The stop must be exactly here. One tick later the depth sort has run and mcWorld is no
        // longer in registration order.
        g.stepToFrame(20);
        shell::gameRoot& r = g.root();
        const int n = c.level.startingZombies;
        const std::vector<std::string> extras = n ? std::vector<std::string>{} : std::vector<std::string>{"santa", "ghoul01"};
        const std::vector<std::string> others = {"ball01", "penguin01", "penguin02"};
        // On the first level this makes 10 layers, 4 ghouls and 3 others, 17 entries; on the
        // fourth 10, 0 and 3 plus Santa and ghoul01, 15. The movers are the same list without the
        // layers.
        EXPECT_EQ(labels(r.mcWorld), kLayerNames + ghouls(1, n) + others + extras) << what;
        EXPECT_EQ(labels(r.mcMovers), ghouls(1, n) + others + extras) << what;
        const std::vector<std::string> extraStoppers =
            n ? std::vector<std::string>{} : std::vector<std::string>{"santa.hitButt", "ghoul01.hitButt"};
        // The ball and the penguins are world objects and movers but add no stopper, so after the
        // zones come just the figures with a hitButt.
        EXPECT_EQ(labels(r.mcStoppers), c.stopperZones + ghouls(1, n, ".hitButt") + extraStoppers) << what;
        EXPECT_EQ(labels(r.mcCockBlockers), c.blockers) << what;
        EXPECT_EQ(labels(r.mcZombies), n ? ghouls(1, n) : ghouls(1, 1)) << what;

        // Every zone the level's layers hold is registered, each once.
        scenes::LevelDirector& d = g.director();
        // The tables above are written by hand. This walk over the layers' real children ties them
        // to the scene, so a zone added there without being registered is noticed.
        for (const std::string& layer : kLayerNames) {
            const engine::Clip& l = d.at(layer);
            for (int i = 0; i < l.numChildren(); ++i) {
                const engine::Clip* zone = l.childAt(i);
                const bool hit = zone->name().rfind("hit", 0) == 0, block = zone->name().rfind("block", 0) == 0;
                if (!hit && !block) continue;
                const auto& list = hit ? r.mcStoppers : r.mcCockBlockers;
                EXPECT_EQ(std::count_if(list.begin(), list.end(), [zone](const engine::ClipHandle& h) { return h.get() == zone; }), 1)
                    << what << " " << layer << "." << zone->name();
            }
        }

        // Each registered body stands where the scene placed its nest.
        for (const engine::ClipHandle& h : r.mcMovers) {
            // The ball and the penguins are skipped; the comparison is for the figures whose nest
            // hands its placed x on to the body.
            if (h->name().rfind("ghoul", 0) != 0 && h->name() != "santa") continue;
            EXPECT_DOUBLE_EQ(h->at("taco").x(), placedX(c.level.director, h->name())) << what << " " << h->name();
        }
    }
}

TEST(LevelDirector, FourthLevelBringsSantaFirstThenZombiesInJoiningOrder) {
    LevelGame g(kFourth, 0);
    g.step(40);
    scenes::LevelDirector& d = g.director();
    ASSERT_EQ(d.currentFrame(), 20);
    shell::gameRoot& r = g.root();
    // These count what is registered ahead of the figures and serve as offsets below: 13 stopper
    // zones, 10 layers plus ball and two penguins in the world, and those last three as movers.
    const std::size_t zones = 13, world = 13, movers = 3;
    // As the kill ladder does it: one frame on per stepping kill.
    const struct {
        int frame;
        std::vector<std::string> joined;
    } steps[] = {
        {21, {"ghoul04", "ghoul03", "ghoul02"}}, {22, {"ghoul05"}}, {23, {"ghoul06"}}, {24, {"ghoul07"}}, {25, {"ghoul08"}},
        {25, {}},  // beyond the last add frame: nothing more
    };
    std::vector<std::string> inPlay = {"ghoul01"};
    for (const auto& s : steps) {
        // Called outside a tick, with the lists read straight after it: nextFrame has to create
        // and register the joining zombies before it returns. On the last frame it stays at 25.
        d.nextFrame();
        EXPECT_EQ(d.currentFrame(), s.frame);
        EXPECT_FALSE(d.isPlaying());
        // Zombies are listed in the order they join, not by number: after frame 21 the list reads
        // ghoul01, ghoul04, ghoul03, ghoul02.
        inPlay = inPlay + s.joined;
        EXPECT_EQ(labels(r.mcZombies), inPlay) << "frame " << s.frame;
    }
    g.step(10);
    EXPECT_EQ(d.currentFrame(), 25);

    std::vector<std::string> stopperTail = {"santa.hitButt"}, worldTail = {"santa"};
    for (const std::string& z : inPlay) {
        stopperTail.push_back(z + ".hitButt");
        worldTail.push_back(z);
    }
    // The size is asserted before the slice below, since begin() + zones would run past the end of
    // a shorter list.
    ASSERT_EQ(r.mcStoppers.size(), zones + stopperTail.size());
    EXPECT_EQ(labels({r.mcStoppers.begin() + zones, r.mcStoppers.end()}), stopperTail);
    ASSERT_EQ(r.mcMovers.size(), movers + worldTail.size());
    EXPECT_EQ(labels({r.mcMovers.begin() + movers, r.mcMovers.end()}), worldTail);
    // Just the size is compared here, because the depth sort has been reordering mcWorld. Stoppers
    // and movers keep their joining order and can be checked entry by entry.
    EXPECT_EQ(r.mcWorld.size(), world + worldTail.size());
    EXPECT_EQ(r.mcCockBlockers.size(), 8u);

    // The director's speed divisors win over the walks' own start values;
    // a zombie given none keeps its walk's 1.
    const std::pair<const char*, double> speeds[] = {{"ghoul01", 1}, {"ghoul02", 0.8}, {"ghoul03", 1.2}, {"ghoul04", 0.6},
                                                      {"ghoul05", 1},   {"ghoul06", 2},   {"ghoul07", 1},   {"ghoul08", 1}};
    // The value divides the forward step, so a lower one is faster. In the nearest depth band the
    // scale grows by 0.02 / 0.8 = 0.025 per step for ghoul02, against 0.02 / 2 = 0.01 for ghoul06.
    for (const auto& [ghoul, speed] : speeds) EXPECT_DOUBLE_EQ(g.walkOf(ghoul).number("speedDiffy"), speed) << ghoul;
}

TEST(LevelDirector, SpeedsAreSetOnStartingZombiesAndOnZombiesBornInATick) {
    // The second level on key 1 plays through its add frames in ticks; ghoul06 is
    // born on frame 21 together with the director's step that gives it 2.
    LevelGame g(kSecond, 1);
    // A joining body takes its nest's placed x too (checked on its birth frame,
    // before its walk moves it).
    g.stepToFrame(21);
    EXPECT_DOUBLE_EQ(g.director().at("ghoul06").at("taco").x(), placedX(kSecond.director, "ghoul06"));
    g.step(60);
    ASSERT_EQ(g.director().currentFrame(), 23);
    // The divisors belong to the level: ghoul04 gets 0.7 here and 0.6 on the fourth.
    const std::pair<const char*, double> speeds[] = {{"ghoul01", 1}, {"ghoul02", 0.8}, {"ghoul03", 1.2}, {"ghoul04", 0.7},
                                                      {"ghoul05", 1},   {"ghoul06", 2},   {"ghoul07", 1},   {"ghoul08", 1}};
    for (const auto& [ghoul, speed] : speeds) EXPECT_DOUBLE_EQ(g.walkOf(ghoul).number("speedDiffy"), speed) << ghoul;
}

TEST(LevelDirector, ALadderStepWhileTheAddFramesStillPlayHoldsThere) {
    LevelGame g(kFirst, 2);  // would play on to frame 25
    g.stepToFrame(21);
    scenes::LevelDirector& d = g.director();
    // The case is worth testing just while the director still plays. The step below must both
    // advance one frame and end that playing.
    ASSERT_TRUE(d.isPlaying());
    d.nextFrame();
    EXPECT_EQ(d.currentFrame(), 22);
    EXPECT_EQ(labels(g.root().mcZombies), ghouls(1, 5));
    g.step(10);
    EXPECT_EQ(d.currentFrame(), 22) << "the remaining add frames wait for later steps";
    EXPECT_EQ(g.root().mcZombies.size(), 5u);
    EXPECT_EQ(d.child("ghoul06"), nullptr) << "a joining zombie does not exist before its frame";
    // Four calls from frame 22 are one more than needed: three reach 25, and the last must neither
    // leave it nor add a zombie twice.
    for (int i = 0; i < 4; ++i) d.nextFrame();
    EXPECT_EQ(d.currentFrame(), 25);
    EXPECT_EQ(labels(g.root().mcZombies), ghouls(1, 8));
    EXPECT_EQ(g.root().mcStoppers.size(), 11u + 8u);
}

TEST(LevelDirector, FirstLevelStepFromTheHoldReachesFrame21WhichAddsNone) {
    LevelGame g(kFirst, 0);
    g.step(40);
    scenes::LevelDirector& d = g.director();
    ASSERT_EQ(d.currentFrame(), 20);
    d.nextFrame();
    EXPECT_EQ(d.currentFrame(), 21);
    // A step from the hold may bring nobody: frame 21 is passed without a newcomer, and ghoul05
    // joins on 22.
    EXPECT_EQ(g.root().mcZombies.size(), 4u);
    d.nextFrame();
    EXPECT_EQ(labels(g.root().mcZombies), ghouls(1, 5));
}

TEST(LevelDirector, TheFirstSortAndShotComeOnTheTickAfterFrame20) {
    LevelGame g(kFirst, 0);
    shell::gameRoot& r = g.root();
    g.at("myDot").removeFrameHandler("pick");  // the test chooses the target
    shotCounter& target = g.addCounter();
    r.currentTarget = target.handle();
    // The shot is set well before frame 20 and has to stay pending, so that the tick that attaches
    // the sort delivers it exactly once.
    r.shooting = 1;
    g.stepToFrame(20);
    scenes::LevelDirector& d = g.director();
    EXPECT_EQ(target.hits, 0) << "no shot is resolved before the sort is attached";
    const std::vector<std::string> registered = labels(r.mcWorld);
    // Makes sure the order is wrong beforehand; otherwise the sorted check after the next tick
    // could pass without any sorting.
    EXPECT_FALSE(sortedNearestFirst(r.mcWorld)) << "still in registration order";

    g.step();
    EXPECT_EQ(target.hits, 1);
    EXPECT_TRUE(sortedNearestFirst(r.mcWorld));
    // Both lists of names are put in alphabetical order, so equality means that no entry was lost,
    // added or doubled, whatever the depth order.
    std::vector<std::string> resorted = labels(r.mcWorld), before = registered;
    std::sort(resorted.begin(), resorted.end());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(resorted, before) << "the sort only reorders";

    // Stacked farthest lowest, nearest highest, and every other child above them.
    std::vector<const engine::Clip*> worldStack;
    // The start values lie outside the valid indexes, so the first clip found of either kind
    // replaces them. The loop runs upward, which leaves lastWorld at the topmost world child and
    // firstOther at the lowest of the rest.
    int lastWorld = -1, firstOther = d.numChildren();
    for (int i = 0; i < d.numChildren(); ++i) {
        const engine::Clip* c = d.childAt(i);
        if (contains(r.mcWorld, c)) {
            worldStack.push_back(c);
            lastWorld = i;
        } else {
            firstOther = std::min(firstOther, i);
        }
    }
    EXPECT_LT(lastWorld, firstOther);
    EXPECT_GT(d.childIndex(&d.at("danger")), lastWorld);
    std::vector<const engine::Clip*> nearestFirst;
    for (const auto& h : r.mcWorld) nearestFirst.push_back(h.get());
    // Children were collected from the bottom of the stack, farthest first, while mcWorld runs
    // nearest first, so one side is reversed before comparing.
    std::reverse(worldStack.begin(), worldStack.end());
    EXPECT_EQ(worldStack, nearestFirst);
}

TEST(LevelDirector, AShotGoesOnlyToAShootableTargetAndNeverInPause) {
    const struct {
        int shootable, paused, hits;
    } cases[] = {{1, 0, 1}, {0, 0, 0}, {1, 1, 0}};
    for (const auto& c : cases) {
        LevelGame g(kFirst, 0);
        shell::gameRoot& r = g.root();
        // Frame 20 is reached after 19 ticks and the first sort comes on the next, so after 25 the
        // director is already handing over shots.
        g.step(25);
        g.at("myDot").removeFrameHandler("pick");
        shotCounter& target = g.addCounter();
        target.shootable = c.shootable;
        r.currentTarget = target.handle();
        r.gamePaused = c.paused;
        const int shotsBefore = r.bulletsShot;
        // Holds the trigger until one shot is counted, at most 10 ticks, and then lets go so that
        // no second one follows. The further 10 ticks give the director time to pass the shot on.
        r.triggerDown = 1;
        g.at("shootingTime").play();
        for (int i = 0; i < 10 && r.bulletsShot == shotsBefore; ++i) g.step();
        r.triggerDown = 0;
        g.step(10);
        const std::string what = "shootable " + std::to_string(c.shootable) + " paused " + std::to_string(c.paused);
        // The shot must be counted in all three cases, paused too. That shows that zero hits come
        // from the refused hand-over and not from a gun that did not fire.
        EXPECT_EQ(r.bulletsShot - shotsBefore, 1) << what;
        EXPECT_EQ(target.hits, c.hits) << what;
    }
}

TEST(LevelDirector, SortingSurvivesNaNDepthsGoneEntriesAndForeignEntries) {
    LevelGame g(kFirst, 0);
    g.step(25);
    shell::gameRoot& r = g.root();
    scenes::LevelDirector& d = g.director();
    auto* g1 = dynamic_cast<shell::WorldObject*>(&d.at("ghoul01"));
    auto* g2 = dynamic_cast<shell::WorldObject*>(&d.at("ghoul02"));
    ASSERT_TRUE(g1 && g2);
    // NaN compares false with every number, so a plain less-than gives no consistent order; the
    // sort needs a rule of its own for such depths.
    g1->yTrack = std::numeric_limits<double>::quiet_NaN();
    g2->yTrack = std::numeric_limits<double>::quiet_NaN();
    // An entry that is not the director's own child: sorted, but left in its stack.
    engine::Clip& layer = d.at("pan03");
    auto* foreign = layer.addChild<shotCounter>("shotCounter");
    foreign->yTrack = 500;
    // Taken after the counter was added, so it is the place in pan03 that the restack must leave
    // alone.
    const int foreignIndex = layer.childIndex(foreign);
    r.mcWorld.push_back(foreign->handle());
    // An entry whose clip is gone.
    auto* gone = d.addChild<shotCounter>("shotCounter");
    r.mcWorld.push_back(gone->handle());
    // Removing the clip leaves its handle in mcWorld, now pointing at nothing. The size taken next
    // includes it, as the sort is expected to keep such entries.
    d.removeChild(gone);
    const std::size_t entries = r.mcWorld.size();

    g.step(3);
    ASSERT_EQ(r.mcWorld.size(), entries);
    EXPECT_TRUE(sortedNearestFirst(r.mcWorld));
    // Its depth of 500 makes it the nearest entry, so it leads the list although it was pushed
    // near the end and is no child of the director.
    EXPECT_EQ(r.mcWorld.front().get(), foreign);
    EXPECT_EQ(foreign->parent(), &layer);
    EXPECT_EQ(layer.childIndex(foreign), foreignIndex);
    // NaN and gone entries sit at the far end, the ghouls stacked lowest among the world.
    int nanAtEnd = 0;
    // Counts unusable depths from the back up to the first real number, then over the whole list.
    // Equal totals mean that none is left among the numbers. The two ghouls and the removed clip
    // should be among them.
    for (auto it = r.mcWorld.rbegin(); it != r.mcWorld.rend() && std::isnan(depth(*it)); ++it) ++nanAtEnd;
    int nanAnywhere = 0;
    for (const auto& h : r.mcWorld) nanAnywhere += std::isnan(depth(h)) ? 1 : 0;
    EXPECT_EQ(nanAtEnd, nanAnywhere);
    EXPECT_TRUE(contains({r.mcWorld.end() - nanAtEnd, r.mcWorld.end()}, g1));
}

// The level teardown unhooks each mover's body "shader" and stops its walk.
TEST(LevelDirector, EveryMoverCarriesABodyWithItsShaderAndWalk) {
    for (const Level& level : kLevels) {
        // Difficulty 2 brings all eight zombies into play on every level, so the joining ones are
        // checked along with those that start there.
        LevelGame g(level, 2);
        g.step(60);
        // Without this an empty list would let the loop below pass with nothing checked.
        ASSERT_FALSE(g.root().mcMovers.empty());
        for (const engine::ClipHandle& h : g.root().mcMovers) {
            const engine::Clip& body = h->at("taco");
            EXPECT_TRUE(body.hasFrameHandler("shader")) << level.director << " " << h->name();
            EXPECT_EQ(body.get("currentPlaying").clip().get(), body.child("walk")) << level.director << " " << h->name();
            // Needed beside the line above, which would also hold if the body had no walk and
            // currentPlaying were empty.
            EXPECT_NE(body.child("walk"), nullptr) << level.director << " " << h->name();
        }
    }
}

// Leaving the fourth level silences the theme through this path.
TEST(LevelDirector, SantasThemeRestsIdleUntilSentToPlayer) {
    LevelGame g(kFourth, 0);
    g.step(25);
    engine::Clip& bank = g.at("cam1.cam2.cam3.santa.taco.walk.soundbank");
    engine::Clip& theme = bank.at("themesong");
    EXPECT_FALSE(bank.visible());
    EXPECT_EQ(theme.currentFrame(), 1);
    EXPECT_FALSE(theme.isPlaying());
    // The recording sound host gives a negative volume for a sound that is not playing, so the
    // sign tells silence from sound here and below.
    EXPECT_LT(g.host.sound().volumeOf("santaTheme"), 0);
    theme.gotoAndStop("player");
    // The label change takes effect on the sound with the next tick, so the volume is read after a
    // step both here and after the stopper label.
    g.step();
    EXPECT_GT(g.host.sound().volumeOf("santaTheme"), 0);
    theme.gotoAndStop("stopper");
    g.step();
    EXPECT_LT(g.host.sound().volumeOf("santaTheme"), 0);
}

}  // namespace
