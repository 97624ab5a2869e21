// The character gallery on the seating page: the floor of the nine extra looks
// with a lock on each look not yet earned, the row of Santa and Mrs Claus, and
// the info box, which a touch on a slot opens on that slot's entry and a second
// touch closes.

#include "SettingsFixture.h"
#include "screens/galleryLooks.h"
#include "screens/seatingsSelectText_385.h"
#include "screens/zombieforseatings_379.h"
#include "shell/gameRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using screens::seatingsSelectText_385;
using settings_testing::below;
using settings_testing::SettingsGame;

std::string two(int k) { return (k < 10 ? "0" : "") + std::to_string(k); }

struct GalleryGame : SettingsGame {
    explicit GalleryGame(platform::RecordStore::Record record = {}) {
        launch(std::move(record));
        quietMenu();
        openGallery();
    }
    engine::Clip& screen() { return at("settingsnest.seating.ipad.innards"); }
    engine::Clip& floor() { return screen().at("elves"); }
    engine::Clip& locks() { return floor().at("locks"); }
    engine::Clip& row() { return screen().at("santa"); }
    engine::Clip& box() { return screen().at("infoBox"); }
    engine::Clip& copy() { return box().at("ghoul5"); }
    engine::Clip& slot(int k) { return floor().at("butt" + two(k)); }
    engine::Clip& figure(int k) { return floor().at("ghoul" + std::to_string(k)); }
    bool lockShown(int k) { return locks().visible() && (k == 9 || locks().at("lock" + two(k)).visible()); }
    int text() { return box().at("infonest").currentFrame(); }
};

TEST(GalleryFloor, ShowsALockOnEveryLookNotYetEarned) {
    for (int elves : {0, 4, 8, 9}) {
        SCOPED_TRACE(elves);
        GalleryGame g({{"unlockedElves", elves}});
        EXPECT_EQ(g.floor().currentFrame(), elves + 3);
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.lockShown(k), k > elves) << "slot " << k;
        EXPECT_EQ(g.locks().visible(), elves < 9) << "with all nine, no chosen mark either";
    }
}

TEST(GalleryFloor, EachFigureWearsItsLookAndIdles) {
    GalleryGame g;
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        const screens::GalleryLook& look = screens::kGalleryLook[size_t(k - 1)];
        engine::Clip& f = g.figure(k);
        EXPECT_EQ(below(f, "head.zom1").currentFrame(), look.head);
        EXPECT_EQ(below(f, "head.zom2").currentFrame(), look.head);
        EXPECT_EQ(f.at("neck").currentFrame(), look.neck);
        EXPECT_EQ(f.at("chest").currentFrame(), look.chest);
        if (look.floorThighs) {
            EXPECT_EQ(f.at("thigh2").currentFrame(), look.floorThighs);
        }
        EXPECT_TRUE(f.isPlaying());
        EXPECT_FALSE(f.touchable()) << "touches go to the slot below";
        EXPECT_EQ(below(f, "head.zom1.hat").currentFrame(), below(f, "head.zom2.hat").currentFrame()) << "one hat";
    }
}

TEST(GalleryFloor, ATouchOnASlotOpensItsEntryAndASecondClosesIt) {
    GalleryGame g({{"unlockedElves", 4}});
    struct Step {
        int slot;
        int box;   // the info box's frame after the touch
        int text;  // 2 the description, 1 the locked text; 0: no text
        bool copy;
        const char* cue;
    };
    const Step steps[] = {
        {2, 3, 2, true, "menu01"},    // earned
        {7, 8, 1, false, "menu01"},   // locked: the locked text, no figure
        {7, 1, 0, false, "menu02"},   // the same slot again closes the entry
        {4, 5, 2, true, "menu01"},
        {5, 6, 1, false, "menu01"},   // another slot replaces the entry
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("slot " + std::to_string(s.slot));
        const int before = g.cues(s.cue);
        g.touch(g.slot(s.slot));
        EXPECT_EQ(g.box().currentFrame(), s.box);
        EXPECT_EQ(g.locks().currentFrame(), s.box) << "the chosen mark follows the box";
        if (s.text) {
            EXPECT_EQ(g.text(), s.text);
        }
        EXPECT_EQ(g.copy().visible(), s.copy);
        EXPECT_EQ(g.cues(s.cue), before + 1);
    }
}

// The large copy takes the slot's look and box thighs, runs in step with the
// floor figure wearing its hats, and runs from frame 10 when the floor figure
// is in its last segment.
TEST(GalleryFloor, TheLargeCopyFollowsItsFloorFigure) {
    for (int floorFrame : {40, 180, 260}) {
        SCOPED_TRACE(floorFrame);
        GalleryGame g({{"unlockedElves", 9}});
        engine::Clip& f = g.figure(3);
        f.gotoAndPlay(floorFrame);
        g.box().gotoAndStop(4);  // the entry of slot 3, as its touch shows it
        engine::Clip& copy = g.copy();
        const screens::GalleryLook& look = screens::kGalleryLook[2];
        EXPECT_TRUE(copy.visible());
        EXPECT_EQ(below(copy, "head.zom1").currentFrame(), look.head);
        EXPECT_EQ(copy.at("chest").currentFrame(), look.chest);
        EXPECT_EQ(copy.at("thigh1").currentFrame(), look.boxThighs);
        EXPECT_EQ(below(copy, "head.zom1.hat").currentFrame(), below(f, "head.zom1.hat").currentFrame());
        EXPECT_EQ(below(copy, "head.zom2.hat").currentFrame(), below(f, "head.zom2.hat").currentFrame());
        if (floorFrame >= f.frameOf(screens::zombieforseatings_379::kLastSegment)) {
            EXPECT_LT(copy.currentFrame(), 20) << "from frame 10";
        } else {
            EXPECT_EQ(copy.currentFrame(), f.currentFrame()) << "in step";
        }
        // The copy lives on every frame of the box, so no new one rolls hats of
        // its own over those it took.
        const engine::ClipHandle same = copy.handle();
        g.touch(g.slot(3));
        EXPECT_FALSE(copy.visible()) << "hidden on the empty box";
        g.touch(g.row().at("butt01"));
        EXPECT_FALSE(copy.visible()) << "hidden on Santa's entry";
        g.touch(g.slot(3));
        EXPECT_TRUE(same);
        EXPECT_EQ(below(copy, "head.zom1.hat").currentFrame(), below(f, "head.zom1.hat").currentFrame());
    }
}

TEST(GalleryRow, SantaAndMrsClausShowOnceEarned) {
    struct Case {
        int santaBeat, mrsClaus;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE("santaBeat " + std::to_string(c.santaBeat) + ", sexySantaUnlocked " + std::to_string(c.mrsClaus));
        GalleryGame g({{"santaBeat", c.santaBeat}, {"sexySantaUnlocked", c.mrsClaus}});
        engine::Clip& row = g.row();
        EXPECT_EQ(row.currentFrame(), c.santaBeat + 2);
        EXPECT_EQ(row.at("lockBox").visible(), c.santaBeat == 0);
        EXPECT_EQ(row.at("lockBox2").visible(), c.mrsClaus == 0);
        EXPECT_TRUE(row.at("walk").visible()) << "Santa stands in his slot, locked or not";
        const engine::Clip* nest = game_testing::lastOfClass(row, "seatingsmrsclausenest_375");
        ASSERT_NE(nest, nullptr);
        EXPECT_EQ(nest->currentFrame(), c.mrsClaus ? 2 : 1) << "Mrs Claus stands there only once earned";

        g.touch(row.at("butt01"));
        EXPECT_EQ(g.box().currentFrame(), seatingsSelectText_385::kSanta);
        EXPECT_EQ(row.at("lockBox").currentFrame(), 2);
        EXPECT_EQ(g.text(), c.santaBeat ? 2 : 1);
        EXPECT_EQ(g.box().at("santa").visible(), c.santaBeat == 1);

        g.touch(row.at("butt02"));
        EXPECT_EQ(g.box().currentFrame(), seatingsSelectText_385::kMrsClaus);
        EXPECT_EQ(row.at("lockBox").currentFrame(), 1);
        EXPECT_EQ(row.at("lockBox2").currentFrame(), 2);
        EXPECT_EQ(g.text(), c.mrsClaus ? 2 : 1);
        EXPECT_EQ(g.box().at("santa").visible(), c.mrsClaus == 1);

        g.touch(row.at("butt02"));
        EXPECT_EQ(g.box().currentFrame(), seatingsSelectText_385::kEmpty);
        EXPECT_EQ(row.at("lockBox2").currentFrame(), 1);
        g.touch(g.slot(1));
        g.touch(row.at("butt01"));
        EXPECT_EQ(g.locks().currentFrame(), 1) << "the floor's mark cleared";
    }
}

}  // namespace
