// The zombies' sound bank: hidden, its pickers land on a variant for any draw
// and always sound, its cues play once a step, and everything it plays takes
// the volume and pan of the body above it. Also: the sounds it names exist and
// synthesise, each its own.

#include "GameHarness.h"
#include "characters/SoundPicker.h"
#include "characters/zombiesoundbank_89.h"
#include "platform/synth/Synth.h"
#include "shell/SoundCue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

using characters::SoundPicker;
using Entry = platform::headless::RecordingSound::Entry;

namespace {

// A stand-in for the zombie's body, whose volume and pan the tests set; the
// bank goes under it as under the walk.
const char* kHolder = R"({"root": "zombieBody", "classes": {"zombieBody": {}}})";

struct Bank {
    Bank() : g({}, game_testing::freshDirectory(), game_testing::shippedSceneWith(kHolder)) {
        g.launchToMenu();
        inTick([&] {
            // The menu's own texting figure would be heard too.
            g.at("cam1.cam2.cam3.texterSpot").removeFromParent();
            body = g.root().addChild("zombieBody", "zombieBody");
            body->addChild("zombiesoundbank_89", "soundbank");
        });
        g.step();
        g.host.sound().clear();
    }
    engine::Clip& bank() { return body->at("soundbank"); }
    engine::Clip& child(std::string_view name) { return bank().at(name); }
    SoundPicker& picker(std::string_view name) { return SoundPicker::in(bank(), name); }

    // Runs `fn` as a step inside the next tick (as game code runs), then ends that tick.
    void inTick(std::function<void()> fn) { g.inTick(std::move(fn)); }
    // The sounds started since the last clear, in order.
    std::vector<Entry> plays() {
        std::vector<Entry> out;
        for (const Entry& e : g.host.sound().log())
            if (e.kind == Entry::Kind::Play) out.push_back(e);
        return out;
    }
    std::vector<std::string> played() {
        std::vector<std::string> names;
        for (const Entry& e : plays()) names.push_back(e.sound);
        return names;
    }

    game_testing::Game g;
    engine::Clip* body = nullptr;
};

struct PickerCase {
    const char* child;
    const char* className;
    int variants;
    const char* sound;  // variant n plays sound + two digits
};
const PickerCase kPickers[] = {
    {"attack", "zombieattack_95", 6, "zombieAttack"},
    {"die", "zombiedie_94", 6, "zombieHurt"},
    {"idle", "zombieidle_96", 4, "zombieIdle"},
};

std::string variantSound(const PickerCase& p, int frame) {
    const std::string n = std::to_string(frame - 1);
    return p.sound + std::string(n.size() < 2 ? "0" : "") + n;
}

struct CueCase {
    const char* child;
    std::vector<std::string> takes;  // heard in turn, one a step
};
const CueCase kCues[] = {
    {"deathchime", {"zombieDeathchime"}},
    {"fireworks", {"zombieFireworks"}},
    {"flesh", {"zombieFlesh"}},
    {"fleshdrop", {"zombieFleshdrop"}},
    {"footsteps", {"zombieFootsteps01", "zombieFootsteps02"}},
    {"glass", {"zombieGlass"}},
    {"smacks", {"zombieSmacks"}},
    {"snowrise", {"zombieSnowrise"}},
    {"texting", {"zombieTexting"}},
};

TEST(ZombieSoundBank, HiddenFromItsFirstFrameWithItsTwelveChildrenSilentAtRest) {
    Bank b;
    engine::Clip& bank = b.bank();
    EXPECT_NE(dynamic_cast<characters::zombiesoundbank_89*>(&bank), nullptr);
    EXPECT_FALSE(bank.visible());
    EXPECT_FALSE(bank.touchable());
    EXPECT_EQ(bank.numChildren(), 12);
    for (const PickerCase& p : kPickers) {
        SCOPED_TRACE(p.child);
        EXPECT_EQ(b.child(p.child).className(), p.className);
        EXPECT_EQ(b.picker(p.child).variants(), p.variants);
    }
    for (const CueCase& c : kCues) {
        const engine::Clip* cue = &b.child(c.child);
        if (c.takes.size() == 1) {
            EXPECT_NE(dynamic_cast<const shell::SoundCue*>(cue), nullptr) << c.child;
        } else {
            EXPECT_NE(dynamic_cast<const characters::TakeTurnsCue*>(cue), nullptr) << c.child;
        }
    }
    b.g.step(60);
    for (int i = 0; i < bank.numChildren(); ++i) {
        const engine::Clip& c = *bank.childAt(i);
        EXPECT_EQ(c.currentFrame(), 1) << c.name();
        EXPECT_FALSE(c.isPlaying()) << c.name();
    }
    EXPECT_TRUE(b.played().empty()) << "nothing sounds until asked";
}

// The draw's ends and the edges between two variants: frame ceil(r × n) + 1,
// never the silent frame 1, never past the last variant.
TEST(ZombieSoundPickers, EachDrawLandsOnItsVariantStopsThereAndPlaysIt) {
    Bank b;
    const double belowOne = std::nextafter(1.0, 0.0);
    for (const PickerCase& p : kPickers) {
        const double n = p.variants;
        const struct {
            double r;
            int frame;
        } draws[] = {{0.0, 2},
                     {1e-12, 2},
                     {1 / n, 2},
                     {1 / n + 1e-9, 3},
                     {0.5, p.variants / 2 + 1},
                     {0.5 + 1e-9, p.variants / 2 + 2},
                     {(n - 1) / n + 1e-9, p.variants + 1},
                     {belowOne, p.variants + 1}};
        SoundPicker& picker = b.picker(p.child);
        for (const auto& d : draws) {
            SCOPED_TRACE(std::string(p.child) + " r " + std::to_string(d.r));
            b.g.host.sound().clear();
            b.inTick([&] { picker.soundFor(d.r); });
            EXPECT_EQ(picker.currentFrame(), d.frame);
            EXPECT_FALSE(picker.isPlaying());
            EXPECT_EQ(b.played(), std::vector<std::string>{variantSound(p, d.frame)});
            b.g.step(40);
            EXPECT_EQ(picker.currentFrame(), d.frame) << "it rests on the variant";
            EXPECT_EQ(b.played().size(), 1u) << "and plays nothing more on its own";
        }
    }
}

// The runtime's own draws: every variant comes up, nothing else, one sound each.
TEST(ZombieSoundPickers, RandomSoundCoversEveryVariantAndSoundsEachTime) {
    Bank b;
    b.g.host.runtime().random().seed(7);
    for (const PickerCase& p : kPickers) {
        SCOPED_TRACE(p.child);
        SoundPicker& picker = b.picker(p.child);
        b.g.host.sound().clear();
        std::set<int> frames;
        constexpr int kDraws = 300;
        for (int i = 0; i < kDraws; ++i) {
            picker.randomSound();
            frames.insert(picker.currentFrame());
            EXPECT_EQ(b.played().back(), variantSound(p, picker.currentFrame()));
        }
        EXPECT_EQ(*frames.begin(), 2);
        EXPECT_EQ(*frames.rbegin(), p.variants + 1);
        EXPECT_EQ(frames.size(), std::size_t(p.variants));
        EXPECT_EQ(b.played().size(), std::size_t(kDraws)) << "a draw of the variant it stands on sounds too";
    }
}

// A goto to the frame a clip stands on runs nothing; the pickers pass their
// silent frame on the way, so the same variant twice, in one tick or two, is
// heard twice. The ninja's shout likewise.
TEST(ZombieSoundPickers, TheSameVariantAgainStillSounds) {
    Bank b;
    SoundPicker& die = b.picker("die");
    b.inTick([&] { die.soundFor(0.3); });
    b.inTick([&] { die.soundFor(0.3); });
    b.inTick([&] {
        die.soundFor(0.3);
        die.soundFor(0.3);
    });
    EXPECT_EQ(die.currentFrame(), 3);
    EXPECT_EQ(b.played(), std::vector<std::string>(4, "zombieHurt02"));

    b.g.host.sound().clear();
    auto& attack = dynamic_cast<characters::zombieattack_95&>(b.picker("attack"));
    b.inTick([&] { attack.ninjaShout(); });
    b.inTick([&] { attack.ninjaShout(); });
    EXPECT_EQ(attack.currentFrame(), 10);
    b.g.step(30);
    EXPECT_EQ(attack.currentFrame(), 10) << "the shout rests too";
    b.inTick([&] { attack.soundFor(0.99); });
    EXPECT_EQ(attack.currentFrame(), 7);
    EXPECT_EQ(b.played(), (std::vector<std::string>{"zombieNinjaShout", "zombieNinjaShout", "zombieAttack06"}));
}

// Santa's bank asks its `attack` the same way; the lookup names what is missing.
TEST(ZombieSoundPickers, AnyBankReachesItsPickersByName) {
    Bank b;
    EXPECT_EQ(&SoundPicker::in(b.bank(), "idle"), &b.child("idle"));
    for (const char* notAPicker : {"glass", "snowball"}) {
        SCOPED_TRACE(notAPicker);
        try {
            SoundPicker::in(b.bank(), notAPicker);
            ADD_FAILURE() << "no error";
        } catch (const engine::RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find("zombiesoundbank_89"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(notAPicker), std::string::npos) << e.what();
        }
    }
}

TEST(ZombieSoundCues, EveryStepPlaysTheCueOnce) {
    Bank b;
    for (const CueCase& c : kCues) {
        SCOPED_TRACE(c.child);
        engine::Clip& cue = b.child(c.child);
        b.g.host.sound().clear();
        b.inTick([&] { cue.nextFrame(); });
        b.g.step(5);
        EXPECT_EQ(b.played().size(), 1u) << "one step, one sound, then rest";
        b.inTick([&] { cue.nextFrame(); });
        EXPECT_EQ(b.played().size(), 2u);
        b.inTick([&] {
            cue.nextFrame();
            cue.nextFrame();
        });
        std::vector<std::string> inTurn;
        for (int i = 0; i < 4; ++i) inTurn.push_back(c.takes[i % c.takes.size()]);
        EXPECT_EQ(b.played(), inTurn) << "and twice in one tick, the takes in turn";
        EXPECT_EQ(cue.currentFrame(), 1);
        EXPECT_FALSE(cue.isPlaying());
        b.g.step(30);
        EXPECT_EQ(b.played().size(), 4u);
    }
}

// The body sets volume scale / 15 and pan x / 512 on itself; the bank's sounds,
// cues and pickers alike, start at them. A zombie at the player (scale beyond 15)
// is heard at full volume.
TEST(ZombieSoundBank, ItsSoundsTakeTheVolumeAndPanOfTheBodyAbove) {
    Bank b;
    const struct {
        double volume, pan, heard;
    } bodies[] = {{0.4, -0.5, 0.4}, {0.02, 0.9, 0.02}, {16.0 / 15, 0.1, 1}, {0, 0, 0}};
    for (const auto& body : bodies) {
        SCOPED_TRACE("volume " + std::to_string(body.volume) + " pan " + std::to_string(body.pan));
        b.body->setSoundVolume(body.volume);
        b.body->setSoundPan(body.pan);
        b.g.host.sound().clear();
        b.inTick([&] {
            b.child("glass").nextFrame();
            b.picker("attack").soundFor(0.5);
            b.picker("idle").randomSound();
        });
        const std::vector<Entry> plays = b.plays();
        ASSERT_EQ(plays.size(), 3u);
        for (const Entry& e : plays) {
            EXPECT_NEAR(e.volume, body.heard, 1e-12) << e.sound;
            EXPECT_NEAR(e.pan, body.pan, 1e-12) << e.sound;
        }
    }
}

// Every sound the bank's classes play is defined, renders, and is a one-shot of
// its own (no two cries alike), short enough for the frames that fire it.
TEST(ZombieSounds, DefinedRenderedAndEachItsOwn) {
    const auto scene = game_testing::shippedScene();
    std::map<std::string, std::string> defs;
    for (const PickerCase& p : kPickers)
        for (const engine::FrameSound& s : scene->classes.at(p.className)->sounds)
            if (s.action == engine::FrameSound::Action::Play) defs[s.sound] = "";
    Bank b;
    for (const CueCase& c : kCues)
        for (const engine::FrameSound& s : b.child(c.child).classDef().sounds)
            if (s.action == engine::FrameSound::Action::Play) defs[s.sound] = "";
    EXPECT_EQ(defs.size(), 6u + 1 + 6 + 4 + 10) << "six attack cries and the shout, six hurt cries, four groans, nine cues (two footsteps)";
    for (auto& [name, def] : defs) {
        ASSERT_TRUE(scene->soundDefs.contains(name)) << name;
        def = scene->soundDefs.at(name);
    }
    const platform::synth::SynthResult r = platform::synth::synthesise(defs);
    ASSERT_TRUE(r) << r.error;
    for (const auto& [name, pcm] : r.sounds) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(pcm.loop);
        const double seconds = double(pcm.samples.size()) / pcm.sampleRate;
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, 3.0);
        for (const auto& [other, otherPcm] : r.sounds) {
            if (other < name) {
                EXPECT_NE(pcm.samples, otherPcm.samples) << "the same as " << other;
            }
        }
    }
}

}  // namespace
