// Touch picking and bubbling, taps, rollover, touch-drag, listener keys, and the
// sound transform of the clip tree.

#include "TestScene.h"

#include <cmath>
#include <sstream>
#include <utility>

using engine::Clip;
using engine::EventType;
using engine::Point;
using engine::TouchEvent;
using testing_support::TestScene;
using Lines = std::vector<std::string>;

namespace {

// Stage layout: bg covers 0..400. panel's own art covers 100..300; on it sit
// button (120..170), knob (a disc of radius 25 round 225,145) and flag, which lies
// outside panel's own art (350..390 x 100..140).
const char* kUi = R"({"root": "top", "classes": {
  "top":   {"children": [{"name": "bg", "class": "pad"}, {"name": "panel", "class": "panel", "x": 100, "y": 100}]},
  "pad":   {"art": [{"shapes": [{"rect": [0, 0, 400, 400]}]}]},
  "panel": {"art": [{"shapes": [{"rect": [0, 0, 200, 200]}]}],
            "children": [{"name": "button", "class": "sq50", "x": 20, "y": 20},
                         {"name": "knob", "class": "knob", "x": 100, "y": 20},
                         {"name": "flag", "class": "sq40", "x": 250, "y": 0}]},
  "sq50":  {"art": [{"shapes": [{"rect": [0, 0, 50, 50]}]}]},
  "sq40":  {"art": [{"shapes": [{"rect": [0, 0, 40, 40]}]}]},
  "knob":  {"art": [{"shapes": [{"circle": [25, 25, 25]}]}]}
}})";

// These are stage coordinates, and most points lie over several clips at once. kOnButton is inside
// button, panel's art and bg, so a wrong stacking order or a skipped clip shows up as another
// name.
const Point kOnButton{130, 130};
const Point kOnPanel{250, 250};
const Point kOnFlag{360, 110};
const Point kOnBg{50, 50};
const Point kOnNothing{500, 500};
const Point kOnKnob{225, 145};
// The knob's disc fills the box 200..250 by 120..170. This point is 23 left of and 23 above the
// centre, about 32.5 away and so beyond the radius of 25: inside the box but outside the drawn
// shape.
const Point kKnobBoxCorner{202, 122};

// The switch has no default, which lets a compiler warn when an enumerator has no case; the return
// after it covers values outside the enumeration.
const char* kindOf(EventType t) {
    switch (t) {
        case EventType::TouchBegin: return "begin";
        case EventType::TouchMove: return "move";
        case EventType::TouchEnd: return "end";
        case EventType::TouchTap: return "tap";
        case EventType::RollOver: return "over";
        case EventType::RollOut: return "out";
    }
    return "?";
}

constexpr EventType kAllEvents[] = {EventType::RollOver,  EventType::TouchBegin, EventType::TouchMove,
                                    EventType::TouchEnd, EventType::TouchTap,   EventType::RollOut};

// Lines like "begin panel from button": the event, the clip whose listener runs,
// and the target when it is another clip that still exists.
struct EventLog {
    Lines lines;
    // The listeners keep a pointer to this log, so it must stay where it is while events can still
    // arrive. They all use the key "log", which is fine across event types, but a second listener
    // with that key on the same clip and event would be ignored.
    void listen(Clip& c, std::initializer_list<EventType> types) {
        for (EventType type : types) {
            c.addListener(type, "log", [this](const TouchEvent& ev) {
                // The root clip answers to "root", not to its class name top, which is why the
                // expected lines speak of root.
                std::string line = std::string(kindOf(ev.type)) + " " + ev.currentTarget->name();
                if (ev.target && !(ev.target == ev.currentTarget)) line += " from " + ev.target->name();
                lines.push_back(line);
            });
        }
    }
    void listenAll(Clip& c) {
        for (EventType type : kAllEvents) listen(c, {type});
    }
    // Taking also empties the log, so two takes in a row split the events by tick.
    Lines take() { return std::exchange(lines, {}); }
};

// These three only hand the touch to the host. Nothing is picked or dispatched until the next
// step(), so several calls before one step are handled in order within a single tick.
void begin(TestScene& t, int id, Point p) { t.host.touchBegin(id, p.x, p.y); }
void move(TestScene& t, int id, Point p) { t.host.touchMove(id, p.x, p.y); }
void end(TestScene& t, int id, Point p) { t.host.touchEnd(id, p.x, p.y); }

// RollOver goes from the outermost clip inwards, while begin, move, end, tap and RollOut start at
// the target and go outwards. A finger that lands rolls over before its begin, and one that lifts
// gets end, then tap, then RollOut.
TEST(TouchDispatch, ATouchReachesTheTopmostTakerAtTheNextTickAndBubbles) {
    TestScene t(kUi);
    t.start();
    EventLog log;
    for (const char* path : {"panel.button", "panel"}) log.listenAll(*t.find(path));
    log.listenAll(t.root());

    begin(t, 1, kOnButton);
    EXPECT_EQ(log.take(), Lines{}) << "queued touches wait for the next tick";
    t.step();
    EXPECT_EQ(log.take(), (Lines{"over root from button", "over panel from button", "over button", "begin button",
                                 "begin panel from button", "begin root from button"}));
    // The move and the end are queued together and still arrive as two events in that order.
    // (140,140) is within button's 120..170, so the touch ends on the clip it began on and a tap
    // follows.
    move(t, 1, {140, 140});
    end(t, 1, {140, 140});
    t.step();
    EXPECT_EQ(log.take(), (Lines{"move button", "move panel from button", "move root from button", "end button",
                                 "end panel from button", "end root from button", "tap button", "tap panel from button",
                                 "tap root from button", "out button", "out panel from button", "out root from button"}));
}

TEST(TouchDispatch, PicksTheTopmostVisibleTouchableDrawnShape) {
    struct Case {
        const char* what;
        std::function<void(TestScene&)> setup;
        Point at;
        const char* target;
    };
    // The return type has to be spelled out: without it the lambda would deduce Clip by value and
    // try to copy the clip.
    auto clip = [](TestScene& t, const char* path) -> Clip& { return *t.find(path); };
    // setTouchable(false) takes only the clip's own art out of picking, so its children still take
    // touches. setChildrenTouchable(false) keeps the whole subtree pickable but reports a hit
    // anywhere in it as the clip itself. kOnFlag shows the difference: x 360 is beyond panel's
    // art, which ends at 300, yet the hit on flag counts for panel. Hiding a clip removes it and
    // its children from picking.
    const Case cases[] = {
        {"child above its parent's art", [](TestScene&) {}, kOnButton, "button"},
        {"a drawn disc", [](TestScene&) {}, kOnKnob, "knob"},
        {"the disc's box corner reaches what lies below", [](TestScene&) {}, kKnobBoxCorner, "panel"},
        {"parent's own art", [](TestScene&) {}, kOnPanel, "panel"},
        {"no art at all", [](TestScene&) {}, kOnNothing, "none"},
        {"button passes touches on", [&](TestScene& t) { clip(t, "panel.button").setTouchable(false); }, kOnButton, "panel"},
        {"button hidden", [&](TestScene& t) { clip(t, "panel.button").setVisible(false); }, kOnButton, "panel"},
        {"panel passes touches; its child still takes them", [&](TestScene& t) { clip(t, "panel").setTouchable(false); },
         kOnButton, "button"},
        {"panel passes touches on its own art", [&](TestScene& t) { clip(t, "panel").setTouchable(false); }, kOnPanel, "bg"},
        {"panel hidden hides its children from touches", [&](TestScene& t) { clip(t, "panel").setVisible(false); },
         kOnButton, "bg"},
        {"panel's subtree counts as panel",
         [&](TestScene& t) { clip(t, "panel").setChildrenTouchable(false); }, kOnButton, "panel"},
        {"even outside panel's own art",
         [&](TestScene& t) { clip(t, "panel").setChildrenTouchable(false); }, kOnFlag, "panel"},
        {"but not its hidden part",
         [&](TestScene& t) {
             clip(t, "panel").setChildrenTouchable(false);
             // Only flag covers this point within panel, so once flag is hidden nothing is left to
             // count as panel and the touch falls through to bg.
             clip(t, "panel.flag").setVisible(false);
         },
         kOnFlag, "bg"},
        {"and a subtree that counts as a clip passing touches passes them all",
         [&](TestScene& t) {
             // With both switches off, the hit on button is first credited to panel, and panel
             // then passes it on. The two settings together make the whole subtree let touches
             // through.
             clip(t, "panel").setChildrenTouchable(false);
             clip(t, "panel").setTouchable(false);
         },
         kOnButton, "bg"},
    };
    for (const Case& c : cases) {
        TestScene t(kUi);
        t.start();
        c.setup(t);
        std::string got = "none";
        // Listening at the root is enough, because the event bubbles up to it from whichever clip
        // was picked. ev.target still names that clip, and "none" survives when no event was sent.
        t.root().addListener(EventType::TouchBegin, "pick", [&](const TouchEvent& ev) { got = ev.target->name(); });
        begin(t, 1, c.at);
        t.step();
        EXPECT_EQ(got, c.target) << c.what;
    }
}

// The end goes first to the clip under the finger and up its ancestors, then to the clip where the
// touch began and up its ancestors, leaving out those already told. From button to bg, root hears
// it once, through bg, and the second round stops at panel. A tap follows only if both clips are
// the same.
TEST(TouchDispatch, AnEndReachesBothClipsOnceEachAndATapNeedsTheSameClip) {
    struct Case {
        const char* what;
        Point from, to;
        Lines expected;
    };
    // Dragging from a parent onto its child needs no second round, as panel already hears the end
    // while it bubbles up from button. The other way round, panel and root come first and button
    // is told separately. If one side is over nothing, the chain of the other side is all there
    // is.
    const Case cases[] = {
        {"same clip: a tap", kOnButton, {160, 160},
         {"end button", "end panel from button", "end root from button", "tap button", "tap panel from button",
          "tap root from button"}},
        {"off to another branch", kOnButton, kOnBg, {"end bg", "end root from bg", "end button", "end panel from button"}},
        {"from a parent onto its child", kOnPanel, kOnButton, {"end button", "end panel from button", "end root from button"}},
        {"from a child onto its parent", kOnButton, kOnPanel, {"end panel", "end root from panel", "end button"}},
        {"from nothing", kOnNothing, kOnButton, {"end button", "end panel from button", "end root from button"}},
        {"onto nothing", kOnButton, kOnNothing, {"end button", "end panel from button", "end root from button"}},
    };
    for (const Case& c : cases) {
        TestScene t(kUi);
        t.start();
        EventLog log;
        for (const char* path : {"panel.button", "panel", "bg"}) log.listen(*t.find(path), {EventType::TouchEnd, EventType::TouchTap});
        log.listen(t.root(), {EventType::TouchEnd, EventType::TouchTap});
        begin(t, 1, c.from);
        // The begin gets a tick of its own, so the begin clip is settled before the finger is
        // lifted elsewhere.
        t.step();
        end(t, 1, c.to);
        t.step();
        EXPECT_EQ(log.take(), c.expected) << c.what;
    }
}

// Each move compares the old chain of clips under the finger with the new one, and only the
// difference is reported. Root is in all of these chains, so it gets one RollOver at the begin and
// no RollOut while the finger stays on the stage's art.
TEST(TouchRoll, MovingRollsOutOfWhatWasLeftAndOverWhatIsNew) {
    TestScene t(kUi);
    t.start();
    EventLog log;
    for (const char* path : {"panel.button", "panel", "bg"}) log.listen(*t.find(path), {EventType::RollOver, EventType::RollOut});
    log.listen(t.root(), {EventType::RollOver, EventType::RollOut});

    begin(t, 1, kOnButton);
    t.step();
    // The path leaves button for panel's art, then panel for bg, then returns to button. The last
    // point is one unit away inside button, so nothing changes and nothing is logged.
    for (Point p : {kOnPanel, kOnBg, kOnButton, Point{131, 131}}) {
        move(t, 1, p);
        t.step();
    }
    EXPECT_EQ(log.take(), (Lines{"over root from button", "over panel from button", "over button",  // begin
                                 "out button",                                                     // onto panel's art
                                 "out panel", "over bg",                                           // onto bg
                                 "out bg", "over panel from button", "over button"}));             // back; then a move within
}

// The finger does not move here. What lies under it is picked again at the end of the tick, after
// the frame handlers, so a change made by a handler gives its roll events in the same tick.
TEST(TouchRoll, AHeldFingerIsRetestedAtTheEndOfEveryTick) {
    struct Case {
        const char* what;
        Point at;
        std::function<void(TestScene&)> change;  // made by a frame handler
        Lines expected;
    };
    // The moved flag goes from (250,0) to (-60,-60) inside panel, which is (40,40) on the stage.
    // Its 40-square art then covers 40..80 both ways and with it the finger at (50,50), so bg is
    // left and both panel and flag are entered, though panel's own art starts only at 100.
    const Case cases[] = {
        {"its clip stops taking touches", kOnButton, [](TestScene& t) { t.find("panel.button")->setTouchable(false); },
         {"out button"}},
        {"its clip is hidden", kOnButton, [](TestScene& t) { t.find("panel.button")->setVisible(false); }, {"out button"}},
        {"an ancestor is hidden", kOnButton, [](TestScene& t) { t.find("panel")->setVisible(false); },
         {"out button", "out panel from button", "over bg"}},
        {"a clip moves under the finger", kOnBg, [](TestScene& t) { t.find("panel.flag")->setPosition(-60, -60); },
         {"out bg", "over panel from flag", "over flag"}},
        // A removed clip's listeners go with it; its ancestors get RollOut only if the
        // finger has left them, and never a second RollOver.
        {"its clip is removed, the parent stays under", kOnButton, [](TestScene& t) { t.find("panel.button")->removeFromParent(); },
         {}},
        {"its clip is removed, the finger is left on bg", kOnFlag, [](TestScene& t) { t.find("panel.flag")->removeFromParent(); },
         {"out panel", "over bg"}},
    };
    for (const Case& c : cases) {
        TestScene t(kUi);
        t.start();
        EventLog log;
        for (const char* path : {"panel.button", "panel.flag", "panel", "bg"})
            log.listen(*t.find(path), {EventType::RollOver, EventType::RollOut});
        log.listen(t.root(), {EventType::RollOver, EventType::RollOut});
        begin(t, 1, c.at);
        t.step();
        // The RollOver lines of the begin itself are thrown away, so what remains comes from the
        // change alone.
        log.take();
        bool done = false;
        t.root().addFrameHandler("change", [&] {
            // The handler runs again in the second tick, when a removed clip can no longer be
            // found by its path; the flag makes sure the change is applied once.
            if (!std::exchange(done, true)) c.change(t);
        });
        t.step();
        EXPECT_EQ(log.take(), c.expected) << c.what;
        // With nothing changed since, the second test must be silent. A roll state that was not
        // brought up to date in the first tick would report the same difference again.
        t.step();
        EXPECT_EQ(log.take(), Lines{}) << c.what << ": once";
    }
}

// board sits at (100, 100) at twice the size; chip is its 50-square child at (20, 20).
const char* kBoard = R"({"root": "top", "classes": {
  "top":   {"children": [{"name": "board", "class": "board", "x": 100, "y": 100, "scale": 2}]},
  "board": {"children": [{"name": "chip", "class": "sq50", "x": 20, "y": 20}]},
  "sq50":  {"art": [{"shapes": [{"rect": [0, 0, 50, 50]}]}]}
}})";

// chip starts at 100 + 2 * 20 = 140 on the stage both ways. The finger takes hold at (150,160),
// and a move to (180,200) shifts chip by (30,40) to (170,180). Within board that is a shift of
// only (15,20), so the drag has to convert through the parent's scale of 2 for chip to keep pace
// with the finger.
TEST(TouchDrag, FollowsKeepingTheOffsetHandsOverWithoutAJumpAndStops) {
    TestScene t(kBoard);
    t.start();
    Clip& chip = *t.find("board.chip");
    chip.addListener(EventType::TouchBegin, "grab", [&](const TouchEvent& ev) {
        if (ev.touchId == 1) chip.startTouchDrag(1);
    });
    Lines seen;
    auto snap = [&] {
        const Point p = chip.localToStage({0, 0});
        // Measuring chip's origin in stage units puts it on the same scale as the touches. The
        // stream prints whole doubles as "140", where std::to_string would add six decimals.
        std::ostringstream s;
        s << p.x << "," << p.y << (chip.isDragged() ? " dragged" : "");
        seen.push_back(s.str());
    };

    begin(t, 1, {150, 160});
    t.step();
    snap();  // grabbed where it is
    move(t, 1, {180, 200});
    t.step();
    snap();
    begin(t, 2, {600, 600});
    t.step();
    // The second finger is at (600,600), far from chip, so a handover does not require the new
    // finger to be on the clip. The offset is taken afresh from where both are now: the next move
    // of (10,-10) takes chip from (170,180) to (180,170).
    chip.startTouchDrag(2);
    snap();  // handed over: no jump
    move(t, 2, {610, 590});
    move(t, 1, {0, 0});  // the old finger no longer drives it
    t.step();
    snap();
    // Touch 1 ends after it has lost the drag, and that must not stop the drag now held by touch
    // 2, so chip is still dragged at the next snap.
    end(t, 1, {0, 0});
    move(t, 2, {620, 600});
    t.step();
    snap();
    end(t, 2, {620, 600});
    t.step();
    snap();  // the drag ended with its touch
    // The same touch id used again is a new touch and does not take up the old drag: chip stays at
    // (190,180) until startTouchDrag is called once more.
    begin(t, 2, {600, 600});
    move(t, 2, {650, 650});
    t.step();
    snap();
    // The finger is at (650,650) by now, so the move to (660,660) adds (10,10) and gives
    // (200,190). The 50 units it travelled before the call do not count.
    chip.startTouchDrag(2);
    move(t, 2, {660, 660});
    t.step();
    snap();
    // The drag is stopped while its finger is still down, and the later move of that finger no
    // longer has any effect.
    chip.stopTouchDrag();
    move(t, 2, {700, 700});
    t.step();
    snap();
    EXPECT_EQ(seen, (Lines{"140,140 dragged", "170,180 dragged", "170,180 dragged", "180,170 dragged", "190,180 dragged",
                           "190,180", "190,180", "200,190 dragged", "200,190"}));
}

TEST(TouchListeners, KeysAreUniquePerEventAndARemovedClipsListenersGoWithIt) {
    TestScene t(kUi);
    t.start();
    Clip& button = *t.find("panel.button");
    Lines log;
    // s is copied into the returned listener because the parameter is gone once say returns; log
    // is held by reference and outlives the taps below.
    auto say = [&log](std::string s) { return [&log, s](const TouchEvent&) { log.push_back(s); }; };
    button.addListener(EventType::TouchBegin, "k", say("begin"));
    button.addListener(EventType::TouchBegin, "k", say("begin again"));  // already there: no-op
    button.addListener(EventType::TouchTap, "k", say("tap"));            // same key, another event
    // Removing an unknown key, or a known key under an event it was not added for, does nothing.
    // The first tap below proves it by still logging both "begin" and "tap".
    button.removeListener(EventType::TouchBegin, "absent");
    button.removeListener(EventType::TouchMove, "k");
    // Begin and end go into one tick. This still makes a tap, since each is handled in turn and
    // both land on the same clip.
    auto tap = [&](Point p) {
        begin(t, 1, p);
        end(t, 1, p);
        t.step();
    };
    tap(kOnButton);
    button.removeListener(EventType::TouchBegin, "k");
    tap(kOnButton);  // the tap listener of the same key stays

    // A begin listener that removes button's parent: neither button's later listener
    // nor panel's runs, and the touch's end finds no button to tap.
    button.addListener(EventType::TouchBegin, "remove", [&](const TouchEvent&) {
        log.push_back("removing");
        t.find("panel")->removeFromParent();
    });
    // This listener comes after "remove" on the same clip and event, so it would be next in line
    // when the removal happens.
    button.addListener(EventType::TouchBegin, "after", say("after"));
    t.find("panel")->addListener(EventType::TouchBegin, "p", say("panel"));
    // This listener separates the two taps that follow. The first begin was picked for button and
    // is not passed on to bg when panel goes away, so "bg" appears only once, from the second tap,
    // which finds bg on top.
    t.find("bg")->addListener(EventType::TouchBegin, "b", say("bg"));
    tap(kOnButton);
    tap(kOnButton);
    EXPECT_EQ(log, (Lines{"begin", "tap", "tap", "removing", "bg"}));
}

// mid holds spk, which starts a looping hum on its first frame.
const char* kSpeaker = R"({"root": "top", "classes": {
  "top": {"children": [{"name": "mid", "class": "mid"}]},
  "mid": {"children": [{"name": "spk", "class": "spk"}]},
  "spk": {"sounds": [{"frame": 1, "play": "hum", "loop": true}]}
}})";

// The search runs from the newest entry back and skips Stop entries, so it gives the pan last in
// force for the sound. With no entry the result is NaN, which compares equal to nothing and so
// fails any expected pan.
double panOf(const platform::headless::RecordingSound& sound, const std::string& name) {
    const auto& log = sound.log();
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->sound == name && it->kind != platform::headless::RecordingSound::Entry::Kind::Stop) return it->pan;
    }
    return std::nan("");
}

TEST(TouchSound, VolumeMultipliesDownTheTreePanIsTheNearestSetAndPlayingSoundsFollow) {
    struct Change {
        const char* what;
        std::function<void(TestScene&)> apply;
        double volume, pan;
    };
    // The rows build on one another, because the scene is kept for the whole table. Volume is the
    // product of spk, mid, root and global: with 0.5, 0.5, 0.8 and 0.5 it is 0.1, and putting mid
    // back to 1 gives 0.2. Pan is not combined but taken from the nearest clip that has set one,
    // and a pan set to 0 counts as set, so spk's centre hides mid's -0.5 and root's 1.
    const Change changes[] = {
        {"start", [](TestScene&) {}, 1, 0},
        {"mid at half", [](TestScene& t) { t.find("mid")->setSoundVolume(0.5); }, 0.5, 0},
        {"spk at half too", [](TestScene& t) { t.find("mid.spk")->setSoundVolume(0.5); }, 0.25, 0},
        {"root at 0.8", [](TestScene& t) { t.root().setSoundVolume(0.8); }, 0.2, 0},
        {"global at half", [](TestScene& t) { t.rt().setGlobalVolume(0.5); }, 0.1, 0},
        {"mid pans left", [](TestScene& t) { t.find("mid")->setSoundPan(-0.5); }, 0.1, -0.5},
        {"spk sets centre, which is nearer", [](TestScene& t) { t.find("mid.spk")->setSoundPan(0); }, 0.1, 0},
        {"root's pan is farther", [](TestScene& t) { t.root().setSoundPan(1); }, 0.1, 0},
        {"mid back to full", [](TestScene& t) { t.find("mid")->setSoundVolume(1); }, 0.2, 0},
    };
    TestScene t(kSpeaker);
    t.start();
    auto& sound = t.host.sound();
    for (const Change& c : changes) {
        c.apply(t);
        // hum was started once, on spk's first frame, and loops; the tick after the change is when
        // its new volume and pan are read.
        t.step();
        EXPECT_DOUBLE_EQ(sound.volumeOf("hum"), c.volume) << c.what;
        EXPECT_DOUBLE_EQ(panOf(sound, "hum"), c.pan) << c.what;
    }
    // A sound started now starts with the transform in force.
    t.find("mid")->setSoundPan(0.25);
    // spk lies below mid and so has no part in a sound played on mid. beep gets 0.8 from root, 1
    // from mid and 0.5 from the global volume, which makes 0.4, and mid's own pan of 0.25. No
    // step() comes before the checks, so these values hold from the start of the sound.
    t.find("mid.spk")->setSoundVolume(1);
    t.rt().playSound(*t.find("mid"), "beep", false);
    EXPECT_DOUBLE_EQ(sound.volumeOf("beep"), 0.4);
    EXPECT_DOUBLE_EQ(panOf(sound, "beep"), 0.25);
}

const char* kJukebox = R"({"root": "top", "classes": {
  "top":     {"children": [{"name": "box", "class": "jukebox"}]},
  "jukebox": {"frames": 4, "sounds": [{"frame": 2, "play": "beep"}, {"frame": 2, "play": "song", "loop": true},
                                      {"frame": 3, "stop": true}]}
}})";

TEST(TouchSound, FrameSoundsPlayOnEveryEntryAndALoopRunsUntilItsStopFrame) {
    TestScene t(kJukebox);
    t.start();
    auto& sound = t.host.sound();
    Lines seen;
    auto snap = [&](const char* when) {
        // played() is a running list of the sounds started so far and stopping does not shorten
        // it, so a longer list means a new start. Whether the song is still running is read from
        // its volume instead.
        std::string s = std::string(when) + ":";
        for (const auto& name : sound.played()) s += " " + name;
        s += sound.volumeOf("song") > 0 ? " | song on" : " | song off";
        seen.push_back(s);
    };
    Clip& box = *t.find("box");
    snap("frame 1");
    t.step();
    snap("frame 2");
    t.step();
    snap("frame 3");
    // Three ticks take box from 3 over 4 and 1 back to 2, and entering frame 2 again starts beep
    // and song a second time.
    t.step(3);
    snap("frame 2 again");
    box.gotoAndStop(2);  // already there: nothing is entered
    snap("goto 2 on 2");
    // The jump from 1 to 3 enters only those two frames, so frame 2's sounds do not play and the
    // list stays as it was. Frame 3's stop still applies, since it belongs to entering that frame
    // however the clip got there.
    box.gotoAndStop(1);
    box.gotoAndStop(3);  // stops the song without passing frame 2
    snap("goto 1, 3");
    box.gotoAndStop(2);
    snap("goto 2");
    box.removeFromParent();  // a removed clip's loop stops with it
    snap("removed");
    EXPECT_EQ(seen, (Lines{"frame 1: | song off", "frame 2: beep song | song on", "frame 3: beep song | song off",
                           "frame 2 again: beep song beep song | song on", "goto 2 on 2: beep song beep song | song on",
                           "goto 1, 3: beep song beep song | song off",
                           "goto 2: beep song beep song beep song | song on",
                           "removed: beep song beep song beep song | song off"}));
}

}  // namespace
