// The figure's body-part and look clips: each part shows the frame its holder's
// look field names (the plain look when the holder has none), the blood
// overlays, and the head's idle motions driven by the random source.

#include "FigureFixture.h"
#include "characters/charHeadRANDOMIZER_78.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using engine::Clip;
using figure_testing::Figures;
using figure_testing::Look;

namespace {

// Where each part sits in the figure and which field it shows.
struct Part {
    const char* path;  // below the body clip, '/'-separated
    const char* field;
};
const Part kParts[] = {
    {"chest", "randomChest"},         {"forearm", "randomArm"},          {"thigh1", "randomLegs"},
    {"thigh2", "randomLegs"},         {"neck", "randomLegs"},            {"head/zom1", "randomHead"},
    {"head/zom2", "randomHead"},      {"head/zom1/hat", "randomHat"},    {"head/zom2/hat", "randomHat"},
    {"head/zom1/damages", "bloodHead"}, {"head/zom2/damages", "bloodHead"}, {"head/zom1/headmask", "bloodHead"},
    {"head/zom2/headmask", "bloodHead"},
};

Clip& below(Clip& from, const std::string& path) {
    Clip* c = &from;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        c = &c->at(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return *c;
}

const Look kPlain = {{"randomHead", 1}, {"randomHat", 2}, {"randomChest", 2}, {"randomArm", 1}, {"randomLegs", 2}, {"bloodHead", 2}};

Look with(Look look, const std::string& field, int value) {
    look[field] = value;
    return look;
}

// Every part of the figure stands stopped on the frame of its field in `look`,
// or on frame 2 where the look leaves the field out.
void expectLook(Clip& holder, const Look& look) {
    for (const Part& p : kParts) {
        SCOPED_TRACE(p.path);
        const Clip& part = below(Figures::walk(holder), p.path);
        const auto it = look.find(p.field);
        EXPECT_EQ(part.currentFrame(), it == look.end() ? 2 : it->second);
        EXPECT_FALSE(part.isPlaying());
    }
}

TEST(BodyParts, EachPartShowsTheFrameItsFieldNames) {
    struct Case {
        const char* field;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"randomChest", {2, 3, 4, 5, 6, 10}}, {"randomArm", {1, 4, 7}},   {"randomLegs", {2, 3}},
        {"randomHead", {1, 6, 11, 15}},       {"randomHat", {1, 2, 9, 15}}, {"bloodHead", {2, 3, 6}},
    };
    Figures f;
    for (const Case& c : cases) {
        for (int v : c.values) {
            SCOPED_TRACE(std::string(c.field) + " " + std::to_string(v));
            const Look look = with(kPlain, c.field, v);
            Clip& holder = f.figure(look);
            expectLook(holder, look);  // on the first frame the figure is shown
            f.host.step(5);
            expectLook(holder, look);  // and held there
        }
    }
}

// Every variant a look can name is drawn; the clean overlay frames draw nothing.
TEST(BodyParts, EveryLookFrameHasArt) {
    const struct {
        const char* className;
        int first, last;
        bool drawn;
    } cases[] = {
        {"charChestRANDOMIZER_74", 1, 10, true}, {"charForearm_77", 1, 7, true},    {"charThigh2_69", 1, 3, true},
        {"zombie1_head_kabukitopL_79", 1, 15, true}, {"zombiehats_81", 2, 15, true}, {"zombiehats_81", 1, 1, false},
        {"girlheaddamage_82", 3, 6, true},       {"girlheaddamage_82", 1, 2, false}, {"headmaskL_84", 3, 6, true},
        {"headmaskL_84", 1, 2, false},
    };
    const auto scene = figure_testing::fixtureScene();
    for (const auto& c : cases) {
        const engine::ClassDef* def = scene->find(c.className);
        ASSERT_NE(def, nullptr) << c.className;
        for (int frame = c.first; frame <= c.last; ++frame) {
            bool drawn = false;
            for (const auto& art : def->art) drawn = drawn || (art.first <= frame && frame <= art.last);
            EXPECT_EQ(drawn, c.drawn) << c.className << " frame " << frame;
        }
    }
}

TEST(BodyParts, ElfLookShowsElfFaceChestAndLegs) {
    Figures f;
    const Look elf = {{"randomHead", 12}, {"randomHat", 10}, {"randomChest", 8}, {"randomArm", 3}, {"randomLegs", 3}, {"bloodHead", 2}};
    Clip& holder = f.figure(elf);
    expectLook(holder, elf);
    EXPECT_EQ(Figures::walk(holder).at("neck").currentFrame(), 3);
}

TEST(BodyParts, AHolderWithoutTheFieldsShowsThePlainLook) {
    Figures f;
    expectLook(f.figure({}), {});
    // Only some fields carried: the others read as the plain look.
    const Look some = {{"randomHead", 9}, {"randomArm", 6}};
    expectLook(f.figure(some), some);
    // A part with nothing at its depth at all, such as one shown on its own.
    Clip* lone = nullptr;
    f.inTick([&] { lone = f.host.runtime().root().addChild("charChestRANDOMIZER_74"); });
    EXPECT_EQ(lone->currentFrame(), 2);
}

TEST(BodyParts, PartsReadTheLookOnlyWhenTheyStartShowing) {
    Figures f;
    Clip& holder = f.figure(kPlain);
    const Look changed = {{"randomHead", 13}, {"randomHat", 11}, {"randomChest", 9}, {"randomArm", 5}, {"randomLegs", 3}, {"bloodHead", 4}};
    f.inTick([&] {
        for (const auto& [field, value] : changed) holder.setDynamic(field, value);
    });
    f.host.step(3);
    expectLook(holder, kPlain);
    // The figure shown anew (the body rebuilt) takes the new look.
    f.inTick([&] {
        holder.gotoAndStop(1);
        holder.gotoAndStop(2);
    });
    expectLook(holder, changed);
}

const char* const kOverlays[] = {"head/zom1/damages", "head/zom2/damages", "head/zom1/headmask", "head/zom2/headmask"};

TEST(BodyParts, CleanHeadHidesTheBloodUntilTheOverlaysAreSentToABloodFrame) {
    Figures f;
    Clip& holder = f.figure(kPlain);
    Clip& walk = Figures::walk(holder);
    for (const char* damages : {"head/zom1/damages", "head/zom2/damages"}) EXPECT_FALSE(below(walk, damages).visible()) << damages;
    for (const char* mask : {"head/zom1/headmask", "head/zom2/headmask"}) {
        EXPECT_EQ(below(walk, mask).currentFrame(), 2) << mask;
        EXPECT_TRUE(below(walk, mask).visible()) << mask;
    }
    // The first head hit sends all four overlays to one blood frame.
    f.inTick([&] {
        for (const char* o : kOverlays) below(walk, o).gotoAndStop(5);
    });
    for (const char* o : kOverlays) {
        EXPECT_EQ(below(walk, o).currentFrame(), 5) << o;
        EXPECT_TRUE(below(walk, o).visible()) << o;
    }
}

TEST(BodyParts, BloodyLookShowsTheDamageFromTheFirstFrame) {
    for (int blood = 3; blood <= 6; ++blood) {
        SCOPED_TRACE(blood);
        Figures f;
        Clip& holder = f.figure(with(kPlain, "bloodHead", blood));
        for (const char* o : kOverlays) {
            EXPECT_EQ(below(Figures::walk(holder), o).currentFrame(), blood) << o;
            EXPECT_TRUE(below(Figures::walk(holder), o).visible()) << o;
        }
    }
}

// A seed whose first draw, times 100, falls within (lo, hi].
std::uint64_t seedDrawing(double lo, double hi) {
    for (std::uint64_t s = 1;; ++s) {
        engine::Random r(s);
        const double d = r.next() * 100;
        if (d > lo && d <= hi) return s;
    }
}

TEST(BodyParts, HeadChoosesItsNextMotionFromTheDraw) {
    struct Case {
        int frame;           // the decision frame
        double lo, hi;       // the draw, r x 100, lies in (lo, hi]
        const char* next;    // label jumped to, or none: plays on
    };
    const Case cases[] = {
        {151, 39.5, 40.5, nullptr},     {151, 29.5, 30.0, "looper"},   {151, 30.0, 30.5, nullptr},
        {151, 50.0, 50.5, "lookup"},    {151, 59.5, 60.5, "lookup"},   {151, 70.5, 71.0, "shakeno"},
        {151, 85.0, 86.0, "shakeyes"},  {205, 60.0, 61.0, "looper"},   {205, 39.5, 40.5, nullptr},
        {243, 60.0, 61.0, "looper"},    {243, 49.5, 50.0, nullptr},    {273, 85.0, 86.0, "shakeyes"},
        {273, 60.0, 61.0, "shakeno"},   {273, 49.5, 50.0, "looper"},   {303, 85.0, 86.0, "shakeno"},
        {303, 60.0, 61.0, "shakeyes"},  {303, 39.5, 40.5, "looper"},
    };
    Figures f;
    Clip& holder = f.figure({{"randomHead", 4}, {"randomHat", 7}});
    auto& head = dynamic_cast<characters::charHeadRANDOMIZER_78&>(Figures::head(holder));
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + ", draw in (" + std::to_string(c.lo) + ", " + std::to_string(c.hi) + "]");
        f.inTick([&] { head.gotoAndPlay(c.frame - 1); });
        f.host.runtime().random().seed(seedDrawing(c.lo, c.hi));
        f.host.step();
        EXPECT_GT(head.dice, c.lo);
        EXPECT_LE(head.dice, c.hi);
        EXPECT_EQ(head.currentFrame(), c.next ? head.frameOf(c.next) : c.frame);
        EXPECT_TRUE(head.isPlaying());
        f.host.step();
        EXPECT_EQ(head.currentFrame(), (c.next ? head.frameOf(c.next) : c.frame) + 1);
    }
    // The face layers keep their look through all the motions.
    expectLook(holder, {{"randomHead", 4}, {"randomHat", 7}});
}

TEST(BodyParts, MotionsPlayedByReactionsReturnToTheLooper) {
    const struct {
        const char* label;
        int length;  // frames from the label to the segment's last frame
    } motions[] = {{"lookup", 29}, {"headshot01", 29}, {"headshot02", 31}, {"bow", 29}};
    Figures f;
    Clip& head = Figures::head(f.figure(kPlain));
    EXPECT_EQ(head.frameOf("shakeno"), 244);
    EXPECT_EQ(head.frameOf("shakeyes"), 274);
    for (const auto& m : motions) {
        SCOPED_TRACE(m.label);
        f.inTick([&] { head.gotoAndPlay(m.label); });
        const double diceBefore = head.get("dice").toNumber();
        f.host.step(m.length - 1);
        EXPECT_EQ(head.currentFrame(), head.frameOf(m.label) + m.length - 1);
        f.host.step();
        EXPECT_EQ(head.currentFrame(), 1) << "back at the start of \"looper\"";
        EXPECT_TRUE(head.isPlaying());
        EXPECT_EQ(head.get("dice").toNumber(), diceBefore) << "no draw on the way back";
    }
}

TEST(BodyParts, LooperRunsItsWholeLoopBeforeTheFirstDecision) {
    Figures f;
    Clip& head = Figures::head(f.figure(kPlain));
    EXPECT_FALSE(head.at("hitHead").visible());
    EXPECT_EQ(head.currentFrame(), 1);
    EXPECT_TRUE(head.isPlaying());
    f.host.step(149);
    EXPECT_EQ(head.currentFrame(), 150);
    EXPECT_EQ(head.get("dice").toNumber(), 0) << "no draw before frame 151";
}

}  // namespace
