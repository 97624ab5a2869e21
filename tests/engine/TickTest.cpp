// The tick's phases: outside events, per-frame handlers, timers, lifetime and errors.

#include "TestScene.h"

using engine::Clip;
using testing_support::note;
using testing_support::Script;
using testing_support::TestScene;
using Lines = std::vector<std::string>;

namespace {

// Drives small scenes on the headless host a tick at a time and checks them through the trace that
// take() drains, or through clip state read directly. Expected lists mix lines the runtime writes,
// such as "handler first" or "step dot@2", with lines the test adds through note(), and their
// order counts. Because take() also clears, a comparison covers just the ticks since the last one.
// In this shared scene a and b are both of class box and each holds an inner dot, so a step bound
// to box or dot applies to two clips.
const char* kTwo = R"({"root": "top", "classes": {
  "top": {"frames": 1, "children": [{"name": "a", "class": "box"}, {"name": "b", "class": "box"}]},
  "box": {"frames": 4, "children": [{"name": "inner", "class": "dot"}]},
  "dot": {"frames": 2}
}})";

TEST(Handlers, RunInOrderAndChangesDuringATickTakeEffectNextTick) {
    TestScene t(kTwo);
    t.start();
    Clip* a = t.find("a");
    Clip* b = t.find("b");
    // The "first" handler still runs after b is removed below, so it holds a handle, which then
    // reads as none, where a raw pointer would dangle.
    const engine::ClipHandle bh = b->handle();
    a->addFrameHandler("first", [&] {
        note(*a, "first");
        if (bh) bh->removeFrameHandler("second");     // removed during the tick: does not run
        // Runs again on later ticks, yet "late" shows up once per tick, since a name already
        // present is not added twice. It comes after b's "third": order follows registration
        // across clips, not clip by clip.
        a->addFrameHandler("late", [&] { note(*a, "late"); });  // added during the tick: next tick
        a->addFrameHandler("first", [] {});  // already there: no-op
    });
    b->addFrameHandler("second", [&] { note(*b, "second"); });
    b->addFrameHandler("third", [&] { note(*b, "third"); });
    b->removeFrameHandler("absent");
    t.step();
    EXPECT_EQ(t.take(), (Lines{"handler first", "first", "handler third", "third"}));
    t.step();
    EXPECT_EQ(t.take(), (Lines{"handler first", "first", "handler third", "third", "handler late", "late"}));
    b->removeFromParent();
    t.step();
    EXPECT_EQ(t.take(), (Lines{"handler first", "first", "handler late", "late"})) << "a removed clip's handlers go with it";
}

TEST(Events, AreDeliveredInArrivalOrderAndNeverInsideTheStepThatCausedThem) {
    TestScene t(kTwo);
    t.start();
    Clip* a = t.find("a");
    t.rt().addKeyListener(*a, "keys", [&](engine::Key) { note(*a, "key"); });
    t.rt().addAppListener(*a, engine::AppEvent::Deactivate, "off", [&] { note(*a, "deactivate"); });
    // The cast to int makes the line "tilt 3"; to_string on a floating value would add decimals.
    t.rt().addAccelerationListener(*a, "tilt", [&](const engine::Acceleration& g) { note(*a, "tilt " + std::to_string(int(g.x))); });
    t.host.key(engine::Key::Back);
    t.host.accelerate(3, 0, 0);
    t.host.focus(false);
    // Queued last, so it runs after the key, tilt and focus events in the same tick.
    t.rt().queue([&] {
        note(*a, "answer asked");
        // A service asked from inside an event answers at the next tick at the earliest.
        t.host.services().init([&](platform::GameServices::SignIn) { note(*a, "signed in"); });
        note(*a, "answer step done");
    });
    t.step();
    EXPECT_EQ(t.take(), (Lines{"key", "tilt 3", "deactivate", "answer asked", "answer step done"}));
    t.step();
    EXPECT_EQ(t.take(), (Lines{"signed in"}));
}

TEST(Timers, FireAtTheFirstTickAtOrAfterTheirTimeInOrder) {
    TestScene t(kTwo);
    t.start();
    Clip* a = t.find("a");
    t.rt().setTimeout(100, [&] { note(*a, "100 ms"); });
    t.rt().setTimeout(50, [&] { note(*a, "50 ms"); });
    // Due at 60 ms, it would fire in the same tick as the 50 ms timer, at 66.7 ms, so its absence
    // there shows the cancel worked.
    const int cancelled = t.rt().setTimeout(60, [&] { note(*a, "cancelled"); });
    t.rt().clearTimeout(cancelled);
    t.step(1);  // 33.3 ms
    EXPECT_TRUE(t.take().empty());
    t.step(1);  // 66.7 ms
    EXPECT_EQ(t.take(), (Lines{"50 ms"}));
    // Two steps, because the third tick lands at about 100 ms and rounding could put it on either
    // side.
    t.step(2);  // 133 ms
    EXPECT_EQ(t.take(), (Lines{"100 ms"}));
}

TEST(Lifetime, HandlesReadNoneAfterRemovalAndARemovedSubtreeNeverTicks) {
    Script s;
    s.on("dot", 2, [](Clip& c) { note(c, c.parent()->name() + " inner ticks"); });
    // Steps must be bound before this line: the constructor calls the registrar, which reads s
    // through a pointer and copies its steps into the registry.
    TestScene t(kTwo, s.registrar());
    t.start();
    engine::ClipHandle b = t.find("b")->handle();
    engine::Handle<Clip> inner = t.find("b.inner");
    ASSERT_TRUE(b);
    t.find("b")->removeFromParent();
    EXPECT_FALSE(b);
    EXPECT_FALSE(inner);
    EXPECT_EQ(t.root().child("b"), nullptr);
    t.step();
    EXPECT_EQ(t.take(), (Lines{"step dot@2", "a inner ticks"}));
}

TEST(Lifetime, AStepThatRemovesItsOwnClipFinishesSafely) {
    Script s;
    s.on("box", 2, [](Clip& c) {
        c.setDynamic("hp", 5);
        // Fetched while the clip is still attached, because the note below is written through the
        // parent.
        Clip* parent = c.parent();
        c.removeFromParent();
        // Still running inside the removed clip: its memory stays until the step ends.
        note(*parent, c.name() + " removed itself, hp " + std::to_string(c.get("hp").toInt()) +
                          (c.alive() ? " alive" : " gone"));
        c.gotoAndStop(4);  // no effect on a removed clip
    });
    s.on("box", 4, [](Clip& c) { note(c, "must not run"); });
    TestScene t(kTwo, s.registrar());
    t.start();
    t.take();
    t.step();
    const Lines lines = t.take();
    // Counts single lines instead of comparing the whole list, since b runs the same step and the
    // runtime adds lines of its own.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a removed itself, hp 5 gone"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "must not run"), 0);
    EXPECT_EQ(t.root().numChildren(), 0);
}

TEST(Errors, AnExceptionFromAStepLeavesTheTick) {
    Script s;
    s.on("box", 2, [](Clip&) { throw std::runtime_error("boom"); });
    TestScene t(kTwo, s.registrar());
    t.start();
    EXPECT_THROW(t.step(), std::runtime_error);
}

// Takes the place of box when a test registers it under that class name. A field is reachable both
// as a typed member and by its string name through get() and set().
class counter final : public Clip {
public:
    explicit counter(engine::ClipInit i) : Clip(std::move(i)) {}
    engine::Field<int> kills{this, "kills", 0};
    engine::Field<double> score{this, "score", 0.5};
    engine::Field<engine::ClipHandle> thrower{this, "thrower"};
};

TEST(Fields, IntegersCutFractionsAndWrapAtThirtyTwoBits) {
    // Fractions are cut toward zero, then the value wraps modulo 2^32: 4294967301 is 2^32 + 5 and
    // gives 5, and -2147483649 gives 2147483647. NaN and the infinities give 0.
    const struct {
        double in;
        int out;
    } cases[] = {{3.7, 3}, {-3.7, -3}, {0.999, 0}, {2147483647.0, 2147483647}, {2147483648.0, -2147483647 - 1},
                 {4294967301.0, 5}, {-2147483649.0, 2147483647}, {std::nan(""), 0}, {INFINITY, 0}, {-INFINITY, 0}};
    TestScene t(kTwo, [](engine::ClassRegistry& r) { r.add<counter>("box"); });
    t.start();
    auto* c = t.find("a");
    for (const auto& k : cases) {
        c->set("kills", k.in);
        EXPECT_EQ(c->get("kills").toInt(), k.out) << k.in;
        auto& typed = dynamic_cast<counter&>(*c);
        typed.kills = k.in;
        EXPECT_EQ(int(typed.kills), k.out) << k.in;
    }
    c->set("score", 2.25);
    EXPECT_EQ(c->get("score"), 2.25);
}

TEST(Fields, UndeclaredFieldsAreKeptAndMissingIsNotZero) {
    TestScene t(kTwo, [](engine::ClassRegistry& r) { r.add<counter>("box"); });
    t.start();
    Clip& hitArea = *t.find("a.inner");  // a plain clip: no declared fields
    EXPECT_TRUE(hitArea.get("bumper").isMissing());
    EXPECT_FALSE(hitArea.get("bumper") == 0);
    // A missing value is false for both < 1 and >= 0, so negating one comparison does not imply
    // the opposite one.
    EXPECT_FALSE(hitArea.get("bumper") < 1);
    EXPECT_FALSE(hitArea.get("bumper") >= 0);
    hitArea.setDynamic("yScaler", 1.5);
    hitArea.setDynamic("dead", 0);
    EXPECT_EQ(hitArea.get("yScaler"), 1.5);
    EXPECT_TRUE(hitArea.get("dead") == 0);
    EXPECT_TRUE(hitArea.has("dead"));

    auto& c = dynamic_cast<counter&>(*t.find("a"));
    c.thrower = t.find("b")->handle();
    EXPECT_EQ(c.thrower.get(), t.find("b"));
    t.find("b")->removeFromParent();
    EXPECT_FALSE(c.thrower) << "a clip field reads as none once its clip is gone";
}

TEST(Random, DrawsAreInRangeSeededAndCeilNeverGivesZero) {
    engine::Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        const double r = a.next();
        EXPECT_EQ(r, b.next());
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        const int n = a.ceilTimes(6);
        // Keeps b level with a; without this draw the next() comparison would fail on the
        // following pass.
        b.ceilTimes(6);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 6);
    }
    // A draw of 0.0 would round up to 0, so it is lifted to 1; 0.999 * 100 = 99.9 rounds up to
    // 100.
    EXPECT_EQ(engine::Random::ceilOf(0.0, 100), 1);
    EXPECT_EQ(engine::Random::ceilOf(0.5, 100), 50);
    EXPECT_EQ(engine::Random::ceilOf(0.999, 100), 100);
}

TEST(Stacking, ChildrenMoveToBottomTopAndIndex) {
    TestScene t(R"({"root": "top", "classes": {
      "top": {"frames": 1, "children": [{"name": "a", "class": "dot"}, {"name": "b", "class": "dot"}, {"name": "c", "class": "dot"}]},
      "dot": {"frames": 1}}})");
    t.start();
    Clip& top = t.root();
    auto order = [&] {
        std::string s;
        // Index 0 is the bottom of the stack, so the string reads from bottom to top.
        for (int i = 0; i < top.numChildren(); ++i) s += top.childAt(i)->name();
        return s;
    };
    top.moveToBottom(t.find("c"));
    EXPECT_EQ(order(), "cab");
    top.moveToTop(t.find("c"));
    EXPECT_EQ(order(), "abc");
    top.setChildIndex(t.find("a"), 1);
    EXPECT_EQ(order(), "bac");
    // An index past the end is clamped to the top place: "bac" becomes "bca".
    top.setChildIndex(t.find("a"), 99);
    EXPECT_EQ(order(), "bca");
}

}  // namespace
