// Shot feedback: each clip plays through once where code created it and removes
// itself on its last frame; the score pop-up shows the amount it was sent to.

#include "GameHarness.h"

#include <functional>
#include <variant>

using game_testing::Game;

namespace {

class ShotFeedback : public ::testing::Test {
protected:
    void SetUp() override {
        g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}});
        g.start();
        g.runStartUp();
    }
    // Runs `fn` as a step inside the next tick, as the game's shot code runs.
    void inTick(std::function<void()> fn) { g.inTick(std::move(fn)); }
    // Creates the clip at a hit point inside a step; the tick that ran it has ended.
    engine::ClipHandle create(const char* className, double x = 300, double y = 200) {
        engine::ClipHandle h;
        inTick([&] {
            engine::Clip* c = g.at("cam1").addChild(className);
            c->setPosition(x, y);
            h = c->handle();
        });
        return h;
    }
    Game g;
};

TEST_F(ShotFeedback, PlaysOnceAFrameATickAndRemovesItselfOnItsLastFrame) {
    const struct {
        const char* className;
        int frames;
    } cases[] = {{"hitScore01", 22}, {"hitShot01", 15}, {"missedShot01", 15}, {"missedShot01tree01", 13}};
    engine::Clip& parent = g.at("cam1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        const int before = parent.numChildren();
        const engine::ClipHandle h = create(c.className);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->currentFrame(), 1);
        EXPECT_EQ(parent.numChildren(), before + 1);
        for (int frame = 2; frame < c.frames; ++frame) {
            g.step();
            ASSERT_TRUE(h) << "gone before its last frame, on tick for frame " << frame;
            EXPECT_EQ(h->currentFrame(), frame);
            EXPECT_TRUE(h->isPlaying());
        }
        g.step();
        EXPECT_FALSE(h) << "still there on its last frame";
        EXPECT_EQ(parent.numChildren(), before);
        g.step(30);
        EXPECT_EQ(parent.numChildren(), before) << "and nothing comes back";
    }
}

TEST_F(ShotFeedback, MarksInQuickSuccessionEachGoOnTheirOwnLastFrame) {
    const engine::ClipHandle first = create("missedShot01", 100, 100);
    const engine::ClipHandle wood = create("missedShot01tree01", 140, 100);
    g.step();
    const engine::ClipHandle second = create("missedShot01", 180, 100);
    // Created on ticks 0, 1 and 3 counted from the first; 15, 13 and 15 frames long.
    struct Mark {
        const engine::ClipHandle* handle;
        int removedOnTick;
        const char* what;
    };
    const Mark marks[] = {{&first, 14, "first snow mark"}, {&wood, 13, "wood mark"}, {&second, 17, "second snow mark"}};
    for (int tick = 4; tick <= 18; ++tick) {
        g.step();
        for (const Mark& m : marks) EXPECT_EQ(bool(*m.handle), tick < m.removedOnTick) << m.what << " on tick " << tick;
    }
}

// The pop-up's amount is the scorenest's frame; it holds whatever frame the
// creator sends it to in the creating step, and frame 1 when not sent.
TEST_F(ShotFeedback, ThePopUpHoldsTheAmountItIsSentTo) {
    const char* amounts[] = {"+5", "+25", "+50", "+15", "+75", "+150", "\u2212500"};
    for (int sent = 0; sent <= 7; ++sent) {
        SCOPED_TRACE("sent to " + std::to_string(sent));
        engine::Handle<engine::Clip> nest;
        engine::ClipHandle pop;
        inTick([&] {
            engine::Clip* p = g.at("cam1").addChild("hitScore01");
            pop = p->handle();
            nest = &p->at("scorenest");
            if (sent > 0) nest->gotoAndStop(sent);
        });
        const int frame = sent > 0 ? sent : 1;
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(nest);
            EXPECT_EQ(nest->currentFrame(), frame) << "after " << i << " ticks";
            EXPECT_FALSE(nest->isPlaying());
            g.step();
        }
        ASSERT_TRUE(nest) << "gone before the pop-up's last frame";
        const auto& art = nest->classDef().art;
        ASSERT_FALSE(nest->currentArt().empty());
        for (int index : nest->currentArt()) {
            const auto* text = std::get_if<engine::TextArt>(&art[static_cast<std::size_t>(index)].art);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text, amounts[frame - 1]);
        }
        g.step();
        EXPECT_FALSE(pop) << "the pop-up takes its amount with it";
        EXPECT_FALSE(nest);
    }
}

}  // namespace
