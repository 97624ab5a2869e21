// The instant messenger: a post runs the message box on the message's frame,
// timed messages leave by themselves, the menu's messages hold until closed,
// the tutorial moves on when one of its messages closes, and the figure in the
// box wears the look that the message carries.

#include "GameHarness.h"
#include "engine/Runtime.h"
#include "screens/instantMessengerMegabox_431.h"
#include "screens/instantmessengerMegaNest_430.h"

#include <algorithm>
#include <string>

using game_testing::Game;
using screens::instantmessengerMegaNest_430;
using Box = screens::instantMessengerMegabox_431;

namespace {

constexpr int kIdle = instantmessengerMegaNest_430::kIdleFrame;
// A labelled frame of the messenger, as the scene description places it.
int messengerFrame(const char* label) {
    return game_testing::shippedScene()->find("instantmessengerMegaNest_430")->labelFrame(label).value();
}

engine::Point centre(const engine::Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }

struct MessengerGame : Game {
    MessengerGame() {
        launchToMenu();
        // Only the tests post: the menu's texting zombie stands still.
        at("cam1.cam2.cam3.texterSpot.texter").stop();
    }
    engine::Clip& messenger() { return at("instantmessages"); }
    engine::Clip* box() { return messenger().child("instantmessenger"); }
    engine::Clip& ghoul() { return at("instantmessages.instantmessenger.ghoul5"); }
    engine::Clip& faceLayer(const char* name) { return at(std::string("instantmessages.instantmessenger.ghoul5.head.") + name); }
    int hub() { return root().messageHub; }
    double pause() { return root().number("messagePause"); }

    // A sender's post: the message number, then the messenger plays on.
    void post(int message) {
        root().messageFrom = message;
        messenger().play();
    }
    // Post and run to the frame where the box shows the message.
    void postAndShow(int message) {
        post(message);
        step(3);
        ASSERT_EQ(messenger().currentFrame(), instantmessengerMegaNest_430::kFirstShowFrame);
    }
    void tapClose() {
        const engine::Point p = centre(at("instantmessages.buttUp").bounds());
        host.touchBegin(5, p.x, p.y);
        step();
        host.touchEnd(5, p.x, p.y);
    }
    bool restsIdle() {
        return messenger().currentFrame() == kIdle && !messenger().isPlaying() && !messenger().visible() && !box();
    }
};

bool holdsMessage(int m) { return m >= 12 && m <= 21; }

// ---------------------------------------------------------------------------
// Showing a message

TEST(Messenger, APostShowsTheFrameOfItsMessageNumberWithItsSenderAndHoldFlag) {
    const struct {
        int message;
        const char* figure;  // the sender placed on that frame
        int text;            // the frame of the text holder (0: the holder has one frame)
    } cases[] = {
        {1, "santa", 5},     {2, "ghoul5", 2},  {10, "ghoul5", 10}, {11, "ghoul5", 9},   {12, "ghoul5", 9},
        {19, "ghoul5", 9},   {20, "ghoul5", 9}, {21, "ghoul5", 9},  {25, "elves", 0},    {27, "santa", 0},
        {35, "elves", 0},    {36, "santa", 0},  {36, "mrsclaus", 0}, {37, "santa", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("message " + std::to_string(c.message));
        MessengerGame g;
        g.root().messageSantamood = 5;
        g.root().messageHead = 9;
        g.root().setDynamic("messagePause", holdsMessage(c.message) ? 0 : 1);  // each box step writes it
        g.postAndShow(c.message);
        ASSERT_NE(g.box(), nullptr);
        EXPECT_EQ(g.box()->currentFrame(), c.message);
        EXPECT_FALSE(g.box()->isPlaying());
        EXPECT_TRUE(g.messenger().visible());
        EXPECT_EQ(g.pause(), holdsMessage(c.message) ? 1 : 0);
        EXPECT_EQ(g.box()->at("outbutton").visible(), holdsMessage(c.message));
        EXPECT_NE(g.box()->child(c.figure), nullptr);
        if (c.text) {
            EXPECT_EQ(g.box()->at("infonest").currentFrame(), c.text);
        }
        if (c.message == 11 || c.message == 20 || c.message == 21) {
            const int talk = g.box()->at("infonest").at("talk").currentFrame();
            EXPECT_GE(talk, 1);
            EXPECT_LE(talk, 100);
        }
    }
}

TEST(Messenger, EachMessagePlaysItsTone) {
    const struct {
        int message;
        const char* tone;
    } cases[] = {{1, "textAlert02"}, {3, "textAlert01"}, {11, "textAlert02"}, {14, "textAlert02"}, {21, "textAlert02"}, {30, "textAlert01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("message " + std::to_string(c.message));
        MessengerGame g;
        g.host.sound().clear();
        g.postAndShow(c.message);
        const auto played = g.host.sound().played();
        EXPECT_EQ(std::count(played.begin(), played.end(), std::string(c.tone)), 1);
    }
}

// The box reads the fields as they stand when the messenger reaches frame 5: of
// two posts in one display frame the later number wins.
TEST(Messenger, TwoPostsInOneFrameShowTheLastNumberWritten) {
    MessengerGame g;
    g.post(25);
    g.post(28);
    g.step();
    EXPECT_EQ(g.messenger().currentFrame(), 3);
    g.root().messageFrom = 31;  // still written before frame 5
    g.step(2);
    ASSERT_NE(g.box(), nullptr);
    EXPECT_EQ(g.box()->currentFrame(), 31);
}

TEST(Messenger, AReservationShowsNothingUntilTheReservingSenderPlaysOn) {
    MessengerGame g;
    g.messenger().gotoAndStop(instantmessengerMegaNest_430::kReservedFrame);
    g.step(40);
    EXPECT_EQ(g.messenger().currentFrame(), 3);
    EXPECT_FALSE(g.messenger().visible());
    EXPECT_EQ(g.box(), nullptr);
    g.post(11);
    g.step(2);
    ASSERT_NE(g.box(), nullptr);
    EXPECT_EQ(g.box()->currentFrame(), 11);
}

// ---------------------------------------------------------------------------
// Leaving and holding

TEST(Messenger, ATimedMessageLeavesByItselfAndRestsIdleAtFrame160) {
    for (const int message : {1, 5, 11, 26, 37}) {
        SCOPED_TRACE("message " + std::to_string(message));
        MessengerGame g;
        const int hub = g.hub();
        g.post(message);
        g.step(157);  // frame 3 at the first tick, 159 at the 157th
        EXPECT_EQ(g.messenger().currentFrame(), 159);
        EXPECT_FALSE(g.messenger().touchable());
        EXPECT_NE(g.box(), nullptr);
        g.step();
        EXPECT_TRUE(g.restsIdle());
        EXPECT_EQ(g.hub(), hub);
        g.step(30);
        EXPECT_TRUE(g.restsIdle());
    }
}

TEST(Messenger, AMenuMessageHoldsUntilItsCloseButtonIsTouched) {
    MessengerGame g;
    g.root().messageHub = 14;
    g.post(14);
    g.step(8);  // frame 10: opening, the close button not yet armed
    g.tapClose();
    g.step(300);
    EXPECT_EQ(g.messenger().currentFrame(), g.messenger().frameOf("hold"));
    EXPECT_FALSE(g.messenger().isPlaying());
    EXPECT_TRUE(g.messenger().touchable());
    EXPECT_TRUE(g.messenger().childrenTouchable());
    EXPECT_EQ(g.hub(), 14) << "holding counts nothing";
    g.tapClose();
    EXPECT_EQ(g.messenger().currentFrame(), g.messenger().frameOf("close"));
    EXPECT_TRUE(g.messenger().isPlaying());
    EXPECT_FALSE(g.messenger().childrenTouchable());
    EXPECT_FALSE(g.at("instantmessages.buttUp").hasListener(engine::EventType::TouchBegin, "closeTouch"));
    EXPECT_EQ(g.hub(), 15);
    g.tapClose();  // a touch on the way out changes nothing
    g.step(9);
    EXPECT_TRUE(g.restsIdle());
    EXPECT_EQ(g.hub(), 15);
}

// The tutorial moves on whenever one of its messages passes "close", however it
// was closed, and only then; no other message moves it.
TEST(Messenger, OnlyClosingATutorialMessageMovesTheTutorialOn) {
    const int kHold = messengerFrame("hold");
    const struct {
        int message;
        int closeAt;  // the frame an outside closer sends it to "close" from; 0: left alone
        int hubAfter;
    } cases[] = {
        {12, 0, 16},    // holds: still waiting
        {12, kHold, 17}, {19, kHold, 17}, {15, 8, 17}, {20, kHold, 16}, {21, kHold, 16},
        {11, 60, 16},   {25, 0, 16},  {2, 100, 16},
        {13, 4, 16},    // closed before the box exists: nothing was shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("message " + std::to_string(c.message) + " closed at " + std::to_string(c.closeAt));
        MessengerGame g;
        g.root().messageHub = 16;
        g.post(c.message);
        if (c.closeAt) {
            g.step(c.closeAt - kIdle);
            ASSERT_EQ(g.messenger().currentFrame(), c.closeAt);
            g.messenger().gotoAndPlay("close");
        }
        g.step(200);
        EXPECT_EQ(g.hub(), c.hubAfter);
        if (c.closeAt || !holdsMessage(c.message)) {
            EXPECT_TRUE(g.restsIdle());
        }
    }
}

TEST(Messenger, StartingALevelClosesAHoldingTutorialAndItCounts) {
    MessengerGame g;
    g.root().messageHub = 12;
    g.post(12);
    g.step(200);
    ASSERT_EQ(g.messenger().currentFrame(), g.messenger().frameOf("hold"));
    // The level select's close, as when it starts a level.
    g.messenger().gotoAndPlay("close");
    EXPECT_EQ(g.hub(), 13);
    g.step(10);
    EXPECT_TRUE(g.restsIdle());
    EXPECT_FALSE(g.messenger().touchable());
    EXPECT_FALSE(g.messenger().childrenTouchable());
}

// ---------------------------------------------------------------------------
// The figure in the box

TEST(Messenger, TheZombieWearsTheLookOfTheMessage) {
    const struct {
        int message;
        int head, hat, neck, chest, damage;
        int wantFace, wantNeck, wantChest;
        int wantHat;   // 0: the messenger's own draw, 1 to 9
        int wantBlood; // frame of headmask and damages
    } cases[] = {
        {12, 9, 4, 3, 7, 5, 9, 3, 7, 4, 2},     // tutorials take all four look fields, never the damage
        {20, 13, 6, 3, 9, 5, 13, 3, 9, 6, 2},
        {11, 4, 8, 2, 3, 5, 4, 2, 3, 8, 5},     // the texting zombie keeps its wounds
        {11, 4, 8, 2, 3, 2, 4, 2, 3, 8, 2},
        {5, 1, 1, 1, 1, 5, 10, 2, 3, 0, 2},     // unlocks show the unlocked look
        {10, 1, 1, 1, 1, 5, 15, 3, 10, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("message " + std::to_string(c.message));
        MessengerGame g;
        shell::gameRoot& r = g.root();
        r.messageHead = c.head;
        r.messageHat = c.hat;
        r.messageNeck = c.neck;
        r.messageChest = c.chest;
        r.messageDamage = c.damage;
        g.postAndShow(c.message);
        const int drawnHat = int(g.messenger().number("randomHat"));
        for (const char* layer : {"zom1", "zom2"}) {
            SCOPED_TRACE(layer);
            engine::Clip& f = g.faceLayer(layer);
            EXPECT_EQ(f.currentFrame(), c.wantFace);
            EXPECT_EQ(f.at("hat").currentFrame(), c.wantHat ? c.wantHat : drawnHat);
            EXPECT_EQ(f.at("headmask").currentFrame(), c.wantBlood);
            EXPECT_EQ(f.at("damages").currentFrame(), c.wantBlood);
            EXPECT_EQ(f.at("damages").visible(), c.wantBlood > 2);
        }
        EXPECT_EQ(g.ghoul().at("neck").currentFrame(), c.wantNeck);
        EXPECT_EQ(g.ghoul().at("chest").currentFrame(), c.wantChest);
        // The messenger carries no arm or leg look: those parts show the plain one.
        EXPECT_EQ(g.ghoul().at("forearm").currentFrame(), 2);
        EXPECT_EQ(g.ghoul().at("thigh1").currentFrame(), 2);
        EXPECT_GE(drawnHat, 1);
        EXPECT_LE(drawnHat, 9);
        EXPECT_TRUE(g.ghoul().isPlaying());
        EXPECT_FALSE(g.ghoul().touchable());
    }
}

TEST(Messenger, UnlockLooksFollowTheGalleryTable) {
    const int faces[] = {7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int m = 2; m <= 10; ++m) {
        const Box::UnlockLook look = Box::unlockLook(m);
        EXPECT_EQ(look.face, faces[m - 2]);
        EXPECT_EQ(look.neck, m <= 5 ? 2 : 3);
    }
    EXPECT_EQ(Box::unlockLook(2).chest, 4);
    EXPECT_EQ(Box::unlockLook(4).chest, 2);
    EXPECT_EQ(Box::unlockLook(10).chest, 10);
}

TEST(Messenger, TheZombieIdlesInOneOfFourStretchesEnteredAnywhere) {
    MessengerGame g;
    g.postAndShow(12);
    engine::Clip& z = g.ghoul();
    const struct {
        int from;
        const char* backTo;
    } loops[] = {{99, "loop01"}, {153, "loop02"}, {205, "loop03"}, {249, "loop04"}};
    for (const auto& l : loops) {
        z.gotoAndPlay(l.from);
        g.step();
        EXPECT_EQ(z.currentFrame(), z.frameOf(l.backTo)) << "from " << l.from;
        EXPECT_TRUE(z.isPlaying());
    }
    // Fresh figures start on frames 2 to 241.
    int low = 1000, high = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        g.messenger().gotoAndPlay("close");
        g.step(11);
        ASSERT_TRUE(g.restsIdle());
        g.host.runtime().random().seed(seed);
        g.postAndShow(2);
        const int f = g.ghoul().currentFrame();
        low = std::min(low, f);
        high = std::max(high, f);
    }
    EXPECT_GE(low, 2);
    EXPECT_LE(high, 241);
    EXPECT_GT(high - low, 100) << "the entry is drawn";
}

TEST(Messenger, SantaLoopsAndTheFigureStopsAsTheMessageLeaves) {
    MessengerGame g;
    g.postAndShow(1);
    engine::Clip& santa = g.at("instantmessages.instantmessenger.santa");
    santa.gotoAndPlay(52);
    g.step();
    EXPECT_EQ(santa.currentFrame(), 2);
    EXPECT_TRUE(santa.isPlaying());
    g.messenger().gotoAndPlay(158);
    g.step();
    EXPECT_FALSE(santa.isPlaying());
    EXPECT_FALSE(santa.at("head").isPlaying());

    MessengerGame z;
    z.postAndShow(3);
    z.messenger().gotoAndPlay(158);
    z.step();
    EXPECT_FALSE(z.ghoul().isPlaying());
    EXPECT_FALSE(z.ghoul().at("head").isPlaying());
}

}  // namespace
