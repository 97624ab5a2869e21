// Frames, labels, gotos, the advance pass and the birth of timeline children.

#include "TestScene.h"

using engine::Clip;
using testing_support::note;
using testing_support::Script;
using testing_support::TestScene;
using Lines = std::vector<std::string>;

namespace {

// top (3 frames) holds a (with its child c) and b, all playing.
const char* kTree = R"({"root": "top", "classes": {
  "top": {"frames": 3, "children": [{"name": "a", "class": "pa"}, {"name": "b", "class": "pb"}]},
  "pa":  {"frames": 3, "children": [{"name": "c", "class": "pc"}]},
  "pb":  {"frames": 3},
  "pc":  {"frames": 3}
}})";

// The trace gets a line only for a frame that has a step bound, so start() logs top@1 alone: pa,
// pb and pc have nothing on frame 1. The expected order of the next tick is depth first, with a,
// then its child c, then a's sibling b. Frame handlers come after the whole pass, which is why h1,
// added during start(), is first heard at the end of tick two.
TEST(Advance, WalksParentsBeforeChildrenThenRunsHandlers) {
    Script s;
    s.on("top", 1, [](Clip& c) { c.addFrameHandler("h1", [&c] { note(c, "h1 body"); }); });
    for (const char* cls : {"top", "pa", "pb", "pc"}) s.on(cls, 2).on(cls, 3);
    TestScene t(kTree, s.registrar());
    t.start();
    EXPECT_EQ(t.take(), (Lines{"step top@1"}));
    t.step();
    EXPECT_EQ(t.take(), (Lines{"step top@2", "step pa@2", "step pc@2", "step pb@2", "handler h1", "h1 body"}));
    t.step();
    t.step();  // from the last frame back to frame 1
    EXPECT_EQ(t.root().currentFrame(), 1);
    // c sits two levels down and keeps its own playhead. It went 1, 2, 3, 1 over the three ticks
    // because it has 3 frames itself, not because a or top wrapped.
    EXPECT_EQ(t.find("a.c")->currentFrame(), 1);
}

// Who advances is settled by the play state at the start of the pass. A play() made by a step
// inside the pass is therefore too late for that tick, while one made from the queue is in time,
// because queued events run before the pass.
TEST(Advance, PlayFromAStepActsNextTickAndFromAnEventTheSameTick) {
    Script s;
    s.on("pb", 1, [](Clip& c) { c.stop(); });
    // The order a before b gives this case its meaning: when a's step calls play(), b's turn in
    // the same pass is still to come, and b must stay on frame 1 all the same.
    s.on("pa", 2, [](Clip& c) { c.parent()->at("b").play(); });  // a comes before b in the pass
    TestScene t(kTree, s.registrar());
    t.start();
    Clip* b = t.find("b");
    t.step();
    EXPECT_EQ(b->currentFrame(), 1) << "b was stopped when the pass began";
    EXPECT_TRUE(b->isPlaying());
    t.step();
    EXPECT_EQ(b->currentFrame(), 2);

    // b stands stopped on frame 2 here. The queued play() runs ahead of the pass, so the pass
    // finds b playing and moves it to 3 within the one tick.
    b->stop();
    t.rt().queue([b] { b->play(); });
    t.step();
    EXPECT_EQ(b->currentFrame(), 3) << "an outside event's play acts in the same tick";
}

// A goto from the queue counts as this tick's frame entry, so the pass leaves b where it was sent.
// If the pass advanced it as well, b would go from 3, its last frame, round to 1 at once, and the
// frame it was sent to would be skipped over.
TEST(Advance, AClipThatEnteredAFrameThisTickDoesNotAdvanceAgain) {
    TestScene t(kTree);
    t.start();
    Clip* b = t.find("b");
    t.rt().queue([b] { b->gotoAndPlay(3); });
    t.step();
    EXPECT_EQ(b->currentFrame(), 3);
    t.step();
    EXPECT_EQ(b->currentFrame(), 1);
}

const char* kWeapon = R"({"root": "top", "classes": {
  "top": {"frames": 1, "children": [{"name": "w", "class": "gun"}, {"name": "x", "class": "gun"}]},
  "gun": {"frames": 10, "labels": {"fire": 2, "out": 8}}
}})";

// A goto is a plain nested call: the target frame's step runs to its end before gotoAndPlay or
// gotoAndStop returns. The expected lines nest the same way, with x's whole visit to frame 8 lying
// between w's two notes, and w's between "before" and "after". No tick is involved.
TEST(Goto, RunsTheTargetStepBeforeReturningAndTheCallerGoesOn) {
    Script s;
    s.on("gun", 1, [](Clip& c) { c.stop(); });
    s.on("gun", 5, [](Clip& c) {
        note(c, c.name() + " at 5, sends x");
        if (c.name() == "w") c.parent()->at("x").gotoAndStop("out");
        note(c, c.name() + " at 5 done");
    });
    // The step is bound by number while x is sent by label; "out" is frame 8 in kWeapon, so both
    // mean the same frame.
    s.on("gun", 8, [](Clip& c) { note(c, c.name() + " at out"); });
    TestScene t(kWeapon, s.registrar());
    t.start();
    t.take();
    Clip* w = t.find("w");
    note(*w, "before");
    w->gotoAndPlay(5);
    note(*w, "after");
    EXPECT_EQ(t.take(), (Lines{"before", "step gun@5", "w at 5, sends x", "step gun@8", "x at out", "w at 5 done", "after"}));
    // Frame 1's step had stopped both clips, so playing here comes from gotoAndPlay itself.
    // Sending x with gotoAndStop in the middle of w's step leaves w's play state alone.
    EXPECT_TRUE(w->isPlaying());
    EXPECT_FALSE(t.find("x")->isPlaying());
}

// Going to the frame a clip is already on does not enter it again, so the step bound on frame 4
// does not run a second time and the trace stays empty. Code that needs the step repeated can't
// get it by a goto to the same frame.
TEST(Goto, ToTheCurrentFrameOnlyChangesPlayState) {
    Script s;
    s.on("gun", 1, [](Clip& c) { c.stop(); }).on("gun", 4);
    TestScene t(kWeapon, s.registrar());
    t.start();
    Clip* w = t.find("w");
    w->gotoAndStop(4);
    t.take();
    w->gotoAndPlay(4);
    EXPECT_TRUE(w->isPlaying());
    w->gotoAndStop(4);
    EXPECT_FALSE(w->isPlaying());
    EXPECT_TRUE(t.take().empty());
}

TEST(Goto, FramesAndLabels) {
    struct Case {
        const char* what;
        std::function<void(Clip&)> go;
        int frame;
        bool playing;
    };
    // The frame and playing columns hold the state after go has run on a clip that was playing on
    // frame 3. gun has 10 frames, so -3 and 0 are held to 1 and 99 to 10 without an error, unlike
    // a label that does not exist. nextFrame and prevFrame stop the clip even when there is no
    // frame left to move to.
    const Case cases[] = {
        {"frame number", [](Clip& c) { c.gotoAndStop(6); }, 6, false},
        {"label", [](Clip& c) { c.gotoAndPlay("out"); }, 8, true},
        {"below 1 means 1", [](Clip& c) { c.gotoAndPlay(-3); }, 1, true},
        {"0 means 1", [](Clip& c) { c.gotoAndStop(0); }, 1, false},
        {"past the end means the last frame", [](Clip& c) { c.gotoAndStop(99); }, 10, false},
        {"nextFrame", [](Clip& c) { c.nextFrame(); }, 4, false},
        {"prevFrame", [](Clip& c) { c.prevFrame(); }, 2, false},
        {"nextFrame on the last frame only stops", [](Clip& c) { c.gotoAndPlay(10); c.nextFrame(); }, 10, false},
        {"prevFrame on frame 1 only stops", [](Clip& c) { c.gotoAndPlay(1); c.prevFrame(); }, 1, false},
    };
    for (const Case& k : cases) {
        // A fresh scene for each case keeps one case's frame and play state out of the next.
        TestScene t(kWeapon);
        t.start();
        Clip* w = t.find("w");
        // Starting in the middle and playing lets both directions show: from 3, nextFrame gives 4
        // and prevFrame 2, and a false in the playing column proves that the call did the
        // stopping.
        w->gotoAndPlay(3);
        k.go(*w);
        EXPECT_EQ(w->currentFrame(), k.frame) << k.what;
        EXPECT_EQ(w->isPlaying(), k.playing) << k.what;
    }
}

TEST(Goto, LabelsReadAndAMissingLabelIsAnErrorNamingClipAndLabel) {
    TestScene t(kWeapon);
    t.start();
    Clip* w = t.find("w");
    w->gotoAndStop(9);
    // currentLabel is the nearest label at or before the current frame, while currentFrameLabel is
    // filled only when the frame itself carries one. On frame 9 the first gives "out", set on
    // frame 8, and the second is empty.
    EXPECT_EQ(w->currentLabel(), "out");
    EXPECT_EQ(w->currentFrameLabel(), "");
    w->gotoAndStop("fire");
    EXPECT_EQ(w->currentFrameLabel(), "fire");
    try {
        w->gotoAndStop("reload");
        // Reached only if the goto returned normally; a missing label must throw and not be
        // treated as a frame number to be held in range.
        FAIL() << "no error";
    } catch (const engine::RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("'reload'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("w"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("gun"), std::string::npos) << e.what();
    }
}

// nextFrame enters its frame at once, like any goto, so three calls in one handler walk 2, 3 and 4
// and run each step in turn. The calls are not merged into a single move at the next tick. w is
// stopped on frame 1, so the pass before the handler adds no line of its own.
TEST(Goto, SeveralNextFramesInOneTickEachRunTheirStep) {
    Script s;
    s.on("gun", 1, [](Clip& c) { c.stop(); }).on("gun", 2).on("gun", 3).on("gun", 4);
    s.on("top", 1, [](Clip& c) {
        c.addFrameHandler("stepper", [&c] {
            Clip& w = c.at("w");
            w.nextFrame();
            w.nextFrame();
            w.nextFrame();
        });
    });
    TestScene t(kWeapon, s.registrar());
    t.start();
    t.take();
    t.step();
    EXPECT_EQ(t.take(), (Lines{"handler stepper", "step gun@2", "step gun@3", "step gun@4"}));
}

// Steps 2 and 3 send the clip to each other, and since a goto runs the target's step before
// returning, the calls nest deeper with each turn. The runtime must cut this off with a
// RuntimeError that reaches the outermost caller instead of letting the stack run out.
TEST(Goto, RunawayChainIsAnErrorAndTheRuntimeRecovers) {
    Script s;
    s.on("gun", 1, [](Clip& c) { c.stop(); });
    s.on("gun", 2, [](Clip& c) { c.gotoAndStop(3); });
    s.on("gun", 3, [](Clip& c) { c.gotoAndStop(2); });
    TestScene t(kWeapon, s.registrar());
    t.start();
    t.rt().setTrace({});
    EXPECT_THROW(t.find("w")->gotoAndStop(2), engine::RuntimeError);
    // The depth count unwound: ordinary gotos work again.
    t.find("x")->gotoAndStop(5);
    // x was never part of the chain, so its arrival on frame 5 shows that the runtime as a whole
    // accepts gotos again after the throw.
    EXPECT_EQ(t.find("x")->currentFrame(), 5);
}

// With a single frame there is nothing to advance to, so play() leaves isPlaying() false. Code
// can't take a play() call as proof that the clip is playing afterwards.
TEST(Goto, PlayOnAOneFrameClipDoesNothing) {
    TestScene t(kWeapon);
    t.start();
    t.root().play();
    EXPECT_FALSE(t.root().isPlaying());
}

// --- newborns ---------------------------------------------------------------------

// The director's frame 2 brings a zombie walk into being.
const char* kBirth = R"({"root": "dir", "classes": {
  "dir":  {"frames": 3, "children": [{"name": "walk", "class": "walk", "frames": [2, 3]}]},
  "walk": {"frames": 5}
}})";

// A child born on a frame has its first step held back until the parent's step is over. In
// between, the parent may send the child elsewhere or remove it, and the held step is then
// dropped. A goto to frame 1 also drops it but enters nothing, since the child is already there,
// so in that case no step of the child runs at all.
TEST(Newborn, ExactlyOneOrNoneOfItsStepsRuns) {
    struct Case {
        const char* what;
        std::function<void(Clip&)> parentDoes;
        Lines trace;
        Lines dropped;
    };
    const Case cases[] = {
        {"left alone", [](Clip&) {}, {"step dir@2", "step walk@1"}, {}},
        {"sent to frame 3", [](Clip& w) { w.gotoAndStop(3); }, {"step dir@2", "drop walk (sent to a frame)", "step walk@3"}, {"walk walk"}},
        {"sent to its own frame 1", [](Clip& w) { w.gotoAndPlay(1); }, {"step dir@2", "drop walk (sent to its own frame)"}, {"walk walk"}},
        {"removed", [](Clip& w) { w.removeFromParent(); }, {"step dir@2", "drop walk (removed)"}, {"walk walk"}},
    };
    for (const Case& k : cases) {
        Script s;
        // at("walk") works here because the child is built before the parent's step for that frame
        // begins; only the child's own step is still waiting.
        s.on("dir", 2, [&k](Clip& c) { k.parentDoes(c.at("walk")); });
        s.on("walk", 1).on("walk", 3);
        TestScene t(kBirth, s.registrar());
        t.start();
        t.take();
        t.step();
        EXPECT_EQ(t.take(), k.trace) << k.what;
        // Drops are also kept by the runtime in droppedSteps(), apart from the trace, and a child
        // whose step ran normally leaves that list empty.
        EXPECT_EQ(t.rt().droppedSteps(), k.dropped) << k.what;
    }
}

// A walk whose first-frame step sets its speed, the way not to do it.
class walkSetsSpeed final : public Clip {
public:
    // The constructor only binds the step. It runs after the parent's step on the birth frame, so
    // this assignment overwrites whatever the parent had set.
    explicit walkSetsSpeed(engine::ClipInit i) : Clip(std::move(i)) {
        onFrame(1, [this] { speedDiffy = 1; });
    }
    // The field is registered with its clip under a string name, which is how setDynamic and get
    // reach the same value that the class uses as a member.
    engine::Field<int> speedDiffy{this, "speedDiffy", 1};
};

// The same walk with its start value as the field's default.
class walkDefaultSpeed final : public Clip {
public:
    // The default is in place once construction is done, before the parent's step runs, so a value
    // the parent sets later wins and the first step already reads it.
    explicit walkDefaultSpeed(engine::ClipInit i) : Clip(std::move(i)) {
        onFrame(1, [this] { note(*this, "walk starts at speed " + std::to_string(speedDiffy)); });
    }
    engine::Field<int> speedDiffy{this, "speedDiffy", 1};
};

TEST(Newborn, AStartValueThatTheParentSetsBelongsInTheFieldDefault) {
    for (bool fromDefault : {false, true}) {
        Script s;
        s.on("dir", 2, [](Clip& c) {
            c.at("walk").setDynamic("speedDiffy", 3);
            note(c, "director set speed 3");
        });
        // The registrar adds the class for walk beside the scripted one for dir, so the same scene
        // runs with either version of walk.
        TestScene t(kBirth, [&](engine::ClassRegistry& r) {
            s.registerInto(r);
            if (fromDefault) {
                r.add<walkDefaultSpeed>("walk");
            } else {
                r.add<walkSetsSpeed>("walk");
            }
        });
        t.start();
        t.take();
        t.step();
        if (fromDefault) {
            EXPECT_EQ(t.take(), (Lines{"step dir@2", "director set speed 3", "step walk@1", "walk starts at speed 3"}));
            EXPECT_EQ(t.find("walk")->get("speedDiffy"), 3);
        } else {
            // The parent's 3 was written first and then replaced by 1 in the child's step, which
            // is the order that makes a start value in a frame 1 step the wrong place for anything
            // a parent may set.
            EXPECT_EQ(t.take(), (Lines{"step dir@2", "director set speed 3", "step walk@1"}));
            EXPECT_EQ(t.find("walk")->get("speedDiffy"), 1) << "the newborn's own step runs after its parent's";
        }
    }
}

// keep lives through all of top, while walk exists only on frames 300 to 400, so a jump of top can
// stay inside walk's span, leave it or enter it.
const char* kSpans = R"({"root": "top", "classes": {
  "top":  {"frames": 400, "children": [
             {"name": "keep", "class": "body", "frames": [1, 400]},
             {"name": "walk", "class": "body", "frames": [300, 400]}]},
  "body": {"frames": 700, "children": [{"name": "leg", "class": "leg", "frames": [1, 700]}]},
  "leg":  {"frames": 2}
}})";

// Frame 339 lies 39 frames into walk's span, yet walk starts on its own frame 1 and plays from
// there; the parent's position is not carried over. The goto also runs the first steps of the new
// walk and its leg before it returns, with no tick needed.
TEST(Newborn, AJumpIntoTheMiddleOfASpanBuildsTheChildOnItsFrameOne) {
    Script s;
    s.on("top", 1, [](Clip& c) { c.stop(); });
    s.on("body", 1).on("leg", 1);
    TestScene t(kSpans, s.registrar());
    t.start();
    EXPECT_EQ(t.find("walk"), nullptr);
    t.take();
    t.root().gotoAndStop(339);
    EXPECT_EQ(t.take(), (Lines{"step body@1", "step leg@1"})) << "parent first, then child";
    ASSERT_NE(t.find("walk.leg"), nullptr);
    EXPECT_EQ(t.find("walk")->currentFrame(), 1);
    EXPECT_TRUE(t.find("walk")->isPlaying());
}

TEST(Newborn, ChildrenContinueOrAreRebuiltByTheirSpans) {
    Script s;
    s.on("top", 1, [](Clip& c) { c.stop(); });
    TestScene t(kSpans, s.registrar());
    t.start();
    Clip& top = t.root();
    // Handles are compared instead of bare pointers so that the test asks for the same instance,
    // and a handle turns false once its clip is removed.
    const engine::ClipHandle keep = t.find("keep")->handle();
    t.find("keep")->setDynamic("hp", 7);
    top.gotoAndStop(350);
    const engine::ClipHandle walk = t.find("walk")->handle();
    walk->gotoAndStop(40);

    top.gotoAndStop(360);  // inside both spans: same instances, same state
    EXPECT_EQ(t.find("keep")->handle(), keep);
    EXPECT_EQ(t.find("keep")->get("hp"), 7);
    EXPECT_EQ(t.find("walk")->currentFrame(), 40);

    walk->removeFromParent();  // removed by code: not rebuilt while top stays in its span
    EXPECT_FALSE(walk);
    top.gotoAndStop(380);
    // Frame 300 is the first of walk's span, but top got there from 380, inside the same span.
    // Landing on the start frame is not an entry, so the removed walk stays away.
    top.gotoAndStop(300);
    EXPECT_EQ(t.find("walk"), nullptr);

    top.gotoAndStop(10);  // leaving the span and entering it again builds a new one
    top.gotoAndStop(320);
    ASSERT_NE(t.find("walk"), nullptr);
    EXPECT_EQ(t.find("walk")->currentFrame(), 1);
    EXPECT_EQ(top.childIndex(t.find("keep")), 0) << "timeline children keep their stacking order";
}

// A clip made by addChild waits for the creating step to finish, so "created" comes before the new
// clip's step@1 though the call came first. b, the other pb, already stopped on frame 1 during
// start(), so the one pb line here belongs to pop.
TEST(Newborn, CodeCreatedClipsRunTheirFirstStepAtTheEndOfTheCreatingStep) {
    Script s;
    s.on("pb", 1, [](Clip& c) { c.stop(); });
    s.on("pa", 2, [](Clip& c) {
        c.addChild("pb", "pop");
        note(c, "created");
    });
    TestScene t(kTree, s.registrar());
    t.start();
    t.take();
    t.step();
    EXPECT_EQ(t.take(), (Lines{"step pa@2", "created", "step pb@1"}));
    ASSERT_NE(t.find("a.pop"), nullptr);
    EXPECT_EQ(t.find("a")->childIndex(t.find("a.pop")), 1) << "on top of the timeline children";
}

TEST(Timeline, KeyframesTweenAndCodeTakesAPropertyOver) {
    const char* scene = R"({"root": "top", "classes": {
      "top": {"frames": 11, "children": [{"name": "k", "class": "dot",
               "keys": [{"frame": 1, "x": 0, "y": 5, "alpha": 0, "ease": "linear"}, {"frame": 11, "x": 100, "alpha": 1}]}]},
      "dot": {"frames": 1}
    }})";
    Script s;
    // top is held still so that only the gotos below decide which point of the tween is read.
    s.on("top", 1, [](Clip& c) { c.stop(); });
    TestScene t(scene, s.registrar());
    t.start();
    Clip& top = t.root();
    Clip* k = t.find("k");
    // Frame 6 is halfway between the keys: (6 - 1) / (11 - 1) = 0.5, which with linear easing
    // gives x 50 and alpha 0.5. y is named only in the first key and so holds at 5.
    top.gotoAndStop(6);
    EXPECT_DOUBLE_EQ(k->x(), 50);
    EXPECT_DOUBLE_EQ(k->y(), 5);
    EXPECT_DOUBLE_EQ(k->alpha(), 0.5);
    // Writing a property from code takes it away from the timeline for good as far as this tween
    // goes, one property at a time. At frame 11 the key asks for x 100 but -7 stays, while alpha
    // still reaches 1.
    k->setX(-7);
    top.gotoAndStop(11);
    EXPECT_DOUBLE_EQ(k->x(), -7) << "written by code: the timeline no longer moves it";
    EXPECT_DOUBLE_EQ(k->alpha(), 1) << "the other properties still follow the timeline";
}

}  // namespace

// A frame carries one step unless a further one is added on purpose; added
// steps run in the order bound, all of them, even after one went elsewhere.
TEST(Binding, ASecondStepOnAFrameFailsUnlessAddedAndAddedStepsRunInOrder) {
    const char* tree = R"({"root": "top", "classes": {"top": {"frames": 6, "labels": {"here": 3}}}})";
    // "here" is the label of frame 3, so the label and the number bind the same frame. The clash
    // has to be found on the resolved frame, not on the way it was written.
    struct Twice final : Clip {
        explicit Twice(engine::ClipInit i) : Clip(std::move(i)) {
            onFrame(1, [this] { stop(); });
            onFrame("here", [this] { note(*this, "first"); });
            onFrame(3, [this] { note(*this, "again"); });
        }
    };
    try {
        // Building the scene and starting it both sit inside the try, so the test does not depend
        // on which of the two raises the error.
        TestScene t(tree, [](engine::ClassRegistry& r) { r.add<Twice>("top"); });
        t.start();
        FAIL() << "a second binding on frame 3 must fail";
    } catch (const engine::RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("class top"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("frame 3"), std::string::npos) << e.what();
    }

    struct Added final : Clip {
        explicit Added(engine::ClipInit i) : Clip(std::move(i)) {
            onFrame(1, [this] { stop(); });
            onFrame(3, [this] {
                note(*this, "first, goes to 5");
                gotoAndStop(5);
            });
            // After the first step has gone to 5, frame 5's step runs inside that goto, and only
            // then does this one run. It sees currentFrame() 5, not 3, so an added step can't rely
            // on the clip still being on the frame it was bound to.
            alsoOnFrame(3, [this] { note(*this, "second on " + std::to_string(currentFrame())); });
            // alsoOnFrame needs no earlier onFrame on the same frame.
            alsoOnFrame(4, [this] { note(*this, "only step of 4"); });
            onFrame(5, [this] { note(*this, "at 5"); });
        }
    };
    TestScene t(tree, [](engine::ClassRegistry& r) { r.add<Added>("top"); });
    t.start();
    t.take();
    t.root().gotoAndStop(3);
    // Frame 3 is traced once although it carries two steps, so trace lines count frame entries,
    // not bound functions.
    EXPECT_EQ(t.take(), (Lines{"step top@3", "first, goes to 5", "step top@5", "at 5", "second on 5"}));
    t.root().gotoAndStop(4);
    EXPECT_EQ(t.take(), (Lines{"step top@4", "only step of 4"}));
}
